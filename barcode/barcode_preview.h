#pragma once

#include "barcode/barcode_control.h"

#include "drawing/page_metafile.h"

// The preview control of the 1-D barcode dialog, eaBarCode, set up as the
// dialog shows it, with the dialog's rule for its width. Each design canvas
// keeps one, and every 1-D barcode object of the canvas renders through it:
// the object pushes its settings into eaBarCode and takes Picture().
// Settings an object does not push keep the values set here (Security and
// AutoCheckDigit on, FontAutoSize off, empty captions), so every object of
// the canvas draws alike. It needs no window: designs render where no
// widgets exist.
class TBarCodePreview {
public:
    TBarCodePreview();
    TBarCodePreview(const TBarCodePreview&) = delete;
    TBarCodePreview& operator=(const TBarCodePreview&) = delete;

    static constexpr int PreviewHeight = 129;

    TCustomEAN eaBarCode;

    // Puts back every setting a barcode object pushes as the dialog first
    // shows them (EAN 13 with its sample, readable text, no start and stop
    // lines, black bars on white, upright, Arial): a new barcode starts
    // from these, not from whichever object rendered last.
    void StartNewSymbol();

    // The width the data needs: 654 pixels for Code 128 and UCC/EAN 128
    // data over 20 characters, 268 otherwise; the height stays 129. Runs on
    // every data change.
    void eaBarCodeChangeBarCode();

    // The control's PagePicture once the width rule has been applied, so
    // the picture's size never depends on what the control showed before
    // (a symbology change can leave it wider). The system clipboard is
    // never used: rendering leaves the user's copy alone.
    TmcMetafile Picture();
};
