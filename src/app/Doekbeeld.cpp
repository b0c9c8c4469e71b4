#include "app/Doekbeeld.h"

#include "editor/Aanzicht.h"
#include "editor/Verbindingsbeeld.h"
#include "persistence/Instellingen.h"
#include "persistence/Opslag.h"
#include "platform/posix/PosixBestandssysteem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace kurvel {

namespace {

// The bytes of the user's settings file; nothing when there is no file to
// read. Only a directory that is there can hold the file; once it is there
// the file system makes nothing, but checks it as the window's start would.
std::optional<std::vector<std::uint8_t>> leesInstellingsbestand(Bestandssysteem& fs) {
  const std::optional<Xdgplaats> gezocht = xdgPlaats(Xdgbasis::Instellingen);
  if (!gezocht || !fs.mapBestaat(gezocht->pad()))
    return std::nullopt;
  const std::string map = fs.instellingenMap();
  if (map.empty())
    return std::nullopt;
  Leesresultaat r = fs.leesBestand(map + "/" + Instellingsbestandsnaam, 1 << 16);
  if (r.status != Leesresultaat::Status::Ok)
    return std::nullopt;
  return std::move(r.inhoud);
}

// A model of its own for the picture, filled as Open and Importeren fill
// the editor's: the history object's own reading of a curve file's
// content. Its history is never opened, so its file system is never asked.
class Beeldmodel : public Modelomgeving, public Opslagomgeving {
public:
  Beeldmodel() : c_(*static_cast<Modelomgeving*>(this)), ops_(*this, fs_) {}

  bool vul(const Kurvelbestand& k) { return ops_.vervangModel(k); }
  Coord& model() override { return c_; }
  bool segmenteert() const override { return segment_; }
  void zetSegmenteren(bool segment) override { segment_ = segment; }
  void bericht(const std::string& /*tekst*/) override {}
  void berichtZonderTitel(const std::string& /*tekst*/) override {}
  void legVast() override {}
  std::string schrijfmelding(const Schrijfresultaat& /*r*/) const override { return {}; }
  std::string mapmelding(const Mapfout& /*f*/) const override { return {}; }
  int vraag(const std::string& /*tekst*/, const std::vector<std::string>& knoppen) override {
    return knoppen.empty() ? 0 : static_cast<int>(knoppen.size()) - 1;
  }

private:
  bool segment_ = false;
  Coord c_;
  PosixBestandssysteem fs_;
  Opslag ops_;
};

// What the window draws over the pieces with every view off: the marks of
// the joints that are smooth or symmetric.
class Verbindingslaag : public Doeklagen {
public:
  Verbindingslaag(Coord& c, const Tekenstijl& stijl) : c_(c), stijl_(stijl) {}
  void naStukken(Oppervlak& doek) override {
    beeld_.teken(doek, c_, static_cast<float>(stijl_.straal), stijl_.lijnkleur, false);
  }

private:
  Coord& c_;
  const Tekenstijl& stijl_;
  Verbindingsbeeld beeld_;
};

} // namespace

Beeldinstellingen beeldinstellingen(Bestandssysteem& fs) {
  // Records past the end of the file read 0, as they do from the file itself.
  const std::vector<std::uint8_t> b = leesInstellingsbestand(fs).value_or(standaardInstellingsbestand());
  auto kleur = [&b](Instelling i) { return static_cast<Kleur>(instellingIn(b, i)); };
  Beeldinstellingen s;
  s.stijl.datakleur = kleur(Instelling::Datakleur);
  s.stijl.krommekleur = kleur(Instelling::Krommekleur);
  s.stijl.controlkleur = kleur(Instelling::Controlkleur);
  s.doekkleur = kleur(Instelling::Doekkleur);
  s.stijl.lijnkleur = kleur(Instelling::Lijnkleur);
  s.straal = instellingIn(b, Instelling::Straal);
  s.stijl.splinekleur = kleur(Instelling::Splinekleur);
  s.stijl.straal = s.straal;
  return s;
}

Doekbeelduitkomst teken_doekbeeld(Beeldvlak& vlak, const Kurvelbestand& k, bool passend, const Beeldinstellingen& s,
                                  const std::string& pad) {
  Beeldmodel model;
  Coord& c = model.model();
  if (passend && k.stukken.size() > static_cast<std::size_t>(c.maxstukken))
    return {std::nullopt, "Het bestand " + pad + " heeft meer stukken dan een kromme kan hebben (" +
                              std::to_string(c.maxstukken) + ")."};
  // Out of memory on the way is the command's own failure, reported as such.
  if (!model.vul(k))
    throw std::bad_alloc();
  Tekenstijl stijl = s.stijl;
  // As the window's start: the canvas colour, smooth lines, the normal view
  // before the canvas has its size, then the canvas placed as the window's
  // load places it and the view kept through its first resize.
  Oppervlak& doek = vlak.Doek();
  doek.setBackColor(s.doekkleur);
  doek.setGlad(true);
  Aanzicht aanzicht(doek);
  aanzicht.normaal(vlak.ScaleWidth(), vlak.ScaleHeight(), vlak.Width(), vlak.Height());
  doek.Move(0, 0, vlak.Width(), vlak.Height());
  aanzicht.naNieuweGrootte();
  if (passend)
    if (const std::optional<Beeldkader> kader = kader_van(c, alsGeheleKromme(model.segmenteert(), c)))
      if (aanzicht.pasIn(*kader, std::min(doek.Width(), vlak.ScaleWidth()),
                         std::min(doek.Height(), vlak.ScaleHeight())))
        stijl.straal = aanzicht.straalInBeeld(s.straal);
  Verbindingslaag verbindingen(c, stijl);
  teken_doekbeeld(doek, c, model.segmenteert(), stijl, &verbindingen);
  Doekbeelduitkomst uit;
  uit.png = vlak.png();
  if (!uit.png)
    uit.fout = GeenDoekbeeld;
  return uit;
}

} // namespace kurvel
