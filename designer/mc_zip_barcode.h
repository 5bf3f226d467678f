#pragma once

#include "merge_barcode.h"

#include "drawing/postal_bars.h"

#include "platform/tcolor.h"

#include <QString>

// The six-digit postal-code barcode of an address label. Unlike the other
// barcodes it draws its own bars, and it has a fixed size. Its code is typed
// in its dialog or taken from a field of the canvas's data source.
class TMCZipBarcode : public TMCMergeBarcode {
public:
    explicit TMCZipBarcode(TMCGraphicHost& designer);

    TmcDataGubun DataGubun = dgFixed;
    TColor BarColor = clBlack;
    TColor BackColor = clWhite;

    // The six digits, first digit first.
    QString GetZipCode() const;
    // Keeps the digits of `text` (the first six, completed with "0") and
    // repaints when the bars change.
    void SetZipCode(const QString& text);
    // The six digits last first, then the check digit.
    const QString& BarString() const { return barString_; }
    // The bars shown and printed: those of 000000 while a merge barcode has
    // no field bound.
    QString ShownBars() const;
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Only the position is taken: the size stays 69.22 x 4.2 mm.
    void SetBoundsRect(QRect rect) override;
    bool ResizeBy(int dx, int dy) override;
    void BeginResize(int x, int y, int handle) override;
    void EndResize(int x, int y) override;
    // Centres the barcode on the label instead of stretching it.
    void FitToSheet() override;

    // Every mode shows the postal barcode dialog; false after Cancel.
    bool EditProperties(TEditMode mode) override;
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;
    void Paint(QPainter& painter) const override;
    void DrawTo(QPainter& painter, long double scale) const override;

protected:
    bool FollowsField() const override { return DataGubun == dgField; }
    void TakeFieldValue(const QString& value) override { barString_ = postal_bars::BarString(value); }
    void ShowData() override { Invalidate(); }

private:
    QString barString_;
    bool transparent_ = false;
};
