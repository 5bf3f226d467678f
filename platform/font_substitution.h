#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QFont;

namespace platform {

// The installed families that stand in for a Windows font name, best first;
// empty for a name that needs no stand-in.
QStringList fontStandIns(const QString& windowsFamily);

// Registers the stand-ins with Qt's font matching. Designs keep the Windows
// names they were saved with; only the glyphs come from the installed fonts.
void installFontSubstitutions();

// A line of text as the Korean Windows fonts lay it out: one em high, no
// leading, the baseline `Ascent` pixels below the line's top.
struct TextLine {
    int Height = 0;
    int Ascent = 0;
};

// The line of `font` when its name is a Korean Windows font (굴림, 돋움,
// 바탕, 궁서 and their fixed-width forms). Layouts made for those fonts step
// by their line, one em high (13 px for 굴림 10 pt on a 96 dpi screen), and
// their boxes are sized to it; the stand-ins' own lines are taller (15 px
// for NanumGothic of the same size) and their baselines lower, so a stand-in
// drawn on its own metrics overflows such a box and loses the bottom of its
// glyphs. The stand-in keeps the Windows line instead, its baseline set so
// that its Hangul sit in the middle of it: with the room left over shared
// above and below, a box a pixel short of the line (sizes round to whole
// pixels) still shows them whole. Where room is left, the line rises so far
// that Latin descenders stay whole too. Empty for any other font, whose own
// metrics stand.
std::optional<TextLine> windowsTextLine(const QFont& font);

// How far below Qt's own baseline text in `font` must be drawn so that it
// sits on the baseline of windowsTextLine; 0 for other fonts.
qreal windowsBaselineShift(const QFont& font);

}  // namespace platform
