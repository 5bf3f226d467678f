#pragma once

#include <QString>

namespace platform {

// Finding another program's window and bringing it forward. Each program
// marks its top-level windows with its application title as the class part
// of WM_CLASS (platform::Application sets it), so a window is found by that
// title. This needs X11: on Wayland and every other platform there is no
// lookup, nothing is ever found and nothing is brought forward.

// Whether the running platform offers the lookup.
bool WindowLookupAvailable();

// A top-level window whose WM_CLASS class is exactly `applicationTitle`, or 0:
// among the window manager's client list when it keeps one, else among the
// root window's mapped children.
unsigned FindProgramWindow(const QString& applicationTitle);

// Brings `window` to the front with the input focus: asked of the window
// manager (_NET_ACTIVE_WINDOW, as a pager would) when one runs, else the
// window is raised and given the focus directly.
void BringWindowForward(unsigned window);

}  // namespace platform
