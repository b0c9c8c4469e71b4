#pragma once
#include "geometry/Punt.h"
#include "model/Verbindingen.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kurvel {

// The content of a curve file (.kvl) as plain values, apart from the model:
// what the writer encodes and what the reader hands back once the whole
// file passed its checks.
//
// The file is a sequence of 4-byte little-endian records. Unsplit form:
// record 1 a 16-bit 0 (two more zero bytes), record 2 grd as Single (-1 for
// no points), then X and Y of every control point. Split form: record 1 ord
// as Single, record 2 rest + grd, the degree of each piece, one reserved
// zero record, the mark of each piece as a 16-bit 1 or 0, then the points of
// every piece in turn, X then Y. A split file may end in the joints' tail
// after all of these: the bytes "KVVB", the number of pieces as Single, and
// per piece the kind of the joint at its end as a 16-bit 0 (corner), 1
// (smooth) or 2 (symmetric). Readers by record number pass it over.
struct Kurvelbestand {
  bool gesplitst = false;

  // Unsplit: the degree and its grd + 1 control points.
  int grd = -1;
  std::vector<Punt> punten;

  // Split: record 2 (rest + grd, the table's first dimension), and per piece
  // s = 0 .. ord its degree, its mark and its degree + 1 points.
  int tabelgrootte = 0;
  std::vector<int> graden;
  std::vector<bool> merken;
  std::vector<std::vector<Punt>> stukken;
  // Split: the kind of the joint at the end of each piece, ord + 1 of them;
  // empty when every joint is a corner (the file then has no tail).
  std::vector<Verbindingssoort> verbindingen;

  int ord() const { return static_cast<int>(graden.size()) - 1; }
};

// Why a file was refused.
enum class Kurvelfout {
  Geen,
  TeKort,          // fewer records than the counts require
  GeenGeheelGetal, // record 1, a degree or a count not a whole number
  BuitenBereik,    // a negative count, or a degree outside the table
  NietEindig,      // a coordinate that is NaN or infinite
};

struct Kurveldecodering {
  Kurvelfout fout = Kurvelfout::Geen;
  Kurvelbestand inhoud;
  bool ok() const { return fout == Kurvelfout::Geen; }
};

// The bytes of the file. An unsplit description gives the unsplit form,
// a split one (at least one piece) the split form.
std::vector<std::uint8_t> codeer(const Kurvelbestand& k);

// A fingerprint of the bytes of a curve file: two independent 64-bit sums
// and the length, so that two different contents agree with a chance far
// below that of any disk error. It takes the bytes one record at a time, so
// a file's fingerprint can be formed without the file being built.
struct Inhoudsafdruk {
  std::size_t lengte = 0;
  std::uint64_t fnv = 14695981039346656037ull; // FNV-1a
  std::uint64_t veelterm = 0;                  // a sum of powers of an odd base, mod 2^64
  void byte(std::uint8_t b) {
    ++lengte;
    fnv = (fnv ^ b) * 1099511628211ull;
    veelterm = veelterm * 0x9E3779B97F4A7C15ull + b + 1;
  }
  void woord(std::uint32_t u) {
    for (int i = 0; i < 4; ++i)
      byte(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  bool operator==(const Inhoudsafdruk&) const = default;
};
Inhoudsafdruk afdruk(const std::vector<std::uint8_t>& bytes);

// The mark that opens the tail of joint kinds after a split file's records.
inline constexpr std::uint32_t Verbindingsmerk = 0x4256564Bu;

// The records of a curve file in the file's order: the one place that order
// is written down. The source answers in the file's terms (a Kurvelbestand,
// or the editor's model as it stands, so that nothing is built to learn its
// fingerprint); the sink takes the 4-byte words (the file's bytes, or a
// fingerprint).
//
// A source has gesplitst(), and then for the unsplit form grd() and
// punt(i), for the split form ord(), tabelgrootte(), graad(s), merk(s),
// stukpunt(s, p), heeftVerbindingen() and verbinding(s).
template <class Bron, class Uit> void schrijfRecords(const Bron& b, Uit& uit) {
  auto single = [&uit](float f) { uit.woord(std::bit_cast<std::uint32_t>(f)); };
  // A 16-bit integer in the record's first two bytes; the last two are zero.
  auto integer16 = [&uit](std::int16_t v) { uit.woord(static_cast<std::uint16_t>(v)); };
  auto punt = [&single](const Punt& p) {
    single(p.X);
    single(p.Y);
  };
  if (!b.gesplitst()) {
    integer16(0);
    single(static_cast<float>(b.grd()));
    for (int i = 0; i <= b.grd(); ++i)
      punt(b.punt(i));
    return;
  }
  const int m = b.ord();
  single(static_cast<float>(m));
  single(static_cast<float>(b.tabelgrootte()));
  for (int s = 0; s <= m; ++s)
    single(static_cast<float>(b.graad(s)));
  uit.woord(0); // reserved
  for (int s = 0; s <= m; ++s)
    integer16(b.merk(s) ? 1 : 0);
  for (int s = 0; s <= m; ++s)
    for (int p = 0; p <= b.graad(s); ++p)
      punt(b.stukpunt(s, p));
  // The joints' kinds follow the records the counts require, which every
  // reader of the format passes over: a mark, the number of pieces, a kind
  // per piece. All corners write no tail, so such a file is as it always was.
  if (b.heeftVerbindingen()) {
    uit.woord(Verbindingsmerk);
    single(static_cast<float>(m + 1));
    for (int s = 0; s <= m; ++s)
      integer16(static_cast<std::int16_t>(b.verbinding(s)));
  }
}

// The description a source gives, as plain values.
template <class Bron> Kurvelbestand kurvelbestandVan(const Bron& b) {
  Kurvelbestand k;
  if (!b.gesplitst()) {
    k.gesplitst = false;
    k.grd = b.grd();
    k.punten.reserve(static_cast<std::size_t>(k.grd + 1));
    for (int i = 0; i <= k.grd; ++i)
      k.punten.push_back(b.punt(i));
    return k;
  }
  k.gesplitst = true;
  k.tabelgrootte = b.tabelgrootte();
  const int m = b.ord();
  k.graden.reserve(static_cast<std::size_t>(m + 1));
  k.merken.reserve(static_cast<std::size_t>(m + 1));
  k.stukken.resize(static_cast<std::size_t>(m + 1));
  for (int s = 0; s <= m; ++s) {
    const int g = b.graad(s);
    k.graden.push_back(g);
    k.merken.push_back(b.merk(s));
    std::vector<Punt>& punten = k.stukken[static_cast<std::size_t>(s)];
    punten.reserve(static_cast<std::size_t>(std::max(g + 1, 0)));
    for (int p = 0; p <= g; ++p)
      punten.push_back(b.stukpunt(s, p));
  }
  if (b.heeftVerbindingen()) {
    k.verbindingen.reserve(static_cast<std::size_t>(m + 1));
    for (int s = 0; s <= m; ++s)
      k.verbindingen.push_back(b.verbinding(s));
  }
  return k;
}

// Reads and checks the whole file: every record the counts require is
// there, counts and degrees are whole numbers, every piece's degree lies
// within the table's first dimension (record 2), coordinates are finite.
// The degree itself is whatever the file holds; counts and dimensions above
// 2^24 are refused, since a Single no longer holds every whole number there.
// Records after those the counts require are ignored. Nothing is allocated
// beyond what the bytes can back.
Kurveldecodering decodeer(const std::uint8_t* data, std::size_t lengte);
inline Kurveldecodering decodeer(const std::vector<std::uint8_t>& bytes) {
  return decodeer(bytes.data(), bytes.size());
}

} // namespace kurvel
