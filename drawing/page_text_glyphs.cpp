#include "page_text_glyphs.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Draws the words of a laid-out line, each where the layout put it, with
// the layout's origin at `origin`: every run of characters between blanks
// is drawn on its own, so no blank glyph reaches the device.
void drawWords(QPainter& painter, const QString& text, const QTextLine& line, const QPointF& origin)
{
    const int end = line.textStart() + line.textLength();
    const qreal baseline = line.y() + line.ascent();
    for (int from = line.textStart(); from < end;) {
        if (text.at(from).isSpace()) {
            ++from;
            continue;
        }
        int to = from;
        while (to < end && !text.at(to).isSpace())
            ++to;
        painter.drawText(origin + QPointF(line.cursorToX(from), baseline), text.mid(from, to - from));
        from = to;
    }
}

// Printers, PDF files among them, name the glyphs they embed; on the screen
// and in pictures Qt's own text drawing stays, hinting and all.
bool namesGlyphs(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device != nullptr && device->devType() == QInternal::Printer;
}

}  // namespace

void DrawPageTextLine(QPainter& painter, const QFont& font, const QPointF& baseline, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!namesGlyphs(painter)) {
        painter.setFont(font);
        painter.drawText(baseline, text);
        return;
    }
    QTextLayout layout(text, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    painter.setFont(font);
    drawWords(painter, text, line, baseline - QPointF(0, line.ascent()));
}

void DrawPageTextBox(QPainter& painter, const QFont& font, const QRectF& box, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!(flags & Qt::TextWordWrap) && box.width() > 0 && !text.contains(u'\n') && !text.contains(u'\r')) {
        // A line broken for every device can come out a little wider than
        // its box on one whose font rounds up: it is narrowed to the box
        // rather than losing its end to the clip.
        const int horizontal = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify;
        const qreal width = QFontMetricsF(font, painter.device())
                                .boundingRect(QRectF(0, 0, 0x01000000, box.height()), flags & ~horizontal, text)
                                .width();
        if (width > box.width()) {
            painter.save();
            painter.translate(box.x(), 0);
            painter.scale(box.width() / width, 1);
            DrawPageTextBox(painter, font, QRectF(0, box.y(), width, box.height()), (flags & ~horizontal) | Qt::AlignLeft,
                            text);
            painter.restore();
            return;
        }
    }
    if (!namesGlyphs(painter)) {
        painter.setFont(font);
        painter.drawText(box, flags, text);
        return;
    }
    QString shown = text;
    shown.replace(u'\r', u' ');
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font, painter.device());
    const QFontMetricsF metrics(font, painter.device());
    const bool wrap = flags & Qt::TextWordWrap;
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    if (flags & Qt::TextExpandTabs)
        option.setTabStopDistance(metrics.horizontalAdvance(u'x') * 8);
    layout.setTextOption(option);

    // Lines one under the other on whole pixels, the leading between them.
    const qreal lineWidth = wrap ? std::max<qreal>(0, box.width()) : 0x01000000;
    qreal height = -metrics.leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + metrics.leading());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    qreal top = box.y();
    if (flags & Qt::AlignBottom)
        top += box.height() - height;
    else if (flags & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    painter.setFont(font);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = box.x();
        if (flags & Qt::AlignRight)
            left += box.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            left += (box.width() - line.horizontalAdvance()) / 2;
        drawWords(painter, shown, line, QPointF(left, top));
    }
}
