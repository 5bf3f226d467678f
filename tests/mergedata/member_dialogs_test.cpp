/*
 * Tests the merge-data dialogs one at a time, without a database: each test builds a dialog,
 * drives its widgets by setting text, clicking buttons or pressing keys, and checks what it shows
 * and what reaches the callbacks the test installs. Message boxes are caught by ScriptedMessages,
 * whose Shown list holds each text shown. The address member tests share a fixture that records
 * every member handed to StoreMember and every mode passed to SearchZipCode, and answers each
 * search with the fixture's found value.
 */
#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"

#include "mergedata/address_member_dialog.h"
#include "mergedata/apply_gubun_dialog.h"
#include "mergedata/data_range_dialog.h"
#include "mergedata/find_select_dialog.h"
#include "mergedata/group_merge_dialog.h"
#include "mergedata/group_name_dialogs.h"
#include "mergedata/record_member_dialog.h"
#include "mergedata/select_progress_window.h"
#include "shell/inter_link.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// OK in the two group-name dialogs, for each list of names and typed text.
TEST(GroupNameDialogs, OkTakesOnlyANewName)
{
    // Compared exactly, so the carriage return and line feed between the two sentences must stay
    // as they are.
    const QString duplicate = QStringLiteral("기존에 동일한 그룹명칭이 존재합니다.\r\n그룹명이 중복되어서는 안됩니다.");
    // names becomes GroupNames, typed goes into the name edit, closes says whether OK accepts and
    // hides the dialog, and told says whether the duplicate message is shown.
    struct Case {
        QStringList names;
        const char* typed;
        bool closes;
        bool told;
    };
    const QStringList family{QStringLiteral("가족"), QStringLiteral("work")};
    // With names 가족 and work, " 가족 " is refused as a duplicate of 가족 despite its spaces, while
    // "Work" is taken because only an exact letter case matches.
    const Case cases[] = {
        {{}, "", false, false},     // nothing to take, nothing said
        {{}, "   ", true, false},   // an untrimmed name is a name
        {family, "", true, false},  // the caller adds nothing
        {family, " 가족 ", false, true}, {family, "가족2", true, false},
        {family, "Work", true, false},  // letter case counts
    };
    // Each case gets fresh dialogs and a fresh message catcher, so the message count below covers
    // only this case's two dialogs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedMessages messages;
        TfmAddGroup addGroup;
        TfrmChangeGR changeGroup;
        // Both dialogs are checked through their common GroupNameDialog base, each paired with its
        // own name edit.
        for (auto [dialog, edit] : {std::pair<GroupNameDialog*, QLineEdit*>{&addGroup, addGroup.edGroup},
                                    std::pair<GroupNameDialog*, QLineEdit*>{&changeGroup, changeGroup.txtNewGRN}}) {
            dialog->GroupNames = c.names;
            dialog->show();
            edit->setText(QString::fromUtf8(c.typed));
            dialog->btOK->click();
            // A close is checked three ways: the dialog is hidden, its result is Accepted, and
            // MayClose is set.
            EXPECT_EQ(!dialog->isVisible(), c.closes);
            EXPECT_EQ(dialog->result() == QDialog::Accepted, c.closes);
            EXPECT_EQ(dialog->MayClose, c.closes);
            if (c.told) {
                EXPECT_TRUE(edit->text().isEmpty()) << "a refused name is emptied";
            }
        }
        // A refused name tells once in each dialog, hence two messages; an accepted one shows
        // none.
        EXPECT_EQ(messages.Shown.size(), c.told ? 2u : 0u);
        if (c.told) {
            EXPECT_EQ(messages.Shown[0].Text, duplicate);
        }
    }
}

// Cancel always closes; the close button and Escape only through it.
TEST(GroupNameDialogs, OnlyCancelClosesWithoutAName)
{
    TfmAddGroup dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("그룹추가"));
    EXPECT_EQ(dialog.edGroup->text(), QStringLiteral("새그룹"));
    dialog.show();
    // close() alone leaves the dialog open, and so does Escape while Cancel is disabled; only
    // Escape with Cancel enabled closes it as Rejected.
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.btCancel->setEnabled(false);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.btCancel->setEnabled(true);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    TfrmChangeGR rename;
    EXPECT_EQ(rename.windowTitle(), QStringLiteral("그룹명 수정"));
    // The current group name is shown but cannot be edited.
    EXPECT_TRUE(rename.txtCurrGRN->isReadOnly());
}

TEST(GroupMergeDialog, GroupsInParallelAndUntickingOnlyForAMove)
{
    TfmGroupMerge dialog;
    // Names and numbers are given as parallel lists, so choosing name index 1 (친구) makes the
    // target group number 9.
    dialog.SetGroups({QStringLiteral("가족"), QStringLiteral("친구")}, {4, 9});
    EXPECT_EQ(dialog.Operation(), 1) << "a move at first";
    EXPECT_EQ(dialog.TargetGroupNo(), 4);
    // isVisibleTo is used because the dialog itself is never shown; the number combo would stay
    // hidden even if it were.
    EXPECT_FALSE(dialog.cbGroupNo->isVisibleTo(&dialog));
    dialog.cbGroupName->setCurrentIndex(1);
    EXPECT_EQ(dialog.TargetGroupNo(), 9);
    dialog.cbUnselect->setChecked(true);
    EXPECT_TRUE(dialog.Unselect());
    // Choosing index 0 disables the untick box, and Unselect() then returns false although the box
    // is still ticked; index 1 enables it again.
    dialog.cbCopyMove->setCurrentIndex(0);
    EXPECT_FALSE(dialog.cbUnselect->isEnabled());
    EXPECT_FALSE(dialog.Unselect());
    dialog.cbCopyMove->setCurrentIndex(1);
    EXPECT_TRUE(dialog.cbUnselect->isEnabled());
}

TEST(FindSelectDialog, FieldsRangeAndChoice)
{
    TfmFindSelect dialog;
    dialog.SetFieldNames({QStringLiteral("이름"), QStringLiteral("주소")});
    EXPECT_EQ(dialog.FieldName(), QStringLiteral("이름"));
    EXPECT_EQ(dialog.SelectRange(), 0);
    EXPECT_EQ(dialog.SelectGubun(), 0);
    // The button groups report the id of the clicked button, so ids 1 and 2 come back unchanged.
    dialog.rgSelectRange->button(1)->click();
    dialog.rgSelectGubun->button(2)->click();
    EXPECT_EQ(dialog.SelectRange(), 1);
    EXPECT_EQ(dialog.SelectGubun(), 2);
    EXPECT_EQ(dialog.rgSelectGubun->button(1)->text(), QStringLiteral("선택해제"));
}

TEST(SelectProgressWindow, CaptionTitleAndCounter)
{
    TfmSelectProgress window;
    // An empty title gives 자료선택 when selecting and 자료선택 해제 when unselecting; a given title, such
    // as 자료복사, is used as is.
    window.Start(QStringLiteral("빈 그룹"), 0, {}, true);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("자료선택"));
    EXPECT_EQ(window.lbGroup->text(), QStringLiteral("빈 그룹"));
    // A total of zero still shows a counter, "0/0".
    EXPECT_EQ(window.lbProgress->text(), QStringLiteral("0/0"));
    window.Start(QStringLiteral("친구"), 3, {}, false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("자료선택 해제"));
    // Each Step advances both the counter and the bar, so two steps out of three give "2/3" and a
    // value of 2.
    window.Step();
    window.Step();
    EXPECT_EQ(window.lbProgress->text(), QStringLiteral("2/3"));
    EXPECT_EQ(window.pbSelect->value(), 2);
    window.Start(QStringLiteral("복사중"), 5, QStringLiteral("자료복사"), true);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("자료복사"));
    EXPECT_EQ(window.lbProgress->text(), QStringLiteral("0/5"));
}

TEST(DataRangeDialog, PresetAndChoice)
{
    TfmDataRange dialog;
    EXPECT_EQ(dialog.RangeMode(), MemberRange::Group);
    // Presets 1 to 3 show as themselves, while the out-of-range 0 and 7 both show as 2.
    for (const auto& [preset, shown] : {std::pair{1, 1}, {2, 2}, {3, 3}, {0, 2}, {7, 2}}) {
        dialog.SetRangeMode(static_cast<MemberRange>(preset));
        EXPECT_EQ(dialog.RangeMode(), static_cast<MemberRange>(shown)) << preset;
    }
    int sheets = 0;
    // The sheet button only calls ChooseSheet; the test counts those calls.
    dialog.ChooseSheet = [&] { ++sheets; };
    dialog.Button1->click();
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(dialog.rbAll->text(), QStringLiteral("전체그룹,전체구성원"));
}

TEST(ApplyGubunDialog, ANewDesignAtFirst)
{
    TfmApplyGubun dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("필드배치 적용"));
    EXPECT_TRUE(dialog.rbNewDesign->isChecked());
    dialog.rbCurrentDesign->setChecked(true);
    EXPECT_FALSE(dialog.rbNewDesign->isChecked());
}

// The record view: an editor per field, laid out down or across, that
// reaches the row only when posted.
TEST(RecordMemberDialog, EditorsPostTheirRowOnly)
{
    // Two rows of four columns, only row 1 holding values, in column 1 for the name and column 3
    // for the memo; column 2 for the age stays empty.
    QStandardItemModel model(2, 4);
    model.setItem(1, 1, new QStandardItem(QStringLiteral("홍길동")));
    model.setItem(1, 3, new QStandardItem(QStringLiteral("첫 줄")));
    // Each field names its editor, its model column and its type; the memo gets a QPlainTextEdit,
    // and every editor is found by its field name.
    TfmAddMember2 dialog(model,
                         {{QStringLiteral("이름"), 1, DataFieldType::String},
                          {QStringLiteral("나이"), 2, DataFieldType::Integer},
                          {QStringLiteral("메모"), 3, DataFieldType::Memo}});
    dialog.SetCurrentRow(1);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("이름"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("홍길동"));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(QStringLiteral("메모"))->toPlainText(), QStringLiteral("첫 줄"));

    // Returns the grid row and column of a field's editor in the layout of rpMember.
    const auto cell = [&](const char* field) {
        auto* grid = static_cast<QGridLayout*>(dialog.rpMember->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(dialog.findChild<QWidget*>(QString::fromUtf8(field))), &row, &column, &rows,
                              &columns);
        return std::pair{row, column};
    };
    EXPECT_TRUE(dialog.rbVertical->isChecked());
    // 메모 is the third field: laid out down it sits in row 2, column 1, beside its label; laid out
    // across it sits in row 1, column 2, under its label.
    EXPECT_EQ(cell("메모"), (std::pair{2, 1})) << "down: beside its label, a field a row";
    dialog.rbHorizontal->setChecked(true);
    EXPECT_EQ(cell("메모"), (std::pair{1, 2})) << "across: below its label, side by side";

    name->setText(QStringLiteral("임꺽정"));
    // Revert reloads the editors from the current row, undoing the typed name.
    dialog.Revert();
    EXPECT_EQ(name->text(), QStringLiteral("홍길동"));
    name->setText(QStringLiteral("임꺽정"));
    EXPECT_EQ(model.item(1, 1)->text(), QStringLiteral("홍길동")) << "nothing reaches the row before a post";
    // Post writes the editors into row 1 and returns true.
    EXPECT_TRUE(dialog.Post());
    EXPECT_EQ(model.item(1, 1)->text(), QStringLiteral("임꺽정"));

    // Without continuous input "추가" ends the dialog; with it a new row follows.
    int appended = 0;
    // The stub counts appends and returns 0; row 0 of the model holds no values, matching the
    // empty name checked after the click.
    dialog.AppendRow = [&] {
        ++appended;
        return 0;
    };
    dialog.show();
    dialog.cbMultipleAdd->setChecked(true);
    dialog.btAdd->click();
    EXPECT_EQ(appended, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(name->text().isEmpty()) << "the new row shows";
    dialog.cbMultipleAdd->setChecked(false);
    // With continuous input off, the same button accepts the dialog.
    dialog.btAdd->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The address member dialog, as a user fills it.
class AddressMemberDialog : public testing::Test {
protected:
    void SetUp() override
    {
        // Created with new and held in a QPointer because the dialog deletes itself on close; the
        // pointer turns null once it is gone.
        dialog = new TfmAddMember;
        // Every store appends the dialog's field values, so stored.size() counts successful OKs.
        dialog->StoreMember = [this](TfmAddMember& member) { stored.append(member.FieldValues()); };
        // Each search records its mode and returns found; an empty found stands for a cancelled
        // search.
        dialog->SearchZipCode = [this](QWidget*, int mode) -> std::optional<ZipSearchResult> {
            modes.append(mode);
            return found;
        };
        dialog->show();
    }
    // When the dialog has already deleted itself, data() is null and deleting it does nothing.
    void TearDown() override { delete dialog.data(); }

    // What typing leaves behind (the key simulation knows no Hangul).
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->setText(text);
    }

    QPointer<TfmAddMember> dialog;
    QList<MemberValues> stored;
    QList<int> modes;
    std::optional<ZipSearchResult> found;
};

TEST_F(AddressMemberDialog, OpensWithTheFirstHonorificAndEmptyLinks)
{
    EXPECT_EQ(dialog->ComboBox41->currentText(), QStringLiteral("귀하"));
    EXPECT_TRUE(dialog->InterLink11->text().isEmpty());
    EXPECT_TRUE(dialog->RadioButton41->isChecked());
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(dialog->PageControl1->tabText(3), QStringLiteral("발송정보"));
}

// Typing copies the name always, and the home or the company fields by the
// sending type.
TEST_F(AddressMemberDialog, TypingCopiesIntoTheSendingFields)
{
    type(dialog->Edit11, QStringLiteral("홍길동"));
    type(dialog->Edit12, QStringLiteral("04524"));
    type(dialog->Edit21, QStringLiteral("한빛상사"));
    EXPECT_EQ(dialog->Edit41->text(), QStringLiteral("홍길동"));
    EXPECT_EQ(dialog->Edit45->text(), QStringLiteral("04524"));
    // The sending type starts as home, so only the home fields and the name reach the sending
    // fields.
    EXPECT_TRUE(dialog->Edit42->text().isEmpty()) << "the company is not copied for 집";

    // Switching to company copies the company fields at once and empties the home postal code
    // copied into Edit45.
    dialog->RadioButton42->click();  // company: the sending data follow at once
    EXPECT_EQ(dialog->Edit42->text(), QStringLiteral("한빛상사"));
    EXPECT_TRUE(dialog->Edit45->text().isEmpty());
    type(dialog->Edit27, QStringLiteral("서울 중구"));
    EXPECT_EQ(dialog->Edit46->text(), QStringLiteral("서울 중구"));
    // A home address typed while company is chosen does not reach Edit46; switching back to home
    // copies it there.
    type(dialog->Edit13, QStringLiteral("부산"));
    EXPECT_EQ(dialog->Edit46->text(), QStringLiteral("서울 중구"));

    dialog->RadioButton41->click();  // home: the company fields are emptied
    EXPECT_TRUE(dialog->Edit42->text().isEmpty());
    EXPECT_EQ(dialog->Edit46->text(), QStringLiteral("부산"));

    type(dialog->Edit17, QStringLiteral("www.kestrin.test"));
    type(dialog->Edit18, QStringLiteral("a@kestrin.test"));
    // The home page edit feeds InterLink11's address, and the e-mail edit feeds InterLink12, whose
    // tooltip gains a mailto: prefix.
    EXPECT_EQ(dialog->InterLink11->LinkAddress(), QStringLiteral("www.kestrin.test"));
    EXPECT_EQ(dialog->InterLink12->text(), QStringLiteral("a@kestrin.test"));
    EXPECT_EQ(dialog->InterLink12->toolTip(), QStringLiteral("mailto:a@kestrin.test"));
}

// With only company data typed, OK chooses the company address on its own.
TEST_F(AddressMemberDialog, OkChoosesTheSendingDataOfWhatWasTyped)
{
    // With AutoSyncPending set, OK decides the sending type from what was typed: only company data
    // here, so 회사, with the default honorific 귀하.
    dialog->AutoSyncPending = true;
    type(dialog->Edit11, QStringLiteral("한지민"));
    type(dialog->Edit21, QStringLiteral("한빛상사"));
    type(dialog->Edit23, QStringLiteral("부장"));
    type(dialog->Edit26, QStringLiteral("04538"));
    type(dialog->Edit27, QStringLiteral("서울 중구 남대문로 63"));
    dialog->btOK->click();
    ASSERT_EQ(stored.size(), 1);
    const MemberValues& member = stored.front();
    EXPECT_EQ(member.value(QStringLiteral("발송구분")), QStringLiteral("회사"));
    EXPECT_EQ(member.value(QStringLiteral("발송회사")), QStringLiteral("한빛상사"));
    EXPECT_EQ(member.value(QStringLiteral("발송직위")), QStringLiteral("부장"));
    EXPECT_EQ(member.value(QStringLiteral("발송우편번호")), QStringLiteral("04538"));
    EXPECT_EQ(member.value(QStringLiteral("발송주소")), QStringLiteral("서울 중구 남대문로 63"));
    EXPECT_EQ(member.value(QStringLiteral("존칭")), QStringLiteral("귀하"));
    // The dialog may already be deleted on close, so the pointer is checked before it is used.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible()) << "without continuous input the dialog closes";
}

// Continuous input empties the edits for the next member and keeps the
// honorific and the sending type; the next one is chosen anew.
TEST_F(AddressMemberDialog, ContinuousInputStartsTheNextMember)
{
    dialog->AutoSyncPending = true;
    dialog->cbMultipleAdd->setChecked(true);
    // Index 3 is shown as 귀중 and is kept for the next member.
    dialog->ComboBox41->setCurrentIndex(3);
    type(dialog->Edit11, QStringLiteral("첫째"));
    type(dialog->Edit26, QStringLiteral("04538"));
    type(dialog->Edit31, QStringLiteral("1월 1일"));
    dialog->Memo31->setPlainText(QStringLiteral("메모"));
    dialog->btOK->click();
    ASSERT_TRUE(dialog->isVisible());
    // The first member's sending type, chosen as company from its company postal code, stays
    // selected.
    EXPECT_TRUE(dialog->RadioButton42->isChecked());
    // Every line edit is emptied, including the sending fields filled by copying.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
    EXPECT_TRUE(dialog->Memo31->toPlainText().isEmpty());
    EXPECT_EQ(dialog->ComboBox41->currentText(), QStringLiteral("귀중"));
    EXPECT_EQ(dialog->PageControl1->currentIndex(), 0);
    // The sending type of the next member is still open to choice.
    EXPECT_TRUE(dialog->AutoSyncPending);

    // The next member has home data: opening the sending tab chooses home.
    type(dialog->Edit11, QStringLiteral("둘째"));
    type(dialog->Edit13, QStringLiteral("부산"));
    // Opening the sending tab (index 3) settles the pending choice from the home data typed,
    // clears AutoSyncPending and copies the home address.
    dialog->PageControl1->setCurrentIndex(3);
    EXPECT_TRUE(dialog->RadioButton41->isChecked());
    EXPECT_FALSE(dialog->AutoSyncPending);
    EXPECT_EQ(dialog->Edit46->text(), QStringLiteral("부산"));
    dialog->btOK->click();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].value(QStringLiteral("발송구분")), QStringLiteral("회사"));
    EXPECT_EQ(stored[0].value(QStringLiteral("메모")), QStringLiteral("메모"));
    EXPECT_EQ(stored[1].value(QStringLiteral("존칭")), QStringLiteral("귀중"));
    EXPECT_EQ(stored[1].value(QStringLiteral("발송구분")), QStringLiteral("집"));
}

// A member read back fills the dialog as stored: no copying, the stored
// honorific and sending type.
TEST_F(AddressMemberDialog, AStoredMemberFillsTheDialogAsItIs)
{
    // 집주소 is given but does not reach Edit46, and 발송이름 is kept as stored instead of copying 이름.
    dialog->SetFieldValues({{QStringLiteral("이름"), QStringLiteral("김철수")},
                            {QStringLiteral("발송이름"), QStringLiteral("김 과장님")},
                            {QStringLiteral("집주소"), QStringLiteral("서울")},
                            {QStringLiteral("존칭"), QStringLiteral("님께")},
                            {QStringLiteral("발송구분"), QStringLiteral("회사")}});
    EXPECT_EQ(dialog->Edit41->text(), QStringLiteral("김 과장님"));
    EXPECT_TRUE(dialog->Edit46->text().isEmpty());
    EXPECT_EQ(dialog->ComboBox41->currentText(), QStringLiteral("님께"));
    EXPECT_TRUE(dialog->RadioButton42->isChecked());
}

// A refused store keeps everything typed in the open dialog.
TEST_F(AddressMemberDialog, AFailedStoreKeepsTheMember)
{
    ScriptedMessages messages;
    // A throwing store shows the exception's text in a box and leaves the dialog open with its
    // edits intact.
    dialog->StoreMember = [](TfmAddMember&) { throw std::runtime_error("disk full"); };
    type(dialog->Edit11, QStringLiteral("홍길동"));
    dialog->btOK->click();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Edit11->text(), QStringLiteral("홍길동"));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("disk full"));
}

// The first search runs in dong mode, later ones in the mode last confirmed.
TEST_F(AddressMemberDialog, PostalCodeSearchesRememberTheirMode)
{
    // The first search is asked in mode 1; its result carries mode 0, which becomes ZipSearchMode
    // and is used for the next search.
    found = ZipSearchResult{QStringLiteral("463-050"), QStringLiteral("경기 성남시 분당구 서현동"), 0};
    dialog->SpeedButton21->click();
    EXPECT_EQ(dialog->Edit26->text(), QStringLiteral("463-050"));
    EXPECT_EQ(dialog->Edit27->text(), QStringLiteral("경기 성남시 분당구 서현동"));
    found.reset();
    dialog->SpeedButton11->click();
    EXPECT_TRUE(dialog->Edit12->text().isEmpty()) << "a cancelled search changes nothing";
    // The cancelled second search was asked in mode 0 and leaves the mode at 0.
    EXPECT_EQ(modes, (QList<int>{1, 0}));
    EXPECT_EQ(dialog->ZipSearchMode, 0);
}

}  // namespace
