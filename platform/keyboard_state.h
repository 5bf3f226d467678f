#pragma once

namespace platform {

// Whether Shift is held right now, asked in the middle of a mouse gesture
// (not taken from the event that started it). Tests pin the answer.
class KeyboardState {
public:
    static bool shiftHeld();
    static void overrideShiftHeld(bool held);
    static void clearOverride();
};

}  // namespace platform
