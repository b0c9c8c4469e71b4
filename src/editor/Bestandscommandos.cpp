#include "editor/Detailniveau.h"
#include "editor/Kleurtjes.h"
#include "editor/Kurvel.h"

#include <filesystem>
#include <new>

namespace kurvel {

namespace {

// A chosen name without an extension gets the curve file's own. A path that
// names no file (it ends in a separator) is left alone: writing it fails with
// a message instead of creating a hidden ".kvl".
std::string metExtensie(const std::string& naam) {
  const std::filesystem::path pad(naam);
  if (pad.has_filename() && pad.extension().empty())
    return naam + ".kvl";
  return naam;
}

} // namespace

void Kurvel::mntBestandNieuw_Click() {
  c->restart();
  mntBeeldNormaal_Click();
  // Back to Medium, by the same one-test rule as the menu's own choice.
  kiesDetailniveau(*this, item.DetailMedium, item.DetailLow, item.DetailHigh, 0.01);
  mengstat = false;
  meng.Move(0, 0, 0, 0);
  meng.Refresh();
  // Nothing keeps a reference to the old model: every part asks for c anew.
  c = std::make_unique<Coord>(*this);
  Doek.Cls();
  segment = false;
  klikrust.wis();
  printt = false;
  item.Print.setChecked(false);
  VerhoogGraad = false;
  herteken();
  ops->save();
  knop.SplinePunt.setEnabled(true);
  knop.SplinePunt.setValue(0);
  // The history still reaches the earlier curve, so Undo stays enabled,
  // on the toolbar as in the menu. The new curve is a document of its own.
  historieknoppen();
  document.begin("");
}

void Kurvel::mntBestandOpenen_Click() {
  // Opening cuts the history: a changed curve is asked about first, before
  // anything else changes, so that Annuleren leaves everything as it was.
  if (!document.vraagVoorVerlies())
    return;
  // The view is reset before the dialog, so also when nothing is chosen.
  mntBeeldNormaal_Click();
  CD.InitDir = document.startmap();
  CD.FileName.clear();
  CD.VervangZonderVraag.clear();
  if (!venster.ShowOpen(CD) || CD.FileName.empty())
    return;
  document.gebruikt(CD.FileName);
  openBestand(CD.FileName);
}

void Kurvel::openBestand(const std::string& pad) {
  // What is shown now, to come back to when memory runs out after the file
  // was read (recording or drawing the opened curve).
  const Kurvelbestand voor = ops->beschrijving();
  const bool segmentVoor = segment;
  // A file that cannot be read leaves curve and history as they were; the
  // reader has told the user why.
  if (!ops->openen(pad))
    return;
  try {
    // The history restarts: the opened curve becomes entry 2, after the
    // empty curve of entry 1.
    ops->versie = 1;
    ops->maxversie = 1;
    ops->save();
    herteken();
    toonModus();
    document.begin(pad);
  } catch (const std::bad_alloc&) {
    // The document stays the one shown before.
    ops->pasToe(voor);
    segment = segmentVoor;
    // The curve shown again is recorded as the newest entry, so that the
    // history and the picture agree.
    ops->save();
    herteken();
    toonModus();
    bericht("Er is niet genoeg geheugen om het bestand " + pad + " te openen; de kromme blijft zoals ze was.");
  }
}

void Kurvel::mntBestandBewaren_Click() {
  bewaar();
}

bool Kurvel::bewaar() {
  // The dialog opens on the document's own file, so that Enter saves it in
  // place without a question whether to replace it.
  CD.InitDir = document.startmap();
  CD.FileName = document.pad();
  CD.VervangZonderVraag = document.pad();
  // A cancelled dialog must write nothing.
  if (!venster.ShowSave(CD) || CD.FileName.empty())
    return false;
  CD.FileName = metExtensie(CD.FileName);
  document.gebruikt(CD.FileName);
  if (!ops->opslaan(CD.FileName))
    return false;
  document.begin(CD.FileName);
  return true;
}

void Kurvel::mntBestandExit_Click() {
  if (document.vraagVoorVerlies())
    sluitAf();
}

void Kurvel::sluitAf() {
  // The orderly end: the next start has no interrupted run to offer.
  if (ops)
    ops->afsluiten();
  venster.sluit();
  if (heeftKleurtjes())
    kleurtjes().Unload();
}

} // namespace kurvel
