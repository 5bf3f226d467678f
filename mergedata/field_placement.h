#pragma once

#include "designer/mc_designer.h"
#include "drawing/object_type.h"
#include "drawing/round_label_fit.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The rules of the field placement window, apart from its widgets.

// Where the next placed field goes, millimetres on the label; (0, 0) when
// there is no room left.
struct PlacementPoint {
    long double Left = 0;
    long double Top = 0;
    bool HasRoom() const { return Left != 0 || Top != 0; }
};

// The top edge and height of a placed object, and its left edge.
struct PlacedBox {
    long double Left = 0;
    long double Top = 0;
    long double Height = 0;
};

// The point under the chain of placed objects: walking them in their
// canvas order, each object whose top lies below the running bottom
// extends the chain, and the next field goes 1 mm under the chain's last
// object at its left edge; the first field goes at 1, 1. Only the corner
// is tested against the label: past its width or height there is no room.
PlacementPoint NextPlacementPoint(const std::vector<PlacedBox>& objectsInCanvasOrder, long double labelWidth,
                                  long double labelHeight);

// A placed field's size: the kind's default, three times as wide and twice
// as high for a field whose name holds "주소", as addresses run long.
MMSize PlacedFieldSize(TObjectType kind, const QString& fieldName);

// Where the next field of the kind goes on the canvas's label, or none when
// there is no room. On a rectangular label it is the next placement point
// at the field's size. A round label would hide a field at that point, out
// in the corner of the label's square: there the field goes centred inside
// the circle, clear of the hole, at the first row from the chain's next top
// down that holds it, narrowed to that row when it is wider.
std::optional<LabelBox> PlacedFieldBounds(const TmcDesigner& canvas, TObjectType kind, const QString& fieldName);

// The fields offered for placement, in column order: of an address book
// ("DM_ADDRESS") the sending fields (named "발송...") and 존칭, of other data
// every field but the bookkeeping ones.
QStringList PlaceableFields(const QStringList& columns, const QString& dataKind);

// Which of the window's buttons are enabled.
struct PlacementButtons {
    bool AddField = false;     // ">"
    bool AddAll = false;       // ">>"
    bool RemoveField = false;  // "<"
    bool RemoveAll = false;    // "<<"
    bool Apply = false;        // "확인"
    bool operator==(const PlacementButtons&) const = default;
};
PlacementButtons PlacementButtonState(int listEntries, bool entrySelected, int placedObjects, int selectedObjects);
