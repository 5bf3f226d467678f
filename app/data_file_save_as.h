#pragma once

#include <QString>

class QWidget;

// "다른 이름으로 저장": asks for a file name and copies the data file open on
// `connectionName` (the file `dataFileName`) there. The copy is consistent
// even while the file is open, and written as platform::WriteDatabaseFile
// writes it: a new file appears only whole, an existing data file is
// replaced through SQLite, and a failed copy leaves the target as it was,
// nothing beside it, and an error box that says why in Korean (a full disk
// named as such). The same file and a data file in use (here or in another
// copy of the program) are refused, an existing one replaced only after a
// question. True when a copy was made. The program goes on with the file it
// had open.
bool SaveDataFileAs(QWidget* owner, const QString& connectionName, const QString& dataFileName);
