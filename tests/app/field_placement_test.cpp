// The field placement run for QuillMark's main window: the placed fields go
// onto the design being edited or a new one, past the save question, and on
// through the data window's road to printed labels.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/data_windows.h"
#include "app/field_placement_command.h"
#include "app/print_commands.h"
#include "drawing/mc_data.h"
#include "drawing/mc_label.h"
#include "mergedata/apply_gubun_dialog.h"
#include "mergedata/data_range_dialog.h"
#include "mergedata/field_placement_window.h"

#include <QDir>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A main window on the full address book, whose sending fields hold each
// member's name with "귀하" and the home address (the company's without
// one), with its members open and a new design on the sample sheet.
class FieldPlacementRun : public testing::Test {
protected:
    // Opens the copied book under its own connection name and fills the sending columns with one
    // UPDATE, so every member has values the placed fields can show, then starts the window.
    void SetUp() override
    {
        {
            // The inner scope ends database and query before removeDatabase, since Qt warns and
            // keeps the connection in use while a handle to it still lives.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sending"));
            database.setDatabaseName(book.FileName);
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            // coalesce takes the home address and falls back to the company's only when the home
            // address is NULL; the name gets " 귀하" appended, which is the caption the first test
            // reads.
            ASSERT_TRUE(query.exec(QStringLiteral(
                "UPDATE 구성원 SET 발송이름 = 이름 || ' 귀하', 발송주소 = coalesce(집주소, 회사주소)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sending"));
        window = account.Start();
        // Wires the window's data windows to the account's data module and sheets; the returned
        // host is kept in dataWindowHost for the fixture's life.
        dataWindowHost = ConnectDataWindows(*window, *account.dm, account.sheets);
    }
    // Only the window is destroyed here; the other members then go in reverse order of
    // declaration, the host first and the account last.
    void TearDown() override { window.reset(); }

    // Connects the address book and opens all its members in the data pane.
    void openMembers()
    {
        // The data module's Link is given the file and its kind before the members are opened, and
        // the connection must open for the rest to mean anything.
        ASSERT_TRUE(account.dm->OpenDataConnection(TfmDM::connData1, book.FileName));
        account.dm->Link.DataFileName = book.FileName;
        account.dm->Link.DataKind = QStringLiteral("DM_ADDRESS");
        window->OpenActiveMembers(MemberRange::All, 0, {});
    }
    // A new design with one text, copied to the clipboard, and changed.
    void startDesign() { StartCopiedTextDesign(*window, 1, 1); }
    // The placement run places the first two fields offered and presses OK;
    // the apply choice goes to `newDesign`.
    void placeTwoAndApply(bool newDesign, bool sheetChosenNow = false)
    {
        // Scripts are keyed by the dialog's object name; each click of sbField1 takes the field at
        // row 1 out of the list, so the same row then holds the next one, giving 발송이름 then 발송회사.
        modals.Scripts[QStringLiteral("fmSetFieldPos")] = [this](QDialog& dialog) {
            auto& placement = static_cast<TfmSetFieldPos&>(dialog);
            for (int i = 0; i < 2; ++i) {
                placement.lbAllField->setCurrentRow(1);  // after 존칭: 발송이름, then 발송회사
                placement.sbField1->click();
            }
            placement.btOK->click();
            // Read after OK, so the tests can see which mode the run ended in: 1 when a new design
            // was made, -1 when the save question stopped it.
            modeAfterOK = static_cast<int>(placement.ApplyMode);
        };
        // Checks one of the two radio buttons by newDesign and accepts.
        modals.Scripts[QStringLiteral("fmApplyGubun")] = [newDesign](QDialog& dialog) {
            auto& choice = static_cast<TfmApplyGubun&>(dialog);
            (newDesign ? choice.rbNewDesign : choice.rbCurrentDesign)->setChecked(true);
            dialog.accept();
        };
        // Passing the window's member table binds the placed fields to its open members, so their
        // captions show member values.
        RunFieldPlacement(*window, account.sheets, window->Members.Table(), sheetChosenNow, window.get());
    }
    QStringList mergeFields() const
    {
        // Collects the data field names of the TMCData objects in object order; plain labels such
        // as the copied text are skipped.
        QStringList fields;
        for (int i = 0; i < window->Designer.GetObjectCount(); ++i)
            if (const auto* field = dynamic_cast<const TMCData*>(&window->Designer.Object(i)))
                fields << field->GetDataField();
        return fields;
    }

    Account account;
    // Each fixture gets its own copy of the full book under that name, and SetUp changes only the
    // copy.
    AddressBookCopy book{{}, QStringLiteral("주소록.mdb"), kFullAddressBook};
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
    // Stays 0 until a placement script stores ApplyMode as an int.
    int modeAfterOK = 0;
};

// Compared whole with the text of the first message shown.
const QString kSaveQuestion = QStringLiteral("작업중이던 디자인파일이 변경된 후 저장되지 않았습니다.\n먼저 저장하시겠습니까?");

TEST_F(FieldPlacementRun, TheDesignBeingEditedKeepsItsObjectsAndTheClipboard)
{
    openMembers();
    startDesign();
    const QString designFile = window->Document().DesignFileName;
    // Applying to the current design asks no save question, since nothing of the changed design is
    // cleared.
    placeTwoAndApply(false);
    EXPECT_EQ(modals.Shown, (QStringList{"fmSetFieldPos", "fmApplyGubun"}));
    EXPECT_TRUE(messages.Shown.empty()) << "no save question for the design being edited";
    EXPECT_EQ(mergeFields(), (QStringList{"발송이름", "발송회사"}));
    // Three objects: the copied text at index 0 and the two placed fields, so Object(1) is the
    // first placed field.
    EXPECT_EQ(window->Designer.GetObjectCount(), 3);
    EXPECT_TRUE(window->Designer.Selection().empty()) << "pasted without selecting";
    const auto& name = dynamic_cast<const TMCData&>(window->Designer.Object(1));
    EXPECT_EQ(name.Caption(), QStringLiteral("김영희 귀하")) << "bound to the main window's members";
    EXPECT_EQ(name.TopMM(), 1);
    EXPECT_EQ(window->Document().DesignFileName, designFile);
    EXPECT_EQ(window->Designer.Design().StartRow, 1) << "the sheet is not copied back";

    // What the user had copied is still on the clipboard.
    window->Designer.PasteFromClipboard(false);
    ASSERT_EQ(window->Designer.GetObjectCount(), 4);
    EXPECT_EQ(dynamic_cast<const TMCLabel&>(window->Designer.Object(3)).Caption(), QStringLiteral("복사한 글"));
}

// A new design: the save question's answers, and saves that do not happen.
TEST_F(FieldPlacementRun, ANewDesignOnlyAfterTheWorkIsSavedOrLetGo)
{
    openMembers();
    // Each case gives the answer to the save question and where the design is stored; an empty
    // designFile keeps the design untitled, which the table calls a cancelled save.
    struct Case {
        const char* what;
        MessageAnswer answer;
        const char* designFile;  // relative to the account's folder; empty: untitled
        bool cleared;
        bool saved;
    };
    const Case cases[] = {
        {"Yes saves, then clears", MessageAnswer::Yes, "저장할 디자인.dgn", true, true},
        {"No clears without saving", MessageAnswer::No, "버릴 디자인.dgn", true, false},
        {"Cancel keeps the design", MessageAnswer::Cancel, "남길 디자인.dgn", false, false},
        {"a save that fails keeps the design", MessageAnswer::Yes, "없는 폴더/디자인.dgn", false, false},
        {"a cancelled save keeps the design", MessageAnswer::Yes, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorders collect across runs of the loop, so they are cleared before each case
        // starts a fresh design.
        messages.Shown.clear();
        modals.Shown.clear();
        startDesign();
        // An empty designFile is false here and leaves the name that startDesign gave.
        if (*c.designFile)
            window->Document().DesignFileName = account.root.filePath(QString::fromUtf8(c.designFile));
        const QString designFile = window->Document().DesignFileName;
        messages.Answers = {c.answer};
        placeTwoAndApply(true);

        ASSERT_FALSE(messages.Shown.empty());
        EXPECT_EQ(messages.Shown[0].Text, kSaveQuestion);
        EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("질의"));
        // The file exists only where Yes really wrote it; the No and Cancel names are never
        // created.
        EXPECT_EQ(QFileInfo::exists(designFile), c.saved);
        if (c.cleared) {
            EXPECT_EQ(modeAfterOK, 1);
            EXPECT_EQ(mergeFields(), (QStringList{"발송이름", "발송회사"}));
            EXPECT_EQ(window->Designer.GetObjectCount(), 2) << "the new design holds the placed fields only";
            EXPECT_TRUE(window->Document().IsUntitled());
            EXPECT_TRUE(window->Designer.Sheet().Visible());
            // A cleared design gets the sample sheet back and its start position reset to 0, 0,
            // unlike a kept design whose StartRow stays 1.
            EXPECT_EQ(window->Designer.Design().SheetInfo, SampleSheet()) << "the sheet copied back";
            EXPECT_EQ(window->Designer.Design().StartRow, 0);
            EXPECT_EQ(window->Designer.Design().StartCol, 0);
        } else {
            // -1 leaves the mode unset, so the next run asks where to apply again.
            EXPECT_EQ(modeAfterOK, -1) << "asked again next time";
            EXPECT_EQ(window->Designer.GetObjectCount(), 1) << "the unsaved design is never cleared";
            EXPECT_TRUE(mergeFields().isEmpty());
            EXPECT_EQ(window->Document().DesignFileName, designFile);
            EXPECT_EQ(window->Designer.Design().StartRow, 1);
        }
    }
}

// "용지설정..." prepares the new design at once; cancelling then leaves it
// empty.
TEST_F(FieldPlacementRun, SheetSetupPreparesTheNewDesign)
{
    openMembers();
    startDesign();
    // No to the save question lets the new design be prepared without saving the changed one.
    messages.Answers = {MessageAnswer::No};
    modals.Scripts[QStringLiteral("fmApplyGubun")] = [](QDialog& dialog) { dialog.accept(); };
    modals.Scripts[QStringLiteral("fmSetFieldPos")] = [this](QDialog& dialog) {
        auto& placement = static_cast<TfmSetFieldPos&>(dialog);
        // Clicking Button2 already clears the main design and its file name while the dialog is
        // still open, and the placement window's own designer takes the main design's sheet.
        placement.Button2->click();
        EXPECT_EQ(placement.ApplyMode, DesignApply::NewDesign);
        EXPECT_EQ(window->Designer.GetObjectCount(), 0);
        EXPECT_TRUE(window->Document().DesignFileName.isEmpty());
        EXPECT_EQ(placement.Designer.Design().SheetInfo, window->Designer.Design().SheetInfo);
        // Cancel after placing a field leaves the prepared design empty and untitled rather than
        // restoring the old one.
        placement.sbField2->click();
        placement.btCancel->click();
    };
    RunFieldPlacement(*window, account.sheets, window->Members.Table(), false, window.get());
    // The save question came exactly once, from the sheet setup.
    EXPECT_EQ(messages.Texts(), QStringList{kSaveQuestion});
    EXPECT_EQ(window->Designer.GetObjectCount(), 0);
    EXPECT_TRUE(window->Document().IsUntitled());
}

// The road from the data window to printed labels: label work, the range,
// the sheet, the field placement, then a preview by data records printed
// into a PDF that carries each chosen member's sending name and address.
TEST_F(FieldPlacementRun, FromTheDataWindowToPrintedLabels)
{
    // The PDF is checked through its extracted text, so the test cannot run without pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The input dialog is closed at once, and the range dialog picks rbSelect, the selected
    // members only.
    modals.Scripts[QStringLiteral("fmInputData")] = [](QDialog& dialog) { dialog.close(); };
    modals.Scripts[QStringLiteral("fmDataRange")] = [](QDialog& dialog) {
        static_cast<TfmDataRange&>(dialog).rbSelect->setChecked(true);
        dialog.accept();
    };
    modals.Scripts[QStringLiteral("fmSetFieldPos")] = [](QDialog& dialog) {
        auto& placement = static_cast<TfmSetFieldPos&>(dialog);
        // Choosing the sheet on the way has already set CurrentDesign before the placement dialog
        // opens.
        EXPECT_EQ(placement.ApplyMode, DesignApply::CurrentDesign) << "the sheet was chosen on the way";
        for (const char* field : {"발송이름", "발송주소"}) {
            // Fields are found by exact name rather than by row, so the order of the field list
            // does not matter.
            placement.lbAllField->setCurrentItem(
                placement.lbAllField->findItems(QString::fromUtf8(field), Qt::MatchExactly).front());
            placement.sbField1->click();
        }
        placement.btOK->click();
    };
    messages.Answers = {MessageAnswer::No};
    // Opening the book through the data module drives the whole chain of modals checked next.
    account.dm->OpenAddressBook(book.FileName);
    EXPECT_EQ(modals.Shown, (QStringList{"fmInputData", "fmDataRange", "fmSetFieldPos"}));
    ASSERT_EQ(mergeFields(), (QStringList{"발송이름", "발송주소"}));
    ASSERT_TRUE(window->Members.IsOpen());
    ASSERT_EQ(window->Designer.Design().PrintUnit, TPrintUnit::DataRecords);

    const QString pdfFile = account.root.filePath(QStringLiteral("labels.pdf"));
    // The preview is given this PDF printer in place of its own, so printing lands in pdfFile.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pdfFile);
    std::unique_ptr<TfmPreview> preview = window->Printing().CreatePreview();
    ASSERT_NE(preview, nullptr);
    preview->Preview().SetPrinter(&pdf);
    preview->show();
    // Supplies the PDF path if printing asks for a file name.
    ScriptedDialogs saveAs;
    saveAs.Answers = {pdfFile};
    preview->PrintCmd();
    // The preview is destroyed before pdftotext reads its output.
    preview.reset();

    const QString textFile = account.root.filePath(QStringLiteral("labels.txt"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftotext"), {pdfFile, textFile}), 0);
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every value reads back as printed, its blanks included.
    const QString text = QString::fromUtf8(file.readAll());
    // The five selected members' sending names and addresses; each must appear whole, its blanks
    // included.
    const char* const selected[][2] = {
        {"김영희 귀하", "서울 중구 세종대로 110"}, {"박지은 귀하", "대구 중구 공평로 88"},
        {"한지민 귀하", "서울 중구 남대문로 63"},  {"김도윤 귀하", "수원 팔달구 효원로 241"},
        {"강감찬 귀하", "인천 남동구 정각로 29"},
    };
    for (const auto& member : selected) {
        for (const char* value : member)
            EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value;
    }
    // A member outside the chosen range must not be printed.
    EXPECT_FALSE(text.contains(QStringLiteral("김철수"))) << "a member outside the range";
    // A '[' would mean a field printed its name instead of a value.
    EXPECT_FALSE(text.contains(u'[')) << "no field shows its name";
}

}  // namespace
