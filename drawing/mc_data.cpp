/*
 * Binds a merge field label to one named field of the designer's data source through a
 * TFieldDataLink, whose active-change and data-change callbacks drive the caption. ActiveChange
 * either binds the field or shows a bracketed placeholder. DataChange copies the field's display
 * text into the caption and refreshes grab handles when the label is auto-sized. All merge fields
 * share one property dialog function, installed through SetPropertyDialog.
 */
#include "mc_data.h"

#include "field_data_link.h"

#include "platform/dataset.h"

namespace {

TMCData::PropertyDialog& propertyDialog()
{
    static TMCData::PropertyDialog dialog;
    return dialog;
}

}  // namespace

TMCData::TMCData(TMCGraphicHost& designer)
    : TMCCustomLabel(designer), fieldLink_(std::make_unique<TFieldDataLink>(designer.DataSource()))
{
    setObjectType(otData);
    setDisplayName(QStringLiteral("필드"));
    fieldLink_->OnActiveChange = [this] { ActiveChange(); };
    fieldLink_->OnDataChange = [this] { DataChange(); };
}

TMCData::~TMCData() = default;

void TMCData::SetPropertyDialog(PropertyDialog dialog)
{
    propertyDialog() = std::move(dialog);
}

void TMCData::SetDataField(const QString& name)
{
    dataField_ = name;
    // ActiveChange runs first so the link's field name is settled before DataChange asks whether a
    // field is bound.
    ActiveChange();
    DataChange();
}

void TMCData::ActiveChange()
{
    if (!fieldLink_->Active()) {
        fieldLink_->SetFieldName({});
        SetCaption(QLatin1Char('[') + dataField_ + QLatin1Char(']'));
    } else if (fieldLink_->DataSource()->DataSet()->HasField(dataField_)) {
        fieldLink_->SetFieldName(dataField_);
    } else {
        fieldLink_->SetFieldName({});
        SetCaption(QLatin1Char('[') + dataField_ + QStringLiteral("] ERROR !!"));
    }
}

void TMCData::DataChange()
{
    if (fieldLink_->HasField())
        SetCaption(fieldLink_->DisplayText());
    if (AutoSize())
        Designer().UpdateGrabHandles(*this);
}

void TMCData::Loaded()
{
    TMCCustomLabel::Loaded();
    // Once the base class has loaded, the caption is refreshed from the current record when a
    // field is bound.
    DataChange();
}

bool TMCData::EditProperties(TEditMode mode)
{
    if (!fieldLink_->Active())
        return false;
    if (propertyDialog() && propertyDialog()(*this, mode)) {
        WrapLines();
        Invalidate();
        Designer().UpdateGrabHandles(*this);
        Designer().SetModified(true);
    }
    return true;
}

void TMCData::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                    long double clipAdjustY) const
{
    PrintTextBox(Caption(), canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
}
