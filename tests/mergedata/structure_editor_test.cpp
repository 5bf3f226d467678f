// The structure editor: the columns to add to and to drop from the member
// table of the open data file, with its checks and its confirm question.

#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"

#include "mergedata/field_entry_boxes.h"
#include "mergedata/structure_editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The three fixed refusals: a reserved name, a name already among the current columns, and a name
// already listed to add.
const QString kReserved = QStringLiteral("시스템에 예약되어 있는 필드명입니다. 다른 이름으로 변경하세요.");
const QString kCurrent =
    QStringLiteral("'현재필드' 리스트에 같은 이름의 필드가 이미 존재합니다. 다른 이름으로 변경하세요.");
const QString kListed = QStringLiteral("같은 이름의 필드가 이미 추가되어 있습니다. 다른 이름으로 변경하세요.");

TEST(StructureEditorRules, NamesAColumnCannotBeAddedUnder)
{
    const QStringList current{"이름", "Email", "메모"};
    const QStringList listed{"팩스", "Fax2"};
    struct Case {
        const char* name;
        QString refusal;
    };
    // Names are compared without case, so EMAIL meets Email and fax2 meets Fax2. "Fax" is not
    // "Fax2", and an empty refusal means the name is allowed.
    const Case cases[] = {
        {"선택", kReserved},      {"그룹일련번호", kReserved}, {"구성원일련번호", kReserved},
        {"이름", kCurrent},       {"EMAIL", kCurrent},         {"팩스", kListed},
        {"fax2", kListed},        {"전화", QString()},         {"Fax", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddColumnRefusal(QString::fromUtf8(c.name), current, listed), c.refusal) << c.name;
    // A bracket could never be carried into a statement.
    const QString bracket = AddColumnRefusal(QStringLiteral("전화[집]"), current, listed);
    EXPECT_FALSE(bracket.isEmpty());
    EXPECT_TRUE(bracket.contains(QStringLiteral("전화[집]")));
}

// Each test gets an editor over seven columns, three of them reserved, and messages records every
// message shown and gives the scripted answers.
class StructureEditor : public testing::Test {
protected:
    void SetUp() override
    {
        editor.show();
    }
    QStringList entries(const QListWidget& list) const
    {
        QStringList names;
        for (int row = 0; row < list.count(); ++row)
            names << list.item(row)->text();
        return names;
    }
    // Picks the type by its combo text, types the name and presses add; the default type is the
    // string type.
    void add(const QString& name, const char* type = "문자열")
    {
        editor.NewField->cbFieldType->setCurrentText(QString::fromUtf8(type));
        editor.NewField->edFieldName->setText(name);
        editor.btAddField->click();
    }
    void drop(const char* name)
    {
        // Selects the current column with exactly this name and presses drop.
        editor.lbAllFields->setCurrentItem(
            editor.lbAllFields->findItems(QString::fromUtf8(name), Qt::MatchExactly).front());
        editor.btAllFieldDelete->click();
    }

    ScriptedMessages messages;
    TfmModifyDB editor{{"선택", "구성원일련번호", "그룹일련번호", "이름", "주소", "메모", "Email"}};
};

TEST_F(StructureEditor, ListsTheCurrentColumnsAndWaitsForAChange)
{
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("자료구조 변경"));
    // The three reserved columns are not listed.
    EXPECT_EQ(entries(*editor.lbAllFields), (QStringList{"이름", "주소", "메모", "Email"}));
    EXPECT_EQ(editor.NewField->seFieldSize->value(), 50);
    for (QPushButton* button : {editor.btOK, editor.btAddField, editor.btAllFieldDelete, editor.btAddFieldCancel,
                                editor.btDropFieldCancel})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // A name of blanks keeps add disabled, so the name is trimmed before the button is enabled.
    editor.NewField->edFieldName->setText(QStringLiteral("  "));
    EXPECT_FALSE(editor.btAddField->isEnabled());
    editor.lbAllFields->setCurrentRow(0);
    EXPECT_TRUE(editor.btAllFieldDelete->isEnabled());
}

TEST_F(StructureEditor, RefusedNamesAddNothing)
{
    add(QStringLiteral("선택"));
    add(QStringLiteral("EMAIL"));
    add(QStringLiteral("메모"));
    // A dropped column is still current: its name cannot come back in the same run.
    drop("주소");
    // Four refusals in order: reserved, current without case, current, and current again for the
    // dropped 주소.
    add(QStringLiteral("주소"));
    EXPECT_TRUE(editor.AddFields.empty());
    EXPECT_EQ(messages.Texts(), (QStringList{kReserved, kCurrent, kCurrent, kCurrent}));
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("안내"));
}

TEST_F(StructureEditor, ColumnsToAddAndToDrop)
{
    // The spaces are trimmed, so the later plain 팩스 is refused as already listed.
    add(QStringLiteral("  팩스 "));
    add(QStringLiteral("수량"), "정수");
    add(QStringLiteral("팩스"));
    EXPECT_EQ(entries(*editor.lbAddFields), (QStringList{"팩스", "수량"}));
    EXPECT_EQ(messages.Texts(), QStringList{kListed});
    ASSERT_EQ(editor.AddFields.size(), 2u);
    EXPECT_EQ(editor.AddFields[0].Name, QStringLiteral("팩스"));
    // The string type is stored as VARCHAR with the size box value 50. The integer type is stored
    // as LONG with size 0.
    EXPECT_EQ(editor.AddFields[0].SqlType, QStringLiteral("VARCHAR"));
    EXPECT_EQ(editor.AddFields[0].Size, 50);
    EXPECT_EQ(editor.AddFields[1].SqlType, QStringLiteral("LONG"));
    EXPECT_EQ(editor.AddFields[1].Size, 0);
    EXPECT_TRUE(editor.btOK->isEnabled());

    drop("메모");
    // Dropping the same column again is refused with its own message instead of being listed
    // twice.
    drop("메모");
    EXPECT_EQ(entries(*editor.lbDropFields), QStringList{"메모"});
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("이미 삭제된 필드입니다. '삭제될 필드' 리스트를 확인하세요."));
    EXPECT_EQ(entries(*editor.lbAllFields).size(), 4) << "a dropped column stays listed as current";

    // Cancelling removes the selected entry from both the list and AddFields.
    editor.lbAddFields->setCurrentRow(1);
    editor.btAddFieldCancel->click();
    EXPECT_EQ(entries(*editor.lbAddFields), QStringList{"팩스"});
    EXPECT_EQ(editor.AddFields.size(), 1u);
    editor.lbDropFields->setCurrentRow(0);
    editor.btDropFieldCancel->click();
    EXPECT_TRUE(editor.DropFields.empty());
    editor.lbAddFields->setCurrentRow(0);
    editor.btAddFieldCancel->click();
    EXPECT_FALSE(editor.btOK->isEnabled()) << "nothing left to change";
}

// A field that would leave more fields than the data windows read is not
// added, whether the book is at the limit or an earlier build made it wider;
// fields listed for dropping make room.
TEST_F(StructureEditor, AddsNoFieldPastTheMostTheWindowsRead)
{
    struct Case {
        // Counts only the columns past the three reserved ones.
        int fields;   // of the book
        int dropped;  // listed for dropping first
        int refusedAt;  // the field count the refusal names; 0: added
    };
    // The count named is fields minus dropped plus one, against a limit of 1996. 1996+1 gives 1997
    // and is refused, while one drop makes room. 1997+1 gives 1998, one drop still gives 1997, and
    // two drops bring it to 1996, which is added.
    const Case cases[] = {{1996, 0, 1997}, {1996, 1, 0}, {1997, 0, 1998}, {1997, 1, 1997}, {1997, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fields << " fields, " << c.dropped << " dropped");
        QStringList columns{"선택", "구성원일련번호", "그룹일련번호"};
        for (int field = 1; field <= c.fields; ++field)
            columns << QStringLiteral("열%1").arg(field);
        TfmModifyDB wide(columns);
        wide.show();
        for (int row = 0; row < c.dropped; ++row) {
            wide.lbAllFields->setCurrentRow(row);
            wide.btAllFieldDelete->click();
        }
        // Cleared so that only the message of the add is checked.
        messages.Shown.clear();
        wide.NewField->edFieldName->setText(QStringLiteral("새필드"));
        wide.btAddField->click();
        if (c.refusedAt == 0) {
            EXPECT_TRUE(messages.Shown.empty());
            EXPECT_EQ(entries(*wide.lbAddFields), QStringList{"새필드"});
            continue;
        }
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("필드가 %1개가 됩니다. 자료 파일에는 필드를 1996개까지만 "
                                                               "둘 수 있습니다. 필드를 추가하려면 먼저 다른 필드를 "
                                                               "삭제하세요.")
                                                    .arg(c.refusedAt)});
        EXPECT_TRUE(wide.AddFields.empty());
        EXPECT_EQ(wide.lbAddFields->count(), 0);
        // OK stays enabled only when drops are listed, since the refused add left nothing to add.
        EXPECT_EQ(wide.btOK->isEnabled(), c.dropped > 0) << "only the drops are left to make";
    }
}

// The confirm question warns when columns are dropped; Yes changes, No
// closes without a change and Cancel keeps the editor open.
TEST_F(StructureEditor, ConfirmQuestionByWhatIsDropped)
{
    struct Case {
        bool dropSomething;
        MessageAnswer answer;
        bool open;
        int result;
    };
    const QString plain = QStringLiteral("자료구조를 변경하시겠습니까?");
    const QString warning =
        QStringLiteral("지금 자료구조를 변경하시겠습니까?\n기존 필드를 삭제하면 삭제된 필드는 되돌릴 수 없습니다.");
    // Cancel leaves the editor open, No closes it rejected, and Yes closes it accepted. Only
    // dropping a column switches the text to the warning.
    const Case cases[] = {
        {false, MessageAnswer::Cancel, true, QDialog::Rejected},
        {false, MessageAnswer::Yes, false, QDialog::Accepted},
        {true, MessageAnswer::No, false, QDialog::Rejected},
        {true, MessageAnswer::Yes, false, QDialog::Accepted},
    };
    for (const Case& c : cases) {
        TfmModifyDB dialog({"이름", "메모"});
        dialog.show();
        if (c.dropSomething) {
            dialog.lbAllFields->setCurrentRow(1);
            dialog.btAllFieldDelete->click();
        } else {
            dialog.NewField->edFieldName->setText(QStringLiteral("팩스"));
            dialog.btAddField->click();
        }
        messages.Shown.clear();
        // The single scripted answer to the confirm question.
        messages.Answers = {c.answer};
        dialog.btOK->click();
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("질의"));
        EXPECT_EQ(messages.Shown[0].Text, c.dropSomething ? warning : plain);
        EXPECT_EQ(dialog.isVisible(), c.open);
        // The result is checked only once the dialog has closed, since Cancel leaves it open.
        if (!c.open) {
            EXPECT_EQ(dialog.result(), c.result);
        }
    }
}

}  // namespace
