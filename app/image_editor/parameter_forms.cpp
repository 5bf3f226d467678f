/*
 * Builds the image editor's parameter dialogs on a shared QDialog frame. ImageParameterForm's
 * constructor sets the title and the two buttons and opens an empty form layout. Each subclass
 * constructor then adds its rows through AddSpin and AddChoice, connects the rules between its
 * fields, and calls Finish last to stack fields and buttons into the window. Values() reads the
 * widgets back into the values struct and clamps combo-box indexes into the tables they index.
 * Ranges and labels come from the ImageCommand, so one form serves every command of its kind.
 */
#include "parameter_forms.h"

#include "drawing/picture_size.h"
#include "platform/choice_dialogs.h"
#include "platform/tcolor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

QString ImageDialogTitle(const ImageCommand& command)
{
    // For example, "&Rotate..." becomes "Rotate": every '&' is removed first, then a trailing
    // "..." is cut.
    QString title = command.Caption;
    title.remove(QLatin1Char('&'));
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    return title;
}

ImageParameterForm::ImageParameterForm(const ImageCommand& command, const QString& objectName, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(ImageDialogTitle(command));
    // The layout has no parent yet; Finish places it in the window's layout, so rows can be added
    // until then.
    fields_ = new QFormLayout;
    btnOK = new QPushButton(QStringLiteral("확인"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Being the default button, OK accepts the form on Enter.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("취소"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QSpinBox* ImageParameterForm::AddSpin(const QString& name, const QString& label, int minimum, int maximum, int value)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    // The range is set before the value, so a preset outside minimum..maximum is clamped into the
    // range.
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setMinimumWidth(90);
    fields_->addRow(label, box);
    return box;
}

QComboBox* ImageParameterForm::AddChoice(const QString& name, const QString& label, const QStringList& items,
                                         int current)
{
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->addItems(items);
    // An index outside the items is clamped to the first or last item; for example, 7 with four
    // items selects the last one.
    box->setCurrentIndex(std::clamp(current, 0, static_cast<int>(items.size()) - 1));
    fields_->addRow(label, box);
    return box;
}

void ImageParameterForm::Finish()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_);
    layout->addStretch();
    layout->addLayout(buttons);
    // SetFixedSize pins the window to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

AngleForm::AngleForm(const ImageCommand& command, const AngleValues& preset, QWidget* parent)
    : ImageParameterForm(command, QStringLiteral("fmImageAngle"), parent), background_(preset.Background)
{
    AngleBox = AddSpin(QStringLiteral("AngleBox"), command.Label, command.Minimum, command.Maximum, preset.Angle);
    FlagBox = new QCheckBox(command.Label2, this);
    FlagBox->setObjectName(QStringLiteral("FlagBox"));
    FlagBox->setChecked(preset.Resize);
    fields_->addRow(QString(), FlagBox);
    BackgroundButton = new QPushButton(this);
    BackgroundButton->setObjectName(QStringLiteral("BackgroundButton"));
    BackgroundButton->setFixedSize(48, 22);
    fields_->addRow(QStringLiteral("배경색:"), BackgroundButton);
    ShowBackground();
    connect(BackgroundButton, &QPushButton::clicked, this, [this] {
        // The chooser starts from the current colour; a cancelled choice leaves background_ and
        // the button as they were.
        if (const auto chosen = ChoiceDialogs().ChooseColor(this, platform::fromQColor(background_))) {
            background_ = platform::toQColor(*chosen);
            ShowBackground();
        }
    });
    Finish();
}

void AngleForm::ShowBackground()
{
    // name() gives the "#rrggbb" form, which the style sheet accepts.
    BackgroundButton->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                        .arg(background_.name()));
}

AngleValues AngleForm::Values() const
{
    return {AngleBox->value(), FlagBox->isChecked(), background_};
}

SizeForm::SizeForm(const ImageCommand& command, const SizeValues& preset, QWidget* parent)
    : ImageParameterForm(command, QStringLiteral("fmImageSize"), parent)
{
    WidthBox = AddSpin(QStringLiteral("WidthBox"), command.Label, command.Minimum, command.Maximum, preset.Width);
    HeightBox = AddSpin(QStringLiteral("HeightBox"), command.Label2, command.Minimum2, command.Maximum2, preset.Height);
    TooLarge = new QLabel(QStringLiteral("그림이 너무 큽니다."), this);
    TooLarge->setObjectName(QStringLiteral("TooLarge"));
    fields_->addRow(QString(), TooLarge);
    connect(WidthBox, &QSpinBox::valueChanged, this, &SizeForm::CheckSize);
    connect(HeightBox, &QSpinBox::valueChanged, this, &SizeForm::CheckSize);
    // Runs once now so that a preset that is already too large opens with OK disabled and the
    // warning shown.
    CheckSize();
    Finish();
}

void SizeForm::CheckSize()
{
    // The product is taken in long long so that large sides cannot overflow int; for example,
    // 50000 × 50000 is 2.5e9, past int's maximum.
    const bool fits = static_cast<long long>(WidthBox->value()) * HeightBox->value() <= MaxPicturePixels;
    btnOK->setEnabled(fits);
    TooLarge->setVisible(!fits);
}

SizeValues SizeForm::Values() const
{
    return {WidthBox->value(), HeightBox->value()};
}

NoiseForm::NoiseForm(const ImageCommand& command, const NoiseValues& preset, QWidget* parent)
    : ImageParameterForm(command, QStringLiteral("fmImageNoise"), parent)
{
    RangeBox = AddSpin(QStringLiteral("RangeBox"), command.Label, command.Minimum, command.Maximum, preset.Range);
    ChannelBox = AddChoice(QStringLiteral("ChannelBox"), command.Label2,
                           {QStringLiteral("모두"), QStringLiteral("빨강"), QStringLiteral("초록"),
                            QStringLiteral("파랑")},
                           preset.Channel);
    Finish();
}

NoiseValues NoiseForm::Values() const
{
    // The index is the channel: 0 for all, then red, green and blue, in the same order as the
    // items.
    return {RangeBox->value(), ChannelBox->currentIndex()};
}

EmbossForm::EmbossForm(const ImageCommand& command, const EmbossValues& preset, QWidget* parent)
    : ImageParameterForm(command, QStringLiteral("fmImageEmboss"), parent)
{
    // Direction uses the command's second label and range and depth uses the first, though
    // direction is the upper row.
    DirectionBox = AddSpin(QStringLiteral("DirectionBox"), command.Label2, command.Minimum2, command.Maximum2,
                           preset.Direction);
    DepthBox = AddSpin(QStringLiteral("DepthBox"), command.Label, command.Minimum, command.Maximum, preset.Depth);
    Finish();
}

EmbossValues EmbossForm::Values() const
{
    return {DirectionBox->value(), DepthBox->value()};
}

FilterForm::FilterForm(const ImageCommand& command, const FilterValues& preset, QWidget* parent)
    : ImageParameterForm(command, QStringLiteral("fmImageFilter"), parent), family_(command.Family)
{
    QStringList names;
    int current = 0;
    // The list holds the command's family of kernels. The preset kernel is found by name, and a
    // name not in the family leaves the first kernel chosen.
    const auto& kernels = KernelsOf(family_);
    for (std::size_t i = 0; i < kernels.size(); ++i) {
        names << kernels[i].Name;
        if (kernels[i].Name == preset.Kernel.Name)
            current = static_cast<int>(i);
    }
    KernelBox = AddChoice(QStringLiteral("KernelBox"), QStringLiteral("필터:"), names, current);
    KernelBox->setMinimumWidth(140);
    Finish();
}

FilterValues FilterForm::Values() const
{
    const auto& kernels = KernelsOf(family_);
    // The index is clamped, so a box with no selection (-1) answers the first kernel.
    return {kernels[static_cast<std::size_t>(std::clamp(KernelBox->currentIndex(), 0,
                                                         static_cast<int>(kernels.size()) - 1))]};
}

namespace {

// Bit depths in the order of BitsBox's items, so an index in the box is an index into this array.
const int kBits[] = {1, 4, 8, 24, 32};

}  // namespace

ColorResForm::ColorResForm(const ImageCommand& command, const ColorResolution& preset, QWidget* parent)
    : ImageParameterForm(command, QStringLiteral("fmImageColorRes"), parent)
{
    // std::find answers the end (index 5) for a depth not in the array, and the check below then
    // selects 24 bits.
    const int bitsAt = static_cast<int>(std::find(std::begin(kBits), std::end(kBits), preset.Bits) - std::begin(kBits));
    BitsBox = AddChoice(QStringLiteral("BitsBox"), QStringLiteral("비트 수:"),
                        {QStringLiteral("1 비트 (2색)"), QStringLiteral("4 비트 (16색)"),
                         QStringLiteral("8 비트 (256색)"), QStringLiteral("24 비트 (트루컬러)"),
                         QStringLiteral("32 비트 (트루컬러, 알파)")},
                        bitsAt < 5 ? bitsAt : 3);
    PaletteBox = AddChoice(QStringLiteral("PaletteBox"), QStringLiteral("팔레트:"),
                           {QStringLiteral("고정 팔레트"), QStringLiteral("최적 팔레트")},
                           preset.Palette == PaletteKind::Fixed ? 0 : 1);
    ColorsBox = AddSpin(QStringLiteral("ColorsBox"), command.Label, command.Minimum, command.Maximum, preset.Colors);
    DitherBox = AddChoice(QStringLiteral("DitherBox"), QStringLiteral("디더링:"),
                          {QStringLiteral("없음"), QStringLiteral("규칙 디더링"), QStringLiteral("오차 확산")},
                          static_cast<int>(preset.Dither));
    connect(BitsBox, &QComboBox::currentIndexChanged, this, &ColorResForm::FollowBits);
    // Palette changes rerun FollowBits too, because whether the colour count is editable depends
    // on the palette as well as the bits.
    connect(PaletteBox, &QComboBox::currentIndexChanged, this, &ColorResForm::FollowBits);
    FollowBits();
    Finish();
}

void ColorResForm::FollowBits()
{
    const int bits = kBits[std::clamp(BitsBox->currentIndex(), 0, 4)];
    // Palette, dithering and colour count only apply to depths of 8 bits or fewer. The count is
    // editable only with the optimised palette, and its maximum follows the bits: 4 bits allows 16
    // colours. At 24 or 32 bits the maximum is left as it was.
    const bool indexed = bits <= 8;
    PaletteBox->setEnabled(indexed);
    DitherBox->setEnabled(indexed);
    ColorsBox->setEnabled(indexed && PaletteBox->currentIndex() == 1);
    if (indexed)
        ColorsBox->setMaximum(1 << bits);
}

ColorResolution ColorResForm::Values() const
{
    ColorResolution values;
    values.Bits = kBits[std::clamp(BitsBox->currentIndex(), 0, 4)];
    values.Palette = PaletteBox->currentIndex() == 0 ? PaletteKind::Fixed : PaletteKind::Optimized;
    // Read even when the box is disabled, so the answer carries whatever count it last showed.
    values.Colors = ColorsBox->value();
    // The index is clamped to the three items before it becomes a Dithering value.
    values.Dither = static_cast<Dithering>(std::clamp(DitherBox->currentIndex(), 0, 2));
    return values;
}

RangeForm::RangeForm(const ImageCommand& command, const RangeValues& preset, QWidget* parent)
    : ImageParameterForm(command, QStringLiteral("fmImageRange"), parent)
{
    LowBox = new QSpinBox(this);
    LowBox->setObjectName(QStringLiteral("LowBox"));
    HighBox = new QSpinBox(this);
    HighBox->setObjectName(QStringLiteral("HighBox"));
    // The ends are ordered first, so a preset of 200..50 opens as 50..200; then each end is
    // clamped to its own range.
    const int low = std::clamp(std::min(preset.Low, preset.High), command.Minimum, command.Maximum);
    const int high = std::clamp(std::max(preset.Low, preset.High), command.Minimum2, command.Maximum2);
    // Each box's limit is the other box's value, and the two connections below move those limits
    // as values change, so low stays at or below high while editing.
    LowBox->setRange(command.Minimum, high);
    LowBox->setValue(low);
    HighBox->setRange(low, command.Maximum2);
    HighBox->setValue(high);
    connect(LowBox, &QSpinBox::valueChanged, HighBox, &QSpinBox::setMinimum);
    connect(HighBox, &QSpinBox::valueChanged, LowBox, &QSpinBox::setMaximum);
    auto* row = new QHBoxLayout;
    row->addWidget(LowBox);
    // The second label sits between the two boxes, on a single row labelled with the first.
    row->addWidget(new QLabel(command.Label2, this));
    row->addWidget(HighBox);
    fields_->addRow(command.Label, row);
    Finish();
}

RangeValues RangeForm::Values() const
{
    return {LowBox->value(), HighBox->value()};
}
