// What a user is told when SQLite cannot write a data file: a file-size
// limit (the room left on a disk), which the engine calls an I/O error, a
// folder the user may not write, and errors that are no failed write.

#include "platform/sql_errors.h"

#include "tests/support/write_failures.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

const QString connection = QStringLiteral("sqlErrorsTest");

// Opens the file on the test's connection, with one table.
void makeTable(const QString& fileName)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(fileName);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE t (k INTEGER PRIMARY KEY, x TEXT)")));
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Inserts rows of 1000 bytes until one fails or 100 are in: the texts the
// user is told for that failure, one a line: as the data file's own, as a
// file being built under the name `built`, as a new file's write; then the
// system error.
QString insertUntilFailure(const QString& fileName, const QString& built)
{
    QStringList texts;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(fileName);
        if (!database.open())
            return QStringLiteral("not opened");
        QSqlQuery query(database);
        for (int i = 0; i < 100; ++i) {
            if (!query.exec(QStringLiteral("INSERT INTO t (x) VALUES ('%1')").arg(QString(1000, u'x')))) {
                const QSqlError error = query.lastError();
                texts << platform::DatabaseErrorText(connection, error);
                platform::NameDatabaseBeingBuilt(connection, built);
                texts << platform::DatabaseErrorText(connection, error);
                texts << platform::DatabaseWriteErrorText(connection, built, error);
                texts << QString::number(platform::DatabaseSystemError(connection));
                break;
            }
        }
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return texts.join(QStringLiteral("\n--\n"));
}

TEST(SqlErrors, AFileSizeLimitIsNamedInKorean)
{
    const qint64 limits[] = {0, 8'192, 16'384, 20'000};
    for (const qint64 limit : limits) {
        SCOPED_TRACE(limit);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("자료.mdb"));
        makeTable(file);
        const QString built = folder.filePath(QStringLiteral("새 자료.mdb"));
        const ChildResult child =
            RunInChild({.FileSize = limit, .ReadOnlyFolder = {}}, [&] { return insertUntilFailure(file, built); });
        ASSERT_TRUE(child.Finished);
        EXPECT_EQ(child.Text.split(QStringLiteral("\n--\n")),
                  QStringList({QStringLiteral("'자료.mdb' 파일에 쓰지 못했습니다. 파일 크기 제한을 넘었습니다.\n(disk I/O error)"),
                               QStringLiteral("'%1' 파일을 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.\n"
                                              "(disk I/O error)")
                                   .arg(built),
                               QStringLiteral("'%1' 파일을 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.\n"
                                              "(disk I/O error)")
                                   .arg(built),
                               QString::number(EFBIG)}));
    }
}

// A data file in a folder the user may not write is read-only to the engine.
TEST(SqlErrors, AReadOnlyFolderIsNamed)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("자료.mdb"));
    makeTable(file);
    const QString built = folder.filePath(QStringLiteral("새 자료.mdb"));
    const ChildResult child =
        RunInChild({.FileSize = -1, .ReadOnlyFolder = folder.path()}, [&] { return insertUntilFailure(file, built); });
    ASSERT_TRUE(child.Finished);
    const QStringList texts = child.Text.split(QStringLiteral("\n--\n"));
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], QStringLiteral("'자료.mdb' 파일에 쓸 수 없습니다. 읽기 전용이거나 쓰기 권한이 없습니다.\n"
                                       "(attempt to write a readonly database)"));
    EXPECT_EQ(texts[2], QStringLiteral("'%1' 파일을 저장하지 못했습니다. 쓰기 권한이 없습니다.\n"
                                       "(attempt to write a readonly database)")
                            .arg(built));
}

// An error that is no failed write is the file's own, by the engine's primary
// code (the driver reports the extended one), and no write error.
TEST(SqlErrors, OtherErrorsAreNotCalledWriteFailures)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("자료.mdb"));
    makeTable(file);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO t VALUES (1, 'a')")));
        ASSERT_FALSE(query.exec(QStringLiteral("INSERT INTO t VALUES (1, 'b')")));
        const QSqlError error = query.lastError();
        EXPECT_EQ(error.nativeErrorCode(), QStringLiteral("1555"));  // SQLITE_CONSTRAINT_PRIMARYKEY
        EXPECT_EQ(platform::DatabaseErrorText(connection, error),
                  QStringLiteral("'자료.mdb' 파일에 같은 값이 이미 있어 저장하지 않았습니다.\n"
                                 "(UNIQUE constraint failed: t.k)"));
        EXPECT_EQ(platform::DatabaseWriteErrorText(connection, file, error), QString());
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace

namespace {

// A statement a file refuses for a constraint is told by what it broke: a
// value held once already says it exists.
TEST(SqlErrors, AConstraintSaysWhatItRefused)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("목록.mdb"));
    const QString constraintConnection = QStringLiteral("sqlErrors");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), constraintConnection);
        database.setDatabaseName(fileName);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, NAME TEXT NOT NULL UNIQUE)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO T VALUES (1, 'Kestrin')")));
        const struct {
            const char* statement;
            bool duplicate;
            QString told;
        } cases[] = {
            {"INSERT INTO T VALUES (2, 'Kestrin')", true,
             QStringLiteral("'목록.mdb' 파일에 같은 값이 이미 있어 저장하지 않았습니다.")},
            {"INSERT INTO T VALUES (1, 'Acme')", true,
             QStringLiteral("'목록.mdb' 파일에 같은 값이 이미 있어 저장하지 않았습니다.")},
            {"INSERT INTO T VALUES (3, NULL)", false,
             QStringLiteral("'목록.mdb' 파일의 규칙에 맞지 않는 값이라 저장하지 않았습니다.")},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.statement);
            ASSERT_FALSE(query.exec(QString::fromUtf8(c.statement)));
            EXPECT_EQ(platform::IsDuplicateValue(query.lastError()), c.duplicate);
            EXPECT_EQ(platform::DatabaseErrorText(constraintConnection, query.lastError()).section(u'\n', 0, 0), c.told);
        }
    }
    QSqlDatabase::removeDatabase(constraintConnection);
}

}  // namespace
