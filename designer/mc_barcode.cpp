/*
 * Implements the linear barcode object, which has no drawing code of its own: Render pushes every
 * setting into the canvas's shared 1-D control and copies back the control's picture. Because
 * every barcode on the canvas shares that control, each render pushes the full set of settings
 * again. Rendering happens at once through UpdatePicture and the font setters, or later through a
 * stale flag that Picture checks. When printing, a serial barcode rebuilds its data from the
 * current number for each label and then moves the number on, while a field barcode renders again
 * only when the field's text has changed.
 */
#include "mc_barcode.h"

#include "object_factory.h"

#include "barcode/barcode_dialog.h"
#include "barcode/barcode_preview.h"
#include "barcode/serial_number.h"
#include "drawing/field_data_link.h"
#include "drawing/shape_outline.h"
#include "platform/int64_spin_box.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// A serial value as the dialog's whole-number boxes can show it.
qint64 SpinValue(long double value)
{
    // NaN or infinite serial values show as 0.
    if (!std::isfinite(value))
        return 0;
    // The value is rounded and then kept within ±9e18, below qint64's maximum of about 9.22e18, so
    // the cast stays in range; 12.5 gives 13 because roundl rounds halves away from zero.
    return static_cast<qint64>(std::clamp<long double>(std::roundl(value), -9.0e18L, 9.0e18L));
}

}  // namespace

TMCBarcode::TMCBarcode(TmcObjectFactory& factory) : TMCMergeBarcode(factory.ObjectHost()), canvas_(factory)
{
    setObjectType(otBarcode);
    setDisplayName(QStringLiteral("바코드"));
    SetBrush({Brush().Color, bsClear});
}

void TMCBarcode::PushSettings() const
{
    // Every setting is set on each call, because whichever barcode rendered last left its own
    // settings on the shared control.
    TCustomEAN& control = canvas_.BarcodePreview().eaBarCode;
    control.SetTypBarCode(Symbology);
    control.SetBarCodeText(ShowsPlaceholder() ? QStringLiteral("x") : data_);
    control.SetShowLabels(ShowLabels);
    control.SetTransparent(BarTransparent);
    control.SetBackgroundColor(BackgroundColor);
    control.SetLinesColor(LinesColor);
    control.SetAngle(Angle);
    control.SetStartStopLines(StartStopLines);
    control.Font = font_;
}

void TMCBarcode::Render() const
{
    PushSettings();
    picture_ = canvas_.BarcodePreview().Picture();
    pictureStale_ = false;
}

const TmcMetafile& TMCBarcode::Picture() const
{
    if (pictureStale_)
        Render();
    return picture_;
}

void TMCBarcode::ShowDataLater()
{
    pictureStale_ = true;
    Invalidate();
}

void TMCBarcode::UpdatePicture()
{
    Render();
    Invalidate();
}

void TMCBarcode::SetFontName(const QString& name)
{
    font_.Name = name;
    UpdatePicture();
}

void TMCBarcode::SetFont(const TFont& font)
{
    font_ = font;
    // Only stores the font; callers that need the picture use AssignFont, which renders
    // afterwards.
    font_.Size = StorableFontSize(font.Size);
}

void TMCBarcode::SetFontSize(int size)
{
    font_.Size = StorableFontSize(size);
    UpdatePicture();
}

void TMCBarcode::SetFontStyle(std::uint8_t styleBits)
{
    font_.StyleBits = styleBits;
    UpdatePicture();
}

void TMCBarcode::AssignFont(const TFont& font)
{
    SetFont(font);
    UpdatePicture();
}

bool TMCBarcode::ApplyStyle(const TMCGraphic& source, int mask)
{
    const auto* other = dynamic_cast<const TMCBarcode*>(&source);
    // Objects of other kinds return true and change nothing.
    if (other == nullptr)
        return true;
    TFont font = font_;
    if (mask & 1)
        font.Name = other->font_.Name;
    if (mask & 2)
        font.Size = other->font_.Size;
    if (mask & 4)
        font.StyleBits = other->font_.StyleBits;
    // Renders only when a masked part actually differs.
    if (!(font == font_))
        AssignFont(font);
    return true;
}

bool TMCBarcode::EditProperties(TEditMode mode)
{
    if (!CanShowWindows())
        return false;
    TfmBarCode& dialog = canvas_.BarcodeDialog();
    TCustomEAN& control = dialog.eaBarCode();
    // An edited barcode pushes its own settings to the dialog's control; a new one starts from
    // StartNewSymbol instead.
    if (mode == TEditMode::Edit)
        PushSettings();
    dialog.edPrefix->setText(Prefix);
    dialog.edSuffix->setText(Suffix);
    // The serial boxes are filled whatever DataGubun is, so switching to serial in the dialog
    // starts from the stored range.
    dialog.seStartNo->SetValue(SpinValue(SerialStart));
    dialog.seEndNo->SetValue(SpinValue(SerialEnd));
    dialog.seStepNo->SetValue(SpinValue(SerialStep));
    dialog.cbPaddingZero->setChecked(ZeroPad);
    dialog.seNumberWidth->setValue(NumberWidth);
    dialog.SetDataSource(LinkedDataSet(), DataField(), DataGubun);
    if (mode == TEditMode::JustDrawn)
        canvas_.BarcodePreview().StartNewSymbol();
    if (RunModal(dialog) != QDialog::Accepted)
        return false;

    // After OK, the look comes from the dialog's control rather than from the object's old values.
    Symbology = control.TypBarCode();
    ShowLabels = control.ShowLabels();
    BarTransparent = control.Transparent();
    BackgroundColor = control.BackgroundColor();
    LinesColor = control.LinesColor();
    Angle = control.Angle();
    StartStopLines = control.StartStopLines();
    SetFont(control.Font);
    if (dialog.rbField->isChecked()) {
        // A field barcode shows the field's text at the current record as its data.
        data_ = FieldLink().DisplayText();
        DataGubun = dgField;
        // Binding takes the field's value at the current record.
        SetDataField(dialog.cbFields->currentText());
    } else {
        // Fixed and serial both take the control's text; serial also stores the range and the
        // number format.
        data_ = control.BarCodeText();
        if (dialog.rbSerial->isChecked()) {
            DataGubun = dgSerial;
            Prefix = dialog.edPrefix->text();
            Suffix = dialog.edSuffix->text();
            SerialStart = static_cast<long double>(dialog.seStartNo->Value());
            SerialEnd = static_cast<long double>(dialog.seEndNo->Value());
            SerialStep = static_cast<long double>(dialog.seStepNo->Value());
            ZeroPad = dialog.cbPaddingZero->isChecked();
            NumberWidth = dialog.seNumberWidth->value();
        } else {
            DataGubun = dgFixed;
        }
    }
    UpdatePicture();
    Designer().SetModified(true);
    return true;
}

void TMCBarcode::ResetSequence()
{
    // Printing then starts numbering again from SerialStart.
    currentSerial_ = SerialStart;
}

void TMCBarcode::AdvanceSerial()
{
    currentSerial_ += SerialStep;
}

void TMCBarcode::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                       long double clipAdjustY) const
{
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    const bool serial = DataGubun == dgSerial;
    if (serial) {
        // Each serial label rebuilds its data from the prefix, the current number and the suffix,
        // then renders.
        data_ = SerialBarcodeData(Prefix, currentSerial_, Suffix, ZeroPad, NumberWidth);
        Render();
    } else if (FollowsField() && FieldLink().HasField()) {
        // A run need not move the symbol on the canvas along the records.
        const QString value = FieldLink().DisplayText();
        // Renders only when the field's text differs from the data already shown.
        if (value != data_) {
            data_ = value;
            Render();
        }
    }
    canvas.ClippedStretchDraw(Picture(), PrintBox(offsetX, offsetY), CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY),
                              false);
    // The number moves on after drawing, so after ResetSequence a start of 1 and a step of 2 print
    // 1, 3, 5.
    if (serial && AutoAdvance)
        currentSerial_ += SerialStep;
}

void TMCBarcode::Paint(QPainter& painter) const
{
    DrawBarcodePicture(painter, Picture(), OutlineBox(QSize(Width(), Height()), Pen().Width));
}

void TMCBarcode::DrawTo(QPainter& painter, long double scale) const
{
    DrawBarcodePicture(painter, Picture(), ScaledBox(scale));
}
