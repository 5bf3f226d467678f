/*
 * Lays out a design canvas in a gapless grid, with one ruler above it and one to its left, leaving
 * the top-left cell free for a corner widget. The constructor creates the view and both rulers as
 * children and indents the rulers by the view's frame width. It then hands the rulers to the
 * designer, which drives them from then on.
 */
#include "designer_host.h"

#include "designer_view.h"
#include "mc_designer.h"
#include "mc_ruler.h"

#include <QGridLayout>

DesignerHost::DesignerHost(TmcDesigner& designer, QWidget* parent)
    : QWidget(parent), view_(new DesignerView(designer, this)), topRuler_(new TMCRuler(this)),
      leftRuler_(new TMCRuler(this))
{
    // The top ruler's height and the left ruler's width share this value, so the corner cell is
    // square.
    constexpr int rulerThickness = 20;
    topRuler_->setObjectName(QStringLiteral("TopRuler"));
    leftRuler_->setObjectName(QStringLiteral("LeftRuler"));
    leftRuler_->setRulerKind(rkLeft);
    topRuler_->setFixedHeight(rulerThickness);
    leftRuler_->setFixedWidth(rulerThickness);
    // The rulers' origin lines up with the canvas's first client pixel.
    topRuler_->setIndent(view_->frameWidth());
    leftRuler_->setIndent(view_->frameWidth());

    layout_ = new QGridLayout(this);
    QGridLayout* layout = layout_;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topRuler_, 0, 1);
    layout->addWidget(leftRuler_, 1, 0);
    layout->addWidget(view_, 1, 1);

    designer.SetTopRuler(topRuler_);
    designer.SetLeftRuler(leftRuler_);
}

void DesignerHost::SetCornerWidget(QWidget* corner)
{
    corner->setParent(this);
    layout_->addWidget(corner, 0, 0);
}
