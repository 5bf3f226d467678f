#pragma once

#include <QByteArray>

#include <array>

// The bars of a linear symbol, one character per module, left to right:
// '0' space, '1' bar, '2' guard bar (may be drawn longer than data bars),
// 'M' short bar (PostNet), 'X' space where a supplement starts (bars after
// it may start lower), ' ' space for the quiet zone or a human-readable
// digit. Every encoder produces one and the renderer draws it.
struct ModulePattern {
    QByteArray Modules;
    // Text positions P1..P6, 1-based module indices (0 = not set): first and
    // last module of the left digit group, of the right digit group, the
    // module where the supplement's digits begin, and the module after which
    // a trailing digit is written.
    std::array<int, 6> Positions{};

    int P(int n) const { return Positions.at(static_cast<std::size_t>(n - 1)); }
    void SetP(int n, int value) { Positions.at(static_cast<std::size_t>(n - 1)) = value; }
    int Length() const { return static_cast<int>(Modules.size()); }
    bool operator==(const ModulePattern&) const = default;
};
