// A data file of as many columns as an import takes, made from a CSV file,
// in every window that shows its members: each shows the value of its last
// column, and a window that edits members stores a value typed there.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/grid_cell_edits.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/shown_cell_text.h"

#include "app/data_preview_window.h"
#include "app/data_windows.h"
#include "app/field_placement_command.h"
#include "app/print_data_range_window.h"
#include "drawing/mc_data.h"
#include "drawing/mc_preview.h"
#include "drawing/page_objects.h"
#include "mergedata/apply_gubun_dialog.h"
#include "mergedata/conversion_source.h"
#include "mergedata/field_placement_window.h"
#include "mergedata/input_data_window.h"
#include "mergedata/member_grid.h"
#include "mergedata/member_grid_model.h"
#include "mergedata/record_member_dialog.h"
#include "platform/cp949.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Titles are the prefix followed by the 1-based column number, so the last title carries
// kMostImportedColumns.
QString columnName(int column)
{
    return QStringLiteral("열%1").arg(column);
}

const QString kLastField = columnName(kMostImportedColumns);

// The book's one member holds "값1", "값2", ... in its columns; every window
// is opened on it afresh.
class WidestBook : public testing::Test {
protected:
    // Builds the book by the user's route. It opens the catalogue and starts the main window, then
    // writes a CSV file. It runs the open-data command with its dialogs scripted, so the import
    // creates the data file at book. Two asserts check that the data window holds every column and
    // that the file stores the last value.
    void SetUp() override
    {
        ASSERT_TRUE(account.OpenCatalogue());
        window = account.Start();
        dataWindowHost = ConnectDataWindows(*window, *account.dm, account.sheets);
        QStringList names, values;
        for (int column = 1; column <= kMostImportedColumns; ++column) {
            names << columnName(column);
            values << QStringLiteral("값%1").arg(column);
        }
        QFile csv(file(QStringLiteral("wide.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // CP949 with CRLF line ends: a title line, then one member line whose values match the
        // column numbers.
        csv.write(platform::toCp949(names.join(u',') + QStringLiteral("\r\n") + values.join(u',') + QStringLiteral("\r\n")));
        csv.close();
        // The conversion dialog is accepted as soon as it shows. The conversion progress dialog
        // gets up to 60 seconds to close by itself.
        modals.Scripts[QStringLiteral("TfmConvertFile")] = [](QDialog& dialog) { dialog.accept(); };
        modals.Scripts[QStringLiteral("TfmConvertDB")] = [](QDialog& dialog) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));
        };
        // File dialogs answer first with the CSV to import, then with the data file to create. One
        // Yes is queued for a message box on the way.
        dialogs.Answers = {file(QStringLiteral("wide.csv")), book};
        messages.Answers = {MessageAnswer::Yes};
        int fields = 0;
        // The import ends in the data window, which reports how many data fields the book has.
        inDataWindow([&](TfmInputData& data) { fields = int(data.Tables().DataFields().size()); },
                     [&] { NamedCommand(*window, "mnOpenData")->trigger(); });
        ASSERT_EQ(fields, kMostImportedColumns);
        ASSERT_EQ(storedLast(), QStringLiteral("값%1").arg(kMostImportedColumns));
        // Messages from the import are dropped, so each test sees only its own.
        messages.Shown.clear();
    }
    // The main window goes first, while the host ConnectDataWindows built on it is still alive.
    void TearDown() override { window.reset(); }

    QString file(const QString& name) const { return account.root.filePath(name); }

    // The book's data window, opened by `open` (the book itself by
    // default), in which `script` runs; it then closes without label work.
    void inDataWindow(const std::function<void(TfmInputData&)>& script, const std::function<void()>& open = {})
    {
        // shown lives on this frame and the script captures it by reference. The script is
        // therefore removed before returning, so a later data window cannot write through a dead
        // reference.
        bool shown = false;
        modals.Scripts[QStringLiteral("fmInputData")] = [&](QDialog& dialog) {
            shown = true;
            auto& data = static_cast<TfmInputData&>(dialog);
            script(data);
            // OfferLabelWork is turned off before closing, so the close does not lead into label
            // work.
            data.OfferLabelWork = false;
            dialog.close();
        };
        if (open)
            open();
        else
            account.dm->OpenDataFile(book);
        modals.Scripts.remove(QStringLiteral("fmInputData"));
        EXPECT_TRUE(shown) << "the data window";
    }

    // The book's members in the main window's data pane, while `script` runs.
    void inDataPane(const std::function<void()>& script)
    {
        // The connection, file name and kind are all set before OpenActiveMembers is called. The
        // connection is closed last, after command N40 runs.
        ASSERT_TRUE(account.dm->OpenDataConnection(TfmDM::connData1, book));
        account.dm->Link.DataFileName = book;
        account.dm->Link.DataKind = QStringLiteral("DM_DATA");
        window->OpenActiveMembers(MemberRange::All, 0, {});
        script();
        window->Command("N40")->trigger();
        account.dm->CloseDataConnection(TfmDM::connData1);
    }
    QTableView& pane() const { return *window->findChild<QTableView*>(QStringLiteral("dgActiveMember")); }
    QModelIndex paneCell() const
    {
        const QAbstractItemModel& shown = *pane().model();
        // The column is found by its header title rather than by position, so the lookup does not
        // depend on where the pane puts it. An invalid index comes back when no title matches.
        for (int column = 0; column < shown.columnCount(); ++column) {
            if (shown.headerData(column, Qt::Horizontal).toString() == kLastField)
                return shown.index(0, column);
        }
        return {};
    }

    // The member's last column as the file holds it.
    QString storedLast() const
    {
        QString value;
        {
            // The database and query live in an inner block so both are gone before
            // removeDatabase, which Qt otherwise warns about. The separate connection name keeps
            // this read apart from the program's connections.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readBack"));
            database.setDatabaseName(book);
            EXPECT_TRUE(database.open());
            QSqlQuery query(database);
            // Reads the last column of the member table's first row. The value stays an empty
            // string when the table has no row.
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT %1 FROM 구성원").arg(kLastField)));
            if (query.next())
                value = query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("readBack"));
        return value;
    }

    // The last field of the member's line in the CSV file `write` makes,
    // under its title.
    QString exportedLast(const std::function<void()>& write)
    {
        // Any old export is removed first, so a file left by an earlier case cannot pass as this
        // one's output.
        const QString fileName = file(QStringLiteral("members.csv"));
        QFile::remove(fileName);
        // The file-name seam answers without a dialog and points the export at this file.
        account.dm->Seams.AskCsvFileName = [fileName](const QString&, const QString&) { return fileName; };
        write();
        QFile csv(fileName);
        EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
        const QStringList lines = platform::fromCp949(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Anything but one title line and one member line yields a text naming the count. That
        // text then fails the caller's comparison with the stored value.
        if (lines.size() != 2)
            return QStringLiteral("%1 lines").arg(lines.size());
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",\"%1\"").arg(kLastField))) << lines[0].right(40).toStdString();
        // The member line's last comma-separated field, without quotes, is the last column. None
        // of the values written here contain a comma.
        return lines[1].section(u',', -1).remove(u'"');
    }

    Account account;
    // book is initialised after account, which is declared above it, because file() reads
    // account.root.
    const QString book = file(QStringLiteral("wide.mdb"));
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
};

// Each window shows the member's last column as stored, and stores what is
// typed there where the window edits members; no box is shown on the way.
TEST_F(WidestBook, EveryWindowShowsTheLastColumnAndStoresWhatIsTypedThere)
{
    struct Case {
        const char* window;
        // Shows the member in the window and answers the last column's
        // value as shown; types `typed` there when the window edits.
        std::function<QString(const QString& typed)> showAndType;
        bool edits;
    };
    // Each case returns what its window showed before any typing. Only cases marked true are
    // expected to change the stored value.
    const Case cases[] = {
        {"자료관리 grid", [this](const QString& typed) {
             QString shown;
             inDataWindow([&](TfmInputData& data) {
                 // The cell is found through the model's column for the last title. Its text is
                 // read before the keys type over it.
                 const QModelIndex cell = data.MemberModel()->index(0, data.MemberModel()->ColumnOf(kLastField));
                 shown = ShownCellText(data.MemberView(), cell);
                 EditCellByKeys(data.MemberView(), cell, typed.toUtf8().constData());
             });
             return shown;
         }, true},
        {"구성원 등록정보", [this](const QString& typed) {
             QString shown;
             modals.Scripts[QStringLiteral("fmAddMember2")] = [&](QDialog& dialog) {
                 auto& record = static_cast<TfmAddMember2&>(dialog);
                 // The record dialog's line edit for a field is found by the field's title as
                 // object name. Selecting all before inserting replaces the old value.
                 auto* editor = record.findChild<QLineEdit*>(kLastField);
                 ASSERT_NE(editor, nullptr);
                 shown = editor->text();
                 editor->setFocus();
                 editor->selectAll();
                 editor->insert(typed);
                 record.btAdd->click();
             };
             inDataWindow([](TfmInputData& data) {
                 MemberGrid& grid = data.MemberView();
                 // The grid is clicked once and double-clicked at row 0, column 2. modals.Shown
                 // then confirms the record dialog came up.
                 const QPoint at = grid.visualRect(data.MemberModel()->index(0, 2)).center();
                 QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
                 QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
             });
             EXPECT_TRUE(modals.Shown.contains(QStringLiteral("fmAddMember2")));
             return shown;
         }, true},
        {"자료관리 CSV export", [this](const QString&) {
             return exportedLast([this] { inDataWindow([](TfmInputData& data) { data.ExportToCsvClick(); }); });
         }, false},
        {"자료인쇄 and its report", [this](const QString&) {
             QString shown;
             modals.Scripts[QStringLiteral("fmPrintDataRange")] = [](QDialog& dialog) {
                 auto& report = static_cast<TfmPrintDataRange&>(dialog);
                 // The field list holds every column, so its last row is the last title. That row
                 // is added to the report and previewed.
                 ASSERT_EQ(report.lbAllField->count(), kMostImportedColumns);
                 report.lbAllField->setCurrentRow(kMostImportedColumns - 1);
                 EXPECT_EQ(report.lbAllField->currentItem()->text(), kLastField);
                 report.sbAddField->click();
                 report.btPreview->click();
             };
             modals.Scripts[QStringLiteral("fmDataPreview")] = [&](QDialog& dialog) {
                 QStringList texts;
                 for (const auto& object : static_cast<TfmDataPreview&>(dialog).Preview().GetPage(1).Objects()) {
                     if (const auto* box = dynamic_cast<const TmcTextBoxObject*>(object.get()))
                         texts << box->Text;
                 }
                 // On the preview page a value follows its title among the text boxes. When the
                 // title is missing, all texts joined by | are returned so the failure shows them.
                 const qsizetype title = texts.indexOf(kLastField);
                 shown = title >= 0 && title + 1 < texts.size() ? texts[title + 1] : texts.join(u'|');
             };
             inDataWindow([](TfmInputData& data) { data.findChild<QAction*>(QStringLiteral("DataPrintCmd"))->trigger(); });
             return shown;
         }, false},
        {"data pane", [this](const QString& typed) {
             QString shown;
             inDataPane([&] {
                 shown = ShownCellText(pane(), paneCell());
                 EditCellByKeys(pane(), paneCell(), typed.toUtf8().constData());
             });
             return shown;
         }, true},
        {"data pane CSV export", [this](const QString&) {
             return exportedLast([this] { inDataPane([this] { window->Command("N136")->trigger(); }); });
         }, false},
        {"field placement", [this](const QString&) {
             QString shown;
             modals.Scripts[QStringLiteral("fmSetFieldPos")] = [](QDialog& dialog) {
                 auto& placement = static_cast<TfmSetFieldPos&>(dialog);
                 const QList<QListWidgetItem*> last = placement.lbAllField->findItems(kLastField, Qt::MatchExactly);
                 ASSERT_EQ(last.size(), 1);
                 placement.lbAllField->setCurrentItem(last.front());
                 placement.sbField1->click();
                 placement.btOK->click();
             };
             modals.Scripts[QStringLiteral("fmApplyGubun")] = [](QDialog& dialog) {
                 static_cast<TfmApplyGubun&>(dialog).rbCurrentDesign->setChecked(true);
                 dialog.accept();
             };
             // A new design is started so no data fields from an earlier design are scanned. The
             // caption of the last TMCData object found is taken as the answer.
             window->Document().StartNewDesign();
             inDataPane([&] {
                 RunFieldPlacement(*window, account.sheets, window->Members.Table(), false, window.get());
                 for (int i = 0; i < window->Designer.GetObjectCount(); ++i) {
                     if (const auto* field = dynamic_cast<const TMCData*>(&window->Designer.Object(i)))
                         shown = field->Caption();
                 }
             });
             return shown;
         }, false},
    };
    // The fixture's standing scripts are copied so that whatever a case registers can be dropped
    // after it.
    const auto scripts = modals.Scripts;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const QString before = storedLast();
        // Each case types a distinct value numbered by its place, so its edit is told apart from
        // the one the case before stored.
        const QString typed = QStringLiteral("고친 값 %1").arg(++row);
        // Every window must first show what the file holds. After an editing case, that is the
        // value the case before typed.
        EXPECT_EQ(c.showAndType(typed), before);
        modals.Scripts = scripts;  // a case's scripts end with it
        // Editing windows must have stored the typed value, and the others must leave the file as
        // it was.
        EXPECT_EQ(storedLast(), c.edits ? typed : before);
        // Any message box shown along the way is listed in the failure.
        EXPECT_TRUE(messages.Shown.empty()) << messages.Texts().join(u'\n').toStdString();
        messages.Shown.clear();
    }
}

}  // namespace
