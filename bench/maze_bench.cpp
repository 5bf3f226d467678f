// Timings of the maze game's largest maze, 2000 x 2000 cells: the walk
// alone, and the walk drawn into a picture of 3000 x 3000 pixels as the
// window draws it.

#include "app/maze/maze_drawing.h"
#include "app/maze/maze_generator.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

void BM_GenerateMaze(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateMaze(2000, 2000, 19937).Length());
}
BENCHMARK(BM_GenerateMaze)->Unit(benchmark::kMillisecond);

void BM_DrawMaze(benchmark::State& state)
{
    QImage picture(3001, 3001, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        benchmark::DoNotOptimize(DrawMaze(painter, 3000, 3000, 2000, 2000, 0, 0, 19937, MazeLook{}));
    }
}
BENCHMARK(BM_DrawMaze)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
