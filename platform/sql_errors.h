#pragma once

#include <QString>

class QSqlError;

namespace platform {

// What a user is told when the database file behind a connection refused a
// statement: in Korean, the file and what went wrong with it (damaged,
// removed while open, not writable, locked, full, unreadable), then the
// engine's own words as the detail.
QString DatabaseErrorText(const QString& connection, const QSqlError& error);
// The same for a file named directly, before or without a connection.
QString DatabaseFileErrorText(const QString& fileName, const QSqlError& error);
// True when the statement was refused for a value its table already holds
// where each value may be held once (a UNIQUE constraint or a key).
bool IsDuplicateValue(const QSqlError& error);

}  // namespace platform
