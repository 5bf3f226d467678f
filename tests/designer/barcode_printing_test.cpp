// Barcode objects printed: every label of a merge run and of a serial run
// carries its own value, large 2-D symbols print whole, and printing never
// touches the system clipboard. Symbols are read back from the recorded
// pages with an independent decoder.

#include "tests/designer/barcode_fixture.h"

#include "tests/barcode/symbol_reading.h"
#include "tests/support/logged_messages.h"

#include "barcode/symbology_catalogue.h"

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

// Every picture a page holds is whole and its own: whatever happens to the
// object's picture afterwards (it was played on the canvas before the run,
// the next label's number, the next record, a repaint with new data), each
// label's symbol plays back complete, reads as its own data and never makes
// Qt's picture player complain. Copies of a picture that had been played
// once used to play uninitialised memory, so labels lost their bars.
TEST_F(BarcodePrinting, EveryLabelKeepsAWholePictureOfItsOwn)
{
    struct Case {
        const char* name;
        TTypBarCode symbology;
        TmcDataGubun gubun;
        bool showLabels;
        TPrintUnit unit;
        int labels;
        F format;
        QStringList expected;
    };
    const QStringList sixteen(16, QStringLiteral("QM-2026-0001"));
    const QStringList ean(16, QStringLiteral("9771210107001"));
    const std::vector<Case> cases = {
        {"fixed Code 128 on a full sheet", bcCode128, dgFixed, false, TPrintUnit::Labels, 16, F::Code128, sixteen},
        {"fixed EAN 13 with its digits", bcEan13, dgFixed, true, TPrintUnit::Labels, 16, F::EAN13, ean},
        {"merge Code 128 by records", bcCode128, dgField, false, TPrintUnit::DataRecords, 1, F::Code128,
         {"A-1001", "B-2002", "C-3003"}},
        {"serial Code 128", bcCode128, dgSerial, false, TPrintUnit::Labels, 3, F::Code128, {"7", "8", "9"}},
    };
    members.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        designer.DeleteAllObjects();
        TMCBarcode& barcode = AddLinear(c.symbology, c.expected.front());
        barcode.ShowLabels = c.showLabels;
        barcode.DataGubun = c.gubun;
        barcode.SerialStart = 7;
        if (c.gubun == dgField)
            barcode.SetDataField(QStringLiteral("코드"));
        barcode.UpdatePicture();
        // The canvas shows the symbol before anything is printed.
        QImage canvas(barcode.Width(), barcode.Height(), QImage::Format_RGB32);
        QPainter painter(&canvas);
        barcode.Paint(painter);
        painter.end();

        LoggedMessages logged;
        Generate(c.unit, c.labels);
        // Afterwards the object's own picture shows something else.
        barcode.DataGubun = dgFixed;
        barcode.SetBarcodeData(QStringLiteral("12345678"));
        barcode.UpdatePicture();
        QStringList read;
        for (const TmcGraphicObject* picture : Pictures())
            read << Read(PrintedArea(*picture, 300), c.format);
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(logged.Messages(), QStringList());
    }
}

// The columns from the first dark pixel to the last; empty for none.
std::pair<int, int> InkedColumns(const QImage& image)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Every linear symbology spans its object's width, as far as its bars
// reach within its modules, on the canvas and on the page at any resolution.
TEST_F(BarcodePrinting, EveryLinearSymbolSpansItsObject)
{
    const long double left = 3, width = 40;
    for (int ordinal = 0; ordinal < SymbologyCount; ++ordinal) {
        const auto symbology = static_cast<TTypBarCode>(ordinal);
        SCOPED_TRACE(SymbologyNames(false).at(ordinal).toStdString());
        designer.DeleteAllObjects();
        TMCBarcode& barcode = AddLinear(symbology, QString::fromLatin1(BarCodeRecord(symbology).Sample));
        barcode.SetObjectBounds(left, 3, width, 15);
        TCustomEAN& control = designer.BarcodePreview().eaBarCode;
        const ModulePattern pattern = control.Drawing().Pattern;
        const int n = pattern.Length();
        // A sample its encoder refuses draws nothing at all.
        if (n == 0)
            continue;
        ASSERT_EQ(control.LastPaintError(), erOK) << "the sample fits the picture";
        const auto bar = [](char module) { return module == '1' || module == '2' || module == 'M'; };
        int lead = 0, trail = 0;
        // Bearer bars run across the whole pattern.
        while (symbology != bcITF && !bar(pattern.Modules.at(lead)))
            ++lead;
        while (symbology != bcITF && !bar(pattern.Modules.at(n - 1 - trail)))
            ++trail;
        // Millimetres from the object's left edge to the first and last bar's
        // outer edges.
        const long double module = width / n;
        const long double firstBar = lead * module, lastBar = (n - trail) * module;

        for (const int dpi : {96, 300}) {
            SCOPED_TRACE(dpi);
            const long double perMM = dpi / 25.4L;
            QImage canvas(static_cast<int>(60 * perMM), static_cast<int>(25 * perMM), QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            barcode.DrawTo(painter, perMM);
            painter.end();
            const auto [canvasFirst, canvasLast] = InkedColumns(canvas);
            EXPECT_NEAR(canvasFirst, (left + firstBar) * perMM, 1.5);
            EXPECT_NEAR(canvasLast + 1, (left + lastBar) * perMM, module * perMM + 1.5);

            Generate(TPrintUnit::Labels, 1);
            ASSERT_EQ(Pictures().size(), 1u);
            const auto [pageFirst, pageLast] = InkedColumns(PrintedArea(*Pictures().front(), dpi, 3));
            EXPECT_NEAR(pageFirst, (3 + firstBar) * perMM, 1.5);
            EXPECT_NEAR(pageLast + 1, (3 + lastBar) * perMM, module * perMM + 1.5);
        }
    }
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
