#pragma once

#include <initializer_list>
#include <vector>

class QAction;
class QWidget;

// Which part of the window a command belongs to.
enum class CommandGroup { File, Edit, View, Draw, Format, Data, Help };

// One command of the main window. The same action shows in every menu, tool
// bar and pop-up that lists it.
struct CommandSpec {
    const char* Name;      // the action's object name
    const char* Caption;   // menu text
    int Tag = 0;           // the action's data: drawing kind, view part, zoom...
    const char* Hint = "";  // status tip and tool tip (the caption when empty)
    CommandGroup Group = CommandGroup::Edit;
    bool Checkable = false;
    const char* Shortcut = "";  // only for keys the canvas leaves alone
};

// Every command of QuillMark's main window.
const std::vector<CommandSpec>& MainCommandTable();

// Makes the table's actions as children of `owner`; the drawing tools form
// one exclusive group.
void CreateCommandActions(QWidget& owner);

// Adds the owner's named actions to a menu or tool bar, "-" for a separator.
void AddCommands(QWidget& target, const QWidget& owner, std::initializer_list<const char*> names);
