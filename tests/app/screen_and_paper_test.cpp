#include "tests/qt_printers.h"
#include "tests/drawing/page_test_support.h"
#include "tests/support/pdf_pages.h"

#include "app/zoom_steps.h"
#include "designer/designer_view.h"
#include "designer/mc_designer.h"
#include "designer/sheet_info.h"
#include "drawing/mc_label.h"
#include "drawing/mc_page_image.h"
#include "drawing/mc_preview.h"
#include "drawing/mc_table.h"
#include "drawing/mc_word_art.h"
#include "drawing/page_device.h"
#include "drawing/word_art_properties.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

namespace {

// A rectangle by its first and last pixels, for failure messages.
std::string Described(const QRect& rect)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom())
        .toStdString();
}

// A portrait A4 sheet of three labels across and eight down, 63.5 x 33.35
// mm with gaps of 2.5 mm across, shown.
void UseThreeByEightSheet(TmcDesigner& designer)
{
    TmcSheetInfo& sheet = designer.Design().SheetInfo;
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 3;
    sheet.LabelCols = 8;
    sheet.LeftMargin = sheet.RightMargin = 7.25L;
    sheet.TopMargin = sheet.BottomMargin = 15.1L;
    sheet.DistRows = 2.5L;
    sheet.DistCols = 0;
    designer.Sheet().SetVisible(true);
    designer.SetLandscape(0);
}

// One label of the design recorded on `preview`, which shows no header or
// footer and keeps objects to their label, as "바깥영역" sets.
void RecordOneLabel(TmcDesigner& designer, TmcPreview& preview)
{
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    preview.ClipOuter = true;
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 1;
    designer.GeneratePages(preview, false, false, false);
}

// The lines of text drawn on a spy device: the runs that share a baseline,
// left to right, top to bottom.
QStringList DrawnLines(const std::vector<TextSpyEngine::Run>& runs)
{
    std::map<int, std::vector<const TextSpyEngine::Run*>> byBaseline;
    for (const TextSpyEngine::Run& run : runs)
        byBaseline[qRound(run.baseline.y())].push_back(&run);
    QStringList lines;
    for (auto& [baseline, line] : byBaseline) {
        std::sort(line.begin(), line.end(),
                  [](const auto* a, const auto* b) { return a->baseline.x() < b->baseline.x(); });
        QString text;
        for (const TextSpyEngine::Run* run : line)
            text += run->text;
        lines << text;
    }
    return lines;
}

struct TextCase {
    const char* name;
    const char16_t* text;
    long double width, height;  // mm
    bool byWord;
    QStringList expected;  // the lines, where the case pins them
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

// One text object in the default font (굴림 10 pt) on a 3 x 8 sheet.
class LineBreakTest : public testing::TestWithParam<TextCase> {
protected:
    void SetUp() override
    {
        platform::ScreenMetrics::overridePixelsPerInch(96);
        UseThreeByEightSheet(designer);
        const TextCase& c = GetParam();
        label = &dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
        label->SetObjectBounds(2, 2, c.width, c.height);
        label->SetWordWrapGubun(c.byWord);
        label->SetCaption(QString::fromUtf16(c.text));
        label->SetVisible(true);
        view.resize(900, 700);
        view.show();
        QApplication::processEvents();
    }
    void TearDown() override { platform::ScreenMetrics::clearOverride(); }

    // The lines the canvas shows at `zoom` %.
    QStringList canvasLines(int zoom)
    {
        designer.SetZoom(zoom);
        QApplication::processEvents();
        TextSpyDevice spy(96);
        view.viewport()->render(&spy);
        return DrawnLines(spy.Runs());
    }

    // The lines the printed page shows at `dpi`.
    QStringList pageLines(int dpi)
    {
        TmcPreview preview;
        RecordOneLabel(designer, preview);
        TextSpyDevice spy(dpi);
        QPainter painter(&spy);
        PageDevice device(painter, dpi);
        preview.DrawPage(device, *preview.CurrentPage(), false);
        painter.end();
        return DrawnLines(spy.Runs());
    }

    TmcDesigner designer;
    DesignerView view{designer};
    TMCLabel* label = nullptr;
};

// The canvas at every zoom the zoom list offers breaks the text into the
// lines the page prints, at a laser printer's and a read-back resolution.
TEST_P(LineBreakTest, TheCanvasBreaksTheTextAsThePageDoesAtEveryZoom)
{
    const TextCase& c = GetParam();
    const QStringList printed = pageLines(300);
    ASSERT_GE(printed.size(), 2) << "the case must wrap to show anything";
    if (!c.expected.isEmpty()) {
        EXPECT_EQ(printed, c.expected);
    }
    EXPECT_EQ(pageLines(600), printed);
    EXPECT_EQ(pageLines(1200), printed);
    for (const int zoom : ZoomListPercents)
        EXPECT_EQ(canvasLines(zoom), printed) << "at " << zoom << " %";
    // Saved and opened again, the lines come from the file's reading.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("addressee.dgn"));
    ASSERT_TRUE(designer.SaveDesignFile(file));
    designer.SetZoom(100);
    ASSERT_TRUE(designer.LoadDesignFile(file));
    EXPECT_EQ(canvasLines(100), printed) << "right after opening";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakTest,
    testing::Values(
        // The addressee of a 3 x 8 sheet: "ABC" goes to a second line.
        TextCase{"addressee", u"홍길동 귀하 ABC", 25.6L, 8.5L, true, {"홍길동 귀하", "ABC"}},
        TextCase{"korean", u"서울특별시 종로구 세종대로 일번길 가나다라", 30, 25, true, {}},
        TextCase{"korean_by_character", u"서울특별시종로구세종대로일번길가나다라마바사", 30, 25, false, {}},
        TextCase{"latin", u"The quick brown fox jumps over the lazy dog again", 30, 25, true, {}},
        TextCase{"mixed", u"주식회사 Quill 라벨 Designer 6.0 판매 담당 Kim", 30, 25, true, {}}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// ---- one-pixel lines on a page shown small --------------------------------

// The lines of a frame fitted to a label `width` x `height` mm, an open
// rectangle and a three-column table, each in the default pen (0.2 mm, one
// pixel on a screen).
std::vector<LabelLine> LinesOnALabel(long double width, long double height)
{
    std::vector<LabelLine> lines = FrameSides(width, height);
    lines.insert(lines.end(), {
        {"rectangle top", true, 3, 3, 23},          {"rectangle bottom", true, 15, 3, 23},
        {"rectangle left", false, 3, 3, 15},        {"rectangle right", false, 23, 3, 15},
        {"table left", false, 30, 4, 19},           {"table first rule", false, 40, 4, 19},
        {"table second rule", false, 50, 4, 19},    {"table right", false, 60, 4, 19},
        {"table top", true, 4, 30, 60},             {"table bottom", true, 19, 30, 60},
    });
    return lines;
}

void AddFrameRectangleAndTable(TmcDesigner& designer)
{
    for (const bool frame : {true, false}) {
        TMCGraphic& rectangle = designer.AttachObject(designer.CreateObject(otRect));
        if (frame)
            rectangle.FitToSheet();
        else
            rectangle.SetObjectBounds(3, 3, 20, 12);
        rectangle.SetBrush({clWhite, bsClear});
    }
    TMCGraphic& table = designer.AttachObject(designer.CreateObject(otTable));
    table.SetObjectBounds(30, 4, 30, 15);
}

struct ShownPageCase {
    const char* name;
    bool perLabel;  // QuillNotes's design of its own for every position
    QSize preview;  // the preview control
    int zoom;       // 0: the whole page fitted to the control ("전체")
};

void PrintTo(const ShownPageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every label of a 3 x 8 sheet with a frame, an open rectangle and a table,
// shown whole in previews of several sizes with the labels' outlines, and
// printed to PDF without them.
class ShownPageTest : public testing::TestWithParam<ShownPageCase> {
protected:
    void SetUp() override
    {
        platform::ScreenMetrics::overridePixelsPerInch(96);
        ASSERT_TRUE(folder.isValid());
        UseThreeByEightSheet(designer);
        TmcDesign& design = designer.Design();
        if (GetParam().perLabel) {
            designer.TempFolder = folder.path();
            design.DocumentMode = TDocumentMode::PerLabel;
            for (int position = 1; position <= 24; ++position) {
                designer.StoreCurrentLabel();
                design.CurrentLabel = position;
                designer.LoadCurrentLabel(true, design.IncludeMaster);
                AddFrameRectangleAndTable(designer);
            }
        } else {
            AddFrameRectangleAndTable(designer);
            design.PrintUnit = TPrintUnit::Labels;
            design.LabelCount = 24;
        }
        preview.Header().SetVisible(false);
        preview.Footer().SetVisible(false);
        preview.ClipOuter = true;  // objects kept to their label, as "바깥영역" sets
        preview.SetMaxZoom(400);
        preview.resize(GetParam().preview);
        preview.show();
        // The pages as the preview window makes them: with the labels'
        // outlines in the settings' light grey, which the probes for dark
        // lines do not take for a figure's line.
        design.OutlineColor = 0xC0C0C0;
        design.OutlineWidth = 0.1L;
        designer.GeneratePages(preview, true, false, false);
    }
    void TearDown() override { platform::ScreenMetrics::clearOverride(); }

    // The lines of every label that `image` of the page lacks, looked for
    // within `slack` pixels of where they lie.
    QStringList missingLines(const QImage& image, const PageOnImage& page, int slack) const
    {
        const TmcSheetInfo& sheet = designer.Design().SheetInfo;
        QStringList missing;
        for (int position = 0; position < 24; ++position) {
            const MMPoint corner = LabelCellOrigin(sheet, position % 3, position / 3);
            const QStringList lines =
                MissingLines(image, page, QPointF(static_cast<double>(corner.X), static_cast<double>(corner.Y)),
                             LinesOnALabel(LabelCellWidth(sheet), LabelCellHeight(sheet)), slack);
            for (const QString& line : lines)
                missing << QStringLiteral("label %1: %2").arg(position + 1).arg(line);
        }
        return missing;
    }

    QTemporaryDir folder;
    TmcDesigner designer;
    TmcPreview preview;
};

// Fitted to the preview the whole page is shown at half the screen's pixels
// or less, at full size as the screen has them; every line shows there and
// on the printed page read back at 300 dpi.
TEST_P(ShownPageTest, EveryOnePixelLineShowsAsItPrints)
{
    if (GetParam().zoom == 0) {
        preview.ZoomToFit();
        ASSERT_LT(preview.Zoom(), 50);
    } else {
        preview.SetZoom(GetParam().zoom);
    }
    EXPECT_EQ(missingLines(preview.PageImage().grab().toImage(), ShownPage(preview), 2), QStringList())
        << "at " << preview.Zoom() << " %";

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    printer.setOutputFileName(pdf);
    preview.SetPrinter(&printer);
    ASSERT_TRUE(preview.Print());
    const QImage printed = RasterisedPage(pdf, 1, 300);
    ASSERT_FALSE(printed.isNull());
    EXPECT_EQ(missingLines(printed, {QPointF(0, 0), QPointF(300 / 25.4, 300 / 25.4)}, 2), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Previews, ShownPageTest,
    testing::Values(ShownPageCase{"one_design", false, QSize(420, 560), 0},
                    ShownPageCase{"one_design_smaller", false, QSize(330, 470), 0},
                    ShownPageCase{"one_design_odd_size", false, QSize(377, 517), 0},
                    ShownPageCase{"one_design_full_size", false, QSize(420, 560), 100},
                    ShownPageCase{"per_label", true, QSize(420, 560), 0},
                    ShownPageCase{"per_label_smaller", true, QSize(330, 470), 0},
                    ShownPageCase{"per_label_full_size", true, QSize(420, 560), 100}),
    [](const testing::TestParamInfo<ShownPageCase>& info) { return std::string(info.param.name); });

// ---- figures within their own box ----------------------------------------

// The smallest rectangle holding the dark pixels of `image` within `area`.
QRect DarkIn(const QImage& image, const QRect& area)
{
    QRect dark;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (IsDark(image.pixelColor(x, y)))
                dark |= QRect(x, y, 1, 1);
    return dark;
}

struct FigureCase {
    const char* name;
    // Puts the figure on the designer and answers it.
    std::function<TMCGraphic&(TmcDesigner&)> add;
    int zoom;  // the canvas at this zoom; 0: the printed page instead
    int dpi;   // the printed page at this resolution
    // Checks what was drawn around `box`, the figure's box in pixels.
    std::function<void(const QImage&, const QRect& box)> check;
};

void PrintTo(const FigureCase& c, std::ostream* out)
{
    *out << c.name;
}

// Turned text in its box: every dark pixel lies inside the box, clear of
// its edges, which a glyph cut by the box would touch.
void ExpectTextInsideItsBox(const QImage& image, const QRect& box)
{
    const QRect text = DarkIn(image, box.adjusted(-8, -8, 8, 8));
    ASSERT_FALSE(text.isNull()) << "no text drawn";
    EXPECT_TRUE(box.adjusted(1, 1, -1, -1).contains(text)) << "text " << Described(text) << " in " << Described(box);
}

// A table's rules end at its frame: along each rule the ink reaches as far
// as the frame's side does between the rules, and no further.
void ExpectRulesWithinTheFrame(const QImage& image, const QRect& box)
{
    const QRect grid = DarkIn(image, box.adjusted(-8, -8, 8, 8));
    ASSERT_FALSE(grid.isNull());
    // The frame's right side in the middle of the first row, its bottom in
    // the middle of the first column.
    const int frameRight = DarkIn(image, QRect(grid.left(), box.top() + box.height() / 6, grid.width(), 1)).right();
    const int frameBottom = DarkIn(image, QRect(box.left() + box.width() / 6, grid.top(), 1, grid.height())).bottom();
    // Three rows of a third of the box each: the rules lie at a third and
    // two thirds of the height, the columns' rules likewise across.
    for (const int third : {1, 2}) {
        const int y = box.top() + box.height() * third / 3;
        const int x = box.left() + box.width() * third / 3;
        for (int offset = -2; offset <= 2; ++offset) {
            const QRect row = DarkIn(image, QRect(grid.left(), y + offset, grid.width(), 1));
            if (!row.isNull()) {
                EXPECT_LE(row.right(), frameRight) << "row rule " << third;
            }
            const QRect column = DarkIn(image, QRect(x + offset, grid.top(), 1, grid.height()));
            if (!column.isNull()) {
                EXPECT_LE(column.bottom(), frameBottom) << "column rule " << third;
            }
        }
    }
}

// A frame fitted to its label shows all four sides inside the label.
void ExpectFourSides(const QImage& image, const QRect& box)
{
    const int middleX = box.left() + box.width() / 2, middleY = box.top() + box.height() / 2;
    EXPECT_FALSE(DarkIn(image, QRect(middleX, box.top(), 1, 2)).isNull()) << "top";
    EXPECT_FALSE(DarkIn(image, QRect(middleX, box.bottom() - 1, 1, 2)).isNull()) << "bottom";
    EXPECT_FALSE(DarkIn(image, QRect(box.left(), middleY, 2, 1)).isNull()) << "left";
    EXPECT_FALSE(DarkIn(image, QRect(box.right() - 1, middleY, 2, 1)).isNull()) << "right";
}

TMCGraphic& NewWordArt(TmcDesigner& designer)
{
    // The box as dragged, 40 x 20 pixels at 100 %; the dialog is left at
    // its defaults but for the text.
    WordArtDialog::Set([](WordArtProperties& properties) {
        properties.Text = QStringLiteral("홍길동 귀하");
        return true;
    });
    TMCGraphic* art = designer.CreateObjectAt(otWordArt, QRect(40, 40, 40, 20), false);
    WordArtDialog::Set(nullptr);
    if (art == nullptr)
        throw std::runtime_error("no word art");
    return *art;
}

TMCGraphic& NewTable(TmcDesigner& designer)
{
    TMCGraphic& table = designer.AttachObject(designer.CreateObject(otTable));
    table.SetObjectBounds(3, 3, 30, 15);
    table.SetVisible(true);
    return table;
}

// On a sheet of labels 33.35 mm high whose top margin is 0.106 mm, label 6
// ends 66.806 mm down: 6,681 hundredths, which a 96 dpi page puts a pixel
// lower (252.51) than the millimetres do (252.495). A frame fitted to it on
// its own layer, as QuillNotes gives each label.
TMCGraphic& FrameOnLabelSix(TmcDesigner& designer)
{
    TmcDesign& design = designer.Design();
    design.SheetInfo.TopMargin = 0.106L;
    design.SheetInfo.BottomMargin = 30.094L;
    design.DocumentMode = TDocumentMode::PerLabel;
    designer.StoreCurrentLabel();
    design.CurrentLabel = 6;
    designer.LoadCurrentLabel(true, design.IncludeMaster);
    TMCGraphic& frame = designer.AttachObject(designer.CreateObject(otRect));
    frame.FitToSheet();
    frame.SetBrush({clWhite, bsClear});
    frame.SetVisible(true);
    return frame;
}

class FigureTest : public testing::TestWithParam<FigureCase> {
protected:
    void SetUp() override
    {
        platform::ScreenMetrics::overridePixelsPerInch(96);
        ASSERT_TRUE(folder.isValid());
        designer.TempFolder = folder.path();
        UseThreeByEightSheet(designer);
        view.resize(900, 700);
        view.show();
    }
    void TearDown() override { platform::ScreenMetrics::clearOverride(); }

    QTemporaryDir folder;
    TmcDesigner designer;
    DesignerView view{designer};
};

TEST_P(FigureTest, ShowsWithinItsBox)
{
    const FigureCase& c = GetParam();
    TMCGraphic& figure = c.add(designer);
    if (c.zoom > 0) {
        designer.ClearSelection();  // no grab handles around it
        designer.SetZoom(c.zoom);
        QApplication::processEvents();
        c.check(view.viewport()->grab().toImage(), figure.BoundsRect());
        return;
    }
    const int position = designer.Design().DocumentMode == TDocumentMode::PerLabel ? designer.Design().CurrentLabel : 1;
    const MMPoint corner = designer.CellOrigin(position, 297, 0, 0);
    TmcPreview preview;
    RecordOneLabel(designer, preview);
    QImage page = PageImage(c.dpi, platform::roundHalfEvenToInt(210 * c.dpi / 25.4L),
                            platform::roundHalfEvenToInt(297 * c.dpi / 25.4L));
    QPainter painter(&page);
    PageDevice device(painter, c.dpi);
    preview.DrawPage(device, *preview.CurrentPage(), false);
    painter.end();
    const auto hundredths = [](long double mm) { return ToHundredths(muMM, mm); };
    const QRect box = device.Box(hundredths(corner.X + figure.LeftMM()), hundredths(corner.Y + figure.TopMM()),
                                 hundredths(corner.X + figure.LeftMM() + figure.WidthMM()),
                                 hundredths(corner.Y + figure.TopMM() + figure.HeightMM()));
    c.check(page, box);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureTest,
    testing::Values(
        FigureCase{"word_art_new_box_on_the_canvas", NewWordArt, 100, 0, ExpectTextInsideItsBox},
        FigureCase{"word_art_new_box_at_80", NewWordArt, 80, 0, ExpectTextInsideItsBox},
        FigureCase{"word_art_new_box_printed", NewWordArt, 0, 300, ExpectTextInsideItsBox},
        FigureCase{"word_art_new_box_previewed", NewWordArt, 0, 43, ExpectTextInsideItsBox},
        FigureCase{"table_at_300", NewTable, 300, 0, ExpectRulesWithinTheFrame},
        FigureCase{"table_at_400", NewTable, 400, 0, ExpectRulesWithinTheFrame},
        FigureCase{"table_printed", NewTable, 0, 600, ExpectRulesWithinTheFrame},
        FigureCase{"quillnotes_label_six_frame_previewed", FrameOnLabelSix, 0, 96, ExpectFourSides},
        FigureCase{"quillnotes_label_six_frame_printed", FrameOnLabelSix, 0, 300, ExpectFourSides}),
    [](const testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

}  // namespace
