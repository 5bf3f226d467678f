#pragma once

#include "barcode/data_matrix_control.h"
#include "barcode/micro_pdf417.h"
#include "barcode/pdf417.h"
#include "platform/tcolor.h"

#include <QString>

#include <cstdint>

class TMaxicode;

// The settings a 2-D barcode keeps of its symbol: one group per symbology,
// each mirroring the published properties of that symbology's control, and
// the symbology in use. Values not given below are those the 2-D dialog
// starts with; a design file keeps neither the margins nor MaxiCode's
// country, postal code and service class, which therefore start empty.

enum T2DSymbology : std::uint8_t { sy2DPdf417 = 0, sy2DMicroPdf417 = 1, sy2DDataMatrix = 2, sy2DMaxicode = 3 };
inline constexpr int Symbology2DCount = 4;

struct Pdf417Settings {
    QString Code;
    TPDFEncoding PDFMode = PDF417_BINARY;
    int PDFECLevel = 2;
    bool PDFTruncated = false;
    int PDFRows = 0;
    int PDFColumns = 10;
    int BarWidthPixels = 1;
    int BarHeightPixels = 7;
    TColor BackColor = clWhite;
    TColor BarColor = clBlack;
    int LeftMargin = 10;
    int TopMargin = 10;
    bool operator==(const Pdf417Settings&) const = default;
};

struct MicroPdf417Settings {
    QString Code;
    TMPDFEncoding PDFMode = PDF_BINARY;
    TMicroPDF417Formats preferredFormat = FORMAT_1X14;
    int BarWidthPixels = 1;
    int BarHeightPixels = 7;
    TColor BackColor = clWhite;
    TColor BarColor = clBlack;
    int LeftMargin = 0;
    int TopMargin = 0;
    bool operator==(const MicroPdf417Settings&) const = default;
};

struct DataMatrixSettings {
    QString Code;
    bool ProcessTilde = true;
    TEncoding Encoding = E_AUTO;
    TFormat PreferredFormat = TFormat::Auto;
    int PixelsDot = 4;
    int Margin = 30;
    TColor BackColor = clWhite;
    TColor BarColor = clBlack;
    bool operator==(const DataMatrixSettings&) const = default;
};

struct MaxicodeSettings {
    QString data;
    QString country;
    QString zipCode;
    QString serviceClass;
    int mode = 2;
    int resolution = 200;
    int numberOfCodes = 1;
    int positionOfCode = 1;
    TColor BackColor = clWhite;
    TColor BarColor = clBlack;
    bool processTilde = true;
    int LeftMargin = 10;
    int TopMargin = 10;
    bool operator==(const MaxicodeSettings&) const = default;
};

struct Barcode2DSettings {
    T2DSymbology Symbology = sy2DPdf417;
    Pdf417Settings Pdf417;
    MicroPdf417Settings MicroPdf417;
    DataMatrixSettings DataMatrix;
    MaxicodeSettings Maxicode;

    // The data of the symbology in use.
    QString Data() const;
    void SetData(const QString& data);
    bool operator==(const Barcode2DSettings&) const = default;
};

// Each group into its control and back. Data Matrix is marked for
// rebuilding, so the symbol follows the new data; MaxiCode's resolution
// goes through its setter, which lays the symbol out again. Module sizes
// and margins go in bounded by MaxSymbolPictureSide, beyond which nothing
// could show.
void ApplySettings(const Pdf417Settings& settings, TPDF417& control);
void ApplySettings(const MicroPdf417Settings& settings, TMicroPDF417& control);
void ApplySettings(const DataMatrixSettings& settings, TDatamatrix& control);
void ApplySettings(const MaxicodeSettings& settings, TMaxicode& control);
Pdf417Settings SettingsOf(const TPDF417& control);
MicroPdf417Settings SettingsOf(const TMicroPDF417& control);
DataMatrixSettings SettingsOf(const TDatamatrix& control);
MaxicodeSettings SettingsOf(const TMaxicode& control);

// The data a new 2-D barcode of a symbology offers when it has none.
QString Sample2DData(T2DSymbology symbology);
