/*
 * Lays out and draws blocks of lines that are already broken. TextBlockHeight, TextLineAdvance and
 * TextBlockShift derive the block height, the line pitch and the vertical offset from line height,
 * row distance and wrap base. DrawTextBlock draws one line per advance with the flags from
 * TextLineFlags, shifted to the Windows font's baseline.
 */
#include "text_block.h"

#include "page_text_glyphs.h"

#include "platform/font_substitution.h"

#include <QPainter>
#include <QRect>

#include <algorithm>

int TextBlockHeight(int lineCount, int lineHeight, int rowDistance, int wordWrapBase)
{
    const int gaps = (lineCount - 1) * rowDistance;
    const int height = wordWrapBase == wwbFixed ? lineHeight + gaps : lineCount * lineHeight + gaps;
    // With no lines, "최소" gives 0x12-4 = -4, clamped to 0.
    return std::max(0, height);
}

int TextLineAdvance(int lineHeight, int rowDistance, int wordWrapBase)
{
    return wordWrapBase == wwbFixed ? rowDistance : lineHeight + rowDistance;
}

int TextBlockShift(TTextLayout layout, int boxHeight, int blockHeight, bool allowNegative)
{
    int shift = 0;
    if (layout == tlBottom)
        shift = boxHeight - blockHeight;
    else if (layout == tlCenter)
        shift = (boxHeight - blockHeight) / 2;  // truncates toward zero
    // Without allowNegative, a negative shift becomes 0, so an overflowing block stays at the top.
    return allowNegative ? shift : std::max(0, shift);
}

int TextLineFlags(TAlignment alignment)
{
    int flags = Qt::AlignTop | Qt::TextExpandTabs;
    switch (alignment) {
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    // taLeftJustify, and any other value, aligns left.
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    return flags;
}

void DrawTextBlock(QPainter& painter, const QStringList& lines, const QRect& box, int top,
                   const TextBlockStyle& style)
{
    int flags = TextLineFlags(style.Alignment);
    // Without this flag an "&" is drawn as itself.
    if (style.ShowAccelChar)
        flags |= Qt::TextShowMnemonic;

    const int bottom = box.y() + box.height();
    const int advance = TextLineAdvance(style.LineHeight, style.RowDistance, style.WordWrapBase);
    // Each line sits on the baseline its Windows font has, so a box sized
    // for that font shows its glyphs whole.
    const qreal shift = platform::windowsBaselineShift(painter.font());
    for (const QString& line : lines) {
        // A line whose box has no height left shows nothing: the text is
        // clipped to its box.
        if (top < bottom) {
            // Each line's box runs from its own top to the bottom of the block's box. The clip
            // intersects with any clip already set, and save/restore keeps it from narrowing the
            // next line.
            const QRect lineBox(box.x(), top, box.width(), bottom - top);
            painter.save();
            painter.setClipRect(lineBox, Qt::IntersectClip);
            DrawPageTextBox(painter, painter.font(), QRectF(lineBox).adjusted(0, shift, 0, 0), flags, line);
            painter.restore();
        }
        // Top advances even for skipped lines, so once it passes the bottom every later line is
        // skipped.
        top += advance;
    }
}
