#pragma once

#include <QColor>
#include <QSize>

#include <cstdint>

class QPainter;

// The colour of light of `wavelength` nm, from violet at 380 to dark red at
// 780, black outside: the ranges go by the whole nanometre, the shades by
// the exact value, with a gamma of 0.8.
QColor WavelengthColor(double wavelength);

enum class MazePathStyle { Line, Blocks };

// What a maze drawing shows besides the walls.
struct MazeLook {
    bool ShowPath = true;
    MazePathStyle PathStyle = MazePathStyle::Line;
    // One colour for the whole solution instead of the spectrum.
    bool SingleColor = false;
    QColor Color = Qt::red;
};

// The fewest pixels a cell can take and still show the maze: a wall and a
// passage of one pixel each. Fewer draw every wall over its neighbours, or
// nothing at all.
inline constexpr int SmallestMazeCell = 2;

// The size a maze of `xCells` x `yCells` is drawn at when `width` x `height`
// pixels are asked for: that size, or as much larger as cells of
// SmallestMazeCell need.
QSize MazePictureSize(int width, int height, int xCells, int yCells);

// Draws the maze of `seed` with `xCells` x `yCells` cells into the
// rectangle of `width` x `height` pixels at (left, top): whole-pixel cells,
// walls one pixel wide, and the solution (red at the goal, violet at the
// start) or red dots on the start and the goal. The frame reaches one pixel
// past the cells, so the painted area is one pixel larger each way. The
// same drawing serves the screen and the printer. Answers the solution's
// number of cells.
int DrawMaze(QPainter& painter, int width, int height, int xCells, int yCells, int left, int top,
             std::uint32_t seed, const MazeLook& look);
