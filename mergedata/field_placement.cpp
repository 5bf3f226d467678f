/*
 * Computes where merge fields go on a label and which placement buttons are enabled, without
 * touching widgets. PlacedFieldBounds reads the canvas's objects into PlacedBox values and finds
 * the chain end with ChainEnd. On a rectangular label it tests that point with NextPlacementPoint;
 * on an elliptical one it hands the chain's top to FitOnRoundLabel. PlaceableFields and
 * PlacementButtonState depend only on their arguments.
 */
#include "field_placement.h"

#include "drawing/member_columns.h"

namespace {

// The point under the chain, before it is tested against the label.
PlacementPoint ChainEnd(const std::vector<PlacedBox>& objectsInCanvasOrder)
{
    PlacementPoint point;
    // The comparison is strict, so an object whose top is at or above the running bottom does not
    // move the point. Example: boxes at top 1 with height 10, then top 12 with height 5, give a
    // bottom of 17, and then 18 after the 1 mm gap.
    for (const PlacedBox& box : objectsInCanvasOrder) {
        if (box.Top > point.Top) {
            point.Left = box.Left;
            point.Top = box.Top + box.Height;
        }
    }
    // A bottom of 0 means no object extended the chain, which includes an empty canvas, so the
    // first field goes at 1, 1.
    if (point.Top == 0) {
        point.Left = 1.0L;
        point.Top = 1.0L;
    } else {
        point.Top += 1.0L;
    }
    return point;
}

std::vector<PlacedBox> PlacedBoxes(const TmcDesigner& canvas)
{
    std::vector<PlacedBox> boxes;
    for (int i = 0; i < canvas.GetObjectCount(); ++i) {
        const TMCGraphic& object = canvas.Object(i);
        boxes.push_back({object.LeftMM(), object.TopMM(), object.HeightMM()});
    }
    return boxes;
}

}  // namespace

PlacementPoint NextPlacementPoint(const std::vector<PlacedBox>& objectsInCanvasOrder, long double labelWidth,
                                  long double labelHeight)
{
    const PlacementPoint point = ChainEnd(objectsInCanvasOrder);
    if (point.Left > labelWidth || point.Top > labelHeight)
        return {};
    return point;
}

MMSize PlacedFieldSize(TObjectType kind, const QString& fieldName)
{
    const MMSize size = TmcDesigner::DefaultObjectSize(kind);
    if (fieldName.contains(QStringLiteral("주소")))
        return {size.Width * 3, size.Height * 2};
    return size;
}

std::optional<LabelBox> PlacedFieldBounds(const TmcDesigner& canvas, TObjectType kind, const QString& fieldName)
{
    const MMSize size = PlacedFieldSize(kind, fieldName);
    const std::vector<PlacedBox> placed = PlacedBoxes(canvas);
    const LabelShape label = canvas.Sheet().Shape();
    // An elliptical label gets ChainEnd's top, which already includes the 1 mm gap, and skips the
    // corner test that NextPlacementPoint makes.
    if (label.Style == stEllipse)
        return FitOnRoundLabel(label, size.Width, size.Height, ChainEnd(placed).Top, 1.0L);
    const PlacementPoint point = NextPlacementPoint(placed, canvas.GetLabelWidth(), canvas.GetLabelHeight());
    if (!point.HasRoom())
        return std::nullopt;
    return LabelBox{point.Left, point.Top, size.Width, size.Height};
}

QStringList PlaceableFields(const QStringList& columns, const QString& dataKind)
{
    QStringList fields;
    const bool addressBook = dataKind == QLatin1String("DM_ADDRESS");
    for (const QString& column : columns) {
        const bool offered = addressBook ? column.startsWith(QStringLiteral("발송")) || column == QStringLiteral("존칭")
                                         : !IsBookkeepingColumn(column);
        if (offered)
            fields << column;
    }
    return fields;
}

PlacementButtons PlacementButtonState(int listEntries, bool entrySelected, int placedObjects, int selectedObjects)
{
    PlacementButtons buttons;
    buttons.AddField = entrySelected;
    buttons.AddAll = listEntries > 0;
    buttons.RemoveField = selectedObjects > 0;
    buttons.RemoveAll = placedObjects > 0;
    buttons.Apply = placedObjects > 0;
    return buttons;
}
