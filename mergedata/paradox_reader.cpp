/*
 * Parses a Paradox table from its bytes into a ConversionTable. The header gives the record,
 * header and block sizes, the field count and the version. The descriptors give each field's type
 * and width, and the names follow them in the header. Data blocks are followed as a chain from the
 * header's first block, and each record is cut into fields that value() decodes by type. Every
 * read goes through Bytes, which refuses anything past the end.
 */
#include "paradox_reader.h"

#include "platform/cp949.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <bit>
#include <cstring>

namespace {

// Offsets in the table header.
constexpr int recordSizeAt = 0x00;
constexpr int headerSizeAt = 0x02;
constexpr int fileTypeAt = 0x04;
constexpr int blockKilobytesAt = 0x05;
constexpr int firstBlockAt = 0x0E;
constexpr int fieldCountAt = 0x21;
constexpr int encryption1At = 0x25;
constexpr int versionAt = 0x39;
constexpr int encryption2At = 0x5C;
constexpr int version4FieldsAt = 0x78;
constexpr int version3FieldsAt = 0x58;
// Each data block starts with these bytes: its first two give the next block's number and the two
// at offset 4 give the used size. Records follow them.
constexpr int blockHeaderSize = 6;
// A memo field ends in this many bytes: a 4-byte offset, a 4-byte length and two bytes this reader
// does not read.
constexpr int memoReferenceSize = 10;
// Day 1 of the tables' dates is 1 January of year 1.
constexpr qint64 julianDayBeforeYear1 = 1721425;
constexpr int textSize = 255;
constexpr qint64 millisecondsPerDay = 86400000;
// The end of year 9999, in milliseconds since the dates' day 0.
constexpr double latestTimestamp = 3652060.0 * millisecondsPerDay;

// The type byte of a field descriptor; any other byte falls to the default cases below.
enum FieldType : quint8 {
    Alpha = 0x01,
    Date = 0x02,
    Short = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Number = 0x06,
    Logical = 0x09,
    Memo = 0x0C,
    FormattedMemo = 0x0E,
    Time = 0x14,
    Timestamp = 0x15,
    AutoIncrement = 0x16,
};

// Bounds-checked little-endian reads over an array it only refers to, so the array must outlive
// it.
class Bytes {
public:
    explicit Bytes(const QByteArray& bytes) : bytes_(bytes) {}
    bool Has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= bytes_.size(); }
    quint32 Little(qint64 at, int size) const
    {
        need(at, size);
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | quint8(bytes_[at + i]);
        return value;
    }
    QByteArray Mid(qint64 at, qint64 count) const
    {
        need(at, count);
        return bytes_.mid(at, count);
    }

private:
    void need(qint64 at, qint64 count) const
    {
        if (!Has(at, count))
            throw ConversionSourceError(QStringLiteral("파일이 잘렸거나 손상되었습니다."));
    }
    const QByteArray& bytes_;
};

struct Field {
    quint8 type;
    int size;
};

bool allZero(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

// Big-endian with the sign bit flipped, as the tables keep whole numbers.
qint64 flippedInteger(const QByteArray& bytes)
{
    quint64 value = 0;
    for (char c : bytes)
        value = (value << 8) | quint8(c);
    const int bits = int(bytes.size()) * 8;
    // For a two-byte field, 0x80 0x05 gives 0x8005, flipped to 5. 0x7F 0xFB gives 0xFFFB, whose
    // top bit is set, so it extends to -5.
    value ^= quint64(1) << (bits - 1);
    if (bits < 64 && (value >> (bits - 1)) & 1)
        value |= ~quint64(0) << bits;  // negative: extend the sign
    return qint64(value);
}

// A double kept big-endian, positive ones with the sign bit set, negative
// ones with every bit inverted, so that bytes sort as numbers do.
double flippedDouble(const QByteArray& bytes)
{
    quint64 value = 0;
    for (char c : bytes)
        value = (value << 8) | quint8(c);
    // 1.0 is 0x3FF0000000000000 and is kept as 0xBFF0000000000000: the top bit is set, so clearing
    // it restores 1.0. A negative value arrives without the top bit and is inverted back.
    value = (value & (quint64(1) << 63)) ? value & ~(quint64(1) << 63) : ~value;
    return std::bit_cast<double>(value);
}

QString text(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return DecodeForeignText(end < 0 ? bytes : bytes.left(end));
}

// The memos kept in the memo file, named for the refusal when it is missing.
struct MemoFile {
    const std::optional<QByteArray>& bytes;
    const QString& name;
};

QByteArray memoText(const QByteArray& reference, const MemoFile& memos)
{
    // The bytes before the last memoReferenceSize hold the memo's start. With a 30-byte field,
    // leader is 20, and a length of 12 is taken from the field itself.
    const qsizetype leader = reference.size() - memoReferenceSize;
    const Bytes tail(reference);
    const quint32 offset = tail.Little(leader, 4);
    const quint32 length = tail.Little(leader + 4, 4);
    if (length == 0)
        return {};
    if (length <= quint32(leader))
        return reference.left(length);
    // Only a memo longer than the field's leading bytes needs the memo file; a missing file
    // refuses the table, naming that file.
    if (!memos.bytes)
        throw ConversionSourceError(QStringLiteral("메모가 담긴 '%1' 파일이 없습니다.").arg(memos.name));
    const Bytes file(*memos.bytes);
    // The offset's upper bytes give the memo block's byte position in the file; its low byte picks
    // the entry that places the memo.
    const qint64 block = offset & 0xFFFFFF00u;
    const int index = int(offset & 0xFF);
    if (index == 0xFF)  // a blob of blocks of its own, after a 9-byte header
        return file.Mid(block + 9, length);
    const qint64 entry = block + 12 + qint64(index) * 5;
    // The entry's first byte times 16 gives the memo's start within the block; Mid refuses a start
    // or length past the file's end.
    const qint64 start = block + qint64(file.Little(entry, 1)) * 16;
    return file.Mid(start, length);
}

QVariant value(const Field& field, const QByteArray& bytes, const MemoFile& memos)
{
    // All-zero bytes are a blank field. A stored 0 is not all zero, since its sign bit is flipped
    // (0x80 0x00 for a Short).
    if (allZero(bytes))
        return {};
    switch (field.type) {
    case Alpha:
        return text(bytes);
    case Date:
        // Day 1 gives Julian day 1721426, which is 1 January of year 1; the result is that day's
        // start.
        return QDate::fromJulianDay(julianDayBeforeYear1 + flippedInteger(bytes)).startOfDay();
    case Short:
    case Long:
    case AutoIncrement:
        return flippedInteger(bytes);
    case Currency:
    case Number:
        return flippedDouble(bytes);
    case Logical:
        // Only 0x81 reads as true; any other nonzero byte is false.
        return quint8(bytes[0]) == 0x81;
    case Memo:
    case FormattedMemo:
        return text(memoText(bytes, memos));
    case Time: {
        const qint64 milliseconds = flippedInteger(bytes);
        if (milliseconds < 0 || milliseconds >= millisecondsPerDay)
            return {};
        return QTime::fromMSecsSinceStartOfDay(int(milliseconds));
    }
    case Timestamp: {
        // Milliseconds since the dates' day 0; a damaged value gives no date.
        const double milliseconds = flippedDouble(bytes);
        if (!(milliseconds >= 0 && milliseconds < latestTimestamp))
            return {};
        // A value of 176,400,000 ms gives day 2, which is 2 January of year 1, at 01:00. Any
        // fraction of a millisecond is dropped.
        const qint64 whole = qint64(milliseconds);
        return QDateTime(QDate::fromJulianDay(julianDayBeforeYear1 + whole / millisecondsPerDay),
                         QTime::fromMSecsSinceStartOfDay(int(whole % millisecondsPerDay)));
    }
    default:
        return {};  // binary kinds carry no value a data file can hold
    }
}

ConversionColumn column(const QString& name, const Field& field)
{
    switch (field.type) {
    case Alpha:
        return {name, DataFieldType::String, field.size};
    case Date:
        return {name, DataFieldType::Date};
    case Short:
    case Long:
    case AutoIncrement:
        return {name, DataFieldType::Integer};
    case Currency:
        return {name, DataFieldType::Currency};
    case Number:
        return {name, DataFieldType::Float};
    case Logical:
        return {name, DataFieldType::Boolean};
    case Memo:
    case FormattedMemo:
        return {name, DataFieldType::Memo};
    case Time:
        return {name, DataFieldType::Time};
    case Timestamp:
        return {name, DataFieldType::DateTime};
    default:
        // Unknown kinds still get a text column, though value() leaves their cells empty.
        return {name, DataFieldType::String, textSize};
    }
}

// Whether a field's width is the one its type is kept in.
bool fitsItsType(const Field& field)
{
    // A memo field needs more than its reference bytes, so memoText always has at least one
    // leading byte.
    switch (field.type) {
    case Short:
        return field.size == 2;
    case Date:
    case Long:
    case Time:
    case AutoIncrement:
        return field.size == 4;
    case Currency:
    case Number:
    case Timestamp:
        return field.size == 8;
    case Logical:
        return field.size == 1;
    case Memo:
    case FormattedMemo:
        return field.size > memoReferenceSize;
    default:
        return field.size > 0;
    }
}

}  // namespace

ConversionTable ReadParadoxTable(const QByteArray& bytes, const std::optional<QByteArray>& memos,
                                 const QString& memoFileName)
{
    const MemoFile memoFile{memos, memoFileName};
    const Bytes file(bytes);
    const int recordSize = int(file.Little(recordSizeAt, 2));
    const int headerSize = int(file.Little(headerSizeAt, 2));
    const int fileType = int(file.Little(fileTypeAt, 1));
    const int blockSize = int(file.Little(blockKilobytesAt, 1)) * 1024;
    const int fieldCount = int(file.Little(fieldCountAt, 2));
    const int version = int(file.Little(versionAt, 1));
    // Table files only (indexed or not), versions 3 to 7.
    if ((fileType != 0 && fileType != 2) || version < 3 || version > 0x0C || recordSize <= 0 || blockSize <= 0 ||
        fieldCount <= 0 || headerSize < version3FieldsAt)
        throw ConversionSourceError(QStringLiteral("Paradox 테이블이 아니거나 손상되었습니다."));
    // version4 decides where the field descriptors start and which header slot must be zero for a
    // table that is not encrypted.
    const bool version4 = version >= 5;
    if (file.Little(version4 ? encryption2At : encryption1At, 4) != 0)
        throw ConversionSourceError(QStringLiteral("암호가 걸린 Paradox 테이블입니다."));

    const qint64 fieldsAt = version4 ? version4FieldsAt : version3FieldsAt;
    std::vector<Field> fields;
    int widths = 0;
    for (int i = 0; i < fieldCount; ++i) {
        const Field field{quint8(file.Little(fieldsAt + 2 * i, 1)), int(file.Little(fieldsAt + 2 * i + 1, 1))};
        if (!fitsItsType(field))
            throw ConversionSourceError(QStringLiteral("Paradox 테이블의 필드 정의가 손상되었습니다."));
        widths += field.size;
        fields.push_back(field);
    }
    // The widths must add up to the record size, because records are cut field by field at these
    // widths.
    if (widths != recordSize)
        throw ConversionSourceError(QStringLiteral("Paradox 테이블의 필드 정의가 손상되었습니다."));
    // The names follow the name pointers and the table's own name.
    const qint64 tableNameSize = version >= 0x0C ? 261 : 79;
    // For a version 3 table of three fields, this is 0x58 + 6 + 4 + 12 + 79 = 189.
    qint64 at = fieldsAt + 2 * qint64(fieldCount) + 4 + 4 * qint64(fieldCount) + tableNameSize;
    ConversionTable table;
    for (const Field& field : fields) {
        const qsizetype end = bytes.indexOf('\0', at);
        if (end < 0 || end >= headerSize)
            throw ConversionSourceError(QStringLiteral("Paradox 테이블의 필드 이름이 손상되었습니다."));
        table.Columns.push_back(column(DecodeForeignText(bytes.mid(at, end - at)), field));
        at = end + 1;
    }

    // Holds the block numbers already followed; a chain that comes back to one of them would loop
    // forever, so it is refused.
    QSet<quint32> visited;
    for (quint32 block = file.Little(firstBlockAt, 2); block != 0; block = file.Little(
             headerSize + qint64(block - 1) * blockSize, 2)) {
        if (visited.contains(block))
            throw ConversionSourceError(QStringLiteral("Paradox 테이블의 블록 연결이 손상되었습니다."));
        visited.insert(block);
        // Block n starts at headerSize + (n - 1) * blockSize, and its first two bytes name the
        // next block; a next block of 0 ends the chain.
        const qint64 start = headerSize + qint64(block - 1) * blockSize;
        const int used = qint16(file.Little(start + 4, 2));
        // With 50-byte records, a used value of 100 gives three records; a negative value, read as
        // signed, gives none.
        const int records = used < 0 ? 0 : used / recordSize + 1;
        if (blockHeaderSize + qint64(records) * recordSize > blockSize)
            throw ConversionSourceError(QStringLiteral("Paradox 테이블의 블록이 손상되었습니다."));
        for (int r = 0; r < records; ++r) {
            qint64 fieldAt = start + blockHeaderSize + qint64(r) * recordSize;
            QVariantList row;
            for (const Field& field : fields) {
                // Fields are cut in descriptor order at their own widths; Mid refuses a record
                // that runs past the file's end.
                row.append(value(field, file.Mid(fieldAt, field.size), memoFile));
                fieldAt += field.size;
            }
            table.Rows.push_back(row);
        }
    }
    return table;
}

std::unique_ptr<ConversionSource> OpenParadoxSource(const QString& fileName)
{
    // The table is named by FileEntryName of the file, and the memo bytes come from
    // CompanionFileBytes for ".mb".
    return WholeFileConversionSource(fileName, [&fileName](const QByteArray& bytes) {
        const QString memoFileName = QFileInfo(fileName).completeBaseName() + QStringLiteral(".mb");
        return NamedConversionTables{{FileEntryName(fileName),
                                      ReadParadoxTable(bytes, CompanionFileBytes(fileName, QStringLiteral(".mb")),
                                                       memoFileName)}};
    });
}
