#pragma once

// Test-only: a drawn maze read back from its pixels.

#include "app/maze/maze_generator.h"

#include <QImage>

#include <gtest/gtest.h>

// Whether each inner wall of `maze` is drawn where the cells of cw x ch
// pixels from (left, top) put it: black at the middle of a closed side,
// not black at an open one.
inline void ExpectWallsOf(const QImage& image, const MazeLayout& maze, int cw, int ch, int left, int top)
{
    const auto black = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
    int mismatches = 0;
    for (int y = 0; y < maze.YCells(); ++y)
        for (int x = 0; x < maze.XCells(); ++x) {
            const int rightX = left + (x + 1) * cw, middleY = top + y * ch + ch / 2;
            const int bottomY = top + (y + 1) * ch, middleX = left + x * cw + cw / 2;
            mismatches += black(rightX, middleY) == maze.OpenToRight(x, y);
            mismatches += black(middleX, bottomY) == maze.OpenBelow(x, y);
        }
    EXPECT_EQ(mismatches, 0);
}
