#include "choice_dialogs.h"

#include <QColorDialog>
#include <QFontDialog>

namespace {

class DesktopChoiceDialogs : public ChoiceDialogProvider {
public:
    std::optional<TColor> ChooseColor(QWidget* owner, TColor initial) override
    {
        const QColor chosen = QColorDialog::getColor(platform::toQColor(initial), owner);
        if (!chosen.isValid())
            return std::nullopt;
        return platform::fromQColor(chosen);
    }

    std::optional<TFont> ChooseFont(QWidget* owner, const TFont& initial) override
    {
        QFont start(initial.Name);
        start.setPointSize(initial.Size);
        start.setBold(initial.StyleBits & TFont::fsBold);
        start.setItalic(initial.StyleBits & TFont::fsItalic);
        start.setUnderline(initial.StyleBits & TFont::fsUnderline);
        start.setStrikeOut(initial.StyleBits & TFont::fsStrikeOut);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, start, owner);
        if (!ok)
            return std::nullopt;
        TFont font = initial;
        font.Name = chosen.family();
        font.Size = chosen.pointSize();
        font.StyleBits = (chosen.bold() ? TFont::fsBold : 0) | (chosen.italic() ? TFont::fsItalic : 0) |
                         (chosen.underline() ? TFont::fsUnderline : 0) | (chosen.strikeOut() ? TFont::fsStrikeOut : 0);
        return font;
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
