/*
 * Builds the main window's QActions from a table of command specs and finds them again by name.
 * CreateCommandActions must run on the owner first, because FindCommand and AddCommands look only
 * among the owner's direct child actions. Each action's tag is kept as its data, and KindOfTool
 * turns a drawing tool's tag into the kind of object it draws.
 */
#include "command_table.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QToolBar>
#include <QWidget>

std::span<const CommandSpec> MainCommandTable()
{
    return kMainCommands;
}

void CreateCommandActions(QWidget& owner, std::span<const CommandSpec> table)
{
    // A QActionGroup is exclusive by default, so checking one drawing tool unchecks the one before
    // it.
    auto* tools = new QActionGroup(&owner);
    tools->setObjectName(QStringLiteral("DrawTools"));
    for (const CommandSpec& spec : table) {
        auto* action = new QAction(QString::fromUtf8(spec.Caption), &owner);
        action->setObjectName(QString::fromLatin1(spec.Name));
        action->setData(spec.Tag);
        // Without a hint of its own a command is named by its caption, less
        // the accelerator and the dots.
        static const QRegularExpression decorations(QStringLiteral("\\(&.\\)|&|\\.\\.\\.$"));
        // The pattern strips a "(&O)"-style accelerator, any other "&" and a trailing "...". For
        // example, "자료 열기(&O)..." becomes the hint "자료 열기".
        const QString hint = *spec.Hint ? QString::fromUtf8(spec.Hint) : action->text().remove(decorations);
        action->setStatusTip(hint);
        action->setToolTip(hint);
        action->setCheckable(spec.Checkable);
        if (*spec.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(spec.Shortcut)));
        if (spec.Group == CommandGroup::Draw)
            tools->addAction(action);
    }
}

// Tag 130 is matched before the range check. Tags 100 to 116 index the list from its start, so 100
// gives otNone, 101 otLabel and 105 otRect. Any other tag gives otNone.
TObjectType KindOfTool(int tag)
{
    if (tag == 130)
        return ot2DBarcode;
    static const TObjectType kinds[] = {otNone,    otLabel,    otMemo,   otLine,    otArrow,      otRect,
                                        otEllipse, otBarcode,  otData,   otWordArt, otClipArt,    otImage,
                                        otZipBarcode, otFxLabel, otRoundRect, otGradRect, otTable};
    return tag >= 100 && tag <= 116 ? kinds[tag - 100] : otNone;
}

void AddCommands(QWidget& target, const QWidget& owner, CommandList names)
{
    for (const CommandName name : names) {
        if (name.IsSeparator()) {
            QAction* separator = new QAction(&target);
            separator->setSeparator(true);
            target.addAction(separator);
            continue;
        }
        target.addAction(FindCommand(owner, name));
    }
}

QAction* FindCommand(const QWidget& owner, CommandName name)
{
    // Only direct children are searched, so an action with the same name that belongs to a child
    // widget is not found. Outside debug builds the assertion does nothing, and a missing name
    // comes back as null.
    QAction* action = owner.findChild<QAction*>(QString::fromLatin1(name.Text), Qt::FindDirectChildrenOnly);
    Q_ASSERT(action);
    return action;
}
