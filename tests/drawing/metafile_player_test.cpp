// The metafile player against the two hand-made fixtures (see
// tests/fixtures/make_picture_fixtures.py), which draw the same 200 x 100
// unit picture: a red rectangle, two blue squares, a Korean text turned 90
// degrees and a stretched green bitmap.

#include "drawing/metafile_header.h"
#include "drawing/metafile_player.h"
#include "tests/drawing/page_test_support.h"
#include "tests/drawing/picture_fixtures.h"

#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The picture played over the whole of an image `scale` pixels per unit.
QImage played(const QByteArray& bytes, qreal scale)
{
    const int dpi = qRound(96 * scale);
    QImage image = PageImage(dpi, qRound(200 * scale), qRound(100 * scale));
    QPainter painter(&image);
    PlayWindowsMetafile(painter, bytes, QRectF(image.rect()));
    return image;
}

struct Case {
    const char* file;
    qreal scale;  // 1 at 96 dpi, 6.25 at 600 dpi
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.file << " at " << 96 * c.scale << " dpi";
}

class MetafileFixture : public testing::TestWithParam<Case> {};

TEST_P(MetafileFixture, DrawsEveryPartInItsPlace)
{
    const Case c = GetParam();
    const QImage image = played(PictureBytes(c.file), c.scale);
    const auto at = [&](qreal x, qreal y) { return image.pixelColor(qRound(x * c.scale), qRound(y * c.scale)); };
    const auto area = [&](int l, int t, int r, int b) {
        return QRect(qRound(l * c.scale), qRound(t * c.scale), qRound((r - l) * c.scale), qRound((b - t) * c.scale));
    };
    EXPECT_EQ(at(50, 27), QColor(Qt::red));
    EXPECT_EQ(at(12, 12), QColor(Qt::red));
    EXPECT_EQ(at(125, 25), QColor(Qt::blue));
    EXPECT_EQ(at(165, 25), QColor(Qt::blue));
    EXPECT_EQ(at(145, 25), QColor(Qt::white)) << "the squares are two polygons of one record";
    EXPECT_EQ(at(150, 75), QColor(Qt::green));
    EXPECT_EQ(at(112, 62), QColor(Qt::green));
    EXPECT_EQ(at(5, 5), QColor(Qt::white));
    EXPECT_EQ(at(195, 95), QColor(Qt::white));
    // The text runs upwards from (20, 95): its glyphs lie right of x = 20,
    // above y = 95, and nowhere further right.
    const int ink = Count(image, area(18, 40, 50, 97), IsDark);
    EXPECT_GT(ink, 20 * c.scale * c.scale) << "the turned text is drawn";
    EXPECT_EQ(Count(image, area(50, 47, 105, 100), IsDark), 0) << "and drawn turned, not across";
    EXPECT_EQ(Count(image, area(0, 96, 200, 100), IsDark), 0);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, MetafileFixture,
                         testing::Values(Case{"picture.emf", 1}, Case{"picture.emf", 6.25}, Case{"picture.wmf", 1},
                                         Case{"picture.wmf", 6.25}));

TEST(MetafileHeader, GivesTheNaturalSizeOfBothForms)
{
    const auto emf = ReadMetafileHeader(PictureBytes("picture.emf"));
    ASSERT_TRUE(emf);
    EXPECT_EQ(emf->Kind, MetafileHeader::Form::Enhanced);
    // A frame 50 x 25 mm at 96 pixels per inch.
    EXPECT_EQ(MetafileNaturalSize(*emf, 96), QSize(189, 94));
    const auto wmf = ReadMetafileHeader(PictureBytes("picture.wmf"));
    ASSERT_TRUE(wmf);
    EXPECT_EQ(wmf->Kind, MetafileHeader::Form::Placeable);
    // 2000 x 1000 units at 1000 to the inch.
    EXPECT_EQ(MetafileNaturalSize(*wmf, 96), QSize(192, 96));
    EXPECT_EQ(MetafileNaturalSize(*wmf, 600), QSize(1200, 600));
    EXPECT_FALSE(ReadMetafileHeader(PictureBytes("halves.bmp")));
    EXPECT_FALSE(ReadMetafileHeader(QByteArray()));
}

TEST(MetafileDamage, ATruncatedPictureDrawsWhatComesBeforeTheCut)
{
    for (const char* name : {"picture.emf", "picture.wmf"}) {
        const QByteArray whole = PictureBytes(name);
        // Cut inside the second brush's record: the red rectangle is drawn,
        // the blue squares are not.
        const qsizetype cut = whole.indexOf(QByteArray::fromHex("0000ff00"), whole.indexOf("\xff\x00\x00\x00", 0) + 1);
        ASSERT_GT(cut, 0) << name;
        const QImage image = played(whole.left(cut), 1);
        EXPECT_EQ(image.pixelColor(50, 27), QColor(Qt::red)) << name;
        EXPECT_EQ(image.pixelColor(125, 25), QColor(Qt::white)) << name;
        for (qsizetype length = 0; length < whole.size(); length += 7)
            played(whole.left(length), 0.5);
    }
}

TEST(MetafileDamage, CorruptedBytesDrawWithoutFault)
{
    for (const char* name : {"picture.emf", "picture.wmf"}) {
        ForEachOneByteDamage(PictureBytes(name), [](const QByteArray& damaged, qsizetype) { played(damaged, 0.25); });
    }
}

TEST(MetafileDamage, HugeCountsAndSizesAreRefusedByTheLimits)
{
    QByteArray emf = PictureBytes("picture.emf");
    // The polygon's point count (after the first three records and the
    // polygon's bounds) claims far more points than the file holds.
    const qsizetype polygon = emf.indexOf(QByteArray::fromHex("56000000"));
    ASSERT_GT(polygon, 0);
    qToLittleEndian<quint32>(0x7FFFFFFF, emf.data() + polygon + 24);
    const QImage image = played(emf, 1);
    EXPECT_EQ(image.pixelColor(50, 27), QColor(Qt::white)) << "the polygon that does not fit is left out";
    EXPECT_EQ(image.pixelColor(125, 25), QColor(Qt::blue)) << "and the records after it still draw";
}

}  // namespace
