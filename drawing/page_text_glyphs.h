#pragma once

#include <QString>

class QFont;
class QPainter;
class QPointF;
class QRectF;

// Text drawn on pages where QPainter::drawText draws it, except that on
// printers (PDF files among them) each word is drawn on its own and blanks
// leave only their gap. Qt's PDF writer names each embedded glyph after the first
// character that maps to it, and fonts that map the control characters to
// their blank glyph (NanumGothic among them) then make every blank read back
// from the PDF as U+0001. A blank glyph shows nothing, and PDF readers take
// the gap for the space.

// One line with its baseline's left end at `baseline`.
void DrawPageTextLine(QPainter& painter, const QFont& font, const QPointF& baseline, const QString& text);

// Text placed in `box` by `flags` (horizontal and vertical alignment, word
// wrap, tab expansion), as QPainter::drawText(box, flags, text) places it;
// the caller clips. A single line without word wrap that is wider than the
// box is narrowed to its width.
void DrawPageTextBox(QPainter& painter, const QFont& font, const QRectF& box, int flags, const QString& text);
