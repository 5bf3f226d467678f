#pragma once

// How the selection is aligned: along one edge, on the centre line, or spread
// evenly, across (left to right) or down (top to bottom). The values are the
// commands' tags.
enum class AlignMode {
    AcrossLeft = 11,
    AcrossCentre = 12,
    AcrossRight = 13,
    AcrossSpread = 14,
    DownTop = 21,
    DownCentre = 22,
    DownBottom = 23,
    DownSpread = 24,
};
