/*
 * Tests that the one main window, started through the test account under each edition profile,
 * shows or hides menus, commands, toolbar buttons and a status panel as that profile says. It also
 * checks the texts of the help commands and the fixed document mode. The edition without a data
 * side must take posted data requests without opening any dialog. The design open and save dialog
 * specs must take their filters and default suffix from the profile.
 */
#include "tests/app/main_window_account.h"

#include "app/font_toolbar.h"
#include "app/main_document.h"

#include "tests/support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

// Both editions run the one main window; what sets them apart comes from
// their profiles.

namespace {

// A missing menu counts as hidden; otherwise the menu's own action decides.
bool MenuShown(const TfmMain& window, const char* name)
{
    const auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
    return menu && menu->menuAction()->isVisible();
}

// One row of expectations per edition; the profile is held by reference to the object its profile
// function returns.
struct EditionCase {
    const EditionProfile& Profile;
    bool DataSide;
    bool TipsAndNews;
    const char* HomePage;
    const char* About;
    TDocumentMode Mode;
};

}  // namespace

TEST(EditionWindow, CommandsFollowTheProfile)
{
    // DataSide and TipsAndNews are opposite in the two rows, so each visibility check is tried
    // both ways.
    const EditionCase cases[] = {
        {QuillMarkProfile(), true, false, "Kestrin 홈페이지", "Kestrin Quill Mark 6 정보...", TDocumentMode::SingleDesign},
        {QuillNotesProfile(), false, true, "Kestrin 홈 페이지", "Kestrin Quill Notes 정보...", TDocumentMode::PerLabel},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.Profile.ProgramName.toStdString());
        Account account;
        // The profile is set before Start, which builds the window from this environment.
        account.environment.Profile = &c.Profile;
        auto window = account.Start();
        EXPECT_EQ(MenuShown(*window, "mnData"), c.DataSide);
        for (const char* name : {"ShowDataWindowCmd", "MC2DBarcodeCmd"})
            EXPECT_EQ(NamedCommand(*window, name)->isVisible(), c.DataSide) << name;
        // The merge-field tool exists in both; QuillNotes hides it.
        EXPECT_EQ(NamedCommand(*window, "MCDataCmd")->isVisible(), c.DataSide);
        // The messaging button is never shown.
        EXPECT_FALSE(NamedCommand(*window, "btnMsg")->isVisible());
        for (const char* name : {"ShowPvLabelWindowCmd", "ShowTipWindowCmd", "N37"})
            EXPECT_EQ(NamedCommand(*window, name)->isVisible(), c.TipsAndNews) << name;
        EXPECT_EQ(NamedCommand(*window, "Kestrin1")->text(), QString::fromUtf8(c.HomePage));
        EXPECT_EQ(NamedCommand(*window, "HelpAboutItem")->text(), QString::fromUtf8(c.About));
        // The tool bars: record and rotate buttons, line spacing, the record counter.
        const auto* basic = window->findChild<QToolBar*>(QStringLiteral("BasicToolbar"));
        for (const char* name : {"E2", "DataFirstCmd", "RotateCWCmd", "RotateCCWCmd"})
            EXPECT_EQ(basic->actions().contains(NamedCommand(*window, name)), c.DataSide) << name;
        // The line-spacing command sits on the font bar only with a data side, yet stays visible
        // in both editions; only where it appears differs.
        EXPECT_EQ(window->FontBar().actions().contains(NamedCommand(*window, "RowDistUpCmd")), c.DataSide);
        EXPECT_TRUE(NamedCommand(*window, "RowDistUpCmd")->isVisible());
        // isVisibleTo judges the panel relative to the window, so the check holds even though the
        // window itself is never shown.
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("StatusLinePanel1"))->isVisibleTo(window.get()), c.DataSide);
        // Both the forced and the current document mode must equal the profile's mode.
        EXPECT_EQ(window->Designer.Design().ForcedMode, c.Mode);
        EXPECT_EQ(window->Designer.Design().DocumentMode, c.Mode);
    }
}

TEST(EditionWindow, QuillNotesViewAndHelpCommands)
{
    Account account;
    account.environment.Profile = &QuillNotesProfile();
    auto window = account.Start();
    const QAction* pvLabel = NamedCommand(*window, "ShowPvLabelWindowCmd");
    const QAction* tip = NamedCommand(*window, "ShowTipWindowCmd");
    EXPECT_EQ(pvLabel->text(), QStringLiteral("라벨용지"));
    // The two view commands carry distinct integer data, 8 and 9, which the test pins.
    EXPECT_EQ(pvLabel->data().toInt(), 8);
    EXPECT_EQ(tip->text(), QStringLiteral("유용한 내용(Tip)"));
    EXPECT_EQ(tip->data().toInt(), 9);
    EXPECT_TRUE(pvLabel->isCheckable() && tip->isCheckable());
    EXPECT_EQ(NamedCommand(*window, "N37")->text(), QStringLiteral("Kestrin News"));
    const auto* view = window->findChild<QMenu*>(QStringLiteral("mnView"));
    const auto* help = window->findChild<QMenu*>(QStringLiteral("mnHelp"));
    // The menu's list holds non-const pointers, so the const pointer is cast back to match its
    // element type.
    EXPECT_TRUE(view->actions().contains(const_cast<QAction*>(tip)));
    EXPECT_TRUE(help->actions().contains(NamedCommand(*window, "N37")));
}

// The wizard's requests for a new or an opened data file are taken and
// ignored where there is no data side.
TEST(EditionWindow, QuillNotesIgnoresDataRequests)
{
    // Records each dialog the window shows, so an empty list after the events run means neither
    // request opened one.
    ScriptedDialogs dialogs;
    Account account;
    account.environment.Profile = &QuillNotesProfile();
    auto window = account.Start();
    window->PostNewDataCommand();
    window->PostOpenDataCommand();
    // The requests are posted, not run at once, so the event loop must run before the check for
    // them to be handled.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.Shown.isEmpty());
}

TEST(EditionWindow, DesignDialogsTakeTheEditionsFilters)
{
    const struct {
        const EditionProfile& Profile;
        const char* OpenFilterStart;
        const char* Extension;
    } cases[] = {
        {QuillMarkProfile(), "Kestrin Design File(*.dgn)|*.dgn|", "dgn"},
        {QuillNotesProfile(), "All Supported Files(*.dgn;*.dgm;*.dgt)|*.dgn;*.dgm;*.dgt|", "dgm"},
    };
    for (const auto& c : cases) {
        // The dialog specs come from the profile alone, so no window is needed here.
        const FileDialogSpec open = MainDocument::DesignOpenDialog(c.Profile);
        const FileDialogSpec save = MainDocument::DesignSaveDialog(c.Profile);
        EXPECT_TRUE(open.Filter.startsWith(QString::fromUtf8(c.OpenFilterStart))) << open.Filter.toStdString();
        EXPECT_EQ(save.DefaultSuffix, QString::fromLatin1(c.Extension));
        // The save filter's first entry names the edition's own extension, the same one given as
        // the default suffix.
        EXPECT_TRUE(save.Filter.startsWith(QStringLiteral("Kestrin Design File(*.") + QString::fromLatin1(c.Extension)));
    }
    EXPECT_EQ(QuillNotesProfile().SaveFilter,
              QStringLiteral("Kestrin Design File(*.dgm)|*.dgm|Kestrin Design Template File(*.dgt)|*.dgt"));
    EXPECT_EQ(QuillNotesProfile().HelpFileName, QStringLiteral("QuillNotes.chm"));
}
