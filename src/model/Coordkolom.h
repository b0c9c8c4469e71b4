#pragma once
#include "geometry/Punt.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kurvel {

// The point objects of one piece of the curve model's table, as a vector
// of PuntRef that keeps up to four of them (a cubic piece) inside itself
// and only a longer piece on the heap: a chain of many cubic pieces then
// takes no allocation per piece. New entries are empty.
class Coordkolom {
public:
  static constexpr std::size_t Binnen = 4;

  Coordkolom() = default;
  Coordkolom(const Coordkolom& ander);
  Coordkolom(Coordkolom&& ander) noexcept;
  Coordkolom& operator=(const Coordkolom& ander);
  Coordkolom& operator=(Coordkolom&& ander) noexcept;
  ~Coordkolom() = default;

  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  PuntRef& operator[](std::size_t i) { return data()[i]; }
  const PuntRef& operator[](std::size_t i) const { return data()[i]; }
  PuntRef* begin() { return data(); }
  PuntRef* end() { return data() + n_; }
  const PuntRef* begin() const { return data(); }
  const PuntRef* end() const { return data() + n_; }

  // Entries beyond n are dropped, new ones are empty.
  void resize(std::size_t n);
  // n empty entries.
  void assign(std::size_t n, std::nullptr_t);

private:
  PuntRef* data() { return buiten_ ? buiten_.get() : binnen_.data(); }
  const PuntRef* data() const { return buiten_ ? buiten_.get() : binnen_.data(); }

  std::array<PuntRef, Binnen> binnen_;
  // Once a piece outgrows the four, all its entries live here.
  std::unique_ptr<PuntRef[]> buiten_;
  std::uint32_t n_ = 0;
  std::uint32_t ruimte_ = Binnen;
};

} // namespace kurvel
