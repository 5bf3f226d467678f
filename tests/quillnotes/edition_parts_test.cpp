/*
 * Checks that adding QuillNotes's parts to a started window writes first-start settings, runs the
 * tip strip and its timer, and that the strip's button, view command and window close keep their
 * values. Each test starts a window from a fresh NotesAccount under scripted messages, then calls
 * AddQuillNotesParts with a callback that answers false. WriteTips comes before the start when tip
 * text is expected; leaving it out brings up the notice instead.
 */
#include "tests/quillnotes/notes_account.h"
#include "tests/support/scripted_messages.h"

#include "quillnotes/edition_parts.h"
#include "quillnotes/news_timer.h"
#include "quillnotes/tip_strip.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

// First start on empty settings: QuillNotes's own key with its first values,
// QuillMark's key untouched, the strip shown and its timer at five minutes.
TEST(QuillNotesParts, FirstStartValuesAndTipStrip)
{
    ScriptedMessages messages;
    NotesAccount account;
    account.WriteTips();
    auto window = account.Start();
    const QuillNotesParts parts = AddQuillNotesParts(*window, [] { return false; });
    const struct {
        const char* Name;
        const char* Value;
    } stored[] = {
        {"ShowTipWindow", "1"},       {"ShowPvLabelWindow", "1"}, {"ShowPvLabelEnabled", "0"},
        {"PvLabelWindowLeft", "-999"}, {"PvLabelWindowTop", "-999"}, {"TextBorderColor", "14737632"},
        {"TipCount", "1"},            {"TipInterval", "300"},     {"NoticeInterval", "3"},
        {"NoticeLastDate", "0"},      {"BaseDirectory", ""},
    };
    for (const auto& value : stored)
        EXPECT_EQ(account.Stored(value.Name).toString(), QString::fromLatin1(value.Value)) << value.Name;
    for (const char* absent : {"ShowDataWindow", "MsgInformInterval", "MsgInformLastDate", "DefaultAddressPath",
                               "DefaultDataPath"})
        EXPECT_FALSE(account.Holds(absent)) << absent;
    // The QuillMark ini file under the account's root must not appear, so first start writes only
    // QuillNotes's own key.
    EXPECT_FALSE(QFile::exists(account.root.filePath("home/.config/Kestrin/Quill Mark.ini")));

    EXPECT_TRUE(parts.Tips->TimerTip.isActive());
    // The stored TipInterval of 300 is in seconds, while the timer counts milliseconds: 300 × 1000
    // = 300000.
    EXPECT_EQ(parts.Tips->TimerTip.interval(), 300000);
    EXPECT_EQ(parts.Tips->lbTip1->text(), QStringLiteral("제목1"));
    EXPECT_TRUE(window->Command("ShowTipWindowCmd")->isChecked());
    // Offline: no news this run.
    EXPECT_FALSE(parts.News->TimerNotice.isActive());
}

// The view command hides and shows the strip; closing stores the tip number
// and the check mark.
TEST(QuillNotesParts, TipCommandAndClosingStoreTheirValues)
{
    ScriptedMessages messages;
    NotesAccount account;
    account.WriteTips();
    auto window = account.Start();
    const QuillNotesParts parts = AddQuillNotesParts(*window, [] { return false; });
    // From tip 1 each click moves one on: two clicks reach tip 3, a third wraps back to 1, and a
    // fourth leaves tip 2, the number that closing stores.
    parts.Tips->SpeedButton2->click();
    parts.Tips->SpeedButton2->click();
    EXPECT_EQ(parts.Tips->lbTip2->text(), QStringLiteral("내용3"));
    parts.Tips->SpeedButton2->click();
    EXPECT_EQ(parts.Tips->CurrentTip(), 1);
    parts.Tips->SpeedButton2->click();
    // Triggering the checked command hides the strip, stops its timer and collapses it to zero
    // height, so closing stores 0.
    window->Command("ShowTipWindowCmd")->trigger();
    EXPECT_FALSE(parts.Tips->TimerTip.isActive());
    EXPECT_EQ(parts.Tips->height(), 0);
    window->close();
    EXPECT_EQ(account.Stored("TipCount").toInt(), 2);
    EXPECT_EQ(account.Stored("ShowTipWindow").toInt(), 0);
}

// No WriteTips here, so the strip has no tips and shows the notice, whose text ends with the home
// page address.
TEST(QuillNotesParts, MissingTipFileShowsTheNotice)
{
    ScriptedMessages messages;
    NotesAccount account;
    auto window = account.Start();
    const QuillNotesParts parts = AddQuillNotesParts(*window, [] { return false; });
    EXPECT_EQ(parts.Tips->lbTip1->text(), QStringLiteral("[ 안 내 ]"));
    EXPECT_TRUE(parts.Tips->lbTip2->text().endsWith(window->Settings.HomePageAddress));
}
