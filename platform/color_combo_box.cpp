#include "color_combo_box.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr NamedColor kStandard[] = {
    {clBlack, "검정"}, {clMaroon, "밤색"},   {clGreen, "초록"},  {clOlive, "올리브색"},
    {clNavy, "남색"},  {clPurple, "보라"},   {clTeal, "청록"},   {clGray, "회색"},
    {clSilver, "은색"}, {clRed, "빨강"},     {clLime, "연두"},   {clYellow, "노랑"},
    {clBlue, "파랑"},  {clFuchsia, "자홍"},  {clAqua, "하늘색"}, {clWhite, "흰색"},
};

QIcon Swatch(TColor value)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(platform::toQColor(value));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// How the class library writes a colour it has no name for.
QString HexName(TColor value)
{
    return QStringLiteral("$%1").arg(static_cast<quint32>(value), 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

std::span<const NamedColor> StandardColors()
{
    return kStandard;
}

TColorComboBox::TColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(24, 12));
    // Room for the swatch and the longest name it can show, a colour of the
    // design's own such as "$00FAFAFA", whatever the layout offers.
    setMinimumContentsLength(9);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const NamedColor& color : kStandard)
        AddColor(color.Value, QString::fromUtf8(color.Name));
    setCurrentIndex(0);
    connect(this, &QComboBox::currentIndexChanged, this, &TColorComboBox::IndexChanged);
}

TColor TColorComboBox::ColorValue() const
{
    return currentData().value<TColor>();
}

void TColorComboBox::SetColorValue(TColor value)
{
    int index = findData(QVariant::fromValue(value));
    if (index < 0) {
        // One item holds whichever other colour came last.
        if (otherIndex_ < 0) {
            AddColor(value, HexName(value));
            otherIndex_ = count() - 1;
        } else {
            setItemData(otherIndex_, QVariant::fromValue(value));
            setItemText(otherIndex_, HexName(value));
            setItemIcon(otherIndex_, Swatch(value));
        }
        index = otherIndex_;
        if (index == currentIndex()) {
            emit colorChanged(value);
            return;
        }
    }
    setCurrentIndex(index);
}

void TColorComboBox::AddColor(TColor value, const QString& name)
{
    addItem(Swatch(value), name, QVariant::fromValue(value));
}

void TColorComboBox::IndexChanged(int index)
{
    if (index >= 0)
        emit colorChanged(ColorValue());
}
