#include "model/Coordkolom.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kurvel {

namespace {

std::size_t ruimteVoor(std::size_t n) {
  return std::bit_ceil(std::max<std::size_t>(n, 1));
}

} // namespace

Coordkolom::Coordkolom(const Coordkolom& ander) {
  *this = ander;
}

Coordkolom::Coordkolom(Coordkolom&& ander) noexcept {
  *this = std::move(ander);
}

Coordkolom& Coordkolom::operator=(Coordkolom&& ander) noexcept {
  if (this == &ander)
    return *this;
  houder_ = std::move(ander.houder_);
  n_ = std::exchange(ander.n_, 0);
  rij_ = std::exchange(ander.rij_, false);
  return *this;
}

Coordkolom& Coordkolom::operator=(const Coordkolom& ander) {
  if (this == &ander)
    return *this;
  if (ander.rij_) {
    // A row is never written through, so both may hold it.
    houder_ = ander.houder_;
    n_ = ander.n_;
    rij_ = true;
    return *this;
  }
  // An array of PuntRefs is each column's own: entries are written in it.
  assign(ander.n_, nullptr);
  std::copy(ander.los(), ander.los() + ander.n_, los());
  return *this;
}

void Coordkolom::zet(std::size_t i, PuntRef p) {
  if (n_ == 0 && i == 0 && p) {
    houder_ = std::move(p);
    n_ = 1;
    rij_ = true;
    return;
  }
  // The next object of the same allocation right after the last entry: the
  // row goes on. The same allocation is the same owner as the first entry;
  // the addresses are compared as numbers, since p may lie anywhere.
  if (rij_ && i == n_ && p && !p.owner_before(houder_) && !houder_.owner_before(p) &&
      reinterpret_cast<std::uintptr_t>(p.get()) ==
          reinterpret_cast<std::uintptr_t>(houder_.get()) + n_ * sizeof(Punt)) {
    ++n_;
    return;
  }
  if (i >= n_)
    resize(i + 1);
  (*this)[i] = std::move(p);
}

PuntRef& Coordkolom::operator[](std::size_t i) {
  maakLos();
  return los()[i];
}

PuntRef* Coordkolom::begin() {
  maakLos();
  return los();
}

PuntRef* Coordkolom::end() {
  maakLos();
  return los() + n_;
}

void Coordkolom::maakLos() {
  if (!rij_)
    return;
  std::shared_ptr<PuntRef[]> los = std::make_shared<PuntRef[]>(ruimteVoor(n_));
  for (std::size_t i = 0; i < n_; ++i)
    los[i] = PuntRef(houder_, static_cast<Punt*>(houder_.get()) + i);
  houder_ = std::move(los);
  rij_ = false;
}

void Coordkolom::resize(std::size_t n) {
  if (rij_ && n <= n_) {
    // A shorter row is still a row; an empty one holds nothing.
    n_ = static_cast<std::uint32_t>(n);
    if (n_ == 0) {
      houder_.reset();
      rij_ = false;
    }
    return;
  }
  maakLos();
  if (!houder_ || n > ruimteVoor(n_)) {
    // Grows to the next power of two, so that a piece raised point by point
    // stays linear.
    std::shared_ptr<PuntRef[]> nieuw = std::make_shared<PuntRef[]>(ruimteVoor(n));
    if (houder_)
      std::move(los(), los() + n_, nieuw.get());
    houder_ = std::move(nieuw);
  }
  // Entries dropped now are empty when they are taken up again.
  for (std::size_t i = n; i < n_; ++i)
    los()[i].reset();
  n_ = static_cast<std::uint32_t>(n);
}

void Coordkolom::assign(std::size_t n, std::nullptr_t) {
  if (rij_) {
    houder_.reset();
    rij_ = false;
  }
  resize(0);
  resize(n);
}

} // namespace kurvel
