/*
 * Draws a page preview and keeps it current. TmcShadow and TmcMargins hold settings and repaint
 * the page they point at whenever a setter runs. TmcCustomPage registers itself with its margins
 * on construction and unregisters on destruction. paintEvent layers the framed white paper, the
 * page picture stretched into PaperRect, the margin guide scaled by the preview's zoom, and
 * finally the shadow strips.
 */
#include "custom_page.h"

#include "page_device.h"
#include "page_preview.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QPainter>

void TmcShadow::SetColor(TColor color)
{
    // An unchanged value returns early, so setting the same colour costs no repaint.
    if (color == color_)
        return;
    color_ = color;
    changed();
}

void TmcShadow::SetWidth(int width)
{
    if (width == width_)
        return;
    width_ = width;
    changed();
}

void TmcShadow::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    changed();
}

void TmcShadow::changed()
{
    // A shadow built without a page only stores its values.
    if (page_ != nullptr)
        page_->update();
}

// These are the defaults: 25 mm at the bottom, 15 mm at each side, 20 mm at the top.
TmcMargins::TmcMargins()
{
    Bottom.SetMM(25);
    Left.SetMM(15);
    Right.SetMM(15);
    Top.SetMM(20);
}

void TmcMargins::SetPen(const TPen& pen)
{
    pen_ = pen;
    changed();
}

void TmcMargins::SetVisible(bool visible)
{
    visible_ = visible;
    changed();
}

void TmcMargins::changed()
{
    if (page_ != nullptr)
        page_->update();
}

TmcCustomPage::TmcCustomPage(const TmcPreviewHost* preview, TmcMargins* margins, QWidget* parent)
    : QWidget(parent), preview_(preview), margins_(margins)
{
    // The margins learn which page to repaint when their pen or visibility changes.
    if (margins_ != nullptr)
        margins_->SetPage(this);
}

// Unregistering only happens while the margins still point here, so a page that has since taken
// them over stays registered.
TmcCustomPage::~TmcCustomPage()
{
    // The margins outlive the page image; they must not point at it.
    if (margins_ != nullptr && margins_->Page() == this)
        margins_->SetPage(nullptr);
}

void TmcCustomPage::SetMetafile(const TmcMetafile& metafile)
{
    metafile_ = metafile;
    update();
}

void TmcCustomPage::SetBorder(int border)
{
    border_ = border;
    update();
}

void TmcCustomPage::SetBorderColor(TColor color)
{
    borderColor_ = color;
    update();
}

QRect TmcCustomPage::PaperRect() const
{
    // The page leaves room for the shadow on the right and at the bottom.
    const int shadow = shadow_.Width();
    // Width 200, border 2 and shadow 3 give x = 3 and width 200 - 3 - 6 = 191: the border and the
    // one-pixel frame come off both sides, and the shadow comes off the right only.
    return QRect(border_ + 1, border_ + 1, width() - shadow - 2 * (border_ + 1),
                 height() - shadow - 2 * (border_ + 1));
}

void TmcCustomPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    const int shadow = shadow_.Width();
    const int border = border_;
    // The page leaves room for the shadow on the right and at the bottom.
    const int pageRight = width() - shadow, pageBottom = height() - shadow;

    device.SelectPen(borderColor_, psSolid, 1);
    device.SelectBrush(clWhite, bsSolid);
    // The frame is drawn before the picture, so the picture covers the white fill inside it.
    device.Rectangle(border, border, pageRight - border - 1, pageBottom - border - 1);

    const QRect paper = PaperRect();
    metafile_.StretchDraw(painter, paper);

    if (margins_ != nullptr && margins_->Visible()) {
        // The guide sits 20 pixels in from the control's edges, whatever the
        // border, and scales with the zoom.
        const long double zoom = (preview_ != nullptr ? preview_->Zoom() : 100) / 100.0L;
        const auto scaled = [zoom](const TmcValue& value) {
            return platform::roundHalfEvenToInt(zoom * value.Pixels());
        };
        constexpr int inset = 20;
        const TPen& pen = margins_->Pen();
        device.SelectPen(pen.Color, pen.Style, pen.Width);
        // With a clear brush only the guide's outline is drawn over the picture.
        device.SelectBrush(clWhite, bsClear);
        device.Rectangle(scaled(margins_->Left) + inset, scaled(margins_->Top) + inset,
                         width() - scaled(margins_->Right) - shadow - inset,
                         height() - scaled(margins_->Bottom) - shadow - inset);
    }

    if (shadow_.Visible()) {
        // right and bottom lie one past the paper. The right strip starts `shadow` pixels below
        // the paper's top, and the bottom strip starts `shadow` pixels right of its left, so the
        // two strips meet at the corner and read as a drop shadow.
        const int right = paper.left() + paper.width(), bottom = paper.top() + paper.height();
        device.SelectBrush(shadow_.Color(), bsSolid);
        device.SelectPen(shadow_.Color(), psSolid, 1);
        device.Rectangle(right, paper.top() + shadow, right + shadow, bottom + shadow);
        device.Rectangle(paper.left() + shadow, bottom, right, bottom + shadow);
    }
}
