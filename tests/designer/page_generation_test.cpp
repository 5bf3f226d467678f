/*
 * Tests how the label designer lays out printed pages: the order it walks sheet cells in, where
 * each cell sits in portrait and landscape, and how many labels each page gets per print unit.
 * Also covered are record runs, refusal of missing or empty data sets, abort through the progress
 * window, offsets, and guide outlines and pictures. TestCursor supplies a numbered data set.
 * PrintProbe, attached to the designer, writes the cursor's current record number as text at each
 * label origin it is printed at. Each fixture test sets Design fields, calls GeneratePages into
 * the preview, and reads the text objects back with origins() or records().
 */
#include "tests/qt_printers.h"

#include "designer/mc_designer.h"
#include "designer/print_progress.h"
#include "designer/record_cursor.h"
#include "designer/sheet_walk.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_preview.h"
#include "drawing/page_objects.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A data set of `count` records.
class TestCursor : public TmcRecordCursor {
public:
    explicit TestCursor(int count) : count_(count) {}
    bool IsOpen() const override { return open; }
    int RecordCount() const override { return count_; }
    int RecordNumber() const override { return current_; }
    // An empty set is left at record 0; otherwise the run starts at record 1.
    void First() override { current_ = count_ > 0 ? 1 : 0; }
    // Clamped at one past the last record (count + 1), so repeated Next calls settle there instead
    // of counting on.
    void Next() override { current_ = std::min(current_ + 1, count_ + 1); }
    // No bounds check: any number is stored as given, which lets a test place the cursor before a
    // run and check it is restored after.
    void MoveTo(int number) override { current_ = number; }

    bool open = true;

private:
    int count_;
    // Starts at 1 without a First call.
    int current_ = 1;
};

// Records where it is printed and, with a data set, which record it showed.
class PrintProbe : public TMCGraphic {
public:
    PrintProbe(TMCGraphicHost& host, const TmcRecordCursor* cursor) : TMCGraphic(host), cursor_(cursor) {}
    void Print(TmcCanvas& canvas, long double x, long double y, long double, long double) const override
    {
        // With no cursor the text is 0, so records() still yields one number per printed label.
        canvas.TextOut(QString::number(cursor_ != nullptr ? cursor_->RecordNumber() : 0), 1, x, y);
        // Runs after the text is written, so a test can count prints and act mid-run, as the abort
        // test does on its 40th label.
        if (onPrint)
            onPrint();
    }
    std::function<void()> onPrint;

private:
    const TmcRecordCursor* cursor_;
};

// As walked below, the sheet is 2 columns of 100 mm ((210 − 5 − 5) / 2) by 8 rows of 34.125 mm
// ((297 − 14 − 10) / 8), i.e. 16 cells.
TmcSheetInfo a4TwoByEight()
{
    TmcSheetInfo sheet;
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;
    sheet.LabelCols = 8;
    sheet.LeftMargin = 5;
    sheet.TopMargin = 14;
    sheet.RightMargin = 5;
    sheet.BottomMargin = 10;
    return sheet;
}

class PageGenerationTest : public testing::Test {
protected:
    void SetUp() override
    {
        designer.Design().SheetInfo = a4TwoByEight();
        designer.Sheet().SetVisible(true);
        designer.SetLandscape(0);
        // The designer keeps the attached probe; the fixture holds a raw pointer to it, wired to
        // the fixture's ten-record cursor.
        probe = &dynamic_cast<PrintProbe&>(
            designer.AttachObject(std::make_unique<PrintProbe>(designer, &cursor)));
    }

    // Per page, the recorded label origins in hundredths.
    std::vector<std::vector<QPoint>> origins()
    {
        std::vector<std::vector<QPoint>> pages;
        for (int n = 1; n <= preview.PageCount(); ++n) {
            pages.emplace_back();
            // Only text objects are kept, so outlines, holes and pictures added as guides do not
            // count as labels.
            for (const auto& object : preview.GetPage(n).Objects())
                if (object->Kind() == pkText)
                    pages.back().emplace_back(object->Left, object->Top);
        }
        return pages;
    }

    std::vector<int> records()
    {
        std::vector<int> printed;
        for (int n = 1; n <= preview.PageCount(); ++n)
            for (const auto& object : preview.GetPage(n).Objects())
                if (const auto* text = dynamic_cast<const TmcTextObject*>(object.get()))
                    printed.push_back(text->Text.toInt());
        return printed;
    }

    TmcDesigner designer;
    TmcPreview preview;
    TestCursor cursor{10};
    PrintProbe* probe = nullptr;
};

TEST(SheetWalkTest, WalksAcrossThenDownAndMirrorsColumnsInLandscape)
{
    const TmcSheetInfo sheet = a4TwoByEight();
    struct Case {
        bool landscape;
        int startRow, startCol;
        std::vector<std::pair<int, int>> steps;  // row, column as walked
    };
    // Walks go across the two columns, then down; the second case wraps from the last cell (7, 1)
    // back to (0, 0), and the landscape case visits column 1 before column 0 in each row.
    const Case cases[] = {
        {false, 0, 0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {false, 7, 1, {{7, 1}, {0, 0}, {0, 1}}},
        {true, 0, 0, {{0, 1}, {0, 0}, {1, 1}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SheetWalk walk(sheet, c.landscape, c.startRow, c.startCol);
        for (const auto& [row, column] : c.steps) {
            EXPECT_EQ(walk.Row(), row);
            EXPECT_EQ(walk.Column(), column);
            walk.Advance();
        }
    }
    EXPECT_TRUE(SheetWalk(sheet, false, 0, 0).AtSheetStart());
    EXPECT_TRUE(SheetWalk(sheet, true, 0, 0).AtSheetStart());
    // In landscape the sheet start is column 0, so a walk beginning at column 1 is not at the
    // sheet start.
    EXPECT_FALSE(SheetWalk(sheet, true, 0, 1).AtSheetStart());

    // Cell (row 3, column 1): portrait at (105, 116.375); landscape rows run
    // across the turned page and columns up from its bottom.
    const MMPoint portrait = SheetCellOrigin(sheet, false, 297, 3, 1, 0, 0);
    // Portrait X = left margin 5 + column 1 × 100 = 105; Y = top margin 14 + row 3 × 34.125 =
    // 116.375.
    EXPECT_EQ(portrait.X, 105);
    EXPECT_EQ(portrait.Y, 116.375L);
    const MMPoint landscape = SheetCellOrigin(sheet, true, 210, 3, 1, 2, 1);
    EXPECT_EQ(landscape.X, 14 + 1 + 3 * 34.125L);
    EXPECT_EQ(landscape.Y, (210 - 210) + 5 - 2 + 100);
}

TEST_F(PageGenerationTest, TwentyLabelsFromPositionFive)
{
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 20;
    // Rows 0 and 1 hold positions 1–4, so the run skips four cells: 16 − 4 = 12 labels fit on page
    // one and the other 8 go on page two.
    designer.Design().StartRow = 2;  // position 5: column 0 of the third row
    designer.Design().StartCol = 0;
    designer.GeneratePages(preview, false, false, false);
    const auto pages = origins();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 12u);
    EXPECT_EQ(pages[1].size(), 8u);
    // Rows 34.125 mm apart, in hundredths: row 2 at 82.25 mm, row 3 at
    // 116.375 mm (rounded to the even 11638).
    EXPECT_EQ(pages[0].front(), QPoint(500, 8225));
    EXPECT_EQ(pages[0][1], QPoint(10500, 8225));
    EXPECT_EQ(pages[1].front(), QPoint(500, 1400));
    // Page two's eighth label fills row 3, column 1: X = 105 mm, Y = 116.375 mm.
    EXPECT_EQ(pages[1].back(), QPoint(10500, 11638));
}

TEST_F(PageGenerationTest, LabelAndSheetCounts)
{
    struct Case {
        TPrintUnit unit;
        int labels, sheets, startRow, startCol;
        bool firstPageOnly;
        std::vector<std::size_t> perPage;
    };
    // Sheets from (1, 1) skip cells 0–2 and leave 13; 17 labels fill one sheet with one over
    // unless only the first page is made; three sheets from the start give 16 each.
    const Case cases[] = {
        {TPrintUnit::Sheets, 0, 1, 1, 1, false, {13}},
        {TPrintUnit::Labels, 17, 0, 0, 0, false, {16, 1}},
        {TPrintUnit::Labels, 17, 0, 0, 0, true, {16}},
        {TPrintUnit::Sheets, 0, 3, 0, 0, false, {16, 16, 16}},
    };
    for (const auto& c : cases) {
        designer.Design().PrintUnit = c.unit;
        designer.Design().LabelCount = c.labels;
        designer.Design().SheetCount = c.sheets;
        designer.Design().StartRow = c.startRow;
        designer.Design().StartCol = c.startCol;
        designer.GeneratePages(preview, false, c.firstPageOnly, false);
        std::vector<std::size_t> perPage;
        for (const auto& page : origins())
            perPage.push_back(page.size());
        EXPECT_EQ(perPage, c.perPage) << static_cast<int>(c.unit) << " " << c.labels << " " << c.sheets;
    }
}

TEST_F(PageGenerationTest, DataRecordRunsRepeatAndCollate)
{
    designer.Design().DataSet = &cursor;
    designer.Design().PrintUnit = TPrintUnit::DataRecords;
    designer.Design().PrintAllRecords = false;
    designer.Design().FirstRecord = 3;
    designer.Design().RecordCount = 3;
    designer.Design().RepeatRecords = true;
    designer.Design().RepeatCount = 2;
    // Moving the cursor to 7 before the run lets the test check that generation puts it back.
    cursor.MoveTo(7);

    designer.Design().Collate = false;
    designer.GeneratePages(preview, false, false, false);
    // Without collation each record is repeated in place; with it (below) the whole run of records
    // 3–5 repeats.
    EXPECT_EQ(records(), (std::vector<int>{3, 3, 4, 4, 5, 5}));
    EXPECT_EQ(cursor.RecordNumber(), 7) << "the data set goes back to its record";

    designer.Design().Collate = true;
    designer.GeneratePages(preview, false, false, false);
    EXPECT_EQ(records(), (std::vector<int>{3, 4, 5, 3, 4, 5}));

    designer.Design().RepeatRecords = false;
    // A first record past the end is reset to 1, and the run prints records 1 and 2 from there.
    designer.Design().FirstRecord = 12;  // beyond the ten records
    designer.Design().RecordCount = 2;
    designer.GeneratePages(preview, false, false, false);
    EXPECT_EQ(records(), (std::vector<int>{1, 2}));
    EXPECT_EQ(designer.Design().FirstRecord, 1);
}

TEST_F(PageGenerationTest, DataRunsNeedAnOpenNonEmptyDataSet)
{
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 3;
    designer.GeneratePages(preview, false, false, false);
    // This page must survive the two refused runs below; the final check on records() shows
    // neither error cleared it.
    ASSERT_EQ(preview.PageCount(), 1);

    designer.Design().PrintUnit = TPrintUnit::DataRecords;
    try {
        // With no DataSet assigned, a data-record run throws GenerationError.
        designer.GeneratePages(preview, false, false, false);
        ADD_FAILURE() << "no data set";
    } catch (const GenerationError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("데이타파일이 열려 있지 않습니다."));
    }
    TestCursor empty(0);
    designer.Design().DataSet = &empty;
    try {
        // An open data set with zero records is refused with its own message.
        designer.GeneratePages(preview, false, false, false);
        ADD_FAILURE() << "empty data set";
    } catch (const GenerationError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("출력할 자료가 없습니다."));
    }
    EXPECT_EQ(records().size(), 3u) << "no page changed";
}

TEST_F(PageGenerationTest, AbortStopsAtTheNextPageBreak)
{
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 100;
    int printed = 0;
    TfmPrintProg* shown = nullptr;
    // The factory captures the window the run opens so the probe can set its Aborted flag.
    SetProgressWindowFactory([&](QWidget* owner) {
        auto window = TfmPrintProg::Open(owner);
        shown = dynamic_cast<TfmPrintProg*>(window.get());
        return window;
    });
    probe->onPrint = [&] {
        // Label 40 is on page three (labels 33–48); the run completes that page before stopping.
        if (++printed == 40)  // on the third page
            shown->Aborted = true;
    };
    designer.GeneratePages(preview, false, false, false);
    // Resetting the factory keeps later tests from opening progress windows.
    SetProgressWindowFactory({});
    EXPECT_TRUE(designer.Design().GenerationAborted);
    const auto pages = origins();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].size(), 16u) << "no half page";
}

TEST_F(PageGenerationTest, OffsetsShiftEveryLabel)
{
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 2;
    designer.Design().PrintOffsetLeft = 1.5L;
    designer.Design().PrintOffsetTop = -2;
    designer.GeneratePages(preview, false, false, true);
    // Offsets are added to every origin: (5 + 1.5) mm → 650 and (14 − 2) mm → 1200; the second
    // column is 105 + 1.5 mm → 10650. This run passes true as the last GeneratePages argument.
    EXPECT_EQ(origins()[0], (std::vector<QPoint>{{650, 1200}, {10650, 1200}}));
}

// Turned on the page, column 0 of the sheet lies at the bottom: the first
// label printed from the start position is the lowest one.
TEST_F(PageGenerationTest, LandscapeSheetsStartAtTheBottomOfTheTurnedPage)
{
    designer.SetLandscape(1);
    preview.SetOrientation(mcLandscape);
    ASSERT_EQ(preview.PageHeight().MM(), 210);
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 3;
    designer.GeneratePages(preview, false, false, false);
    // Across the turned page go the sheet's rows (14 mm margin, 34.125 mm
    // apart); up from its bottom the columns (5 mm margin, 100 mm apart).
    EXPECT_EQ(origins()[0], (std::vector<QPoint>{{1400, 10500}, {1400, 500}, {4812, 10500}})) << "48.125 mm rounds to the even 4812";
}

TEST_F(PageGenerationTest, OutlinesAreGuidesOverEveryCell)
{
    designer.Design().SheetInfo.RoundWidth = 2;
    designer.Design().SheetInfo.HoleStyle = hsEllipse;
    designer.Design().SheetInfo.HoleWidth = 4;
    designer.Design().SheetInfo.HoleHeight = 4;
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 1;
    // With the second argument true, one outline and one hole are drawn for every cell, 16 each,
    // though only one label is printed.
    designer.GeneratePages(preview, true, false, false);
    int outlines = 0, holes = 0;
    for (const auto& object : preview.GetPage(1).Objects()) {
        outlines += object->Kind() == pkRoundRect ? 1 : 0;
        holes += object->Kind() == pkEllipse ? 1 : 0;
        if (object->Kind() != pkText) {
            EXPECT_TRUE(object->GuideOnly);
        }
    }
    EXPECT_EQ(outlines, 16);
    EXPECT_EQ(holes, 16);
}

TEST_F(PageGenerationTest, PictureLabelsLieUnderEveryPageOfTheRun)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("label.png"));
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(file));
    designer.Design().SheetInfo.LabelStyle = stImage;
    designer.Design().SheetInfo.ImagePath = file;
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 17;
    // 17 labels make two pages; each page gets a picture under all 16 cells, not only under
    // printed labels.
    designer.GeneratePages(preview, true, false, false);
    ASSERT_EQ(preview.PageCount(), 2);
    for (int n = 1; n <= 2; ++n) {
        int pictures = 0;
        for (const auto& object : preview.GetPage(n).Objects()) {
            if (const auto* graphic = dynamic_cast<const TmcGraphicObject*>(object.get())) {
                ++pictures;
                EXPECT_TRUE(graphic->GuideOnly);
                ASSERT_TRUE(std::holds_alternative<QImage>(graphic->Picture));
                EXPECT_EQ(std::get<QImage>(graphic->Picture).pixelColor(0, 0), QColor(Qt::green)) << n;
            }
        }
        EXPECT_EQ(pictures, 16) << n;
    }
}

}  // namespace

namespace {

TEST(PrintProgressWindow, AbortButtonStopsTheJobAtItsNextPump)
{
    const std::unique_ptr<ProgressWindow> window = TfmPrintProg::Open(nullptr);
    auto& shown = dynamic_cast<TfmPrintProg&>(*window);
    EXPECT_TRUE(shown.isVisible());
    // Pump reports false until the abort button is clicked, then true; the button is then
    // disabled.
    EXPECT_FALSE(window->Pump());
    auto* abort = shown.findChild<QPushButton*>(QStringLiteral("btAbort"));
    ASSERT_NE(abort, nullptr);
    abort->click();
    EXPECT_TRUE(window->Pump());
    EXPECT_FALSE(abort->isEnabled());
}

// A modal window shown while the job runs (the preview showing its first
// page) does not take the input from the progress window: at its next pump
// the progress window is the modal one on top again, its abort button
// reachable.
TEST(PrintProgressWindow, StaysTheModalWindowOnTopOfOneShownDuringTheJob)
{
    const std::unique_ptr<ProgressWindow> window = TfmPrintProg::Open(nullptr);
    auto& shown = dynamic_cast<TfmPrintProg&>(*window);
    QDialog later;
    later.setWindowModality(Qt::ApplicationModal);
    later.show();
    ASSERT_EQ(QGuiApplication::modalWindow(), later.windowHandle());
    EXPECT_FALSE(window->Pump());
    // After the pump the progress window is the application's modal window again, with the later
    // dialog still visible beneath it.
    EXPECT_EQ(QGuiApplication::modalWindow(), shown.windowHandle());
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(later.isVisible());
    shown.findChild<QPushButton*>(QStringLiteral("btAbort"))->click();
    EXPECT_TRUE(window->Pump());
}

TEST(PrintProgressWindow, WithoutAFactoryAJobOpensNoWindow)
{
    SetProgressWindowFactory({});
    // With no factory, OpenProgressWindow still returns a window object whose Pump reports false,
    // but no TfmPrintProg appears among the top-level widgets.
    const std::unique_ptr<ProgressWindow> window = OpenProgressWindow(nullptr);
    EXPECT_FALSE(window->Pump());
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfmPrintProg*>(widget), nullptr);
}

}  // namespace
