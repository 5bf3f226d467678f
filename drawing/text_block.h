#pragma once

#include <QStringList>

#include <cstdint>

class QPainter;
class QRect;

// Horizontal alignment of each line; the ordinals are those of the records.
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// Vertical placement of a text block in its box; ordinals as recorded.
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

// How the row distance counts (the text object's WordWrapBase): "최소" adds
// it to the height of every line, "고정" makes it the line pitch itself.
inline constexpr int wwbMinimum = 1;
inline constexpr int wwbFixed = 2;

// Pixels a text block of `lineCount` lines takes, with lines `lineHeight`
// high and `rowDistance` between them; never below 0. Any base other than
// "고정" counts as "최소".
int TextBlockHeight(int lineCount, int lineHeight, int rowDistance, int wordWrapBase);

// How far down the next line starts.
int TextLineAdvance(int lineHeight, int rowDistance, int wordWrapBase);

// Offset of the block's top from the box's top. On screen a block taller
// than its box stays at the top, so its first lines remain readable;
// thumbnails shift it up as well (`allowNegative`).
int TextBlockShift(TTextLayout layout, int boxHeight, int blockHeight, bool allowNegative);

// Qt text flags for one line drawn from the top of its box: alignment and
// tab expansion. A line is never broken again where it is drawn: its breaks
// were made once for every device (WrapTextInBox), and a device whose font
// comes out a little wider would break it differently.
int TextLineFlags(TAlignment alignment);

struct TextBlockStyle {
    TAlignment Alignment = taLeftJustify;
    bool ShowAccelChar = false;  // "&" marks an accelerator; else drawn literally
    int LineHeight = 0;
    int RowDistance = 0;
    int WordWrapBase = wwbMinimum;
};

// Draws `lines` one below the other, starting at `top`; each line is drawn
// into the box from its top to the bottom of `box` and clipped to it, with
// the painter's font and pen, narrowed where it is wider than the box.
void DrawTextBlock(QPainter& painter, const QStringList& lines, const QRect& box, int top,
                   const TextBlockStyle& style);
