// The font dialogs open on the style of the font they are given, also under
// Qt's Korean texts, which every program (and these tests) load: Qt's own
// guess of the style's name is translated and seldom the family's, and the
// dialog then opens on another style, which OK would take.

#include "tests/qt_printers.h"

#include "platform/choice_dialogs.h"

#include <QFontDialog>

#include <gtest/gtest.h>

namespace {

TEST(FontDialogStart, TheDialogOpensOnTheFontsStyle)
{
    struct Case {
        const char* family;
        bool bold, italic;
        const char* style;  // as the family names it
        bool openedItalic;
    };
    const Case cases[] = {
        {"DejaVu Sans", false, false, "Book", false},
        {"DejaVu Sans", false, true, "Oblique", true},
        {"DejaVu Sans", true, false, "Bold", false},
        {"DejaVu Sans", true, true, "Bold Oblique", true},
        {"Liberation Sans", false, false, "Regular", false},
        {"Liberation Sans", true, true, "Bold Italic", true},
        // No slanted style: the nearest weight upright.
        {"NanumGothic", false, true, "Regular", false},
        {"NanumGothic", true, true, "Bold", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " bold " << c.bold << " italic " << c.italic);
        QFont font(QString::fromLatin1(c.family));
        font.setPointSize(12);
        font.setBold(c.bold);
        font.setItalic(c.italic);
        QFontDialog dialog;
        dialog.setCurrentFont(FontDialogStart(font));
        const QFont opened = dialog.currentFont();
        EXPECT_EQ(opened.family(), font.family());
        EXPECT_EQ(opened.styleName(), QString::fromLatin1(c.style));
        EXPECT_EQ(opened.bold(), c.bold);
        EXPECT_EQ(opened.italic(), c.openedItalic);
        EXPECT_EQ(opened.pointSize(), 12);
    }
}

}  // namespace
