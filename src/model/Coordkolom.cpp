#include "model/Coordkolom.h"

#include <algorithm>
#include <utility>

namespace kurvel {

Coordkolom::Coordkolom(const Coordkolom& ander) {
  *this = ander;
}

Coordkolom::Coordkolom(Coordkolom&& ander) noexcept {
  *this = std::move(ander);
}

Coordkolom& Coordkolom::operator=(const Coordkolom& ander) {
  if (this == &ander)
    return *this;
  resize(0);
  resize(ander.n_);
  std::copy(ander.begin(), ander.end(), begin());
  return *this;
}

Coordkolom& Coordkolom::operator=(Coordkolom&& ander) noexcept {
  if (this == &ander)
    return *this;
  for (PuntRef& p : binnen_)
    p.reset();
  buiten_ = std::move(ander.buiten_);
  ruimte_ = ander.ruimte_;
  n_ = ander.n_;
  if (!buiten_)
    for (std::size_t i = 0; i < Binnen; ++i)
      binnen_[i] = std::move(ander.binnen_[i]);
  ander.n_ = 0;
  ander.ruimte_ = Binnen;
  return *this;
}

void Coordkolom::resize(std::size_t n) {
  if (n > ruimte_) {
    // Grows by doubling, so that a piece raised point by point stays linear.
    const std::size_t ruimte = std::max(n, 2 * static_cast<std::size_t>(ruimte_));
    auto nieuw = std::make_unique<PuntRef[]>(ruimte);
    std::move(begin(), end(), nieuw.get());
    for (PuntRef& p : binnen_)
      p.reset();
    buiten_ = std::move(nieuw);
    ruimte_ = static_cast<std::uint32_t>(ruimte);
  }
  // Entries dropped now are empty when they are taken up again.
  for (std::size_t i = n; i < n_; ++i)
    data()[i].reset();
  n_ = static_cast<std::uint32_t>(n);
}

void Coordkolom::assign(std::size_t n, std::nullptr_t) {
  resize(0);
  resize(n);
}

} // namespace kurvel
