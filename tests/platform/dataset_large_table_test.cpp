#include "tests/qt_printers.h"
#include "platform/dataset.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace platform;

namespace {

constexpr int kMembers = 3000;

// Member `number` (1 to kMembers) as the fixture writes it: names are a
// shuffle of the numbers, groups go round 0, 1, 2.
QString nameOf(int number)
{
    return QStringLiteral("이름%1").arg(number * 337 % kMembers, 4, 10, QLatin1Char('0'));
}
int groupOf(int number)
{
    return number % 3;
}

// A member table many times larger than the rows a data set keeps at once.
class LargeMemberTable : public testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(folder.filePath(QStringLiteral("members.mdb")));
        ASSERT_TRUE(database.open());
        exec(QStringLiteral("CREATE TABLE 구성원 (번호 INTEGER PRIMARY KEY, 이름 VARCHAR(30), 그룹 INTEGER, 메모 TEXT)"));
        exec(QStringLiteral("CREATE TABLE victim (a INTEGER)"));
        exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO 구성원 SELECT i, printf('이름%04d', i * 337 % %1), i % 3, 'memo ' || i FROM n")
                 .arg(kMembers));
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
    }
    void TearDown() override
    {
        members.Close();
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    void exec(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    qlonglong numberAt(int recNo) const { return members.RecordValue(recNo, QStringLiteral("번호")).toLongLong(); }

    const QString connection = QStringLiteral("dataset_large_table_test");
    QTemporaryDir folder;
    DataSet members;
};

// Every way of reaching a record (walking either way, jumping about,
// locating, bookmarks) gives the record filter and order put there, across
// the blocks the set reads and drops.
TEST_F(LargeMemberTable, EveryRecordIsFoundWhereFilterAndOrderPutIt)
{
    struct Case {
        const char* name;
        QList<FieldMatch> filter;
        QStringList order;
    };
    const Case cases[] = {
        {"stored order", {}, {}},
        {"one group", {{QStringLiteral("그룹"), 1}}, {}},
        {"by name", {}, {QStringLiteral("이름")}},
        {"one group by group and name", {{QStringLiteral("그룹"), QStringLiteral("2")}},
         {QStringLiteral("그룹"), QStringLiteral("이름")}},
    };
    members.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> expected;
        for (int number = 1; number <= kMembers; ++number) {
            if (c.filter.isEmpty() || groupOf(number) == c.filter.first().value.toInt())
                expected.push_back(number);
        }
        if (!c.order.isEmpty())
            std::sort(expected.begin(), expected.end(), [](int a, int b) { return nameOf(a) < nameOf(b); });
        members.SetFilter(c.filter);
        members.SetOrder(c.order);
        const int count = static_cast<int>(expected.size());
        ASSERT_EQ(members.RecordCount(), count);

        std::vector<int> forward;
        for (members.First(); !members.Eof(); members.Next())
            forward.push_back(members.FieldValue(QStringLiteral("번호")).toInt());
        EXPECT_EQ(forward, expected);
        std::vector<int> backward;
        for (members.Last(); !members.Bof(); members.Prior())
            backward.push_back(members.FieldValue(QStringLiteral("번호")).toInt());
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, expected);

        // Jumps far apart, so that blocks are dropped and read again.
        int wrong = 0;
        for (int step = 0; step < count; ++step) {
            const int recNo = static_cast<int>(static_cast<long long>(step) * 997 % count);
            const int number = expected[static_cast<std::size_t>(recNo)];
            wrong += numberAt(recNo) != number ||
                     members.RecordValue(recNo, QStringLiteral("이름")).toString() != nameOf(number) ||
                     members.RecordValue(recNo, QStringLiteral("메모")).toString() != QStringLiteral("memo %1").arg(number);
        }
        EXPECT_EQ(wrong, 0);

        const int last = expected.back();
        ASSERT_TRUE(members.Locate({QStringLiteral("이름")}, {nameOf(last)}));
        EXPECT_EQ(members.RecNo(), count - 1);
        const DataSetBookmark mark = members.GetBookmark();
        members.First();
        ASSERT_TRUE(members.GotoBookmark(mark));
        EXPECT_EQ(members.FieldValue(QStringLiteral("번호")).toInt(), last);
    }
}

// Writes reach the record wherever it stands, kept or not; a deletion moves
// the records after it up across block edges.
TEST_F(LargeMemberTable, WritesAndDeletionsReachRecordsNotKept)
{
    members.SetOrder({QStringLiteral("이름")});
    members.Open();
    const quint64 version = members.RecordsVersion();
    QSignalSpy written(&members, &DataSet::recordValuesChanged);
    members.SetRecordValue(5, QStringLiteral("메모"), QStringLiteral("바뀐 메모"));  // a kept block
    EXPECT_EQ(members.RecordValue(5, QStringLiteral("메모")).toString(), QStringLiteral("바뀐 메모"));
    members.SetRecordValue(2900, QStringLiteral("메모"), QStringLiteral("먼 메모"));  // a block not read yet
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[1][0].toInt(), 2900);
    EXPECT_EQ(members.RecordsVersion(), version) << "values changed, not records";
    for (int recNo = 0; recNo < kMembers; recNo += 100)
        members.RecordValue(recNo, QStringLiteral("메모"));  // every block read, the first ones dropped
    EXPECT_EQ(members.RecordValue(5, QStringLiteral("메모")).toString(), QStringLiteral("바뀐 메모"));
    EXPECT_EQ(members.RecordValue(2900, QStringLiteral("메모")).toString(), QStringLiteral("먼 메모"));
    // The key is the row id here: a new key is still the same record.
    const QString name = members.RecordValue(6, QStringLiteral("이름")).toString();
    members.SetRecordValue(6, QStringLiteral("번호"), 90000);
    for (int recNo = 0; recNo < kMembers; recNo += 100)
        members.RecordValue(recNo, QStringLiteral("메모"));
    EXPECT_EQ(numberAt(6), 90000);
    EXPECT_EQ(members.RecordValue(6, QStringLiteral("이름")).toString(), name);

    // The last record of the first block goes; its follower, the first of
    // the next block, takes its place.
    std::vector<qlonglong> before;
    for (int recNo = 0; recNo < kMembers; ++recNo)
        before.push_back(numberAt(recNo));
    members.SetRecNo(127);
    members.Delete();
    EXPECT_NE(members.RecordsVersion(), version);
    ASSERT_EQ(members.RecordCount(), kMembers - 1);
    EXPECT_EQ(members.RecNo(), 127);
    before.erase(before.begin() + 127);
    std::vector<qlonglong> after;
    for (int recNo = 0; recNo < kMembers - 1; ++recNo)
        after.push_back(numberAt(recNo));
    EXPECT_EQ(after, before);
}

// What others do to the file while the set is open: a schema change is not
// blocked by the set, and a record deleted behind its back reads as nulls.
TEST_F(LargeMemberTable, OthersMayChangeTheFileWhileTheSetIsOpen)
{
    members.Open();
    members.Last();
    ASSERT_EQ(members.FieldValue(QStringLiteral("번호")).toInt(), kMembers);
    exec(QStringLiteral("DROP TABLE victim"));
    exec(QStringLiteral("ALTER TABLE 구성원 ADD COLUMN 비고 TEXT"));
    exec(QStringLiteral("DELETE FROM 구성원 WHERE 번호 > 10"));
    EXPECT_EQ(members.RecordValue(9, QStringLiteral("이름")).toString(), nameOf(10));
    EXPECT_EQ(members.RecordCount(), kMembers) << "the records stay those read at opening";
    EXPECT_TRUE(members.RecordValue(2000, QStringLiteral("이름")).isNull());
    EXPECT_FALSE(members.HasField(QStringLiteral("비고")));
}

// A view and a table without row ids cannot be read by row id: they are
// read whole and filtered and ordered the same way.
TEST_F(LargeMemberTable, ViewsAndTablesWithoutRowIdsAreReadWhole)
{
    exec(QStringLiteral("CREATE VIEW 일번 AS SELECT * FROM 구성원 WHERE 그룹 = 1"));
    exec(QStringLiteral("CREATE TABLE 목록 (번호 INTEGER PRIMARY KEY, 이름 VARCHAR(30), 그룹 INTEGER) WITHOUT ROWID"));
    exec(QStringLiteral("INSERT INTO 목록 SELECT 번호, 이름, 그룹 FROM 구성원 WHERE 그룹 = 1"));
    for (const QString& table : {QStringLiteral("일번"), QStringLiteral("목록")}) {
        SCOPED_TRACE(table.toStdString());
        DataSet rows;
        rows.SetConnection(connection);
        rows.SetTableName(table);
        rows.SetOrder({QStringLiteral("이름")});
        rows.Open();
        ASSERT_EQ(rows.RecordCount(), kMembers / 3);
        EXPECT_EQ(rows.RecordValue(0, QStringLiteral("이름")).toString(), QStringLiteral("이름0001"));
        rows.SetFilter({{QStringLiteral("번호"), 1}});
        ASSERT_EQ(rows.RecordCount(), 1);
        EXPECT_EQ(rows.FieldValue(QStringLiteral("이름")).toString(), nameOf(1));
        if (table == QStringLiteral("목록")) {
            rows.SetFieldValue(QStringLiteral("이름"), QStringLiteral("새 이름"));
            EXPECT_EQ(rows.FieldValue(QStringLiteral("이름")).toString(), QStringLiteral("새 이름"));
        }
    }
}

// The set holds a few bytes a record, not the records: opening, ordering
// and walking a table of 40,000 records of half a kilobyte each (about 20
// MB) leaves the heap less than 4 MB larger.
TEST(DataSetMemory, ATableIsNotHeldInMemory)
{
    QTemporaryDir folder;
    const QString connection = QStringLiteral("dataset_memory_test");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(folder.filePath(QStringLiteral("big.mdb")));
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE 구성원 (번호 INTEGER PRIMARY KEY, 그룹 INTEGER, 메모 TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
            "INSERT INTO 구성원 SELECT i, i % 7, hex(randomblob(250)) FROM n")));
    }
    {
        const std::size_t heapBefore = mallinfo2().uordblks;
        DataSet members;
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
        members.SetOrder({QStringLiteral("그룹")});
        members.Open();
        std::size_t characters = 0;
        for (members.First(); !members.Eof(); members.Next())
            characters += static_cast<std::size_t>(members.FieldValue(QStringLiteral("메모")).toString().size());
        EXPECT_EQ(characters, 40000u * 500u);
        const std::size_t heapAfter = mallinfo2().uordblks;
        EXPECT_LT(heapAfter, heapBefore + 4 * 1024 * 1024) << "heap grew by " << (heapAfter - heapBefore) << " bytes";
    }
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace
