/*
 * Turns a canvas selection into a summary of its count and first item, then derives from that
 * summary where every selection-dependent command, swatch and font control stands. SelectionRule
 * reads only the summary, so it runs without a canvas. Controls that no rule touches keep their
 * previous state, so callers pass the last result back in.
 */
#include "selection_rule.h"

#include "designer/groups.h"
#include "designer/mc_barcode.h"
#include "drawing/mc_custom_label.h"
#include "drawing/mc_graphic.h"
#include "drawing/mc_image.h"

bool IsTextKind(TObjectType kind)
{
    return kind == otLabel || kind == otData || kind == otFxLabel;
}

// Count covers every item, groups included; AnyImage looks at the objects of every item, not only
// the first.
SelectionSummary SummarizeSelection(const std::vector<SelectionItem>& selection)
{
    SelectionSummary summary;
    summary.Count = static_cast<int>(selection.size());
    for (const SelectionItem& item : selection) {
        for (const TMCGraphic* object : item.Objects())
            summary.AnyImage |= object->ObjectType() == otImage || object->ObjectType() == otClipArt;
    }
    if (selection.empty())
        return summary;
    const SelectionItem& first = selection.front();
    summary.FirstIsGroup = first.Group != nullptr;
    // A first group stops here: FirstIsObject stays false and Kind stays otNone.
    if (!first.Object)
        return summary;
    const TMCGraphic& f = *first.Object;
    summary.FirstIsObject = true;
    summary.Kind = f.ObjectType();
    summary.Locked = f.Locked;
    summary.BrushColor = f.Brush().Color;
    summary.PenColor = f.Pen().Color;
    // Labels give the text attributes, barcodes only a font, images the GIF flag; other kinds
    // leave Font empty.
    if (const auto* label = dynamic_cast<const TMCCustomLabel*>(&f)) {
        summary.Font = label->Font();
        summary.Alignment = label->Alignment();
        summary.Layout = label->Layout();
        summary.AutoSize = label->AutoSize();
        summary.BackColor = label->Color();
    } else if (const auto* barcode = dynamic_cast<const TMCBarcode*>(&f)) {
        summary.Font = barcode->Font();
    } else if (const auto* image = dynamic_cast<const TMCImage*>(&f)) {
        summary.GifImage = image->Picture().Kind() == gkGif;
    }
    return summary;
}

SelectionCommands SelectionRule(const SelectionSummary& s, SelectionCommands c)
{
    const int n = s.Count;
    c.Edit = n > 0;
    c.Properties = n >= 1 && s.FirstIsObject;
    c.LockEnabled = n >= 1;
    // Without a first object LockChecked keeps its previous state.
    if (n >= 1 && s.FirstIsObject)
        c.LockChecked = s.Locked;
    c.Rotate = s.AnyImage;
    c.Align = n > 1;
    c.Distribute = n > 2;

    if (n > 0 && s.FirstIsObject) {
        // A first image or clip art overrides AnyImage: clip art rotates, an image only when it
        // holds no GIF. A GIF image first and clip art second gives Rotate false.
        if (s.Kind == otImage || s.Kind == otClipArt)
            c.Rotate = !(s.Kind == otImage && s.GifImage);

        // Colours the kind has.
        if (IsTextKind(s.Kind)) {
            c.BrushSwatch = s.BackColor;
            c.BrushColorEnabled = true;
        } else if (s.Kind == otLine || s.Kind == otArrow) {
            c.PenSwatch = s.PenColor;
            c.PenColorEnabled = true;
        } else if (s.Kind == otRect || s.Kind == otRoundRect || s.Kind == otEllipse || s.Kind == otTable) {
            c.BrushSwatch = s.BrushColor;
            c.PenSwatch = s.PenColor;
            c.BrushColorEnabled = c.PenColorEnabled = true;
        }

        const bool fontKind = IsTextKind(s.Kind) || s.Kind == otWordArt || s.Kind == otBarcode;
        if (fontKind && s.Font) {
            c.ShownFont = *s.Font;
            // AutoSizeEnabled is decided only when the font controls switch on; while they stay on
            // it keeps its value.
            if (!c.FontEnabled) {
                c.FontEnabled = true;
                c.AutoSizeEnabled = s.Kind != otWordArt;
            }
            if (IsTextKind(s.Kind)) {
                c.TextAlignEnabled = true;
                c.CheckedAlignment = s.Alignment;
                c.CheckedLayout = s.Layout;
                c.RowDistEnabled = true;
                c.AutoSizeChecked = s.AutoSize;
            }
            if (IsTextKind(s.Kind) || s.Kind == otWordArt) {
                c.FontSwatch = s.Font->Color;
                c.FontColorEnabled = true;
            }
        }
    } else {
        // The font controls are switched off only if they were on; otherwise alignment, layout,
        // row distance and auto-size stay as they were.
        if (c.FontEnabled) {
            c.FontEnabled = false;
            c.TextAlignEnabled = false;
            c.AutoSizeEnabled = false;
            c.RowDistEnabled = false;
        }
        c.FontColorEnabled = c.BrushColorEnabled = c.PenColorEnabled = false;
    }

    c.Group = n > 1;
    // Exactly one item, and it is a group.
    c.Release = n == 1 && s.FirstIsGroup;
    return c;
}
