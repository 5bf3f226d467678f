/*
 * Checks that TmcPicture recognises each supported picture file by its content, keeps its bytes,
 * reports its natural size and draws it stretched at screen and printer resolution. Fixture files
 * are fetched by name through PictureBytes and PicturePath, and drawings land on blank page images
 * whose pixels are then probed or counted. Refused input must raise PictureFileError, whose
 * message starts with a reason and ends with the file's name or path. Further tests separate bytes
 * a user picks (LoadFromFile) from bytes stored in a design (FromStored), and show that JPEG
 * decoding options change only the decoded image.
 */
#include "drawing/mc_picture.h"
#include "drawing/picture_file_form.h"
#include "tests/drawing/page_test_support.h"
#include "tests/drawing/picture_fixtures.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Every kind of picture file: its kind, natural size at 96 pixels per inch,
// and a point of the picture (as a fraction of it) with its colour.
struct Kind {
    // Fixture file name, used both to fetch the bytes and as the name FromFileBytes is given.
    const char* file;
    // The gk constant that FromFileBytes must report for this file.
    std::uint8_t kind;
    // Compared exactly with NaturalSize(), so an odd size such as the EMF's 189 x 94 is pinned to
    // the pixel.
    QSize natural;
    // Fractions of the drawn page's width and height: on the 151 x 76 page at 96 dpi, (0.25, 0.5)
    // rounds to pixel (38, 38).
    QPointF probe;
    // Compared through near(), not exactly.
    QColor colour;
};

// Lets googletest name each parameter by its file instead of dumping the struct's bytes.
void PrintTo(const Kind& k, std::ostream* out)
{
    *out << k.file;
}

// One entry per fixture; the baseline and progressive JPEGs are probed on opposite halves, so each
// colour must come from its own half.
const Kind kinds[] = {
    {"halves.bmp", gkBitmap, QSize(200, 100), QPointF(0.25, 0.5), Qt::red},
    {"magenta.ico", gkIcon, QSize(16, 16), QPointF(0.5, 0.5), Qt::magenta},
    {"picture.emf", gkMetafile, QSize(189, 94), QPointF(0.25, 0.27), Qt::red},
    {"picture.wmf", gkMetafile, QSize(192, 96), QPointF(0.625, 0.25), Qt::blue},
    {"halves.jpg", gkJpeg, QSize(16, 8), QPointF(0.75, 0.5), Qt::blue},
    {"halves_progressive.jpg", gkJpeg, QSize(16, 8), QPointF(0.25, 0.5), Qt::red},
    {"halves.gif", gkGif, QSize(16, 8), QPointF(0.75, 0.5), Qt::blue},
};

// Allows each channel to differ by at most 39, so (220, 20, 20) still counts as Qt::red (255, 0,
// 0), while a blue pixel never passes for red.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

class PictureKinds : public testing::TestWithParam<Kind> {};

TEST_P(PictureKinds, AreToldByContentAndDrawAtScreenAndPrinterResolution)
{
    const Kind k = GetParam();
    const QByteArray bytes = PictureBytes(k.file);
    // Content decides the kind; the name matters only for bytes no kind accepts, as the refusal
    // cases show.
    const TmcPicture picture = TmcPicture::FromFileBytes(bytes, k.file);
    EXPECT_EQ(picture.Kind(), k.kind);
    EXPECT_EQ(picture.Bytes(), bytes) << "a file whose headers delimit it is kept as it came";
    EXPECT_EQ(picture.NaturalSize(), k.natural);
    // 40 x 20 mm is 151 x 76 pixels at 96 dpi and 945 x 472 at 600.
    for (const int dpi : {96, 600}) {
        // A box 40 x 20 mm at the resolution.
        QImage page = PageImage(dpi, qRound(40 / 25.4 * dpi), qRound(20 / 25.4 * dpi));
        QPainter painter(&page);
        picture.StretchDraw(painter, page.rect());
        painter.end();
        // The picture is stretched over the whole page rect, so the fraction picks the same spot
        // of the picture at either resolution.
        const QPoint at(qRound(k.probe.x() * page.width()), qRound(k.probe.y() * page.height()));
        EXPECT_TRUE(near(page.pixelColor(at), k.colour)) << dpi << " dpi: " << page.pixelColor(at).name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PictureKinds, testing::ValuesIn(kinds));

TEST(PictureFile, OtherFilesAreRefusedWithTheirReason)
{
    // A real 4 x 4 PNG written in memory: a valid image in a format the picture does not take.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    // Cut to its first 200 bytes: the headers are there, nearly all of the pixel bits are not.
    const QByteArray truncatedBitmap = PictureBytes("halves.bmp").left(200);
    QByteArray damagedJpeg = PictureBytes("halves.jpg");
    // Zeroing the first four bytes removes the start that marks the data as JPEG; the rest stays
    // as it was.
    damagedJpeg.replace(0, 4, QByteArray(4, '\0'));
    // A whole 1-bit bitmap of 7000 x 7000 pixels, and its header alone
    // claiming 20000 x 20000.
    QByteArray large;
    QBuffer largeBuffer(&large);
    largeBuffer.open(QIODevice::WriteOnly);
    // 7000 x 7000 is 49,000,000 pixels, past the 40,000,000 the message names; one bit per pixel
    // keeps the file near 6 MB.
    QImage mono(7000, 7000, QImage::Format_Mono);
    mono.fill(1);
    ASSERT_TRUE(mono.save(&largeBuffer, "BMP"));
    // The first 62 bytes: the 14-byte file header, the 40-byte info header and a two-entry colour
    // table of 4 bytes each.
    QByteArray huge = large.left(62);
    // Offsets 2, 18, 22 and 34 hold the file size, width, height and image size; 20000 one-bit
    // pixels fill 2500 bytes, already a multiple of 4.
    qToLittleEndian<qint32>(62 + 2500 * 20000, huge.data() + 2);  // the file's size, rows of 2500 bytes
    qToLittleEndian<qint32>(20000, huge.data() + 18);
    qToLittleEndian<qint32>(20000, huge.data() + 22);
    qToLittleEndian<qint32>(2500 * 20000, huge.data() + 34);
    const QString unsupported = QStringLiteral("비트맵(BMP), 아이콘(ICO), 메타파일(WMF, EMF), JPEG, GIF 그림만 넣을 수 있습니다.");
    const QString damaged = QStringLiteral("그림 파일이 손상되어 읽을 수 없습니다.");
    const QString tooLarge = QStringLiteral("그림이 너무 커서 넣을 수 없습니다: ");
    const struct {
        QByteArray bytes;
        const char* name;
        QString said;  // how the message starts
        const char* why;
    } cases[] = {
        {png, "x.png", unsupported, "a PNG is none of the five kinds"},
        {QByteArray("plain text"), "notes.txt", unsupported, "nor is text"},
        {QByteArray(), "x", unsupported, "nor nothing"},
        {damagedJpeg, "notes.txt", unsupported, "a file of another name is another kind"},
        {damagedJpeg, "photo.JPG", damaged, "a file named as a picture is a damaged one"},
        {truncatedBitmap, "x.bmp", damaged, "a bitmap whose bits are missing cannot be read"},
        {QByteArray("\xFF\xD8\xFF\xE0 broken", 11), "x.jpg", damaged, "nor a JPEG that is only a header"},
        {large, "large.bmp", tooLarge + QStringLiteral("7000 x 7000 픽셀.\n그림은 40,000,000 픽셀"),
         "a picture beyond the limit is too large"},
        {huge, "huge.bmp", damaged, "a header that claims more than its file holds is damaged"},
    };
    // Every case must throw; reaching ADD_FAILURE means the bytes were taken.
    for (const auto& c : cases) {
        try {
            TmcPicture::FromFileBytes(c.bytes, QString::fromLatin1(c.name));
            ADD_FAILURE() << c.why;
        } catch (const PictureFileError& error) {
            EXPECT_TRUE(error.Message().startsWith(c.said)) << c.why << ": " << error.Message().toStdString();
            // Whatever the reason, the name passed to FromFileBytes closes the message.
            EXPECT_TRUE(error.Message().endsWith(QString::fromLatin1(c.name))) << c.why;
        }
    }
    // A path with nothing behind it is refused with the same error type.
    EXPECT_THROW(TmcPicture::LoadFromFile(QStringLiteral("/no/such/picture.bmp")), PictureFileError);
}

// JPEG data that end before the picture does decode as far as they go, the
// rest made up grey. A picture file the user picks is refused for it as a
// damaged one; the same bytes from a design are kept as they were stored.
TEST(PictureFile, AJpegCutShortIsRefusedOnlyAsAPickedFile)
{
    // True for the files whose data end before the picture does.
    const struct {
        const char* file;
        bool cutShort;
    } cases[] = {
        {"cut_short.jpg", true},
        {"cut_short_progressive.jpg", true},
        {"halves.jpg", false},
        {"halves_progressive.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = PictureBytes(c.file);
        // Bytes from a design are kept unchanged and decoded as far as they go, so their size is
        // still known.
        const TmcPicture stored = TmcPicture::FromStored(gkJpeg, bytes);
        EXPECT_EQ(stored.Bytes(), bytes);
        EXPECT_FALSE(stored.NaturalSize().isEmpty()) << "drawn as far as the data go";
        // FromFileBytes without a name also takes the cut-short bytes; only LoadFromFile refuses
        // them.
        EXPECT_EQ(TmcPicture::FromFileBytes(bytes).Bytes(), bytes);
        try {
            // Only cut-short files may reach the catch, where the message is the damaged-file
            // text, a line break, then the full path.
            const TmcPicture picked = TmcPicture::LoadFromFile(PicturePath(c.file));
            EXPECT_FALSE(c.cutShort) << "taken although it ends early";
            EXPECT_EQ(picked.Bytes(), bytes);
        } catch (const PictureFileError& error) {
            EXPECT_TRUE(c.cutShort) << error.Message().toStdString();
            EXPECT_EQ(error.Message(), QStringLiteral("그림 파일이 손상되어 읽을 수 없습니다.\n") + PicturePath(c.file));
        }
    }
}

TEST(PictureFile, ABitmapThatItsHeadersDoNotDelimitIsKeptInTheFormThatDoes)
{
    const QByteArray loose = PictureBytes("loose.bmp");
    const TmcPicture picture = TmcPicture::FromFileBytes(loose);
    const QByteArray& kept = picture.Bytes();
    // No gap before the bits and nothing after them; the size field says so.
    EXPECT_EQ(kept.size(), 14 + 40 + 48);
    // The size field now equals the kept 102 bytes, offset 10 points just past the two headers at
    // 14 + 40 = 54, and the bits found at offset 60 in the loose file now start at 54.
    EXPECT_EQ(qFromLittleEndian<quint32>(kept.constData() + 2), quint32(kept.size()));
    EXPECT_EQ(qFromLittleEndian<quint32>(kept.constData() + 10), 54u);
    EXPECT_EQ(kept.mid(54), loose.mid(60, 48)) << "the pixels untouched";
    // Decoding the repacked bytes still gives the yellow pixel at (1, 1).
    EXPECT_EQ(picture.Image().pixelColor(1, 1), QColor(Qt::yellow));
    // An icon with bytes after its last image loses them too.
    const QByteArray icon = PictureBytes("magenta.ico");
    // The four appended bytes are dropped and exactly the fixture's bytes come back.
    EXPECT_EQ(DelimitedIcon(icon + "tail"), icon);
}

TEST(PictureFile, JpegOptionsApplyWhenDecodingAndKeepTheBytes)
{
    const QByteArray bytes = PictureBytes("halves.jpg");
    TmcPicture picture = TmcPicture::FromFileBytes(bytes);
    // The default options, read back as their five bytes.
    EXPECT_EQ(picture.JpegOptions().Bytes(), (std::array<std::uint8_t, 5>{0, 1, 0, 0, 0}));
    EXPECT_FALSE(picture.IsProgressive());
    EXPECT_TRUE(TmcPicture::FromFileBytes(PictureBytes("halves_progressive.jpg")).IsProgressive());

    // grey and eightBit both copy half, so each differs from it in one field only and eightBit is
    // not greyscale too.
    TJpegOptions half = picture.JpegOptions();
    half.Scale = 1;  // 1:2
    picture.SetJpegOptions(half);
    // 16 x 8 at 1:2 gives 8 x 4.
    EXPECT_EQ(picture.NaturalSize(), QSize(8, 4)) << "a JPEG stored at 1:2 has half its size";
    TJpegOptions grey = half;
    grey.Grayscale = 1;
    picture.SetJpegOptions(grey);
    EXPECT_TRUE(picture.Image().isGrayscale());
    TJpegOptions eightBit = half;
    eightBit.PixelFormat = 1;
    picture.SetJpegOptions(eightBit);
    // Changing the pixel format alone yields an 8-bit indexed image.
    EXPECT_EQ(picture.Image().format(), QImage::Format_Indexed8);
    EXPECT_EQ(picture.Bytes(), bytes) << "decoding options never touch the stored bytes";

    // Options read from bytes give 2 x 1, one eighth of 16 x 8 on each side.
    const TmcPicture stored = TmcPicture::FromStored(gkJpeg, bytes, TJpegOptions::FromBytes({3, 0, 0, 0, 0}));
    EXPECT_EQ(stored.NaturalSize(), QSize(2, 1));
}

TEST(PictureFile, StoredBytesThatCannotBeDecodedAreKeptAndHaveNoSize)
{
    // Begins with the bitmap signature and holds nothing else; the given kind and the bytes are
    // kept, and the size is empty.
    const QByteArray junk("BMjunk");
    const TmcPicture picture = TmcPicture::FromStored(gkBitmap, junk);
    EXPECT_EQ(picture.Kind(), gkBitmap);
    EXPECT_EQ(picture.Bytes(), junk);
    EXPECT_TRUE(picture.NaturalSize().isEmpty());
    QImage page = PageImage(96, 20, 20);
    QPainter painter(&page);
    // A picture with no decoded image leaves the 20 x 20 page without a single ink pixel.
    picture.StretchDraw(painter, page.rect());
    painter.end();
    EXPECT_EQ(Count(page, page.rect(), IsInk), 0);
}

}  // namespace
