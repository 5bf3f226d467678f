#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/mergedata/fake_data_window_host.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/grid_cell_edits.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/shown_cell_text.h"

#include "mergedata/address_member_dialog.h"
#include "mergedata/data_range_dialog.h"
#include "mergedata/data_schema.h"
#include "mergedata/find_select_dialog.h"
#include "mergedata/group_merge_dialog.h"
#include "mergedata/group_name_dialogs.h"
#include "mergedata/input_data_window.h"
#include "mergedata/member_grid.h"
#include "mergedata/member_grid_model.h"
#include "mergedata/record_member_dialog.h"
#include "platform/cp949.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QSqlDatabase>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <string_view>

namespace {

TEST(MemberColumnWidth, ByNameSizeAndPlace)
{
    struct Case {
        const char* field;
        int size;
        int tableIndex;
        int characters;
    };
    const Case cases[] = {
        {"집주소", 255, 6, 50}, {"상세주소", 255, 7, 40}, {"홈페이지", 100, 9, 15},
        {"이름", 50, 3, 15},    {"이름", 10, 3, 15},      {"이름", 10, 5, 10},
        {"존칭", 20, 11, 20},   {"메모", 0, 21, 10},      {"우편번호", 7, 5, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemberColumnWidth(QString::fromUtf8(c.field), c.size, c.tableIndex), c.characters) << c.field;
}

// Another copy of the program on the same book: a connection and data
// window tables of its own, opened on a group.
class OtherCopy {
public:
    OtherCopy(const QString& fileName, int group)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(fileName);
        EXPECT_TRUE(database.open());
        tables = std::make_unique<DataWindowTables>(connection, true);
        tables->Open(group);
    }
    ~OtherCopy()
    {
        tables.reset();
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    void Write(int key, const char* field, const char* value)
    {
        tables->UpdateMember(key, {{QString::fromUtf8(field), QString::fromUtf8(value)}});
    }

    const QString connection = QStringLiteral("otherCopy");
    std::unique_ptr<DataWindowTables> tables;
};

// The data window over a copy of the full address book (가족: 김영희*, 김철수,
// 이민호, 박지은*; 친구: 김하늘, 최수진, 정우성; 회사: 한지민*, 김도윤*,
// O'Neil, 윤서연, 강감찬*; * selected), with every box and dialog scripted.
class DataWindow : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
        fileName = path(QStringLiteral("주소록.mdb"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/full_address_book.mdb"), fileName));
        ASSERT_TRUE(QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner));
        module->Link.DataFileName = fileName;
        module->Link.DataKind = QStringLiteral("DM_ADDRESS");
    }
    void TearDown() override
    {
        window.reset();
        DataModuleTest::TearDown();
    }

    TfmInputData& open(int groupNo = -1)
    {
        if (module->ConnectedSource(TfmDM::connData1).kind == DataSourceKind::None) {
            EXPECT_TRUE(module->OpenDataConnection(TfmDM::connData1, fileName));
        }
        window = std::make_unique<TfmInputData>(*module, host);
        window->GroupNo = groupNo;
        window->show();
        return *window;
    }
    MemberGridModel& members() const { return *window->MemberModel(); }
    int column(const char* field) const { return members().ColumnOf(QString::fromUtf8(field)); }
    QStringList shown(const char* field = "이름") const
    {
        QStringList values;
        for (int row = 0; row < members().rowCount(); ++row)
            values << members().data(members().index(row, column(field))).toString();
        return values;
    }
    QStringList stored(const QString& expression, const QString& where = QStringLiteral("1")) const
    {
        return firstColumn(
            fileName, QStringLiteral("SELECT %1 FROM 구성원 WHERE %2 ORDER BY 구성원일련번호").arg(expression, where));
    }
    QStringList selectedNames() const { return stored(QStringLiteral("이름"), QStringLiteral("선택 <> 0")); }
    void showGroup(int group) const { ASSERT_TRUE(window->Tables().tbGroup.Locate({kGroupKey}, {group})); }
    void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(widget, key, modifiers);
    }
    // A cell of the member grid shows whole where the user sees it (beside
    // the fixed columns, unless it is one), as its view paints it, nothing
    // lying over it, with its text.
    void expectShownWhole(const QModelIndex& cell) const
    {
        MemberGrid& grid = window->MemberView();
        if (cell.column() < grid.FixedColumns()) {
            const QTableView& fixed = *grid.FrozenView();
            EXPECT_TRUE(fixed.viewport()->rect().contains(fixed.visualRect(cell)));
            return;
        }
        const QRect at = grid.visualRect(cell);
        EXPECT_GE(at.left(), grid.FrozenView()->width()) << "not under the fixed columns";
        EXPECT_LE(at.right(), grid.viewport()->width());
        const QImage painted = grid.viewport()->grab(at).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown =
            grid.grab(at.translated(grid.viewport()->pos())).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, painted) << "nothing lies over the cell";
        // The cell's text is there: pixels other than its background.
        const QColor background = painted.pixelColor(painted.width() - 2, painted.height() / 2);
        int ink = 0;
        for (int x = 0; x < painted.width(); ++x)
            ink += painted.pixelColor(x, painted.height() / 2) != background ? 1 : 0;
        EXPECT_GT(ink, 0) << ShownCellText(grid, cell).toStdString();
    }
    QAction* command(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    QStringList texts() const
    {
        QStringList shownTexts;
        for (const ShownMessage& message : messages.Shown)
            shownTexts << message.Text;
        return shownTexts;
    }

    QString fileName;
    FakeDataWindowHost host;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmInputData> window;
};

TEST_F(DataWindow, OpensOnTheGroupWithItsMembers)
{
    module->Link.EasyDataOpen = true;
    open(2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("자료관리"));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(window->size(), QSize(screen.width() / 8 * 7, screen.height() / 8 * 7));
    EXPECT_FALSE(module->Link.EasyDataOpen);
    EXPECT_TRUE(window->OfferLabelWork);
    EXPECT_EQ(window->GroupView().model()->rowCount(), 3);
    EXPECT_EQ(window->GroupView().currentIndex().row(), 1);
    EXPECT_EQ(shown(), (QStringList{"김하늘", "최수진", "정우성"}));
    EXPECT_EQ(members().columnCount(), 27);
    EXPECT_EQ(members().FieldOf(0), QStringLiteral("선택"));
    EXPECT_EQ(members().data(members().index(0, 0), Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_EQ(window->StatusText(), QStringLiteral("현재레코드: 1 / 3"));
    EXPECT_EQ(command("FindMemberCmd")->iconText(), QStringLiteral("조건검색 & 선택"));
    EXPECT_TRUE(window->cmbSync->isVisibleTo(window.get()));
    EXPECT_EQ(window->cmbSync->currentText(), QStringLiteral("집"));
    EXPECT_EQ(window->seFixedCols->value(), 1);
    EXPECT_EQ(window->MemberView().FixedColumns(), 1);
    EXPECT_EQ(window->MemberView().FrozenView()->width(), window->MemberView().columnWidth(0));
    const int character = MemberCharacterWidth(window->MemberView().fontMetrics());
    EXPECT_EQ(window->MemberView().columnWidth(column("집주소")), 52 * character);
    EXPECT_EQ(window->MemberView().columnWidth(column("홈페이지")), 17 * character);
    EXPECT_FALSE(window->MemberView().horizontalHeader()->isSortIndicatorShown()) << "sorted by the hidden key";
    window->seFixedCols->setValue(3);
    EXPECT_EQ(window->MemberView().FrozenView()->width(),
              window->MemberView().columnWidth(0) + window->MemberView().columnWidth(1) +
                  window->MemberView().columnWidth(2));

    // The group grid never gets narrower than 100 pixels.
    auto* splitter = window->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    splitter->setSizes({10, 900});
    EXPECT_GE(window->GroupView().width(), 100);

    // User data has no sending type.
    module->Link.DataKind = QStringLiteral("DM_DATA");
    module->Link.DataWindowReopened = 1;
    messages.Answers = {MessageAnswer::Yes};
    window.reset();
    open();
    EXPECT_FALSE(window->cmbSync->isVisibleTo(window.get()));
    EXPECT_FALSE(window->OfferLabelWork);
}

// A file without groups asks for one and cannot be cancelled; a name of
// blanks adds none.
TEST_F(DataWindow, AFileWithoutGroupsAsksForOne)
{
    fileName = path(QStringLiteral("새주소록.mdb"));
    ASSERT_TRUE(module->NewAddressBook(fileName));
    QStringList typed{QStringLiteral("   "), QStringLiteral(" 가족 ")};
    modals.Scripts[QStringLiteral("fmAddGroup")] = [&](QDialog& dialog) {
        auto& addGroup = static_cast<TfmAddGroup&>(dialog);
        EXPECT_EQ(addGroup.windowTitle(), QStringLiteral("그룹추가"));
        EXPECT_EQ(addGroup.edGroup->text(), QStringLiteral("새그룹"));
        EXPECT_FALSE(addGroup.btCancel->isEnabled());
        addGroup.edGroup->setText(typed.takeFirst());
        addGroup.btOK->click();
    };
    open();
    EXPECT_EQ(window->Tables().GroupCount(), 0);
    EXPECT_EQ(members().rowCount(), 0);
    window->GoToLabelWork = 1;
    window->OfferLabelWork = false;
    window.reset();
    open();
    EXPECT_EQ(modals.Shown, (QStringList{"fmAddGroup", "fmAddGroup"}));
    EXPECT_EQ(firstColumn(fileName, QStringLiteral("SELECT 그룹이름 FROM 그룹")), QStringList{"가족"});
}

TEST_F(DataWindow, AGroupGoesWithItsMembersWhileAnotherRemains)
{
    open(2);
    messages.Answers = {MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes};
    pressKey(&window->GroupView(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(window->Tables().GroupCount(), 3) << "No keeps the group";
    pressKey(&window->GroupView(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(firstColumn(fileName, QStringLiteral("SELECT 그룹이름 FROM 그룹")), (QStringList{"가족", "회사"}));
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"9"});
    pressKey(&window->GroupView(), Qt::Key_Delete, Qt::ControlModifier);
    pressKey(&window->GroupView(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(
        texts(),
        (QStringList{"해당그룹과 소속구성원을 정말 삭제하시겠습니까?", "해당그룹과 소속구성원을 정말 삭제하시겠습니까?",
                     "해당그룹과 소속구성원을 정말 삭제하시겠습니까?",
                     "그룹은 최소한 1개 이상이어야 하므로 삭제할 수 없습니다."}));
    EXPECT_EQ(window->Tables().GroupCount(), 1);
    EXPECT_EQ(messages.Shown.back().Icon, MessageIcon::Information);

    // A member goes after a yes.
    messages.Answers = {MessageAnswer::Yes};
    const int before = members().rowCount();
    pressKey(&window->MemberView(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(messages.Shown.back().Text, QStringLiteral("해당 구성원 자료를 정말 삭제하시겠습니까?"));
    EXPECT_EQ(members().rowCount(), before - 1);
}

// A press on the mark inverts it; a title sorts and carries the sort mark;
// the corner button takes the sort off; Enter moves to the next cell.
TEST_F(DataWindow, TheMemberGridMarksSortsAndMoves)
{
    open(1);
    MemberGrid& grid = window->MemberView();
    QTableView* fixed = grid.FrozenView();
    QTest::mouseClick(fixed->viewport(), Qt::LeftButton, {}, fixed->visualRect(members().index(1, 0)).center());
    EXPECT_EQ(selectedNames(), (QStringList{"김영희", "김철수", "박지은", "한지민", "김도윤", "강감찬"}));
    EXPECT_EQ(grid.currentIndex().row(), 1);

    const int name = column("이름");
    emit grid.horizontalHeader()->sectionClicked(name);
    EXPECT_EQ(window->IndexFieldNames(), QStringLiteral("[이름]"));
    EXPECT_EQ(shown(), (QStringList{"김영희", "김철수", "박지은", "이민호"}));
    EXPECT_TRUE(grid.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), name);
    grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
    EXPECT_EQ(window->IndexFieldNames(), QStringLiteral("구성원일련번호"));
    EXPECT_FALSE(grid.horizontalHeader()->isSortIndicatorShown());

    grid.setCurrentIndex(members().index(0, name));
    pressKey(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex(), members().index(0, name + 1));
    grid.setCurrentIndex(members().index(0, members().columnCount() - 1));
    pressKey(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex().row(), 1) << "past the last cell the next row begins";
    EXPECT_EQ(window->StatusText(), QStringLiteral("현재레코드: 2 / 4"));

    // Enter in an editor stores the value and moves on as well.
    const QModelIndex phone = members().index(1, column("휴대폰"));
    grid.setCurrentIndex(phone);
    grid.edit(phone);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("010-5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(QStringLiteral("휴대폰"), QStringLiteral("구성원일련번호 = 2")), QStringList{"010-5"});
    EXPECT_EQ(grid.currentIndex(), members().index(1, column("휴대폰") + 1));

    // A fixed column is edited where it shows, on the fixed part.
    window->seFixedCols->setValue(2);
    const QModelIndex nameCell = members().index(2, name);
    grid.setCurrentIndex(nameCell);
    grid.edit(nameCell);
    editor = fixed->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Lee"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(QStringLiteral("이름"), QStringLiteral("구성원일련번호 = 3")), QStringList{"Lee"});
    EXPECT_EQ(grid.currentIndex(), members().index(2, name + 1));
}

// However the current cell is reached, by a click or by the keys, the grid
// shows it whole beside the fixed columns, as its scrolled part paints it;
// keys that reach a fixed column (Home, Enter at the row's end) show the
// start of the row.
TEST_F(DataWindow, TheCurrentCellShowsBesideTheFixedColumns)
{
    open(1);
    QCoreApplication::processEvents();  // the grid lays its columns out
    MemberGrid& grid = window->MemberView();
    grid.setFocus();
    const auto expectCurrentShown = [&](const char* step) {
        SCOPED_TRACE(step);
        const QModelIndex current = grid.currentIndex();
        ASSERT_TRUE(current.isValid());
        expectShownWhole(current);
    };
    struct Case {
        int fixedColumns;
        QList<Qt::Key> keys;
    };
    const Case cases[] = {
        {1, {Qt::Key_End, Qt::Key_Home, Qt::Key_Right}},
        {1, {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}},
        {2, {Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}},
        {1, {Qt::Key_End, Qt::Key_Return, Qt::Key_Right}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedColumns);
        window->seFixedCols->setValue(c.fixedColumns);
        grid.horizontalScrollBar()->setValue(0);
        const QModelIndex first = members().index(1, c.fixedColumns);
        ASSERT_FALSE(ShownCellText(grid, first).isEmpty());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(first).center());
        ASSERT_EQ(grid.currentIndex(), first);
        expectCurrentShown("the click");
        for (const Qt::Key key : c.keys) {
            QTest::keyClick(&grid, key);
            expectCurrentShown(QKeySequence(key).toString().toUtf8().constData());
            if (grid.currentIndex().column() < grid.FixedColumns()) {
                EXPECT_EQ(grid.horizontalScrollBar()->value(), 0) << "the first columns that scroll show";
            }
        }
        EXPECT_EQ(grid.currentIndex().column(), c.fixedColumns) << "the first column that scrolls";
    }
}

// The sending type updates the whole current group at once, and only when
// picked from its list: keys typed into the closed box and the wheel over
// it change nothing. A cell that is left updates its sending field, found
// by name even after a column went.
TEST_F(DataWindow, SendingFieldsFollowTheTypeAndTheCellsLeft)
{
    execOn(fileName, {QStringLiteral("ALTER TABLE 구성원 DROP COLUMN 집팩스")});
    open(1);
    QComboBox& type = *window->cmbSync;
    const auto pick = [&type](const QString& text) {
        type.showPopup();
        type.view()->setCurrentIndex(type.model()->index(type.findText(text), 0));
        QTest::keyClick(type.view(), Qt::Key_Return);
    };
    pick(QStringLiteral("회사"));
    EXPECT_EQ(stored(QStringLiteral("ifnull(발송회사, '-') || '|' || ifnull(발송우편번호, '-')"),
                     QStringLiteral("그룹일련번호 = 1")),
              (QStringList{"-|-", "한빛상사|04538", "-|-", "대구은행|41940"}));
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("발송구분 = '회사'")), QStringList{"4"});

    type.setFocus();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp})
        pressKey(&type, key);
    QTest::keyClicks(&type, QStringLiteral("j"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("집"));
    QApplication::sendEvent(&type, &commit);
    QWheelEvent wheel(QPointF(5, 5), type.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&type, &wheel);
    EXPECT_EQ(type.currentText(), QStringLiteral("회사"));
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("발송구분 = '회사'")), QStringList{"4"});

    MemberGrid& grid = window->MemberView();
    const QModelIndex zip = members().index(0, column("회사우편번호"));
    grid.setCurrentIndex(zip);
    ASSERT_TRUE(members().setData(zip, QStringLiteral("12345")));
    grid.setCurrentIndex(members().index(0, column("회사주소")));
    EXPECT_EQ(stored(QStringLiteral("발송우편번호"), QStringLiteral("구성원일련번호 = 1")), QStringList{"12345"});
    EXPECT_EQ(grid.currentIndex(), members().index(0, column("회사주소"))) << "the cell moved on";
    pick(QStringLiteral("집"));
    EXPECT_EQ(
        stored(QStringLiteral("ifnull(발송회사, '') || '|' || 발송우편번호"), QStringLiteral("구성원일련번호 = 2")),
        QStringList{"|06236"});
}

// A member's sending type changed in its cell takes every sending field
// along to the fields it names, as the group's type does.
TEST_F(DataWindow, AMembersSendingTypeTakesItsSendingFields)
{
    const QString sending = QStringLiteral(
        "발송구분 || '|' || 발송이름 || '|' || ifnull(발송회사, '') || '|' || ifnull(발송부서, '') || '|' || "
        "ifnull(발송직위, '') || '|' || ifnull(발송우편번호, '') || '|' || ifnull(발송주소, '')");
    const QString home = QStringLiteral("UPDATE 구성원 SET 발송구분 = '집', 발송이름 = 이름, 발송회사 = NULL, "
                                        "발송부서 = NULL, 발송직위 = NULL, 발송우편번호 = 집우편번호, 발송주소 = 집주소");
    const QString company = QStringLiteral(
        "UPDATE 구성원 SET 발송구분 = '회사', 발송이름 = 이름, 발송회사 = 회사명, 발송부서 = 부서, 발송직위 = 직위, "
        "발송우편번호 = 회사우편번호, 발송주소 = 회사주소");
    struct Case {
        const char* name;
        QString before;  // how every member is sent at first
        const char* typed;
        const char* kimCheolsu;  // member 2, 김철수, afterwards
    };
    const Case cases[] = {
        {"회사 to 집", company, "집", "집|김철수||||06236|서울 강남구 테헤란로 152"},
        {"집 to 회사", home, "회사", "회사|김철수|한빛상사|영업부|과장|04538|서울 중구 남대문로 63"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        module->CloseDataConnection(TfmDM::connData1);
        execOn(fileName, {c.before});
        const QStringList before = stored(sending);
        open(1);
        MemberGrid& grid = window->MemberView();
        EditCellByKeys(grid, members().index(1, column("발송구분")), c.typed);
        QStringList expected = before;
        expected[1] = QString::fromUtf8(c.kimCheolsu);
        EXPECT_EQ(stored(sending), expected);
        EXPECT_TRUE(texts().isEmpty());
    }
}

// The sending type rewrites the group only when another type is picked:
// the type shown picked again, by Return on its open list or by a click on
// it, leaves every member as it is (김철수 sending to his company among
// members sent home). A rewrite the file refuses leaves the type shown as
// it was, to be picked again.
TEST_F(DataWindow, TheSendingTypeRewritesTheGroupOnlyWhenChanged)
{
    const QString sending = QStringLiteral("발송구분 || '|' || ifnull(발송회사, '-') || '|' || "
                                           "ifnull(발송우편번호, '-') || '|' || ifnull(발송주소, '-')");
    const QString group = QStringLiteral("그룹일련번호 = 1");
    execOn(fileName,
           {QStringLiteral("UPDATE 구성원 SET 발송구분 = '집', 발송이름 = 이름, 발송우편번호 = 집우편번호, "
                           "발송주소 = 집주소"),
            QStringLiteral("UPDATE 구성원 SET 발송구분 = '회사', 발송회사 = 회사명, 발송우편번호 = 회사우편번호, "
                           "발송주소 = 회사주소 WHERE 이름 = '김철수'"),
            QStringLiteral("CREATE TABLE writes (n INTEGER)"), QStringLiteral("INSERT INTO writes VALUES (0)"),
            QStringLiteral("CREATE TRIGGER counted AFTER UPDATE ON 구성원 BEGIN UPDATE writes SET n = n + 1; END")});
    const QStringList mixed = stored(sending, group);
    ASSERT_EQ(mixed.value(1), QStringLiteral("회사|한빛상사|04538|서울 중구 남대문로 63"));
    const QStringList company = stored(QStringLiteral("'회사' || '|' || ifnull(회사명, '-') || '|' || "
                                                      "ifnull(회사우편번호, '-') || '|' || ifnull(회사주소, '-')"),
                                       group);
    const auto writes = [&] { return firstColumn(fileName, QStringLiteral("SELECT n FROM writes")).value(0).toInt(); };
    open(1);
    QComboBox& type = *window->cmbSync;

    enum class By { Return, Click };
    struct Case {
        const char* name;
        const char* picked;
        By by;
        bool refused;  // the file refuses the rewrite
        const char* shown;  // the type shown afterwards
        const QStringList& sent;  // the group's sending fields afterwards
        int written;  // members written
    };
    const Case cases[] = {
        {"집 again by Return", "집", By::Return, false, "집", mixed, 0},
        {"집 again by a click", "집", By::Click, false, "집", mixed, 0},
        {"회사 refused", "회사", By::Click, true, "집", mixed, 0},
        {"회사", "회사", By::Return, false, "회사", company, 4},
        {"회사 again by a click", "회사", By::Click, false, "회사", company, 0},
        {"회사 again by Return", "회사", By::Return, false, "회사", company, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Shown.clear();
        execOn(fileName, {c.refused ? QStringLiteral("CREATE TRIGGER refused BEFORE UPDATE ON 구성원 "
                                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                    : QStringLiteral("DROP TRIGGER IF EXISTS refused")});
        const int before = writes();
        type.showPopup();
        QAbstractItemView& list = *type.view();
        const QModelIndex item = type.model()->index(type.findText(QString::fromUtf8(c.picked)), 0);
        ASSERT_TRUE(item.isValid());
        if (c.by == By::Return) {
            list.setCurrentIndex(item);
            QTest::keyClick(&list, Qt::Key_Return);
        } else {
            // The list takes no click as quick as a double click's second.
            QTest::qWait(QApplication::doubleClickInterval() + 10);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualRect(item).intersected(list.viewport()->rect()).center());
        }
        QApplication::processEvents();
        EXPECT_FALSE(list.isVisible()) << "the list closed";
        EXPECT_EQ(type.currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(stored(sending, group), c.sent);
        EXPECT_EQ(writes() - before, c.written);
        EXPECT_EQ(messages.Shown.size(), c.refused ? 1u : 0u);
    }
}

// A member's 발송구분 cell offers the sending types alone, as the group's
// list does: a text outside them is refused and stores nothing, and a type
// the book held before stays unless another is picked. User data keeps
// whatever text its field takes.
TEST_F(DataWindow, AMembersSendingTypeIsChosenFromTheTypes)
{
    const QString sending = QStringLiteral("발송구분 || '|' || ifnull(발송회사, '-') || '|' || ifnull(발송주소, '-')");
    const QString kim = QStringLiteral("구성원일련번호 = 2");
    const QStringList types = {QStringLiteral("집"), QStringLiteral("회사")};
    enum class Edit { Keys, SetData };
    struct Case {
        const char* name;
        const char* kind;
        const char* before;  // 김철수's 발송구분 as stored, SQL
        Edit edit;
        const char* typed;  // nullptr: F2 and Enter only
        const char* after;  // his sending fields afterwards
        bool refused;
    };
    const Case cases[] = {
        {"회사 picked", "DM_ADDRESS", "'집'", Edit::Keys, "회사", "회사|한빛상사|서울 중구 남대문로 63", false},
        {"an old text left", "DM_ADDRESS", "'xyz'", Edit::Keys, nullptr, "xyz|-|-", false},
        {"a text refused", "DM_ADDRESS", "'집'", Edit::SetData, "xyz", "집|-|-", true},
        {"user data", "DM_DATA", "'집'", Edit::Keys, "xyz", "xyz|-|-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        execOn(fileName, {QStringLiteral("UPDATE 구성원 SET 발송구분 = %1, 발송회사 = NULL, 발송주소 = NULL").arg(
                              QString::fromUtf8(c.before))});
        module->Link.DataKind = QString::fromUtf8(c.kind);
        open(1);
        messages.Shown.clear();
        const QModelIndex cell = members().index(1, column("발송구분"));
        QStringList choices;
        if (c.edit == Edit::Keys)
            EditCellByKeys(window->MemberView(), cell, c.typed, &choices);
        else
            EXPECT_FALSE(members().setData(cell, QString::fromUtf8(c.typed)));
        EXPECT_EQ(stored(sending, kim), QStringList{QString::fromUtf8(c.after)});
        if (c.edit == Edit::Keys) {
            EXPECT_EQ(choices, std::string_view(c.kind) == "DM_ADDRESS" ? types : QStringList());
        }
        if (c.refused) {
            EXPECT_EQ(texts(), QStringList{"'발송구분' 필드에는 '집', '회사' 중 하나만 넣을 수 있습니다."});
        } else {
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'\n').toStdString();
        }
    }
}

// New members through the member dialog and through the navigator.
TEST_F(DataWindow, NewMembersTakeTheGroupAndTheDefaults)
{
    open(2);
    modals.Scripts[QStringLiteral("fmAddMember")] = [](QDialog& dialog) {
        auto& member = static_cast<TfmAddMember&>(dialog);
        EXPECT_TRUE(member.cbMultipleAdd->isVisibleTo(&member));
        member.Edit11->setText(QStringLiteral("정회사"));
        member.Edit21->setText(QStringLiteral("한빛상사"));
        member.Edit26->setText(QStringLiteral("04538"));
        member.Edit27->setText(QStringLiteral("서울 중구 남대문로 63"));
        member.btOK->click();
    };
    command("AddMemberCmd")->trigger();
    const QString sending = QStringLiteral("그룹일련번호 || '|' || 선택 || '|' || 존칭 || '|' || 발송구분 || '|' || "
                                           "ifnull(발송회사, '-') || '|' || ifnull(집주소, '-')");
    EXPECT_EQ(stored(sending, QStringLiteral("구성원일련번호 > 12")), QStringList{"2|0|귀하|회사|한빛상사|-"});
    EXPECT_EQ(members().rowCount(), 4);

    window->MemberView().setFocus();
    window->findChild<QAbstractButton*>(QStringLiteral("nbInsert"))->click();
    EXPECT_EQ(stored(QStringLiteral("그룹일련번호 || '|' || 선택 || '|' || 존칭 || '|' || 발송구분"),
                     QStringLiteral("구성원일련번호 > 13")),
              QStringList{"2|0|귀하|집"});
    EXPECT_EQ(window->StatusText(), QStringLiteral("현재레코드: 5 / 5"));
}

// A double click edits the member in the dialog, runs the postal-code search
// on a postal-code cell and does nothing on a memo.
TEST_F(DataWindow, ADoubleClickEditsSearchesOrDoesNothing)
{
    host.Found = ZipSearchResult{QStringLiteral("04525"), QStringLiteral("서울 중구"), 1};
    open(1);
    MemberGrid& grid = window->MemberView();
    modals.Scripts[QStringLiteral("fmAddMember")] = [](QDialog& dialog) {
        auto& member = static_cast<TfmAddMember&>(dialog);
        EXPECT_FALSE(member.cbMultipleAdd->isVisibleTo(&member));
        EXPECT_EQ(member.Edit11->text(), QStringLiteral("김철수"));
        EXPECT_EQ(member.Edit21->text(), QStringLiteral("한빛상사"));
        member.Edit16->setText(QStringLiteral("010-0000-0000"));
        member.btOK->click();
    };
    grid.setCurrentIndex(members().index(1, column("이름")));
    window->EditMember(true);
    EXPECT_EQ(stored(QStringLiteral("휴대폰 || '|' || 발송구분"), QStringLiteral("구성원일련번호 = 2")),
              QStringList{"010-0000-0000|집"});

    grid.setCurrentIndex(members().index(1, column("메모")));
    window->EditMember(true);
    EXPECT_EQ(modals.Shown, QStringList{"fmAddMember"});

    // The address keeps its detail when it begins with the found one.
    grid.setCurrentIndex(members().index(0, column("집우편번호")));
    window->EditMember(true);
    grid.setCurrentIndex(members().index(1, column("집우편번호")));
    window->EditMember(true);
    EXPECT_EQ(host.Calls, (QStringList{"search 1", "search 1"}));
    EXPECT_EQ(stored(QStringLiteral("집우편번호 || '|' || 집주소"), QStringLiteral("구성원일련번호 IN (1, 2)")),
              (QStringList{"04525|서울 중구 세종대로 110", "04525|서울 중구"}));
    EXPECT_EQ(grid.currentIndex(), members().index(1, column("집전화번호")));
    EXPECT_EQ(modals.Shown.size(), 1);
}

// Two copies of the program on one book (two windows, or two users of a
// shared folder). An edit of a value the other copy stored since this one
// read it is refused with what is stored now, and the user decides; an edit
// of a member the other copy deleted is reported, not taken as stored;
// edits of different fields both stand. Every road to a member's values:
// a cell, the member dialog and the postal-code search.
TEST_F(DataWindow, TwoCopiesOnOneBookNeverOverwriteEachOtherUnasked)
{
    open(3);  // 한지민 (8), 김도윤 (9), O'Neil (10), 윤서연 (11), 강감찬 (12)
    EXPECT_EQ(shown().size(), 5);  // shown, and so read, before the other copy writes
    OtherCopy other(fileName, 3);
    MemberGrid& grid = window->MemberView();
    const auto cell = [&](int row, const char* field) { return members().index(row, column(field)); };

    enum class Road { Cell, Dialog, Search };
    struct Case {
        const char* name;
        Road road;
        int key;
        const char* field;
        const char* theirs;
        const char* mine;
        MessageAnswer answer;
        const char* stored;
    };
    const Case cases[] = {
        {"a cell, theirs kept", Road::Cell, 8, "집전화번호", "02-1111-0011", "02-3333-0011", MessageAnswer::No,
         "02-1111-0011"},
        {"a cell, mine stored", Road::Cell, 9, "집전화번호", "031-1111", "031-3333", MessageAnswer::Yes, "031-3333"},
        {"the member dialog", Road::Dialog, 10, "휴대폰", "010-1111-0010", "010-3333-0010", MessageAnswer::No,
         "010-1111-0010"},
        {"the postal-code search", Road::Search, 11, "집우편번호", "11111", "22222", MessageAnswer::No, "11111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Shown.clear();
        messages.Answers = {c.answer};
        const int row = c.key - 8;
        const QString mine = QString::fromUtf8(c.mine);
        other.Write(c.key, c.field, c.theirs);
        switch (c.road) {
        case Road::Cell:
            EXPECT_TRUE(members().setData(cell(row, c.field), mine));
            break;
        case Road::Dialog:
            modals.Scripts[QStringLiteral("fmAddMember")] = [&](QDialog& dialog) {
                static_cast<TfmAddMember&>(dialog).Edit16->setText(mine);
                static_cast<TfmAddMember&>(dialog).btOK->click();
            };
            grid.setCurrentIndex(cell(row, "이름"));
            window->EditMember(true);
            break;
        case Road::Search:
            host.Found = ZipSearchResult{mine, QStringLiteral("새 주소"), 1};
            grid.setCurrentIndex(cell(row, c.field));
            window->EditMember(true);
            break;
        }
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Buttons, MessageButtons::YesNo);
        EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("%1: 지금 저장된 값 \"%2\", 입력한 값 \"%3\"")
                                                        .arg(QString::fromUtf8(c.field), QString::fromUtf8(c.theirs),
                                                             mine)))
            << messages.Shown[0].Text.toStdString();
        const QString where = QStringLiteral("구성원일련번호 = %1").arg(c.key);
        EXPECT_EQ(stored(QString::fromUtf8(c.field), where), QStringList{QString::fromUtf8(c.stored)});
        EXPECT_EQ(members().data(cell(row, c.field)).toString(), QString::fromUtf8(c.stored))
            << "the grid shows what is stored";
    }
    EXPECT_EQ(stored(QStringLiteral("ifnull(집주소, '-')"), QStringLiteral("구성원일련번호 = 11")), QStringList{"-"})
        << "a refused search stores nothing of it";

    // Different fields of one member: both stand, without a word.
    messages.Shown.clear();
    other.Write(12, "휴대폰", "010-1111-0012");
    EXPECT_TRUE(members().setData(cell(4, "집전화번호"), QStringLiteral("032-3333-0012")));
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(stored(QStringLiteral("휴대폰 || '|' || 집전화번호"), QStringLiteral("구성원일련번호 = 12")),
              QStringList{"010-1111-0012|032-3333-0012"});

    // A member the other copy deleted: said so, nothing stored, and the grid
    // and the counter let it go.
    other.tables->DeleteMember(9);
    grid.setCurrentIndex(cell(1, "메모"));
    EXPECT_FALSE(members().setData(cell(1, "메모"), QStringLiteral("이쪽 메모")));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Buttons, MessageButtons::Ok);
    EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("고친 내용은 저장되지 않았습니다")));
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("구성원일련번호 = 9 OR 메모 = '이쪽 메모'")),
              QStringList{"0"});
    EXPECT_EQ(shown(), (QStringList{"한지민", "O'Neil", "윤서연", "강감찬"}));
    EXPECT_TRUE(window->StatusText().endsWith(QStringLiteral(" / 4")));

    // The member dialog on a member deleted meanwhile stays open with what
    // was typed.
    modals.Scripts[QStringLiteral("fmAddMember")] = [&](QDialog& dialog) {
        auto& member = static_cast<TfmAddMember&>(dialog);
        other.tables->DeleteMember(10);
        member.Edit16->setText(QStringLiteral("010-0000-0000"));
        member.btOK->click();
        EXPECT_TRUE(member.isVisible());
        EXPECT_EQ(member.Edit16->text(), QStringLiteral("010-0000-0000"));
        member.btCancel->click();
    };
    messages.Shown.clear();
    grid.setCurrentIndex(cell(1, "이름"));
    window->EditMember(true);
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("구성원일련번호 = 10")), QStringList{"0"});
}

// The postal-code search fills a postal code and its address; the sending
// fields that follow them (by the member's sending type, else the window's)
// take both, whether the search ran from the grid or the member dialog.
TEST_F(DataWindow, ThePostalCodeSearchKeepsBothAddressPairsInStep)
{
    execOn(fileName, {QStringLiteral("UPDATE 구성원 SET 발송구분 = '회사' WHERE 구성원일련번호 = 10")});
    open(3);
    MemberGrid& grid = window->MemberView();
    struct Case {
        const char* name;
        bool dialog;
        int key;
        const char* field;
        const char* pairs;  // postal code and address, then the sending ones
    };
    const Case cases[] = {
        {"the grid, home", false, 8, "집우편번호", "집우편번호 || '|' || 집주소"},
        {"the dialog, home", true, 9, "집우편번호", "집우편번호 || '|' || 집주소"},
        {"the grid, company", false, 10, "회사우편번호", "회사우편번호 || '|' || 회사주소"},
    };
    int found = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString zip = QStringLiteral("0%1").arg(++found);
        const QString address = QStringLiteral("찾은 주소 %1").arg(found);
        host.Found = ZipSearchResult{zip, address, 1};
        const int row = c.key - 8;
        if (c.dialog) {
            modals.Scripts[QStringLiteral("fmAddMember")] = [](QDialog& dialog) {
                auto& member = static_cast<TfmAddMember&>(dialog);
                member.SpeedButton11->click();
                member.btOK->click();
            };
            grid.setCurrentIndex(members().index(row, column("이름")));
        } else {
            grid.setCurrentIndex(members().index(row, column(c.field)));
        }
        window->EditMember(true);
        const QString pair = zip + u'|' + address;
        EXPECT_EQ(stored(QString::fromUtf8(c.pairs) + QStringLiteral(" || '|' || 발송우편번호 || '|' || 발송주소"),
                         QStringLiteral("구성원일련번호 = %1").arg(c.key)),
                  QStringList{pair + u'|' + pair});
    }
    EXPECT_TRUE(messages.Shown.empty());
}

// After a postal code is entered from the grid (a double click on the
// cell), the cell after the address becomes current where the grid shows
// it: while half of that cell shows, the columns stay where they were and
// the names with them; a cell less in sight is scrolled to by whole
// columns, none left half under the fixed 선택 column.
TEST_F(DataWindow, ThePostalCodeEntryKeepsTheNamesInSight)
{
    host.Found = ZipSearchResult{QStringLiteral("04525"), QStringLiteral("서울 중구"), 1};
    open(1);
    window->resize(1000, 600);  // room for the columns up to 집전화번호
    QCoreApplication::processEvents();  // the grid lays its columns out
    MemberGrid& grid = window->MemberView();
    const int edge = grid.FrozenView()->width();
    struct Case {
        const char* name;
        int phoneShown;  // how many pixels of 집전화번호 show at first
        bool namesShown;
    };
    const int phoneWidth = grid.columnWidth(column("집전화번호"));
    const Case cases[] = {
        {"the next cell mostly in sight", phoneWidth - 20, true},
        {"the next cell half in sight", phoneWidth / 2 + 1, true},
        {"the next cell a pixel in sight", 1, false},
        {"the next cell out of sight", -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.horizontalScrollBar()->setValue(0);
        const int address = column("집주소");
        const int width = grid.viewport()->width() - c.phoneShown - grid.columnViewportPosition(address);
        ASSERT_GT(width, 0);
        grid.setColumnWidth(address, width);
        ASSERT_EQ(grid.columnViewportPosition(column("집전화번호")), grid.viewport()->width() - c.phoneShown);

        const QModelIndex zip = members().index(1, column("집우편번호"));
        const QPoint at = grid.visualRect(zip).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        EXPECT_EQ(stored(QStringLiteral("집우편번호"), QStringLiteral("구성원일련번호 = 2")), QStringList{"04525"});
        const QModelIndex phone = members().index(1, column("집전화번호"));
        EXPECT_EQ(grid.currentIndex(), phone);

        const int name = column("이름");
        if (c.namesShown) {
            EXPECT_EQ(grid.horizontalScrollBar()->value(), 0) << "the columns stayed";
            EXPECT_EQ(grid.columnViewportPosition(name), edge);
            for (int row = 0; row < members().rowCount(); ++row)
                expectShownWhole(members().index(row, name));
        } else {
            expectShownWhole(phone);
            const int first = grid.columnAt(edge);
            EXPECT_EQ(grid.columnViewportPosition(first), edge) << "a whole column beside the fixed ones";
            EXPECT_LE(grid.columnViewportPosition(name) + grid.columnWidth(name), edge) << "no name half shown";
        }
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Home);
        EXPECT_EQ(grid.columnViewportPosition(name), edge);
    }
    EXPECT_EQ(host.Calls.size(), 4);
}

// Walking the grid, and an editor left as it was, write nothing: the sending
// fields follow a value as it is written, not a cell as it is left.
TEST_F(DataWindow, MovingThroughTheGridWritesNothing)
{
    execOn(fileName, {QStringLiteral("CREATE TABLE writes (n INTEGER)"), QStringLiteral("INSERT INTO writes VALUES (0)"),
                      QStringLiteral("CREATE TRIGGER counted AFTER UPDATE ON 구성원 "
                                     "BEGIN UPDATE writes SET n = n + 1; END")});
    const auto writes = [&] { return firstColumn(fileName, QStringLiteral("SELECT n FROM writes")); };
    open(3);
    MemberGrid& grid = window->MemberView();
    grid.setFocus();
    const QModelIndex name = members().index(1, column("이름"));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(name).center());
    ASSERT_EQ(grid.currentIndex(), name);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_End, Qt::ControlModifier},
                                         std::pair{Qt::Key_Home, Qt::ControlModifier},
                                         std::pair{Qt::Key_Right, Qt::NoModifier},
                                         std::pair{Qt::Key_Tab, Qt::NoModifier},
                                         std::pair{Qt::Key_Return, Qt::NoModifier}})
        QTest::keyClick(&grid, key, modifiers);
    // Editors left as they were: on an empty cell, and on the name.
    for (const QModelIndex& edited : {members().index(0, column("발송이름")), name}) {
        grid.setCurrentIndex(edited);
        grid.edit(edited);
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(writes(), QStringList{"0"});
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("발송이름 IS NOT NULL")), QStringList{"0"});

    // A name typed in brings its sending name along, in the one write.
    ASSERT_TRUE(members().setData(name, QStringLiteral("김도윤2")));
    EXPECT_EQ(writes(), QStringList{"1"});
    EXPECT_EQ(stored(QStringLiteral("발송이름"), QStringLiteral("구성원일련번호 = 9")), QStringList{"김도윤2"});
}

// A member whose group number names no group (a text where the number
// belongs) shows in no group: the window names it as the book opens.
TEST_F(DataWindow, MembersNoGroupShowsAreNamedAtOpening)
{
    open(3);
    EXPECT_TRUE(messages.Shown.empty());
    window.reset();
    execOn(fileName, {QStringLiteral("UPDATE 구성원 SET 그룹일련번호 = '３' WHERE 구성원일련번호 = 8"),
                      QStringLiteral("UPDATE 구성원 SET 그룹일련번호 = 9 WHERE 구성원일련번호 = 11"),
                      QStringLiteral("UPDATE 구성원 SET 그룹일련번호 = '2' WHERE 구성원일련번호 = 12")});
    open(3);
    ASSERT_EQ(messages.Shown.size(), 1u);
    const ShownMessage& told = messages.Shown[0];
    EXPECT_EQ(told.Caption, kCaptionWarning);
    EXPECT_TRUE(told.Text.contains(QStringLiteral("어느 그룹에도 보이지 않는 구성원이 2명")));
    EXPECT_TRUE(told.Text.contains(QStringLiteral("구성원일련번호 8 (한지민): 그룹일련번호 \"３\"")));
    EXPECT_TRUE(told.Text.contains(QStringLiteral("구성원일련번호 11 (윤서연): 그룹일련번호 \"9\"")));
    EXPECT_FALSE(told.Text.contains(QStringLiteral("강감찬"))) << "a number stored as digits finds its group";
    EXPECT_EQ(shown(), (QStringList{"김도윤", "O'Neil"}));
    showGroup(2);
    EXPECT_EQ(shown(), (QStringList{"김하늘", "최수진", "정우성", "강감찬"}));
}

TEST_F(DataWindow, BulkCommandsRunFromTheirDialogs)
{
    open(2);
    command("SelectAllMemberCmd")->trigger();
    EXPECT_EQ(selectedNames(),
              (QStringList{"김영희", "박지은", "김하늘", "최수진", "정우성", "한지민", "김도윤", "강감찬"}));

    modals.Scripts[QStringLiteral("fmGroupMerge")] = [](QDialog& dialog) {
        auto& merge = static_cast<TfmGroupMerge&>(dialog);
        EXPECT_EQ(merge.cbGroupName->count(), 3);
        merge.cbGroupName->setCurrentIndex(2);
        merge.cbUnselect->setChecked(true);
        merge.accept();
    };
    command("GroupMergeCmd")->trigger();
    EXPECT_TRUE(selectedNames().isEmpty());
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("그룹일련번호 = 3")), QStringList{"10"});
    EXPECT_EQ(members().rowCount(), 0);

    showGroup(3);
    modals.Scripts[QStringLiteral("fmFindSelect")] = [](QDialog& dialog) {
        auto& find = static_cast<TfmFindSelect&>(dialog);
        EXPECT_EQ(find.cbFieldName->count(), 26);
        EXPECT_EQ(find.FieldName(), QStringLiteral("이름"));
        find.edKeyword->setText(QStringLiteral("김"));
        find.accept();
    };
    command("FindMemberCmd")->trigger();
    EXPECT_EQ(selectedNames(), (QStringList{"김영희", "김하늘", "김도윤"}));
    EXPECT_EQ(window->MemberView().horizontalHeader()->sortIndicatorSection(), 0) << "sorted by the mark";
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(DataWindow, UserDataIsEditedInTheRecordView)
{
    module->Link.DataKind = QStringLiteral("DM_DATA");
    open(3);
    const QString nameField = QStringLiteral("이름");
    QStringList names{QStringLiteral("가")};
    bool continuous = false;
    modals.Scripts[QStringLiteral("fmAddMember2")] = [&](QDialog& dialog) {
        auto& record = static_cast<TfmAddMember2&>(dialog);
        EXPECT_EQ(record.findChildren<QLineEdit*>().size(), 25) << "every field but the memo and the three";
        record.cbMultipleAdd->setChecked(continuous);
        for (const QString& name : names) {
            record.findChild<QLineEdit*>(nameField)->setText(name);
            record.btAdd->click();
        }
    };
    command("AddMemberCmd")->trigger();  // one stored, then OK
    EXPECT_EQ(stored(QStringLiteral("이름 || '|' || 그룹일련번호"), QStringLiteral("구성원일련번호 > 12")),
              QStringList{"가|3"});

    names << QStringLiteral("나");
    continuous = true;  // both stored, an empty third dropped at Close
    command("AddMemberCmd")->trigger();
    EXPECT_EQ(stored(QStringLiteral("이름"), QStringLiteral("구성원일련번호 > 13")), (QStringList{"가", "나"}));
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"15"});

    // Closing an edit of a stored member changes nothing.
    names = {QStringLiteral("바뀐이름")};
    continuous = false;
    modals.Scripts[QStringLiteral("fmAddMember2")] = [&](QDialog& dialog) {
        static_cast<TfmAddMember2&>(dialog).findChild<QLineEdit*>(nameField)->setText(names.front());
        dialog.reject();
    };
    window->MemberView().setCurrentIndex(members().index(0, column("이름")));
    window->EditMember(true);
    EXPECT_EQ(stored(QStringLiteral("이름"), QStringLiteral("구성원일련번호 = 8")), QStringList{"한지민"});
}

TEST_F(DataWindow, TheGridGoesToACsvFile)
{
    open(1);
    const QString csv = path(QStringLiteral("주소록.csv"));
    QStringList asked;
    module->Seams.AskCsvFileName = [&](const QString& folder, const QString& proposed) {
        asked << folder << proposed;
        return csv;
    };
    host.Folder = path(QStringLiteral("문서"));
    window.reset();
    open(1);
    window->findChild<QPushButton*>(QStringLiteral("btExportCsv"))->click();
    EXPECT_EQ(asked, (QStringList{path(QStringLiteral("문서")), QStringLiteral("주소록")}));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = platform::fromCp949(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"선택\",\"이름\",\"휴대폰\",\"집우편번호\"")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("예,\"김영희\",\"010-1111-2222\",\"04524\"")))
        << lines[1].toStdString();
}

// Closing with label work offered asks first: Cancel stays, Yes lets the
// data file go, No goes on through the range, the sheet and the placement.
TEST_F(DataWindow, ClosingLeadsOnToLabelWorkOrLetsTheFileGo)
{
    const QString question = QStringLiteral("라벨 작업을 하지 않고 자료입력창을 종료하시겠습니까?");
    open(3);
    messages.Answers = {MessageAnswer::Cancel};
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(texts(), QStringList{question});

    messages.Answers = {MessageAnswer::Yes};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->GoToLabelWork, 0);
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).kind, DataSourceKind::None);
    EXPECT_TRUE(modals.Shown.isEmpty());
    EXPECT_TRUE(host.Calls.isEmpty());

    // No: the range (preset from the main window's), then the sheet the
    // canvas lacks, then the placement onto the design being edited.
    module->Link.DataRangeMode = MemberRange::All;
    host.CanvasShowsSheet = false;
    open(3);
    modals.Scripts[QStringLiteral("fmDataRange")] = [](QDialog& dialog) {
        auto& range = static_cast<TfmDataRange&>(dialog);
        EXPECT_TRUE(range.rbAll->isChecked());
        range.rbSelect->setChecked(true);
        range.accept();
    };
    messages.Answers = {MessageAnswer::No};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(modals.Shown, QStringList{"fmDataRange"});
    EXPECT_EQ(host.Calls, (QStringList{"sheet", "placement, sheet chosen now"}));
    const DataWindowChoice choice = window->Choice();
    EXPECT_EQ(choice.GoToLabelWork, 1);
    EXPECT_EQ(choice.RangeMode, MemberRange::Selected);
    EXPECT_EQ(choice.GroupNo, 3);
    EXPECT_EQ(choice.IndexFieldNames, QStringLiteral("구성원일련번호"));
    EXPECT_EQ(module->ConnectedSource(TfmDM::connData1).kind, DataSourceKind::Database);
}

// Cancelling the range still closes, without the rest; a range confirmed
// before is not asked again, and a sheet on the canvas is kept.
TEST_F(DataWindow, TheRangeIsAskedOnceAndItsCancelStillCloses)
{
    open(2);
    window->findChild<QPushButton*>(QStringLiteral("btLabelDesign"))->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(texts().isEmpty()) << "label work was chosen";
    EXPECT_EQ(modals.Shown, QStringList{"fmDataRange"});
    EXPECT_EQ(window->Choice().GoToLabelWork, 1);
    EXPECT_EQ(window->Choice().RangeMode, MemberRange::NotChosen);
    EXPECT_EQ(window->Choice().GroupNo, 2);
    EXPECT_TRUE(host.Calls.isEmpty());

    open(2);
    modals.Scripts[QStringLiteral("fmDataRange")] = [](QDialog& dialog) { dialog.accept(); };
    command("DataRangeCmd")->trigger();
    showGroup(1);
    window->findChild<QPushButton*>(QStringLiteral("btLabelDesign"))->click();
    EXPECT_EQ(modals.Shown, (QStringList{"fmDataRange", "fmDataRange"}));
    EXPECT_EQ(window->Choice().RangeMode, MemberRange::Group);
    EXPECT_EQ(window->Choice().GroupNo, 1) << "the group current at closing";
    EXPECT_EQ(host.Calls, QStringList{"placement"});

    // Shown again through the current-data command: nothing is asked.
    module->Link.DataWindowReopened = 1;
    open(3);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(modals.Shown.size(), 2);
    EXPECT_EQ(window->Choice().GoToLabelWork, 0);
    EXPECT_EQ(window->Choice().GroupNo, 3);
}

}  // namespace
