/*
 * Derives a line's direction from a drag and mirrors it on either axis. After a resize, only the
 * axes whose extent crossed past zero are mirrored.
 */
#include "line_geometry.h"

#include <algorithm>

TLineDirection LineDirectionOfDrag(QPoint from, QPoint to)
{
    // Ties count as rightward and, for a rightward drag, downward.
    if (to.x() >= from.x())
        return to.y() >= from.y() ? ldLTRB : ldLBRT;
    return from.y() >= to.y() ? ldRBLT : ldRTLB;
}

TLineDirection MirroredLeftRight(TLineDirection direction)
{
    switch (direction) {
    case ldLTRB: return ldRTLB;
    case ldRTLB: return ldLTRB;
    case ldLBRT: return ldRBLT;
    case ldRBLT: return ldLBRT;
    default: return direction;
    }
}

TLineDirection MirroredTopBottom(TLineDirection direction)
{
    switch (direction) {
    case ldLTRB: return ldLBRT;
    case ldLBRT: return ldLTRB;
    case ldRTLB: return ldRBLT;
    case ldRBLT: return ldRTLB;
    default: return direction;
    }
}

namespace {

bool turnedInsideOut(int before, int after)
{
    // Example: before 10, after −3 mirrors. Before −1, after −1 does not, but after −2 does.
    return after < std::min(0, before);
}

}  // namespace

TLineDirection LineDirectionAfterResize(TLineDirection direction, QSize before, QSize after)
{
    if (turnedInsideOut(before.width(), after.width()))
        direction = MirroredLeftRight(direction);
    if (turnedInsideOut(before.height(), after.height()))
        direction = MirroredTopBottom(direction);
    return direction;
}
