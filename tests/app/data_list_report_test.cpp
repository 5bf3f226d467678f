// The data list report opened from the data windows: its settings window,
// the catalogue's templates, the preview and the printed list.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/dialog_children.h"
#include "tests/support/font_dialog_script.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/write_failures.h"

#include "app/data_preview_window.h"
#include "app/data_print_progress.h"
#include "app/data_windows.h"
#include "app/preview_navigation.h"
#include "app/print_data_range_window.h"
#include "drawing/mc_preview.h"
#include "mergedata/data_schema.h"
#include "mergedata/input_data_window.h"
#include "mergedata/input_simple_data_window.h"
#include "mergedata/report_template.h"
#include "platform/cp949.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each case gives a page, a page count and the six flags NavigationAt must return, compared as a
// whole. On page 2 of 3 the first four are true and the last two false. Page 1 clears the first
// two, the last page clears the third and fourth, and a single page leaves only the last two true.
TEST(PreviewNavigation, ByPageAndPageCount)
{
    struct Case {
        int page, count;
        PreviewNavigation expected;
    };
    const Case cases[] = {
        {1, 1, {false, false, false, false, true, true}},
        {1, 3, {false, false, true, true, true, false}},
        {2, 3, {true, true, true, true, false, false}},
        {3, 3, {true, true, false, false, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NavigationAt(c.page, c.count), c.expected) << c.page << " of " << c.count;
}

// "중단" stops the rendering, and the window cannot be closed.
TEST(DataPrintProgress, AbortsAndStays)
{
    // The progress window is built and shown with no print job; its label starts at page 0, record
    // 0 of 0.
    TfmDataPrintProg window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("미리보기"));
    EXPECT_EQ(window.lbProgress->text(), QStringLiteral("페이지: 0, 레코드: 0/0 작업중..."));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    // ShowStep takes the page, the record number and the record count: 2, 57 and 200 here.
    window.ShowStep(2, 57, 200);
    EXPECT_EQ(window.lbProgress->text(), QStringLiteral("페이지: 2,  레코드: 57/200 작업중..."));
    // Pump reports false while the run may go on, and true once it has been aborted.
    EXPECT_FALSE(window.Pump());
    // A close request is refused, so the window stays visible.
    window.close();
    EXPECT_TRUE(window.isVisible()) << "closing is refused";
    // One click sets Aborted and leaves the button disabled.
    window.btAbort->click();
    EXPECT_TRUE(window.Aborted);
    EXPECT_FALSE(window.btAbort->isEnabled());
    EXPECT_TRUE(window.Pump());
}

// QuillMark with the catalogue and its report templates in the base
// folder, and a copy of the full address book (가족: 김영희*, 김철수,
// 이민호, 박지은*; 친구: 김하늘, 최수진, 정우성; 회사: 한지민*, 김도윤*,
// O'Neil, 윤서연, 강감찬*; * selected).
// The printer last wrote another job's PDF: the preview's panel names the
// file this report proposes, the one its save dialog starts on.
TEST(DataPreviewWindow, ThePrinterPanelNamesThisReportsPdf)
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer's last output file is an unrelated PDF; the preview replaces its name but keeps
    // its folder.
    printer.setOutputFileName(folder.filePath(QStringLiteral("라벨.pdf")));
    struct Case {
        QString title;
        QString file;
    };
    // A title becomes the file name plus .pdf, and an empty title falls back to a fixed name. A
    // slash becomes an underscore, so 1/2월 gives 1_2월.pdf.
    const Case cases[] = {
        {QStringLiteral("회원 목록"), QStringLiteral("회원 목록.pdf")},
        {QString(), QStringLiteral("자료인쇄.pdf")},
        {QStringLiteral("1/2월"), QStringLiteral("1_2월.pdf")},
    };
    for (const Case& c : cases) {
        // A new preview on the same printer for each case, so no case sees an earlier title.
        TfmDataPreview preview(&printer);
        preview.ReportTitle = c.title;
        preview.show();
        EXPECT_EQ(child<QLabel>(preview, "pnPrinter").toolTip(), QStringLiteral("PDF 파일: ") + c.file);
        EXPECT_EQ(preview.PrinterNameText(), QStringLiteral("PDF 파일: ") + c.file);
        // Created for each case so that Starts records only the dialog this trigger opens: the
        // printer's folder joined with the proposed name.
        ScriptedDialogs files;
        preview.acPrint->trigger();
        EXPECT_EQ(files.Starts, QStringList{folder.filePath(c.file)}) << "the dialog proposes the same file";
    }
}

class DataListReport : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(account.OpenCatalogue());
        const QString base = account.environment.BaseFolder;
        // BaseFolder is joined without a separator, so it already ends in one. The shipped
        // templates are copied from the build's Template folder into it for CatalogueTemplates to
        // find.
        ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("Template")));
        const QDir shipped(QStringLiteral(QUILL_BIN_DIR "/Template"));
        for (const QString& name : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), base + QStringLiteral("Template/") + name));
        // Start gives the main window; ConnectDataWindows links the data windows to it and to the
        // data module, and the returned host is kept for the whole test.
        window = account.Start();
        host = ConnectDataWindows(*window, *account.dm, account.sheets);
    }
    // The main window is destroyed here, before the fixture's members, so it goes before host
    // rather than after it as the reverse declaration order would have it.
    void TearDown() override { window.reset(); }

    // Opens the address book; in its data window `prepare` runs, then
    // "자료목록 인쇄", whose settings window `script` works.
    void report(const std::function<void(TfmInputData&)>& prepare,
                const std::function<void(TfmPrintDataRange&)>& script)
    {
        // The data window's script runs prepare, then triggers the print command, which opens the
        // settings window that `script` drives; OfferLabelWork is cleared before the window
        // closes.
        modals.Scripts[QStringLiteral("fmInputData")] = [prepare](QDialog& dialog) {
            auto& data = static_cast<TfmInputData&>(dialog);
            if (prepare)
                prepare(data);
            data.findChild<QAction*>(QStringLiteral("DataPrintCmd"))->trigger();
            data.OfferLabelWork = false;
            dialog.close();
        };
        // Scripts are keyed by the window's object name, and each cast assumes the window with
        // that name has that class.
        modals.Scripts[QStringLiteral("fmPrintDataRange")] = [script](QDialog& dialog) {
            script(static_cast<TfmPrintDataRange&>(dialog));
        };
        // Opening the book shows the data window, whose script starts the chain; the callers rely
        // on both scripts having run by the time report returns.
        account.dm->OpenAddressBook(book.FileName);
    }
    // The 이름 of the report's members, in its order.
    static QStringList reportNames(TfmPrintDataRange& report)
    {
        // The table is opened again on each call, so it reflects whichever range button is checked
        // at that moment.
        report.OpenMemberTable();
        QStringList names;
        platform::DataSet& table = report.Members().Table();
        for (int row = 0; row < table.RecordCount(); ++row)
            names << table.RecordValue(row, QStringLiteral("이름")).toString();
        return names;
    }
    static QStringList items(const QListWidget& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }
    // Adds `count` members to the first group of the address book.
    void addMembers(int count)
    {
        {
            // A connection of its own leaves the fixture's data connection untouched; the inner
            // scope ends the handle before removeDatabase.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("members"));
            database.setDatabaseName(book.FileName);
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            // All rows go in under one transaction and one commit, however many are added.
            ASSERT_TRUE(database.transaction());
            // Each new member is unselected and in group 1.
            ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO 구성원 (선택, 그룹일련번호, 이름, 집주소) VALUES (0, 1, ?, ?)")));
            for (int i = 1; i <= count; ++i) {
                // Names are padded to three digits, so member 7 is 회원007 and no name is a prefix
                // of another; this lets the PDF check find each one exactly.
                query.addBindValue(QStringLiteral("회원%1").arg(i, 3, 10, QLatin1Char('0')));
                query.addBindValue(QStringLiteral("별빛시 노을동 %1번지").arg(i));
                ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
            }
            ASSERT_TRUE(database.commit());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("members"));
    }

    Account account;
    // A copy of the full address book under 주소록.mdb, made afresh for each test.
    AddressBookCopy book{{}, QStringLiteral("주소록.mdb"), kFullAddressBook};
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> host;
};

// The window opens on the data window's fields, less the bookkeeping ones,
// with the range it has and the defaults.
TEST_F(DataListReport, OpensOnTheDataWindowsFieldsAndRange)
{
    struct Case {
        MemberRange range;
        const char* checked;
    };
    // Each range the data window can be in maps to the radio button the settings window starts
    // with.
    for (const Case c : {Case{MemberRange::Selected, "rbSelect"}, Case{MemberRange::All, "rbAll"},
                         Case{MemberRange::NotChosen, "rbGroup"}}) {
        bool shown = false;
        report([c](TfmInputData& data) { data.RangeMode = c.range; },
               [&](TfmPrintDataRange& r) {
                   shown = true;
                   EXPECT_EQ(r.windowTitle(), QStringLiteral("자료인쇄"));
                   const QStringList offered = items(*r.lbAllField);
                   // 26 fields are offered once the reserved bookkeeping fields are taken out, and
                   // none of the reserved ones may appear in any letter case.
                   EXPECT_EQ(offered.size(), 26);
                   for (const QString& reserved : ReservedMemberFields())
                       EXPECT_FALSE(offered.contains(reserved, Qt::CaseInsensitive)) << reserved.toStdString();
                   EXPECT_TRUE(child<QRadioButton>(r, c.checked).isChecked()) << c.checked;
                   EXPECT_EQ(r.cbPaperSize->currentText(), QStringLiteral("A4"));
                   // Until a column is added, the settings are the defaults and preview and save
                   // stay disabled.
                   EXPECT_EQ(r.Settings, TmcPreviewInfo());
                   EXPECT_TRUE(r.Columns.empty());
                   EXPECT_FALSE(r.btPreview->isEnabled());
                   EXPECT_FALSE(r.btSave->isEnabled());
                   EXPECT_TRUE(r.cbSinglePage->isChecked());
                   EXPECT_EQ(r.edTitle->text(), QStringLiteral("Kestrin Report"));
               });
        // Proves that the settings window's script actually ran for this range.
        EXPECT_TRUE(shown) << c.checked;
        // Closing the data connection lets the next case open the book afresh.
        account.dm->CloseDataConnection(TfmDM::connData1);
    }
}

// The easy data window opens the same window.
TEST_F(DataListReport, TheEasyDataWindowOpensItToo)
{
    QStringList offered;
    // The easy window adds one member through its own fields before printing, so the report's
    // table holds only that member.
    modals.Scripts[QStringLiteral("fmInputSimpleData")] = [](QDialog& dialog) {
        auto& easy = static_cast<TfmInputSimpleData&>(dialog);
        easy.txtName->setText(QStringLiteral("홍길동"));
        easy.txtAddr1->setText(QStringLiteral("가람 햇빛구 구름동"));
        easy.btnAddMember->click();
        easy.findChild<QAction*>(QStringLiteral("DataPrintCmd"))->trigger();
        easy.OfferLabelWork = false;
        dialog.close();
    };
    modals.Scripts[QStringLiteral("fmPrintDataRange")] = [&](QDialog& dialog) {
        auto& r = static_cast<TfmPrintDataRange&>(dialog);
        offered = items(*r.lbAllField);
        EXPECT_EQ(reportNames(r), QStringList{QStringLiteral("홍길동")});
    };
    // NewEasyData creates a new book with the easy fields and opens its window, which runs the
    // script above.
    ASSERT_TRUE(account.dm->NewEasyData(account.root.filePath(QStringLiteral("쉬운.mdb")), EasyDataFields()));
    EXPECT_TRUE(modals.Shown.contains(QStringLiteral("fmPrintDataRange")));
    EXPECT_TRUE(offered.contains(QStringLiteral("이름")));
    // The member key field is left out of the offered list.
    EXPECT_FALSE(offered.contains(kMemberKey));
}

// The range takes the selected members or the data window's current
// group, in the data window's order; a stored order naming no column is
// dropped.
TEST_F(DataListReport, TheRangeFollowsTheDataWindow)
{
    struct Case {
        const char* button;
        const char* order;
        bool lastGroup;
        QStringList names;
    };
    // Selected gives the five starred members by name. Group, after moving to the last group,
    // gives that group by name, with O'Neil first. An order that names an unknown column keeps
    // [이름] and the first group. All, by serial number, gives insertion order.
    const Case cases[] = {
        {"rbSelect", "[이름]", false, {"강감찬", "김도윤", "김영희", "박지은", "한지민"}},
        {"rbGroup", "[이름]", true, {"O'Neil", "강감찬", "김도윤", "윤서연", "한지민"}},
        {"rbGroup", "[없는 필드];[이름]", false, {"김영희", "김철수", "박지은", "이민호"}},
        {"rbAll", "구성원일련번호", false,
         {"김영희", "김철수", "이민호", "박지은", "김하늘", "최수진", "정우성", "한지민", "김도윤", "O'Neil", "윤서연",
          "강감찬"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        report(
            [&](TfmInputData& data) {
                // The order is a semicolon-separated list of fields, set as the data window's
                // index.
                data.SetIndexFieldNames(QString::fromUtf8(c.order));
                if (c.lastGroup)
                    data.Tables().tbGroup.Last();
            },
            [&](TfmPrintDataRange& r) {
                // The button is changed inside the settings window, and reportNames then reopens
                // the table under it.
                child<QRadioButton>(r, c.button).setChecked(true);
                EXPECT_EQ(reportNames(r), c.names);
            });
        account.dm->CloseDataConnection(TfmDM::connData1);
    }
}

// Columns are added, edited and removed as the Part's buttons do, and the
// layout is saved and opened again as a template file.
TEST_F(DataListReport, ColumnsAndTemplateFiles)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("목록.dgp"));
    ScriptedDialogs files;
    // The same name answers the save dialog and then the open dialog, so the layout is read back
    // from the file just written.
    files.Answers = {fileName, fileName};
    ScriptedChoices choices;
    // One font is queued: the first font dialog returns it, and the second finds none and is
    // cancelled.
    choices.Fonts = {TFont{QStringLiteral("돋움"), 14, 0xFF, TFont::fsBold}};
    report({}, [&](TfmPrintDataRange& r) {
        const int name = static_cast<int>(items(*r.lbAllField).indexOf(QStringLiteral("이름")));
        r.lbAllField->setCurrentRow(name);
        // Adding moves the selection to the next field, so two clicks from 이름 add 이름 and then the
        // field after it, 휴대폰.
        r.sbAddField->click();
        EXPECT_EQ(r.lbAllField->currentRow(), name + 1) << "the selection moves on";
        r.lbAllField->setCurrentRow(name);
        r.sbAddField->click();
        r.sbAddField->click();
        EXPECT_EQ(items(*r.lbSelectedField1), (QStringList{"이름", "이름", "휴대폰"}));
        EXPECT_EQ(items(*r.lbSelectedField2), items(*r.lbSelectedField1));
        EXPECT_TRUE(r.btPreview->isEnabled());
        EXPECT_TRUE(r.btSave->isEnabled());

        // The editors act on the first column of the name.
        EXPECT_FALSE(r.edHeaderName->isEnabled());
        // Row 1 is the second 이름, yet the edits land on Columns[0], because the editors act on the
        // first column with that field name; Columns[1] stays a new column.
        r.lbSelectedField2->setCurrentRow(1);
        EXPECT_TRUE(r.edHeaderName->isEnabled());
        r.edHeaderName->setText(QString());
        r.edHeaderName->insert(QStringLiteral("성명"));
        r.seColumnWidth->setValue(40.5);
        r.seColumnMargin->setValue(1);
        r.rbAlignCenter->setChecked(true);
        r.btColumnFont->click();
        EXPECT_EQ(r.Columns[0].ColumnHeaderName, QStringLiteral("성명"));
        EXPECT_EQ(r.Columns[0].ColumnWidth, 40.5);
        EXPECT_EQ(r.Columns[0].ColumnMargin, 1.0);
        // Center alignment stores 2 for both the column and its header; right alignment stores 1.
        EXPECT_EQ(r.Columns[0].Alignment, 2);
        EXPECT_EQ(r.Columns[0].ColumnHeaderAlignment, 2);
        EXPECT_EQ(r.Columns[0].Font, (TFont{QStringLiteral("돋움"), 14, 0xFF, TFont::fsBold}));
        EXPECT_EQ(r.Columns[1], NewReportColumn(QStringLiteral("이름")));
        r.rbAlignRight->setChecked(true);
        EXPECT_EQ(r.Columns[0].Alignment, 1);
        r.btColumnFont->click();  // cancelled: nothing changes
        EXPECT_EQ(r.Columns[0].Font.Name, QStringLiteral("돋움"));

        // Page settings are written at once; the header editors follow
        // "머리말 인쇄".
        r.edTitle->setText(QStringLiteral("회원 목록"));
        r.seLeftMargin->setValue(12.5);
        r.cbPaperSize->setCurrentText(QStringLiteral("B4"));
        r.rbLandscape->setChecked(true);
        r.cbOddEven->setChecked(false);
        r.cbHeaderVisible->setChecked(false);
        EXPECT_FALSE(r.edHeaderCaption->isEnabled());
        EXPECT_FALSE(r.seHeaderDistance->isEnabled());
        r.cbHeaderVisible->setChecked(true);
        EXPECT_TRUE(r.seHeaderDistance->isEnabled());
        // The third footer alignment button stores FooterAlignment 1.
        r.rbFooterAlign[2]->setChecked(true);
        EXPECT_EQ(r.Settings.Title, QStringLiteral("회원 목록"));
        EXPECT_EQ(r.Settings.LeftMargin, 12.5);
        EXPECT_EQ(r.Settings.PaperSize, TmcPaperSize::B4);
        EXPECT_EQ(r.Settings.Orientation, 1);
        EXPECT_FALSE(r.Settings.OddEvenBackColor);
        EXPECT_EQ(r.Settings.FooterAlignment, 1);

        // Saves through the first dialog answer; the settings and columns are kept to compare
        // against what is opened later.
        r.btSave->click();
        const TmcPreviewInfo saved = r.Settings;
        const TmcReportColumns savedColumns = r.Columns;

        // "<" removes the first column of the name; "<<" all of them.
        r.lbSelectedField1->setCurrentRow(1);
        // Removing row 1 (the second 이름) removes the first column named 이름. The column left first
        // then equals a new 이름 column, and the selection stays on row 1.
        r.sbRemoveField->click();
        EXPECT_EQ(items(*r.lbSelectedField1), (QStringList{"이름", "휴대폰"}));
        EXPECT_EQ(r.Columns[0], NewReportColumn(QStringLiteral("이름")));
        EXPECT_EQ(r.lbSelectedField1->currentRow(), 1);
        // Remove-all empties the columns and disables both preview and remove-all.
        r.sbRemoveFieldAll->click();
        EXPECT_TRUE(r.Columns.empty());
        EXPECT_FALSE(r.btPreview->isEnabled());
        EXPECT_FALSE(r.sbRemoveFieldAll->isEnabled());

        // Opening the saved file restores the settings, the columns and every control, and the
        // editors show the first column again.
        r.btOpen->click();
        EXPECT_EQ(r.Settings, saved);
        EXPECT_EQ(r.Columns, savedColumns);
        EXPECT_EQ(r.edTitle->text(), QStringLiteral("회원 목록"));
        EXPECT_EQ(r.cbPaperSize->currentText(), QStringLiteral("B4"));
        EXPECT_TRUE(r.rbLandscape->isChecked());
        EXPECT_EQ(items(*r.lbSelectedField1), (QStringList{"이름", "이름", "휴대폰"}));
        EXPECT_EQ(r.edHeaderName->text(), QStringLiteral("성명")) << "the first column shown";
        EXPECT_EQ(r.seColumnWidth->value(), 40.5);
        EXPECT_TRUE(r.rbAlignRight->isChecked());
        EXPECT_TRUE(r.btPreview->isEnabled());
    });
    // Exactly one save dialog and one open dialog, with the template filter and the dgp suffix.
    EXPECT_EQ(files.Shown, (QStringList{"SaveDialog1", "OpenDialog1"}));
    EXPECT_EQ(files.Specs[0].Filter, QStringLiteral("Report Template File(*.dgp)|*.dgp"));
    EXPECT_EQ(files.Specs[0].DefaultSuffix, QStringLiteral("dgp"));
}

// A template's fonts through each of the window's font dialogs: OK on the
// dialog as it opened writes the template again byte for byte (the names
// in code page 949 as they were, 굴림 never "Sans Serif"); a font picked is
// written as picked.
TEST_F(DataListReport, FontDialogsKeepATemplatesFontsUntilOneIsPicked)
{
    QTemporaryDir folder;
    ScriptedDialogs files;
    std::vector<QString> opened, saved;
    // One template per stored font, with every font in it set to that font; each one queues an
    // open answer, then a save answer.
    for (std::size_t i = 0; i < StoredFonts().size(); ++i) {
        TmcPreviewInfo settings;
        settings.HeaderVisible = settings.FooterVisible = true;
        settings.ColumnHeaderFont = settings.HeaderFont = settings.FooterFont = StoredFonts()[i];
        TmcColumnInfo column = NewReportColumn(QStringLiteral("이름"));
        column.Font = StoredFonts()[i];
        opened.push_back(folder.filePath(QStringLiteral("%1.dgp").arg(i)));
        saved.push_back(folder.filePath(QStringLiteral("%1 again.dgp").arg(i)));
        ASSERT_EQ(SaveReportTemplate(opened.back(), settings, {column}), QString());
        files.Answers.insert(files.Answers.end(), {opened.back(), saved.back()});
    }
    const QString picked = folder.filePath(QStringLiteral("picked.dgp"));
    // A final pair reopens the first template and saves the result with the picked font.
    files.Answers.insert(files.Answers.end(), {opened.front(), picked});
    // Font dialogs are answered with OK on the font they open with.
    ScriptFontDialog(modals);
    report({}, [&](TfmPrintDataRange& r) {
        for (std::size_t i = 0; i < StoredFonts().size(); ++i) {
            r.btOpen->click();
            r.lbSelectedField2->setCurrentRow(0);
            // Row 0 is selected so the column font buttons are enabled; each of the four dialogs
            // is accepted unchanged.
            for (QPushButton* font : {r.btColumnFont, r.btColumnHeaderFont, r.btHeaderFont, r.btFooterFont}) {
                EXPECT_TRUE(font->isEnabled()) << font->objectName().toStdString();
                font->click();
            }
            r.btSave->click();
        }
        r.btOpen->click();
        // Only the last header font dialog picks another font.
        ScriptFontDialog(modals, PickAnotherFont);
        r.btHeaderFont->click();
        r.btSave->click();
    });
    // Four dialogs per stored font plus the picked one, that is 4 × n + 1.
    EXPECT_EQ(modals.Shown.count(QStringLiteral("FontDialog")), static_cast<qsizetype>(4 * StoredFonts().size() + 1));
    const auto bytes = [](const QString& fileName) {
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
        return file.readAll();
    };
    // Line by line, for a readable difference.
    const auto lines = [&](const QString& fileName) { return platform::fromCp949(bytes(fileName)).split(u'\n'); };
    for (std::size_t i = 0; i < StoredFonts().size(); ++i)
        EXPECT_EQ(lines(saved[i]), lines(opened[i])) << StoredFonts()[i].Name.toStdString();
    // A raw byte check, so that decoding and re-encoding cannot hide a change in the font name's
    // bytes.
    EXPECT_TRUE(bytes(saved.front()).contains("FontName=\xB1\xBC\xB8\xB2\r\n")) << "굴림 in code page 949";

    // Only the header font changes; the footer and column fonts keep the template's.
    const ReportTemplate written = LoadReportTemplate(picked).Template;
    EXPECT_EQ(written.Settings.HeaderFont, AnotherFontPicked());
    EXPECT_EQ(written.Settings.FooterFont, StoredFonts().front());
    EXPECT_EQ(written.Columns.at(0).Font, StoredFonts().front());
    EXPECT_TRUE(messages.Shown.empty());
}

// A template file that cannot be read whole says which line, and keeps
// what was read before it.
TEST_F(DataListReport, AnUnreadableTemplateIsReported)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("깨진.dgp"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The title and the first field name are read. The third line's width is not a number, so
    // reading stops there and the fourth line's field is never added.
    file.write("Title=Broken\r\nFieldName=\xC0\xCC\xB8\xA7\r\nColumnWidth=abc\r\nFieldName=x\r\n");
    file.close();
    ScriptedDialogs files;
    files.Answers = {fileName};
    report({}, [&](TfmPrintDataRange& r) {
        r.btOpen->click();
        EXPECT_EQ(r.edTitle->text(), QStringLiteral("Broken"));
        EXPECT_EQ(items(*r.lbSelectedField1), QStringList{QStringLiteral("이름")});
    });
    ASSERT_EQ(messages.Shown.size(), 1u);
    // The box names the third line.
    EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("3번째 줄"))) << messages.Shown[0].Text.toStdString();
}

// Every shipped template shows its picture and description and fills the
// controls; a row whose file is missing cannot be applied.
TEST_F(DataListReport, CatalogueTemplates)
{
    const QString folder = account.environment.BaseFolder + QStringLiteral("Template/");
    report({}, [&](TfmPrintDataRange& r) {
        // Three templates ship in the catalogue, listed in catalogue order.
        ASSERT_EQ(r.CatalogueTemplates().size(), 3u);
        EXPECT_EQ(items(*r.lbTemplates), (QStringList{"주소록", "전화번호부", "그룹별 명단"}));
        for (int row = 0; row < r.lbTemplates->count(); ++row) {
            // List rows and catalogue entries share the same index.
            const CatalogueReportTemplate& entry = r.CatalogueTemplates()[static_cast<std::size_t>(row)];
            SCOPED_TRACE(entry.Name.toStdString());
            r.lbTemplates->setCurrentRow(row);
            EXPECT_FALSE(r.imgTemplate->pixmap().isNull());
            EXPECT_EQ(r.lbTemplateDesc->text(), entry.Description);
            EXPECT_FALSE(entry.Description.isEmpty());
            ASSERT_TRUE(r.btApplyTemplate->isEnabled());
            r.btApplyTemplate->click();
            // Applying a template must give exactly what loading its file directly gives.
            const ReportTemplateReading file = LoadReportTemplate(folder + entry.File);
            EXPECT_TRUE(file.Error.isEmpty()) << file.Error.toStdString();
            EXPECT_EQ(r.Settings, file.Template.Settings);
            EXPECT_EQ(r.Columns, file.Template.Columns);
            EXPECT_EQ(r.edTitle->text(), file.Template.Settings.Title);
            EXPECT_EQ(r.lbSelectedField1->count(), static_cast<int>(file.Template.Columns.size()));
            for (const TmcColumnInfo& column : file.Template.Columns)
                EXPECT_TRUE(items(*r.lbAllField).contains(column.FieldName)) << column.FieldName.toStdString();
        }
        // The second entry loses its file and the third its picture. The second then cannot be
        // applied, while the third still can, with an empty picture.
        ASSERT_TRUE(QFile::remove(folder + r.CatalogueTemplates()[1].File));
        ASSERT_TRUE(QFile::remove(folder + r.CatalogueTemplates()[2].Picture));
        r.lbTemplates->setCurrentRow(1);
        EXPECT_FALSE(r.btApplyTemplate->isEnabled());
        r.lbTemplates->setCurrentRow(2);
        EXPECT_TRUE(r.imgTemplate->pixmap().isNull()) << "an empty picture";
        EXPECT_TRUE(r.btApplyTemplate->isEnabled());
    });
}

// 200 members: the preview of the first page only stops at the first page
// break; browsing every page; "인쇄" renders every record and prints them
// all into the PDF, with the footer.
TEST_F(DataListReport, PreviewAndPrintToPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    addMembers(200);
    // Taken before printing; the footer check accepts this day or the current one, in case the run
    // crosses midnight.
    const QDate printedOn = QDate::currentDate();
    QTemporaryDir folder;
    const QString pdfFile = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pdfFile);
    ScriptedDialogs files;
    files.Answers = {pdfFile};
    int pages = 0;
    modals.Scripts[QStringLiteral("fmDataPreview")] = [&](QDialog& dialog) {
        auto& preview = static_cast<TfmDataPreview&>(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("인쇄 미리보기"));
        // The preview first renders only up to the first page break.
        EXPECT_EQ(preview.Preview().PageCount(), 1) << "the first page only";
        EXPECT_EQ(preview.StatusText(), QStringLiteral("페이지: 1 of 1"));
        EXPECT_FALSE(preview.acPageNext->isEnabled());
        EXPECT_FALSE(preview.imgPre->isHidden());
        EXPECT_FALSE(preview.imgNext->isHidden());

        // RenderAll renders the rest; 212 members need at least three pages.
        ASSERT_TRUE(preview.RenderAll());
        pages = preview.Preview().PageCount();
        ASSERT_GE(pages, 3);
        preview.acPageNext->trigger();
        // On page 2 every move is enabled, and imgPre and imgNext are both hidden.
        EXPECT_EQ(preview.StatusText(), QStringLiteral("페이지: 2 of %1").arg(pages));
        for (QAction* action : {preview.acPageFirst, preview.acPagePrev, preview.acPageNext, preview.acPageLast})
            EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_TRUE(preview.imgPre->isHidden());
        EXPECT_TRUE(preview.imgNext->isHidden());
        preview.acPageLast->trigger();
        EXPECT_FALSE(preview.acPageNext->isEnabled());
        EXPECT_FALSE(preview.acPageLast->isEnabled());
        EXPECT_TRUE(preview.imgPre->isHidden());
        EXPECT_FALSE(preview.imgNext->isHidden());
        preview.acZoomToFit->setChecked(false);
        child<QToolButton>(preview, "sbZoomIn").click();
        EXPECT_FALSE(preview.acZoomToFit->isChecked());

        // Printed from the first-page preview again: every record anyway.
        // The printer last wrote another job's PDF; the panel names the
        // file this report proposes, as its save dialog does.
        preview.Preview().SetPrinter(&pdf);
        EXPECT_EQ(preview.PrinterNameText(), QStringLiteral("PDF 파일: 회원 목록.pdf"));
        preview.acPrint->trigger();
        EXPECT_EQ(files.Starts, QStringList{folder.filePath(QStringLiteral("회원 목록.pdf"))});
        // Printing closes the preview, and the printed title adds the report title in brackets
        // after the default one.
        EXPECT_FALSE(preview.isVisible()) << "closed after printing";
        EXPECT_EQ(preview.Preview().Title, QStringLiteral("Kestrin Report [회원 목록]"));
    };
    // All members, with the 이름 and 집주소 columns, under the title that names the PDF.
    report([](TfmInputData& data) { data.RangeMode = MemberRange::All; },
           [&](TfmPrintDataRange& r) {
               for (const char* field : {"이름", "집주소"}) {
                   r.lbAllField->setCurrentRow(static_cast<int>(items(*r.lbAllField).indexOf(QString::fromUtf8(field))));
                   r.sbAddField->click();
               }
               r.edTitle->setText(QStringLiteral("회원 목록"));
               r.btPreview->click();
           });
    ASSERT_TRUE(modals.Shown.contains(QStringLiteral("fmDataPreview")));
    const QString text = PdfText(pdfFile);
    // The footer keeps its English words; its date is Korean.
    const QString words = text.simplified();
    // The footer reads Page 1 / pages, then the day in the Korean long date format.
    const auto footer = [&](const QDate& day) {
        return words.contains(
            QStringLiteral("Page 1 / %1, %2").arg(pages).arg(QLocale(QLocale::Korean).toString(day, QLocale::LongFormat)));
    };
    EXPECT_TRUE(footer(printedOn) || footer(QDate::currentDate()))
        << words.mid(words.indexOf(QStringLiteral("Page 1")), 60).toStdString();
    // The text extractor ends each page with a form feed, so their count is the page count.
    EXPECT_EQ(text.count(u'\f'), pages) << "every page";
    // Every one of the 200 added members appears, along with members from the original book.
    for (int i = 1; i <= 200; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("회원%1").arg(i, 3, 10, QLatin1Char('0')))) << i;
    for (const char* name : {"김영희", "O'Neil", "강감찬"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 / %1,").arg(pages))) << text.left(400).toStdString();
    // The last page's footer numbers it as pages of pages.
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 / %1,").arg(pages)));
    EXPECT_TRUE(text.contains(QStringLiteral("Kestrin Report"))) << "the page header";
}

// The report printed over a PDF already there: a report that does not fit
// under the file-size limit (a disk as full, as the writer sees it), or a
// folder the user may not write to, leaves that PDF whole and readable with
// nothing beside it and names the reason in Korean; one that fits replaces
// it. A folder that takes no file is found before anything is printed, and
// the preview stays open.
TEST_F(DataListReport, APdfThatCannotBeWrittenLeavesTheOldOneWhole)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    struct Row {
        const char* what;
        MemberRange range;
        int added;  // members added to the address book's twelve before the row
        qint64 limit;
        bool readOnly;
        QString why;  // empty when printed
    };
    // Five selected members fit under 16 KB and replace the old PDF; the read-only folder is
    // refused; 212 members exceed 16 KB.
    const Row rows[] = {
        {"five selected members under a 16 KB limit", MemberRange::Selected, 0, 16384, false, {}},
        {"in a read-only folder", MemberRange::Selected, 0, -1, true, QStringLiteral("쓰기 권한이 없습니다.")},
        {"212 members under a 16 KB limit", MemberRange::All, 200, 16384, false,
         QStringLiteral("파일 크기 제한을 넘었습니다.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Added members stay in the book for later rows, which is why the growing row comes last.
        addMembers(row.added);
        QTemporaryDir saves;
        const QString target = saves.filePath(QStringLiteral("회원 목록.pdf"));
        {
            // The old PDF is drawn and finished inside this scope, before its size is taken.
            QPrinter old(QPrinter::HighResolution);
            old.setOutputFormat(QPrinter::PdfFormat);
            old.setOutputFileName(target);
            QPainter painter(&old);
            painter.drawText(QPoint(300, 300), QStringLiteral("OLD REPORT"));
        }
        const qint64 oldSize = QFileInfo(target).size();
        ChildResult result;
        // The preview's script prints under the row's limits through RunInChild, answering Yes to
        // the replace question.
        modals.Scripts[QStringLiteral("fmDataPreview")] = [&](QDialog& dialog) {
            auto& preview = static_cast<TfmDataPreview&>(dialog);
            QPrinter pdf(QPrinter::HighResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(target);
            preview.Preview().SetPrinter(&pdf);
            result = RunInChild(ChildLimits::For(row.limit, row.readOnly, saves.path()), [&] {
                ScriptedDialogs files;
                files.Answers = {target};
                messages.Shown.clear();
                messages.Answers = {MessageAnswer::Yes};
                preview.acPrint->trigger();
                // The result is whether the preview is still open, then each box's text, joined by
                // '|'.
                return (QStringList{preview.isVisible() ? QStringLiteral("open") : QStringLiteral("closed")}
                        << messages.Texts())
                    .join(u'|');
            });
        };
        report([&row](TfmInputData& data) { data.RangeMode = row.range; },
               [&](TfmPrintDataRange& r) {
                   r.lbAllField->setCurrentRow(static_cast<int>(items(*r.lbAllField).indexOf(QStringLiteral("이름"))));
                   r.sbAddField->click();
                   r.edTitle->setText(QStringLiteral("회원 목록"));
                   r.btPreview->click();
               });
        account.dm->CloseDataConnection(TfmDM::connData1);
        ASSERT_TRUE(result.Finished);
        EXPECT_EQ(FolderFiles(saves.path()), QStringList{QStringLiteral("회원 목록.pdf")})
            << "no cut file beside it";
        // Only the read-only row leaves the preview open, because it is refused before printing.
        // Every row first asks to replace the existing file, and a failing row then names the
        // target and the reason, and says the old file was kept.
        QStringList told{row.readOnly ? QStringLiteral("open") : QStringLiteral("closed"),
                         QStringLiteral("이미 '회원 목록.pdf' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?")};
        if (!row.why.isEmpty())
            told << QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2 기존 파일은 그대로 두었습니다.").arg(target, row.why);
        EXPECT_EQ(result.Text.split(u'|'), told);
        // One page either way: either the old PDF or the new five-member report.
        EXPECT_EQ(PdfPageCount(target), 1) << "whole and readable";
        if (row.why.isEmpty()) {
            // A replaced PDF stays under the limit and holds a selected member's name.
            EXPECT_LT(QFileInfo(target).size(), 16384);
            EXPECT_TRUE(PdfText(target).contains(QStringLiteral("한지민")));
        } else {
            // A failed write leaves the old file at its old size and with its old text.
            EXPECT_EQ(QFileInfo(target).size(), oldSize);
            EXPECT_EQ(PdfText(target).simplified(), QStringLiteral("OLD REPORT"));
        }
    }
}

}  // namespace
