#pragma once

#include "barcode/data_matrix_control.h"
#include "barcode/maxicode.h"
#include "barcode/micro_pdf417.h"
#include "barcode/pdf417.h"
#include "barcode/symbol_2d_settings.h"

#include <QImage>
#include <QSize>

// The four 2-D symbol controls of the 2-D barcode dialog, set up as the
// dialog starts them, with the dialog's "크기 자동맞춤:" choices. Each design
// canvas keeps one set: every 2-D barcode object of the canvas renders
// through it, and the canvas's dialog edits it, so the controls keep what
// the user chose between two uses. It needs no window: designs render where
// no widgets exist.
class T2DBarCodePreview {
public:
    T2DBarCodePreview();
    T2DBarCodePreview(const T2DBarCodePreview&) = delete;
    T2DBarCodePreview& operator=(const T2DBarCodePreview&) = delete;

    // The size of the dialog's symbol controls and of its preview image.
    static constexpr QSize PreviewSize{325, 202};

    TPDF417 pdf417;
    TMicroPDF417 MicroPDF417;
    TDatamatrix Datamatrix;
    TMaxicode Maxicode;

    // Whether the PDF417, MicroPDF417 and Data Matrix pages stretch their
    // symbol ("크기 자동맞춤:"); MaxiCode never does. A state of the
    // dialog, not of any object.
    bool AutoSize(T2DSymbology symbology) const;
    void SetAutoSize(T2DSymbology symbology, bool on);

    // Puts the current symbology's settings into its control.
    void Apply(const Barcode2DSettings& settings);
    // The settings of `symbology`'s control.
    void Read(T2DSymbology symbology, Barcode2DSettings& settings) const;

    // The settings' symbol as a 2-D barcode object shows and prints it:
    // the preview image with the symbol at its top-left, or, when the
    // symbology's page stretches its symbol, the symbol at its own size.
    // A symbol larger than the preview image grows the picture instead of
    // being cut off.
    QImage Render(const Barcode2DSettings& settings);
    // The same from what the control of `symbology` holds now.
    QImage Picture(T2DSymbology symbology);

private:
    bool autoSize_[3] = {false, false, false};
};
