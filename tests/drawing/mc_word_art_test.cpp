/*
 * Checks TMCWordArt and its painting helpers: default values and angle wrapping, shadow colour
 * blending, where straight text is placed, fitting an arc to the label, the text runs DrawWordArt
 * draws for shadows and arcs, hit tests on arc rings and turned boxes, printing and the properties
 * dialog. drawnRuns paints through a spy device at 96 ppi, so the tests can count the runs and
 * read their colours in drawing order.
 */
#include "drawing/gradient_fill.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_word_art.h"
#include "drawing/page_device.h"
#include "drawing/word_art_painter.h"
#include "drawing/word_art_properties.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/object_test_support.h"
#include "tests/drawing/page_test_support.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(WordArt, StartsAsStraightTextAndTurnsItsAnglesIntoOneTurn)
{
    FakeHost host;
    TMCWordArt art(host);
    EXPECT_EQ(art.ObjectType(), otWordArt);
    EXPECT_EQ(art.DisplayName(), QStringLiteral("워드아트"));
    EXPECT_EQ(art.Caption(), QStringLiteral("내용을 입력하세요"));
    EXPECT_EQ(art.Angle(), 30);
    EXPECT_EQ(art.ShadowAngle(), 315);
    EXPECT_EQ(art.ShadowColor(), TColor(0xC0C0C0));
    EXPECT_EQ(art.Total3DStep(), 100);
    // SetAngle and SetRotateAngle wrap each of these whole numbers into 0 to 359: -30 gives 330,
    // 720 gives 0 and -721 gives 359.
    const struct {
        int given, stored;
    } angles[] = {{-30, 330}, {720, 0}, {359, 359}, {360, 0}, {-721, 359}};
    for (const auto& a : angles) {
        art.SetAngle(a.given);
        art.SetRotateAngle(a.given);
        EXPECT_EQ(art.Angle(), a.stored) << a.given;
        EXPECT_EQ(art.RotateAngle(), a.stored) << a.given;
    }
}

TEST(WordArt, BlendsShadowStepsByTheMultiplyDivide)
{
    // Step 2 of 4 lands halfway, 0x60 of 0xC0; step 1 gives the first colour, step 4 the second,
    // and a count of 1 the first.
    EXPECT_EQ(BlendColor(0x000000, 0xC0C0C0, 4, 2), TColor(0x606060));
    EXPECT_EQ(BlendColor(0x000000, 0xC0C0C0, 4, 1), TColor(0x000000));
    EXPECT_EQ(BlendColor(0x000000, 0xC0C0C0, 4, 4), TColor(0xC0C0C0));
    EXPECT_EQ(BlendColor(0x000000, 0xC0C0C0, 1, 3), TColor(0x000000));
}

TEST(WordArt, StraightTextIsCentredInItsBoxTurned)
{
    // Unturned, the 100 x 20 text sits at ((200 - 100) / 2, (100 - 20) / 2) = (50, 40).
    EXPECT_EQ(StraightWordArtOrigin(QRect(0, 0, 200, 100), 100, 20, 0), QPoint(50, 40));
    // Turned a quarter, the text's left end goes to the bottom.
    EXPECT_EQ(StraightWordArtOrigin(QRect(0, 0, 200, 100), 100, 20, 90), QPoint(90, 100));
    // Moving the box by (10, 20) moves the origin by the same amount.
    EXPECT_EQ(StraightWordArtOrigin(QRect(10, 20, 200, 100), 100, 20, 0), QPoint(60, 60));
}

TEST(WordArt, FitsAnArcToTheLargestCentredSquareOfTheLabel)
{
    FakeHost host;
    host.label.Width = 60;
    host.label.Height = 40;
    TMCWordArt art(host);
    art.SetWordartType(wtArc);
    // The 60 x 40 mm label's largest centred square is 40 mm; the arc ends 39.4 mm with 0.3 mm
    // left on each side, so its left is (60 - 39.4) / 2 = 10.3.
    art.FitToSheet();
    EXPECT_NEAR(static_cast<double>(art.WidthMM()), 39.4, 1e-9);
    EXPECT_NEAR(static_cast<double>(art.HeightMM()), 39.4, 1e-9);
    EXPECT_NEAR(static_cast<double>(art.LeftMM()), 10.3, 1e-9);
    EXPECT_NEAR(static_cast<double>(art.TopMM()), 0.3, 1e-9);
    // The 30 x 20 mm arc ends up 20 mm wide; centring then gives a left of (60 - 20) / 2 = 20 and
    // a top of (40 - 20) / 2 = 10.
    art.SetObjectBounds(0, 0, 30, 20);
    art.CenterOnSheet();
    EXPECT_EQ(art.WidthMM(), 20);
    EXPECT_EQ(art.LeftMM(), 20);
    EXPECT_EQ(art.TopMM(), 10);
}

// Word art drawn on a device that keeps its text runs.
std::vector<TextSpyEngine::Run> drawnRuns(const WordArtStyle& style, const QString& text, QRect box,
                                          int points = 12)
{
    // The spy device records each text run with its colour; PageDevice draws on it at the same 96
    // ppi.
    TextSpyDevice device(96);
    QPainter painter(&device);
    PageDevice page(painter, 96);
    TFont font;
    font.Size = points;
    page.SelectFont(font);
    DrawWordArt(page, box, text, clRed, style);
    painter.end();
    return device.Runs();
}

TEST(WordArt, SteppedShadowsDrawAsTheStepCountSays)
{
    WordArtStyle style;
    style.ShowShadow = true;
    style.Shadow3D = true;
    style.ShadowDistance = 4;
    style.ShadowColor = 0xC0C0C0;
    style.Shadow3DColor = 0x000080;
    const QRect box(0, 0, 300, 100);
    // Total3DStep counts the text itself as a step, so the run count equals the step count: shadow
    // runs come first, farthest first, and the red text comes last.
    style.Total3DStep = 1;
    EXPECT_EQ(drawnRuns(style, "Word", box).size(), 1u) << "one step: the text alone";
    style.Total3DStep = 2;
    auto runs = drawnRuns(style, "Word", box);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, platform::toQColor(0x000080)) << "two steps: one, in the 3-D colour";
    style.Total3DStep = 5;
    runs = drawnRuns(style, "Word", box);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs.front().color, platform::toQColor(0xC0C0C0)) << "the farthest step has the shadow colour";
    EXPECT_EQ(runs[3].color, platform::toQColor(0x000080)) << "the nearest the 3-D colour";
    EXPECT_EQ(runs.back().color, QColor(Qt::red));
}

TEST(WordArt, AStepCountFromAFileIsDrawnWithAtMostTheDialogsSteps)
{
    WordArtStyle style;
    style.ShowShadow = true;
    style.Shadow3D = true;
    style.ShadowDistance = 200;  // far enough for every step to move
    // This count is far beyond what the dialog offers; drawing holds it to MaxShadowSteps, while
    // the 200-pixel distance keeps more than 100 steps apart.
    style.Total3DStep = 2000000000;
    const auto runs = drawnRuns(style, "W", QRect(0, 0, 100, 100));
    EXPECT_LE(runs.size(), std::size_t{MaxShadowSteps});
    EXPECT_GT(runs.size(), 100u);
}

TEST(WordArt, ArcTextWithNoMiddleCircleDrawsNothing)
{
    WordArtStyle style;
    style.Type = wtArc;
    // A box of 10 pixels with a 72-point font: the band's middle circle has
    // no length.
    EXPECT_TRUE(drawnRuns(style, QStringLiteral("한글"), QRect(0, 0, 10, 10), 72).empty());
    // A round label's worth of text runs round the circle character by
    // character: a Hangul syllable is one character.
    EXPECT_EQ(drawnRuns(style, QStringLiteral("한글 CD"), QRect(0, 0, 300, 300)).size(), 5u);
}

TEST(WordArt, ArcTextLongerThanItsCircleIsHitAllRoundTheRing)
{
    FakeHost host;
    TMCWordArt art(host);
    art.SetWordartType(wtArc);
    art.SetBoundsRect(QRect(0, 0, 60, 60));
    art.SetCaption(QString(40, QLatin1Char('W')));
    // The ring: 30 pixels round the centre, less the text height inside.
    EXPECT_TRUE(art.HitTest(30, 1));
    EXPECT_TRUE(art.HitTest(30, 58)) << "the whole ring counts, the bottom too";
    EXPECT_TRUE(art.HitTest(1, 30));
    EXPECT_FALSE(art.HitTest(30, 30)) << "not the middle of the circle";
    // A rubber band at the bottom of the ring touches it, one in the middle does not, and without
    // Partial a band just larger than the box holds it.
    EXPECT_TRUE(art.IntersectsRect(QRect(25, 50, 10, 10), true));
    EXPECT_FALSE(art.IntersectsRect(QRect(25, 25, 10, 10), true));
    EXPECT_TRUE(art.IntersectsRect(QRect(-1, -1, 62, 62), false));

    // A short text covers only its sector at the top.
    art.SetCaption(QStringLiteral("A"));
    EXPECT_TRUE(art.HitTest(30, 2));
    EXPECT_FALSE(art.HitTest(30, 58));
}

TEST(WordArt, StraightTextIsHitOnItsTurnedBox)
{
    FakeHost host;
    TMCWordArt art(host);
    // At angle 0 the text lies flat and centred, leaving the box's corners empty.
    art.SetAngle(0);
    art.SetBoundsRect(QRect(0, 0, 300, 100));
    EXPECT_TRUE(art.HitTest(150, 50));
    EXPECT_FALSE(art.HitTest(5, 5)) << "the box's corner lies outside the text";
    // A caption of only spaces counts as no text.
    art.SetCaption(QStringLiteral("   "));
    EXPECT_TRUE(art.HitTest(5, 5)) << "without text the whole box counts";
}

TEST(WordArt, PrintsItsValuesButNeverTheGuide)
{
    FakeHost host;
    TMCWordArt art(host);
    art.SetWordartType(wtArc);
    art.SetShowGuide(true);
    art.SetShadow3D(true);
    art.SetTotal3DStep(7);
    art.SetObjectBounds(5, 5, 30, 30);
    RecordedPage page;
    TmcCanvas canvas(page);
    art.Print(canvas, 10, 0, 0, 0);
    const auto* recorded = page.Only<TmcWordArtObject>();
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->WordartType, wtArc);
    EXPECT_EQ(recorded->Total3DStep, 7);
    EXPECT_TRUE(recorded->Shadow3D);
    // The object's left of 5 mm plus the 10 mm print offset is recorded as 1500 hundredths.
    EXPECT_EQ(recorded->Left, 1500);
    EXPECT_EQ(recorded->Text, art.Caption());
}

TEST(WordArt, TheDialogsAnglesAreStoredAsWholeNumbersAndCancelDropsANewOne)
{
    FakeHost host;
    TMCWordArt art(host);
    WordArtProperties shown;
    bool ok = false;
    WordArtDialog::Set([&](WordArtProperties& p) {
        shown = p;
        p.Text = QStringLiteral("CD 라벨");
        p.WordartType = wtArc;
        p.Angle = 45.9;
        p.RotateAngle = 400.7;  // the dialog's own limits are not the object's business
        p.Total3DStep = 12.99;
        p.Clockwise = false;
        p.Alignment = 1;
        return ok;
    });
    // For a freshly drawn object, Cancel makes EditProperties return false.
    EXPECT_FALSE(art.EditProperties(TEditMode::JustDrawn));
    EXPECT_EQ(shown.Caption, QStringLiteral("워드아트 등록정보"));
    EXPECT_EQ(art.WordartType(), wtLine) << "Cancel changes nothing";
    ok = true;
    EXPECT_TRUE(art.EditProperties(TEditMode::Edit));
    EXPECT_EQ(art.Caption(), QStringLiteral("CD 라벨"));
    EXPECT_EQ(art.WordartType(), wtArc);
    // Fractions are cut, not rounded: 45.9 gives 45 and 12.99 gives 12, while a rotate angle of
    // 400.7 is stored as 400, without the wrapping SetRotateAngle applies.
    EXPECT_EQ(art.Angle(), 45);
    EXPECT_EQ(art.RotateAngle(), 400);
    EXPECT_EQ(art.Total3DStep(), 12);
    EXPECT_EQ(art.ArcDirection(), adCCW);
    EXPECT_EQ(art.Alignment(), taCenter);
    // InPlace returns false even though the hook answers OK.
    EXPECT_FALSE(art.EditProperties(TEditMode::InPlace));
    WordArtDialog::Set({});
}

}  // namespace
