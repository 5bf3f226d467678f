/*
 * Tests TipFile, which reads a CP949 tip file of "#title" lines each followed by a text line, and
 * TipStrip, the widget that shows one tip at a time. WriteTipFile puts the given lines into a
 * temporary folder, and each test builds a TipFile over that path. Load(current, step, home)
 * returns a TipShown holding the 1-based Number, the Title and the Text. The cases cover stepping,
 * wrapping, clamping of out-of-range numbers, stray lines, the 255-character cut and the notice
 * for a missing file. The strip test drives its two buttons and its timer, and checks that
 * SetShown switches the timer and the strip's height together.
 */
#include "quillnotes/tip_file.h"
#include "quillnotes/tip_strip.h"

#include "platform/cp949.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Lines are joined with CRLF and the last one also ends in CRLF, so the final entry's text line is
// terminated like every other line.
QString WriteTipFile(const QTemporaryDir& folder, const QStringList& lines, const char* name = "QuillNotes.tip")
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The file is written in CP949, so Load must decode that encoding to get the Korean titles
    // back as they were written.
    file.write(platform::toCp949(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return path;
}

// There are three entries. The second text line starts with '>' rather than a space, which shows
// that Load drops whatever the first character is.
const QStringList kThreeTips{"#제목1", " 내용1", "#제목2", ">내용2", "#제목3", " 내용3"};
// This address only appears in the missing-file notice, but Load takes it on every call.
const QString kHome = QStringLiteral("https://www.kestrin.example/");

}  // namespace

TEST(TipFile, MovesThroughTheEntries)
{
    QTemporaryDir folder;
    const TipFile tips(WriteTipFile(folder, kThreeTips));
    // Load moves from tip Current by Step and reports the tip it landed on. From 3 with step 1 it
    // reaches 4, which is past the three entries, so it wraps to 1. From 1 with step -1 it reaches
    // 0, below 1, so it gives 1. A Current of 0 or 9 with step 0 also falls back to 1.
    const struct {
        int Current, Step, Number;
        const char* Title;
        const char* Text;
    } cases[] = {
        {1, 0, 1, "제목1", "내용1"},
        {1, 1, 2, "제목2", "내용2"},   // any first character goes
        {2, 1, 3, "제목3", "내용3"},
        {3, 1, 1, "제목1", "내용1"},   // past the last: the first
        {1, -1, 1, "제목1", "내용1"},  // below 1: 1
        {0, 0, 1, "제목1", "내용1"},
        {9, 0, 1, "제목1", "내용1"},
    };
    for (const auto& c : cases) {
        // Streaming Current and Step after each check names the failing row.
        const TipShown tip = tips.Load(c.Current, c.Step, kHome);
        EXPECT_EQ(tip.Number, c.Number) << c.Current << "+" << c.Step;
        EXPECT_EQ(tip.Title, QString::fromUtf8(c.Title)) << c.Current << "+" << c.Step;
        EXPECT_EQ(tip.Text, QString::fromUtf8(c.Text)) << c.Current << "+" << c.Step;
    }
}

TEST(TipFile, ScanRulesAndOddFiles)
{
    const struct {
        const char* What;
        QStringList Lines;
        int Current;
        const char* Title;
        const char* Text;
    } cases[] = {
        // Lines before and between entries are skipped.
        {"leading lines", {"머리말", "", "#제목1", " 내용1", "잡문", "#제목2", " 내용2"}, 2, "제목2", "내용2"},
        // Wrapping finds the first entry, not the file's first two lines.
        {"wrap past leading lines", {"머리말", "둘째줄", "#제목1", " 내용1"}, 2, "제목1", "내용1"},
        // A text line beginning with "#" counts as the next entry's start.
        {"hash text line", {"#제목1", "#제목2", " 내용2"}, 2, "제목2", "내용2"},
        {"last line alone", {"#제목1", " 내용1", "#끝"}, 2, "끝", ""},
        {"no entries", {"그냥 글"}, 1, "", ""},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        // Step 0 shows entry Current as it is. "no entries" yields an empty title and text. A
        // final "#" line with nothing after it yields an empty text.
        const TipShown tip = TipFile(WriteTipFile(folder, c.Lines)).Load(c.Current, 0, kHome);
        EXPECT_EQ(tip.Title, QString::fromUtf8(c.Title)) << c.What;
        EXPECT_EQ(tip.Text, QString::fromUtf8(c.Text)) << c.What;
    }
}

TEST(TipFile, CutsTitleAndTextTo255Characters)
{
    QTemporaryDir folder;
    // 300 and 400 syllables exceed the limit. left(255) counts characters, not the two bytes CP949
    // spends on each syllable.
    const QString longTitle(300, QChar(u'가'));
    const QString longText(400, QChar(u'나'));
    const TipShown tip = TipFile(WriteTipFile(folder, {u'#' + longTitle, u' ' + longText})).Load(1, 0, kHome);
    EXPECT_EQ(tip.Title, longTitle.left(255));
    EXPECT_EQ(tip.Text, longText.left(255));
}

TEST(TipFile, MissingFileShowsTheNoticeWithTheHomePage)
{
    QTemporaryDir folder;
    // Even when asked for 3 + 1, a missing file reports tip 1 with a fixed notice whose text ends
    // in the home address passed in.
    const TipShown tip = TipFile(folder.filePath("none.tip")).Load(3, 1, kHome);
    EXPECT_EQ(tip.Number, 1);
    EXPECT_EQ(tip.Title, QStringLiteral("[ 안 내 ]"));
    EXPECT_EQ(tip.Text, QStringLiteral("팁 내용을 보여주기 위한 관련파일이 존재하지 않습니다.  "
                                       "Kestrin 고객지원센터의 도움을 받으십시요.   홈페이지: ") + kHome);
}

TEST(TipStrip, ButtonsTimerAndShowing)
{
    QTemporaryDir folder;
    // The 300 turns into the timer's 300000 ms interval, as the next check shows.
    TipStrip strip(WriteTipFile(folder, kThreeTips), kHome, 300, 1);
    strip.resize(800, TipStrip::kHeight);
    EXPECT_EQ(strip.TimerTip.interval(), 300000);
    // The timer waits for SetShown(true) before it starts.
    EXPECT_FALSE(strip.TimerTip.isActive());
    strip.SetShown(true);
    EXPECT_TRUE(strip.TimerTip.isActive());
    EXPECT_EQ(strip.height(), 45);
    EXPECT_EQ(strip.lbTip1->text(), QStringLiteral("제목1"));
    // Plain text keeps a title from ever being read as rich text.
    EXPECT_EQ(strip.lbTip1->textFormat(), Qt::PlainText);
    EXPECT_TRUE(strip.lbTip1->font().bold());
    // The forward button moves from tip 1 to tip 2, so a single timer tick should reach 3.
    strip.SpeedButton2->click();
    // The timer moves on by one tip.
    strip.TimerTip.start(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip.CurrentTip() == 3; }, 2000));
    strip.TimerTip.stop();
    EXPECT_EQ(strip.lbTip1->text(), QStringLiteral("제목3"));
    EXPECT_EQ(strip.lbTip2->text(), QStringLiteral("내용3"));
    // Forward from the last tip wraps to 1. Back from 1 stays at 1, matching Load's clamp below 1.
    strip.SpeedButton2->click();
    EXPECT_EQ(strip.CurrentTip(), 1);
    strip.SpeedButton1->click();
    EXPECT_EQ(strip.CurrentTip(), 1);
    // Hiding stops the timer and collapses the strip to zero height.
    strip.SetShown(false);
    EXPECT_FALSE(strip.TimerTip.isActive());
    EXPECT_EQ(strip.height(), 0);
}

// The tip file shipped beside the programs is read entry by entry.
TEST(TipFile, ShippedFileHoldsEntries)
{
    // QUILL_BIN_DIR comes from the build. The checks depend on the shipped file's content: it has
    // five entries, so 4 + 1 gives 5 and 5 + 1 wraps to 1.
    const TipFile tips(QStringLiteral(QUILL_BIN_DIR "/QuillNotes.tip"));
    const TipShown first = tips.Load(1, 0, kHome);
    EXPECT_EQ(first.Title, QStringLiteral("라벨마다 다른 내용"));
    EXPECT_TRUE(first.Text.startsWith(QStringLiteral("라벨용지 창에서")));
    const TipShown last = tips.Load(4, 1, kHome);
    EXPECT_EQ(last.Number, 5);
    EXPECT_EQ(tips.Load(5, 1, kHome).Number, 1);
}
