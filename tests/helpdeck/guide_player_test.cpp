/*
 * Checks the step-caption helpers and the guide player against the fixture guide of GuideFolder,
 * with SteppedTimer as the slide-show clock, so a tick happens only when a test calls Advance.
 * Each test builds the player over the folder's guide file and drives it with arrow, mode and
 * content calls. It then reads back the player's public state: step number, button states, content
 * kind and addresses. Missing guide entries are expected to come out as std::runtime_error naming
 * the entry.
 */
#include "tests/helpdeck/guide_folder.h"

#include "helpdeck/guide_player.h"
#include "helpdeck/step_text.h"

#include <gtest/gtest.h>

namespace {

// Text after the first grave accent becomes the second line, and both parts are trimmed. Later
// accents stay in the second line, as "A`B`C" shows. With no accent, the whole trimmed text is the
// second line and the first stays empty, so "`" alone gives two empty lines.
TEST(StepText, SplitsAtTheFirstGraveAccent)
{
    const struct {
        QString text;
        StepLines lines;
    } cases[] = {
        {QStringLiteral("첫 줄 ` 둘째 줄 "), {QStringLiteral("첫 줄"), QStringLiteral("둘째 줄")}},
        {QStringLiteral("A`B`C"), {QStringLiteral("A"), QStringLiteral("B`C")}},
        {QStringLiteral("abc"), {QString(), QStringLiteral("abc")}},
        {QStringLiteral("  abc  "), {QString(), QStringLiteral("abc")}},
        {QStringLiteral("`"), {QString(), QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SplitStepText(c.text), c.lines);
    }
    // Only the first CRLF is removed: "a\r\nb\r\nc" becomes "ab\r\nc", as the three-line case
    // shows.
    EXPECT_EQ(CurrentMenuText(QStringLiteral("인쇄범위 설정1\r\n(자료 연결시)")), QStringLiteral("인쇄범위 설정1(자료 연결시)"));
    EXPECT_EQ(CurrentMenuText(QStringLiteral("a\r\nb\r\nc")), QStringLiteral("ab\r\nc"));
    EXPECT_EQ(CurrentMenuText(QStringLiteral("명함 만들기")), QStringLiteral("명함 만들기"));
}

class GuidePlayerTest : public testing::Test {
protected:
    GuideFolder folder;
    SteppedTimer timer;
    // Members are built in declaration order, so the folder and timer exist before the player that
    // reads the folder's guide and is given the timer.
    GuidePlayer player{GuideFile(folder.Path()), timer};

};

// Plays a sequence: > and < the arrows, S and M the slide-show and manual
// buttons, t one tick of the timer.
void play(GuidePlayer& player, SteppedTimer& timer, const QString& actions)
{
    for (QChar action : actions) {
        switch (action.unicode()) {
        case '>': player.NextStep(); break;
        case '<': player.PriorStep(); break;
        case 'S': player.ToSlideShow(); break;
        case 'M': player.ToManual(); break;
        // Advancing by exactly the player's interval gives one tick while the interval is
        // positive. At zero, Advance returns at once and nothing ticks.
        case 't': timer.Advance(player.SlideInterval); break;
        // FAIL returns only from play, so the calling test goes on with the actions before the
        // unknown character already applied.
        default: FAIL() << "unknown action";
        }
    }
}

TEST_F(GuidePlayerTest, ArrowsAndModeButtonsFollowTheSteps)
{
    // The first field is the visibility: the hidden pairs are what a running slide show leaves on
    // the arrows.
    const ButtonState off{true, false};
    const ButtonState on{true, true};
    const ButtonState hiddenOff{false, false};
    const ButtonState hiddenOn{false, true};
    const struct {
        int tag;
        const char* actions;
        int stepNo;
        ButtonState prior;
        ButtonState next;
    } cases[] = {
        {1, "", 1, off, on},
        {1, ">", 2, on, on},
        {1, ">>", 3, on, off},
        {1, ">>>", 3, on, off},  // on the last step only the arrows switch
        {1, ">>><", 2, on, on},
        {1, ">>><<", 1, off, on},
        {1, ">>><<<", 1, off, on},
        {1, "<", 1, off, on},
        // To the slide show and back to manual.
        {1, "S", 1, hiddenOff, hiddenOn},
        {1, "SM", 1, off, on},
        {1, ">SM", 2, on, on},
        {1, ">>SM", 3, on, off},
        {1, "Stt", 3, hiddenOff, hiddenOn},
        {1, "SttM", 3, on, off},
        // A guide of one step leaves the arrows as they were.
        {2, "", 1, off, on},
        {2, ">", 1, on, off},
        {2, ">SM", 1, on, off},
        {2, "SM", 1, off, on},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tag) + " " + c.actions);
        // A fresh clock and player for each case, so no step or mode carries over. Trace of "Stt":
        // the slide show starts on step 1, and two ticks reach step 3 of guide 1 with both arrows
        // hidden. Adding "M" then shows them as they stand on the last step.
        SteppedTimer clock;
        GuidePlayer p(GuideFile(folder.Path()), clock);
        p.StartGuide(c.tag, QStringLiteral("guide"));
        play(p, clock, QString::fromLatin1(c.actions));
        EXPECT_EQ(p.StepNo, c.stepNo);
        EXPECT_EQ(p.Prior, c.prior);
        EXPECT_EQ(p.Next, c.next);
    }
}

TEST_F(GuidePlayerTest, ASlideShowStepsOnTheTimerAndEndsOnItsLastStep)
{
    player.ToSlideShow();
    EXPECT_FALSE(player.ManualMode);
    // Choosing the slide show before any guide leaves the timer off; the show starts only with
    // StartGuide.
    EXPECT_FALSE(timer.IsRunning());  // no guide shown yet
    EXPECT_TRUE(player.ShowOnInFront);

    player.StartGuide(6, QStringLiteral("프린터 여백조정하기\r\n(권장사항)"));
    EXPECT_EQ(player.StepNo, 1);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.Interval(), 3000);
    EXPECT_TRUE(player.Stop.Enabled);
    EXPECT_TRUE(player.StopInFront);
    EXPECT_FALSE(player.Env.Enabled);
    EXPECT_FALSE(player.Prior.Visible);
    EXPECT_FALSE(player.Next.Visible);
    EXPECT_EQ(player.CurrentMenu, QStringLiteral("프린터 여백조정하기(권장사항)"));

    // 2999 ms stays on step 1. The last millisecond completes the 3000 ms interval, and the tick
    // moves to step 2.
    timer.Advance(2999);
    EXPECT_EQ(player.StepNo, 1);
    timer.Advance(1);
    EXPECT_EQ(player.StepNo, 2);
    EXPECT_EQ(player.TipLine1, QStringLiteral("끝"));

    // A tick on the last step of guide 6 ends the show. The timer stops, the step stays at 2, Stop
    // is disabled and Env is enabled again.
    timer.Advance(3000);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(player.StepNo, 2);
    EXPECT_EQ(player.Content, ContentKind::Step);
    EXPECT_FALSE(player.Stop.Enabled);
    EXPECT_FALSE(player.StopInFront);
    EXPECT_TRUE(player.Env.Enabled);
}

TEST_F(GuidePlayerTest, ChoosingOtherContentStopsARunningShow)
{
    const struct {
        const char* name;
        std::function<void(GuidePlayer&)> choose;
        ContentKind content;
        QString address;
    } cases[] = {
        {"tip", [](GuidePlayer& p) { p.ShowTip(1); }, ContentKind::Page, QStringLiteral("Data/tip1.htm")},
        {"web tip", [](GuidePlayer& p) { p.ShowTip(2); }, ContentKind::Page,
         QStringLiteral("https://www.kestrin.example/tip2")},
        {"faq", [](GuidePlayer& p) { p.ShowPage(QStringLiteral("SWFAQ.htm")); }, ContentKind::Page,
         QStringLiteral("Data/SWFAQ.htm")},
        {"picture", [](GuidePlayer& p) { p.ShowPicture(GuidePlayer::kFileMapPicture); }, ContentKind::Picture, {}},
        {"stop", [](GuidePlayer& p) { p.StopShow(); }, ContentKind::Picture, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses the fixture's player and timer, restarting a show on guide 1 first so
        // that each choice meets a running timer.
        player.ToSlideShow();
        player.StartGuide(1, QStringLiteral("guide"));
        ASSERT_TRUE(timer.IsRunning());
        c.choose(player);
        EXPECT_FALSE(timer.IsRunning());
        EXPECT_TRUE(player.ManualMode);
        EXPECT_EQ(player.HowToTag, 0);
        EXPECT_EQ(player.StepNo, 0);
        EXPECT_EQ(player.Content, c.content);
        if (!c.address.isEmpty()) {
            EXPECT_TRUE(player.PageAddress.endsWith(c.address)) << player.PageAddress.toStdString();
        }
        EXPECT_FALSE(player.CaptionVisible);
        EXPECT_FALSE(player.Prior.Visible || player.Next.Visible || player.ShowOn.Visible || player.ShowOff.Visible);
        EXPECT_FALSE(player.Stop.Enabled);
        EXPECT_TRUE(player.Env.Enabled);
        EXPECT_FALSE(player.StopInFront);
        EXPECT_FALSE(player.ShowOnInFront);
    }
    // Checked after the loop, so it reflects the last case: stopping the show brings back the
    // introduction picture, MarkHelp01.gif.
    EXPECT_EQ(player.PicturePath, folder.Path() + QStringLiteral("Data/Images/MarkHelp01.gif"));
}

TEST_F(GuidePlayerTest, AnIntervalOfZeroNeverTicks)
{
    // With zero, the timer still runs, but SteppedTimer::Advance skips ticks when the interval is
    // not positive. So the step stays at 1 after ten seconds.
    player.SetInterval(0);
    player.ToSlideShow();
    player.StartGuide(1, QStringLiteral("guide"));
    for (int second = 0; second < 10; ++second)
        timer.Advance(1000);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(player.StepNo, 1);
    // The interval is set in seconds and kept in milliseconds: 5 becomes 5000.
    player.SetInterval(5);
    EXPECT_EQ(player.SlideInterval, 5000);
}

TEST_F(GuidePlayerTest, MissingGuideEntriesAreReportedByName)
{
    // Guide 4 has no entry under [HOW_PROG] in the fixture, and guide 3's Step_Cnt is empty; each
    // error text must name what is missing.
    const struct {
        int tag;
        const char* actions;
        const char* names;
    } cases[] = {
        {4, "", "[HOW_PROG]"},
        {3, ">", "Step_Cnt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The try covers StartGuide and the actions, so the error may come from either. Reaching
        // ADD_FAILURE means nothing threw.
        try {
            player.StartGuide(c.tag, QStringLiteral("guide"));
            play(player, timer, QString::fromLatin1(c.actions));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.names))) << error.what();
        }
    }
}

}  // namespace
