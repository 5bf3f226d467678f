/*
 * Checks small shared helpers: splitting file names, normalising paths and shell folders, message
 * boxes with their captions, icons, buttons and scripted answers, and the table that turns a
 * platform and version numbers into flags. ScriptedMessages records each box in order and answers
 * only the boxes that ask, taking answers from its list. The version checks run both on table rows
 * and on the running system.
 */
#include "platform/message_helpers.h"
#include "shell/path_helpers.h"
#include "app/system_info.h"

#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

TEST(FileNameHelpers, NameWithoutExtensionAndThreeLetterExtension)
{
    struct Case {
        const char* path;
        const char* noExt;
        const char* ext3;
    };
    // FileNameNoExt takes the name after the last slash, backslash or drive colon and cuts it at
    // the first dot, so "report.v2.dgn" gives "report". FileExt3 keeps at most three letters, so
    // "xlsx" gives "xls". A name with no dot gives empty for both, even "README" and "plain" under
    // a dotted folder.
    const Case cases[] = {
        {"/home/user/디자인/새 디자인.dgn", "새 디자인", "dgn"},
        {"C:\\Labels\\새 디자인.dgn", "새 디자인", "dgn"},
        {"/data/report.v2.dgn", "report", "dgn"},
        {"/data/README", "", ""},
        {"/data/list.xlsx", "list", "xls"},
        {"/data/folder.d/plain", "", ""},
        {"D:name.mdbx", "name", "mdb"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileNameNoExt(QString::fromUtf8(c.path)), QString::fromUtf8(c.noExt));
        EXPECT_EQ(FileExt3(QString::fromUtf8(c.path)), QString::fromUtf8(c.ext3));
    }
}

TEST(FileNameHelpers, FoldersAndStoredPaths)
{
    // An empty folder stays empty instead of becoming "/".
    EXPECT_EQ(WithTrailingSlash("/a/b"), "/a/b/");
    EXPECT_EQ(WithTrailingSlash("/a/b/"), "/a/b/");
    EXPECT_EQ(WithTrailingSlash(""), "");
    // Stored paths use backslashes, and LocalPath turns them into slashes.
    EXPECT_EQ(LocalPath("Kestrin\\Design\\2024"), "Kestrin/Design/2024");
    EXPECT_FALSE(GetShellFolder("Personal").isEmpty());
    // An unknown shell folder name yields an empty string, not an error.
    EXPECT_TRUE(GetShellFolder("Desktop Things").isEmpty());
}

TEST(MessageHelpers, CaptionsIconsButtonsAndAnswers)
{
    ScriptedMessages messages;
    // Only AskYesNo and AskYesNoCancel take answers; the info, warning and error boxes take none.
    // So d takes Yes and e takes No, and f, g and h map Yes, No and Cancel to 1, 2 and 3. The
    // ninth box finds the list empty and also returns 3.
    messages.Answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::No,
                        MessageAnswer::Cancel};
    ShowInfo("a");
    ShowWarningBox(nullptr, "b");
    ShowErrorBox(nullptr, "c");
    EXPECT_TRUE(AskYesNo(nullptr, "d"));
    EXPECT_FALSE(AskYesNo(nullptr, "e"));
    EXPECT_EQ(AskYesNoCancel(nullptr, "f"), 1);
    EXPECT_EQ(AskYesNoCancel(nullptr, "g"), 2);
    EXPECT_EQ(AskYesNoCancel(nullptr, "h"), 3);  // cancelled
    EXPECT_EQ(AskYesNoCancel(nullptr, "i"), 3);  // closed: the script has run out

    const std::vector<std::pair<QString, MessageIcon>> expected = {
        {"안내", MessageIcon::Information}, {"주의", MessageIcon::Warning}, {"오류", MessageIcon::Error},
        {"질의", MessageIcon::Question},    {"질의", MessageIcon::Question}, {"질의", MessageIcon::Question},
        {"질의", MessageIcon::Question},    {"질의", MessageIcon::Question}, {"질의", MessageIcon::Question},
    };
    // Nine boxes in all, so index 3 is the first yes/no box and index 5 the first with cancel.
    ASSERT_EQ(messages.Shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages.Shown[i].Caption, expected[i].first) << i;
        EXPECT_EQ(messages.Shown[i].Icon, expected[i].second) << i;
    }
    EXPECT_EQ(messages.Shown[3].Buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.Shown[5].Buttons, MessageButtons::YesNoCancel);
}

TEST(SystemInfo, VersionFlagsTable)
{
    struct Case {
        int platform, major, minor;
        std::uint16_t flags;
        bool known;
    };
    // Each row gives platform, major and minor, then the expected flags and whether they count as
    // known. Rows such as 272 and 16 have nonzero flags yet are not known, so
    // IsKnownWindowsVersion judges the flag value itself, not just whether it is nonzero. Unlisted
    // triples, like the zero row, give 0.
    const Case cases[] = {
        {1, 4, 0, 3, true},    {1, 4, 10, 5, true},   {1, 4, 90, 9, true},  {1, 4, 3, 1, true},
        {1, 5, 0, 1, true},    {2, 3, 51, 48, true},  {2, 4, 0, 48, true},  {2, 5, 0, 80, true},
        {2, 5, 1, 144, true},  {2, 5, 2, 272, false}, {2, 5, 7, 16, false}, {2, 6, 1, 16, false},
        {2, 10, 0, 16, false}, {3, 5, 1, 0, false},   {0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.platform << "." << c.major << "." << c.minor);
        EXPECT_EQ(OSVersionFlags(c.platform, c.major, c.minor), c.flags);
        EXPECT_EQ(IsKnownWindowsVersion(c.flags), c.known);
    }
}

TEST(SystemInfo, RunningSystemCountsAsKnownButNotWindows2000)
{
    EXPECT_TRUE(IsKnownWindowsVersion());
    // Bit 0x40 must be clear on the running system, whatever else GetOSVersionFlags reports.
    EXPECT_EQ(GetOSVersionFlags() & 0x40, 0);
}

TEST(SystemInfo, FileVersionOfOwnProgramsOnly)
{
    QTemporaryDir dir;
    // Creates an empty file in the temporary folder and returns its full name; QFile closes it on
    // return.
    const auto touch = [&](const char* name) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    };
    EXPECT_EQ(ProgramVersion(), "6.1.6.3");
    // A file named as the program's own reports the program's version even though it is empty.
    // Other names and missing files report "unknown".
    EXPECT_EQ(GetFileVersionString(touch("QuillMark")), "6.1.6.3");
    EXPECT_EQ(GetFileVersionString(touch("notepad")), "unknown");
    EXPECT_EQ(GetFileVersionString(dir.filePath("QuillNotes")), "unknown");  // missing
}

}  // namespace
