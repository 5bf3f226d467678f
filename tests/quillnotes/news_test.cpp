/*
 * Tests the news schedule helpers (day numbers, the due rule, the messages and the page address),
 * the NewsTimer and the notice window. NewsAccount writes the interval and last date to an INI
 * file in a temporary folder, then starts a NewsTimer that is given the account's online flag and
 * a fixed day. Starting only decides whether the one-second timer runs. A tick builds a hidden
 * TfmNotice that loads the page from a LoopbackServer, and a later tick shows it modally once the
 * page has loaded, stopping the timer and storing today's day number. ScriptedModals records each
 * modal shown and runs the script stored for its name.
 */
#include "tests/quillnotes/loopback_server.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "quillnotes/news_schedule.h"
#include "quillnotes/news_timer.h"

#include "platform/settings_key.h"
#include "shell/inter_link.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// A fixed day, whose day number is 45656, so the due rule and the messages do not depend on the
// clock.
const QDate kToday(2024, 12, 30);

// A settings key and the news side of a main window over it, against a
// loopback server.
struct NewsAccount {
    QTemporaryDir folder;
    // Each account has its own file in its own temporary folder, so cases do not see each other's
    // settings.
    QString settingsPath = folder.filePath("Quill Notes.ini");
    // The lambda in Start reads this flag when called, so a case sets it before Start.
    bool online = true;

    // The last date is a day number; Flush writes it out so that the NewsTimer, opening the same
    // path, reads these values.
    void Store(int interval, double lastDate)
    {
        platform::SettingsKey key(settingsPath);
        key.SetValue(QStringLiteral("NoticeInterval"), interval);
        key.SetValue(QStringLiteral("NoticeLastDate"), lastDate);
        key.Flush();
    }
    // Opens a new key on each call, so it returns what the news side has stored since.
    QVariant Stored(const char* name) const
    {
        return platform::SettingsKey(settingsPath).Value(QString::fromLatin1(name));
    }
    std::unique_ptr<NewsTimer> Start(const QString& server)
    {
        // Passes the account's online flag and kToday as callbacks, so each case decides both.
        auto news = std::make_unique<NewsTimer>(NewsTimer::Environment{
            settingsPath, NewsPageAddress(server), nullptr, [this] { return online; }, [] { return kToday; }});
        news->Start();
        return news;
    }
};

// Loading runs over a socket, so this keeps events running for up to five seconds until the window
// reports the page loaded.
bool WaitForLoad(const TfmNotice& window)
{
    return QTest::qWaitFor([&] { return window.PageLoaded(); }, 5000);
}

}  // namespace

TEST(NewsSchedule, DayNumbersAndDueRule)
{
    // Day numbers count days from the day given zero here; kToday is 45656, so three days earlier
    // is 45653.
    EXPECT_EQ(DayNumber(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DayNumber(kToday), 45656);
    // Interval 3 is due after three days, not two; 0 is due on every start; -1 is never due;
    // offline is never due, whatever the interval.
    const struct {
        bool Online;
        int Interval;
        int DaysSince;
        bool Due;
    } cases[] = {
        {true, 3, 2, false}, {true, 3, 3, true}, {true, 0, 0, true}, {true, -1, 999, false}, {false, 0, 999, false},
    };
    const double today = DayNumber(kToday);
    for (const auto& c : cases)
        EXPECT_EQ(NewsDue(c.Online, c.Interval, today - c.DaysSince, today), c.Due)
            << c.Online << " " << c.Interval << " " << c.DaysSince;
}

TEST(NewsSchedule, MessagesAndPageAddress)
{
    // With interval 3 the message names the day three days after kToday; 0 and -1 have fixed
    // texts.
    EXPECT_EQ(NoticeMessage(3, kToday), QStringLiteral("1월 2일 이후에 Kestrin뉴스를 다시 보여줍니다."));
    EXPECT_EQ(NoticeMessage(0, kToday), QStringLiteral("프로그램 매 시작시마다 Kestrin뉴스를 보여줌."));
    EXPECT_EQ(NoticeMessage(-1, kToday), QStringLiteral("Kestrin뉴스을 보여주지 않음."));
    EXPECT_EQ(NewsPageAddress(QStringLiteral("https://news.kestrin.example")),
              QStringLiteral("https://news.kestrin.example/news/QuillNotes.html"));
}

// Whatever the test machine's network, the probe answers without failing.
TEST(NewsSchedule, ProbeAnswers)
{
    // The test only compares two calls, so it passes online or offline.
    const bool online = IsInternetConnected();
    EXPECT_EQ(online, IsInternetConnected());
}

TEST(NewsTimer, StartsOnlyWhenDue)
{
    LoopbackServer server(LoopbackServer::Answer::AtOnce);
    const struct {
        bool Online;
        int Interval;
        int DaysSince;
        bool Ticking;
    } cases[] = {
        {true, 3, 2, false}, {true, 3, 3, true}, {true, 0, 0, true}, {true, -1, 999, false}, {false, 0, 999, false},
    };
    // A fresh account for each case; the interval is 1000 ms whether the timer runs or not.
    for (const auto& c : cases) {
        NewsAccount account;
        account.online = c.Online;
        account.Store(c.Interval, DayNumber(kToday) - c.DaysSince);
        auto news = account.Start(server.Address());
        EXPECT_EQ(news->TimerNotice.isActive(), c.Ticking) << c.Online << " " << c.Interval << " " << c.DaysSince;
        EXPECT_EQ(news->TimerNotice.interval(), 1000);
    }
    // Starting never fetches the page: only a tick builds the window that loads it.
    EXPECT_EQ(server.Requests, 0);
}

TEST(NewsTimer, TicksMakeTheWindowThenShowItOnceLoaded)
{
    LoopbackServer server(LoopbackServer::Answer::Late);
    ScriptedModals modals;
    NewsAccount account;
    // A last date of 0 lies far in the past, so interval 3 is due.
    account.Store(3, 0);
    auto news = account.Start(server.Address());
    ASSERT_TRUE(news->TimerNotice.isActive());
    // The first tick builds the window hidden and begins loading; the button reads "중지" while
    // connecting.
    news->TimerNoticeTimer();
    ASSERT_TRUE(news->NoticeWindowCreated());
    TfmNotice& window = *news->Window();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.lbMsg->text(), QStringLiteral("1월 2일 이후에 Kestrin뉴스를 다시 보여줍니다."));
    EXPECT_EQ(window.btClose->text(), QStringLiteral("중지"));
    EXPECT_TRUE(window.stConnecting->isVisibleTo(&window));
    // The Late server holds the request, so the page stays loading until AnswerWaiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests == 1; }, 5000));
    EXPECT_EQ(server.Paths.front(), "/news/QuillNotes.html");
    // Still loading: a tick does nothing.
    news->TimerNoticeTimer();
    EXPECT_TRUE(modals.Shown.isEmpty());
    EXPECT_TRUE(news->TimerNotice.isActive());
    // Sends the held reply; the load finishes and the button turns to "닫기".
    server.AnswerWaiting();
    ASSERT_TRUE(WaitForLoad(window));
    EXPECT_EQ(window.btClose->text(), QStringLiteral("닫기"));
    EXPECT_FALSE(window.stConnecting->isVisibleTo(&window));
    EXPECT_TRUE(window.WB->toPlainText().contains(QStringLiteral("소식")));
    // Once loaded, a tick shows the window modally, stops the timer, drops the window and stores
    // today, 45656.
    news->TimerNoticeTimer();
    EXPECT_EQ(modals.Shown, QStringList{"fmNotice"});
    EXPECT_FALSE(news->TimerNotice.isActive());
    EXPECT_FALSE(news->NoticeWindowCreated());
    EXPECT_EQ(account.Stored("NoticeLastDate").toDouble(), 45656.0);
}

TEST(NewsTimer, StopWhileLoadingWritesNoDate)
{
    LoopbackServer server(LoopbackServer::Answer::Never);
    ScriptedModals modals;
    // Runs while the dialog is modal: the first click stops loading and keeps the window open, and
    // the second closes it.
    modals.Scripts[QStringLiteral("fmNotice")] = [](QDialog& dialog) {
        auto& window = static_cast<TfmNotice&>(dialog);
        EXPECT_EQ(window.btClose->text(), QStringLiteral("중지"));
        window.btClose->click();
        EXPECT_EQ(window.btClose->text(), QStringLiteral("닫기"));
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.PageLoaded());
        window.btClose->click();
        EXPECT_FALSE(window.isVisible());
    };
    NewsAccount account;
    // Last date 45000, compared with the unchanged value afterwards, shows that a stopped load
    // stores nothing.
    account.Store(3, 45000);
    auto news = account.Start(server.Address());
    // Opens the window from the menu rather than by a tick.
    news->N37Click();
    EXPECT_EQ(modals.Shown, QStringList{"fmNotice"});
    EXPECT_FALSE(news->TimerNotice.isActive());
    EXPECT_EQ(account.Stored("NoticeLastDate").toDouble(), 45000.0);
}

TEST(NewsTimer, NeverAnsweringPageKeepsTheTimerTicking)
{
    LoopbackServer server(LoopbackServer::Answer::Never);
    ScriptedModals modals;
    NewsAccount account;
    // Interval 0 is due at once, but the Never server keeps the page loading, so each tick returns
    // without showing anything; qWait lets socket events run between ticks.
    account.Store(0, 0);
    auto news = account.Start(server.Address());
    for (int tick = 0; tick < 3; ++tick) {
        news->TimerNoticeTimer();
        QTest::qWait(50);
    }
    EXPECT_TRUE(news->TimerNotice.isActive());
    EXPECT_TRUE(modals.Shown.isEmpty());
    // Nothing shown means no date is stored.
    EXPECT_EQ(account.Stored("NoticeLastDate").toDouble(), 0.0);
}

TEST(NewsTimer, SwitchingTheNewsOffStoresMinusOne)
{
    LoopbackServer server(LoopbackServer::Answer::AtOnce);
    ScriptedModals modals;
    ScriptedMessages messages;
    // With interval 3 the box starts unticked; ticking it and closing switches the news off,
    // storing -1 and today and showing the message checked below.
    modals.Scripts[QStringLiteral("fmNotice")] = [](QDialog& dialog) {
        auto& window = static_cast<TfmNotice&>(dialog);
        ASSERT_TRUE(WaitForLoad(window));
        EXPECT_FALSE(window.chkDspNotice->isChecked());
        window.chkDspNotice->setChecked(true);
        window.btClose->click();
    };
    NewsAccount account;
    account.Store(3, 0);
    auto news = account.Start(server.Address());
    news->N37Click();
    EXPECT_EQ(news->NoticeInterval, -1);
    EXPECT_EQ(account.Stored("NoticeInterval").toInt(), -1);
    EXPECT_EQ(account.Stored("NoticeLastDate").toDouble(), 45656.0);
    EXPECT_EQ(messages.Texts(), QStringList{"공지사항을 표시하지 않도록 변경 되었습니다.\r\n"
                                            "공지사항관련 설정은 환경설정에서 변경할 수 있습니다."});
    // The next start leaves the timer off; the menu still opens the window,
    // which starts ticked.
    modals.Scripts[QStringLiteral("fmNotice")] = [](QDialog& dialog) {
        EXPECT_TRUE(static_cast<TfmNotice&>(dialog).chkDspNotice->isChecked());
        EXPECT_EQ(static_cast<TfmNotice&>(dialog).lbMsg->text(), QStringLiteral("Kestrin뉴스을 보여주지 않음."));
    };
    // The second start reads -1, so the timer stays off.
    auto again = account.Start(server.Address());
    EXPECT_FALSE(again->TimerNotice.isActive());
    again->N37Click();
    EXPECT_EQ(modals.Shown, (QStringList{"fmNotice", "fmNotice"}));
}

// The window shows one state: while "중지" it is connecting; once the
// button reads "닫기" it shows the page, or says that the connection was
// stopped or could not be made, never "연결 중..." any more.
TEST(NoticeWindow, ShowsOneStateWhetherLoadedStoppedOrOffline)
{
    LoopbackServer answering(LoopbackServer::Answer::AtOnce);
    LoopbackServer silent(LoopbackServer::Answer::Never);
    QString refusing;
    {
        // The server is destroyed when the block ends, so nothing listens on its port any more and
        // a connection there is refused.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        refusing = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    }
    const struct {
        const char* what;
        QString server;
        bool stop;
        const char* shown;  // empty: the page, the note hidden
    } cases[] = {
        {"loaded", answering.Address(), false, ""},
        {"stopped", silent.Address(), true, "연결을 중지했습니다."},
        {"no connection", refusing, false, "Kestrin News에 연결할 수 없습니다.\n인터넷 연결을 확인해 주십시오."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built directly, without a timer, so each case starts from the connecting state.
        TfmNotice window(NewsPageAddress(c.server), {}, false, {});
        window.show();
        EXPECT_EQ(window.btClose->text(), QStringLiteral("중지"));
        EXPECT_EQ(window.stConnecting->text(), QStringLiteral("연결 중..."));
        EXPECT_TRUE(window.stConnecting->isVisible());
        if (c.stop)
            window.btClose->click();
        // "닫기" comes after a load, a stop or a failed connection; the Never server reaches it only
        // through the click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.btClose->text() == QStringLiteral("닫기"); }, 5000));
        // Only the case with an empty note loads the page.
        EXPECT_EQ(window.PageLoaded(), *c.shown == '\0');
        if (*c.shown == '\0') {
            EXPECT_FALSE(window.stConnecting->isVisible());
        } else {
            EXPECT_TRUE(window.stConnecting->isVisible());
            EXPECT_EQ(window.stConnecting->text(), QString::fromUtf8(c.shown));
        }
    }
}

TEST(NoticeWindow, LinksOpenOnlyWebAndMailAddresses)
{
    LoopbackServer server(LoopbackServer::Answer::AtOnce);
    QStringList opened;
    // The captured list records what would be opened, so no browser starts.
    TInterLink::SetUrlOpener([&](const QUrl& url) { opened << url.toString(); return true; });
    TfmNotice window(NewsPageAddress(server.Address()), {}, false, {});
    EXPECT_EQ(window.size(), QSize(455, 342));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kestrin News"));
    ASSERT_TRUE(WaitForLoad(window));
    // The file and javascript addresses must not reach the opener; only the web and mail addresses
    // do.
    for (const char* address : {"https://www.kestrin.example/a", "http://www.kestrin.example/b",
                                "mailto:help@kestrin.example", "file:///etc/passwd", "javascript:alert(1)"})
        emit window.WB->anchorClicked(QUrl(QString::fromLatin1(address)));
    EXPECT_EQ(opened, (QStringList{"https://www.kestrin.example/a", "http://www.kestrin.example/b",
                                   "mailto:help@kestrin.example"}));
    // Resets the opener, whose lambda refers to a list that goes out of scope when the test ends.
    TInterLink::SetUrlOpener({});
}
