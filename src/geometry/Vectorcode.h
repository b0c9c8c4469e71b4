#pragma once
#include <utility>

// How the kernels that run in vector registers choose their instructions:
// each is built twice, once for the base instruction set and once, where
// the compiler can target it, for 256-bit AVX, and the AVX build runs when
// metAvx() says the processor has it. A kernel written once as an
// always_inline function gets both builds from gebouwd<kernel>(...); one
// with a separate AVX form (intrinsics) asks metAvx() itself. Both builds perform the same multiplications
// and additions in the same order (there is no fused multiply-add to
// contract them into), so the choice changes the speed, never a bit of a
// result.

#if defined(__x86_64__) && defined(__GNUC__)
#define KURVEL_AVX 1
#endif

namespace kurvel {

// Whether the processor and the operating system (which must save the wide
// registers) run AVX instructions; asked once, at the first call.
inline bool metAvx() {
#ifdef KURVEL_AVX
  static const bool ja = __builtin_cpu_supports("avx");
  return ja;
#else
  return false;
#endif
}

#ifdef KURVEL_AVX
// The kernel inlined into a function compiled for AVX.
template <auto Kern, class... A> __attribute__((target("avx"))) auto avxGebouwd(A&&... a) {
  return Kern(std::forward<A>(a)...);
}
#endif

// Kern (an always_inline function, so that each build compiles its own copy)
// run in its AVX build where the processor has it, in its base build
// otherwise.
template <auto Kern, class... A> auto gebouwd(A&&... a) {
#ifdef KURVEL_AVX
  if (metAvx())
    return avxGebouwd<Kern>(std::forward<A>(a)...);
#endif
  return Kern(std::forward<A>(a)...);
}

} // namespace kurvel
