/*
 * Builds the shape property dialog and keeps two working values, a brush and a pen, which the
 * controls edit and a preview widget paints. SetProperties copies a ShapeProperties in with
 * filling_ raised, so the colour and width-spin handlers wired in buildLayout ignore the signals
 * that filling the controls sends. Each handler updates brush_ or pen_, brings the linked controls
 * into line and repaints the preview. Properties then lays brush, pen and the spin values over the
 * values first given. The line width moves between millimetres and pixels through the
 * pixels-per-inch given at construction.
 */
#include "shape_info_dialog.h"

#include "color_swatch.h"
#include "style_pickers.h"

#include "platform/dialog_buttons.h"
#include "platform/modal_dialog.h"
#include "platform/screen_metrics.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// "미리보기": the brush and pen on a rectangle, rounded while both corners
// are above 0.
class ShapeSample : public QWidget {
public:
    // Holds references to the dialog's brush_ and pen_ rather than copies, so it paints whatever
    // they hold at paint time; every change to them needs an update() to show.
    ShapeSample(const TBrush& brush, const TPen& pen, QWidget* parent) : QWidget(parent), brush_(brush), pen_(pen)
    {
        setObjectName(QStringLiteral("Shape1"));
        setFixedSize(90, 60);
    }
    bool Rounded = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(platform::toQPen(pen_));
        painter.setBrush(platform::toQBrush(brush_));
        const QRect box = rect().adjusted(10, 10, -10, -10);
        // The corner radius is a fixed 8 px whatever sizes the corner spins hold; on the 90x60
        // widget the box inset by 10 px is 70x40.
        if (Rounded)
            painter.drawRoundedRect(box, 8, 8);
        else
            painter.drawRect(box);
    }

private:
    const TBrush& brush_;
    const TPen& pen_;
};

// One decimal place; the arrow sizes pass minimum 1 and step 0.5, so they run from 1 to 5 in half
// steps.
QDoubleSpinBox* lengthSpin(QWidget* parent, const char* name, double maximum, double step = 0.1, double minimum = 0)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setDecimals(1);
    return spin;
}

// Checks the names in order and stops at the first prefix match; an empty list gives false.
bool startsWithAny(const QString& caption, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (caption.startsWith(QString::fromUtf8(name)))
            return true;
    return false;
}

}  // namespace

// Caption "선 ..." or "화살표 ..." gives {false, false, true}; "표 ..." gives {true, false, false}; any
// other caption, empty included, gives {true, true, false}.
ShapeDialogPages ShapePagesForCaption(const QString& caption)
{
    if (startsWithAny(caption, {"선", "화살표"}))
        return {false, false, true};
    return {true, !startsWithAny(caption, {"원", "표"}), false};
}

TfmShapeInfo::TfmShapeInfo(int pixelsPerInch, QWidget* parent) : QDialog(parent), pixelsPerInch_(pixelsPerInch)
{
    setObjectName(QStringLiteral("fmShapeInfo"));
    setWindowTitle(QStringLiteral("도형등록정보"));
    buildLayout();
}

// The tabs go in a fixed order, colours 0, corners 1 and arrows 2, and SetProperties hides them by
// those indexes, so reordering them here breaks it.
void TfmShapeInfo::buildLayout()
{
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));

    auto* colors = new QWidget(pages_);
    colors->setObjectName(QStringLiteral("TabSheet1"));
    auto* colorsLayout = new QVBoxLayout(colors);

    auto* fill = new QGroupBox(QStringLiteral("채우기"), colors);
    // Kept so that SetProperties can disable the whole fill box for captions that have no fill.
    fillGroup_ = fill;
    auto* fillGrid = new QGridLayout(fill);
    cbBrushColor_ = new TColorComboBoxEx(fill);
    cbBrushColor_->setObjectName(QStringLiteral("cbBrushColor"));
    brushColorPanel_ = new TColorSwatch(fill);
    brushColorPanel_->setObjectName(QStringLiteral("BrushColorPanel"));
    cbBrushStyle_ = new TFillStyleComboBox(fill);
    cbBrushStyle_->setObjectName(QStringLiteral("cbBrushStyle"));
    cbBrushStyle2_ = new QCheckBox(QStringLiteral("배경투명"), fill);
    cbBrushStyle2_->setObjectName(QStringLiteral("cbBrushStyle2"));
    fillGrid->addWidget(new QLabel(QStringLiteral("색:"), fill), 0, 0);
    fillGrid->addWidget(cbBrushColor_, 0, 1);
    fillGrid->addWidget(brushColorPanel_, 0, 2);
    fillGrid->addWidget(new QLabel(QStringLiteral("무늬:"), fill), 1, 0);
    fillGrid->addWidget(cbBrushStyle_, 1, 1);
    fillGrid->addWidget(cbBrushStyle2_, 1, 2);
    fillGrid->setColumnStretch(1, 1);

    auto* line = new QGroupBox(QStringLiteral("선"), colors);
    auto* lineGrid = new QGridLayout(line);
    cbLineColor_ = new TColorComboBoxEx(line);
    cbLineColor_->setObjectName(QStringLiteral("cbLineColor"));
    lineColorPanel_ = new TColorSwatch(line);
    lineColorPanel_->setObjectName(QStringLiteral("LineColorPanel"));
    cbMatchBrushColor_ = new QCheckBox(QStringLiteral("채우기색을 따름"), line);
    cbMatchBrushColor_->setObjectName(QStringLiteral("cbMatchBrushColor"));
    cbLineStyle_ = new TLineStyleComboBox(line);
    cbLineStyle_->setObjectName(QStringLiteral("cbLineStyle"));
    cbLineWidth_ = new TLineWidthComboBox(line, pixelsPerInch_);
    cbLineWidth_->setObjectName(QStringLiteral("cbLineWidth"));
    seLineWidth_ = lengthSpin(line, "seLineWidth", 10);
    lineGrid->addWidget(new QLabel(QStringLiteral("색:"), line), 0, 0);
    lineGrid->addWidget(cbLineColor_, 0, 1);
    lineGrid->addWidget(lineColorPanel_, 0, 2);
    lineGrid->addWidget(cbMatchBrushColor_, 1, 1, 1, 2);
    lineGrid->addWidget(new QLabel(QStringLiteral("종류:"), line), 2, 0);
    lineGrid->addWidget(cbLineStyle_, 2, 1, 1, 2);
    lineGrid->addWidget(new QLabel(QStringLiteral("폭:"), line), 3, 0);
    lineGrid->addWidget(cbLineWidth_, 3, 1, 1, 2);
    auto* width = new QHBoxLayout;
    width->addWidget(seLineWidth_);
    width->addWidget(new QLabel(QStringLiteral("밀리미터"), line));
    width->addStretch(1);
    lineGrid->addLayout(width, 4, 1, 1, 2);
    lineGrid->setColumnStretch(1, 1);
    colorsLayout->addWidget(fill);
    colorsLayout->addWidget(line);
    pages_->addTab(colors, QStringLiteral("색 및 선"));

    auto* corners = new QWidget(pages_);
    corners->setObjectName(QStringLiteral("TabSheet2"));
    auto* cornerBox = new QGroupBox(QStringLiteral("모서리각도"), corners);
    auto* cornerGrid = new QGridLayout(cornerBox);
    seRoundWidth_ = lengthSpin(cornerBox, "seRoundWidth", 100);
    seRoundHeight_ = lengthSpin(cornerBox, "seRoundHeight", 100);
    cornerGrid->addWidget(new QLabel(QStringLiteral("폭:"), cornerBox), 0, 0);
    cornerGrid->addWidget(seRoundWidth_, 0, 1);
    cornerGrid->addWidget(new QLabel(QStringLiteral("높이:"), cornerBox), 1, 0);
    cornerGrid->addWidget(seRoundHeight_, 1, 1);
    auto* cornersLayout = new QVBoxLayout(corners);
    cornersLayout->addWidget(cornerBox);
    cornersLayout->addStretch(1);
    pages_->addTab(corners, QStringLiteral("사각형"));

    auto* arrows = new QWidget(pages_);
    arrows->setObjectName(QStringLiteral("TabSheet3"));
    auto* arrowGrid = new QGridLayout(arrows);
    // Both ends offer the same four head styles; only the start combo is told its position.
    const std::set<TArrowStyle> offered{asNone, asArrow, asSolidArrow, asEllipse};
    cbStartArrowStyle_ = new TArrowStyleComboBox(arrows);
    cbStartArrowStyle_->setObjectName(QStringLiteral("cbStartArrowStyle"));
    cbStartArrowStyle_->SetArrowStyles(offered);
    cbStartArrowStyle_->SetArrowPosition(TArrowStyleComboBox::apStart);
    cbEndArrowStyle_ = new TArrowStyleComboBox(arrows);
    cbEndArrowStyle_->setObjectName(QStringLiteral("cbEndArrowStyle"));
    cbEndArrowStyle_->SetArrowStyles(offered);
    seStartArrowSize_ = lengthSpin(arrows, "seStartArrowSize", 5, 0.5, 1);
    seEndArrowSize_ = lengthSpin(arrows, "seEndArrowSize", 5, 0.5, 1);
    arrowGrid->addWidget(new QLabel(QStringLiteral("시작 모양:"), arrows), 0, 0);
    arrowGrid->addWidget(cbStartArrowStyle_, 0, 1);
    arrowGrid->addWidget(new QLabel(QStringLiteral("끝 모양:"), arrows), 1, 0);
    arrowGrid->addWidget(cbEndArrowStyle_, 1, 1);
    arrowGrid->addWidget(new QLabel(QStringLiteral("시작 크기:"), arrows), 2, 0);
    arrowGrid->addWidget(seStartArrowSize_, 2, 1);
    arrowGrid->addWidget(new QLabel(QStringLiteral("끝 크기:"), arrows), 3, 0);
    arrowGrid->addWidget(seEndArrowSize_, 3, 1);
    arrowGrid->setRowStretch(4, 1);
    pages_->addTab(arrows, QStringLiteral("화살표"));

    auto* sampleBox = new QGroupBox(QStringLiteral("미리보기"), this);
    shape1_ = new ShapeSample(brush_, pen_, sampleBox);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(shape1_, 0, Qt::AlignCenter);
    sampleLayout->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(sampleBox);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(pages_, 1);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(AcceptRejectButtons(*this));

    // The handlers also set these colour combos themselves; the filling_ check stops that from
    // re-entering fillColorChosen or lineColorChosen.
    connect(cbBrushColor_, &TColorComboBoxEx::Changed, this, [this] {
        if (!filling_)
            fillColorChosen(cbBrushColor_->ColorValue());
    });
    connect(brushColorPanel_, &TColorSwatch::ColorChosen, this, &TfmShapeInfo::fillColorChosen);
    // activated fires only on a choice made by the user, never on a programmatic change, so these
    // need no filling_ check.
    connect(cbBrushStyle_, &QComboBox::activated, this, [this] { patternChosen(cbBrushStyle_->FillStyle()); });
    connect(cbBrushStyle2_, &QCheckBox::clicked, this, &TfmShapeInfo::transparentToggled);
    connect(cbLineColor_, &TColorComboBoxEx::Changed, this, [this] {
        if (!filling_)
            lineColorChosen(cbLineColor_->ColorValue());
    });
    connect(lineColorPanel_, &TColorSwatch::ColorChosen, this, &TfmShapeInfo::lineColorChosen);
    connect(cbLineStyle_, &QComboBox::activated, this, [this] {
        pen_.Style = cbLineStyle_->LineStyle();
        shape1_->update();
    });
    connect(cbLineWidth_, &QComboBox::activated, this, [this] { widthFromList(cbLineWidth_->LineWidth()); });
    // valueChanged also fires on setValue, hence the filling_ check, which lets widthFromList set
    // the spin without a second width change.
    connect(seLineWidth_, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        if (!filling_)
            widthFromSpin(mm);
    });
    // Ticking copies the fill colour to the line at once; unticking leaves the line colour as it
    // is.
    connect(cbMatchBrushColor_, &QCheckBox::clicked, this, [this] { followFill(); });
    for (QDoubleSpinBox* corner : {seRoundWidth_, seRoundHeight_}) {
        // Not guarded by filling_: it only recomputes the preview's rounding from both spins,
        // whichever one changed.
        connect(corner, &QDoubleSpinBox::valueChanged, this, [this] {
            // The cast holds because shape1_ is always the ShapeSample made in buildLayout.
            static_cast<ShapeSample*>(shape1_)->Rounded = seRoundWidth_->value() > 0 && seRoundHeight_->value() > 0;
            shape1_->update();
        });
    }
}

void TfmShapeInfo::SetProperties(const ShapeProperties& properties)
{
    // The rollback restores filling_ on every way out of the method.
    const QScopedValueRollback guard(filling_, true);
    // Kept so that Properties hands back the fields the dialog does not edit, such as Caption,
    // HasCorners and HasArrows, unchanged.
    start_ = properties;
    brush_ = properties.Brush;
    pen_ = properties.Pen;
    setWindowTitle(properties.Caption.isEmpty() ? QStringLiteral("도형등록정보") : properties.Caption);

    const ShapeDialogPages pages = ShapePagesForCaption(properties.Caption);
    fillGroup_->setEnabled(pages.Fill);
    // Indexes 1 and 2 are the corners and arrows tabs in the order buildLayout adds them.
    pages_->setTabVisible(1, pages.Corners);
    pages_->setTabVisible(2, pages.Arrows);

    cbBrushColor_->SetColorValue(brush_.Color);
    brushColorPanel_->SetColor(brush_.Color);
    // setChecked sends no clicked signal, so transparentToggled does not run while filling.
    cbBrushStyle2_->setChecked(brush_.Style != bsSolid);
    cbBrushStyle_->SetFillStyle(brush_.Style);
    cbBrushStyle_->SetDrawColor(brush_.Color);
    cbLineColor_->SetColorValue(pen_.Color);
    lineColorPanel_->SetColor(pen_.Color);
    cbLineStyle_->SetLineStyle(pen_.Style);
    cbLineStyle_->SetDrawColor(pen_.Color);
    cbLineWidth_->SetDrawColor(pen_.Color);
    cbMatchBrushColor_->setChecked(properties.MatchBrushColor);
    seLineWidth_->setValue(static_cast<double>(properties.PenWidthMM));
    // For example 0.5 mm at 96 pixels per inch is 0.5 * 96 / 25.4 = 1.89, rounded to 2 px, which
    // disables the line style list.
    const int pixels = static_cast<int>(std::lround(static_cast<double>(properties.PenWidthMM) * pixelsPerInch_ / 25.4));
    pen_.Width = pixels;
    cbLineWidth_->SetLineWidth(pixels);
    cbLineStyle_->setEnabled(pixels < 2);

    for (QWidget* corner : {static_cast<QWidget*>(seRoundWidth_), static_cast<QWidget*>(seRoundHeight_)})
        corner->setEnabled(properties.HasCorners);
    seRoundWidth_->setValue(static_cast<double>(properties.RoundWidth));
    seRoundHeight_->setValue(static_cast<double>(properties.RoundHeight));
    // A setValue that leaves the value unchanged sends no valueChanged, so the corner handler may
    // not run; the flag is set here directly.
    static_cast<ShapeSample*>(shape1_)->Rounded = properties.RoundWidth > 0 && properties.RoundHeight > 0;
    for (QWidget* arrow : std::initializer_list<QWidget*>{cbStartArrowStyle_, cbEndArrowStyle_, seStartArrowSize_,
                                                        seEndArrowSize_})
        arrow->setEnabled(properties.HasArrows);
    cbStartArrowStyle_->SetArrowStyle(static_cast<TArrowStyle>(properties.StartArrowStyle));
    cbEndArrowStyle_->SetArrowStyle(static_cast<TArrowStyle>(properties.EndArrowStyle));
    seStartArrowSize_->setValue(static_cast<double>(properties.StartArrowSize));
    seEndArrowSize_->setValue(static_cast<double>(properties.EndArrowSize));
    shape1_->update();
}

ShapeProperties TfmShapeInfo::Properties() const
{
    // Fields with no control come from the values SetProperties was given.
    ShapeProperties chosen = start_;
    chosen.Brush = brush_;
    chosen.Pen = pen_;
    // PenWidthMM is the spin's value, while pen_.Width holds the pixels from whichever of the list
    // or the spin changed last, so the two can differ by the spin's one-decimal truncation.
    chosen.PenWidthMM = seLineWidth_->value();
    chosen.MatchBrushColor = cbMatchBrushColor_->isChecked();
    // Corner and arrow values are read back only for shapes that have them; otherwise the values
    // first given are returned unchanged.
    if (chosen.HasCorners) {
        chosen.RoundWidth = seRoundWidth_->value();
        chosen.RoundHeight = seRoundHeight_->value();
    }
    if (chosen.HasArrows) {
        chosen.StartArrowStyle = cbStartArrowStyle_->ArrowStyle();
        chosen.EndArrowStyle = cbEndArrowStyle_->ArrowStyle();
        chosen.StartArrowSize = seStartArrowSize_->value();
        chosen.EndArrowSize = seEndArrowSize_->value();
    }
    return chosen;
}

void TfmShapeInfo::fillColorChosen(TColor color)
{
    // The swatch is set first because patternChosen, transparentToggled and followFill read their
    // colour from it.
    brushColorPanel_->SetColor(color);
    {
        const QScopedValueRollback guard(filling_, true);
        cbBrushColor_->SetColorValue(color);
    }
    // A colour on a clear pattern makes it solid.
    if (brush_.Style == bsClear) {
        brush_.Style = bsSolid;
        cbBrushStyle_->SetFillStyle(bsSolid);
        cbBrushStyle2_->setChecked(false);
    }
    brush_.Color = color;
    cbBrushStyle_->SetDrawColor(color);
    // Runs after brush_ is updated, and copies the swatch colour to the line when the match box is
    // ticked.
    followFill();
    shape1_->update();
}

void TfmShapeInfo::patternChosen(TBrushStyle style)
{
    // Rebuilds the brush from the swatch colour; the transparent box is ticked for any style but
    // solid, hatches and clear alike.
    brush_ = {brushColorPanel_->Color(), style};
    cbBrushStyle2_->setChecked(style != bsSolid);
    shape1_->update();
}

void TfmShapeInfo::transparentToggled(bool transparent)
{
    // A hatch stays a hatch; only solid and clear swap.
    if (transparent) {
        if (brush_.Style == bsSolid)
            brush_ = {brushColorPanel_->Color(), bsClear};
    } else {
        // Unticking makes any pattern solid, a hatch included.
        brush_ = {brushColorPanel_->Color(), bsSolid};
    }
    cbBrushStyle_->SetFillStyle(brush_.Style);
    shape1_->update();
}

void TfmShapeInfo::lineColorChosen(TColor color)
{
    // Same order as fillColorChosen: swatch first, combo set under the guard, then the pen, the
    // lists drawn in the new colour and the preview.
    lineColorPanel_->SetColor(color);
    {
        const QScopedValueRollback guard(filling_, true);
        cbLineColor_->SetColorValue(color);
    }
    pen_.Color = color;
    cbLineStyle_->SetDrawColor(color);
    cbLineWidth_->SetDrawColor(color);
    shape1_->update();
}

void TfmShapeInfo::widthFromList(int pixels)
{
    {
        const QScopedValueRollback guard(filling_, true);
        // The list's millimetres go to the spin cut to one decimal, e.g. 0.26 mm gives 2.6,
        // truncated to 2, so 0.2; the guard keeps the spin from turning that 0.2 back into pixels,
        // so the list's own pixel width is used.
        seLineWidth_->setValue(std::trunc(static_cast<double>(cbLineWidth_->LineWidthMM()) * 10) / 10);
    }
    penWidthChanged(pixels);
}

void TfmShapeInfo::widthFromSpin(double mm)
{
    // For example 0.2 mm at 96 pixels per inch is 0.2 * 96 / 25.4 = 0.76, rounded to 1 px.
    penWidthChanged(static_cast<int>(std::lround(mm * pixelsPerInch_ / 25.4)));
}

void TfmShapeInfo::penWidthChanged(int pixels)
{
    pen_.Width = pixels;
    // From 2 px up the pen is forced solid and the style list disabled; below 2 px the list is
    // enabled again but the pen keeps the style it has.
    if (pixels >= 2) {
        pen_.Style = psSolid;
        cbLineStyle_->SetLineStyle(psSolid);
    }
    cbLineStyle_->setEnabled(pixels < 2);
    shape1_->update();
}

void TfmShapeInfo::followFill()
{
    if (cbMatchBrushColor_->isChecked())
        lineColorChosen(brushColorPanel_->Color());
}

bool RunShapeDialog(ShapeProperties& properties)
{
    // Built with the screen's pixels per inch; RunPropertyDialog cannot run this dialog, as it
    // default-constructs its dialog and this constructor needs that number.
    TfmShapeInfo dialog(platform::ScreenMetrics::pixelsPerInch());
    dialog.SetProperties(properties);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    properties = dialog.Properties();
    return true;
}
