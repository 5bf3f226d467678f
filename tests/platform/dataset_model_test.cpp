/*
 * Drives a DataSetModel over a DataSet backed by a SQLite file and checks that the two stay in
 * step. Rows and columns come from the set's records and from the named fields. A reset is
 * signalled only when the set's list of records changes. Moves of the current record travel both
 * ways between the set and a bound QTableView or QComboBox. Cell edits made through an editable
 * model are written through the set, and conflicts are settled through ScriptedMessages. Each
 * ProductGrid test opens a fresh file under a fixed connection name in SetUp and removes that
 * connection in TearDown.
 */
#include "platform/dataset_model.h"
#include "tests/support/scripted_messages.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Five products of two types, shown by code.
class ProductGrid : public testing::Test {
protected:
    // The table must be created and filled before products.Open, which needs both the named
    // connection and TA130 to exist. With no order set, the rows come back in stored order: B-2,
    // A-1, C-3, D-4, A-5.
    void SetUp() override
    {
        // A named connection keeps this database apart from the default connection and from the
        // second connections that later tests add.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // The file lives in the QTemporaryDir, so every test starts from an empty database.
        database.setDatabaseName(folder.filePath(QStringLiteral("grid.mdb")));
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE TA130 (LABL_NOXX INTEGER, TYPE_NOXX INTEGER, "
                                              "LABL_NAME VARCHAR(30), LABL_NUMS INTEGER)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO TA130 VALUES (1, 1, 'B-2', 2), (2, 2, 'A-1', 1), "
                                              "(3, 1, 'C-3', 3), (4, 2, 'D-4', 4), (5, 1, 'A-5', 5)")));
        products.SetConnection(connection);
        products.SetTableName(QStringLiteral("TA130"));
        products.Open();
    }
    // The set is closed before its connection. The handle from database(connection, false) is a
    // temporary that is gone before removeDatabase runs, so no live QSqlDatabase object still
    // holds the connection at removal.
    void TearDown() override
    {
        products.Close();
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    // Reads a column through the model's data() with the display role, so the list is what a view
    // would show. The loop bound comes from the model, so a closed set gives an empty list.
    static QStringList column(const QAbstractItemModel& model, int col = 0)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.data(model.index(row, col)).toString();
        return values;
    }
    // Reads the set's current record rather than the widget, so tests can check that a pick in a
    // view or combo box moved the set.
    QString currentCode() const { return products.FieldValue(QStringLiteral("LABL_NAME")).toString(); }

    const QString connection = QStringLiteral("dataset_model_test");
    QTemporaryDir folder;
    // Declared after folder, so it is destroyed before the temporary folder goes away.
    DataSet products;
};

TEST_F(ProductGrid, RowsFollowTheSetsFilterAndOrder)
{
    // Each pair maps a set field to its header text, and the model gets one column per pair in
    // this order. The model has two columns here while the table has four.
    DataSetModel model(products, {{QStringLiteral("LABL_NAME"), QStringLiteral("제품코드")},
                                  {QStringLiteral("LABL_NUMS"), QStringLiteral("라벨수")}});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("제품코드"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("라벨수"));
    EXPECT_EQ(column(model), (QStringList{"B-2", "A-1", "C-3", "D-4", "A-5"}));
    // LABL_NUMS is an INTEGER column and its cells are right-aligned. The mask ignores the
    // vertical alignment bits.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);

    // Counting starts here, and both calls below change the list, giving two resets. The filter
    // TYPE_NOXX = 1 keeps keys 1, 3 and 5, and ordering by LABL_NAME then gives A-5, B-2, C-3.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    products.SetFilter({{QStringLiteral("TYPE_NOXX"), 1}});
    products.SetOrder({QStringLiteral("LABL_NAME")});
    EXPECT_EQ(column(model), (QStringList{"A-5", "B-2", "C-3"}));
    EXPECT_EQ(column(model, 1), (QStringList{"5", "2", "3"}));
    EXPECT_EQ(resets.size(), 2);
    products.Next();  // a move keeps the rows
    EXPECT_EQ(resets.size(), 2);

    // A closed set holds no records, and the model reports no rows rather than stale ones.
    products.Close();
    EXPECT_EQ(model.rowCount(), 0);
}

// The model reads its cells from the set; it starts again only when the
// list of records changes, not when a filter or order leaves it as it was.
TEST_F(ProductGrid, OnlyANewListOfRecordsResetsTheModel)
{
    DataSetModel model(products, {{QStringLiteral("LABL_NAME"), QStringLiteral("제품코드")}});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Ordering by LABL_NOXX reproduces the stored order, so no reset follows. The first filter
    // narrows the list to one record and resets once. The identical second filter leaves the list
    // as it was, so the total stays at 1.
    products.SetOrder({QStringLiteral("LABL_NOXX")});  // the stored order
    products.SetFilter({{QStringLiteral("LABL_NAME"), QStringLiteral("B-2")}});
    products.SetFilter({{QStringLiteral("LABL_NAME"), QStringLiteral("B-2")}});
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(column(model), (QStringList{"B-2"}));

    // Clearing the filter brings all five records back, and ordering by name reorders them. These
    // are two changed lists, so 1 + 2 = 3 resets.
    products.SetFilter({});
    products.SetOrder({QStringLiteral("LABL_NAME")});
    EXPECT_EQ(resets.size(), 3);
    EXPECT_EQ(column(model), (QStringList{"A-1", "A-5", "B-2", "C-3", "D-4"}));

    products.Close();
    EXPECT_EQ(model.rowCount(), 0);
    // With no rows, an index past the end yields an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
    products.Open();  // read afresh: the same records, new values maybe
    // Close and Open each count as a new list, so 3 + 2 = 5, even though the same records are read
    // back.
    EXPECT_EQ(resets.size(), 5);
    EXPECT_EQ(column(model), (QStringList{"A-1", "A-5", "B-2", "C-3", "D-4"}));
}

TEST_F(ProductGrid, ViewAndSetFollowEachOther)
{
    DataSetModel model(products, {{QStringLiteral("LABL_NAME"), QStringLiteral("제품코드")}});
    QTableView view;
    // Binding puts the view on the set's current record, which after Open is record 0.
    model.BindView(view);
    EXPECT_EQ(view.currentIndex().row(), 0);

    // Locate moves the set. D-4 sits at row 3 in stored order, and the view follows there and
    // selects the whole row.
    products.Locate({QStringLiteral("LABL_NAME")}, {QStringLiteral("D-4")});
    EXPECT_EQ(view.currentIndex().row(), 3);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(3, {}));

    view.setCurrentIndex(model.index(1, 0));  // the user picks a row
    // A-1 is row 1 in stored order, so the view's current index has moved the set.
    EXPECT_EQ(currentCode(), "A-1");

    // A new filter puts the set on its first record; the view's reset does
    // not move it elsewhere.
    products.SetFilter({{QStringLiteral("TYPE_NOXX"), 1}});
    EXPECT_EQ(products.RecNo(), 0);
    EXPECT_EQ(view.currentIndex().row(), 0);
    // TYPE_NOXX = 7 matches nothing, so the view is left with no current index and no selection.
    products.SetFilter({{QStringLiteral("TYPE_NOXX"), 7}});
    EXPECT_FALSE(view.currentIndex().isValid());
    EXPECT_FALSE(view.selectionModel()->hasSelection());
}

TEST_F(ProductGrid, ComboBoxAndSetFollowEachOther)
{
    DataSetModel model(products, {{QStringLiteral("LABL_NAME"), QStringLiteral("제품코드")}});
    // Moving to the last record before binding shows that the combo box takes its current item
    // from the set, opening on A-5 rather than on its first item.
    products.Last();
    QComboBox combo;
    model.BindComboBox(combo);
    EXPECT_EQ(combo.currentText(), "A-5");
    EXPECT_EQ(combo.count(), 5);

    // Index 2 is C-3 in stored order, and the pick moves the set.
    combo.setCurrentIndex(2);
    EXPECT_EQ(currentCode(), "C-3");
    products.First();
    EXPECT_EQ(combo.currentIndex(), 0);

    // Record 4 is A-5, of type 1. The type-2 filter keeps A-1 and D-4 and puts the set on the
    // first of them, and the combo box follows.
    products.SetRecNo(4);
    products.SetFilter({{QStringLiteral("TYPE_NOXX"), 2}});
    EXPECT_EQ(currentCode(), "A-1");
    EXPECT_EQ(combo.currentText(), "A-1");
    products.Close();
    // Closing the set empties the combo box.
    EXPECT_EQ(combo.count(), 0);
}

// An editable grid writes what the user typed into the record's row of the
// table; a read-only one, or a value the database refuses, changes nothing.
TEST_F(ProductGrid, EditableGridsWriteCellsIntoTheirRecords)
{
    {
        // A second table on the same connection. It has a primary key, which writes need, and a
        // NOT NULL column for the refused write.
        QSqlQuery query(QSqlDatabase::database(connection, false));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE codes (id INTEGER PRIMARY KEY, code VARCHAR(10) NOT NULL)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO codes VALUES (1, 'a'), (2, 'b')")));
    }
    DataSet codes;
    codes.SetConnection(connection);
    codes.SetTableName(QStringLiteral("codes"));
    codes.Open();
    DataSetModel model(codes, {{QStringLiteral("code"), QStringLiteral("코드")}});
    // A new model is read-only: there is no editable flag, and setData returns false without
    // touching the set.
    EXPECT_FALSE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(1, 0), QStringLiteral("x")));

    model.SetEditable(true);
    EXPECT_TRUE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
    // Row 1 is id 2. The write stores x there and also makes that row the set's current record.
    EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("x")));
    EXPECT_EQ(column(model), (QStringList{"a", "x"}));
    EXPECT_EQ(codes.RecNo(), 1) << "the edited row is the current record";

    // Collects every message shown while it lives in Shown, and answers any questions from
    // Answers.
    ScriptedMessages messages;
    // An invalid QVariant stands for NULL, which the NOT NULL column refuses. setData returns
    // false, one message is shown and the cell keeps x.
    EXPECT_FALSE(model.setData(model.index(0, 0), QVariant())) << "NOT NULL refuses an empty value";
    EXPECT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(column(model), (QStringList{"a", "x"}));

    // Reopening rereads the table, so x is what the file holds and not just what the set
    // remembered.
    codes.Close();
    codes.Open();
    EXPECT_EQ(column(model), (QStringList{"a", "x"})) << "read back from the file";
}

// Another copy of the program on the same file changed or deleted the
// record in the meantime: the user is told what is stored now and decides,
// and a record gone is reported, never taken as written. A cell left as it
// was writes nothing.
TEST_F(ProductGrid, AnEditAnotherCopyForestalledIsSettledWithTheUser)
{
    // A second connection to the same file plays the other copy of the program.
    const QString otherConnection = QStringLiteral("dataset_model_other_copy");
    {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE codes (id INTEGER PRIMARY KEY, code VARCHAR(10))")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO codes VALUES (1, 'a'), (2, 'b'), (3, 'c'), (4, NULL)")));
        // The trigger counts UPDATE statements on codes, so the test can tell whether a setData
        // wrote anything.
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE writes (n INTEGER)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO writes VALUES (0)")));
        ASSERT_TRUE(query.exec(
            QStringLiteral("CREATE TRIGGER counted AFTER UPDATE ON codes BEGIN UPDATE writes SET n = n + 1; END")));
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherConnection);
        other.setDatabaseName(folder.filePath(QStringLiteral("grid.mdb")));
        ASSERT_TRUE(other.open());
    }
    // Runs a statement on the other connection and returns the first column of its first row, or
    // an empty string when there is no row.
    const auto run = [&](const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(otherConnection, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        return query.next() ? query.value(0).toString() : QString();
    };
    {
        DataSet codes;
        codes.SetConnection(connection);
        codes.SetTableName(QStringLiteral("codes"));
        codes.Open();
        DataSetModel model(codes, {{QStringLiteral("code"), QStringLiteral("코드")}});
        model.SetEditable(true);
        ScriptedMessages messages;
        EXPECT_EQ(column(model), (QStringList{"a", "b", "c", ""})) << "shown, so read";

        // Each case gives the other copy's statement, the answer to the message, setData's
        // expected result, the value left in the file and the value the grid then shows.
        struct Case {
            const char* name;
            int row;
            const char* other;  // what the other copy runs
            MessageAnswer answer;
            bool result;
            const char* stored;
            const char* shown;
        };
        // In overwrite, Yes stores x over A. In keep theirs, No leaves B and the grid shows B. In
        // deleted, only Ok is offered, setData fails, nothing is stored and the row leaves the
        // grid, so its shown value is never checked.
        const Case cases[] = {
            {"overwrite", 0, "UPDATE codes SET code = 'A' WHERE id = 1", MessageAnswer::Yes, true, "x", "x"},
            {"keep theirs", 1, "UPDATE codes SET code = 'B' WHERE id = 2", MessageAnswer::No, true, "B", "B"},
            {"deleted", 2, "DELETE FROM codes WHERE id = 3", MessageAnswer::Ok, false, "", "-"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            messages.Shown.clear();
            messages.Answers = {c.answer};
            // Rows are counted before the other copy acts, so the deleted case can check that
            // exactly one row went.
            const int rows = model.rowCount();
            run(QString::fromUtf8(c.other));
            EXPECT_EQ(model.setData(model.index(c.row, 0), QStringLiteral("x")), c.result);
            ASSERT_EQ(messages.Shown.size(), 1u);
            const ShownMessage& shown = messages.Shown[0];
            // A Yes/No choice is offered only when the record still exists. A deleted record gets
            // Ok alone.
            EXPECT_EQ(shown.Buttons, c.result ? MessageButtons::YesNo : MessageButtons::Ok);
            EXPECT_TRUE(shown.Text.contains(QStringLiteral("다른 창이나 다른 사용자"))) << shown.Text.toStdString();
            EXPECT_EQ(run(QStringLiteral("SELECT code FROM codes WHERE id = %1").arg(c.row + 1)),
                      QString::fromUtf8(c.stored));
            if (c.result)
                EXPECT_EQ(model.data(model.index(c.row, 0)).toString(), QString::fromUtf8(c.shown));
            else
                EXPECT_EQ(model.rowCount(), rows - 1) << "the record left the grid";
        }
        // Shown is cleared for each case, so after the loop it holds the deleted case's message.
        EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("고친 내용은 저장되지 않았습니다")));

        // Row 0 already holds x. Row 2 is id 4, since id 3 left, and it holds NULL, shown as empty
        // text. Writing what each cell already shows must leave the trigger's count unchanged.
        const QString writes = run(QStringLiteral("SELECT n FROM writes"));
        EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("x")));
        EXPECT_TRUE(model.setData(model.index(2, 0), QString())) << "empty text over no value";
        EXPECT_EQ(run(QStringLiteral("SELECT n FROM writes")), writes);
        // The NULL is still a NULL. Empty text over no value counts as no change and is not stored
        // as an empty string.
        EXPECT_EQ(run(QStringLiteral("SELECT count(*) FROM codes WHERE code IS NULL")), QStringLiteral("1"));
    }
    QSqlDatabase::database(otherConnection, false).close();
    QSqlDatabase::removeDatabase(otherConnection);
}

// A change of one record's values updates that row alone, so a bound view
// keeps its current cell (column included) instead of starting again.
TEST_F(ProductGrid, OneChangedRecordKeepsTheViewsCell)
{
    {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE codes (id INTEGER PRIMARY KEY, code VARCHAR(10), "
                                              "name VARCHAR(10))")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO codes VALUES (1, 'a', 'A'), (2, 'b', 'B'), (3, 'c', 'C')")));
    }
    DataSet codes;
    codes.SetConnection(connection);
    codes.SetTableName(QStringLiteral("codes"));
    codes.Open();
    DataSetModel model(codes,
                       {{QStringLiteral("code"), QStringLiteral("코드")}, {QStringLiteral("name"), QStringLiteral("이름")}});
    QTableView view;
    model.BindView(view);
    // The current cell is row 1, column 1, the name column, so the test can see the column
    // survive.
    view.setCurrentIndex(model.index(1, 1));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // A value change on record 2 sends one dataChanged for that row and no reset, so the view's
    // cell stays at row 1, column 1.
    codes.SetRecordValue(2, QStringLiteral("name"), QStringLiteral("Z"));
    EXPECT_EQ(resets.size(), 0);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), 2);
    EXPECT_EQ(column(model, 1), (QStringList{"A", "B", "Z"}));
    EXPECT_EQ(view.currentIndex(), model.index(1, 1));

    codes.Next();  // the record moves, the column stays
    // The set was on record 1, because the view's setCurrentIndex moved it there, and Next takes
    // it to 2 in column 1.
    EXPECT_EQ(view.currentIndex(), model.index(2, 1));
}

// A merge run steps through every record of a large member table while a
// grid shows it: each move only moves the grid's current row, while a value
// change still reaches the grid and whatever shows the current record.
TEST(DataSetModelMoves, WalkingTenThousandRecordsResetsNothing)
{
    const QString connection = QStringLiteral("dataset_model_walk");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // An in-memory database keeps the ten thousand rows off disk, and it lasts while this
        // connection stays open.
        database.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE 구성원 (번호 INTEGER PRIMARY KEY, 이름 VARCHAR(20))")));
        // The recursive CTE yields the numbers 1 to 10000 and inserts each with a name built from
        // its number.
        ASSERT_TRUE(query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                              "WHERE i < 10000) INSERT INTO 구성원 SELECT i, '이름' || i FROM n")));
    }
    {
        DataSet members;
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
        members.Open();
        // Headers are empty because only cells and signals matter here.
        DataSetModel model(members, {{QStringLiteral("번호"), QString()}, {QStringLiteral("이름"), QString()}});
        QTableView view;
        model.BindView(view);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // The three model signals that would disturb a bound view are spied on, along with the
        // set's own dataChanged, which moves still send.
        QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy shown(&members, &DataSet::dataChanged);
        // The field's position lets the loop read with FieldValueAt instead of looking up a name
        // on every record.
        const int name = members.FieldIndex(QStringLiteral("이름"));
        ASSERT_GE(name, 0);

        int matching = 0;
        for (members.First(); !members.Eof(); members.Next())
            matching += members.FieldValueAt(name).toString() == QStringLiteral("이름%1").arg(members.RecNo() + 1);
        EXPECT_EQ(matching, 10000);
        EXPECT_EQ(resets.size(), 0);
        EXPECT_EQ(cells.size(), 0);
        EXPECT_EQ(layouts.size(), 0);
        // First on record 0 is no move, and the final Next at the end only sets Eof, so the 9999
        // real moves give 9999 notices.
        EXPECT_EQ(shown.size(), 9999);  // the merge fields follow every move
        EXPECT_EQ(view.currentIndex().row(), 9999);
        // Index -1 and index 2, one past the two fields, read as null values.
        EXPECT_TRUE(members.FieldValueAt(-1).isNull());
        EXPECT_TRUE(members.FieldValueAt(2).isNull());

        // The set is on record 9999. Changing its name sends one cell change on the model and one
        // more set dataChanged, and still no reset.
        members.SetFieldValue(QStringLiteral("이름"), QStringLiteral("바뀐 이름"));
        EXPECT_EQ(resets.size(), 0);
        ASSERT_EQ(cells.size(), 1);
        EXPECT_EQ(model.data(model.index(9999, 1)).toString(), QStringLiteral("바뀐 이름"));
        EXPECT_EQ(shown.size(), 10000);
    }
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace
