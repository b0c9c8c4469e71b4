#include "persistence/Svglezer.h"

#include "geometry/Affien.h"
#include "geometry/Elliptischeboog.h"
#include "persistence/Getaltekst.h"
#include "persistence/Svgpaddata.h"

#include <expat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <new>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace kurvel {

namespace {

constexpr std::string_view SvgNaamruimte = "http://www.w3.org/2000/svg";
constexpr std::string_view XlinkNaamruimte = "http://www.w3.org/1999/xlink";
constexpr char Scheider = '\x01'; // between namespace and local name

// Uses within uses, and the elements all uses together may repeat: a file
// of a few uses of uses must not multiply into billions.
constexpr int MeesteUseDiepte = 32;
constexpr std::size_t MeesteHerhaaldeElementen = 4000000;

// Kinds passed over that a message names, and the length of a name in it.
constexpr std::size_t MeesteGenoemdeSoorten = 5;
constexpr std::size_t MeesteBijgehoudenSoorten = 32;
constexpr std::size_t LangsteNaam = 40;

// ---- The elements that matter, kept compactly --------------------------

enum class Soort : std::uint8_t {
  Svg,
  G,
  Switch,
  Use,
  Path,
  Rect,
  Circle,
  Ellipse,
  Line,
  Polyline,
  Polygon,
  Defs,
  Symbol
};

enum class Attr : std::uint8_t {
  D,
  X,
  Y,
  Width,
  Height,
  Rx,
  Ry,
  Cx,
  Cy,
  R,
  X1,
  Y1,
  X2,
  Y2,
  Points,
  Transform,
  ViewBox,
  Aspect,
  Href,
  Id,
  Style,
  Fill,
  Stroke,
  Display,
  Visibility,
  Opacity,
  FillOpacity,
  StrokeOpacity,
  StrokeWidth,
  Aantal
};

constexpr std::pair<std::string_view, Attr> Attribuutnamen[] = {
    {"d", Attr::D},
    {"x", Attr::X},
    {"y", Attr::Y},
    {"width", Attr::Width},
    {"height", Attr::Height},
    {"rx", Attr::Rx},
    {"ry", Attr::Ry},
    {"cx", Attr::Cx},
    {"cy", Attr::Cy},
    {"r", Attr::R},
    {"x1", Attr::X1},
    {"y1", Attr::Y1},
    {"x2", Attr::X2},
    {"y2", Attr::Y2},
    {"points", Attr::Points},
    {"transform", Attr::Transform},
    {"viewBox", Attr::ViewBox},
    {"preserveAspectRatio", Attr::Aspect},
    {"href", Attr::Href},
    {"id", Attr::Id},
    {"style", Attr::Style},
    {"fill", Attr::Fill},
    {"stroke", Attr::Stroke},
    {"display", Attr::Display},
    {"visibility", Attr::Visibility},
    {"opacity", Attr::Opacity},
    {"fill-opacity", Attr::FillOpacity},
    {"stroke-opacity", Attr::StrokeOpacity},
    {"stroke-width", Attr::StrokeWidth},
};

constexpr std::pair<std::string_view, Soort> Elementnamen[] = {
    {"svg", Soort::Svg},
    {"g", Soort::G},
    {"a", Soort::G},
    {"switch", Soort::Switch},
    {"use", Soort::Use},
    {"path", Soort::Path},
    {"rect", Soort::Rect},
    {"circle", Soort::Circle},
    {"ellipse", Soort::Ellipse},
    {"line", Soort::Line},
    {"polyline", Soort::Polyline},
    {"polygon", Soort::Polygon},
    {"defs", Soort::Defs},
    {"symbol", Soort::Symbol},
};

// SVG elements that draw nothing themselves, or only where something else
// refers to them; passed over with what they hold, without a word.
constexpr std::string_view Stil[] = {
    "title",        "desc",           "metadata",
    "style",        "linearGradient", "radialGradient",
    "stop",         "filter",         "script",
    "clipPath",     "mask",           "marker",
    "pattern",      "font",           "font-face",
    "cursor",       "view",           "animate",
    "set",          "animateMotion",  "animateTransform",
    "animateColor", "mpath",          "solidcolor",
    "feBlend",      "color-profile",  "hatch",
    "meshgradient",
};

struct Knoop {
  Soort soort;
  std::uint32_t eind = 0;       // one past the last node of its subtree
  std::uint32_t eersteAttr = 0; // its attributes in the table
  std::uint32_t attrs = 0;
  std::uint32_t regel = 0;
};

struct Attribuut {
  Attr naam;
  std::uint32_t begin, lengte; // in the arena
};

// A count of the elements of one kind passed over, with the first line.
struct Overgeslagen {
  std::size_t aantal = 0;
  unsigned long regel = 0;
};

// The allocator expat runs on: everything it takes is counted against a
// budget, so that a file of millions of attributes or an endless name is
// refused once the budget is spent instead of exhausting the memory.
struct Budget {
  std::size_t gebruikt = 0, grens = 0;
};
thread_local Budget* budget = nullptr;

void* budgetMalloc(std::size_t n) {
  if (budget->gebruikt + n > budget->grens)
    return nullptr;
  auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
  if (!p)
    return nullptr;
  budget->gebruikt += n;
  *p = n;
  return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
void budgetFree(void* q) {
  if (!q)
    return;
  auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(q) - sizeof(std::max_align_t));
  budget->gebruikt -= *p;
  std::free(p);
}
void* budgetRealloc(void* q, std::size_t n) {
  if (!q)
    return budgetMalloc(n);
  auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(q) - sizeof(std::max_align_t));
  const std::size_t oud = *p;
  if (n > oud && budget->gebruikt + (n - oud) > budget->grens)
    return nullptr;
  auto* nieuw = static_cast<std::size_t*>(std::realloc(p, n + sizeof(std::max_align_t)));
  if (!nieuw)
    return nullptr;
  budget->gebruikt = budget->gebruikt - oud + n;
  *nieuw = n;
  return reinterpret_cast<char*>(nieuw) + sizeof(std::max_align_t);
}

std::string kortenaam(std::string_view n) {
  if (n.size() <= LangsteNaam)
    return std::string(n);
  return std::string(n.substr(0, LangsteNaam)) + "...";
}

// The document as the elements that may draw, read by expat.
class Boom {
public:
  std::vector<Knoop> knopen;
  std::vector<Attribuut> attributen;
  std::string arena;
  std::map<std::string, Overgeslagen> overgeslagen; // by kind
  Overgeslagen andereSoorten;                       // beyond those kept
  std::string fout;                                 // why the file is refused
  bool wortel = false;

  std::string_view waarde(const Knoop& k, Attr a) const {
    for (std::uint32_t i = 0; i < k.attrs; ++i) {
      const Attribuut& at = attributen[k.eersteAttr + i];
      if (at.naam == a)
        return std::string_view(arena).substr(at.begin, at.lengte);
    }
    return {};
  }
  bool heeft(const Knoop& k, Attr a) const {
    for (std::uint32_t i = 0; i < k.attrs; ++i)
      if (attributen[k.eersteAttr + i].naam == a)
        return true;
    return false;
  }

  void lees(std::string_view tekst);

private:
  XML_Parser p_ = nullptr;
  // The open elements: the node each keeps, or none.
  struct Open {
    std::int64_t knoop; // -1 when the element keeps none
    bool stil;          // what it holds is passed over
  };
  std::vector<Open> open_;
  int stilDiepte_ = 0; // open elements whose content is passed over
  int definitieDiepte_ = 0;

  unsigned long regel() const { return static_cast<unsigned long>(XML_GetCurrentLineNumber(p_)); }
  void stop(const std::string& reden) {
    if (fout.empty())
      fout = reden;
    XML_StopParser(p_, XML_FALSE);
  }
  void telOver(std::string_view naam) {
    const std::string k = kortenaam(naam);
    auto it = overgeslagen.find(k);
    if (it == overgeslagen.end() && overgeslagen.size() >= MeesteBijgehoudenSoorten) {
      if (andereSoorten.aantal++ == 0)
        andereSoorten.regel = regel();
      return;
    }
    Overgeslagen& o = overgeslagen[k];
    if (o.aantal++ == 0)
      o.regel = regel();
  }
  void begin(const char* naam, const char** atts);
  void eind();

  static void opBegin(void* d, const XML_Char* naam, const XML_Char** atts) {
    static_cast<Boom*>(d)->begin(naam, atts);
  }
  static void opEind(void* d, const XML_Char*) { static_cast<Boom*>(d)->eind(); }
  static void opEntiteit(void* d, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                         const XML_Char*, const XML_Char*) {
    Boom* b = static_cast<Boom*>(d);
    b->stop("het bestand declareert een entiteit (regel " + std::to_string(b->regel()) +
            "), en entiteiten worden niet gelezen");
  }
};

void Boom::begin(const char* volledig, const char** atts) {
  const std::string_view v(volledig);
  const auto sch = v.find(Scheider);
  const std::string_view ruimte = sch == std::string_view::npos ? std::string_view() : v.substr(0, sch);
  const std::string_view naam = sch == std::string_view::npos ? v : v.substr(sch + 1);
  const bool svg = sch == std::string_view::npos || ruimte == SvgNaamruimte;
  if (static_cast<int>(open_.size()) >= MeesteNesting) {
    stop("de elementen zijn dieper genest dan " + std::to_string(MeesteNesting) + " niveaus (regel " +
         std::to_string(regel()) + ")");
    return;
  }
  int aantal = 0;
  for (const char** a = atts; *a; a += 2)
    ++aantal;
  if (aantal > MeesteAttributen) {
    stop("het element " + kortenaam(naam) + " op regel " + std::to_string(regel()) + " heeft meer dan " +
         std::to_string(MeesteAttributen) + " attributen");
    return;
  }
  if (!wortel) {
    if (!svg || naam != "svg") {
      stop("er is geen svg-element");
      return;
    }
    wortel = true;
  }
  if (stilDiepte_ > 0) {
    open_.push_back({-1, true});
    ++stilDiepte_;
    return;
  }
  // Another program's own elements (an editor's), and what they hold.
  if (!svg) {
    open_.push_back({-1, true});
    ++stilDiepte_;
    return;
  }
  const auto soort =
      std::find_if(std::begin(Elementnamen), std::end(Elementnamen), [&](const auto& e) { return e.first == naam; });
  if (soort == std::end(Elementnamen)) {
    if (std::find(std::begin(Stil), std::end(Stil), naam) == std::end(Stil) && definitieDiepte_ == 0)
      telOver(naam);
    open_.push_back({-1, true});
    ++stilDiepte_;
    return;
  }
  Knoop k{soort->second};
  k.regel = static_cast<std::uint32_t>(std::min<unsigned long>(regel(), UINT32_MAX));
  k.eersteAttr = static_cast<std::uint32_t>(attributen.size());
  bool eigenVersiering = false;
  for (const char** a = atts; *a; a += 2) {
    std::string_view an(a[0]);
    const auto as = an.find(Scheider);
    if (as != std::string_view::npos) {
      if (an.substr(0, as) != XlinkNaamruimte || an.substr(as + 1) != "href")
        continue;
      an = "href";
    }
    if (an == "class") {
      const std::string_view w(a[1]);
      eigenVersiering = w == "controlepolygoon" || w == "controlepunt";
      continue;
    }
    const auto at = std::find_if(std::begin(Attribuutnamen), std::end(Attribuutnamen),
                                 [&](const auto& e) { return e.first == an; });
    if (at == std::end(Attribuutnamen))
      continue;
    const std::size_t lengte = std::strlen(a[1]);
    if (arena.size() + lengte > UINT32_MAX) {
      stop("het bestand is te groot");
      return;
    }
    attributen.push_back({at->second, static_cast<std::uint32_t>(arena.size()), static_cast<std::uint32_t>(lengte)});
    arena.append(a[1], lengte);
    ++k.attrs;
  }
  if (eigenVersiering) {
    // The control polygon and points of Kurvel's own export.
    attributen.resize(k.eersteAttr);
    open_.push_back({-1, true});
    ++stilDiepte_;
    return;
  }
  if (knopen.size() >= UINT32_MAX) {
    stop("het bestand is te groot");
    return;
  }
  open_.push_back({static_cast<std::int64_t>(knopen.size()), false});
  if (k.soort == Soort::Defs || k.soort == Soort::Symbol)
    ++definitieDiepte_;
  knopen.push_back(k);
}

void Boom::eind() {
  // Once the reading is stopped expat may still end the element it stopped
  // in, which was never opened here.
  if (!fout.empty() || open_.empty())
    return;
  const Open o = open_.back();
  open_.pop_back();
  if (o.stil) {
    --stilDiepte_;
    return;
  }
  Knoop& k = knopen[static_cast<std::size_t>(o.knoop)];
  if (k.soort == Soort::Defs || k.soort == Soort::Symbol)
    --definitieDiepte_;
  k.eind = static_cast<std::uint32_t>(knopen.size());
  // A group that holds nothing and names nothing a use could place draws
  // nothing: it is dropped, with its attributes, so that a file of empty
  // groups takes no memory.
  const bool houder = k.soort != Soort::Path && k.soort != Soort::Rect && k.soort != Soort::Circle &&
                      k.soort != Soort::Ellipse && k.soort != Soort::Line && k.soort != Soort::Polyline &&
                      k.soort != Soort::Polygon && k.soort != Soort::Use;
  if (houder && k.eind == o.knoop + 1 && o.knoop > 0 && !heeft(k, Attr::Id)) {
    const std::uint32_t eerste = k.eersteAttr;
    if (eerste < attributen.size())
      arena.resize(attributen[eerste].begin);
    attributen.resize(eerste);
    knopen.pop_back();
  }
}

void Boom::lees(std::string_view tekst) {
  // Room for expat's names and the attributes of one element: twice the
  // file and a constant.
  Budget b{0, (32u << 20) + 2 * tekst.size()};
  Budget* vorig = budget;
  budget = &b;
  const XML_Memory_Handling_Suite geheugen{budgetMalloc, budgetRealloc, budgetFree};
  p_ = XML_ParserCreate_MM(nullptr, &geheugen, &Scheider);
  if (!p_) {
    budget = vorig;
    fout = "onvoldoende geheugen";
    return;
  }
  XML_SetUserData(p_, this);
  XML_SetElementHandler(p_, opBegin, opEind);
  XML_SetEntityDeclHandler(p_, opEntiteit);
  // No external DTD and no parameter entity is ever read.
  XML_SetParamEntityParsing(p_, XML_PARAM_ENTITY_PARSING_NEVER);
  std::size_t gelezen = 0;
  XML_Status s = XML_STATUS_OK;
  // In slices, since expat takes an int length and copies what it is given
  // into a buffer of its own: small slices keep that buffer small where a
  // file in one piece would be held twice.
  constexpr std::size_t Plak = 1u << 16;
  do {
    const std::size_t n = std::min(Plak, tekst.size() - gelezen);
    const bool laatste = gelezen + n == tekst.size();
    s = XML_Parse(p_, tekst.data() + gelezen, static_cast<int>(n), laatste);
    gelezen += n;
    if (s != XML_STATUS_OK || laatste)
      break;
  } while (true);
  if (s != XML_STATUS_OK && fout.empty()) {
    const XML_Error e = XML_GetErrorCode(p_);
    if (e == XML_ERROR_NO_MEMORY)
      fout = "het bestand vraagt meer geheugen dan het inlezen toestaat (zeer veel verschillende namen of attributen, "
             "of een zeer lange naam)";
    else if (!wortel)
      fout = "er is geen svg-element";
    else
      fout = "het XML is onjuist op regel " + std::to_string(XML_GetCurrentLineNumber(p_)) + ", kolom " +
             std::to_string(XML_GetCurrentColumnNumber(p_) + 1) + " (" + XML_ErrorString(e) + ")";
  }
  if (fout.empty() && !wortel)
    fout = "er is geen svg-element";
  XML_ParserFree(p_);
  p_ = nullptr;
  budget = vorig;
}

// ---- Values --------------------------------------------------------------

bool isSpatie(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view bijgesneden(std::string_view s) {
  while (!s.empty() && isSpatie(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && isSpatie(s.back()))
    s.remove_suffix(1);
  return s;
}

// A number at the start of s, which then follows it.
std::optional<double> leesGetal(std::string_view& s) {
  std::size_t i = 0;
  while (i < s.size() && (isSpatie(s[i]) || s[i] == ','))
    ++i;
  s.remove_prefix(i);
  const char* begin = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
  double v = 0;
  const auto r = std::from_chars(begin, s.data() + s.size(), v, std::chars_format::general);
  if (r.ec != std::errc() || !std::isfinite(v))
    return std::nullopt;
  s.remove_prefix(static_cast<std::size_t>(r.ptr - s.data()));
  return v;
}

// A list of numbers (points, viewBox); nullopt at anything else.
std::optional<std::vector<double>> getallen(std::string_view s) {
  std::vector<double> uit;
  for (;;) {
    s = bijgesneden(s);
    if (!s.empty() && s.front() == ',')
      s.remove_prefix(1);
    if (bijgesneden(s).empty())
      return uit;
    const auto v = leesGetal(s);
    if (!v)
      return std::nullopt;
    uit.push_back(*v);
  }
}

// A length and its unit.
struct Lengte {
  double waarde = 0;
  std::string eenheid;
};
std::optional<Lengte> leesLengte(std::string_view s) {
  s = bijgesneden(s);
  const auto v = leesGetal(s);
  if (!v)
    return std::nullopt;
  Lengte l{*v, std::string(bijgesneden(s))};
  return l;
}

// Pixels of a unit (CSS: 96 a inch); nullopt for one it does not know.
std::optional<double> pixelsPer(const std::string& e) {
  if (e.empty() || e == "px")
    return 1.0;
  if (e == "pt")
    return 96.0 / 72;
  if (e == "pc")
    return 16.0;
  if (e == "mm")
    return 96 / 25.4;
  if (e == "cm")
    return 96 / 2.54;
  if (e == "in")
    return 96.0;
  if (e == "em")
    return 16.0;
  if (e == "ex")
    return 8.0;
  return std::nullopt;
}

// A canvas unit is a twip: 1/1440 inch, 15 to a pixel, 20 to a point. The
// common units are given by exact factors, so that a size in points (as
// Kurvel writes its exports) converts without a rounding of its own.
std::optional<double> twipsVan(const Lengte& l) {
  if (l.eenheid.empty() || l.eenheid == "px")
    return l.waarde * 15;
  if (l.eenheid == "pt")
    return l.waarde * 20;
  if (l.eenheid == "pc")
    return l.waarde * 240;
  if (l.eenheid == "in")
    return l.waarde * 1440;
  if (l.eenheid == "mm")
    return l.waarde * 1440 / 25.4;
  if (l.eenheid == "cm")
    return l.waarde * 14400 / 25.4;
  const auto px = pixelsPer(l.eenheid);
  if (!px)
    return std::nullopt;
  return l.waarde * *px * 15;
}

// ---- Style ----------------------------------------------------------------

struct Stijl {
  bool vulling = true; // fill is not none
  bool lijn = false;   // stroke is not none
  bool zichtbaar = true;
  bool vullingDoorzichtig = false, lijnDoorzichtig = false;
  bool lijnBreedteNul = false;
};

// The value of a property: the style attribute's declaration over the
// presentation attribute.
std::optional<std::string_view> eigenschap(const Boom& b, const Knoop& k, Attr a, std::string_view naam) {
  std::optional<std::string_view> uit;
  if (b.heeft(k, a))
    uit = bijgesneden(b.waarde(k, a));
  std::string_view stijl = b.waarde(k, Attr::Style);
  while (!stijl.empty()) {
    const auto puntkomma = stijl.find(';');
    const std::string_view decl = stijl.substr(0, puntkomma);
    stijl = puntkomma == std::string_view::npos ? std::string_view() : stijl.substr(puntkomma + 1);
    const auto dp = decl.find(':');
    if (dp == std::string_view::npos)
      continue;
    if (bijgesneden(decl.substr(0, dp)) == naam) {
      std::string_view w = bijgesneden(decl.substr(dp + 1));
      if (w.ends_with("!important"))
        w = bijgesneden(w.substr(0, w.size() - 10));
      uit = w;
    }
  }
  if (uit && *uit == "inherit")
    return std::nullopt;
  return uit;
}

bool isNul(std::string_view w) {
  std::string_view s = w;
  const auto v = leesGetal(s);
  return v && *v <= 0;
}

// ---- Building the pieces --------------------------------------------------

struct Leesfout {
  std::string reden;
};

// The pieces while the drawing is read: their points one after the other in
// blocks of a fixed size, with the number of points of each piece, so that a
// piece costs its points and a byte rather than a vector and a heap block of
// its own. The tree of the document is freed before the pieces become
// vectors, block by block, each block freed once it is taken.
class Stukopslag {
public:
  std::size_t size() const { return aantallen_.size(); }
  bool empty() const { return aantallen_.empty(); }

  void voegToe(std::initializer_list<Punt> p) {
    if (blokken_.empty() || blokken_.back().capacity() - blokken_.back().size() < p.size()) {
      blokken_.emplace_back();
      blokken_.back().reserve(Blokpunten);
    }
    blokken_.back().insert(blokken_.back().end(), p.begin(), p.end());
    aantallen_.push_back(static_cast<std::uint8_t>(p.size()));
  }

  // The pieces as vectors, in the order they came; the store is empty after.
  std::vector<std::vector<Punt>> neem() {
    std::vector<std::vector<Punt>> uit;
    uit.reserve(aantallen_.size());
    std::size_t stuk = 0;
    for (std::vector<Punt>& blok : blokken_) {
      for (std::size_t i = 0; i < blok.size(); i += aantallen_[stuk++])
        uit.emplace_back(blok.begin() + static_cast<std::ptrdiff_t>(i),
                         blok.begin() + static_cast<std::ptrdiff_t>(i + aantallen_[stuk]));
      std::vector<Punt>().swap(blok);
    }
    blokken_.clear();
    aantallen_.clear();
    aantallen_.shrink_to_fit();
    return uit;
  }

private:
  static constexpr std::size_t Blokpunten = 1u << 14;
  std::vector<std::vector<Punt>> blokken_;
  std::vector<std::uint8_t> aantallen_;
};

class Stukbouwer final : public Padontvanger {
public:
  Stukbouwer(Stukopslag& stukken, Svginlezing& uit) : stukken_(stukken), uit_(uit) {}

  void zetKaart(const Affien& k) { kaart_ = k; }
  void zetElement(const char* naam, std::uint32_t regel) {
    naam_ = naam;
    regel_ = regel;
    heeftPunt_ = false;
  }

  void begin(Vlakvector p) override {
    huidig_ = start_ = p;
    huidigF_ = startF_ = rond(p);
    heeftPunt_ = true;
  }
  void lijn(Vlakvector p) override {
    voorPunt();
    const Punt q = rond(p);
    stuk({huidigF_, q});
    huidig_ = p;
    huidigF_ = q;
  }
  void kwadratisch(Vlakvector c, Vlakvector p) override {
    voorPunt();
    const Punt q = rond(p);
    stuk({huidigF_, rond(c), q});
    huidig_ = p;
    huidigF_ = q;
  }
  void kubisch(Vlakvector c1, Vlakvector c2, Vlakvector p) override {
    voorPunt();
    const Punt q = rond(p);
    stuk({huidigF_, rond(c1), rond(c2), q});
    huidig_ = p;
    huidigF_ = q;
  }
  void boog(double rx, double ry, double hoek, bool groot, bool positief, Vlakvector p) override {
    voorPunt();
    const Boogbenadering b = benader_boog(huidig_, rx, ry, hoek, groot, positief, p, kaart_, Importtolerantie);
    if (b.niets)
      return;
    if (b.lijn) {
      lijn(p);
      return;
    }
    ++uit_.bogen;
    uit_.boogafwijking = std::max(uit_.boogafwijking, b.afwijking);
    const Punt q = rond(p);
    for (std::size_t i = 0; i < b.kubisch.size(); ++i) {
      const auto& k = b.kubisch[i];
      const Punt eind = i + 1 == b.kubisch.size() ? q : rondKaart(k[3]);
      stuk({huidigF_, rondKaart(k[1]), rondKaart(k[2]), eind});
      huidigF_ = eind;
    }
    huidig_ = p;
    huidigF_ = q;
  }
  void sluit() override {
    if (!heeftPunt_)
      return;
    if (!(huidigF_ == startF_))
      stuk({huidigF_, startF_});
    huidig_ = start_;
    huidigF_ = startF_;
  }

private:
  Stukopslag& stukken_;
  Svginlezing& uit_;
  Affien kaart_;
  const char* naam_ = "";
  std::uint32_t regel_ = 0;
  Vlakvector huidig_, start_;
  Punt huidigF_, startF_;
  bool heeftPunt_ = false;

  void voorPunt() {
    if (!heeftPunt_)
      begin({0, 0});
  }
  Punt rondKaart(Vlakvector canvas) const {
    const float x = static_cast<float>(canvas.x), y = static_cast<float>(canvas.y);
    if (!std::isfinite(x) || !std::isfinite(y))
      throw Leesfout{std::string("het element ") + naam_ + " op regel " + std::to_string(regel_) +
                     " heeft een punt buiten het bereik van een Single"};
    return {x, y};
  }
  Punt rond(Vlakvector user) const { return rondKaart(kaart_(user)); }
  void stuk(std::initializer_list<Punt> p) {
    if (stukken_.size() >= MeesteStukken)
      throw Leesfout{"het bestand heeft meer dan " + std::to_string(MeesteStukken) +
                     " stukken, meer dan ingelezen kan worden"};
    stukken_.voegToe(p);
  }
};

// ---- Transforms -------------------------------------------------------------

// cos and sin of an angle in degrees, exact at the multiples of 90.
std::pair<double, double> cosSin(double graden) {
  const double r = std::fmod(graden, 360.0);
  if (r == 0)
    return {1, 0};
  if (r == 90 || r == -270)
    return {0, 1};
  if (r == 180 || r == -180)
    return {-1, 0};
  if (r == 270 || r == -90)
    return {0, -1};
  const double h = r * std::numbers::pi / 180;
  return {std::cos(h), std::sin(h)};
}

std::optional<Affien> leesTransform(std::string_view s) {
  Affien m;
  for (;;) {
    while (!s.empty() && (isSpatie(s.front()) || s.front() == ','))
      s.remove_prefix(1);
    if (s.empty())
      return m;
    const auto haak = s.find('(');
    const auto sluit = s.find(')');
    if (haak == std::string_view::npos || sluit == std::string_view::npos || sluit < haak)
      return std::nullopt;
    const std::string_view naam = bijgesneden(s.substr(0, haak));
    const auto w = getallen(s.substr(haak + 1, sluit - haak - 1));
    s.remove_prefix(sluit + 1);
    if (!w)
      return std::nullopt;
    const std::vector<double>& v = *w;
    Affien t;
    if (naam == "matrix" && v.size() == 6) {
      t = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (naam == "translate" && (v.size() == 1 || v.size() == 2)) {
      t.e = v[0];
      t.f = v.size() == 2 ? v[1] : 0;
    } else if (naam == "scale" && (v.size() == 1 || v.size() == 2)) {
      t.a = v[0];
      t.d = v.size() == 2 ? v[1] : v[0];
    } else if (naam == "rotate" && (v.size() == 1 || v.size() == 3)) {
      const auto [c, sn] = cosSin(v[0]);
      t = {c, sn, -sn, c, 0, 0};
      if (v.size() == 3) // about (cx, cy): translate(c) rotate translate(-c)
        t = Affien{1, 0, 0, 1, v[1], v[2]}.na(t).na(Affien{1, 0, 0, 1, -v[1], -v[2]});
    } else if (naam == "skewX" && v.size() == 1) {
      t.c = std::tan(v[0] * std::numbers::pi / 180);
    } else if (naam == "skewY" && v.size() == 1) {
      t.b = std::tan(v[0] * std::numbers::pi / 180);
    } else {
      return std::nullopt;
    }
    m = m.na(t);
  }
}

// ---- The walk ---------------------------------------------------------------

const char* naamVan(Soort s) {
  switch (s) {
  case Soort::Svg:
    return "svg";
  case Soort::G:
    return "g";
  case Soort::Switch:
    return "switch";
  case Soort::Use:
    return "use";
  case Soort::Path:
    return "path";
  case Soort::Rect:
    return "rect";
  case Soort::Circle:
    return "circle";
  case Soort::Ellipse:
    return "ellipse";
  case Soort::Line:
    return "line";
  case Soort::Polyline:
    return "polyline";
  case Soort::Polygon:
    return "polygon";
  case Soort::Defs:
    return "defs";
  case Soort::Symbol:
    return "symbol";
  }
  return "";
}

class Tekening {
public:
  Tekening(const Boom& b, Stukopslag& stukken, Svginlezing& uit) : b_(b), bouwer_(stukken, uit) {
    for (std::uint32_t i = 0; i < b_.knopen.size(); ++i)
      if (b_.heeft(b_.knopen[i], Attr::Id))
        ids_.emplace(b_.waarde(b_.knopen[i], Attr::Id), i);
  }

  // Paths whose data breaks the grammar: as SVG asks, what comes before the
  // first error is drawn; how many, and the first line, for the message.
  Overgeslagen padfouten;

  void teken() {
    const Knoop& w = b_.knopen.front();
    Affien kaart = wortelkaart(w);
    kinderen(0, kaart, stijlVan(w, Stijl{}));
  }

private:
  const Boom& b_;
  Stukbouwer bouwer_;
  std::unordered_map<std::string_view, std::uint32_t> ids_;
  std::vector<std::uint32_t> useKeten_;
  std::size_t herhaald_ = 0;
  double vbBreedte_ = 0, vbHoogte_ = 0; // for lengths in percent

  [[noreturn]] void fout(const Knoop& k, const std::string& wat) const {
    throw Leesfout{std::string("het element ") + naamVan(k.soort) + " op regel " + std::to_string(k.regel) + " " + wat};
  }

  Stijl stijlVan(const Knoop& k, Stijl s) const {
    if (const auto v = eigenschap(b_, k, Attr::Fill, "fill"))
      s.vulling = *v != "none" && *v != "transparent";
    if (const auto v = eigenschap(b_, k, Attr::Stroke, "stroke"))
      s.lijn = *v != "none" && *v != "transparent";
    if (const auto v = eigenschap(b_, k, Attr::Visibility, "visibility"))
      s.zichtbaar = *v != "hidden" && *v != "collapse";
    if (const auto v = eigenschap(b_, k, Attr::FillOpacity, "fill-opacity"))
      s.vullingDoorzichtig = isNul(*v);
    if (const auto v = eigenschap(b_, k, Attr::StrokeOpacity, "stroke-opacity"))
      s.lijnDoorzichtig = isNul(*v);
    if (const auto v = eigenschap(b_, k, Attr::StrokeWidth, "stroke-width"))
      s.lijnBreedteNul = isNul(*v);
    return s;
  }
  // display:none and opacity 0 hide an element with all it holds.
  bool verborgen(const Knoop& k) const {
    const auto d = eigenschap(b_, k, Attr::Display, "display");
    if (d && *d == "none")
      return true;
    const auto o = eigenschap(b_, k, Attr::Opacity, "opacity");
    return o && isNul(*o);
  }

  Affien wortelkaart(const Knoop& w) {
    std::optional<std::vector<double>> vb;
    if (b_.heeft(w, Attr::ViewBox)) {
      vb = getallen(b_.waarde(w, Attr::ViewBox));
      if (!vb || vb->size() != 4)
        fout(w, "heeft een onjuiste viewBox");
      vbBreedte_ = (*vb)[2];
      vbHoogte_ = (*vb)[3];
    }
    // A size in percent, or none, is the viewBox's at a pixel a unit.
    auto maat = [&](Attr a, double vbMaat) -> std::optional<double> {
      if (b_.heeft(w, a)) {
        const auto l = leesLengte(b_.waarde(w, a));
        if (l && l->eenheid != "%") {
          if (const auto t = twipsVan(*l))
            return *t;
        }
      }
      if (vb)
        return vbMaat * 15;
      return std::nullopt;
    };
    const auto breedte = maat(Attr::Width, vb ? (*vb)[2] : 0);
    const auto hoogte = maat(Attr::Height, vb ? (*vb)[3] : 0);
    if (!vb)
      return Affien{15, 0, 0, 15, 0, 0};
    // Per axis the viewBox's stretch; an axis of no extent takes the
    // other's, and with neither a unit stays a twip (a Kurvel export of a
    // single point).
    std::optional<double> sx, sy;
    if (breedte && (*vb)[2] > 0 && *breedte > 0)
      sx = *breedte / (*vb)[2];
    if (hoogte && (*vb)[3] > 0 && *hoogte > 0)
      sy = *hoogte / (*vb)[3];
    if (!sx && !sy)
      sx = sy = 1.0;
    // A stretch within a millionth of 1 is a viewBox in twips, as Kurvel's
    // own exports write it: their width is the box's in points with more
    // digits than the viewBox's, which reads as a Single. Taken as exactly
    // 1, so that every coordinate reads back bit for bit; it moves nothing
    // by more than a millionth of its value.
    for (std::optional<double>* s : {&sx, &sy})
      if (*s && std::abs(**s - 1) <= 1e-6)
        *s = 1.0;
    if (!sx)
      sx = sy;
    if (!sy)
      sy = sx;
    // preserveAspectRatio: the alignment and meet or slice.
    std::string_view par = bijgesneden(b_.waarde(w, Attr::Aspect));
    if (par.starts_with("defer"))
      par = bijgesneden(par.substr(5));
    const std::string_view uitlijning = par.substr(0, par.find_first_of(" \t\r\n"));
    if (uitlijning == "none")
      return Affien{*sx, 0, 0, *sy, 0, 0};
    const bool snijden = par.find("slice") != std::string_view::npos;
    const double s = snijden ? std::max(*sx, *sy) : std::min(*sx, *sy);
    auto deel = [](std::string_view u, std::string_view as) {
      if (u.find(std::string(as) + "Min") != std::string_view::npos)
        return 0.0;
      if (u.find(std::string(as) + "Max") != std::string_view::npos)
        return 1.0;
      return 0.5;
    };
    // The room the viewBox leaves in the viewport, per axis: (viewport -
    // viewBox * s) written as viewBox * (stretch - s), which is exactly 0 on
    // the axis that sets s.
    const double ex = (*vb)[2] * (*sx - s) * deel(uitlijning, "x");
    const double ey = (*vb)[3] * (*sy - s) * deel(uitlijning, "Y");
    return Affien{s, 0, 0, s, ex, ey};
  }

  // A length of a shape, in user units; percent of the viewBox.
  double lengte(const Knoop& k, Attr a, int as, double standaard = 0) const {
    if (!b_.heeft(k, a))
      return standaard;
    const auto l = leesLengte(b_.waarde(k, a));
    if (!l)
      fout(k, "heeft een onjuiste lengte");
    if (l->eenheid == "%") {
      const double ref = as == 0   ? vbBreedte_
                         : as == 1 ? vbHoogte_
                                   : std::sqrt((vbBreedte_ * vbBreedte_ + vbHoogte_ * vbHoogte_) / 2);
      return l->waarde * ref / 100;
    }
    const auto px = pixelsPer(l->eenheid);
    if (!px)
      fout(k, "heeft een lengte in een onbekende eenheid");
    return l->waarde * *px;
  }

  Affien eigenKaart(const Knoop& k, const Affien& ouder) const {
    if (!b_.heeft(k, Attr::Transform))
      return ouder;
    const auto t = leesTransform(b_.waarde(k, Attr::Transform));
    if (!t)
      fout(k, "heeft een onjuiste transform");
    return ouder.na(*t);
  }

  void kinderen(std::uint32_t i, const Affien& kaart, const Stijl& stijl) {
    for (std::uint32_t c = i + 1; c < b_.knopen[i].eind; c = b_.knopen[c].eind)
      element(c, kaart, stijl);
  }

  void element(std::uint32_t i, const Affien& ouderkaart, const Stijl& ouderstijl) {
    const Knoop& k = b_.knopen[i];
    if (k.soort == Soort::Defs || k.soort == Soort::Symbol)
      return; // drawn only where a use places it
    teken(i, ouderkaart, ouderstijl);
  }

  void teken(std::uint32_t i, const Affien& ouderkaart, const Stijl& ouderstijl) {
    const Knoop& k = b_.knopen[i];
    if (!useKeten_.empty() && ++herhaald_ > MeesteHerhaaldeElementen)
      throw Leesfout{"de use-elementen herhalen meer dan " + std::to_string(MeesteHerhaaldeElementen) + " elementen"};
    if (verborgen(k))
      return;
    const Stijl stijl = stijlVan(k, ouderstijl);
    Affien kaart = eigenKaart(k, ouderkaart);
    switch (k.soort) {
    case Soort::Svg:
      if (i != 0) // a drawing within the drawing, at its place
        kaart = kaart.na(Affien{1, 0, 0, 1, lengte(k, Attr::X, 0), lengte(k, Attr::Y, 1)});
      [[fallthrough]];
    case Soort::G:
    case Soort::Defs:
    case Soort::Symbol:
      kinderen(i, kaart, stijl);
      return;
    case Soort::Switch:
      // A switch draws its first child only (no condition is tested: every
      // feature and language counts as present).
      if (i + 1 < k.eind)
        element(i + 1, kaart, stijl);
      return;
    case Soort::Use:
      gebruik(i, kaart, stijl);
      return;
    default:
      break;
    }
    const bool lijnVerf = stijl.lijn && !stijl.lijnDoorzichtig && !stijl.lijnBreedteNul;
    const bool vulVerf = stijl.vulling && !stijl.vullingDoorzichtig && k.soort != Soort::Line;
    if (!stijl.zichtbaar || (!lijnVerf && !vulVerf))
      return;
    bouwer_.zetKaart(kaart);
    bouwer_.zetElement(naamVan(k.soort), k.regel);
    vorm(k);
  }

  void gebruik(std::uint32_t i, const Affien& kaart, const Stijl& stijl) {
    const Knoop& k = b_.knopen[i];
    std::string_view ref = bijgesneden(b_.waarde(k, Attr::Href));
    if (!ref.starts_with("#"))
      return; // another file's element is not read
    const auto doel = ids_.find(ref.substr(1));
    if (doel == ids_.end())
      return;
    if (std::find(useKeten_.begin(), useKeten_.end(), i) != useKeten_.end())
      fout(k, "verwijst in een kring naar zichzelf");
    if (static_cast<int>(useKeten_.size()) >= MeesteUseDiepte)
      fout(k, "ligt in meer dan " + std::to_string(MeesteUseDiepte) + " use-elementen binnen elkaar");
    useKeten_.push_back(i);
    const Affien verschoven = kaart.na(Affien{1, 0, 0, 1, lengte(k, Attr::X, 0), lengte(k, Attr::Y, 1)});
    teken(doel->second, verschoven, stijl);
    useKeten_.pop_back();
  }

  void vorm(const Knoop& k) {
    Stukbouwer& o = bouwer_;
    switch (k.soort) {
    case Soort::Path: {
      if (!lees_paddata(b_.waarde(k, Attr::D), o) && padfouten.aantal++ == 0)
        padfouten.regel = k.regel;
      return;
    }
    case Soort::Rect: {
      const double x = lengte(k, Attr::X, 0), y = lengte(k, Attr::Y, 1);
      const double w = lengte(k, Attr::Width, 0), h = lengte(k, Attr::Height, 1);
      if (!(w > 0) || !(h > 0))
        return;
      const bool heeftRx = b_.heeft(k, Attr::Rx) && bijgesneden(b_.waarde(k, Attr::Rx)) != "auto";
      const bool heeftRy = b_.heeft(k, Attr::Ry) && bijgesneden(b_.waarde(k, Attr::Ry)) != "auto";
      double rx = heeftRx ? lengte(k, Attr::Rx, 0) : 0, ry = heeftRy ? lengte(k, Attr::Ry, 1) : 0;
      if (heeftRx && !heeftRy)
        ry = rx;
      if (heeftRy && !heeftRx)
        rx = ry;
      rx = std::clamp(rx, 0.0, w / 2);
      ry = std::clamp(ry, 0.0, h / 2);
      if (rx == 0 || ry == 0) {
        o.begin({x, y});
        o.lijn({x + w, y});
        o.lijn({x + w, y + h});
        o.lijn({x, y + h});
        o.sluit();
        return;
      }
      auto lijnNaar = [&](Vlakvector van, Vlakvector naar) {
        if (!(van == naar))
          o.lijn(naar);
      };
      o.begin({x + rx, y});
      lijnNaar({x + rx, y}, {x + w - rx, y});
      o.boog(rx, ry, 0, false, true, {x + w, y + ry});
      lijnNaar({x + w, y + ry}, {x + w, y + h - ry});
      o.boog(rx, ry, 0, false, true, {x + w - rx, y + h});
      lijnNaar({x + w - rx, y + h}, {x + rx, y + h});
      o.boog(rx, ry, 0, false, true, {x, y + h - ry});
      lijnNaar({x, y + h - ry}, {x, y + ry});
      o.boog(rx, ry, 0, false, true, {x + rx, y});
      o.sluit();
      return;
    }
    case Soort::Circle:
    case Soort::Ellipse: {
      const double cx = lengte(k, Attr::Cx, 0), cy = lengte(k, Attr::Cy, 1);
      double rx = 0, ry = 0;
      if (k.soort == Soort::Circle) {
        rx = ry = lengte(k, Attr::R, 2);
      } else {
        rx = lengte(k, Attr::Rx, 0);
        ry = lengte(k, Attr::Ry, 1);
      }
      if (!(rx > 0) || !(ry > 0))
        return;
      // Four quarters from the point at angle 0, as SVG draws them.
      o.begin({cx + rx, cy});
      o.boog(rx, ry, 0, false, true, {cx, cy + ry});
      o.boog(rx, ry, 0, false, true, {cx - rx, cy});
      o.boog(rx, ry, 0, false, true, {cx, cy - ry});
      o.boog(rx, ry, 0, false, true, {cx + rx, cy});
      o.sluit();
      return;
    }
    case Soort::Line:
      o.begin({lengte(k, Attr::X1, 0), lengte(k, Attr::Y1, 1)});
      o.lijn({lengte(k, Attr::X2, 0), lengte(k, Attr::Y2, 1)});
      return;
    case Soort::Polyline:
    case Soort::Polygon: {
      const auto p = getallen(b_.waarde(k, Attr::Points));
      if (!p)
        fout(k, "heeft onjuiste punten (points)");
      // An odd number leaves its last number out, as SVG does.
      const std::size_t n = p->size() / 2;
      if (n < 2)
        return;
      o.begin({(*p)[0], (*p)[1]});
      for (std::size_t j = 1; j < n; ++j)
        o.lijn({(*p)[2 * j], (*p)[2 * j + 1]});
      if (k.soort == Soort::Polygon)
        o.sluit();
      return;
    }
    default:
      return;
    }
  }
};

std::string overgeslagenMelding(const Boom& b, const std::string& pad) {
  if (b.overgeslagen.empty() && b.andereSoorten.aantal == 0)
    return {};
  std::vector<std::pair<std::string, Overgeslagen>> soorten(b.overgeslagen.begin(), b.overgeslagen.end());
  std::stable_sort(soorten.begin(), soorten.end(),
                   [](const auto& p, const auto& q) { return p.second.regel < q.second.regel; });
  std::string m = "Uit het bestand " + pad + " is niet ingelezen: ";
  std::size_t restAantal = b.andereSoorten.aantal, restSoorten = b.andereSoorten.aantal > 0 ? 1 : 0;
  for (std::size_t i = 0; i < soorten.size(); ++i) {
    const auto& [naam, o] = soorten[i];
    if (i >= MeesteGenoemdeSoorten) {
      restAantal += o.aantal;
      ++restSoorten;
      continue;
    }
    if (i > 0)
      m += ", ";
    m += std::to_string(o.aantal) + (o.aantal == 1 ? " element " : " elementen ") + naam +
         (o.aantal == 1 ? " (regel " : " (eerste op regel ") + std::to_string(o.regel) + ")";
  }
  if (restAantal > 0)
    m += (b.andereSoorten.aantal > 0 ? ", en " : ", en ") + std::to_string(restAantal) +
         (restAantal == 1 ? " element" : " elementen") + " van nog andere soorten";
  (void)restSoorten;
  return m + ".";
}

} // namespace

Svginlezing lees_svg(std::string_view t, const std::string& pad) {
  auto ongeldig = [&](const std::string& reden) {
    Svginlezing f;
    f.fout = "Het bestand " + pad + " is geen geldig SVG-bestand: " + reden + ".";
    return f;
  };
  try {
    Svginlezing uit;
    Stukopslag stukken;
    Overgeslagen padfouten;
    std::string overgeslagen;
    {
      // The tree lives only while the drawing is walked: it is freed before
      // the pieces become the result's vectors.
      Boom b;
      b.lees(t);
      if (!b.fout.empty())
        return ongeldig(b.fout);
      try {
        Tekening t(b, stukken, uit);
        t.teken();
        padfouten = t.padfouten;
      } catch (const Leesfout& f) {
        return ongeldig(f.reden);
      }
      overgeslagen = overgeslagenMelding(b, pad);
    }
    if (padfouten.aantal > 0)
      overgeslagen +=
          std::string(overgeslagen.empty() ? "" : " ") + "In het bestand " + pad + " " +
          (padfouten.aantal == 1 ? "heeft 1 pad" : "hebben " + std::to_string(padfouten.aantal) + " paden") +
          " onjuiste paddata (" + (padfouten.aantal == 1 ? "regel " : "eerste op regel ") +
          std::to_string(padfouten.regel) + "): " + (padfouten.aantal == 1 ? "het is" : "ze zijn") +
          " ingelezen tot de fout.";
    if (stukken.empty()) {
      Svginlezing f;
      f.fout = "Het bestand " + pad + " bevat geen kromme om in te lezen.";
      if (!overgeslagen.empty())
        f.fout += " " + overgeslagen;
      return f;
    }
    if (!overgeslagen.empty())
      uit.meldingen.push_back(overgeslagen);
    uit.stukken = stukken.neem();
    return uit;
  } catch (const std::bad_alloc&) {
    Svginlezing f;
    f.fout = "Het bestand " + pad + " kan niet ingelezen worden: onvoldoende geheugen.";
    return f;
  }
}

bool is_svgpad(std::string_view pad) {
  if (pad.size() < 4)
    return false;
  std::string ext(pad.substr(pad.size() - 4));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

Kurvelbestand als_kurvelbestand(std::vector<std::vector<Punt>> stukken, int rest) {
  Kurvelbestand k;
  if (stukken.size() == 1) {
    k.grd = static_cast<int>(stukken.front().size()) - 1;
    k.punten = std::move(stukken.front());
    return k;
  }
  k.gesplitst = true;
  int grd = 0;
  for (const std::vector<Punt>& stuk : stukken) {
    k.graden.push_back(static_cast<int>(stuk.size()) - 1);
    grd = std::max(grd, k.graden.back());
  }
  k.tabelgrootte = rest + grd;
  k.merken.assign(stukken.size(), false);
  k.stukken = std::move(stukken);
  return k;
}

} // namespace kurvel
