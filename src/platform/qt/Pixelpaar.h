#pragma once
// The two pixels one step of a thin line shades, in 16-bit lanes for a
// blend of both at once: neighbours in a row (a line along the rows) or
// one above the other (a line along the columns, the second a row of
// regel pixels further). Shared by the canvas's two direct line drawings,
// whose blends differ (Qt's rounding in one, a shift in the other).
#if defined(__SSE2__)
#include <emmintrin.h>

#include <QRgb>
#include <QtGlobal>

namespace kurvel {

// Lanes 0-3 the channels of the first pixel, 4-7 those of the second.
template <bool Naast> inline __m128i laadPixelpaar(const QRgb* p, qsizetype regel) {
  __m128i pixels;
  if constexpr (Naast)
    pixels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  else
    pixels = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p[0])), _mm_cvtsi32_si128(int(p[regel])));
  return _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}

// The two pixels from the low 8 bytes of bytes, as laadPixelpaar read them.
template <bool Naast> inline void zetPixelpaar(QRgb* p, qsizetype regel, __m128i bytes) {
  if constexpr (Naast) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), bytes);
  } else {
    p[0] = QRgb(_mm_cvtsi128_si32(bytes));
    p[regel] = QRgb(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4)));
  }
}

} // namespace kurvel
#endif
