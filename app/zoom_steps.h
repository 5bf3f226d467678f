#pragma once

#include <array>

// The zoom and the enabling of the two zoom commands, as each zoom command
// leaves them.
struct ZoomState {
    int Zoom = 100;
    bool OutEnabled = true;
    bool InEnabled = true;
    bool operator==(const ZoomState&) const = default;
};

// Out: 30 less while above 70, else 40 with zoom-out disabled.
ZoomState ZoomOut(ZoomState state);
// In: 30 more while below 370, else 400 with zoom-in disabled.
ZoomState ZoomIn(ZoomState state);
// A percentage picked from the zoom list: both commands on, except zoom-out
// at 40 and zoom-in at 400.
ZoomState ZoomTo(int percent);

// The percentages the zoom list offers, largest first.
inline constexpr std::array<int, 13> ZoomListPercents = {400, 350, 300, 250, 200, 150, 120, 100, 80, 70, 60, 50, 40};
