#include "platform/application.h"
#include "platform/screen_metrics.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    platform::Application application(argc, argv, QStringLiteral("Quill Test"));
    platform::ScreenMetrics::overridePixelsPerInch(96);
    return RUN_ALL_TESTS();
}
