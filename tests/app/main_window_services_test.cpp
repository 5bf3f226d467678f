// The main window's help and service commands: the help file, the windows
// of other work, and the messaging client with its notice.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/dialog_children.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/messenger_client.h"
#include "platform/settings_key.h"
#include "shell/inter_link.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Starts twice on one account. First there is no help file, and the contents command is disabled.
// Then an empty help file is created, and the contents command is enabled and opens that file. The
// inner block ends the first window before the file appears.
TEST(MainWindowHelp, HelpCommandsNeedTheProgramsHelpFile)
{
    Account account;
    ScriptedMessages messages;
    {
        auto window = account.Start();
        EXPECT_FALSE(window->Command("mnHelpContent")->isEnabled());
        EXPECT_FALSE(window->Command("mnHelpIndex")->isVisible()) << "the index item is hidden";
    }
    // An empty file is enough here. The opened URL is compared by canonical path, so a link or a
    // relative part in the temporary root does not change the result.
    QFile chm(account.environment.BaseFolder + QStringLiteral("Help/QuillMark.chm"));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    auto window = account.Start();
    ASSERT_TRUE(window->Command("mnHelpContent")->isEnabled());
    QList<QUrl> opened;
    // Replacing the opener records the URL instead of launching a viewer. Returning true reports
    // the open as done.
    window->HtmHelp.Open = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    window->Command("mnHelpContent")->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).canonicalFilePath(), QFileInfo(chm).canonicalFilePath());
}

// F1 is the program's help request: it opens the help file when there is
// one and does nothing otherwise.
TEST(MainWindowHelp, F1OpensTheHelpFileWhenThereIsOne)
{
    Account account;
    ScriptedMessages messages;
    // Both passes use the same account. The help file created in the second pass is made before
    // that pass starts its window.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present);
        if (present) {
            QFile chm(account.environment.BaseFolder + QStringLiteral("Help/QuillMark.chm"));
            ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
        }
        auto window = account.Start();
        QList<QUrl> opened;
        window->HtmHelp.Open = [&](const QUrl& url) {
            opened << url;
            return true;
        };
        window->show();
        // F1 goes to the focused window, so the test waits until the window is active before
        // sending the key.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F1);
        ASSERT_EQ(opened.size(), present ? 1 : 0);
        if (present) {
            EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/Help/QuillMark.chm")));
        }
    }
}

TEST(MainWindowServices, CommandsOpenTheirWindows)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    QStringList opened;
    // Each window opener is replaced by a recorder. The order of names in opened then pairs each
    // command with its window: N99 the printer offsets, N114 the preferences, N110 the maze maker.
    window->Windows.PrinterOffsets = [&] { opened << "offsets"; };
    window->Windows.Preferences = [&] { opened << "preferences"; };
    window->Windows.RemoteHelp = [&] { opened << "remote"; };
    window->Windows.MazeMaker = [&] { opened << "maze"; };
    window->Windows.About = [&] { opened << "about"; };
    for (const CommandName name : CommandList{"N99", "N114", "mnRemoteHelp", "N110", "HelpAboutItem"})
        window->Command(name)->trigger();
    EXPECT_EQ(opened, (QStringList{"offsets", "preferences", "remote", "maze", "about"}));

    // The home page is the installation's setting.
    QStringList urls;
    // The URL opener is swapped for a recorder, then reset to an empty one so the rest of the run
    // does not keep it.
    TInterLink::SetUrlOpener([&](const QUrl& url) { urls << url.toString(); return true; });
    window->Command("Kestrin1")->trigger();
    TInterLink::SetUrlOpener({});
    EXPECT_EQ(urls, QStringList{"https://www.kestrin.example/"});
    EXPECT_EQ(window->Command("HelpAboutItem")->statusTip(), QStringLiteral("Show program information"));
    EXPECT_FALSE(window->Command("btnMsg")->isVisible()) << "the messaging button is never shown";
}

// A notice is due once the days since the stored date reach the interval. With interval 7, six
// days ago is not due and seven days ago is; interval 1 is due even on the same day.
TEST(MessengerNotice, IsDueEveryDayOrOnceTheIntervalHasPassed)
{
    const QDate today(2024, 3, 15);
    struct Case {
        int interval;
        int daysAgo;
        bool due;
    };
    const Case cases[] = {{1, 0, true}, {7, 6, false}, {7, 7, true}, {30, 29, false}, {30, 45, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(MessengerNoticeDue(c.interval, StoredDate(today.addDays(-c.daysAgo)), today), c.due)
            << c.interval << " " << c.daysAgo;
    }
    // These two checks fix the stored form as a whole-day count from 1899-12-30, so 2024-03-15 is
    // stored as 45366.
    EXPECT_EQ(StoredDate(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(StoredDate(QDate(2024, 3, 15)), 45366);
}

// A stand-in client on the search path writes down its arguments.
class MessengerClient : public testing::Test {
protected:
    void SetUp() override
    {
        const QString script = bin.filePath(QStringLiteral("XKestrin.exe"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes its argument count, then each argument on its own line, into args.txt
        // beside itself. A single argument "/x" thus reads back as the lines "1" and "/x".
        file.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
        file.close();
        // The owner-execute bit lets the shell run the script as a program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old PATH is kept for TearDown. Putting the temporary folder first makes the client's
        // name resolve to the script.
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        platform::SettingsKey key(account.environment.SettingsPath);
        key.SetValue(QStringLiteral("MessengerAccessCode"), code);
        ASSERT_TRUE(key.Flush());
        Restart();
    }
    // A new main window on the settings as they are stored now.
    void Restart()
    {
        window.reset();
        window = account.Start();
        // A fixed date makes due checks and stored dates predictable: every test's first click
        // falls on 2024-03-15.
        window->Today = [] { return QDate(2024, 3, 15); };
    }
    void TearDown() override { qputenv("PATH", path); }

    // What the client received, waiting up to five seconds for it to run.
    QStringList received()
    {
        QFile file(bin.filePath(QStringLiteral("args.txt")));
        QElapsedTimer timer;
        timer.start();
        // Polls every 20 ms until the script has written args.txt or five seconds have passed. The
        // extra 50 ms lets the script finish writing after the file first appears. If the file
        // never appears, the open fails and an empty list is returned.
        while (!file.exists() && timer.elapsed() < 5000)
            QTest::qWait(20);
        QTest::qWait(50);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    const QString code = QStringLiteral("Tesuto@2024");
    QTemporaryDir bin;
    QByteArray path;
    Account account;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmMain> window;
};

// The interval whose button the notice has checked (0: none).
int checkedInterval(const QDialog& notice)
{
    // The buttons are tried in the order day, week, month, and the first checked one decides.
    return child<QRadioButton>(notice, "radDay").isChecked()     ? 1
           : child<QRadioButton>(notice, "radWeek").isChecked()  ? 7
           : child<QRadioButton>(notice, "radMonth").isChecked() ? 30
                                                                 : 0;
}

// qInstallMessageHandler takes a plain function pointer, so the captured messages go through this
// free function into a list at namespace scope.
QStringList logged;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

TEST_F(MessengerClient, OkOnTheNoticeStartsTheClientWithItsCodeAndRemembersTheChoice)
{
    QList<int> shownWith;
    // The script records which interval was preset, then picks the week and accepts, as a user
    // would.
    modals.Scripts[QStringLiteral("frmDlg")] = [&](QDialog& notice) {
        shownWith << checkedInterval(notice);
        child<QRadioButton>(notice, "radWeek").click();
        child<QPushButton>(notice, "btnOK").click();
    };
    logged.clear();
    // Every Qt log message during the click and the client's start is captured, so the loop below
    // can check that the access code never appears in the log. The previous handler is restored
    // right after.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    window->btnMsgClick();
    const QStringList arguments = received();
    qInstallMessageHandler(previous);
    EXPECT_EQ(shownWith, QList<int>{1}) << "interval 1: always due";
    EXPECT_EQ(arguments, (QStringList{"1", "/" + code}));
    for (const QString& line : logged)
        EXPECT_FALSE(line.contains(code)) << line.toStdString();

    platform::SettingsKey key(account.environment.SettingsPath);
    // Accepting stores the chosen interval, 7, and today's date in its stored form.
    EXPECT_EQ(key.Value("MsgInformInterval").toInt(), 7);
    EXPECT_EQ(key.Value("MsgInformLastDate").toDouble(), StoredDate(QDate(2024, 3, 15)));

    // Within the week the client starts without the notice.
    QFile::remove(bin.filePath(QStringLiteral("args.txt")));
    // 2024-03-21 is six days after the stored date, under the seven-day interval. The notice is
    // not due, the client starts directly, and shownWith keeps its single entry.
    window->Today = [] { return QDate(2024, 3, 21); };
    window->btnMsgClick();
    EXPECT_EQ(received(), (QStringList{"1", "/" + code}));
    EXPECT_EQ(shownWith.size(), 1);
}

TEST_F(MessengerClient, CancellingTheNoticeStartsAndWritesNothing)
{
    // Cancel closes the notice without starting the client or writing any setting.
    modals.Scripts[QStringLiteral("frmDlg")] = [](QDialog& notice) {
        child<QPushButton>(notice, "btnCancel").click();
    };
    window->btnMsgClick();
    EXPECT_EQ(modals.Shown, QStringList{"frmDlg"});
    // Waits 300 ms so that a client started anyway would have had time to write args.txt before
    // its absence is checked.
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(bin.filePath(QStringLiteral("args.txt"))));
    platform::SettingsKey key(account.environment.SettingsPath);
    // The interval reads as 1, the same value the first test finds preset before anything is
    // stored.
    EXPECT_EQ(key.Value("MsgInformInterval").toInt(), 1);
}

// The notice opens with the stored interval's button checked (a stored
// value it does not offer leaves the daily one).
TEST_F(MessengerClient, NoticeIsPresetFromTheStoredInterval)
{
    QList<int> checked;
    // The script presses no button, so each notice ends without OK.
    modals.Scripts[QStringLiteral("frmDlg")] = [&](QDialog& notice) { checked << checkedInterval(notice); };
    for (const int stored : {1, 7, 30, 3}) {
        // Only the window's in-memory value changes between clicks, and the notice's preset
        // follows it.
        window->Settings.MsgInformInterval = stored;
        window->btnMsgClick();
    }
    // 3 is not among 1, 7 and 30, so the daily button is checked.
    EXPECT_EQ(checked, (QList<int>{1, 7, 30, 1}));
    QTest::qWait(100);
    EXPECT_FALSE(QFileInfo::exists(bin.filePath(QStringLiteral("args.txt")))) << "only OK starts the client";
}

TEST_F(MessengerClient, MonthChosenOnTheWeeklyNoticeIsStored)
{
    // The weekly interval is written to the stored settings, and Restart makes the new window read
    // 7 when it starts.
    platform::SettingsKey stored(account.environment.SettingsPath);
    stored.SetValue(QStringLiteral("MsgInformInterval"), 7);
    ASSERT_TRUE(stored.Flush());
    Restart();
    modals.Scripts[QStringLiteral("frmDlg")] = [&](QDialog& notice) {
        EXPECT_TRUE(child<QRadioButton>(notice, "radWeek").isChecked());
        child<QRadioButton>(notice, "radMonth").click();
        child<QPushButton>(notice, "btnOK").click();
    };
    window->btnMsgClick();
    EXPECT_EQ(received(), (QStringList{"1", "/" + code}));
    platform::SettingsKey key(account.environment.SettingsPath);
    EXPECT_EQ(key.Value("MsgInformInterval").toInt(), 30);
    EXPECT_EQ(key.Value("MsgInformLastDate").toDouble(), StoredDate(QDate(2024, 3, 15)));
}

TEST_F(MessengerClient, NoticeShowsItsTextsAsWritten)
{
    platform::SettingsKey key(account.environment.SettingsPath);
    // A center phone number is stored and the window restarted, so the notice's center label shows
    // that number.
    key.SetValue(QStringLiteral("MessengerCenterPhone"), QStringLiteral("000-9876-5432"));
    ASSERT_TRUE(key.Flush());
    Restart();
    modals.Scripts[QStringLiteral("frmDlg")] = [](QDialog& notice) {
        EXPECT_EQ(notice.windowTitle(), QStringLiteral("Telquin Sendora 서비스 이용안내"));
        // Its two line breaks (CR LF each) read as one empty line.
        const QString text = QStringLiteral("본 메뉴는 Kestrin과 Telquin의 제휴하에 제공되는 메시징 서비스로 문자 "
                                            "메시지, 팩스전송 등의\r\n\r\n유용한 기능을 이용하실 수 있으며, "
                                            "이용시 요금이 부과되는 서비스 입니다.");
        // The label holds the text with each CR LF pair turned into a single line break.
        EXPECT_EQ(child<QLabel>(notice, "lblNotice").text(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        const QLabel& center = child<QLabel>(notice, "lblCenter");
        EXPECT_TRUE(center.text().contains(QStringLiteral("000-9876-5432"))) << center.text().toStdString();
        EXPECT_TRUE(center.font().bold());
        EXPECT_EQ(child<QLabel>(notice, "lblProfit").text(),
                  QStringLiteral("상기된 서비스와 관련해 Kestrin은 수익과 무관합니다."));
        EXPECT_EQ(child<QGroupBox>(notice, "grpInterval").title(), QStringLiteral("이용안내 표시주기"));
        EXPECT_EQ(child<QRadioButton>(notice, "radDay").text(), QStringLiteral("매일 보기"));
        EXPECT_EQ(child<QRadioButton>(notice, "radWeek").text(), QStringLiteral("7일 간격으로 보기"));
        EXPECT_EQ(child<QRadioButton>(notice, "radMonth").text(), QStringLiteral("한달에 한번만 보기"));
        EXPECT_EQ(child<QPushButton>(notice, "btnOK").text(), QStringLiteral("확인"));
        EXPECT_EQ(child<QPushButton>(notice, "btnCancel").text(), QStringLiteral("취소"));
    };
    window->btnMsgClick();
    EXPECT_EQ(modals.Shown, QStringList{"frmDlg"});
}

}  // namespace
