#pragma once

// Test-only: the widths of a linear symbol's bars and spaces, as its module
// pattern prescribes them and as they were measured along a line of a
// raster, to check that every element is a whole number of printer dots in
// its exact ratio. Never part of the programs.

#include "barcode/module_pattern.h"

#include <QImage>
#include <QPoint>

#include <ostream>
#include <vector>

// What a line across the bars shows: where the first bar begins (pixels
// from the line's start) and the alternating widths of bars and spaces
// from the first bar to the last; an offset of -1 when no bar was met.
struct BarRuns {
    int Offset = -1;
    std::vector<int> Widths;

    bool operator==(const BarRuns&) const = default;
};

inline void PrintTo(const BarRuns& runs, std::ostream* out)
{
    *out << "from " << runs.Offset << ':';
    for (const int width : runs.Widths)
        *out << ' ' << width;
}

inline bool IsBarModule(char module)
{
    return module == '1' || module == '2' || module == 'M';
}

// The runs `pattern` gives with `dots` pixels per module.
inline BarRuns PatternRuns(const ModulePattern& pattern, int dots)
{
    BarRuns runs;
    const QByteArray& modules = pattern.Modules;
    int first = 0, last = static_cast<int>(modules.size()) - 1;
    while (first <= last && !IsBarModule(modules.at(first)))
        ++first;
    while (last >= first && !IsBarModule(modules.at(last)))
        --last;
    if (first > last)
        return runs;
    runs.Offset = first * dots;
    for (int i = first; i <= last; ++i) {
        if (i == first || IsBarModule(modules.at(i)) != IsBarModule(modules.at(i - 1)))
            runs.Widths.push_back(0);
        runs.Widths.back() += dots;
    }
    return runs;
}

// The runs met walking `length` pixels from `start` by `step` (one pixel
// right, left, up or down); dark pixels are bars.
inline BarRuns MeasuredRuns(const QImage& image, QPoint start, QPoint step, int length)
{
    BarRuns runs;
    int pendingSpace = 0;
    bool inBar = false;
    for (int i = 0; i < length; ++i) {
        const QPoint at = start + step * i;
        const bool dark = image.rect().contains(at) && qGray(image.pixel(at)) < 128;
        if (dark) {
            if (runs.Offset < 0) {
                runs.Offset = i;
                runs.Widths.push_back(0);
            } else if (!inBar) {
                runs.Widths.push_back(pendingSpace);
                runs.Widths.push_back(0);
            }
            ++runs.Widths.back();
            pendingSpace = 0;
        } else if (runs.Offset >= 0) {
            ++pendingSpace;
        }
        inBar = dark;
    }
    return runs;
}
