#include "tests/drawing/page_test_support.h"
#include "tests/quillnotes/edition_account.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "quillnotes/preview_label_window.h"

#include "app/preview_window.h"
#include "app/print_commands.h"
#include "designer/mc_designer.h"
#include "designer/pv_sheet.h"
#include "drawing/mc_label.h"
#include "drawing/mc_preview.h"
#include "platform/screen_metrics.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Printing in both editions through the one main window: QuillNotes's print
// range always prints whole sheets of its one per-label page, and its preview
// makes and prints that page however the canvas's document mode was left.

namespace {

template <typename Control>
Control& Child(QObject& parent, const char* name)
{
    auto* found = parent.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

void AddText(TmcDesigner& designer, const QString& caption, long double top)
{
    auto& text = dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
    text.SetCaption(caption);
    text.SetObjectBounds(3, top, 60, 8);
}

}  // namespace

// OK in the print range: QuillNotes prints sheets whichever unit was left
// chosen, takes the sheet count from the spin and presses the label-sheet
// window's master button; QuillMark keeps the unit and counts as chosen.
// Cancel writes nothing in either.
TEST(EditionPrintRange, OkWritesEachEditionsChoice)
{
    const struct {
        const EditionProfile& Profile;
        const char* UnitButton;
        TPrintUnit Unit;
        int LabelCount;  // what the design holds afterwards
    } cases[] = {
        {QuillNotesProfile(), "rbLabels", TPrintUnit::Sheets, 1},
        {QuillNotesProfile(), "rbSheets", TPrintUnit::Sheets, 1},
        {QuillMarkProfile(), "rbLabels", TPrintUnit::Labels, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Profile.ProgramName.toStdString() + " " + c.UnitButton);
        ScriptedMessages messages;
        ScriptedModals modals;
        EditionAccount account(c.Profile);
        auto window = account.Start();
        window->Document().StartNewDesign();
        window->Designer.SetLandscape(1);
        QImage standing(20, 28, QImage::Format_RGB32), lying(28, 20, QImage::Format_RGB32);
        standing.fill(Qt::red);
        lying.fill(Qt::blue);
        window->Designer.Sheet().SetPicture_P(standing);
        window->Designer.Sheet().SetPicture_L(lying);
        TfmPreviewLabel labelSheet(window.get(), window->Designer);
        QPushButton& master = *labelSheet.IncludeMasterButton();
        EXPECT_FALSE(master.isChecked());
        EXPECT_EQ(master.text(), QStringLiteral("적용"));

        modals.Scripts[QStringLiteral("fmPrintRange")] = [](QDialog& dialog) { dialog.reject(); };
        EXPECT_FALSE(window->Printing().FilePrintRange());
        EXPECT_EQ(window->Designer.Design().PrintUnit, TPrintUnit::Labels);
        EXPECT_EQ(master.text(), QStringLiteral("적용"));

        QImage shownPicture;
        bool masterChoiceShown = true;
        modals.Scripts[QStringLiteral("fmPrintRange")] = [&](QDialog& dialog) {
            shownPicture = Child<TmcPvSheet>(dialog, "PreviewSheet").Picture();
            masterChoiceShown = Child<QCheckBox>(dialog, "cbMaster").isVisibleTo(&dialog);
            Child<QRadioButton>(dialog, c.UnitButton).setChecked(true);
            Child<QSpinBox>(dialog, "seLabels").setValue(7);
            Child<QSpinBox>(dialog, "seSheets").setValue(3);
            Child<QCheckBox>(dialog, "cbSinglePage").setChecked(false);
            Child<QCheckBox>(dialog, "cbLabelLayout").setChecked(true);
            dialog.accept();
        };
        EXPECT_TRUE(window->Printing().FilePrintRange());
        const TmcDesign& design = window->Designer.Design();
        EXPECT_EQ(design.PrintUnit, c.Unit);
        EXPECT_EQ(design.SheetCount, 3);
        EXPECT_EQ(design.LabelCount, c.LabelCount);
        EXPECT_TRUE(design.PrintMasterOnAllLabels);
        EXPECT_FALSE(window->Printing().Settings.PreviewFirstPageOnly);
        EXPECT_TRUE(window->Printing().Settings.PrintCutLines);
        EXPECT_FALSE(masterChoiceShown);
        // QuillNotes draws the sheet standing even on a landscape design.
        const bool perLabel = &c.Profile == &QuillNotesProfile();
        EXPECT_EQ(shownPicture.pixelColor(0, 0), perLabel ? QColor(Qt::red) : QColor(Qt::blue));
        // The label-sheet window on the main window follows the choice.
        EXPECT_TRUE(master.isChecked());
        EXPECT_EQ(master.text(), QStringLiteral("해제"));
        EXPECT_FALSE(master.isVisibleTo(&labelSheet));

        // The hidden choice unticked (no user can): the button lets go.
        modals.Scripts[QStringLiteral("fmPrintRange")] = [](QDialog& dialog) {
            Child<QCheckBox>(dialog, "cbMaster").setChecked(false);
            dialog.accept();
        };
        EXPECT_TRUE(window->Printing().FilePrintRange());
        EXPECT_EQ(design.PrintMasterOnAllLabels, !perLabel) << "QuillMark leaves the per-label choice alone";
        EXPECT_EQ(master.isChecked(), !perLabel);
        EXPECT_EQ(master.text(), perLabel ? QStringLiteral("적용") : QStringLiteral("해제"));
    }
}

// A per-label design with common content and its own text on two labels,
// printed through the print range, the preview and its print button into a
// PDF: one page in the preview, the sheet count's identical pages in the
// PDF, each with the common text on every label and both own texts. So too
// when the canvas's document mode was set to one design before printing.
TEST(EditionPrintRange, QuillNotesPrintsItsPageOncePerSheet)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const struct {
        TDocumentMode ModeBeforePrinting;
        int Sheets;
    } cases[] = {{TDocumentMode::PerLabel, 3}, {TDocumentMode::SingleDesign, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sheets);
        ScriptedMessages messages;
        ScriptedModals modals;
        ScriptedDialogs saveAs;
        EditionAccount account(QuillNotesProfile());
        auto window = account.Start();
        window->Document().StartNewDesign();
        TmcDesigner& designer = window->Designer;
        TfmPreviewLabel labelSheet(window.get(), designer);
        TmcPvLabel& picture = *labelSheet.PreviewLabel();
        picture.SyncLabelSheet();
        picture.SelectLabel(0);
        AddText(designer, QStringLiteral("공통문구"), 3);
        picture.SelectLabel(1);
        AddText(designer, QStringLiteral("첫째라벨"), 14);
        picture.SelectLabel(2);
        AddText(designer, QStringLiteral("둘째라벨"), 14);
        designer.Design().DocumentMode = c.ModeBeforePrinting;

        const QString pdf = account.root.filePath(QStringLiteral("labels%1.pdf").arg(c.Sheets));
        int previewPages = 0;
        modals.Scripts[QStringLiteral("fmPrintRange")] = [&](QDialog& dialog) {
            Child<QRadioButton>(dialog, "rbSheets").setChecked(true);
            Child<QSpinBox>(dialog, "seSheets").setValue(c.Sheets);
            Child<QCheckBox>(dialog, "cbSinglePage").setChecked(false);
            dialog.accept();
        };
        modals.Scripts[QStringLiteral("fmPreview")] = [&](QDialog& dialog) {
            auto& preview = dynamic_cast<TfmPreview&>(dialog);
            previewPages = preview.Preview().PageCount();
            QPrinter& printer = preview.Preview().Printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            saveAs.Answers = {pdf};
            preview.PrintCmd();
        };
        window->Command("FilePrintCmd")->trigger();
        EXPECT_EQ(modals.Shown, (QStringList{"fmPrintRange", "fmPreview"}));
        EXPECT_EQ(previewPages, 1);

        const QStringList pages = PdfText(pdf).split(QChar(u'\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(pages.size(), c.Sheets);
        const int labels = designer.Design().SheetInfo.LabelRows * designer.Design().SheetInfo.LabelCols;
        for (const QString& page : pages) {
            EXPECT_EQ(page, pages.front());
            EXPECT_EQ(page.count(QStringLiteral("공통문구")), labels);
            EXPECT_EQ(page.count(QStringLiteral("첫째라벨")), 1);
            EXPECT_EQ(page.count(QStringLiteral("둘째라벨")), 1);
        }
        // The first own text on the first label, the second on the second.
        EXPECT_LT(pages.front().indexOf(QStringLiteral("첫째라벨")), pages.front().indexOf(QStringLiteral("둘째라벨")));
    }
}

namespace {

// KS-21 of the shipped catalogue: A4, three labels across and seven down,
// 63.5 x 38.1 mm with corners rounded by 2 mm, 2.54 mm apart across and
// touching down.
TmcSheetInfo KS21()
{
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("KS-21");
    sheet.LabelGubun = QStringLiteral("Labels");
    sheet.SheetCode = QStringLiteral("A4");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.RoundWidth = sheet.RoundHeight = 2;
    sheet.LabelRows = 3;
    sheet.LabelCols = 7;
    sheet.LeftMargin = sheet.RightMargin = 7.21L;
    sheet.TopMargin = sheet.BottomMargin = 15.15L;
    sheet.DistRows = 2.54L;
    return sheet;
}

}  // namespace

// A rectangle fitted to labels 1, 6 and 21 (the last) of KS-21 in
// QuillNotes, printed one sheet through the print range and the preview:
// every side of each shows in the preview fitted whole ("전 체") and one step
// larger ("확 대"), in two window sizes, with the labels' outlines drawn, as
// on the PDF read back at 300 dpi.
TEST(EditionPrintRange, QuillNotesPreviewShowsEverySideOfFramesFittedToLabels)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    platform::ScreenMetrics::overridePixelsPerInch(96);
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDialogs saveAs;
    EditionAccount account(QuillNotesProfile());
    auto window = account.Start();
    window->Document().StartNewDesign();
    TmcDesigner& designer = window->Designer;
    designer.PutSheet(KS21(), 0, QStringLiteral("Kestrin"), QStringLiteral("주소 라벨"), QStringLiteral("KS-21"));
    TfmPreviewLabel labelSheet(window.get(), designer);
    TmcPvLabel& picture = *labelSheet.PreviewLabel();
    picture.SyncLabelSheet();
    const int labels[] = {1, 6, 21};
    for (const int label : labels) {
        picture.SelectLabel(label - 1);
        TMCGraphic& frame = designer.AttachObject(designer.CreateObject(otRect));
        frame.FitToSheet();
        frame.SetBrush({clWhite, bsClear});
    }

    // Each view of the page: its image and where the page lies on it.
    struct View {
        QString name;
        QImage image;
        PageOnImage page;
    };
    std::vector<View> views;
    const auto shown = [&views](TmcPreview& preview, const QString& name) {
        views.push_back({QStringLiteral("%1 %2%").arg(name).arg(preview.Zoom()),
                         preview.PageImage().grab().toImage(), ShownPage(preview)});
    };
    const QString pdf = account.root.filePath(QStringLiteral("frames.pdf"));
    modals.Scripts[QStringLiteral("fmPrintRange")] = [](QDialog& dialog) {
        Child<QRadioButton>(dialog, "rbSheets").setChecked(true);
        Child<QSpinBox>(dialog, "seSheets").setValue(1);
        dialog.accept();
    };
    modals.Scripts[QStringLiteral("fmPreview")] = [&](QDialog& dialog) {
        auto& preview = dynamic_cast<TfmPreview&>(dialog);
        // As the window opens, and about as large as on a screen 1000
        // pixels high.
        for (const QSize size : {preview.size(), QSize(770, 930)}) {
            preview.resize(size);
            preview.ZoomToFitCmd();
            shown(preview.Preview(), QStringLiteral("전체"));
            preview.ZoomInCmd();
            shown(preview.Preview(), QStringLiteral("확대"));
        }
        QPrinter& printer = preview.Preview().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        saveAs.Answers = {pdf};
        preview.PrintCmd();
    };
    window->Command("FilePrintCmd")->trigger();
    platform::ScreenMetrics::clearOverride();
    ASSERT_EQ(views.size(), 4U);
    views.push_back({QStringLiteral("PDF 300 dpi"), RasterisedPage(pdf, 1, 300),
                     {QPointF(0, 0), QPointF(300 / 25.4, 300 / 25.4)}});
    ASSERT_FALSE(views.back().image.isNull());

    // A row for every side: whether each view shows it. Compared as lines
    // of text, a failure shows the rows that differ.
    QStringList table, allShown;
    const TmcSheetInfo& sheet = designer.Design().SheetInfo;
    for (const int label : labels) {
        const MMPoint cell = designer.CellOrigin(label, 297, 0, 0);
        const QPointF corner(static_cast<double>(cell.X), static_cast<double>(cell.Y));
        for (const LabelLine& side : FrameSides(LabelCellWidth(sheet), LabelCellHeight(sheet))) {
            QString row = QStringLiteral("label %1 %2").arg(label).arg(side.what);
            QString expected = row;
            for (const View& view : views) {
                const bool missing = !MissingLines(view.image, view.page, corner, {side}, 2).isEmpty();
                row += QStringLiteral(" | %1: %2").arg(view.name, QLatin1String(missing ? "missing" : "shown"));
                expected += QStringLiteral(" | %1: shown").arg(view.name);
            }
            table << row;
            allShown << expected;
        }
    }
    EXPECT_EQ(table.join(u'\n').toStdString(), allShown.join(u'\n').toStdString());
}
