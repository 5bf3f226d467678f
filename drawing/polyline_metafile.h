#pragma once

#include "platform/tcolor.h"

#include <QByteArray>
#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <vector>

// The most lines one polyline picture is made of, a line the points draw
// again counted once. Every line is stroked each time the picture shows: on
// the canvas at every paint, and once on every label of a page. Lines
// strewn at random over 200 x 150 mm, 0.3 mm wide, stroke in 3 to 7
// microseconds each on the canvas: at this limit the canvas paints in about
// 0.3 s at any zoom and a sheet of 14 labels shows in the preview in under
// a second, with room for a slower or busier machine. No drawing on a label
// needs a tenth of it.
inline constexpr std::size_t MostPolylineLines = 50000;

// How many of `points`, from the first, make no more than MostPolylineLines
// lines, counted as PolylineMetafile keeps them (a line drawn again and one
// of no length are not counted): all of them, or those up to the last line
// within the limit.
std::size_t PolylinePointsWithinLimit(const std::vector<QPoint>& points);

// One polyline as an enhanced metafile (EMF): `points` in tenths of a
// millimetre, joined in order by a solid pen of the plain colour `color`,
// `penWidth` tenths wide (0: one device pixel), round at its ends and
// corners as wide Windows pens are. The frame is the box of the points grown
// by `margin` tenths on every side, on a reference device of ten pixels to
// the millimetre, so the picture stretched over a box of the frame's size
// draws every point where it lies. However many points, the picture is one
// record of them, which a page keeps and plays as one object. A line the
// points draw again, either way round, adds nothing to a stroke of round
// ends and corners: it is left out, and the lines that remain are kept as
// the pieces they then fall into, so a path that goes over itself again and
// again is drawn once. Coordinates must fit the frame's 32-bit hundredths
// of a millimetre: within 100 m of the origin.
QByteArray PolylineMetafile(const std::vector<QPoint>& points, TColor color, std::int32_t penWidth,
                            std::int32_t margin);
