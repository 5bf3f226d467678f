// Every object a page holds plays back whole, on the preview and on a
// printer, with no complaint from Qt's picture player or anything else. The fuzz build folder runs this under
// AddressSanitizer and UndefinedBehaviorSanitizer as a test of its own.

#include "tests/designer/every_object_label.h"
#include "tests/support/logged_messages.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "drawing/mc_preview.h"
#include "drawing/page_device.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PagePlayback, EveryObjectOfASheetPlaysWithoutAReport)
{
    ScriptedMessages messages;
    ScriptedModals modals;
    TmcDesigner designer;
    UseTwoLabelSheet(designer);
    AddEveryObjectKind(designer);
    TmcPreview preview;
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 2;

    LoggedMessages logged;
    designer.GeneratePages(preview, false, false, false);
    ASSERT_EQ(preview.PageCount(), 1);
    EXPECT_GE(preview.GetPage(1).Objects().size(), 2u * designer.Design().ObjectCount());
    // The preview shows the page, then it is printed: each picture plays
    // twice.
    QImage shown(1240, 1754, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        PageDevice device(painter, 150);
        preview.DrawPage(device, preview.GetPage(1), true);
    }
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("sheet.pdf")));
    printer.setResolution(300);
    preview.SetPrinter(&printer);
    EXPECT_TRUE(preview.Print());
    EXPECT_EQ(logged.Messages(), QStringList());
}

}  // namespace
