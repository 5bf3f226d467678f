/*
 * A tool button that paints its colour as a swatch. A click asks the choice dialogs for a colour
 * preset with the current one. A chosen colour is stored, repainted and announced through
 * ColorChosen, while SetColor only stores and repaints.
 */
#include "color_swatch.h"

#include "platform/choice_dialogs.h"

#include <QPainter>

TColorSwatch::TColorSwatch(QWidget* parent) : QToolButton(parent)
{
    setFixedSize(24, 20);
    connect(this, &QToolButton::clicked, this, [this] {
        if (const std::optional<TColor> chosen = ChoiceDialogs().ChooseColor(this, color_)) {
            SetColor(*chosen);
            emit ColorChosen(*chosen);
        }
    });
}

void TColorSwatch::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const QRect swatch = rect().adjusted(3, 3, -4, -4);
    painter.setPen(isEnabled() ? Qt::black : Qt::gray);
    // A disabled swatch is filled with the button colour, so it hides the colour it holds.
    painter.setBrush(isEnabled() ? platform::toQColor(color_) : palette().color(QPalette::Button));
    painter.drawRect(swatch);
}
