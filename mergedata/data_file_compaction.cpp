#include "data_file_compaction.h"

#include "data_source.h"
#include "file_name_dialogs.h"

#include "platform/atomic_file.h"
#include "platform/sql_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

const QString compactConnection = QStringLiteral("dataFileCompaction");

// Writes the compacted copy; empty when done, else why in Korean.
QString vacuumInto(const QString& fileName, const QString& copy)
{
    QString reason;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), compactConnection);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        database.setDatabaseName(fileName);
        if (!database.open()) {
            reason = platform::DatabaseFileErrorText(fileName, database.lastError());
        } else {
            QSqlQuery query(database);
            // The path is a value, never part of the statement.
            if (!query.prepare(QStringLiteral("VACUUM INTO ?"))) {
                reason = platform::DatabaseFileErrorText(fileName, query.lastError());
            } else {
                query.addBindValue(copy);
                if (!query.exec()) {
                    // A copy that did not fit is named; anything else is the data file's.
                    reason = platform::DatabaseWriteErrorText(compactConnection, copy, query.lastError());
                    if (reason.isEmpty())
                        reason = platform::DatabaseFileErrorText(fileName, query.lastError(),
                                                                 platform::DatabaseSystemError(compactConnection));
                }
            }
            query.finish();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(compactConnection);
    return reason;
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
                                 CompactionProgress& progress, QString* reason)
{
    const auto fail = [reason](CompactionResult result, const QString& why) {
        if (reason)
            *reason = why;
        return result;
    };
    const QString name = QFileInfo(fileName).fileName();
    if (DetectDatabaseFormat(fileName) != DatabaseFileFormat::Sqlite)
        return fail(CompactionResult::NotCompacted,
                    QStringLiteral("'%1' 파일은 자료 파일이 아니거나 손상되었습니다.").arg(name));
    // Replacing the open file under its connection would lose every later change.
    if (!inUseFile.isEmpty() && SameFile(fileName, inUseFile))
        return fail(CompactionResult::NotCompacted,
                    QStringLiteral("'%1' 파일은 지금 열려 있는 자료 파일이라 압축할 수 없습니다.").arg(name));
    const QString copyName = QDir(temporaryFolder).filePath(QStringLiteral("RepairDB.$$$"));
    QFile::remove(copyName);
    const QString notCopied = vacuumInto(fileName, copyName);
    if (!notCopied.isEmpty()) {
        QFile::remove(copyName);
        return fail(CompactionResult::NotCompacted, notCopied);
    }
    QFile copy(copyName);
    if (!copy.open(QIODevice::ReadOnly)) {
        copy.remove();
        return fail(CompactionResult::NotCompacted, QStringLiteral("'%1' 파일을 읽을 수 없습니다.").arg(copyName));
    }
    // The copy goes beside the data file and takes its place only when whole.
    platform::AtomicFile target(QFileInfo(fileName).absoluteFilePath());
    if (!target.open()) {
        copy.close();
        copy.remove();
        return fail(CompactionResult::CopyFailed, target.ErrorText());
    }
    const qint64 size = copy.size();
    const qint64 chunk = CompactionChunkSize(size);
    progress.Start(size, chunk);
    QString failure;
    const auto copyBytes = [&](qint64 count) {
        const QByteArray bytes = copy.read(count);
        if (bytes.size() != count) {
            failure = QStringLiteral("'%1' 파일을 읽을 수 없습니다.").arg(copyName);
            throw std::runtime_error("read");
        }
        if (target.write(bytes) != count) {
            failure = target.ErrorText();
            throw std::runtime_error("write");
        }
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
        copied = target.Commit();
        if (!copied)
            failure = target.ErrorText();
    } catch (const std::exception& error) {
        copied = false;
        if (failure.isEmpty())
            failure = QString::fromUtf8(error.what());
    }
    if (!copied)
        target.Cancel();
    copy.close();
    copy.remove();
    return copied ? CompactionResult::Done : fail(CompactionResult::CopyFailed, failure);
}
