#include "persistence/Kurvelbestand.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kurvel {

namespace {

// The file's bytes as a sink of the records.
class Schrijver {
public:
  explicit Schrijver(std::size_t records) { bytes.reserve(4 * records); }
  void woord(std::uint32_t u) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes;
};

// A Kurvelbestand as the source of its records. A split description
// without pieces is written in the unsplit form.
class Bestandsbron {
public:
  explicit Bestandsbron(const Kurvelbestand& k) : k_(k) {}
  bool gesplitst() const { return k_.gesplitst && !k_.graden.empty(); }
  int grd() const { return k_.grd; }
  const Punt& punt(int i) const { return k_.punten[z(i)]; }
  int ord() const { return k_.ord(); }
  int tabelgrootte() const { return k_.tabelgrootte; }
  int graad(int s) const { return k_.graden[z(s)]; }
  bool merk(int s) const { return k_.merken[z(s)]; }
  const Punt& stukpunt(int s, int p) const { return k_.stukken[z(s)][z(p)]; }
  bool heeftVerbindingen() const { return k_.verbindingen.size() == k_.graden.size(); }
  Verbindingssoort verbinding(int s) const { return k_.verbindingen[z(s)]; }

private:
  static std::size_t z(int i) { return static_cast<std::size_t>(i); }
  const Kurvelbestand& k_;
};

class Lezer {
public:
  Lezer(const std::uint8_t* data, std::size_t lengte) : data_(data), records_(lengte / 4) {}
  // Whole records in the file; a trailing partial record does not count.
  std::size_t records() const { return records_; }
  // Record r, counted from 1; the caller has checked r <= records().
  float single(std::size_t r) const {
    const std::uint8_t* b = data_ + 4 * (r - 1);
    std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return std::bit_cast<float>(u);
  }
  std::uint32_t woord(std::size_t r) const { return std::bit_cast<std::uint32_t>(single(r)); }

private:
  const std::uint8_t* data_;
  std::size_t records_;
};

// The largest table dimension a file may give: 2^24, up to which a Single
// holds every whole number.
constexpr float Grootste = 16777216.0f;

// The first record of the joints' tail: the bytes "KVVB".

bool geheel(float f) {
  return std::isfinite(f) && std::nearbyint(f) == f;
}

} // namespace

Inhoudsafdruk afdruk(const std::vector<std::uint8_t>& bytes) {
  Inhoudsafdruk a;
  for (std::uint8_t b : bytes)
    a.byte(b);
  return a;
}

std::vector<std::uint8_t> codeer(const Kurvelbestand& k) {
  const Bestandsbron bron(k);
  std::size_t records = 2;
  if (!bron.gesplitst()) {
    records += k.grd >= 0 ? 2 * (static_cast<std::size_t>(k.grd) + 1) : 0;
  } else {
    records += 1 + 2 * k.graden.size();
    for (int g : k.graden)
      records += 2 * (static_cast<std::size_t>(g) + 1);
  }
  Schrijver s(records);
  schrijfRecords(bron, s);
  return std::move(s.bytes);
}

Kurveldecodering decodeer(const std::uint8_t* data, std::size_t lengte) {
  Kurveldecodering uit;
  auto weiger = [&uit](Kurvelfout f) {
    uit.fout = f;
    uit.inhoud = {};
    return uit;
  };
  Lezer l(data, lengte);
  const std::size_t R = l.records();
  if (R < 2)
    return weiger(Kurvelfout::TeKort);

  float r1 = l.single(1);
  if (!geheel(r1))
    return weiger(Kurvelfout::GeenGeheelGetal);
  if (r1 < 0)
    return weiger(Kurvelfout::BuitenBereik);

  Kurvelbestand& k = uit.inhoud;
  float r2 = l.single(2);
  if (!geheel(r2))
    return weiger(Kurvelfout::GeenGeheelGetal);

  if (r1 == 0) {
    // Unsplit: grd from -1 (no points) up to whatever the file holds; its
    // points must all be there, which bounds it before anything is allocated.
    if (r2 < -1 || r2 > Grootste)
      return weiger(Kurvelfout::BuitenBereik);
    if (static_cast<double>(r2) + 1 > static_cast<double>(R - 2) / 2)
      return weiger(Kurvelfout::TeKort);
    k.gesplitst = false;
    k.grd = static_cast<int>(r2);
    std::size_t n = static_cast<std::size_t>(k.grd + 1);
    k.punten.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      float x = l.single(3 + 2 * i), y = l.single(4 + 2 * i);
      if (!std::isfinite(x) || !std::isfinite(y))
        return weiger(Kurvelfout::NietEindig);
      k.punten.emplace_back(x, y);
    }
    return uit;
  }

  // Split. Every piece needs at least a degree, a mark and one point (four
  // records), so the file itself bounds the piece count before anything is
  // allocated: 4 (ord + 1) + 2 records at the least.
  if (R < 6 || static_cast<double>(r1) > static_cast<double>(R - 6) / 4)
    return weiger(Kurvelfout::TeKort);
  std::size_t m = static_cast<std::size_t>(r1);
  // Record 2 is the table's first dimension, rest + grd: every piece's
  // degree lies within it. Beyond 2^24 a Single no longer holds every whole
  // number, so no index of such a table could be written back exactly.
  // A negative table holds no piece of any degree (and a huge negative one
  // would not even convert to an int).
  if (r2 < 0 || r2 > Grootste)
    return weiger(Kurvelfout::BuitenBereik);
  k.gesplitst = true;
  k.tabelgrootte = static_cast<int>(r2);

  k.graden.reserve(m + 1);
  std::size_t nodig = 5 + 2 * m;
  for (std::size_t s = 0; s <= m; ++s) {
    float g = l.single(3 + s);
    if (!geheel(g))
      return weiger(Kurvelfout::GeenGeheelGetal);
    if (g < 0 || g > r2)
      return weiger(Kurvelfout::BuitenBereik);
    k.graden.push_back(static_cast<int>(g));
    nodig += 2 * (static_cast<std::size_t>(g) + 1);
  }
  if (R < nodig)
    return weiger(Kurvelfout::TeKort);

  // Record 4 + ord is reserved and skipped. A mark is set when its record,
  // read as a Single, is positive: the 16-bit 1 is a tiny positive value.
  k.merken.reserve(m + 1);
  for (std::size_t s = 0; s <= m; ++s)
    k.merken.push_back(l.single(5 + m + s) > 0);

  k.stukken.resize(m + 1);
  std::size_t q = 6 + 2 * m;
  for (std::size_t s = 0; s <= m; ++s) {
    auto& stuk = k.stukken[s];
    stuk.reserve(static_cast<std::size_t>(k.graden[s]) + 1);
    for (int p = 0; p <= k.graden[s]; ++p, q += 2) {
      float x = l.single(q), y = l.single(q + 1);
      if (!std::isfinite(x) || !std::isfinite(y))
        return weiger(Kurvelfout::NietEindig);
      stuk.emplace_back(x, y);
    }
  }
  // The joints' tail, when the records after the points hold a whole one.
  // Anything else there is passed over, as records beyond the counts always
  // were: the joints are then corners.
  if (R >= q + 2 + m && l.woord(q) == Verbindingsmerk && l.single(q + 1) == static_cast<float>(m + 1)) {
    std::vector<Verbindingssoort> soorten;
    soorten.reserve(m + 1);
    for (std::size_t s = 0; s <= m; ++s) {
      const std::uint32_t w = l.woord(q + 2 + s);
      if (w > static_cast<std::uint32_t>(Verbindingssoort::Symmetrisch))
        return uit;
      soorten.push_back(static_cast<Verbindingssoort>(w));
    }
    // A tail of corners only says nothing: kept as no tail, as the writer and
    // the model keep it.
    if (std::any_of(soorten.begin(), soorten.end(), [](Verbindingssoort v) { return v != Verbindingssoort::Hoek; }))
      k.verbindingen = std::move(soorten);
  }
  return uit;
}

} // namespace kurvel
