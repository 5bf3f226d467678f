#include "property_dialogs.h"

#include "grad_rect_info_dialog.h"
#include "image_info_dialog.h"
#include "picture_open_dialog.h"
#include "shape_info_dialog.h"
#include "table_info_dialog.h"
#include "text_info_dialogs.h"
#include "word_art_info_dialog.h"

#include "drawing/field_data_link.h"
#include "drawing/mc_data.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_label.h"
#include "drawing/shape_properties.h"
#include "platform/dataset.h"
#include "platform/modal_dialog.h"

namespace {

TextProperties textOf(const TMCCustomLabel& label)
{
    TextProperties text;
    text.Caption = PropertyCaption(label.DisplayName());
    text.Font = label.Font();
    text.Color = label.Color();
    text.Transparent = label.Transparent();
    text.AutoSize = label.AutoSize();
    text.Alignment = label.Alignment();
    text.Layout = label.Layout();
    text.WordWrapGubun = label.WordWrapGubun();
    text.WordWrapBase = label.WordWrapBase();
    text.RowDist = label.RowDist();
    return text;
}

// The look chosen in a text dialog; a text that sizes itself does not wrap.
void applyText(TMCCustomLabel& label, const TextProperties& text)
{
    label.SetFont(text.Font);
    label.SetColor(text.Color);
    label.SetTransparent(text.Transparent);
    label.SetAutoSize(text.AutoSize);
    label.SetWordWrap(!text.AutoSize);
    label.SetAlignment(text.Alignment);
    label.SetLayout(text.Layout);
    label.SetWordWrapGubun(text.WordWrapGubun);
    label.SetWordWrapBase(text.WordWrapBase);
    label.SetRowDist(text.RowDist);
    label.Designer().InvalidateObject(label);
    label.Designer().UpdateGrabHandles(label);
    label.Designer().SetModified(true);
}

void editLabel(TMCLabel& label)
{
    TfmLabelInfo dialog;
    const TextProperties text = textOf(label);
    dialog.setWindowTitle(text.Caption);
    dialog.Style().Set(text);
    if (RunModal(dialog) == QDialog::Accepted)
        applyText(label, dialog.Style().Get());
}

bool editFxLabel(TMCFxLabel& label, TEditMode)
{
    TfmFxLabelInfo dialog(TokenClockNow);
    const TextProperties text = textOf(label);
    dialog.setWindowTitle(text.Caption);
    dialog.Style().Set(text);
    dialog.SetSerial({label.Template, label.StartNo, label.StepNo, label.EndNo, label.DigitWidth});
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    const SerialProperties serial = dialog.Serial();
    label.Template = serial.Template;
    label.StartNo = serial.StartNo;
    label.StepNo = serial.StepNo;
    label.EndNo = serial.EndNo;
    label.DigitWidth = serial.DigitWidth;
    applyText(label, dialog.Style().Get());
    return true;
}

bool editField(TMCData& field, TEditMode)
{
    TfmFieldInfo dialog;
    dialog.Style().Set(textOf(field));
    const TDataSource* source = field.Designer().DataSource();
    const platform::DataSet* data = source ? source->DataSet() : nullptr;
    dialog.SetFields(data ? data->FieldNames() : QStringList(), field.GetDataField());
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    field.SetDataField(dialog.DataField());
    applyText(field, dialog.Style().Get());
    return true;
}

}  // namespace

void InstallPropertyDialogs()
{
    ShapeDialogs::SetShapeDialog(RunShapeDialog);
    ShapeDialogs::SetGradientDialog(RunGradientDialog);
    TableDialog::Set(RunTableDialog);
    TMCLabel::SetPropertyDialog(editLabel);
    TMCFxLabel::SetPropertyDialog(editFxLabel);
    TMCData::SetPropertyDialog(editField);
    WordArtDialog::Set(RunWordArtDialog);
    OpenPictureDialog::Set(RunOpenPictureDialog);
    ImageDialog::Set(RunImageDialog);
}
