/*
 * Builds pixel areas for rectangle, round-rectangle and ellipse figures from edge boxes, and tests
 * pixels and rubber bands against them. OutlineBox gives the box a control's figure is drawn over.
 * FigureArea and FigureFrame turn a box into a QPainterPath through the shared addFigure.
 * FigureHitArea widens that area by a fixed slack and, for hollow figures, cuts out its inside.
 * AreaHolds and AreaTouches test against any of these paths.
 */
#include "shape_outline.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How many pixels outside a figure a press still hits; for hollow figures, also how far inside the
// outline a press still counts.
constexpr int hitSlack = 4;

QRect grown(const QRect& box, int by)
{
    // A negative `by` shrinks the box, which is how FigureHitArea gets the inner edge of a hollow
    // figure.
    return box.adjusted(-by, -by, by, by);
}

// A round rectangle over `area` whose corner ellipse is `corner`; one larger
// than the figure rounds the whole side, one of no size leaves it square.
void addFigure(QPainterPath& path, FigureKind kind, const QRectF& area, QSize corner)
{
    switch (kind) {
    case FigureKind::Ellipse:
        path.addEllipse(area);
        break;
    case FigureKind::RoundRect: {
        // Qt takes radii, half the corner ellipse, clamped to the area. A corner 40 wide over an
        // area 20 wide gives radius 10 and rounds the whole side. A negative corner size counts by
        // its magnitude.
        const qreal radiusX = std::min<qreal>(std::abs(corner.width()), area.width()) / 2;
        const qreal radiusY = std::min<qreal>(std::abs(corner.height()), area.height()) / 2;
        // A zero radius in either direction falls back to square corners.
        if (radiusX > 0 && radiusY > 0) {
            path.addRoundedRect(area, radiusX, radiusY);
            break;
        }
        path.addRect(area);
        break;
    }
    case FigureKind::Rectangle:
        path.addRect(area);
        break;
    }
}

}  // namespace

QRect OutlineBox(QSize control, int penWidth)
{
    const int half = penWidth / 2;
    const int outside = penWidth > 0 ? 1 : 0;
    // Control 100x50 with pen 3: half 1, outside 1, giving QRect(1,1,98,48) with right edge 99.
    // With pen 0 the box is the whole control, QRect(0,0,100,50).
    return QRect(half, half, control.width() - penWidth + outside, control.height() - penWidth + outside);
}

QPainterPath FigureArea(FigureKind kind, const QRect& box, QSize corner)
{
    QPainterPath path;
    // An empty or inverted box gives an empty path, which neither holds a pixel nor touches a
    // band.
    if (box.width() <= 0 || box.height() <= 0)
        return path;
    addFigure(path, kind, QRectF(box), corner);
    return path;
}

QPainterPath FigureHitArea(FigureKind kind, const QRect& box, QSize corner, bool hollow)
{
    const QPainterPath outer = FigureArea(kind, grown(box, hitSlack), corner);
    if (!hollow)
        return outer;
    // A box narrower or shorter than twice the slack shrinks to nothing, so nothing is subtracted
    // and the whole outer area hits.
    return outer.subtracted(FigureArea(kind, grown(box, -hitSlack), corner));
}

QPainterPath FigureFrame(FigureKind kind, const QRect& box, QSize corner)
{
    // A one-pixel pen runs through the last column and row inside the box.
    QPainterPath path;
    addFigure(path, kind, QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1), corner);
    return path;
}

bool AreaHolds(const QPainterPath& area, int x, int y)
{
    // Each pixel is tested at its centre, the rule by which a figure covers pixels.
    return area.contains(QPointF(x + 0.5, y + 0.5));
}

bool AreaTouches(const QPainterPath& area, const QRect& band)
{
    // An empty band touches nothing, even when it lies on the outline.
    return !band.isEmpty() && area.intersects(QRectF(band));
}
