#pragma once

#include "platform/tcolor.h"

#include <QByteArray>
#include <QPoint>

#include <cstdint>
#include <vector>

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
