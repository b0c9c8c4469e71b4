#pragma once
#include "model/Coordversie.h"
#include <cstddef>

#include <cstdint>
#include <optional>
#include <vector>

namespace kurvel {

class Coord;

// The kind of a joint of two pieces: a corner (joined in position only), a
// smooth join (G1: the points beside it on one line through it) or a
// symmetric one (C1: equal first derivatives). The numbers are those the
// curve file's tail stores.
enum class Verbindingssoort : std::uint8_t { Hoek = 0, Glad = 1, Symmetrisch = 2 };

// The kind of the joint at the end of every piece: the joint where the last
// point of piece s meets the first point of the piece that follows it.
// Pieces whose kind was never set are corners, so a curve read without
// kinds is all corners. A piece end that meets no other piece keeps its
// kind, which acts again once the end is joined.
class Verbindingen {
public:
  Verbindingssoort soort(int stuk) const {
    return stuk >= 0 && static_cast<std::size_t>(stuk) < soorten_.size() ? soorten_[static_cast<std::size_t>(stuk)]
                                                                         : Verbindingssoort::Hoek;
  }
  void zet(int stuk, Verbindingssoort s);
  // Every joint a corner.
  void wis() {
    versie_.nieuw();
    soorten_.clear();
  }
  bool alleHoek() const;
  // Piece s was cut into s (before the cut) and n (after it): the end of s
  // is now the new joint, a corner, and the kind of the old end goes to n.
  void gesplitst(int s, int n);
  // Per piece 0 .. laatste, as the curve file's tail stores them; empty when
  // every joint is a corner.
  std::vector<Verbindingssoort> lijst(int laatste) const;
  void zetLijst(const std::vector<Verbindingssoort>& l) {
    versie_.nieuw();
    soorten_ = l;
  }
  // Changes with every change of the kinds.
  std::uint64_t versie() const { return versie_.nummer(); }

private:
  std::vector<Verbindingssoort> soorten_;
  Coordversie versie_;
};

// The piece that starts where piece s ends (its first point equals the last
// point of s exactly), the lowest-numbered one other than s; nothing for a
// chain's end. The piece that ends where s starts, likewise.
std::optional<int> volgend_stuk(const Coord& c, int s);
std::optional<int> vorig_stuk(const Coord& c, int s);

// Makes the joint at the end of piece a keep its kind at once: the point
// after the joint (point 1 of the next piece) is placed by the condition,
// the point before it stays. Nothing moves at a corner, at a chain's end or
// where either piece has a degree below 2 (its point beside the joint is
// the piece's other end). True when a point was stored.
bool houd_verbinding(Coord& c, int a);

// Every joint of the chain smooth, each made so in the order of the chain
// so that a point placed for one joint is the one the next joint keeps.
void alle_verbindingen_glad(Coord& c);

} // namespace kurvel
