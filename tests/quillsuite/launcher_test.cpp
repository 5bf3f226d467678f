/*
 * Tests the launcher window through LauncherTest: its fixed size and layout, hover sounds and
 * description pictures, opening the home page, and the warning when no browser opens. It also
 * covers how each edition button finds the program to start: beside the launcher first, otherwise
 * under the installer's HomePath, and reported as missing when neither works. Clicks go through
 * QTest::mouseClick at (5, 5), inside the 146x23 buttons. Outcomes are read from the fixture's
 * recorders and scripted messages, so no real process, browser or sound is involved.
 */
#include "tests/qt_printers.h"
#include "tests/quillsuite/launcher_fixture.h"

#include "platform/window_lookup.h"
#include "tests/support/shown_message_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST_F(LauncherTest, ShowsItsFixedWindow)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kestrin Quill Suite 6"));
    EXPECT_EQ(window->size(), QSize(418, 267));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const struct {
        const char* name;
        QRect bounds;
    } layout[] = {
        {"Panel1", QRect(3, 3, 412, 53)},      {"Panel2", QRect(3, 59, 412, 205)},
        {"imgBgdesc", QRect(21, 23, 166, 147)}, {"imgQuillNotes", QRect(21, 23, 166, 147)},
        {"btQuillMark", QRect(237, 41, 146, 23)}, {"btQuillNotes", QRect(237, 89, 146, 23)},
        {"btHomePage", QRect(237, 139, 146, 23)}, {"Image1", QRect(42, 176, 126, 17)},
        {"sbClose", QRect(435, 7, 15, 15)},
    };
    // Geometry is relative to each widget's parent, so panel children are placed within their
    // panel.
    for (const auto& item : layout) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(item.name));
        ASSERT_NE(widget, nullptr) << item.name;
        EXPECT_EQ(widget->geometry(), item.bounds) << item.name;
    }
    // Every picture is there (drawn for this program at build time).
    for (QLabel* picture : window->findChildren<QLabel*>())
        EXPECT_FALSE(picture->pixmap().isNull()) << picture->objectName().toStdString();
}

TEST_F(LauncherTest, HoveringPlaysASoundAndShowsOnlyItsDescription)
{
    // Entering a button plays one sound and shows only that button's description picture.
    hover(window->btQuillNotes(), true);
    EXPECT_EQ(sounds.Played, QStringList{QStringLiteral("snd_mouseover")});
    EXPECT_TRUE(picture("imgQuillNotes")->isVisible());
    EXPECT_FALSE(picture("imgQuillMark")->isVisible());
    EXPECT_FALSE(picture("imgHomePage")->isVisible());

    // Leaving hides the description without playing a sound, so the count stays at 1.
    hover(window->btQuillNotes(), false);
    EXPECT_FALSE(picture("imgQuillNotes")->isVisible());
    EXPECT_EQ(sounds.Played.size(), 1);

    hover(window->btHomePage(), true);
    EXPECT_TRUE(picture("imgHomePage")->isVisible());
    EXPECT_EQ(sounds.Played.size(), 2);
}

TEST_F(LauncherTest, OpensTheHomePageFromItsButtonAndPicture)
{
    // The button and the picture below it each open the same address and each play one click
    // sound.
    QTest::mouseClick(window->btHomePage(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(picture("Image1"), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList(2, TfmMain::HomePageAddress()));
    EXPECT_TRUE(TfmMain::HomePageAddress().startsWith(QStringLiteral("https://")));
    EXPECT_EQ(sounds.Played, QStringList(2, QStringLiteral("snd_mouseclick")));
}

// Without a browser to take it, the home page is told with its address.
TEST_F(LauncherTest, AHomePageNoBrowserOpenedIsToldWithTheAddress)
{
    // An opener returning false stands in for a missing browser. The warning must end with a
    // newline and the address, so the user can still reach the page.
    TInterLink::SetUrlOpener([](const QUrl&) { return false; });
    QTest::mouseClick(window->btHomePage(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Warning);
    EXPECT_TRUE(messages.Shown[0].Text.startsWith(QStringLiteral("웹 브라우저를 시작할 수 없습니다.")));
    EXPECT_TRUE(messages.Shown[0].Text.endsWith(u'\n' + TfmMain::HomePageAddress()));
}

// The warning is the real box, its button in Korean as the programs show
// Qt's own texts.
TEST_F(LauncherTest, TheNoBrowserWarningShowsItsButtonInKorean)
{
    // With no presenter set, the real message box appears. ShownMessageBox records its text and
    // button labels.
    SetMessagePresenter(nullptr);
    TInterLink::SetUrlOpener([](const QUrl&) { return false; });
    const ShownMessageBox box;
    QTest::mouseClick(window->btHomePage(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(box.Seen);
    EXPECT_TRUE(box.Text.startsWith(QStringLiteral("웹 브라우저를 시작할 수 없습니다."))) << box.Text.toStdString();
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("확인")});
}

TEST_F(LauncherTest, StartsAnEditionBesideItselfOrFromHomePath)
{
    EXPECT_FALSE(platform::WindowLookupAvailable());  // offscreen: the launcher always starts
    const QString homeWithSeparator = makeProgramFolder(QStringLiteral("home")) + u'/';
    // A program beside the launcher wins. Otherwise HomePath and the program name are joined with
    // no separator added, so "/opt/label" yields "/opt/labelQuillMark", which is reported as
    // missing. With no HomePath, or a program that cannot run, the path beside the launcher is
    // reported.
    const struct {
        const char* name;
        bool besideLauncher;
        QString homePath;  // null: no settings file
        bool runnable;
        QString started;
        QString reported;
    } cases[] = {
        {"beside", true, homeWithSeparator, true, launcherFolder() + QStringLiteral("/QuillMark"), {}},
        {"home path", false, homeWithSeparator, true, homeWithSeparator + QStringLiteral("QuillMark"), {}},
        {"home path without separator", false, QStringLiteral("/opt/label"), true, {},
         QStringLiteral("/opt/labelQuillMark")},
        {"no home path", false, QString(), true, {}, launcherFolder() + QStringLiteral("/QuillMark")},
        {"cannot run", true, QString(), false, {}, launcherFolder() + QStringLiteral("/QuillMark")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        placeProgram(c.besideLauncher, c.runnable);
        setHomePath(QStringLiteral("Quill Mark"), c.homePath);
        started.clear();
        messages.Shown.clear();
        // For a program that cannot run, an empty starter is installed, so any start attempt
        // fails.
        SetProgramStarter(c.runnable ? StartRecorder() : std::function<bool(const QString&)>());
        QTest::mouseClick(window->btQuillMark(), Qt::LeftButton, {}, QPoint(5, 5));
        // A click starts at most one path.
        EXPECT_EQ(started, c.started.isEmpty() ? QStringList() : QStringList{c.started});
        if (c.reported.isEmpty()) {
            EXPECT_TRUE(messages.Shown.empty());
        } else {
            ASSERT_EQ(messages.Shown.size(), 1u);
            EXPECT_EQ(messages.Shown[0].Text,
                      QStringLiteral("실행에 필요한 다음 파일을 찾을 수 없습니다\r\n") + c.reported);
            EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("안내"));
            EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Information);
        }
        // Every click plays the click sound, whatever the outcome.
        EXPECT_EQ(sounds.Played.last(), QStringLiteral("snd_mouseclick"));
    }
    // The machine-wide settings are only read: without a file none appears.
    EXPECT_EQ(systemFiles(), QStringList());
}

TEST_F(LauncherTest, QuillNotesHasItsOwnProgramAndSettings)
{
    // The notes button reads its own edition's settings and starts its own program name under that
    // HomePath.
    const QString home = makeProgramFolder(QStringLiteral("notes"), QStringLiteral("QuillNotes")) + u'/';
    setHomePath(QStringLiteral("Quill Notes"), home);
    QTest::mouseClick(window->btQuillNotes(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(started, QStringList{home + QStringLiteral("QuillNotes")});
}

}  // namespace
