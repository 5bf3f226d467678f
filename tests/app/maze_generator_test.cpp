// The maze generator: its wrapping random numbers, and mazes that are
// perfect (one way between any two cells) with the same solution for the
// same seed.

#include "app/maze/maze_generator.h"

#include <gtest/gtest.h>

#include <queue>

namespace {

// From zero the seed goes to 1 and then to 134775814, so each step multiplies by 134775813, adds 1
// and wraps at 2^32. The scaled results fit the new seed times n, divided by 2^32: 2670823782 × 2
// lies between 2^32 and 2^33 and gives 1, while 570443519 × 2 gives 0.
TEST(MazeRandom, AdvancesWithWrappingThenScales)
{
    MazeRandom fromZero(0);
    fromZero.Next(2);
    EXPECT_EQ(fromZero.Seed(), 1u);
    fromZero.Next(2);
    EXPECT_EQ(fromZero.Seed(), 134775814u);
    fromZero.Next(2);
    EXPECT_EQ(fromZero.Seed(), 3698175007u);

    MazeRandom random(19937);
    EXPECT_EQ(random.Next(2), 1u);
    EXPECT_EQ(random.Seed(), 2670823782u);
    EXPECT_EQ(random.Next(2), 0u);
    EXPECT_EQ(random.Seed(), 570443519u);
    // The largest seed scales to n - 1, never to n.
    MazeRandom top(1298181734u);
    // 0xFFFFFFFF × 7 falls just short of 7 × 2^32, so the result is 6.
    EXPECT_EQ(top.Next(7), 6u);
    EXPECT_EQ(top.Seed(), 0xFFFFFFFFu);
}

TEST(MazeLayout, CellsOutsideTheGridAreTakenAndClosed)
{
    // The grid is 3 cells across and 2 down, so x = 3 and y = 2 are just outside it.
    MazeLayout maze(3, 2);
    EXPECT_FALSE(maze.Taken(0, 0));
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}}) {
        EXPECT_TRUE(maze.Taken(x, y)) << x << "," << y;
        EXPECT_EQ(maze.Passages(x, y), 0) << x << "," << y;
    }
    // A cell joined from the left or from above counts as taken.
    EXPECT_TRUE(maze.Connect({0, 0}, {1, 0}));
    // Joining a cell counts the second cell as taken.
    EXPECT_TRUE(maze.Taken(1, 0));
    EXPECT_TRUE(maze.Connect({2, 1}, {2, 0}));
    // A vertical passage is read from the upper cell, whichever order the two cells were passed
    // in.
    EXPECT_TRUE(maze.OpenBelow(2, 0));
    EXPECT_TRUE(maze.Taken(2, 1));
    // Only neighbours side by side or one above the other are joined.
    EXPECT_FALSE(maze.Connect({0, 0}, {1, 1}));
    EXPECT_FALSE(maze.Connect({0, 1}, {2, 1}));
    EXPECT_FALSE(maze.Connect({2, 0}, {3, 0}));
    // The refused joins leave their cells untaken.
    EXPECT_FALSE(maze.Taken(0, 1));
}

// Open passages and the cells reached from the start through them.
struct Reach {
    // The sum of open right and lower passages, each counted once.
    long long Passages = 0;
    // The cells the breadth-first walk from (0, 0) visits.
    long long Reached = 0;
};

// A grid is a tree only if it has cells - 1 passages and every cell is reached from the start.
// Explore counts both. The left and upward moves test the neighbour's right or lower passage,
// because each passage is stored only on its left or upper cell.
Reach Explore(const MazeLayout& maze)
{
    Reach reach;
    std::vector<char> seen(static_cast<std::size_t>(maze.XCells()) * maze.YCells(), 0);
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * maze.XCells() + x; };
    for (int y = 0; y < maze.YCells(); ++y)
        for (int x = 0; x < maze.XCells(); ++x)
            reach.Passages += maze.OpenToRight(x, y) + maze.OpenBelow(x, y);
    std::queue<MazeCell> queue;
    queue.push({0, 0});
    // The start is marked before the loop so that no neighbour queues it again.
    seen[0] = 1;
    while (!queue.empty()) {
        const MazeCell c = queue.front();
        queue.pop();
        ++reach.Reached;
        const struct {
            MazeCell next;
            bool open;
        } ways[] = {{{c.X + 1, c.Y}, maze.OpenToRight(c.X, c.Y)},
                    {{c.X - 1, c.Y}, maze.OpenToRight(c.X - 1, c.Y)},
                    {{c.X, c.Y + 1}, maze.OpenBelow(c.X, c.Y)},
                    {{c.X, c.Y - 1}, maze.OpenBelow(c.X, c.Y - 1)}};
        for (const auto& way : ways)
            if (way.open && !seen[index(way.next.X, way.next.Y)]) {
                seen[index(way.next.X, way.next.Y)] = 1;
                queue.push(way.next);
            }
    }
    return reach;
}

TEST(GenerateMaze, SameSeedGivesTheSameSolution)
{
    const struct {
        int xCells, yCells;
        std::uint32_t seed;
        int length;
    } cases[] = {
        {10, 10, 19937, 51},
        {10, 10, 0, 47},
        {20, 15, 19937, 148},
        {50, 30, 19937, 515},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xCells << "x" << c.yCells << " seed " << c.seed);
        const MazeLayout maze = GenerateMaze(c.xCells, c.yCells, c.seed);
        EXPECT_EQ(maze.Length(), c.length);
        // A second generation from the same seed has to repeat the solution cell for cell.
        EXPECT_EQ(GenerateMaze(c.xCells, c.yCells, c.seed).Solution, maze.Solution);
        // The solution is listed from the goal at the bottom-right to the start at the top-left.
        EXPECT_EQ(maze.Solution.front(), (MazeCell{c.xCells - 1, c.yCells - 1}));
        EXPECT_EQ(maze.Solution.back(), (MazeCell{0, 0}));
        // Each step of the solution goes through an open passage.
        for (std::size_t i = 1; i < maze.Solution.size(); ++i) {
            const MazeCell a = maze.Solution[i - 1], b = maze.Solution[i];
            // A horizontal step has to be one column apart and open to the right of the left cell.
            // A vertical step has to be one row apart and open below the upper cell. Any other
            // step fails.
            const bool open = a.Y == b.Y ? std::abs(a.X - b.X) == 1 && maze.OpenToRight(std::min(a.X, b.X), a.Y)
                                         : a.X == b.X && std::abs(a.Y - b.Y) == 1 &&
                                               maze.OpenBelow(a.X, std::min(a.Y, b.Y));
            EXPECT_TRUE(open) << "step " << i;
        }
    }
    // The drawing test relies on these cells, such as (8, 9) being the second from the goal.
    const std::vector<MazeCell> fromGoal = GenerateMaze(10, 10, 19937).Solution;
    EXPECT_EQ(std::vector<MazeCell>(fromGoal.begin(), fromGoal.begin() + 5),
              (std::vector<MazeCell>{{9, 9}, {8, 9}, {7, 9}, {6, 9}, {5, 9}}));
}

TEST(GenerateMaze, EveryCellIsReachedByExactlyOneWay)
{
    const struct {
        int xCells, yCells;
        std::uint32_t seed;
    } cases[] = {{1, 1, 5}, {1, 7, 5}, {9, 1, 5}, {10, 10, 19937}, {37, 13, 0xFFFFFFFFu}, {200, 150, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xCells << "x" << c.yCells << " seed " << c.seed);
        const MazeLayout maze = GenerateMaze(c.xCells, c.yCells, c.seed);
        const long long cells = static_cast<long long>(c.xCells) * c.yCells;
        const Reach reach = Explore(maze);
        // For example, a 10 by 10 grid needs 99 passages with all 100 cells reached.
        EXPECT_EQ(reach.Passages, cells - 1);
        EXPECT_EQ(reach.Reached, cells);
    }
    // A one-cell maze has length 1, so the length counts cells, not steps.
    EXPECT_EQ(GenerateMaze(1, 1, 0).Length(), 1);
}

// Four million cells: the walk keeps its path on the heap, so the default
// stack is enough.
TEST(GenerateMaze, LargestMazeCompletes)
{
    const MazeLayout maze = GenerateMaze(2000, 2000, 19937);
    const Reach reach = Explore(maze);
    EXPECT_EQ(reach.Passages, 4'000'000 - 1);
    EXPECT_EQ(reach.Reached, 4'000'000);
    // Any corner-to-corner path crosses at least 2000 + 2000 - 1 = 3999 cells, so this asks for
    // more than the shortest possible route.
    EXPECT_GT(maze.Length(), 3999);
}

}  // namespace
