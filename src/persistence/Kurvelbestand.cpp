#include "persistence/Kurvelbestand.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kurvel {

namespace {

class Schrijver {
public:
  explicit Schrijver(std::size_t records) { bytes.reserve(4 * records); }
  void woord(std::uint32_t u) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void single(float f) { woord(std::bit_cast<std::uint32_t>(f)); }
  // A 16-bit integer in the record's first two bytes; the last two are zero.
  void integer16(std::int16_t v) { woord(static_cast<std::uint16_t>(v)); }
  void punt(const Punt& p) {
    single(p.X);
    single(p.Y);
  }
  std::vector<std::uint8_t> bytes;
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
  if (!k.gesplitst || k.graden.empty()) {
    std::size_t n = k.grd >= 0 ? static_cast<std::size_t>(k.grd) + 1 : 0;
    Schrijver s(2 + 2 * n);
    s.integer16(0);
    s.single(static_cast<float>(k.grd));
    for (std::size_t i = 0; i < n; ++i)
      s.punt(k.punten[i]);
    return std::move(s.bytes);
  }

  std::size_t stukken = k.graden.size();
  std::size_t records = 3 + 2 * stukken;
  for (int g : k.graden)
    records += 2 * (static_cast<std::size_t>(g) + 1);
  Schrijver s(records);
  s.single(static_cast<float>(k.ord()));
  s.single(static_cast<float>(k.tabelgrootte));
  for (int g : k.graden)
    s.single(static_cast<float>(g));
  s.woord(0); // reserved
  for (std::size_t i = 0; i < stukken; ++i)
    s.integer16(k.merken[i] ? 1 : 0);
  for (std::size_t i = 0; i < stukken; ++i)
    for (int p = 0; p <= k.graden[i]; ++p)
      s.punt(k.stukken[i][static_cast<std::size_t>(p)]);
  // The joints' kinds follow the records the counts require, which every
  // reader of the format passes over: a mark, the number of pieces, a kind
  // per piece. All corners write no tail, so such a file is as it always was.
  if (k.verbindingen.size() == stukken) {
    s.woord(Verbindingsmerk);
    s.single(static_cast<float>(stukken));
    for (Verbindingssoort v : k.verbindingen)
      s.integer16(static_cast<std::int16_t>(v));
  }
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
