#include "sql_errors.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>

namespace platform {

namespace {

// SQLite's primary result codes. The driver reports the extended ones,
// which carry the primary code in their low byte.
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
};

QString whatWentWrong(const QString& fileName, const QSqlError& error)
{
    const QString name = QFileInfo(fileName).fileName();
    // A file removed or renamed while open reads on from memory but takes no
    // write, whatever code the engine gives.
    const bool onDisk = !fileName.isEmpty() && !fileName.startsWith(u':');
    if (onDisk && !QFileInfo::exists(fileName))
        return QStringLiteral("'%1' 파일이 열려 있는 동안 지워졌거나 다른 곳으로 옮겨졌습니다. "
                              "바뀐 내용은 저장되지 않았습니다.")
            .arg(name);
    switch (error.nativeErrorCode().toInt() & 0xff) {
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

}  // namespace

bool IsDuplicateValue(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt();
    return code == uniqueConstraint || code == primaryKeyConstraint;
}

QString DatabaseFileErrorText(const QString& fileName, const QSqlError& error)
{
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return whatWentWrong(fileName, error) + QStringLiteral("\n(%1)").arg(detail.trimmed());
}

QString DatabaseErrorText(const QString& connection, const QSqlError& error)
{
    // The data files are opened by URI ("file:...?mode=rw").
    const QString name = QSqlDatabase::database(connection, false).databaseName();
    const QUrl url(name);
    return DatabaseFileErrorText(url.isLocalFile() ? url.toLocalFile() : name, error);
}

}  // namespace platform
