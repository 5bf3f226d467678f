#include "tests/qt_printers.h"
#include "platform/font_substitution.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Installed by the application object that test_main creates.
TEST(FontSubstitution, WindowsNamesResolveToInstalledFonts)
{
    struct Case {
        const char* stored;
        const char* family;
    };
    const Case cases[] = {
        {"굴림", "NanumGothic"},         {"돋움", "NanumGothic"},     {"굴림체", "NanumGothicCoding"},
        {"돋움체", "NanumGothicCoding"}, {"바탕", "NanumMyeongjo"},   {"바탕체", "NanumMyeongjo"},
        {"궁서", "NanumMyeongjo"},       {"궁서체", "NanumMyeongjo"}, {"Arial", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        QFont font(QString::fromUtf8(c.stored));
        EXPECT_EQ(font.family(), QString::fromUtf8(c.stored)) << "the stored name stays";
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.family)) << c.stored;
    }
    EXPECT_TRUE(platform::fontStandIns(QStringLiteral("Unknown Face")).isEmpty());
}

QImage rendered(const QString& text, const QFont& font)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

// Glyphs must come from the stand-in itself (no merging from other fonts),
// so a Hangul syllable is drawn and not the font's missing-glyph shape.
TEST(FontSubstitution, KoreanTextRendersWithRealGlyphs)
{
    QFont font(QStringLiteral("굴림"));
    font.setPixelSize(40);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QImage missing = rendered(QString(QChar(0x0378)), font);  // unassigned code point

    for (const QChar syllable : QStringLiteral("이미지")) {
        const QImage glyph = rendered(QString(syllable), font);
        EXPECT_GT(inkPixels(glyph), 40) << "blank glyph";
        EXPECT_NE(glyph, missing) << "missing-glyph box";
    }
    EXPECT_NE(rendered(QStringLiteral("이"), font), rendered(QStringLiteral("미"), font));
}

// Ink pixels of `text` drawn with its baseline `baseline` rows down an
// image `height` rows high.
int inkOnLine(const QFont& font, const QString& text, int baseline, int height)
{
    QImage image(font.pixelSize() * (text.size() + 2), height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(font.pixelSize(), baseline), text);
    }
    return inkPixels(image);
}

// The Korean Windows faces lay out lines one em high, shorter than their
// stand-ins' own; the stand-in keeps that line, its Hangul whole inside it.
// Other faces, stand-ins made to the Windows metrics among them, keep their
// own.
TEST(FontSubstitution, KoreanWindowsFontsKeepTheirOneEmLine)
{
    struct Case {
        const char* stored;
        int pixels;
    };
    const Case korean[] = {{"굴림", 7},    {"굴림", 13},   {"굴림", 40},  {"Gulim", 83},
                           {"돋움", 16},   {"굴림체", 13}, {"바탕", 27},  {"궁서체", 125}};
    const QString text = QStringLiteral("동를봉흘");
    for (const auto& c : korean) {
        QFont font(QString::fromUtf8(c.stored));
        font.setPixelSize(c.pixels);
        const auto line = platform::windowsTextLine(font);
        ASSERT_TRUE(line.has_value()) << c.stored;
        EXPECT_EQ(line->Height, c.pixels) << c.stored;
        EXPECT_GT(line->Ascent, c.pixels / 2) << c.stored << ' ' << c.pixels;
        EXPECT_LT(line->Ascent, c.pixels) << c.stored << ' ' << c.pixels;
        // Nothing of the glyphs falls outside the line.
        const int whole = inkOnLine(font, text, line->Ascent + c.pixels, 3 * c.pixels);
        EXPECT_GT(whole, 0) << c.stored;
        EXPECT_EQ(inkOnLine(font, text, line->Ascent, line->Height), whole) << c.stored << ' ' << c.pixels;
        EXPECT_DOUBLE_EQ(platform::windowsBaselineShift(font), line->Ascent - QFontMetricsF(font).ascent());
    }
    for (const char* other : {"Arial", "Times New Roman", "NanumGothic", "DejaVu Sans", "Unknown Face"}) {
        QFont font(QString::fromUtf8(other));
        font.setPixelSize(13);
        EXPECT_FALSE(platform::windowsTextLine(font).has_value()) << other;
        EXPECT_EQ(platform::windowsBaselineShift(font), 0) << other;
    }
}

}  // namespace
