#include "text_wrap.h"

#include "text_measurer.h"

#include "platform/font.h"
#include "platform/rounding.h"

#include <algorithm>

namespace {

// Length of the character that starts `text`: a surrogate pair is one
// character and is never cut in two.
qsizetype firstCharacterLength(QStringView text)
{
    return text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
}

// Blanks and control characters: everything up to the space in code page 949
// terms, which is what trimming a display line removes.
bool isBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

// How much of `rest` a line of whole words takes when `fit` units fit: up
// to the last blank that fits or stands just past what fits; a first word
// wider than the line, to its end.
qsizetype wholeWordsLength(QStringView rest, qsizetype fit)
{
    qsizetype wordStart = 0;
    while (wordStart < rest.size() && rest[wordStart] == u' ')
        ++wordStart;
    qsizetype blank = rest.left(fit + 1).lastIndexOf(u' ');
    if (blank < wordStart)
        blank = rest.indexOf(u' ', wordStart);
    return blank < 0 ? rest.size() : blank + 1;
}

}  // namespace

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype end = position;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.mid(position, end - position));
        position = end;
        if (position < text.size() && text[position] == u'\r')
            ++position;
        if (position < text.size() && text[position] == u'\n')
            ++position;
    }
    return lines;
}

QStringList WrapTextLine(const QString& line, int width, WrapRule rule, const QFont& font,
                         const TextMeasurer& measurer, qsizetype most)
{
    QStringList lines;
    QStringView rest(line);
    LineFitter fitter(measurer, font, width);
    while (!rest.isEmpty() && lines.size() < most) {
        qsizetype fit = fitter.FitLength(rest);
        // A measurer must not split a pair; should one do so anyway, the pair
        // stays together on the next line.
        if (fit > 0 && fit < rest.size() && rest[fit - 1].isHighSurrogate() && rest[fit].isLowSurrogate())
            --fit;

        qsizetype take = fit;
        if (rule.ByWord && rule.KeepsWords && fit < rest.size()) {
            take = wholeWordsLength(rest, fit);
        } else if (fit == 0) {
            // Nothing fits: one character anyway, or the text would never
            // get shorter.
            take = firstCharacterLength(rest);
        } else if (rule.ByWord && fit < rest.size()) {
            // Code page 949 trail bytes are never a space, so looking back
            // character by character finds the same space a byte scan does.
            const qsizetype space = rest.left(fit).lastIndexOf(u' ');
            if (space >= 0)
                take = space + 1;
        }

        QStringView taken = rest.left(take);
        if (rule.BarBreaks) {
            const qsizetype bar = taken.indexOf(u'|');
            if (bar >= 0) {
                taken = taken.left(bar);
                take = bar + 1;  // the bar goes with this line, unshown
            }
        }
        while (!taken.isEmpty() && (rule.TrimsControls ? isBlankOrControl(taken.back()) : taken.back() == u' '))
            taken.chop(1);
        lines.append(taken.toString());

        rest = rest.mid(take);
        while (!rest.isEmpty() && rest.front() == u' ')
            rest = rest.mid(1);
    }
    return lines;
}

QStringList WrapText(const QString& text, int width, WrapRule rule, const QFont& font, const TextMeasurer& measurer,
                     qsizetype most)
{
    QStringList lines;
    for (const QString& line : SplitTextLines(text)) {
        if (lines.size() >= most)
            break;
        if (line.isEmpty())
            lines.append(QString());
        else
            lines.append(WrapTextLine(line, width, rule, font, measurer, most - lines.size()));
    }
    return lines;
}

QFont TextLayoutFont(const TFont& font)
{
    return platform::toQFont(font, font.Size, TextLayoutResolution);
}

QStringList WrapTextInBox(const QString& text, long double widthMM, WrapRule rule, const TFont& font,
                          const TextMeasurer& measurer, qsizetype most)
{
    // A box wider than any page (a damaged file's) still takes a width.
    const long double pixels = std::clamp(widthMM * TextLayoutResolution / 25.4L, -1e9L, 1e9L);
    const int width = platform::roundHalfEvenToInt(pixels);
    return WrapText(text, width, rule, TextLayoutFont(font), measurer, most);
}
