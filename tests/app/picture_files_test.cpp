// The image editor's picture files: the five kinds told by their content
// whatever the file is called, damaged bytes refused, each format written
// at the depth it holds and read back, lossless snapshots, and saves that
// fail leaving the file that was there whole.

#include "tests/qt_printers.h"

#include "app/image_editor/image_halftone.h"
#include "app/image_editor/picture_files.h"

#include "drawing/mc_picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(QUILL_FIXTURES "/pictures/") + QString::fromLatin1(name);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Pictures at each depth, in blocks of 8 x 8 pixels so that JPEG keeps them
// close.
QImage Blocks(QImage::Format format, int colours, bool alpha = false)
{
    constexpr int kWidth = 48, kHeight = 32;
    QImage rgb(kWidth, kHeight, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int block = (y / 8) * (kWidth / 8) + x / 8;
            const int i = block % colours;
            const QRgb c = colours == 2 ? (i ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                                        : qRgba(i * 37 % 256, i * 91 % 256, i * 53 % 256,
                                                alpha ? 40 + i * 50 % 216 : 255);
            rgb.setPixel(x, y, c);
        }
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono)
        return rgb.convertToFormat(format, Qt::ThresholdDither | Qt::AvoidDither);
    return rgb.convertToFormat(format);
}

// A picture whose every pixel differs: more colours than a palette holds.
QImage ManyColours()
{
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    return image;
}

QImage Grey()
{
    QImage image(48, 32, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = static_cast<uchar>((y / 8) * 60 + (x / 8) * 5);
    return image;
}

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of any channel between the two pictures.
int Distance(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 999;
    const QImage x = Argb(a), y = Argb(b);
    int most = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

// The mean difference of all channels, for lossy formats.
double MeanDistance(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 999;
    const QImage x = Argb(a), y = Argb(b);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage argb = Argb(image);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(PictureFiles, KindsAreToldByContent)
{
    const struct {
        const char* file;
        std::optional<PictureFormat> format;
        QSize size;
        int depth;
    } cases[] = {
        {"halves.bmp", PictureFormat::Bmp, {200, 100}, 1},
        {"loose.bmp", PictureFormat::Bmp, {4, 4}, 24},
        {"halves.gif", PictureFormat::Gif, {16, 8}, 1},
        {"halves.jpg", PictureFormat::Jpeg, {16, 8}, 24},
        {"halves_progressive.jpg", PictureFormat::Jpeg, {16, 8}, 24},
        {"magenta.ico", PictureFormat::Icon, {16, 16}, 32},
        {"picture.emf", PictureFormat::Metafile, {}, 24},
        {"picture.wmf", PictureFormat::Metafile, {}, 24},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = Bytes(Fixture(c.file));
        EXPECT_EQ(SniffPictureFormat(bytes), c.format);
        // Renamed, the file is still read by what it holds.
        const QString renamed = dir.filePath(QStringLiteral("renamed.txt"));
        WriteBytes(renamed, bytes);
        const auto read = ReadPictureFile(renamed);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Format, *c.format);
        EXPECT_EQ(read->Depth, c.depth);
        EXPECT_EQ(LogicalDepth(read->Image), c.depth);
        if (c.size.isValid()) {
            EXPECT_EQ(read->Image.size(), c.size);
        }
    }
}

// A metafile becomes a 24-bit picture of its natural size, drawn on white
// by the metafile player.
TEST(PictureFiles, MetafilesAreDrawnAtTheirNaturalSize)
{
    for (const char* file : {"picture.emf", "picture.wmf"}) {
        SCOPED_TRACE(file);
        const QByteArray bytes = Bytes(Fixture(file));
        const auto read = ReadPicture(bytes);
        ASSERT_TRUE(read.has_value());
        const QSize natural = TmcPicture::FromFileBytes(bytes).NaturalSize();
        ASSERT_FALSE(natural.isEmpty());
        EXPECT_EQ(read->Image.size(), natural);
        EXPECT_EQ(read->Image.format(), QImage::Format_RGB32);
        // The red rectangle (10, 10)-(90, 45) of 200 x 100 units, and white
        // between the two blue squares.
        const auto at = [&](double x, double y) {
            return read->Image.pixel(static_cast<int>(x / 200 * natural.width()),
                                     static_cast<int>(y / 100 * natural.height()));
        };
        EXPECT_EQ(at(50, 27), qRgb(255, 0, 0));
        EXPECT_EQ(at(145, 25), qRgb(255, 255, 255));
        EXPECT_EQ(at(125, 25), qRgb(0, 0, 255));
    }
}

TEST(PictureFiles, DamagedOrForeignBytesAreRefused)
{
    const QByteArray bmp = Bytes(Fixture("halves.bmp"));
    const QByteArray gif = Bytes(Fixture("halves.gif"));
    const QByteArray emf = Bytes(Fixture("picture.emf"));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"text", QByteArray("just some text, no picture at all")},
        {"png", [] {
             QImage image(4, 4, QImage::Format_RGB32);
             image.fill(Qt::red);
             QByteArray png;
             QBuffer buffer(&png);
             buffer.open(QIODevice::WriteOnly);
             image.save(&buffer, "PNG");
             return png;
         }()},
        {"bitmap headers only", bmp.left(40)},
        {"bitmap cut in its pixels", bmp.left(bmp.size() / 2)},
        {"bitmap signature and garbage", QByteArray("BM") + QByteArray(200, '\x7f')},
        {"gif cut in its header", gif.left(12)},
        {"gif signature and garbage", QByteArray("GIF89a") + QByteArray(64, '\xff')},
        {"jpeg markers and garbage", QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(64, '\x13')},
        {"metafile cut in its header", emf.left(30)},
        {"icon header claiming a huge icon", QByteArray("\0\0\1\0\1\0\0\0\0\0\1\0\x20\0\xFF\xFF\xFF\x0F\x16\0\0\0", 22)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReadPicture(c.bytes).has_value());
    }
    EXPECT_FALSE(ReadPictureFile(QStringLiteral("/nonexistent/folder/picture.bmp")).has_value());
}

TEST(PictureFiles, KindNamesAndSavedFormats)
{
    const struct {
        std::uint8_t graphicKind;
        PictureFormat read, saved;
        const char* kind;
    } cases[] = {
        {gkBitmap, PictureFormat::Bmp, PictureFormat::Bmp, "BMP"},
        {gkJpeg, PictureFormat::Jpeg, PictureFormat::Jpeg, "JPG"},
        {gkGif, PictureFormat::Gif, PictureFormat::Gif, "GIF"},
        {gkMetafile, PictureFormat::Metafile, PictureFormat::Jpeg, "JPG"},
        {gkIcon, PictureFormat::Icon, PictureFormat::Bmp, "BMP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureFormatOfKind(c.graphicKind), c.read);
        EXPECT_EQ(SavedFormat(c.read), c.saved);
        EXPECT_EQ(PictureKindName(c.read), QString::fromLatin1(c.kind));
    }
    EXPECT_FALSE(PictureFormatOfKind(gkNone).has_value());
    EXPECT_FALSE(PictureFormatOfKind(9).has_value());
}

// Every depth written in each format and read back: BMP keeps depth and
// pixels; GIF keeps both up to 8 bits and brings deeper pictures down to 256
// colours; JPEG holds 8-bit grey or 24-bit colour and stays close.
TEST(PictureFiles, EachFormatRoundTripsAtTheDepthItHolds)
{
    const struct {
        const char* what;
        QImage image;
        int depth;
        PictureFormat format;
        int readDepth;
        int tolerance;  // largest channel difference, for JPEG the mean one
    } cases[] = {
        {"mono bmp", Blocks(QImage::Format_Mono, 2), 1, PictureFormat::Bmp, 1, 0},
        {"16 colours bmp", Blocks(QImage::Format_Indexed8, 16), 4, PictureFormat::Bmp, 4, 0},
        {"24 colours bmp", Blocks(QImage::Format_Indexed8, 24), 8, PictureFormat::Bmp, 8, 0},
        {"grey bmp", Grey(), 8, PictureFormat::Bmp, 8, 0},
        {"24-bit bmp", ManyColours(), 24, PictureFormat::Bmp, 24, 0},
        {"32-bit bmp keeps alpha", Blocks(QImage::Format_ARGB32, 12, true), 32, PictureFormat::Bmp, 32, 0},
        {"mono gif", Blocks(QImage::Format_Mono, 2), 1, PictureFormat::Gif, 1, 0},
        {"16 colours gif", Blocks(QImage::Format_Indexed8, 16), 4, PictureFormat::Gif, 4, 0},
        {"grey gif", Grey(), 8, PictureFormat::Gif, 8, 0},
        {"24-bit gif of few colours", Blocks(QImage::Format_RGB32, 24), 24, PictureFormat::Gif, 8, 0},
        {"mono jpeg is grey", Blocks(QImage::Format_Mono, 2), 1, PictureFormat::Jpeg, 8, 4},
        {"grey jpeg", Grey(), 8, PictureFormat::Jpeg, 8, 4},
        {"16 colours jpeg", Blocks(QImage::Format_Indexed8, 16), 4, PictureFormat::Jpeg, 24, 12},
        {"24-bit jpeg", Blocks(QImage::Format_RGB32, 16), 24, PictureFormat::Jpeg, 24, 12},
        {"metafile saved as jpeg", Blocks(QImage::Format_RGB32, 16), 24, PictureFormat::Metafile, 24, 12},
        {"icon saved as bmp", Blocks(QImage::Format_ARGB32, 12, true), 32, PictureFormat::Icon, 32, 0},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(LogicalDepth(c.image) == c.depth || c.depth == 8, true);
        const QString path = dir.filePath(QStringLiteral("$.out"));
        ASSERT_EQ(QString(), WritePictureFile(path, {c.image, c.depth, c.format}, c.format));
        const auto read = ReadPictureFile(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Format, SavedFormat(c.format));
        EXPECT_EQ(read->Depth, c.readDepth);
        if (SavedFormat(c.format) == PictureFormat::Jpeg)
            EXPECT_LE(MeanDistance(read->Image, c.image), c.tolerance);
        else
            EXPECT_LE(Distance(read->Image, c.image), c.tolerance);
        if (SavedFormat(c.format) == PictureFormat::Gif) {  // also as Qt alone reads it
            EXPECT_EQ(Distance(QImage(path, "GIF"), c.image), 0);
        }
    }
}

// A picture of more colours than GIF holds is written through the colour
// resolution's quantiser: at most 256 colours, each pixel near its own.
TEST(PictureFiles, DeepPicturesAreQuantisedForGif)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("$.GIF"));
    const QImage many = ManyColours();
    ASSERT_GT(ColourCount(many), 256);
    for (const int depth : {24, 32}) {
        SCOPED_TRACE(depth);
        ASSERT_EQ(QString(), WritePictureFile(path, {depth == 32 ? Argb(many) : many, depth, PictureFormat::Gif},
                                              PictureFormat::Gif));
        const QImage decoded(path, "GIF");
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.size(), many.size());
        EXPECT_LE(ColourCount(decoded), 256);
        EXPECT_LE(Distance(decoded, many), 64);
        // The same palette the colour resolution gives at 8 bits.
        ColorResolution eight;
        EXPECT_EQ(Distance(decoded, ColorResImage(many, eight)), 0);
    }
    // A palette colour without alpha stays transparent.
    QImage transparent = Blocks(QImage::Format_Indexed8, 4);
    transparent.setColor(1, qRgba(0, 0, 0, 0));
    ASSERT_EQ(QString(), WritePictureFile(path, {transparent, 4, PictureFormat::Gif}, PictureFormat::Gif));
    const QImage decoded(path, "GIF");
    EXPECT_EQ(qAlpha(Argb(decoded).pixel(8, 0)), 0);
    EXPECT_EQ(Distance(decoded, transparent), 0);
}

// Snapshots give back the exact pixels, depth and format, also of a JPEG
// picture.
TEST(PictureFiles, SnapshotsAreLossless)
{
    const struct {
        QImage image;
        int depth;
        PictureFormat format;
    } cases[] = {
        {Blocks(QImage::Format_Mono, 2), 1, PictureFormat::Bmp},
        {Blocks(QImage::Format_Indexed8, 16), 4, PictureFormat::Gif},
        {Grey(), 8, PictureFormat::Jpeg},
        {ManyColours(), 24, PictureFormat::Jpeg},
        {ManyColours(), 32, PictureFormat::Metafile},  // a depth beside an image without alpha
        {Blocks(QImage::Format_ARGB32, 12, true), 32, PictureFormat::Icon},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("$.001"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        ASSERT_EQ(WriteSnapshot(path, {c.image, c.depth, c.format}), QString());
        const auto read = ReadSnapshot(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(Distance(read->Image, c.image), 0);
        EXPECT_EQ(read->Depth, c.depth);
        EXPECT_EQ(read->Format, c.format);
    }
    WriteBytes(path, "not a snapshot");
    EXPECT_FALSE(ReadSnapshot(path).has_value());
    EXPECT_FALSE(ReadSnapshot(dir.filePath(QStringLiteral("$.002"))).has_value());
}

// A save that cannot be made says why and leaves no file of its own: where
// the folder is missing or is a file, nothing is made; a picture already at
// the place stays whole, an older result too (the editor never takes it for
// this one: it names only a result it saved).
TEST(PictureFiles, FailedSavesLeaveTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("$.BMP"));
    const EditorPicture picture{Blocks(QImage::Format_RGB32, 4), 24, PictureFormat::Bmp};
    // A folder that cannot be written to: a file stands where it should be.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    WriteBytes(notAFolder, "x");
    for (const PictureFormat format : {PictureFormat::Bmp, PictureFormat::Jpeg, PictureFormat::Gif}) {
        const QString inAFile = notAFolder + QStringLiteral("/$.out");
        EXPECT_EQ(WritePictureFile(inAFile, picture, format),
                  QStringLiteral("'%1' 파일을 저장하지 못했습니다. 폴더가 없습니다.").arg(inAFile));
        const QString missing = dir.filePath(QStringLiteral("missing/$.out"));
        EXPECT_EQ(WritePictureFile(missing, picture, format),
                  QStringLiteral("'%1' 파일을 저장하지 못했습니다. 폴더가 없습니다.").arg(missing));
    }
    EXPECT_EQ(WriteSnapshot(notAFolder + QStringLiteral("/$.001"), picture),
              QStringLiteral("'%1/$.001' 파일을 저장하지 못했습니다. 폴더가 없습니다.").arg(notAFolder));
    // A folder without write permission (which binds every user but root).
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (geteuid() != 0) {
        EXPECT_EQ(WritePictureFile(locked + QStringLiteral("/$.GIF"), picture, PictureFormat::Gif),
                  QStringLiteral("'%1/$.GIF' 파일을 저장하지 못했습니다. 쓰기 권한이 없습니다.").arg(locked));
        EXPECT_EQ(WriteSnapshot(locked + QStringLiteral("/$.001"), picture),
                  QStringLiteral("'%1/$.001' 파일을 저장하지 못했습니다. 쓰기 권한이 없습니다.").arg(locked));
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A save with nothing to write leaves the older file as it was.
    const QByteArray older = Bytes(Fixture("loose.bmp"));
    WriteBytes(target, older);
    EXPECT_EQ(WritePictureFile(target, {QImage(), 24, PictureFormat::Bmp}, PictureFormat::Bmp),
              QStringLiteral("'%1' 파일을 저장하지 못했습니다. 저장할 그림이 없습니다.").arg(target));
    EXPECT_EQ(Bytes(target), older);
    // A save that succeeds replaces it.
    ASSERT_EQ(WritePictureFile(target, picture, PictureFormat::Bmp), QString());
    EXPECT_EQ(ReadPictureFile(target)->Image.size(), picture.Image.size());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "$.BMP and plain, nothing beside";
}

}  // namespace
