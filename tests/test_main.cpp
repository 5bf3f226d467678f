#include "tests/support/scripted_print_queues.h"

#include "platform/application.h"
#include "platform/screen_metrics.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests choose their own printers, whatever the machine has installed:
    // the print queues are scripted (none, unless a test adds some), and
    // Qt's own print support, which every QPrinter and the printer set-up
    // dialog ask, looks for its print server where there is none.
    const QTemporaryDir noPrintServer;
    qputenv("CUPS_SERVER", QFile::encodeName(noPrintServer.filePath(QStringLiteral("cups.sock"))));
    testing::InitGoogleTest(&argc, argv);
    platform::Application application(argc, argv, QStringLiteral("Quill Test"));
    platform::ScreenMetrics::overridePixelsPerInch(96);
    ScriptedPrintQueues noQueues;
    return RUN_ALL_TESTS();
}
