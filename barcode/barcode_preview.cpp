/*
 * Builds one preview control with fixed settings and blank left-aligned captions, and ties its
 * width to the data. Each data change, and each Picture call, resizes it before PagePicture draws.
 */
#include "barcode/barcode_preview.h"

#include "barcode/barcode_renderer.h"

TBarCodePreview::TBarCodePreview()
{
    // 268 is the width BarcodePictureSize gives the EAN 13 sample set just below, so the first
    // bounds already follow the width rule.
    eaBarCode.SetBounds(268, PreviewHeight);
    eaBarCode.SetFontAutoSize(false);
    eaBarCode.SetSecurity(true);
    eaBarCode.SetAutoCheckDigit(true);
    StartNewSymbol();
    for (TBarcodeCaption* caption : {&eaBarCode.Caption, &eaBarCode.CaptionBottom}) {
        caption->Visible = true;
        caption->Text.clear();
        caption->Font = TFont{QStringLiteral("Arial"), 10, clWindowText, 0};
        caption->AutoSize = false;
        caption->Alignment = taLeftJustify;
    }
    eaBarCode.OnChangeBarCode = [this] { eaBarCodeChangeBarCode(); };
}

void TBarCodePreview::StartNewSymbol()
{
    eaBarCode.SetTypBarCode(bcEan13);
    eaBarCode.SetBarCodeText(QStringLiteral("9771210107001"));
    eaBarCode.SetShowLabels(true);
    eaBarCode.SetTransparent(false);
    eaBarCode.SetBackgroundColor(clWhite);
    eaBarCode.SetLinesColor(clBlack);
    eaBarCode.SetAngle(0);
    eaBarCode.SetStartStopLines(false);
    // "Arial" 21 pixels high on the 96 dpi screen the form was laid out on.
    eaBarCode.Font = TFont{QStringLiteral("Arial"), 16, clWindowText, 0};
}

void TBarCodePreview::eaBarCodeChangeBarCode()
{
    // Code 128 data of 21 characters after trimming gives 654 by 129. Twenty or fewer characters
    // give 268.
    const QSize size = BarcodePictureSize(eaBarCode.TypBarCode(), eaBarCode.BarCode());
    eaBarCode.SetBounds(size.width(), PreviewHeight);
}

TmcMetafile TBarCodePreview::Picture()
{
    eaBarCodeChangeBarCode();
    // The control's picture is drawn at the size the same rule gives.
    return eaBarCode.PagePicture();
}
