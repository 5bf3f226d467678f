/*
 * Exercises TmcPreview, a scrolled view holding numbered pages of drawing objects and showing one
 * as a page image, with header, footer, page macros, zoom, paper sizes, recorded runs and
 * printing. PreviewTest pins the clock through Now and collects message boxes through ErrorLog, so
 * errors are asserted as texts. Drawing tests play pages through PageDevice onto blank images or a
 * text spy and compare results with positions computed from hundredths of a millimetre, rounded
 * half to even. Printing tests swap the printer's paint engine for a log of text per sheet and
 * check event order across copies, ranges, failures, aborts and generated pages.
 */
#include "tests/qt_printers.h"
#include "drawing/mc_preview.h"
#include "drawing/preview_error.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_page_image.h"
#include "drawing/page_device.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"
#include "tests/support/english_host.h"
#include "tests/support/scripted_messages.h"

#include "platform/abort.h"
#include "platform/font.h"
#include "platform/printer_device.h"
#include "platform/rounding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// As its box shows it: the carriage returns of the text become line breaks.
const QString rangeError = QStringLiteral("TmcPreview Error...\n\nPage is out of range.");
// Quarters and halves of it divide without remainder: 3 * inch / 4 = 1905 and 5 * inch / 4 = 3175.
constexpr std::int32_t inch = 2540;  // hundredths of a millimetre

// Stands in for the message boxes and collects the texts they would show.
class ErrorLog {
public:
    ErrorLog() = default;
    // Copying is deleted: each log owns one ScriptedMessages, and the texts come from that
    // instance's Shown list.
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // Returns the text of every box shown so far, oldest first; nothing is dropped, so a test
    // expecting a second error lists the first one as well.
    QStringList texts() const
    {
        QStringList shown;
        for (const ShownMessage& message : messages_.Shown)
            shown.append(message.Text);
        return shown;
    }

private:
    ScriptedMessages messages_;
};

// Places a text object with its top-left at (x, y) in hundredths of a millimetre, in black
// 10-point Arial over a clear brush.
std::unique_ptr<TmcTextObject> textAt(const QString& text, std::int32_t x, std::int32_t y)
{
    auto object = std::make_unique<TmcTextObject>();
    object->Left = x;
    object->Top = y;
    object->Text = text;
    object->Font = TFont{QStringLiteral("Arial"), 10, clBlack, 0};
    object->Brush = TmcBrushRec{clWhite, bsClear};
    return object;
}

// A box filled and outlined in `color`: it covers exactly the pixels of its
// box.
std::unique_ptr<TmcRectangleShape> boxAt(std::int32_t left, std::int32_t top, std::int32_t right,
                                         std::int32_t bottom, TColor color, bool guide = false)
{
    // Pen and brush share the colour; guide sets GuideOnly, which DrawPage drops when it is told
    // not to draw guides.
    auto object = std::make_unique<TmcRectangleShape>();
    object->Left = left;
    object->Top = top;
    object->Right = right;
    object->Bottom = bottom;
    object->Brush = TmcBrushRec{color, bsSolid};
    object->Pen = TmcPenRec{color, psSolid, 1};
    object->GuideOnly = guide;
    return object;
}

// Counts how many of its kind are alive, so tests see pages free them.
class CountedObject : public TmcBaseObject {
public:
    // Adds one to the caller's counter when made and takes it off when destroyed, so the counter
    // must outlive every such object; it draws nothing.
    explicit CountedObject(int& alive) : TmcBaseObject(pkLine), alive_(alive) { ++alive_; }
    ~CountedObject() override { --alive_; }
    void Draw(PageDevice&, const TmcPreviewHost*) const override {}

private:
    int& alive_;
};

// A preview with its error box and clock pinned (Thursday 7 March 2024,
// 21:05:30).
class PreviewTest : public testing::Test {
protected:
    PreviewTest()
    {
        // Fixed so {DATE} and {TIME} expand the same on every run; tests needing another time of
        // day replace it again.
        preview.Now = [] { return QDateTime(QDate(2024, 3, 7), QTime(21, 5, 30)); };
    }

    // Appends pages until there are count; the preview starts with one, so addPages(3) calls
    // NewPage twice, and a smaller count does nothing.
    void addPages(int count)
    {
        while (preview.PageCount() < count)
            preview.NewPage();
    }

    // Declared before preview, so it is built first and destroyed last, and boxes raised at any
    // point of the preview's life are collected.
    ErrorLog errors;
    TmcPreview preview;
};

TEST_F(PreviewTest, StartsWithOneEmptyA4PortraitPageAtTwentyPercent)
{
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_EQ(preview.CurrentPageNumber(), 1);
    ASSERT_NE(preview.CurrentPage(), nullptr);
    EXPECT_EQ(preview.CurrentPage(), &preview.GetPage(1));
    EXPECT_EQ(preview.CurrentPage()->Number(), 1);
    EXPECT_TRUE(preview.CurrentPage()->Objects().empty());
    // A4 in hundredths of a millimetre: 210 x 297 mm.
    EXPECT_EQ(preview.PageWidth().Value, 21000);
    EXPECT_EQ(preview.PageHeight().Value, 29700);
    EXPECT_EQ(preview.Orientation(), mcPortrait);
    EXPECT_EQ(preview.PaperSize(), TmcPaperSize::A4);
    EXPECT_EQ(preview.Zoom(), 20);
    EXPECT_EQ(preview.PreviewState(), mcIdle);
    EXPECT_EQ(preview.PrintingState(), 0);
    EXPECT_EQ(preview.ImagePrintMode(), 0);
    EXPECT_EQ(preview.PrintCopies, 1);
    EXPECT_TRUE(preview.ClipEnabled);
    EXPECT_FALSE(preview.PrintGuides);
    EXPECT_EQ(preview.Header().Font(), (TFont{QStringLiteral("Arial"), 12}));
    EXPECT_TRUE(preview.Footer().Visible());
    EXPECT_TRUE(errors.texts().isEmpty());

    // The page at 96 pixels per inch is 793.7 x 1122.5 pixels: its picture
    // has a frame of 794 x 1123; at 20 % the page is 159 x 225, and the
    // image adds its border (2 x 20) and shadow (3).
    EXPECT_EQ(preview.CurrentPage()->Metafile().Width, 794);
    EXPECT_EQ(preview.CurrentPage()->Metafile().Height, 1123);
    EXPECT_EQ(preview.PageImage().Border(), 20);
    EXPECT_EQ(preview.PageImage().size(), QSize(202, 268));
    EXPECT_EQ(preview.PageImage().Metafile().Width, 794);
}

// ---- page macros -----------------------------------------------------------

struct MacroCase {
    // Also the test's name, through the instantiation's name generator.
    const char* name;
    // UTF-8 source text, turned into a QString with fromUtf8 like the expected text.
    const char* text;
    // Number of the page the macros are expanded for.
    int page;
    // Time of day the clock returns; the date stays as pinned.
    QTime time;
    const char* expected;
};

void PrintTo(const MacroCase& c, std::ostream* out)
{
    *out << c.name;
}

class PageMacroTest : public PreviewTest, public testing::WithParamInterface<MacroCase> {};

TEST_P(PageMacroTest, AreFilledInForThePage)
{
    const MacroCase& c = GetParam();
    const EnglishHost host;  // the date is Korean all the same
    // Captures c by reference; it refers to the parameter, which lives for the whole test.
    preview.Now = [&] { return QDateTime(QDate(2024, 3, 7), c.time); };
    // Three pages, so {NUMPAGES} expands to 3 whatever page is asked for.
    addPages(3);
    EXPECT_EQ(preview.ExpandPageMacros(QString::fromUtf8(c.text), c.page), QString::fromUtf8(c.expected));
}

// TimeLeadingZero shows seconds are cut, not rounded: 07:03:59 gives 07:03; CaseMatters and
// Unclosed show that only the exact upper-case names inside both braces are replaced and anything
// else stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Macros, PageMacroTest,
    testing::Values(
        MacroCase{"PageOfPages", "{PAGE} / {NUMPAGES}", 2, QTime(9, 0), "2 / 3"},
        MacroCase{"EveryOccurrence", "{PAGE}{PAGE}-{NUMPAGES}{NUMPAGES}", 1, QTime(9, 0), "11-33"},
        MacroCase{"LongDate", "인쇄일 {DATE}", 1, QTime(9, 0), "인쇄일 2024년 3월 7일 목요일"},
        MacroCase{"TimeTwentyFourHour", "{TIME}", 1, QTime(21, 5, 30), "21:05"},
        MacroCase{"TimeLeadingZero", "{TIME}", 1, QTime(7, 3, 59), "07:03"},
        MacroCase{"AllTogether", "{DATE} {TIME} {PAGE}/{NUMPAGES}", 3, QTime(12, 30), "2024년 3월 7일 목요일 12:30 3/3"},
        MacroCase{"ReportFooter", "Page {PAGE} / {NUMPAGES},   {DATE}  {TIME}", 2, QTime(16, 45),
                  "Page 2 / 3,   2024년 3월 7일 목요일  16:45"},
        MacroCase{"CaseMatters", "{page} {Page} {NumPages}", 2, QTime(9, 0), "{page} {Page} {NumPages}"},
        MacroCase{"Unclosed", "{PAGE {NUMPAGES", 2, QTime(9, 0), "{PAGE {NUMPAGES"},
        MacroCase{"NoMacro", "", 2, QTime(9, 0), ""}),
    [](const testing::TestParamInfo<MacroCase>& info) { return std::string(info.param.name); });

// ---- header and footer -----------------------------------------------------

struct HeaderCase {
    // The same alignment is given to both the header and the footer.
    TmcHeaderAlignment alignment;
    // Resolution, and the offset PageDevice subtracts from every position.
    Device device;
};

void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << static_cast<int>(c.alignment) << " at ";
    // Prints the device through its own PrintTo.
    PrintTo(c.device, out);
}

class HeaderFooterTest : public PreviewTest, public testing::WithParamInterface<HeaderCase> {};

// Both lines show the macros of the page drawn, placed by the margins: the
// header from the top margin down, the footer up from the bottom margin.
TEST_P(HeaderFooterTest, ShowTheMacrosOfThePageBetweenTheMargins)
{
    const HeaderCase& c = GetParam();
    const int dpi = c.device.dpi;
    const QPoint offset = c.device.offset;
    addPages(3);
    preview.Header().SetCaption(QStringLiteral("Page {PAGE} of {NUMPAGES}"));
    preview.Header().SetAlignment(c.alignment);
    preview.Footer().SetCaption(QStringLiteral("{TIME}"));
    preview.Footer().SetAlignment(c.alignment);
    // The text spy takes text only.
    preview.Header().SetShowLine(false);
    preview.Footer().SetShowLine(false);

    TextSpyDevice spy(dpi);
    QPainter painter(&spy);
    // Every position reaches the spy less this offset.
    PageDevice device(painter, dpi, offset);
    // Page 2 of three, guides on; it holds no objects, so the header and footer are the only text
    // drawn.
    preview.DrawPage(device, preview.GetPage(2), true);
    painter.end();

    // Metrics of the 12-point Arial the header and footer are expected in, measured at the
    // device's resolution.
    const QFontMetrics metrics(platform::toQFont(TFont{QStringLiteral("Arial"), 12}, 12, dpi), &spy);
    const auto px = [dpi](std::int32_t hundredths) {
        // Hundredths to device pixels, rounded half to even: 1500 is 56.69 px at 96 dpi, so 57,
        // and 354.33 at 600, so 354.
        return platform::roundHalfEvenToInt(static_cast<long double>(dpi) * hundredths / 2540);
    };
    // Side margins of 15 mm each: 57 and 737 at 96 dpi before the offset.
    const int left = px(1500) - offset.x(), right = px(21000 - 1500) - offset.x();
    const auto xFor = [&](const QString& text) {
        const int width = metrics.horizontalAdvance(text);
        switch (c.alignment) {
        case TmcHeaderAlignment::Left:
            return left;
        case TmcHeaderAlignment::Right:
            return right - width;
        case TmcHeaderAlignment::Center:
            break;
        }
        // Centring splits the free width with integer division: a 40 px text between 57 and 737
        // starts at 57 + 640 / 2 = 377.
        return left + (right - width - left) / 2;
    };

    // One run per line, header first, then footer.
    ASSERT_EQ(spy.Runs().size(), 2u);
    const auto& header = spy.Runs()[0];
    const auto& footer = spy.Runs()[1];
    EXPECT_EQ(header.text, QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(footer.text, QStringLiteral("21:05"));
    // The baseline lies one ascent under the 20 mm top margin, 2000 hundredths being 75.59 px, so
    // 76 + ascent at 96 dpi.
    EXPECT_EQ(header.baseline, QPointF(xFor(header.text), px(2000) - offset.y() + metrics.ascent()));
    // The footer's line ends on the 25 mm bottom margin: its top is a full line height above it
    // and its baseline an ascent below that; on the 297 mm page the margin is at 27200 hundredths,
    // 1028 px at 96 dpi.
    EXPECT_EQ(footer.baseline,
              QPointF(xFor(footer.text), px(29700 - 2500) - offset.y() - metrics.height() + metrics.ascent()));
}

// Left, right and centre, each with one device; offsets appear at both resolutions.
INSTANTIATE_TEST_SUITE_P(Alignments, HeaderFooterTest,
                         testing::Values(HeaderCase{TmcHeaderAlignment::Left, {96, QPoint(0, 0)}},
                                         HeaderCase{TmcHeaderAlignment::Right, {96, QPoint(5, 7)}},
                                         HeaderCase{TmcHeaderAlignment::Center, {600, QPoint(31, 43)}},
                                         HeaderCase{TmcHeaderAlignment::Right, {600, QPoint(0, 0)}}));

TEST_F(PreviewTest, HiddenHeaderAndFooterDrawNothing)
{
    preview.Header().SetCaption(QStringLiteral("head"));
    preview.Footer().SetCaption(QStringLiteral("foot"));
    // Header hidden, footer visible with its rule off, so the spy sees only the footer's text.
    preview.Header().SetVisible(false);
    preview.Footer().SetShowLine(false);
    TextSpyDevice spy(96);
    {
        // Scoped so the painter has ended before the runs are read.
        QPainter painter(&spy);
        PageDevice device(painter, 96);
        preview.DrawPage(device, *preview.CurrentPage(), true);
    }
    ASSERT_EQ(spy.Runs().size(), 1u);
    EXPECT_EQ(spy.Runs()[0].text, QStringLiteral("foot"));
}

// ---- a page on devices of any resolution -----------------------------------

// A 2 x 3 inch page with a red box from (0.75, 1.25) to (1.25, 1.5) inches, a
// blue guide box below it and the header and footer rules.
class PageOnDeviceTest : public PreviewTest, public testing::WithParamInterface<Device> {
protected:
    void SetUp() override
    {
        // A 2 x 3 inch page: 192 x 288 px at 96 dpi, 1200 x 1800 at 600.
        preview.SetPageSize(muInch, 2, 3);
        // Red box from 1905 to 3175 across and 3175 to 3810 down, in hundredths.
        preview.AddToCurrentPage(boxAt(3 * inch / 4, 5 * inch / 4, 5 * inch / 4, 3 * inch / 2, clRed));
        // Blue box marked as a guide, from 1270 to 2540 across and 4445 to 5080 down.
        preview.AddToCurrentPage(boxAt(inch / 2, 7 * inch / 4, inch, 2 * inch, clBlue, true));
    }

    int dpi() const { return GetParam().dpi; }
    QPoint offset() const { return GetParam().offset; }
    int px(std::int32_t hundredths) const
    {
        // Same rounding half to even as the header test uses.
        return platform::roundHalfEvenToInt(static_cast<long double>(dpi()) * hundredths / 2540);
    }

    QImage draw(bool guides) const
    {
        // A blank image as large as the page at the tested resolution.
        QImage image = PageImage(dpi(), px(2 * inch), px(3 * inch));
        QPainter painter(&image);
        // The resolution is read back from the image, so it is the one PageImage gave it.
        PageDevice device(painter, DeviceResolution(image), offset());
        preview.DrawPage(device, *preview.CurrentPage(), guides);
        return image;
    }
};

TEST_P(PageOnDeviceTest, LandsWhereThePageSaysLessTheOffset)
{
    const QImage image = draw(true);
    const QPoint shift = offset();
    // Right and bottom edges are exclusive: at 96 dpi with no offset the red box covers columns 72
    // to 119 and rows 120 to 143; an offset of (5, 7) moves it to (67, 113)-(114, 136).
    EXPECT_EQ(Extent(image, Is(Qt::red)),
              QRect(QPoint(px(3 * inch / 4), px(5 * inch / 4)) - shift,
                    QPoint(px(5 * inch / 4) - 1, px(3 * inch / 2) - 1) - shift));
    EXPECT_EQ(Extent(image, Is(Qt::blue)),
              QRect(QPoint(px(inch / 2), px(7 * inch / 4)) - shift, QPoint(px(inch) - 1, px(2 * inch) - 1) - shift));

    // The rules run between the side margins, one line of the 12-point font
    // under the top margin and over the bottom margin, as wide as the screen
    // pen is on paper (1 pixel at 96 dpi, 6 at 600).
    const int lineHeight = QFontMetrics(platform::toQFont(TFont{QStringLiteral("Arial"), 12}, 12, dpi()), &image).height();
    // Six pixels at 600 dpi, since 600 / 96 = 6.25 rounds to 6; never less than one.
    const int thickness = std::max(1, platform::roundHalfEvenToInt(dpi() / 96.0L));
    // At 96 dpi with no offset the bottom margin of this 3-inch page is 5120 hundredths, 193.51
    // px, so 194, and the lower rule sits one line height above it.
    const int rows[2] = {px(2000) + lineHeight - shift.y(), px(3 * inch - 2500) - lineHeight - shift.y()};
    for (const int row : rows) {
        // A band of 20 rows around the expected row; the extent found in it is moved back to image
        // coordinates.
        const QRect band(0, row - 10, image.width(), 20);
        const QRect rule = Extent(image.copy(band), Is(Qt::black)).translated(band.topLeft());
        ASSERT_FALSE(rule.isNull()) << "row " << row;
        EXPECT_EQ(rule.height(), thickness) << "row " << row;
        EXPECT_LE(std::abs(rule.center().y() - row), 1) << "row " << row;
        // Round caps may reach half the pen beyond the ends.
        EXPECT_LE(std::abs(rule.left() - (px(1500) - shift.x())), thickness / 2 + 1);
        // The right end is at 3580 hundredths, 135 px at 96 dpi, less one for the exclusive edge.
        EXPECT_LE(std::abs(rule.right() - (px(2 * inch - 1500) - 1 - shift.x())), thickness / 2 + 1);
    }
}

TEST_P(PageOnDeviceTest, LeavesGuidesOutWhenAskedTo)
{
    const QImage image = draw(false);
    EXPECT_TRUE(Extent(image, Is(Qt::blue)).isNull());
    EXPECT_FALSE(Extent(image, Is(Qt::red)).isNull());
}

// No offset and an offset at 96 dpi, and an offset at 600.
INSTANTIATE_TEST_SUITE_P(Devices, PageOnDeviceTest,
                         testing::Values(Device{96, QPoint(0, 0)}, Device{96, QPoint(5, 7)},
                                         Device{600, QPoint(31, 43)}));

// The page picture, stretched onto the paper of the page image, shows what
// a device of the resolution the paper is shown at would draw: a two by
// three inch page is a whole number of pixels at any resolution, so the
// picture played in that frame must match the direct drawing pixel for
// pixel.
class PagePictureTest : public PreviewTest, public testing::WithParamInterface<int> {};

TEST_P(PagePictureTest, ShowsWhatADeviceOfTheShownResolutionWouldDraw)
{
    preview.SetPageSize(muInch, 2, 3);
    // Zoom from the parameter: 20, 45 or 100 %.
    preview.SetZoom(GetParam());
    preview.Header().SetCaption(QStringLiteral("Header {PAGE}"));
    preview.AddToCurrentPage(boxAt(inch / 2, inch, inch, 2 * inch, clRed));
    preview.AddToCurrentPage(textAt(QStringLiteral("가나다 Label"), inch / 4, 9 * inch / 4));
    // Rebuilds the page picture after the objects and header changed.
    preview.RefreshPage();

    const TmcMetafile& shown = preview.PageImage().Metafile();
    ASSERT_EQ(QSize(shown.Width, shown.Height), QSize(192, 288)) << "the frame stays at screen resolution";
    const QRect paper = preview.PageImage().PaperRect();
    // Pixels per inch the paper is shown at, the smaller of its two ratios: paper shown 38 x 58 px
    // would give min(19, 19) = 19.
    const int resolution = std::min(paper.width() / 2, paper.height() / 3);
    ASSERT_GT(resolution, 0);
    QImage played = PageImage(resolution, 2 * resolution, 3 * resolution);
    {
        QPainter painter(&played);
        // Plays the recorded picture stretched to a 2 x 3 inch frame at that resolution.
        shown.StretchDraw(painter, played.rect());
    }
    QImage direct = PageImage(resolution, 2 * resolution, 3 * resolution);
    {
        QPainter painter(&direct);
        // Draws the same page directly at that resolution, guides included, for comparison.
        PageDevice device(painter, resolution);
        preview.DrawPage(device, *preview.CurrentPage(), true);
    }
    EXPECT_EQ(Extent(played, Is(Qt::red)), Extent(direct, Is(Qt::red)));
    // Dark pixels come from the text and the header, so this compares where the glyphs fall too.
    EXPECT_EQ(Extent(played, IsDark), Extent(direct, IsDark));
    // Stops the comparison above from passing on two empty extents.
    EXPECT_FALSE(Extent(played, IsDark).isNull());
}

// Names each case by its zoom.
INSTANTIATE_TEST_SUITE_P(Zooms, PagePictureTest, testing::Values(20, 45, 100),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// ---- the recording canvas --------------------------------------------------

TEST_F(PreviewTest, TheCanvasRecordsOnTheCurrentPage)
{
    std::vector<TmcCanvas*> changes;
    // Called once per canvas call, with the canvas it drew on.
    preview.OnCanvasChange = [&](TmcPreview&, TmcCanvas* canvas) { changes.push_back(canvas); };
    // Unit first, then the two corners; the line is recorded as an object on the current page.
    preview.Canvas().Line({muMM, 10, 10, 20, 20});
    preview.NewPage();
    // NewPage moved the current page, so these two lines land on page 2.
    preview.Canvas().Line({muMM, 10, 10, 20, 20});
    preview.Canvas().Line({muMM, 10, 10, 30, 30});

    EXPECT_EQ(preview.GetPage(1).Objects().size(), 1u);
    ASSERT_EQ(preview.GetPage(2).Objects().size(), 2u);
    EXPECT_EQ(preview.GetPage(2).Objects()[1]->Kind(), pkLine);
    // Three calls, each with the preview's own canvas.
    EXPECT_EQ(changes, (std::vector<TmcCanvas*>(3, &preview.Canvas())));
}

// ---- pages and navigation --------------------------------------------------

TEST_F(PreviewTest, NewPageAppendsAndShowsThePage)
{
    std::vector<int> changes;
    int newPages = 0;
    preview.OnPageChange = [&](TmcPreview&, int number) { changes.push_back(number); };
    // Runs when the new page is already current and last.
    preview.OnNewPage = [&](TmcPreview& sender) {
        ++newPages;
        EXPECT_EQ(sender.CurrentPageNumber(), sender.PageCount());
    };
    addPages(3);
    EXPECT_EQ(preview.PageCount(), 3);
    EXPECT_EQ(newPages, 2);
    // Only the pages added are reported; page 1 was current from the start.
    EXPECT_EQ(changes, (std::vector<int>{2, 3}));
    EXPECT_EQ(preview.CurrentPage(), &preview.GetPage(3));
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(preview.GetPage(number).Number(), number);
}

// A run being recorded keeps the screen on its first page from the moment
// that page is complete: later pages are recorded behind it, navigation
// waits, and the page macros name the pages the run announced.
TEST_F(PreviewTest, ARecordedRunShowsItsFirstPageOnceCompleteWhileTheRestAreMade)
{
    const auto shownHas = [this](Qt::GlobalColor color) {
        // Plays the shown page picture into an image of its own frame at 96 dpi and looks for any
        // pixel of the colour.
        const TmcMetafile& shown = preview.PageImage().Metafile();
        QImage played = PageImage(96, shown.Width, shown.Height);
        QPainter painter(&played);
        shown.StretchDraw(painter, played.rect());
        painter.end();
        return !Extent(played, Is(color)).isNull();
    };
    // Clear, then announcing three pages, starts a recorded run.
    preview.Clear();
    preview.ExpectPages(3);
    EXPECT_TRUE(preview.Recording());
    preview.AddToCurrentPage(boxAt(inch, inch, 2 * inch, 2 * inch, clRed));
    EXPECT_FALSE(shownHas(Qt::red)) << "page 1 is not complete yet";

    // Completing page 1 makes it the shown page; page 2 is recorded behind it.
    preview.NewPage();
    preview.AddToCurrentPage(boxAt(inch, inch, 2 * inch, 2 * inch, clBlue));
    // The jump leaves the shown page at 1, as the checks below find.
    preview.GotoPage(2);
    preview.NewPage();
    EXPECT_EQ(preview.PageCount(), 3);
    EXPECT_EQ(preview.CurrentPageNumber(), 3) << "recording goes on at the last page";
    EXPECT_EQ(preview.ShownPageNumber(), 1);
    EXPECT_TRUE(shownHas(Qt::red));
    EXPECT_FALSE(shownHas(Qt::blue));
    // {NUMPAGES} uses the announced 3, not the count of pages made so far.
    EXPECT_EQ(preview.AnnouncedPageCount(), 3);
    EXPECT_EQ(preview.ExpandPageMacros(QStringLiteral("{PAGE}/{NUMPAGES}"), 1), QStringLiteral("1/3"));
    // Pages 1 and 2 hold one box each; page 3 is still empty.
    EXPECT_TRUE(preview.GetPage(1).Objects().size() == 1 && preview.GetPage(2).Objects().size() == 1);

    // Ending the run makes the shown page current again and lets navigation move it.
    preview.FinishRun();
    EXPECT_FALSE(preview.Recording());
    EXPECT_EQ(preview.CurrentPageNumber(), 1);
    EXPECT_EQ(preview.ShownPageNumber(), 1);
    EXPECT_TRUE(shownHas(Qt::red));
    preview.NextPage();
    EXPECT_EQ(preview.ShownPageNumber(), 2);
    EXPECT_TRUE(shownHas(Qt::blue));
    EXPECT_TRUE(errors.texts().isEmpty());
}

// A run that holds only a few pages: the others are made again when shown,
// by the run recorded once more and stopped after the pages wanted. A run
// made again that fails keeps the page shown, and the box says why.
TEST_F(PreviewTest, ARunHoldingAFewPagesMakesTheOthersAgainWhenShown)
{
    // Counts every execution of the run, first by the test and then by the preview making pages
    // again.
    int runs = 0;
    int failAt = 0;
    // Throws right after the failing page is started, so a run failing at 12 has begun pages 1 to
    // 12.
    const auto run = [&](TmcPageTarget& target) {
        ++runs;
        target.Clear();
        target.ExpectPages(20);
        for (int page = 1; page <= 20; ++page) {
            if (page > 1)
                target.NewPage();
            if (page == failAt)
                throw std::runtime_error("generation failed");
            // Objects go in through the preview while pages are opened through the target.
            preview.AddToCurrentPage(textAt(QStringLiteral("P%1").arg(page), inch, inch));
        }
        target.FinishRun();
    };
    // Keeps at most four pages' contents and gives the preview the run to make the others again.
    preview.HoldPages(4, run);
    // The first run is made by the test, so runs is 1 before any navigation.
    run(preview);
    EXPECT_EQ(preview.PageCount(), 20);
    EXPECT_EQ(preview.HeldPageCount(), 4);
    const auto shownText = [this] {
        const auto& objects = preview.CurrentPage()->Objects();
        // A dynamic_cast to a reference throws std::bad_cast if the single object is not text.
        return objects.size() == 1 ? dynamic_cast<const TmcTextObject&>(*objects.front()).Text : QStringLiteral("(none)");
    };
    // The expected box text for the failure, with carriage returns turned into line breaks as for
    // rangeError.
    const QString failed = PreviewErrorText(preview, QStringLiteral("generation failed")).replace(u'\r', u'\n');
    // go is the page asked for, shown the page current afterwards, runs the total number of runs
    // so far, errors every box text so far.
    const struct {
        int go, failAt;
        int shown, runs;
        QStringList errors;
    } cases[] = {
        {1, 0, 1, 1, {}},
        {20, 0, 20, 2, {}},
        {19, 0, 19, 2, {}},  // held: nothing made again
        {5, 0, 5, 3, {}},
        {6, 0, 6, 3, {}},
        {15, 12, 6, 4, {failed}},
        {2, 0, 2, 5, {failed}},  // the box shown before
    };
    // Pages 19 and 6 need no run, being kept by the runs that made 20 and 5; going to 15 with a
    // failure at 12 costs a fourth run, leaves page 6 shown and raises the box, which the last
    // case still sees since texts accumulate.
    for (const auto& c : cases) {
        failAt = c.failAt;
        preview.GotoPage(c.go);
        EXPECT_EQ(preview.CurrentPageNumber(), c.shown) << c.go;
        EXPECT_EQ(shownText(), QStringLiteral("P%1").arg(c.shown)) << c.go;
        EXPECT_EQ(runs, c.runs) << c.go;
        // The bound holds after every jump, whether or not a run was made.
        EXPECT_LE(preview.HeldPageCount(), 4) << c.go;
        EXPECT_EQ(preview.AnnouncedPageCount(), 20) << c.go;
        EXPECT_EQ(errors.texts(), c.errors) << c.go;
    }
}

TEST_F(PreviewTest, NavigatesAndStopsAtEitherEnd)
{
    addPages(3);
    std::vector<int> changes;
    preview.OnPageChange = [&](TmcPreview&, int number) { changes.push_back(number); };
    // Takes a member function pointer, so every navigation method is driven and checked the same
    // way.
    const auto step = [&](void (TmcPreview::*move)(), int expectedPage, std::vector<int> expectedChanges) {
        changes.clear();
        (preview.*move)();
        EXPECT_EQ(preview.CurrentPageNumber(), expectedPage);
        EXPECT_EQ(preview.CurrentPage(), &preview.GetPage(expectedPage));
        EXPECT_EQ(changes, expectedChanges);
    };
    // Each move reports the page twice: once going there, once after.
    step(&TmcPreview::NextPage, 3, {});
    // At the last page NextPage and LastPage move nothing and report nothing.
    step(&TmcPreview::LastPage, 3, {});
    step(&TmcPreview::PriorPage, 2, {2, 2});
    step(&TmcPreview::FirstPage, 1, {1, 1});
    // PriorPage and FirstPage on page 1 likewise stay silent.
    step(&TmcPreview::PriorPage, 1, {});
    step(&TmcPreview::FirstPage, 1, {});
    step(&TmcPreview::NextPage, 2, {2, 2});
    step(&TmcPreview::LastPage, 3, {3, 3});
    EXPECT_TRUE(errors.texts().isEmpty());
}

TEST_F(PreviewTest, APageOutsideTheDocumentIsAnErrorAndChangesNothing)
{
    addPages(3);
    preview.GotoPage(2);
    int changes = 0;
    preview.OnPageChange = [&](TmcPreview&, int) { ++changes; };
    // Zero, a negative number and one past the three pages.
    for (const int number : {0, -1, 4}) {
        preview.GotoPage(number);
        // GetPage for a number out of range also shows the box and returns the current page, page
        // 2.
        EXPECT_EQ(&preview.GetPage(number), &preview.GetPage(2)) << number;
    }
    EXPECT_EQ(preview.CurrentPageNumber(), 2);
    EXPECT_EQ(changes, 0);
    // Six boxes: one from GotoPage and one from GetPage for each of the three numbers.
    EXPECT_EQ(errors.texts(), QStringList(6, rangeError));
}

TEST_F(PreviewTest, ClearFreesEveryPageAndStartsAgainWithPageOne)
{
    // Two counted objects on each of three pages: six alive before Clear.
    int alive = 0;
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            preview.NewPage();
        preview.AddToCurrentPage(std::make_unique<CountedObject>(alive));
        preview.AddToCurrentPage(std::make_unique<CountedObject>(alive));
    }
    ASSERT_EQ(alive, 6);
    std::vector<TmcCanvas*> canvasChanges;
    int clears = 0;
    preview.OnCanvasChange = [&](TmcPreview&, TmcCanvas* canvas) { canvasChanges.push_back(canvas); };
    preview.OnClear = [&](TmcPreview& sender) {
        ++clears;
        // OnClear runs when the document is already back to one page.
        EXPECT_EQ(sender.PageCount(), 1);
    };

    preview.Clear();
    EXPECT_EQ(alive, 0);
    // OnCanvasChange fires three times here, each time with a null canvas.
    EXPECT_EQ(canvasChanges, (std::vector<TmcCanvas*>(3, nullptr)));
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_EQ(preview.CurrentPageNumber(), 1);
    EXPECT_EQ(preview.CurrentPage()->Number(), 1);
    EXPECT_TRUE(preview.CurrentPage()->Objects().empty());
}

// ---- zoom ------------------------------------------------------------------

struct ZoomCase {
    // The percentage requested and the one that must take effect.
    int asked, shown;
};

void PrintTo(const ZoomCase& c, std::ostream* out)
{
    *out << c.asked << " %";
}

class ZoomTest : public PreviewTest, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomTest, StaysWithinTheLimits)
{
    std::vector<std::pair<int, int>> zooms;
    // Before and after are passed while Zoom() still reports the old value.
    preview.OnZoom = [&](TmcPreview& sender, int before, int after) {
        zooms.emplace_back(before, after);
        EXPECT_EQ(sender.Zoom(), before) << "the zoom changes after the event";
    };
    preview.SetZoom(GetParam().asked);
    EXPECT_EQ(preview.Zoom(), GetParam().shown);
    // The clamped value is reported as after: asking 250 reports (20, 100).
    EXPECT_EQ(zooms, (std::vector<std::pair<int, int>>{{20, GetParam().shown}}));
    EXPECT_EQ(preview.PageImage().size(), preview.ImageSizeAt(GetParam().shown));
    EXPECT_EQ(preview.PreviewState(), mcIdle);

    zooms.clear();
    // Asking again yields the same clamped value, so even 5 or 250 raise no second event.
    preview.SetZoom(GetParam().asked);
    EXPECT_TRUE(zooms.empty()) << "the same zoom again changes nothing";
}

// Values outside 10 to 100 are clamped to the nearer bound.
INSTANTIATE_TEST_SUITE_P(Limits, ZoomTest,
                         testing::Values(ZoomCase{5, 10}, ZoomCase{-40, 10}, ZoomCase{55, 55}, ZoomCase{100, 100},
                                         ZoomCase{250, 100}));

TEST_F(PreviewTest, ZoomsInStepsAndToTheControl)
{
    // The default step is 10: 20 becomes 30.
    preview.ZoomIn();
    EXPECT_EQ(preview.Zoom(), 30);
    preview.SetZoomIncrement(25);
    // 30 less 25 is 5, clamped up to 10.
    preview.ZoomOut();
    EXPECT_EQ(preview.Zoom(), 10);
    // At 50 % the A4 page is 396.85 x 561.26 pixels; border and shadow add 43.
    preview.SetZoom(50);
    EXPECT_EQ(preview.PageImage().size(), QSize(397 + 43, 561 + 43));

    // 500 x 700: (500 - 40) / 793.7 = 57.96 % less 5 for the scroll bar;
    // (700 - 40) / 1122.5 = 58.8 % fits the height but not the width, so
    // the whole page takes 57 %.
    preview.resize(500, 700);
    preview.ZoomToWidth();
    // Percentages are cut, not rounded: 57.96 less 5 is 52.96, giving 52.
    EXPECT_EQ(preview.Zoom(), 52);
    preview.ZoomToFit();
    // Fit takes the smaller of 57.96 and 58.8 and cuts it to 57.
    EXPECT_EQ(preview.Zoom(), 57);
    preview.resize(500, 800);
    preview.ZoomToFit();
    EXPECT_EQ(preview.Zoom(), 57) << "a tall view: the width decides";
    // A landscape page fits its width in a view of the usual proportions.
    preview.SetOrientation(mcLandscape);
    preview.resize(800, 600);
    preview.ZoomToFit();
    // (800 - 40) / 1122.52 is 67.7 %, cut to 67; 1122.52 px is 297 mm at 96 dpi.
    EXPECT_EQ(preview.Zoom(), static_cast<int>((800 - 40) / 1122.52L * 100));
}

TEST(PreviewView, CentresASmallPageAndKeepsTheShareOfALargeOneScrolled)
{
    QWidget window;
    window.resize(400, 300);
    // Owned by window, which deletes it when the test ends.
    auto* preview = new TmcPreview(&window);
    preview->setGeometry(0, 0, 400, 300);
    // No frame, so the viewport is the whole 400 x 300.
    preview->SetBorderStyle(TmcBorderStyle::None);
    window.show();
    // Lets the view lay out before positions are read.
    QCoreApplication::processEvents();

    // 20 %: 202 x 268 in a 400 x 300 view, centred both ways.
    EXPECT_EQ(preview->PageImage().pos(), QPoint((400 - 202) / 2, (300 - 268) / 2));

    preview->SetZoom(100);
    QCoreApplication::processEvents();
    QScrollBar* vertical = preview->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    // Scrolled halfway; this share of the maximum is what the next zoom must keep.
    vertical->setValue(vertical->maximum() / 2);
    const long double share = static_cast<long double>(vertical->value()) / vertical->maximum();
    preview->SetZoom(50);
    EXPECT_NEAR(static_cast<double>(vertical->value()) / vertical->maximum(), static_cast<double>(share), 0.01);
    // The page image moves up by the scroll value, its top at minus that value.
    EXPECT_EQ(preview->PageImage().y(), -vertical->value());
}

// ---- paper -----------------------------------------------------------------

struct PaperCase {
    TmcPaperSize paper;
    std::int32_t width, height;  // portrait, hundredths
};

void PrintTo(const PaperCase& c, std::ostream* out)
{
    *out << static_cast<int>(c.paper);
}

class PaperTest : public PreviewTest, public testing::WithParamInterface<PaperCase> {};

TEST_P(PaperTest, GivesThePageItsSizeInEitherOrientation)
{
    const PaperCase& c = GetParam();
    int sizeChanges = 0;
    // Counts size-change events; one SetPaperSize must raise exactly one.
    preview.OnPageSizeChange = [&](TmcPreview&) { ++sizeChanges; };
    preview.SetPaperSize(c.paper);
    EXPECT_EQ(preview.PaperSize(), c.paper);
    EXPECT_EQ(preview.PageWidth().Value, c.width);
    EXPECT_EQ(preview.PageHeight().Value, c.height);
    EXPECT_EQ(sizeChanges, 1);
    const auto pixels = [](std::int32_t hundredths) {
        // The 96 dpi frame: A4's 21000 hundredths give 793.7, so 794.
        return platform::roundHalfEvenToInt(hundredths * 96 / 2540.0L);
    };
    EXPECT_EQ(preview.CurrentPage()->Metafile().Width, pixels(c.width));
    EXPECT_EQ(preview.CurrentPage()->Metafile().Height, pixels(c.height));

    preview.SetOrientation(mcLandscape);
    // Landscape puts the longer side across whatever order the paper lists them.
    EXPECT_EQ(preview.PageWidth().Value, std::max(c.width, c.height));
    EXPECT_EQ(preview.PageHeight().Value, std::min(c.width, c.height));
    EXPECT_EQ(preview.PaperSize(), c.paper) << "the paper keeps its name";

    // Chosen in landscape, the paper is turned at once.
    preview.SetPaperSize(c.paper);
    // Chosen while landscape, the listed width and height swap, e.g. A4 becomes 29700 x 21000.
    EXPECT_EQ(preview.PageWidth().Value, c.height);
    EXPECT_EQ(preview.PageHeight().Value, c.width);
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperTest,
                         testing::Values(PaperCase{TmcPaperSize::A3, 29700, 42000},
                                         PaperCase{TmcPaperSize::A4, 21000, 29700},
                                         PaperCase{TmcPaperSize::A5, 14800, 21000},
                                         PaperCase{TmcPaperSize::A6, 10500, 14800},
                                         PaperCase{TmcPaperSize::B4, 25700, 36400},
                                         PaperCase{TmcPaperSize::B5, 17600, 25000},
                                         PaperCase{TmcPaperSize::C5, 22900, 16300},
                                         PaperCase{TmcPaperSize::Legal, 21590, 35560},
                                         PaperCase{TmcPaperSize::Letter, 21590, 27940}));

TEST_F(PreviewTest, OrientationTurnsThePageAndBack)
{
    preview.SetOrientation(mcLandscape);
    EXPECT_EQ(preview.PageWidth().Value, 29700);
    EXPECT_EQ(preview.PageHeight().Value, 21000);
    // 297 mm across at 96 dpi: 1122.52, so 1123.
    EXPECT_EQ(preview.CurrentPage()->Metafile().Width, 1123);
    preview.SetOrientation(mcPortrait);
    EXPECT_EQ(preview.PageWidth().Value, 21000);
    EXPECT_EQ(preview.PageHeight().Value, 29700);
}

TEST_F(PreviewTest, AnyPageSizeIsCustomAndCustomKeepsTheSize)
{
    preview.SetOrientation(mcLandscape);
    // 4 x 6 inches in landscape puts 6 across: 15240 x 10160 hundredths.
    preview.SetPageSize(muInch, 4, 6);
    EXPECT_EQ(preview.PaperSize(), TmcPaperSize::Custom);
    EXPECT_EQ(preview.PageWidth().Value, 15240);
    EXPECT_EQ(preview.PageHeight().Value, 10160);

    preview.SetPaperSize(TmcPaperSize::A4);
    // Switching back to Custom keeps the A4 landscape size last set.
    preview.SetPaperSize(TmcPaperSize::Custom);
    EXPECT_EQ(preview.PaperSize(), TmcPaperSize::Custom);
    EXPECT_EQ(preview.PageWidth().Value, 29700);
    EXPECT_EQ(preview.PageHeight().Value, 21000);

    // Lengths set through their own setters re-size the page pictures too.
    preview.PageWidth().SetMM(100);
    // 100 mm is 10000 hundredths, 377.95 px at 96 dpi, so 378.
    EXPECT_EQ(preview.CurrentPage()->Metafile().Width, 378);
}

// ---- printing --------------------------------------------------------------

// Logs the text drawn on each sheet instead of painting; can refuse to start,
// to end, or to start a given new sheet.
class SheetLog : public QPaintEngine {
public:
    SheetLog() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<QStringList> sheets;
    bool refuseBegin = false;
    bool refuseEnd = false;

    // QPainter::begin opens the first sheet; with refuseBegin the job fails before any sheet is
    // logged.
    bool begin(QPaintDevice*) override
    {
        if (refuseBegin)
            return false;
        sheets.emplace_back();
        return true;
    }
    // With refuseEnd, ending the job reports failure after every sheet has been logged.
    bool end() override { return !refuseEnd; }
    // Clears the sheets and both refusals for a second job; the printer's own counters are reset
    // separately.
    void Reset()
    {
        sheets.clear();
        refuseBegin = refuseEnd = false;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Only text is recorded, into the sheet opened last; shapes and pixmaps are dropped.
    void drawTextItem(const QPointF&, const QTextItem& item) override { sheets.back().append(item.text()); }
    Type type() const override { return QPaintEngine::User; }
};

// A 300-dpi printer whose sheets go to the log above.
class LoggingPrinter : public QPrinter {
public:
    explicit LoggingPrinter(const QString& fileName) : QPrinter(QPrinter::HighResolution)
    {
        // Output settings of a PDF printer; drawing still goes to log because paintEngine returns
        // it.
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(fileName);
        setResolution(300);
    }

    // Returns the log for every painter, so sheets are recorded instead of rendered.
    QPaintEngine* paintEngine() const override { return &log; }
    bool newPage() override
    {
        // Counts new-sheet requests: with refuseNewPage 3, the third request, for the fourth
        // sheet, fails and three sheets are logged.
        if (++newPages == refuseNewPage)
            return false;
        log.sheets.emplace_back();
        return true;
    }

    // mutable because paintEngine is a const member.
    mutable SheetLog log;
    int newPages = 0;
    int refuseNewPage = 0;  // the new sheet refused, counted from 1; 0 none
};

// Three pages showing "P1" to "P3", printed through a logging printer.
class PrintTest : public PreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Header and footer hidden so each sheet logs only the page's own text.
        preview.Header().SetVisible(false);
        preview.Footer().SetVisible(false);
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                preview.NewPage();
            preview.AddToCurrentPage(textAt(QStringLiteral("P%1").arg(page), inch, inch));
        }
        preview.SetPrinter(&printer);
        // Both handlers run with PrintingState 0, and AfterPrint also sees Printing() false, so
        // the job is over by then.
        preview.BeforePrint = [this](TmcPreview& sender) {
            events.append(QStringLiteral("before"));
            EXPECT_EQ(sender.PrintingState(), 0);
        };
        preview.AfterPrint = [this](TmcPreview& sender) {
            events.append(QStringLiteral("after"));
            EXPECT_EQ(sender.PrintingState(), 0);
            EXPECT_FALSE(sender.Printing());
        };
        // PrintingState is 2 while sheets go out; onSheet lets a test act from inside the job.
        preview.OnPrintProgress = [this](TmcPreview& sender, int sheet, int sheets) {
            progress.emplace_back(sheet, sheets);
            EXPECT_EQ(sender.PrintingState(), 2);
            if (onSheet)
                onSheet(sheet);
        };
    }

    // Expected log: one sheet per page listed, holding only that page's label.
    static std::vector<QStringList> sheetsOf(std::initializer_list<int> pages)
    {
        std::vector<QStringList> sheets;
        for (const int page : pages)
            sheets.push_back(QStringList{QStringLiteral("P%1").arg(page)});
        return sheets;
    }
    // Expected progress: (1, n), (2, n) up to (n, n).
    static std::vector<std::pair<int, int>> counting(int sheets)
    {
        std::vector<std::pair<int, int>> expected;
        for (int sheet = 1; sheet <= sheets; ++sheet)
            expected.emplace_back(sheet, sheets);
        return expected;
    }

    QTemporaryDir folder;
    // folder is declared first, so it exists when this initialiser asks it for a path.
    LoggingPrinter printer{folder.filePath(QStringLiteral("log.pdf"))};
    QStringList events;
    std::vector<std::pair<int, int>> progress;
    std::function<void(int sheet)> onSheet;
};

TEST_F(PrintTest, CopiesRepeatTheWholeRangeInPageOrder)
{
    // Two copies of three pages: six sheets, copies collated.
    preview.PrintCopies = 2;
    EXPECT_TRUE(preview.Print());
    EXPECT_EQ(printer.log.sheets, sheetsOf({1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(progress, counting(6)) << "sheet k of the sheets printed, copies included";
    EXPECT_EQ(events, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
    EXPECT_EQ(preview.PrintingState(), 0);

    printer.log.sheets.clear();
    progress.clear();
    // PrintCopies is still 2, so pages 2 and 3 print twice.
    EXPECT_TRUE(preview.PrintRange(2, 3));
    EXPECT_EQ(printer.log.sheets, sheetsOf({2, 3, 2, 3}));
    EXPECT_EQ(progress, counting(4));
}

TEST_F(PrintTest, GuidesPrintOnlyWhenAskedFor)
{
    // Pushed straight into page 1's objects, then marked as a guide.
    preview.GetPage(1).Objects().push_back(textAt(QStringLiteral("guide"), inch, 2 * inch));
    preview.GetPage(1).Objects().back()->GuideOnly = true;
    EXPECT_TRUE(preview.PrintRange(1, 1));
    preview.PrintGuides = true;
    EXPECT_TRUE(preview.PrintRange(1, 1));
    // The log keeps both jobs' sheets: the first has P1 alone, the second adds the guide text.
    EXPECT_EQ(printer.log.sheets,
              (std::vector<QStringList>{{QStringLiteral("P1")}, {QStringLiteral("P1"), QStringLiteral("guide")}}));
}

TEST_F(PrintTest, TheHeaderShowsThePagePrinted)
{
    preview.Header().SetVisible(true);
    preview.Header().SetCaption(QStringLiteral("{PAGE}/{NUMPAGES}"));
    preview.Header().SetShowLine(false);
    EXPECT_TRUE(preview.PrintRange(2, 3));
    // Numbers are the document's, not the range's, so page 2 of 3 prints 2/3; each sheet's page
    // objects come before the header.
    EXPECT_EQ(printer.log.sheets, (std::vector<QStringList>{{QStringLiteral("P2"), QStringLiteral("2/3")},
                                                            {QStringLiteral("P3"), QStringLiteral("3/3")}}));
}

// Printing while the pages are generated: each page goes out as the next
// starts, the preview holds no more than the page being recorded, each copy
// is generated again, and the page macros name the total the run announced.
class StreamedPrintTest : public PrintTest {
protected:
    // A run of three pages "P1" to "P3"; `stop` throws at that page.
    bool printRun(int stop = 0)
    {
        // The run is called once per copy, and with each NewPage the page before it goes out, so
        // the preview never holds more than the page in hand.
        return preview.PrintGenerated([this, stop](TmcPageTarget& target) {
            ++runs;
            target.Clear();
            target.ExpectPages(3);
            for (int page = 1; page <= 3; ++page) {
                // The stop check comes before NewPage, so stopping at 1 fails before any page is
                // made.
                if (page == stop)
                    throw std::runtime_error("generation failed");
                if (page > 1)
                    target.NewPage();
                preview.AddToCurrentPage(textAt(QStringLiteral("P%1").arg(page), inch, inch));
                // Largest page count seen while recording; 1 means each page was dropped once
                // sent.
                mostPagesHeld = std::max(mostPagesHeld, preview.PageCount());
            }
            target.FinishRun();
        });
    }

    int runs = 0;
    int mostPagesHeld = 0;
};

TEST_F(StreamedPrintTest, PagesGoOutAsTheyAreMadeAndNoneIsKept)
{
    preview.Header().SetVisible(true);
    preview.Header().SetCaption(QStringLiteral("{PAGE}/{NUMPAGES}"));
    preview.Header().SetShowLine(false);
    preview.PrintCopies = 2;
    EXPECT_TRUE(printRun());
    // One run per copy.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(mostPagesHeld, 1);
    std::vector<QStringList> sheets;
    // Headers read 1/3 to 3/3 from the announced total.
    for (int copy = 0; copy < 2; ++copy)
        for (int page = 1; page <= 3; ++page)
            sheets.push_back({QStringLiteral("P%1").arg(page), QStringLiteral("%1/3").arg(page)});
    EXPECT_EQ(printer.log.sheets, sheets);
    EXPECT_EQ(progress, counting(6));
    EXPECT_EQ(events, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
    // What stays is one empty page, as after Clear.
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_TRUE(preview.GetPage(1).Objects().empty());
    EXPECT_FALSE(preview.Printing());
}

TEST_F(StreamedPrintTest, AnAbortStopsTheGenerationAndAFailureBeforeThePagesStartsNoJob)
{
    preview.PrintCopies = 2;
    // Aborting during sheet 2 of the first copy stops the run, so the second copy is never
    // generated.
    onSheet = [this](int sheet) {
        if (sheet == 2)
            preview.AbortPrint();
    };
    // An aborted job returns false rather than throwing.
    EXPECT_FALSE(printRun());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(printer.log.sheets, sheetsOf({1, 2}));
    EXPECT_EQ(preview.PrintingState(), 0);

    onSheet = nullptr;
    printer.log.Reset();
    events.clear();
    // The run throws at page 1, before any page: the exception reaches the caller, nothing is
    // logged and only AfterPrint runs.
    EXPECT_THROW(printRun(1), std::runtime_error);
    EXPECT_TRUE(printer.log.sheets.empty());
    EXPECT_EQ(events, QStringList{QStringLiteral("after")});  // no job was begun
    EXPECT_FALSE(preview.Printing());
    // A later job is not held up by the failed one.
    EXPECT_TRUE(printRun());
    EXPECT_EQ(printer.log.sheets, sheetsOf({1, 2, 3, 1, 2, 3}));
}

struct RangeCase {
    int from, to;
};

void PrintTo(const RangeCase& c, std::ostream* out)
{
    *out << c.from << " to " << c.to;
}

class PrintRangeTest : public PrintTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(PrintRangeTest, OutsideTheDocumentIsAnErrorAndPrintsNothing)
{
    // Each bad range shows one range box and returns false before BeforePrint runs.
    EXPECT_FALSE(preview.PrintRange(GetParam().from, GetParam().to));
    EXPECT_EQ(errors.texts(), QStringList{rangeError});
    EXPECT_TRUE(printer.log.sheets.empty());
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(preview.PrintingState(), 0);
}

// Below page 1, past page 3, negative, wholly past the end, and first above last.
INSTANTIATE_TEST_SUITE_P(Ranges, PrintRangeTest,
                         testing::Values(RangeCase{0, 2}, RangeCase{1, 4}, RangeCase{-1, -1}, RangeCase{4, 4},
                                         RangeCase{3, 2}));

// Where the printer fails: at the start, at a new sheet (the 2nd sheet and
// the 4th, the first of the second copy), at the end.
struct FailureCase {
    const char* name;
    // QPainter::begin fails.
    bool refuseBegin;
    int refuseNewPage;
    bool refuseEnd;
    // Sheets the log holds when the job gives up.
    std::size_t sheetsStarted;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrintFailureTest : public PrintTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(PrintFailureTest, EndsTheJobAndTheNextPrintWorks)
{
    const FailureCase& c = GetParam();
    preview.PrintCopies = 2;
    printer.log.refuseBegin = c.refuseBegin;
    printer.log.refuseEnd = c.refuseEnd;
    printer.refuseNewPage = c.refuseNewPage;

    // Every failure point throws TmcPrintError, and BeforePrint and AfterPrint still pair up.
    EXPECT_THROW(preview.Print(), TmcPrintError);
    EXPECT_EQ(preview.PrintingState(), 0);
    EXPECT_FALSE(preview.Printing());
    EXPECT_EQ(events, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
    EXPECT_EQ(printer.log.sheets.size(), c.sheetsStarted);

    printer.log.Reset();
    // The printer's counters are reset by hand; Reset covers only the log.
    printer.newPages = 0;
    printer.refuseNewPage = 0;
    events.clear();
    progress.clear();
    EXPECT_TRUE(preview.Print());
    EXPECT_EQ(printer.log.sheets, sheetsOf({1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(progress, counting(6));
    EXPECT_EQ(events, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
}

// The fourth sheet is the third new-sheet request, so AtTheSecondCopy refuses 3 and has logged 3
// sheets; AtTheEnd logs all 6 before ending fails.
INSTANTIATE_TEST_SUITE_P(Failures, PrintFailureTest,
                         testing::Values(FailureCase{"AtTheStart", true, 0, false, 0},
                                         FailureCase{"AtTheSecondSheet", false, 1, false, 1},
                                         FailureCase{"AtTheSecondCopy", false, 3, false, 3},
                                         FailureCase{"AtTheEnd", false, 0, true, 6}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(PrintTest, AHandlerThatGivesUpEndsTheJobToo)
{
    // Clearing the pages being printed is refused with the silent abort.
    onSheet = [this](int sheet) {
        if (sheet == 2)
            preview.Clear();
    };
    // Print lets platform::Abort through, leaving all three pages in place.
    EXPECT_THROW(preview.Print(), platform::Abort);
    EXPECT_EQ(preview.PageCount(), 3);
    EXPECT_EQ(preview.PrintingState(), 0);
    EXPECT_EQ(events, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));

    onSheet = nullptr;
    printer.log.Reset();
    // A plain job afterwards prints the three pages once.
    EXPECT_TRUE(preview.Print());
    EXPECT_EQ(printer.log.sheets, sheetsOf({1, 2, 3}));
}

TEST_F(PrintTest, AbortStopsAfterTheSheetAndASecondJobWaits)
{
    preview.PrintCopies = 2;
    onSheet = [this](int sheet) {
        // A second Print while one runs returns false and logs nothing.
        EXPECT_FALSE(preview.Print()) << "one job at a time";
        if (sheet == 2)
            preview.AbortPrint();
    };
    EXPECT_FALSE(preview.Print());
    EXPECT_EQ(printer.log.sheets, sheetsOf({1, 2}));
    // Progress stops at sheet 2 of 6.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}}));
    EXPECT_EQ(preview.PrintingState(), 0);
    EXPECT_EQ(events, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
}

// Events processed during the job (a progress window's, say) must not free
// the preview or its window under it.
TEST(PrintLifetime, ClosingAndFreeingWaitUntilTheJobEnds)
{
    ErrorLog errors;
    QTemporaryDir folder;
    LoggingPrinter printer(folder.filePath(QStringLiteral("log.pdf")));
    auto* window = new QWidget;
    // Closing would delete the window, and with it its child preview.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* preview = new TmcPreview(window);
    preview->NewPage();
    preview->SetPrinter(&printer);
    QPointer<QWidget> windowAlive(window);
    QPointer<TmcPreview> previewAlive(preview);
    int afterPrints = 0;
    preview->AfterPrint = [&](TmcPreview&) { ++afterPrints; };
    // Acts on sheet 1 only: a refused close and deferred deletes, flushed at once, must leave both
    // objects alive.
    preview->OnPrintProgress = [&](TmcPreview& sender, int sheet, int) {
        if (sheet != 1)
            return;
        EXPECT_FALSE(window->close());
        EXPECT_FALSE(sender.close());
        sender.deleteLater();
        window->deleteLater();
        // Posted deletes are sent here, still inside the job.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(previewAlive);
        EXPECT_TRUE(windowAlive);
    };

    // The preview starts with one page and NewPage added one: two sheets.
    EXPECT_TRUE(preview->Print());
    EXPECT_EQ(printer.log.sheets.size(), 2u);
    EXPECT_EQ(afterPrints, 1);
    ASSERT_TRUE(previewAlive);
    ASSERT_TRUE(windowAlive);
    // Freed once events are processed again.
    for (int round = 0; round < 10 && windowAlive; ++round)
        QCoreApplication::processEvents();
    // The deletes deferred during the job ran in the loop above, freeing both.
    EXPECT_FALSE(windowAlive);
    EXPECT_FALSE(previewAlive);
}

TEST(PrintLifetime, APreviewFreedByAHandlerEndsItsJob)
{
    QTemporaryDir folder;
    LoggingPrinter printer(folder.filePath(QStringLiteral("log.pdf")));
    auto* preview = new TmcPreview;
    preview->NewPage();
    preview->NewPage();
    preview->SetPrinter(&printer);
    // Deletes the preview from inside its own first progress event.
    preview->OnPrintProgress = [&](TmcPreview& sender, int, int) { delete &sender; };
    // Print returns false after one sheet, and the printer no longer paints, so the job was ended.
    EXPECT_FALSE(preview->Print());
    EXPECT_EQ(printer.log.sheets.size(), 1u);
    EXPECT_FALSE(printer.paintingActive());
}

// ---- PDF output ------------------------------------------------------------

struct PdfSummary {
    int pages = 0;
    std::vector<QSizeF> mediaBoxes;  // points
};

PdfSummary readPdf(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives zero pages and no boxes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot stop the
    // decoding.
    const QString text = QString::fromLatin1(file.readAll());
    PdfSummary summary;
    // \b keeps /Type /Pages from counting: after Page comes s, which is no word boundary.
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page\b)"));
    for (auto matches = page.globalMatch(text); matches.hasNext(); matches.next())
        ++summary.pages;
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    for (auto matches = box.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        // Size is upper-right minus lower-left of the box.
        summary.mediaBoxes.emplace_back(match.captured(3).toDouble() - match.captured(1).toDouble(),
                                        match.captured(4).toDouble() - match.captured(2).toDouble());
    }
    return summary;
}

class PdfTest : public PreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        printer.setOutputFileName(fileName);
        preview.SetPrinter(&printer);
    }

    QTemporaryDir folder;
    // Uses folder, declared just above, so the path exists before printer is made.
    const QString fileName = folder.filePath(QStringLiteral("pages.pdf"));
    // A real PDF printer, not the logging one, so the file can be read back.
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PdfTest, HoldsOneSheetPerPageOnThePagesPaper)
{
    preview.SetPaperSize(TmcPaperSize::A5);
    preview.SetOrientation(mcLandscape);
    preview.AddToCurrentPage(boxAt(inch, inch, 2 * inch, 2 * inch, clRed));
    preview.NewPage();
    preview.AddToCurrentPage(textAt(QStringLiteral("second"), inch, inch));
    // Title becomes the printer's document name.
    preview.Title = QStringLiteral("Labels");

    ASSERT_TRUE(preview.Print());
    EXPECT_EQ(printer.docName(), QStringLiteral("Labels"));
    // PrinterOffset reports no offset for the PDF printer.
    EXPECT_EQ(platform::PrinterOffset(printer), QPoint(0, 0));
    const PdfSummary pdf = readPdf(fileName);
    // One sheet per page: two pages.
    EXPECT_EQ(pdf.pages, 2);
    ASSERT_FALSE(pdf.mediaBoxes.empty());
    // A5 turned: 210 x 148 mm, 595.3 x 419.5 points.
    for (const QSizeF& box : pdf.mediaBoxes) {
        EXPECT_NEAR(box.width(), 595.3, 1.0);
        EXPECT_NEAR(box.height(), 419.5, 1.0);
    }
}

TEST_F(PdfTest, AFileThatCannotBeWrittenFailsAtTheStartAndTheNextPrintWorks)
{
    int afterPrints = 0;
    preview.AfterPrint = [&](TmcPreview&) { ++afterPrints; };
    // A file in a folder that does not exist cannot be written.
    printer.setOutputFileName(folder.filePath(QStringLiteral("missing/pages.pdf")));
    EXPECT_THROW(preview.Print(), TmcPrintError);
    EXPECT_EQ(preview.PrintingState(), 0);
    // AfterPrint still runs once for the failed job.
    EXPECT_EQ(afterPrints, 1);

    printer.setOutputFileName(fileName);
    EXPECT_TRUE(preview.Print());
    EXPECT_EQ(afterPrints, 2);
    // One page: the preview's starting page.
    EXPECT_EQ(readPdf(fileName).pages, 1);
}

// ---- the page image and the mouse ---------------------------------------------

class PageImageMouseTest : public PreviewTest {
protected:
    void SetUp() override
    {
        // Shown and laid out so the page image has its place and the mouse events reach it.
        preview.resize(600, 500);
        preview.show();
        QCoreApplication::processEvents();
    }

    TmcPageImage& image() { return preview.PageImage(); }
};

TEST_F(PageImageMouseTest, ReportsPressesInPixelsAndPageUnits)
{
    std::vector<QPoint> pixels;
    std::vector<std::int32_t> units;
    // x and y in pixels from the page's top-left corner, the 20 px border left out.
    preview.OnMouseDown = [&](TmcPreview&, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        pixels.emplace_back(x, y);
    };
    // The same press in hundredths of a millimetre.
    preview.OnPageMouseDown = [&](TmcPreview&, Qt::MouseButton, Qt::KeyboardModifiers, TmcUnits x, TmcUnits y) {
        units.push_back(x.Hundredths);
        units.push_back(y.Hundredths);
    };
    // Mouse zoom off, so the press only reports.
    preview.Options().AllowMouseZoom = false;
    // 19 pixels into the page at 20 %: 19 / 96 inch / 0.2 = 25.135 mm; 48
    // pixels: 63.5 mm.
    QTest::mousePress(&image(), Qt::LeftButton, Qt::NoModifier, QPoint(39, 68));
    QTest::mouseRelease(&image(), Qt::LeftButton, Qt::NoModifier, QPoint(39, 68));
    // 39 - 20 = 19 and 68 - 20 = 48.
    EXPECT_EQ(pixels, (std::vector<QPoint>{{19, 48}}));
    // 19 pixels give 2513.54 hundredths, rounded to 2514; 48 give exactly 6350.
    EXPECT_EQ(units, (std::vector<std::int32_t>{2514, 6350}));

    // On the border the mouse is not on the page.
    QTest::mousePress(&image(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(pixels.size(), 1u);
    // Nor does the press on the border zoom.
    EXPECT_EQ(preview.Zoom(), 20);
}

TEST_F(PageImageMouseTest, ClicksZoomInAndWithShiftOut)
{
    QTest::mouseClick(&image(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    // A click steps the zoom by the increment, 20 to 30.
    EXPECT_EQ(preview.Zoom(), 30);
    EXPECT_EQ(image().MouseMode(), TmcPageImage::Mode::ClickZoomIn);
    QTest::mouseClick(&image(), Qt::LeftButton, Qt::ShiftModifier, QPoint(60, 60));
    EXPECT_EQ(preview.Zoom(), 20);
    // Shift steps back down and leaves the mode at ClickZoomOut.
    EXPECT_EQ(image().MouseMode(), TmcPageImage::Mode::ClickZoomOut);

    preview.Options().AllowMouseZoom = false;
    QTest::mouseClick(&image(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_EQ(preview.Zoom(), 20);
}

TEST_F(PageImageMouseTest, ACtrlDragZoomsIntoTheRectangle)
{
    // A 600 x 500 control over a 150 x 125 rectangle: 4 times the zoom.
    QTest::mousePress(&image(), Qt::LeftButton, Qt::ControlModifier, QPoint(30, 40));
    // Ctrl at the press chooses the drag mode.
    EXPECT_EQ(image().MouseMode(), TmcPageImage::Mode::DragZoom);
    // A move with the left button held stretches the rectangle to (180, 165).
    QMouseEvent move(QEvent::MouseMove, QPointF(180, 165), image().mapToGlobal(QPointF(180, 165)), Qt::NoButton,
                     Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(&image(), &move);
    QTest::mouseRelease(&image(), Qt::LeftButton, Qt::ControlModifier, QPoint(180, 165));
    // 150 x 125 into 600 x 500 is 4 times each way, so 20 becomes 80.
    EXPECT_EQ(preview.Zoom(), 80);
    EXPECT_EQ(image().MouseMode(), TmcPageImage::Mode::DragZoom) << "chosen again after the release";

    // A drag of no height changes nothing.
    QTest::mousePress(&image(), Qt::LeftButton, Qt::ControlModifier, QPoint(40, 60));
    // Same row at press and release: zero height, zoom kept.
    QTest::mouseRelease(&image(), Qt::LeftButton, Qt::ControlModifier, QPoint(140, 60));
    EXPECT_EQ(preview.Zoom(), 80);
}

TEST(PageImageCursors, AreTwoDifferentMagnifiers)
{
    const QCursor zoomIn = TmcPageImage::ScreenCursor(crZoomIn);
    const QCursor zoomOut = TmcPageImage::ScreenCursor(crZoomOut);
    EXPECT_EQ(zoomIn.shape(), Qt::BitmapCursor);
    EXPECT_EQ(zoomOut.shape(), Qt::BitmapCursor);
    EXPECT_NE(zoomIn.pixmap().toImage(), zoomOut.pixmap().toImage());
    // Both magnifier ids give bitmap cursors with different images, while the id 7 gives the
    // arrow.
    EXPECT_EQ(TmcPageImage::ScreenCursor(7).shape(), Qt::ArrowCursor);
}

}  // namespace
