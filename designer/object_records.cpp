/*
 * Reads, writes and checks the stored records of drawing objects, groups and the sheet header, and
 * builds the design file signature. Each object record is read by `readRecord`: the tag byte picks
 * a body kind through `withBodyOfTag`, and the header and most bodies then go through their
 * layouts in record_layouts.h. Pictures and tables are read by hand because their lengths come
 * from counts or from the pictures' own headers. Every count or length is checked against the
 * bytes still in the stream before anything is allocated. The `within` calls wrap each read so
 * that a refusal names the record or header it came from.
 */
#include "object_records.h"

#include "record_layouts.h"
#include "stored_object.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

using platform::BinaryReader;
using platform::BinaryWriter;
using namespace record_fields;

// `detail_` keeps the bare reason for `Detail`, while `message_` holds the full sentence as a
// std::string, so the pointer `what` returns lives as long as the exception.
RecordFormatError::RecordFormatError(const QString& what)
    : detail_(what), message_((QStringLiteral("디자인 파일의 내용이 올바르지 않습니다: ") + what).toStdString())
{
}

namespace {

// The values a picture's Kind byte takes; any other value reads and writes no picture data past
// the lead.
enum : std::uint8_t {
    PictureNone = 0,
    PictureBitmap = 1,
    PictureIcon = 2,
    PictureMetafile = 3,
    PictureJpeg = 4,
    PictureGif = 5,
};

// Ten times what the table dialog offers: rows a tenth of a millimetre high
// on a label of 100 mm, more than any printer can tell apart.
constexpr std::int32_t MostTableLines = 1000;

constexpr qint64 BitmapFileHeaderSize = 14;
constexpr qint64 IconHeaderSize = 6;
constexpr qint64 IconEntrySize = 16;
// For example, a table of 3 rows and 2 columns needs (3 + 2) * 16 = 80 bytes.
constexpr qint64 TableEntrySize = 1 + 10 + 1 + 4;  // a table line in its layout
constexpr qint64 GroupPairSize = 8;

// No printer prints a label smaller than this, and a sheet whose margins
// and gaps leave less (or nothing) cannot be right.
constexpr long double SmallestLabelMM = 1;

template <class Record>
Record readLaidOut(BinaryReader& reader, int version)
{
    // Starts from the defaults, so fields the layout of `version` does not store keep the values a
    // new record has.
    Record record;
    readFields(BodyLayout<Record>, reader, record, version);
    return record;
}

std::uint32_t littleEndian32(const QByteArray& bytes, qsizetype at)
{
    // Each byte is cast to uint8 first, so a byte of 0x80 or more does not sign-extend into the
    // higher bits. The bytes 36 00 01 00 give 0x10036, which is 65590. The caller must supply at
    // least `at + 4` bytes.
    return std::uint32_t{static_cast<std::uint8_t>(bytes[at])} |
           (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 1])} << 8) |
           (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 2])} << 16) |
           (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 3])} << 24);
}

std::uint16_t littleEndian16(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// Bitmaps and icons are stored in their file form without a count, so their
// own headers say how far they reach. The headers are looked at first and the
// whole picture taken only once its length is known to fit.
QByteArray readBitmapFile(BinaryReader& reader)
{
    const qint64 start = reader.position();
    const QByteArray fileHeader = field("비트맵 파일 헤더", [&] { return reader.readBytes(BitmapFileHeaderSize); });
    // In the bitmap file header, the whole file's size sits at offset 2. A size below 14 cannot
    // even hold that header.
    const qint64 size = littleEndian32(fileHeader, 2);
    if (size < BitmapFileHeaderSize)
        fail(QStringLiteral("비트맵 크기 %1바이트: 파일 헤더 %2바이트보다 작습니다").arg(size).arg(BitmapFileHeaderSize));
    // Goes back to the start, so the bytes taken include the file header that was only peeked at.
    reader.seek(start);
    if (size > reader.remaining())
        failToFit(QStringLiteral("비트맵 크기 %1바이트").arg(size), reader.remaining());
    return reader.readBytes(size);
}

QByteArray readIconFile(BinaryReader& reader)
{
    const qint64 start = reader.position();
    const QByteArray iconHeader = field("아이콘 헤더", [&] { return reader.readBytes(IconHeaderSize); });
    // In the icon header, the image count is at offset 4; each directory entry is 16 bytes, with
    // the image's length at 8 and its offset at 12.
    const qint64 count = littleEndian16(iconHeader, 4);
    const qint64 directoryEnd = IconHeaderSize + count * IconEntrySize;
    // The directory alone must fit before it is read. For example, a count of 2 needs 32 bytes
    // after the 6-byte header.
    if (directoryEnd - IconHeaderSize > reader.remaining())
        failToFit(QStringLiteral("아이콘 이미지 목록 %1개").arg(count), reader.remaining());
    const QByteArray directory = reader.readBytes(count * IconEntrySize);
    // The icon reaches as far as the farthest end of any image. With 2 entries, the directory ends
    // at 38; images at offset 38 of 100 bytes and at offset 138 of 50 bytes make 188 bytes. With
    // no entries, the 6-byte header alone is taken.
    qint64 size = directoryEnd;
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype entry = static_cast<qsizetype>(i * IconEntrySize);
        const qint64 imageBytes = littleEndian32(directory, entry + 8);
        const qint64 imageOffset = littleEndian32(directory, entry + 12);
        size = std::max(size, imageOffset + imageBytes);  // both below 2^32: no overflow
    }
    reader.seek(start);
    if (size > reader.remaining())
        failToFit(QStringLiteral("아이콘 %1바이트").arg(size), reader.remaining());
    return reader.readBytes(size);
}

QByteArray readCountedBytes(BinaryReader& reader, const char* name)
{
    const std::int32_t count = field(name, [&] { return reader.readInt32(); });
    // A negative count, or one beyond what remains, is refused before `readBytes` allocates
    // anything.
    if (count < 0 || count > reader.remaining())
        failToFit(QStringLiteral("%1 %2바이트").arg(QString::fromUtf8(name)).arg(count), reader.remaining());
    return reader.readBytes(count);
}

std::array<std::uint8_t, 5> readJpegOptions(BinaryReader& reader)
{
    std::array<std::uint8_t, 5> options{};
    // The five option bytes follow the JPEG data, in the order listed for
    // `PictureRecord::JpegOptions`.
    for (auto& option : options)
        option = field("JPEG 설정", [&] { return reader.readByte(); });
    return options;
}

// The picture after its lead: bitmaps and icons as far as their own headers
// say, the other kinds as `bytesOf` takes them.
template <class BytesOf>
void readPictureData(BinaryReader& reader, PictureRecord& picture, BytesOf bytesOf)
{
    switch (picture.Kind) {
    case PictureBitmap:
        picture.Data = readBitmapFile(reader);
        break;
    case PictureIcon:
        picture.Data = readIconFile(reader);
        break;
    case PictureMetafile:
        picture.Data = bytesOf("메타파일");
        break;
    case PictureJpeg:
        picture.Data = bytesOf("JPEG");
        picture.JpegOptions = readJpegOptions(reader);
        break;
    case PictureGif:
        picture.Data = bytesOf("GIF");
        break;
    default:
        break;
    }
}

PictureRecord readPicture(BinaryReader& reader, int version)
{
    PictureRecord picture;
    readFields(PictureLeadLayout, reader, picture, version);
    // In this layout, metafiles, JPEG and GIF files carry their own 32-bit byte count.
    readPictureData(reader, picture, [&](const char* name) { return readCountedBytes(reader, name); });
    return picture;
}

// The old picture layout puts the end of the record before the header, and
// metafiles and JPEG files run up to it without a count of their own.
ObjectRecord readOldPictureRecord(BinaryReader& reader, int version)
{
    // The stored int32 is widened to 64 bits. A negative end position lies before the current
    // position, so the check refuses it.
    const qint64 endPosition = field("그림 끝 위치", [&] { return reader.readInt32(); });
    if (endPosition < reader.position() || endPosition > reader.position() + reader.remaining())
        fail(QStringLiteral("그림 끝 위치 %1: %2에서 %3 사이가 아닙니다")
                 .arg(endPosition)
                 .arg(reader.position())
                 .arg(reader.position() + reader.remaining()));
    ObjectRecord record;
    readFields(HeaderLayout, reader, record.Header, version);
    PictureRecord picture;
    readFields(PictureLeadLayout, reader, picture, version);
    // Metafiles, JPEG files and GIF files (which have no layout of their
    // own here) run up to the end position.
    readPictureData(reader, picture, [&](const char*) {
        const qint64 count = endPosition - reader.position();
        if (count < 0)
            fail(QStringLiteral("그림 끝 위치 %1: 그림 자료가 시작하는 %2번째 바이트보다 앞입니다")
                     .arg(endPosition)
                     .arg(reader.position()));
        // The name is ignored here: the length is whatever lies between the current position and
        // the end position.
        return reader.readBytes(count);
    });
    record.Body = std::move(picture);
    return record;
}

void writeBody(BinaryWriter& writer, const PictureRecord& picture)
{
    writeFields(PictureLeadLayout, writer, picture);
    // Counts are written as int32, so data longer than that cannot be stored. The write throws
    // before the count is written.
    const auto writeCounted = [&] {
        if (picture.Data.size() > std::numeric_limits<std::int32_t>::max())
            throw platform::StreamWriteError();
        writer.writeInt32(static_cast<std::int32_t>(picture.Data.size()));
        writer.writeBytes(picture.Data);
    };
    switch (picture.Kind) {
    case PictureBitmap:
    case PictureIcon:
        // Written without a count: when read back, the bitmap or icon's own header gives the
        // length again.
        writer.writeBytes(picture.Data);
        break;
    case PictureMetafile:
    case PictureGif:
        writeCounted();
        break;
    case PictureJpeg:
        writeCounted();
        // The options follow the data, in the same order in which `readJpegOptions` reads them.
        for (const std::uint8_t option : picture.JpegOptions)
            writer.writeByte(option);
        break;
    default:
        break;
    }
}

TableRecord readTable(BinaryReader& reader, int version)
{
    const std::int32_t rows = field("표 행 수", [&] { return reader.readInt32(); });
    const std::int32_t columns = field("표 열 수", [&] { return reader.readInt32(); });
    // The range check comes before the size check, so the product below stays small.
    if (rows < 0 || columns < 0 || rows > MostTableLines || columns > MostTableLines)
        fail(QStringLiteral("표 %1행 %2열: 행과 열은 0에서 %3 사이여야 합니다")
                 .arg(rows)
                 .arg(columns)
                 .arg(MostTableLines));
    // Checked before anything is allocated, so a corrupt count cannot ask for
    // gigabytes.
    if ((qint64{rows} + columns) * TableEntrySize > reader.remaining())
        failToFit(QStringLiteral("표 %1행 %2열").arg(rows).arg(columns), reader.remaining());
    const auto readLines = [&](std::int32_t count) {
        std::vector<TableLineRecord> lines(static_cast<std::size_t>(count));
        for (auto& line : lines)
            readFields(TableLineLayout, reader, line, version);
        return lines;
    };
    TableRecord table;
    table.Rows = readLines(rows);
    table.Columns = readLines(columns);
    return table;
}

void writeBody(BinaryWriter& writer, const TableRecord& table)
{
    // Both sizes are checked before either count is written, so an oversized table writes nothing.
    if (table.Rows.size() > std::numeric_limits<std::int32_t>::max() ||
        table.Columns.size() > std::numeric_limits<std::int32_t>::max())
        throw platform::StreamWriteError();
    writer.writeInt32(static_cast<std::int32_t>(table.Rows.size()));
    writer.writeInt32(static_cast<std::int32_t>(table.Columns.size()));
    // All rows first, then all columns, matching the order `readTable` fills them.
    for (const auto* lines : {&table.Rows, &table.Columns}) {
        for (const TableLineRecord& line : *lines)
            writeFields(TableLineLayout, writer, line);
    }
}

// Each body by its layout; pictures and tables (above) by their own counts.
template <class Body>
void writeBody(BinaryWriter& writer, const Body& body)
{
    writeFields(BodyLayout<Body>, writer, body);
}

template <class Body>
void checkBodyLengths(const Body& body)
{
    checkLengths(BodyLayout<Body>, body);
}
// A picture body has no lengths of its own; its header is checked by `CheckDesignLengths`.
void checkBodyLengths(const PictureRecord&) {}
// A fixed row or column is as wide as its size, which may be 0 (the table
// dialog offers it); the others share what is left and their stored size
// means nothing.
void checkBodyLengths(const TableRecord& table)
{
    for (const auto* lines : {&table.Rows, &table.Columns}) {
        for (const TableLineRecord& line : *lines) {
            checkLengths(TableLineLayout, line);
            if (line.FixedSize)
                checkSize(line.Size, "고정 표 줄 크기", true);
        }
    }
}

// Calls `use` with a body of the kind that tag `tag` starts; false when no
// kind has that tag.
template <class Use>
bool withBodyOfTag(std::uint8_t tag, Use use)
{
    // The fold over `||` stops at the first alternative whose Tag equals `tag`. That alternative
    // is default-constructed and handed to `use`. For otRect, `use` gets a `RectRecord{}` and the
    // result is true; a tag that matches no alternative calls nothing and gives false.
    return [&]<std::size_t... Kind>(std::index_sequence<Kind...>) {
        return ((std::variant_alternative_t<Kind, ObjectBody>::Tag == tag
                     ? (use(std::variant_alternative_t<Kind, ObjectBody>{}), true)
                     : false) ||
                ...);
    }(std::make_index_sequence<std::variant_size_v<ObjectBody>>{});
}

ObjectBody readBody(BinaryReader& reader, std::uint8_t tag, int version)
{
    ObjectBody body;
    // The body passed in only carries its type; the record is then read into `body` by its own
    // reader.
    withBodyOfTag(tag, [&]<class Body>(const Body&) {
        if constexpr (std::is_same_v<Body, PictureRecord>)
            body = readPicture(reader, version);
        else if constexpr (std::is_same_v<Body, TableRecord>)
            body = readTable(reader, version);
        else
            body = readLaidOut<Body>(reader, version);
    });
    return body;
}

}  // namespace

TObjectType RecordTag(const ObjectBody& body)
{
    // Returns the static Tag of whichever alternative the variant holds, so the tag always agrees
    // with the body type.
    return std::visit([](const auto& record) { return std::decay_t<decltype(record)>::Tag; }, body);
}

bool IsObjectRecordTag(std::uint8_t tag)
{
    // The empty use only asks whether any body kind has the tag.
    return withBodyOfTag(tag, [](const auto&) {});
}

namespace {

ObjectRecord readRecord(BinaryReader& reader, std::uint8_t tag, int streamVersion, bool checkDesign)
{
    // Checked before `within`, so an unknown tag is refused without naming a kind.
    if (!IsObjectRecordTag(tag))
        fail(QStringLiteral("%1번 종류: 읽을 수 있는 개체가 아닙니다").arg(int{tag}));
    const qint64 start = reader.position();
    const QString name = KindDisplayName(static_cast<TObjectType>(tag));
    // The context names the kind and the byte offset where the body starts. Because
    // `CheckDesignLengths` runs inside it, its refusals carry that name too.
    return within(QStringLiteral("%1 개체(%2번째 바이트)").arg(name).arg(start), [&] {
        ObjectRecord record;
        // Older streams store picture records in a layout where the end position comes before the
        // header.
        if (tag == otImage && streamVersion < PictureNewLayoutFrom) {
            record = readOldPictureRecord(reader, streamVersion);
        } else {
            readFields(HeaderLayout, reader, record.Header, streamVersion);
            record.Body = readBody(reader, tag, streamVersion);
        }
        if (checkDesign)
            CheckDesignLengths(record);
        return record;
    });
}

}  // namespace

ObjectRecord ReadObjectRecord(BinaryReader& reader, std::uint8_t tag, int streamVersion)
{
    return readRecord(reader, tag, streamVersion, false);
}

ObjectRecord ReadDesignObjectRecord(BinaryReader& reader, std::uint8_t tag, int streamVersion)
{
    return readRecord(reader, tag, streamVersion, true);
}

void WriteObjectRecord(BinaryWriter& writer, const ObjectRecord& record)
{
    // Tag, header, body: the order `readRecord` expects, once its caller has read the tag byte.
    writer.writeByte(RecordTag(record.Body));
    writeFields(HeaderLayout, writer, record.Header);
    std::visit([&writer](const auto& body) { writeBody(writer, body); }, record.Body);
}

std::vector<GroupPair> ReadGroupRecord(BinaryReader& reader)
{
    return within(QStringLiteral("그룹(%1번째 바이트)").arg(reader.position()), [&] {
        const std::int32_t count = field("그룹 수", [&] { return reader.readInt32(); });
        // Each pair is two int32 values, so 3 groups need 24 bytes. The check runs before the
        // vector is sized.
        if (count < 0 || qint64{count} * GroupPairSize > reader.remaining())
            failToFit(QStringLiteral("그룹 %1개").arg(count), reader.remaining());
        std::vector<GroupPair> groups(static_cast<std::size_t>(count));
        for (GroupPair& group : groups) {
            group.Id = field("그룹 번호", [&] { return reader.readInt32(); });
            group.ParentId = field("상위 그룹 번호", [&] { return reader.readInt32(); });
        }
        return groups;
    });
}

void WriteGroupRecord(BinaryWriter& writer, const std::vector<GroupPair>& groups)
{
    // Thrown before the count is written, so nothing partial reaches the stream.
    if (groups.size() > std::numeric_limits<std::int32_t>::max())
        throw platform::StreamWriteError();
    writer.writeInt32(static_cast<std::int32_t>(groups.size()));
    for (const GroupPair& group : groups) {
        writer.writeInt32(group.Id);
        writer.writeInt32(group.ParentId);
    }
}

SheetHeaderRecord ReadSheetHeader(BinaryReader& reader, int fileVersion)
{
    return within(QStringLiteral("용지 정보"), [&] {
        SheetHeaderRecord header;
        readFields(SheetHeaderLayout, reader, header, fileVersion);
        // Set from the file's version, not read from it; files older than `SheetClipAdjustFrom`
        // have no clip adjustment.
        header.HasClipAdjust = fileVersion >= SheetClipAdjustFrom;
        return header;
    });
}

void WriteSheetHeader(BinaryWriter& writer, const SheetHeaderRecord& header)
{
    writeFields(SheetHeaderLayout, writer, header);
}

void CheckDesignLengths(const ObjectRecord& record)
{
    checkLengths(HeaderLayout, record.Header);
    std::visit([](const auto& body) { checkBodyLengths(body); }, record.Body);
}

void CheckDesignLengths(const SheetHeaderRecord& header)
{
    checkLengths(SheetHeaderLayout, header);
}

void CheckDesignSheet(const SheetHeaderRecord& header)
{
    within(QStringLiteral("용지 정보"), [&] {
        CheckDesignLengths(header);
        CheckLabelCells(header.Sheet);
        const long double width = LabelCellWidth(header.Sheet);
        const long double height = LabelCellHeight(header.Sheet);
        // Written as a negated `&&`, so a NaN width or height fails too, because every comparison
        // with NaN is false.
        if (!(width >= SmallestLabelMM && height >= SmallestLabelMM))
            fail(QStringLiteral("라벨 %1 x %2 mm: %3 mm보다 작습니다")
                     .arg(numberAsRead(width), numberAsRead(height), numberAsRead(SmallestLabelMM)));
    });
}

QByteArray DesignFileSignature()
{
    // The 32-byte text, padded with 14 spaces and ended by CR LF, makes the 48 bytes that begin a
    // design file.
    return QByteArrayLiteral("Kestrin Quill Mark 6 Design File") + QByteArray(14, ' ') + QByteArrayLiteral("\r\n");
}
