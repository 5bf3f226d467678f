// The data-file wizard and the structure editor as the data menu runs
// them: a new user data file composed in the wizard opens in the data
// window, and a changed structure shows in the data pane.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/data_windows.h"
#include "mergedata/data_file_wizard.h"
#include "mergedata/field_entry_boxes.h"
#include "mergedata/field_name_dialog.h"
#include "mergedata/field_types.h"
#include "mergedata/input_data_window.h"
#include "mergedata/structure_editor.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class DataStructureWindows : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(account.OpenCatalogue());
        window = account.Start();
        dataWindowHost = ConnectDataWindows(*window, *account.dm, account.sheets);
    }
    void TearDown() override { window.reset(); }

    // The wizard composes the name badge template and the user's `extra`
    // field of type "정수" (renamed to `renamed` when one is given), then
    // creates the file.
    void composeInWizard(const QString& extra, const QString& renamed = {})
    {
        modals.Scripts[QStringLiteral("fmModifyFieldName")] = [renamed](QDialog& dialog) {
            static_cast<TfmModifyFieldName&>(dialog).edFieldName->setText(renamed);
            dialog.accept();
        };
        modals.Scripts[QStringLiteral("fmCreateDB")] = [this, extra, renamed](QDialog& dialog) {
            auto& wizard = static_cast<TfmCreateDB&>(dialog);
            EXPECT_EQ(wizard.FileName, newFile);
            ASSERT_TRUE(wizard.tbTA210.Locate({QStringLiteral("TABL_NAME")}, {QStringLiteral("명찰")}));
            wizard.sbField2->click();
            wizard.UserField->cbFieldType->setCurrentText(QStringLiteral("정수"));
            wizard.UserField->edFieldName->setText(extra);
            wizard.sbField5->click();
            if (!renamed.isEmpty()) {
                wizard.lbNewTable->setCurrentRow(wizard.lbNewTable->count() - 1);
                wizard.btRenFieldName->click();
            }
            wizard.btCreate->click();
        };
    }
    // The declared type of each member column of a data file.
    static QStringList memberColumns(const QString& fileName)
    {
        QStringList columns;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("columns"));
            database.setDatabaseName(fileName);
            EXPECT_TRUE(database.open());
            QSqlQuery query(QStringLiteral("SELECT name, type FROM pragma_table_info('구성원')"), database);
            while (query.next())
                columns << query.value(0).toString() + u' ' + query.value(1).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("columns"));
        return columns;
    }
    QStringList paneTitles()
    {
        QStringList titles;
        auto* grid = window->findChild<QTableView*>(QStringLiteral("dgActiveMember"));
        for (int column = 0; grid->model() && column < grid->model()->columnCount(); ++column)
            titles << grid->model()->headerData(column, Qt::Horizontal).toString();
        return titles;
    }

    Account account;
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
    const QString newFile = account.root.filePath(QStringLiteral("명찰.mdb"));
};

TEST_F(DataStructureWindows, TheWizardsFieldsMakeTheFileThatTheDataWindowOpens)
{
    account.dm->Link.WizardWorkType = 4;
    dialogs.Answers = {newFile};
    composeInWizard(QStringLiteral("수량"));
    QStringList shownFields;
    modals.Scripts[QStringLiteral("fmInputData")] = [&shownFields](QDialog& dialog) {
        shownFields = static_cast<TfmInputData&>(dialog).Tables().DataFields();
        dialog.close();
    };
    messages.Answers = {MessageAnswer::Yes};  // leave without label work
    window->Command("mnNewData")->trigger();

    EXPECT_EQ(modals.Shown, (QStringList{"fmCreateDB", "fmInputData", "fmAddGroup"}));
    EXPECT_EQ(shownFields, (QStringList{"이름", "소속", "직위", "사번", "행사명", "수량"}));
    const QStringList columns = memberColumns(newFile);
    ASSERT_FALSE(columns.isEmpty());
    EXPECT_EQ(FieldTypeOfDeclaration(columns.last().section(u' ', 1)), DataFieldType::Integer) << columns.last().toStdString();
    EXPECT_EQ(window->Recent.List(QStringLiteral("DataFiles"))->Items(), QStringList{newFile});
    EXPECT_EQ(account.dm->Link.WizardWorkType, -1);
}

// Names the wizard accepts but the database does not (a bookkeeping name,
// a field renamed to a name listed already): the module reports the failure
// and no file is left.
TEST_F(DataStructureWindows, AListTheDatabaseRefusesLeavesNoFile)
{
    const std::pair<QString, QString> cases[] = {{QStringLiteral("선택"), QString()},
                                                 {QStringLiteral("Badge"), QStringLiteral("사번")}};
    for (const auto& [name, renamed] : cases) {
        SCOPED_TRACE(name.toStdString());
        modals.Shown.clear();
        dialogs.Answers = {newFile};
        composeInWizard(name, renamed);
        window->Command("mnNewData")->trigger();
        EXPECT_FALSE(modals.Shown.contains(QStringLiteral("fmInputData"))) << "no data window";
        EXPECT_FALSE(QFileInfo::exists(newFile));
        EXPECT_FALSE(messages.Shown.empty()) << "the failure is reported";
        messages.Shown.clear();
    }
}

// After the change the data pane shows the added column and not the
// dropped one; a sort on the dropped column falls back to the group order.
TEST_F(DataStructureWindows, TheChangedStructureShowsInTheDataPane)
{
    AddressBookCopy book;
    ASSERT_TRUE(account.dm->OpenDataConnection(TfmDM::connData1, book.FileName));
    account.dm->Link.DataFileName = book.FileName;
    account.dm->Link.DataKind = QStringLiteral("DM_DATA");
    window->OpenActiveMembers(MemberRange::All, 0, QStringLiteral("[메모]"));
    ASSERT_EQ(account.dm->Link.DataIndexFieldNames, QStringLiteral("[메모]"));

    modals.Scripts[QStringLiteral("fmModifyDB")] = [](QDialog& dialog) {
        auto& editor = static_cast<TfmModifyDB&>(dialog);
        EXPECT_EQ(editor.lbAllFields->count(), 6);
        editor.lbAllFields->setCurrentRow(5);
        ASSERT_EQ(editor.lbAllFields->currentItem()->text(), QStringLiteral("메모"));
        editor.btAllFieldDelete->click();
        editor.NewField->edFieldName->setText(QStringLiteral("팩스"));
        editor.btAddField->click();
        editor.btOK->click();
    };
    messages.Answers = {MessageAnswer::No};
    window->Command("mnModifyDB")->trigger();
    EXPECT_TRUE(paneTitles().contains(QStringLiteral("메모"))) << "No changes nothing";

    messages.Answers = {MessageAnswer::Yes};
    window->Command("mnModifyDB")->trigger();
    EXPECT_EQ(messages.Shown.size(), 2u) << "no error";
    EXPECT_EQ(paneTitles(), (QStringList{"이름", "존칭", "우편번호", "주소", "상세주소", "팩스"}));
    EXPECT_EQ(account.dm->Link.DataIndexFieldNames, QStringLiteral("그룹일련번호"));
    EXPECT_EQ(window->Members.Table().Order(), QStringList{"그룹일련번호"});
    EXPECT_EQ(window->Members.RecordCount(), 12) << "every member kept";
}

}  // namespace
