/*
 * Tests the main window from start to close. Each test runs on an Account that gives the window a
 * temporary installation, home folder and settings key, while scripted messages, dialogs and
 * modals answer and record what would be shown. Starting creates the folders, the settings and the
 * file association; closing writes the view values, and a second Start on the same account reads
 * them back together with the recent lists. Other tests cover the reset command, stored folders
 * and printer values reaching the canvas, the File menu and its recent submenu, the first showing,
 * a failed association, and saves cut short by a file-size limit in a child run.
 */
#include "app/main_window.h"
#include "app/sample_sheet.h"
#include "app/select_sheet_dialog.h"
#include "app/sheet_selection_proxy.h"

#include "catalogue_fixture.h"
#include "main_window_account.h"
#include "drawing/mc_data.h"
#include "mergedata/data_module.h"
#include "platform/settings_key.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/write_failures.h"
#include "drawing/mc_label.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

TEST(MainWindowStart, FreshAccountGetsFoldersSettingsAndAssociation)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    const QString base = account.environment.BaseFolder;
    // Start creates these folders under the base folder, plus the ClipArt folder under the
    // installation.
    for (const char* folder : {"Temp", "Image", "Template", "Help"})
        EXPECT_TRUE(QFileInfo(base + folder).isDir()) << folder;
    EXPECT_TRUE(QFileInfo(account.root.filePath("inst/ClipArt")).isDir());
    EXPECT_EQ(window->Documents.DesignFolder, account.root.filePath("home/Documents/Kestrin/Design/"));
    for (const char* folder : {"Address", "Data", "Design"})
        EXPECT_TRUE(QFileInfo(account.root.filePath("home/Documents/Kestrin/") + folder).isDir()) << folder;

    // A fresh key receives the home path, the build and the undo limit, and a desktop entry is
    // written for the association.
    platform::SettingsKey key(account.environment.SettingsPath);
    EXPECT_EQ(key.Value("HomePath").toString(), account.root.filePath("inst/bin/"));
    EXPECT_EQ(key.Value("InstallBuild").toString(), "6.1.6.3");
    EXPECT_EQ(key.Value("MaxUndoLevel").toInt(), 100);
    EXPECT_TRUE(QFileInfo::exists(account.root.filePath("home/.local/share/applications/kestrin-quillmark.desktop")));

    EXPECT_EQ(window->objectName(), "fmMain");
    EXPECT_EQ(window->windowTitle(), "Kestrin Quill Mark 6");
    EXPECT_TRUE(window->Designer.TempFolder.startsWith(base + "Temp/QuillMark-"));
    EXPECT_EQ(window->ClipArtFolder, "");  // no clip-art source chosen yet
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(MainWindowStart, ClosingWritesTheViewValuesAndDestroyingTheRecentLists)
{
    Account account;
    ScriptedMessages messages;
    {
        auto window = account.Start();
        // ShowView index 4 is stored under ShowRuler, written as 0 on close.
        window->Settings.ShowView[4] = false;  // the ruler switched off
        window->Settings.PositionWindowLeft = 120;
        window->Recent.List("DesignFiles")->Add("/d/a.dgn");
        // The non-ASCII path checks that the recent list round-trips it unchanged.
        window->Recent.List("AddressFiles")->Add("/d/주소록.mdb");
        window->close();
    }
    platform::SettingsKey key(account.environment.SettingsPath);
    EXPECT_EQ(key.Value("ShowRuler").toInt(), 0);
    EXPECT_EQ(key.Value("PositionWindowLeft").toInt(), 120);

    auto again = account.Start();
    EXPECT_FALSE(again->Settings.ShowView[4]);
    EXPECT_EQ(again->Recent.List("DesignFiles")->Items(), QStringList({"/d/a.dgn"}));
    EXPECT_EQ(again->Recent.List("AddressFiles")->Items(), QStringList({"/d/주소록.mdb"}));
}

TEST(MainWindowStart, ResetClearsTheKeyOnlyWhenConfirmed)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    const QString path = account.environment.SettingsPath;
    window->Recent.List("DesignFiles")->Add("/d/a.dgn");
    // The recent lists are saved first, so the later check shows that the reset leaves their
    // separate file in place.
    ASSERT_TRUE(window->SaveRecentFiles());

    // Answering No keeps the key. Answering Yes deletes the settings file, and the second recorded
    // message is that confirmation question.
    messages.Answers = {MessageAnswer::No};
    window->mnDefaultRegClick();
    EXPECT_TRUE(QFileInfo::exists(path));

    messages.Answers = {MessageAnswer::Yes};
    window->mnDefaultRegClick();
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[1].Caption, "질의");
    EXPECT_TRUE(messages.Shown[1].Text.startsWith("QuillMark 6 의 환경정보를 초기화합니다."));
    EXPECT_TRUE(QFileInfo::exists(account.environment.RecentPath));  // the recent lists stay

    // Closing writes the view values into a new key; the next start writes
    // every other value with its default.
    window->Settings.ShowView[0] = false;
    window->FormClose();
    {
        platform::SettingsKey key(path);
        EXPECT_TRUE(key.Contains("ShowBasicToolbar"));
        EXPECT_FALSE(key.Contains("ActivePrinter"));
    }
    window.reset();
    auto again = account.Start();
    EXPECT_FALSE(again->Settings.ShowView[0]);
    platform::SettingsKey key(path);
    EXPECT_EQ(key.Value("ActivePrinter").toString(), "Printer1");
}

TEST(MainWindowStart, StoredFoldersAndPrinterProfileReachTheCanvas)
{
    Account account;
    ScriptedMessages messages;
    {
        // A design folder stored without a trailing slash comes back with one and is created. The
        // empty address path falls back to the Address folder under the documents. The margin
        // stored for the active printer, Printer2, becomes the canvas print offset. With
        // ClipArtDirGubun 2, the clip-art folder is the installation's ClipArt folder.
        platform::SettingsKey key(account.environment.SettingsPath);
        key.SetValue("DefaultDesignPath", account.root.filePath("shared/designs"));
        key.SetValue("DefaultAddressPath", "");
        key.SetValue("ActivePrinter", "Printer2");
        key.SetValue("Printer2_LeftMargin", 4.25);
        key.SetValue("ClipArtDirGubun", 2);
        ASSERT_TRUE(key.Flush());
    }
    auto window = account.Start();
    EXPECT_EQ(window->Documents.DesignFolder, account.root.filePath("shared/designs/"));
    EXPECT_TRUE(QFileInfo(window->Documents.DesignFolder).isDir());
    EXPECT_EQ(window->Documents.AddressFolder, account.root.filePath("home/Documents/Kestrin/Address/"));
    EXPECT_EQ(window->Designer.Design().PrintOffsetLeft, 4.25L);
    EXPECT_EQ(window->ClipArtFolder, account.root.filePath("inst/ClipArt/"));
    EXPECT_EQ(window->Designer.ClipArtFolder, window->ClipArtFolder);
}

}  // namespace

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

TEST(MainWindowCommands, FileMenuAndRecentSubmenu)
{
    Account account;
    ScriptedMessages messages;
    {
        // Recent lists filled in a first window are written when it is destroyed, so the second
        // window builds its submenu from the stored lists.
        auto window = account.Start();
        for (int i = 1; i <= 2; ++i)
            window->Recent.List("DesignFiles")->Add(QString("/d/design%1.dgn").arg(i));
        window->Recent.List("TemplateFiles")->Add("/t/봉투.dgt");
    }
    auto window = account.Start();
    // Each row gives an action name, its text with the & accelerator, and its shortcut; an empty
    // key sequence means no shortcut.
    const struct {
        const char* name;
        const char* text;
        QKeySequence key;
    } items[] = {
        {"FileNewCmd", "새로 만들기(&N)...", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"FileOpenCmd", "열기(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnFileClose", "닫기(&C)", {}},
        {"FileSaveCmd", "저장(&S)", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"FileSaveAsCmd", "다른 이름으로 저장(&A)...", {}},
        {"EditFileToClip", "클립파일 열기...", {}},
        {"EditClipToFile", "클립파일 저장...", {}},
        {"FileNewWorkCmd", "마법사(&W)...", {}},
        {"FilePrintCmd", "인쇄(&P)...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnDefaultReg", "환경 설정 초기화", {}},
        {"FileExitCmd", "끝내기(&X)", QKeySequence(Qt::ALT | Qt::Key_X)},
    };
    for (const auto& item : items) {
        QAction* action = NamedCommand(*window, item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.text)) << item.name;
        EXPECT_EQ(action->shortcut(), item.key) << item.name;
    }
    // No design yet: the design commands wait.
    EXPECT_FALSE(window->Command("FileSaveAsCmd")->isEnabled());
    EXPECT_TRUE(window->Command("FileOpenCmd")->isEnabled());

    auto* recentMenu = window->findChild<QMenu*>("mnMRUDesign");
    ASSERT_NE(recentMenu, nullptr);
    QStringList entries;
    for (QAction* action : recentMenu->actions())
        entries << action->text();
    // Design entries are numbered from 1 with the newest first, so design2, added last, is &1. The
    // template list starts its numbers at 10, giving &10.
    EXPECT_EQ(entries, QStringList({"&1 design2.dgn", "&2 design1.dgn", "&10 봉투.dgt"}));
}

TEST(MainWindowCommands, FirstShowingOpensTheCommandLineDesignOrStartsOne)
{
    Account account;
    ScriptedMessages messages;
    QString design;
    {
        // A separate designer saves a sample design to start.dgn and is gone before the window
        // starts.
        TmcDesigner other;
        ApplySampleSheet(other);
        design = account.root.filePath("start.dgn");
        ASSERT_TRUE(other.SaveDesignFile(design));
    }
    {
        auto window = account.Start();
        // With a file argument, FormShow opens that file at once. The title carries the file name,
        // and Save stays disabled because the opened design is unmodified.
        window->SetCommandLine({"QuillMark", design});
        window->FormShow();
        EXPECT_EQ(window->Document().DesignFileName, design);
        EXPECT_EQ(window->windowTitle(), "Kestrin Quill Mark 6 [start.dgn]");
        EXPECT_TRUE(window->Command("FileSaveAsCmd")->isEnabled());
        EXPECT_FALSE(window->Command("FileSaveCmd")->isEnabled());
    }
    auto window = account.Start();
    window->SetCommandLine({"QuillMark"});
    window->FormShow();
    // Without an argument, no design exists right after FormShow; processEvents then runs the
    // queued step that makes an untitled one.
    EXPECT_TRUE(window->Document().DesignFileName.isEmpty());  // asked once the window shows
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Document().IsUntitled());
    // The design opened in the first run is in the recent list read at this start.
    EXPECT_EQ(window->Recent.List("DesignFiles")->Items(), QStringList({design}));  // from the first run
}

// The program's order: the window takes the catalogue before its dialog is
// made, then shows the default sheet or asks for one.
TEST(MainWindowCommands, FirstShowingTakesTheDefaultSheetOrAsksTheCatalogue)
{
    TestCatalogue catalogue;
    catalogue.OpenShipped();
    ScriptedMessages messages;
    ScriptedModals modals;
    // Each pass gets a fresh Account, so the default-sheet settings of the first pass never reach
    // the second.
    for (const bool withDefault : {true, false}) {
        SCOPED_TRACE(withDefault ? "default sheet" : "asked");
        Account account;
        if (withDefault) {
            platform::SettingsKey key(account.environment.SettingsPath);
            key.SetValue("DefaultSheetComp", "Kestrin");
            key.SetValue("DefaultSheetType", "명함");
            key.SetValue("DefaultSheetCode", "KS-BC10");
            ASSERT_TRUE(key.Flush());
        }
        // The window is built with the proxy before the dialog exists, and SetTarget links the
        // proxy to the dialog afterwards.
        SheetSelectionProxy sheets;
        TfmMain window(account.environment, sheets, *account.dm);
        // The window is the dialog's parent, so the dialog goes away with the window at the end of
        // each pass.
        auto* dialog = new TfmSelectSheet(TestCatalogue::Connection, catalogue.BaseFolder(), &window.Designer, &window);
        sheets.SetTarget(dialog);
        // When asked, the script locates KS-R24 in the catalogue and accepts it, so the sheet's
        // product code shows which path was taken.
        modals.Scripts["fmSelectSheet"] = [dialog](QDialog&) {
            dialog->LocateSheet("Kestrin", "원형 라벨", "KS-R24");
            dialog->findChild<QPushButton*>("btnOK")->click();
        };
        modals.Shown.clear();
        window.FormShow();
        QCoreApplication::processEvents();
        EXPECT_EQ(modals.Shown, withDefault ? QStringList() : QStringList({"fmSelectSheet"}));
        EXPECT_EQ(window.windowTitle(), "Kestrin Quill Mark 6 [새 디자인.dgn]");
        EXPECT_EQ(window.Designer.Sheet().ProductCode, withDefault ? "KS-BC10" : "KS-R24");
        EXPECT_TRUE(window.Designer.Sheet().Visible());
        EXPECT_TRUE(window.Command("FileSaveAsCmd")->isEnabled());
    }
}

// The file association that cannot be written is told, with why, and the
// program starts all the same.
TEST(MainWindowStart, AnAssociationThatCannotBeWrittenIsToldAndTheStartGoesOn)
{
    Account account;
    ScriptedMessages messages;
    // A plain file at the applications path makes creating that folder fail.
    const QString applications = account.environment.DataHome + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(account.environment.DataHome));
    QFile blocker(applications);  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto window = account.Start();
    // The message names the path twice: once as the folder that could not be made, once as the
    // file found there.
    EXPECT_EQ(messages.Texts(),
              QStringList{QStringLiteral("디자인 파일을 이 프로그램에 연결하지 못했습니다.\n'%1' 폴더를 만들지 "
                                         "못했습니다. '%1'은(는) 폴더가 아니라 파일입니다.")
                              .arg(applications)});
    ASSERT_FALSE(messages.Shown.empty());
    EXPECT_EQ(messages.Shown.front().Caption, kCaptionWarning);
    EXPECT_NE(window, nullptr);
}

// A save that does not fit, past a file-size limit as on a nearly full disk,
// through the window's own commands: save (Ctrl+S), save as a template and
// save the selection as a clip file. An error box names the file and the
// limit, the design stays modified with its save command enabled, nothing
// says it was saved, and the file is the one saved before, whole. The
// contents lie either side of 16 KB.
TEST(MainWindowCommands, ASaveThatDoesNotFitIsToldAndTheDesignStaysModified)
{
    // Each row first saves a short design, or a clip file, in the normal way. It then grows the
    // text and repeats the save in a child run that caps the file size, and compares the messages
    // and window state reported from there.
    Account account;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    auto window = account.Start();
    // Makes count letters cycling from a to z; for example, text(28) is the alphabet followed by
    // "ab".
    const auto text = [](int count) {
        QString made;
        for (int i = 0; i < count; ++i)
            made += QChar(u'a' + i % 26);
        return made;
    };
    // Reads a whole file, or gives an empty array when the file cannot be opened.
    const auto bytesOf = [](const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const struct {
        const char* command;
        const char* file;
        int characters;
        qint64 limit;
        // The Save As rows are asked whether to overwrite, because the first save already made the
        // file; Yes is the scripted answer.
        const char* asked;  // the question before the error box, or none
    } rows[] = {
        {"FileSaveCmd", "큰 글.dgn", 10'000, 8'192, nullptr},
        {"FileSaveCmd", "큰 글.dgn", 20'000, 16'384, nullptr},
        {"FileSaveAsCmd", "서식.dgt", 10'000, 8'192, "'서식.dgt' 파일이 이미 존재합니다. 덮어쓰시겠습니까?"},
        {"FileSaveAsCmd", "서식.dgt", 20'000, 16'384, "'서식.dgt' 파일이 이미 존재합니다. 덮어쓰시겠습니까?"},
        {"EditClipToFile", "글.clp", 10'000, 8'192, nullptr},
        {"EditClipToFile", "글.clp", 20'000, 16'384, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.command << ", " << row.characters << " characters, limit " << row.limit);
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromUtf8(row.file));
        // Clip rows save the design under another name first, then the selected label as the clip
        // file, so dialogs.Answers lists the two paths in that order.
        const bool clip = qstrcmp(row.command, "EditClipToFile") == 0;
        // The file as saved before: a design of one short text, or that
        // text as a clip file.
        window->Document().StartNewDesign();
        auto* label = dynamic_cast<TMCLabel*>(window->Designer.CreateObjectAt(otLabel, QRect(20, 150, 100, 15), true));
        ASSERT_NE(label, nullptr);
        label->SetCaption(QStringLiteral("옛 글"));
        dialogs.Answers = {file};
        if (clip) {
            ASSERT_TRUE(window->Command("FileSaveAsCmd")->isEnabled());
            dialogs.Answers = {folder.filePath(QStringLiteral("디자인.dgn")), file};
            ASSERT_TRUE(window->Document().FileSaveAs());
            window->Designer.ClearSelection();
            window->Designer.SelectObject(*label);
            ASSERT_TRUE(window->Command("EditClipToFile")->isEnabled());
            window->Command("EditClipToFile")->trigger();
        } else {
            ASSERT_TRUE(window->Document().FileSaveAs());
        }
        ASSERT_TRUE(messages.Shown.empty()) << messages.Texts().join(u'\n').toStdString();
        const QByteArray before = bytesOf(file);
        ASSERT_FALSE(before.isEmpty());
        // Snapshot of the folder listing, to show that the failed save leaves no extra file.
        const QStringList entries = FolderFiles(folder.path());
        // Then the text grows.
        label->SetCaption(text(row.characters));
        // The design is marked modified so that Save is enabled for the grown text.
        window->Designer.SetModified(true);
        ASSERT_TRUE(window->Command("FileSaveCmd")->isEnabled());
        ASSERT_TRUE(NamedCommand(*window, row.command)->isEnabled());
        dialogs.Answers = {file};
        messages.Answers = {MessageAnswer::Yes};
        // The design name is recorded to show that the failed save does not change it.
        const QString designName = window->Document().DesignFileName;

        // The command runs in a child with the file size capped at row.limit. The window's state
        // is seen only there, so the lambda returns the messages as caption|text lines plus a
        // summary of the modified flag, the Save state and the design name.
        const ChildResult result = RunInChild({.FileSize = row.limit, .ReadOnlyFolder = {}}, [&] {
            NamedCommand(*window, row.command)->trigger();
            QStringList told;
            for (const ShownMessage& shown : messages.Shown)
                told << shown.Caption + u'|' + shown.Text;
            // arg formats a bool as 1 or 0, so the expected summary reads "modified 1, save 1".
            return told.join(u'\n') + QStringLiteral("\nmodified %1, save %2, named %3")
                                          .arg(window->Designer.Modified())
                                          .arg(window->Command("FileSaveCmd")->isEnabled())
                                          .arg(window->Document().DesignFileName);
        });

        // Text holds the child's report only when the child ran the lambda to its end.
        ASSERT_TRUE(result.Finished);
        QStringList expected;
        if (row.asked != nullptr)
            expected << kCaptionQuestion + u'|' + QString::fromUtf8(row.asked);
        expected << kCaptionError + QStringLiteral("|'%1' 파일을 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.").arg(file);
        expected << QStringLiteral("modified 1, save 1, named %1").arg(designName);
        EXPECT_EQ(result.Text, expected.join(u'\n'));
        // The file keeps its earlier bytes exactly, and reading it back yields the one label with
        // its old caption.
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(FolderFiles(folder.path()), entries) << "nothing beside it";
        TmcDesigner reader;
        ASSERT_TRUE(clip ? reader.LoadClipFile(file, false) : reader.LoadDesignFile(file));
        ASSERT_EQ(reader.GetObjectCount(), 1);
        EXPECT_EQ(dynamic_cast<TMCLabel&>(reader.Object(0)).Caption(), QStringLiteral("옛 글"));
        // Clears the modified flag before the next row starts a new design.
        window->Designer.SetModified(false);
    }
}

}  // namespace
