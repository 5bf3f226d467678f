#pragma once

#include <QString>

#include <functional>

struct sqlite3;

namespace platform {

// The engine behind a named SQLite connection; null when it has none.
sqlite3* SqliteHandle(const QString& connection);

// Makes the "main" database of the open connection a database in memory
// that starts as `image` (the bytes of a database file), to be built there
// and written out whole with WriteDatabaseFile. False when the engine
// refused it.
bool LoadDatabaseImage(const QString& connection, const QByteArray& image);

// Writes the "main" database of `source` as the whole of `fileName`, never
// replacing a database that someone may hold open:
// - a database this program or another copy of it has open is refused;
// - an existing SQLite database is changed through SQLite (its content
//   replaced page by page under its own locks and journal), so that whoever
//   else holds it reads the new content, and a failure leaves it as it was;
// - any other file, or none, is written through an AtomicFile.
// The copy is consistent even while others write to `source`. Empty when
// done, else why in Korean, naming the file.
QString WriteDatabaseFile(sqlite3* source, const QString& fileName);

// Compacting a database file in place. SQLite writes a compacted copy
// (VACUUM INTO) to `scratchFile` while the file is locked against every
// other writer, then that copy is written back over the file's pages
// through SQLite's own journal under the same lock. Whoever else holds the
// file keeps working on it, and a failure at any point (a full disk, a
// quota, a file-size limit, a kill) leaves it as it was.
struct CompactionSteps {
    // The compacted copy is made: its size in bytes; answers the chunk, in
    // bytes, in which it is written back.
    std::function<qint64(qint64 size)> CopyMade;
    // Bytes of the copy written back so far; may throw to stop, and the
    // file is then left as it was.
    std::function<void(qint64 written, qint64 size)> Written;
};

enum class CompactionFailure {
    None,
    Copy,      // the file could not be locked or read, or the copy made
    CopyBack,  // writing the copy back failed
};

// Unless None, `reason` receives why in Korean; `scratchFile` is removed
// either way.
CompactionFailure CompactDatabaseFile(const QString& fileName, const QString& scratchFile, const CompactionSteps& steps,
                                      QString* reason);

}  // namespace platform
