#pragma once

#include "measure_value.h"
#include "page_metafile.h"

#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QRect>
#include <QWidget>

class TmcCustomPage;
class TmcPreviewHost;

// The drop shadow along the right and bottom of a page image.
class TmcShadow {
public:
    // `page` is repainted whenever the shadow changes; it may be null.
    explicit TmcShadow(QWidget* page = nullptr) : page_(page) {}

    TColor Color() const { return color_; }
    int Width() const { return width_; }  // pixels
    bool Visible() const { return visible_; }
    void SetColor(TColor color);
    void SetWidth(int width);
    void SetVisible(bool visible);

private:
    void changed();

    QWidget* page_;
    TColor color_ = clBlack;
    int width_ = 3;
    bool visible_ = true;
};

// The page margins, shown on the page image as a guide. The header and the
// footer are placed by them; they never print.
class TmcMargins {
public:
    TmcMargins();

    const TPen& Pen() const { return pen_; }
    void SetPen(const TPen& pen);
    bool Visible() const { return visible_; }
    // Repaints the page even when the value stays the same.
    void SetVisible(bool visible);

    // In this order, hundredths of a millimetre.
    TmcValue Bottom, Left, Right, Top;

    // The page image that shows the margins; set by the page.
    TmcCustomPage* Page() const { return page_; }
    void SetPage(TmcCustomPage* page) { page_ = page; }

private:
    void changed();

    TPen pen_{clSilver, psDot};
    bool visible_ = true;
    TmcCustomPage* page_ = nullptr;
};

// A page as the preview shows it: white paper framed in one pixel, the page
// picture stretched over it, the margin guide at the preview's zoom, and the
// drop shadow; `Border` pixels of the control's background around it.
class TmcCustomPage : public QWidget {
    Q_OBJECT

public:
    // `margins` stay the caller's and may be null (no guide); `preview` gives
    // the zoom of the guide (100 % without one).
    TmcCustomPage(const TmcPreviewHost* preview, TmcMargins* margins, QWidget* parent = nullptr);
    ~TmcCustomPage() override;

    const TmcPreviewHost* Preview() const { return preview_; }
    TmcShadow& Shadow() { return shadow_; }
    const TmcShadow& Shadow() const { return shadow_; }
    TmcMargins* Margins() const { return margins_; }

    const TmcMetafile& Metafile() const { return metafile_; }
    void SetMetafile(const TmcMetafile& metafile);

    int Border() const { return border_; }
    void SetBorder(int border);
    // Where the picture is stretched to: inside the border, the paper's
    // one-pixel frame and the shadow.
    QRect PaperRect() const;
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TmcPreviewHost* preview_;
    TmcShadow shadow_{this};
    TmcMargins* margins_;
    TmcMetafile metafile_;
    int border_ = 0;
    TColor borderColor_ = clBlack;
};
