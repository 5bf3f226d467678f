// The font dialogs open on the face that draws the font they are given, in
// its own style, also under Qt's Korean texts, which every program (and
// these tests) load: Qt's own guess of the style's name is translated and
// seldom the family's. What the dialog hands back keeps every part of the
// stored font that the user left as the dialog showed it.

#include "tests/qt_printers.h"
#include "tests/support/font_dialog_script.h"
#include "tests/support/scripted_modals.h"

#include "platform/choice_dialogs.h"

#include <QFontDialog>

#include <gtest/gtest.h>

namespace {

TEST(FontDialogStart, TheDialogOpensOnTheFontsStyle)
{
    struct Case {
        const char* family;
        bool bold, italic;
        const char* face;   // the installed family that draws it
        const char* style;  // as that family names it
        bool openedItalic;
    };
    const Case cases[] = {
        {"DejaVu Sans", false, false, "DejaVu Sans", "Book", false},
        {"DejaVu Sans", false, true, "DejaVu Sans", "Oblique", true},
        {"DejaVu Sans", true, false, "DejaVu Sans", "Bold", false},
        {"DejaVu Sans", true, true, "DejaVu Sans", "Bold Oblique", true},
        {"Liberation Sans", false, false, "Liberation Sans", "Regular", false},
        {"Liberation Sans", true, true, "Liberation Sans", "Bold Italic", true},
        // No slanted style: the nearest weight upright.
        {"NanumGothic", false, true, "NanumGothic", "Regular", false},
        {"NanumGothic", true, true, "NanumGothic", "Bold", false},
        // Windows names open on their stand-ins, not on the list's first
        // family or on "Sans Serif".
        {"굴림", false, false, "NanumGothic", "Regular", false},
        {"굴림", true, false, "NanumGothic", "Bold", false},
        {"Arial", false, false, "Liberation Sans", "Regular", false},
        {"Arial", true, true, "Liberation Sans", "Bold Italic", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " bold " << c.bold << " italic " << c.italic);
        QFont font(QString::fromUtf8(c.family));
        font.setPointSize(12);
        font.setBold(c.bold);
        font.setItalic(c.italic);
        QFontDialog dialog;
        dialog.setCurrentFont(FontDialogStart(font));
        const QFont opened = dialog.currentFont();
        EXPECT_EQ(opened.family(), QString::fromLatin1(c.face));
        EXPECT_EQ(opened.styleName(), QString::fromLatin1(c.style));
        EXPECT_EQ(opened.bold(), c.bold);
        EXPECT_EQ(opened.italic(), c.openedItalic);
        EXPECT_EQ(opened.pointSize(), 12);
    }
}

// OK on the dialog as it opened gives back the stored font to the letter,
// whatever face the dialog showed for it; Cancel gives back nothing.
TEST(FontDialogChoice, OkOnTheDialogAsItOpenedGivesBackTheStoredFont)
{
    ScriptedModals modals;
    for (const TFont& stored : StoredFonts()) {
        SCOPED_TRACE(testing::Message() << stored.Name.toStdString() << ' ' << stored.Size << " style "
                                        << int(stored.StyleBits));
        QFont opened;
        modals.Scripts[QStringLiteral("FontDialog")] = [&](QDialog& shown) {
            opened = static_cast<QFontDialog&>(shown).currentFont();
            shown.accept();
        };
        const std::optional<TFont> chosen = ChoiceDialogs().ChooseFont(nullptr, stored);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, stored);
        EXPECT_NE(opened.family(), QStringLiteral("Sans Serif"));
        EXPECT_EQ(opened.pointSize(), stored.Size);

        modals.Scripts.clear();
        EXPECT_EQ(ChoiceDialogs().ChooseFont(nullptr, stored), std::nullopt);
    }
    EXPECT_EQ(modals.Shown.size(), static_cast<qsizetype>(2 * StoredFonts().size()));
}

// What the user changes is stored as changed; the parts left alone keep
// the stored name, size and style.
TEST(FontDialogChoice, WhatTheUserChangesIsStored)
{
    struct Case {
        const char* what;
        TFont stored;
        std::function<void(QFont&)> change;
        TFont expected;
    };
    const QString gulim = QStringLiteral("굴림");
    const QString nanum = QStringLiteral("NanumGothic");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    constexpr std::uint8_t boldItalic = TFont::fsBold | TFont::fsItalic;
    const Case cases[] = {
        {"size", {gulim, 10, 0xFF, boldItalic}, [](QFont& f) { f.setPointSize(14); }, {gulim, 14, 0xFF, boldItalic}},
        {"family", {gulim, 10, 0xFF, TFont::fsUnderline}, [&](QFont& f) { f.setFamily(serif); },
         {serif, 10, 0xFF, TFont::fsUnderline}},
        {"family and style", {gulim, 10, 0, 0}, PickAnotherFont, {serif, 15, 0, TFont::fsBold}},
        {"upright style in a family without a slant", {nanum, 12, 0, TFont::fsItalic},
         [](QFont& f) { f.setStyleName(QStringLiteral("Bold")); }, {nanum, 12, 0, TFont::fsBold}},
        {"slanted style", {dejaVu, 12, 0, TFont::fsBold}, [](QFont& f) { f.setStyleName(QStringLiteral("Oblique")); },
         {dejaVu, 12, 0, TFont::fsItalic}},
        {"underline", {QStringLiteral("Arial"), 9, 0, TFont::fsItalic}, [](QFont& f) { f.setUnderline(true); },
         {QStringLiteral("Arial"), 9, 0, TFont::fsItalic | TFont::fsUnderline}},
        {"strike-out off", {nanum, 24, 0, boldItalic | TFont::fsStrikeOut}, [](QFont& f) { f.setStrikeOut(false); },
         {nanum, 24, 0, boldItalic}},
    };
    ScriptedModals modals;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptFontDialog(modals, c.change);
        EXPECT_EQ(ChoiceDialogs().ChooseFont(nullptr, c.stored), c.expected);
    }
}

}  // namespace
