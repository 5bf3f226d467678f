#include "tests/qt_printers.h"

#include "tests/support/scripted_print_queues.h"

#include "platform/print_queue.h"
#include "platform/printer_device.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// PDF output at 1200 dpi: no printer needed.
class PdfPrinterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
        printer.setResolution(1200);
    }

    QTemporaryDir folder;
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PdfPrinterTest, AFullPagePrinterDrawsFromThePapersCorner)
{
    printer.setFullPage(true);
    EXPECT_EQ(platform::PrinterOffset(printer), QPoint(0, 0));

    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    EXPECT_EQ(platform::PrinterOffsetX(printer), 0);
    EXPECT_EQ(platform::PrinterOffsetY(printer), 0);
}

TEST_F(PdfPrinterTest, OtherwiseTheMarginsAreTheOffsetInPrinterPixels)
{
    printer.setFullPage(false);
    // 10 mm at 1200 dpi is 472.44 pixels; 0.5 inch 600.
    printer.setPageMargins(QMarginsF(10, 12.7, 0, 0), QPageLayout::Millimeter);
    EXPECT_EQ(platform::PrinterOffset(printer), QPoint(472, 600));
    printer.setPageMargins(QMarginsF(36, 18, 0, 0), QPageLayout::Point);
    EXPECT_EQ(platform::PrinterOffset(printer), QPoint(600, 300));
}

// The printers are the print queues' (scripted here, whatever the machine
// has installed): one record each after those already in the list, and a
// printer for jobs goes to the default queue, or to PDF output where there
// is none.
TEST(EnumeratePrinters, AppendsOneRecordPerInstalledPrinter)
{
    const struct {
        const char* what;
        QStringList queues;
        QString defaultQueue;
    } cases[] = {
        {"no printer", {}, {}},
        {"two printers, no default", {QStringLiteral("LabelPDF"), QStringLiteral("Office")}, {}},
        {"a default printer", {QStringLiteral("LabelPDF"), QStringLiteral("Office")}, QStringLiteral("Office")},
    };
    for (const auto& c : cases) {
        ScriptedPrintQueues queues;
        for (const QString& name : c.queues)
            queues.States[name] = {true, true, name == QLatin1String("Office"), {}, {}};
        queues.Default = c.defaultQueue;
        TmcPrinterInfo kept;
        kept.PrinterName = QStringLiteral("kept");
        QList<TmcPrinterInfo> list{kept};
        platform::EnumeratePrinters(list);
        ASSERT_EQ(list.size(), c.queues.size() + 1) << c.what;
        EXPECT_EQ(list.front(), kept);
        for (qsizetype i = 0; i < c.queues.size(); ++i) {
            EXPECT_EQ(list[i + 1].PrinterName, c.queues[i]) << c.what;
            EXPECT_EQ(list[i + 1].DriverName, QStringLiteral("Scripted printer")) << c.what;
            EXPECT_EQ(list[i + 1].Status, c.queues[i] == QLatin1String("Office") ? 3 : 0) << c.what;
        }
        EXPECT_EQ(DefaultQueueName(), c.defaultQueue) << c.what;
        for (const QString& name : c.queues)
            EXPECT_TRUE(QueueInstalled(name)) << c.what;
        EXPECT_FALSE(QueueInstalled(QStringLiteral("Gone"))) << c.what;

        // Qt's print support, which the tests keep from the machine's
        // printers, knows none of them: jobs go to a PDF file either way.
        QPrinter printer(QPrinter::HighResolution);
        platform::UseDefaultQueue(printer);
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat) << c.what;
    }
}

}  // namespace
