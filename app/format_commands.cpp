#include "format_commands.h"

#include "selection_rule.h"

#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "drawing/mc_custom_label.h"

namespace {

bool isTextOrWordArt(const TMCGraphic& object)
{
    return IsTextKind(object.ObjectType()) || object.ObjectType() == otWordArt;
}

// An object that keeps brush and pen in one colour gives the pen its brush
// colour, or the brush its pen colour.
void penTakesBrushColor(TMCGraphic& object)
{
    if (!object.MatchBrushColor)
        return;
    TPen pen = object.Pen();
    pen.Color = object.Brush().Color;
    object.SetPen(pen);
}

void brushTakesPenColor(TMCGraphic& object)
{
    if (!object.MatchBrushColor)
        return;
    TBrush brush = object.Brush();
    brush.Color = object.Pen().Color;
    object.SetBrush(brush);
}

}  // namespace

TMCGraphic* FormatCommands::first() const
{
    const auto& selection = designer_.Selection();
    return selection.empty() ? nullptr : selection.front().Object;
}

void FormatCommands::spread(const TMCGraphic& f, int mask, const std::function<void(TMCGraphic&)>& after) const
{
    for (TMCGraphic* object : designer_.ExpandSelection()) {
        if (object == &f)
            continue;
        object->ApplyStyle(f, mask);
        if (after)
            after(*object);
    }
}

void FormatCommands::pushUndo(int code) const
{
    if (PushAttributeUndo)
        PushAttributeUndo(code);
}

void FormatCommands::ApplyFontAttribute(FontPart part, const TFont& shown)
{
    TMCGraphic* f = first();
    if (!f)
        return;
    pushUndo(10);
    if (auto* barcode = dynamic_cast<TMCBarcode*>(f)) {
        applyBarcodeFontAttribute(*barcode, part, shown);
        return;
    }
    auto* label = dynamic_cast<TMCCustomLabel*>(f);
    if (!label || !(IsTextKind(f->ObjectType()) || f->ObjectType() == otWordArt))
        return;
    int mask = 0;
    switch (part) {
    case FontPart::Name:
        label->SetFontName(shown.Name);
        mask = 0x2;
        break;
    case FontPart::Size:
        label->SetFontSize(shown.Size);
        mask = 0x4;
        break;
    case FontPart::Style: {
        constexpr std::uint8_t buttons = TFont::fsBold | TFont::fsItalic | TFont::fsUnderline;
        label->SetFontStyle(static_cast<std::uint8_t>((label->Font().StyleBits & ~buttons) | (shown.StyleBits & buttons)));
        mask = 0x8;
        break;
    }
    }
    spread(*f, mask);
    designer_.SetModified(true);
}

void FormatCommands::applyBarcodeFontAttribute(TMCBarcode& barcode, FontPart part, const TFont& shown)
{
    int mask = 0;
    switch (part) {
    case FontPart::Name:
        barcode.SetFontName(shown.Name);
        mask = 0x1;
        break;
    case FontPart::Size:
        barcode.SetFontSize(shown.Size);
        mask = 0x2;
        break;
    case FontPart::Style: {
        constexpr std::uint8_t buttons = TFont::fsBold | TFont::fsItalic | TFont::fsUnderline;
        barcode.SetFontStyle(static_cast<std::uint8_t>((barcode.Font().StyleBits & ~buttons) | (shown.StyleBits & buttons)));
        mask = 0x4;
        break;
    }
    }
    spread(barcode, mask);
    designer_.SetModified(true);
}

namespace {

// The font of F's kind that the font commands edit.
const TFont* editedFont(const TMCGraphic* f)
{
    if (const auto* label = dynamic_cast<const TMCCustomLabel*>(f))
        return &label->Font();
    if (const auto* barcode = dynamic_cast<const TMCBarcode*>(f))
        return &barcode->Font();
    return nullptr;
}

}  // namespace

TFont FormatCommands::FontToChoose(const TFont& shown) const
{
    TFont font = shown;
    if (const TFont* own = editedFont(first())) {
        font.Color = own->Color;
        font.StyleBits = static_cast<std::uint8_t>(shown.StyleBits | (own->StyleBits & TFont::fsStrikeOut));
    }
    return font;
}

void FormatCommands::ApplyFont(const TFont& font)
{
    TMCGraphic* f = first();
    const TFont* own = editedFont(f);
    if (!own || *own == font)
        return;
    if (auto* label = dynamic_cast<TMCCustomLabel*>(f))
        label->SetFont(font);
    else if (auto* barcode = dynamic_cast<TMCBarcode*>(f))
        barcode->AssignFont(font);
    designer_.SetModified(true);
}

void FormatCommands::ApplyAlignment(TAlignment alignment)
{
    TMCGraphic* f = first();
    if (!f)
        return;
    pushUndo(20);
    auto* label = dynamic_cast<TMCCustomLabel*>(f);
    if (!label || !isTextOrWordArt(*f))
        return;
    label->SetAlignment(alignment);
    spread(*f, 0x20);
    designer_.SetModified(true);
}

void FormatCommands::ApplyLayout(TTextLayout layout)
{
    TMCGraphic* f = first();
    if (!f)
        return;
    pushUndo(30);
    auto* label = dynamic_cast<TMCCustomLabel*>(f);
    if (!label || !IsTextKind(f->ObjectType()))
        return;
    label->SetLayout(layout);
    spread(*f, 0x40);
    designer_.SetModified(true);
}

void FormatCommands::ChangeRowDistance(int tag)
{
    auto* label = dynamic_cast<TMCCustomLabel*>(first());
    if (!label || !IsTextKind(label->ObjectType()))
        return;
    label->SetRowDist(label->RowDist() + tag / 10.0L);
    spread(*label, 0x400);
    designer_.SetModified(true);
}

void FormatCommands::ApplyAutoSize(bool autoSize)
{
    auto* label = dynamic_cast<TMCCustomLabel*>(first());
    if (!label || !IsTextKind(label->ObjectType()))
        return;
    label->SetAutoSize(autoSize);
    label->SetWordWrap(!autoSize);
    designer_.UpdateGrabHandles(*label);
    spread(*label, 0x300, [this](TMCGraphic& object) { designer_.UpdateGrabHandles(object); });
    designer_.SetModified(true);
}

void FormatCommands::ApplyFontColor(TColor color)
{
    TMCGraphic* f = first();
    if (!f)
        return;
    pushUndo(40);
    if (auto* label = dynamic_cast<TMCCustomLabel*>(f); label && isTextOrWordArt(*f)) {
        label->SetFontColor(color);
        spread(*f, 0x10);
    }
    designer_.SetModified(true);
}

std::optional<TColor> FormatCommands::ApplyFillColor(TColor color)
{
    TMCGraphic* f = first();
    if (!f)
        return std::nullopt;
    pushUndo(50);
    std::optional<TColor> penSwatch;
    if (auto* label = dynamic_cast<TMCCustomLabel*>(f); label && isTextOrWordArt(*f)) {
        label->SetTransparent(false);
        label->SetColor(color);
        spread(*f, 0x81);
    } else {
        f->SetBrush({color, bsSolid});
        penTakesBrushColor(*f);
        if (f->MatchBrushColor)
            penSwatch = color;
        spread(*f, 0x3, penTakesBrushColor);
    }
    designer_.SetModified(true);
    return penSwatch;
}

std::optional<TColor> FormatCommands::ApplyLineColor(TColor color)
{
    TMCGraphic* f = first();
    if (!f)
        return std::nullopt;
    pushUndo(60);
    std::optional<TColor> brushSwatch;
    TPen pen = f->Pen();
    pen.Color = color;
    f->SetPen(pen);
    brushTakesPenColor(*f);
    if (f->MatchBrushColor)
        brushSwatch = color;
    spread(*f, 0x4, brushTakesPenColor);
    designer_.SetModified(true);
    return brushSwatch;
}
