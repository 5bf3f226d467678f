#include "page_text_wrap.h"

#include "text_measurer.h"

QStringList WrapPageTextLine(const QString& line, int width, bool byWord, const QFont& font,
                             const TextMeasurer& measurer, qsizetype most)
{
    QStringList lines;
    QStringView rest(line);
    LineFitter fitter(measurer, font, width);
    while (!rest.isEmpty() && lines.size() < most) {
        qsizetype take = fitter.FitLength(rest);
        if (take == 0) {
            // Nothing fits: one character anyway, or the text would never
            // get shorter. A surrogate pair is one character.
            take = rest.size() >= 2 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate() ? 2 : 1;
        } else if (byWord && take < rest.size()) {
            const qsizetype blank = rest.left(take).lastIndexOf(u' ');
            if (blank >= 0)
                take = blank + 1;
        }

        QStringView piece = rest.left(take);
        const qsizetype bar = piece.indexOf(u'|');
        if (bar >= 0) {
            piece = piece.left(bar);
            take = bar + 1;  // the bar goes with this line, unprinted
        }
        while (!piece.isEmpty() && piece.back() == u' ')
            piece.chop(1);
        lines.append(piece.toString());

        rest = rest.mid(take);
        while (!rest.isEmpty() && rest.front() == u' ')
            rest = rest.mid(1);
    }
    return lines;
}
