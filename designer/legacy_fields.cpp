/*
 * Decodes the fields of 5.0 design files through a bounds-checked binary reader: code page 949
 * strings, either length-prefixed or of fixed size with a terminating zero, three-byte colours,
 * LOGFONT records laid over an existing font, pens and brushes. It also holds lookups from old
 * values to point sizes and barcode symbologies. The reading functions take their bytes in stream
 * order, including the bytes they skip, so each leaves the reader at the start of the next field.
 * String lengths are checked against the remaining bytes, and a bad length raises StreamReadError
 * before any bytes are read.
 */
#include "legacy_fields.h"

#include "platform/cp949.h"

#include <algorithm>
#include <array>
#include <limits>

namespace legacy {

QString ReadOldString(platform::BinaryReader& reader)
{
    const std::int32_t length = reader.readInt32();
    // The length counts the terminating zero, so "ABC" is stored as 4 and the smallest valid
    // length is 1; a length past the remaining bytes is refused here rather than left to the
    // reader.
    if (length < 1 || length > reader.remaining())
        throw platform::StreamReadError(QStringLiteral("글자열 %1바이트").arg(length));
    return ReadZeroTerminated(reader, length);
}

QString ReadZeroTerminated(platform::BinaryReader& reader, qint64 count)
{
    if (count < 0 || count > reader.remaining())
        throw platform::StreamReadError(QStringLiteral("글자 %1바이트").arg(count));
    QByteArray bytes = reader.readBytes(count);
    // Bytes after the first zero are dropped; with no zero, all `count` bytes are text.
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
        bytes.truncate(zero);
    return platform::fromCp949(bytes);
}

TColor ReadOldColor(platform::BinaryReader& reader)
{
    const std::uint8_t red = reader.readByte();
    const std::uint8_t green = reader.readByte();
    const std::uint8_t blue = reader.readByte();
    // Red goes in the low byte, then green, then blue, so the bytes 0x11, 0x22, 0x33 give
    // 0x332211.
    return static_cast<TColor>(red | (green << 8) | (blue << 16));
}

int PointSizeOfHeight(std::int32_t height)
{
    // Taken in 64 bits: the most negative height has no 32-bit opposite.
    const std::int64_t h = height < 0 ? -static_cast<std::int64_t>(height) : height;
    // Heights outside 5 to 96 pass through as the size itself, capped at int's maximum, so 200
    // gives 200 and 0 gives 0, which ReadOldFont ignores.
    if (h < 5 || h > 96)
        return static_cast<int>(std::min<std::int64_t>(h, std::numeric_limits<int>::max()));
    // Point sizes by height, from 5 up to 96.
    struct Step {
        int UpTo, Points;
    };
    static constexpr std::array<Step, 20> steps{{{6, 4},   {7, 5},   {8, 6},   {10, 7},  {11, 8},  {12, 9},
                                                {14, 10}, {15, 11}, {18, 12}, {20, 14}, {23, 16}, {26, 18},
                                                {28, 20}, {31, 22}, {34, 24}, {36, 26}, {47, 28}, {63, 36},
                                                {95, 48}, {96, 72}}};
    // The first step whose UpTo reaches h gives the size: a height of -12 gives h 12, which
    // matches {12, 9}, so 9 points; h 13 falls through to {14, 10}.
    for (const Step& step : steps) {
        if (h <= step.UpTo)
            return step.Points;
    }
    return 72;
}

TFont ReadOldFont(platform::BinaryReader& reader, TFont font, std::int32_t& height)
{
    height = reader.readInt32();
    // The full record is 60 bytes: height 4, three skipped int32s 12, weight 4, three flag bytes,
    // 5 skipped bytes and a 32-byte face name.
    reader.skip(3 * 4);  // width, escapement, orientation
    const std::int32_t weight = reader.readInt32();
    const std::uint8_t italic = reader.readByte();
    const std::uint8_t underline = reader.readByte();
    const std::uint8_t strikeOut = reader.readByte();
    reader.skip(5);  // character set, precisions, quality, pitch and family
    const QString face = ReadZeroTerminated(reader, 32);

    // The size passed in is kept when the height maps to 0.
    if (const int points = PointSizeOfHeight(height); points > 0)
        font.Size = points;
    auto setStyle = [&font](TFont::Style bit, bool on) {
        font.StyleBits = on ? (font.StyleBits | bit) : (font.StyleBits & ~bit);
    };
    // Only weights 700 and 400 set or clear bold; any other weight keeps the bold bit of the font
    // passed in.
    if (weight == 700)
        setStyle(TFont::fsBold, true);
    else if (weight == 400)
        setStyle(TFont::fsBold, false);
    // Each flag is set only by a byte of exactly 1; any other value clears it.
    setStyle(TFont::fsItalic, italic == 1);
    setStyle(TFont::fsUnderline, underline == 1);
    setStyle(TFont::fsStrikeOut, strikeOut == 1);
    font.Name = face;
    return font;
}

OldPen ReadOldPen(platform::BinaryReader& reader)
{
    OldPen pen;
    pen.Color = ReadOldColor(reader);
    // One byte between the colour and the width is skipped.
    reader.skip(1);
    pen.Width = reader.readInt32();
    return pen;
}

OldBrush ReadOldBrush(platform::BinaryReader& reader)
{
    OldBrush brush;
    brush.Color = ReadOldColor(reader);
    brush.Clear = IsTransparentFlag(reader.readByte());
    brush.Style = reader.readInt32();
    return brush;
}

TTypBarCode SymbologyOfOldKind(std::int32_t kind)
{
    static constexpr std::array<TTypBarCode, 39> kinds{
        bcEan13,           bcEan8,       bcEan13,      bcEan13,      bcUPCA,       bcUPCE0,          bcITF,
        bcITF,             bcCode39Standard, bcCode128, bcEan128,     bc25Interleaved, bc25Coop,       bcCode39Full,
        bcCode39Full,      bcCode11,     bcCodabar,    bcMSIPlessey, bcCode39Standard, bcUPCA,         bcUPCA,
        bcEan8,            bcEan8,       bcUPCE0,      bcUPCE0,      bcEan13,      bcEan13,          bcEan13,
        bcPostNet,         bcPostNet,    bcPostNet,    bcEan13,      bcEan13,      bcEan13,          bcEan13,
        bcEan13,           bcCode93Standard, bcCode93Full, bcISBN};
    // Negative kinds and kinds past the table fall back to EAN-13.
    if (kind < 0 || kind >= static_cast<std::int32_t>(kinds.size()))
        return bcEan13;
    return kinds[static_cast<std::size_t>(kind)];
}

}  // namespace legacy
