/*
 * Builds a label's picture from file bytes or from a design's stored bytes, and draws it.
 * FromFileBytes tells the kind from the content and refuses a picture whose declared size is too
 * large before any decoding. It then re-delimits bitmaps and icons and hands the bytes to
 * FromStored, which keeps them and decodes them through decode; an empty result is refused as
 * damaged. LoadFromFile adds a check that JPEG data do not end early. decode rebuilds image_,
 * natural_ and endsEarly_ from bytes_ each time, so the JPEG setters only need to call it again.
 */
#include "mc_picture.h"

#include "jpeg_decoder.h"
#include "metafile_header.h"
#include "metafile_player.h"
#include "picture_file_form.h"
#include "picture_size.h"

#include "platform/screen_metrics.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QRect>
#include <QStringList>

namespace {

QString unreadable(const QString& fileName)
{
    return QStringLiteral("그림 파일을 읽을 수 없습니다.\n%1").arg(fileName);
}

QString damaged(const QString& fileName)
{
    return QStringLiteral("그림 파일이 손상되어 읽을 수 없습니다.\n%1").arg(fileName);
}

// A file whose content is no picture the program takes: one named as a
// picture is taken for a damaged picture, anything else for another kind.
QString unsupported(const QString& fileName)
{
    // Suffixes are compared in lower case, so PHOTO.JPG whose content is of no known kind gets the
    // damaged message.
    static const QStringList pictureSuffixes{"bmp", "dib", "ico", "wmf", "emf", "jpg", "jpeg", "jpe", "jfif", "gif"};
    if (pictureSuffixes.contains(QFileInfo(fileName).suffix().toLower()))
        return damaged(fileName);
    return QStringLiteral("비트맵(BMP), 아이콘(ICO), 메타파일(WMF, EMF), JPEG, GIF 그림만 넣을 수 있습니다.\n%1")
        .arg(fileName);
}

QString tooLarge(QSize size, const QString& fileName)
{
    const QLocale numbers(QLocale::Korean);
    return QStringLiteral("그림이 너무 커서 넣을 수 없습니다: %1 x %2 픽셀.\n그림은 %3 픽셀(가로 x 세로)까지 넣을 수 "
                          "있습니다.\n%4")
        .arg(size.width())
        .arg(size.height())
        .arg(numbers.toString(MaxPicturePixels))
        .arg(fileName);
}

}  // namespace

TmcPicture TmcPicture::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureFileError(unreadable(fileName));
    TmcPicture picture = FromFileBytes(file.readAll(), fileName);
    // Taken from a design, such a picture stays as it was stored; a file
    // the user picks is refused rather than placed with a made-up part.
    if (picture.endsEarly_)
        throw PictureFileError(damaged(fileName));
    return picture;
}

TmcPicture TmcPicture::FromFileBytes(const QByteArray& bytes, const QString& fileName)
{
    const std::uint8_t kind = PictureKindOf(bytes);
    if (kind == gkNone)
        throw PictureFileError(unsupported(fileName));
    // Told before decoding: a picture too large to decode would otherwise
    // look damaged.
    if (const QSize size = DeclaredPictureSize(bytes, kind);
        size.isValid() && static_cast<long long>(size.width()) * size.height() > MaxPicturePixels)
        throw PictureFileError(tooLarge(size, fileName));
    // Other kinds are stored as read; bitmaps and icons are replaced by their delimited form.
    QByteArray stored = bytes;
    if (kind == gkBitmap)
        stored = DelimitedBitmap(bytes);
    else if (kind == gkIcon)
        stored = DelimitedIcon(bytes);
    TmcPicture picture = FromStored(kind, stored);
    // A metafile has no bitmap, so its empty size proves nothing; its header is checked on the
    // next line instead.
    if (picture.natural_.isEmpty() && kind != gkMetafile)
        throw PictureFileError(damaged(fileName));
    if (kind == gkMetafile && !ReadMetafileHeader(stored))
        throw PictureFileError(damaged(fileName));
    return picture;
}

TmcPicture TmcPicture::FromStored(std::uint8_t kind, const QByteArray& bytes, TJpegOptions options)
{
    TmcPicture picture;
    // A kind byte above gkGif yields an empty picture of kind gkNone, and its bytes are dropped.
    if (kind > gkGif)
        return picture;
    picture.kind_ = kind;
    picture.bytes_ = bytes;
    picture.jpegOptions_ = options;
    picture.decode();
    return picture;
}

void TmcPicture::decode()
{
    // Everything decoded is reset first, so a decode that fails leaves an empty size rather than
    // the previous one.
    image_ = QImage();
    natural_ = QSize();
    endsEarly_ = false;
    switch (kind_) {
    case gkBitmap:
        image_ = QImage::fromData(bytes_, "BMP");
        break;
    case gkIcon:
        image_ = QImage::fromData(bytes_, "ICO");
        break;
    case gkGif:
        image_ = QImage::fromData(bytes_, "GIF");
        break;
    case gkJpeg: {
        JpegDecoding decoding;
        // Scale is capped at 3, so the denominator is 1, 2, 4 or 8; a stored 5 decodes at 1:8.
        decoding.ScaleDenominator = 1 << std::min<int>(jpegOptions_.Scale, 3);
        decoding.Grayscale = jpegOptions_.Grayscale != 0;
        decoding.EightBit = jpegOptions_.PixelFormat != 0;
        decoding.Fast = jpegFast_;
        image_ = DecodeJpeg(bytes_, decoding, &endsEarly_);
        break;
    }
    case gkMetafile:
        // The metafile's natural size is its frame at the screen's resolution; no image is made.
        if (const auto header = ReadMetafileHeader(bytes_))
            natural_ = MetafileNaturalSize(*header, platform::ScreenMetrics::pixelsPerInch());
        return;
    default:
        return;
    }
    // For the raster kinds the natural size is the decoded image's, and empty when decoding
    // failed.
    natural_ = image_.size();
}

void TmcPicture::SetJpegOptions(const TJpegOptions& options)
{
    // Equal options keep the decoded image; for other kinds the options are only stored.
    if (options == jpegOptions_)
        return;
    jpegOptions_ = options;
    if (kind_ == gkJpeg)
        decode();
}

void TmcPicture::SetJpegFast(bool fast)
{
    if (fast == jpegFast_)
        return;
    jpegFast_ = fast;
    if (kind_ == gkJpeg)
        decode();
}

bool TmcPicture::IsProgressive() const
{
    return kind_ == gkJpeg && JpegIsProgressive(bytes_);
}

void TmcPicture::StretchDraw(QPainter& painter, const QRect& box) const
{
    // An empty box draws nothing, and so does a raster picture that failed to decode.
    if (box.isEmpty())
        return;
    if (kind_ == gkMetafile)
        PlayWindowsMetafile(painter, bytes_, QRectF(box));
    else if (!image_.isNull())
        painter.drawImage(box, image_);
}
