#pragma once

#include "font.h"
#include "tcolor.h"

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
