#include "database_copy.h"

#include "atomic_file.h"
#include "database_hold.h"
#include "sql_errors.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <exception>

namespace platform {

namespace {

constexpr QByteArrayView journalSuffix = "-journal";

// A connection of the engine's own, closed with the object.
struct Engine {
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() { sqlite3_close_v2(handle); }

    // Opens `name` with `flags`; false when it could not be opened.
    bool Open(const QString& name, int flags)
    {
        const int opened = sqlite3_open_v2(name.toUtf8().constData(), &handle, flags, nullptr);
        if (handle)
            sqlite3_busy_timeout(handle, 2000);
        return opened == SQLITE_OK;
    }
    bool Run(const char* statement) { return sqlite3_exec(handle, statement, nullptr, nullptr, nullptr) == SQLITE_OK; }

    sqlite3* handle = nullptr;
};

// The engine's last error, as the driver reports one.
QSqlError engineError(sqlite3* engine)
{
    return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(engine)), QSqlError::StatementError,
                     QString::number(sqlite3_extended_errcode(engine)));
}

// What went wrong with `fileName`, the engine's file.
QString fileErrorText(sqlite3* engine, const QString& fileName)
{
    return DatabaseFileErrorText(fileName, engineError(engine), engine ? sqlite3_system_errno(engine) : 0);
}

// What went wrong writing `fileName`: a failed write named as such, else
// what went wrong with the file.
QString writeErrorText(sqlite3* engine, const QString& fileName)
{
    const QString written = DatabaseWriteErrorText(fileName, engineError(engine), sqlite3_system_errno(engine));
    return written.isEmpty() ? fileErrorText(engine, fileName) : written;
}

bool isSqliteFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

QString sourceName(sqlite3* source)
{
    const char* name = sqlite3_db_filename(source, "main");
    return name && *name ? QFileInfo(QString::fromUtf8(name)).fileName() : QStringLiteral("자료");
}

// Replaces the content of the database `fileName` with that of `source`,
// through the engine, in one transaction.
QString replaceThroughEngine(sqlite3* source, const QString& fileName)
{
    Engine target;
    if (!target.Open(fileName, SQLITE_OPEN_READWRITE))
        return writeErrorText(target.handle, fileName);
    sqlite3_backup* const backup = sqlite3_backup_init(target.handle, "main", source, "main");
    if (!backup)
        return writeErrorText(target.handle, fileName);
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return stepped == SQLITE_DONE ? QString() : writeErrorText(target.handle, fileName);
}

// Writes the file image of `source` through an AtomicFile.
QString writeImage(sqlite3* source, const QString& fileName)
{
    sqlite3_int64 size = 0;
    // A database in memory hands over its image as it is; one in a file is
    // first copied into memory, consistently, by the engine.
    const unsigned char* image = sqlite3_serialize(source, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    Engine copy;
    if (!image) {
        if (!copy.Open(QStringLiteral("file:copy?vfs=memdb"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI))
            return fileErrorText(copy.handle, sourceName(source));
        sqlite3_backup* const backup = sqlite3_backup_init(copy.handle, "main", source, "main");
        if (!backup)
            return fileErrorText(copy.handle, sourceName(source));
        const int stepped = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE)
            return fileErrorText(copy.handle, sourceName(source));
        image = sqlite3_serialize(copy.handle, "main", &size, SQLITE_SERIALIZE_NOCOPY);
        if (!image)
            return fileErrorText(copy.handle, sourceName(source));
    }
    return WriteWholeFile(fileName, QByteArrayView(image, qsizetype(size)));
}

}  // namespace

sqlite3* SqliteHandle(const QString& connection)
{
    const QSqlDatabase database = QSqlDatabase::database(connection, false);
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

bool LoadDatabaseImage(const QString& connection, const QByteArray& image)
{
    sqlite3* const engine = SqliteHandle(connection);
    if (!engine)
        return false;
    const auto size = sqlite3_int64(image.size());
    auto* const buffer = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(std::max<sqlite3_int64>(size, 1))));
    if (!buffer)
        return false;
    std::copy(image.begin(), image.end(), buffer);
    // The engine owns the buffer from here, freed or not.
    return sqlite3_deserialize(engine, "main", buffer, size, size,
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) == SQLITE_OK;
}

QString WriteDatabaseFile(sqlite3* source, const QString& fileName)
{
    if (!source)
        return NotSavedText(fileName, QStringLiteral("쓸 자료가 열려 있지 않습니다."));
    // SQLite keeps its journal beside the file under the file's name and
    // "-journal": a longer name could be written once but never changed.
    if (QFile::encodeName(QFileInfo(fileName).fileName()).size() + journalSuffix.size() > NAME_MAX)
        return NotSavedText(fileName, QStringLiteral("자료파일의 이름은 %1바이트까지입니다. 더 짧은 이름으로 하십시오.")
                                          .arg(NAME_MAX - journalSuffix.size()));
    if (DatabaseHeld(fileName))
        return NotSavedText(fileName, WriteFailureReason(ETXTBSY));
    if (QFileInfo(fileName).isFile() && isSqliteFile(fileName))
        return replaceThroughEngine(source, fileName);
    return writeImage(source, fileName);
}

CompactionFailure CompactDatabaseFile(const QString& fileName, const QString& scratchFile, const CompactionSteps& steps,
                                      QString* reason)
{
    const auto fail = [reason](CompactionFailure failure, const QString& why) {
        if (reason)
            *reason = why;
        return failure;
    };
    QFile::remove(scratchFile);
    const auto removeScratch = qScopeGuard([&scratchFile] { QFile::remove(scratchFile); });

    Engine book;
    if (!book.Open(fileName, SQLITE_OPEN_READWRITE))
        return fail(CompactionFailure::Copy, fileErrorText(book.handle, fileName));
    // From the copy to its write back no one else writes: a change made in
    // between would be lost. The connection keeps its lock until it closes.
    if (!book.Run("PRAGMA locking_mode = EXCLUSIVE") || !book.Run("BEGIN IMMEDIATE") || !book.Run("COMMIT"))
        return fail(CompactionFailure::Copy, fileErrorText(book.handle, fileName));

    sqlite3_stmt* vacuum = nullptr;
    // The path is a value, never part of the statement.
    if (sqlite3_prepare_v2(book.handle, "VACUUM INTO ?1", -1, &vacuum, nullptr) != SQLITE_OK)
        return fail(CompactionFailure::Copy, fileErrorText(book.handle, fileName));
    const QByteArray scratchName = scratchFile.toUtf8();
    sqlite3_bind_text(vacuum, 1, scratchName.constData(), int(scratchName.size()), SQLITE_TRANSIENT);
    const int vacuumed = sqlite3_step(vacuum);
    sqlite3_finalize(vacuum);
    if (vacuumed != SQLITE_DONE) {
        // A copy that did not fit is named; anything else is the file's.
        const QSqlError error = engineError(book.handle);
        const QString written = DatabaseWriteErrorText(scratchFile, error, sqlite3_system_errno(book.handle));
        return fail(CompactionFailure::Copy, written.isEmpty() ? fileErrorText(book.handle, fileName) : written);
    }

    Engine copy;
    if (!copy.Open(scratchFile, SQLITE_OPEN_READONLY))
        return fail(CompactionFailure::Copy, fileErrorText(copy.handle, scratchFile));
    const qint64 size = QFileInfo(scratchFile).size();
    const qint64 chunk = steps.CopyMade ? steps.CopyMade(size) : size;
    sqlite3_backup* const backup = sqlite3_backup_init(book.handle, "main", copy.handle, "main");
    if (!backup)
        return fail(CompactionFailure::CopyBack, writeErrorText(book.handle, fileName));
    QString stopped;
    int stepped = SQLITE_OK;
    try {
        // The first step reads the copy's size in pages.
        stepped = sqlite3_backup_step(backup, 1);
        const int pages = std::max(1, sqlite3_backup_pagecount(backup));
        const qint64 pageSize = std::max<qint64>(1, size / pages);
        const int pagesAStep = int(std::clamp<qint64>(chunk / pageSize, 1, pages));
        while (stepped == SQLITE_OK) {
            if (steps.Written)
                steps.Written(qint64(pages - sqlite3_backup_remaining(backup)) * pageSize, size);
            stepped = sqlite3_backup_step(backup, pagesAStep);
        }
        if (stepped == SQLITE_DONE && steps.Written)
            steps.Written(size, size);
    } catch (const std::exception& error) {
        // Once the copy is written back there is nothing left to stop.
        if (stepped != SQLITE_DONE)
            stopped = QString::fromUtf8(error.what());
    }
    // Unless the copy went through to its end, the file is rolled back.
    sqlite3_backup_finish(backup);
    if (!stopped.isEmpty())
        return fail(CompactionFailure::CopyBack, stopped);
    if (stepped != SQLITE_DONE)
        return fail(CompactionFailure::CopyBack, writeErrorText(book.handle, fileName));
    return CompactionFailure::None;
}

}  // namespace platform
