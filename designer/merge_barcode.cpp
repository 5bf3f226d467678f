#include "merge_barcode.h"

#include "drawing/field_data_link.h"
#include "platform/dataset.h"

#include <QPainter>

TMCMergeBarcode::TMCMergeBarcode(TMCGraphicHost& designer)
    : TMCGraphic(designer), fieldLink_(std::make_unique<TFieldDataLink>(designer.DataSource()))
{
    fieldLink_->OnActiveChange = [this] {
        if (FollowsField())
            UpdateFromField();
    };
    fieldLink_->OnDataChange = [this] { DataChange(); };
}

TMCMergeBarcode::~TMCMergeBarcode() = default;

void TMCMergeBarcode::SetDataField(const QString& name)
{
    dataField_ = name;
    if (FollowsField())
        UpdateFromField();
}

void TMCMergeBarcode::UpdateFromField()
{
    TakeFromField();
    ShowData();
}

void TMCMergeBarcode::LoadFromField()
{
    TakeFromField();
    ShowDataLater();
}

void TMCMergeBarcode::TakeFromField()
{
    if (FollowsField()) {
        const bool bind = fieldLink_->Active() && fieldLink_->DataSource()->DataSet()->HasField(dataField_);
        binding_ = true;
        fieldLink_->SetFieldName(bind ? dataField_ : QString());
        binding_ = false;
        if (fieldLink_->HasField())
            TakeFieldValue(fieldLink_->DisplayText());
    }
}

bool TMCMergeBarcode::ShowsPlaceholder() const
{
    return FollowsField() && !fieldLink_->HasField();
}

void TMCMergeBarcode::DataChange()
{
    if (binding_ || !FollowsField() || !fieldLink_->HasField())
        return;
    TakeFieldValue(fieldLink_->DisplayText());
    ShowData();
}

platform::DataSet* TMCMergeBarcode::LinkedDataSet() const
{
    const TDataSource* source = fieldLink_->DataSource();
    return source != nullptr ? source->DataSet() : nullptr;
}

void DrawBarcodePicture(QPainter& painter, const TmcCanvasGraphic& picture, const QRect& box)
{
    if (const auto* metafile = std::get_if<TmcMetafile>(&picture)) {
        metafile->StretchDraw(painter, box);
    } else if (const auto* image = std::get_if<QImage>(&picture)) {
        if (image->isNull() || box.isEmpty())
            return;
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(box, *image);
        painter.restore();
    }
}
