// Object streams: the serial form of the design, the selection, clip files
// and the in-memory clipboard.

#include "design_document.h"
#include "mc_designer.h"

#include "object_factory.h"

#include "object_records.h"
#include "record_mapping.h"
#include "stored_file.h"

#include "platform/message_helpers.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

// A group record lists nested groups before their container: every parent
// named must come later in the same record, and no id twice. That also
// rules out parent cycles.
void checkGroupRecord(const std::vector<GroupPair>& pairs, std::set<std::int32_t>& idsSeen)
{
    std::unordered_map<std::int32_t, std::size_t> positionOf;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const GroupPair& pair = pairs[i];
        if (pair.Id == 0 || !idsSeen.insert(pair.Id).second)
            throw RecordFormatError(QStringLiteral("그룹 번호 %1: 0이거나 이미 쓰인 번호입니다").arg(pair.Id));
        positionOf.emplace(pair.Id, i);
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const GroupPair& pair = pairs[i];
        if (pair.ParentId == 0)
            continue;
        const auto parent = positionOf.find(pair.ParentId);
        if (parent == positionOf.end() || parent->second <= i)
            throw RecordFormatError(
                QStringLiteral("그룹 %1: 상위 그룹 %2이(가) 뒤에 없습니다").arg(pair.Id).arg(pair.ParentId));
    }
}

}  // namespace

const QString& NewerStreamQuestion()
{
    static const QString question = QStringLiteral(
        "더 최신 버젼으로 만들어진 Design 파일입니다.\r\n계속하시면 예기치 못한 치명적인 오류가 발생할 수 "
        "있습니다.\r\n계속하시겠습니까?");
    return question;
}

// Reads the records of an object stream after its version word. Reading
// stops at the end, or at the first group record when `objectsOnly`.
ParsedObjectStream ReadObjectStreamBody(platform::BinaryReader& reader, int streamVersion, bool objectsOnly)
{
    ParsedObjectStream parsed;
    std::set<std::int32_t> groupIds;
    while (!reader.atEnd()) {
        const std::uint8_t tag = reader.readByte();
        if (IsObjectRecordTag(tag)) {
            parsed.Objects.push_back(ReadDesignObjectRecord(reader, tag, streamVersion));
        } else if (tag == otGroupInfo) {
            if (objectsOnly)
                break;
            parsed.Groups.push_back(ReadGroupRecord(reader));
            checkGroupRecord(parsed.Groups.back(), groupIds);
        }
        // Any other tag is passed over as that single byte.
    }
    return parsed;
}

void TmcDesign::writeObjects(QIODevice& stream, const std::vector<TMCGraphic*>& objects,
                               const std::vector<TGroupInfo*>& topGroups) const
{
    platform::BinaryWriter writer(stream);
    writer.writeInt16(CurrentStreamVersion);
    for (const TMCGraphic* object : objects)
        WriteObjectRecord(writer, RecordOf(*object));
    for (const TGroupInfo* group : topGroups) {
        std::vector<GroupPair> pairs;
        for (const TGroupInfo* nested : group->GetNestedGroups())
            pairs.push_back({nested->Id, nested->ParentId});
        pairs.push_back({group->Id, group->ParentId});
        writer.writeByte(otGroupInfo);
        WriteGroupRecord(writer, pairs);
    }
}

void TmcDesign::WriteAllObjects(QIODevice& stream) const
{
    std::vector<TMCGraphic*> objects;
    for (const auto& object : Objects)
        objects.push_back(object.get());
    const TGroups& groups = Groups;
    std::vector<TGroupInfo*> topGroups;
    for (int i = 0; i < groups.Count(); ++i) {
        if (groups.Item(i).ParentId == 0)
            topGroups.push_back(&groups.Item(i));
    }
    writeObjects(stream, objects, topGroups);
}

std::vector<TMCGraphic*> TmcDesign::inDrawingOrder(const std::vector<SelectionItem>& items) const
{
    std::unordered_set<const TMCGraphic*> chosen;
    for (const SelectionItem& item : items) {
        for (const TMCGraphic* object : item.Objects())
            chosen.insert(object);
    }
    std::vector<TMCGraphic*> objects;
    for (const auto& object : Objects) {
        if (chosen.contains(object.get()))
            objects.push_back(object.get());
    }
    return objects;
}

void TmcDesign::WriteObjects(QIODevice& stream, const std::vector<SelectionItem>& items) const
{
    std::vector<TGroupInfo*> topGroups;
    for (const SelectionItem& item : items) {
        if (item.Group != nullptr)
            topGroups.push_back(item.Group);
    }
    writeObjects(stream, inDrawingOrder(items), topGroups);
}

std::vector<TMCGraphic*> TmcDesign::attachRecords(DesignContent& target, const std::vector<ObjectRecord>& records,
                                                    const std::vector<std::vector<GroupPair>>& groupRecords)
{
    // Stored group ids become new ids of this design, the same stored id
    // always the same new id, so pasted groups never merge with ours.
    std::map<std::int32_t, int> newIds;
    auto mapGroupId = [&](std::int32_t stored) {
        if (stored == 0)
            return 0;
        auto [it, inserted] = newIds.try_emplace(stored, 0);
        if (inserted)
            it->second = ++target.GroupCounter;
        return it->second;
    };

    factory_->AttachNewObjects = true;
    std::vector<TMCGraphic*> collected;
    for (const ObjectRecord& record : records) {
        TMCGraphic& object = Adopt(target, ObjectFromRecord(*factory_, record));
        object.SetGroupId(mapGroupId(record.Header.GroupId));
        collected.push_back(&object);
    }

    // The objects of each group id, in drawing order, so that linking is
    // linear in the number of objects and groups.
    std::unordered_map<int, std::vector<TMCGraphic*>> objectsOf;
    for (TMCGraphic* object : collected) {
        if (object->GroupId() != 0)
            objectsOf[object->GroupId()].push_back(object);
    }
    std::set<int> claimed;
    for (const std::vector<GroupPair>& pairs : groupRecords) {
        std::vector<std::unique_ptr<TGroupInfo>> made;
        std::unordered_map<int, TGroupInfo*> madeById;
        for (const GroupPair& pair : pairs) {
            made.push_back(std::make_unique<TGroupInfo>(mapGroupId(pair.Id), mapGroupId(pair.ParentId)));
            madeById.emplace(made.back()->Id, made.back().get());
        }
        // A group's members: its objects in drawing order, then the groups
        // it contains in the order the record lists them.
        for (const auto& group : made) {
            if (const auto objects = objectsOf.find(group->Id); objects != objectsOf.end()) {
                for (TMCGraphic* object : objects->second)
                    group->AddMember(*object);
            }
            claimed.insert(group->Id);
        }
        for (const auto& nested : made) {
            if (const auto container = madeById.find(nested->ParentId); container != madeById.end())
                container->second->AddMember(*nested);
        }
        for (auto& group : made)
            target.Groups.Register(std::move(group));
    }
    // An object whose group no record describes belongs to no group.
    for (TMCGraphic* object : collected) {
        if (object->GroupId() != 0 && !claimed.contains(object->GroupId()))
            object->SetGroupId(0);
    }
    return collected;
}

std::optional<std::vector<TMCGraphic*>> TmcDesign::ReadObjects(QIODevice& stream, QWidget* owner)
{
    platform::BinaryReader reader(stream);
    const int version = reader.readInt16();
    if (version > CurrentStreamVersion && !AskYesNo(owner, NewerStreamQuestion())) {
        SetModified(true);
        return std::nullopt;
    }
    const ParsedObjectStream parsed = ReadObjectStreamBody(reader, version, false);
    const std::vector<TMCGraphic*> collected = attachRecords(*this, parsed.Objects, parsed.Groups);
    for (TMCGraphic* object : collected)
        object->LayerId = LoadLayer;
    ShowObjects(collected);
    SetModified(true);
    return collected;
}

void TmcDesign::SaveClipFile(const QString& fileName, const std::vector<SelectionItem>& items) const
{
    // A clip file is an object stream, which begins with its version.
    SaveWholeFile(fileName, [&](QIODevice& file) { WriteObjects(file, items); });
}

std::optional<std::vector<TMCGraphic*>> TmcDesign::LoadClipFile(const QString& fileName, QWidget* owner)
{
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly)) {
        ShowErrorBox(owner, QStringLiteral("'%1' 파일을 열 수 없습니다.").arg(fileName));
        return std::nullopt;
    }
    QByteArray bytes = source.readAll();
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    try {
        return ReadObjects(file, owner);
    } catch (const platform::StreamReadError& error) {
        ShowErrorBox(owner,
                     QStringLiteral("'%1' 파일을 읽을 수 없습니다.\n%2").arg(fileName, QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

// The canvas's streams: the design reads and writes them, the canvas adds
// its selection and its window.

bool TmcDesigner::ReadObjects(QIODevice& stream, bool select)
{
    const std::optional<std::vector<TMCGraphic*>> read = design_->ReadObjects(stream, ownerWindow());
    if (read && select)
        selectObjects(*read);
    return read.has_value();
}

bool TmcDesigner::LoadClipFile(const QString& fileName, bool select)
{
    const std::optional<std::vector<TMCGraphic*>> read = design_->LoadClipFile(fileName, ownerWindow());
    if (read && select)
        selectObjects(*read);
    return read.has_value();
}

bool TmcDesigner::LoadDesignFile(const QString& fileName)
{
    const bool perLabel = design_->ForcedMode != TDocumentMode::SingleDesign;
    LabelBlocks blocks;
    if (!design_->LoadDesignFile(fileName, ownerWindow(), perLabel ? &blocks : nullptr))
        return false;
    if (design_->DocumentMode == TDocumentMode::PerLabel) {
        const QString failure = putLabelBlocks(blocks);
        if (!failure.isEmpty()) {
            // A position left out would be missing from the next save of
            // the file: nothing of it stays open.
            ClearDesign();
            SetModified(false);
            DoSelectedChange();
            throw DesignFileError(
                QStringLiteral("'%1' 파일을 열지 못했습니다.\n라벨의 내용을 임시 파일에 쓰지 못했습니다.\n%2")
                    .arg(fileName, failure)
                    .toStdString());
        }
    }
    DoSelectedChange();
    emit AfterLoadFromFile();
    return true;
}

void TmcDesigner::CopyToClipboard()
{
    if (ClipboardStream == nullptr || selection_.empty() || TextEditing)
        return;
    ClipboardStream->clear();
    QBuffer buffer(ClipboardStream);
    buffer.open(QIODevice::WriteOnly);
    WriteSelection(buffer);
    emit ChangeClipboard();
}

void TmcDesigner::CutToClipboard()
{
    if (ClipboardStream == nullptr || selection_.empty() || TextEditing)
        return;
    CopyToClipboard();
    DeleteSelection();
}

void TmcDesigner::CopyAllToClipboard()
{
    if (ClipboardStream == nullptr)
        return;
    ClipboardStream->clear();
    QBuffer buffer(ClipboardStream);
    buffer.open(QIODevice::WriteOnly);
    WriteAllObjects(buffer);
    emit ChangeClipboard();
}

void TmcDesigner::PasteFromClipboard(bool select)
{
    if (ClipboardStream == nullptr || ClipboardStream->isEmpty())
        return;
    QBuffer buffer(ClipboardStream);
    buffer.open(QIODevice::ReadOnly);
    ReadObjects(buffer, select);
    RenderCurrentThumbnail();
}
