#pragma once

#include <QByteArray>

#include <cstddef>

// The lines of a Windows metafile (EMF, or WMF with or without its
// placeable header): what a picture costs each time it is drawn, which
// grows with its points where every other record costs about the same.
// A line is a step of a polyline, polygon (its closing step too), poly-
// polyline or poly-polygon from one point to the next, a line to a point,
// or a control point of a Bezier curve. Records past the end, or past one
// that does not fit, draw nothing and count nothing, as the player skips
// them.
std::size_t MetafileLines(const QByteArray& bytes);

// The metafile with no more than `most` lines: its records in order, the
// line records kept whole while they fit, the one that does not fit cut to
// the lines left (a Bezier to whole curves), and line records after it left
// out; every other record stays. A figure that closes on its first point,
// a polygon or a polyline that ends where it began, still closes: its
// closing line is one of those kept. The header's size, record count and
// largest record are set to what remains, so the result is a metafile of
// the same form that draws what it kept where it drew it before. Bytes of
// no metafile, or of no more lines than `most`, come back unchanged.
QByteArray MetafileWithinLines(const QByteArray& bytes, std::size_t most);
