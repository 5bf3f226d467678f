// The main window's help and service commands: the help file, the windows
// of other work, and the messaging client with its notice.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/scripted_messages.h"

#include "app/messenger_client.h"
#include "platform/settings_key.h"
#include "shell/inter_link.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MainWindowHelp, HelpCommandsNeedTheProgramsHelpFile)
{
    Account account;
    ScriptedMessages messages;
    {
        auto window = account.Start();
        EXPECT_FALSE(window->Command("mnHelpContent")->isEnabled());
        EXPECT_FALSE(window->Command("mnHelpIndex")->isVisible()) << "the index item is hidden";
    }
    QFile chm(account.environment.BaseFolder + QStringLiteral("Help/QuillMark.chm"));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    auto window = account.Start();
    ASSERT_TRUE(window->Command("mnHelpContent")->isEnabled());
    QList<QUrl> opened;
    window->HtmHelp.Open = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    window->Command("mnHelpContent")->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).canonicalFilePath(), QFileInfo(chm).canonicalFilePath());
}

TEST(MainWindowServices, CommandsOpenTheirWindows)
{
    Account account;
    ScriptedMessages messages;
    auto window = account.Start();
    QStringList opened;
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
    TInterLink::SetUrlOpener([&](const QUrl& url) { urls << url.toString(); });
    window->Command("Kestrin1")->trigger();
    TInterLink::SetUrlOpener({});
    EXPECT_EQ(urls, QStringList{"https://www.kestrin.example/"});
    EXPECT_EQ(window->Command("HelpAboutItem")->statusTip(), QStringLiteral("Show program information"));
    EXPECT_FALSE(window->Command("btnMsg")->isVisible()) << "the messaging button is never shown";
}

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
        file.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        platform::SettingsKey key(account.environment.SettingsPath);
        key.SetValue(QStringLiteral("MessengerAccessCode"), code);
        ASSERT_TRUE(key.Flush());
        window = account.Start();
        window->Today = [] { return QDate(2024, 3, 15); };
    }
    void TearDown() override { qputenv("PATH", path); }

    // What the client received, waiting up to five seconds for it to run.
    QStringList received()
    {
        QFile file(bin.filePath(QStringLiteral("args.txt")));
        QElapsedTimer timer;
        timer.start();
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
    std::unique_ptr<TfmMain> window;
};

QStringList logged;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

TEST_F(MessengerClient, OkOnTheNoticeStartsTheClientWithItsCodeAndRemembersTheChoice)
{
    QList<int> shownWith;
    window->Windows.MessengerNotice = [&](int interval) -> std::optional<int> {
        shownWith << interval;
        return 7;
    };
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    window->btnMsgClick();
    const QStringList arguments = received();
    qInstallMessageHandler(previous);
    EXPECT_EQ(shownWith, QList<int>{1}) << "interval 1: always due";
    EXPECT_EQ(arguments, (QStringList{"1", "/" + code}));
    for (const QString& line : logged)
        EXPECT_FALSE(line.contains(code)) << line.toStdString();

    platform::SettingsKey key(account.environment.SettingsPath);
    EXPECT_EQ(key.Value("MsgInformInterval").toInt(), 7);
    EXPECT_EQ(key.Value("MsgInformLastDate").toDouble(), StoredDate(QDate(2024, 3, 15)));

    // Within the week the client starts without the notice.
    QFile::remove(bin.filePath(QStringLiteral("args.txt")));
    window->Today = [] { return QDate(2024, 3, 21); };
    window->btnMsgClick();
    EXPECT_EQ(received(), (QStringList{"1", "/" + code}));
    EXPECT_EQ(shownWith.size(), 1);
}

TEST_F(MessengerClient, CancellingTheNoticeStartsAndWritesNothing)
{
    window->Windows.MessengerNotice = [](int) -> std::optional<int> { return std::nullopt; };
    window->btnMsgClick();
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(bin.filePath(QStringLiteral("args.txt"))));
    platform::SettingsKey key(account.environment.SettingsPath);
    EXPECT_EQ(key.Value("MsgInformInterval").toInt(), 1);
}

}  // namespace
