#include "persistence/Bestandsopslag.h"

#include "persistence/Bestandsherkenning.h"
#include "persistence/Kurvelcontrole.h"

#include <new>

namespace kurvel {

std::string Bestandsopslag::teWeinigGeheugen(const std::string& file) {
  return "Er is niet genoeg geheugen om het bestand " + file + " te lezen; de kromme blijft zoals ze was.";
}

std::string Bestandsopslag::lees(const std::string& file, Kurvelbestand& inhoud, bool eigen) {
  try {
    Leesresultaat r =
        eigen ? fs_.leesEigenBestand(file, maxBestandsgrootte) : fs_.leesBestand(file, maxBestandsgrootte);
    switch (r.status) {
    case Leesresultaat::Status::Ok:
      break;
    case Leesresultaat::Status::TeGroot:
      return "Het bestand " + file + " is geen geldig kurvelbestand.";
    case Leesresultaat::Status::Ontbreekt:
    case Leesresultaat::Status::Onleesbaar:
    case Leesresultaat::Status::IsMap:
      return "Het bestand " + file + " kan niet gelezen worden.";
    }
    // Checked as a whole into a description of its own; the model changes
    // only when every record passed.
    Kurveldecodering d = decodeer(r.inhoud);
    if (!d.ok()) {
      // A file of another format says what it is, and where it belongs.
      const std::string soort = herkende_soort(r.inhoud);
      if (soort == "een SVG-afbeelding")
        return "Het bestand " + file + " is geen geldig kurvelbestand maar " + soort +
               "; die leest Bestand > Importeren... in.";
      if (!soort.empty())
        return "Het bestand " + file + " is geen geldig kurvelbestand maar " + soort + ".";
      return "Het bestand " + file + " is geen geldig kurvelbestand.";
    }
    inhoud = std::move(d.inhoud);
  } catch (const std::bad_alloc&) {
    return teWeinigGeheugen(file);
  }
  return {};
}

bool Bestandsopslag::leesbaar(const std::vector<std::uint8_t>& bytes) {
  return kurvelLeesbaar(bytes);
}

bool Bestandsopslag::schrijf(const std::string& file, const std::vector<std::uint8_t>& bytes, bool syncMap,
                             bool meldFout, std::string* fout, bool eigen) {
  // The history's entries are the editor's own: written where they stand,
  // a link there replaced and never followed out of the directory.
  Schrijfresultaat r = eigen ? fs_.vervangEigenBestand(file, bytes, syncMap) : fs_.vervangBestand(file, bytes, syncMap);
  if (!r.ok) {
    if (meldFout)
      omgeving_.bericht(omgeving_.schrijfmelding(r));
    if (fout)
      *fout = omgeving_.schrijfmelding(r);
  }
  return r.ok;
}

bool Bestandsopslag::opslaan(const std::string& file, const Kurvelbestand& inhoud) {
  // The user took write permission away: that is a decision, not a fault
  // to work around.
  if (fs_.schrijfbeveiligd(file)) {
    omgeving_.bericht("Het bestand " + file + " is schrijfbeveiligd en wordt niet overschreven.");
    return false;
  }
  std::vector<std::uint8_t> bytes = codeer(inhoud);
  // Never a file the editor itself could not open again.
  if (!leesbaar(bytes)) {
    omgeving_.bericht("Het bestand " + file +
                      " wordt niet geschreven: de kromme bevat een punt dat niet eindig is. Het oude bestand blijft.");
    return false;
  }
  return schrijf(file, bytes, true, true, nullptr);
}

} // namespace kurvel
