#include "app/Doekbeeld.h"

#include "editor/Aanzicht.h"
#include "editor/Kleurtjes.h"
#include "editor/Verbindingsbeeld.h"
#include "persistence/Opslag.h"
#include "platform/posix/PosixBestandssysteem.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace kurvel {

namespace {

// Where the settings directory lies, found as the real file system finds it
// ($XDG_CONFIG_HOME when it is an absolute path, else ~/.config), without
// making it: asking the file system for it would create it when missing.
std::string instellingenMapZonderMaken() {
  std::string basis;
  if (const char* v = std::getenv("XDG_CONFIG_HOME"); v && v[0] == '/') {
    basis = v;
  } else {
    const char* h = std::getenv("HOME");
    const passwd* pw = h && *h ? nullptr : getpwuid(getuid());
    basis = h && *h ? h : pw && pw->pw_dir ? pw->pw_dir : "";
    if (basis.empty())
      return {};
    basis += "/.config";
  }
  while (basis.size() > 1 && basis.back() == '/')
    basis.pop_back();
  return (basis == "/" ? "" : basis) + "/kurvel";
}

// Records 1 to 8 as the settings dialog writes them.
constexpr std::size_t Records = 8;

// The records of the user's settings file, those past its end 0 as they
// read from the file itself; nothing when there is no file to read.
std::optional<std::vector<std::int32_t>> leesRecords(Bestandssysteem& fs) {
  // Only a directory that is there can hold the file; once it is there the
  // file system makes nothing, but checks it as the window's start would.
  const std::string gezocht = instellingenMapZonderMaken();
  if (gezocht.empty() || !fs.mapBestaat(gezocht))
    return std::nullopt;
  const std::string map = fs.instellingenMap();
  if (map.empty())
    return std::nullopt;
  const Leesresultaat r = fs.leesBestand(map + "/kurvel", 1 << 16);
  if (r.status != Leesresultaat::Status::Ok)
    return std::nullopt;
  std::vector<std::int32_t> w(Records + 1, 0);
  for (std::size_t n = 1; n <= Records && 4 * n <= r.inhoud.size(); ++n) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
      u |= static_cast<std::uint32_t>(r.inhoud[4 * (n - 1) + i]) << (8 * i);
    w[n] = static_cast<std::int32_t>(u);
  }
  return w;
}

// The values of "Standaardwaarden", by the record of each colour button.
std::vector<std::int32_t> standaardRecords() {
  std::vector<std::int32_t> w(Records + 1, 0);
  const std::pair<const char*, int> records[] = {{"Datakleur", 1}, {"Kromme", 2}, {"Control", 3},
                                                 {"DKKleur", 4},   {"Lijn", 5},   {"Rechthoek", 8}};
  for (const auto& [knop, kleur] : Standaardkleuren)
    for (const auto& [naam, n] : records)
      if (std::strcmp(knop, naam) == 0)
        w[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(kleur);
  w[6] = StandaardStraal;
  w[7] = StandaardBerngrootte;
  return w;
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
  const std::vector<std::int32_t> w = leesRecords(fs).value_or(standaardRecords());
  // Colours are stored as the signed 32-bit pattern of 0x00BBGGRR.
  Beeldinstellingen s;
  s.stijl.datakleur = static_cast<Kleur>(w[1]);
  s.stijl.krommekleur = static_cast<Kleur>(w[2]);
  s.stijl.controlkleur = static_cast<Kleur>(w[3]);
  s.doekkleur = static_cast<Kleur>(w[4]);
  s.stijl.lijnkleur = static_cast<Kleur>(w[5]);
  s.straal = w[6];
  s.stijl.splinekleur = static_cast<Kleur>(w[8]);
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
