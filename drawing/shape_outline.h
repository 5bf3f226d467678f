#pragma once

#include <QPainterPath>
#include <QRect>
#include <QSize>

// The outline figures of rectangles, round rectangles and ellipses as pixel
// areas. Boxes are given by their edges (right and bottom exclusive, as
// QRect(left, top, right - left, bottom - top)); a figure covers the pixels
// whose centres lie inside it.
enum class FigureKind { Rectangle, RoundRect, Ellipse };

// The edges a figure is drawn over in a control of `control` pixels so that
// an outline `penWidth` pixels wide stays inside the control: from half the
// pen in, one pixel further out on the right and bottom as a figure leaves
// those edges out.
QRect OutlineBox(QSize control, int penWidth);

// The area of a figure over `box`; `corner` is the size of a round
// rectangle's corner ellipse.
QPainterPath FigureArea(FigureKind kind, const QRect& box, QSize corner = {});

// Where a press hits a figure drawn over `box`: anywhere within 4 pixels of
// it, except, for a hollow figure, deeper inside than 4 pixels from its
// outline.
QPainterPath FigureHitArea(FigureKind kind, const QRect& box, QSize corner, bool hollow);

// The one-pixel outline of a figure over `box`, as drag frames show it.
QPainterPath FigureFrame(FigureKind kind, const QRect& box, QSize corner = {});

// Whether a pixel lies in an area.
bool AreaHolds(const QPainterPath& area, int x, int y);
// Whether a rubber band (normalised edges) touches an area.
bool AreaTouches(const QPainterPath& area, const QRect& band);
