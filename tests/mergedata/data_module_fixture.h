#pragma once

#include "mergedata/data_module.h"
#include "platform/sql_dialect.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Records the boxes the data module would show and answers its questions
// from a queue (no when it runs dry).
class RecordingSink : public MessageSink {
public:
    void Error(const QString& text) override { errors.append(text); }
    void Warning(const QString& text) override { warnings.append(text); }
    bool Question(const QString& text) override
    {
        questions.append(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    QStringList errors;
    QStringList warnings;
    QStringList questions;
    QList<bool> answers;
};

// A data module on a base folder of its own, holding copies of the built
// catalogue and empty data file.
class DataModuleTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        for (const QString& name : {QStringLiteral("Kestrin.mdb"), QStringLiteral("empty.mdb")})
            ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_BIN_DIR "/") + name, base.filePath(name)));
        module = std::make_unique<TfmDM>(base.path() + u'/');
        auto recording = std::make_unique<RecordingSink>();
        sink = recording.get();
        module->SetMessageSink(std::move(recording));
    }

    QString path(const QString& name) const { return base.filePath(name); }

    // Runs statements on a file through a connection of the test's own.
    static void execOn(const QString& fileName, const QStringList& statements)
    {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            database.setDatabaseName(fileName);
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            for (const QString& statement : statements)
                ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }

    // First column of a query's rows, read from a file through a connection
    // of the test's own.
    static QStringList firstColumn(const QString& fileName, const QString& statement)
    {
        QStringList values;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            database.setDatabaseName(fileName);
            EXPECT_TRUE(database.open());
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
            while (query.next())
                values.append(query.value(0).toString());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        return values;
    }

    // Column names of a table on one of the module's connections.
    static QStringList columns(const QString& connection, const QString& table)
    {
        const QSqlRecord record = QSqlDatabase::database(connection, false).record(table);
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i));
        return names;
    }

    // The files of the base folder, hidden ones included, so that leftovers show.
    QStringList folderEntries() const
    {
        return QDir(base.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir base;
    std::unique_ptr<TfmDM> module;
    RecordingSink* sink = nullptr;
};

// A stand-in for the schema's table sets: a group table and a member table
// with the reserved columns and the given fields.
inline void MakeMemberTables(TfmDM& module, const QString& connection, const TmcFieldList& fields)
{
    module.ExecuteSql(connection, QStringLiteral("CREATE TABLE 그룹 (그룹일련번호 INTEGER PRIMARY KEY AUTOINCREMENT, "
                                                 "그룹이름 VARCHAR(30))"));
    QStringList definitions = {QStringLiteral("선택 BOOLEAN DEFAULT FALSE"),
                               platform::AutoNumberKeyDefinition(QStringLiteral("구성원일련번호")),
                               QStringLiteral("그룹일련번호 INTEGER NOT NULL REFERENCES 그룹(그룹일련번호)")};
    for (const TmcFieldInfo& field : fields)
        definitions.append(platform::ColumnDefinition(ToSqlColumn(field)));
    module.ExecuteSql(connection, QStringLiteral("CREATE TABLE 구성원 (%1)").arg(definitions.join(u',')));
}

inline TmcFieldList EasyFields()
{
    return {{QStringLiteral("이름"), QStringLiteral("VARCHAR"), 50},
            {QStringLiteral("주소"), QStringLiteral("VARCHAR"), 255},
            {QStringLiteral("메모"), QStringLiteral("MEMO"), 0}};
}
