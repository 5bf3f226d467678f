#include "object_factory.h"

#include "mc_2d_barcode.h"
#include "mc_barcode.h"
#include "mc_zip_barcode.h"

#include "barcode/barcode_2d_dialog.h"
#include "barcode/barcode_dialog.h"
#include "drawing/mc_custom_label.h"
#include "drawing/mc_data.h"
#include "drawing/mc_ellipse.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_grad_rect.h"
#include "drawing/mc_image.h"
#include "drawing/mc_label.h"
#include "drawing/mc_line.h"
#include "drawing/mc_memo.h"
#include "drawing/mc_rect.h"
#include "drawing/mc_table.h"
#include "drawing/mc_word_art.h"

TmcObjectFactory::TmcObjectFactory() = default;

TmcObjectFactory::~TmcObjectFactory() = default;

TfmBarCode& TmcObjectFactory::BarcodeDialog()
{
    if (!barcodeDialog_)
        barcodeDialog_ = std::make_unique<TfmBarCode>(barcodePreview_);
    return *barcodeDialog_;
}

Tfm2DBarCode& TmcObjectFactory::Barcode2DDialog()
{
    if (!barcode2DDialog_)
        barcode2DDialog_ = std::make_unique<Tfm2DBarCode>(barcode2DPreview_);
    return *barcode2DDialog_;
}

bool TmcObjectFactory::CanCreate(TObjectType kind)
{
    switch (kind) {
    case otLabel:
    case otMemo:
    case otLine:
    case otArrow:
    case otRect:
    case otRoundRect:
    case otEllipse:
    case otGradRect:
    case otFxLabel:
    case otData:
    case otTable:
    case otBarcode:
    case otZipBarcode:
    case ot2DBarcode:
    case otWordArt:
    case otImage:
    case otClipArt:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<TMCGraphic> TmcObjectFactory::CreateObject(TObjectType kind)
{
    std::unique_ptr<TMCGraphic> object;
    switch (kind) {
    case otLabel:
        object = std::make_unique<TMCLabel>(ObjectHost());
        break;
    case otMemo:
        object = std::make_unique<TMCMemo>(ObjectHost());
        break;
    case otFxLabel:
        object = std::make_unique<TMCFxLabel>(ObjectHost());
        break;
    case otData:
        object = std::make_unique<TMCData>(ObjectHost());
        break;
    case otLine:
        object = std::make_unique<TMCLine>(ObjectHost());
        break;
    case otArrow: {
        auto arrow = std::make_unique<TMCLine>(ObjectHost());
        arrow->SetArrows(asNone, asSolidArrow, arrow->StartArrowSize(), arrow->EndArrowSize());
        object = std::move(arrow);
        break;
    }
    case otRect:
        object = std::make_unique<TMCRect>(ObjectHost());
        break;
    case otRoundRect: {
        auto rect = std::make_unique<TMCRect>(ObjectHost());
        rect->RoundWidth = rect->RoundHeight = 2;
        object = std::move(rect);
        break;
    }
    case otEllipse:
        object = std::make_unique<TMCEllipse>(ObjectHost());
        break;
    case otGradRect:
        object = std::make_unique<TMCGradRect>(ObjectHost());
        break;
    case otImage:
    case otClipArt: {
        auto image = std::make_unique<TMCImage>(ObjectHost());
        image->SetClipArt(kind == otClipArt);
        object = std::move(image);
        break;
    }
    case otWordArt:
        object = std::make_unique<TMCWordArt>(ObjectHost());
        break;
    case otTable:
        object = std::make_unique<TMCTable>(ObjectHost());
        break;
    case otBarcode:
        object = std::make_unique<TMCBarcode>(*this);
        break;
    case otZipBarcode:
        object = std::make_unique<TMCZipBarcode>(ObjectHost());
        break;
    case ot2DBarcode:
        object = std::make_unique<TMC2DBarcode>(*this);
        break;
    default:
        return nullptr;
    }
    if (AttachNewObjects) {
        object->SetParented(true);
        object->SetZoom(ObjectZoom());
    }
    return object;
}

MMSize TmcObjectFactory::DefaultObjectSize(TObjectType kind)
{
    switch (kind) {
    case otLabel: return {31, 3.5L};
    case otMemo: return {30, 20};
    case otLine:
    case otArrow:
    case otRect:
    case otEllipse:
    case otRoundRect: return {20, 20};
    case otData: return {30, 3.5L};
    case otBarcode:
    case ot2DBarcode:
    case otClipArt: return {30, 20};
    case otZipBarcode: return {69.1L, 4.3L};
    case otImage: return {50, 50};
    case otWordArt: return {50, 40};
    case otFxLabel: return {40, 3.5L};
    case otGradRect: return {50, 30};
    case otTable: return {80, 40};
    default: return {};
    }
}
