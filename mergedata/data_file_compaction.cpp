#include "data_file_compaction.h"

#include "data_source.h"
#include "file_name_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QString compactConnection = QStringLiteral("dataFileCompaction");

// Writes the compacted copy; false when SQLite refuses.
bool vacuumInto(const QString& fileName, const QString& copy)
{
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), compactConnection);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        database.setDatabaseName(fileName);
        if (database.open()) {
            QSqlQuery query(database);
            // The path is a value, never part of the statement.
            done = query.prepare(QStringLiteral("VACUUM INTO ?"));
            query.addBindValue(copy);
            done = done && query.exec();
            query.finish();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(compactConnection);
    return done;
}

}  // namespace

qint64 CompactionChunkSize(qint64 size)
{
    return std::max<qint64>(1, size / 1000);
}

int CompactionPercent(qint64 written, qint64 size)
{
    return size <= 0 ? 100 : int(written * 100 / size);
}

CompactionResult CompactDataFile(const QString& fileName, const QString& inUseFile, const QString& temporaryFolder,
                                 CompactionProgress& progress)
{
    // Replacing the open file under its connection would lose every later change.
    if (DetectDatabaseFormat(fileName) != DatabaseFileFormat::Sqlite ||
        (!inUseFile.isEmpty() && SameFile(fileName, inUseFile)))
        return CompactionResult::NotCompacted;
    const QString copyName = QDir(temporaryFolder).filePath(QStringLiteral("RepairDB.$$$"));
    QFile::remove(copyName);
    if (!vacuumInto(fileName, copyName)) {
        QFile::remove(copyName);
        return CompactionResult::NotCompacted;
    }
    QFile copy(copyName);
    QSaveFile target(QFileInfo(fileName).absoluteFilePath());
    if (!copy.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        copy.remove();
        return CompactionResult::NotCompacted;
    }
    const qint64 size = copy.size();
    const qint64 chunk = CompactionChunkSize(size);
    progress.Start(size, chunk);
    const auto copyBytes = [&](qint64 count) {
        const QByteArray bytes = copy.read(count);
        if (bytes.size() != count || target.write(bytes) != count)
            throw std::runtime_error("copy");
    };
    bool copied = false;
    try {
        qint64 written = 0;
        while (written + chunk <= size) {
            copyBytes(chunk);
            written += chunk;
            progress.Copied(written, size);
        }
        copyBytes(size - written);
        progress.Copied(size, size);
        copied = target.commit();
    } catch (const std::exception&) {
        copied = false;
    }
    if (!copied)
        target.cancelWriting();
    copy.close();
    copy.remove();
    return copied ? CompactionResult::Done : CompactionResult::CopyFailed;
}
