#include "tests/qt_printers.h"

#include "platform/printer_device.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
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

TEST(EnumeratePrinters, AppendsOneRecordPerInstalledPrinter)
{
    TmcPrinterInfo kept;
    kept.PrinterName = QStringLiteral("kept");
    QList<TmcPrinterInfo> list{kept};
    platform::EnumeratePrinters(list);
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    ASSERT_EQ(list.size(), installed.size() + 1);
    EXPECT_EQ(list.front().PrinterName, QStringLiteral("kept"));
    for (qsizetype i = 0; i < installed.size(); ++i)
        EXPECT_EQ(list[i + 1].PrinterName, installed[i].printerName());
}

}  // namespace
