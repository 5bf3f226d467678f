#pragma once

#include <cstdint>
#include <vector>

// The maze's random numbers: a 32-bit linear congruential generator that
// wraps, so that a seed gives the same maze on every machine and on paper.
class MazeRandom {
public:
    explicit MazeRandom(std::uint32_t seed) : seed_(seed) {}

    std::uint32_t Seed() const { return seed_; }
    // Advances the seed, then scales it into 0 .. n - 1.
    std::uint32_t Next(std::uint32_t n)
    {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
    }

private:
    std::uint32_t seed_;
};

struct MazeCell {
    int X = 0;
    int Y = 0;
    bool operator==(const MazeCell&) const = default;
};

// A maze walked from the top-left cell: which passages are open, and the
// solution from the goal (bottom right) back to the start.
class MazeLayout {
public:
    static constexpr std::uint8_t OpenRight = 1;
    static constexpr std::uint8_t OpenDown = 2;

    MazeLayout(int xCells, int yCells);

    int XCells() const { return xCells_; }
    int YCells() const { return yCells_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < xCells_ && y < yCells_; }
    // The passage bits of a cell; cells outside the grid read as closed.
    std::uint8_t Passages(int x, int y) const { return Inside(x, y) ? cells_[Index(x, y)] : 0; }
    bool OpenToRight(int x, int y) const { return Passages(x, y) & OpenRight; }
    bool OpenBelow(int x, int y) const { return Passages(x, y) & OpenDown; }
    // Outside the grid, or already joined to the maze by any of its sides.
    bool Taken(int x, int y) const;
    // Opens the wall between two cells side by side or one above the other;
    // false for any other pair, which stays closed.
    bool Connect(MazeCell a, MazeCell b);

    // The cells of the solution, the goal first and the start last.
    std::vector<MazeCell> Solution;
    // The number of cells on the solution.
    int Length() const { return static_cast<int>(Solution.size()); }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * xCells_ + x; }

    int xCells_;
    int yCells_;
    std::vector<std::uint8_t> cells_;
};

// The maze of `seed`: a depth-first walk from (0, 0) that at each step
// picks one of the free neighbours (right, left, down, up) at random,
// backing up at dead ends. The walk keeps its path on the heap, so the
// largest mazes (2000 x 2000 cells) need no deep call stack. At least one
// cell each way.
MazeLayout GenerateMaze(int xCells, int yCells, std::uint32_t seed);
