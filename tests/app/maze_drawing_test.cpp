// The maze as drawn: spectrum colours, walls where the grid closes them,
// the solution's pen and colours, and the dots when it is hidden.

#include "tests/qt_printers.h"

#include "maze_probes.h"

#include "app/maze/maze_drawing.h"
#include "app/maze/maze_generator.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The cases cover the band's ends at 380 and 780, points just outside it (379, 379.9, 781) that
// give black, and the fractional inputs 644.5 and 780.5, which give colours other than their
// whole-number neighbours.
TEST(WavelengthColor, RunsFromVioletToDarkRed)
{
    const struct {
        double wavelength;
        QColor colour;
    } cases[] = {
        {380, QColor(97, 0, 97)},    {440, QColor(0, 0, 255)},   {490, QColor(0, 255, 255)},
        {510, QColor(0, 255, 0)},    {580, QColor(255, 255, 0)}, {644.5, QColor(255, 5, 0)},
        {645, QColor(255, 0, 0)},    {780, QColor(97, 0, 0)},    {379, QColor(0, 0, 0)},
        {781, QColor(0, 0, 0)},      {379.9, QColor(0, 0, 0)},   {780.5, QColor(96, 0, 0)},
    };
    // The wavelength is streamed into the failure message so that a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(WavelengthColor(c.wavelength), c.colour) << c.wavelength;
}

// A white picture one pixel larger each way than the maze's `size`.
QImage Drawn(QSize size, int xCells, int yCells, std::uint32_t seed, const MazeLook& look, int* length = nullptr)
{
    // The extra pixel each way keeps the frame's right and bottom walls, drawn at x = width and y
    // = height, inside the image.
    QImage image(size.width() + 1, size.height() + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The maze is drawn from the image's top-left corner, and the returned solution length reaches
    // the caller only when it asks for it.
    const int drawn = DrawMaze(painter, size.width(), size.height(), xCells, yCells, 0, 0, seed, look);
    if (length)
        *length = drawn;
    return image;
}

TEST(DrawMaze, WallsFollowTheGridAndTheFrameClosesIt)
{
    MazeLook hidden;
    hidden.ShowPath = false;
    // The cell size is the pixels divided by the cells on each axis: 505 / 50 gives 10 with 5
    // pixels over, and 120 / 30 gives 4.
    const struct {
        QSize size;
        int xCells, yCells;
        int cw, ch;
    } cases[] = {
        {{100, 100}, 10, 10, 10, 10},
        {{505, 303}, 50, 30, 10, 10},  // the pixels left over stay outside
        {{120, 60}, 30, 15, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xCells << "x" << c.yCells);
        int length = 0;
        const QImage image = Drawn(c.size, c.xCells, c.yCells, 19937, hidden, &length);
        const MazeLayout maze = GenerateMaze(c.xCells, c.yCells, 19937);
        // The same seed is handed to GenerateMaze, so a matching length ties the drawing to the
        // generator's maze.
        EXPECT_EQ(length, maze.Length());
        ExpectWallsOf(image, maze, c.cw, c.ch, 0, 0);
        // For the 50 by 30 case, right is 500 and bottom is 300, so the check below looks at pixel
        // (501, 150) in a 506-pixel-wide image.
        const int right = c.xCells * c.cw, bottom = c.yCells * c.ch;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
        // Past the frame the picture keeps its white.
        if (right + 1 < image.width()) {
            EXPECT_EQ(image.pixelColor(right + 1, bottom / 2), QColor(Qt::white));
        }
    }
}

// The pen across a straight horizontal run of the solution.
int PathThickness(const QImage& image, const MazeLayout& maze, int cw, int ch, const QColor& colour)
{
    // The loop starts at the second cell and stops before the last, so both neighbours exist. It
    // picks the first cell whose neighbours share its row, where the pen crosses the column at the
    // cell's centre. It counts only the rows strictly between the cell's top and bottom walls, and
    // returns -1 when the solution has no such straight run.
    for (std::size_t i = 1; i + 1 < maze.Solution.size(); ++i) {
        const MazeCell before = maze.Solution[i - 1], cell = maze.Solution[i], after = maze.Solution[i + 1];
        if (before.Y != cell.Y || after.Y != cell.Y)
            continue;
        int thickness = 0;
        for (int y = cell.Y * ch + 1; y < (cell.Y + 1) * ch; ++y)
            thickness += image.pixelColor(cell.X * cw + cw / 2, y) == colour;
        return thickness;
    }
    return -1;
}

TEST(DrawMaze, PathPenFollowsTheCellSize)
{
    MazeLook line;
    line.SingleColor = true;
    line.Color = QColor(0, 200, 0);
    const struct {
        int cellPixels;
        int pen;
    } cases[] = {{10, 2}, {4, 1}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellPixels);
        // A square of 20 cells times cellPixels makes every cell exactly cellPixels wide and high.
        const QImage image = Drawn({20 * c.cellPixels, 20 * c.cellPixels}, 20, 20, 7, line);
        EXPECT_EQ(PathThickness(image, GenerateMaze(20, 20, 7), c.cellPixels, c.cellPixels, line.Color), c.pen);
    }
}

TEST(DrawMaze, BlocksFadeFromRedAtTheGoalToVioletAtTheStart)
{
    MazeLook blocks;
    blocks.PathStyle = MazePathStyle::Blocks;
    const QImage rainbow = Drawn({100, 100}, 10, 10, 19937, blocks);
    // In 10-pixel cells, (95, 95) is the centre of the goal cell (9, 9) and (5, 5) is the centre
    // of the start cell (0, 0).
    EXPECT_EQ(rainbow.pixelColor(95, 95), WavelengthColor(780));
    EXPECT_EQ(rainbow.pixelColor(5, 5), WavelengthColor(380));
    // The second cell from the goal is one fiftieth of the way.
    EXPECT_EQ(rainbow.pixelColor(85, 95), WavelengthColor(780 - 400.0 / 50));

    blocks.SingleColor = true;
    blocks.Color = QColor(10, 20, 200);
    const QImage single = Drawn({100, 100}, 10, 10, 19937, blocks);
    int filled = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            filled += single.pixelColor(x * 10 + 5, y * 10 + 5) == blocks.Color;
    // This maze's solution is 51 cells long, so the count means every solution cell, and no other
    // cell, is filled with the single colour.
    EXPECT_EQ(filled, 51);
}

TEST(DrawMaze, HiddenPathLeavesRedDotsOnStartAndGoal)
{
    MazeLook hidden;
    hidden.ShowPath = false;
    const QImage image = Drawn({100, 100}, 10, 10, 19937, hidden);
    const QColor red(Qt::red), white(Qt::white);
    for (const QPoint cell : {QPoint(0, 0), QPoint(90, 90)}) {
        SCOPED_TRACE(cell.x());
        // The start and goal cells' centres carry the dot even with the path hidden.
        EXPECT_EQ(image.pixelColor(cell + QPoint(5, 5)), red);
        // 20 % to 80 % of the cell, the outline inside.
        EXPECT_EQ(image.pixelColor(cell + QPoint(1, 5)), white);
        EXPECT_EQ(image.pixelColor(cell + QPoint(2, 5)), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(cell + QPoint(7, 5)), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(cell + QPoint(8, 5)), white);
        EXPECT_EQ(image.pixelColor(cell + QPoint(5, 1)), white);
        EXPECT_EQ(image.pixelColor(cell + QPoint(5, 8)), white);
    }
    // The centre of a cell in the middle stays white.
    EXPECT_EQ(image.pixelColor(55, 55), white) << "no path between them";
}

}  // namespace
