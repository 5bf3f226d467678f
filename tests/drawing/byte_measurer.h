#pragma once

#include "drawing/text_measurer.h"
#include "drawing/text_wrap.h"

#include "platform/cp949.h"

#include <QFont>
#include <QStringView>

// Text widths proportional to the code page 949 bytes of the text: a Hangul
// syllable is two units, an ASCII letter one, a character code page 949
// cannot hold one (it becomes '?'). A unit is `pixelsPerByte` pixels, or the
// font's pixel size with `scaleWithFont`, so the byte examples of wrapping
// come out exact whatever fonts the machine has.
class ByteMeasurer : public TextMeasurer {
public:
    int pixelsPerByte = 1;
    int lineHeight = 13;
    // Widths and line height follow the font's pixel size instead.
    bool scaleWithFont = false;
    // Pixel size of the font of the last line height asked for.
    mutable int lastPixelSize = 0;

    int FitLength(const QFont& font, QStringView text, int width) const override
    {
        const int unit = scaleWithFont ? font.pixelSize() : pixelsPerByte;
        int used = 0;
        qsizetype fitted = 0;
        while (fitted < text.size()) {
            const qsizetype length =
                fitted + 1 < text.size() && text[fitted].isHighSurrogate() && text[fitted + 1].isLowSurrogate() ? 2
                                                                                                                 : 1;
            const auto bytes = platform::toCp949(text.mid(fitted, length).toString()).size();
            const int next = used + static_cast<int>(bytes) * unit;
            if (next > width)
                break;
            used = next;
            fitted += length;
        }
        return static_cast<int>(fitted);
    }

    int TextHeight(const QFont& font) const override
    {
        lastPixelSize = font.pixelSize();
        return scaleWithFont ? font.pixelSize() : lineHeight;
    }
};

// A byte measurer that counts the UTF-16 units of text it is handed in all,
// which is what a real measurer's work grows with.
class CountingMeasurer : public ByteMeasurer {
public:
    mutable long long unitsHanded = 0;

    int FitLength(const QFont& font, QStringView text, int width) const override
    {
        unitsHanded += text.size();
        return ByteMeasurer::FitLength(font, text, width);
    }
};

// Text objects break their lines at TextLayoutResolution: a byte one pixel
// wide on a 96 ppi screen at 100 % is this many pixels wide there.
inline constexpr int LayoutPixelsPerScreenPixel = TextLayoutResolution / 96;

// Puts a measurer in place for the life of a test.
class MeasurerInUse {
public:
    explicit MeasurerInUse(const TextMeasurer& measurer) { TextMeasurer::setCurrent(&measurer); }
    ~MeasurerInUse() { TextMeasurer::setCurrent(nullptr); }
    MeasurerInUse(const MeasurerInUse&) = delete;
    MeasurerInUse& operator=(const MeasurerInUse&) = delete;
};
