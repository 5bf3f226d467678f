// Design files (".dgn", ".dgt"): signature, version, document mode, sheet
// header with the data link, then the objects.

#include "mc_designer.h"

#include "object_records.h"
#include "record_mapping.h"

#include "platform/message_helpers.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

namespace {

const QString newerFileQuestion = QStringLiteral(
    "해당 디자인파일은 더 최신의 QuillMark 프로그램으로 제작된 것입니다.\r계속 진행하면 치명적인 오류가 발생할 "
    "수도 있습니다.\r계속 진행할까요?");

constexpr int signatureReadLength = 46;
constexpr int highestLabelPosition = 500;

// Everything a design file holds, read and checked before the design on the
// canvas is touched.
struct DesignFileContent {
    int Mode = 1;
    SheetHeaderRecord Header;
    std::vector<ObjectRecord> Objects;
    std::vector<std::vector<GroupPair>> Groups;
    std::vector<int> ObjectLayers;  // per object: 1 common, 10001 own (per-label files)
};

// A per-label file read into one design: the common objects (position 0)
// and those of the first used label position.
void readLabelBlocks(platform::BinaryReader& reader, DesignFileContent& content,
                     const std::function<bool()>& confirmNewer)
{
    reader.readInt16();  // object stream version of the file
    bool positionTaken = false;
    while (!reader.atEnd()) {
        const std::int32_t position = reader.readInt32();
        const std::int32_t count = reader.readInt32();
        if (count < 0 || count > reader.remaining())
            throw RecordFormatError(QStringLiteral("label block of %1 bytes").arg(count));
        const QByteArray block = reader.readBytes(count);
        if (position < 0 || position > highestLabelPosition || (position > 0 && positionTaken))
            continue;
        QByteArray bytes = block;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        platform::BinaryReader blockReader(buffer);
        const int version = blockReader.readInt16();
        if (version > CurrentStreamVersion && !confirmNewer())
            continue;
        const ParsedObjectStream parsed = ReadObjectStreamBody(blockReader, version, true);
        for (const ObjectRecord& record : parsed.Objects) {
            content.Objects.push_back(record);
            content.ObjectLayers.push_back(position == 0 ? 1 : 10001);
        }
        if (position > 0)
            positionTaken = true;
    }
}

TmcSheetInfo sheetInfoOf(const SheetHeaderRecord& header, const TmcSheetInfo& previous)
{
    TmcSheetInfo info = previous;
    info.LabelName = header.ProductCode;
    info.LabelDescription = header.LabelDescription;
    info.LabelStyle = static_cast<TmcSheetStyle>(header.LabelStyle);
    info.LabelGubun = header.LabelGubun;
    info.SheetCode = header.SheetCode;
    info.SheetWidth = header.SheetWidth;
    info.SheetHeight = header.SheetHeight;
    info.RoundWidth = header.RoundWidth;
    info.RoundHeight = header.RoundHeight;
    info.SheetColor = header.SheetColor;
    info.LabelColor = header.LabelColor;
    info.LabelRows = header.LabelRows;
    info.LabelCols = header.LabelCols;
    info.LeftMargin = header.LeftMargin;
    info.TopMargin = header.TopMargin;
    info.RightMargin = header.RightMargin;
    info.BottomMargin = header.BottomMargin;
    info.DistRows = header.DistRows;
    info.DistCols = header.DistCols;
    info.ImagePath = header.ImagePath;
    info.HoleStyle = static_cast<TmcHoleStyle>(header.HoleStyle);
    info.HoleLeft = header.HoleLeft;
    info.HoleTop = header.HoleTop;
    info.HoleWidth = header.HoleWidth;
    info.HoleHeight = header.HoleHeight;
    info.HoleRoundWidth = header.HoleRoundWidth;
    info.HoleRoundHeight = header.HoleRoundHeight;
    // Files older than the clipping adjustments keep the values in use.
    if (header.HasClipAdjust) {
        info.ClipAdjustX = header.ClipAdjustX;
        info.ClipAdjustY = header.ClipAdjustY;
        info.ProtectCode = header.ProtectCode;
    }
    return info;
}

}  // namespace

bool TmcDesigner::SaveDesignFile(const QString& fileName)
{
    if (DocumentMode != 1)
        return false;  // per-label documents are written by the per-label store

    SheetHeaderRecord header;
    header.MakerName = sheet_.MakerName;
    header.TypeName = sheet_.TypeName;
    header.ProductCode = sheet_.ProductCode;
    header.LabelDescription = SheetInfo.LabelDescription;
    header.LabelStyle = SheetInfo.LabelStyle;
    header.LabelGubun = SheetInfo.LabelGubun;
    header.SheetCode = SheetInfo.SheetCode;
    header.SheetWidth = SheetInfo.SheetWidth;
    header.SheetHeight = SheetInfo.SheetHeight;
    header.RoundWidth = SheetInfo.RoundWidth;
    header.RoundHeight = SheetInfo.RoundHeight;
    header.SheetColor = SheetInfo.SheetColor;
    header.LabelColor = SheetInfo.LabelColor;
    header.LabelRows = SheetInfo.LabelRows;
    header.LabelCols = SheetInfo.LabelCols;
    header.LeftMargin = SheetInfo.LeftMargin;
    header.TopMargin = SheetInfo.TopMargin;
    header.RightMargin = SheetInfo.RightMargin;
    header.BottomMargin = SheetInfo.BottomMargin;
    header.DistRows = SheetInfo.DistRows;
    header.DistCols = SheetInfo.DistCols;
    header.ImagePath = SheetInfo.ImagePath;
    header.HoleStyle = SheetInfo.HoleStyle;
    header.HoleLeft = SheetInfo.HoleLeft;
    header.HoleTop = SheetInfo.HoleTop;
    header.HoleWidth = SheetInfo.HoleWidth;
    header.HoleHeight = SheetInfo.HoleHeight;
    header.HoleRoundWidth = SheetInfo.HoleRoundWidth;
    header.HoleRoundHeight = SheetInfo.HoleRoundHeight;
    header.ClipAdjustX = SheetInfo.ClipAdjustX;
    header.ClipAdjustY = SheetInfo.ClipAdjustY;
    header.ProtectCode = SheetInfo.ProtectCode;
    header.Landscape = landscape_;
    header.DataKind = LinkedDataKind;
    // The data file is stored only while its data set is open; no data
    // source is connected to the canvas yet.
    header.DataFile.clear();
    header.FilterMode = LinkedFilterMode;
    header.GroupNo = LinkedGroupNo;
    header.IndexFields = LinkedIndexFields;

    // Written beside the old file and put in its place only when complete,
    // so a failed save never damages the design already on disk.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw DesignFileError(
            QStringLiteral("'%1' 파일을 만들 수 없습니다.\n%2").arg(fileName, file.errorString()).toStdString());
    try {
        platform::BinaryWriter writer(file);
        writer.writeBytes(DesignFileSignature());
        writer.writeInt16(CurrentStreamVersion);
        writer.writeByte(1);
        WriteSheetHeader(writer, header);
        WriteAllObjects(file);
    } catch (const platform::StreamWriteError&) {
        file.cancelWriting();
    }
    if (!file.commit())
        throw DesignFileError(
            QStringLiteral("'%1' 파일을 저장할 수 없습니다.\n%2").arg(fileName, file.errorString()).toStdString());
    SetModified(false);
    return true;
}

bool TmcDesigner::LoadDesignFile(const QString& fileName)
{
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly)) {
        ShowErrorBox(ownerWindow(), QStringLiteral("'%1' 파일을 열 수 없습니다.").arg(fileName));
        return false;
    }
    // Designs are small: read once, then parse from memory.
    QByteArray bytes = source.readAll();
    source.close();
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const QByteArray lead = file.read(signatureReadLength);
    if (lead.left(7).toUpper() != "KESTRIN") {
        ShowInfoBox(ownerWindow(), QStringLiteral("Kestrin 디자인 파일이 아닙니다."));
        return false;
    }
    if (lead.left(32) == "KestrinQuillMark 5.0 Design File") {
        ShowInfoBox(ownerWindow(), QStringLiteral("QuillMark 5.0 디자인 파일은 불러올 수 없습니다."));
        return false;
    }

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
        if (version > CurrentStreamVersion && !AskYesNo(ownerWindow(), newerFileQuestion))
            return false;
        content.Mode = version >= 200 ? reader.readByte() : 1;
        if (content.Mode != 1 && content.Mode != 2)
            throw RecordFormatError(QStringLiteral("document mode %1").arg(content.Mode));
        content.Header = ReadSheetHeader(reader, version);
        for (const long double length : {content.Header.SheetWidth, content.Header.SheetHeight,
                                         content.Header.LeftMargin, content.Header.TopMargin,
                                         content.Header.RightMargin, content.Header.BottomMargin,
                                         content.Header.DistRows, content.Header.DistCols, content.Header.RoundWidth,
                                         content.Header.RoundHeight, content.Header.HoleLeft, content.Header.HoleTop,
                                         content.Header.HoleWidth, content.Header.HoleHeight})
            CheckDesignLength(length, "a sheet length");
        TmcSheetInfo checked = sheetInfoOf(content.Header, SheetInfo);
        CheckLabelCells(checked);
        if (content.Mode == 2) {
            readLabelBlocks(reader, content, [this] { return AskYesNo(ownerWindow(), NewerStreamQuestion()); });
        } else {
            const int streamVersion = reader.readInt16();
            if (streamVersion > CurrentStreamVersion && !AskYesNo(ownerWindow(), NewerStreamQuestion()))
                return false;
            const ParsedObjectStream parsed = ReadObjectStreamBody(reader, streamVersion, false);
            content.Objects = parsed.Objects;
            content.Groups = parsed.Groups;
            content.ObjectLayers.assign(content.Objects.size(), 10001);
        }
    } catch (const std::exception& error) {
        ShowErrorBox(ownerWindow(),
                     QStringLiteral("'%1' 파일을 읽을 수 없습니다.\n%2").arg(fileName, QString::fromUtf8(error.what())));
        return false;
    }

    // The whole file was read: only now is the design replaced.
    ClearDesign();
    DocumentMode = ForcedMode != 0 ? ForcedMode : content.Mode;
    SheetInfo = sheetInfoOf(content.Header, SheetInfo);
    sheet_.SetCatalogNames(content.Header.MakerName, content.Header.TypeName, content.Header.ProductCode);
    sheet_.SetStyle(SheetInfo.LabelStyle);
    sheet_.SetBrush({SheetInfo.LabelColor, bsSolid});
    sheet_.SetVisible(true);
    SetLandscape(content.Header.Landscape);
    StartRow = 0;
    StartCol = 0;
    LinkedDataKind = content.Header.DataKind;
    LinkedDataFile = content.Header.DataFile;
    LinkedFilterMode = content.Header.FilterMode;
    LinkedGroupNo = content.Header.GroupNo;
    LinkedIndexFields = content.Header.IndexFields;

    const std::vector<TMCGraphic*> objects = attachRecords(content.Objects, content.Groups);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i]->LayerId = content.ObjectLayers[i];
        objects[i]->SetVisible(true);
    }
    ImportedOldFile = false;
    SetModified(false);
    Repaint();
    if (AfterLoadFromFile)
        AfterLoadFromFile(*this);
    return true;
}
