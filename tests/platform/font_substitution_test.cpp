#include "tests/qt_printers.h"
#include "platform/font_substitution.h"

#include <QFontInfo>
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

}  // namespace
