#include "shell/inter_link.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens nothing for real: records the addresses instead.
class OpenedUrls {
public:
    OpenedUrls()
    {
        TInterLink::SetUrlOpener([this](const QUrl& url) { urls << url.toString(); });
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
