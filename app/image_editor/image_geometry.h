#pragma once

#include <QColor>
#include <QImage>

// The editor's geometry operations. Each answers a new 32-bit picture and
// leaves its argument alone.

// Each row read right to left (a mirror about the vertical axis).
QImage ReverseImage(const QImage& image);
// The rows in reverse order (a mirror about the horizontal axis).
QImage FlipImage(const QImage& image);
// Turned clockwise by `hundredths` of a degree about the centre. Quarter
// turns move pixels exactly; other angles take each pixel's nearest source
// pixel. `resize` makes the picture the turned bounding box, otherwise it
// keeps its size; uncovered corners get `fill`.
QImage RotateImage(const QImage& image, int hundredths, bool resize, const QColor& fill);
// Slanted by `hundredths` of a degree (-45 to 45 degrees): each row moves
// across by tan(angle) x its distance from the top (`horizontal`), or each
// column down by its distance from the left; the picture widens (or grows
// taller) to hold the slant, and the uncovered triangles get `fill`.
QImage ShearImage(const QImage& image, int hundredths, bool horizontal, const QColor& fill);
// Scaled to width x height (at least 1 x 1), each pixel its nearest source
// pixel.
QImage ResizeImage(const QImage& image, int width, int height);
