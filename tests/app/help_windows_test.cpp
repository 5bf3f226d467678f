// The about box, the remote-support window and the messaging notice, opened
// from the main window's commands; no browser or mail program starts.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/dialog_children.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/about_dialog.h"
#include "app/remote_help_window.h"
#include "mergedata/data_module.h"
#include "platform/settings_key.h"
#include "shell/inter_link.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records the addresses links open instead of opening them.
class OpenedUrls {
public:
    // Installs a process-wide opener that records each address and returns true as if a program
    // had opened it; the destructor installs an empty one, so the hook lasts only for this
    // object's scope.
    OpenedUrls()
    {
        TInterLink::SetUrlOpener([this](const QUrl& url) { urls << url.toString(); return true; });
    }
    ~OpenedUrls() { TInterLink::SetUrlOpener({}); }
    QStringList urls;
};

// An account whose installation has the shipped catalogue, connected.
struct ConnectedAccount : Account {
    // EXPECT rather than ASSERT, since fatal gtest assertions need a void function and cannot stop
    // a constructor.
    ConnectedAccount()
    {
        EXPECT_TRUE(OpenCatalogue());
    }
    void Execute(const QString& statement)
    {
        // Runs on the catalogue connection, so a statement changes what the about box reads.
        QSqlQuery query(QSqlDatabase::database(TfmDM::connKestrin));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    // The installation's service mail address, which the about box links.
    void StoreServiceMail()
    {
        // Writes the service mail to the installation's settings; Flush must succeed before the
        // window starts.
        platform::SettingsKey key(environment.SettingsPath);
        key.SetValue(QStringLiteral("ServiceMailAddress"), QStringLiteral("help@kestrin.example"));
        EXPECT_TRUE(key.Flush());
    }
};

TEST(AboutBox, ShowsTheBuildAndTheCataloguesVersion)
{
    // The empty statement leaves the About table as shipped, the UPDATE changes its version value,
    // and the DELETE empties it, leaving " - " with nothing after.
    const struct {
        const char* statement;  // what the catalogue's About table goes through first
        const char* dbVersion;
    } cases[] = {
        {"", " - DB 1.0"},
        {"UPDATE About SET DESCRIPTION = '1.0' WHERE ITEM = '버전'", " - 1.0"},
        {"DELETE FROM About", " - "},
    };
    // Each case builds a fresh account, so one statement never carries into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        ScriptedMessages messages;
        ConnectedAccount account;
        if (*c.statement)
            account.Execute(QString::fromUtf8(c.statement));
        auto window = account.Start();
        ScriptedModals modals;
        modals.Scripts[QStringLiteral("fmAbout")] = [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About..."));
            EXPECT_EQ(child<QLabel>(dialog, "lbVersion").text(), QStringLiteral("Build: 6.1.6.3"));
            EXPECT_EQ(child<QLabel>(dialog, "lbDBVersion").text(), QString::fromUtf8(c.dbVersion));
            const QColor grey = child<QLabel>(dialog, "lbDBVersion").palette().color(QPalette::WindowText);
            EXPECT_EQ(grey, QColor(Qt::gray));
        };
        // Opened through the main window's command; the script checks the box while it is shown.
        window->Command("HelpAboutItem")->trigger();
        EXPECT_EQ(modals.Shown, QStringList{"fmAbout"});
    }
}

TEST(AboutBox, PageCarriesTheMakersLinksAndClosesWithCancel)
{
    ScriptedMessages messages;
    ConnectedAccount account;
    account.StoreServiceMail();
    auto window = account.Start();
    OpenedUrls opened;
    ScriptedModals modals;
    QList<int> results;
    // One script serves both showings: results is empty only the first time, so the first closes
    // with Escape and the second with btnClose, both Rejected.
    modals.Scripts[QStringLiteral("fmAbout")] = [&](QDialog& dialog) {
        const auto& pages = child<QTabWidget>(dialog, "PageControl1");
        EXPECT_EQ(pages.count(), 1);
        EXPECT_EQ(pages.tabText(0), QStringLiteral("Quill Mark 6"));
        EXPECT_EQ(pages.currentIndex(), 0);
        auto& home = child<TInterLink>(dialog, "InterLink1");
        auto& mail = child<TInterLink>(dialog, "InterLink2");
        EXPECT_EQ(home.text(), QStringLiteral("https://www.kestrin.example/"));
        EXPECT_EQ(home.toolTip(), QStringLiteral("Home Page"));
        EXPECT_EQ(mail.text(), QStringLiteral("help@kestrin.example"));
        EXPECT_EQ(mail.toolTip(), QStringLiteral("E-Mail"));
        // Each showing clicks the mail link once, so two mailto addresses are recorded.
        QTest::mouseClick(&mail, Qt::LeftButton);
        if (results.isEmpty())
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            child<QPushButton>(dialog, "btnClose").click();
        EXPECT_FALSE(dialog.isVisible());
        results << dialog.result();
    };
    window->Command("HelpAboutItem")->trigger();
    window->Command("HelpAboutItem")->trigger();
    EXPECT_EQ(results, (QList<int>{QDialog::Rejected, QDialog::Rejected}));
    EXPECT_EQ(opened.urls, QStringList(2, QStringLiteral("mailto:help@kestrin.example")));
}

// The second edition's main window opens the same about box, under its own
// page caption, and the same remote-support window.
TEST(AboutBox, SecondEditionHasItsOwnPageCaption)
{
    ScriptedMessages messages;
    ConnectedAccount account;
    // Switching the profile before Start makes the main window the second edition's.
    account.environment.Profile = &QuillNotesProfile();
    auto window = account.Start();
    OpenedUrls opened;
    ScriptedModals modals;
    modals.Scripts[QStringLiteral("fmAbout")] = [](QDialog& dialog) {
        EXPECT_EQ(child<QTabWidget>(dialog, "PageControl1").tabText(0), QStringLiteral("Quill Notes"));
    };
    window->Command("HelpAboutItem")->trigger();
    // The remote-help window opens its support page as it shows, so one address is recorded though
    // no link is clicked.
    window->Command("mnRemoteHelp")->trigger();
    EXPECT_EQ(modals.Shown, (QStringList{"fmAbout", "frmRemoteHelp"}));
    EXPECT_EQ(opened.urls, QStringList{"https://www.kestrin.example/remote/"});
}

// New link labels start with the installation's default address, which the
// main window gives them when it is made.
TEST(LinkLabels, StartWithTheInstallationsDefaultAddress)
{
    ScriptedMessages messages;
    Account account;
    platform::SettingsKey key(account.environment.SettingsPath);
    key.SetValue(QStringLiteral("DefaultLinkAddress"), QStringLiteral("https://start.kestrin.example/"));
    ASSERT_TRUE(key.Flush());
    auto window = account.Start();
    EXPECT_EQ(TInterLink().LinkAddress(), QStringLiteral("https://start.kestrin.example/"));
    // The default is process-wide, so it is put back to kDefaultLinkAddress to keep it from
    // carrying into later tests.
    TInterLink::SetDefaultLinkAddress(kDefaultLinkAddress);
}

// Every address the designer opens through the desktop, when nothing there
// takes it, is told with the address: the home page command, the remote
// support page and the about box's two links.
TEST(LinkLabels, AnAddressNoProgramOpenedIsToldWithIt)
{
    ScriptedMessages messages;
    ConnectedAccount account;
    account.StoreServiceMail();
    auto window = account.Start();
    // Every open now fails, as when no program takes the address, so each place must warn.
    TInterLink::SetUrlOpener([](const QUrl&) { return false; });
    ScriptedModals modals;
    // Returns a closure that installs an about-box script clicking the named link and then
    // triggers the about command.
    const auto clickInAbout = [&](const char* link) {
        return [&modals, &window, link] {
            modals.Scripts[QStringLiteral("fmAbout")] = [link](QDialog& dialog) {
                QTest::mouseClick(&child<TInterLink>(dialog, link), Qt::LeftButton);
            };
            window->Command("HelpAboutItem")->trigger();
        };
    };
    const struct {
        const char* place;
        std::function<void()> open;
        const char* address;
    } cases[] = {
        {"도움말 > Kestrin 홈페이지", [&] { window->Command("Kestrin1")->trigger(); }, "https://www.kestrin.example/"},
        {"1:1원격 고객지원", [&] { window->Command("mnRemoteHelp")->trigger(); }, "https://www.kestrin.example/remote/"},
        {"about box, home page", clickInAbout("InterLink1"), "https://www.kestrin.example/"},
        {"about box, mail", clickInAbout("InterLink2"), "help@kestrin.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        messages.Shown.clear();
        c.open();
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Warning);
        EXPECT_TRUE(messages.Shown[0].Text.contains(QStringLiteral("시작할 수 없습니다")));
        // The warning's last line is the bare address; for the mail link that is the mail address
        // without a mailto prefix.
        EXPECT_TRUE(messages.Shown[0].Text.endsWith(u'\n' + QString::fromUtf8(c.address)))
            << messages.Shown[0].Text.toStdString();
    }
    // Clears the failing opener so later tests do not inherit it.
    TInterLink::SetUrlOpener({});
}

// Which pictures of the guide show, by number.
QList<int> shownPictures(const TfrmRemoteHelp& window)
{
    // Numbers are 1-based over Images[0] to Images[8]; a hidden image is left out.
    QList<int> shown;
    for (int i = 0; i < 9; ++i)
        if (window.Images[i]->isVisible())
            shown << i + 1;
    return shown;
}

TEST(RemoteHelp, OpensTheSupportPageAndFollowsTheStepLinks)
{
    ScriptedMessages messages;
    Account account;
    auto window = account.Start();
    OpenedUrls opened;
    ScriptedModals modals;
    modals.Scripts[QStringLiteral("frmRemoteHelp")] = [&](QDialog& dialog) {
        auto& remote = static_cast<TfrmRemoteHelp&>(dialog);
        EXPECT_EQ(remote.windowTitle(), QStringLiteral("1:1원격 고객지원"));
        // On showing, only picture 1 is visible and the support page has been opened once.
        EXPECT_EQ(shownPictures(remote), QList<int>{1});
        EXPECT_EQ(opened.urls, QStringList{"https://www.kestrin.example/remote/"});
        EXPECT_TRUE(remote.memHelp->toPlainText().startsWith(QStringLiteral("* 접속안내\n")));

        // Each link shows the picture of its number and puts a hint in memHelp; the _2 links show
        // the hint of their _1 partner.
        const struct {
            const char* link;
            int picture;
            const char* hintOf;  // the link whose hint the memo shows
        } steps[] = {
            {"lblHelp3_2", 3, "lblHelp3_1"}, {"lblHelp4_2", 4, "lblHelp4_1"}, {"lblHelp9", 9, "lblHelp9"},
            {"lblHelp1", 1, "lblHelp1"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.link);
            QTest::mouseClick(&child<QLabel>(remote, step.link), Qt::LeftButton);
            EXPECT_EQ(shownPictures(remote), QList<int>{step.picture});
            EXPECT_EQ(remote.memHelp->toPlainText(), child<QLabel>(remote, step.hintOf).toolTip());
        }
        EXPECT_NE(child<QLabel>(remote, "lblHelp3_1").toolTip(), child<QLabel>(remote, "lblHelp4_1").toolTip());

        // A link numbering no picture shows none.
        QLabel stray;
        // Tag 10 numbers no picture, so StepLinkClick hides all nine.
        stray.setProperty("Tag", 10);
        remote.StepLinkClick(stray);
        EXPECT_TRUE(shownPictures(remote).isEmpty());

        // lblLink opens the agent page, the last address recorded.
        QTest::mouseClick(remote.lblLink, Qt::LeftButton);
        EXPECT_EQ(opened.urls.last(), QStringLiteral("https://www.kestrin.example/remote/agent/"));
    };
    window->Command("mnRemoteHelp")->trigger();
    EXPECT_EQ(modals.Shown, QStringList{"frmRemoteHelp"});
}

// One window shown again (as the second edition keeps it): each showing
// starts the guide over and opens the page again.
TEST(RemoteHelp, EveryShowingStartsOver)
{
    OpenedUrls opened;
    // Built directly with a support page, an agent page and a phone number, with no main window.
    TfrmRemoteHelp window({QStringLiteral("https://support.kestrin.example/"),
                           QStringLiteral("https://agent.kestrin.example/"), QStringLiteral("000-1234-5678")});
    window.show();
    QTest::mouseClick(&child<QLabel>(window, "lblHelp5"), Qt::LeftButton);
    EXPECT_EQ(shownPictures(window), QList<int>{5});
    window.hide();
    // Showing again resets the guide to picture 1 and opens the support page a second time.
    window.show();
    EXPECT_EQ(shownPictures(window), QList<int>{1});
    EXPECT_EQ(opened.urls, QStringList(2, QStringLiteral("https://support.kestrin.example/")));
    EXPECT_EQ(window.lblPage->text(), QStringLiteral("https://support.kestrin.example/"));
    // Clicking lblPage opens the page a third time.
    QTest::mouseClick(window.lblPage, Qt::LeftButton);
    EXPECT_EQ(opened.urls.size(), 3);

    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    // The phone number given to the constructor appears in the first step's text.
    EXPECT_TRUE(texts.contains(QStringLiteral("1. 먼저 Kestrin 고객센터(000-1234-5678)로 전화하셔서 원격지원을 요청해 주세요.")));
    for (const char* text : {"1:1 원격 고객지원 페이지 로딩중...", "(원격지원 서비스는 인터넷이 연결된 상태에서만 가능합니다.)",
                             "* 이용방법", "* 도움말", "* Kestrin 홈페이지에서 원격지원 서비스 이용하기",
                             "3. '보안경고' 창이 뜨면 '예'를 선택해 주세요.",
                             "(Windows XP SP2 일 경우)", "9. 원격지원 서비스 시작"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

}  // namespace
