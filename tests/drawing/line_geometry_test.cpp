/*
 * Checks three helpers for line objects. LineEndsInBox puts a line's two ends in the corners of a
 * box inset by a margin, in the order the direction names them. LineDirectionOfDrag picks a
 * direction from the start and end points of a drag. LineDirectionAfterResize mirrors a direction
 * on each axis that a resize turned inside out. Directions are compared as their names so that a
 * failure reads as one.
 */
#include "tests/qt_printers.h"
#include "drawing/line_geometry.h"
#include "tests/drawing/geometry_printers.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Names a direction for messages; a value past ldNone prints as "?" rather than reading beyond the
// table.
const char* name(TLineDirection direction)
{
    static const char* const names[] = {"ldLTRB", "ldLBRT", "ldRBLT", "ldRTLB", "ldNone"};
    return direction <= ldNone ? names[direction] : "?";
}

TEST(LineEndsInBox, SitInsideTheCornersTheDirectionNamesStartFirst)
{
    struct Case {
        TLineDirection direction;
        LineEnds<int> ends;
    };
    // For a 60 x 40 box inset by 5, the ends lie at 5 or 55 across and at 5 or 35 down; ldNone
    // puts -1 at every coordinate.
    const Case cases[] = {
        {ldLTRB, {5, 5, 55, 35}},
        {ldLBRT, {5, 35, 55, 5}},
        {ldRBLT, {55, 35, 5, 5}},
        {ldRTLB, {55, 5, 5, 35}},
        {ldNone, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        const LineEnds<int> ends = LineEndsInBox(c.direction, 60, 40, 5);
        EXPECT_EQ(QLine(ends.StartX, ends.StartY, ends.EndX, ends.EndY),
                  QLine(c.ends.StartX, c.ends.StartY, c.ends.EndX, c.ends.EndY))
            << name(c.direction);
    }
    // The same in millimetres.
    const LineEnds<long double> mm = LineEndsInBox(ldRTLB, 30.5L, 12.0L, 5.0L);
    // In a box 30.5 wide and 12 high inset by 5, ldRTLB starts at the top right (25.5, 5) and ends
    // at the bottom left (5, 7).
    EXPECT_EQ(mm.StartX, 25.5L);
    EXPECT_EQ(mm.StartY, 5.0L);
    EXPECT_EQ(mm.EndX, 5.0L);
    EXPECT_EQ(mm.EndY, 7.0L);
}

TEST(LineDirectionOfDrag, FollowsTheOrderOfTheDraggedCorners)
{
    struct Case {
        QPoint from, to;
        TLineDirection expected;
    };
    // The direction names its start corner first; dragging from (100, 100) up-left to (50, 50)
    // starts at the right bottom, which gives ldRBLT.
    const Case cases[] = {
        {{100, 100}, {50, 50}, ldRBLT},
        {{50, 50}, {100, 100}, ldLTRB},
        {{50, 100}, {100, 50}, ldLBRT},
        {{100, 50}, {50, 100}, ldRTLB},
        // Straight lines: down and right count as running right or down.
        {{50, 50}, {50, 100}, ldLTRB},
        {{50, 100}, {50, 50}, ldLBRT},
        {{50, 50}, {100, 50}, ldLTRB},
        {{100, 50}, {50, 50}, ldRBLT},
    };
    // Compared as names with EXPECT_STREQ, so a failure shows which direction came out.
    for (const Case& c : cases)
        EXPECT_STREQ(name(LineDirectionOfDrag(c.from, c.to)), name(c.expected)) << c.from.x() << ',' << c.from.y()
                                                                                 << " to " << c.to.x() << ','
                                                                                 << c.to.y();
}

// Every direction resized from every handle, once staying on its side and
// once dragged past the opposite side. The line's ends span 60 x 40 pixels;
// a drag that stays grows that by 10, one that crosses ends 20 beyond.
TEST(LineDirectionAfterResize, MirrorsOnEveryAxisTheDragCrossedFromAnyHandle)
{
    // Per direction: as it was, mirrored left-right, top-bottom, both.
    const std::array<std::array<TLineDirection, 4>, 4> mirrors = {{
        {ldLTRB, ldRTLB, ldLBRT, ldRBLT},
        {ldLBRT, ldRBLT, ldLTRB, ldRTLB},
        {ldRBLT, ldLBRT, ldRTLB, ldLTRB},
        {ldRTLB, ldLTRB, ldRBLT, ldLBRT},
    }};
    const QSize before(60, 40);
    for (const TLineDirection direction : {ldLTRB, ldLBRT, ldRBLT, ldRTLB}) {
        for (int handle = 1; handle <= 8; ++handle) {
            const bool across = handle != 2 && handle != 7;  // handles that move a left or right side
            const bool upDown = handle != 4 && handle != 5;  // a top or bottom side
            for (const bool crossing : {false, true}) {
                // A crossing drag leaves -20 on each axis the handle moves, and a drag that stays
                // leaves 70 or 50; an axis the handle does not move keeps 60 or 40.
                const QSize after(across ? (crossing ? -20 : 70) : 60, upDown ? (crossing ? -20 : 50) : 40);
                // Index into a row of mirrors: 1 for a left-right flip, 2 for a top-bottom flip, 3
                // for both. Handle 1 moves both axes, so crossing with it turns ldLTRB into
                // ldRBLT.
                const int mirrored = (crossing && across ? 1 : 0) + (crossing && upDown ? 2 : 0);
                EXPECT_STREQ(name(LineDirectionAfterResize(direction, before, after)),
                             name(mirrors[direction][mirrored]))
                    << name(direction) << " from handle " << handle << (crossing ? ", crossing" : ", staying");
            }
        }
    }
}

TEST(LineDirectionAfterResize, AnAxisWithoutExtentKeepsItsSenseUntilDraggedPast)
{
    struct Case {
        const char* what;
        QSize before, after;
        TLineDirection expected;
    };
    // By these expectations, an axis flips only when its extent ends negative and below where it
    // started. From 0 to -15 flips, -1 to -1 keeps the direction, and -1 to -2 flips.
    const Case cases[] = {
        {"a vertical line made longer at its top", {0, 40}, {0, 60}, ldLTRB},
        {"a vertical line pulled sideways", {0, 40}, {15, 40}, ldLTRB},
        {"a vertical line's end dragged past sideways", {0, 40}, {-15, 40}, ldRTLB},
        {"rounding left it one pixel inside out, nothing moved", {-1, 40}, {-1, 40}, ldLTRB},
        {"rounding left it one pixel inside out, dragged one further", {-1, 40}, {-2, 40}, ldRTLB},
        {"a horizontal line's end dragged past upwards", {60, 0}, {60, -1}, ldLBRT},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(name(LineDirectionAfterResize(ldLTRB, c.before, c.after)), name(c.expected)) << c.what;
}

TEST(LineDirectionAfterResize, ALineNotYetDrawnStaysUndrawn)
{
    // ldNone has no ends to mirror, so a resize that crosses both axes still leaves it ldNone.
    EXPECT_EQ(LineDirectionAfterResize(ldNone, {60, 40}, {-20, -20}), ldNone);
}

}  // namespace
