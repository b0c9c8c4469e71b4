/*
 * Reads the path elements of an SVG text into one chain of lines, quadratics and cubics, each a
 * list of 2, 3 or 4 points. lees_svg walks the tags itself, keeping a stack of open elements, and
 * passes the d attribute of each path that counts to one Ketting, which takes its commands and
 * numbers from a Padlezer. The chain and its current point live on from path to path, so the order
 * of the paths in the file matters. A fault gives a result with only a reason, while skipped
 * elements and loose subpaths become messages beside the pieces. als_kurvelbestand turns such a
 * list of pieces into curve file content.
 */
#include "persistence/Svglezer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace kurvel {

namespace {

struct Attribuut {
  std::string naam, waarde;
};

struct Element {
  std::string naam; // without an svg: prefix
  std::vector<Attribuut> attributen;
  // The pointer is into this element and lasts as long as it does; null when the attribute is
  // missing. Of two attributes with the same name the first one counts.
  const std::string* attribuut(std::string_view n) const {
    for (const Attribuut& a : attributen)
      if (a.naam == n)
        return &a.waarde;
    return nullptr;
  }
};

bool isSpatie(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Wider than XML's own rule: whatever can't end a name belongs to it. The colon does too, so
// svg:path is read as one name and its prefix taken off later.
bool isNaamteken(char c) {
  return !isSpatie(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'';
}

// The character and entity references of an attribute value.
std::optional<std::string> ontcijfer(std::string_view w) {
  // One pass from left to right, so the result of a reference isn't read again: &amp;lt; gives the
  // text &lt; and not a bracket. An unknown name, or an ampersand without a semicolon after it,
  // refuses the whole value.
  std::string uit;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] != '&') {
      uit += w[i];
      continue;
    }
    const std::size_t eind = w.find(';', i);
    if (eind == std::string_view::npos)
      return std::nullopt;
    const std::string_view ref = w.substr(i + 1, eind - i - 1);
    if (ref == "amp")
      uit += '&';
    else if (ref == "lt")
      uit += '<';
    else if (ref == "gt")
      uit += '>';
    else if (ref == "quot")
      uit += '"';
    else if (ref == "apos")
      uit += '\'';
    else if (ref.size() > 1 && ref[0] == '#') {
      // For &#x41; ref is #x41, so the digits start at index 2 and are read in base 16, giving the
      // letter A; for &#65; they start at index 1 in base 10. Digits must fill the rest of ref, or
      // the reference is refused.
      const bool hex = ref[1] == 'x';
      unsigned waarde = 0;
      const char* b = ref.data() + (hex ? 2 : 1);
      const auto r = std::from_chars(b, ref.data() + ref.size(), waarde, hex ? 16 : 10);
      if (r.ec != std::errc() || r.ptr != ref.data() + ref.size() || waarde == 0 || waarde > 0x10FFFF)
        return std::nullopt;
      // Path data is ASCII; any other character is kept as a marker that
      // the path grammar refuses.
      uit += waarde < 0x80 ? static_cast<char>(waarde) : '\x01';
    } else {
      return std::nullopt;
    }
    i = eind;
  }
  return uit;
}

// The path data grammar: commands, numbers, separators.
class Padlezer {
public:
  // Keeps a view and no copy, so the text must outlive the reader.
  Padlezer(std::string_view d) : d_(d) {}

  void slaOver() {
    while (i_ < d_.size() && isSpatie(d_[i_]))
      ++i_;
  }
  // Takes one comma at most. In 1,,2 the second comma stays, and the next getal fails on it.
  void slaScheidingOver() {
    slaOver();
    if (i_ < d_.size() && d_[i_] == ',') {
      ++i_;
      slaOver();
    }
  }
  bool eind() {
    slaOver();
    return i_ >= d_.size();
  }
  // Looks at the first character only; whether a whole number follows is for getal to find out.
  bool volgtGetal() {
    slaOver();
    if (i_ >= d_.size())
      return false;
    const char c = d_[i_];
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
  }
  std::optional<char> commando() {
    slaOver();
    if (i_ >= d_.size())
      return std::nullopt;
    return d_[i_++];
  }

  // A number as a Double and as a Single read straight from the digits;
  // nullopt when the grammar breaks or the value leaves the Single range.
  struct Getal {
    // The double serves relative coordinates, which are still to be added to something; the float
    // serves absolute ones, which are then rounded only once.
    double d;
    float f;
  };
  // Finds the end of the number by hand first, then lets from_chars read exactly that stretch. The
  // position moves past the number only on success.
  std::optional<Getal> getal() {
    slaOver();
    std::size_t b = i_;
    if (b < d_.size() && (d_[b] == '+' || d_[b] == '-'))
      ++b;
    std::size_t j = b;
    std::size_t cijfers = 0;
    while (j < d_.size() && d_[j] >= '0' && d_[j] <= '9')
      ++j, ++cijfers;
    // A second point ends the number, so 1.5.5 is read as 1.5 and then .5, as path data allows.
    if (j < d_.size() && d_[j] == '.') {
      ++j;
      while (j < d_.size() && d_[j] >= '0' && d_[j] <= '9')
        ++j, ++cijfers;
    }
    if (cijfers == 0)
      return std::nullopt;
    // The exponent counts only when digits follow: 2e3 is taken whole, while in 2e the number ends
    // at the 2.
    if (j < d_.size() && (d_[j] == 'e' || d_[j] == 'E')) {
      std::size_t k = j + 1;
      if (k < d_.size() && (d_[k] == '+' || d_[k] == '-'))
        ++k;
      std::size_t exp = k;
      while (k < d_.size() && d_[k] >= '0' && d_[k] <= '9')
        ++k;
      if (k > exp)
        j = k; // else the e belongs to what follows (and breaks it there)
    }
    // from_chars takes no leading +.
    const char* begin = d_.data() + (d_[i_] == '+' ? i_ + 1 : i_);
    const char* einde = d_.data() + j;
    Getal g{};
    const auto rd = std::from_chars(begin, einde, g.d);
    const auto rf = std::from_chars(begin, einde, g.f);
    if (rd.ec != std::errc() || rd.ptr != einde || rf.ec != std::errc() || rf.ptr != einde || !std::isfinite(g.f))
      return std::nullopt;
    i_ = j;
    slaScheidingOver();
    return g;
  }

  std::size_t positie() const { return i_; }

private:
  std::string_view d_;
  std::size_t i_ = 0;
};

// A bound on what one file may ask for: far more pieces than any curve the
// editor draws, far fewer than would exhaust the memory.
constexpr std::size_t MeesteStukken = 1000000;

// Reading the path elements into one chain.
class Ketting {
public:
  std::vector<std::vector<Punt>> stukken;
  std::size_t losseDeelpaden = 0;
  bool teVeel = false; // more than MeesteStukken pieces

  // Empty when well-formed; otherwise the reason.
  std::string leesPad(std::string_view d);

private:
  // These stay as they are between calls of leesPad, so a later path can join the end of an
  // earlier one.
  Punt huidig_, begin_;
  bool heeftPunt_ = false;
  bool volgt_ = true; // the current subpath joins the chain
  // The last control point of the command just before, when that was a cubic or a quadratic; S and
  // T mirror it.
  std::optional<Punt> laatsteCubisch_, laatsteKwadratisch_;

  // Pieces of a subpath that doesn't join are dropped here, so the commands need not ask whether
  // they count.
  void stuk(std::vector<Punt> p) {
    if (!volgt_)
      return;
    if (stukken.size() >= MeesteStukken)
      teVeel = true;
    else
      stukken.push_back(std::move(p));
  }
  void nieuwDeelpad(const Punt& p) {
    huidig_ = begin_ = p;
    heeftPunt_ = true;
    // Only the first subpath, or one that starts exactly where the chain ends, joins. With a chain
    // ending in (10, 0), a move to (10, 0) goes on with it; a move to (0, 0) makes the subpath
    // loose, and it is counted.
    volgt_ = stukken.empty() || stukken.back().back() == p;
    if (!volgt_)
      ++losseDeelpaden;
  }
};

// A coordinate: read as a Single when absolute, otherwise added to the
// current one in double precision and rounded once.
std::optional<float> coordinaat(const Padlezer::Getal& g, bool relatief, float basis) {
  if (!relatief)
    return g.f;
  const double v = static_cast<double>(basis) + g.d;
  const float f = static_cast<float>(v);
  if (!std::isfinite(f))
    return std::nullopt;
  return f;
}

// The control point mirrored in the current point c: with c = 10 and ctrl = 7 the result is 13.
// Empty when that leaves the Single range.
std::optional<float> gespiegeld(float c, float ctrl) {
  const float f = static_cast<float>(2.0 * static_cast<double>(c) - static_cast<double>(ctrl));
  if (!std::isfinite(f))
    return std::nullopt;
  return f;
}

// The word boog is no message but a sign to lees_svg, which has a text of its own for arcs. After
// a fault the pieces read so far are still in the chain, so the caller must drop it.
std::string Ketting::leesPad(std::string_view d) {
  Padlezer lezer(d);
  const std::string Fout = "de paddata van een pad is onjuist";
  // Empty path data draws nothing and is no fault.
  if (lezer.eind())
    return {};
  char cmd = 0;
  bool eerste = true;
  while (!lezer.eind()) {
    // A command letter, or more numbers that repeat the last command (after
    // a move: lines).
    if (lezer.volgtGetal()) {
      // Numbers need a command to repeat, and closing a subpath takes none.
      if (cmd == 0 || cmd == 'Z' || cmd == 'z')
        return Fout;
      // M 0 0 10 0 is thus a move to (0, 0) and a line to (10, 0).
      if (cmd == 'M')
        cmd = 'L';
      else if (cmd == 'm')
        cmd = 'l';
    } else {
      const std::optional<char> c = lezer.commando();
      cmd = *c;
      if (cmd == 'A' || cmd == 'a')
        return "boog";
      if (std::string_view("MmLlHhVvCcSsQqTtZz").find(cmd) == std::string_view::npos)
        return Fout;
    }
    if (eerste && cmd != 'M' && cmd != 'm')
      return Fout;
    const bool eersteCommando = eerste;
    eerste = false;
    const bool rel = cmd >= 'a';
    const char C = static_cast<char>(rel ? cmd - 'a' + 'A' : cmd);
    if (C != 'M' && !heeftPunt_)
      return Fout;

    // Both numbers are taken relative to huidig_, which changes only after the whole command is
    // read. All points of one c or q therefore share the same base.
    auto punt = [&](bool r) -> std::optional<Punt> {
      const auto gx = lezer.getal();
      if (!gx)
        return std::nullopt;
      const auto gy = lezer.getal();
      if (!gy)
        return std::nullopt;
      const auto x = coordinaat(*gx, r, huidig_.X), y = coordinaat(*gy, r, huidig_.Y);
      if (!x || !y)
        return std::nullopt;
      return Punt(*x, *y);
    };

    // Set aside until the command is done, because S and T still need the old values while they
    // read.
    std::optional<Punt> nieuwCubisch, nieuwKwadratisch;
    switch (C) {
    case 'M': {
      // A path's first move, relative or not, is taken from the origin.
      const auto p = punt(rel && !eersteCommando);
      if (!p)
        return Fout;
      nieuwDeelpad(*p);
      break;
    }
    case 'L': {
      const auto p = punt(rel);
      if (!p)
        return Fout;
      stuk({huidig_, *p});
      // The current point moves on even when stuk dropped the piece, since later relative
      // coordinates count from it.
      huidig_ = *p;
      break;
    }
    case 'H':
    case 'V': {
      const auto g = lezer.getal();
      if (!g)
        return Fout;
      Punt p = huidig_;
      const auto v = coordinaat(*g, rel, C == 'H' ? huidig_.X : huidig_.Y);
      if (!v)
        return Fout;
      (C == 'H' ? p.X : p.Y) = *v;
      stuk({huidig_, p});
      huidig_ = p;
      break;
    }
    case 'C':
    case 'S': {
      Punt c1;
      if (C == 'C') {
        const auto p = punt(rel);
        if (!p)
          return Fout;
        c1 = *p;
      } else if (laatsteCubisch_) {
        // After C 0 10 10 10 10 0 the last control point is (10, 10) and the current point (10,
        // 0), so S starts with (10, -10).
        const auto x = gespiegeld(huidig_.X, laatsteCubisch_->X), y = gespiegeld(huidig_.Y, laatsteCubisch_->Y);
        if (!x || !y)
          return Fout;
        c1 = Punt(*x, *y);
      } else {
        // With no cubic just before, there is nothing to mirror and the first control point falls
        // on the current point.
        c1 = huidig_;
      }
      const auto c2 = punt(rel);
      if (!c2)
        return Fout;
      const auto p = punt(rel);
      if (!p)
        return Fout;
      stuk({huidig_, c1, *c2, *p});
      huidig_ = *p;
      nieuwCubisch = *c2;
      break;
    }
    case 'Q':
    case 'T': {
      Punt c1;
      if (C == 'Q') {
        const auto p = punt(rel);
        if (!p)
          return Fout;
        c1 = *p;
      } else if (laatsteKwadratisch_) {
        const auto x = gespiegeld(huidig_.X, laatsteKwadratisch_->X), y = gespiegeld(huidig_.Y, laatsteKwadratisch_->Y);
        if (!x || !y)
          return Fout;
        c1 = Punt(*x, *y);
      } else {
        c1 = huidig_;
      }
      const auto p = punt(rel);
      if (!p)
        return Fout;
      stuk({huidig_, c1, *p});
      huidig_ = *p;
      // The mirrored point is remembered as well, so each T in a row mirrors the one before it.
      // After M 0 0 Q 5 10 10 0 a T gets (15, -10), and the next T mirrors that.
      nieuwKwadratisch = c1;
      break;
    }
    case 'Z':
      // A closing line is added only when the subpath isn't back at its start yet, which avoids a
      // piece of length zero.
      if (!(huidig_ == begin_))
        stuk({huidig_, begin_});
      huidig_ = begin_;
      break;
    }
    // Every other command leaves both empty here, so mirroring works only directly after a curve
    // of the same kind.
    laatsteCubisch_ = nieuwCubisch;
    laatsteKwadratisch_ = nieuwKwadratisch;
  }
  return {};
}

// Elements that draw nothing themselves, read through silently.
bool zonderTekening(const std::string& naam) {
  static const std::set<std::string> namen{"svg",       "g",
                                           "title",     "desc",
                                           "metadata",  "style",
                                           "defs",      "linearGradient",
                                           "stop",      "radialGradient",
                                           "symbol",    "clipPath",
                                           "mask",      "marker",
                                           "pattern",   "filter",
                                           "switch",    "a",
                                           "view",      "script",
                                           "font-face", "cursor"};
  // The svg: prefix is already gone, so a name that still has a colon comes from another
  // namespace, such as an editor's own data.
  return namen.count(naam) > 0 || naam.find(':') != std::string::npos;
}

// Definitions: what is inside them is drawn only where used.
bool isDefinitie(const std::string& naam) {
  return naam == "defs" || naam == "symbol" || naam == "clipPath" || naam == "mask" || naam == "marker" ||
         naam == "pattern";
}

} // namespace

Svginlezing lees_svg(std::string_view t, const std::string& pad) {
  Svginlezing uit;
  // Builds a fresh result, so pieces and messages gathered before the fault don't go along.
  auto ongeldig = [&](const std::string& reden) {
    Svginlezing f;
    f.fout = "Het bestand " + pad + " is geen geldig SVG-bestand: " + reden + ".";
    return f;
  };
  Ketting ketting;
  // Names as written, prefix included: an end tag must repeat its start tag exactly, so svg:g
  // isn't closed by a plain g.
  std::vector<std::string> open;
  int inDefinitie = 0;
  bool wortel = false;
  std::set<std::string> overgeslagen;

  std::size_t i = 0;
  // A byte-order mark may come first.
  if (t.substr(0, 3) == "\xEF\xBB\xBF")
    i = 3;
  while (true) {
    const std::size_t lt = t.find('<', i);
    if (lt == std::string_view::npos)
      break;
    i = lt;
    // Moves i past the next occurrence of eind; false, with i unchanged, when there is none.
    auto tot = [&](std::string_view eind) -> bool {
      const std::size_t e = t.find(eind, i);
      if (e == std::string_view::npos)
        return false;
      i = e + eind.size();
      return true;
    };
    // Comments and CDATA also begin with <!, so they must be tested before the declaration below.
    if (t.substr(i, 4) == "<!--") {
      if (!tot("-->"))
        return ongeldig("een commentaar is niet afgesloten");
      continue;
    }
    if (t.substr(i, 2) == "<?") {
      if (!tot("?>"))
        return ongeldig("een verwerkingsinstructie is niet afgesloten");
      continue;
    }
    if (t.substr(i, 9) == "<![CDATA[") {
      if (!tot("]]>"))
        return ongeldig("een CDATA-deel is niet afgesloten");
      continue;
    }
    if (t.substr(i, 2) == "<!") {
      // A document type declaration, with an internal subset in brackets.
      int haken = 0;
      std::size_t j = i + 2;
      for (; j < t.size(); ++j) {
        // A > inside the brackets ends an inner declaration and not the whole one, so only one
        // outside them counts.
        if (t[j] == '[')
          ++haken;
        else if (t[j] == ']')
          --haken;
        else if (t[j] == '>' && haken <= 0)
          break;
      }
      if (j >= t.size())
        return ongeldig("een declaratie is niet afgesloten");
      i = j + 1;
      continue;
    }
    if (t.substr(i, 2) == "</") {
      std::size_t j = i + 2;
      while (j < t.size() && isNaamteken(t[j]))
        ++j;
      std::string naam(t.substr(i + 2, j - i - 2));
      while (j < t.size() && isSpatie(t[j]))
        ++j;
      if (j >= t.size() || t[j] != '>' || open.empty() || open.back() != naam)
        return ongeldig("de elementen zijn niet juist genest");
      open.pop_back();
      std::string lokaal = naam.rfind("svg:", 0) == 0 ? naam.substr(4) : naam;
      // Undoes the count made at the start tag; both places must use the same test on the name
      // without prefix, or inDefinitie goes wrong for the rest of the file.
      if (isDefinitie(lokaal))
        --inDefinitie;
      i = j + 1;
      continue;
    }

    // A start tag.
    std::size_t j = i + 1;
    while (j < t.size() && isNaamteken(t[j]))
      ++j;
    if (j == i + 1)
      return ongeldig("er staat een losse <");
    const std::string rauw(t.substr(i + 1, j - i - 1));
    Element e;
    e.naam = rauw.rfind("svg:", 0) == 0 ? rauw.substr(4) : rauw;
    bool leeg = false;
    for (;;) {
      while (j < t.size() && isSpatie(t[j]))
        ++j;
      if (j >= t.size())
        return ongeldig("een element is niet afgesloten");
      if (t[j] == '>') {
        ++j;
        break;
      }
      if (t.substr(j, 2) == "/>") {
        j += 2;
        leeg = true;
        break;
      }
      std::size_t k = j;
      while (k < t.size() && isNaamteken(t[k]))
        ++k;
      if (k == j)
        return ongeldig("een attribuut is onjuist");
      Attribuut a;
      a.naam = std::string(t.substr(j, k - j));
      while (k < t.size() && isSpatie(t[k]))
        ++k;
      if (k >= t.size() || t[k] != '=')
        return ongeldig("een attribuut is onjuist");
      ++k;
      while (k < t.size() && isSpatie(t[k]))
        ++k;
      if (k >= t.size() || (t[k] != '"' && t[k] != '\''))
        return ongeldig("een attribuut is onjuist");
      const char aanhaling = t[k];
      // Only the quote that opened the value closes it, so the other kind may stand inside.
      const std::size_t eind = t.find(aanhaling, k + 1);
      if (eind == std::string_view::npos)
        return ongeldig("een attribuut is niet afgesloten");
      const auto waarde = ontcijfer(t.substr(k + 1, eind - k - 1));
      if (!waarde)
        return ongeldig("een attribuut is onjuist");
      a.waarde = *waarde;
      e.attributen.push_back(std::move(a));
      j = eind + 1;
    }
    i = j;

    if (!wortel) {
      if (e.naam != "svg" || !open.empty())
        return ongeldig("er is geen svg-element");
      wortel = true;
    } else if (open.empty()) {
      return ongeldig("er staat iets na het svg-element");
    }
    // A tag ending in /> has no end tag to take it off the stack. For the same reason it doesn't
    // count as an open definition below.
    if (!leeg)
      open.push_back(rauw);
    if (isDefinitie(e.naam) && !leeg)
      ++inDefinitie;

    // Tested before anything is skipped: a transform on a group would move the paths inside it,
    // and ignoring it would give a wrong curve. One inside a definition is refused as well.
    if (e.attribuut("transform")) {
      Svginlezing f;
      f.fout = "Het bestand " + pad + " bevat een transformatie (transform) bij het element " + e.naam +
               ", die niet ingelezen kan worden.";
      return f;
    }
    const std::string* klasse = e.attribuut("class");
    // The class must be exactly one of these words. Only the element itself is passed over; what
    // is nested in it is still looked at.
    const bool eigenVersiering = klasse && (*klasse == "controlepolygoon" || *klasse == "controlepunt");
    if (inDefinitie > 0 || eigenVersiering || zonderTekening(e.naam))
      continue;
    if (e.naam != "path") {
      // A set, so the message names each kind of element once, in alphabetical order.
      overgeslagen.insert(e.naam);
      continue;
    }
    const std::string* d = e.attribuut("d");
    if (!d)
      continue;
    const std::string reden = ketting.leesPad(*d);
    if (reden == "boog") {
      Svginlezing f;
      f.fout = "Het bestand " + pad + " bevat een boog (A) in een pad, die niet ingelezen kan worden.";
      return f;
    }
    if (!reden.empty())
      return ongeldig(reden);
    // The chain stops growing at the bound and leesPad still reads to the end of the path, so the
    // bound is checked after each path.
    if (ketting.teVeel) {
      Svginlezing f;
      f.fout = "Het bestand " + pad + " bevat meer dan " + std::to_string(MeesteStukken) +
               " stukken, meer dan ingelezen kan worden.";
      return f;
    }
  }
  if (!wortel)
    return ongeldig("er is geen svg-element");
  if (!open.empty())
    return ongeldig("het element " + open.back() + " is niet afgesloten");
  // Also reached when the paths hold only moves, since a move makes no piece.
  if (ketting.stukken.empty()) {
    uit.fout = "Het bestand " + pad + " bevat geen kromme om in te lezen.";
    return uit;
  }
  if (!overgeslagen.empty()) {
    std::string namen;
    for (const std::string& n : overgeslagen)
      namen += (namen.empty() ? "" : ", ") + n;
    uit.meldingen.push_back("In het bestand " + pad +
                            (overgeslagen.size() == 1 ? " is het element " : " zijn de elementen ") + namen +
                            " overgeslagen.");
  }
  if (ketting.losseDeelpaden > 0)
    uit.meldingen.push_back("In het bestand " + pad +
                            (ketting.losseDeelpaden == 1
                                 ? " is 1 deelpad overgeslagen, dat"
                                 : " zijn " + std::to_string(ketting.losseDeelpaden) + " deelpaden overgeslagen, die") +
                            " niet op de kromme aansluit" + (ketting.losseDeelpaden == 1 ? "." : "en."));
  uit.stukken = std::move(ketting.stukken);
  return uit;
}

// One piece becomes an unsplit curve whose degree is its number of points less one. Otherwise, an
// empty list included, the result is split. Each piece must hold at least one point.
Kurvelbestand als_kurvelbestand(const std::vector<std::vector<Punt>>& stukken, int rest) {
  Kurvelbestand k;
  if (stukken.size() == 1) {
    k.grd = static_cast<int>(stukken.front().size()) - 1;
    k.punten = stukken.front();
    return k;
  }
  k.gesplitst = true;
  int grd = 0;
  for (const std::vector<Punt>& stuk : stukken) {
    k.graden.push_back(static_cast<int>(stuk.size()) - 1);
    grd = std::max(grd, k.graden.back());
  }
  // Room for the highest degree on top of rest: pieces of 2 and 4 points have degrees 1 and 3, so
  // a rest of 10 gives 13.
  k.tabelgrootte = rest + grd;
  k.merken.assign(stukken.size(), false);
  k.stukken = stukken;
  return k;
}

} // namespace kurvel
