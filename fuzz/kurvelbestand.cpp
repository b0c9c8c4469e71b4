// Fuzz target: the curve file reader. Arbitrary bytes are decoded; what is
// accepted must be a consistent curve that the file's bytes back, must encode
// and decode to itself, and must go into an editor's model and come out as
// the same bytes.
#include "persistence/Kurvelbestand.h"
#include "Controle.h"
#include "commands/Functies.h"
#include "editor/Kurvel.h"
#include "platform/headless/HeadlessVenster.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "soak/Modelinvarianten.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using namespace kurvel;
using fuzz::eis;

constexpr int Rest = 10;
constexpr int MaxPunten = 100;

bool eindig(const Punt& p) {
  return std::isfinite(p.X) && std::isfinite(p.Y);
}

bool gelijk(const Kurvelbestand& a, const Kurvelbestand& b) {
  auto zelfde = [](const Punt& p, const Punt& q) { return p.X == q.X && p.Y == q.Y; };
  if (a.gesplitst != b.gesplitst)
    return false;
  if (!a.gesplitst) {
    if (a.grd != b.grd || a.punten.size() != b.punten.size())
      return false;
    for (std::size_t i = 0; i < a.punten.size(); ++i)
      if (!zelfde(a.punten[i], b.punten[i]))
        return false;
    return true;
  }
  if (a.tabelgrootte != b.tabelgrootte || a.graden != b.graden || a.merken != b.merken ||
      a.verbindingen != b.verbindingen || a.stukken.size() != b.stukken.size())
    return false;
  for (std::size_t s = 0; s < a.stukken.size(); ++s) {
    if (a.stukken[s].size() != b.stukken[s].size())
      return false;
    for (std::size_t p = 0; p < a.stukken[s].size(); ++p)
      if (!zelfde(a.stukken[s][p], b.stukken[s][p]))
        return false;
  }
  return true;
}

// The records an accepted description needs; the file must have held them.
std::size_t nodigeBytes(const Kurvelbestand& k) {
  if (!k.gesplitst)
    return 4 * (2 + 2 * static_cast<std::size_t>(k.grd + 1));
  std::size_t records = 3 + 2 * k.graden.size();
  for (int g : k.graden)
    records += 2 * (static_cast<std::size_t>(g) + 1);
  // The joints' tail: its mark, its count and a kind per piece.
  if (!k.verbindingen.empty())
    records += 2 + k.verbindingen.size();
  return 4 * records;
}

void controleerBeschrijving(const Kurvelbestand& k, std::size_t lengte) {
  if (!k.gesplitst) {
    eis(k.grd >= -1 && k.grd <= (1 << 24), "unsplit grd in range");
    eis(k.punten.size() == static_cast<std::size_t>(k.grd + 1), "one point per degree");
    for (const Punt& p : k.punten)
      eis(eindig(p), "finite control point");
  } else {
    eis(!k.graden.empty() && k.ord() >= 1, "a split file holds at least two pieces");
    eis(k.tabelgrootte >= 0 && k.tabelgrootte <= (1 << 24), "table size in range");
    eis(k.merken.size() == k.graden.size() && k.stukken.size() == k.graden.size(), "piece arrays agree");
    eis(k.verbindingen.empty() || k.verbindingen.size() == k.graden.size(), "a joint kind per piece or none");
    eis(k.verbindingen.empty() || k.verbindingen != std::vector<Verbindingssoort>(k.graden.size()),
        "a tail of corners only is read as none");
    for (std::size_t s = 0; s < k.graden.size(); ++s) {
      eis(k.graden[s] >= 0 && k.graden[s] <= k.tabelgrootte, "piece degree within the table");
      eis(k.stukken[s].size() == static_cast<std::size_t>(k.graden[s]) + 1, "one point per piece degree");
      for (const Punt& p : k.stukken[s])
        eis(eindig(p), "finite piece point");
    }
  }
  eis(nodigeBytes(k) <= lengte, "everything read was in the file");
}

// One editor object for the whole run; only its model and history object are
// used, and the history is never written.
struct Editor {
  HeadlessHoofdvenster venster;
  HeadlessInstellingenvenster instellingen;
  PosixBestandssysteem fs;
  std::unique_ptr<Kurvel> k;
  Editor() {
    k = std::make_unique<Kurvel>(venster, instellingen, fs);
    installeerFuncties(*k);
    k->c = std::make_unique<Coord>(*k);
    k->ops = std::make_unique<Opslag>(*k, fs);
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Kurveldecodering d = decodeer(data, size);
  if (!d.ok())
    return 0;
  const Kurvelbestand& k = d.inhoud;
  controleerBeschrijving(k, size);

  std::vector<std::uint8_t> bytes = codeer(k);
  eis(bytes.size() == nodigeBytes(k), "encoded size is the size the counts give");
  Kurveldecodering terug = decodeer(bytes);
  eis(terug.ok(), "an encoded curve reads back");
  eis(gelijk(terug.inhoud, k), "an encoded curve reads back as itself");

  // Into a model, from whatever state the previous input left, and out again.
  static Editor editor;
  Kurvel& kv = *editor.k;
  kv.ops->pasToe(k);
  std::string fout = test::modelfout(kv, false);
  eis(fout.empty(), "model after reading: " + fout);
  eis(codeer(kv.ops->beschrijving()) == bytes, "the model writes the bytes it read");
  return 0;
}
