#include "field_placement.h"

#include "drawing/member_columns.h"

PlacementPoint NextPlacementPoint(const std::vector<PlacedBox>& objectsInCanvasOrder, long double labelWidth,
                                  long double labelHeight)
{
    PlacementPoint point;
    for (const PlacedBox& box : objectsInCanvasOrder) {
        if (box.Top > point.Top) {
            point.Left = box.Left;
            point.Top = box.Top + box.Height;
        }
    }
    if (point.Top == 0) {
        point.Left = 1.0L;
        point.Top = 1.0L;
    } else {
        point.Top += 1.0L;
    }
    if (point.Left > labelWidth || point.Top > labelHeight)
        return {};
    return point;
}

PlacementPoint NextPlacementPoint(const TmcDesigner& canvas)
{
    std::vector<PlacedBox> boxes;
    for (int i = 0; i < canvas.GetObjectCount(); ++i) {
        const TMCGraphic& object = canvas.Object(i);
        boxes.push_back({object.LeftMM(), object.TopMM(), object.HeightMM()});
    }
    return NextPlacementPoint(boxes, canvas.GetLabelWidth(), canvas.GetLabelHeight());
}

MMSize PlacedFieldSize(TObjectType kind, const QString& fieldName)
{
    const MMSize size = TmcDesigner::DefaultObjectSize(kind);
    if (fieldName.contains(QStringLiteral("주소")))
        return {size.Width * 3, size.Height * 2};
    return size;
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
