/*
 * Turns a seeded maze into pixels. DrawMaze generates the layout, splits the given rectangle into
 * whole-pixel cells, and paints either the solution (as a line or as blocks) or dots on the start
 * and goal. It then draws the walls on top and answers the solution's length. WavelengthColor
 * supplies the spectrum the solution fades through. MazePictureSize tells callers how far to grow
 * a picture so each cell gets SmallestMazeCell pixels.
 */
#include "maze_drawing.h"

#include "maze_generator.h"

#include "platform/rounding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QColor WavelengthColor(double wavelength)
{
    const double w = wavelength;
    // The whole nanometre picks the range and the factor, while the components use the exact w. So
    // 644.5 stays in the orange range, with green at (645 - 644.5) / 65.
    const auto band = static_cast<long long>(std::trunc(w));
    double red = 0, green = 0, blue = 0;
    if (band >= 380 && band < 440) {
        red = (440 - w) / 60;
        blue = 1;
    } else if (band >= 440 && band < 490) {
        green = (w - 440) / 50;
        blue = 1;
    } else if (band >= 490 && band < 510) {
        green = 1;
        blue = (510 - w) / 20;
    } else if (band >= 510 && band < 580) {
        red = (w - 510) / 70;
        green = 1;
    } else if (band >= 580 && band <= 644) {
        red = 1;
        green = (645 - w) / 65;
    } else if (band >= 645 && band <= 780) {
        red = 1;
    }
    double factor = 0;
    if (band >= 380 && band < 420)
        factor = 0.3 + 0.7 * (w - 380) / 40;
    else if (band >= 420 && band <= 700)
        factor = 1;
    else if (band > 700 && band <= 780)
        factor = 0.3 + 0.7 * (780 - w) / 80;
    const auto shade = [factor](double component) {
        if (component == 0)
            return 0;
        return std::clamp(platform::roundHalfEvenToInt(255 * std::pow(component * factor, 0.8)), 0, 255);
    };
    return QColor(shade(red), shade(green), shade(blue));
}

namespace {

// GDI leaves out a line's end point and Qt's aliased lines do not, so the
// walls are one-pixel rectangles covering exactly the pixels GDI sets.
void DrawWalls(QPainter& painter, const MazeLayout& maze, int cw, int ch, int left, int top)
{
    const QColor black(Qt::black);
    const int right = left + maze.XCells() * cw;
    const int bottom = top + maze.YCells() * ch;
    painter.fillRect(QRect(left, top, right - left + 1, 1), black);
    painter.fillRect(QRect(left, bottom, right - left + 1, 1), black);
    painter.fillRect(QRect(left, top, 1, bottom - top + 1), black);
    painter.fillRect(QRect(right, top, 1, bottom - top + 1), black);
    for (int y = 0; y < maze.YCells(); ++y)
        for (int x = 0; x < maze.XCells(); ++x) {
            if (!maze.OpenToRight(x, y))
                painter.fillRect(QRect(left + (x + 1) * cw, top + y * ch, 1, ch + 1), black);
            if (!maze.OpenBelow(x, y))
                painter.fillRect(QRect(left + x * cw, top + (y + 1) * ch, cw + 1, 1), black);
        }
}

// A red dot from 20 % to 80 % of the cell each way, outlined in black.
void DrawDot(QPainter& painter, MazeCell cell, int cw, int ch, int left, int top)
{
    const int x1 = left + cell.X * cw + platform::mulDiv(cw, 2, 10);
    const int y1 = top + cell.Y * ch + platform::mulDiv(ch, 2, 10);
    const int x2 = left + cell.X * cw + platform::mulDiv(cw, 8, 10);
    const int y2 = top + cell.Y * ch + platform::mulDiv(ch, 8, 10);
    // A stroked shape covers its rectangle and one pixel more; GDI's
    // ellipse stays inside (x1, y1)-(x2, y2), its end excluded.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::red);
    // Example: cw = 10 puts x1 at 2 and x2 at 8 within the cell. The rectangle is then 5 wide, and
    // the outlined ellipse covers pixels 2 to 7.
    painter.drawEllipse(QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1)));
}

}  // namespace

QSize MazePictureSize(int width, int height, int xCells, int yCells)
{
    return QSize(std::max(width, xCells * SmallestMazeCell), std::max(height, yCells * SmallestMazeCell));
}

int DrawMaze(QPainter& painter, int width, int height, int xCells, int yCells, int left, int top,
             std::uint32_t seed, const MazeLook& look)
{
    const MazeLayout maze = GenerateMaze(xCells, yCells, seed);
    // Integer division leaves the remainder undrawn: 500 pixels over 48 cells give cw = 10 with 20
    // pixels to spare. XCells() is at least 1, so this never divides by zero.
    const int cw = std::max(0, width) / maze.XCells();
    const int ch = std::max(0, height) / maze.YCells();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto centre = [&](MazeCell cell) {
        return QPoint(left + cell.X * cw + cw / 2, top + cell.Y * ch + ch / 2);
    };
    const auto cellRect = [&](MazeCell cell) { return QRect(left + cell.X * cw, top + cell.Y * ch, cw, ch); };
    const int goalDepth = maze.Length() - 1;
    // The solution fades from red at the goal to violet at the start.
    const auto colourAt = [&](int depth) {
        if (look.SingleColor)
            return look.Color;
        // With a one-cell solution goalDepth is 0, and the fixed 380 avoids dividing by it.
        return WavelengthColor(goalDepth > 0 ? 380.0 + 400.0 * depth / goalDepth : 380.0);
    };
    if (look.ShowPath) {
        const int penWidth = std::max(1, platform::mulDiv(std::min(cw, ch), 2, 10));
        QPoint from;
        for (int i = 0; i < maze.Length(); ++i) {
            const MazeCell cell = maze.Solution[static_cast<std::size_t>(i)];
            // Solution runs goal first, so the goal gets depth goalDepth (780 nm, red) and the
            // start gets depth 0 (380 nm, violet).
            const int depth = goalDepth - i;
            if (look.PathStyle == MazePathStyle::Blocks) {
                painter.fillRect(cellRect(cell), colourAt(depth));
                continue;
            }
            const QPoint to = centre(cell);
            if (i > 0) {
                painter.setPen(QPen(colourAt(depth), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawLine(from, to);
            }
            from = to;
        }
    } else {
        // GenerateMaze always adds the start, so Solution is never empty. Here back() is the start
        // and front() the goal.
        DrawDot(painter, maze.Solution.back(), cw, ch, left, top);
        DrawDot(painter, maze.Solution.front(), cw, ch, left, top);
    }
    // The walls go last so they stay visible over the path line and the blocks.
    DrawWalls(painter, maze, cw, ch, left, top);
    painter.restore();
    return maze.Length();
}
