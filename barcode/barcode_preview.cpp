#include "barcode/barcode_preview.h"

#include "barcode/barcode_renderer.h"

TBarCodePreview::TBarCodePreview()
{
    eaBarCode.SetBounds(268, PreviewHeight);
    eaBarCode.SetStartStopLines(false);
    eaBarCode.SetFontAutoSize(false);
    eaBarCode.SetSecurity(true);
    eaBarCode.SetAutoCheckDigit(true);
    // "Arial" 21 pixels high on the 96 dpi screen the form was laid out on.
    eaBarCode.Font = TFont{QStringLiteral("Arial"), 16, clWindowText, 0};
    for (TBarcodeCaption* caption : {&eaBarCode.Caption, &eaBarCode.CaptionBottom}) {
        caption->Visible = true;
        caption->Text.clear();
        caption->Font = TFont{QStringLiteral("Arial"), 10, clWindowText, 0};
        caption->AutoSize = false;
        caption->Alignment = taLeftJustify;
    }
    eaBarCode.OnChangeBarCode = [this] { eaBarCodeChangeBarCode(); };
}

void TBarCodePreview::eaBarCodeChangeBarCode()
{
    const QSize size = BarcodePictureSize(eaBarCode.TypBarCode(), eaBarCode.BarCode());
    eaBarCode.SetBounds(size.width(), PreviewHeight);
}

QPicture TBarCodePreview::Picture()
{
    eaBarCodeChangeBarCode();
    // The control's picture is drawn at the size the same rule gives.
    return eaBarCode.Picture();
}
