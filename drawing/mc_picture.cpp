#include "mc_picture.h"

#include "jpeg_decoder.h"
#include "metafile_header.h"
#include "metafile_player.h"
#include "picture_file_form.h"

#include "platform/screen_metrics.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRect>

namespace {

QString unreadable(const QString& fileName)
{
    return QStringLiteral("그림 파일을 읽을 수 없습니다.\n%1").arg(fileName);
}

}  // namespace

TmcPicture TmcPicture::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureFileError(unreadable(fileName));
    return FromFileBytes(file.readAll(), fileName);
}

TmcPicture TmcPicture::FromFileBytes(const QByteArray& bytes, const QString& fileName)
{
    const std::uint8_t kind = PictureKindOf(bytes);
    if (kind == gkNone) {
        throw PictureFileError(
            QStringLiteral("비트맵(BMP), 아이콘(ICO), 메타파일(WMF, EMF), JPEG, GIF 그림만 넣을 수 있습니다.\n%1")
                .arg(fileName));
    }
    QByteArray stored = bytes;
    if (kind == gkBitmap)
        stored = DelimitedBitmap(bytes);
    else if (kind == gkIcon)
        stored = DelimitedIcon(bytes);
    TmcPicture picture = FromStored(kind, stored);
    if (picture.natural_.isEmpty() && kind != gkMetafile)
        throw PictureFileError(unreadable(fileName));
    if (kind == gkMetafile && !ReadMetafileHeader(stored))
        throw PictureFileError(unreadable(fileName));
    return picture;
}

TmcPicture TmcPicture::FromStored(std::uint8_t kind, const QByteArray& bytes, TJpegOptions options)
{
    TmcPicture picture;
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
    image_ = QImage();
    natural_ = QSize();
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
        decoding.ScaleDenominator = 1 << std::min<int>(jpegOptions_.Scale, 3);
        decoding.Grayscale = jpegOptions_.Grayscale != 0;
        decoding.EightBit = jpegOptions_.PixelFormat != 0;
        decoding.Fast = jpegFast_;
        image_ = DecodeJpeg(bytes_, decoding);
        break;
    }
    case gkMetafile:
        if (const auto header = ReadMetafileHeader(bytes_))
            natural_ = MetafileNaturalSize(*header, platform::ScreenMetrics::pixelsPerInch());
        return;
    default:
        return;
    }
    natural_ = image_.size();
}

void TmcPicture::SetJpegOptions(const TJpegOptions& options)
{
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
    if (box.isEmpty())
        return;
    if (kind_ == gkMetafile)
        PlayWindowsMetafile(painter, bytes_, QRectF(box));
    else if (!image_.isNull())
        painter.drawImage(box, image_);
}
