// Design files (".dgn", ".dgt"): signature, version, document mode, sheet
// header with the data link, then the objects.

#include "design_document.h"

#include "drawing/field_data_link.h"

#include "design_lines.h"
#include "legacy_design_import.h"
#include "object_records.h"
#include "record_fields.h"
#include "record_mapping.h"
#include "stored_file.h"

#include "platform/message_helpers.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

namespace {

const QString newerFileQuestion = QStringLiteral(
    "해당 디자인파일은 더 최신의 QuillMark 프로그램으로 제작된 것입니다.\r계속 진행하면 치명적인 오류가 발생할 "
    "수도 있습니다.\r계속 진행할까요?");

constexpr int signatureReadLength = 46;

// Objects read from one object stream, and the layer they take. Each part
// is put on the design on its own, so that the group ids of one stream never
// bind the objects of another.
struct DesignPart {
    ParsedObjectStream Stream;
    int Layer = 10001;
};

// Everything a design file holds, read and checked before the design on the
// canvas is touched.
struct DesignFileContent {
    int Mode = 1;
    SheetHeaderRecord Header;
    // The objects that go on the design: a one-design file's, or a per-label
    // file's common objects (layer 1) and those of its lowest used label
    // position (layer 10001).
    std::vector<DesignPart> Parts;
    // Per-label files: the checked bytes of every label position's block.
    LabelBlocks Blocks;
};

// A label position's block as the file last stores it.
struct StoredBlock {
    int Ordinal = 0;  // counted from 1 in file order; 0: the position has none
    qint64 At = 0;    // byte of the file where the block starts
    QByteArray Bytes;
};

// A per-label file: every position's block checked and kept; unless
// `blocksOnly` the common objects (position 0) and those of the lowest
// label position from 1 on that has content become the parts of one design.
// Both editions read the blocks through here, so they agree on what a file
// holds. A position stored more than once keeps its last copy: the per-label
// edition has always loaded a file by writing each block over its
// position's temporary file, so the last copy is what it showed and what
// its next save wrote. Copies replaced so are not read at all, which keeps
// opening linear in the file's size however many blocks repeat a position.
void readLabelBlocks(platform::BinaryReader& reader, DesignFileContent& content, bool blocksOnly,
                     const std::function<bool()>& confirmNewer)
{
    using namespace record_fields;
    field("개체 버전", [&] { return reader.readInt16(); });
    std::vector<StoredBlock> last(MostLabelsOnASheet + 1);
    for (int ordinal = 1; !reader.atEnd(); ++ordinal) {
        const qint64 at = reader.position();
        within(QStringLiteral("%1번째 라벨 블록(%2번째 바이트)").arg(ordinal).arg(at), [&] {
            const std::int32_t position = field("라벨 위치", [&] { return reader.readInt32(); });
            const std::int32_t count = field("바이트 수", [&] { return reader.readInt32(); });
            if (count < 0 || count > reader.remaining())
                failToFit(QStringLiteral("%1번 라벨 %2바이트").arg(position).arg(count), reader.remaining());
            if (position < 0 || position > MostLabelsOnASheet) {
                reader.skip(count);
                return;
            }
            last[static_cast<std::size_t>(position)] = {ordinal, at, reader.readBytes(count)};
        });
    }
    bool positionTaken = false;
    for (int position = 0; position <= MostLabelsOnASheet; ++position) {
        StoredBlock& block = last[static_cast<std::size_t>(position)];
        if (block.Ordinal == 0)
            continue;
        const QString name = QStringLiteral("%1번째 라벨 블록(%2번 라벨, %3번째 바이트)")
                                 .arg(block.Ordinal)
                                 .arg(position)
                                 .arg(block.At);
        std::optional<ParsedObjectStream> parsed = within(name, [&]() -> std::optional<ParsedObjectStream> {
            QBuffer buffer(&block.Bytes);
            buffer.open(QIODevice::ReadOnly);
            platform::BinaryReader blockReader(buffer);
            const int version = field("개체 버전", [&] { return blockReader.readInt16(); });
            if (version > CurrentStreamVersion && !confirmNewer())
                return std::nullopt;
            return ReadObjectStreamBody(blockReader, version, false);
        });
        if (!parsed)
            continue;
        content.Blocks.emplace_back(position, std::move(block.Bytes));
        if (blocksOnly || (position > 0 && positionTaken))
            continue;
        content.Parts.push_back({std::move(*parsed), position == 0 ? 1 : 10001});
        positionTaken = position > 0;
    }
}

// The sheet a file's header describes. What files do not store (the
// shadow, the print position, and in files older than the clipping
// adjustments those too) keeps the values in use.
TmcSheetInfo sheetFrom(const SheetHeaderRecord& header, const TmcSheetInfo& inUse)
{
    TmcSheetInfo info = header.Sheet;
    info.ShadowColor = inUse.ShadowColor;
    info.PrintPosition = inUse.PrintPosition;
    if (!header.HasClipAdjust) {
        info.ClipAdjustX = inUse.ClipAdjustX;
        info.ClipAdjustY = inUse.ClipAdjustY;
        info.ProtectCode = inUse.ProtectCode;
    }
    return info;
}

}  // namespace

bool TmcDesign::SaveDesignFile(const QString& fileName)
{
    if (DocumentMode != TDocumentMode::SingleDesign)
        return false;  // per-label documents are written with their label positions' blocks
    writeDesignFile(fileName, [this](QIODevice& body) { WriteAllObjects(body); });
    return true;
}

bool TmcDesign::SavePerLabelDesignFile(const QString& fileName, const LabelBlocks& blocks)
{
    writeDesignFile(fileName, [&](QIODevice& body) {
        platform::BinaryWriter writer(body);
        writer.writeInt16(CurrentStreamVersion);
        for (const auto& [position, bytes] : blocks) {
            writer.writeInt32(position);
            writer.writeInt32(static_cast<std::int32_t>(bytes.size()));
            writer.writeBytes(bytes);
        }
    });
    return true;
}

void TmcDesign::writeDesignFile(const QString& fileName, const std::function<void(QIODevice&)>& writeBody)
{
    const TmcDesign& design = *this;
    SheetHeaderRecord header;
    header.MakerName = design.MakerName;
    header.TypeName = design.TypeName;
    header.Sheet = design.SheetInfo;
    header.Sheet.LabelName = design.ProductCode;
    header.Landscape = design.Landscape;
    header.DataKind = design.LinkedDataKind;
    // The data file is stored only while the merge fields' data set is
    // open: a design saved after its data was closed is linked to none.
    if (dataSource_ && dataSource_->Active())
        header.DataFile = design.LinkedDataFile;
    header.FilterMode = design.LinkedFilterMode;
    header.GroupNo = design.LinkedGroupNo;
    header.IndexFields = design.LinkedIndexFields;

    SaveWholeFile(fileName, [&](QIODevice& file) {
        platform::BinaryWriter writer(file);
        writer.writeBytes(DesignFileSignature());
        writer.writeInt16(CurrentStreamVersion);
        writer.writeByte(static_cast<std::uint8_t>(design.DocumentMode));
        WriteSheetHeader(writer, header);
        writeBody(file);
    });
    SetModified(false);
}

bool TmcDesign::LoadDesignFile(const QString& fileName, QWidget* owner, LabelBlocks* blocks)
{
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly)) {
        ShowErrorBox(owner, QStringLiteral("'%1' 파일을 열 수 없습니다.").arg(fileName));
        return false;
    }
    // Designs are small: read once, then parse from memory.
    QByteArray bytes = source.readAll();
    source.close();
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const QByteArray lead = file.read(signatureReadLength);
    if (lead.left(7).toUpper() != "KESTRIN") {
        ShowInfoBox(owner, QStringLiteral("Kestrin 디자인 파일이 아닙니다."));
        return false;
    }
    if (IsLegacyDesignFile(bytes))
        return openLegacyDesign(bytes, owner);

    DesignFileContent content;
    try {
        platform::BinaryReader reader(file);
        reader.seek(48);  // past the signature's CR LF
        int version = reader.readInt16();
        if (version < 100) {
            // No version word: older than every layout change.
            reader.seek(48);
            version = 0;
        }
        if (version > CurrentStreamVersion && !AskYesNo(owner, newerFileQuestion))
            return false;
        content.Mode = version >= 200 ? reader.readByte() : 1;
        if (content.Mode != 1 && content.Mode != 2)
            throw RecordFormatError(QStringLiteral("문서 종류 %1: 1에서 2 사이가 아닙니다").arg(content.Mode));
        content.Header = ReadSheetHeader(reader, version);
        CheckDesignSheet(content.Header);
        if (content.Mode == 2) {
            readLabelBlocks(reader, content, blocks != nullptr, [owner] { return AskYesNo(owner, NewerStreamQuestion()); });
        } else {
            const int streamVersion = reader.readInt16();
            if (streamVersion > CurrentStreamVersion && !AskYesNo(owner, NewerStreamQuestion()))
                return false;
            content.Parts.push_back({ReadObjectStreamBody(reader, streamVersion, false), 10001});
        }
    } catch (const std::exception& error) {
        ShowErrorBox(owner,
                     QStringLiteral("'%1' 파일을 읽을 수 없습니다.\n%2").arg(fileName, QString::fromUtf8(error.what())));
        return false;
    }

    // The whole file was read: it becomes a design value of its own, which
    // then takes the open design's place at once.
    DesignContent fresh;
    fresh.SheetInfo = sheetFrom(content.Header, SheetInfo);
    fresh.Landscape = content.Header.Landscape;
    fresh.DocumentMode = ForcedMode != TDocumentMode::None ? ForcedMode : static_cast<TDocumentMode>(content.Mode);
    fresh.LinkedDataKind = content.Header.DataKind;
    fresh.LinkedDataFile = content.Header.DataFile;
    fresh.LinkedFilterMode = content.Header.FilterMode;
    fresh.LinkedGroupNo = content.Header.GroupNo;
    fresh.LinkedIndexFields = content.Header.IndexFields;
    fresh.ImportedOldFile = false;  // a file of this system's own
    std::vector<TMCGraphic*> objects;
    for (const DesignPart& part : content.Parts) {
        for (TMCGraphic* object : attachRecords(fresh, part.Stream.Objects, part.Stream.Groups)) {
            object->LayerId = part.Layer;
            objects.push_back(object);
        }
    }

    const std::size_t linesKept = DesignLineBudget(fresh.SheetInfo);
    const QStringList linesLeftOut = BoundDesignLines(fresh.Objects, linesKept, [&fresh](std::size_t i) {
        return QStringLiteral("%1번째 개체(%2)").arg(i + 1).arg(fresh.Objects[i]->DisplayName());
    });

    Replace(std::move(fresh));
    ClearUndo();
    CurrentLabel = 1;
    LoadLayer = 10001;
    SetSheet(SheetInfo, Landscape, content.Header.MakerName, content.Header.TypeName,
             content.Header.Sheet.LabelName);
    ShowObjects(objects);
    SetModified(false);
    if (blocks != nullptr)
        *blocks = std::move(content.Blocks);
    if (!linesLeftOut.isEmpty())
        ShowInfoBox(owner, LinesLeftOutNotice(linesLeftOut, linesKept));
    return true;
}

bool IsPerLabelDesignFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The document mode follows the signature and the version word; files
    // older than version 200, and those of the 5.0 format, hold one design.
    const QByteArray head = file.read(51);
    if (head.size() < 51 || head.left(7).toUpper() != "KESTRIN" || IsLegacyDesignFile(head))
        return false;
    const auto version = qFromLittleEndian<std::int16_t>(head.constData() + 48);
    return version >= 200 && head.at(50) == 2;
}
