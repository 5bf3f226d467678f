#include "tests/qt_printers.h"
#include "platform/screen_metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenMetrics, OverrideIsUsedUntilCleared)
{
    using platform::ScreenMetrics;
    ScreenMetrics::overridePixelsPerInch(120);
    EXPECT_EQ(ScreenMetrics::pixelsPerInch(), 120);
    ScreenMetrics::clearOverride();
    EXPECT_GT(ScreenMetrics::pixelsPerInch(), 0);  // whatever the offscreen screen says
    ScreenMetrics::overridePixelsPerInch(96);
    EXPECT_EQ(ScreenMetrics::pixelsPerInch(), 96);
}

}  // namespace
