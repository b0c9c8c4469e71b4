#pragma once
#include <atomic>
#include <cstdint>

namespace kurvel {

// A number that says "changed": every change of what it belongs to draws a
// new one, from one counter for the whole process, so that no two states
// of any two holders ever carry the same number. A copy is a new holder and
// draws its own. What is derived from the content (a fingerprint) may be
// kept for as long as the number stays the same.
class Coordversie {
public:
  Coordversie() : nummer_(volgende()) {}
  Coordversie(const Coordversie&) : nummer_(volgende()) {}
  Coordversie& operator=(const Coordversie&) {
    nieuw();
    return *this;
  }

  void nieuw() { nummer_ = volgende(); }
  std::uint64_t nummer() const { return nummer_; }

private:
  static std::uint64_t volgende() {
    static std::atomic<std::uint64_t> teller{0};
    return ++teller;
  }
  std::uint64_t nummer_;
};

} // namespace kurvel
