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
    // The chosen colour or font, nothing when cancelled.
    virtual std::optional<TColor> ChooseColor(QWidget* owner, TColor initial) = 0;
    virtual std::optional<TFont> ChooseFont(QWidget* owner, const TFont& initial) = 0;
};

ChoiceDialogProvider& ChoiceDialogs();
// Installs `provider` (not owned); nullptr goes back to the desktop's
// dialogs.
void SetChoiceDialogProvider(ChoiceDialogProvider* provider);

// `font` with its style named as its family names it, to open Qt's font
// dialog on: the dialog looks a font's style up in the family's list by
// name, and the name Qt makes up from the weight and slant is seldom in the
// list ("Bold Italic" where the family has "Bold Oblique", "Normal" where it
// has "Book") and is translated into Korean besides, so the dialog would
// open on another style, and OK would take that. The style named is the
// one of the font's slant nearest its weight (the plainest of equals), or
// the nearest upright one in a family without that slant.
QFont FontDialogStart(QFont font);
