/*
 * Blends colours channel by channel and paints gradients as solid bands. BlendColor pins the first
 * and last steps to the end colours. FillGradient always walks left-to-right or top-to-bottom and
 * swaps the colours for the reversed directions.
 */
#include "gradient_fill.h"

#include "shape_styles.h"

#include "platform/rounding.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <utility>

namespace {

int channelStep(int from, int to, int k, int steps)
{
    // Example: from 0, to 255, k 1, steps 3 gives 0 + 85 = 85. The clamp keeps the result within
    // 0..255.
    return std::clamp(from + platform::mulDiv(k, to - from, steps), 0, 255);
}

QColor blended(const QColor& from, const QColor& to, int k, int steps)
{
    return QColor(channelStep(from.red(), to.red(), k, steps), channelStep(from.green(), to.green(), k, steps),
                  channelStep(from.blue(), to.blue(), k, steps));
}

}  // namespace

TColor BlendColor(TColor from, TColor to, int steps, int k)
{
    if (steps <= 1 || k <= 1)
        return from;
    if (k >= steps)
        return to;
    return platform::fromQColor(blended(platform::toQColor(from), platform::toQColor(to), k, steps));
}

void FillGradient(QPainter& painter, const QRect& rect, TColor start, TColor end, std::uint8_t direction, int steps)
{
    if (rect.isEmpty())
        return;
    if (steps <= 1) {
        painter.fillRect(rect, platform::toQColor(start));
        return;
    }
    QColor first = platform::toQColor(start);
    QColor last = platform::toQColor(end);
    // For right-to-left, the first band at the left gets `end`.
    if (direction != gdLeftToRight && direction != gdTopToBottom)
        std::swap(first, last);
    const bool across = direction == gdLeftToRight || direction == gdRightToLeft;
    // qint64 keeps k × extent at 218 from overflowing int on wide rectangles.
    const qint64 extent = across ? rect.width() : rect.height();
    // With steps 100 and width 40 there are 40 one-pixel bands. With width 1 there are two bands,
    // and the first is empty, so 220 skips it.
    const int bands = static_cast<int>(std::max<qint64>(2, std::min<qint64>(steps, extent)));
    for (int k = 0; k < bands; ++k) {
        const int from = static_cast<int>(k * extent / bands);
        const int to = static_cast<int>((k + 1) * extent / bands);
        if (to <= from)
            continue;
        const QRect band = across ? QRect(rect.left() + from, rect.top(), to - from, rect.height())
                                  : QRect(rect.left(), rect.top() + from, rect.width(), to - from);
        // Blending over bands − 1 makes band 0 exactly the first colour and the last band exactly
        // the last colour.
        painter.fillRect(band, blended(first, last, k, bands - 1));
    }
}
