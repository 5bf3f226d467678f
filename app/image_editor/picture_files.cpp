/*
 * Reads picture files into an EditorPicture (an image plus its bit depth and format), writes them
 * back, and keeps PNG snapshots that carry both. Reading sniffs the format from the bytes, parses
 * through TmcPicture, draws metafiles and converts the image so that LogicalDepth reports the
 * file's depth. Writing maps the format through SavedFormat, so metafiles save as JPEG and icons
 * as BMP. Encode then reduces the image to what that format holds: Qt's writers handle JPEG and
 * most bitmaps, giflib handles GIF, and a hand-built header handles 32-bit bitmaps. Failures come
 * back as nothing on read and as a message on write.
 */
#include "picture_files.h"

#include "image_halftone.h"

#include "drawing/byte_view.h"
#include "drawing/mc_picture.h"
#include "drawing/metafile_player.h"
#include "drawing/picture_file_form.h"
#include "drawing/picture_size.h"
#include "platform/atomic_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

// The bits per pixel a bitmap file's header gives; 0 when it gives none.
int BitmapFileBits(const QByteArray& bytes)
{
    // Offset 14 holds the size of the info header. A size of 12 marks the core header, whose bit
    // count is at 24; the other headers have it at 28.
    const ByteView file(bytes);
    // The old core header's count sits earlier.
    return file.at<std::uint16_t>(file.at<std::uint32_t>(14) == 12 ? 24 : 28);
}

// Whether a JPEG file holds one grey channel (told by its header).
bool IsGreyJpeg(const QByteArray& bytes)
{
    // QBuffer takes a non-const array, so the bytes are copied into one.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // imageFormat reads only the header and does not decode the pixels.
    return QImageReader(&buffer, "JPEG").imageFormat() == QImage::Format_Grayscale8;
}

// A metafile drawn at its natural size on white; a null image when it has
// no size or one too large to draw.
QImage DrawMetafile(const TmcPicture& picture)
{
    const QSize size = picture.NaturalSize();
    // Checked before allocating, so an oversized metafile gives a null image, which ReadPicture
    // turns into a failed read.
    if (size.isEmpty() || static_cast<long long>(size.width()) * size.height() > MaxPicturePixels)
        return {};
    QImage image(size, QImage::Format_RGB32);
    // White shows wherever the metafile draws nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    PlayWindowsMetafile(painter, picture.Bytes(), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The picture brought to `depth` when its image is at another: reduced
// through the colour resolution's quantiser, or widened without loss.
QImage ImageAtDepth(const QImage& image, int depth)
{
    if (LogicalDepth(image) == depth)
        return image;
    ColorResolution resolution;
    resolution.Bits = depth;
    // The colour count is 2^depth below 8 bits and 256 from 8 bits up: 1 bit gives 2 colours and 4
    // bits give 16.
    resolution.Colors = depth >= 8 ? 256 : 1 << depth;
    return ColorResImage(image, resolution);
}

bool IsGrey(const QImage& image)
{
    if (image.format() == QImage::Format_Grayscale8)
        return true;
    // A true-colour image has no table and counts as colour. An indexed image is grey only when
    // every entry has equal red, green and blue.
    if (image.colorCount() == 0)
        return false;
    const QList<QRgb> table = image.colorTable();
    return std::all_of(table.begin(), table.end(),
                       [](QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); });
}

QByteArray EncodeWithQt(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // On failure the bytes are dropped, and the empty result reaches WriteFileBytes, which reports
    // that conversion failed.
    if (!writer.write(image))
        return {};
    return bytes;
}

void PutLittle(QByteArray& bytes, quint32 value, int count)
{
    // Least significant byte first: 0x0102 over 2 bytes appends 02 then 01.
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 32-bit bitmap with its alpha channel (a version 4 header with bit
// masks): Qt's writer keeps only 24 bits.
QByteArray EncodeBitmap32(const QImage& source)
{
    // Converted so that every pixel is one 4-byte unpremultiplied ARGB value.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // The pixels start at this offset. For example, 10×10 pixels take 400 bytes, and the file is
    // 522 bytes.
    constexpr quint32 kHeaders = 14 + 108;
    const quint32 pixelBytes = static_cast<quint32>(image.width()) * 4 * static_cast<quint32>(image.height());
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(kHeaders + pixelBytes));
    bytes.append("BM");
    PutLittle(bytes, kHeaders + pixelBytes, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, kHeaders, 4);
    PutLittle(bytes, 108, 4);
    PutLittle(bytes, static_cast<quint32>(image.width()), 4);
    PutLittle(bytes, static_cast<quint32>(image.height()), 4);  // bottom row first
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, 32, 2);
    PutLittle(bytes, 3, 4);  // bit fields
    PutLittle(bytes, pixelBytes, 4);
    PutLittle(bytes, 3780, 4);  // 96 pixels per inch
    PutLittle(bytes, 3780, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, 0, 4);
    // The red, green, blue and alpha masks, matching the byte order in which each pixel is
    // written.
    PutLittle(bytes, 0x00FF0000, 4);
    PutLittle(bytes, 0x0000FF00, 4);
    PutLittle(bytes, 0x000000FF, 4);
    PutLittle(bytes, 0xFF000000, 4);
    PutLittle(bytes, 0x73524742, 4);  // sRGB
    bytes.append(QByteArray(48, '\0'));  // end points and gamma, unused for sRGB
    // Rows are written from last to first to match the positive height. Each row of 4-byte pixels
    // is already a multiple of four bytes, so no padding is added.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            PutLittle(bytes, row[x], 4);  // B, G, R, A in memory order
    }
    return bytes;
}

int WriteToBytes(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the QByteArray given to EGifOpen. Returning the full length tells giflib the
    // whole block was taken.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// An 8-bit indexed picture as a GIF; a palette colour with no alpha becomes
// the transparent one.
QByteArray EncodeGif(const QImage& image)
{
    QList<QRgb> table = image.colorTable();
    // bits is the smallest value with 2^bits ≥ the table size, and at least 1. For example, 5
    // colours give 3 bits and a map of 8 entries.
    int bits = 1;
    while ((1 << bits) < table.size())
        ++bits;
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteToBytes, &error);
    if (!gif)
        return {};
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    for (int i = 0; i < map->ColorCount; ++i) {
        // Map entries past the picture's own table are padded with black.
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        map->Colors[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                          static_cast<GifByteType>(qBlue(c))};
    }
    // The index of the first entry with zero alpha, or the table size when there is none.
    const auto transparent =
        std::find_if(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) == 0; }) - table.begin();
    const bool hasTransparent = transparent < table.size();
    EGifSetGifVersion(gif, hasTransparent);  // the transparent colour needs GIF89a
    bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK;
    if (ok && hasTransparent) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, static_cast<int>(transparent)};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
    }
    // One frame covering the whole screen, not interlaced, using the global map.
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    QByteArray row(image.width(), '\0');
    for (int y = 0; ok && y < image.height(); ++y) {
        // Each row is copied into a buffer first, because EGifPutLine takes a non-const pointer
        // and only the first width bytes of a scan line are pixels.
        std::memcpy(row.data(), image.constScanLine(y), static_cast<std::size_t>(image.width()));
        ok = EGifPutLine(gif, reinterpret_cast<GifPixelType*>(row.data()), image.width()) == GIF_OK;
    }
    // The file is closed even after a failed step so giflib releases its state; a failure at any
    // step empties the answer.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok ? bytes : QByteArray();
}

// The picture as an 8-bit indexed image of at most 256 colours.
QImage IndexedForGif(const QImage& image, int depth)
{
    // Deeper pictures are quantised with the default ColorResolution to an 8-bit palette.
    if (depth > 8) {
        ColorResolution resolution;  // 8 bits, an optimised palette of 256 colours
        return ColorResImage(image, resolution).convertToFormat(QImage::Format_Indexed8);
    }
    const QImage held = ImageAtDepth(image, depth);
    // A grey picture becomes indexed with an identity ramp (entry i is grey i), so its bytes can
    // be copied unchanged.
    if (held.format() == QImage::Format_Grayscale8) {
        QImage indexed(held.size(), QImage::Format_Indexed8);
        QList<QRgb> greys;
        for (int i = 0; i < 256; ++i)
            greys << qRgb(i, i, i);
        indexed.setColorTable(greys);
        for (int y = 0; y < held.height(); ++y)
            std::memcpy(indexed.scanLine(y), held.constScanLine(y), static_cast<std::size_t>(held.width()));
        return indexed;
    }
    return held.convertToFormat(QImage::Format_Indexed8);
}

QByteArray Encode(const EditorPicture& picture, PictureFormat format)
{
    // Metafiles are saved as JPEG and icons as BMP; every other format is saved as itself.
    switch (SavedFormat(format)) {
    case PictureFormat::Jpeg: {
        // JPEG holds 8-bit grey or 24-bit colour.
        const QImage held = ImageAtDepth(picture.Image, std::min(picture.Depth, 24));
        // Only a picture of at most 8 bits whose colours are all grey is written as a grey JPEG.
        if (picture.Depth <= 8 && IsGrey(held))
            return EncodeWithQt(held.convertToFormat(QImage::Format_Grayscale8), "JPEG");
        // Anything else is painted onto white first, so transparency is flattened before the JPEG
        // writer sees it.
        QImage flat(held.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, held);
        return EncodeWithQt(flat, "JPEG");
    }
    case PictureFormat::Gif: return EncodeGif(IndexedForGif(picture.Image, picture.Depth));
    default:
        // Qt's BMP writer keeps only 24 bits, so 32-bit pictures go through EncodeBitmap32 to keep
        // alpha.
        if (picture.Depth >= 32)
            return EncodeBitmap32(picture.Image);
        return EncodeWithQt(ImageAtDepth(picture.Image, picture.Depth), "BMP");
    }
}

// `bytes` as the whole file `path`; empty when written, else why not.
QString WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    // An empty array means encoding failed, so nothing is written and the caller gets a not-saved
    // message instead.
    if (bytes.isEmpty())
        return platform::NotSavedText(path, QStringLiteral("그림을 이 형식으로 바꾸지 못했습니다."));
    return platform::WriteWholeFile(path, bytes);
}

QString NothingToSave(const QString& path)
{
    return platform::NotSavedText(path, QStringLiteral("저장할 그림이 없습니다."));
}

// Text keys under which WriteSnapshot stores the depth and format in the PNG, and under which
// ReadSnapshot looks for them.
const char* const kDepthKey = "QuillDepth";
const char* const kFormatKey = "QuillFormat";

}  // namespace

std::optional<PictureFormat> SniffPictureFormat(const QByteArray& bytes)
{
    // A kind with no matching format gives nothing.
    return PictureFormatOfKind(PictureKindOf(bytes));
}

std::optional<PictureFormat> PictureFormatOfKind(std::uint8_t kind)
{
    switch (kind) {
    case gkBitmap: return PictureFormat::Bmp;
    case gkIcon: return PictureFormat::Icon;
    case gkMetafile: return PictureFormat::Metafile;
    case gkJpeg: return PictureFormat::Jpeg;
    case gkGif: return PictureFormat::Gif;
    default: return std::nullopt;
    }
}

std::optional<EditorPicture> ReadPicture(const QByteArray& bytes)
{
    // Sniffing first rejects bytes of an unknown kind before TmcPicture parses them.
    const std::optional<PictureFormat> format = SniffPictureFormat(bytes);
    if (!format)
        return std::nullopt;
    TmcPicture picture;
    // A parse error thrown by FromFileBytes becomes a failed read.
    try {
        picture = TmcPicture::FromFileBytes(bytes);
    } catch (const PictureFileError&) {
        return std::nullopt;
    }
    EditorPicture read;
    read.Format = *format;
    // A metafile has no raster image, so it is drawn. A null image, such as an oversized metafile,
    // fails the read.
    read.Image = *format == PictureFormat::Metafile ? DrawMetafile(picture) : picture.Image();
    if (read.Image.isNull())
        return std::nullopt;
    if (*format == PictureFormat::Gif) {
        // A GIF holds at most 256 colours; one of two colours is a 1-bit picture.
        if (read.Image.format() != QImage::Format_Indexed8)
            read.Image = read.Image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        if (read.Image.colorCount() <= 2 && !read.Image.hasAlphaChannel())
            read.Image = MonoFromIndexed(read.Image);
    }
    // A grey JPEG is held as Grayscale8, the form that Encode writes back as grey.
    if (*format == PictureFormat::Jpeg && IsGreyJpeg(bytes))
        read.Image = read.Image.convertToFormat(QImage::Format_Grayscale8);
    // A 32-bit bitmap is held as ARGB32 so its alpha channel is kept.
    if (*format == PictureFormat::Bmp && BitmapFileBits(bytes) == 32)
        read.Image = read.Image.convertToFormat(QImage::Format_ARGB32);
    read.Depth = LogicalDepth(read.Image);
    return read;
}

std::optional<EditorPicture> ReadPictureFile(const QString& path)
{
    QFile file(path);
    // An unreadable file gives nothing, the same as unparsable bytes.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadPicture(file.readAll());
}

PictureFormat SavedFormat(PictureFormat format)
{
    switch (format) {
    // Metafiles are saved as JPEG and icons as BMP; PictureKindName and Encode both follow this
    // mapping.
    case PictureFormat::Metafile: return PictureFormat::Jpeg;
    case PictureFormat::Icon: return PictureFormat::Bmp;
    default: return format;
    }
}

QString PictureKindName(PictureFormat format)
{
    // Names follow the saved format, so a metafile is named JPG and an icon BMP.
    switch (SavedFormat(format)) {
    case PictureFormat::Jpeg: return QStringLiteral("JPG");
    case PictureFormat::Gif: return QStringLiteral("GIF");
    default: return QStringLiteral("BMP");
    }
}

QString WritePictureFile(const QString& path, const EditorPicture& picture, PictureFormat format)
{
    // A file already there stays as it was until the new one is whole.
    if (picture.Image.isNull())
        return NothingToSave(path);
    // Encode answers empty bytes on failure, and WriteFileBytes turns those into a message.
    return WriteFileBytes(path, Encode(picture, format));
}

QString WriteSnapshot(const QString& path, const EditorPicture& picture)
{
    if (picture.Image.isNull())
        return NothingToSave(path);
    QImage image = picture.Image;
    // PNG text entries carry the depth and original format, which the pixels alone do not record.
    image.setText(QString::fromLatin1(kDepthKey), QString::number(picture.Depth));
    image.setText(QString::fromLatin1(kFormatKey), QString::number(static_cast<int>(picture.Format)));
    // PNG is lossless, so ReadSnapshot gets the same pixels back along with both texts.
    return WriteFileBytes(path, EncodeWithQt(image, "PNG"));
}

std::optional<EditorPicture> ReadSnapshot(const QString& path)
{
    QImageReader reader(path, "PNG");
    EditorPicture read;
    read.Image = reader.read();
    if (read.Image.isNull())
        return std::nullopt;
    bool depthOk = false, formatOk = false;
    const int depth = read.Image.text(QString::fromLatin1(kDepthKey)).toInt(&depthOk);
    const int format = read.Image.text(QString::fromLatin1(kFormatKey)).toInt(&formatOk);
    // A missing, unparsable or unlisted depth falls back to the depth the image's own format
    // gives.
    read.Depth = depthOk && (depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32)
                     ? depth
                     : LogicalDepth(read.Image);
    // A format number outside 0 through Icon's value falls back to Bmp.
    read.Format = formatOk && format >= 0 && format <= static_cast<int>(PictureFormat::Icon)
                      ? static_cast<PictureFormat>(format)
                      : PictureFormat::Bmp;
    return read;
}
