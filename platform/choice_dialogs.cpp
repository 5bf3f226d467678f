#include "choice_dialogs.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>

#include <cstdlib>
#include <limits>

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
        const QFont chosen = QFontDialog::getFont(&ok, FontDialogStart(start), owner);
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

QFont FontDialogStart(QFont font)
{
    QString nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(font.family())) {
        const QFont candidate = QFontDatabase::font(font.family(), style, font.pointSize());
        // A family without the slant offers the nearest weight upright.
        const int distance =
            std::abs(candidate.weight() - font.weight()) + (candidate.italic() != font.italic() ? 1000 : 0);
        if (distance < nearestDistance || (distance == nearestDistance && style.size() < nearest.size())) {
            nearest = style;
            nearestDistance = distance;
        }
    }
    if (!nearest.isEmpty())
        font.setStyleName(nearest);
    return font;
}
