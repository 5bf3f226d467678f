#include "app/main_window.h"
#include "app/sample_sheet.h"
#include "app/select_sheet_dialog.h"
#include "app/sheet_selection_proxy.h"

#include "catalogue_fixture.h"
#include "main_window_account.h"
#include "drawing/mc_data.h"
#include "mergedata/data_module.h"
#include "platform/settings_key.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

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
    for (const char* folder : {"Temp", "Image", "Template", "Help"})
        EXPECT_TRUE(QFileInfo(base + folder).isDir()) << folder;
    EXPECT_TRUE(QFileInfo(account.root.filePath("inst/ClipArt")).isDir());
    EXPECT_EQ(window->Documents.DesignFolder, account.root.filePath("home/Documents/Kestrin/Design/"));
    for (const char* folder : {"Address", "Data", "Design"})
        EXPECT_TRUE(QFileInfo(account.root.filePath("home/Documents/Kestrin/") + folder).isDir()) << folder;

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
        window->Settings.ShowView[4] = false;  // the ruler switched off
        window->Settings.PositionWindowLeft = 120;
        window->Recent.List("DesignFiles")->Add("/d/a.dgn");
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
    ASSERT_TRUE(window->SaveRecentFiles());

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
        auto window = account.Start();
        for (int i = 1; i <= 2; ++i)
            window->Recent.List("DesignFiles")->Add(QString("/d/design%1.dgn").arg(i));
        window->Recent.List("TemplateFiles")->Add("/t/봉투.dgt");
    }
    auto window = account.Start();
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
    EXPECT_EQ(entries, QStringList({"&1 design2.dgn", "&2 design1.dgn", "&10 봉투.dgt"}));
}

TEST(MainWindowCommands, FirstShowingOpensTheCommandLineDesignOrStartsOne)
{
    Account account;
    ScriptedMessages messages;
    QString design;
    {
        TmcDesigner other;
        ApplySampleSheet(other);
        design = account.root.filePath("start.dgn");
        ASSERT_TRUE(other.SaveDesignFile(design));
    }
    {
        auto window = account.Start();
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
    EXPECT_TRUE(window->Document().DesignFileName.isEmpty());  // asked once the window shows
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Document().IsUntitled());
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
        SheetSelectionProxy sheets;
        TfmMain window(account.environment, sheets, *account.dm);
        auto* dialog = new TfmSelectSheet(TestCatalogue::Connection, catalogue.BaseFolder(), &window.Designer, &window);
        sheets.SetTarget(dialog);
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

}  // namespace
