#include "shell/inter_link.h"
#include "tests/support/scripted_messages.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens nothing for real: records the addresses instead.
class OpenedUrls {
public:
    OpenedUrls()
    {
        TInterLink::SetUrlOpener([this](const QUrl& url) { urls << url.toString(); return true; });
    }
    ~OpenedUrls() { TInterLink::SetUrlOpener({}); }
    QStringList urls;
};

TEST(InterLink, ShowsItsAddressAndOpensItOnAClick)
{
    OpenedUrls opened;
    TInterLink link;
    link.SetLinkAddress(QStringLiteral("http://www.kestrin.test/"));
    EXPECT_EQ(link.text(), QStringLiteral("http://www.kestrin.test/"));
    EXPECT_EQ(link.toolTip(), QStringLiteral("http://www.kestrin.test/"));
    EXPECT_TRUE(link.font().underline());
    link.show();
    QTest::mouseClick(&link, Qt::LeftButton);
    link.OpenLink(QStringLiteral("help@kestrin.test"));
    link.OpenLink(QStringLiteral("www.kestrin.test"));
    EXPECT_EQ(opened.urls, (QStringList{"http://www.kestrin.test/", "mailto:help@kestrin.test",
                                        "http://www.kestrin.test"}));

    // A click handler of its own replaces the opening; no address opens nothing.
    int clicks = 0;
    link.OnClick = [&] { ++clicks; };
    link.Click();
    EXPECT_EQ(clicks, 1);
    TInterLink empty;
    empty.SetLinkAddress(QString());
    empty.OpenLink();
    EXPECT_EQ(opened.urls.size(), 3);
}

}  // namespace

namespace {

// Only web and mail addresses open: a member's data may come from an
// imported file and must not start a local program or open a file.
TEST(InterLink, OpensOnlyWebAndMailAddresses)
{
    const struct {
        const char* address;
        const char* opened;  // empty: refused
    } cases[] = {
        {"https://www.kestrin.test/a?b=1", "https://www.kestrin.test/a?b=1"},
        {"HTTP://Kestrin.test", "http://kestrin.test"},
        {"kestrin.test", "http://kestrin.test"},
        {"홍길동@kestrin.test", "mailto:홍길동@kestrin.test"},
        {"mailto:help@kestrin.test", "mailto:help@kestrin.test"},
        {"http://user@kestrin.test/", "http://user@kestrin.test/"},
        {"/usr/bin/xterm", ""},
        {"file:///etc/passwd", ""},
        {"C:\\Windows\\notepad.exe", ""},
        {"javascript:alert(1)", ""},
        {"ftp://kestrin.test/x", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> url = SafeLinkUrl(QString::fromUtf8(c.address));
        EXPECT_EQ(url ? url->toString() : QString(), QString::fromUtf8(c.opened)) << c.address;
    }
    OpenedUrls opened;
    TInterLink link;
    link.SetLinkAddress(QStringLiteral("file:///etc/passwd"));
    link.Click();
    EXPECT_TRUE(opened.urls.isEmpty());
}

}  // namespace

namespace {

// The link label as the program uses it: a new label starts with the
// installation's default address; an address holding "@" is mailed unless
// it names its own scheme; only web and mail addresses open.
TEST(InterLink, OpensByTheLinkRules)
{
    OpenedUrls opened;
    const QString fallback = TInterLink::DefaultLinkAddress();
    TInterLink::SetDefaultLinkAddress(QStringLiteral("https://www.kestrin.example/start"));
    TInterLink link;
    TInterLink::SetDefaultLinkAddress(fallback);
    EXPECT_EQ(link.LinkAddress(), QStringLiteral("https://www.kestrin.example/start"));
    EXPECT_EQ(link.text(), link.LinkAddress());
    EXPECT_EQ(link.toolTip(), link.LinkAddress());
    EXPECT_EQ(TInterLink().LinkAddress(), fallback);

    const struct {
        const char* address;
        const char* opened;  // empty: nothing opens
    } cases[] = {
        {"help@kestrin.example", "mailto:help@kestrin.example"},
        {"https://www.kestrin.example/a", "https://www.kestrin.example/a"},
        {"", "https://www.kestrin.example/start"},
        {"mailto:a@kestrin.example", "mailto:a@kestrin.example"},
        {"https://u@www.kestrin.example/", "https://u@www.kestrin.example/"},
        {"file:///bin/sh", ""},
        {"/usr/bin/xterm", ""},
    };
    for (const auto& c : cases) {
        opened.urls.clear();
        link.OpenLink(QString::fromUtf8(c.address));
        EXPECT_EQ(opened.urls, *c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList()) << c.address;
    }

    // A click handler of its own runs in place of opening.
    opened.urls.clear();
    int clicks = 0;
    link.OnClick = [&] { ++clicks; };
    link.show();
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(opened.urls.isEmpty());
}

// When nothing on the desktop takes an address (no browser, no mail
// program), the user is told so with the address to open by hand; an
// address that opened, or one never offered, tells nothing.
TEST(InterLink, AnAddressNothingOpenedIsToldWithTheAddress)
{
    ScriptedMessages messages;
    bool works = false;
    TInterLink::SetUrlOpener([&](const QUrl&) { return works; });
    const struct {
        const char* address;
        bool works;
        const char* told;  // empty: nothing
    } cases[] = {
        {"https://www.kestrin.example/news", false,
         "웹 브라우저를 시작할 수 없습니다.\n다음 주소를 브라우저에서 직접 열어 주십시오:\n"
         "https://www.kestrin.example/news"},
        {"www.kestrin.example", false,
         "웹 브라우저를 시작할 수 없습니다.\n다음 주소를 브라우저에서 직접 열어 주십시오:\nhttp://www.kestrin.example"},
        {"help@kestrin.example", false,
         "메일 프로그램을 시작할 수 없습니다.\n다음 주소로 직접 메일을 보내 주십시오:\nhelp@kestrin.example"},
        {"https://www.kestrin.example/news", true, ""},
        {"file:///bin/sh", false, ""},
    };
    TInterLink link;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        messages.Shown.clear();
        works = c.works;
        link.OpenLink(QString::fromUtf8(c.address));
        if (*c.told == '\0') {
            EXPECT_TRUE(messages.Shown.empty());
            continue;
        }
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Text, QString::fromUtf8(c.told));
        EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Warning);
    }
    TInterLink::SetUrlOpener({});
}

// The pointer over a label shows the link's colour and style; leaving
// brings back the label's own, whatever they were.
TEST(InterLink, HoverShowsTheLinkLookAndLeavingRestoresTheLabels)
{
    const auto look = [](const TInterLink& link) {
        const QFont font = link.font();
        return std::tuple{link.palette().color(QPalette::WindowText), font.underline(), font.italic()};
    };
    const auto hover = [](TInterLink& link, bool over) {
        if (over) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(&link, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&link, &leave);
        }
    };
    TInterLink plain;
    EXPECT_EQ(look(plain), std::tuple(QColor(0, 0, 255), true, false));
    hover(plain, true);
    EXPECT_EQ(look(plain), std::tuple(QColor(0, 128, 0), true, false));
    hover(plain, false);
    EXPECT_EQ(look(plain), std::tuple(QColor(0, 0, 255), true, false));

    TInterLink changed;
    QPalette red = changed.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    changed.setPalette(red);
    QFont italic = changed.font();
    italic.setUnderline(false);
    italic.setItalic(true);
    changed.setFont(italic);
    changed.LinkFontColor = QColor(10, 20, 30);
    changed.LinkFontStyle = TFont::fsUnderline | TFont::fsBold;
    hover(changed, true);
    EXPECT_EQ(look(changed), std::tuple(QColor(10, 20, 30), true, false));
    EXPECT_TRUE(changed.font().bold());
    hover(changed, false);
    EXPECT_EQ(look(changed), std::tuple(QColor(Qt::red), false, true));
    EXPECT_FALSE(changed.font().bold());
}

}  // namespace
