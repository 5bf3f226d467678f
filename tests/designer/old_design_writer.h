/*
 * Builds byte arrays of old design files for the import tests. Bytes appends each value to its
 * data array. Each record function starts with record's 20-byte rectangle and kind and then
 * appends that kind's body, while header builds the file's start from a Sheet. Tests join one
 * header with any sequence of records. Offsets in the expected messages are sums of these
 * functions' lengths, so a change to any layout here also moves those offsets. The default members
 * of each struct give a record that opens whole, and tests change one member at a time.
 */
#pragma once

// Writes design files of the older 5.0 program from their byte layouts
// alone, for the import tests: little-endian Int32 values, strings with a
// terminating zero, three-byte colours, 60-byte Windows font descriptions.
// It shares nothing with the program's reader.

#include "platform/cp949.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace old_design {

class Bytes {
public:
    Bytes& i32(std::int32_t value)
    {
        // Cast to unsigned so the shifts are well defined for negative values, lowest byte first:
        // -1 becomes FF FF FF FF.
        const auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            data.append(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& byte(std::uint8_t value)
    {
        data.append(static_cast<char>(value));
        return *this;
    }
    Bytes& zeros(int count)
    {
        data.append(QByteArray(count, '\0'));
        return *this;
    }
    Bytes& raw(const QByteArray& bytes)
    {
        data.append(bytes);
        return *this;
    }
    // A field of `size` bytes: the text, then zeros.
    Bytes& fixed(const QByteArray& text, int size)
    {
        // Text longer than size is cut to size. Shorter text is padded: "QUILL-128" in 48 bytes is
        // 9 bytes, then 39 zeros.
        data.append(text.left(size));
        return zeros(size - static_cast<int>(std::min<qsizetype>(text.size(), size)));
    }
    // Int32 length with the zero, the characters, the zero.
    Bytes& oldString(const QString& text)
    {
        // Text of n CP949 bytes writes 4 + n + 1 bytes, with n + 1 in the length.
        const QByteArray bytes = platform::toCp949(text);
        i32(static_cast<std::int32_t>(bytes.size() + 1));
        data.append(bytes);
        return byte(0);
    }
    Bytes& color(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { return byte(red).byte(green).byte(blue); }

    QByteArray data;
};

struct Font {
    std::int32_t Height = -13;
    std::int32_t Weight = 400;
    std::uint8_t Italic = 0, Underline = 0, StrikeOut = 0;
    QString Face = QStringLiteral("굴림");
};

inline void font(Bytes& out, const Font& f)
{
    // 20 bytes of Int32 values, eight single bytes and a 32-byte face name make 60 bytes, with the
    // face cut or padded to 32.
    out.i32(f.Height).i32(0).i32(0).i32(0).i32(f.Weight);
    out.byte(f.Italic).byte(f.Underline).byte(f.StrikeOut).byte(129).byte(0).byte(0).byte(0).byte(0);
    out.fixed(platform::toCp949(f.Face), 32);
}

struct Sheet {
    bool Linked = false;
    QString DataFile = QStringLiteral("C:\\자료\\주소록.mdb"), SecondName = QStringLiteral("주소록");
    QString TypeName = QStringLiteral("주소 라벨"), ProductCode = QStringLiteral("QL-3014");
    // Sizes and margins are in tenths of a millimetre: 991 x 381 is a 99.1 x 38.1 mm label.
    std::int32_t Across = 2, Down = 7, LabelWidth = 991, LabelHeight = 381;
    std::int32_t Left = 47, Top = 150, GapAcross = 25, GapDown = 0;
    std::int32_t Corner = 30;
    std::int32_t Red = 255, Green = 250, Blue = 240;
    std::int32_t Hole = 0, HoleCorner = 0;
    QString Description = QStringLiteral("주소용 14칸");
    std::int32_t Orientation = 0;
};

// The signature, the bytes up to offset 37, the sheet header and the two
// values before the records.
inline QByteArray header(const Sheet& s)
{
    Bytes out;
    // The 32-byte signature, the three bytes and two zeros put the linked flag at offset 37.
    out.raw("KestrinQuillMark 5.0 Design File").raw("\r\n\x1a").zeros(2);
    out.i32(s.Linked ? 1 : 0);
    // Only a linked design carries the data file's two names and five zeros, so the sheet fields
    // move by their length.
    if (s.Linked)
        out.oldString(s.DataFile).oldString(s.SecondName).zeros(5);
    out.oldString(s.TypeName).oldString(s.ProductCode);
    out.i32(s.Across).i32(s.Down).i32(s.LabelWidth).i32(s.LabelHeight);
    out.i32(s.Left).i32(s.Top).i32(s.GapAcross).i32(s.GapDown).i32(s.Corner);
    out.i32(s.Red).i32(s.Green).i32(s.Blue).i32(s.Hole).i32(1).i32(2).i32(3).i32(s.HoleCorner);
    out.oldString(s.Description).i32(s.Orientation);
    // The two zero values end the header; records start right after them.
    out.i32(0).i32(0);
    return out.data;
}

// The rectangle and kind every record starts with (0.1 mm).
inline Bytes record(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t kind)
{
    // Edges are absolute coordinates, not width and height, so right below left gives a negative
    // width.
    Bytes out;
    out.i32(left).i32(top).i32(right).i32(bottom).i32(kind);
    return out;
}

inline QByteArray group(std::int32_t members)
{
    // Kind 99 with a zero rectangle, 8 zeros and the member count: 32 bytes. The next members
    // records follow as the group's members.
    return record(0, 0, 0, 0, 99).zeros(8).i32(members).data;
}

struct Label {
    QString Text = QStringLiteral("라벨");
    Font F;
    std::uint8_t Flag = 0;
    std::int32_t Alignment = 0;
};

inline QByteArray label(const Label& l, std::int32_t left = 100, std::int32_t top = 100)
{
    const QByteArray text = platform::toCp949(l.Text);
    // The box is fixed at 400 x 100 tenths, 40 x 10 mm, from left and top.
    Bytes out = record(left, top, left + 400, top + 100, 2);
    // The text's byte length is written here, ahead of the font, while the text itself comes last.
    out.color(0x11, 0x22, 0x33).zeros(5).i32(static_cast<std::int32_t>(text.size()));
    font(out, l.F);
    out.color(0xF0, 0xE0, 0xD0).byte(l.Flag).zeros(8).i32(l.Alignment).zeros(8);
    // Empty text writes length 0 and no bytes, not even the zero.
    if (!text.isEmpty())
        out.raw(text).byte(0);
    return out.data;
}

struct Field {
    QByteArray Name = "NAME";
    std::int32_t Alignment = 0;
    std::uint8_t Flag = 0x80;
    Font F{};
};

// A record's rectangle: left, top, right, bottom.
struct Box {
    std::int32_t Left, Top, Right, Bottom;
};

inline QByteArray mergeField(const Field& f, Box box = {100, 300, 600, 400})
{
    Bytes out = record(box.Left, box.Top, box.Right, box.Bottom, 1);
    // Kind 1 is shared with fieldBarcode: the Int32 after the name length is 0 here and 1 there.
    out.color(0x00, 0x00, 0xFF).zeros(1).i32(7).zeros(4).i32(static_cast<std::int32_t>(f.Name.size())).i32(0);
    font(out, f.F);
    // The name is written after the alignment and 12 zeros, with a terminating zero; its length
    // was given before the font.
    out.zeros(192).color(0xFF, 0xFF, 0xFF).byte(f.Flag).zeros(8).i32(f.Alignment).zeros(12);
    out.raw(f.Name).byte(0);
    return out.data;
}

struct Barcode {
    std::int32_t OldKind = 9;
    QByteArray Data = "QUILL-128";
    std::int32_t HideText = 0;
    QByteArray Field = "CODE";  // kind 1 only
    Font F{.Height = -11, .Face = QStringLiteral("Arial")};
};

// The part both barcode bodies share, from the old kind to the data field.
inline void barcodeMiddle(Bytes& out, const Barcode& b)
{
    // The barcode kind and the hide-text flag, then two colours, then the data in a fixed 48-byte
    // field.
    out.i32(b.OldKind).zeros(12).i32(b.HideText).zeros(24);
    out.color(0, 0, 0).zeros(1).color(0xFF, 0xFF, 0xFF).zeros(1 + 4);
    out.fixed(b.Data, 48);
}

inline QByteArray fieldBarcode(const Barcode& b, Box box = {100, 500, 700, 800})
{
    Bytes out = record(box.Left, box.Top, box.Right, box.Bottom, 1);
    // The length here is the field name's, not the data's; the data still goes into the 48-byte
    // field.
    out.color(0, 0, 0).zeros(1).i32(0).zeros(4).i32(static_cast<std::int32_t>(b.Field.size())).i32(1);
    font(out, b.F);
    barcodeMiddle(out, b);
    // The field name comes last with its zero, after 116 zero bytes.
    out.zeros(32 + 48 + 36).raw(b.Field).byte(0);
    return out.data;
}

inline QByteArray fixedBarcode(const Barcode& b, Box box = {100, 500, 700, 800})
{
    Bytes out = record(box.Left, box.Top, box.Right, box.Bottom, 3);
    // Unlike fieldBarcode, the length written is the data's, and the data is written again at the
    // end after 96 zeros.
    out.zeros(8).i32(static_cast<std::int32_t>(b.Data.size()));
    font(out, b.F);
    out.color(0xFF, 0xFF, 0xFF).zeros(1);
    barcodeMiddle(out, b);
    out.zeros(32 + 48 + 16).raw(b.Data).byte(0);
    return out.data;
}

struct Point {
    std::int32_t X, Y;
};

// Red lines, `penWidth` tenths of a millimetre wide.
inline QByteArray lines(const std::vector<Point>& points, bool closed, std::int32_t penWidth = 5)
{
    // The rectangle is left zero; position comes only from the points. Kind 9 is closed and 4 is
    // open, and closed adds 8 zero bytes after the pen width.
    Bytes out = record(0, 0, 0, 0, closed ? 9 : 4);
    out.color(0xFF, 0, 0).zeros(1 + 4).i32(static_cast<std::int32_t>(points.size())).i32(penWidth);
    if (closed)
        out.zeros(8);
    // 8 bytes per point: two open points make 20 + 12 + 4 + 16 = 52 bytes.
    for (const Point& p : points)
        out.i32(p.X).i32(p.Y);
    return out.data;
}

inline QByteArray skipped(std::int32_t count)
{
    Bytes out = record(0, 0, 0, 0, 5);
    // The count declares count * 8 bytes, followed by 4 more: skipped(2) is 20 + 12 + 16 + 4 = 52
    // bytes.
    out.zeros(8).i32(count).zeros(count * 8 + 4);
    return out.data;
}

struct Shape {
    std::int32_t Kind = 6;  // 6 rectangle, 7 rounded rectangle, 8 ellipse
    std::uint8_t BrushFlag = 0;
    std::int32_t BrushStyle = 0;
    std::int32_t CornerWidth = 40, CornerHeight = 40;
    std::int32_t PenWidth = 3;  // green, 0.3 mm
};

inline QByteArray shape(const Shape& s, std::int32_t left = 200, std::int32_t top = 200, std::int32_t width = 300,
                        std::int32_t height = 200)
{
    Bytes out = record(left, top, left + width, top + height, s.Kind);
    out.color(0, 0x80, 0).zeros(1).i32(s.PenWidth);              // pen: green
    out.color(0, 0, 0xFF).byte(s.BrushFlag).i32(s.BrushStyle);  // brush: blue
    // Only kind 7 carries corner sizes, so a rounded rectangle is 8 bytes longer than a rectangle
    // or an ellipse.
    if (s.Kind == 7)
        out.i32(s.CornerWidth).i32(s.CornerHeight);
    return out.data;
}

inline QByteArray picture(std::uint8_t format, const QByteArray& data, Box box = {300, 300, 500, 500})
{
    Bytes out = record(box.Left, box.Top, box.Right, box.Bottom, 10);
    // The data's byte count goes before the data, and the format byte is written as given.
    out.zeros(4).byte(format).zeros(1).byte(1).zeros(1 + 4).i32(static_cast<std::int32_t>(data.size())).zeros(4);
    out.raw(data);
    return out.data;
}

// A 24-bit 2 x 2 bitmap without its file header: bottom row blue, white;
// top row red, green; rows padded to four bytes.
inline QByteArray bitmap2x2()
{
    Bytes out;
    // The 40-byte info header: size, width 2, height 2, one plane, 24 bits, no compression, and 16
    // bytes of pixels.
    out.i32(40).i32(2).i32(2).byte(1).byte(0).byte(24).byte(0).i32(0).i32(16).i32(2835).i32(2835).i32(0).i32(0);
    // Pixels are stored blue, green, red: FF0000 is blue and 0000FF is red. Each row is 6 bytes
    // plus 2 of padding, giving the 16 declared.
    out.raw(QByteArray::fromHex("FF0000" "FFFFFF" "0000")).raw(QByteArray::fromHex("0000FF" "00FF00" "0000"));
    return out.data;
}

}  // namespace old_design
