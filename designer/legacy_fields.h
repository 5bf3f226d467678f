#pragma once

// The field encodings of design files of the older 5.0 program: strings
// with a terminating zero, three-byte colours, Windows font descriptions,
// pens and brushes, and the tables that turn old values into ours. Every
// read goes through the bounds-checked reader and throws StreamReadError.

#include "barcode/symbology.h"

#include "platform/binary_reader.h"
#include "platform/font.h"
#include "platform/tcolor.h"

#include <QString>

#include <cstdint>

namespace legacy {

// Int32 length including the terminating zero, then the characters and
// the zero (code page 949). A length below 1 or past the end is refused.
QString ReadOldString(platform::BinaryReader& reader);
// `count` bytes of which the text runs to the first zero byte (all of
// them when there is none), code page 949.
QString ReadZeroTerminated(platform::BinaryReader& reader, qint64 count);
// Red, green and blue bytes.
TColor ReadOldColor(platform::BinaryReader& reader);

// A Windows LOGFONT (60 bytes) applied over `font`: size, bold, italic,
// underline, strike-out and face name. The colour is left as it is.
// `height` takes the height as stored, which the size is made from.
TFont ReadOldFont(platform::BinaryReader& reader, TFont font, std::int32_t& height);
// The point size a LOGFONT height stands for; 0 for a height of 0.
int PointSizeOfHeight(std::int32_t height);

struct OldPen {
    TColor Color = clBlack;
    std::int32_t Width = 0;  // 0.1 mm
};
OldPen ReadOldPen(platform::BinaryReader& reader);

struct OldBrush {
    TColor Color = clWhite;
    bool Clear = false;  // the flag byte's 0x80
    std::int32_t Style = 0;
};
OldBrush ReadOldBrush(platform::BinaryReader& reader);

// Whether a flag byte says "transparent".
inline bool IsTransparentFlag(std::uint8_t flag) { return (flag & 0x80) != 0; }

// The symbology of an old barcode kind; kinds past the table's end take
// the table's own fallback, EAN-13.
TTypBarCode SymbologyOfOldKind(std::int32_t kind);

}  // namespace legacy
