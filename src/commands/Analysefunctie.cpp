#include "commands/Analysefunctie.h"

#include "editor/Commandorij.h"
#include "editor/Functieomgeving.h"
#include "editor/Verbindingsbeeld.h"
#include "model/Verbindingen.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace kurvel {

namespace {

// One press of a comb key lengthens or shortens the teeth by this factor.
constexpr double Kamstap = 1.5;

// A status text built in place: the status bar is written on every mouse
// move, so nothing is allocated. Numbers carry the user's decimal separator.
class Statustekst {
public:
  explicit Statustekst(char decimaalteken) : decimaal_(decimaalteken) {}

  Statustekst& operator<<(std::string_view s) {
    for (char ch : s)
      if (lengte_ < sizeof buf_)
        buf_[lengte_++] = ch;
    return *this;
  }
  Statustekst& geheel(long v) {
    auto [einde, fout] = std::to_chars(buf_ + lengte_, buf_ + sizeof buf_, v);
    if (fout == std::errc())
      lengte_ = static_cast<std::size_t>(einde - buf_);
    return *this;
  }
  // Fixed decimals; very large or non-finite values in the general form.
  Statustekst& getal(double v, int decimalen) {
    const std::size_t van = lengte_;
    std::to_chars_result r{};
    if (std::isfinite(v) && std::abs(v) < 1e12)
      r = std::to_chars(buf_ + lengte_, buf_ + sizeof buf_, v, std::chars_format::fixed, decimalen);
    else
      r = std::to_chars(buf_ + lengte_, buf_ + sizeof buf_, v, std::chars_format::general, 6);
    if (r.ec == std::errc())
      lengte_ = static_cast<std::size_t>(r.ptr - buf_);
    zetScheiding(van);
    return *this;
  }
  // Significant digits, for small values such as a curvature.
  Statustekst& cijfers(double v, int aantal) {
    const std::size_t van = lengte_;
    auto r = std::to_chars(buf_ + lengte_, buf_ + sizeof buf_, v, std::chars_format::general, aantal);
    if (r.ec == std::errc())
      lengte_ = static_cast<std::size_t>(r.ptr - buf_);
    zetScheiding(van);
    return *this;
  }
  std::string_view tekst() const { return {buf_, lengte_}; }

private:
  void zetScheiding(std::size_t van) {
    for (std::size_t i = van; i < lengte_; ++i)
      if (buf_[i] == '.')
        buf_[i] = decimaal_;
  }
  char buf_[160];
  std::size_t lengte_ = 0;
  char decimaal_;
};

// A typed t: a number from 0 to 1 with a point or a comma, spaces around it
// allowed; nothing otherwise.
std::optional<double> leesT(const std::string& tekst) {
  std::string s;
  for (char ch : tekst)
    if (ch != ' ' && ch != '\t')
      s += ch == ',' ? '.' : ch;
  double t = 0;
  const auto [einde, fout] = std::from_chars(s.data(), s.data() + s.size(), t);
  if (s.empty() || fout != std::errc() || einde != s.data() + s.size() || !(t >= 0 && t <= 1))
    return std::nullopt;
  return t;
}

} // namespace

// The menu commands of this feature, one row each.
std::span<const Commandorij<Analysefunctie>> Analysefunctie::rijen() {
  static const Commandorij<Analysefunctie> r[] = {
      {{"mntBeeldLijn", "-", "", "mntBeeld", false, false, "", 70}, nullptr},
      {{"mntBeeldStatusbalk", "&Statusbalk", "", "mntBeeld", false, true, "", 80},
       [](Analysefunctie& a) { a.schakelStatusbalk(); }},
      {{"mntAnalyse", "&Analyse", "", "", true, false, "", 40}, nullptr},
      {{"mntAnalyseCursor", "&t-cursor", "", "mntAnalyse", false, false, "", 10},
       [](Analysefunctie& a) { a.schakel("mntAnalyseCursor", a.analyse.cursor); }},
      {{"mntAnalyseConstructie", "&Constructie", "", "mntAnalyse", false, false, "", 20},
       [](Analysefunctie& a) { a.schakel("mntAnalyseConstructie", a.analyse.constructie); }},
      {{"mntAnalyseGewichten", "&Gewichten", "", "mntAnalyse", false, false, "", 30},
       [](Analysefunctie& a) { a.schakel("mntAnalyseGewichten", a.analyse.gewichten); }},
      {{"mntAnalyseKrommingskam", "&Krommingskam", "", "mntAnalyse", false, false, "", 40},
       [](Analysefunctie& a) { a.schakel("mntAnalyseKrommingskam", a.analyse.kam); }},
      {{"mntAnalyseHodograaf", "&Hodograaf", "", "mntAnalyse", false, false, "", 50},
       [](Analysefunctie& a) { a.schakel("mntAnalyseHodograaf", a.analyse.hodograaf); }},
      {{"mntAnalyseLijn1", "-", "", "mntAnalyse", false, false, "", 60}, nullptr},
      {{"mntAnalyseKamLanger", "Kam &langer", "]", "mntAnalyse", false, false, "", 70},
       &roep<Analysefunctie, &Analysefunctie::kamLanger>},
      {{"mntAnalyseKamKorter", "Kam k&orter", "[", "mntAnalyse", false, false, "", 80},
       &roep<Analysefunctie, &Analysefunctie::kamKorter>},
      {{"mntAnalyseLijn2", "-", "", "mntAnalyse", false, false, "", 90}, nullptr},
      {{"mntAnalyseTGroter", "t g&roter", "Right", "mntAnalyse", false, false, "", 100},
       [](Analysefunctie& a) { a.stapT(Analysefunctie::TStap); }},
      {{"mntAnalyseTKleiner", "t klei&ner", "Left", "mntAnalyse", false, false, "", 110},
       [](Analysefunctie& a) { a.stapT(-Analysefunctie::TStap); }},
      {{"mntAnalyseTIetsGroter", "t &iets groter", "Shift+Right", "mntAnalyse", false, false, "", 120},
       [](Analysefunctie& a) { a.stapT(Analysefunctie::FijneTStap); }},
      {{"mntAnalyseTIetsKleiner", "t iets kl&einer", "Shift+Left", "mntAnalyse", false, false, "", 130},
       [](Analysefunctie& a) { a.stapT(-Analysefunctie::FijneTStap); }},
  };
  return r;
}

namespace {
const Menurijen menurijen(Analysefunctie::rijen());
} // namespace

Analysefunctie::Analysefunctie(Functieomgeving& k) : k_(k) {
  k.registreerOverlay(Overlayplek::Kromme, Overlayplaats::Analyse, doeklaag_);
  k.registreerOverlay(Overlayplek::Stukken, Overlayplaats::Analyse, doeklaag_);
  k.registreerOverlay(Overlayplek::Paneel, Overlayplaats::Tlijn, paneellaag_);
  k.registreerCommandos(*this, rijen());
}

// The comb's length stays within a factor of about a million either way, so
// that holding a key cannot take it to zero or beyond what a float can draw.
void Analysefunctie::kamLanger() {
  if (analyse.kamfactor < 1e6)
    analyse.kamfactor *= Kamstap;
  if (analyse.kam)
    k_.herteken();
}

void Analysefunctie::kamKorter() {
  if (analyse.kamfactor > 1e-6)
    analyse.kamfactor /= Kamstap;
  if (analyse.kam)
    k_.herteken();
}

// A view switched by its check mark: the picture is drawn again at once.
void Analysefunctie::schakel(const char* naam, bool& optie) {
  MenuItem& item = k_.mnt(naam);
  optie = !item.Checked();
  item.setChecked(optie);
  k_.herteken();
}

void Analysefunctie::schakelStatusbalk() {
  MenuItem& item = k_.mnt("mntBeeldStatusbalk");
  statusbalk = !item.Checked();
  item.setChecked(statusbalk);
  k_.hoofdvenster().toonStatusvelden(statusbalk);
  k_.herteken();
}

void Analysefunctie::zetT(double t) {
  // Steps of 0.01 added up drift from the decimals the user reads; t is kept
  // on a grid of 1e-12, far below any step.
  analyse.zetT(std::round(t * 1e12) / 1e12);
  k_.herteken();
  if (k_.paneelGetoond() && !k_.segmenteert())
    k_.paneel().Refresh();
}

void Analysefunctie::paneelSleep(float x) {
  if (!analyse.cursor)
    return;
  zetT(static_cast<double>(x) / 100);
}

bool Analysefunctie::tIngevoerd(const std::string& tekst) {
  const std::optional<double> t = leesT(tekst);
  if (!t) {
    k_.bericht("\"" + tekst + "\" is geen waarde van t: geef een getal van 0 tot 1.");
    // The box shows the t that stays.
    Statustekst s(k_.hoofdvenster().decimaalteken());
    s.cijfers(analyse.t(), 15);
    k_.hoofdvenster().toonT(s.tekst());
    return true;
  }
  zetT(*t);
  return true;
}

// The t cursor follows the piece clicked: the one nearest to (X, Y).
void Analysefunctie::stukGeklikt(float X, float Y) {
  analyse.lees(k_.model(), k_.segmenteert());
  analyse.zetStuk(analyse.nabij({X, Y}).krommeStuk);
}

void Analysefunctie::tekenOverPaneel() {
  if (analyse.cursor) {
    analyse.lees(k_.model(), k_.segmenteert());
    analyse.tekenInPaneel(k_.paneel(), k_.kleurLijn(), k_.kleurenreeks(), k_.kleurPunt(),
                          k_.hoofdvenster().decimaalteken());
  }
}

void Analysefunctie::tekenOverDoek() {
  if (!analyse.tekent() && !statusbalk)
    return;
  analyse.lees(k_.model(), k_.segmenteert());
  analyse.teken(k_.doek(),
                {k_.kleurenreeks(), k_.kleurKromme(), static_cast<float>(k_.straal()), k_.kleurPunt(), k_.kleurDoek()});
  if (!statusbalk)
    return;
  Hoofdvenster& venster = k_.hoofdvenster();
  const char dec = venster.decimaalteken();
  const std::span<const Vlakvector> stuk = analyse.cursorstuk();
  {
    Statustekst s(dec);
    if (stuk.empty()) {
      s << "geen punten";
    } else {
      s << "graad ";
      s.geheel(static_cast<long>(stuk.size()) - 1);
      if (analyse.stukken() > 1) {
        s << ", stuk ";
        s.geheel(analyse.stuk() + 1) << " van ";
        s.geheel(analyse.stukken());
      } else {
        s << ", 1 stuk";
      }
    }
    venster.toonStatus(Statusveld::Kromme, s.tekst());
  }
  {
    // The length of a long chain costs more than a drag step may; while a
    // point is dragged it waits for the release, whose redraw measures it.
    Statustekst s(dec);
    if (k_.puntSleept()) {
      s << "lengte volgt bij loslaten";
    } else {
      s << "lengte ";
      s.getal(analyse.booglengte(), 3);
    }
    venster.toonStatus(Statusveld::Booglengte, s.tekst());
  }
  {
    Statustekst s(dec);
    s.cijfers(analyse.t(), 15);
    venster.toonT(s.tekst());
  }
  {
    Statustekst s(dec);
    const std::optional<double> k = analyse.krommingBijT();
    if (!k) {
      s << "kromming onbepaald";
    } else {
      s << "kromming ";
      s.cijfers(*k, 5);
      if (*k != 0) {
        s << " (straal ";
        s.getal(1 / std::abs(*k), 0) << ")";
      }
    }
    venster.toonStatus(Statusveld::Kromming, s.tekst());
  }
}

void Analysefunctie::muisOver(float X, float Y) {
  if (!statusbalk || !k_.heeftModel())
    return;
  Hoofdvenster& venster = k_.hoofdvenster();
  const Coord* c = &k_.model();
  const char dec = venster.decimaalteken();
  {
    Statustekst s(dec);
    s << "x ";
    s.getal(X, 0) << "  y ";
    s.getal(Y, 0);
    venster.toonStatus(Statusveld::Positie, s.tekst());
  }
  // During a drag the nearest points follow the dragged point anyway; they
  // are looked up again when it is released.
  if (k_.puntSleept())
    return;
  analyse.lees(*c, k_.segmenteert());
  const Muisnabijheid n = analyse.nabij({X, Y});
  const bool stukken = analyse.stukken() > 1;
  {
    Statustekst s(dec);
    if (n.punt >= 0) {
      s << "punt P";
      s.geheel(n.punt);
      if (stukken) {
        s << " van stuk ";
        s.geheel(n.puntStuk + 1);
        // A joint: its kind and the angle between its two tangents.
        if (k_.opStukken()) {
          std::optional<int> a;
          if (n.punt == c->SPGrd(n.puntStuk))
            a = n.puntStuk;
          else if (n.punt == 0)
            a = vorig_stuk(*c, n.puntStuk);
          if (a && volgend_stuk(*c, *a))
            if (const std::optional<Verbindingsmaat> m = meet_verbinding(*c, *a, verbindingswerk_)) {
              const Verbindingssoort soort = c->verbindingen.soort(*a);
              s << ", verbinding "
                << (soort == Verbindingssoort::Glad          ? "Glad"
                    : soort == Verbindingssoort::Symmetrisch ? "Symmetrisch"
                                                             : "Hoek");
              s << " ";
              s.getal(m->hoek, 2) << "°";
            }
        }
      }
    }
    venster.toonStatus(Statusveld::Controlepunt, s.tekst());
  }
  {
    Statustekst s(dec);
    if (std::isfinite(n.kromme.afstand)) {
      s << "dichtst t ";
      s.getal(n.kromme.t, 6);
      if (stukken) {
        s << " (stuk ";
        s.geheel(n.krommeStuk + 1) << ")";
      }
      s << ", afstand ";
      s.getal(n.kromme.afstand, 3);
    }
    venster.toonStatus(Statusveld::Nabijstepunt, s.tekst());
  }
}

} // namespace kurvel
