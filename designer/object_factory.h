#pragma once

#include "barcode/barcode_2d_preview.h"
#include "barcode/barcode_preview.h"
#include "drawing/mc_graphic.h"
#include "drawing/object_type.h"

#include <memory>

class TMCGraphicHost;
class Tfm2DBarCode;
class TfmBarCode;

// Width and height in millimetres.
struct MMSize {
    long double Width = 0;
    long double Height = 0;
    bool operator==(const MMSize&) const = default;
};

// Makes the drawing objects of a design: for the editing view they sit on,
// or for a design with no view at all. It keeps the barcode controls that
// barcode objects render through, so it outlives the objects it made.
class TmcObjectFactory {
public:
    TmcObjectFactory();
    virtual ~TmcObjectFactory();
    TmcObjectFactory(const TmcObjectFactory&) = delete;
    TmcObjectFactory& operator=(const TmcObjectFactory&) = delete;

    // The canvas the objects belong to, and the zoom they are shown at.
    virtual TMCGraphicHost& ObjectHost() = 0;
    virtual int ObjectZoom() const = 0;

    // A new object of a kind, or none for kinds that have no class (17 to
    // 20) or whose class is not available. While AttachNewObjects is set it
    // sits on the canvas at its zoom (still hidden).
    std::unique_ptr<TMCGraphic> CreateObject(TObjectType kind);
    bool AttachNewObjects = true;
    // Whether the tool of a kind is offered: kinds whose objects, and whose
    // first dialogs, exist.
    static bool CanCreate(TObjectType kind);
    static MMSize DefaultObjectSize(TObjectType kind);

    // The 1-D barcode dialog's preview control, through which 1-D barcode
    // objects render, and the dialog that edits them. The dialog is made the
    // first time it is asked for, as it needs a widgets application and
    // rendering does not, and then lives with the factory.
    TBarCodePreview& BarcodePreview() { return barcodePreview_; }
    TfmBarCode& BarcodeDialog();
    // The same for 2-D barcodes: the four symbol controls and their dialog.
    T2DBarCodePreview& Barcode2DPreview() { return barcode2DPreview_; }
    Tfm2DBarCode& Barcode2DDialog();

private:
    TBarCodePreview barcodePreview_;
    std::unique_ptr<TfmBarCode> barcodeDialog_;
    T2DBarCodePreview barcode2DPreview_;
    std::unique_ptr<Tfm2DBarCode> barcode2DDialog_;
};
