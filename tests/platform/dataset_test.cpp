/*
 * Exercises DataSet directly against SQLite files. It covers opening a table or a parameterised
 * query on a named connection, walking records with Bof and Eof, and reading fields by name, index
 * and row. It also covers Locate, filter and order, bookmarks, the signals sent to listeners, and
 * writes and deletes keyed by the table's primary key. MemberTable builds a five-row table in a
 * fresh temporary file for each test. TwoCopies adds a second connection and set on that same
 * file, so that DataSetConflict can be checked for a row changed or deleted by the other set.
 * Failures surface as DataSetError or SqlNameError exceptions.
 */
#include "tests/qt_printers.h"
#include "platform/dataset.h"
#include "platform/sql_names.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Members of three groups; names differ only in case where locate must tell
// them apart.
class MemberTable : public testing::Test {
protected:
    // The set is only configured here, not opened, so tests can set a filter or order before Open
    // or check the closed state. kim and Kim differ only in case, key 4 has a NULL name and key 3
    // a NULL memo.
    void SetUp() override
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(folder.filePath(QStringLiteral("members.mdb")));
        ASSERT_TRUE(database.open());
        exec(QStringLiteral("CREATE TABLE 구성원 (번호 INTEGER PRIMARY KEY, 이름 VARCHAR(30), 그룹 INTEGER, "
                            "선택 BOOLEAN, 메모 TEXT)"));
        // victim is never read. HostileTextNeverChangesAStatement checks at its end that the table
        // still exists.
        exec(QStringLiteral("CREATE TABLE victim (a INTEGER)"));
        exec(QStringLiteral("INSERT INTO 구성원 VALUES (1, 'kim', 2, 0, 'a'), (2, 'Kim', 1, 1, 'b'), "
                            "(3, '이영희', 2, 1, NULL), (4, NULL, 1, 0, 'd'), (5, 'Park', 2, 0, 'e')"));
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
    }
    void TearDown() override
    {
        members.Close();
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    // ASSERT inside a void helper returns only from the helper, so a failed statement marks the
    // test failed without stopping the caller.
    void exec(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    // The current record's key, used throughout to tell which record a move landed on.
    qlonglong current() const { return members.FieldValue(QStringLiteral("번호")).toLongLong(); }
    // Starts with First and runs past the end, so it leaves the set on the last record with Eof
    // set. Tests that count signals must allow for these moves.
    QList<qlonglong> walk()
    {
        QList<qlonglong> keys;
        for (members.First(); !members.Eof(); members.Next())
            keys.append(current());
        return keys;
    }

    const QString connection = QStringLiteral("dataset_test");
    QTemporaryDir folder;
    DataSet members;
};

TEST_F(MemberTable, WalksRecordsWithTheCursorFlagsOfTheDataControls)
{
    members.Open();
    EXPECT_EQ(members.RecordCount(), 5);
    EXPECT_EQ(walk(), (QList<qlonglong>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(members.Eof());
    EXPECT_EQ(current(), 5);  // Next at the end stays on the last record

    members.First();
    // Prior on the first record keeps Bof set and stays there.
    EXPECT_TRUE(members.Bof());
    members.Prior();
    EXPECT_TRUE(members.Bof());
    EXPECT_EQ(current(), 1);
    members.Last();
    // Last sets Eof at once and a Prior clears it. RecNo counts from 0, so RecNo 3 holds key 4.
    EXPECT_TRUE(members.Eof());
    members.Prior();
    EXPECT_FALSE(members.Eof());
    EXPECT_EQ(members.RecNo(), 3);
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(members.FieldValue(QStringLiteral("선택")), QVariant(false));  // BOOLEAN comes back as a boolean
    // Key 4's NULL name comes back as a null value.
    EXPECT_TRUE(members.FieldValue(QStringLiteral("이름")).isNull());
    members.Prior();
    EXPECT_EQ(members.FieldValue(QStringLiteral("선택")), QVariant(true));
    EXPECT_EQ(members.FieldValue(QStringLiteral("이름")), QVariant(QStringLiteral("이영희")));
}

TEST_F(MemberTable, UnknownFieldsAndClosedConnectionsAreErrors)
{
    members.Open();
    // Every unknown field throws DataSetError before anything changes, so the position and the
    // filter stay as they were.
    EXPECT_THROW(members.FieldValue(QStringLiteral("없음")), DataSetError);
    EXPECT_THROW(members.SetOrder({QStringLiteral("없음")}), DataSetError);
    EXPECT_THROW(members.SetFilter({{QStringLiteral("없음"), 1}}), DataSetError);
    EXPECT_THROW(members.Locate({QStringLiteral("없음")}, {1}), DataSetError);
    EXPECT_EQ(members.FieldValue(QStringLiteral("이름")), QVariant(QStringLiteral("kim")));  // nothing moved
    EXPECT_TRUE(members.Filter().isEmpty());

    DataSet other;
    other.SetConnection(QStringLiteral("no such connection"));
    other.SetTableName(QStringLiteral("구성원"));
    // Open throws both for a connection name that was never added and for a table the file does
    // not hold. Either way the set stays inactive.
    EXPECT_THROW(other.Open(), DataSetError);
    other.SetConnection(connection);
    other.SetTableName(QStringLiteral("없는표"));
    EXPECT_THROW(other.Open(), DataSetError);
    EXPECT_FALSE(other.Active());
}

// A table as wide as a set reads shows and stores its last column. One
// column wider opens without that column: the set names it as left out,
// and a write to the columns shown keeps its value in the file.
TEST_F(MemberTable, TheWidestTableIsReadAndWrittenAndAWiderOneLeavesItsLastColumnOut)
{
    // Runs once at the limit and once one column past it. Columns are 번호 followed by 열2 and
    // onward, so a table of kMostTableColumns columns ends at 열kMostTableColumns.
    for (const int columns : {DataSet::kMostTableColumns, DataSet::kMostTableColumns + 1}) {
        SCOPED_TRACE(columns);
        const QString table = QStringLiteral("넓은표%1").arg(columns);
        const QString last = QStringLiteral("열%1").arg(columns);
        const QString lastShown = QStringLiteral("열%1").arg(DataSet::kMostTableColumns);
        QStringList definitions{QStringLiteral("번호 INTEGER PRIMARY KEY")};
        for (int column = 2; column <= columns; ++column)
            definitions << QStringLiteral("열%1 TEXT").arg(column);
        exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, definitions.join(u',')));
        const bool wider = columns > DataSet::kMostTableColumns;
        // Only the last column the set can hold gets a value. In the wider table the column past
        // it gets its own value, to check that it survives the set's write.
        exec(QStringLiteral("INSERT INTO %1 (번호, %2) VALUES (1, '보인값')").arg(table, lastShown));
        if (wider)
            exec(QStringLiteral("UPDATE %1 SET %2 = '끝값'").arg(table, last));
        DataSet wide;
        wide.SetConnection(connection);
        wide.SetTableName(table);
        wide.Open();
        // In both rounds the set holds exactly kMostTableColumns fields and ends on the last shown
        // column. Only the wider table reports a left-out field, and HasField does not know that
        // field.
        EXPECT_EQ(wide.FieldNames().size(), DataSet::kMostTableColumns);
        EXPECT_EQ(wide.FieldNames().last(), lastShown);
        EXPECT_EQ(wide.LeftOutFields(), wider ? QStringList{last} : QStringList());
        EXPECT_EQ(wide.HasField(last), !wider);
        EXPECT_EQ(wide.FieldValue(lastShown).toString(), QStringLiteral("보인값"));
        // The checks below show the write stored the new value and left the left-out column's
        // value in the file.
        wide.SetFieldValue(lastShown, QStringLiteral("새값"));
        const auto stored = [&](const QString& column) {
            QSqlQuery query(QSqlDatabase::database(connection, false));
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT %1 FROM %2").arg(column, table)));
            return query.next() ? query.value(0).toString() : QString();
        };
        EXPECT_EQ(stored(lastShown), QStringLiteral("새값"));
        if (wider) {
            EXPECT_EQ(stored(last), QStringLiteral("끝값"));
        }
        wide.Close();
        // Close forgets the left-out names together with the fields.
        EXPECT_TRUE(wide.LeftOutFields().isEmpty());
    }
}

// A table's records show every value as Qt's SQLite driver reads it, its
// type included: whole and broken numbers, nulls, bytes, text in a number
// column, and texts stored as they came: bytes that are no UTF-8, the two
// characters at the top of the plane, a byte-order mark, a character
// beyond the plane.
TEST_F(MemberTable, ShowsEachValueAsTheDriverReadsIt)
{
    // Column f has no declared type, so SQLite keeps every value in its own storage class. The
    // other columns show how declared types treat mismatched values.
    exec(QStringLiteral("CREATE TABLE 값 (a INTEGER, b TEXT, c DOUBLE, d BOOLEAN, e BLOB, f)"));
    // Each column gets a NULL row and then mismatched values: text in an INTEGER column, 2^53 + 1
    // (which no double holds exactly), 1e300, negative zero, the largest 64-bit integer, an empty
    // blob and an empty string.
    const char* const rows[] = {
        "NULL, NULL, NULL, NULL, NULL, NULL",
        "1, 'x', 1.5, 1, x'00ff', 2.0",
        "'abc', 7, 9007199254740993, 0, 'txt', x''",
        "1e300, '한글', -0.0, 'yes', '', 9223372036854775807",
    };
    for (const char* row : rows)
        exec(QStringLiteral("INSERT INTO 값 VALUES (%1)").arg(QLatin1String(row)));
    const char* const texts[] = {"80",       "41c3",     "e4b8",     "eda080",   "f09f9880", "c0af", "eab080eb",
                                 "f4908080", "efbbbf41", "efbfbe41", "efbfbf",   "efbfbd",   "00",   "eab080eab081"};
    for (const char* text : texts)
        exec(QStringLiteral("INSERT INTO 값 (b, f) VALUES (CAST(x'%1' AS TEXT), CAST(x'%1' AS TEXT))").arg(QLatin1String(text)));
    DataSet values;
    values.SetConnection(connection);
    values.SetTableName(QStringLiteral("값"));
    values.Open();
    // The expected values come from the test's own query through the same driver, in _rowid_
    // order, which is the order the set is expected to walk in.
    QSqlQuery driver(QSqlDatabase::database(connection, false));
    ASSERT_TRUE(driver.exec(QStringLiteral("SELECT * FROM 값 ORDER BY _rowid_")));
    int record = 0;
    for (values.First(); !values.Eof(); values.Next(), ++record) {
        ASSERT_TRUE(driver.next());
        for (int field = 0; field < 6; ++field) {
            SCOPED_TRACE(testing::Message() << "record " << record << ", field " << field);
            // A yes/no column shows its stored numbers as yes or no.
            const QVariant read = field == 3 && !driver.value(field).isNull()
                                      ? QVariant(driver.value(field).toLongLong() != 0)
                                      : driver.value(field);
            const QVariant shown = values.FieldValueAt(field);
            // Type, nullness and value are compared separately, so a null of the wrong type fails,
            // and so does an equal value of another type.
            EXPECT_EQ(shown.metaType(), read.metaType());
            EXPECT_EQ(shown.isNull(), read.isNull());
            EXPECT_EQ(shown, read);
        }
    }
    // Four typed rows plus one row per byte string.
    EXPECT_EQ(record, 4 + int(std::size(texts)));
}

TEST_F(MemberTable, LocateComparesTextWithCaseUnlessAskedNot)
{
    members.Open();
    // Without options a match is whole and case-sensitive: Kim finds key 2, KIM finds nothing, and
    // CaseInsensitive finds the first kim in record order, key 1. QVariant() finds the NULL name.
    // The text 3 finds key 3 in the INTEGER column. Text shaped like SQL is matched as a plain
    // value. PartialKey matches a prefix and treats % and _ as ordinary characters.
    const struct {
        QStringList fields;
        QVariantList values;
        DataSet::LocateOptions options;
        qlonglong found;  // 0: not found
    } cases[] = {
        {{QStringLiteral("이름")}, {QStringLiteral("Kim")}, {}, 2},
        {{QStringLiteral("이름")}, {QStringLiteral("KIM")}, {}, 0},
        {{QStringLiteral("이름")}, {QStringLiteral("KIM")}, DataSet::CaseInsensitive, 1},
        {{QStringLiteral("이름")}, {QStringLiteral("Ki")}, {}, 0},  // whole values only
        {{QStringLiteral("이름")}, {QStringLiteral("이영희")}, {}, 3},
        {{QStringLiteral("이름")}, {QVariant()}, {}, 4},
        {{QStringLiteral("그룹"), QStringLiteral("이름")}, {2, QStringLiteral("Park")}, {}, 5},
        {{QStringLiteral("그룹"), QStringLiteral("이름")}, {1, QStringLiteral("Park")}, {}, 0},
        {{QStringLiteral("번호")}, {QStringLiteral("3")}, {}, 3},  // typed text meets a number
        {{QStringLiteral("선택")}, {true}, {}, 2},
        {{QStringLiteral("이름")}, {QStringLiteral("kim' OR '1'='1")}, {}, 0},
        // A partial key: the field begins with the value, literally and with
        // case unless asked not to.
        {{QStringLiteral("이름")}, {QStringLiteral("Ki")}, DataSet::PartialKey, 2},
        {{QStringLiteral("이름")}, {QStringLiteral("ki")}, DataSet::PartialKey, 1},
        {{QStringLiteral("이름")}, {QStringLiteral("KI")}, DataSet::PartialKey, 0},
        {{QStringLiteral("이름")}, {QStringLiteral("KI")}, DataSet::PartialKey | DataSet::CaseInsensitive, 1},
        {{QStringLiteral("이름")}, {QStringLiteral("이")}, DataSet::PartialKey, 3},
        {{QStringLiteral("이름")}, {QStringLiteral("%")}, DataSet::PartialKey, 0},
        {{QStringLiteral("이름")}, {QStringLiteral("_im")}, DataSet::PartialKey, 0},
        {{QStringLiteral("메모")}, {QString()}, DataSet::PartialKey, 1},  // an empty key: the first non-null
    };
    for (const auto& c : cases) {
        // Each case starts on the last record. A miss must leave the set there, which is why the
        // expected key falls back to 5.
        members.Last();
        const std::string trace = c.values.first().toString().toStdString();
        EXPECT_EQ(members.Locate(c.fields, c.values, c.options), c.found != 0) << trace;
        EXPECT_EQ(current(), c.found != 0 ? c.found : 5) << trace;
    }
    // Two fields with one value is a mismatch and throws.
    EXPECT_THROW(members.Locate({QStringLiteral("이름"), QStringLiteral("그룹")}, {QStringLiteral("kim")}), DataSetError);
}

TEST_F(MemberTable, FilterAndOrderWorkOnTheHeldRows)
{
    members.Open();
    members.Last();
    members.SetFilter({{QStringLiteral("그룹"), 2}});
    EXPECT_EQ(members.RecNo(), 0);  // a new filter starts at the first record
    EXPECT_EQ(walk(), (QList<qlonglong>{1, 3, 5}));

    members.SetOrder({QStringLiteral("이름")});
    EXPECT_EQ(walk(), (QList<qlonglong>{5, 1, 3}));  // code point order: Latin capitals, small, then Hangul

    members.SetFilter({{QStringLiteral("선택"), true}});
    // A BOOLEAN filter on true matches keys 2 and 3.
    EXPECT_EQ(walk(), (QList<qlonglong>{2, 3}));

    // All pairs must hold: group 1 and not selected leaves only key 4.
    members.SetFilter({{QStringLiteral("그룹"), 1}, {QStringLiteral("선택"), false}});
    EXPECT_EQ(walk(), (QList<qlonglong>{4}));

    // The value is compared whole, so SQL-shaped text matches no name. The empty set has both Bof
    // and Eof set, and its fields read as null.
    members.SetFilter({{QStringLiteral("이름"), QStringLiteral("Kim' OR 1=1 --")}});
    EXPECT_TRUE(members.IsEmpty());
    EXPECT_TRUE(members.Bof() && members.Eof());
    EXPECT_TRUE(members.FieldValue(QStringLiteral("이름")).isNull());

    members.SetFilter({});
    members.SetOrder({QStringLiteral("그룹"), QStringLiteral("이름")});
    EXPECT_EQ(walk(), (QList<qlonglong>{4, 2, 5, 1, 3}));  // null name first within group 1

    // Filter and order set while closed apply when the set opens.
    members.Close();
    // The group is given as text yet still matches the INTEGER column. The order kept from before
    // Close puts the NULL name first, giving keys 4 and then 2.
    members.SetFilter({{QStringLiteral("그룹"), QStringLiteral("1")}});
    members.Open();
    EXPECT_EQ(walk(), (QList<qlonglong>{4, 2}));
}

// What a grid needs: the rows as shown, read without moving, and a move to
// the row the user picks.
TEST_F(MemberTable, GridsReadRowsInPlaceAndPickARow)
{
    EXPECT_TRUE(members.RecordValue(0, QStringLiteral("이름")).isNull());  // closed: no records
    members.Open();
    members.SetFilter({{QStringLiteral("그룹"), 2}});
    members.SetOrder({QStringLiteral("이름")});
    // Reading rows by position must neither move the set nor tell listeners anything.
    QSignalSpy changed(&members, &DataSet::dataChanged);
    // Group 2 ordered by name gives Park (5), kim (1) and 이영희 (3). Rows 3 and -1 lie outside and
    // read as null.
    EXPECT_EQ(members.RecordValue(0, QStringLiteral("번호")).toLongLong(), 5);
    EXPECT_EQ(members.RecordValue(2, QStringLiteral("이름")).toString(), QStringLiteral("이영희"));
    EXPECT_TRUE(members.RecordValue(3, QStringLiteral("이름")).isNull());
    EXPECT_TRUE(members.RecordValue(-1, QStringLiteral("이름")).isNull());
    EXPECT_THROW(members.RecordValue(0, QStringLiteral("없음")), DataSetError);
    EXPECT_EQ(members.RecNo(), 0);
    EXPECT_EQ(changed.size(), 0);

    // SetRecNo moves the set and sends one notice. Asking for the same row again, or for rows
    // outside 0 to 2, is ignored without a notice.
    members.SetRecNo(2);
    EXPECT_EQ(current(), 3);
    EXPECT_FALSE(members.Bof() || members.Eof());
    EXPECT_EQ(changed.size(), 1);
    members.SetRecNo(2);
    members.SetRecNo(3);
    members.SetRecNo(-1);
    EXPECT_EQ(members.RecNo(), 2);
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(MemberTable, BookmarksSurviveMovesButNotFilteringOutOrReopening)
{
    members.Open();
    members.Locate({QStringLiteral("번호")}, {3});
    // The bookmark names key 3's record, not its position, so it still finds that record after the
    // order changes.
    const DataSetBookmark mark = members.GetBookmark();
    members.SetOrder({QStringLiteral("이름")});
    members.First();
    ASSERT_TRUE(members.GotoBookmark(mark));
    EXPECT_EQ(current(), 3);

    members.SetFilter({{QStringLiteral("그룹"), 1}});
    // Group 1 hides key 3, so the bookmark fails.
    EXPECT_FALSE(members.GotoBookmark(mark));
    EXPECT_EQ(current(), 4);  // stays where it was: on the first of the filtered records
    members.SetFilter({});
    // With the filter cleared, the record is reachable again.
    EXPECT_TRUE(members.GotoBookmark(mark));

    members.Close();
    members.Open();
    // A reopened set rejects earlier bookmarks, and a default bookmark never matches.
    EXPECT_FALSE(members.GotoBookmark(mark));
    EXPECT_FALSE(members.GotoBookmark(DataSetBookmark()));
}

TEST_F(MemberTable, TellsItsListenersOfOpeningClosingAndMoving)
{
    QSignalSpy active(&members, &DataSet::activeChanged);
    QSignalSpy changed(&members, &DataSet::dataChanged);
    QSignalSpy moved(&members, &DataSet::currentMoved);
    QSignalSpy records(&members, &DataSet::recordsChanged);
    members.Open();
    // Open sends activeChanged(true), one dataChanged and one recordsChanged.
    ASSERT_EQ(active.size(), 1);
    EXPECT_TRUE(active.takeFirst().at(0).toBool());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(records.size(), 1);

    // A move names the new current record and is no change of the records.
    members.Next();
    members.Next();
    // Each move adds one dataChanged and one currentMoved carrying the new RecNo. The second Next
    // lands on 2.
    EXPECT_EQ(changed.size(), 3);
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved.at(1).at(0).toInt(), 2);
    EXPECT_EQ(records.size(), 1);
    members.Locate({QStringLiteral("번호")}, {3});  // already there: no move, no notice
    // A key that is not found leaves the set where it is, again without a notice.
    members.Locate({QStringLiteral("번호")}, {99});
    EXPECT_EQ(changed.size(), 3);
    // A new order is a new list of records, so dataChanged and recordsChanged fire but
    // currentMoved does not.
    members.SetOrder({QStringLiteral("이름")});
    EXPECT_EQ(changed.size(), 4);
    EXPECT_EQ(records.size(), 2);
    EXPECT_EQ(moved.size(), 2);

    // A long walk with the controls disabled tells them once at the end,
    // as the move it is.
    members.DisableControls();
    members.DisableControls();
    walk();
    members.EnableControls();
    EXPECT_EQ(changed.size(), 4);
    members.EnableControls();
    EXPECT_EQ(changed.size(), 5);
    EXPECT_EQ(moved.size(), 3);
    EXPECT_EQ(records.size(), 2);
    // A disable and enable with nothing in between sends nothing.
    members.DisableControls();
    members.EnableControls();
    EXPECT_EQ(changed.size(), 5);

    // Close sends activeChanged(false).
    members.Close();
    ASSERT_EQ(active.size(), 1);
    EXPECT_FALSE(active.takeFirst().at(0).toBool());
}

// User text reaches a statement only as a bound value or a checked, quoted
// name; neither can change what the statement does.
TEST_F(MemberTable, HostileTextNeverChangesAStatement)
{
    DataSet query;
    query.SetConnection(connection);
    // The ? is a bound value, so the quote and semicolon stay part of the compared text. No member
    // has that name.
    query.SetQuery(QStringLiteral("SELECT 번호 FROM 구성원 WHERE 이름 = ?"), {QStringLiteral("x'; DROP TABLE victim; --")});
    query.Open();
    EXPECT_TRUE(query.IsEmpty());
    query.Close();
    // The same statement bound to an ordinary value finds Kim.
    query.SetQuery(QStringLiteral("SELECT 번호 FROM 구성원 WHERE 이름 = ?"), {QStringLiteral("Kim")});
    query.Open();
    EXPECT_EQ(query.RecordCount(), 1);

    DataSet table;
    table.SetConnection(connection);
    // Table names carrying statement text open no table and throw DataSetError. A bracketed name
    // fails the name check itself with SqlNameError.
    table.SetTableName(QStringLiteral("victim; DROP TABLE victim"));
    EXPECT_THROW(table.Open(), DataSetError);
    table.SetTableName(QStringLiteral("victim\" WHERE 0; DROP TABLE victim; --"));
    EXPECT_THROW(table.Open(), DataSetError);
    table.SetTableName(QStringLiteral("[victim]"));
    EXPECT_THROW(table.Open(), SqlNameError);

    // victim is still there, so none of the text ran as a statement.
    EXPECT_TRUE(QSqlDatabase::database(connection, false).tables().contains(QStringLiteral("victim")));
}

}  // namespace

namespace {

TEST_F(MemberTable, WritesAndDeletesTheCurrentRecordByItsKey)
{
    // An order set before Open applies at Open. Ordered by name, Kim (2) is followed by Park (5),
    // as the delete below expects.
    members.SetOrder({QStringLiteral("이름")});
    members.Open();
    // FieldSize gives the declared VARCHAR size.
    EXPECT_EQ(members.FieldSize(QStringLiteral("이름")), 30);
    EXPECT_EQ(members.FieldSize(QStringLiteral("메모")), 0) << "TEXT declares no size";

    ASSERT_TRUE(members.Locate({QStringLiteral("번호")}, {3}));
    // Writes to the current record show at once through FieldValue.
    members.SetFieldValue(QStringLiteral("메모"), QStringLiteral("새 메모"));
    members.SetFieldValue(QStringLiteral("선택"), false);
    EXPECT_EQ(members.FieldValue(QStringLiteral("메모")).toString(), QStringLiteral("새 메모"));
    EXPECT_EQ(members.FieldValue(QStringLiteral("선택")), QVariant(false));
    // A record elsewhere is written where it stands; the current one stays.
    const int other = members.RecNo() == 0 ? 1 : 0;
    members.SetRecordValue(other, QStringLiteral("메모"), QStringLiteral("옆 메모"));
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(members.RecordValue(other, QStringLiteral("메모")).toString(), QStringLiteral("옆 메모"));
    // RecordCount is one past the last row, so writing there throws.
    EXPECT_THROW(members.SetRecordValue(members.RecordCount(), QStringLiteral("메모"), QString()), DataSetError);

    // The deleted record's follower becomes current, in the set's order.
    ASSERT_TRUE(members.Locate({QStringLiteral("번호")}, {2}));
    const int position = members.RecNo();
    members.Delete();
    EXPECT_EQ(members.RecordCount(), 4);
    EXPECT_EQ(members.RecNo(), position);
    EXPECT_EQ(current(), 5) << "Kim was followed by Park";
    members.Last();
    members.Delete();
    // Deleting the last row leaves the set on the new last row.
    EXPECT_EQ(members.RecNo(), members.RecordCount() - 1) << "deleting the last record stands on the new last";

    // What the table holds now, read afresh.
    members.Close();
    members.SetOrder({QStringLiteral("번호")});
    // Reopened in key order. Key 2 was deleted, and so was key 3, the last by name, since the NULL
    // name sorts first and Hangul after Latin. That leaves 1, 4 and 5.
    members.Open();
    EXPECT_EQ(walk(), (QList<qlonglong>{1, 4, 5}));
    ASSERT_TRUE(members.Locate({QStringLiteral("번호")}, {3}) == false);
}

TEST_F(MemberTable, WritesNeedATableKeyAndACurrentRecord)
{
    exec(QStringLiteral("CREATE TABLE keyless (a VARCHAR(5))"));
    exec(QStringLiteral("INSERT INTO keyless VALUES ('x')"));
    DataSet keyless;
    keyless.SetConnection(connection);
    keyless.SetTableName(QStringLiteral("keyless"));
    keyless.Open();
    // keyless has no primary key, so the write throws and the value stays x.
    EXPECT_THROW(keyless.SetFieldValue(QStringLiteral("a"), QStringLiteral("y")), DataSetError);
    EXPECT_EQ(keyless.FieldValue(QStringLiteral("a")).toString(), QStringLiteral("x"));

    DataSet statement;
    statement.SetConnection(connection);
    statement.SetQuery(QStringLiteral("SELECT * FROM 구성원"));
    statement.Open();
    // A set opened from a query has no table to write to: Delete throws and FieldSize reports 0.
    EXPECT_THROW(statement.Delete(), DataSetError);
    EXPECT_EQ(statement.FieldSize(QStringLiteral("이름")), 0);

    members.SetFilter({{QStringLiteral("그룹"), 9}});
    members.Open();
    // Group 9 matches nothing, so there is no current record to delete.
    EXPECT_THROW(members.Delete(), DataSetError) << "no current record";
}

}  // namespace

namespace {

// Two copies of the program on one file, each with its connection and its
// set, each showing the values it read at opening. A write stores a value
// only while the file still holds the one its set shows: an edit never
// overwrites the other copy's unasked, and edits of different fields both
// stand.
class TwoCopies : public MemberTable {
protected:
    // members uses the fixture's connection and theirs a second connection to the same file. Keys
    // 6 and 7 are added, and a trigger counts every UPDATE on 구성원 from either connection. Both
    // sets open in key order and read row 0, as a shown grid would.
    void SetUp() override
    {
        MemberTable::SetUp();
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherConnection);
        other.setDatabaseName(folder.filePath(QStringLiteral("members.mdb")));
        ASSERT_TRUE(other.open());
        exec(QStringLiteral("INSERT INTO 구성원 VALUES (6, '육', 1, 0, 'f'), (7, '칠', 1, 0, 'g')"));
        exec(QStringLiteral("CREATE TABLE writes (n INTEGER)"));
        exec(QStringLiteral("INSERT INTO writes VALUES (0)"));
        exec(QStringLiteral("CREATE TRIGGER counted AFTER UPDATE ON 구성원 BEGIN UPDATE writes SET n = n + 1; END"));
        theirs.SetConnection(otherConnection);
        theirs.SetTableName(QStringLiteral("구성원"));
        for (DataSet* set : {&members, &theirs}) {
            set->SetOrder({QStringLiteral("번호")});
            set->Open();
            set->RecordValue(0, QStringLiteral("이름"));  // shown, so read
        }
    }
    void TearDown() override
    {
        // theirs is closed before its connection is removed, then the fixture's own teardown runs.
        theirs.Close();
        QSqlDatabase::database(otherConnection, false).close();
        QSqlDatabase::removeDatabase(otherConnection);
        MemberTable::TearDown();
    }
    // Reads one field straight from the file by key, with the field name quoted by QuoteSqlName. A
    // missing record returns the text (없음), so a deleted row compares equal to that marker.
    QVariant stored(qlonglong key, const QString& field)
    {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        query.prepare(QStringLiteral("SELECT %1 FROM 구성원 WHERE 번호 = ?").arg(QuoteSqlName(field)));
        query.addBindValue(key);
        EXPECT_TRUE(query.exec());
        return query.next() ? query.value(0) : QVariant(QStringLiteral("(없음)"));
    }
    // The trigger's count of UPDATE statements so far.
    int writes()
    {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT n FROM writes")) && query.next());
        return query.value(0).toInt();
    }

    const QString otherConnection = QStringLiteral("dataset_test_other_copy");
    DataSet theirs;
};

TEST_F(TwoCopies, AWriteNeverOverwritesTheOtherCopysUnasked)
{
    enum class Ending { Stored, Changed, Deleted };
    struct Case {
        const char* name;
        qlonglong key;
        const char* theirField;  // nullptr: the other copy deletes the record
        const char* theirValue;
        const char* field;
        const char* mine;
        Ending ending;
        const char* stored;  // the field's value in the file afterwards
        int writes;          // writes of both copies together
    };
    // The same field is refused as Changed and theirs stands. Another field lets both writes
    // stand, two in all. For the same value only theirs writes, and mine is accepted without a
    // second UPDATE. The deleted record reports Deleted and writes nothing. Nothing changed stores
    // e, which is already there, with no UPDATE.
    const Case cases[] = {
        {"the same field", 1, "메모", "그쪽 메모", "메모", "이쪽 메모", Ending::Changed, "그쪽 메모", 1},
        {"another field", 2, "이름", "그쪽 이름", "메모", "이쪽 메모", Ending::Stored, "이쪽 메모", 2},
        {"the same value", 3, "메모", "같은 메모", "메모", "같은 메모", Ending::Stored, "같은 메모", 1},
        {"a deleted record", 4, nullptr, nullptr, "메모", "이쪽 메모", Ending::Deleted, "(없음)", 0},
        {"nothing changed", 5, nullptr, nullptr, "메모", "e", Ending::Stored, "e", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = writes();
        // Keys 1 to 4 sit at rows 0 to 3. Once key 4 is deleted in its case, key 5 moves up to row
        // 3, hence the extra minus one for keys above 4.
        const int position = static_cast<int>(c.key) - 1 - (c.key > 4);  // record 4 goes in its case
        const QString field = QString::fromUtf8(c.field);
        // The other copy acts first, writing a field or deleting the record. The nothing-changed
        // case does neither.
        if (c.theirField != nullptr) {
            theirs.SetRecordValue(position, QString::fromUtf8(c.theirField), QString::fromUtf8(c.theirValue));
        } else if (c.ending == Ending::Deleted) {
            theirs.SetRecNo(position);
            theirs.Delete();
        }
        const int count = members.RecordCount();
        try {
            // members still holds what it read at Open, and its write is checked against what the
            // file holds now.
            members.SetRecordValue(position, field, QString::fromUtf8(c.mine));
            EXPECT_EQ(c.ending, Ending::Stored);
            EXPECT_EQ(members.RecordValue(position, field).toString(), QString::fromUtf8(c.stored));
        } catch (const DataSetConflict& conflict) {
            if (c.ending == Ending::Changed) {
                EXPECT_EQ(conflict.ConflictKind(), DataSetConflict::Kind::Changed);
                ASSERT_EQ(conflict.Values().size(), 1);
                EXPECT_EQ(conflict.Values()[0].field, field);
                EXPECT_EQ(conflict.Values()[0].stored.toString(), QString::fromUtf8(c.stored));
                EXPECT_EQ(conflict.Values()[0].wanted.toString(), QString::fromUtf8(c.mine));
                EXPECT_TRUE(QString::fromStdString(conflict.what()).contains(QStringLiteral("다른 창이나 다른 사용자")));
                EXPECT_EQ(members.RecordValue(position, field).toString(), QString::fromUtf8(c.stored))
                    << "the set shows what is stored now";
                // A Changed conflict keeps the row in the set.
                EXPECT_EQ(members.RecordCount(), count);
            } else {
                EXPECT_EQ(c.ending, Ending::Deleted);
                EXPECT_EQ(conflict.ConflictKind(), DataSetConflict::Kind::Deleted);
                EXPECT_EQ(members.RecordCount(), count - 1) << "the record left the set";
            }
        }
        EXPECT_EQ(stored(c.key, field).toString(), QString::fromUtf8(c.stored));
        EXPECT_EQ(writes() - before, c.writes);
    }
    // The other copy's name stands beside this copy's memo, and shows here.
    EXPECT_EQ(stored(2, QStringLiteral("이름")).toString(), QStringLiteral("그쪽 이름"));
    // Row 1 is key 2. After its own memo write, members shows the other copy's name as well.
    EXPECT_EQ(members.RecordValue(1, QStringLiteral("이름")).toString(), QStringLiteral("그쪽 이름"));
}

// After a refusal the set shows the stored value, so the same write again
// is the user's considered overwrite; a write over many records stores over
// whatever the file holds, and a record gone is still reported.
TEST_F(TwoCopies, ARefusedWriteTriedAgainAndAWriteWithoutCheck)
{
    // Once refused, members shows the other copy's memo, so the identical second write matches the
    // file and is stored.
    theirs.SetRecordValue(0, QStringLiteral("메모"), QStringLiteral("그쪽"));
    EXPECT_THROW(members.SetRecordValue(0, QStringLiteral("메모"), QStringLiteral("이쪽")), DataSetConflict);
    members.SetRecordValue(0, QStringLiteral("메모"), QStringLiteral("이쪽"));
    EXPECT_EQ(stored(1, QStringLiteral("메모")).toString(), QStringLiteral("이쪽"));

    theirs.SetRecordValue(1, QStringLiteral("선택"), false);
    // WriteCheck::None skips the comparison and stores true over the other copy's false, read back
    // as 1.
    members.SetRecordValue(1, QStringLiteral("선택"), true, DataSet::WriteCheck::None);
    EXPECT_EQ(stored(2, QStringLiteral("선택")).toInt(), 1);
    EXPECT_EQ(members.RecordValue(1, QStringLiteral("선택")), QVariant(true));

    theirs.SetRecNo(2);
    theirs.Delete();
    // Even without the check, a deleted record throws DataSetConflict and leaves members, taking
    // it from 7 rows to 6.
    EXPECT_THROW(members.SetRecordValue(2, QStringLiteral("선택"), true, DataSet::WriteCheck::None), DataSetConflict);
    EXPECT_EQ(members.RecordCount(), 6);
}

}  // namespace
