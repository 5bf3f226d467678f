/*
 * Reads a dBase table through shapelib into an in-memory conversion table: each field header
 * becomes a typed column and each record not marked deleted becomes a row of values, with memo
 * fields looked up in a companion .dbt file. Text is decoded as UTF-8 when the table's code page
 * names it and as CP949 otherwise. Before any row is read the column count is checked and the
 * record count is weighed against the file size, so a cut-short file is refused rather than read
 * partly.
 */
#include "dbf_reader.h"

#include "platform/cp949.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <cmath>

namespace {

// The memo block size of the dBase III layout, also used when the memo header gives no block size.
constexpr int dbase3BlockSize = 512;

// Builds the value from the highest byte down: bytes 00 02 with size 2 give 0x0200, 512. Callers
// must keep at + size within the bytes.
quint32 littleEndian(const QByteArray& bytes, qint64 at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// Closes the handle on every way out of OpenDbfSource, throws included.
struct DbfTable {
    DBFHandle handle = nullptr;
    ~DbfTable()
    {
        if (handle)
            DBFClose(handle);
    }
};

DataFieldType fieldType(char nativeType, int decimals)
{
    switch (nativeType) {
    case 'N':
        // N(10,2) becomes Float and N(5,0) Integer; letters not listed, such as 'C', are String.
        return decimals > 0 ? DataFieldType::Float : DataFieldType::Integer;
    case 'F':
        return DataFieldType::Float;
    case 'D':
        return DataFieldType::Date;
    case 'L':
        return DataFieldType::Boolean;
    case 'M':
        return DataFieldType::Memo;
    default:
        return DataFieldType::String;
    }
}

QVariant fieldValue(const QByteArray& raw, DataFieldType type, const QByteArray& memos,
                    QString (*decode)(const QByteArray&))
{
    const QByteArray text = raw.trimmed();
    switch (type) {
    case DataFieldType::Integer:
    case DataFieldType::Float: {
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!ok)
            return {};
        // A whole number too large for an integer (a damaged table) stays a number.
        const bool whole = type == DataFieldType::Integer && std::abs(number) < 9.0e18;
        // An Integer field holding "12.7" keeps 12, the fraction dropped; text that does not parse
        // is null.
        return whole ? QVariant(qint64(number)) : QVariant(number);
    }
    case DataFieldType::Date: {
        const QDate date = QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd"));
        // A blank or invalid date is null; a valid one is the start of that day.
        return date.isValid() ? QVariant(date.startOfDay()) : QVariant();
    }
    case DataFieldType::Boolean:
        // '?' marks an unset logical; otherwise only a first character of T, t, Y or y is true.
        if (text.isEmpty() || text == "?")
            return {};
        return QVariant(QByteArray("TtYy").contains(text[0]));
    case DataFieldType::Memo: {
        bool ok = false;
        const qint64 block = text.toLongLong(&ok);
        // The cell holds a block number; a blank, non-numeric or zero block means no memo.
        if (!ok || block <= 0)
            return {};
        return decode(ReadDbtMemo(memos, block));
    }
    default:
        // The raw bytes are decoded first and the text trimmed after decoding.
        return decode(raw).trimmed();
    }
}

QString decodeUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QString decodeCp949(const QByteArray& bytes)
{
    return platform::fromCp949(bytes);
}

}  // namespace

// Two layouts: a block opening with the four-byte marker carries its own length, eight header
// bytes included, at a block size read from offset 20; otherwise the text runs at 512-byte blocks
// up to 0x1A or the file's end. Block 3 with size 512 starts at 1536, and a length field of 108
// gives 100 bytes.
QByteArray ReadDbtMemo(const QByteArray& dbt, qint64 block)
{
    if (dbt.size() < dbase3BlockSize || block <= 0)
        return {};
    const qint64 headerBlockSize = littleEndian(dbt, 20, 2);
    const bool dbase4Layout = [&] {
        const qint64 size = headerBlockSize > 0 ? headerBlockSize : dbase3BlockSize;
        const qint64 start = block * size;
        return start + 8 <= dbt.size() && dbt.mid(start, 4) == QByteArray("\xFF\xFF\x08\x00", 4);
    }();
    if (dbase4Layout) {
        const qint64 start = block * (headerBlockSize > 0 ? headerBlockSize : dbase3BlockSize);
        const qint64 length = qint64(littleEndian(dbt, start + 4, 4)) - 8;
        if (length <= 0)
            return {};
        // The length is clipped to what the file still holds.
        return dbt.mid(start + 8, std::min<qint64>(length, dbt.size() - start - 8));
    }
    const qint64 start = block * dbase3BlockSize;
    if (start >= dbt.size())
        return {};
    const qint64 end = dbt.indexOf('\x1A', start);
    return dbt.mid(start, (end < 0 ? dbt.size() : end) - start);
}

std::unique_ptr<ConversionSource> OpenDbfSource(const QString& fileName)
{
    const auto unreadable = [&fileName](const QString& reason) {
        return ConversionSourceError(UnreadableFileMessage(fileName, reason));
    };
    DbfTable table;
    table.handle = DBFOpen(QFile::encodeName(fileName).constData(), "rb");
    if (!table.handle)
        throw unreadable(QStringLiteral("dBase 테이블이 아니거나 손상되었습니다."));
    const char* codePage = DBFGetCodePage(table.handle);
    // Upper-cased, so "utf-8" matches as well.
    const QByteArray page = QByteArray(codePage ? codePage : "").toUpper();
    const auto decode = page.contains("UTF-8") || page.contains("UTF8") || page.contains("65001") ? decodeUtf8
                                                                                                     : decodeCp949;
    // Without a .dbt file the bytes are empty and every memo reads as empty text.
    const QByteArray memos = CompanionFileBytes(fileName, QStringLiteral(".dbt")).value_or(QByteArray());
    ConversionTable result;
    const int fieldCount = DBFGetFieldCount(table.handle);
    for (int i = 0; i < fieldCount; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(table.handle, i, name, &width, &decimals);
        const DataFieldType type = fieldType(DBFGetNativeFieldType(table.handle, i), decimals);
        // Width is kept only for string columns; the others take 0.
        result.Columns.push_back({decode(QByteArray(name)).trimmed(), type, type == DataFieldType::String ? width : 0});
    }
    // Its only table: a table too wide is refused before any question.
    try {
        CheckColumnCount(result);
    } catch (const ConversionSourceError& error) {
        throw unreadable(QString::fromUtf8(error.what()));
    }
    // The header's count is believed only as far as the file holds records.
    const int recordCount = DBFGetRecordCount(table.handle);
    const qint64 room = QFileInfo(fileName).size() - table.handle->nHeaderLength;
    // 100 records of 50 bytes need at least 5000 bytes after the header; a record length of zero
    // or less is refused too.
    if (table.handle->nRecordLength <= 0 || qint64(recordCount) * table.handle->nRecordLength > room)
        throw unreadable(QStringLiteral("dBase 테이블이 잘렸거나 손상되었습니다."));
    for (int r = 0; r < recordCount; ++r) {
        // Deleted records are skipped, so there can be fewer rows than the header counts.
        if (DBFIsRecordDeleted(table.handle, r))
            continue;
        QVariantList row;
        for (int i = 0; i < fieldCount; ++i) {
            const char* raw = DBFReadStringAttribute(table.handle, r, i);
            if (!raw)
                throw unreadable(QStringLiteral("레코드를 읽을 수 없습니다."));
            row.append(fieldValue(QByteArray(raw), result.Columns[i].Type, memos, decode));
        }
        result.Rows.push_back(row);
    }
    return MemoryConversionSource({{FileEntryName(fileName), std::move(result)}});
}
