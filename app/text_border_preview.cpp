#include "text_border_preview.h"

#include <QPainter>

std::vector<QLine> TextBorderSegments(int width, int height, int length, bool shown)
{
    if (!shown)
        return {};
    const int right = width - 1;
    const int bottom = height - 1;
    const int across = length == 999 || length >= width ? right : length;
    const int down = length == 999 || length >= height ? bottom : length;
    return {
        {0, 0, across, 0},
        {0, 0, 0, down},
        {right, 0, right - across, 0},
        {right, 0, right, down},
        {0, bottom, across, bottom},
        {0, bottom, 0, bottom - down},
        {right, bottom, right - across, bottom},
        {right, bottom, right, bottom - down},
    };
}

TextBorderSample::TextBorderSample(QWidget* parent) : QWidget(parent)
{
    setFixedSize(130, 44);
}

void TextBorderSample::SetBorder(bool shown, int length, TColor color)
{
    shown_ = shown;
    length_ = length;
    color_ = color;
    update();
}

void TextBorderSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("입력 문자열"));
    painter.setPen(platform::toQColor(color_));
    for (const QLine& segment : TextBorderSegments(width(), height(), length_, shown_))
        painter.drawLine(segment);
}
