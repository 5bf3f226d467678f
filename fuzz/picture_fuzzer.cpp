// libFuzzer target for picture bodies and the metafile player. Each input is
// taken as a picture file (its kind told by its content), as the stored body
// of each of the five kinds, and as a metafile played onto a small image:
// whatever it holds, it must be refused or drawn, never crash, overrun a
// buffer, overflow, hang or allocate without bound.

#include "fuzzer_application.h"

#include "drawing/mc_picture.h"
#include "drawing/metafile_player.h"

#include <QImage>
#include <QPainter>

#include <cstdint>

namespace {

void draw(const TmcPicture& picture)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.StretchDraw(painter, image.rect());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzerApplication("picture_fuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        draw(TmcPicture::FromFileBytes(bytes));
    } catch (const PictureFileError&) {
        // Refused, as a file dropped on the design would be.
    }
    for (std::uint8_t kind = gkNone; kind <= gkGif; ++kind)
        draw(TmcPicture::FromStored(kind, bytes, TJpegOptions::FromBytes({1, 0, 1, 1, 0})));
    QImage page(64, 64, QImage::Format_RGB32);
    QPainter painter(&page);
    PlayWindowsMetafile(painter, bytes, QRectF(4, 4, 56, 40));
    return 0;
}
