/*
 * Checks start-up lookup of the catalogue file under the base folder stored in a settings key or
 * beside the program. When the file is in neither place, the lookup shows an error box and returns
 * nothing. It also checks when an empty BaseDirectory value is written for the edition profile
 * that asks for it. Start-up windows are made in list order, and steps without a maker keep their
 * place but do not run. The tests check each profile's list and, last, the splash window's size,
 * build line, gradient and optional frame.
 */
#include "app/startup.h"

#include "platform/settings_key.h"
#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

// An empty file is all the catalogue lookups in these tests need to find.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(Startup, MissingCatalogueShowsTheErrorAndStops)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("bin");
    QDir().mkpath(program);
    platform::SettingsKey key(dir.filePath("Quill Mark.ini"));
    ScriptedMessages messages;
    // Neither folder holds the catalogue, so the lookup returns nothing. It shows one error box
    // naming the path it tried beside the program.
    EXPECT_FALSE(FindInstallation(key, program).has_value());
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, "에러");
    EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Error);
    EXPECT_EQ(messages.Shown[0].Buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.Shown[0].Text,
              "다음 파일을 찾을 수 없습니다.  확인 후 다시 실행하십시요.\n" + program + "/Kestrin.mdb");
    // The failed lookup leaves the settings file uncreated.
    EXPECT_FALSE(QFile::exists(key.FilePath()));  // nothing written
}

TEST(Startup, CatalogueFoundInTheStoredBaseFolderOrBesideTheProgram)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("bin");
    const QString installed = dir.filePath("installed");
    QDir().mkpath(program);
    QDir().mkpath(installed);
    Touch(installed + "/Kestrin.mdb");
    Touch(program + "/Kestrin.mdb");
    ScriptedMessages messages;

    platform::SettingsKey key(dir.filePath("Quill Mark.ini"));
    key.SetValue("BaseDirectory", installed);
    // The stored folder wins when it holds the catalogue, and the result gains a trailing slash.
    // Once the stored value points at a missing folder the program folder is used instead, with no
    // message.
    EXPECT_EQ(FindInstallation(key, program), installed + "/");
    key.SetValue("BaseDirectory", dir.filePath("gone"));
    EXPECT_EQ(FindInstallation(key, program), program + "/");
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(Startup, WindowsAreCreatedInOrderAndSeamsKeepTheirPlace)
{
    QStringList order;
    const auto step = [&](const char* name, bool built) {
        // A step with a null Create stands for a window that keeps its place in the list but is
        // not made here.
        return StartupStep{name, built ? std::function<void()>([&order, name] { order << name; }) : nullptr};
    };
    const QStringList created = CreateStartupWindows(
        {step("fmDM", true), step("fmMain", true), step("fmSelectWork", false), step("fmSelectSheet", true)});
    // fmSelectWork is skipped while the other three run in list order, and the returned names are
    // exactly those made.
    EXPECT_EQ(order, QStringList({"fmDM", "fmMain", "fmSelectSheet"}));
    EXPECT_EQ(created, order);
}

// Only the edition that asks writes an empty "BaseDirectory" into its key
// when the value is missing, found catalogue or not; a stored value stays.
TEST(Startup, BaseDirectoryWrittenEmptyWhereTheEditionAsks)
{
    for (const EditionProfile* profile : {&QuillMarkProfile(), &QuillNotesProfile()}) {
        SCOPED_TRACE(profile->ProgramName.toStdString());
        QTemporaryDir dir;
        const QString program = dir.filePath("bin");
        QDir().mkpath(program);
        ScriptedMessages messages;
        const bool writes = profile->StartupWritesBaseDirectory;
        EXPECT_EQ(writes, profile == &QuillNotesProfile());
        {
            platform::SettingsKey key(dir.filePath("key.ini"));
            EXPECT_FALSE(FindInstallation(key, program, writes).has_value());
        }
        platform::SettingsKey key(dir.filePath("key.ini"));
        EXPECT_EQ(key.Contains("BaseDirectory"), writes);
        EXPECT_EQ(key.Value("BaseDirectory").toString(), QString());

        // With the catalogue now in the stored folder, the lookup succeeds and leaves the stored
        // value as it was.
        Touch(dir.filePath("Kestrin.mdb"));
        key.SetValue("BaseDirectory", dir.path());
        EXPECT_EQ(FindInstallation(key, program, writes), dir.path() + "/");
        EXPECT_EQ(key.Value("BaseDirectory").toString(), dir.path());
    }
}

// Each edition's start-up list, with the makers the program has: QuillNotes
// has no postal-code search and makes its label-sheet window; the places of
// the palette, the product-code searches and the remote-support window are
// kept without a maker.
TEST(Startup, EditionListsGiveTheOrder)
{
    const QStringList made{"fmDM", "fmMain", "fmSelectWork", "fmSelectSheet", "fmZipCode", "fmPreviewLabel"};
    const struct {
        const EditionProfile& Profile;
        QStringList Created;
        QStringList KeptPlaces;
    } cases[] = {
        {QuillMarkProfile(),
         {"fmDM", "fmMain", "fmSelectWork", "fmSelectSheet", "fmZipCode"},
         {"fmPosition", "fmFindCodeResult", "fmFindCode"}},
        {QuillNotesProfile(),
         {"fmDM", "fmMain", "fmSelectWork", "fmSelectSheet", "fmPreviewLabel"},
         {"fmPosition", "frmRemoteHelp"}},
    };
    for (const auto& c : cases) {
        QStringList order;
        std::map<QString, std::function<void()>> makers;
        for (const QString& name : made)
            makers[name] = [&order, name] { order << name; };
        // Names in the profile's list with no entry in makers become steps without Create.
        // Collecting them gives the kept places.
        const std::vector<StartupStep> steps = StartupStepsInOrder(c.Profile.StartupWindows, makers);
        QStringList kept;
        for (const StartupStep& step : steps)
            if (!step.Create)
                kept << step.ComponentName;
        // Created names and the makers' own record must both follow the profile's order.
        EXPECT_EQ(CreateStartupWindows(steps), c.Created);
        EXPECT_EQ(order, c.Created);
        EXPECT_EQ(kept, c.KeptPlaces);
    }
}

}  // namespace

#include "app/splash_window.h"

#include <QImage>
#include <QLabel>

namespace {

TEST(Splash, BorderlessPictureWithTheBuildLine)
{
    TfmSplash splash("Kestrin Quill Mark 6", "Quill Mark 6");
    EXPECT_EQ(splash.objectName(), "fmSplash");
    // The splash is 480 × 343 and frameless, with the build line right-aligned near its lower
    // right corner.
    EXPECT_EQ(splash.size(), QSize(480, 343));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.lbVersion->geometry(), QRect(336, 323, 134, 12));
    // The test program is none of the system's programs, so it has no version.
    EXPECT_EQ(splash.lbVersion->text(), "Build: unknown");
    EXPECT_EQ(splash.lbVersion->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_FALSE(splash.Label1->text().isEmpty());

    const QImage picture = splash.grab().toImage();
    // Two points near the top and bottom of the left side differ, so the background is not one
    // flat colour.
    EXPECT_NE(picture.pixelColor(10, 10), picture.pixelColor(10, 330));  // the gradient
}

// QuillNotes's splash has a one-pixel black frame round the picture.
TEST(Splash, FramedForTheEditionThatAsks)
{
    for (const EditionProfile* profile : {&QuillMarkProfile(), &QuillNotesProfile()}) {
        TfmSplash splash(profile->WindowCaption, profile->ApplicationTitle);
        splash.Framed = profile->SplashFramed;
        const QImage picture = splash.grab().toImage();
        // Corners and edge midpoints are black only when the profile asks for the frame. The pixel
        // just inside the left edge is never black, so the frame is one pixel wide.
        for (const QPoint edge : {QPoint(0, 0), QPoint(479, 171), QPoint(240, 342), QPoint(0, 200)})
            EXPECT_EQ(picture.pixelColor(edge) == Qt::black, profile->SplashFramed) << profile->ProgramName.toStdString();
        EXPECT_NE(picture.pixelColor(1, 200), QColor(Qt::black));
    }
}

}  // namespace
