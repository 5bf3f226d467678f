// The design reader, the object records and page generation are model code:
// they run in a program with no widgets application at all (a command-line
// converter, the fuzz targets). This test program has only a
// QGuiApplication, so any window they tried to open would end it.

#include "tests/designer/page_recorder.h"
#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_2d_barcode.h"
#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_label.h"
#include "drawing/page_objects.h"
#include "drawing/page_sink.h"
#include "platform/screen_metrics.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Fixture files live in the directory named by the QUILL_FIXTURES build macro.
QString fixturePath(const QString& name)
{
    return QStringLiteral(QUILL_FIXTURES) + u'/' + name;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QApplication derives from QGuiApplication, so the instance must pass the first cast and fail the
// second. That shows main made no widgets application.
TEST(Headless, NoWidgetsApplicationRuns)
{
    ASSERT_NE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
}

TEST(Headless, DesignFilesOpenAndSaveBackByteForByte)
{
    ScriptedMessages messages;
    QTemporaryDir folder;
    // Each current-layout fixture is loaded, saved into the temporary folder and compared with the
    // original, byte for byte.
    for (const char* name : {"empty.dgn", "objects.dgn", "group.dgn", "template.dgt"}) {
        SCOPED_TRACE(name);
        TmcDesigner designer;
        ASSERT_TRUE(designer.LoadDesignFile(fixturePath(QString::fromLatin1(name))));
        const QString saved = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(designer.SaveDesignFile(saved));
        EXPECT_EQ(fileBytes(saved), fileBytes(fixturePath(QString::fromLatin1(name))));
    }
    // ScriptedMessages records every message the presenter would show. A clean load and save must
    // show none.
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(Headless, RefusedFilesAreReportedThroughThePresenter)
{
    ScriptedMessages messages;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.dgn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Keeping only the first 120 bytes of a valid design cuts it off partway through.
    file.write(fileBytes(fixturePath(QStringLiteral("objects.dgn"))).left(120));
    file.close();

    TmcDesigner designer;
    EXPECT_FALSE(designer.LoadDesignFile(path));
    // The refusal reaches the user as exactly one message through the presenter, with no dialog
    // opened.
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, QStringLiteral("오류"));
}

TEST(Headless, PageGenerationFillsPagesWithoutAProgressWindow)
{
    TmcDesigner designer;
    designer.Design().SheetInfo.SheetWidth = 210;
    designer.Design().SheetInfo.SheetHeight = 297;
    // LabelRows counts labels across and LabelCols counts them down, so the sheet holds 2 × 8 = 16
    // labels.
    designer.Design().SheetInfo.LabelRows = 2;
    designer.Design().SheetInfo.LabelCols = 8;
    designer.Design().SheetInfo.LeftMargin = designer.Design().SheetInfo.RightMargin = 5;
    designer.Design().SheetInfo.TopMargin = designer.Design().SheetInfo.BottomMargin = 10;
    designer.SetLandscape(0);
    // The cast to a reference throws std::bad_cast if the created object is not a TMCLabel, which
    // fails the test.
    auto& label = dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
    label.SetCaption(QStringLiteral("주소"));
    label.SetObjectBounds(2, 2, 30, 6);
    designer.Design().PrintUnit = TPrintUnit::Labels;
    // Twenty labels at 16 per sheet need two pages: 16 labels on the first and 4 on the second.
    designer.Design().LabelCount = 20;

    PageRecorder pages;
    designer.GeneratePages(pages, false, false, false);
    EXPECT_TRUE(pages.Finished);
    ASSERT_EQ(pages.Pages.size(), 2u);
    EXPECT_FALSE(pages.Pages[0].empty());
    EXPECT_FALSE(pages.Pages[1].empty());
    EXPECT_GT(pages.Pages[0].size(), pages.Pages[1].size()) << "16 labels, then 4";
}

// Barcode objects render through the canvas's preview control, which needs
// no window.
TEST(Headless, TheCanvasRendersBarcodesWithoutItsDialog)
{
    TmcDesigner designer;
    TCustomEAN& control = designer.BarcodePreview().eaBarCode;
    control.SetTypBarCode(bcCode128);
    control.SetBarCode(QByteArray(21, 'A'));
    // The 654-pixel picture cut to the 266 modules the symbol takes twice.
    EXPECT_EQ(designer.BarcodePreview().Picture().Picture.boundingRect(), QRect(0, 0, 532, 129));
    // erOK confirms that the control painted without recording an error.
    EXPECT_EQ(control.LastPaintError(), erOK);
}

// A design with barcodes of every kind opens, renders and prints in a
// program without windows; their dialogs decline rather than open.
TEST(Headless, BarcodeObjectsOpenAndPrintWithoutTheirDialogs)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("barcodes.dgn"));
    {
        TmcDesigner designer;
        designer.Design().SheetInfo.SheetWidth = 210;
        designer.Design().SheetInfo.SheetHeight = 297;
        designer.Design().SheetInfo.LabelRows = 2;
        designer.Design().SheetInfo.LabelCols = 8;
        designer.SetLandscape(0);
        // Objects are attached in this order, so Object(0) is the linear barcode and Object(1) is
        // the 2-D barcode in the lookups below.
        for (TObjectType kind : {otBarcode, ot2DBarcode, otZipBarcode}) {
            TMCGraphic& object = designer.AttachObject(designer.CreateObject(kind));
            object.SetObjectBounds(2, 2, 30, 20);
            EXPECT_FALSE(object.EditProperties(TEditMode::Edit)) << kind;
        }
        auto& linear = dynamic_cast<TMCBarcode&>(designer.Object(0));
        linear.Symbology = bcCode128;
        linear.SetBarcodeData(QStringLiteral("HEADLESS"));
        // With serial data, the stored barcode data changes as labels are generated. The check at
        // the end relies on this.
        linear.DataGubun = dgSerial;
        ASSERT_TRUE(designer.SaveDesignFile(path));
    }
    TmcDesigner designer;
    ASSERT_TRUE(designer.LoadDesignFile(path));
    ASSERT_EQ(designer.GetObjectCount(), 3);
    EXPECT_FALSE(dynamic_cast<TMC2DBarcode&>(designer.Object(1)).Picture().isNull());
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 2;
    PageRecorder pages;
    designer.GeneratePages(pages, false, false, false);
    // Two labels fit on one 16-label sheet, so only one page is generated.
    ASSERT_EQ(pages.Pages.size(), 1u);
    int pictures = 0, postal = 0;
    for (const auto& object : pages.Pages[0]) {
        pictures += dynamic_cast<const TmcGraphicObject*>(object.get()) != nullptr;
        postal += dynamic_cast<const TmcZipBarcode*>(object.get()) != nullptr;
    }
    // Per label, the linear and 2-D barcodes each produce a graphic object and the postal barcode
    // produces a TmcZipBarcode. Two labels therefore give 4 pictures and 2 postal objects.
    EXPECT_EQ(pictures, 4);
    EXPECT_EQ(postal, 2);
    EXPECT_EQ(dynamic_cast<TMCBarcode&>(designer.Object(0)).BarcodeData(), "2") << "numbered from 1";
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is chosen only when the environment names none. It must be set before
    // QGuiApplication is constructed, so that no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Google Test takes its own flags out of argv before Qt sees the arguments.
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    // The pixels per inch are fixed at 96, so that pixel sizes such as the barcode picture's do
    // not depend on the machine's screen.
    platform::ScreenMetrics::overridePixelsPerInch(96);
    return RUN_ALL_TESTS();
}
