/*
 * Keeps one control per 2-D symbology and moves settings in and out of them. The constructor loads
 * each control with its symbology's sample data, and sizes every control to PreviewSize. Apply
 * writes only the chosen symbology's settings and Read copies one control back. Render chains
 * Apply with Picture, so the image shows the settings just given.
 */
#include "barcode/barcode_2d_preview.h"

T2DBarCodePreview::T2DBarCodePreview()
{
    // The values the dialog gives its controls when it is made.
    Barcode2DSettings start;
    start.Pdf417.Code = Sample2DData(sy2DPdf417);
    start.MicroPdf417.Code = Sample2DData(sy2DMicroPdf417);
    start.DataMatrix.Code = Sample2DData(sy2DDataMatrix);
    start.Maxicode.data = Sample2DData(sy2DMaxicode);
    start.Maxicode.country = QStringLiteral("880");
    start.Maxicode.zipCode = QStringLiteral("415-070");
    start.Maxicode.serviceClass = QStringLiteral("999");
    ApplySettings(start.Pdf417, pdf417);
    ApplySettings(start.MicroPdf417, MicroPDF417);
    ApplySettings(start.DataMatrix, Datamatrix);
    ApplySettings(start.Maxicode, Maxicode);
    // Fixed at PreviewSize with AutoFit off; whether a symbol stretches comes from the AutoSize
    // flag that Picture passes on each call.
    for (SymbolControl* control : std::initializer_list<SymbolControl*>{&pdf417, &MicroPDF417, &Datamatrix}) {
        control->Display.AutoFit = false;
        control->Display.Width = PreviewSize.width();
        control->Display.Height = PreviewSize.height();
    }
    Maxicode.SetBounds(PreviewSize.width(), PreviewSize.height());
}

bool T2DBarCodePreview::AutoSize(T2DSymbology symbology) const
{
    // Values from sy2DMaxicode on read false, and the short-circuit keeps them from indexing the
    // three-entry array.
    return symbology < sy2DMaxicode && autoSize_[symbology];
}

void T2DBarCodePreview::SetAutoSize(T2DSymbology symbology, bool on)
{
    if (symbology < sy2DMaxicode)
        autoSize_[symbology] = on;
}

void T2DBarCodePreview::Apply(const Barcode2DSettings& settings)
{
    switch (settings.Symbology) {
    case sy2DPdf417: ApplySettings(settings.Pdf417, pdf417); break;
    case sy2DMicroPdf417: ApplySettings(settings.MicroPdf417, MicroPDF417); break;
    case sy2DDataMatrix: ApplySettings(settings.DataMatrix, Datamatrix); break;
    // The default catches MaxiCode and any other value, so every symbology writes to some control.
    default: ApplySettings(settings.Maxicode, Maxicode); break;
    }
}

void T2DBarCodePreview::Read(T2DSymbology symbology, Barcode2DSettings& settings) const
{
    switch (symbology) {
    case sy2DPdf417: settings.Pdf417 = SettingsOf(pdf417); break;
    case sy2DMicroPdf417: settings.MicroPdf417 = SettingsOf(MicroPDF417); break;
    case sy2DDataMatrix: settings.DataMatrix = SettingsOf(Datamatrix); break;
    default: settings.Maxicode = SettingsOf(Maxicode); break;
    }
}

QImage T2DBarCodePreview::Render(const Barcode2DSettings& settings)
{
    // Apply must come first: Picture draws whatever the control holds, which would otherwise be
    // the previous settings.
    Apply(settings);
    return Picture(settings.Symbology);
}

QImage T2DBarCodePreview::Picture(T2DSymbology symbology)
{
    switch (symbology) {
    case sy2DPdf417: return pdf417.Picture(PreviewSize, AutoSize(symbology));
    case sy2DMicroPdf417: return MicroPDF417.Picture(PreviewSize, AutoSize(symbology));
    case sy2DDataMatrix: return Datamatrix.Picture(PreviewSize, AutoSize(symbology));
    // MaxiCode takes no stretch flag.
    default: return Maxicode.Picture(PreviewSize);
    }
}
