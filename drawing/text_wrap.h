#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class TextMeasurer;

// The text of a text object as lines: CR, LF and CR LF each end a line, the
// way a string list takes a text, so an empty text has no lines and a final
// line break adds no empty line.
QStringList SplitTextLines(const QString& text);

// Breaks one line of text into the lines that fit `width` pixels in `font`.
// Widths count as code page 949 text does: a Hangul syllable, a Hanja or a
// symbol is one double-byte character. With `byWord` a line that does not
// fit ends after the last space that fits (space included), else after the
// last character that fits. A line never takes less than one character, so a
// box narrower than a character still gets one character per line. Trailing
// blanks and control characters leave each line; the spaces that start the
// rest of the text are dropped. An empty line gives no lines.
QStringList WrapTextLine(const QString& line, int width, bool byWord, const QFont& font,
                         const TextMeasurer& measurer);

// The display lines of a whole text: every line of SplitTextLines wrapped;
// an empty line stays as one empty display line.
QStringList WrapText(const QString& text, int width, bool byWord, const QFont& font, const TextMeasurer& measurer);
