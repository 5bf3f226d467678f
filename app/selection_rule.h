#pragma once

#include "drawing/object_type.h"
#include "drawing/text_block.h"
#include "platform/font.h"
#include "platform/tcolor.h"

#include <optional>
#include <vector>

struct SelectionItem;

// What the main window's commands need to know of a selection: how many
// items, what the first one (F) is, and whether any is a picture.
struct SelectionSummary {
    int Count = 0;
    // F is a single drawing object (not a group); the rest describes it.
    bool FirstIsObject = false;
    bool FirstIsGroup = false;
    TObjectType Kind = otNone;
    bool Locked = false;
    bool AnyImage = false;  // an image or clip art among the items
    bool GifImage = false;  // F is an image holding a GIF picture
    // Text kinds: their font; barcodes: the font of their readable text.
    std::optional<TFont> Font;
    TAlignment Alignment = taLeftJustify;
    TTextLayout Layout = tlTop;
    bool AutoSize = false;
    TColor BackColor = clWhite;  // text kinds' background
    TColor BrushColor = clWhite;
    TColor PenColor = clBlack;
};

// Reads a selection of the canvas as the summary.
SelectionSummary SummarizeSelection(const std::vector<SelectionItem>& selection);

// Where each selection-dependent command, swatch and font control stands.
// Some rules leave a control as it was, so a new state is computed from the
// previous one.
struct SelectionCommands {
    bool Edit = false;  // cut, copy, delete, front, back, save clip file
    bool Properties = false;
    bool LockEnabled = false;
    bool LockChecked = false;
    bool Rotate = false;
    bool Align = false;       // the six align commands
    bool Distribute = false;  // the two distribute commands
    bool Group = false;
    bool Release = false;

    bool FontEnabled = false;  // font command, attributes, name and size boxes
    TFont ShownFont;           // what the font tool bar shows
    bool TextAlignEnabled = false;  // the six alignment and layout commands
    int CheckedAlignment = -1;      // TAlignment ticked, -1 none
    int CheckedLayout = -1;         // TTextLayout ticked, -1 none
    bool RowDistEnabled = false;
    bool AutoSizeEnabled = false;
    bool AutoSizeChecked = false;

    bool FontColorEnabled = false, BrushColorEnabled = false, PenColorEnabled = false;
    TColor FontSwatch = clBlack, BrushSwatch = clWhite, PenSwatch = clBlack;

    bool operator==(const SelectionCommands&) const = default;
};

// The commands after a selection change.
SelectionCommands SelectionRule(const SelectionSummary& selection, SelectionCommands previous);

// Kinds the format commands treat as text: text strings, merge fields and
// user-defined strings.
bool IsTextKind(TObjectType kind);
