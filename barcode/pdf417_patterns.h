#pragma once

#include <QColor>

#include <cstdint>
#include <vector>

class QPainter;

// The bar patterns of PDF417 and MicroPDF417 (ISO/IEC 15438, ISO/IEC 24728):
// every codeword 0..928 in each of the three clusters, and the start and
// stop patterns. A pattern is a row of modules held as bits, the first
// module in the most significant of the `count` bits used, 1 = bar.

// Cluster index 0, 1, 2 stands for the standard's clusters 0, 3 and 6 (row
// r of a PDF417 symbol uses cluster index r mod 3).
inline constexpr int PDF417ClusterCount = 3;
inline constexpr int PDF417CodewordModules = 17;

// The 17-module pattern of `value` (0..928) in cluster index `cluster`
// (0..2). Out-of-range arguments give 0 (no bars).
std::uint32_t PDF417CodewordPattern(int cluster, int value);

// Start pattern 8 1 1 1 1 1 1 3 (17 modules) and stop pattern
// 7 1 1 3 1 1 1 2 1 (18 modules).
inline constexpr std::uint32_t PDF417StartPattern = 0b11111111010101000;
inline constexpr int PDF417StartModules = 17;
inline constexpr std::uint32_t PDF417StopPattern = 0b111111101000101001;
inline constexpr int PDF417StopModules = 18;

// Draws the `count` modules of `pattern` from x: each bar module is a
// filled rectangle moduleWidth pixels wide and `height` pixel rows high
// from row y; a space only moves on. Returns x after the last module.
int PaintPDF417Modules(QPainter& painter, std::uint32_t pattern, int count, int x, int y, int moduleWidth,
                       int height, const QColor& bar);

// Rows of modules in one buffer, row after row, 1 = bar, 0 = space.
struct PDF417ModuleMatrix {
    int rows = 0;
    int columns = 0; // modules a row
    std::vector<std::uint8_t> modules;

    bool bar(int row, int column) const { return modules[static_cast<size_t>(row * columns + column)] != 0; }
};

// Writes the `count` modules (at most 32) of `pattern` from `out` on,
// first module first; returns the position after the last.
std::uint8_t* WritePDF417Modules(std::uint32_t pattern, int count, std::uint8_t* out);
