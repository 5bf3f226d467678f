// The easy data window: its groups in a combo box, the entry panel, the
// bulk commands it shares with the full window and its road to label work.

#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/mergedata/fake_data_window_host.h"
#include "tests/support/dialog_children.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "mergedata/apply_gubun_dialog.h"
#include "mergedata/data_schema.h"
#include "mergedata/find_select_dialog.h"
#include "mergedata/group_name_dialogs.h"
#include "mergedata/input_simple_data_window.h"
#include "mergedata/member_grid.h"
#include "mergedata/member_grid_model.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

TmcFieldList easyFields()
{
    TmcFieldList fields;
    for (const auto& [name, size] : std::initializer_list<std::pair<const char*, int>>{
             {"이름", 50}, {"존칭", 20}, {"우편번호", 7}, {"주소", 255}, {"상세주소", 255}, {"전화번호", 255},
             {"휴대폰", 255}, {"팩스", 255}})
        fields.push_back({QString::fromUtf8(name), QStringLiteral("VARCHAR"), size});
    return fields;
}

// The window over a new easy data file; `fill` gives it three groups (가족,
// " 친구 " stored with blanks, 회사) and five members.
class EasyDataWindow : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
        fileName = path(QStringLiteral("쉬운주소.mdb"));
        ASSERT_TRUE(module->NewEasyData(fileName, easyFields()));
    }
    void TearDown() override
    {
        window.reset();
        DataModuleTest::TearDown();
    }

    void fill() const
    {
        execOn(fileName,
               {QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('가족'), (' 친구 '), ('회사')"),
                QStringLiteral("INSERT INTO 구성원 (선택, 그룹일련번호, 이름, 존칭, 우편번호, 주소, 상세주소) VALUES "
                               "(0, 1, '홍길동', '귀하', '123-450', '가람 햇빛구 구름동', '1-1'), "
                               "(0, 1, '김철수', '님께', '412-705', '누리 별빛시 노을동', '15'), "
                               "(0, 2, '이영희', '귀하', '605-010', '다온 바다구 파도동', '3'), "
                               "(0, 2, '박민수', NULL, '605-020', '다온 바다구 모래동', NULL), "
                               "(0, 3, '최지우', '귀중', '730-120', '미르 구슬구 꽃샘동', '50')")});
    }
    TfmInputSimpleData& open(int groupNo = -1)
    {
        if (module->ConnectedSource(TfmDM::connData1).kind == DataSourceKind::None) {
            EXPECT_TRUE(module->OpenDataConnection(TfmDM::connData1, fileName));
        }
        window = std::make_unique<TfmInputSimpleData>(*module, host);
        window->GroupNo = groupNo;
        window->show();
        return *window;
    }
    MemberGridModel& members() const { return *window->MemberModel(); }
    QStringList shown(const char* field = "이름") const
    {
        const int column = members().ColumnOf(QString::fromUtf8(field));
        QStringList values;
        for (int row = 0; row < members().rowCount(); ++row)
            values << members().data(members().index(row, column)).toString();
        return values;
    }
    QStringList stored(const QString& expression, const QString& where = QStringLiteral("1")) const
    {
        return firstColumn(
            fileName, QStringLiteral("SELECT %1 FROM 구성원 WHERE %2 ORDER BY 구성원일련번호").arg(expression, where));
    }
    QStringList groups() const
    {
        return firstColumn(fileName, QStringLiteral("SELECT 그룹이름 FROM 그룹 ORDER BY 그룹일련번호"));
    }
    QStringList texts() const
    {
        QStringList shownTexts;
        for (const ShownMessage& message : messages.Shown)
            shownTexts << message.Text;
        return shownTexts;
    }
    QStringList items() const { return ItemTexts(*window->cmbGroup); }
    // The boxes of the entry panel, joined.
    QString entry() const
    {
        return QStringList{window->txtName->text(), window->txtName2->text(), window->txtPostNo->text(),
                           window->txtAddr1->text(), window->txtAddr2->text()}
            .join(u'|');
    }
    void typeEntry(const char* name, const char* honorific, const char* postNo, const char* address,
                   const char* detail) const
    {
        window->txtName->setText(QString::fromUtf8(name));
        window->txtName2->setText(QString::fromUtf8(honorific));
        window->txtPostNo->setText(QString::fromUtf8(postNo));
        window->txtAddr1->setText(QString::fromUtf8(address));
        window->txtAddr2->setText(QString::fromUtf8(detail));
    }
    // A left press on a cell of the member grid, where it shows.
    void pressCell(int row, const char* field) const
    {
        MemberGrid& grid = window->MemberView();
        const QModelIndex cell = members().index(row, members().ColumnOf(QString::fromUtf8(field)));
        QTableView* view = cell.column() < grid.FixedColumns() ? grid.FrozenView() : &grid;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    }

    QString fileName;
    FakeDataWindowHost host;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmInputSimpleData> window;
};

// A file without groups gets "주소록" without a question; the panel starts
// in add mode.
TEST_F(EasyDataWindow, ANewFileGetsItsGroupSilentlyAndStartsInAddMode)
{
    module->Link.EasyDataOpen = false;
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("자료관리"));
    EXPECT_TRUE(modals.Shown.isEmpty());
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(groups(), QStringList{"주소록"});
    EXPECT_EQ(items(), QStringList{"주소록"});
    EXPECT_EQ(window->txtGName->text(), QStringLiteral("주소록"));
    EXPECT_EQ(module->Link.GroupNames, QStringList{"주소록"});
    EXPECT_EQ(window->Tables().CurrentGroupNo(), 1);
    EXPECT_TRUE(module->Link.EasyDataOpen);
    EXPECT_TRUE(window->OfferLabelWork);
    EXPECT_EQ(window->IndexFieldNames(), QStringLiteral("그룹일련번호"));
    EXPECT_EQ(window->ApplyMode, DesignApply::NotChosen);

    EXPECT_TRUE(window->btnAddMember->isEnabled());
    EXPECT_FALSE(window->btnUpdate->isEnabled());
    EXPECT_FALSE(window->lblInfo->isVisibleTo(window.get()));
    EXPECT_EQ(entry(), QStringLiteral("|귀하|||"));
    EXPECT_EQ(window->focusWidget(), window->txtName);
    EXPECT_TRUE(window->rbGroup->isChecked());
    EXPECT_EQ(window->txtPostNo->maxLength(), 7);
    EXPECT_EQ(members().FieldOf(1), QStringLiteral("이름"));
    const int character = MemberCharacterWidth(window->MemberView().fontMetrics());
    EXPECT_EQ(window->MemberView().columnWidth(members().ColumnOf(QStringLiteral("존칭"))), 12 * character)
        << "an honorific shows ten characters wide";
    // The top panel has the shared commands, no sending type, no range.
    for (const char* name : {"SelectAllMemberCmd", "SelectAllGroupCmd", "GroupMergeCmd", "FindMemberCmd",
                             "DataPrintCmd", "AddGroupCmd", "AddMemberCmd"})
        EXPECT_NE(window->findChild<QAction*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("DataRangeCmd")), nullptr);
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("cmbSync")), nullptr);
}

// The combo box lists the trimmed names and starts on the group asked for;
// the range starts from the main window's.
TEST_F(EasyDataWindow, OpensOnTheGroupAskedForWithTheMainWindowsRange)
{
    fill();
    const std::pair<int, const char*> ranges[] = {{1, "rbSelect"}, {2, "rbGroup"}, {3, "rbAll"}, {7, "rbGroup"}};
    for (const auto& [mode, button] : ranges) {
        module->Link.DataRangeMode = static_cast<MemberRange>(mode);
        module->Link.DataWindowReopened = 1;
        open(2);
        EXPECT_TRUE(window->findChild<QRadioButton*>(QLatin1String(button))->isChecked()) << mode;
    }
    EXPECT_FALSE(window->OfferLabelWork);
    EXPECT_EQ(items(), (QStringList{"가족", "친구", "회사"}));
    EXPECT_EQ(module->Link.GroupNames, items());
    EXPECT_EQ(window->cmbGroup->currentText(), QStringLiteral("친구"));
    EXPECT_EQ(window->txtGName->text(), QStringLiteral("친구"));
    EXPECT_EQ(shown(), (QStringList{"이영희", "박민수"}));

    // A combo text naming no group shows no members.
    window->cmbGroup->setEditText(QStringLiteral("없는그룹"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(window->txtGName->text(), QStringLiteral("없는그룹"));
    window->cmbGroup->setCurrentIndex(2);
    EXPECT_EQ(shown(), QStringList{"최지우"});
}

// Adding refuses what cannot be stored with a warning and the focus in the
// box at fault; a stored member takes the trimmed boxes and keeps the
// honorific for the next.
TEST_F(EasyDataWindow, TheEntryPanelStoresTrimmedMembersOrSaysWhy)
{
    fill();
    open(1);
    struct Case {
        const char* groupText;  // the combo's text
        const char* name;
        const char* address;
        const char* warning;
        QLineEdit* TfmInputSimpleData::*focus;
    };
    const Case refused[] = {
        {"없는그룹", "홍길순", "주소", "그룹이 선택되지 않았습니다. 그룹을 선택해 주십시요.", &TfmInputSimpleData::txtGName},
        {"  ", "홍길순", "주소", "그룹이 선택되지 않았습니다. 그룹을 선택해 주십시요.", &TfmInputSimpleData::txtGName},
        {"가족", "  ", "주소", "이름을 입력해 주십시요.", &TfmInputSimpleData::txtName},
        {"가족", "홍길순", " ", "주소를 입력해 주십시요.", &TfmInputSimpleData::txtAddr1},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.warning);
        messages.Shown.clear();
        window->cmbGroup->setEditText(QString::fromUtf8(c.groupText));
        typeEntry(c.name, "귀하", "123-450", c.address, "");
        window->btnAddMember->click();
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Text, QString::fromUtf8(c.warning));
        EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Warning);
        EXPECT_EQ(window->focusWidget(), window.get()->*c.focus);
        EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"5"});
    }

    messages.Shown.clear();
    window->cmbGroup->setCurrentIndex(1);
    typeEntry(" 홍길순 ", " 님께 ", "605-011", " 다온 바다구 파도동 ", " 12 ");
    window->btnAddMember->click();
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(stored(QStringLiteral("이름 || '|' || 존칭 || '|' || 우편번호 || '|' || 주소 || '|' || 상세주소 || "
                                    "'|' || 그룹일련번호 || '|' || 선택"),
                     QStringLiteral("구성원일련번호 > 5")),
              QStringList{"홍길순|님께|605-011|다온 바다구 파도동|12|2|0"});
    EXPECT_EQ(entry(), QStringLiteral("| 님께 |||")) << "the honorific stays for the next";
    EXPECT_EQ(shown(), (QStringList{"이영희", "박민수", "홍길순"}));
    EXPECT_EQ(window->focusWidget(), window->txtName);

    // A store the database refuses is shown and loses nothing typed.
    execOn(fileName, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 구성원 BEGIN "
                                     "SELECT RAISE(ABORT, '디스크가 가득 찼습니다'); END")});
    typeEntry("김영수", "귀하", "605-020", "다온 바다구 모래동", "7");
    window->btnAddMember->click();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Error);
    EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("디스크가 가득 찼습니다")));
    EXPECT_EQ(entry(), QStringLiteral("김영수|귀하|605-020|다온 바다구 모래동|7"));
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"6"});
}

// A press on a member loads it for modification; the mark, a title, Esc and
// a modification (answered either way) return to add mode.
TEST_F(EasyDataWindow, APressLoadsAMemberAndAddModeComesBack)
{
    fill();
    open(1);
    pressCell(1, "주소");
    EXPECT_EQ(entry(), QStringLiteral("김철수|님께|412-705|누리 별빛시 노을동|15"));
    EXPECT_EQ(window->EditMemberNo, QStringLiteral("2"));
    EXPECT_FALSE(window->btnAddMember->isEnabled());
    EXPECT_TRUE(window->btnUpdate->isEnabled());
    EXPECT_TRUE(window->lblInfo->isVisibleTo(window.get()));

    QTest::keyClick(window->txtAddr2, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "Esc does not close the window";
    EXPECT_EQ(entry(), QStringLiteral("|귀하|||"));
    EXPECT_TRUE(window->EditMemberNo.isEmpty());
    EXPECT_TRUE(window->btnAddMember->isEnabled());
    EXPECT_EQ(window->focusWidget(), window->txtName);

    // No still returns to add mode and changes nothing.
    pressCell(0, "이름");
    window->txtName->setText(QStringLiteral("바뀐이름"));
    messages.Answers = {MessageAnswer::No};
    window->btnUpdate->click();
    EXPECT_EQ(texts(), QStringList{"해당 구성원 자료를 정말 수정하시겠습니까?"});
    EXPECT_EQ(entry(), QStringLiteral("|귀하|||"));
    EXPECT_FALSE(window->btnUpdate->isEnabled());
    EXPECT_EQ(stored(QStringLiteral("이름"), QStringLiteral("구성원일련번호 = 1")), QStringList{"홍길동"});

    // Yes stores the trimmed boxes into that member, quotes and all.
    pressCell(0, "이름");
    typeEntry(" O'Neil ", "귀중", "123-451", " 가람 햇빛구 구름동 ", "");
    messages.Answers = {MessageAnswer::Yes};
    window->btnUpdate->click();
    EXPECT_EQ(stored(QStringLiteral("이름 || '|' || 존칭 || '|' || 우편번호 || '|' || 주소 || '|' || "
                                    "ifnull(상세주소, '-')"),
                     QStringLiteral("구성원일련번호 = 1")),
              QStringList{"O'Neil|귀중|123-451|가람 햇빛구 구름동|-"});
    EXPECT_EQ(shown(), (QStringList{"O'Neil", "김철수"}));
    EXPECT_EQ(entry(), QStringLiteral("|귀하|||"));
    EXPECT_EQ(stored(QStringLiteral("count(*)")), QStringList{"5"});

    // The mark inverts and resets; a title resets.
    pressCell(1, "이름");
    pressCell(1, "선택");
    EXPECT_EQ(stored(QStringLiteral("이름"), QStringLiteral("선택 <> 0")), QStringList{"김철수"});
    EXPECT_FALSE(window->btnUpdate->isEnabled());
    pressCell(1, "이름");
    emit window->MemberView().horizontalHeader()->sectionPressed(2);
    EXPECT_FALSE(window->btnUpdate->isEnabled());

    // Enter walks the boxes and ends on the button that stores them.
    pressCell(1, "이름");
    const QList<QWidget*> walk{window->txtName2, window->txtPostNo, window->txtAddr1, window->txtAddr2,
                               window->btnUpdate};
    QWidget* at = window->txtName;
    for (QWidget* next : walk) {
        QTest::keyClick(at, Qt::Key_Return);
        EXPECT_EQ(window->focusWidget(), next);
        at = next;
    }
    // The postal-code box takes digits and the dash only, seven at most.
    window->txtPostNo->clear();
    QTest::keyClicks(window->txtPostNo, QStringLiteral("12a3-45678"));
    EXPECT_EQ(window->txtPostNo->text(), QStringLiteral("123-456"));
}

// Another copy of the program on the same file (its own connection) stores
// into the member the panel shows. The panel writes only what was changed in
// its boxes, each only while the file holds what the panel was loaded with;
// a member deleted meanwhile is reported and what was typed stays, to be
// added anew. A postal-code search stores its code and address together.
TEST_F(EasyDataWindow, TheEntryPanelKeepsWhatAnotherCopyStored)
{
    fill();
    open(1);
    const QString row1 = QStringLiteral("이름 || '|' || 우편번호 || '|' || 주소 || '|' || ifnull(상세주소, '-')");

    // The same field: the panel's address is refused, No keeps theirs.
    pressCell(0, "이름");
    execOn(fileName, {QStringLiteral("UPDATE 구성원 SET 주소 = '그쪽 주소' WHERE 구성원일련번호 = 1")});
    window->txtAddr1->setText(QStringLiteral("이쪽 주소"));
    messages.Answers = {MessageAnswer::Yes, MessageAnswer::No};
    window->btnUpdate->click();
    ASSERT_EQ(texts().size(), 2);
    EXPECT_TRUE(texts()[1].contains(QStringLiteral("주소: 지금 저장된 값 \"그쪽 주소\", 입력한 값 \"이쪽 주소\"")))
        << texts()[1].toStdString();
    EXPECT_EQ(stored(row1, QStringLiteral("구성원일련번호 = 1")), QStringList{"홍길동|123-450|그쪽 주소|1-1"});
    EXPECT_EQ(shown("주소").first(), QStringLiteral("그쪽 주소"));

    // Different fields: both stand. A search stores its code and address.
    pressCell(0, "이름");
    execOn(fileName, {QStringLiteral("UPDATE 구성원 SET 상세주소 = '그쪽 상세' WHERE 구성원일련번호 = 1")});
    host.Found = ZipSearchResult{QStringLiteral("123-999"), QStringLiteral("가람 새동네"), 1};
    QTest::keyClick(window->txtName, Qt::Key_F2);
    messages.Shown.clear();
    messages.Answers = {MessageAnswer::Yes};
    window->btnUpdate->click();
    EXPECT_EQ(texts(), QStringList{"해당 구성원 자료를 정말 수정하시겠습니까?"});
    EXPECT_EQ(stored(row1, QStringLiteral("구성원일련번호 = 1")), QStringList{"홍길동|123-999|가람 새동네|그쪽 상세"});

    // A member deleted meanwhile: said so; the boxes keep what was typed.
    pressCell(1, "이름");
    execOn(fileName, {QStringLiteral("DELETE FROM 구성원 WHERE 구성원일련번호 = 2")});
    window->txtName->setText(QStringLiteral("김철수2"));
    messages.Shown.clear();
    messages.Answers = {MessageAnswer::Yes};
    window->btnUpdate->click();
    ASSERT_EQ(texts().size(), 2);
    EXPECT_TRUE(texts()[1].contains(QStringLiteral("고친 내용은 저장되지 않았습니다")));
    EXPECT_EQ(entry(), QStringLiteral("김철수2|님께|412-705|누리 별빛시 노을동|15"));
    EXPECT_TRUE(window->EditMemberNo.isEmpty());
    EXPECT_TRUE(window->btnAddMember->isEnabled());
    EXPECT_FALSE(window->btnUpdate->isEnabled());
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("이름 LIKE '김철수%'")), QStringList{"0"});
    EXPECT_EQ(shown(), QStringList{"홍길동"});
}

// F2 searches for the panel: OK fills the postal code and address, with the
// name and honorific a double click picked up; Cancel forgets them.
TEST_F(EasyDataWindow, ADoubleClickCarriesNameAndHonorificIntoTheSearch)
{
    fill();
    open(1);
    MemberGrid& grid = window->MemberView();
    const auto doubleClick = [&](int row, const char* field) {
        const QModelIndex cell = members().index(row, members().ColumnOf(QString::fromUtf8(field)));
        grid.setCurrentIndex(cell);
        emit grid.doubleClicked(cell);
    };
    doubleClick(1, "주소");
    window->ResetToAddMode();
    host.Found = ZipSearchResult{QStringLiteral("605-011"), QStringLiteral("다온 바다구 파도동"), 1};
    QTest::keyClick(window->txtName, Qt::Key_F2);
    EXPECT_EQ(entry(), QStringLiteral("김철수|님께|605-011|다온 바다구 파도동|"));
    EXPECT_EQ(window->focusWidget(), window->txtAddr2);
    EXPECT_TRUE(window->CarriedName.isEmpty());

    // Cancel forgets what was carried: the next OK brings no name.
    doubleClick(0, "이름");
    host.Found.reset();
    window->btnPostNoSearch->click();
    EXPECT_TRUE(window->CarriedName.isEmpty());
    EXPECT_TRUE(window->CarriedHonorific.isEmpty());
    window->ResetToAddMode();
    host.Found = ZipSearchResult{};
    QTest::keyClick(window->txtAddr1, Qt::Key_F2);
    EXPECT_EQ(entry(), QStringLiteral("|귀하|||")) << "OK with nothing found empties code and address";
    EXPECT_EQ(host.Calls, (QStringList{"search 1", "search 1", "search 1"}));

    // A double click on the postal-code column runs the grid's entry.
    host.Found = ZipSearchResult{QStringLiteral("730-130"), QStringLiteral("미르 구슬구 윗구름동"), 1};
    doubleClick(0, "우편번호");
    EXPECT_EQ(stored(QStringLiteral("우편번호 || '|' || 주소"), QStringLiteral("구성원일련번호 = 1")),
              QStringList{"730-130|미르 구슬구 윗구름동"});
    EXPECT_EQ(window->CarriedName, QStringLiteral("홍길동"));
    EXPECT_TRUE(modals.Shown.isEmpty()) << "a double click opens no member dialog";
}

// Groups are added, renamed and deleted from the combo box, whose items
// the main window's group names follow.
TEST_F(EasyDataWindow, GroupsAreAddedRenamedAndDeletedFromTheComboBox)
{
    fill();
    open(1);
    QStringList typed{QStringLiteral(" 동창 ")};
    modals.Scripts[QStringLiteral("fmAddGroup")] = [&](QDialog& dialog) {
        auto& add = static_cast<TfmAddGroup&>(dialog);
        EXPECT_EQ(add.edGroup->text(), QStringLiteral("주소록"));
        EXPECT_EQ(add.GroupNames, (QStringList{"가족", "친구", "회사"}));
        add.edGroup->setText(typed.takeFirst());
        add.btOK->click();
    };
    window->txtName->setText(QStringLiteral("지울것"));
    window->btnAddGroup->click();
    EXPECT_EQ(groups(), (QStringList{"가족", " 친구 ", "회사", "동창"}));
    EXPECT_EQ(items(), (QStringList{"가족", "친구", "회사", "동창"}));
    EXPECT_EQ(module->Link.GroupNames, items());
    EXPECT_EQ(window->cmbGroup->currentText(), QStringLiteral("동창"));
    EXPECT_EQ(window->txtGName->text(), QStringLiteral("동창"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(entry(), QStringLiteral("|귀하|||"));

    // Renaming stores the new name as typed, quotes intact, for every group
    // of the current name; the combo selects the last of equal names.
    QString newName = QStringLiteral("O'Brien ");
    modals.Scripts[QStringLiteral("frmChangeGR")] = [&](QDialog& dialog) {
        auto& change = static_cast<TfrmChangeGR&>(dialog);
        change.txtNewGRN->setText(newName);
        change.btOK->click();
    };
    window->cmbGroup->setCurrentIndex(1);
    window->btnChangeGRM->click();
    EXPECT_EQ(groups(), (QStringList{"가족", "O'Brien ", "회사", "동창"}));
    EXPECT_EQ(items(), (QStringList{"가족", "O'Brien", "회사", "동창"}));
    EXPECT_EQ(window->txtGName->text(), QStringLiteral("O'Brien"));
    EXPECT_EQ(window->focusWidget(), window->txtGName);
    EXPECT_EQ(shown(), (QStringList{"이영희", "박민수"}));

    execOn(fileName, {QStringLiteral("UPDATE 그룹 SET 그룹이름 = '회사' WHERE 그룹일련번호 = 4")});
    window.reset();
    open(1);
    newName = QStringLiteral("직장");
    window->cmbGroup->setCurrentIndex(2);
    window->btnChangeGRM->click();
    EXPECT_EQ(groups(), (QStringList{"가족", "O'Brien ", "직장", "직장"}));
    EXPECT_EQ(window->cmbGroup->currentIndex(), 3) << "the later of the equal names";
    EXPECT_EQ(shown(), QStringList{"최지우"}) << "the first group of the name is shown";

    // Deleting takes the group and exactly its members, also one whose
    // stored name has blanks; after a No nothing goes.
    execOn(fileName, {QStringLiteral("UPDATE 그룹 SET 그룹이름 = ' 가족 ' WHERE 그룹일련번호 = 1"),
                      QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('가족')")});
    window.reset();
    open(1);
    messages.Answers = {MessageAnswer::No, MessageAnswer::Yes};
    window->btnDeleteGroup->click();
    EXPECT_EQ(groups().size(), 5);
    window->btnDeleteGroup->click();
    EXPECT_EQ(groups(), (QStringList{"O'Brien ", "직장", "직장", "가족"}));
    EXPECT_EQ(stored(QStringLiteral("이름")), (QStringList{"이영희", "박민수", "최지우"}));
    EXPECT_EQ(items(), (QStringList{"O'Brien", "직장", "직장", "가족"}));
    EXPECT_EQ(window->cmbGroup->currentIndex(), 0);
    EXPECT_EQ(shown(), (QStringList{"이영희", "박민수"}));

    // The last group stays.
    execOn(fileName, {QStringLiteral("DELETE FROM 그룹 WHERE 그룹일련번호 <> 2")});
    window.reset();
    open();
    messages.Shown.clear();
    window->btnDeleteGroup->click();
    EXPECT_EQ(texts(), QStringList{"그룹은 최소한 1개 이상이어야 하므로 삭제할 수 없습니다."});
    EXPECT_EQ(groups().size(), 1);
}

// The bulk commands are the full window's: selecting every group disables
// the combo box meanwhile; a find leaves the order as it was.
TEST_F(EasyDataWindow, BulkCommandsAreSharedAndTheComboFollows)
{
    fill();
    open(1);
    window->findChild<QAction*>(QStringLiteral("SelectAllGroupCmd"))->trigger();
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("선택 <> 0")), QStringList{"5"});
    EXPECT_FALSE(window->cmbGroup->isEnabled());
    EXPECT_EQ(window->txtGName->text(), QStringLiteral("전체그룹선택"));
    EXPECT_EQ(shown(), (QStringList{"홍길동", "김철수"})) << "the group shown before";
    window->findChild<QAction*>(QStringLiteral("SelectAllGroupCmd"))->trigger();
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("선택 <> 0")), QStringList{"0"});
    EXPECT_TRUE(window->cmbGroup->isEnabled());
    EXPECT_EQ(window->txtGName->text(), QStringLiteral("가족"));

    modals.Scripts[QStringLiteral("fmFindSelect")] = [](QDialog& dialog) {
        auto& find = static_cast<TfmFindSelect&>(dialog);
        find.edKeyword->setText(QStringLiteral("철"));
        find.accept();
    };
    window->findChild<QAction*>(QStringLiteral("FindMemberCmd"))->trigger();
    EXPECT_EQ(stored(QStringLiteral("이름"), QStringLiteral("선택 <> 0")), QStringList{"김철수"});
    EXPECT_EQ(window->IndexFieldNames(), QStringLiteral("그룹일련번호"));
    EXPECT_EQ(shown(), (QStringList{"홍길동", "김철수"}));
}

// Closing towards label work: the range from the window, then by the
// canvas, the apply mode and the design's changes, the sheet and the easy
// fields. A save that did not happen counts as Cancel.
TEST_F(EasyDataWindow, LabelWorkPlacesTheEasyFieldsOnTheWayTheCanvasAllows)
{
    fill();
    struct Case {
        const char* what;
        bool hasSheet;
        int apply;  // 1 new design, 2 the design being edited, 0 cancel
        bool modified;
        MessageAnswer save;
        bool saveSucceeds;
        bool sheetChosen;
        QStringList log;
        int applyMode;  // afterwards
    };
    const QString place = QStringLiteral("place 이름,존칭,우편번호,주소,상세주소,전화번호,휴대폰,팩스");
    const Case cases[] = {
        {"no sheet", false, 1, true, MessageAnswer::Yes, true, true, {"sheet", place}, -1},
        {"no sheet chosen", false, 1, false, MessageAnswer::Yes, true, false, {"sheet"}, -1},
        {"apply cancelled", true, 0, false, MessageAnswer::Yes, true, true, {}, -1},
        {"current design", true, 2, true, MessageAnswer::Yes, true, true, {place}, 2},
        {"new, unchanged", true, 1, false, MessageAnswer::Yes, true, true, {"clear", "sheet", place}, 1},
        {"new, saved", true, 1, true, MessageAnswer::Yes, true, true, {"save", "clear", "sheet", place}, 1},
        {"new, save failed", true, 1, true, MessageAnswer::Yes, false, true, {"save"}, -1},
        {"new, not saved", true, 1, true, MessageAnswer::No, true, true, {"clear", "sheet", place}, 1},
        {"new, cancelled", true, 1, true, MessageAnswer::Cancel, true, true, {}, -1},
        {"new, no sheet chosen", true, 1, false, MessageAnswer::Yes, true, false, {"clear", "sheet"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Calls.clear();
        messages.Shown.clear();
        modals.Shown.clear();
        host.CanvasShowsSheet = c.hasSheet;
        host.DesignChanged = c.modified;
        host.SaveSucceeds = c.saveSucceeds;
        host.SheetChosen = c.sheetChosen;
        messages.Answers = {c.save};
        modals.Scripts[QStringLiteral("fmApplyGubun")] = [&](QDialog& dialog) {
            auto& apply = static_cast<TfmApplyGubun&>(dialog);
            EXPECT_TRUE(apply.rbNewDesign->isChecked());
            if (c.apply == 0)
                return dialog.reject();
            (c.apply == 1 ? apply.rbNewDesign : apply.rbCurrentDesign)->setChecked(true);
            dialog.accept();
        };
        open(2);
        window->rbAll->setChecked(true);
        window->findChild<QPushButton*>(QStringLiteral("btLabelDesign"))->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(host.Calls, c.log);
        EXPECT_EQ(static_cast<int>(window->ApplyMode), c.applyMode);
        EXPECT_EQ(modals.Shown, c.hasSheet ? QStringList{"fmApplyGubun"} : QStringList{});
        const bool asked = c.hasSheet && c.apply == 1 && c.modified;
        ASSERT_EQ(messages.Shown.size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_EQ(messages.Shown[0].Text,
                      QStringLiteral("작업중이던 디자인파일이 변경된 후 저장되지 않았습니다.\r\n먼저 저장하시겠습니까?"));
        }
        const DataWindowChoice choice = window->Choice();
        EXPECT_EQ(choice.GoToLabelWork, 1);
        EXPECT_EQ(choice.RangeMode, MemberRange::All);
        EXPECT_EQ(choice.GroupNo, 2);
        EXPECT_EQ(choice.IndexFieldNames, QStringLiteral("그룹일련번호"));
    }
}

// The apply mode is asked once per window; shown again through the
// current-data command the window only hands back its range and group.
TEST_F(EasyDataWindow, TheApplyModeIsAskedOnceAndAReopenedWindowOnlyCloses)
{
    fill();
    open(1);
    int asked = 0;
    modals.Scripts[QStringLiteral("fmApplyGubun")] = [&](QDialog& dialog) {
        ++asked;
        static_cast<TfmApplyGubun&>(dialog).rbCurrentDesign->setChecked(true);
        dialog.accept();
    };
    window->GoToLabelWork = 1;
    EXPECT_TRUE(window->CloseQuery());
    EXPECT_TRUE(window->CloseQuery());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.Calls.size(), 2);

    module->Link.DataWindowReopened = 1;
    host.Calls.clear();
    open(3);
    window->rbSelect->setChecked(true);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_TRUE(host.Calls.isEmpty());
    EXPECT_EQ(window->Choice().RangeMode, MemberRange::Selected);
    EXPECT_EQ(window->Choice().GroupNo, 3);
    EXPECT_EQ(window->Choice().GoToLabelWork, 0);
}

}  // namespace
