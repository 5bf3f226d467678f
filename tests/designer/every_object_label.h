#pragma once

// Test-only: one label holding an object of every kind a design can print,
// with the texts and symbols each label of a run must carry, for runs that
// read printed labels back.

#include "tests/designer/label_run.h"

#include "designer/mc_2d_barcode.h"
#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "designer/mc_zip_barcode.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_image.h"
#include "drawing/mc_label.h"
#include "drawing/mc_picture.h"
#include "drawing/mc_table.h"
#include "drawing/mc_word_art.h"

#ifndef ZX_USE_UTF8
#define ZX_USE_UTF8 1
#endif
#include <ZXing/BarcodeFormat.h>

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#ifndef QUILL_FIXTURES
#error "the test target defines QUILL_FIXTURES, the fixture folder"
#endif

// A symbol as it must read back, and where it lies on its label (mm).
struct ExpectedSymbol {
    ZXing::BarcodeFormat Format;
    QString Data;
    QRectF Box;
};

struct EveryObjectLabel {
    QStringList Texts;                   // read back with their blanks
    std::vector<ExpectedSymbol> Symbols;
    QRectF SerialBox;                    // the serial and date text (mm)
};

// The pixels of `picture` that differ from its top-left one (the
// background), as a rectangle in pixels.
inline QRectF InkBox(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != background)
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// A portrait A4 sheet of one label across and two down inside 5 mm margins
// (200 x 143.5 mm labels), shown.
inline void UseTwoLabelSheet(TmcDesigner& designer)
{
    UseA4Sheet(designer, 1, 2, 5);
}

// Fills the designer's label (at least 190 x 130 mm) with one object of
// every kind: texts, a user-defined string, shapes, a table, a picture,
// word art, linear symbols, PDF417, Data Matrix, MaxiCode and postal bars.
inline EveryObjectLabel AddEveryObjectKind(TmcDesigner& designer)
{
    EveryObjectLabel label;
    const auto add = [&designer](TObjectType kind, QRectF box) -> TMCGraphic& {
        TMCGraphic& object = designer.AttachObject(designer.CreateObject(kind));
        object.SetObjectBounds(box.x(), box.y(), box.width(), box.height());
        return object;
    };
    const auto text = [&](const QString& caption, QRectF box) {
        dynamic_cast<TMCLabel&>(add(otLabel, box)).SetCaption(caption);
        label.Texts << caption;
    };
    text(QStringLiteral("홍길동 귀하"), {5, 3, 80, 8});
    text(QStringLiteral("서울 중구 세종대로 110"), {90, 3, 95, 8});
    auto& serial = dynamic_cast<TMCFxLabel&>(add(otFxLabel, {5, 12, 80, 8}));
    serial.Template = QStringLiteral("No. {SERIALNO} {DATE:2}");
    serial.SetCaption(serial.ExpandTokens(serial.Template, serial.StartNo));
    label.SerialBox = {5, 12, 80, 8};
    const std::pair<TObjectType, double> shapes[] = {{otLine, 90},      {otArrow, 105},   {otRect, 120},
                                                     {otRoundRect, 135}, {otEllipse, 150}, {otGradRect, 165}};
    for (const auto& [kind, left] : shapes)
        add(kind, {left, 13, 12, 8});
    auto& table = dynamic_cast<TMCTable&>(add(otTable, {5, 22, 40, 16}));
    table.SetRowCount(3);
    table.SetColCount(3);
    auto& image = dynamic_cast<TMCImage&>(add(otImage, {50, 22, 20, 16}));
    image.SizingMode = isFreeBox;
    image.SetPicture(TmcPicture::LoadFromFile(QStringLiteral(QUILL_FIXTURES "/pictures/halves.bmp")));
    image.SetObjectBounds(50, 22, 20, 16);
    auto& art = dynamic_cast<TMCWordArt&>(add(otWordArt, {75, 22, 50, 16}));
    art.SetCaption(QStringLiteral("워드 아트"));
    auto& zip = dynamic_cast<TMCZipBarcode&>(add(otZipBarcode, {130, 22, 50, 10}));
    zip.SetZipCode(QStringLiteral("123-456"));

    const struct {
        TTypBarCode symbology;
        const char* data;
        ZXing::BarcodeFormat format;
    } linear[] = {
        {bcCode128, "QM-2026-0001", ZXing::BarcodeFormat::Code128},
        {bcEan13, "9771210107001", ZXing::BarcodeFormat::EAN13},
        {bcCode39Standard, "LABEL 39", ZXing::BarcodeFormat::Code39},
        {bcUPCA, "036000291452", ZXing::BarcodeFormat::UPCA},
    };
    double top = 42;
    for (const auto& symbol : linear) {
        const QRectF box(5, top, 45, 16);
        auto& barcode = dynamic_cast<TMCBarcode&>(add(otBarcode, box));
        barcode.Symbology = symbol.symbology;
        barcode.SetBarcodeData(QString::fromLatin1(symbol.data));
        barcode.LinesColor = clBlack;
        barcode.BackgroundColor = clWhite;
        barcode.ShowLabels = false;
        barcode.UpdatePicture();
        label.Symbols.push_back({symbol.format, QString::fromLatin1(symbol.data), box});
        top += 21;
    }

    Barcode2DSettings pdf;
    pdf.Symbology = sy2DPdf417;
    pdf.Pdf417.Code = QStringLiteral("PDF417 ON EVERY LABEL");
    Barcode2DSettings matrix;
    matrix.Symbology = sy2DDataMatrix;
    matrix.DataMatrix.Code = QStringLiteral("DATA MATRIX 0001");
    Barcode2DSettings maxi;
    maxi.Symbology = sy2DMaxicode;
    maxi.Maxicode.data = QStringLiteral("MAXICODE AT 300 DPI");
    maxi.Maxicode.mode = 4;
    maxi.Maxicode.resolution = 300;
    // PDF417 and Data Matrix are stretched to a width that gives their
    // modules a few printed pixels; MaxiCode keeps its own pixels at 300 dpi.
    const struct {
        const Barcode2DSettings* settings;
        ZXing::BarcodeFormat format;
        double left, top, width;
    } twoD[] = {{&pdf, ZXing::BarcodeFormat::PDF417, 55, 42, 85},
                {&matrix, ZXing::BarcodeFormat::DataMatrix, 150, 80, 45},
                {&maxi, ZXing::BarcodeFormat::MaxiCode, 150, 42, 0}};
    for (const auto& symbol : twoD) {
        auto& barcode = dynamic_cast<TMC2DBarcode&>(add(ot2DBarcode, {symbol.left, symbol.top, 10, 10}));
        barcode.Symbol = *symbol.settings;
        barcode.UpdatePicture();
        const QSizeF pixels = barcode.Picture().size();
        const double perPixel = symbol.width > 0 ? symbol.width / pixels.width() : 25.4 / 300;
        const QRectF box(symbol.left, symbol.top, pixels.width() * perPixel, pixels.height() * perPixel);
        barcode.SetObjectBounds(box.x(), box.y(), box.width(), box.height());
        // A symbol that does not stretch sits at its margins in a larger
        // picture; a decoder searches from the middle of what it is given,
        // so each is read from the part of its object the symbol covers.
        const QRectF ink = InkBox(barcode.Picture());
        label.Symbols.push_back({symbol.format, symbol.settings->Data(),
                                 QRectF(box.topLeft() + ink.topLeft() * perPixel, ink.size() * perPixel)});
    }
    return label;
}
