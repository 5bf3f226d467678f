/*
 * Reads an Access (Jet) database file into in-memory tables through mdbtools. OpenJetSource checks
 * the file's format, sets the text code page and the date format, opens the file and reads its
 * catalogue, then hands the open handle to a JetSource, which closes it when destroyed. ReadTable
 * binds a buffer to each column, fetches every row and turns each cell's text into a typed value
 * through fieldType and value.
 */
#include "jet_reader.h"

#include "data_source.h"

#include <QDateTime>
#include <QFile>

#include <mdbtools.h>

#include <cstdlib>
#include <vector>

namespace {

// Numeric columns become Float and money becomes Currency; any type not listed here, text among
// them, falls to String.
DataFieldType fieldType(int columnType)
{
    switch (columnType) {
    case MDB_BOOL:
        return DataFieldType::Boolean;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return DataFieldType::Integer;
    case MDB_MONEY:
        return DataFieldType::Currency;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return DataFieldType::Float;
    case MDB_DATETIME:
        return DataFieldType::DateTime;
    case MDB_MEMO:
        return DataFieldType::Memo;
    default:
        return DataFieldType::String;
    }
}

// A boolean is true for any nonzero number, so "1" gives true and empty text gives false. A date
// that does not match the format set in OpenJetSource gives an invalid QDateTime.
QVariant value(const QByteArray& text, DataFieldType type)
{
    switch (type) {
    case DataFieldType::Boolean:
        return text.toInt() != 0;
    case DataFieldType::Integer:
        return text.toLongLong();
    case DataFieldType::Float:
    case DataFieldType::Currency:
        return text.toDouble();
    case DataFieldType::DateTime:
        return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return QString::fromUtf8(text);
    }
}

class JetSource final : public ConversionSource {
public:
    JetSource(MdbHandle* handle, const QString& fileName) : handle_(handle), fileName_(fileName) {}
    ~JetSource() override { mdb_close(handle_); }
    JetSource(const JetSource&) = delete;
    JetSource& operator=(const JetSource&) = delete;

    QStringList TableNames() const override
    {
        QStringList names;
        for (unsigned int i = 0; i < handle_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(handle_->catalog, i));
            if (mdb_is_user_table(entry))
                names.append(QString::fromUtf8(entry->object_name));
        }
        return names;
    }

protected:
    ConversionTable ReadTable(const QString& name) override
    {
        MdbTableDef* definition = nullptr;
        // The name matches without regard to case, and the first matching user table is read; when
        // none matches, the throw below follows.
        for (unsigned int i = 0; i < handle_->num_catalog && !definition; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(handle_->catalog, i));
            if (mdb_is_user_table(entry) && name.compare(QString::fromUtf8(entry->object_name), Qt::CaseInsensitive) == 0)
                definition = mdb_read_table(entry);
        }
        if (!definition)
            throw ConversionSourceError(UnreadableFileMessage(fileName_, QStringLiteral("'%1' 테이블을 읽을 수 없습니다.").arg(name)));
        // Owns the definition from here on, so it is freed on every exit, the throws below
        // included.
        const std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> table(definition, mdb_free_tabledef);
        if (!mdb_read_columns(definition) || mdb_rewind_table(definition) != 0)
            throw ConversionSourceError(UnreadableFileMessage(fileName_, QStringLiteral("'%1' 테이블이 손상되었습니다.").arg(name)));
        ConversionTable result;
        const unsigned int count = definition->num_cols;
        // Each column gets one buffer, a byte longer than the bind size. The length of each
        // fetched value is written to the matching entry of lengths.
        std::vector<std::vector<char>> buffers(count, std::vector<char>(MDB_BIND_SIZE + 1));
        std::vector<int> lengths(count);
        for (unsigned int i = 0; i < count; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(definition->columns, i));
            const DataFieldType type = fieldType(column->col_type);
            result.Columns.push_back({QString::fromUtf8(column->name), type,
                                      type == DataFieldType::String ? column->col_size / 2 : 0});
            mdb_bind_column(definition, int(i) + 1, buffers[i].data(), &lengths[i]);
        }
        while (mdb_fetch_row(definition)) {
            QVariantList row;
            for (unsigned int i = 0; i < count; ++i) {
                // The length is held within the buffer, so a reported length past it, or a
                // negative one, never reads outside it.
                const int length = std::clamp(lengths[i], 0, MDB_BIND_SIZE);
                // A cell with no length becomes null, except a boolean, which then reads as false.
                row.append(lengths[i] <= 0 && result.Columns[i].Type != DataFieldType::Boolean
                               ? QVariant()
                               : value(QByteArray(buffers[i].data(), length), result.Columns[i].Type));
            }
            result.Rows.push_back(row);
        }
        return result;
    }

private:
    MdbHandle* handle_;
    QString fileName_;
};

}  // namespace

std::unique_ptr<ConversionSource> OpenJetSource(const QString& fileName)
{
    const auto unreadable = [&fileName](const QString& reason) {
        return ConversionSourceError(UnreadableFileMessage(fileName, reason));
    };
    if (DetectDatabaseFormat(fileName) != DatabaseFileFormat::Jet)
        throw unreadable(QStringLiteral("Microsoft Access(Jet) 데이터베이스가 아니거나 손상되었습니다."));
    // mdbtools takes the code page of Jet 3 text from its environment.
    qputenv("MDB_JET3_CHARSET", "CP949");
    MdbHandle* handle = mdb_open(QFile::encodeName(fileName).constData(), MDB_NOFLAGS);
    if (!handle)
        throw unreadable(QStringLiteral("Microsoft Access(Jet) 데이터베이스가 손상되었습니다."));
    // Dates come out in the same format that value() parses.
    mdb_set_date_fmt(handle, "%Y-%m-%d %H:%M:%S");
    if (!mdb_read_catalog(handle, MDB_TABLE)) {
        // Closed here because no JetSource owns the handle yet.
        mdb_close(handle);
        throw unreadable(QStringLiteral("테이블 목록을 읽을 수 없습니다."));
    }
    return std::make_unique<JetSource>(handle, fileName);
}
