#pragma once

#include "drawing/text_block.h"

#include "platform/font.h"
#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// What an undo step takes back: an object was created; objects are about to
// be deleted (their snapshot); objects are about to move or change size
// (their geometry); text or colour attributes are about to change.
enum class TUndoKind : std::uint8_t { Creation = 0, Snapshot = 1, Geometry = 2, Attribute = 3 };

// The attribute codes of the format commands: which values an attribute
// step saves.
enum TUndoAttribute : int {
    uaFont = 10,         // text objects: the whole font
    uaAlignment = 20,    // text objects
    uaLayout = 30,       // text objects
    uaFontColor = 40,    // text objects
    uaFill = 50,         // text objects: opacity and background; others as uaLine
    uaLine = 60,         // every object: brush and pen colour
};

// One object's part of an undo step. Objects are named by their instance id,
// never by address: a step may outlive the object it names (a newer step
// freed it, or another design took the canvas), and then it names nothing.
struct TUndoInfo {
    std::uint64_t Target = 0;

    // Snapshot: the objects as an object stream, and the instance ids they
    // had, in the stream's order. Restored objects take these ids back, so
    // older steps act on them.
    QByteArray Snapshot;
    std::vector<std::uint64_t> SnapshotObjects;

    // Geometry: the millimetres exactly as the object held them.
    long double Left = 0, Top = 0, Width = 0, Height = 0;

    // Attribute: the code and the values it covers.
    int Code = 0;
    TFont Font;  // its colour is the font colour
    bool Transparent = true;
    TColor Color = clWhite;  // a text object's background
    TAlignment Alignment = taLeftJustify;
    TTextLayout Layout = tlTop;
    // The whole brush: a fill turns the brush solid, and undo takes that
    // back too.
    TBrush Brush;
    TColor PenColor = clBlack;
};

struct TUndoList {
    TUndoKind Kind = TUndoKind::Creation;
    std::vector<TUndoInfo> Entries;
};
