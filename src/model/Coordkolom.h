#pragma once
#include "geometry/Punt.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kurvel {

// The point objects of one piece of the curve model's table, entries
// 0 .. size() - 1, an entry possibly empty. Two forms hold them:
// - in a row: every entry set, entry i the object right after entry i - 1
//   in the same allocation, as the model's point store hands out points one
//   after another. The column then keeps only the first entry's PuntRef,
//   which also keeps the whole block alive, and makes the others' from it
//   when asked: a chain of a million cubic pieces read from a file takes no
//   PuntRef per point;
// - otherwise one PuntRef per entry on the heap, as a vector would.
// An entry set out of that order, or any entry taken for writing, turns the
// column into the second form; the objects themselves stay the same.
class Coordkolom {
public:
  Coordkolom() = default;
  Coordkolom(const Coordkolom& ander);
  Coordkolom(Coordkolom&& ander) noexcept;
  Coordkolom& operator=(const Coordkolom& ander);
  Coordkolom& operator=(Coordkolom&& ander) noexcept;
  ~Coordkolom() = default;

  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }

  // The object of entry i, nullptr when the entry is empty.
  Punt* adres(std::size_t i) const { return rij_ ? static_cast<Punt*>(houder_.get()) + i : los()[i].get(); }
  // The object of entry i as a PuntRef of its own (empty when the entry is).
  PuntRef object(std::size_t i) const {
    return rij_ ? PuntRef(houder_, static_cast<Punt*>(houder_.get()) + i) : los()[i];
  }

  // Entry i (at most size(): the next one is appended) becomes p.
  void zet(std::size_t i, PuntRef p);
  // Entry i for writing, as in a vector of PuntRef.
  PuntRef& operator[](std::size_t i);
  PuntRef* begin();
  PuntRef* end();

  // Entries beyond n are dropped, new ones are empty.
  void resize(std::size_t n);
  // n empty entries.
  void assign(std::size_t n, std::nullptr_t);

private:
  PuntRef* los() const { return static_cast<PuntRef*>(houder_.get()); }
  // Moves the entries of a row into one PuntRef each.
  void maakLos();

  // A row: the first entry's object and owner. Otherwise the array of
  // PuntRefs, whose room is the power of two at or above n_ (at least that:
  // it is not made smaller when entries are dropped), or nothing while no
  // entry was ever made. One field for both keeps a piece's column small.
  std::shared_ptr<void> houder_;
  std::uint32_t n_ = 0;
  bool rij_ = false;
};

} // namespace kurvel
