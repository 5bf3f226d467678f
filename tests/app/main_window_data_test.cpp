// The main window's data side: the member table in the data pane, the
// record counter, the data menu's commands and the merge fields that follow
// the current member.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/designer/label_run.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/english_host.h"
#include "tests/support/grid_cell_edits.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/shown_cell_text.h"

#include "drawing/mc_data.h"
#include "drawing/mc_preview.h"
#include "platform/cp949.h"
#include "platform/database_hold.h"
#include "platform/dataset_model.h"
#include "shell/recent_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSplitter>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

namespace {

// A main window whose data module has the shared address book connected.
class MainWindowData : public testing::Test {
protected:
    // A fatal assertion here ends SetUp early; gtest then skips the test body but still runs
    // TearDown, where resetting an empty window does nothing.
    void SetUp() override
    {
        // The connection is opened and the link's file name and kind are filled in before Start is
        // called. The window therefore starts with the shared book already connected and typed as
        // an address book. PaneSendingFields repeats this order with other data kinds.
        ASSERT_TRUE(account.dm->OpenDataConnection(TfmDM::connData1, book.FileName));
        account.dm->Link.DataFileName = book.FileName;
        account.dm->Link.DataKind = QStringLiteral("DM_ADDRESS");
        window = account.Start();
        ApplySampleSheet(window->Designer);
    }
    // Resetting here destroys the window while the account, the book and the scripted messages and
    // dialogs still exist. Because the window is declared last, plain member destruction would
    // also end it first.
    void TearDown() override { window.reset(); }

    // The result of findChild is dereferenced without a check, so a window with no table view of
    // that object name crashes the test instead of failing it.
    QTableView& grid() { return *window->findChild<QTableView*>(QStringLiteral("dgActiveMember")); }
    // Counts and titles come from the grid's model. Columns the pane leaves out are therefore
    // simply absent, and columnOf answers -1 for them.
    QAbstractItemModel& shown() { return *grid().model(); }
    // Scans the header titles from left to right and returns the first exact match. The result is
    // -1 when no title matches, which the hidden-column checks rely on.
    int columnOf(const QString& title)
    {
        for (int column = 0; column < shown().columnCount(); ++column)
            if (shown().headerData(column, Qt::Horizontal).toString() == title)
                return column;
        return -1;
    }
    // Reads the name from the member table's current record, not from the grid. This checks where
    // the data set itself stands after sorting, deleting or reopening.
    QString currentName() const { return window->Members.Table().FieldValue(QStringLiteral("이름")).toString(); }
    // Builds one character per command, in the order given: '1' if the command is enabled, '0' if
    // not. For example, the five navigation commands on the first of several records give "00111".
    // NamedCommand's result is dereferenced, so every name passed in must exist.
    QString enabled(std::initializer_list<const char*> names) const
    {
        QString marks;
        for (const char* name : names)
            marks += NamedCommand(*window, name)->isEnabled() ? u'1' : u'0';
        return marks;
    }
    // Creates a data object on the designer, attaches it and binds it to the given field. The
    // dynamic_cast on a reference throws std::bad_cast if the attached object is not a TMCData.
    TMCData& addField(const QString& field)
    {
        auto& data = dynamic_cast<TMCData&>(window->Designer.AttachObject(window->Designer.CreateObject(otData)));
        data.SetDataField(field);
        return data;
    }
    Account account;
    AddressBookCopy book;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    // Declared last, so among the members it is destroyed first and the scripted messages and
    // dialogs outlive it.
    std::unique_ptr<TfmMain> window;
};

// Follows the pane through one cycle: closed, opened on group 7, navigated, reordered and closed
// again, with the merge fields checked at each step.
TEST_F(MainWindowData, TheMemberTableFillsThePaneTheCounterAndTheMergeFields)
{
    // Both fields are bound before any data is open, so their captions show the bracketed field
    // name until a table opens.
    TMCData& name = addField(QStringLiteral("이름"));
    // This field is not among the opened table's columns, so once data is open its caption carries
    // the error suffix instead of a value.
    TMCData& missing = addField(QStringLiteral("직위"));
    EXPECT_EQ(name.Caption(), QStringLiteral("[이름]")) << "no data open";
    EXPECT_TRUE(grid().isHidden());
    EXPECT_EQ(window->StatusText(1), QStringLiteral("현재자료: 0 / 0"));

    // Group 7 holds six members, and no order is given.
    window->OpenActiveMembers(MemberRange::Group, 7, QString());
    EXPECT_FALSE(grid().isHidden());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* splitter = window->findChild<QSplitter*>(QStringLiteral("spActiveMember"));
    // The requested 10 pixels is below what the pane keeps, so the splitter settles the pane at 53
    // pixels.
    splitter->setSizes({splitter->height() - 10, 10});  // a drag far down
    EXPECT_EQ(splitter->sizes().at(1), 53);
    // Six rows and six columns: the selection and serial-number columns are kept out of the grid's
    // model entirely.
    EXPECT_EQ(shown().rowCount(), 6);
    EXPECT_EQ(shown().columnCount(), 6) << "the bookkeeping columns never show";
    for (const char* hidden : {"선택", "그룹일련번호", "구성원일련번호"})
        EXPECT_EQ(columnOf(QString::fromUtf8(hidden)), -1) << hidden;
    // Opening member data switches the design to print by data records; closing it below sets
    // labels again.
    EXPECT_EQ(window->Designer.Design().PrintUnit, TPrintUnit::DataRecords);
    EXPECT_EQ(window->StatusText(1), QStringLiteral("현재자료: 1 / 6"));
    EXPECT_EQ(name.Caption(), QStringLiteral("홍길동"));
    EXPECT_EQ(missing.Caption(), QStringLiteral("[직위] ERROR !!"));

    // Navigation commands move the member table, and the counter and the merge field follow. A row
    // picked in the grid moves them the same way.
    window->Command("DataLastCmd")->trigger();
    EXPECT_EQ(window->StatusText(1), QStringLiteral("현재자료: 6 / 6"));
    EXPECT_EQ(name.Caption(), QStringLiteral("한지민"));
    grid().setCurrentIndex(shown().index(1, 0));  // the user picks a row
    EXPECT_EQ(name.Caption(), QStringLiteral("김철수"));

    // Widths by declared size, in digits of the grid's font and a margin.
    const QFontMetrics metrics = grid().fontMetrics();
    // Converts a pixel width back to digits: subtract a margin of two average characters, then
    // divide by the width of '0'. A 515-pixel column with 5-pixel average characters and 10-pixel
    // digits gives (515 - 10) / 10 = 50 by integer division.
    const auto widthInDigits = [&](const char* title) {
        return (grid().columnWidth(columnOf(QString::fromUtf8(title))) - 2 * metrics.averageCharWidth()) /
               metrics.horizontalAdvance(u'0');
    };
    EXPECT_EQ(widthInDigits("상세주소"), 50) << "255 characters with 주소 in the name show 50";
    EXPECT_EQ(widthInDigits("메모"), 15) << "100 characters show 15";
    EXPECT_EQ(widthInDigits("이름"), 20) << "20 characters keep their own";
    // With no order given, the rows follow the group, which no visible column carries, so no title
    // is marked.
    EXPECT_FALSE(grid().horizontalHeader()->isSortIndicatorShown()) << "by group, which is no column";
    // Reopening with a bracketed field name as the order marks that field's title.
    window->OpenActiveMembers(MemberRange::Group, 7, QStringLiteral("[우편번호]"));
    EXPECT_TRUE(grid().horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(grid().horizontalHeader()->sortIndicatorSection(), columnOf(QStringLiteral("우편번호")));

    // N40 closes the data. The grid hides, the print unit returns to labels, the counter drops to
    // zeros and the captions go back to field names.
    window->Command("N40")->trigger();
    EXPECT_TRUE(grid().isHidden());
    EXPECT_EQ(window->Designer.Design().PrintUnit, TPrintUnit::Labels);
    EXPECT_EQ(window->StatusText(1), QStringLiteral("현재자료: 0 / 0"));
    EXPECT_EQ(name.Caption(), QStringLiteral("[이름]"));
}

// On a 1280 x 1024 screen the pane opens with room for five members, the
// canvas keeping the most; each short field's column holds its values and
// its title whole, a postal code written "123-456" and the sort mark too.
TEST_F(MainWindowData, ThePaneShowsFiveMembersAndWholeValues)
{
    {
        // Rewrites the shared book through the data module's own connection before the pane opens.
        // Every row then has a seven-character postal code and an honorific, and one name grows
        // longer, widening those columns' contents.
        QSqlQuery query(QSqlDatabase::database(TfmDM::connData1));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE 구성원 SET 우편번호 = '123-456', 존칭 = '귀하'")));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE 구성원 SET 이름 = '남궁민수' WHERE 이름 = '홍길동'")));
    }
    // The window size is fixed, so the pane's height, and with it the five rows, does not depend
    // on the screen the test runs on.
    window->resize(1280, 1024);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->OpenActiveMembers(MemberRange::All, 0, QStringLiteral("[우편번호]"));
    // Pending layout events run first, so the splitter, row heights and column widths have settled
    // before they are measured.
    QCoreApplication::processEvents();

    auto* splitter = window->findChild<QSplitter*>(QStringLiteral("spActiveMember"));
    // Counts rows whose first cell lies wholly inside the viewport; a row cut off at the bottom
    // edge does not count.
    int wholeRows = 0;
    for (int row = 0; row < shown().rowCount(); ++row)
        wholeRows += grid().viewport()->rect().contains(grid().visualRect(shown().index(row, 0))) ? 1 : 0;
    EXPECT_EQ(wholeRows, 5) << "the pane is " << splitter->sizes().at(1) << " pixels high";
    EXPECT_GT(splitter->sizes().at(0), 3 * splitter->sizes().at(1)) << "the canvas keeps the most";

    // QTableView declares its sizeHintForColumn override protected, while QAbstractItemView
    // declares it public. Calling through a base reference is allowed and still dispatches to the
    // table view's override.
    auto& view = static_cast<QAbstractItemView&>(grid());
    for (const char* field : {"이름", "존칭", "우편번호"}) {
        const int column = columnOf(QString::fromUtf8(field));
        ASSERT_GE(column, 0) << field;
        // Each column must be at least as wide as both its widest value and its title with the
        // sort mark, measured by the view's and the header's own size hints.
        EXPECT_GE(grid().columnWidth(column), view.sizeHintForColumn(column)) << field << ": its values";
        EXPECT_GE(grid().columnWidth(column), grid().horizontalHeader()->sectionSizeHint(column)) << field << ": its title";
    }
    EXPECT_EQ(grid().horizontalHeader()->sortIndicatorSection(), columnOf(QStringLiteral("우편번호")));
}

TEST(MemberDisplayWidth, LongFieldsShrinkByTheirNames)
{
    struct Case {
        const char* field;
        int size, shown;
    };
    // In these cases a declared size of 20 or 0 is kept as it is. Sizes of 21, 100 and 255 shrink
    // to 50 when the name contains the address word and to 15 otherwise, so even a 21-character
    // address field widens to 50.
    const Case cases[] = {
        {"상세주소", 255, 50}, {"회사주소", 21, 50}, {"메모", 100, 15}, {"이름", 20, 20}, {"주소", 20, 20}, {"번호", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemberDisplayWidth(QString::fromUtf8(c.field), c.size), c.shown) << c.field;
}

// Closing data while the design prints by sheets keeps Sheets, where DataRecords falls back to
// labels. The file commands are enabled only while a table is open.
TEST_F(MainWindowData, ClosingKeepsARunOfSheetsAndTheDataCommandsFollowTheTable)
{
    // The data menu commands that need an open table. Other tests use N40 to close, E2 for current
    // data, N42 for save-as and N136 for the CSV export.
    const auto fileCommands = {"N40", "E2", "mnModifyDB", "N42", "N136"};
    EXPECT_EQ(enabled(fileCommands), QStringLiteral("00000"));
    window->OpenActiveMembers(MemberRange::All, 0, QString());
    EXPECT_EQ(enabled(fileCommands), QStringLiteral("11111"));
    // On the first of several records, First and Previous are disabled and the rest are enabled.
    EXPECT_EQ(enabled({"DataFirstCmd", "DataPrevCmd", "DataNextCmd", "DataLastCmd", "DataRandomCmd"}),
              QStringLiteral("00111"));
    window->Designer.Design().PrintUnit = TPrintUnit::Sheets;
    window->Command("N40")->trigger();
    EXPECT_EQ(window->Designer.Design().PrintUnit, TPrintUnit::Sheets);
    EXPECT_EQ(enabled(fileCommands), QStringLiteral("00000"));
    // Closing also drops the data module's connection, so its source kind reads None.
    EXPECT_EQ(account.dm->ConnectedSource(TfmDM::connData1).kind, DataSourceKind::None);
}

// A title click sorts by its field, marks the title and goes into the
// design's data link, so the order comes back with the design.
TEST_F(MainWindowData, ATitleClickSortsAndTheOrderSurvivesSavingTheDesign)
{
    window->OpenActiveMembers(MemberRange::All, 0, QString());
    const int address = columnOf(QStringLiteral("주소"));
    // Emitting the header's sectionClicked signal has the same effect as clicking the title,
    // without any mouse coordinates.
    grid().horizontalHeader()->sectionClicked(address);
    // The clicked column becomes the link's order, written as a bracketed field name like the
    // order strings passed to OpenActiveMembers.
    EXPECT_EQ(account.dm->Link.DataIndexFieldNames, QStringLiteral("[주소]"));
    EXPECT_EQ(currentName(), QStringLiteral("박민수")) << "광주 comes first";
    EXPECT_TRUE(grid().horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(grid().horizontalHeader()->sortIndicatorSection(), address);

    const QString design = account.root.filePath(QStringLiteral("주소라벨.dgn"));
    window->Document().DesignFileName = design;
    ASSERT_TRUE(window->Document().FileSave());
    window->Command("N40")->trigger();
    // Clearing the link's order after closing ensures that the order seen after reopening can only
    // come from the saved design.
    account.dm->Link.DataIndexFieldNames.clear();

    // Closing the data marked the design as changed, so reopening asks whether to save it. The
    // scripted No discards that change.
    messages.Answers = {MessageAnswer::No};  // closing the data changed the design; not saved
    // Reopening through the recent-design entry reopens the members as well, sorted by the stored
    // order, with the title marked again.
    window->Document().MRUDesignClick(design);
    ASSERT_TRUE(window->Members.IsOpen());
    EXPECT_EQ(window->Members.IndexFieldNames(), QStringLiteral("[주소]"));
    EXPECT_EQ(shown().data(shown().index(0, columnOf(QStringLiteral("이름")))).toString(), QStringLiteral("박민수"));
    EXPECT_EQ(grid().horizontalHeader()->sortIndicatorSection(), columnOf(QStringLiteral("주소")));
}

// A stored order is outside input: a crafted one opens in the default order.
TEST_F(MainWindowData, ACraftedStoredOrderOpensByGroupAndAltersNothing)
{
    // The order string carries a quote and a second statement. The pane falls back to ordering by
    // the group serial number, and the book still has twelve members afterwards, so nothing in the
    // string ran.
    window->OpenActiveMembers(MemberRange::All, 0, QStringLiteral("[이름]'; DELETE FROM [구성원]; --"));
    EXPECT_EQ(window->Members.IndexFieldNames(), QStringLiteral("그룹일련번호"));
    EXPECT_EQ(shown().rowCount(), 12);
    EXPECT_EQ(currentName(), QStringLiteral("이영희")) << "group 3 first, in stored order";
    EXPECT_EQ(AddressBookCopy::MemberNames(book.FileName).size(), 12);
}

TEST_F(MainWindowData, MembersAreEditedAndDeletedInPlaceButNeverAdded)
{
    // Group 3, ordered by name, with the grid focused so the key presses below reach it.
    window->OpenActiveMembers(MemberRange::Group, 3, QStringLiteral("[이름]"));
    grid().setFocus();
    const int rows = shown().rowCount();

    // A new row is never offered: not past the last row, not by inserting.
    window->Command("DataLastCmd")->trigger();
    // Down on the last row and Insert both leave the row count alone.
    QTest::keyClick(&grid(), Qt::Key_Down);
    QTest::keyClick(&grid(), Qt::Key_Insert);
    EXPECT_EQ(shown().rowCount(), rows);
    // Calling insertRows on the model directly bypasses the key handling, and the model refuses
    // there as well.
    EXPECT_FALSE(shown().insertRows(rows, 1));

    // Editing writes into the file.
    window->Command("DataFirstCmd")->trigger();
    // setData on the model writes through to the member table's current record.
    EXPECT_TRUE(shown().setData(shown().index(0, columnOf(QStringLiteral("메모"))), QStringLiteral("새 메모")));
    EXPECT_EQ(window->Members.Table().FieldValue(QStringLiteral("메모")).toString(), QStringLiteral("새 메모"));

    // Ctrl+Del asks; No keeps the member, Yes deletes it from the file.
    messages.Answers = {MessageAnswer::No, MessageAnswer::Yes};
    // Answers are used in the order the questions are asked: the first Ctrl+Del gets No and the
    // second gets Yes.
    QTest::keyClick(&grid(), Qt::Key_Delete, Qt::ControlModifier);
    // At this point only the first question has been shown, and its text must be exactly the
    // delete question.
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("해당 구성원 자료를 정말 삭제하시겠습니까?"));
    EXPECT_EQ(shown().rowCount(), rows);
    QTest::keyClick(&grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(shown().rowCount(), rows - 1);
    // After the deletion, the following row becomes current and the counter restarts at 1 of 5.
    // MemberNames reads the file directly, which drops from 12 to 11 members.
    EXPECT_EQ(currentName(), QStringLiteral("김민지")) << "Lee was deleted; the next member is current";
    EXPECT_EQ(window->StatusText(1), QStringLiteral("현재자료: 1 / 5"));
    EXPECT_EQ(AddressBookCopy::MemberNames(book.FileName).size(), 11);
}

// Another copy of the program on the same book (a connection of its own):
// an edit in the pane of a value it stored since is settled with the user,
// and an edit of a member it deleted is reported, never shown as stored.
TEST_F(MainWindowData, ThePaneKeepsWhatAnotherCopyStored)
{
    // A second SQLite connection on the same file acts as the other copy of the program. The
    // handle is created in its own scope, so only the named connection remains registered.
    const QString other = QStringLiteral("otherCopy");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        database.setDatabaseName(book.FileName);
        ASSERT_TRUE(database.open());
    }
    // Runs a statement on the other connection without reopening it. It returns the first column
    // of the first row, or an empty string when there is no row, as after an UPDATE.
    const auto run = [&](const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(other, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        return query.next() ? query.value(0).toString() : QString();
    };
    window->OpenActiveMembers(MemberRange::Group, 3, QStringLiteral("[이름]"));  // Lee, 김민지, ...
    const int memo = columnOf(QStringLiteral("메모"));
    EXPECT_EQ(shown().data(shown().index(0, memo)).toString(), QStringLiteral("lee"));

    // The other copy changes the memo after the pane read it, so the pane's value is stale when
    // the user edits it.
    run(QStringLiteral("UPDATE 구성원 SET 메모 = '그쪽 메모' WHERE 이름 = 'Lee'"));
    // The user's No keeps the other copy's value. setData still reports success, the file keeps
    // the other value, and the pane is refreshed to show it.
    messages.Answers = {MessageAnswer::No};
    EXPECT_TRUE(shown().setData(shown().index(0, memo), QStringLiteral("이쪽 메모")));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("메모: 지금 저장된 값 \"그쪽 메모\"")));
    EXPECT_EQ(run(QStringLiteral("SELECT 메모 FROM 구성원 WHERE 이름 = 'Lee'")), QStringLiteral("그쪽 메모"));
    EXPECT_EQ(shown().data(shown().index(0, memo)).toString(), QStringLiteral("그쪽 메모"));

    // Deleting the second row's member elsewhere makes the next edit fail. setData returns false,
    // the user is told the edit was not saved, the row leaves the pane, the counter's total
    // follows, and no row in the file holds the typed memo.
    run(QStringLiteral("DELETE FROM 구성원 WHERE 이름 = '김민지'"));
    messages.Shown.clear();
    EXPECT_FALSE(shown().setData(shown().index(1, memo), QStringLiteral("이쪽 메모")));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("고친 내용은 저장되지 않았습니다")));
    EXPECT_EQ(shown().rowCount(), 5);
    EXPECT_TRUE(window->StatusText(1).endsWith(QStringLiteral(" / 5")));
    EXPECT_EQ(run(QStringLiteral("SELECT count(*) FROM 구성원 WHERE 메모 = '이쪽 메모'")), QStringLiteral("0"));
    // The connection is closed and removed only after every query on it has been destroyed, so
    // removeDatabase finds it unused.
    QSqlDatabase::database(other, false).close();
    QSqlDatabase::removeDatabase(other);
}

// An edit in the pane of an address book's home or company field, typed
// into the cell after F2 and ended with Enter, carries on into the sending
// field the member's sending type names, in the same write: the file read
// back holds both, and the label's merge field shows the new value. A field
// the type does not name, a member without a type and a data file that is
// no address book leave the sending fields as they were; so does an edit
// another copy of the program changed first, until the user answers that
// their value replaces it.
TEST(PaneSendingFields, AnEditedHomeOrCompanyFieldCarriesIntoItsSendingField)
{
    // One row per edit: the data kind, the member's sending type, the edited field, the typed
    // value, the sending field expected to take it, and whether another copy edits the field
    // first.
    struct Case {
        const char* kind;
        const char* type;
        const char* field;
        const char* value;
        const char* follows;  // the sending field that takes the value; empty: none
        bool otherCopyFirst;  // another copy changed the field before the edit
    };
    const Case cases[] = {
        {"DM_ADDRESS", "집", "집주소", "서울 종로구 새 주소 1", "발송주소", false},
        {"DM_ADDRESS", "집", "집우편번호", "03000", "발송우편번호", false},
        {"DM_ADDRESS", "집", "이름", "김새이름", "발송이름", false},
        {"DM_ADDRESS", "회사", "회사주소", "서울 중구 새 회사 2", "발송주소", false},
        {"DM_ADDRESS", "회사", "회사우편번호", "04000", "발송우편번호", false},
        {"DM_ADDRESS", "회사", "회사명", "새회사", "발송회사", false},
        {"DM_ADDRESS", "회사", "직위", "부장", "발송직위", false},
        {"DM_ADDRESS", "집", "집주소", "서울 종로구 새 주소 3", "발송주소", true},
        {"DM_ADDRESS", "집", "집우편번호", "03001", "발송우편번호", true},
        {"DM_ADDRESS", "집", "회사주소", "서울 중구 새 회사 4", "", false},
        {"DM_ADDRESS", "회사", "집주소", "서울 종로구 새 주소 5", "", false},
        {"DM_ADDRESS", "", "집주소", "서울 종로구 새 주소 6", "", false},
        {"DM_DATA", "집", "집주소", "서울 종로구 새 주소 7", "", false},
    };
    // The five sending fields, in the order the read-back query selects them after the edited
    // field.
    const QStringList sendingFields = {QStringLiteral("발송이름"), QStringLiteral("발송회사"), QStringLiteral("발송직위"),
                                       QStringLiteral("발송우편번호"), QStringLiteral("발송주소")};
    // The connection name is reused on every pass. It is added at the start of each pass and
    // removed at the end, so addDatabase never meets it still registered.
    const QString reader = QStringLiteral("paneReadBack");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.type + " " + c.field + (c.otherCopyFirst ? " after another copy" : ""));
        // Each case gets a fresh account, a fresh copy of the full address book and fresh scripted
        // messages, so no case sees another's writes.
        Account account;
        AddressBookCopy book{{}, QStringLiteral("주소록.mdb"), kFullAddressBook};
        ScriptedMessages messages;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), reader);
            database.setDatabaseName(book.FileName);
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            // Member 1 gets the case's sending type and recognisable old sending values. Each
            // value starts with the same old-marker word except the postal code 99999, which the
            // checks below use to tell untouched fields from changed ones.
            ASSERT_TRUE(query.exec(QStringLiteral(
                "UPDATE 구성원 SET 발송구분 = '%1', 발송이름 = '옛 이름', 발송회사 = '옛 회사', 발송직위 = '옛 직위', "
                "발송우편번호 = '99999', 발송주소 = '옛 발송주소' WHERE 구성원일련번호 = 1")
                                       .arg(QString::fromUtf8(c.type))));
        }
        // The same order as the fixture's SetUp, but with the case's data kind; DM_DATA is the
        // case of a file that is not an address book.
        ASSERT_TRUE(account.dm->OpenDataConnection(TfmDM::connData1, book.FileName));
        account.dm->Link.DataFileName = book.FileName;
        account.dm->Link.DataKind = QString::fromUtf8(c.kind);
        std::unique_ptr<TfmMain> window = account.Start();
        ApplySampleSheet(window->Designer);
        // One merge field per sending field, kept by name so each caption can be compared with
        // what the file holds.
        QHash<QString, TMCData*> labels;
        for (const QString& field : sendingFields) {
            auto& data = dynamic_cast<TMCData&>(window->Designer.AttachObject(window->Designer.CreateObject(otData)));
            data.SetDataField(field);
            labels.insert(field, &data);
        }
        window->show();
        window->activateWindow();
        // The window must be active, not just exposed, for the key presses below to reach the
        // grid.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->OpenActiveMembers(MemberRange::All, 0, QString());
        auto& grid = *window->findChild<QTableView*>(QStringLiteral("dgActiveMember"));
        QAbstractItemModel& shown = *grid.model();
        int column = -1;
        int nameColumn = -1;
        // Scans every title, so if a title occurred twice the last match would win. Both columns
        // start at -1 until a title matches.
        for (int at = 0; at < shown.columnCount(); ++at) {
            const QString title = shown.headerData(at, Qt::Horizontal).toString();
            column = title == QString::fromUtf8(c.field) ? at : column;
            nameColumn = title == QStringLiteral("이름") ? at : nameColumn;
        }
        ASSERT_GE(column, 0);
        int row = 0;
        // Looks up by name the member that was seeded above by serial number 1; the test relies on
        // that name belonging to member 1. If the name is missing, the loop stops at the row count
        // and the assertion ends the case.
        while (row < shown.rowCount() && shown.index(row, nameColumn).data().toString() != QStringLiteral("김영희"))
            ++row;
        ASSERT_LT(row, shown.rowCount());
        grid.setFocus();
        grid.setCurrentIndex(shown.index(row, column));
        EXPECT_EQ(labels.value(QStringLiteral("발송주소"))->Caption(), QStringLiteral("옛 발송주소"));

        // Another copy stores a different value in the same field first. The scripted Yes lets the
        // user's value replace it, so the expected file contents match the case without a
        // conflict.
        if (c.otherCopyFirst) {
            QSqlQuery query(QSqlDatabase::database(reader, false));
            ASSERT_TRUE(query.exec(QStringLiteral("UPDATE 구성원 SET %1 = '그쪽 값' WHERE 구성원일련번호 = 1")
                                       .arg(QString::fromUtf8(c.field))));
            messages.Answers = {MessageAnswer::Yes};
        }
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "F2 opens the cell's editor";
        ASSERT_TRUE(editor->hasFocus());
        // The text is set on the editor in one step, the way an input method commits a composed
        // word, rather than typed key by key.
        editor->setText(QString::fromUtf8(c.value));  // as an input method commits it
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the grid takes the value once the editor had the key
        // Only the conflict case asks a question.
        EXPECT_EQ(messages.Shown.size(), c.otherCopyFirst ? 1u : 0u);

        // The file as another reader finds it.
        QSqlQuery query(QSqlDatabase::database(reader, false));
        // Reads member 1 back through the other connection: the edited field at position 0, then
        // the five sending fields at positions 1 to 5.
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT %1, %2 FROM 구성원 WHERE 구성원일련번호 = 1")
                                   .arg(QString::fromUtf8(c.field), sendingFields.join(u','))));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QString::fromUtf8(c.value));
        // The sending field the case names must hold the typed value, and every other one must
        // keep its old value, recognised by the old-marker prefix or the old postal code. A case
        // with an empty follows string matches no sending field, so all five must be unchanged.
        for (int at = 0; at < sendingFields.size(); ++at) {
            const QString field = sendingFields.at(at);
            const bool follows = field == QString::fromUtf8(c.follows);
            const QString stored = query.value(at + 1).toString();
            if (follows)
                EXPECT_EQ(stored, QString::fromUtf8(c.value)) << field.toStdString();
            else
                EXPECT_TRUE(stored.startsWith(QStringLiteral("옛")) || stored == QStringLiteral("99999"))
                    << field.toStdString() << " holds " << stored.toStdString();
            // The label's merge field shows what the file holds.
            EXPECT_EQ(labels.value(field)->Caption(), stored) << field.toStdString();
        }
        // The query is finished and the window destroyed before the reader connection is closed
        // and removed. No active statement or open table then keeps the name in use for the next
        // pass.
        query.finish();
        window.reset();
        QSqlDatabase::database(reader, false).close();
        QSqlDatabase::removeDatabase(reader);
    }
}

// A cell of the pane edited in place (F2, a text typed or none, Enter)
// stores exactly what it held when nothing was typed, on a host that speaks
// English: its editor opens on the text the pane shows, a yes/no cell
// offers 예 and 아니오, a typed value is stored as its field's type, and a
// text the field cannot hold is refused with the field named, the value
// kept. Read back from the file through a connection of the test's own.
TEST_F(MainWindowData, CellsEditedInPlaceLoseNothing)
{
    // The English host stays in place for the whole test, so the choices and the refusal text
    // below are expected whatever language the host uses.
    const EnglishHost host;
    const QString reader = QStringLiteral("paneReadBack");
    const auto run = [&](const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(reader, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        return query.next() ? query.value(0).toString() : QString();
    };
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), reader);
        database.setDatabaseName(book.FileName);
        ASSERT_TRUE(database.open());
    }
    // Each GridCellEdit gives a field type, the SQL literal to store, the text to type (null for
    // none), the quoted value expected back, and whether the edit is refused.
    const std::vector<GridCellEdit>& edits = GridCellEdits();
    const auto fieldOf = [](const char* type) { return QStringLiteral("필드_") + QString::fromUtf8(type); };
    const auto name = [](std::size_t at) { return QStringLiteral("case %1").arg(at); };
    // Adds one column per type, named from the type, so each edit case finds its field from its
    // type alone.
    for (const char* type : {"DOUBLE", "CURRENCY", "INTEGER", "BOOLEAN", "DATETIME"})
        run(QStringLiteral("ALTER TABLE 구성원 ADD COLUMN %1 %2").arg(fieldOf(type), QString::fromUtf8(type)));
    // Inserts one member per case into the lowest-numbered group, named by the case's index. The
    // stored value is spliced in as a raw SQL expression, so each value keeps its own storage
    // type.
    for (std::size_t at = 0; at < edits.size(); ++at)
        run(QStringLiteral("INSERT INTO 구성원 (그룹일련번호, 이름, %1) SELECT min(그룹일련번호), '%2', %3 FROM 그룹")
                .arg(fieldOf(edits[at].type), name(at), QString::fromUtf8(edits[at].stored)));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->OpenActiveMembers(MemberRange::All, 0, QString());
    const int nameColumn = columnOf(QStringLiteral("이름"));
    // All cases share one open table, and each finds its own row by name.
    for (std::size_t at = 0; at < edits.size(); ++at) {
        const GridCellEdit& c = edits[at];
        const QString field = fieldOf(c.type);
        SCOPED_TRACE(testing::Message() << c.type << ' ' << c.stored << " typed " << (c.typed ? c.typed : "nothing"));
        int row = 0;
        while (row < shown().rowCount() && shown().index(row, nameColumn).data().toString() != name(at))
            ++row;
        ASSERT_LT(row, shown().rowCount());
        const QModelIndex cell = shown().index(row, columnOf(field));
        messages.Shown.clear();
        QStringList choices;
        // EditCellByKeys drives the edit of the cell and fills choices with what the editor
        // offered. Its result must equal the text the pane shows for the cell.
        EXPECT_EQ(EditCellByKeys(grid(), cell, c.typed, &choices), ShownCellText(grid(), cell));
        const QStringList yesNo = {QStringLiteral("예"), QStringLiteral("아니오")};
        EXPECT_EQ(choices, std::string_view(c.type) == "BOOLEAN" ? yesNo : QStringList());
        // SQLite's quote() renders the stored value as an SQL literal, so the comparison checks
        // the storage type as well as the value: a number stored as text would come back in
        // quotes.
        EXPECT_EQ(run(QStringLiteral("SELECT quote(%1) FROM 구성원 WHERE 이름 = '%2'").arg(field, name(at))),
                  QString::fromUtf8(c.expected));
        // A refused edit shows exactly one message, beginning with the field name and the typed
        // text; every other case shows none.
        if (c.refused) {
            ASSERT_EQ(messages.Shown.size(), 1u);
            EXPECT_TRUE(messages.Shown[0].Text.startsWith(
                QStringLiteral("'%1' 필드에 '%2'을(를) 넣을 수 없습니다.").arg(field, QString::fromUtf8(c.typed))))
                << messages.Shown[0].Text.toStdString();
        } else {
            EXPECT_TRUE(messages.Shown.empty()) << messages.Texts().join(u'\n').toStdString();
        }
        // No widget remains on the cell, so the editor closed whether the edit was taken or
        // refused.
        EXPECT_EQ(grid().indexWidget(cell), nullptr) << "the editor closed";
    }
    window.reset();
    QSqlDatabase::database(reader, false).close();
    QSqlDatabase::removeDatabase(reader);
}

// The record counter shows both numbers whole, however many members.
TEST_F(MainWindowData, TheCounterShowsWholeCounts)
{
    {
        // Inserts 99,988 members into group 3 with a recursive query. Together with the book's 12
        // members, the table holds exactly 100,000, a six-digit count the counter must show whole.
        QSqlQuery query(QSqlDatabase::database(TfmDM::connData1, false));
        ASSERT_TRUE(query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                              "WHERE i < 99988) INSERT INTO 구성원 (그룹일련번호, 이름) "
                                              "SELECT 3, '이름' || i FROM n")));
    }
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->OpenActiveMembers(MemberRange::All, 0, QString());
    // The last record gives the widest text, 100000 of 100000.
    window->Command("DataLastCmd")->trigger();
    const QString text = QStringLiteral("현재자료: 100000 / 100000");
    EXPECT_EQ(window->StatusText(1), text);
    auto* counter = window->findChild<QLabel*>(QStringLiteral("StatusLinePanel1"));
    ASSERT_NE(counter, nullptr);
    QCoreApplication::processEvents();
    // The label's contents area, with padding excluded, must fit the full text in the label's own
    // font.
    EXPECT_GE(counter->contentsRect().width(), counter->fontMetrics().horizontalAdvance(text));
    const int width = counter->width();
    window->Command("DataFirstCmd")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->StatusText(1), QStringLiteral("현재자료: 1 / 100000"));
    // Moving to record 1 shortens the text but must not shrink the panel, so the status bar does
    // not shift while browsing.
    EXPECT_EQ(counter->width(), width) << "the panel keeps its width from record to record";
}

// Printing by data records, the preview holds one label per selected member, in the order the
// table was opened by name.
TEST_F(MainWindowData, ThePreviewByDataRecordsGivesEveryMemberItsOwnLabel)
{
    TMCData& name = addField(QStringLiteral("이름"));
    name.SetObjectBounds(2, 2, 30, 5);
    // The selected range takes no group number; seven members in the book are selected.
    window->OpenActiveMembers(MemberRange::Selected, 0, QStringLiteral("[이름]"));
    // With PrintAllRecords set, pages are made for every member, not just the current one.
    window->Designer.Design().PrintAllRecords = true;
    TmcPreview preview;
    // Pages are generated into a local preview rather than sent to a printer.
    window->Designer.GeneratePages(preview, false, false, false);
    // PrintedTexts collects the texts from the pages in order, so the list checks both that each
    // member has its own label and that the names follow the order.
    EXPECT_EQ(PrintedTexts(preview), (QStringList{"Lee", "강감찬", "이영희", "정하늘", "최지우", "한지민", "홍길동"}));
}

// The data menu's file commands: their dialogs, their checks and the
// recent lists.
TEST_F(MainWindowData, OpeningDataFilesChecksThemAndListsThemFirst)
{
    // ScriptedModals keeps the data window that opening a file would bring up from appearing.
    ScriptedModals modals;  // the data window of the opened file is not shown
    const QString gone = account.root.filePath(QStringLiteral("없는.mdb"));
    // Dialog answers are used in order: the first open gets a missing file and the second gets the
    // book.
    dialogs.Answers = {gone, book.FileName};
    window->Command("N79")->trigger();
    ASSERT_EQ(messages.Shown.size(), 1u);
    // The missing file is reported by its full path in quotes, and it never enters the recent
    // list.
    EXPECT_EQ(messages.Shown[0].Text, u'\'' + gone + QStringLiteral("' 파일이 존재하지 않습니다."));
    window->Command("N79")->trigger();
    // Both opens used the address-book dialog, with its title and starting in the address folder.
    EXPECT_EQ(dialogs.Shown, (QStringList{"odAddress", "odAddress"}));
    EXPECT_EQ(dialogs.Specs[0].Title, QStringLiteral("주소록 열기"));
    EXPECT_EQ(dialogs.Starts[0], window->Documents.AddressFolder);
    EXPECT_EQ(window->Recent.List(QStringLiteral("AddressFiles"))->Items(), QStringList{book.FileName});
    // Opening a file does not count as reopening the data window.
    EXPECT_EQ(account.dm->Link.DataWindowReopened, 0);

    // A recent entry whose file went away leaves the list with a message.
    window->Recent.List(QStringLiteral("AddressFiles"))->Add(gone);
    messages.Shown.clear();
    window->Data().OpenRecentAddressBook(gone);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, u'\'' + gone + QStringLiteral("' 파일을 찾을 수 없습니다."));
    // Opening that entry removes it, leaving only the book.
    EXPECT_EQ(window->Recent.List(QStringLiteral("AddressFiles"))->Items(), QStringList{book.FileName});

    // The recent data submenu opens its entry.
    dialogs.Answers = {book.FileName};
    // The open-data command uses its own dialog, which starts in the data folder.
    window->Command("mnOpenData")->trigger();
    EXPECT_EQ(dialogs.Specs.back().ObjectName, QStringLiteral("odData"));
    EXPECT_EQ(dialogs.Starts.back(), window->Documents.DataFolder);
    QCoreApplication::processEvents();
    // The recent-data submenu is read after pending events have run. Its single entry carries an
    // accelerator number and shows only the file name.
    auto* recentData = window->findChild<QMenu*>(QStringLiteral("mnMRUData"));
    ASSERT_EQ(recentData->actions().size(), 1);
    EXPECT_EQ(recentData->actions()[0]->text(), QStringLiteral("&1 주소록.mdb"));
}

// New files set an existing one aside under a name the question shows;
// easy data proposes today's date.
TEST_F(MainWindowData, NewFilesSetAnExistingOneAsideAndEasyDataProposesTheDate)
{
    // A fixed clock makes both the aside name in the question and the proposed easy-data file name
    // predictable.
    window->Data().Now = [] { return QDateTime(QDate(2024, 3, 15), QTime(14, 30)); };
    QList<DataWindowKind> handedOver;
    // The data-window seam records which kind of window each command hands over to and returns an
    // empty choice instead of showing a window.
    account.dm->Seams.RunDataWindow = [&](DataWindowKind kind) {
        handedOver << kind;
        return DataWindowChoice{};
    };
    // The book open here is never replaced: refused before any question.
    dialogs.Answers = {book.FileName};
    // Choosing the book that is already open as the new file is refused with the held-database
    // text, before any overwrite question. The book keeps its twelve members.
    window->Command("N78")->trigger();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("오류"));
    EXPECT_EQ(messages.Shown[0].Text, platform::DatabaseHeldText(book.FileName));
    EXPECT_EQ(AddressBookCopy::MemberNames(book.FileName).size(), 12);

    messages.Shown.clear();
    // A copy under the same file name in another folder is a file that exists but is not open.
    const QString other = account.root.filePath(QStringLiteral("주소록.mdb"));
    ASSERT_TRUE(QFile::copy(book.FileName, other));
    dialogs.Answers = {other};
    messages.Answers = {MessageAnswer::No};
    // The overwrite question names the aside file: the base name, an underscore and eight digits
    // taken from the clock, with the extension kept. No leaves the copy untouched and never
    // reaches the data window.
    window->Command("N78")->trigger();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text,
              QStringLiteral("이미 '") + other +
                  QStringLiteral("' 파일이 있습니다.  계속 하시겠습니까?\r\n'예' 를 클릭하시면 기존파일은 '") +
                  QStringLiteral("주소록_03151430.mdb' 파일로 변경 보관됩니다."));
    EXPECT_TRUE(handedOver.isEmpty()) << "No ends the command";
    EXPECT_EQ(AddressBookCopy::MemberNames(other).size(), 12);

    TmcFieldList tableFields;
    // The table-creation seam captures the field list instead of creating tables.
    account.dm->Seams.CreateEasyDataTables = [&](TfmDM&, const QString&, const TmcFieldList& fields) {
        tableFields = fields;
    };
    const QString easy = window->Documents.DataFolder + QStringLiteral("20240315.mdb");
    dialogs.Answers = {easy};
    // Easy data proposes a file named from the clock in the data folder, with mdb as the default
    // suffix, and hands over to the easy data window. It then creates eight fields, the third a
    // seven-character postal code.
    window->Command("nSimpleNData")->trigger();
    EXPECT_EQ(dialogs.Specs.back().ObjectName, QStringLiteral("sdData"));
    EXPECT_EQ(QFileInfo(dialogs.Starts.back()).fileName(), QStringLiteral("20240315.mdb"));
    EXPECT_EQ(dialogs.Specs.back().DefaultSuffix, QStringLiteral("mdb"));
    EXPECT_EQ(handedOver, QList<DataWindowKind>{DataWindowKind::Easy});
    ASSERT_EQ(tableFields.size(), 8);
    EXPECT_EQ(tableFields[2].Name, QStringLiteral("우편번호"));
    EXPECT_EQ(tableFields[2].Size, 7);
    EXPECT_EQ(tableFields[7].Name, QStringLiteral("팩스"));
    // Afterwards the link marks easy data as open with work type -1, and the new file heads the
    // recent data list.
    EXPECT_TRUE(account.dm->Link.EasyDataOpen);
    EXPECT_EQ(account.dm->Link.WizardWorkType, -1);
    EXPECT_EQ(window->Recent.List(QStringLiteral("DataFiles"))->Items(), QStringList{easy});
}

TEST_F(MainWindowData, SaveAsRefusesTheOpenFileAndCopiesElsewhere)
{
    window->OpenActiveMembers(MemberRange::All, 0, QString());
    const QString copy = account.root.filePath(QStringLiteral("사본.mdb"));
    // The first answer names the open file through a path with a "/./" step; it is still
    // recognised as the same file and refused. The second answer is a new file.
    dialogs.Answers = {book.Folder() + QStringLiteral("/./주소록.mdb"), copy};
    window->Command("N42")->trigger();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("원본파일과 파일명이 같습니다. 다시 하세요."));
    // The dialog starts on the open file's own path.
    EXPECT_EQ(dialogs.Starts[0], book.FileName) << "the open file is proposed";
    window->Command("N42")->trigger();
    // The copy holds all twelve members, while the open table and the link stay on the original
    // file.
    EXPECT_EQ(AddressBookCopy::MemberNames(copy).size(), 12);
    EXPECT_TRUE(window->Members.IsOpen()) << "work goes on with the file that was open";
    EXPECT_EQ(account.dm->Link.DataFileName, book.FileName);
}

TEST_F(MainWindowData, TheGridGoesToACsvFileNamedAfterTheDataFile)
{
    window->OpenActiveMembers(MemberRange::Group, 7, QStringLiteral("[이름]"));
    const QString csv = account.root.filePath(QStringLiteral("주소록.csv"));
    QStringList proposals;
    // The seam receives the folder and the proposed base name and returns the path to write, so no
    // dialog appears.
    account.dm->Seams.AskCsvFileName = [&](const QString& folder, const QString& proposed) {
        proposals << folder << proposed;
        return csv;
    };
    window->Command("N136")->trigger();
    // The proposal is the personal folder plus the data file's name without its extension.
    EXPECT_EQ(proposals, (QStringList{account.environment.PersonalFolder, QStringLiteral("주소록")}));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is decoded from CP949 and split on CRLF, dropping empty pieces such as the one
    // after the final line break.
    const QStringList lines = platform::fromCp949(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header line plus six member lines for group 7.
    ASSERT_EQ(lines.size(), 7);
    // The header lists the six visible titles in grid order, each in quotes; the member rows
    // follow the name order.
    EXPECT_EQ(lines[0], QStringLiteral("\"이름\",\"존칭\",\"우편번호\",\"주소\",\"상세주소\",\"메모\""));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"강감찬\"")));
}

// The current-data command shows the data window again and reopens the
// member table as the window leaves it.
TEST_F(MainWindowData, CurrentDataReopensTheMembersAsTheDataWindowLeavesThem)
{
    // The link's range mode is set to match the range opened next.
    account.dm->Link.DataRangeMode = MemberRange::Group;
    window->OpenActiveMembers(MemberRange::Group, 7, QString());
    DataWindowChoice started;
    // The seam checks that it is asked for the full data window and that the reopen counter was
    // raised before the call, and it records the starting choice. It then answers with group 3
    // ordered by name.
    window->Data().Seams.ReopenDataWindow = [&](DataWindowKind kind, const DataWindowChoice& start) {
        EXPECT_EQ(kind, DataWindowKind::Full);
        EXPECT_EQ(account.dm->Link.DataWindowReopened, 1);
        started = start;
        return DataWindowChoice{0, MemberRange::Group, 3, QStringLiteral("[이름]")};
    };
    // E2 starts the window from the current range and group, then reopens the table with the
    // returned choice and stores that choice's order in the link.
    window->Command("E2")->trigger();
    EXPECT_EQ(started.RangeMode, MemberRange::Group);
    EXPECT_EQ(started.GroupNo, 7);
    EXPECT_EQ(account.dm->Link.DataIndexFieldNames, QStringLiteral("[이름]"));
    EXPECT_EQ(shown().rowCount(), 6);
    EXPECT_EQ(currentName(), QStringLiteral("Lee")) << "group 3 by name";
}

// The wizard entry posts the two commands; they run as their own events.
TEST_F(MainWindowData, PostedCommandsRunOnceThePosterIsDone)
{
    // Posting only queues the two commands. No dialog appears until the event loop runs, and then
    // the open-data dialog comes before the new-data one, in posting order.
    window->PostOpenDataCommand();
    window->PostNewDataCommand();
    EXPECT_TRUE(dialogs.Shown.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Shown, (QStringList{"odData", "sdData"}));
}

}  // namespace
