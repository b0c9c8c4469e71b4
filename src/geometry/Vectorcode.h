#pragma once

// How the kernels that run in vector registers choose their instructions:
// each is built twice, once for the base instruction set and once, where
// the compiler can target it, for 256-bit AVX under
// __attribute__((target("avx"))), and calls the AVX build when metAvx()
// says the processor runs it. Both builds perform the same multiplications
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

} // namespace kurvel
