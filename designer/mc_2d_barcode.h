#pragma once

#include "merge_barcode.h"

#include "barcode/symbol_2d_settings.h"

#include <QImage>

class TmcObjectFactory;

// A PDF417, MicroPDF417, Data Matrix or MaxiCode symbol on the label. It
// keeps the settings of every symbology and renders the one in use through
// its canvas's 2-D symbol controls; the bitmap they give is what the canvas
// shows and printing records. Its data is fixed or a field of the canvas's
// data source.
class TMC2DBarcode : public TMCMergeBarcode {
public:
    explicit TMC2DBarcode(TmcObjectFactory& factory);

    Tmc2DDataGubun D2DataGubun = dg2DFixed;
    // The symbology in use and the settings of each.
    Barcode2DSettings Symbol;

    // The symbol of the current settings. A barcode read from a record (a
    // design opened, a paste, an undo) renders it here, when first needed.
    const QImage& Picture() const;
    // Renders the symbol of the current settings now; a merge barcode shows
    // "x" in place of its data while no field is bound.
    void RenderPreview() const;
    // RenderPreview, then repaint.
    void UpdatePicture();

    // The 2-D barcode dialog on the page of the object's symbology, showing
    // its settings; a new barcode offers its symbology's sample data. After
    // an OK the symbology is the page shown. False after Cancel.
    bool EditProperties(TEditMode mode) override;
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;
    void Paint(QPainter& painter) const override;
    void DrawTo(QPainter& painter, long double scale) const override;

protected:
    bool FollowsField() const override { return D2DataGubun == dg2DField; }
    void TakeFieldValue(const QString& value) override { Symbol.SetData(value); }
    void ShowData() override { UpdatePicture(); }
    void ShowDataLater() override;

private:
    TmcObjectFactory& canvas_;
    mutable QImage picture_;
    // Read from a record and not rendered since.
    mutable bool pictureStale_ = false;
};
