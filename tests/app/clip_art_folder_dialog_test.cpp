// "클립아트 경로 설정": the three sources, the checks that keep the dialog
// open, and the choice stored and handed to the canvas through the main
// window's command and the clip-art tool.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/clip_art_folder_dialog.h"
#include "app/folder_edit.h"
#include "app/settings_dialogs.h"
#include "drawing/image_properties.h"
#include "drawing/mc_image.h"
#include "platform/settings_key.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Clicks the radio button whose object name is given, which lets the checked source change and
// fire its handlers. The name must match one of the dialog's buttons: rbCdrom, rbProgramDrive or
// rbDirectPath.
void choose(const QDialog& dialog, const char* source)
{
    dialog.findChild<QRadioButton*>(QLatin1String(source))->click();
}

// Puts text into the dialog's folder edit through FolderEdit::SetText. The edit may be disabled
// for the chosen source, and the cases still set it, so they can show that the text is ignored
// there.
void typeFolder(const QDialog& dialog, const QString& folder)
{
    dialog.findChild<FolderEdit*>(QStringLiteral("deDirectPath"))->SetText(folder);
}

void pressOk(const QDialog& dialog)
{
    dialog.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
}

// SetUp gives disc a ClipArt subfolder, so disc's path with a trailing slash counts as a drive
// that holds clip art. Folder has no such subfolder, so it serves as a drive without clip art and
// as a plain folder to type in. Messages records every box and keeps it from blocking.
class ClipArtFolderDialog : public testing::Test {
protected:
    void SetUp() override { QDir(disc.path()).mkpath(QStringLiteral("ClipArt")); }

    QTemporaryDir disc, folder;
    ScriptedMessages messages;
};

// Each case builds a fresh dialog from its disc list, picks a source, types a folder and presses
// OK. An empty message means the dialog must accept with the given mode and folder. Otherwise
// exactly one info box with that text must appear, and the dialog must still be visible.
TEST_F(ClipArtFolderDialog, OkChecksTheSourceAndStaysOpenWhenItIsNotThere)
{
    const QString discMount = disc.path() + u'/';
    const QString noClipArt = folder.path() + u'/';
    struct Case {
        QStringList discs;
        const char* source;
        QString typed;
        QString message;  // empty: accepted
        ClipArtSource given;
    };
    // The CD-ROM source is refused with no disc and with a disc lacking ClipArt, and gives mode 1
    // with the mount for a disc that has it. The direct path is refused for spaces alone, so the
    // text is trimmed, and for a missing folder; an existing folder gives mode 3 with the text as
    // typed. The program drive gives mode 2 with an empty folder whatever was typed.
    const Case cases[] = {
        {{}, "rbCdrom", {}, "유효한 CD-ROM 경로가 아니거나 해당드라이브에 Kestrin 설치CD가 들어있지 않습니다.", {}},
        {{noClipArt}, "rbCdrom", {}, "유효한 CD-ROM 경로가 아니거나 해당드라이브에 Kestrin 설치CD가 들어있지 않습니다.", {}},
        {{discMount}, "rbCdrom", {}, {}, {1, discMount}},
        {{}, "rbDirectPath", "   ", "클립아트 경로가 입력되지 않았습니다.", {}},
        {{}, "rbDirectPath", folder.filePath("gone"), "유효한 경로가 아닙니다. 입력된 내용을 확인하세요.", {}},
        {{}, "rbDirectPath", folder.path(), {}, {3, folder.path()}},
        {{}, "rbProgramDrive", "ignored", {}, {2, {}}},
    };
    for (const Case& c : cases) {
        // Cleared per case so the size check counts only this case's boxes.
        messages.Shown.clear();
        TfmClipArtDir dialog(c.discs);
        dialog.show();
        choose(dialog, c.source);
        typeFolder(dialog, c.typed);
        pressOk(dialog);
        const std::string name = std::string(c.source) + " " + c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.Shown.empty()) << name;
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << name;
            EXPECT_EQ(dialog.Source().Mode, c.given.Mode) << name;
            EXPECT_EQ(dialog.Source().Dir, c.given.Dir) << name;
        } else {
            ASSERT_EQ(messages.Shown.size(), 1u) << name;
            EXPECT_EQ(messages.Shown[0].Caption, kCaptionInfo);
            EXPECT_EQ(messages.Shown[0].Text, c.message) << name;
            EXPECT_TRUE(dialog.isVisible()) << name << ": stays open";
        }
    }
}

// SetSource must check the matching button and enable only the controls of that source. The drive
// list is enabled only for CD-ROM, whether mode is 0 or 1, and the folder edit only for the direct
// path.
TEST_F(ClipArtFolderDialog, IsFilledBySourceAndEnablesWhatBelongsToIt)
{
    const QStringList discs{QStringLiteral("/media/a/"), QStringLiteral("/media/b/")};
    TfmClipArtDir dialog(discs);
    auto* drive = dialog.findChild<QComboBox*>(QStringLiteral("cbDrive"));
    auto* path = dialog.findChild<FolderEdit*>(QStringLiteral("deDirectPath"));
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("rbCdrom"))->isChecked()) << "by default";
    // Without SetSource the first disc in the list is selected.
    EXPECT_EQ(drive->currentIndex(), 0);
    const struct {
        int mode;
        QString folder;
        const char* checked;
        bool driveOn, pathOn;
    } cases[] = {
        {0, {}, "rbCdrom", true, false},
        {1, "/media/b/ClipArt/", "rbCdrom", true, false},
        {2, "/opt/ClipArt/", "rbProgramDrive", false, false},
        {3, "/srv/art", "rbDirectPath", false, true},
    };
    for (const auto& c : cases) {
        dialog.SetSource(c.mode, c.folder);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QLatin1String(c.checked))->isChecked()) << c.mode;
        EXPECT_EQ(drive->isEnabled(), c.driveOn) << c.mode;
        EXPECT_EQ(path->isEnabled(), c.pathOn) << c.mode;
    }
    // Mode 1 with "/media/b/ClipArt/" selected the drive "/media/b/", the folder without its
    // ClipArt tail. Modes 2 and 3 then left that selection alone, and mode 3's folder stayed in
    // the edit.
    EXPECT_EQ(drive->currentText(), QStringLiteral("/media/b/"));
    EXPECT_EQ(path->Text(), QStringLiteral("/srv/art"));

    // The folder picker starts at the typed folder and replaces it.
    ScriptedDialogs files;
    // ScriptedDialogs answers the folder picker with folder's path and records its caption in
    // Shown and its starting folder in Starts.
    files.Answers = {folder.path()};
    path->Button().click();
    EXPECT_EQ(files.Shown, QStringList{"클립아트 경로:"});
    EXPECT_EQ(files.Starts, QStringList{"/srv/art"});
    EXPECT_EQ(path->Text(), folder.path());
}

// SetUp starts the main window with a new design. ClipArtCommand registers a script for the modal
// named fmClipArtDir, then triggers the mnClipArtDir command, so the script runs while the dialog
// is modal.
class ClipArtCommand : public testing::Test {
protected:
    void SetUp() override
    {
        window = account.Start();
        window->Document().StartNewDesign();
    }
    void clipArtCommand(const std::function<void(QDialog&)>& edit)
    {
        modals.Scripts[QStringLiteral("fmClipArtDir")] = edit;
        window->Command("mnClipArtDir")->trigger();
    }
    // Reads the account's own settings file, so the checks see what was written to disk rather
    // than the window's memory.
    platform::SettingsKey key() const { return platform::SettingsKey(account.environment.SettingsPath); }

    Account account;
    ScriptedMessages messages;
    ScriptedModals modals;
    QTemporaryDir art;
    std::unique_ptr<TfmMain> window;
};

TEST_F(ClipArtCommand, AChosenFolderIsStoredAndTheClipArtToolOpensThere)
{
    clipArtCommand([&](QDialog& dialog) {
        choose(dialog, "rbDirectPath");
        typeFolder(dialog, art.path());
        pressOk(dialog);
    });
    // The direct path is stored as mode 3 with its folder, both on disk and in the window's
    // settings and ClipArtFolder.
    EXPECT_EQ(key().Value("ClipArtDirGubun").toInt(), 3);
    EXPECT_EQ(key().Value("ClipArtDir").toString(), art.path());
    EXPECT_EQ(window->Settings.ClipArtSourceMode, 3);
    EXPECT_EQ(window->ClipArtFolder, art.path());

    // Drawing clip art now starts its file dialog in that folder.
    QString startedIn;
    // The hook records where the picture dialog would start and returns false, so nothing is
    // picked. Set({}) afterwards removes the hook.
    OpenPictureDialog::Set([&](OpenPictureRequest& request) {
        startedIn = request.InitialFolder;
        return false;
    });
    std::unique_ptr<TMCGraphic> clipArt = window->Designer.CreateObject(otClipArt);
    clipArt->EditProperties(TEditMode::JustDrawn);
    OpenPictureDialog::Set({});
    EXPECT_EQ(startedIn, art.path());

    // Reopened, it shows the folder; the program drive then stores 2 and no
    // folder.
    clipArtCommand([&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<FolderEdit*>(QStringLiteral("deDirectPath"))->Text(), art.path());
        choose(dialog, "rbProgramDrive");
        pressOk(dialog);
    });
    EXPECT_EQ(key().Value("ClipArtDirGubun").toInt(), 2);
    EXPECT_EQ(key().Value("ClipArtDir").toString(), QString());
    // For mode 2 the folder is derived from the install location as inst/ClipArt/ with a trailing
    // slash, and the designer is given the same folder.
    EXPECT_EQ(window->ClipArtFolder, account.root.filePath("inst/ClipArt/"));
    EXPECT_EQ(window->Designer.ClipArtFolder, window->ClipArtFolder);
}

// Picking the clip-art tool while no source is set opens the folder dialog first. Choosing the
// program drive there lets the tool stay selected.
TEST_F(ClipArtCommand, TheClipArtToolWithoutASourceOpensTheDialog)
{
    modals.Scripts[QStringLiteral("fmClipArtDir")] = [](QDialog& dialog) {
        choose(dialog, "rbProgramDrive");
        pressOk(dialog);
    };
    window->DrawToolSelected(*window->Command("MCClipartCmd"));
    EXPECT_EQ(modals.Shown, QStringList{"fmClipArtDir"});
    EXPECT_EQ(window->Designer.DrawObjectType, otClipArt) << "the program drive's folder is there";
}

TEST_F(ClipArtCommand, CancelAndAnUnwritableFile)
{
    clipArtCommand([&](QDialog& dialog) {
        choose(dialog, "rbProgramDrive");
        dialog.reject();
    });
    // Rejecting the dialog leaves mode 0 both in memory and in the file.
    EXPECT_EQ(window->Settings.ClipArtSourceMode, 0);
    EXPECT_EQ(key().Value("ClipArtDirGubun").toInt(), 0);

    // Once the settings file cannot be written, the new mode is still applied in memory, and the
    // failure shows exactly one error box.
    BlockSettingsFile(account);
    clipArtCommand([&](QDialog& dialog) {
        choose(dialog, "rbProgramDrive");
        pressOk(dialog);
    });
    EXPECT_EQ(window->Settings.ClipArtSourceMode, 2) << "applied all the same";
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, kCaptionError);
}

}  // namespace
