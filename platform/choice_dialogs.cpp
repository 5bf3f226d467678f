/*
 * Backs the colour and font choices with Qt's dialogs, unless SetChoiceDialogProvider has
 * installed another provider. A font choice turns the stored TFont into a QFont and moves it onto
 * a style its family lists (FontDialogStart). It then records what the dialog actually opened on.
 * After acceptance, only the parts the user changed from that are merged back into the stored font
 * (FontFromDialog).
 */
#include "choice_dialogs.h"

#include "modal_dialog.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

#include <cstdlib>
#include <limits>

namespace {

QFont DialogFont(const TFont& font)
{
    QFont result(font.Name);
    result.setPointSize(font.Size);
    result.setBold(font.StyleBits & TFont::fsBold);
    result.setItalic(font.StyleBits & TFont::fsItalic);
    result.setUnderline(font.StyleBits & TFont::fsUnderline);
    result.setStrikeOut(font.StyleBits & TFont::fsStrikeOut);
    return result;
}

std::uint8_t StyleBitsOf(const QFont& font)
{
    return (font.bold() ? TFont::fsBold : 0) | (font.italic() ? TFont::fsItalic : 0) |
           (font.underline() ? TFont::fsUnderline : 0) | (font.strikeOut() ? TFont::fsStrikeOut : 0);
}

class DesktopChoiceDialogs : public ChoiceDialogProvider {
public:
    std::optional<TColor> ChooseColor(QWidget* owner, TColor initial) override
    {
        // An invalid colour is how QColorDialog reports a cancel.
        const QColor chosen = QColorDialog::getColor(platform::toQColor(initial), owner);
        if (!chosen.isValid())
            return std::nullopt;
        return platform::fromQColor(chosen);
    }

    std::optional<TFont> ChooseFont(QWidget* owner, const TFont& initial) override
    {
        QFontDialog dialog(owner);
        dialog.setObjectName(QStringLiteral("FontDialog"));
        // Qt's own dialog, whose lists the font it opens on is read from.
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        dialog.setCurrentFont(FontDialogStart(DialogFont(initial)));
        // Read after setCurrentFont, so this is what the dialog shows, which may differ from
        // initial; FontFromDialog compares against it to tell a real change from the dialog's own
        // substitution.
        const QFont opened = dialog.currentFont();
        if (RunModal(dialog) != QDialog::Accepted)
            return std::nullopt;
        return FontFromDialog(initial, opened, dialog.selectedFont());
    }
};

DesktopChoiceDialogs desktopDialogs;
ChoiceDialogProvider* installed = nullptr;

}  // namespace

ChoiceDialogProvider& ChoiceDialogs()
{
    return installed ? *installed : desktopDialogs;
}

void SetChoiceDialogProvider(ChoiceDialogProvider* provider)
{
    installed = provider;
}

QFont FontDialogStart(QFont font)
{
    // The stored name is replaced by the family Qt actually resolved for it.
    font.setFamily(QFontInfo(font).family());
    QString nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(font.family())) {
        const QFont candidate = QFontDatabase::font(font.family(), style, font.pointSize());
        // A family without the slant offers the nearest weight upright.
        const int distance =
            std::abs(candidate.weight() - font.weight()) + (candidate.italic() != font.italic() ? 1000 : 0);
        // Among equal distances the shorter style name is taken as the plainer one.
        if (distance < nearestDistance || (distance == nearestDistance && style.size() < nearest.size())) {
            nearest = style;
            nearestDistance = distance;
        }
    }
    // A family with no listed styles keeps the font as it came.
    if (!nearest.isEmpty())
        font.setStyleName(nearest);
    return font;
}

TFont FontFromDialog(const TFont& stored, const QFont& opened, const QFont& chosen)
{
    TFont font = stored;
    if (chosen.family() != opened.family())
        font.Name = chosen.family();
    // pointSize() is -1 for a pixel-sized font, which leaves the stored size alone.
    if (chosen.pointSize() > 0 && chosen.pointSize() != opened.pointSize())
        font.Size = chosen.pointSize();
    const std::uint8_t openedBits = StyleBitsOf(opened);
    const std::uint8_t chosenBits = StyleBitsOf(chosen);
    // Weight and slant are one pick in the dialog's style list.
    const std::uint8_t parts[] = {TFont::fsBold | TFont::fsItalic, TFont::fsUnderline, TFont::fsStrikeOut};
    for (const std::uint8_t part : parts) {
        // Each group is compared on its own. If the dialog opened on Bold and the user picked Bold
        // Italic, both bold and italic come from chosen, and underline stays as stored.
        if ((chosenBits & part) != (openedBits & part))
            font.StyleBits = static_cast<std::uint8_t>((font.StyleBits & ~part) | (chosenBits & part));
    }
    return font;
}
