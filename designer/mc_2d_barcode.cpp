/*
 * Implements a 2-D barcode object that renders its settings through the canvas's shared 2-D
 * preview and keeps the resulting image. The image is rebuilt lazily: ShowDataLater only marks it
 * stale and Picture renders it on the next read, while UpdatePicture renders at once. Print, Paint
 * and DrawTo all draw through Picture. EditProperties loads the shared dialog from the object and
 * runs it modally; on OK it reads the symbology, settings and data source back, re-renders and
 * marks the design modified.
 */
#include "mc_2d_barcode.h"

#include "object_factory.h"

#include "barcode/barcode_2d_dialog.h"
#include "barcode/barcode_2d_preview.h"
#include "drawing/field_data_link.h"
#include "drawing/shape_outline.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QComboBox>
#include <QRadioButton>

TMC2DBarcode::TMC2DBarcode(TmcObjectFactory& factory) : TMCMergeBarcode(factory.ObjectHost()), canvas_(factory)
{
    setObjectType(ot2DBarcode);
    setDisplayName(QStringLiteral("2차원 바코드"));
    // The brush keeps its colour and becomes clear.
    SetBrush({Brush().Color, bsClear});
}

void TMC2DBarcode::RenderPreview() const
{
    // Cleared first, so that every path through here leaves the cached image current.
    pictureStale_ = false;
    if (!ShowsPlaceholder()) {
        picture_ = canvas_.Barcode2DPreview().Render(Symbol);
        return;
    }
    // Renders a copy, so the placeholder "x" never overwrites the object's own data.
    Barcode2DSettings shown = Symbol;
    shown.SetData(QStringLiteral("x"));
    picture_ = canvas_.Barcode2DPreview().Render(shown);
}

const QImage& TMC2DBarcode::Picture() const
{
    if (pictureStale_)
        RenderPreview();
    return picture_;
}

void TMC2DBarcode::ShowDataLater()
{
    pictureStale_ = true;
    Invalidate();
}

void TMC2DBarcode::UpdatePicture()
{
    RenderPreview();
    Invalidate();
}

bool TMC2DBarcode::EditProperties(TEditMode mode)
{
    if (!CanShowWindows())
        return false;
    Tfm2DBarCode& dialog = canvas_.Barcode2DDialog();
    T2DBarCodePreview& preview = canvas_.Barcode2DPreview();
    // An existing barcode renders through the shared preview first, so the dialog opens on its
    // settings rather than on another object's.
    if (mode == TEditMode::Edit)
        RenderPreview();
    dialog.SetDataSource(LinkedDataSet(), DataField(), D2DataGubun);
    if (mode == TEditMode::JustDrawn) {
        // Every symbology's control starts from a new object's settings, not
        // from whichever object rendered through it last, with the object's
        // data or that symbology's sample.
        for (int symbology = 0; symbology < Symbology2DCount; ++symbology) {
            Barcode2DSettings start = Symbol;
            start.Symbology = static_cast<T2DSymbology>(symbology);
            const QString data = start.Data();
            // Empty data is replaced by the sample for that symbology, so each page shows a
            // symbol.
            start.SetData(data.isEmpty() ? Sample2DData(start.Symbology) : data);
            preview.Apply(start);
        }
    }
    dialog.ShowSymbology(Symbol.Symbology);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;

    // A negative guide leaves the symbology unchanged.
    if (const int guide = dialog.GuideSymbology(); guide >= 0)
        Symbol.Symbology = static_cast<T2DSymbology>(guide);
    // Copies the edited settings of the chosen symbology from the shared preview into Symbol.
    preview.Read(Symbol.Symbology, Symbol);
    const Tfm2DBarCode::SourceControls& source = dialog.Source(Symbol.Symbology);
    if (source.Field->isChecked()) {
        D2DataGubun = dg2DField;
        // Binding takes the field's value at the current record.
        SetDataField(source.Fields->currentText());
    } else {
        D2DataGubun = dg2DFixed;
    }
    UpdatePicture();
    Designer().SetModified(true);
    return true;
}

void TMC2DBarcode::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                         long double clipAdjustY) const
{
    // The base class prints first; the image is then stretched into the print box and clipped to
    // the cell.
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    canvas.ClippedStretchDraw(Picture(), PrintBox(offsetX, offsetY), CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY),
                              false);
}

void TMC2DBarcode::Paint(QPainter& painter) const
{
    DrawBarcodePicture(painter, Picture(), OutlineBox(QSize(Width(), Height()), Pen().Width));
}

void TMC2DBarcode::DrawTo(QPainter& painter, long double scale) const
{
    DrawBarcodePicture(painter, Picture(), ScaledBox(scale));
}
