/*
 * Moves a 2-D barcode's stored settings between the per-symbology groups and the controls that
 * draw them. Data and SetData pick the group by the symbology in use. ApplySettings copies a group
 * into its control, passing PDF417, MicroPDF417 and Data Matrix module sizes and margins through
 * DrawnPixels. SettingsOf reads a control back into a fresh group. PDF417 and MicroPDF417 share
 * their common fields through one template, and MaxiCode's country, postal code and service class
 * cross between QString and code page 949 bytes in both directions.
 */
#include "barcode/symbol_2d_settings.h"

#include "barcode/maxicode.h"
#include "platform/cp949.h"

#include <algorithm>

QString Barcode2DSettings::Data() const
{
    // Any value other than the three named cases, sy2DMaxicode included, reads MaxiCode's data, so
    // an out-of-range symbology still yields a string.
    switch (Symbology) {
    case sy2DPdf417: return Pdf417.Code;
    case sy2DMicroPdf417: return MicroPdf417.Code;
    case sy2DDataMatrix: return DataMatrix.Code;
    default: return Maxicode.data;
    }
}

void Barcode2DSettings::SetData(const QString& data)
{
    // Makes the same choice as Data, so SetData followed by Data returns what was set, whatever
    // the symbology value.
    switch (Symbology) {
    case sy2DPdf417: Pdf417.Code = data; break;
    case sy2DMicroPdf417: MicroPdf417.Code = data; break;
    case sy2DDataMatrix: DataMatrix.Code = data; break;
    default: Maxicode.data = data; break;
    }
}

namespace {

// A length in pixels as the symbol is drawn with it. Lengths beyond the
// largest picture cannot show, and would overflow the drawing's
// arithmetic; a design file or an edit may hold any number, so they draw
// as the largest.
int DrawnPixels(int pixels)
{
    // Both signs are bounded: 100000 draws as 4096 and -100000 as -4096, while -5 passes
    // unchanged.
    return std::clamp(pixels, -MaxSymbolPictureSide, MaxSymbolPictureSide);
}

// What PDF417 and MicroPDF417 name alike: data, compaction, module sizes,
// colours and margins.
template <typename Settings, typename Control>
void ApplyRowSymbolSettings(const Settings& settings, Control& control)
{
    // Serves both row symbologies because each control has members of these names; PDFMode keeps
    // its own enum type in each instantiation, so the two encodings are never mixed.
    control.SetCodeText(settings.Code);
    control.PDFMode = settings.PDFMode;
    control.BarWidthPixels = DrawnPixels(settings.BarWidthPixels);
    control.BarHeightPixels = DrawnPixels(settings.BarHeightPixels);
    control.Display.BackColor = settings.BackColor;
    control.Display.BarColor = settings.BarColor;
    control.LeftMargin = DrawnPixels(settings.LeftMargin);
    control.TopMargin = DrawnPixels(settings.TopMargin);
}

}  // namespace

void ApplySettings(const Pdf417Settings& settings, TPDF417& control)
{
    ApplyRowSymbolSettings(settings, control);
    control.PDFECLevel = settings.PDFECLevel;
    control.PDFTruncated = settings.PDFTruncated;
    control.PDFRows = settings.PDFRows;
    control.PDFColumns = settings.PDFColumns;
}

void ApplySettings(const MicroPdf417Settings& settings, TMicroPDF417& control)
{
    ApplyRowSymbolSettings(settings, control);
    control.preferredFormat = settings.preferredFormat;
}

void ApplySettings(const DataMatrixSettings& settings, TDatamatrix& control)
{
    control.SetCodeText(settings.Code);
    control.ProcessTilde = settings.ProcessTilde;
    control.Encoding = settings.Encoding;
    control.PreferredFormat = settings.PreferredFormat;
    control.PixelsDot = DrawnPixels(settings.PixelsDot);
    control.Margin = DrawnPixels(settings.Margin);
    control.Display.BackColor = settings.BackColor;
    control.Display.BarColor = settings.BarColor;
    control.rebuild = true;
}

void ApplySettings(const MaxicodeSettings& settings, TMaxicode& control)
{
    control.setDataText(settings.data);
    // The three MaxiCode address fields are held by the control as code page 949 bytes; SettingsOf
    // turns them back into text with fromCp949.
    control.country = platform::toCp949(settings.country);
    control.zipCode = platform::toCp949(settings.zipCode);
    control.serviceClass = platform::toCp949(settings.serviceClass);
    control.mode = settings.mode;
    control.setResolution(settings.resolution);
    control.numberOfCodes = settings.numberOfCodes;
    control.positionOfCode = settings.positionOfCode;
    control.processTilde = settings.processTilde;
    control.LeftMargin = settings.LeftMargin;
    control.TopMargin = settings.TopMargin;
    control.BackColor = settings.BackColor;
    control.BarColor = settings.BarColor;
}

Pdf417Settings SettingsOf(const TPDF417& control)
{
    // Braced initialisation fills the members in the declaration order of Pdf417Settings, so
    // reordering that struct would put these values into other fields, silently where the types
    // match. Sizes and margins come back as the control holds them: a stored bar width of 100000
    // returns as 4096.
    return {control.CodeText(),         control.PDFMode,        control.PDFECLevel,     control.PDFTruncated,
            control.PDFRows,            control.PDFColumns,     control.BarWidthPixels, control.BarHeightPixels,
            control.Display.BackColor,  control.Display.BarColor, control.LeftMargin,   control.TopMargin};
}

MicroPdf417Settings SettingsOf(const TMicroPDF417& control)
{
    return {control.CodeText(),        control.PDFMode,         control.preferredFormat,
            control.BarWidthPixels,    control.BarHeightPixels, control.Display.BackColor,
            control.Display.BarColor,  control.LeftMargin,      control.TopMargin};
}

DataMatrixSettings SettingsOf(const TDatamatrix& control)
{
    return {control.CodeText(), control.ProcessTilde,      control.Encoding,         control.PreferredFormat,
            control.PixelsDot,  control.Margin,            control.Display.BackColor, control.Display.BarColor};
}

MaxicodeSettings SettingsOf(const TMaxicode& control)
{
    // Every one of the 13 members is assigned by name below, so this group does not depend on the
    // struct's member order the way the braced lists above do.
    MaxicodeSettings settings;
    settings.data = control.dataText();
    settings.country = platform::fromCp949(control.country);
    settings.zipCode = platform::fromCp949(control.zipCode);
    settings.serviceClass = platform::fromCp949(control.serviceClass);
    settings.mode = control.mode;
    settings.resolution = control.resolution();
    settings.numberOfCodes = control.numberOfCodes;
    settings.positionOfCode = control.positionOfCode;
    settings.BackColor = control.BackColor;
    settings.BarColor = control.BarColor;
    settings.processTilde = control.processTilde;
    settings.LeftMargin = control.LeftMargin;
    settings.TopMargin = control.TopMargin;
    return settings;
}

QString Sample2DData(T2DSymbology symbology)
{
    // Each sample names its symbology; as in Data, any value outside the first three falls to the
    // MaxiCode sample.
    switch (symbology) {
    case sy2DPdf417: return QStringLiteral("PDF417 2차원 바코드 입니다.");
    case sy2DMicroPdf417: return QStringLiteral("Micro PDF417 2차원 바코드 입니다.");
    case sy2DDataMatrix: return QStringLiteral("Datamatrix 2차원 바코드 입니다.");
    default: return QStringLiteral("Maxicode 2차원 바코드 입니다.");
    }
}
