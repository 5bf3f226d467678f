#pragma once

#include "main_commands.h"

#include <QSize>

#include <span>

struct SelectionSummary;

// The design wizard's template window: its own commands, the rule that
// enables them by the selection of its canvas, and its size.

// Every command of the template window, in the order it makes them. The
// file, print and preview commands belong to the table but do nothing.
std::span<const CommandSpec> LabelWizardCommandTable();

// The commands that follow the canvas's selection.
struct LabelWizardCommands {
    // Cut, copy, delete, bring to front, send to back, save clip file and
    // the window's "<" button.
    bool Edit = false;
    bool Properties = false;  // exactly one drawing object
    bool Group = false;       // two or more items
    bool Release = false;     // exactly one group
    bool LockEnabled = false;
    bool LockChecked = false;  // the first item's lock, when it is an object
    bool operator==(const LabelWizardCommands&) const = default;
};

// The commands after a selection change; the lock mark stays as it was
// unless the first item is a drawing object.
LabelWizardCommands LabelWizardRule(const SelectionSummary& selection, LabelWizardCommands previous);

// Five eighths of the screen each way, at least 480 x 480.
QSize LabelWizardSize(QSize screen);
