#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <limits>

class TextMeasurer;
struct TFont;

// The text of a text object as lines: CR, LF and CR LF each end a line, the
// way a string list takes a text, so an empty text has no lines and a final
// line break adds no empty line.
QStringList SplitTextLines(const QString& text);

// How lines break. The text objects on the canvas and the text boxes they
// print wrap alike, by the one routine below; the printed box differs only
// where the flags say.
struct WrapRule {
    // A line that does not fit ends after the last space that fits ("단어단위");
    // else after the last character that fits ("글자단위").
    bool ByWord = true;
    // A "|" ends the line there and is not shown.
    bool BarBreaks = false;
    // Trailing control characters leave a line along with its blanks;
    // otherwise only the blanks do.
    bool TrimsControls = true;
    // By word, lines break at blanks only: a word wider than the line stays
    // whole on a line of its own, which the device then narrows to the box.
    bool KeepsWords = false;
};

// The canvas's wrap: trailing blanks and control characters go.
inline WrapRule ScreenWrap(bool byWord)
{
    return {.ByWord = byWord, .BarBreaks = false, .TrimsControls = true};
}

// The printed text box's wrap: "|" breaks a line; trailing blanks go.
inline WrapRule PageWrap(bool byWord)
{
    return {.ByWord = byWord, .BarBreaks = true, .TrimsControls = false};
}

// Breaks one line of text into the lines that fit `width` pixels in `font`.
// Widths count as code page 949 text does: a Hangul syllable, a Hanja or a
// symbol is one double-byte character. By word, a line that does not fit
// ends after the last space that fits (space included), else after the last
// character that fits, or, keeping words, after the word. A line never takes
// less than one character, so a box narrower than a character still gets one
// character per line. Trailing
// blanks (and control characters, as the rule says) leave each line; the
// spaces that start the rest of the text are dropped. An empty line gives no
// lines. Breaking stops after `most` lines.
QStringList WrapTextLine(const QString& line, int width, WrapRule rule, const QFont& font,
                         const TextMeasurer& measurer, qsizetype most = std::numeric_limits<qsizetype>::max());

// The lines of a whole text: every line of SplitTextLines wrapped; an empty
// line stays as one empty line. Stops after `most` lines.
QStringList WrapText(const QString& text, int width, WrapRule rule, const QFont& font, const TextMeasurer& measurer,
                     qsizetype most = std::numeric_limits<qsizetype>::max());

// Text objects break their lines once, in page terms, so that the canvas at
// every zoom, the thumbnails, the preview at every scale and every printer
// show the same lines. A font sized for a device is rounded to whole pixels
// and hinted, which makes a text wider or narrower against its box by a few
// per cent from device to device; measured at this resolution instead, a
// size in whole points is a whole number of pixels and a pixel is too small
// to matter.
inline constexpr int TextLayoutResolution = 1440;

// The font text is measured in for breaking: `font` at its point size at
// TextLayoutResolution.
QFont TextLayoutFont(const TFont& font);

// The lines of `text` in a box `widthMM` millimetres wide, measured in
// TextLayoutFont(font): what every device draws, whatever its resolution.
QStringList WrapTextInBox(const QString& text, long double widthMM, WrapRule rule, const TFont& font,
                          const TextMeasurer& measurer, qsizetype most = std::numeric_limits<qsizetype>::max());
