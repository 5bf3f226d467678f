#pragma once

namespace platform {

// Pixels per inch of the screen that designs are shown on. Offscreen and
// virtual displays report arbitrary values, so tests pin it with
// overridePixelsPerInch (96, the common desktop value).
class ScreenMetrics {
public:
    static int pixelsPerInch();
    static void overridePixelsPerInch(int pixelsPerInch);
    static void clearOverride();
};

}  // namespace platform
