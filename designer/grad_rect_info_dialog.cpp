/*
 * Builds the gradient-rectangle property dialog and moves a GradientProperties value into and out
 * of its controls. SetProperties keeps the whole value in start_ and then loads each control.
 * Properties copies start_ and overwrites only the fields the controls edit, so the caption and
 * any field not shown come back unchanged. frameToggled greys out the frame's colour, width and
 * their labels unless the frame box is checked. It runs after construction, on every toggle and
 * after each load. RunGradientDialog hands the dialog to the shared runner, placed at the screen
 * centre.
 */
#include "grad_rect_info_dialog.h"

#include "platform/dialog_buttons.h"

#include "color_swatch.h"
#include "run_property_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QVBoxLayout>

TfmGradRectInfo::TfmGradRectInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmGradRectInfo"));
    setWindowTitle(QStringLiteral("그라데이션 등록정보"));

    auto* colors = new QGroupBox(QStringLiteral("그라데이션"), this);
    auto* grid = new QGridLayout(colors);
    spStartColor_ = new TColorSwatch(colors);
    spStartColor_->setObjectName(QStringLiteral("spStartColor"));
    spEndColor_ = new TColorSwatch(colors);
    spEndColor_->setObjectName(QStringLiteral("spEndColor"));
    cbDirection_ = new QComboBox(colors);
    cbDirection_->setObjectName(QStringLiteral("cbDirection"));
    cbDirection_->addItems({QStringLiteral("왼쪽에서 오른쪽"), QStringLiteral("오른쪽에서 왼쪽"),
                            QStringLiteral("위에서 아래쪽"), QStringLiteral("아래에서 위쪽")});
    sePrecision_ = new QSpinBox(colors);
    sePrecision_->setObjectName(QStringLiteral("sePrecision"));
    // Two bands is the least the box accepts and 3000 the most; QSpinBox::setValue clamps a loaded
    // Precision into that range, so Properties returns the clamped value.
    sePrecision_->setRange(2, 3000);
    grid->addWidget(new QLabel(QStringLiteral("시작 색:"), colors), 0, 0);
    grid->addWidget(spStartColor_, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("끝 색:"), colors), 1, 0);
    grid->addWidget(spEndColor_, 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("방향:"), colors), 2, 0);
    grid->addWidget(cbDirection_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("정밀도:"), colors), 3, 0);
    grid->addWidget(sePrecision_, 3, 1);

    auto* frame = new QGroupBox(this);
    auto* frameGrid = new QGridLayout(frame);
    cbShowFrame_ = new QCheckBox(QStringLiteral("프레임"), frame);
    cbShowFrame_->setObjectName(QStringLiteral("cbShowFrame"));
    spFrameColor_ = new TColorSwatch(frame);
    spFrameColor_->setObjectName(QStringLiteral("spFrameColor"));
    seFrameWidth_ = new QDoubleSpinBox(frame);
    seFrameWidth_->setObjectName(QStringLiteral("seFrameWidth"));
    // Width in millimetres, 0 to 10 in steps of a tenth; a stored width with finer precision is
    // rounded to one decimal by the spin box when loaded.
    seFrameWidth_->setRange(0, 10);
    seFrameWidth_->setSingleStep(0.1);
    seFrameWidth_->setDecimals(1);
    frameColorLabel_ = new QLabel(QStringLiteral("색상:"), frame);
    frameWidthLabel_ = new QLabel(QStringLiteral("선굵기:"), frame);
    millimetreLabel_ = new QLabel(QStringLiteral("밀리미터"), frame);
    frameGrid->addWidget(cbShowFrame_, 0, 0, 1, 3);
    frameGrid->addWidget(frameColorLabel_, 1, 0);
    frameGrid->addWidget(spFrameColor_, 1, 1, Qt::AlignLeft);
    frameGrid->addWidget(frameWidthLabel_, 2, 0);
    frameGrid->addWidget(seFrameWidth_, 2, 1);
    frameGrid->addWidget(millimetreLabel_, 2, 2);
    connect(cbShowFrame_, &QCheckBox::toggled, this, &TfmGradRectInfo::frameToggled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colors);
    layout->addWidget(frame);
    layout->addWidget(AcceptRejectButtons(*this));
    // The box starts unchecked and no toggled signal fires for that, so the frame controls are
    // greyed out here by hand.
    frameToggled();
}

void TfmGradRectInfo::SetProperties(const GradientProperties& properties)
{
    start_ = properties;
    if (!properties.Caption.isEmpty())
        setWindowTitle(properties.Caption);
    spStartColor_->SetColor(properties.StartColor);
    spEndColor_->SetColor(properties.EndColor);
    // Direction is used as the item index: 0 left to right, 1 right to left, 2 top to bottom, 3
    // bottom to top.
    cbDirection_->setCurrentIndex(properties.Direction);
    sePrecision_->setValue(properties.Precision);
    cbShowFrame_->setChecked(properties.ShowFrame);
    spFrameColor_->SetColor(properties.FrameColor);
    seFrameWidth_->setValue(static_cast<double>(properties.FrameWidthMM));
    // setChecked emits toggled only when the state changes, so the enabling is run again for a
    // load that leaves the box as it was.
    frameToggled();
}

GradientProperties TfmGradRectInfo::Properties() const
{
    // Starting from start_ keeps Caption and every field this dialog has no control for.
    GradientProperties chosen = start_;
    chosen.StartColor = spStartColor_->Color();
    chosen.EndColor = spEndColor_->Color();
    // currentIndex is -1 when no item is current; max turns that into 0, left to right, before the
    // narrowing cast.
    chosen.Direction = static_cast<std::uint8_t>(std::max(0, cbDirection_->currentIndex()));
    chosen.Precision = sePrecision_->value();
    chosen.ShowFrame = cbShowFrame_->isChecked();
    chosen.FrameColor = spFrameColor_->Color();
    chosen.FrameWidthMM = seFrameWidth_->value();
    return chosen;
}

void TfmGradRectInfo::frameToggled()
{
    const bool shown = cbShowFrame_->isChecked();
    // The labels go with the controls so the whole frame area greys out together.
    for (QWidget* part : std::initializer_list<QWidget*>{spFrameColor_, seFrameWidth_, frameColorLabel_,
                                                       frameWidthLabel_, millimetreLabel_})
        part->setEnabled(shown);
}

bool RunGradientDialog(GradientProperties& properties)
{
    return RunPropertyDialog<TfmGradRectInfo>(properties, DialogPlace::ScreenCentre);
}
