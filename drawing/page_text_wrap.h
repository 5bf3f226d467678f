#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <limits>

class TextMeasurer;

// Breaks one line of a page text box into the lines that fit `width`
// pixels in `font`, the way the page prints it: as much as fits, at least
// one character; with `byWord`, a line that does not fit whole ends at the
// last space that fits; a "|" always ends a line there and is not printed.
// Each line loses its trailing spaces and the rest its leading ones.
// Breaking stops after `most` lines.
QStringList WrapPageTextLine(const QString& line, int width, bool byWord, const QFont& font,
                             const TextMeasurer& measurer, qsizetype most);
inline QStringList WrapPageTextLine(const QString& line, int width, bool byWord, const QFont& font,
                                    const TextMeasurer& measurer)
{
    return WrapPageTextLine(line, width, byWord, font, measurer, std::numeric_limits<qsizetype>::max());
}
