#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>

class QPainter;
class QRect;

// The kinds of picture a design stores (the record's kind byte).
enum TGraphicKind : std::uint8_t { gkNone = 0, gkBitmap = 1, gkIcon = 2, gkMetafile = 3, gkJpeg = 4, gkGif = 5 };

// The five option bytes a JPEG picture is stored with.
struct TJpegOptions {
    std::uint8_t Scale = 0;        // 0 1:1, 1 1:2, 2 1:4, 3 1:8
    std::uint8_t Smoothing = 1;    // kept as read; nothing edits it
    std::uint8_t Grayscale = 0;
    std::uint8_t PixelFormat = 0;  // 0 24 bit, 1 8 bit
    std::uint8_t ProgressiveDisplay = 0;

    std::array<std::uint8_t, 5> Bytes() const { return {Scale, Smoothing, Grayscale, PixelFormat, ProgressiveDisplay}; }
    static TJpegOptions FromBytes(const std::array<std::uint8_t, 5>& bytes)
    {
        return {bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]};
    }
    bool operator==(const TJpegOptions&) const = default;
};

// A picture file that cannot become a picture; the message says why.
class PictureFileError : public std::runtime_error {
public:
    explicit PictureFileError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// A picture on a label: its kind, its bytes exactly as they came (so a
// design saves them back unchanged, and a JPEG is never encoded again), and
// the form it is drawn from, a bitmap or the metafile's records.
class TmcPicture {
public:
    TmcPicture() = default;

    // A picture file's bytes, its kind told by its content. Only the five
    // kinds are taken. A bitmap or icon whose headers do not delimit it
    // exactly (bytes after it, a gap before the bits) is kept in the form
    // that does, pixels untouched. Throws PictureFileError.
    static TmcPicture FromFileBytes(const QByteArray& bytes, const QString& fileName = {});
    // The picture file a user picked; besides what FromFileBytes refuses, a
    // JPEG whose data end before its picture does is refused as damaged.
    static TmcPicture LoadFromFile(const QString& fileName);
    // A picture as a design stores it. Bytes that cannot be decoded are
    // kept, and draw nothing.
    static TmcPicture FromStored(std::uint8_t kind, const QByteArray& bytes, TJpegOptions options = {});

    std::uint8_t Kind() const { return kind_; }
    const QByteArray& Bytes() const { return bytes_; }
    bool IsEmpty() const { return kind_ == gkNone; }
    bool IsMetafile() const { return kind_ == gkMetafile; }
    // The decoded bitmap of the raster kinds.
    const QImage& Image() const { return image_; }

    // Pixels the picture has by itself: a bitmap's own, a JPEG's after its
    // scale, a metafile's frame at the screen's resolution. Zero for no
    // picture, or one that cannot be decoded.
    QSize NaturalSize() const { return natural_; }
    int Width() const { return natural_.width(); }
    int Height() const { return natural_.height(); }

    // JPEG options, applied when decoding; setting them decodes again from
    // the same bytes.
    const TJpegOptions& JpegOptions() const { return jpegOptions_; }
    void SetJpegOptions(const TJpegOptions& options);
    // The faster, rougher decoding a user may ask for; a design does not
    // keep it.
    bool JpegFast() const { return jpegFast_; }
    void SetJpegFast(bool fast);
    bool IsProgressive() const;

    // Draws the picture stretched over `box` (right and bottom excluded).
    void StretchDraw(QPainter& painter, const QRect& box) const;

private:
    void decode();

    std::uint8_t kind_ = gkNone;
    QByteArray bytes_;
    TJpegOptions jpegOptions_;
    bool jpegFast_ = false;
    QImage image_;
    QSize natural_;
    bool endsEarly_ = false;  // JPEG data that end before the picture does
};
