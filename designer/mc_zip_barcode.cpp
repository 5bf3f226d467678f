#include "mc_zip_barcode.h"

#include "barcode/zip_barcode_dialog.h"
#include "drawing/field_data_link.h"
#include "drawing/page_device.h"
#include "drawing/postal_bars.h"
#include "platform/color_combo_box.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QRadioButton>

using namespace postal_bars;

TMCZipBarcode::TMCZipBarcode(TMCGraphicHost& designer)
    : TMCMergeBarcode(designer), barString_(postal_bars::BarString(QStringLiteral("000000")))
{
    setObjectType(otZipBarcode);
    setDisplayName(QStringLiteral("우편번호 바코드"));
}

QString TMCZipBarcode::GetZipCode() const
{
    return ZipCodeOf(barString_);
}

void TMCZipBarcode::SetZipCode(const QString& text)
{
    const QString bars = postal_bars::BarString(text);
    if (bars == barString_)
        return;
    barString_ = bars;
    Invalidate();
}

QString TMCZipBarcode::ShownBars() const
{
    return ShowsPlaceholder() ? postal_bars::BarString(QStringLiteral("000000")) : barString_;
}

void TMCZipBarcode::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    Invalidate();
}

void TMCZipBarcode::SetBoundsRect(QRect rect)
{
    rect = NormalizeRect(rect);
    SetObjectBounds(PixelsToMM(Designer().HorzScrollPos() + rect.x()), PixelsToMM(Designer().VertScrollPos() + rect.y()),
                    CodeWidth, CodeHeight);
}

bool TMCZipBarcode::ResizeBy(int, int)
{
    return false;
}

void TMCZipBarcode::BeginResize(int, int, int) {}

void TMCZipBarcode::EndResize(int, int) {}

void TMCZipBarcode::FitToSheet()
{
    CenterOnSheet();
}

bool TMCZipBarcode::EditProperties(TEditMode)
{
    if (!CanShowWindows())
        return false;
    TfmZipBarCode dialog(Designer().EditorParent());
    dialog.rbFixed->setChecked(DataGubun == dgFixed);
    dialog.SetZipCode(GetZipCode());
    dialog.cbBackColor->SetColorValue(BackColor);
    dialog.cbBarColor->SetColorValue(BarColor);
    dialog.cbTransparent->setChecked(transparent_);
    dialog.SetDataSource(LinkedDataSet(), DataField(), DataGubun);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    BackColor = dialog.cbBackColor->ColorValue();
    BarColor = dialog.cbBarColor->ColorValue();
    SetTransparent(dialog.cbTransparent->isChecked());
    if (dialog.rbFixed->isChecked()) {
        DataGubun = dgFixed;
        SetZipCode(dialog.ZipCode());
    } else {
        DataGubun = dgField;
        SetDataField(dialog.cbFields->currentText());
    }
    Invalidate();
    Designer().SetModified(true);
    return true;
}

void TMCZipBarcode::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                          long double clipAdjustY) const
{
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    const TmcUnitsRect box = PrintBox(offsetX, offsetY);
    canvas.ClippedZipBarcode({ShownBars(), BarColor, BackColor, transparent_}, box.X1, box.Y1, box.X2, box.Y2,
                             CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY));
}

void TMCZipBarcode::Paint(QPainter& painter) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    if (!transparent_) {
        device.SelectBrush(BackColor, bsSolid);
        device.SelectPen(BackColor, psClear, 0);
        device.FillRect(QRect(0, 0, Width(), Height()));
    }
    device.SelectBrush(BarColor, bsSolid);
    device.SelectPen(BarColor, psSolid, 0);
    const int width = MMToPixels(BarWidth);
    const int bottom = MMToPixels(BarHeight) + 1;
    ForEachBar(ShownBars(), [&](long double offset) {
        const int x = MMToPixels(offset) + 1;
        device.Rectangle(x, 1, x + width, bottom);
    });
    painter.restore();
}

void TMCZipBarcode::DrawTo(QPainter& painter, long double scale) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    device.SelectBrush(BarColor, bsSolid);
    device.SelectPen(BarColor, psSolid, 0);
    const auto scaled = [scale](long double mm) { return platform::roundHalfEvenToInt(scale * mm); };
    ForEachBar(ShownBars(), [&](long double offset) {
        const int d = scaled(offset) + 1;
        device.Rectangle(scaled(LeftMM()) + d, scaled(TopMM()) + 1, scaled(LeftMM() + BarWidth) + d,
                         scaled(TopMM() + BarHeight) + 1);
    });
    painter.restore();
}
