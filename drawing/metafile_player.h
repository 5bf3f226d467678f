#pragma once

#include <QByteArray>
#include <QRectF>

class QPainter;

// Plays a Windows metafile (EMF, or WMF with or without its placeable
// header) onto a painter, stretched over `target` (in the painter's
// coordinates), at whatever resolution the painter's device has: printed
// clip art stays as sharp as the printer draws.
//
// The player covers what clip art uses: window and viewport mapping and map
// modes, pens, brushes and fonts (turned text too; WMF text in code page
// 949, EMF text in UTF-16), polygons, polylines, poly-polygons, rectangles,
// rounded rectangles, ellipses, arcs, chords, pies, Bezier curves, paths,
// clipping, saved states and device-independent bitmaps. Records it does not
// know are skipped.
//
// The bytes come from outside. Every record size, count, point list, object
// index and bitmap size is checked against what is left of the file and
// against fixed limits, so a damaged or hostile picture draws what it can
// and stops: it never crashes, hangs or allocates without bound. Bytes that
// are not a metafile draw nothing.
void PlayWindowsMetafile(QPainter& painter, const QByteArray& bytes, const QRectF& target);
