// Opening a design file of the older 5.0 program as the design.

#include "design_document.h"

#include "design_lines.h"
#include "legacy_design_import.h"
#include "object_factory.h"
#include "record_mapping.h"

#include "platform/message_helpers.h"

// Returns false only when the import throws, after showing its message, and the design is then
// left as it was; otherwise the design is replaced by the imported content and the user is told
// what the import could not keep.
bool TmcDesign::openLegacyDesign(const QByteArray& bytes, QWidget* owner)
{
    // The import creates objects through this design's own factory, so a fresh record carries the
    // values a new object of that kind starts with.
    const LegacyObjectFactory factory{
        [this](TObjectType kind) { return RecordOf(*Factory().CreateObject(kind)); },
        [this](DesignContent& content, const ObjectRecord& record) -> TMCGraphic& {
            Factory().AttachNewObjects = true;
            return Adopt(content, ObjectFromRecord(Factory(), record));
        },
    };
    LegacyDesign imported;
    try {
        imported = ImportOldDesignFile(bytes, factory);
    } catch (const LegacyDesignError& error) {
        ShowErrorBox(owner, error.Message());
        return false;
    }
    // A forced document mode overrides the mode read from the file.
    if (ForcedMode != TDocumentMode::None)
        imported.Content.DocumentMode = ForcedMode;
    // Object pointers are gathered before the content is moved into the design, so ShowObjects can
    // be given them afterwards.
    std::vector<TMCGraphic*> objects;
    for (const auto& object : imported.Content.Objects) {
        // Every imported object goes on layer 10001, the same value LoadLayer takes below.
        object->LayerId = 10001;
        objects.push_back(object.get());
    }

    Replace(std::move(imported.Content));
    ClearUndo();
    CurrentLabel = 1;
    LoadLayer = 10001;
    SetSheet(SheetInfo, Landscape, imported.MakerName, imported.TypeName, imported.ProductCode);
    ShowObjects(objects);
    SetModified(false);
    QStringList told;  // what the user is told, a paragraph each
    if (!imported.Complete)
        told << QStringLiteral("디자인 파일의 일부만 읽었습니다. 읽은 부분까지 열었습니다.\n") + imported.StopReason;
    if (!imported.Adjusted.isEmpty())
        told << NamedItems(QStringLiteral("지금의 디자인 파일에 담을 수 없는 값을 담을 수 있는 만큼으로 바꾸었습니다."),
                           imported.Adjusted);
    if (!imported.LinesLeftOut.isEmpty())
        told << LinesLeftOutNotice(imported.LinesLeftOut, imported.LinesKept);
    // A box is shown only when there is something to report, with one paragraph per kind of
    // notice, separated by blank lines.
    if (!told.isEmpty())
        ShowInfoBox(owner, told.join(QStringLiteral("\n\n")));
    return true;
}
