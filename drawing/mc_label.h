#pragma once

#include "mc_custom_label.h"

#include <QPointer>

#include <functional>

class TmcMemoBox;

// The text string the user types: in place on the canvas (mode 3), or through
// its property dialog (mode 2).
class TMCLabel : public TMCCustomLabel {
public:
    explicit TMCLabel(TMCGraphicHost& designer);
    ~TMCLabel() override;

    // True while the in-place editor is open.
    bool Editing = false;

    // Mode 1 (just drawn): keep it, true. Mode 2: the property dialog, false.
    // Mode 3: opens the in-place editor on the canvas's editor widget, false.
    bool EditProperties(TEditMode mode) override;
    // The caption as a text box that wraps itself at the printer's
    // resolution; the lines shown on screen are not used.
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;

    // The property dialog belongs to the designer's dialogs, which build on
    // this library; they register it here. Until one is registered, mode 2
    // changes nothing.
    using PropertyDialog = std::function<void(TMCLabel& label)>;
    static void SetPropertyDialog(PropertyDialog dialog);

    // The open in-place editor, or null.
    TmcMemoBox* InPlaceEditor() const;

private:
    void OpenInPlaceEditor();

    QPointer<TmcMemoBox> editor_;
};
