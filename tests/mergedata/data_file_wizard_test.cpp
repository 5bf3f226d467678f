// The data-file wizard: the catalogue's field templates and the user's own
// fields composed into the field list of a new user data file.

#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "mergedata/data_file_wizard.h"
#include "mergedata/field_entry_boxes.h"
#include "mergedata/field_name_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

namespace {

// Each case gets a created data module before it opens the wizard with open(); the wizard lives in
// the fixture so the helpers can read it.
class DataFileWizard : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
    }
    void TearDown() override
    {
        // The wizard is destroyed before the base fixture tears down.
        wizard.reset();
        DataModuleTest::TearDown();
    }

    // open() replaces any wizard already open, so a second open() in one case starts fresh. -1 is
    // the work type that offers every template.
    TfmCreateDB& open(int workType = -1)
    {
        wizard = std::make_unique<TfmCreateDB>(workType);
        wizard->show();
        return *wizard;
    }
    void chooseTemplate(const char* name) const
    {
        // Moves the template cursor to the named template, whose fields tbTA220 then holds. The
        // ASSERT ends only this helper, not the case.
        ASSERT_TRUE(wizard->tbTA210.Locate({QStringLiteral("TABL_NAME")}, {QString::fromUtf8(name)}));
    }
    QStringList entries() const
    {
        QStringList names;
        for (int row = 0; row < wizard->lbNewTable->count(); ++row)
            names << wizard->lbNewTable->item(row)->text();
        return names;
    }
    QStringList fieldNames() const
    {
        QStringList names;
        for (const TmcFieldInfo& field : wizard->Fields)
            names << field.Name;
        return names;
    }
    // Every row's value of one field as text, in record order.
    static QStringList column(const platform::DataSet& set, const char* field)
    {
        QStringList values;
        for (int row = 0; row < set.RecordCount(); ++row)
            values << set.RecordValue(row, QString::fromLatin1(field)).toString();
        return values;
    }
    // The state of ">", ">>", "<", "<<", "<-", "필드 이름 바꾸기...", "만들기"
    // and the user's ">", as marks.
    QString buttons() const
    {
        QString marks;
        for (QAbstractButton* button :
             std::initializer_list<QAbstractButton*>{wizard->sbField1, wizard->sbField2, wizard->sbField3, wizard->sbField4,
                                                     wizard->sbField6, wizard->btRenFieldName, wizard->btCreate,
                                                     wizard->sbField5})
            marks += button->isEnabled() ? u'1' : u'0';
        return marks;
    }
    void typeField(const QString& name, const char* typeCaption) const
    {
        wizard->UserField->cbFieldType->setCurrentText(QString::fromUtf8(typeCaption));
        wizard->UserField->edFieldName->setText(name);
    }

    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmCreateDB> wizard;
};

TEST_F(DataFileWizard, OffersEveryTemplateUnlessAWorkTypeIsSet)
{
    open();
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("사용자정의 데이타베이스 작성"));
    EXPECT_EQ(wizard->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("분류"));
    EXPECT_EQ(wizard->DBGrid2->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("예제 필드"));
    EXPECT_EQ(column(wizard->tbTA210, "TABL_NAME"), (QStringList{"기본주소록", "회원명단", "상품목록", "명찰", "자산관리"}));
    // The first template is current on opening, so its 26 fields are listed.
    EXPECT_EQ(wizard->tbTA220.RecordCount(), 26) << "the fields of the first template";
    EXPECT_EQ(wizard->tbTA220.FieldValue(QStringLiteral("FILD_NAME")), QStringLiteral("이름"));
    EXPECT_EQ(wizard->UserField->cbFieldType->currentText(), QStringLiteral("문자열"));
    EXPECT_EQ(wizard->UserField->seFieldSize->value(), 50);
    // Only the template arrows start enabled: the list is empty and so is the user's name box.
    EXPECT_EQ(buttons(), QStringLiteral("11000000"));

    chooseTemplate("명찰");
    EXPECT_EQ(column(wizard->tbTA220, "FILD_NAME"), (QStringList{"이름", "소속", "직위", "사번", "행사명"}));

    // Work type 3 limits the templates to 상품목록, and that template's first field becomes current.
    open(3);
    EXPECT_EQ(column(wizard->tbTA210, "TABL_NAME"), QStringList{"상품목록"});
    EXPECT_EQ(wizard->tbTA220.FieldValue(QStringLiteral("FILD_NAME")), QStringLiteral("상품코드"));
}

// Every template field keeps a name of its own: a second ">>" numbers them 1,
// a third 2.
TEST_F(DataFileWizard, TemplatesAddedAgainGetNumberedNames)
{
    open();
    // The cursor is moved off the first field so the case can see ">>" put it back.
    wizard->tbTA220.SetRecNo(3);
    wizard->sbField2->click();
    ASSERT_EQ(entries().size(), 26);
    EXPECT_EQ(entries().first(), QStringLiteral("이름"));
    EXPECT_EQ(wizard->tbTA220.RecNo(), 3) << "the template cursor returns";
    wizard->sbField2->click();
    ASSERT_EQ(entries().size(), 52);
    // The second copy of each field gets the suffix 1: entry 26 is the first template field again,
    // and entry 51 is the last.
    EXPECT_EQ(entries()[26], QStringLiteral("이름1"));
    EXPECT_EQ(entries()[51], QStringLiteral("발송구분1"));
    wizard->sbField2->click();
    EXPECT_EQ(entries()[52], QStringLiteral("이름2"));
    EXPECT_EQ(fieldNames(), entries()) << "the list and the records go in step";

    const TmcFieldInfo& renamed = wizard->Fields[26];
    EXPECT_EQ(renamed.TargetName, QStringLiteral("이름1"));
    EXPECT_EQ(renamed.SqlType, QStringLiteral("VARCHAR"));
    EXPECT_EQ(renamed.Size, 50);
    EXPECT_TRUE(renamed.Selected);
    // UniqueFieldName appends a number to a taken name, even one that already ends in a digit; a
    // free name comes back unchanged.
    EXPECT_EQ(wizard->UniqueFieldName(QStringLiteral("이름1")), QStringLiteral("이름11"));
    EXPECT_EQ(wizard->UniqueFieldName(QStringLiteral("메모3")), QStringLiteral("메모3"));
}

TEST_F(DataFileWizard, FieldByFieldToTheTemplatesEnd)
{
    open();
    chooseTemplate("명찰");
    // Each ">" adds the current template field and moves to the next one.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(wizard->sbField1->isEnabled()) << i;
        wizard->sbField1->click();
    }
    EXPECT_EQ(entries(), (QStringList{"이름", "소속", "직위", "사번", "행사명"}));
    EXPECT_TRUE(wizard->Fields[0].Required) << "as the template marks it";
    EXPECT_FALSE(wizard->Fields[1].Required);
    // After the fifth field only "<<" and "만들기" are enabled, since the cursor is past the
    // template's end.
    EXPECT_EQ(buttons(), QStringLiteral("00010010")) << "past the last field";
    // click() on a disabled button does nothing, so the list stays at five entries.
    wizard->sbField1->click();
    EXPECT_EQ(entries().size(), 5);
    // Choosing a field again goes on from there.
    wizard->tbTA220.SetRecNo(3);
    EXPECT_TRUE(wizard->sbField1->isEnabled());
}

TEST_F(DataFileWizard, TheUsersFieldsTakeTheTypeAndSize)
{
    open();
    EXPECT_FALSE(wizard->sbField5->isEnabled());
    // A name made only of spaces counts as empty.
    typeField(QStringLiteral("   "), "문자열");
    EXPECT_FALSE(wizard->sbField5->isEnabled()) << "a name of spaces only";
    // An integer type has no size: the size box drops to 0 and is disabled.
    typeField(QStringLiteral("수량"), "정수");
    EXPECT_EQ(wizard->UserField->seFieldSize->value(), 0);
    EXPECT_FALSE(wizard->UserField->seFieldSize->isEnabled());
    wizard->sbField5->click();
    // Added twice, the second entry gets the numbered name 수량1.
    wizard->sbField5->click();
    EXPECT_EQ(entries(), (QStringList{"수량", "수량1"}));
    const TmcFieldInfo& count = wizard->Fields[0];
    EXPECT_EQ(count.SqlType, QStringLiteral("LONG"));
    EXPECT_EQ(count.Size, 0);
    EXPECT_TRUE(count.Required);
    EXPECT_FALSE(count.Indexed);
    EXPECT_EQ(count.TargetName, QStringLiteral("수량"));

    // Switching back to a string type restores the default size of 50 and enables the box again.
    typeField(QStringLiteral("비고"), "문자열");
    EXPECT_EQ(wizard->UserField->seFieldSize->value(), 50);
    EXPECT_TRUE(wizard->UserField->seFieldSize->isEnabled());
    wizard->UserField->seFieldSize->setValue(120);
    wizard->sbField5->click();
    EXPECT_EQ(wizard->Fields[2].Size, 120);

    // A name no statement could carry is refused as it is added.
    typeField(QStringLiteral("가격[원]"), "통화");
    // The bracketed name is refused when it is added, with one error box that names it.
    wizard->sbField5->click();
    EXPECT_EQ(entries().size(), 3);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("오류"));
    EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("가격[원]")));
}

TEST_F(DataFileWizard, EntriesAreRemovedShownAndRenamed)
{
    open();
    chooseTemplate("회원명단");
    wizard->sbField2->click();
    ASSERT_EQ(entries().size(), 9);
    wizard->lbNewTable->setCurrentRow(8);
    wizard->sbField3->click();
    // Removing the last entry moves the current row to the new last entry; removing from the
    // middle keeps the index.
    EXPECT_EQ(wizard->lbNewTable->currentRow(), 7) << "the removed entry was the last";
    wizard->lbNewTable->setCurrentRow(1);
    wizard->sbField3->click();
    EXPECT_EQ(wizard->lbNewTable->currentRow(), 1);
    EXPECT_EQ(entries(), (QStringList{"회원번호", "생년월일", "휴대폰", "우편번호", "주소", "가입일", "회비"}));
    EXPECT_EQ(fieldNames(), entries());

    // "<-" shows an entry in the user's boxes; it stays listed.
    wizard->lbNewTable->setCurrentRow(1);
    wizard->sbField6->click();
    EXPECT_EQ(wizard->UserField->edFieldName->text(), QStringLiteral("생년월일"));
    EXPECT_EQ(wizard->UserField->cbFieldType->currentText(), QStringLiteral("날짜/시간"));
    EXPECT_FALSE(wizard->UserField->seFieldSize->isEnabled());
    wizard->lbNewTable->setCurrentRow(0);
    wizard->sbField6->click();
    EXPECT_EQ(wizard->UserField->cbFieldType->currentText(), QStringLiteral("문자열"));
    // The size 20 comes from the template's field, not from the default of 50.
    EXPECT_EQ(wizard->UserField->seFieldSize->value(), 20);
    EXPECT_TRUE(wizard->UserField->seFieldSize->isEnabled());
    EXPECT_EQ(entries().size(), 7);

    // Renaming takes the text as typed, without a uniqueness test; a name
    // no statement could carry is refused.
    const auto renameTo = [this](const QString& name) {
        const QString shown = entries()[0];
        modals.Scripts[QStringLiteral("fmModifyFieldName")] = [name, shown](QDialog& dialog) {
            auto& rename = static_cast<TfmModifyFieldName&>(dialog);
            EXPECT_EQ(rename.edFieldName->text(), shown);
            rename.edFieldName->setText(name);
            dialog.accept();
        };
        wizard->btRenFieldName->click();
    };
    // 휴대폰 is already further down the list, yet the rename is taken.
    renameTo(QStringLiteral("휴대폰"));
    EXPECT_EQ(entries()[0], QStringLiteral("휴대폰"));
    EXPECT_EQ(wizard->Fields[0].Name, QStringLiteral("휴대폰"));
    renameTo(QStringLiteral("회원번호"));
    // The bracketed name is refused, so the entry keeps 회원번호 and one error box is shown in all.
    renameTo(QStringLiteral("번호]"));
    EXPECT_EQ(entries()[0], QStringLiteral("회원번호"));
    EXPECT_EQ(messages.Shown.size(), 1u);

    // "<<" empties both the list and the records, and "만들기" turns off.
    wizard->sbField4->click();
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(wizard->Fields.empty());
    EXPECT_FALSE(wizard->btCreate->isEnabled());
}

TEST_F(DataFileWizard, CancelAsksOnlyWhenReachedFromTheDesignWizard)
{
    open();
    // With the default work type, the wizard closes without asking.
    wizard->btClose->click();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(messages.Shown.empty());

    open(2);
    // With work type 2 the wizard asks before closing; the scripted No keeps it open.
    messages.Answers = {MessageAnswer::No};
    wizard->btClose->click();
    EXPECT_TRUE(wizard->isVisible());
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("질의"));
    EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("생성된 필드가 없습니다. 마법사를 종료하시겠습니까?"));
    // Answering Yes closes it with Rejected as its result.
    messages.Answers = {MessageAnswer::Yes};
    wizard->btClose->click();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
}

}  // namespace
