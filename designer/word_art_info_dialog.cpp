/*
 * Builds the word art property dialog: a text line with its shape and font, one of two angle pages
 * picked by the shape, and a shadow group. SetProperties copies the incoming values into start_
 * and spreads them over the widgets. Properties starts from that copy and overwrites only what the
 * widgets hold, so the caption, the font picked with the button and any field without a control go
 * back as held. Each angle spin is tied to its slider through pairSpinAndSlider. shapeChanged and
 * shadowToggled keep the visible page and the enabled shadow controls in step with the combo and
 * check boxes, and OK is refused while KeepStorableText rejects the text.
 */
#include "word_art_info_dialog.h"

#include "color_swatch.h"
#include "run_property_dialog.h"

#include "drawing/stored_text.h"
#include "platform/choice_dialogs.h"
#include "platform/dialog_buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Whole degrees from 0 to 359; setValue clamps anything outside.
QSpinBox* angleSpin(QWidget* parent, const char* name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(0, 359);
    return spin;
}

// Same 0 to 359 range as angleSpin, so a value passed between a paired spin and slider is never
// clamped.
QSlider* angleSlider(QWidget* parent, const char* name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, 359);
    return slider;
}

}  // namespace

TfmWordArtInfo::TfmWordArtInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmWordArtInfo"));
    setWindowTitle(QStringLiteral("워드아트 등록정보"));

    auto* text = new QWidget(this);
    auto* textGrid = new QGridLayout(text);
    textGrid->setContentsMargins(0, 0, 0, 0);
    edText_ = new QLineEdit(text);
    edText_->setObjectName(QStringLiteral("edText"));
    cbWordartType_ = new QComboBox(text);
    cbWordartType_->setObjectName(QStringLiteral("cbWordartType"));
    cbWordartType_->addItems({QStringLiteral("일반"), QStringLiteral("원형(CD라벨)")});
    auto* btFont = new QPushButton(QStringLiteral("글꼴..."), text);
    btFont->setObjectName(QStringLiteral("btFont"));
    // The button keeps the keys after the font dialog; Return is still the
    // dialog's OK.
    btFont->setAutoDefault(false);
    textGrid->addWidget(new QLabel(QStringLiteral("내용:"), text), 0, 0);
    textGrid->addWidget(edText_, 0, 1, 1, 2);
    textGrid->addWidget(new QLabel(QStringLiteral("모양:"), text), 1, 0);
    textGrid->addWidget(cbWordartType_, 1, 1);
    textGrid->addWidget(btFont, 1, 2);
    textGrid->setColumnStretch(1, 1);
    // A cancelled font dialog leaves the font the dialog held.
    connect(btFont, &QPushButton::clicked, this, [this, btFont] {
        // The font is held only in start_, which Properties copies, so a chosen font reaches the
        // caller through Properties.
        if (const std::optional<TFont> chosen = ChoiceDialogs().ChooseFont(btFont, start_.Font))
            start_.Font = *chosen;
    });

    // The two pages show one at a time, without tabs: the shape picks them.
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("pcWordart"));
    auto* line = new QGroupBox(QStringLiteral("일반"), pages_);
    line->setObjectName(QStringLiteral("tsLine"));
    auto* lineGrid = new QGridLayout(line);
    seAngle_ = angleSpin(line, "seAngle");
    angleSlider_ = angleSlider(line, "RxSlider1");
    // A tick every 30 degrees; the labels below mark 0, 180 and 359 with stretches between them.
    angleSlider_->setTickPosition(QSlider::TicksBelow);
    angleSlider_->setTickInterval(30);
    auto* marks = new QHBoxLayout;
    marks->addWidget(new QLabel(QStringLiteral("0"), line));
    marks->addStretch(1);
    marks->addWidget(new QLabel(QStringLiteral("180"), line));
    marks->addStretch(1);
    marks->addWidget(new QLabel(QStringLiteral("359"), line));
    lineGrid->addWidget(new QLabel(QStringLiteral("각도:"), line), 0, 0);
    lineGrid->addWidget(seAngle_, 0, 1);
    lineGrid->addWidget(angleSlider_, 1, 0, 1, 2);
    lineGrid->addLayout(marks, 2, 0, 1, 2);
    lineGrid->setRowStretch(3, 1);
    // The line page is page 0 and the arc page, added next, is page 1; shapeChanged relies on this
    // order.
    pages_->addWidget(line);

    auto* arc = new QGroupBox(QStringLiteral("원형"), pages_);
    arc->setObjectName(QStringLiteral("tsArc"));
    auto* arcGrid = new QGridLayout(arc);
    seRotateAngle_ = angleSpin(arc, "seRotateAngle");
    rotateSlider_ = angleSlider(arc, "RxSlider2");
    auto* direction = new QGroupBox(QStringLiteral("글자방향:"), arc);
    auto* directionRow = new QHBoxLayout(direction);
    // Both radio buttons share the direction box as parent, so Qt's auto-exclusivity keeps only
    // one checked without a button group.
    rbCW_ = new QRadioButton(QStringLiteral("시계방향"), direction);
    rbCW_->setObjectName(QStringLiteral("rbCW"));
    rbCCW_ = new QRadioButton(QStringLiteral("반시계방향"), direction);
    rbCCW_->setObjectName(QStringLiteral("rbCCW"));
    directionRow->addWidget(rbCW_);
    directionRow->addWidget(rbCCW_);
    cbGuide_ = new QCheckBox(QStringLiteral("안내선"), arc);
    cbGuide_->setObjectName(QStringLiteral("cbGuide"));
    arcGrid->addWidget(new QLabel(QStringLiteral("회전:"), arc), 0, 0);
    arcGrid->addWidget(seRotateAngle_, 0, 1);
    arcGrid->addWidget(rotateSlider_, 1, 0, 1, 2);
    arcGrid->addWidget(direction, 2, 0, 1, 2);
    arcGrid->addWidget(cbGuide_, 3, 0, 1, 2);
    pages_->addWidget(arc);

    auto* shadow = new QGroupBox(this);
    auto* shadowGrid = new QGridLayout(shadow);
    cbShowShadow_ = new QCheckBox(QStringLiteral("그림자"), shadow);
    cbShowShadow_->setObjectName(QStringLiteral("cbShowShadow"));
    spShadowColor_ = new TColorSwatch(shadow);
    spShadowColor_->setObjectName(QStringLiteral("spShadowColor"));
    seShadowAngle_ = angleSpin(shadow, "seShadowAngle");
    seShadowDistance_ = new QDoubleSpinBox(shadow);
    seShadowDistance_->setObjectName(QStringLiteral("seShadowDistance"));
    // The distance runs from 0.1 to 300 in tenths, so a stored 0 shows as 0.1.
    seShadowDistance_->setRange(0.1, 300);
    seShadowDistance_->setSingleStep(0.1);
    seShadowDistance_->setDecimals(1);
    cbShadow3D_ = new QCheckBox(QStringLiteral("입체 그림자"), shadow);
    cbShadow3D_->setObjectName(QStringLiteral("cbShadow3D"));
    spShadow3DColor_ = new TColorSwatch(shadow);
    spShadow3DColor_->setObjectName(QStringLiteral("spShadow3DColor"));
    seTotal3DStep_ = new QSpinBox(shadow);
    seTotal3DStep_->setObjectName(QStringLiteral("seTotal3DStep"));
    seTotal3DStep_->setRange(3, 3000);
    shadowGrid->addWidget(cbShowShadow_, 0, 0, 1, 2);
    shadowGrid->addWidget(new QLabel(QStringLiteral("색상:"), shadow), 1, 0);
    shadowGrid->addWidget(spShadowColor_, 1, 1, Qt::AlignLeft);
    shadowGrid->addWidget(new QLabel(QStringLiteral("각도:"), shadow), 2, 0);
    shadowGrid->addWidget(seShadowAngle_, 2, 1);
    shadowGrid->addWidget(new QLabel(QStringLiteral("간격:"), shadow), 3, 0);
    shadowGrid->addWidget(seShadowDistance_, 3, 1);
    shadowGrid->addWidget(cbShadow3D_, 0, 2, 1, 2);
    shadowGrid->addWidget(new QLabel(QStringLiteral("색상:"), shadow), 1, 2);
    shadowGrid->addWidget(spShadow3DColor_, 1, 3, Qt::AlignLeft);
    shadowGrid->addWidget(new QLabel(QStringLiteral("정밀도:"), shadow), 2, 2);
    shadowGrid->addWidget(seTotal3DStep_, 2, 3);

    // Not offered, yet carried: the alignment goes back as it came.
    auto* alignment = new QGroupBox(QStringLiteral("좌우정렬"), this);
    alignment->setObjectName(QStringLiteral("rgAlignment"));
    auto* alignmentRow = new QHBoxLayout(alignment);
    rgAlignment_ = new QButtonGroup(alignment);
    const QStringList items{QStringLiteral("왼쪽"), QStringLiteral("가운데"), QStringLiteral("오른쪽")};
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), alignment);
        alignmentRow->addWidget(button);
        rgAlignment_->addButton(button, i);
    }
    alignment->hide();
    cbCenterPosition_ = new QCheckBox(QStringLiteral("라벨중심에 맞춤"), this);
    cbCenterPosition_->setObjectName(QStringLiteral("cbCenterPosition"));
    cbCenterPosition_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(pages_);
    layout->addWidget(shadow);
    layout->addWidget(AcceptRejectButtons(*this));
    setMinimumWidth(320);

    // Every widget exists by now; the two calls at the end set the page and the enabled state for
    // the default values before SetProperties runs.
    pairSpinAndSlider(seAngle_, angleSlider_);
    pairSpinAndSlider(seRotateAngle_, rotateSlider_);
    connect(cbWordartType_, &QComboBox::currentIndexChanged, this, &TfmWordArtInfo::shapeChanged);
    connect(cbShowShadow_, &QCheckBox::toggled, this, &TfmWordArtInfo::shadowToggled);
    connect(cbShadow3D_, &QCheckBox::toggled, this, &TfmWordArtInfo::shadowToggled);
    shapeChanged();
    shadowToggled();
}

void TfmWordArtInfo::pairSpinAndSlider(QSpinBox* spin, QSlider* slider)
{
    connect(slider, &QSlider::valueChanged, this, [this, spin](int value) {
        if (syncing_)
            return;
        // syncing_ stops a nested update while one runs, and the blocker silences the other
        // widget's valueChanged, so a move on one side sets the other once and does not echo back.
        const QScopedValueRollback guard(syncing_, true);
        const QSignalBlocker blocker(spin);
        spin->setValue(value);
    });
    // The mirror of the slider handler, for changes made on the spin.
    connect(spin, &QSpinBox::valueChanged, this, [this, slider](int value) {
        if (syncing_)
            return;
        const QScopedValueRollback guard(syncing_, true);
        const QSignalBlocker blocker(slider);
        slider->setValue(value);
    });
}

void TfmWordArtInfo::accept()
{
    // The text is checked against the text as loaded; on a refusal the dialog stays open.
    if (!KeepStorableText(*edText_, start_.Text))
        return;
    QDialog::accept();
}

void TfmWordArtInfo::SetProperties(const WordArtProperties& properties)
{
    start_ = properties;
    // An empty caption keeps the default window title.
    if (!properties.Caption.isEmpty())
        setWindowTitle(properties.Caption);
    edText_->setText(properties.Text);
    cbWordartType_->setCurrentIndex(properties.WordartType == wtArc ? 1 : 0);
    // The stored alignment is clamped to 0..2 so that button() always finds a radio.
    rgAlignment_->button(std::clamp(properties.Alignment, 0, 2))->setChecked(true);
    // The spins show whole degrees; the sliders follow them.
    seAngle_->setValue(static_cast<int>(std::trunc(properties.Angle)));
    seRotateAngle_->setValue(static_cast<int>(std::trunc(properties.RotateAngle)));
    (properties.Clockwise ? rbCW_ : rbCCW_)->setChecked(true);
    cbGuide_->setChecked(properties.ShowGuide);
    cbShowShadow_->setChecked(properties.ShowShadow);
    spShadowColor_->SetColor(properties.ShadowColor);
    // Truncation drops the fraction toward zero: 45.7 shows as 45, and -30.2 becomes -30, which
    // the spin then clamps to 0.
    seShadowAngle_->setValue(static_cast<int>(std::trunc(properties.ShadowAngle)));
    seShadowDistance_->setValue(static_cast<double>(properties.ShadowDistance));
    cbShadow3D_->setChecked(properties.Shadow3D);
    spShadow3DColor_->SetColor(properties.Shadow3DColor);
    // A step count below 3 or above 3000 is clamped by the spin's range.
    seTotal3DStep_->setValue(static_cast<int>(std::trunc(properties.Total3DStep)));
    // The combo and the check boxes emit their signals only when their value changes, so both
    // updates run here in every case.
    shapeChanged();
    shadowToggled();
}

WordArtProperties TfmWordArtInfo::Properties() const
{
    // Starting from start_ carries the caption, the font and every field without a control into
    // the result.
    WordArtProperties chosen = start_;
    chosen.Text = edText_->text();
    chosen.WordartType = cbWordartType_->currentIndex() == 1 ? wtArc : wtLine;
    // checkedId is -1 if no alignment radio is checked; max maps that to 0.
    chosen.Alignment = std::max(0, rgAlignment_->checkedId());
    // The angles come back as the spins' whole degrees.
    chosen.Angle = seAngle_->value();
    chosen.RotateAngle = seRotateAngle_->value();
    chosen.Clockwise = rbCW_->isChecked();
    chosen.ShowGuide = cbGuide_->isChecked();
    chosen.ShowShadow = cbShowShadow_->isChecked();
    chosen.ShadowColor = spShadowColor_->Color();
    chosen.ShadowAngle = seShadowAngle_->value();
    chosen.ShadowDistance = seShadowDistance_->value();
    chosen.Shadow3D = cbShadow3D_->isChecked();
    chosen.Shadow3DColor = spShadow3DColor_->Color();
    chosen.Total3DStep = seTotal3DStep_->value();
    return chosen;
}

void TfmWordArtInfo::shapeChanged()
{
    // Item 1, the arc shape, shows the arc page; any other index shows the line page.
    pages_->setCurrentIndex(cbWordartType_->currentIndex() == 1 ? 1 : 0);
}

void TfmWordArtInfo::shadowToggled()
{
    // The colour, angle, distance and 3D box need the shadow on; the 3D colour and step count also
    // need the 3D box checked, so turning the shadow off disables them even while 3D stays
    // checked.
    const bool shadow = cbShowShadow_->isChecked();
    for (QWidget* part : std::initializer_list<QWidget*>{spShadowColor_, seShadowAngle_, seShadowDistance_, cbShadow3D_})
        part->setEnabled(shadow);
    const bool stepped = shadow && cbShadow3D_->isChecked();
    spShadow3DColor_->setEnabled(stepped);
    seTotal3DStep_->setEnabled(stepped);
}

bool RunWordArtDialog(WordArtProperties& properties)
{
    // Places the dialog at the screen centre and returns what RunPropertyDialog reports.
    return RunPropertyDialog<TfmWordArtInfo>(properties, DialogPlace::ScreenCentre);
}
