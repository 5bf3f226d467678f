#pragma once

#include "drawing/label_shape.h"

#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;
class QPainterPath;
class TmcDesigner;

// The label shown behind every drawing object of a design canvas: its size
// and corners as used (already turned for a landscape sheet), the hole, the
// sheet picture of a picture label, the label colour and its shadow.
class TMCSheet {
public:
    explicit TMCSheet(TmcDesigner& designer);

    // Millimetres, whatever the ruler shows.
    long double LabelWidthMM() const { return labelWidthMM_; }
    long double LabelHeightMM() const { return labelHeightMM_; }
    long double RoundWidthMM() const { return roundWidthMM_; }
    long double RoundHeightMM() const { return roundHeightMM_; }
    void SetLabelSizeMM(long double width, long double height);
    void SetCornersMM(long double across, long double down);

    // Views in the designer's ruler unit.
    long double Width() const;
    long double Height() const;
    long double RoundWidth() const;
    long double RoundHeight() const;
    void SetWidth(long double value);
    void SetHeight(long double value);
    void SetRoundWidth(long double value);
    void SetRoundHeight(long double value);

    TmcHoleRect HoleRect;
    TmcHoleStyle HoleStyle = hsNone;

    // The picture shown is the portrait or the landscape one.
    const QImage& Picture() const { return showsLandscape_ ? pictureL_ : pictureP_; }
    const QImage& Picture_P() const { return pictureP_; }
    const QImage& Picture_L() const { return pictureL_; }
    void SetPicture_P(const QImage& picture);
    void SetPicture_L(const QImage& picture);
    void ShowLandscapePicture(bool landscape);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    TmcSheetStyle Style() const { return style_; }
    void SetStyle(TmcSheetStyle style);
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color);

    QString MakerName, TypeName, ProductCode;
    void SetCatalogNames(const QString& maker, const QString& typeName, const QString& code);

    // Copies the label size of another sheet.
    void Assign(const TMCSheet& other);

    LabelShape Shape() const;

    // The paint box: at the scroll origin, the zoomed label size plus 3
    // pixels each way for the shadow. Designer client pixels.
    QRect PaintBoxRect() const;

    // Paints the label (shadow, colour or picture) clipped to the label
    // region; the painter is in designer client pixels.
    void Paint(QPainter& painter, const QPainterPath& labelRegion) const;

private:
    void Repaint();

    TmcDesigner& designer_;
    long double labelWidthMM_ = 90;
    long double labelHeightMM_ = 100;
    long double roundWidthMM_ = 0;
    long double roundHeightMM_ = 0;
    QImage pictureP_, pictureL_;
    bool showsLandscape_ = false;
    bool visible_ = false;
    TmcSheetStyle style_ = stRectangle;
    TBrush brush_;
    TColor shadowColor_ = 0x555555;
};
