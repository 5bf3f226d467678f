#include "sql_errors.h"

#include "atomic_file.h"
#include "database_copy.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>

namespace platform {

namespace {

// SQLite's primary result codes, as the driver reports them.
enum SqliteCode {
    perm = 3,
    busy = 5,
    locked = 6,
    readOnly = 8,
    ioError = 10,
    corrupt = 11,
    full = 13,
    cantOpen = 14,
    constraint = 19,
    notADatabase = 26,
    // Extended: a value held once already, by a UNIQUE constraint or a key.
    uniqueConstraint = constraint | (8 << 8),
    primaryKeyConstraint = constraint | (6 << 8),
    // Extended: the file at the connection's path is no longer the one it opened.
    readOnlyMoved = readOnly | (4 << 8),
};

// The primary result code: the driver reports the extended one (an I/O error
// while writing is 778), whose low byte is the primary.
int primaryCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// The reason WriteFailureReason gives for a failed write that the engine
// reported with `code`, when the system error names one a user can act on
// (or the engine's code is itself a full disk); empty otherwise.
QString namedWriteFailure(int code, int systemError)
{
    if (code == full)
        return WriteFailureReason(ENOSPC);
    if (code != ioError && code != cantOpen && code != readOnly && code != perm)
        return {};
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailureReason(systemError);
    default:
        return {};
    }
}

// What went wrong with the file the user knows as `name`, by the engine's code.
QString whatWentWrong(const QString& name, const QSqlError& error, int systemError)
{
    const int code = primaryCode(error);
    // The engine calls a quota or a file-size limit an I/O error.
    if (code == ioError) {
        const QString named = namedWriteFailure(code, systemError);
        if (!named.isEmpty())
            return QStringLiteral("'%1' 파일에 쓰지 못했습니다. %2").arg(name, named);
    }
    if (error.nativeErrorCode().toInt() == readOnlyMoved)
        return QStringLiteral("'%1' 파일이 열려 있는 동안 다른 프로그램이 그 자리에 다른 파일을 놓았습니다. "
                              "바뀐 내용은 저장되지 않았습니다. 자료파일을 다시 여십시오.")
            .arg(name);
    switch (code) {
    case corrupt:
    case notADatabase:
        return QStringLiteral("'%1' 파일이 손상되었습니다. 이 파일에는 아무것도 쓰지 않았습니다.").arg(name);
    case readOnly:
    case perm:
        return QStringLiteral("'%1' 파일에 쓸 수 없습니다. 읽기 전용이거나 쓰기 권한이 없습니다.").arg(name);
    case busy:
    case locked:
        return QStringLiteral("'%1' 파일을 다른 프로그램이 사용하고 있습니다. 잠시 후 다시 하십시오.").arg(name);
    case full:
        return QStringLiteral("'%1' 파일을 저장할 디스크 공간이 부족합니다.").arg(name);
    case ioError:
        return QStringLiteral("'%1' 파일을 읽거나 쓰는 중에 입출력 오류가 났습니다.").arg(name);
    case cantOpen:
        return QStringLiteral("'%1' 파일을 열 수 없습니다.").arg(name);
    case constraint:
        if (IsDuplicateValue(error))
            return QStringLiteral("'%1' 파일에 같은 값이 이미 있어 저장하지 않았습니다.").arg(name);
        return QStringLiteral("'%1' 파일의 규칙에 맞지 않는 값이라 저장하지 않았습니다.").arg(name);
    default:
        return QStringLiteral("'%1' 파일의 자료를 처리하지 못했습니다.").arg(name);
    }
}

// The property of a connection's driver that names the file it builds.
constexpr char builtFileProperty[] = "quillBuiltFileName";

QString builtFileName(const QString& connection)
{
    const QSqlDatabase database = QSqlDatabase::database(connection, false);
    return database.driver() ? database.driver()->property(builtFileProperty).toString() : QString();
}

QString detailOf(const QSqlError& error)
{
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return QStringLiteral("\n(%1)").arg(detail.trimmed());
}

}  // namespace

bool IsDuplicateValue(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt();
    return code == uniqueConstraint || code == primaryKeyConstraint;
}

QString DatabaseFileErrorText(const QString& fileName, const QSqlError& error, int systemError)
{
    const QString name = QFileInfo(fileName).fileName();
    // A file removed or renamed while open reads on from memory but takes no
    // write, whatever code the engine gives.
    const bool onDisk = !fileName.isEmpty() && !fileName.startsWith(u':');
    if (onDisk && !QFileInfo::exists(fileName))
        return QStringLiteral("'%1' 파일이 열려 있는 동안 지워졌거나 다른 곳으로 옮겨졌습니다. "
                              "바뀐 내용은 저장되지 않았습니다.")
                   .arg(name) +
               detailOf(error);
    return whatWentWrong(name, error, systemError) + detailOf(error);
}

QString DatabaseErrorText(const QString& connection, const QSqlError& error)
{
    const QString built = builtFileName(connection);
    if (!built.isEmpty()) {
        const QString written = DatabaseWriteErrorText(connection, built, error);
        return !written.isEmpty() ? written
                                  : whatWentWrong(QFileInfo(built).fileName(), error, DatabaseSystemError(connection)) +
                                        detailOf(error);
    }
    // The data files are opened by URI ("file:...?mode=rw").
    const QString name = QSqlDatabase::database(connection, false).databaseName();
    const QUrl url(name);
    return DatabaseFileErrorText(url.isLocalFile() ? url.toLocalFile() : name, error, DatabaseSystemError(connection));
}

int DatabaseSystemError(const QString& connection)
{
    sqlite3* const engine = SqliteHandle(connection);
    return engine ? sqlite3_system_errno(engine) : 0;
}

QString DatabaseWriteErrorText(const QString& connection, const QString& fileName, const QSqlError& error)
{
    return DatabaseWriteErrorText(fileName, error, DatabaseSystemError(connection));
}

QString DatabaseWriteErrorText(const QString& fileName, const QSqlError& error, int systemError)
{
    const int code = primaryCode(error);
    QString reason = namedWriteFailure(code, systemError);
    if (reason.isEmpty() && code == ioError)
        reason = WriteFailureReason(EIO);
    if (reason.isEmpty() && (code == readOnly || code == perm))
        reason = WriteFailureReason(EACCES);
    if (reason.isEmpty())
        return {};
    return NotSavedText(fileName, reason) + detailOf(error);
}

void NameDatabaseBeingBuilt(const QString& connection, const QString& fileName)
{
    const QSqlDatabase database = QSqlDatabase::database(connection, false);
    if (database.driver())
        database.driver()->setProperty(builtFileProperty, fileName);
}

}  // namespace platform
