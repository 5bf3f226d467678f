#pragma once

#include "main_commands.h"

#include "drawing/object_type.h"

#include <initializer_list>
#include <span>
#include <string_view>

class QAction;
class QWidget;

// A command of the main window named in code. Made from a string literal,
// the name is looked up in the command table while the program is built, so
// a misspelt command does not build. "-" names a separator in a menu list.
class CommandName {
public:
    consteval CommandName(const char* name) : Text(name)
    {
        if (!IsKnown(name))
            throw "no such command in the main command table";
    }
    constexpr bool IsSeparator() const { return std::string_view(Text) == "-"; }
    const char* Text;

    static constexpr bool IsKnown(std::string_view name)
    {
        if (name == "-")
            return true;
        for (const CommandSpec& spec : kMainCommands)
            if (name == spec.Name)
                return true;
        return false;
    }
};

// Commands named in a list: `for (const CommandName name : CommandList{...})`.
using CommandList = std::initializer_list<CommandName>;

// Every command of the main window.
std::span<const CommandSpec> MainCommandTable();

// Makes the table's actions as children of `owner`; the drawing tools form
// one exclusive group, "DrawTools".
void CreateCommandActions(QWidget& owner, std::span<const CommandSpec> table);
// The same for the main window's table.
inline void CreateCommandActions(QWidget& owner)
{
    CreateCommandActions(owner, MainCommandTable());
}

// The drawing kind a drawing tool's tag stands for; otNone for the editing
// mode and tags of no tool.
TObjectType KindOfTool(int tag);

// The owner's action of a command.
QAction* FindCommand(const QWidget& owner, CommandName name);

// Adds the owner's named actions to a menu or tool bar, "-" for a separator.
void AddCommands(QWidget& target, const QWidget& owner, CommandList names);
