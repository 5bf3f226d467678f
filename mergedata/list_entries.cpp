/*
 * Helpers shared by the list dialogs: they take entries out of a list box while keeping its
 * selection in place, and they build the dialogs' arrow buttons.
 */
#include "list_entries.h"

#include <QListWidget>
#include <QString>
#include <QToolButton>

void TakeEntryKeepingPlace(QListWidget& list, int row)
{
    if (row < 0 || row >= list.count())
        return;
    delete list.takeItem(row);
    if (list.count() > 0)
        list.setCurrentRow(std::min(row, list.count() - 1));
}

bool HasSelectedEntry(const QListWidget& list)
{
    return !list.selectedItems().isEmpty();
}

bool TakeSelectedField(QListWidget& list, TmcFieldList& fields)
{
    const int row = list.currentRow();
    if (row < 0 || row >= static_cast<int>(fields.size()) || !HasSelectedEntry(list))
        return false;
    fields.erase(fields.begin() + row);
    TakeEntryKeepingPlace(list, row);
    return true;
}

QToolButton* ArrowButton(const char* objectName, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setText(caption);
    button->setToolTip(hint);
    button->setMinimumWidth(36);
    return button;
}
