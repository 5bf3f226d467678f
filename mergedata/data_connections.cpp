#include "data_module.h"

#include "conversion_source.h"
#include "data_schema.h"

#include "platform/abort.h"
#include "platform/atomic_file.h"
#include "platform/database_copy.h"
#include "platform/database_hold.h"
#include "platform/sql_errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QUrl>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace {

// Checks that the file can be connected as what its extension says, before
// anything is disconnected; true when it is a SQLite database.
bool checkDataFile(const QString& fileName, const DataSource& source)
{
    const QString name = QFileInfo(fileName).fileName();
    if (source.kind == DataSourceKind::None)
        throw DataConnectionError(QStringLiteral("'%1' 파일은 열 수 있는 자료 파일의 형식이 아닙니다.").arg(name));
    if (source.kind != DataSourceKind::Database)
        return false;
    const DatabaseFileFormat format = DetectDatabaseFormat(fileName);
    if (format == DatabaseFileFormat::Unknown)
        throw DataConnectionError(QStringLiteral("'%1' 파일은 자료 파일이 아니거나 손상되었습니다.").arg(name));
    return format == DatabaseFileFormat::Sqlite;
}

// Opens an existing SQLite file; SQLite would otherwise create a missing file
// silently.
void openSqlite(const QString& connection, const QString& fileName)
{
    QSqlDatabase database = QSqlDatabase::database(connection, false);
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
    database.setDatabaseName(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                             QStringLiteral("?mode=rw"));
    if (!database.open())
        throw DataConnectionError(platform::DatabaseFileErrorText(fileName, database.lastError()));
    QSqlQuery query(database);
    // Reading the schema proves the file is a database; references are kept
    // as the data files declare them.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) ||
        !query.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
        const QString reason = platform::DatabaseFileErrorText(fileName, query.lastError());
        query.finish();
        database.close();
        throw DataConnectionError(reason);
    }
}

// The empty data file every new data file starts as.
QByteArray emptyDataFile(const QString& from)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("'%1' 파일을 읽을 수 없습니다.").arg(from).toStdString());
    if (DetectDatabaseFormat(from) != DatabaseFileFormat::Sqlite)
        throw std::runtime_error(QStringLiteral("'%1' 파일이 빈 자료 파일이 아닙니다.").arg(from).toStdString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("'%1' 파일을 읽을 수 없습니다.").arg(from).toStdString());
    return bytes;
}

const QString buildConnection = QStringLiteral("dataFileBuild");

// Lets the build's database go; an open transaction is rolled back.
void dropBuildConnection()
{
    if (QSqlDatabase::contains(buildConnection)) {
        QSqlDatabase::database(buildConnection, false).close();
        QSqlDatabase::removeDatabase(buildConnection);
    }
}

// Why a statement of the build failed, naming the file being built.
QString buildFailure(const QSqlError& error)
{
    return platform::DatabaseErrorText(buildConnection, error);
}

}  // namespace

bool TfmDM::OpenDataConnection(const QString& connection, const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        messages_->Error(QStringLiteral("'%1' 파일이 없습니다.").arg(info.absoluteFilePath()));
        return false;
    }
    const DataSource source = DataSourceFor(fileName);
    const bool sqlite = checkDataFile(fileName, source);
    // Whatever is not a SQLite file is read through its reader, opened now
    // so that a file it cannot read is refused before any question.
    std::shared_ptr<ConversionSource> reader;
    if (!sqlite) {
        try {
            reader = OpenConversionSource(fileName);
        } catch (const ConversionSourceError& error) {
            throw DataConnectionError(QString::fromUtf8(error.what()));
        }
    }
    CloseDataConnection(connection);
    if (!reader) {
        openSqlite(connection, fileName);
        holds_[connection] = std::make_unique<platform::DatabaseHold>(fileName);
    }
    sources_.insert(connection, source);
    if (reader)
        readers_.insert(connection, reader);
    return true;
}

void TfmDM::CloseDataConnection(const QString& connection)
{
    QSqlDatabase::database(connection, false).close();
    // Only once its connection let the file go.
    holds_.erase(connection);
    sources_.remove(connection);
    readers_.remove(connection);
    // The group names belong to the file that was current.
    if (connection == connData1)
        Link.GroupNames.clear();
    emit ConnectionClosed(connection);
}

DataSource TfmDM::ConnectedSource(const QString& connection) const
{
    return sources_.value(connection);
}

std::shared_ptr<ConversionSource> TfmDM::SourceReader(const QString& connection) const
{
    return readers_.value(connection);
}

bool TfmDM::IsOriginalDataFile(const QString& connection) const
{
    const std::shared_ptr<ConversionSource> reader = SourceReader(connection);
    if (!reader || ConnectedSource(connection).kind != DataSourceKind::Database)
        return false;
    const QStringList tables = reader->TableNames();
    return tables.contains(kGroupTable, Qt::CaseInsensitive) && tables.contains(kMemberTable, Qt::CaseInsensitive);
}

bool TfmDM::CreateEmptyDataFile(const QString& fileName)
{
    return BuildDataFile(fileName, {});
}

struct TfmDM::DataFileBuild {
    explicit DataFileBuild(const QString& fileName) : target(fileName) {}

    QString target;
    bool transaction = false;  // the build connection holds the new file's tables, in a transaction
    bool finished = false;
};

bool TfmDM::BuildDataFile(const QString& fileName, const TableBuilder& buildTables)
{
    const QString target = QFileInfo(fileName).absoluteFilePath();
    DataFileBuild build(target);
    DataFileBuild* const outer = std::exchange(build_, &build);
    const auto restore = qScopeGuard([&] { build_ = outer; });
    try {
        // A data file in use is refused before any work is done on its successor.
        if (platform::DatabaseHeld(target))
            throw std::runtime_error(platform::NotSavedText(target, platform::WriteFailureReason(ETXTBSY)).toStdString());
        // The new file is built in memory and written out whole once made, so
        // that nothing of it is on the disk until it is complete.
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), buildConnection);
            database.setDatabaseName(QStringLiteral(":memory:"));
            platform::NameDatabaseBeingBuilt(buildConnection, target);
            if (!database.open())
                throw std::runtime_error(buildFailure(database.lastError()).toStdString());
            if (!platform::LoadDatabaseImage(buildConnection, emptyDataFile(baseDirectory_ + QStringLiteral("empty.mdb"))))
                throw std::runtime_error(
                    QStringLiteral("'%1' 파일을 만들 메모리가 부족합니다.").arg(target).toStdString());
            if (buildTables) {
                QSqlQuery query(database);
                if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON")) || !query.exec(QStringLiteral("BEGIN")))
                    throw std::runtime_error(buildFailure(query.lastError()).toStdString());
                build.transaction = true;
            }
        }
        if (buildTables)
            buildTables(buildConnection);
        if (!build.finished)
            FinishDataFileBuild();
        return true;
    } catch (const std::exception& error) {
        dropBuildConnection();
        if (dynamic_cast<const platform::Abort*>(&error))
            return false;
        messages_->Error(QStringLiteral("'%1' 파일을 만들 수 없습니다.\n%2").arg(target, QString::fromUtf8(error.what())));
        return false;
    }
}

void TfmDM::FinishDataFileBuild()
{
    if (!build_ || build_->finished)
        throw std::logic_error("no data file is being built");
    DataFileBuild& build = *build_;
    if (build.transaction) {
        QString reason;
        {
            // COMMIT itself, so that its error keeps the engine's code.
            QSqlQuery commit(QSqlDatabase::database(buildConnection, false));
            if (!commit.exec(QStringLiteral("COMMIT")))
                reason = buildFailure(commit.lastError());
        }
        if (!reason.isEmpty())
            throw std::runtime_error(reason.toStdString());
        build.transaction = false;
    }
    const QString reason = platform::WriteDatabaseFile(platform::SqliteHandle(buildConnection), build.target);
    if (!reason.isEmpty())
        throw std::runtime_error(reason.toStdString());
    dropBuildConnection();
    build.finished = true;
}
