#pragma once

#include "field_info.h"

class QListWidget;
class QToolButton;
class QString;

// Takes an entry out of a list box; the selection stays at the same place,
// or on the last entry when the one taken was last.
void TakeEntryKeepingPlace(QListWidget& list, int row);

// Whether the list box has an entry selected.
bool HasSelectedEntry(const QListWidget& list);

// Takes the selected entry out of a list box that shows `fields`, and its
// record with it, keeping the place; false when none is selected.
bool TakeSelectedField(QListWidget& list, TmcFieldList& fields);

// The small arrow buttons of the list dialogs: a caption and its hint.
QToolButton* ArrowButton(const char* objectName, const QString& caption, const QString& hint);
