// Barcode objects printed: every label of a merge run and of a serial run
// carries its own value, large 2-D symbols print whole, and printing never
// touches the system clipboard. Symbols are read back from the recorded
// pages with an independent decoder.

#include "tests/designer/barcode_fixture.h"

#include "tests/barcode/symbol_reading.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

using F = ZXing::BarcodeFormat;

QString Read(const QImage& image, F format, bool pure = false)
{
    const ZXing::Result result = ReadSymbol(image, format, pure);
    return result.isValid() ? QString::fromStdString(result.text()) : QStringLiteral("<unread>");
}

using BarcodePrinting = BarcodeCanvas;

TEST_F(BarcodePrinting, AMergeBarcodeGivesEachRecordItsOwnValue)
{
    members.Open();
    TMCBarcode& barcode = AddLinear(bcCode128, QStringLiteral("fixed"));
    barcode.DataGubun = dgField;
    barcode.SetDataField(QStringLiteral("코드"));
    EXPECT_EQ(barcode.BarcodeData(), "A-1001") << "binding shows the current record";

    Generate(TPrintUnit::DataRecords);
    QStringList read;
    for (const TmcGraphicObject* picture : Pictures())
        read << Read(PrintedArea(*picture), F::Code128);
    EXPECT_EQ(read, (QStringList{"A-1001", "B-2002", "C-3003"}));
}

TEST_F(BarcodePrinting, ASerialBarcodeNumbersItsLabels)
{
    TMCBarcode& barcode = AddLinear(bcCode128, QStringLiteral("A007Z"));
    barcode.DataGubun = dgSerial;
    barcode.Prefix = QStringLiteral("A");
    barcode.Suffix = QStringLiteral("Z");
    barcode.SerialStart = 7;
    barcode.ZeroPad = true;
    barcode.NumberWidth = 3;

    Generate(TPrintUnit::Labels, 3);
    QStringList read;
    for (const TmcGraphicObject* picture : Pictures())
        read << Read(PrintedArea(*picture), F::Code128);
    EXPECT_EQ(read, (QStringList{"A007Z", "A008Z", "A009Z"}));
    EXPECT_EQ(barcode.BarcodeData(), "A009Z") << "the canvas shows the last number printed";

    // A second run starts again; SerialEnd is never compared.
    barcode.SerialEnd = 2;
    Generate(TPrintUnit::Labels, 2);
    EXPECT_EQ(barcode.BarcodeData(), "A008Z");
}

TEST_F(BarcodePrinting, SerialNumbersLabelByLabel)
{
    struct Case {
        const char* name;
        QString prefix, suffix;
        long double start, step;
        bool zeroPad;
        int width;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"padded to three", "A", "Z", 7, 1, true, 3, {"A007Z", "A008Z", "A009Z"}},
        {"longer than its width: never cut", "A", "Z", 123, 1, true, 2, {"A123Z", "A124Z", "A125Z"}},
        {"halves", "", "", 1, 0.5L, false, 1, {"1", "1.5", "2"}},
        {"tenths", "", "", 1.1L, 0.1L, false, 1, {"1.1", "1.2", "1.3"}},
        {"ten to the seventeenth", "", "", 1e17L, 1, false, 1,
         {"100000000000000000", "100000000000000001", "100000000000000002"}},
    };
    TMCBarcode& barcode = Add<TMCBarcode>(otBarcode, 30, 20);
    barcode.Symbology = bcCode128;
    barcode.DataGubun = dgSerial;
    for (const Case& c : cases) {
        barcode.Prefix = c.prefix;
        barcode.Suffix = c.suffix;
        barcode.SerialStart = c.start;
        barcode.SerialStep = c.step;
        barcode.ZeroPad = c.zeroPad;
        barcode.NumberWidth = c.width;
        barcode.ResetSequence();
        QStringList printed;
        for (int label = 0; label < 3; ++label) {
            barcode.Print(preview.Canvas(), 0, 0, 0, 0);
            printed << barcode.BarcodeData();
        }
        EXPECT_EQ(printed, c.expected) << c.name;
    }
}

TEST_F(BarcodePrinting, LargeTwoDimensionalSymbolsPrintWhole)
{
    struct Case {
        const char* name;
        Barcode2DSettings settings;
        F format;
    };
    std::vector<Case> cases;
    {
        Barcode2DSettings pdf;
        pdf.Symbology = sy2DPdf417;
        pdf.Pdf417.Code = QStringLiteral("PDF417 OF FORTY ROWS");
        pdf.Pdf417.PDFRows = 40;
        cases.push_back({"PDF417, 40 rows", pdf, F::PDF417});
        Barcode2DSettings dm;
        dm.Symbology = sy2DDataMatrix;
        dm.DataMatrix.Code = QStringLiteral("DATA MATRIX 64 X 64");
        dm.DataMatrix.PreferredFormat = TFormat::C64X64;
        cases.push_back({"Data Matrix 64 x 64", dm, F::DataMatrix});
        Barcode2DSettings maxi;
        maxi.Symbology = sy2DMaxicode;
        maxi.Maxicode.data = QStringLiteral("MAXICODE AT 300 DPI");
        maxi.Maxicode.mode = 4;
        maxi.Maxicode.resolution = 300;
        cases.push_back({"MaxiCode at 300 dpi", maxi, F::MaxiCode});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        designer.DeleteAllObjects();
        TMC2DBarcode& barcode = Add<TMC2DBarcode>(ot2DBarcode, 10, 10);
        barcode.Symbol = c.settings;
        barcode.UpdatePicture();
        const QImage& picture = barcode.Picture();
        EXPECT_GT(picture.height(), 202) << "the picture grew to hold the symbol";
        // A box of the picture's own proportions, as if printed at 300 dpi.
        barcode.SetObjectBounds(3, 3, picture.width() * 25.4L / 300, picture.height() * 25.4L / 300);
        Generate(TPrintUnit::Labels, 1);
        ASSERT_EQ(Pictures().size(), 1u);
        const QImage printed = PrintedArea(*Pictures().front());
        EXPECT_EQ(Read(printed, c.format, c.format == F::MaxiCode), c.settings.Data());
    }
}

TEST_F(BarcodePrinting, TheUsersClipboardSurvivesBarcodesAndSerialRuns)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("what the user copied"));
    modals.Scripts[QStringLiteral("fmBarCode")] = [](QDialog& dialog) { dialog.accept(); };
    TMCGraphic* made = designer.CreateObjectAt(otBarcode, QRect(10, 10, 120, 80));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(clipboard->text(), "what the user copied");

    auto& barcode = dynamic_cast<TMCBarcode&>(*made);
    barcode.DataGubun = dgSerial;
    Generate(TPrintUnit::Labels, 5);
    EXPECT_EQ(Pictures().size(), 5u);
    EXPECT_EQ(clipboard->text(), "what the user copied");
}

TEST_F(BarcodePrinting, AFixedBarcodePrintsItsPictureWithoutRendering)
{
    TMCBarcode& barcode = AddLinear(bcCode128, QStringLiteral("FIXED"));
    // What the control holds now is another barcode's; printing a fixed
    // one must not ask it again.
    designer.BarcodePreview().eaBarCode.SetBarCodeText(QStringLiteral("OTHER"));
    Generate(TPrintUnit::Labels, 2);
    for (const TmcGraphicObject* picture : Pictures())
        EXPECT_EQ(Read(PrintedArea(*picture), F::Code128), "FIXED");
    EXPECT_EQ(designer.BarcodePreview().eaBarCode.BarCodeText(), "OTHER");
    EXPECT_EQ(barcode.BarcodeData(), "FIXED");
}

// Opening a design renders none of its barcodes: each renders when first
// needed, through the controls the others left behind, and gives what an
// explicit rendering of its own settings gives.
TEST_F(BarcodePrinting, AnOpenedDesignRendersEachBarcodeWhenFirstNeeded)
{
    AddLinear(bcCode128, QStringLiteral("FIRST"));
    TMCBarcode& ean = AddLinear(bcEan13, QStringLiteral("9771210107001"));
    ean.ShowLabels = true;
    for (const T2DSymbology symbology : {sy2DPdf417, sy2DMicroPdf417, sy2DDataMatrix, sy2DMaxicode}) {
        auto& square = Add<TMC2DBarcode>(ot2DBarcode, 20, 20);
        square.Symbol.Symbology = symbology;
        square.Symbol.SetData(QStringLiteral("OWN DATA %1").arg(symbology));
    }
    // Bound to a field of the closed data set: the placeholder shows.
    auto& merged = Add<TMC2DBarcode>(ot2DBarcode, 20, 20);
    merged.Symbol.Symbology = sy2DDataMatrix;
    merged.D2DataGubun = dg2DField;
    merged.SetDataField(QStringLiteral("코드"));
    Barcode2DSettings placeholder = merged.Symbol;
    placeholder.SetData(QStringLiteral("x"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("barcodes.dgn"));
    ASSERT_TRUE(designer.SaveDesignFile(path));

    TCustomEAN& control = designer.BarcodePreview().eaBarCode;
    control.SetBarCodeText(QStringLiteral("UNTOUCHED"));
    ASSERT_TRUE(designer.LoadDesignFile(path));
    ASSERT_EQ(designer.GetObjectCount(), 7);
    EXPECT_EQ(control.BarCodeText(), "UNTOUCHED") << "opening rendered a barcode";

    // First needs in reverse order, then each rendered again explicitly.
    std::vector<TmcCanvasGraphic> firstNeed(7);
    for (int i = 6; i >= 0; --i) {
        if (const auto* linear = dynamic_cast<const TMCBarcode*>(&designer.Object(i)))
            firstNeed[static_cast<size_t>(i)] = linear->Picture();
        else
            firstNeed[static_cast<size_t>(i)] = dynamic_cast<const TMC2DBarcode&>(designer.Object(i)).Picture();
    }
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        if (auto* linear = dynamic_cast<TMCBarcode*>(&designer.Object(i))) {
            const auto& lazy = std::get<TmcMetafile>(firstNeed[static_cast<size_t>(i)]);
            linear->UpdatePicture();
            EXPECT_EQ(lazy.Width, linear->Picture().Width);
            EXPECT_EQ(lazy.Height, linear->Picture().Height);
            const QPicture& now = linear->Picture().Picture;
            EXPECT_EQ(QByteArray(lazy.Picture.data(), lazy.Picture.size()), QByteArray(now.data(), now.size()));
        } else {
            auto& square = dynamic_cast<TMC2DBarcode&>(designer.Object(i));
            const auto& lazy = std::get<QImage>(firstNeed[static_cast<size_t>(i)]);
            EXPECT_FALSE(lazy.isNull());
            square.UpdatePicture();
            EXPECT_EQ(lazy, square.Picture());
        }
    }
    EXPECT_EQ(std::get<QImage>(firstNeed[6]), designer.Barcode2DPreview().Render(placeholder));
}

}  // namespace
