/*
 * Paints the about box's picture into a pixmap of the requested size. It fills a green vertical
 * gradient, then draws a pale sheet of eight label cells in two columns and four rows, each with a
 * coloured mark and two grey lines of writing. When the title is not empty, it is drawn centred in
 * a band along the bottom. Every size is derived from width and height, so the picture scales with
 * the place it fills.
 */
#include "about_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap QuillNotesAboutPicture(int width, int height, const QString& title)
{
    // The pixmap starts with undefined pixels; the gradient fill over its whole rect covers every
    // one before anything else is drawn.
    QPixmap picture(width, height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient meadow(0, 0, 0, height);
    meadow.setColorAt(0, QColor(0x2e, 0x7d, 0x5b));
    meadow.setColorAt(1, QColor(0x0f, 0x33, 0x26));
    painter.fillRect(picture.rect(), meadow);

    // A sheet of two by four labels, each with a mark of its own colour and
    // shape: every label its own content.
    const qreal textRoom = title.isEmpty() ? 0 : height / 4.0;
    // The title band takes a quarter of the height, or nothing without a title, and the sheet
    // takes 80% of what remains: height 200 with a title gives a textRoom of 50 and a sheetHeight
    // of 120.
    const qreal sheetHeight = (height - textRoom) * 0.8;
    // The sheet keeps a 0.72 width-to-height ratio but never exceeds 80% of the width: with width
    // 300 and sheetHeight 120, sheetWidth is min(240, 86.4) = 86.4.
    const qreal sheetWidth = qMin(width * 0.8, sheetHeight * 0.72);
    const QRectF sheet((width - sheetWidth) / 2, (height - textRoom - sheetHeight) / 2, sheetWidth, sheetHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfb, 0xfa, 0xf3));
    painter.drawRect(sheet);
    const QColor marks[] = {{0xe0, 0x6c, 0x4f}, {0x3f, 0x88, 0xc5}, {0xf2, 0xb1, 0x34}, {0x6a, 0x4c, 0x93},
                            {0x43, 0xa0, 0x6b}, {0xd9, 0x4f, 0x8a}, {0x2a, 0x9d, 0x8f}, {0x8c, 0x6d, 0x3f}};
    const qreal gap = sheetWidth * 0.05;
    // Two columns leave three gaps across and four rows leave five down; with sheetWidth 86.4, gap
    // is 4.32 and cellWidth about 36.7.
    const qreal cellWidth = (sheetWidth - 3 * gap) / 2, cellHeight = (sheetHeight - 5 * gap) / 4;
    for (int index = 0; index < 8; ++index) {
        // index % 2 picks the column and index / 2 the row, so cells fill left to right, then top
        // to bottom.
        const QRectF cell(sheet.left() + gap + (index % 2) * (cellWidth + gap),
                          sheet.top() + gap + (index / 2) * (cellHeight + gap), cellWidth, cellHeight);
        painter.setPen(QPen(QColor(0xb8, 0xc8, 0xbd), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(cell, 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(marks[index]);
        const qreal side = qMin(cellWidth, cellHeight) * 0.5;
        const QRectF mark(cell.left() + cellWidth * 0.12, cell.center().y() - side / 2, side, side);
        // The shape cycles by index % 3 through circle, square and triangle, so index 3 is a
        // circle again and index 5 a triangle.
        if (index % 3 == 0)
            painter.drawEllipse(mark);
        else if (index % 3 == 1)
            painter.drawRect(mark);
        else
            painter.drawPolygon(QPolygonF{{mark.center().x(), mark.top()}, mark.bottomRight(), mark.bottomLeft()});
        // Two lines of writing beside the mark.
        painter.setPen(QPen(QColor(0x9a, 0xa5, 0x9e), qMax<qreal>(1, cellHeight / 10)));
        // The lines start just right of the mark and stop a tenth of the cell short of its right
        // edge; the second line is 60% as long.
        const qreal x = mark.right() + cellWidth * 0.08, right = cell.right() - cellWidth * 0.1;
        painter.drawLine(QPointF(x, cell.top() + cellHeight * 0.38), QPointF(right, cell.top() + cellHeight * 0.38));
        painter.drawLine(QPointF(x, cell.top() + cellHeight * 0.62),
                         QPointF(x + (right - x) * 0.6, cell.top() + cellHeight * 0.62));
    }

    if (!title.isEmpty()) {
        painter.setPen(Qt::white);
        QFont font = painter.font();
        // The title's pixel size is a tenth of the height, but never below 10.
        font.setPixelSize(qMax(10, height / 10));
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(0, height - textRoom, width, textRoom), Qt::AlignCenter, title);
    }
    return picture;
}
