#pragma once

#include "drawing/text_block.h"
#include "platform/font.h"
#include "platform/tcolor.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class TMCBarcode;
class TMCGraphic;
class TmcDesigner;

// The format commands of the main window on the canvas's selection: the
// first selected item (F) takes the change, every other selected object
// copies it from F. Each does nothing while nothing is selected or F is a
// group.
class FormatCommands {
public:
    explicit FormatCommands(TmcDesigner& designer) : designer_(designer) {}

    // The canvas's attribute-undo entry point, called with the command's
    // code before the change (10 font, 20 alignment, 30 layout, 40 font
    // colour, 50 fill, 60 line).
    std::function<void(int code)> PushAttributeUndo;

    enum class FontPart { Name, Size, Style };
    // The font tool bar's name box, size box or style buttons changed.
    void ApplyFontAttribute(FontPart part, const TFont& shown);
    // The font the font dialog starts on: the name, size, bold, italic and
    // underline the tool bar shows (`shown`), with F's own colour and
    // strike-out, which the bar does not show.
    TFont FontToChoose(const TFont& shown) const;
    // The font dialog's font, for F alone: a text object's font or a
    // barcode's readable text. F's own font again changes nothing.
    void ApplyFont(const TFont& font);
    void ApplyAlignment(TAlignment alignment);
    void ApplyLayout(TTextLayout layout);
    // Line spacing up or down by tag / 10 millimetres.
    void ChangeRowDistance(int tag);
    void ApplyAutoSize(bool autoSize);

    // The colour commands. The fill and line commands answer the colour the
    // other swatch takes when F matches its brush and pen colours.
    void ApplyFontColor(TColor color);
    std::optional<TColor> ApplyFillColor(TColor color);
    std::optional<TColor> ApplyLineColor(TColor color);

private:
    // F when it is a drawing object.
    TMCGraphic* first() const;
    // Every selected object but F copies F's attribute.
    void spread(const TMCGraphic& f, int mask, const std::function<void(TMCGraphic&)>& after = {}) const;
    void pushUndo(int code) const;
    // A barcode F changes the font of its readable text; the others copy
    // that part of it.
    void applyBarcodeFontAttribute(TMCBarcode& barcode, FontPart part, const TFont& shown);

    TmcDesigner& designer_;
};
