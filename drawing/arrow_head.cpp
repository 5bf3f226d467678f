/*
 * Draws the heads at the ends of a line. DrawArrowHeads fills the brush with the pen's colour,
 * works out which way each head's wings should lie from the line's two ends (or from the direction
 * code when the line has no length), and hands each end to drawHead. drawHead draws a triangle or
 * a circle by the end's style and writes the points of each triangle into the caller's array.
 */
#include "arrow_head.h"

#include "page_device.h"
#include "shape_styles.h"

#include "platform/rounding.h"

#include <QPolygon>

#include <cmath>
#include <numbers>

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// Draws one head at `tip` whose wings lie towards `theta`.
void drawHead(PageDevice& device, QPoint tip, long double theta, ArrowEnd head, ArrowHeadPoints& points)
{
    const int s = head.Size;
    switch (head.Style) {
    case asArrow:
    case asSolidArrow:
    case asSolidArrow2: {
        // The head is 2s long and s wide, so each wing leaves the line at atan(0.5s / 2s) =
        // atan(0.25), about 14 degrees, and runs the hypotenuse. For s = 8 that is sqrt(16 + 256),
        // about 16.5 pixels.
        const long double length = 2.0L * s;
        const long double opening = std::atan(0.25L);
        const long double leg = std::sqrt(static_cast<long double>(s) * s / 4 + length * length);
        const auto wing = [&](long double angle) {
            return tip + QPoint(platform::roundHalfEvenToInt(leg * std::cos(angle)),
                                platform::roundHalfEvenToInt(leg * std::sin(angle)));
        };
        // Every triangular style fills `points`, including asSolidArrow2, which only records them.
        points = {tip, wing(theta + opening), wing(theta - opening)};
        if (head.Style == asArrow) {
            device.Line(points[1], tip);
            device.Line(points[2], tip);
        } else if (head.Style == asSolidArrow) {
            device.Polygon(QPolygon({points[0], points[1], points[2]}));
        }
        break;
    }
    case asEllipse:
        // The halves use integer division, so an odd size loses a pixel: s = 5 gives a box from
        // tip - 2 to tip + 2.
        device.Ellipse(tip.x() - s / 2, tip.y() - s / 2, tip.x() + s / 2, tip.y() + s / 2);
        break;
    default:
        break;
    }
}

}  // namespace

void DrawArrowHeads(PageDevice& device, QPoint start, QPoint end, std::uint8_t direction, ArrowEnd startHead,
                    ArrowEnd endHead, ArrowHeadPoints& lastHead)
{
    // The brush takes the pen's colour so filled heads and circles match the line already drawn.
    device.SelectBrush(device.Pen().Color, bsSolid);
    const int dx = end.x() - start.x(), dy = end.y() - start.y();
    long double startTheta = 0, endTheta = 0;
    // With no length there is no angle to take, so both heads open downwards (pi/2, y growing
    // down). The direction code turns one of them upwards.
    if (dx == 0 && dy == 0) {
        startTheta = endTheta = pi / 2;
        if (direction == ldRBLT || direction == ldRTLB)
            startTheta -= pi;
        if (direction == ldLTRB || direction == ldLBRT)
            endTheta -= pi;
    } else {
        // The start's wings lie towards the end, and the end's wings lie back towards the start,
        // half a turn round.
        startTheta = std::atan2(static_cast<long double>(dy), static_cast<long double>(dx));
        endTheta = startTheta + pi;
    }
    drawHead(device, start, startTheta, startHead, lastHead);
    // Both calls write the same array, so a triangular end head replaces the start's points. A
    // circle or an empty style leaves them as they were.
    drawHead(device, end, endTheta, endHead, lastHead);
}
