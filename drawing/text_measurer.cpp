#include "text_measurer.h"

#include "platform/font_substitution.h"
#include "platform/rounding.h"

#include <QFontMetricsF>

#include <algorithm>
#include <vector>

namespace {

const TextMeasurer* overridden = nullptr;

// Fits kept before the store starts over; enough for the texts of a few
// pages of labels.
constexpr qsizetype keptFits = 4096;

// The first stretch, and the least: a few characters more than a box a
// character wide holds, so the narrowest boxes take one measuring a line.
constexpr qsizetype leastStretch = 16;

}  // namespace

const TextMeasurer& TextMeasurer::current()
{
    static const QtTextMeasurer qtMeasurer;
    return overridden != nullptr ? *overridden : qtMeasurer;
}

void TextMeasurer::setCurrent(const TextMeasurer* measurer)
{
    overridden = measurer;
}

int QtTextMeasurer::FitLength(const QFont& font, QStringView text, int width) const
{
    if (text.isEmpty() || width <= 0)
        return 0;
    FitKey key{font.key(), text.toString(), width};
    if (const auto kept = fits_.constFind(key); kept != fits_.cend())
        return *kept;
    const int fit = measureFit(font, text, width);
    if (fits_.size() >= keptFits)
        fits_.clear();
    fits_.insert(std::move(key), fit);
    return fit;
}

int QtTextMeasurer::measureFit(const QFont& font, QStringView text, int width) const
{
    // Candidate lengths end only at character boundaries, never inside a
    // surrogate pair.
    std::vector<int> ends;
    ends.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i < text.size() && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            continue;
        ends.push_back(static_cast<int>(i));
    }
    // The width of a prefix grows with its length, so the longest prefix that
    // fits is found by bisection; each step measures the whole prefix, which
    // keeps kerning and shaping between its characters.
    const QFontMetricsF metrics(font);
    std::size_t fitting = 0, tooLong = ends.size() + 1;  // counts of candidates
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        if (metrics.horizontalAdvance(text.left(ends[middle - 1]).toString()) <= width)
            fitting = middle;
        else
            tooLong = middle;
    }
    return fitting == 0 ? 0 : ends[fitting - 1];
}

int QtTextMeasurer::TextHeight(const QFont& font) const
{
    if (const auto line = platform::windowsTextLine(font))
        return line->Height;
    return platform::roundHalfEvenToInt(QFontMetricsF(font).height());
}

LineFitter::LineFitter(const TextMeasurer& measurer, const QFont& font, int width)
    : measurer_(measurer), font_(font), width_(width), stretch_(leastStretch)
{
}

qsizetype LineFitter::FitLength(QStringView text)
{
    qsizetype stretch = std::min(stretch_, text.size());
    for (;;) {
        // A stretch ends between characters, never inside a surrogate pair,
        // so its candidates are the same as the whole text's.
        if (stretch > 0 && stretch < text.size() && text[stretch - 1].isHighSurrogate() &&
            text[stretch].isLowSurrogate())
            ++stretch;
        const qsizetype fit =
            std::clamp<qsizetype>(measurer_.FitLength(font_, text.left(stretch), width_), 0, stretch);
        if (fit < stretch || stretch == text.size()) {
            stretch_ = std::max(leastStretch, 2 * fit);
            return fit;
        }
        stretch = std::min(2 * stretch, text.size());
    }
}
