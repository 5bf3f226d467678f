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
