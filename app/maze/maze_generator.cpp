/*
 * Keeps a maze as one byte of passage bits per cell and builds it with an iterative depth-first
 * walk. The walk records the solution while it backs up. Each opening is stored only on the left
 * or upper cell of a pair, which is why Taken also reads the neighbours above and to the left.
 */
#include "maze_generator.h"

#include <algorithm>

MazeLayout::MazeLayout(int xCells, int yCells)
    : xCells_(std::max(1, xCells)), yCells_(std::max(1, yCells)),
      cells_(static_cast<std::size_t>(xCells_) * static_cast<std::size_t>(yCells_), 0)
{
}

bool MazeLayout::Taken(int x, int y) const
{
    // Without the last two checks, a cell entered from above or from the left would still count as
    // free.
    return !Inside(x, y) || Passages(x, y) != 0 || OpenBelow(x, y - 1) || OpenToRight(x - 1, y);
}

bool MazeLayout::Connect(MazeCell a, MazeCell b)
{
    if (!Inside(a.X, a.Y) || !Inside(b.X, b.Y))
        return false;
    if (a.Y == b.Y && std::abs(a.X - b.X) == 1) {
        cells_[Index(std::min(a.X, b.X), a.Y)] |= OpenRight;
        return true;
    }
    if (a.X == b.X && std::abs(a.Y - b.Y) == 1) {
        cells_[Index(a.X, std::min(a.Y, b.Y))] |= OpenDown;
        return true;
    }
    return false;
}

MazeLayout GenerateMaze(int xCells, int yCells, std::uint32_t seed)
{
    MazeLayout maze(xCells, yCells);
    const MazeCell goal{maze.XCells() - 1, maze.YCells() - 1};
    MazeRandom random(seed);
    std::vector<MazeCell> path;
    path.reserve(static_cast<std::size_t>(maze.XCells()) * maze.YCells());
    // The goal's depth once the walk has left it for good; the cells of the
    // solution are met while backing up from there, one depth at a time.
    int countdown = -1;
    MazeCell current{0, 0};
    do {
        const MazeCell neighbours[] = {{current.X + 1, current.Y},
                                       {current.X - 1, current.Y},
                                       {current.X, current.Y + 1},
                                       {current.X, current.Y - 1}};
        std::uint32_t free = 0;
        MazeCell candidate;
        for (const MazeCell& next : neighbours) {
            if (maze.Taken(next.X, next.Y))
                continue;
            ++free;
            // The k-th free neighbour replaces the candidate with chance 1 / k, so each free
            // neighbour is equally likely. The first one draws no number, so reordering the
            // neighbours changes every seed's maze.
            if (free == 1 || random.Next(free) == 0)
                candidate = next;
        }
        if (free > 0) {
            maze.Connect(current, candidate);
            path.push_back(current);
            current = candidate;
        } else if (!path.empty()) {
            // Example, a 2 x 1 maze: the walk steps right to the goal, which has no free neighbour
            // at depth 1. Countdown becomes 1 and the goal is kept; backing up empties path,
            // ending with Solution = goal, start.
            const int depth = static_cast<int>(path.size());
            if (current == goal)
                countdown = depth;
            if (depth <= countdown) {
                maze.Solution.push_back(current);
                --countdown;
            }
            current = path.back();
            path.pop_back();
        }
    } while (!path.empty());
    // The walk ends back at the start, which begins every solution.
    maze.Solution.push_back(current);
    return maze;
}
