#pragma once

#include "font.h"
#include "tcolor.h"

#include <QFont>

#include <optional>

class QWidget;

// The colour and font dialogs of the windows. They go through one provider,
// which tests replace with a scripted one so that no test waits on a modal
// dialog.
class ChoiceDialogProvider {
public:
    virtual ~ChoiceDialogProvider() = default;
    // The chosen colour or font, nothing when cancelled. The font dialog
    // runs as the modal dialog "FontDialog".
    virtual std::optional<TColor> ChooseColor(QWidget* owner, TColor initial) = 0;
    virtual std::optional<TFont> ChooseFont(QWidget* owner, const TFont& initial) = 0;
};

ChoiceDialogProvider& ChoiceDialogs();
// Installs `provider` (not owned); nullptr goes back to the desktop's
// dialogs.
void SetChoiceDialogProvider(ChoiceDialogProvider* provider);

// `font` as Qt's font dialog is to open on it: in the installed face that
// draws it (a stored name such as 굴림 or Arial is not in the dialog's
// list), its style named as that family names it. The dialog looks a
// font's style up in the family's list by name, and the name Qt makes up
// from the weight and slant is seldom in the list ("Bold Italic" where the
// family has "Bold Oblique", "Normal" where it has "Book") and is
// translated into Korean besides, so the dialog would open on another
// style. The style named is the one of the font's slant nearest its weight
// (the plainest of equals), or the nearest upright one in a family without
// that slant.
QFont FontDialogStart(QFont font);

// What a font dialog that opened on `opened` for the `stored` font hands
// back as `chosen`: each part the user left as the dialog showed it (the
// family, the size, the style, underline, strike-out) stays as `stored`
// has it, since the dialog can show neither a name it does not list nor
// a slant the family lacks; the parts the user changed are the dialog's.
// Left untouched, the dialog gives back `stored` exactly.
TFont FontFromDialog(const TFont& stored, const QFont& opened, const QFont& chosen);
