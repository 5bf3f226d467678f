#include "platform/sql_errors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A statement a file refuses for a constraint is told by what it broke: a
// value held once already says it exists.
TEST(SqlErrors, AConstraintSaysWhatItRefused)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("목록.mdb"));
    const QString connection = QStringLiteral("sqlErrors");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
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
            EXPECT_EQ(platform::DatabaseErrorText(connection, query.lastError()).section(u'\n', 0, 0), c.told);
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace
