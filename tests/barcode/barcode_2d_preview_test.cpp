// The pictures 2-D barcode objects render through the canvas's symbol
// controls: the preview image with the symbol at its top-left, grown only
// where a symbol would be cut off, or the symbol at its own size; every
// picture decodes whole.

#include "barcode/barcode_2d_preview.h"

#include "symbol_reading.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

namespace {

using F = ZXing::BarcodeFormat;

// The picture in a white frame, as it stands on a label.
QImage Framed(const QImage& picture)
{
    // Adds a 20-pixel white border on every side. Without this margin a symbol drawn at the
    // picture's very edge could not be read.
    QImage framed(picture.size() + QSize(40, 40), QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(20, 20, picture);
    return framed;
}

// Sets only the symbology and the data, so every other setting keeps its default.
Barcode2DSettings Settings(T2DSymbology symbology, const QString& data)
{
    Barcode2DSettings settings;
    settings.Symbology = symbology;
    settings.SetData(data);
    return settings;
}

// For each symbology, one case is the largest symbol that still fits the 325 by 202 preview, and
// one or more cases are too large for it. The too-large cases must grow the picture's height only,
// keeping its width.
TEST(Barcode2DPicture, GrowsOnlyWhereTheSymbolWouldBeCutOff)
{
    struct Case {
        const char* name;
        Barcode2DSettings settings;
        QSize size;  // width or height 0: grown past the preview
        F format;
    };
    std::vector<Case> cases;
    {
        // 27 rows still fit within 202 pixels; 28 rows already need a taller picture.
        Barcode2DSettings rows27 = Settings(sy2DPdf417, "PDF417");
        rows27.Pdf417.PDFRows = 27;
        cases.push_back({"PDF417, 27 rows", rows27, {325, 202}, F::PDF417});
        Barcode2DSettings rows28 = rows27;
        rows28.Pdf417.PDFRows = 28;
        cases.push_back({"PDF417, 28 rows", rows28, {325, 0}, F::PDF417});
        Barcode2DSettings rows40 = rows27;
        rows40.Pdf417.PDFRows = 40;
        cases.push_back({"PDF417, 40 rows", rows40, {325, 0}, F::PDF417});
    }
    {
        Barcode2DSettings square40 = Settings(sy2DDataMatrix, "DM");
        square40.DataMatrix.PreferredFormat = TFormat::C40X40;
        cases.push_back({"Data Matrix 40 x 40", square40, {325, 202}, F::DataMatrix});
        Barcode2DSettings square44 = square40;
        square44.DataMatrix.PreferredFormat = TFormat::C44X44;
        cases.push_back({"Data Matrix 44 x 44", square44, {325, 0}, F::DataMatrix});
        Barcode2DSettings square64 = square40;
        square64.DataMatrix.PreferredFormat = TFormat::C64X64;
        cases.push_back({"Data Matrix 64 x 64", square64, {325, 0}, F::DataMatrix});
    }
    {
        Barcode2DSettings maxi200 = Settings(sy2DMaxicode, "MAXICODE 200");
        maxi200.Maxicode.mode = 4;
        cases.push_back({"MaxiCode 200 dpi", maxi200, {325, 202}, F::MaxiCode});
        Barcode2DSettings maxi300 = maxi200;
        // Only the resolution changes between the two MaxiCode cases, and at 300 the symbol no
        // longer fits.
        maxi300.Maxicode.resolution = 300;
        cases.push_back({"MaxiCode 300 dpi", maxi300, {325, 0}, F::MaxiCode});
    }

    T2DBarCodePreview preview;
    for (const Case& c : cases) {
        const QImage picture = preview.Render(c.settings);
        EXPECT_EQ(picture.width(), c.size.width()) << c.name;
        // A height of 0 in the table means the case only asks that the picture grew past 202.
        if (c.size.height() != 0)
            EXPECT_EQ(picture.height(), c.size.height()) << c.name;
        else
            EXPECT_GT(picture.height(), 202) << c.name;
        const ZXing::Result read = ReadSymbol(Framed(picture), c.format, c.format == F::MaxiCode);
        // Reading back the whole data shows that no row or module was cut off, in the fitting
        // cases and in the grown ones alike.
        EXPECT_EQ(QString::fromUtf8(read.text().c_str()), c.settings.Data()) << c.name << ": the whole symbol";
    }
}

TEST(Barcode2DPicture, AStretchedPageGivesTheSymbolAtItsOwnSize)
{
    T2DBarCodePreview preview;
    preview.SetAutoSize(sy2DDataMatrix, true);
    preview.SetAutoSize(sy2DMaxicode, true);
    Barcode2DSettings settings = Settings(sy2DDataMatrix, "123456");
    settings.DataMatrix.Encoding = E_ASCII;
    const QImage picture = preview.Render(settings);
    // A 10 x 10 symbol of 4-pixel dots with 30 pixels around it.
    EXPECT_EQ(picture.size(), QSize(30 + 40 + 30, 30 + 40 + 30));
    EXPECT_EQ(ReadSymbol(Framed(picture), F::DataMatrix).text(), "123456");
    EXPECT_FALSE(preview.AutoSize(sy2DMaxicode)) << "MaxiCode always paints at its size";
}

// The bottom-right pixel lies below row 202, so it belongs to the area added by growing the
// picture. That area must take the background colour, not stay unpainted.
TEST(Barcode2DPicture, TheBackgroundFillsAGrownPicture)
{
    T2DBarCodePreview preview;
    Barcode2DSettings settings = Settings(sy2DPdf417, "PDF417");
    settings.Pdf417.PDFRows = 40;
    settings.Pdf417.BackColor = 0x00FFFF;  // yellow
    const QImage picture = preview.Render(settings);
    ASSERT_GT(picture.height(), 202);
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::yellow));
}

TEST(Barcode2DPicture, SizeStaysBoundedWhateverTheSettings)
{
    // A symbol that fits within the preview leaves the picture at the preview's own size.
    EXPECT_EQ(SymbolPictureSize({325, 202}, {100, 100}, {10, 10}, false), QSize(325, 202));
    // A symbol exactly as tall as the picture still grows it. The expected 212 is 202 plus the
    // third argument's 10.
    EXPECT_EQ(SymbolPictureSize({325, 202}, {100, 202}, {10, 10}, false), QSize(325, 212))
        << "the last row lies on the pen's end";
    // With the last argument true, the preview size is ignored and the picture is the symbol's
    // extent plus one: 100 gives 101.
    EXPECT_EQ(SymbolPictureSize({325, 202}, {100, 100}, {0, 0}, true), QSize(101, 101));
    // A huge width is capped at `MaxSymbolPictureSide`. The negative height does not shrink the
    // picture below the preview's 202.
    EXPECT_EQ(SymbolPictureSize({325, 202}, {2'000'000'000, -7}, {2'000'000'000, 0}, false),
              QSize(MaxSymbolPictureSide, 202));
    // Both sides are huge here. The height keeps the side bound, and the width becomes whatever
    // the pixel bound leaves for that height.
    EXPECT_EQ(SymbolPictureSize({325, 202}, {2'000'000'000, 2'000'000'000}, {0, 0}, true),
              QSize(MaxSymbolPicturePixels / MaxSymbolPictureSide, MaxSymbolPictureSide))
        << "the longer side gives way to the pixel bound";

    // Settings no printer could use (a design file may hold any number)
    // draw no more than the bound allows.
    T2DBarCodePreview preview;
    // Dot sizes and margins far beyond any printer's range, including a negative margin, stand in
    // for values a design file could hold.
    Barcode2DSettings dm = Settings(sy2DDataMatrix, "DM");
    dm.DataMatrix.PixelsDot = 1'000'000;
    dm.DataMatrix.Margin = 2'000'000'000;
    Barcode2DSettings pdf = Settings(sy2DPdf417, "PDF");
    pdf.Pdf417.BarWidthPixels = 2'000'000'000;
    pdf.Pdf417.BarHeightPixels = 2'000'000'000;
    pdf.Pdf417.LeftMargin = -2'000'000'000;
    for (const Barcode2DSettings& settings : {dm, pdf}) {
        const QImage picture = preview.Render(settings);
        EXPECT_LE(picture.width(), MaxSymbolPictureSide);
        EXPECT_LE(picture.height(), MaxSymbolPictureSide);
        // The product is taken in 64 bits, because two sides near the bound would overflow an
        // `int`.
        EXPECT_LE(qint64{picture.width()} * picture.height(), MaxSymbolPicturePixels);
    }
    // The capped dot size is written back into the preview's control, not just used for this one
    // drawing.
    EXPECT_EQ(preview.Datamatrix.PixelsDot, MaxSymbolPictureSide);
}

// `Apply` followed by `Read` must give back the same settings. For MaxiCode the whole structure is
// compared; for PDF417 only its own part is compared, since `back` still holds the MaxiCode data
// from the first round.
TEST(Barcode2DPicture, SettingsGoIntoTheControlAndComeBack)
{
    T2DBarCodePreview preview;
    Barcode2DSettings settings = Settings(sy2DMaxicode, "한글 MAXICODE");
    settings.Maxicode.country = "410";
    settings.Maxicode.zipCode = "12345";
    settings.Maxicode.serviceClass = "001";
    settings.Maxicode.resolution = 400;
    settings.Maxicode.LeftMargin = 3;
    settings.Maxicode.BackColor = 0x102030;
    preview.Apply(settings);
    Barcode2DSettings back;
    back.Symbology = sy2DMaxicode;
    preview.Read(sy2DMaxicode, back);
    EXPECT_EQ(back, settings);

    settings = Settings(sy2DPdf417, "PDF");
    settings.Pdf417.PDFColumns = 4;
    settings.Pdf417.PDFTruncated = true;
    settings.Pdf417.TopMargin = 2;
    preview.Apply(settings);
    back.Symbology = sy2DPdf417;
    preview.Read(sy2DPdf417, back);
    EXPECT_EQ(back.Pdf417, settings.Pdf417);
}

}  // namespace
