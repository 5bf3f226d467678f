#pragma once

#include <QFont>
#include <QStringView>

// How text objects measure their text: how much of a text fits a width, and
// how tall a line is. Wrapping and the text block height go through the
// current measurer, so tests can pin widths that do not depend on the fonts
// installed on the machine.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // Number of leading UTF-16 units of `text` whose drawn width in `font`
    // does not exceed `width` pixels. Never ends between the two halves of a
    // surrogate pair; 0 when not even the first character fits.
    virtual int FitLength(const QFont& font, QStringView text, int width) const = 0;

    // Height in pixels of a line of "M" in `font`: the step that a text block
    // advances by per line.
    virtual int TextHeight(const QFont& font) const = 0;

    // The measurer in use: the Qt one unless a test has put another in place.
    static const TextMeasurer& current();
    // Puts `measurer` in place (the caller keeps it alive); null restores the
    // Qt measurer.
    static void setCurrent(const TextMeasurer* measurer);
};

// Measures with the font's real metrics.
class QtTextMeasurer : public TextMeasurer {
public:
    int FitLength(const QFont& font, QStringView text, int width) const override;
    int TextHeight(const QFont& font) const override;
};
