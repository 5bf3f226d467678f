#pragma once

#include <QString>

class QSqlError;

namespace platform {

// What a user is told when the database file behind a connection refused a
// statement: in Korean, the file and what went wrong with it (damaged,
// removed while open, not writable, locked, full, unreadable), then the
// engine's own words as the detail.
QString DatabaseErrorText(const QString& connection, const QSqlError& error);
// The same for a file named directly, before or without a connection;
// `systemError` is the errno behind the engine's error when known (from
// DatabaseSystemError), which names a full disk, a quota or a file-size
// limit that the engine calls an I/O error.
QString DatabaseFileErrorText(const QString& fileName, const QSqlError& error, int systemError = 0);

// The errno of the operating-system call behind the last failure on the
// connection, 0 when none is known.
int DatabaseSystemError(const QString& connection);

// What a user is told when a statement on the connection failed to write
// the new file `fileName` (a copy made with VACUUM INTO, a data file being
// built): "'<fileName>' 파일을 저장하지 못했습니다." and why, as
// WriteFailureReason says it (a full disk, a quota, a file-size limit, no
// permission, an I/O error), then the engine's own words. Empty when the
// error is no failed write (a damaged or locked source): the caller names
// the file it read.
QString DatabaseWriteErrorText(const QString& connection, const QString& fileName, const QSqlError& error);
// The same for an error whose system error is known (DatabaseSystemError).
QString DatabaseWriteErrorText(const QString& fileName, const QSqlError& error, int systemError);

// Has the errors of the connection name `fileName`, the file the connection
// is building under another name beside it (the new file of an AtomicFile,
// not yet in its place): DatabaseErrorText then tells a failed write as
// DatabaseWriteErrorText does, and anything else without asking whether the
// file is there.
void NameDatabaseBeingBuilt(const QString& connection, const QString& fileName);

// True when the statement was refused for a value its table already holds
// where each value may be held once (a UNIQUE constraint or a key).
bool IsDuplicateValue(const QSqlError& error);

}  // namespace platform
