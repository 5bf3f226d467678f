#pragma once

// Test-only: fonts of every kind a design stores, and the font dialog
// worked by a scripted user: accepted as it opened, or after a change.

#include "tests/support/scripted_modals.h"

#include "platform/font.h"

#include <QFont>
#include <QFontDialog>

#include <functional>
#include <vector>

// What a design holds: Windows names the programs draw with installed
// stand-ins (a new text's 굴림, a new barcode's Arial), installed families in
// each of their styles, a family without a slanted face, and a name that no
// installed face has.
inline const std::vector<TFont>& StoredFonts()
{
    static const std::vector<TFont> fonts{
        {QStringLiteral("굴림"), 10, clWindowText, 0},
        {QStringLiteral("굴림"), 9, 0x0000FF, TFont::fsBold},
        {QStringLiteral("돋움체"), 11, clBlack, TFont::fsItalic | TFont::fsUnderline},
        {QStringLiteral("Arial"), 10, clBlack, 0},
        {QStringLiteral("Arial"), 12, 0x008000, TFont::fsBold | TFont::fsItalic},
        {QStringLiteral("DejaVu Sans"), 10, clBlack, 0},
        {QStringLiteral("DejaVu Sans"), 16, clBlack, TFont::fsItalic},
        {QStringLiteral("DejaVu Sans"), 8, clBlack, TFont::fsBold},
        {QStringLiteral("DejaVu Sans"), 20, clBlack, TFont::fsBold | TFont::fsItalic | TFont::fsStrikeOut},
        {QStringLiteral("Liberation Serif"), 14, clBlack, TFont::fsItalic},
        {QStringLiteral("NanumGothic"), 10, clBlack, TFont::fsItalic},
        {QStringLiteral("NanumGothic"), 24, clBlack, TFont::fsBold | TFont::fsItalic},
        {QStringLiteral("HY견고딕"), 18, clBlack, TFont::fsBold},
    };
    return fonts;
}

// The font dialog's user: changes the font the dialog shows (nothing
// without `change`), then presses OK.
inline void ScriptFontDialog(ScriptedModals& modals, std::function<void(QFont&)> change = {})
{
    modals.Scripts[QStringLiteral("FontDialog")] = [change](QDialog& shown) {
        auto& dialog = static_cast<QFontDialog&>(shown);
        if (change) {
            QFont font = dialog.currentFont();
            change(font);
            dialog.setCurrentFont(font);
        }
        dialog.accept();
    };
}

// A change a user makes in the font dialog: another family in its bold
// style, at 15 points.
inline void PickAnotherFont(QFont& font)
{
    font.setFamily(QStringLiteral("Liberation Serif"));
    font.setStyleName(QStringLiteral("Bold"));
    font.setPointSize(15);
}

// The font a design stores after that change to the first of StoredFonts.
inline TFont AnotherFontPicked()
{
    return {QStringLiteral("Liberation Serif"), 15, StoredFonts().front().Color, TFont::fsBold};
}
