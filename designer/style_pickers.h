#pragma once

#include "drawing/shape_styles.h"
#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QComboBox>
#include <QImage>

#include <cstdint>
#include <functional>
#include <set>

// The drop-down pickers of the shape dialog: each item is a small drawing of
// its value. The closed box and the open list paint items through the same
// function, which also renders a single item into an image.
class TDrawComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDrawComboBox(QWidget* parent = nullptr);

    // The colour items are drawn in.
    TColor DrawColor() const { return drawColor_; }
    void SetDrawColor(TColor color);

    // One item as the list draws it, in an image of the given size.
    QImage RenderItem(int index, QSize size, bool selected = false) const;

    // Draws one item into its rectangle: the background the list prepares,
    // the swatch frame, then the item's own drawing.
    void PaintItem(QPainter& painter, const QRect& rect, int index, bool selected) const;

protected:
    // The item's own drawing inside its rectangle.
    virtual void paintValue(QPainter& painter, const QRect& rect, int index) const = 0;
    // Whether the swatch frame takes the drawing colour (else grey).
    virtual bool frameInDrawColor() const { return false; }
    void paintEvent(QPaintEvent* event) override;

private:
    TColor drawColor_ = clGray;
};

// Fill patterns: always eight items, "1" to "8", brush styles solid to
// diagonal cross.
class TFillStyleComboBox : public TDrawComboBox {
    Q_OBJECT
public:
    explicit TFillStyleComboBox(QWidget* parent = nullptr);

    TBrushStyle FillStyle() const { return fillStyle_; }
    // A style above the maximum is ignored.
    void SetFillStyle(TBrushStyle style);
    TBrushStyle MaxFillStyle() const { return maxFillStyle_; }
    void SetMaxFillStyle(TBrushStyle style);

protected:
    void paintValue(QPainter& painter, const QRect& rect, int index) const override;
    bool frameInDrawColor() const override { return true; }

private:
    TBrushStyle fillStyle_ = bsSolid;
    TBrushStyle maxFillStyle_ = bsDiagCross;
};

// Pen styles, "Ancho 1" on, solid to dash-dot-dot.
class TLineStyleComboBox : public TDrawComboBox {
    Q_OBJECT
public:
    explicit TLineStyleComboBox(QWidget* parent = nullptr);

    TPenStyle LineStyle() const { return lineStyle_; }
    void SetLineStyle(TPenStyle style);
    TPenStyle MaxLineStyle() const { return maxLineStyle_; }
    void SetMaxLineStyle(TPenStyle style);

protected:
    void paintValue(QPainter& painter, const QRect& rect, int index) const override;

private:
    void buildItems();

    TPenStyle lineStyle_ = psDot;
    TPenStyle maxLineStyle_ = psDashDotDot;
};

// Pen widths in pixels, 1 to the maximum.
class TLineWidthComboBox : public TDrawComboBox {
    Q_OBJECT
public:
    // `pixelsPerInch`: the screen's, which turns pixels into millimetres.
    explicit TLineWidthComboBox(QWidget* parent = nullptr, int pixelsPerInch = 96);

    int LineWidth() const { return lineWidth_; }
    void SetLineWidth(int pixels);
    long double LineWidthMM() const;
    int MaxLineWidth() const { return maxLineWidth_; }
    void SetMaxLineWidth(int pixels);

protected:
    void paintValue(QPainter& painter, const QRect& rect, int index) const override;

private:
    void buildItems();

    int lineWidth_ = 1;
    int maxLineWidth_ = 8;
    int pixelsPerInch_;
};

// The sixteen standard colours.
class TColorComboBoxEx : public TDrawComboBox {
    Q_OBJECT
public:
    enum ShowStyle { ssOnlyColor, ssOnlyText, ssColorAndText };

    explicit TColorComboBoxEx(QWidget* parent = nullptr);

    TColor ColorValue() const { return colorValue_; }
    // A colour that is not one of the sixteen is ignored; a new one fires
    // Changed once.
    void SetColorValue(TColor color);
    ShowStyle Style() const { return showStyle_; }
    void SetShowStyle(ShowStyle style);

signals:
    void Changed();

protected:
    void paintValue(QPainter& painter, const QRect& rect, int index) const override;

private:
    TColor colorValue_ = clBlack;
    ShowStyle showStyle_ = ssOnlyColor;
};

// Arrow heads: one item per allowed style, its text the style's number.
class TArrowStyleComboBox : public TDrawComboBox {
    Q_OBJECT
public:
    enum ArrowPosition { apStart, apEnd };

    explicit TArrowStyleComboBox(QWidget* parent = nullptr);

    TArrowStyle ArrowStyle() const { return arrowStyle_; }
    // A style not in the list changes nothing.
    void SetArrowStyle(TArrowStyle style);
    const std::set<TArrowStyle>& ArrowStyles() const { return arrowStyles_; }
    void SetArrowStyles(const std::set<TArrowStyle>& styles);
    ArrowPosition Position() const { return position_; }
    void SetArrowPosition(ArrowPosition position);

protected:
    void paintValue(QPainter& painter, const QRect& rect, int index) const override;

private:
    void buildItems();

    TArrowStyle arrowStyle_ = asNone;
    std::set<TArrowStyle> arrowStyles_{asNone, asArrow, asSolidArrow, asSolidArrow2, asDiamond, asEllipse};
    ArrowPosition position_ = apEnd;
};
