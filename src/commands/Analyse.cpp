#include "commands/Analyse.h"

#include "geometry/Bernsteinbasis.h"
#include "geometry/Hodograaf.h"
#include "geometry/Krommewaarde.h"
#include "geometry/Kromming.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>

namespace kurvel {

namespace {

// Teeth of the comb over the whole curve, shared out over its pieces.
constexpr int Kamtanden = 256;
// Up to this degree the construction's intermediate points are drawn as dots.
constexpr int MeesteConstructiestippen = 12;
// Up to this degree the panel prints each basis value beside the t line.
constexpr int MeesteWaarden = 8;
// A circle this large is drawn as no circle: it is a straight stretch to the eye.
constexpr double GrootsteCirkel = 1e7;

// The drawing state the views change, given back afterwards: the split
// marker uses the fill the last drawn point left on the canvas.
class Tekenstand {
public:
  explicit Tekenstand(Oppervlak& doek)
      : doek_(doek), breedte_(doek.DrawWidth()), stijl_(doek.FillStyle()), vulling_(doek.FillColor()) {}
  ~Tekenstand() {
    doek_.setDrawWidth(breedte_);
    doek_.setFillStyle(stijl_);
    doek_.setFillColor(vulling_);
  }
  Tekenstand(const Tekenstand&) = delete;
  Tekenstand& operator=(const Tekenstand&) = delete;

private:
  Oppervlak& doek_;
  int breedte_;
  int stijl_;
  Kleur vulling_;
};

void lijn(Oppervlak& doek, Vlakvector a, Vlakvector b, Kleur kleur) {
  doek.Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y), kleur);
}

void schijf(Oppervlak& doek, Vlakvector p, double straal, Kleur kleur) {
  doek.setFillStyle(Oppervlak::FillSolid);
  doek.setFillColor(kleur);
  doek.Circle(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(straal), kleur);
}

void cirkel(Oppervlak& doek, Vlakvector p, double straal, Kleur kleur) {
  doek.setFillStyle(Oppervlak::FillTransparent);
  doek.Circle(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(straal), kleur);
}

// The height of a line of the panel's small text (a nine-pixel font and its
// leading, twelve pixels of 15 twips at 96 dpi) in the panel's vertical units.
double regelhoogte(const Oppervlak& paneel) {
  const double twips = 12 * 15;
  return paneel.Height() > 0 ? twips * std::abs(double(paneel.ScaleHeight())) / paneel.Height() : 10;
}

// The diagonal of the part of the plane the canvas shows.
double diagonaal(const Oppervlak& doek) {
  return std::hypot(static_cast<double>(doek.ScaleWidth()), static_cast<double>(doek.ScaleHeight()));
}

// A ring's radius: its area beyond the smallest ring, one and a half point
// radii, is its basis value times that of a ring four radii wide, so that
// every ring drawn lies outside its point's disc.
constexpr double KleinsteRing = 1.5;
constexpr double GrootsteRing = 4.0;
// Weights below this are too small to show as a ring of their own.
constexpr double KleinsteGewicht = 1e-3;
// Points of a circle drawn as an ellipse of canvas units.
constexpr int Ellipspunten = 180;

double lineair(unsigned kanaal) {
  const double c = kanaal / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int afstand(Kleur a, Kleur b) {
  return std::abs(int(rood(a)) - int(rood(b))) + std::abs(int(groen(a)) - int(groen(b))) +
         std::abs(int(blauw(a)) - int(blauw(b)));
}

} // namespace

double luminantie(Kleur k) {
  return 0.2126 * lineair(rood(k)) + 0.7152 * lineair(groen(k)) + 0.0722 * lineair(blauw(k));
}

double contrast(Kleur a, Kleur b) {
  const double la = luminantie(a), lb = luminantie(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Kleur cursorkleur(Kleur kromme, Kleur achtergrond) {
  const Kleur voorkeur = luminantie(achtergrond) > 0.2 ? rgb(0, 0, 0) : rgb(255, 255, 255);
  return afstand(voorkeur, kromme) < 120 ? rgb(255, 140, 0) : voorkeur;
}

void Analyse::wareCirkel(Oppervlak& doek, Vlakvector m, double r, Kleur kleur) {
  const double sx = doek.Width() > 0 ? std::abs(doek.ScaleWidth() / doek.Width()) : 1;
  const double sy = doek.Height() > 0 ? std::abs(doek.ScaleHeight() / doek.Height()) : 1;
  if (std::abs(sx - sy) <= 1e-6 * std::max(sx, sy)) {
    cirkel(doek, m, r, kleur);
    return;
  }
  constexpr std::size_t n = Ellipspunten + 1;
  if (lijnX_.size() < n) {
    lijnX_.resize(n);
    lijnY_.resize(n);
  }
  for (std::size_t k = 0; k < n; ++k) {
    const double hoek = 2 * 3.14159265358979323846 * static_cast<double>(k % Ellipspunten) / Ellipspunten;
    lijnX_[k] = static_cast<float>(m.x + r * std::cos(hoek));
    lijnY_[k] = static_cast<float>(m.y + r * std::sin(hoek));
  }
  doek.Veellijn(lijnX_.data(), lijnY_.data(), n, kleur);
}

void Analyse::zetT(double t) {
  // NaN stays out as well.
  t_ = t >= 0 ? (t <= 1 ? t : 1) : 0;
}

void Analyse::lees(const Coord& c, bool opStukken) {
  // Only the pieces that differ from those read before are written again,
  // and only their lengths are measured again: an edit changes one run of
  // pieces (a dragged point the one or two that share it, a split one piece
  // into two), so the pieces before it match from the front and those after
  // it from the back. A NaN never equals itself, so a piece holding one is
  // read and measured every time. No second copy of the points is kept: a
  // file of many pieces has many.
  if (begin_.empty())
    begin_.push_back(0);
  const int nieuw = opStukken ? c.ord() + 1 : 1;
  const int oud = stukken();
  auto stukVan = [&](int j) { return opStukken ? c.getoond(j) : Getoondstuk::kromme(c); };
  auto gelijk = [&](int j, int oudJ) {
    const Getoondstuk s = stukVan(j);
    const std::span<const Vlakvector> P = stukpunten(oudJ);
    if (P.size() != static_cast<std::size_t>(std::max(s.graad() + 1, 0)))
      return false;
    for (int i = 0; i <= s.graad(); ++i) {
      const Punt& p = s.punt(i);
      if (!(P[static_cast<std::size_t>(i)] == Vlakvector{p.X, p.Y}))
        return false;
    }
    return true;
  };
  const int kortste = std::min(nieuw, oud);
  int voor = 0, na = 0;
  while (voor < kortste && gelijk(voor, voor))
    ++voor;
  while (voor + na < kortste && gelijk(nieuw - 1 - na, oud - 1 - na))
    ++na;

  const int oudTot = oud - na, nieuwTot = nieuw - na;
  const std::size_t midden = begin_[static_cast<std::size_t>(voor)];
  const std::size_t oudEind = begin_[static_cast<std::size_t>(oudTot)];
  const std::size_t staart = punten_.size() - oudEind;
  std::size_t erbij = 0;
  for (int j = voor; j < nieuwTot; ++j)
    erbij += static_cast<std::size_t>(std::max(stukVan(j).graad() + 1, 0));
  const std::size_t nieuwEind = midden + erbij, totaal = nieuwEind + staart;
  // Beyond four thousand million points (64 GB of them) the piece starts no
  // longer fit; such a curve cannot be held anyway.
  if (totaal > UINT32_MAX)
    throw std::bad_alloc();
  // Room for exactly the points read, taken at once: grown by doubling, the
  // copy of a long chain would hold up to half as much again, and twice
  // that while it moves. All of it is taken before anything is changed, so
  // that memory running out leaves what was read before as it was.
  punten_.reserve(totaal);
  begin_.reserve(static_cast<std::size_t>(nieuw) + 1);
  lengtes_.reserveer(nieuw);
  const auto staartVan = punten_.begin() + static_cast<std::ptrdiff_t>(oudEind);
  if (totaal > punten_.size()) {
    punten_.resize(totaal);
    std::copy_backward(punten_.begin() + static_cast<std::ptrdiff_t>(oudEind),
                       punten_.begin() + static_cast<std::ptrdiff_t>(oudEind + staart), punten_.end());
  } else {
    std::copy(staartVan, punten_.end(), punten_.begin() + static_cast<std::ptrdiff_t>(nieuwEind));
    punten_.resize(totaal);
  }
  // The piece starts: those after the change move by as many points as it
  // added or took away.
  const auto b0 = begin_.begin() + voor + 1;
  begin_.erase(b0, begin_.begin() + oudTot + 1);
  begin_.insert(begin_.begin() + voor + 1, static_cast<std::size_t>(nieuwTot - voor), 0u);
  for (std::size_t j = static_cast<std::size_t>(nieuwTot) + 1; j < begin_.size(); ++j)
    begin_[j] = static_cast<std::uint32_t>(begin_[j] - oudEind + nieuwEind);
  std::size_t k = midden;
  for (int j = voor; j < nieuwTot; ++j) {
    const Getoondstuk stuk = stukVan(j);
    for (int i = 0; i <= stuk.graad(); ++i) {
      const Punt& p = stuk.punt(i);
      punten_[k++] = Vlakvector{p.X, p.Y};
    }
    begin_[static_cast<std::size_t>(j) + 1] = static_cast<std::uint32_t>(k);
  }
  lengtes_.vervang(voor, oudTot, nieuwTot);
  stuk_ = std::clamp(stuk_, 0, nieuw - 1);
}

std::span<const Vlakvector> Analyse::stukpunten(int j) const {
  if (j < 0 || j >= stukken())
    return {};
  const auto j0 = static_cast<std::size_t>(j);
  return std::span<const Vlakvector>(punten_).subspan(begin_[j0], begin_[j0 + 1] - begin_[j0]);
}

std::span<Vlakvector> Analyse::constructiebuffer(int n) {
  const std::size_t nodig = constructiegrootte(n);
  if (driehoek_.size() < nodig)
    driehoek_.resize(nodig);
  if (deel_.size() < static_cast<std::size_t>(n + 1))
    deel_.resize(static_cast<std::size_t>(n + 1));
  return std::span<Vlakvector>(driehoek_).first(nodig);
}

void Analyse::veellijn(Oppervlak& doek, std::span<const Vlakvector> p, Kleur kleur) {
  if (lijnX_.size() < p.size()) {
    lijnX_.resize(p.size());
    lijnY_.resize(p.size());
  }
  for (std::size_t i = 0; i < p.size(); ++i) {
    lijnX_[i] = static_cast<float>(p[i].x);
    lijnY_[i] = static_cast<float>(p[i].y);
  }
  doek.Veellijn(lijnX_.data(), lijnY_.data(), p.size(), kleur);
}

std::optional<Vlakvector> Analyse::puntBijT() {
  const std::span<const Vlakvector> P = cursorstuk();
  if (P.empty())
    return std::nullopt;
  const int n = static_cast<int>(P.size()) - 1;
  const Constructie c(P, t_, constructiebuffer(n), Constructie::Punten::HeleEenheden);
  return c.punt();
}

void Analyse::teken(Oppervlak& doek, const Analysekleuren& kleuren) {
  if (!tekent() || cursorstuk().empty())
    return;
  Tekenstand stand(doek);
  if (kam)
    tekenKam(doek, kleuren);
  if (hodograaf)
    tekenHodograaf(doek, kleuren);
  // The construction ends on the point at t: it need not be built twice.
  std::optional<Vlakvector> bijT;
  if (constructie)
    bijT = tekenConstructie(doek, kleuren);
  if (gewichten)
    tekenGewichten(doek, kleuren);
  if (cursor || constructie) {
    doek.setDrawWidth(1);
    if (!bijT)
      bijT = puntBijT();
    if (bijT)
      schijf(doek, *bijT, kleuren.straal, cursorkleur(kleuren.accent, kleuren.achtergrond));
  }
}

Vlakvector Analyse::tekenConstructie(Oppervlak& doek, const Analysekleuren& kleuren) {
  const std::span<const Vlakvector> P = cursorstuk();
  const int n = static_cast<int>(P.size()) - 1;
  const Constructie c(P, t_, constructiebuffer(n), Constructie::Punten::HeleEenheden);
  // Level 0 is the control polygon, drawn already; each later level in the
  // colour of its number, the table's grey skipped for the polygon's sake.
  doek.setDrawWidth(1);
  for (int r = 1; r < n; ++r)
    veellijn(doek, c.niveau(r), kleuren.tabel[static_cast<std::size_t>(1 + (r - 1) % 7)]);
  // The two halves a split at t gives, thicker, each in a colour of its own.
  const std::span<Vlakvector> deel = std::span<Vlakvector>(deel_).first(static_cast<std::size_t>(n + 1));
  doek.setDrawWidth(2);
  c.linkerdeel(deel);
  veellijn(doek, deel, LinkerhelftKleur);
  c.rechterdeel(deel);
  veellijn(doek, deel, RechterhelftKleur);
  // The intermediate points as dots, while they are few enough to tell apart.
  if (n <= MeesteConstructiestippen) {
    doek.setDrawWidth(1);
    for (int r = 1; r < n; ++r)
      for (const Vlakvector& p : c.niveau(r))
        schijf(doek, p, kleuren.straal / 2, kleuren.tabel[static_cast<std::size_t>(1 + (r - 1) % 7)]);
  }
  return c.punt();
}

void Analyse::tekenGewichten(Oppervlak& doek, const Analysekleuren& kleuren) {
  const std::span<const Vlakvector> P = cursorstuk();
  const int n = static_cast<int>(P.size()) - 1;
  if (basis_.size() < P.size())
    basis_.resize(P.size());
  bernsteinbasis(n, t_, basis_);
  const double klein = KleinsteRing * kleuren.straal, groot = GrootsteRing * kleuren.straal;
  doek.setDrawWidth(2);
  for (std::size_t i = 0; i < P.size(); ++i) {
    if (!(basis_[i] >= KleinsteGewicht))
      continue;
    const double r = std::sqrt(klein * klein + (groot * groot - klein * klein) * basis_[i]);
    // In the colour the blending panel plots the point's basis function in.
    const Kleur kleur = (i == 0 || i + 1 == P.size()) ? kleuren.eind : kleuren.tabel[i % 8];
    cirkel(doek, P[i], r, kleur);
  }
}

void Analyse::tekenKam(Oppervlak& doek, const Analysekleuren& /*kleuren*/) {
  const double d = diagonaal(doek);
  // The teeth are formed at unit scale first, then scaled so that nine in
  // ten of them are at most a twelfth of the view's diagonal long: a
  // default that suits a gentle cubic and a wavy curve of degree 40 alike,
  // and that a single sharp bend cannot shrink to nothing. A tooth longer
  // than half the view is a gap, as where the derivative vanishes.
  Kaminstelling instelling;
  instelling.schaal = 1;
  const int stukken = this->stukken();
  const int perStuk = std::max(16, Kamtanden / stukken);
  const auto tanden = static_cast<std::size_t>(perStuk + 1);
  ts_.resize(tanden);
  tanden_.resize(tanden * static_cast<std::size_t>(stukken));
  krommingen_.clear();
  krommingen_.reserve(tanden_.size()); // the number of drawn teeth changes with the curve
  for (int k = 0; k <= perStuk; ++k)
    ts_[static_cast<std::size_t>(k)] = static_cast<double>(k) / perStuk;
  for (int j = 0; j < stukken; ++j) {
    const std::span<Kamtand> stukTanden =
        std::span<Kamtand>(tanden_).subspan(static_cast<std::size_t>(j) * tanden, tanden);
    const std::span<const Vlakvector> P = stukpunten(j);
    if (P.size() < 3) {
      for (Kamtand& t : stukTanden)
        t.getekend = false; // a line has no curvature
      continue;
    }
    krommingskam(P, ts_, instelling, stukTanden);
    for (const Kamtand& t : stukTanden)
      if (t.getekend)
        krommingen_.push_back(std::abs(t.kromming));
  }
  double schaal = 0;
  if (!krommingen_.empty()) {
    const auto p90 = krommingen_.begin() + static_cast<std::ptrdiff_t>(krommingen_.size() * 9 / 10);
    std::nth_element(krommingen_.begin(), p90, krommingen_.end());
    if (*p90 > 0)
      schaal = kamfactor * d / 12 / *p90;
  }
  const double langste = d / 2;
  doek.setDrawWidth(1);
  // The teeth first, then the line through their tops: one colour at a time
  // keeps the canvas from changing its pen for every tooth, and each run of
  // tops between two gaps goes to it as one line.
  auto top = [&](const Kamtand& tand) { return tand.voet + schaal * (tand.top - tand.voet); };
  auto getoond = [&](const Kamtand& tand) { return tand.getekend && lengte(top(tand) - tand.voet) <= langste; };
  // All teeth in one call, foot and top of each in turn.
  if (lijnX_.size() < 2 * tanden_.size()) {
    lijnX_.resize(2 * tanden_.size());
    lijnY_.resize(2 * tanden_.size());
  }
  std::size_t eind = 0;
  for (const Kamtand& tand : tanden_)
    if (getoond(tand)) {
      for (const Vlakvector p : {tand.voet, top(tand)}) {
        lijnX_[eind] = static_cast<float>(p.x);
        lijnY_[eind++] = static_cast<float>(p.y);
      }
    }
  doek.Lijnstukken(lijnX_.data(), lijnY_.data(), eind, KamtandKleur);
  if (toppen_.size() < tanden)
    toppen_.resize(tanden);
  for (int j = 0; j < stukken; ++j) {
    std::size_t run = 0;
    for (std::size_t k = 0; k <= tanden; ++k) {
      const Kamtand* tand = k < tanden ? &tanden_[static_cast<std::size_t>(j) * tanden + k] : nullptr;
      if (tand && getoond(*tand)) {
        toppen_[run++] = top(*tand);
        continue;
      }
      if (run > 1)
        veellijn(doek, std::span<const Vlakvector>(toppen_).first(run), KamtopKleur);
      run = 0;
    }
  }
  const std::span<const Vlakvector> P = cursorstuk();
  if (const std::optional<Krommingscirkel> c = krommingscirkel(P, t_); c && c->straal < GrootsteCirkel) {
    doek.setDrawWidth(1);
    // The true circle of radius 1 / curvature in canvas units: it touches
    // the curve at C(t) in any view, an ellipse on the screen where the
    // two axes have different scales.
    wareCirkel(doek, c->middelpunt, c->straal, CirkelKleur);
    lijn(doek, krommepunt(P, t_), c->middelpunt, CirkelKleur);
  }
}

void Analyse::tekenHodograaf(Oppervlak& doek, const Analysekleuren& kleuren) {
  const std::span<const Vlakvector> P = cursorstuk();
  if (P.size() < 2)
    return;
  if (hodo_.size() < P.size())
    hodo_.resize(P.size());
  const int m = kurvel::hodograaf(P, hodo_);
  const std::span<const Vlakvector> H = std::span<const Vlakvector>(hodo_).first(static_cast<std::size_t>(m));
  // About the middle of the view, scaled so that its control polygon fills
  // at most a quarter of the view's smaller side.
  const double breedte = doek.ScaleWidth(), hoogte = doek.ScaleHeight();
  const Vlakvector oorsprong{doek.ScaleLeft() + breedte / 2, doek.ScaleTop() + hoogte / 2};
  double grootste = 0;
  for (const Vlakvector& h : H)
    grootste = std::max(grootste, lengte(h));
  const double kant = std::min(std::abs(breedte), std::abs(hoogte)) / 4;
  const double schaal = grootste > 0 ? kant / grootste : 0;
  auto naarBeeld = [&](Vlakvector h) { return oorsprong + schaal * h; };
  // The origin, a small cross.
  const double arm = kleuren.straal * 2;
  doek.setDrawWidth(1);
  lijn(doek, oorsprong - Vlakvector{arm, 0}, oorsprong + Vlakvector{arm, 0}, HodograafKleur);
  lijn(doek, oorsprong - Vlakvector{0, arm}, oorsprong + Vlakvector{0, arm}, HodograafKleur);
  constexpr int Stappen = 128;
  doek.setDrawWidth(2);
  Vlakvector vorige = naarBeeld(krommepunt(H, 0));
  for (int k = 1; k <= Stappen && m > 1; ++k) {
    const Vlakvector p = naarBeeld(krommepunt(H, static_cast<double>(k) / Stappen));
    lijn(doek, vorige, p, HodograafKleur);
    vorige = p;
  }
  // The velocity at t, from the origin.
  const Vlakvector bijT = naarBeeld(krommepunt(H, t_));
  doek.setDrawWidth(1);
  const Kleur opT = cursorkleur(kleuren.accent, kleuren.achtergrond);
  lijn(doek, oorsprong, bijT, opT);
  schijf(doek, bijT, kleuren.straal / 2, opT);
}

void Analyse::tekenInPaneel(Oppervlak& paneel, Kleur lijnkleur, const std::array<Kleur, 8>& tabel, Kleur eindkleur,
                            char decimaalteken) {
  const std::span<const Vlakvector> P = cursorstuk();
  const float x = static_cast<float>(t_ * 100);
  paneel.Line(x, 0, x, 100, lijnkleur);
  if (P.empty())
    return;
  const int n = static_cast<int>(P.size()) - 1;
  if (basis_.size() < P.size())
    basis_.resize(P.size());
  bernsteinbasis(n, t_, basis_);
  Tekenstand stand(paneel);
  // Each function's value at t, a dot on the line in the function's colour.
  for (std::size_t i = 0; i < P.size(); ++i) {
    const Kleur kleur = (i == 0 || i + 1 == P.size()) ? eindkleur : tabel[i % 8];
    schijf(paneel, {t_ * 100, basis_[i] * 100}, 1.5, kleur);
  }
  if (n > MeesteWaarden)
    return;
  // The values as a legend beside the line, on the side with room: three
  // decimals, at the dot's height where they do not overlap. From the
  // highest value down, each label keeps at least a line's height below
  // the one above it; a column that runs past the bottom moves up whole.
  const float naast = t_ < 0.5 ? x + 3 : x - 32;
  const double regel = regelhoogte(paneel);
  std::array<std::size_t, MeesteWaarden + 1> volgorde{};
  std::array<double, MeesteWaarden + 1> hoogte{};
  const std::size_t m = P.size();
  for (std::size_t i = 0; i < m; ++i)
    volgorde[i] = i;
  std::sort(volgorde.begin(), volgorde.begin() + static_cast<std::ptrdiff_t>(m),
            [&](std::size_t a, std::size_t b) { return basis_[a] > basis_[b]; });
  for (std::size_t k = 0; k < m; ++k) {
    const double y = basis_[volgorde[k]] * 100;
    hoogte[k] = k == 0 ? y : std::min(y, hoogte[k - 1] - regel);
  }
  const double onderste = -20 + regel / 2;
  if (m > 0 && hoogte[m - 1] < onderste)
    for (std::size_t k = 0; k < m; ++k)
      hoogte[k] += onderste - hoogte[m - 1];
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t i = volgorde[k];
    const Kleur kleur = (i == 0 || i + 1 == P.size()) ? eindkleur : tabel[i % 8];
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, basis_[i], std::chars_format::fixed, 3);
    for (char* c = buf; c < r.ptr; ++c)
      if (*c == '.')
        *c = decimaalteken;
    paneel.Tekst(naast, static_cast<float>(hoogte[k]), std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)),
                 kleur);
  }
}

Muisnabijheid Analyse::nabij(Vlakvector muis) {
  Muisnabijheid uit;
  double puntAfstand = std::numeric_limits<double>::infinity();
  for (int j = 0; j < stukken(); ++j) {
    const std::span<const Vlakvector> P = stukpunten(j);
    if (P.empty())
      continue;
    // The curve lies in the hull of its points: a piece whose box is
    // farther than the best distance so far cannot hold a nearer point.
    Vlakvector laag = P[0], hoog = P[0];
    for (std::size_t i = 0; i < P.size(); ++i) {
      const double d = lengte(P[i] - muis);
      if (d < puntAfstand) {
        puntAfstand = d;
        uit.punt = static_cast<int>(i);
        uit.puntStuk = j;
      }
      laag = {std::min(laag.x, P[i].x), std::min(laag.y, P[i].y)};
      hoog = {std::max(hoog.x, P[i].x), std::max(hoog.y, P[i].y)};
    }
    const Vlakvector buiten{std::max({laag.x - muis.x, 0.0, muis.x - hoog.x}),
                            std::max({laag.y - muis.y, 0.0, muis.y - hoog.y})};
    if (lengte(buiten) >= uit.kromme.afstand)
      continue;
    const Nabijheid n = zoeker_.zoek(P, muis);
    if (n.afstand < uit.kromme.afstand) {
      uit.kromme = n;
      uit.krommeStuk = j;
    }
  }
  return uit;
}

double Analyse::booglengte() {
  return lengtes_.som(punten_, begin_);
}

std::optional<double> Analyse::krommingBijT() const {
  const std::span<const Vlakvector> P = cursorstuk();
  if (P.size() < 2)
    return std::nullopt;
  return kromming(P, t_);
}

} // namespace kurvel
