#pragma once
#include <QImage>
#include <QPointF>
#include <QRect>

#include <cstddef>

namespace kurvel {

// A thin smoothed line through the n points in turn, drawn straight into an
// image of format RGB32; the points in the image's device pixels, the width
// dikte in device pixels too (1 to 16: a pen of a pixel or two on a screen
// of some device pixels per pixel). Along its main axis every pixel column (or row)
// whose centre lies in a segment's half-open range gets the line's colour,
// each pixel across it by the part of it the line's width covers, as Qt's
// smooth thin pen does. With kappen each segment has square ends half the
// width long, as the segments of Qt's wide smooth lines have. Consecutive segments so tile the line without a column
// drawn twice, and the run costs a few operations per pixel, against a span flush per pixel column in Qt's stroker.
// Gives the box of the device pixels touched; empty when none (a segment that is not finite is left out).
// Within a tested tolerance of Qt's pixels, not equal to them: the canvas's own polygon edges, whose
// pictures must stay Qt's exactly, go through gladdeDunneLijn in QtOppervlak.cpp instead.
QRect tekenDunneLijn(QImage& beeld, const QPointF* p, std::size_t n, double dikte, bool kappen, QRgb kleur);

} // namespace kurvel
