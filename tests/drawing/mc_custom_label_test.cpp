/*
 * Tests the label and memo text objects against a fake host and a byte measurer. The host records
 * calls to mark the design modified, grab-handle updates and invalidations. The measurer makes
 * text width and line height predictable. The fixture puts an object on the canvas and then clears
 * those records, so each test sees only the effects of the step under test. The cases cover
 * defaults, setters, wrapping and automatic height, resize gestures, fitting to the sheet,
 * ApplyStyle masks, editing modes, painting and thumbnails. Painting checks look for dark pixels
 * with inkBounds instead of comparing glyphs.
 */
#include "tests/qt_printers.h"
#include "drawing/mc_label.h"
#include "drawing/mc_memo.h"
#include "drawing/text_wrap.h"
#include "tests/drawing/byte_measurer.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/geometry_printers.h"

#include "platform/tcolor.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Six two-byte syllables and one space. At one pixel a byte, a 9 px wide object holds "가나다 라" (6 +
// 1 + 2 = 9 bytes) before the width runs out.
const QString sevenSyllables = QStringLiteral("가나다 라마바");  // 13 bytes

// Text objects on a canvas at 96 ppi, zoom 100, measured one screen pixel
// per code page 949 byte with lines 13 px high.
class TextObjectTest : public testing::Test {
protected:
    // The measurer reports widths in layout units. Scaling it by LayoutPixelsPerScreenPixel lets
    // the byte counts in these tests read directly as screen pixels.
    TextObjectTest() { measurer.pixelsPerByte = LayoutPixelsPerScreenPixel; }

    // At (10, 20) and 9 px wide, the width of the byte examples.
    static void placeOnCanvas(TMCCustomLabel& object, QRect bounds = QRect(10, 20, 9, 17))
    {
        // Parented and visible is what the tests call "on the canvas". After this, setters mark
        // the design and rewrap. An object that never passes through here only repaints (see the
        // OffTheCanvas tests).
        object.SetParented(true);
        object.SetVisible(true);
        object.SetBoundsRect(bounds);
    }

    void forgetCalls()
    {
        // Clears what setup caused, so later expectations count only the calls made by the step
        // under test.
        host.modifiedCalls.clear();
        host.grabHandleUpdates.clear();
        host.invalidations = 0;
    }

    ByteMeasurer measurer;
    // Takes the measurer by reference. Because it is declared after the measurer, it is built
    // after it and destroyed before it.
    MeasurerInUse inUse{measurer};
    FakeHost host;
    // Holds the host by reference. Declaring it last makes the host outlive the label.
    TMCLabel label{host};
};

// ---------------------------------------------------------------------------
// Construction

struct KindCase {
    // One row per concrete text class. Each row gives a factory that builds the object on a given
    // host, and the type and display name the object must report.
    const char* name;
    std::function<std::unique_ptr<TMCCustomLabel>(TMCGraphicHost&)> create;
    TObjectType type;
    const char16_t* displayName;
};

// gtest prints parameters with this in failure messages. Printing only the name keeps the
// std::function out of the output.
void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextObjectKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(TextObjectKindTest, StartsWithThePlaceholderInTheDefaultLook)
{
    // Uses its own host, since this test has no fixture.
    FakeHost host;
    const auto object = GetParam().create(host);

    EXPECT_EQ(object->ObjectType(), GetParam().type);
    EXPECT_EQ(object->DisplayName(), QString::fromUtf16(GetParam().displayName));
    EXPECT_EQ(object->Caption(), QStringLiteral("내용을 입력하세요"));
    EXPECT_EQ(object->Width(), 70);
    EXPECT_EQ(object->Height(), 17);
    EXPECT_EQ(object->Brush().Style, bsClear);
    EXPECT_TRUE(object->Transparent());
    EXPECT_EQ(object->Color(), clWindow);
    EXPECT_EQ(object->Font().Name, QStringLiteral("굴림"));
    EXPECT_EQ(object->Font().Size, 10);
    EXPECT_EQ(object->Alignment(), taLeftJustify);
    EXPECT_EQ(object->Layout(), tlTop);
    EXPECT_FALSE(object->AutoSize());
    EXPECT_FALSE(object->WordWrap());
    EXPECT_FALSE(object->ShowAccelChar());
    EXPECT_EQ(object->RowDist(), 0);
    EXPECT_TRUE(object->WordWrapGubun());
    EXPECT_EQ(object->WordWrapBase(), 1);
    // Nothing is wrapped until the canvas asks for it.
    EXPECT_TRUE(object->DisplayLines().isEmpty());
    // Building an object must not mark a design modified.
    EXPECT_TRUE(host.modifiedCalls.empty());
}

// The last lambda turns each case name into the test suffix, e.g.
// Kinds/TextObjectKindTest.StartsWithThePlaceholderInTheDefaultLook/label.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TextObjectKindTest,
    testing::Values(KindCase{"label", [](TMCGraphicHost& h) { return std::make_unique<TMCLabel>(h); }, otLabel,
                             u"문자열"},
                    KindCase{"memo", [](TMCGraphicHost& h) { return std::make_unique<TMCMemo>(h); }, otMemo,
                             u"메모"}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Setters

struct SetterCase {
    const char* name;
    std::function<void(TMCCustomLabel&)> setDefault;  // the value it already has
    std::function<void(TMCCustomLabel&)> setOther;
    // Whether a change made on the canvas must record exactly one modified call with true. When
    // false, the change must record none.
    bool marksModified;
};

void PrintTo(const SetterCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextObjectSetterTest : public TextObjectTest, public testing::WithParamInterface<SetterCase> {};

TEST_P(TextObjectSetterTest, AnUnchangedValueDoesNothing)
{
    placeOnCanvas(label);
    forgetCalls();
    // The value equals the current one, so the setter must return before it repaints or marks
    // anything.
    GetParam().setDefault(label);
    EXPECT_TRUE(host.modifiedCalls.empty());
    EXPECT_EQ(host.invalidations, 0);
}

TEST_P(TextObjectSetterTest, AChangeOnACanvasMarksTheDesignAndRepaints)
{
    placeOnCanvas(label);
    forgetCalls();
    GetParam().setOther(label);
    // Exactly one recorded call for marking setters, so a setter that marks twice also fails.
    EXPECT_EQ(host.modifiedCalls, GetParam().marksModified ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_GT(host.invalidations, 0);
}

TEST_P(TextObjectSetterTest, AChangeOffTheCanvasLeavesTheDesignAlone)
{
    // The label was never placed on the canvas, so the change repaints but must not mark the
    // design.
    GetParam().setOther(label);
    EXPECT_TRUE(host.modifiedCalls.empty());
    EXPECT_GT(host.invalidations, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, TextObjectSetterTest,
    testing::Values(
        SetterCase{"Alignment", [](TMCCustomLabel& l) { l.SetAlignment(taLeftJustify); },
                   [](TMCCustomLabel& l) { l.SetAlignment(taCenter); }, true},
        SetterCase{"Transparent", [](TMCCustomLabel& l) { l.SetTransparent(true); },
                   [](TMCCustomLabel& l) { l.SetTransparent(false); }, true},
        SetterCase{"Layout", [](TMCCustomLabel& l) { l.SetLayout(tlTop); },
                   [](TMCCustomLabel& l) { l.SetLayout(tlBottom); }, true},
        SetterCase{"RowDist", [](TMCCustomLabel& l) { l.SetRowDist(0); },
                   [](TMCCustomLabel& l) { l.SetRowDist(1.5L); }, true},
        SetterCase{"WordWrapGubun", [](TMCCustomLabel& l) { l.SetWordWrapGubun(true); },
                   [](TMCCustomLabel& l) { l.SetWordWrapGubun(false); }, true},
        SetterCase{"WordWrapBase", [](TMCCustomLabel& l) { l.SetWordWrapBase(1); },
                   [](TMCCustomLabel& l) { l.SetWordWrapBase(2); }, true},
        SetterCase{"AutoSize", [](TMCCustomLabel& l) { l.SetAutoSize(false); },
                   [](TMCCustomLabel& l) { l.SetAutoSize(true); }, true},
        SetterCase{"WordWrap", [](TMCCustomLabel& l) { l.SetWordWrap(false); },
                   [](TMCCustomLabel& l) { l.SetWordWrap(true); }, true},
        SetterCase{"Caption", [](TMCCustomLabel& l) { l.SetCaption(QStringLiteral("내용을 입력하세요")); },
                   [](TMCCustomLabel& l) { l.SetCaption(QStringLiteral("가나")); }, true},
        SetterCase{"FontName", [](TMCCustomLabel& l) { l.SetFontName(QStringLiteral("굴림")); },
                   [](TMCCustomLabel& l) { l.SetFontName(QStringLiteral("돋움")); }, true},
        SetterCase{"FontSize", [](TMCCustomLabel& l) { l.SetFontSize(10); },
                   [](TMCCustomLabel& l) { l.SetFontSize(12); }, true},
        SetterCase{"FontStyle", [](TMCCustomLabel& l) { l.SetFontStyle(0); },
                   [](TMCCustomLabel& l) { l.SetFontStyle(TFont::fsBold); }, true},
        SetterCase{"FontColor", [](TMCCustomLabel& l) { l.SetFontColor(clWindowText); },
                   [](TMCCustomLabel& l) { l.SetFontColor(clRed); }, true},
        // The background colour only repaints.
        SetterCase{"Color", [](TMCCustomLabel& l) { l.SetColor(clWindow); },
                   [](TMCCustomLabel& l) { l.SetColor(clYellow); }, false}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

TEST_F(TextObjectTest, RowDistanceComparesTheExtendedValueExactly)
{
    placeOnCanvas(label);
    label.SetRowDist(0.1L);
    forgetCalls();
    // Even a tiny difference counts as a change, so the setter marks the design again.
    label.SetRowDist(0.1);  // the double nearest 0.1 is another extended value
    EXPECT_EQ(host.modifiedCalls, std::vector<bool>{true});
    // The stored value is the widened double, not 0.1L. The setter keeps the argument as given.
    EXPECT_EQ(label.RowDist(), static_cast<long double>(0.1));
}

// A design stores a font's size in one byte and refuses text of 0 points:
// whatever size a dialog or the font bar gives, the text takes the nearest
// size a design holds.
TEST_F(TextObjectTest, FontSizesKeepToWhatADesignStores)
{
    // Pairs of size asked and size kept. Anything above 255 is kept as 255. Zero and negatives
    // become 1, up to the int extremes.
    const std::pair<int, int> cases[] = {{1, 1}, {72, 72}, {255, 255}, {256, 255}, {300, 255},
                                         {INT_MAX, 255}, {0, 1}, {-5, 1}, {INT_MIN, 1}};
    for (const auto& [asked, kept] : cases) {
        label.SetFontSize(asked);
        EXPECT_EQ(label.Font().Size, kept) << asked;
        // SetFont with a whole TFont must clamp the size the same way while still taking the new
        // name.
        TFont font = label.Font();
        font.Size = asked;
        font.Name = QStringLiteral("돋움");
        label.SetFont(font);
        EXPECT_EQ(label.Font().Size, kept) << asked;
        EXPECT_EQ(label.Font().Name, QStringLiteral("돋움")) << asked;
    }
}

TEST_F(TextObjectTest, ShowAccelCharRepaintsWithoutMarkingTheDesign)
{
    placeOnCanvas(label);
    forgetCalls();
    // Must repaint without recording a modified call, the same rule Color follows in the setter
    // table.
    label.SetShowAccelChar(true);
    EXPECT_TRUE(label.ShowAccelChar());
    EXPECT_TRUE(host.modifiedCalls.empty());
    EXPECT_GT(host.invalidations, 0);
}

// ---------------------------------------------------------------------------
// Wrapping and the automatic height

TEST_F(TextObjectTest, WrapLinesBreaksTheDisplayTextAtTheObjectWidth)
{
    placeOnCanvas(label);
    // "\r\n\r\n" leaves an empty source line between the two texts.
    label.SetCaption(sevenSyllables + QStringLiteral("\r\n\r\nab"));
    EXPECT_EQ(label.SourceLines(), (QStringList{sevenSyllables, "", "ab"}));
    // The default rule breaks only at the space: "가나다" is 6 bytes, and adding " 라마바" would need 13
    // of the 9 px. The empty line and "ab" pass through unchanged.
    EXPECT_EQ(label.DisplayLines(), (QStringList{"가나다", "라마바", "", "ab"}));

    label.SetWordWrapGubun(false);
    label.WrapLines();
    // Without the space rule the line fills to 9 bytes, so the break falls inside the second word.
    EXPECT_EQ(label.DisplayLines(), (QStringList{"가나다 라", "마바", "", "ab"}));
}

TEST_F(TextObjectTest, ATextChangeOffTheCanvasKeepsTheLastWrap)
{
    // Bounds are set, but the label is neither parented nor visible, so it counts as off the
    // canvas.
    label.SetBoundsRect(QRect(0, 0, 9, 17));
    label.WrapLines();
    const QStringList before = label.DisplayLines();
    label.SetCaption(sevenSyllables);
    // A new caption off the canvas leaves the earlier display lines in place until the next
    // WrapLines.
    EXPECT_EQ(label.DisplayLines(), before);
}

TEST_F(TextObjectTest, BlockHeightCountsRowDistanceByTheBase)
{
    placeOnCanvas(label, QRect(10, 20, 9, 40));
    label.SetCaption(QStringLiteral("가\r\n나\r\n다"));
    label.SetRowDist(0.53L);  // 2 px at 96 ppi
    // With base 1, three 13 px lines and two 2 px gaps give 3 × 13 + 2 × 2 = 43.
    EXPECT_EQ(label.BlockHeight(), 43);
    label.SetWordWrapBase(2);
    // Base 2 counts the same three lines differently. Both heights come from BlockHeight alone,
    // without a repaint.
    EXPECT_EQ(label.BlockHeight(), 17);

    label.SetCaption(QString());
    // Under base 2 an empty text still has a height of 11 px, while base 1 gives 0 below.
    EXPECT_EQ(label.BlockHeight(), 11);
    label.SetWordWrapBase(1);
    EXPECT_EQ(label.BlockHeight(), 0);
}

// The automatic height is taken after the wrap that the change causes, so the
// height always fits the lines being shown.
TEST_F(TextObjectTest, AutoHeightFollowsTheWrapOfANewText)
{
    placeOnCanvas(label);
    label.WrapLines();  // the placeholder: "내용을" / "입력하세" / "요"
    label.SetAutoSize(true);
    // Three placeholder lines of 13 px each give 39.
    ASSERT_EQ(label.Height(), 39);

    label.SetCaption(sevenSyllables);
    EXPECT_EQ(label.DisplayLines(), (QStringList{"가나다", "라마바"}));
    // Two lines of 13 px give 26. The caption change rewrapped first, and the height followed the
    // new lines.
    EXPECT_EQ(label.Height(), 26);
    EXPECT_EQ(label.HeightMM(), label.PixelsToMM(26));
    // Only the height changes: the top-left corner and the width stay where placeOnCanvas put
    // them.
    EXPECT_EQ(label.BoundsRect(), QRect(10, 20, 9, 26));
    EXPECT_EQ(label.LeftMM(), label.PixelsToMM(10));

    label.SetCaption(QStringLiteral("가"));
    EXPECT_EQ(label.Height(), 13);
    label.SetCaption(QString());
    // No lines under base 1 give a height of 0, matching BlockHeight.
    EXPECT_EQ(label.Height(), 0);
}

TEST_F(TextObjectTest, AutoSizeAndWordWrapSettersApplyTheHeightOfTheLinesShown)
{
    placeOnCanvas(label);
    label.SetCaption(sevenSyllables);  // two lines
    label.SetAutoSize(true);
    EXPECT_EQ(label.Height(), 26);

    // A taller box would leave room below the two lines.
    label.SetBoundsRect(QRect(10, 20, 9, 50));
    label.SetWordWrap(true);
    // Turning word wrap on applies the automatic height again, shrinking the 50 px box back to the
    // two lines shown.
    EXPECT_EQ(label.Height(), 26);
}

TEST_F(TextObjectTest, AutoHeightOffTheCanvasSizesTheControlOnly)
{
    // The design bounds of 1, 2, 3 and 4 are set without placing the label on the canvas.
    label.SetObjectBounds(1, 2, 3, 4);
    const QRect before = label.BoundsRect();
    label.SetCaption(QStringLiteral("가"));
    label.WrapLines();
    label.SetAutoSize(true);
    EXPECT_EQ(label.Height(), 13);
    EXPECT_EQ(label.Width(), before.width());
    // Only the control's pixel height follows the text. The stored design height stays at 4.
    EXPECT_EQ(label.HeightMM(), 4);
}

TEST_F(TextObjectTest, AutoHeightWaitsWhileARecordIsRead)
{
    placeOnCanvas(label);
    label.WrapLines();
    label.BeginLoading();
    label.SetAutoSize(true);
    // While loading, the automatic height waits, so the height is still the 17 px from
    // placeOnCanvas.
    EXPECT_EQ(label.Height(), 17);
    label.Loaded();
    // Loaded applies the waiting height: three placeholder lines give 39.
    EXPECT_EQ(label.Height(), 39);
}

// Fonts scale widths and line heights here, so a font change shows in the
// wrap and in the height.
class TextObjectFontTest : public TextObjectTest {
protected:
    // With this flag a 10 pt font measures 13 px per byte and per line, and larger fonts measure
    // more.
    TextObjectFontTest() { measurer.scaleWithFont = true; }
};

TEST_F(TextObjectFontTest, AFontChangeOnTheCanvasRewrapsThenSizesThenReplacesHandles)
{
    placeOnCanvas(label, QRect(10, 20, 117, 17));  // nine bytes of 13 px
    label.SetCaption(sevenSyllables);
    label.SetAutoSize(true);
    ASSERT_EQ(label.DisplayLines(), (QStringList{"가나다", "라마바"}));
    forgetCalls();

    label.SetFontSize(20);  // 27 px: four bytes a line
    // The expected lines come from WrapText with the label's own screen font. That ties the
    // object's wrap to the shared wrapper instead of to spelled-out lines.
    const QStringList expected = WrapText(sevenSyllables, 117, ScreenWrap(true), label.ScreenFont(), measurer);
    EXPECT_EQ(label.DisplayLines(), expected);
    ASSERT_EQ(expected.size(), 4);
    // Four lines of 27 px each give 108.
    EXPECT_EQ(label.Height(), 4 * 27);
    ASSERT_EQ(host.grabHandleUpdates.size(), 1u);
    // The handles were replaced after the height was already 108, which shows the order: rewrap,
    // then size, then handles.
    EXPECT_EQ(host.grabHandleUpdates[0].boundsAtCall, QRect(10, 20, 117, 108));
    EXPECT_EQ(host.modifiedCalls, std::vector<bool>{true});
}

TEST_F(TextObjectFontTest, AFontChangeOffTheCanvasDoesNotRewrap)
{
    label.SetBoundsRect(QRect(0, 0, 117, 17));
    label.SetCaption(sevenSyllables);
    label.WrapLines();
    const QStringList before = label.DisplayLines();
    label.SetFontName(QStringLiteral("돋움"));
    label.SetFontSize(20);
    // Off the canvas, neither the name nor the size change rewraps or touches the handles.
    EXPECT_EQ(label.DisplayLines(), before);
    EXPECT_TRUE(host.grabHandleUpdates.empty());
}

TEST_F(TextObjectFontTest, AZoomKeepsTheBreakPointsOfTheLastWrap)
{
    placeOnCanvas(label, QRect(10, 20, 117, 17));
    label.SetCaption(sevenSyllables);
    label.SetZoom(200);
    // SetZoom changes the screen font but keeps the break points of the last wrap.
    EXPECT_EQ(label.DisplayLines(), (QStringList{"가나다", "라마바"}));
    // The next wrap uses the zoomed font.
    label.WrapLines();
    EXPECT_EQ(label.DisplayLines(), WrapText(sevenSyllables, label.Width(), ScreenWrap(true), label.ScreenFont(), measurer));
}

struct ZoomFontCase {
    // Font size in points, zoom in percent, and the pixel size the screen font must have.
    int points, zoom, pixelSize;
};

void PrintTo(const ZoomFontCase& c, std::ostream* out)
{
    *out << c.points << " pt at " << c.zoom << '%';
}

class ScreenFontTest : public testing::TestWithParam<ZoomFontCase> {};

// Points are zoomed and rounded halves to even before the multiply-divide
// to pixels.
TEST_P(ScreenFontTest, PixelSizeOfTheZoomedPoints)
{
    FakeHost host;
    TMCLabel label(host);
    // SetFontSize before SetZoom, so the zoom applies to the stored points.
    label.SetFontSize(GetParam().points);
    label.SetZoom(GetParam().zoom);
    EXPECT_EQ(label.ScreenFont().pixelSize(), GetParam().pixelSize);
}

// For example, 10 pt at 125% is 12.5 pt, which rounds to 12 (half to even); 12 × 96 / 72 = 16 px.
// At 75%, 7.5 rounds to 8, which gives 10.67 and then 11 px.
INSTANTIATE_TEST_SUITE_P(Zooms, ScreenFontTest,
                         testing::Values(ZoomFontCase{10, 100, 13}, ZoomFontCase{10, 150, 20},
                                         ZoomFontCase{10, 125, 16},  // 12.5 pt -> 12
                                         ZoomFontCase{10, 75, 11},   // 7.5 pt -> 8
                                         ZoomFontCase{9, 50, 5},     // 4.5 pt -> 4
                                         ZoomFontCase{12, 100, 16}));

// ---------------------------------------------------------------------------
// Gestures and fitting

struct ResizeByCase {
    const char* name;
    // The automatic-height and lock flags, and whether ResizeBy must accept a 5 px widening.
    bool autoSize, locked;
    bool accepted;
};

void PrintTo(const ResizeByCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextObjectResizeByTest : public TextObjectTest, public testing::WithParamInterface<ResizeByCase> {};

TEST_P(TextObjectResizeByTest, AnAutoSizedObjectTakesItsHeightFromItsText)
{
    placeOnCanvas(label, QRect(10, 20, 40, 30));
    label.SetAutoSize(GetParam().autoSize);
    label.Locked = GetParam().locked;
    const QRect before = label.BoundsRect();
    // A refused resize must leave the bounds exactly as they were.
    EXPECT_EQ(label.ResizeBy(5, 0), GetParam().accepted);
    // Even an accepted resize keeps the height and grows only the width.
    EXPECT_EQ(label.BoundsRect(), GetParam().accepted ? QRect(10, 20, 45, before.height()) : before);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextObjectResizeByTest,
                         testing::Values(ResizeByCase{"free", false, false, true},
                                         ResizeByCase{"auto_size", true, false, false},
                                         ResizeByCase{"locked", false, true, false}),
                         [](const testing::TestParamInfo<ResizeByCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TextObjectTest, EndResizeRewrapsAtTheNewWidthThenTakesTheHeight)
{
    placeOnCanvas(label);
    label.SetCaption(sevenSyllables);
    label.SetAutoSize(true);
    ASSERT_EQ(label.Height(), 26);
    forgetCalls();

    // The right edge of the 10..18 px object lies at x 19. Dragging it to 23 adds 4 px, for a
    // width of 13.
    label.BeginResize(19, 30, 5);  // the right edge
    label.TrackResize(23, 30);
    label.EndResize(23, 30);
    EXPECT_EQ(label.Width(), 13);
    // 13 px holds all 13 bytes, so the rewrap at the new width gives a single line and a height of
    // 13.
    EXPECT_EQ(label.DisplayLines(), QStringList{sevenSyllables});
    EXPECT_EQ(label.Height(), 13);
    ASSERT_EQ(host.grabHandleUpdates.size(), 1u);
    // Handles are replaced once, with the final width and the new height already applied.
    EXPECT_EQ(host.grabHandleUpdates[0].boundsAtCall, QRect(10, 20, 13, 13));
}

TEST_F(TextObjectTest, EndResizeOfALockedObjectDoesNothing)
{
    placeOnCanvas(label);
    label.SetCaption(sevenSyllables);
    label.Locked = true;
    forgetCalls();
    label.BeginResize(19, 30, 5);
    label.EndResize(23, 30);
    // A locked object keeps its width of 9 through the gesture, and its handles stay.
    EXPECT_EQ(label.Width(), 9);
    EXPECT_TRUE(host.grabHandleUpdates.empty());
}

TEST_F(TextObjectTest, FitToSheetDropsTheAutoHeightQuietlyAndRewraps)
{
    // The host's sheet size: 50.8 mm × 96 / 25.4 = 192 px, and 25.4 mm gives 96 px.
    host.label.Width = 50.8L;   // 192 px
    host.label.Height = 25.4L;  // 96 px
    placeOnCanvas(label);
    label.SetCaption(sevenSyllables);
    label.SetAutoSize(true);
    forgetCalls();

    label.FitToSheet();
    // Turning off the automatic height here records no modified call, and the fitted height stays.
    EXPECT_FALSE(label.AutoSize());
    EXPECT_TRUE(host.modifiedCalls.empty());
    EXPECT_EQ(label.BoundsRect(), QRect(0, 0, 192, 96));
    // A 192 px width holds all 13 bytes on one line.
    EXPECT_EQ(label.DisplayLines(), QStringList{sevenSyllables});
    ASSERT_EQ(host.grabHandleUpdates.size(), 1u);
    EXPECT_EQ(host.grabHandleUpdates[0].boundsAtCall, QRect(0, 0, 192, 96));
}

// ---------------------------------------------------------------------------
// Copying the look

// Every attribute ApplyStyle may touch, and the two it must not.
struct TextLook {
    TColor color;
    TFont font;
    TAlignment alignment;
    TTextLayout layout;
    bool transparent, autoSize, wordWrap;
    long double rowDist;
    bool wordWrapGubun;
    int wordWrapBase;
    TBrush brush;
    TPen pen;

    // A snapshot taken through the public getters. This lets tests compare two objects' looks as a
    // whole.
    static TextLook of(const TMCCustomLabel& l)
    {
        return {l.Color(),     l.Font(),     l.Alignment(), l.Layout(),        l.Transparent(),   l.AutoSize(),
                l.WordWrap(),  l.RowDist(),  l.WordWrapGubun(), l.WordWrapBase(), l.Brush(),     l.Pen()};
    }
    // The defaulted == compares field by field, so one differing attribute fails the comparison.
    bool operator==(const TextLook&) const = default;
};

void PrintTo(const TextLook& look, std::ostream* out)
{
    *out << "{color " << look.color << ", font " << look.font.Name.toStdString() << ' ' << look.font.Size << " style "
         << int(look.font.StyleBits) << " colour " << look.font.Color << ", align " << int(look.alignment)
         << ", layout " << int(look.layout) << ", transparent " << look.transparent << ", auto " << look.autoSize
         << ", wrap " << look.wordWrap << ", row " << static_cast<double>(look.rowDist) << ", gubun "
         << look.wordWrapGubun << ", base " << look.wordWrapBase << ", brush " << look.brush.Color << '/'
         << int(look.brush.Style) << ", pen " << look.pen.Color << '}';
}

// The bit passed to ApplyStyle, and what that bit should change in an expected look.
struct MaskCase {
    const char* name;
    int mask;
    std::function<void(TextLook& look, const TextLook& source)> copies;
};

void PrintTo(const MaskCase& c, std::ostream* out)
{
    *out << c.name;
}

class ApplyStyleTest : public TextObjectTest, public testing::WithParamInterface<MaskCase> {
protected:
    ApplyStyleTest()
    {
        // Each attribute is set away from the defaults checked at construction, so any attribute
        // copied by mistake shows as a difference.
        source.SetColor(clYellow);
        source.SetFont(TFont{QStringLiteral("돋움"), 14, clRed, TFont::fsItalic});
        source.SetAlignment(taRightJustify);
        source.SetLayout(tlBottom);
        source.SetTransparent(false);
        source.SetAutoSize(true);
        source.SetWordWrap(true);
        source.SetRowDist(1.25L);
        source.SetWordWrapGubun(false);
        source.SetWordWrapBase(2);
        source.SetBrush(TBrush{clBlue, bsSolid});
        source.SetPen(TPen{clGreen, psDash, pmCopy, 3});
    }

    // The source is a memo, so these cases also check that a label takes a look from the other
    // text kind.
    TMCMemo source{host};
};

TEST_P(ApplyStyleTest, CopiesExactlyTheMaskedAttributes)
{
    // The expected look starts from the label's own look, and only the masked fields are then
    // taken from the source.
    TextLook expected = TextLook::of(label);
    GetParam().copies(expected, TextLook::of(source));
    EXPECT_TRUE(label.ApplyStyle(source, GetParam().mask));
    EXPECT_EQ(TextLook::of(label), expected);
}

// One bit per attribute, from 0x1 to 0x400. 0x7FF sets all eleven.
INSTANTIATE_TEST_SUITE_P(
    Masks, ApplyStyleTest,
    testing::Values(
        MaskCase{"Color", 0x1, [](TextLook& l, const TextLook& s) { l.color = s.color; }},
        MaskCase{"FontName", 0x2, [](TextLook& l, const TextLook& s) { l.font.Name = s.font.Name; }},
        MaskCase{"FontSize", 0x4, [](TextLook& l, const TextLook& s) { l.font.Size = s.font.Size; }},
        MaskCase{"FontStyle", 0x8, [](TextLook& l, const TextLook& s) { l.font.StyleBits = s.font.StyleBits; }},
        MaskCase{"FontColor", 0x10, [](TextLook& l, const TextLook& s) { l.font.Color = s.font.Color; }},
        MaskCase{"Alignment", 0x20, [](TextLook& l, const TextLook& s) { l.alignment = s.alignment; }},
        MaskCase{"Layout", 0x40, [](TextLook& l, const TextLook& s) { l.layout = s.layout; }},
        MaskCase{"Transparent", 0x80, [](TextLook& l, const TextLook& s) { l.transparent = s.transparent; }},
        MaskCase{"AutoSize", 0x100, [](TextLook& l, const TextLook& s) { l.autoSize = s.autoSize; }},
        MaskCase{"WordWrap", 0x200, [](TextLook& l, const TextLook& s) { l.wordWrap = s.wordWrap; }},
        MaskCase{"RowDist", 0x400, [](TextLook& l, const TextLook& s) { l.rowDist = s.rowDist; }},
        MaskCase{"None", 0, [](TextLook&, const TextLook&) {}},
        // Row break rules, brush and pen are never copied.
        MaskCase{"All", 0x7FF,
                 [](TextLook& l, const TextLook& s) {
                     // Copies everything, then puts back the four attributes ApplyStyle leaves
                     // alone.
                     const TextLook kept = l;
                     l = s;
                     l.wordWrapGubun = kept.wordWrapGubun;
                     l.wordWrapBase = kept.wordWrapBase;
                     l.brush = kept.brush;
                     l.pen = kept.pen;
                 }}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(TextObjectTest, ApplyStyleFromAnotherKindChangesNothing)
{
    TMCGraphic shape(host);
    shape.SetBrush(TBrush{clRed, bsSolid});
    const TextLook before = TextLook::of(label);
    // A non-text source leaves the label unchanged even with every bit set, yet ApplyStyle still
    // reports true.
    EXPECT_TRUE(label.ApplyStyle(shape, 0xFFFF));
    EXPECT_EQ(TextLook::of(label), before);
}

// ---------------------------------------------------------------------------
// Editing

class PropertyDialogInUse {
public:
    // Registers a dialog for every label. The destructor clears the registration, so later tests
    // run without one. Copying is deleted so the reset happens only once.
    explicit PropertyDialogInUse(TMCLabel::PropertyDialog dialog) { TMCLabel::SetPropertyDialog(std::move(dialog)); }
    ~PropertyDialogInUse() { TMCLabel::SetPropertyDialog(nullptr); }
    PropertyDialogInUse(const PropertyDialogInUse&) = delete;
    PropertyDialogInUse& operator=(const PropertyDialogInUse&) = delete;
};

TEST_F(TextObjectTest, LabelKeepsWhatWasJustDrawn)
{
    // JustDrawn is accepted at once, without any dialog.
    EXPECT_TRUE(label.EditProperties(TEditMode::JustDrawn));
}

TEST_F(TextObjectTest, LabelPropertyDialogWithoutOneRegisteredChangesNothing)
{
    placeOnCanvas(label);
    forgetCalls();
    // Without a registered dialog, the edit is refused and the caption, visibility and design stay
    // as they were.
    EXPECT_FALSE(label.EditProperties(TEditMode::Edit));
    EXPECT_TRUE(host.modifiedCalls.empty());
    EXPECT_EQ(label.Caption(), QStringLiteral("내용을 입력하세요"));
    EXPECT_TRUE(label.Visible());
}

TEST_F(TextObjectTest, LabelPropertyDialogRunsTheRegisteredDialogOnTheLabel)
{
    std::vector<TMCLabel*> shown;
    PropertyDialogInUse dialog([&](TMCLabel& l) { shown.push_back(&l); });
    // The registered dialog runs once with this label, but EditProperties still returns false.
    EXPECT_FALSE(label.EditProperties(TEditMode::Edit));
    EXPECT_EQ(shown, std::vector<TMCLabel*>{&label});
}

TEST_F(TextObjectTest, InPlaceEditingWithoutAViewChangesNothing)
{
    placeOnCanvas(label);
    // The host gives no editor parent here, so in-place editing cannot start. No editor is made,
    // the object stays visible, and the host sees no editing calls or hidden handles.
    EXPECT_FALSE(label.EditProperties(TEditMode::InPlace));
    EXPECT_TRUE(label.Visible());
    EXPECT_FALSE(label.Editing);
    EXPECT_EQ(label.InPlaceEditor(), nullptr);
    EXPECT_TRUE(host.textEditingCalls.empty());
    EXPECT_TRUE(host.hiddenGrabHandles.empty());
}

TEST_F(TextObjectTest, MemoKeepsTheBaseEditing)
{
    QWidget view;
    // With a view available, the test checks that the memo still makes no editor in it.
    host.editorParent = &view;
    TMCMemo memo(host);
    placeOnCanvas(memo);
    for (TEditMode mode : {TEditMode::JustDrawn, TEditMode::Edit, TEditMode::InPlace})
        EXPECT_TRUE(memo.EditProperties(mode)) << static_cast<int>(mode);
    EXPECT_TRUE(memo.Visible());
    EXPECT_TRUE(view.findChildren<QWidget*>().isEmpty());
}

// ---------------------------------------------------------------------------
// Painting on screen

const QRgb paper = qRgb(255, 255, 255);

// The object painted with its top-left pixel at `origin` of a white image.
QImage render(const TMCGraphic& object, QPoint origin = QPoint(10, 10), QSize size = QSize(120, 80))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    // Shifts the painter so the object's own (0, 0) lands at origin in the image.
    painter.translate(origin);
    object.Paint(painter);
    return image;
}

// Pixels dark enough to be text ink (the default font colour is black).
QRect inkBounds(const QImage& image)
{
    // Grows by union with each dark pixel, and stays empty when no pixel is darker than gray 128.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class TextObjectPaintTest : public TextObjectTest {
protected:
    TextObjectPaintTest()
    {
        // Hides the corner marks so only the fill and the text ink can darken pixels.
        host.textBorder.Show = false;
        // Rendered at the default origin, this object covers image pixels 10..69 across and 10..49
        // down.
        placeOnCanvas(label, QRect(0, 0, 60, 40));
    }
};

TEST_F(TextObjectPaintTest, AnOpaqueObjectFillsItsClientAreaWithItsColour)
{
    label.SetCaption(QString());
    label.SetColor(clYellow);
    label.SetTransparent(false);
    const QImage image = render(label);
    const QRgb yellow = qRgb(255, 255, 0);
    // The first and last pixels of the client area are filled. The pixels just past it on the
    // right, the bottom and the left stay paper.
    EXPECT_EQ(image.pixel(10, 10), yellow);
    EXPECT_EQ(image.pixel(69, 49), yellow);
    EXPECT_EQ(image.pixel(70, 49), paper);
    EXPECT_EQ(image.pixel(69, 50), paper);
    EXPECT_EQ(image.pixel(9, 10), paper);

    label.SetTransparent(true);
    // A transparent object paints no fill at all.
    EXPECT_EQ(render(label).pixel(30, 30), paper);
}

TEST_F(TextObjectPaintTest, TextInkStaysInsideTheObject)
{
    // One line of 14 bytes by the measurer, far wider than 60 px in the
    // real font, and a second line that starts below a 10 px high object.
    label.SetBoundsRect(QRect(0, 0, 60, 10));
    label.SetCaption(QStringLiteral("MMMMMMMMMMMMMM\r\nMMMM"));
    const QRect ink = inkBounds(render(label));
    ASSERT_FALSE(ink.isEmpty());
    // The ink must stay inside the object's rectangle in image coordinates, 60 × 10 from (10, 10).
    EXPECT_TRUE(QRect(10, 10, 60, 10).contains(ink)) << ink.x() << ',' << ink.y() << ' ' << ink.width() << 'x'
                                                      << ink.height();
    // The long first line is clipped at the object's edge rather than wrapped or dropped.
    EXPECT_GE(ink.right(), 64);  // the first line runs on to the right edge
}

TEST_F(TextObjectPaintTest, RightAlignmentEndsTheLineAtTheRightEdge)
{
    label.SetCaption(QStringLiteral("M"));
    const QRect left = inkBounds(render(label));
    label.SetAlignment(taRightJustify);
    const QRect right = inkBounds(render(label));
    ASSERT_FALSE(left.isEmpty());
    // A left-aligned "M" ends well before the middle of the 60 px object.
    EXPECT_LT(left.right(), 30);
    EXPECT_GT(right.left(), 50);
    // A right-aligned "M" ends at or before 69, the object's last pixel.
    EXPECT_LE(right.right(), 69);
}

TEST_F(TextObjectPaintTest, LayoutMovesAShortBlockDown)
{
    label.SetCaption(QStringLiteral("M"));  // one line: a block of 13 px in 40
    const QRect top = inkBounds(render(label));
    label.SetLayout(tlBottom);
    const QRect bottom = inkBounds(render(label));
    label.SetLayout(tlCenter);
    const QRect center = inkBounds(render(label));
    ASSERT_FALSE(top.isEmpty());
    // Bottom layout moves the block by 40 − 13 = 27 px.
    EXPECT_EQ(bottom.top() - top.top(), 27);
    // Centring moves it by (40 − 13) / 2 = 13.5, truncated to 13 px.
    EXPECT_EQ(center.top() - top.top(), 13);
}

TEST_F(TextObjectPaintTest, ABlockTallerThanTheObjectStartsAtTheTopOnScreen)
{
    label.SetCaption(QStringLiteral("M\r\nM\r\nM\r\nM\r\nM"));  // 65 px in 40
    const QImage top = render(label);
    label.SetLayout(tlCenter);
    // A 65 px block in 40 px ignores the layout on screen, so the centred and bottom images match
    // the top one pixel for pixel.
    EXPECT_EQ(render(label), top);
    label.SetLayout(tlBottom);
    EXPECT_EQ(render(label), top);
}

struct BorderCase {
    const char* name;
    // The mark length set on the host and the object's size in pixels.
    int length, width, height;
    int across, down;  // pixels of each mark along the edges
};

void PrintTo(const BorderCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextBorderTest : public TextObjectTest, public testing::WithParamInterface<BorderCase> {};

TEST_P(TextBorderTest, MarksTheCornersAlongTheEdges)
{
    const BorderCase& c = GetParam();
    // The three values are: show the marks, their length, and their colour.
    host.textBorder = TextBorderStyle{true, c.length, clRed};
    placeOnCanvas(label, QRect(0, 0, c.width, c.height));
    label.SetCaption(QString());
    // The image is 2 px larger than the object, so pixels just outside it can be checked as
    // unmarked.
    const QImage image = render(label, QPoint(0, 0), QSize(c.width + 2, c.height + 2));

    const QRgb red = qRgb(255, 0, 0);
    const int right = c.width - 1, bottom = c.height - 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool onTopOrBottom = (y == 0 || y == bottom) && x <= right;
            const bool onLeftOrRight = (x == 0 || x == right) && y <= bottom;
            // A pixel is red only if it lies on the frame within the mark length of a corner,
            // counted from either end of its edge. For short_marks, the top row is red at x 0..3
            // and 26..29.
            const bool marked = (onTopOrBottom && (x < c.across || x > right - c.across)) ||
                                (onLeftOrRight && (y < c.down || y > bottom - c.down));
            ASSERT_EQ(image.pixel(x, y) == red, marked) << "pixel " << x << ',' << y;
        }
    }
}

// A mark is capped at one less than its edge length. For example, 25 on a 20 px edge gives 19, and
// since the two ends overlap, that edge is red all along.
INSTANTIATE_TEST_SUITE_P(Lengths, TextBorderTest,
                         testing::Values(BorderCase{"short_marks", 4, 30, 20, 4, 4},
                                         BorderCase{"longer_than_height", 25, 60, 20, 25, 19},
                                         BorderCase{"longer_than_both", 40, 30, 20, 29, 19},
                                         BorderCase{"equal_to_width", 30, 30, 40, 29, 30},
                                         BorderCase{"whole_frame", 999, 30, 20, 29, 19}),
                         [](const testing::TestParamInfo<BorderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TextObjectTest, NoCornerMarksWhenTheCanvasHidesTextBorders)
{
    host.textBorder = TextBorderStyle{false, 999, clRed};
    placeOnCanvas(label, QRect(0, 0, 30, 20));
    label.SetCaption(QString());
    // A transparent empty object with hidden marks must leave the image blank.
    const QImage image = render(label, QPoint(0, 0), QSize(32, 22));
    QImage blank(image.size(), image.format());
    blank.fill(paper);
    EXPECT_EQ(image, blank);
}

TEST_F(TextObjectTest, PaintUsesTheZoomedFont)
{
    placeOnCanvas(label);
    label.SetZoom(150);
    render(label);
    // Painting at 150% uses the 20 px font from the ScreenFont cases.
    EXPECT_EQ(measurer.lastPixelSize, 20);
}

// ---------------------------------------------------------------------------
// Thumbnails

QImage renderThumbnail(const TMCGraphic& object, long double scale)
{
    QImage image(100, 80, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    // DrawTo gets no translation: the scale alone places the object in the image.
    object.DrawTo(painter, scale);
    return image;
}

class TextObjectThumbnailTest : public TextObjectTest {
protected:
    TextObjectThumbnailTest()
    {
        placeOnCanvas(label);
        // The last call sets the design bounds after placement. These bounds, not the canvas
        // rectangle, decide where the thumbnail draws.
        label.SetObjectBounds(2.5L, 5, 10, 5);  // at 4 px/mm: (10, 20) to (50, 40)
    }
};

TEST_F(TextObjectThumbnailTest, FillsTheScaledBoxWhenOpaque)
{
    label.SetCaption(QString());
    label.SetColor(clYellow);
    label.SetTransparent(false);
    const QImage image = renderThumbnail(label, 4);
    const QRgb yellow = qRgb(255, 255, 0);
    // The filled box covers 10..49 across and 20..39 down. The pixels just past it stay paper.
    EXPECT_EQ(image.pixel(10, 20), yellow);
    EXPECT_EQ(image.pixel(49, 39), yellow);
    EXPECT_EQ(image.pixel(50, 39), paper);
    EXPECT_EQ(image.pixel(49, 40), paper);
    EXPECT_EQ(image.pixel(9, 20), paper);
}

TEST_F(TextObjectThumbnailTest, ShiftsATallCentredBlockUpward)
{
    label.SetCaption(QStringLiteral("M\r\nM\r\nM\r\nM"));  // 52 px in a box of 20
    // Rewraps at the width the new bounds give, so the four lines are what the thumbnail draws.
    label.WrapLines();
    const QRect top = inkBounds(renderThumbnail(label, 4));
    label.SetLayout(tlCenter);
    const QRect center = inkBounds(renderThumbnail(label, 4));
    ASSERT_FALSE(top.isEmpty());
    // With top layout the ink starts at the top of the box.
    EXPECT_GE(top.top(), 20);
    // Centring moves the 52 px block up by part of its overflow, so ink starts above the box. On
    // screen, a tall block stays at the top.
    EXPECT_LT(center.top(), 20);
    EXPECT_LT(center.bottom(), 40);  // still clipped at the bottom of the box
}

// The font shrinks by the screen pixels one thumbnail pixel stands for.
TEST_F(TextObjectThumbnailTest, ScalesTheFontToTheThumbnail)
{
    // Half of 96 / 25.4 px per mm, so each thumbnail pixel stands for two screen pixels.
    const long double halfScreen = 96 / 25.4L / 2;
    label.SetCaption(QStringLiteral("M"));
    renderThumbnail(label, halfScreen);
    // 10 pt halves to 5 pt, and 5 × 96 / 72 = 6.67 rounds to 7 px.
    EXPECT_EQ(measurer.lastPixelSize, 7);  // 5 pt
    label.SetFontSize(20);
    renderThumbnail(label, halfScreen);
    // 20 pt halves to 10 pt, which gives 13 px as in the ScreenFont cases.
    EXPECT_EQ(measurer.lastPixelSize, 13);  // 10 pt
}

}  // namespace
