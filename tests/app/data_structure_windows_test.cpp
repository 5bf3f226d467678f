// The data-file wizard and the structure editor as the data menu runs
// them: a new user data file composed in the wizard opens in the data
// window, and a changed structure shows in the data pane. On a data file
// of as many fields as the data windows read the editor adds none past
// them; one a field wider, as an earlier build's editor made it, opens in
// each window without its last field, says so, and is made whole again by
// dropping a field in the editor.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/shown_cell_text.h"

#include "app/data_windows.h"
#include "mergedata/data_file_wizard.h"
#include "mergedata/data_schema.h"
#include "mergedata/field_entry_boxes.h"
#include "mergedata/field_name_dialog.h"
#include "mergedata/field_types.h"
#include "mergedata/input_data_window.h"
#include "mergedata/structure_editor.h"
#include "platform/sql_dialect.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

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
    // Runs a statement on a data file through a connection of the test's
    // own, and `read` on its result.
    static void readFile(const QString& fileName, const QString& statement,
                         const std::function<void(QSqlQuery&)>& read)
    {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readBack"));
            database.setDatabaseName(fileName);
            EXPECT_TRUE(database.open());
            QSqlQuery query(statement, database);
            read(query);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("readBack"));
    }
    // The declared type of each member column of a data file.
    static QStringList memberColumns(const QString& fileName)
    {
        QStringList columns;
        readFile(fileName, QStringLiteral("SELECT name, type FROM pragma_table_info('구성원')"), [&](QSqlQuery& query) {
            while (query.next())
                columns << query.value(0).toString() + u' ' + query.value(1).toString();
        });
        return columns;
    }
    QTableView& pane() const { return *window->findChild<QTableView*>(QStringLiteral("dgActiveMember")); }
    QStringList paneTitles() const
    {
        QStringList titles;
        for (int column = 0; pane().model() && column < pane().model()->columnCount(); ++column)
            titles << pane().model()->headerData(column, Qt::Horizontal).toString();
        return titles;
    }

    // A user data file with the fields 열1 ... of the tables this program
    // makes, and one member holding 값1 ...; past 1996 fields the columns
    // are added the way an earlier build's structure editor added them.
    void makeWideBook(int fields)
    {
        TmcFieldList made;
        QStringList names, values;
        for (int number = 1; number <= fields; ++number) {
            made.push_back({wideField(number), QStringLiteral("VARCHAR"), 20});
            names << wideField(number);
            values << QStringLiteral("'값%1'").arg(number);
        }
        const QString connection = QStringLiteral("makeBook");
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            database.setDatabaseName(wideBook);
            ASSERT_TRUE(database.open());
            CreateUserDataTables(*account.dm, connection, TmcFieldList(made.begin(), made.begin() + 1996));
            QList<platform::SqlColumn> wider;
            for (auto added = made.begin() + 1996; added != made.end(); ++added)
                wider.append(ToSqlColumn(*added));
            QStringList statements = platform::AddColumnStatements(kMemberTable, wider);
            statements << QStringLiteral("INSERT INTO 그룹 (그룹이름) VALUES ('친구')")
                       << QStringLiteral("INSERT INTO 구성원 (그룹일련번호, %1) VALUES (1, %2)")
                              .arg(names.join(u','), values.join(u','));
            for (const QString& statement : statements)
                account.dm->ExecuteSql(connection, statement);
        }
        QSqlDatabase::removeDatabase(connection);
    }
    static QString wideField(int number) { return QStringLiteral("열%1").arg(number); }
    // The wide book's member table: its columns and the member's values as
    // the file holds them, read afresh.
    QSqlRecord storedWideMember() const
    {
        QSqlRecord member;
        readFile(wideBook, QStringLiteral("SELECT * FROM 구성원"), [&](QSqlQuery& query) {
            if (query.next())
                member = query.record();
        });
        return member;
    }
    // The members of a user data file in the data pane, in an order.
    void openInDataPane(const QString& fileName, const QString& order = {})
    {
        ASSERT_TRUE(account.dm->OpenDataConnection(TfmDM::connData1, fileName));
        account.dm->Link.DataFileName = fileName;
        account.dm->Link.DataKind = QStringLiteral("DM_DATA");
        window->OpenActiveMembers(MemberRange::All, 0, order);
    }
    // Runs the structure editor, in which `script` runs; it is cancelled
    // unless the script closes it.
    void inStructureEditor(const std::function<void(TfmModifyDB&)>& script)
    {
        bool shown = false;
        modals.Scripts[QStringLiteral("fmModifyDB")] = [&](QDialog& dialog) {
            shown = true;
            script(static_cast<TfmModifyDB&>(dialog));
        };
        window->Command("mnModifyDB")->trigger();
        EXPECT_TRUE(shown) << "the structure editor";
    }
    static void addField(TfmModifyDB& editor, const QString& name)
    {
        editor.NewField->edFieldName->setText(name);
        editor.btAddField->click();
    }

    Account account;
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
    const QString newFile = account.root.filePath(QStringLiteral("명찰.mdb"));
    const QString wideBook = account.root.filePath(QStringLiteral("wide.mdb"));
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
    openInDataPane(book.FileName, QStringLiteral("[메모]"));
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

const QString kRefusal = QStringLiteral("필드가 %1개가 됩니다. 자료 파일에는 필드를 1996개까지만 둘 수 있습니다. "
                                        "필드를 추가하려면 먼저 다른 필드를 삭제하세요.");

// At the limit the field is refused as it is added, in Korean, and with
// nothing left to change the file keeps every column and value.
TEST_F(DataStructureWindows, AFieldPastTheLimitIsRefusedAndTheFileStaysAsItWas)
{
    makeWideBook(1996);
    const QSqlRecord before = storedWideMember();
    ASSERT_EQ(before.count(), 1999);
    openInDataPane(wideBook);
    ASSERT_EQ(paneTitles().size(), 1996);
    ASSERT_TRUE(messages.Shown.empty()) << messages.Texts().join(u'\n').toStdString();

    inStructureEditor([this](TfmModifyDB& editor) {
        EXPECT_EQ(editor.lbAllFields->count(), 1996);
        addField(editor, QStringLiteral("새필드"));
        EXPECT_EQ(editor.lbAddFields->count(), 0);
        EXPECT_FALSE(editor.btOK->isEnabled());
    });
    EXPECT_EQ(messages.Texts(), QStringList{kRefusal.arg(1997)});
    EXPECT_EQ(messages.Shown.front().Caption, QStringLiteral("안내"));
    EXPECT_EQ(storedWideMember(), before);
    EXPECT_EQ(paneTitles().size(), 1996);
}

// A file one field wider: the data window and the data pane each show its
// first 1996 fields and say which one they leave out; the structure editor
// lists all 1997, adds none, and dropping one field shows the rest, the
// left-out one's value kept.
TEST_F(DataStructureWindows, AWiderFileOpensWithoutItsLastFieldAndIsMadeWholeByDroppingOne)
{
    makeWideBook(1997);
    const QString notice = QStringLiteral("이 자료 파일은 필드가 1997개여서 앞의 1996개만 보이고 '열1997' 필드는 "
                                          "보이지 않습니다. 모든 필드를 보려면 자료구조 변경에서 필요 없는 필드를 "
                                          "삭제하세요.");
    struct Case {
        const char* window;
        std::function<QStringList()> openAndShowFields;
    };
    const Case cases[] = {
        {"data window", [this] {
             QStringList fields;
             modals.Scripts[QStringLiteral("fmInputData")] = [&fields](QDialog& dialog) {
                 auto& data = static_cast<TfmInputData&>(dialog);
                 fields = data.Tables().DataFields();
                 data.OfferLabelWork = false;
                 dialog.close();
             };
             account.dm->OpenDataFile(wideBook);
             modals.Scripts.remove(QStringLiteral("fmInputData"));
             return fields;
         }},
        {"data pane", [this] {
             openInDataPane(wideBook);
             return paneTitles();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        messages.Shown.clear();
        const QStringList fields = c.openAndShowFields();
        EXPECT_EQ(fields.size(), 1996);
        EXPECT_EQ(fields.isEmpty() ? QString() : fields.last(), wideField(1996));
        ASSERT_EQ(messages.Shown.size(), 1u) << messages.Texts().join(u'\n').toStdString();
        EXPECT_EQ(messages.Shown.front().Caption, QStringLiteral("주의"));
        EXPECT_EQ(messages.Shown.front().Text, notice);
    }

    messages.Shown.clear();
    messages.Answers = {MessageAnswer::Yes};
    inStructureEditor([this](TfmModifyDB& editor) {
        ASSERT_EQ(editor.lbAllFields->count(), 1997);
        EXPECT_EQ(editor.lbAllFields->item(1996)->text(), wideField(1997));
        addField(editor, QStringLiteral("새필드"));
        EXPECT_EQ(editor.lbAddFields->count(), 0);
        editor.lbAllFields->setCurrentRow(4);
        editor.btAllFieldDelete->click();
        editor.btOK->click();
    });
    EXPECT_EQ(messages.Texts(), (QStringList{kRefusal.arg(1998), QStringLiteral("지금 자료구조를 변경하시겠습니까?\n"
                                                                               "기존 필드를 삭제하면 삭제된 필드는 "
                                                                               "되돌릴 수 없습니다.")}));

    const QStringList titles = paneTitles();
    EXPECT_EQ(titles.size(), 1996);
    EXPECT_FALSE(titles.contains(wideField(5)));
    ASSERT_EQ(titles.last(), wideField(1997));
    EXPECT_EQ(ShownCellText(pane(), pane().model()->index(0, 1995)), QStringLiteral("값1997"));
    const QSqlRecord member = storedWideMember();
    EXPECT_EQ(member.count(), 1999);
    EXPECT_EQ(member.indexOf(wideField(5)), -1);
    EXPECT_EQ(member.value(wideField(1997)).toString(), QStringLiteral("값1997"));
    EXPECT_EQ(member.value(wideField(1996)).toString(), QStringLiteral("값1996"));
}

}  // namespace
