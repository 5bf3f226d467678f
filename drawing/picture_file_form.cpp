/*
 * Recognises a picture's kind from its leading bytes and cuts bitmap and icon files down to the
 * bytes their own headers account for. bitmapLayout sizes a bitmap's info header, colour table and
 * bits from the info header. DelimitedBitmap checks that layout against the file and rebuilds the
 * 14-byte file header when a gap or trailing bytes must go. iconLength finds where an icon's
 * farthest image ends, and DelimitedIcon cuts the file there.
 */
#include "picture_file_form.h"

#include "byte_view.h"
#include "metafile_header.h"
#include "mc_picture.h"

#include <algorithm>

namespace {

constexpr qint64 FileHeaderSize = 14;
constexpr qint64 IconHeaderSize = 6;
constexpr qint64 IconEntrySize = 16;

struct BitmapLayout {
    qint64 InfoAndTable = 0;  // info header and colour table
    qint64 Bits = 0;
};

// The layout of a bitmap file's header, colour table and bits; none when the
// headers cannot be right.
bool bitmapLayout(const ByteView& file, BitmapLayout& layout)
{
    // A 12-byte info header keeps 16-bit sizes at other offsets. Sizes 40 to 124 share the longer
    // layout, whose height may be negative for top-down rows, hence the absolute value.
    const std::uint32_t infoSize = file.at<std::uint32_t>(FileHeaderSize);
    qint64 width = 0, height = 0, bitCount = 0, compression = 0, imageSize = 0, used = 0;
    if (infoSize == 12) {
        width = file.at<std::uint16_t>(18);
        height = file.at<std::uint16_t>(20);
        bitCount = file.at<std::uint16_t>(24);
    } else if (infoSize >= 40 && infoSize <= 124) {
        width = file.at<std::int32_t>(18);
        height = std::abs(qint64{file.at<std::int32_t>(22)});
        bitCount = file.at<std::uint16_t>(28);
        compression = file.at<std::uint32_t>(30);
        imageSize = file.at<std::uint32_t>(34);
        used = file.at<std::uint32_t>(46);
    } else {
        return false;
    }
    // No bitmap a label shows comes near a million pixels a side; beyond it
    // the sizes below would overflow.
    constexpr qint64 widest = 1 << 20;
    if (width <= 0 || height <= 0 || width > widest || height > widest || bitCount == 0 || bitCount > 32 ||
        !file.has(FileHeaderSize, infoSize))
        return false;
    qint64 table = 0;
    if (infoSize == 12) {
        // Short headers have three-byte colour entries and longer ones four-byte entries, capped
        // at 256 even when `used` claims more. Deeper pictures without a count have no table.
        table = bitCount <= 8 ? 3 * (qint64{1} << bitCount) : 0;
    } else {
        const qint64 entries = used != 0 ? used : (bitCount <= 8 ? qint64{1} << bitCount : 0);
        table = 4 * std::min<qint64>(entries, 256);
        if (infoSize == 40 && (compression == 3 || compression == 6))  // masks after the header
            table += compression == 3 ? 12 : 16;
    }
    layout.InfoAndTable = infoSize + table;
    // Uncompressed rows are padded to four bytes: 10 pixels at 24 bits give (240 + 31) / 32 * 4 =
    // 32 bytes a row, so 5 rows need 160.
    if (compression == 0 || compression == 3 || compression == 6)
        layout.Bits = (width * bitCount + 31) / 32 * 4 * height;
    else
        layout.Bits = imageSize;  // compressed: the header says how much
    return layout.Bits > 0;
}

// The bytes an icon takes by its directory: up to the end of its
// farthest image.
qint64 iconLength(const QByteArray& file)
{
    const ByteView view(file);
    if (!view.has(0, IconHeaderSize))
        return -1;
    // Each 16-byte directory entry holds its image's byte size at 8 and its offset at 12, so an
    // entry at 100 of size 300 makes the icon at least 400 bytes.
    const qint64 count = view.at<std::uint16_t>(4);
    qint64 size = IconHeaderSize + count * IconEntrySize;
    if (!view.has(0, size))
        return -1;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = IconHeaderSize + i * IconEntrySize;
        size = std::max(size, qint64{view.at<std::uint32_t>(entry + 12)} + view.at<std::uint32_t>(entry + 8));
    }
    return size;
}

}  // namespace

std::uint8_t PictureKindOf(const QByteArray& bytes)
{
    const ByteView view(bytes);
    if (bytes.startsWith("BM"))
        return gkBitmap;
    // An icon starts with a zero word and type 1 and must list at least one image.
    if (view.at<std::uint16_t>(0) == 0 && view.at<std::uint16_t>(2) == 1 && view.at<std::uint16_t>(4) > 0)
        return gkIcon;
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return gkJpeg;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return gkGif;
    if (ReadMetafileHeader(bytes))
        return gkMetafile;
    return gkNone;
}

QByteArray DelimitedBitmap(const QByteArray& file)
{
    const ByteView view(file);
    BitmapLayout layout;
    if (!file.startsWith("BM") || !bitmapLayout(view, layout))
        return {};
    const qint64 bitsAt = view.at<std::uint32_t>(10);
    const qint64 tableEnd = FileHeaderSize + layout.InfoAndTable;
    // The bits may start after a gap past the colour table but not inside it, and must lie wholly
    // in the file.
    if (bitsAt < tableEnd || !view.has(bitsAt, layout.Bits))
        return {};
    const qint64 total = tableEnd + layout.Bits;
    if (bitsAt == tableEnd && total == file.size() && view.at<std::uint32_t>(2) == file.size())
        return file;
    QByteArray delimited;
    delimited.reserve(static_cast<qsizetype>(total));
    // The rebuilt header leaves the reserved words zero and puts the bits right after the table: 8
    // bits with a 40-byte header and 256 entries gives 14 + 40 + 1024 = 1078.
    char header[FileHeaderSize] = {'B', 'M'};
    qToLittleEndian(static_cast<std::uint32_t>(total), header + 2);
    qToLittleEndian(static_cast<std::uint32_t>(tableEnd), header + 10);
    delimited.append(header, FileHeaderSize);
    delimited.append(file.constData() + FileHeaderSize, static_cast<qsizetype>(layout.InfoAndTable));
    delimited.append(file.constData() + bitsAt, static_cast<qsizetype>(layout.Bits));
    return delimited;
}

QByteArray DelimitedIcon(const QByteArray& file)
{
    const qint64 size = iconLength(file);
    // A directory reaching past the file is rejected, and trailing bytes are cut.
    if (size < 0 || size > file.size())
        return {};
    return size == file.size() ? file : file.left(static_cast<qsizetype>(size));
}
