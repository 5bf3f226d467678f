#include "color_combo_box.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct NamedColor {
    TColor Value;
    const char* Name;
};

constexpr NamedColor kStandard[] = {
    {clBlack, "Black"}, {clMaroon, "Maroon"}, {clGreen, "Green"},   {clOlive, "Olive"},
    {clNavy, "Navy"},   {clPurple, "Purple"}, {clTeal, "Teal"},     {clGray, "Gray"},
    {clSilver, "Silver"}, {clRed, "Red"},     {clLime, "Lime"},     {clYellow, "Yellow"},
    {clBlue, "Blue"},   {clFuchsia, "Fuchsia"}, {clAqua, "Aqua"},   {clWhite, "White"},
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

TColorComboBox::TColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(24, 12));
    // Room for the swatch and the longest name it can show, a colour of the
    // design's own such as "$00FAFAFA", whatever the layout offers.
    setMinimumContentsLength(9);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const NamedColor& color : kStandard)
        AddColor(color.Value, QLatin1String(color.Name));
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
