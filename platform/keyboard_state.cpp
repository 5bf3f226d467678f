/*
 * Answers from the test's pinned value while one is set, otherwise from the live keyboard; a pin
 * lasts until clearOverride.
 */
#include "keyboard_state.h"

#include <QGuiApplication>

#include <optional>

namespace platform {

namespace {
std::optional<bool> pinnedShift;
}

bool KeyboardState::shiftHeld()
{
    if (pinnedShift)
        return *pinnedShift;
    // Without a GUI application there is no keyboard to ask, so Shift counts as not held.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void KeyboardState::overrideShiftHeld(bool held)
{
    pinnedShift = held;
}

void KeyboardState::clearOverride()
{
    pinnedShift.reset();
}

}  // namespace platform
