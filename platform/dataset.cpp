/*
 * DataSet reads a table or a statement through a named Qt SQL connection and offers its records as
 * a filtered, ordered view with a current position, stepped through like a cursor. A statement's
 * rows are all held in rows_, and view_ holds indexes into them. A table with row ids is opened
 * with only its fields; view_ then holds row ids, and rowAt reads rows a block at a time through
 * the engine, keeping the most recently used blocks. SetFilter and SetOrder rebuild view_ through
 * selectView. SetRecordValues and Delete write by a single-column primary key, and a checked write
 * throws DataSetConflict when the stored values no longer match what is shown. Signals raised
 * between DisableControls and EnableControls are held back and sent once at the end.
 */
#include "dataset.h"

#include "database_copy.h"
#include "field_value_text.h"
#include "sql_dialect.h"
#include "sql_errors.h"
#include "sql_names.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

namespace platform {

namespace {

// A column of a statement's current row as Qt's SQLite driver gives it:
// whole numbers as 64 bits, a null as a null text.
QVariant columnValue(sqlite3_stmt* statement, int column)
{
    // The type is that of this row's stored value, not the column's declared type, so one column
    // may give integers in one row and text in another.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_BLOB:
        // The blob pointer is taken before its size, the order SQLite requires so that the size
        // describes the returned buffer.
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    case SQLITE_NULL:
        // isNull() is true for this value although its type is QString, and SameFieldValue and
        // CompareFieldValues test for null before anything else.
        return QVariant(QMetaType::fromType<QString>());
    default: {
        // The stored UTF-8 decoded by Qt, which is quicker than the engine;
        // where the two differ (a leading byte-order mark, which Qt drops,
        // bytes that are no UTF-8, which Qt decodes as U+FFFD, and U+FFFE
        // and U+FFFF, which the engine does) the engine's text is taken, as
        // the driver takes it.
        const QByteArrayView utf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                  sqlite3_column_bytes(statement, column));
        if (!utf8.startsWith("\xEF\xBB\xBF")) {
            QString text = QString::fromUtf8(utf8);
            // Any character at or above U+FFFD may stand for undecodable bytes, so the engine's
            // decoding is taken instead. A genuinely stored U+FFFD also falls back, and comes out
            // the same.
            if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0xFFFD; }))
                return QVariant(text);
        }
        // The byte count of the UTF-16 text is halved to get characters: 10 bytes give 5 QChars.
        const auto* text = static_cast<const QChar*>(sqlite3_column_text16(statement, column));
        return QVariant(QString(text, sqlite3_column_bytes16(statement, column) / qsizetype(sizeof(QChar))));
    }
    }
}

// Bool counts as a number, so true compares as 1 in CompareFieldValues.
bool isNumeric(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The value as a number when it is one or is text that reads as one.
std::optional<double> asNumber(const QVariant& value)
{
    if (isNumeric(value))
        return value.toDouble();
    bool ok = false;
    // Text is trimmed first, so " 42 " reads as 42.0, while "abc" or an empty text gives nullopt.
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Declared sizes of a table's columns by lower-case name, from SQLite's own
// record of the declarations.
QHash<QString, int> declaredSizes(const QSqlDatabase& database, const QString& table)
{
    // Captures the first digits after an opening parenthesis: "VARCHAR(40)" gives 40 and
    // "DECIMAL(10,2)" gives 10. A type with no parenthesis gets no entry, so its size reads as 0.
    static const QRegularExpression sizePattern(QStringLiteral("\\(\\s*(\\d+)"));
    QHash<QString, int> sizes;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA table_info(") + QuoteSqlName(table) + u')'))
        return sizes;
    while (query.next()) {
        const QRegularExpressionMatch match = sizePattern.match(query.value(2).toString());
        if (match.hasMatch())
            sizes.insert(query.value(1).toString().toLower(), match.captured(1).toInt());
    }
    return sizes;
}

// Whether a name is a table of the database's own with row ids: not a
// view (whose row ids read as null) nor a table made WITHOUT ROWID.
bool hasRowIds(const QSqlDatabase& database, const QString& table)
{
    QSqlQuery query(database);
    // type = 'table' excludes views, and NOCASE matches SQLite's case-insensitive table names.
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    if (!query.exec() || !query.next())
        return false;
    // Preparing is enough: the engine refuses _rowid_ at prepare time for a table without row ids,
    // and LIMIT 0 reads nothing.
    return QSqlQuery(database).prepare(QStringLiteral("SELECT _rowid_ FROM ") + QuoteSqlName(table) +
                                       QStringLiteral(" LIMIT 0"));
}

// A write's own savepoint: inside a caller's transaction it nests, outside
// one it is a transaction of its own, so that what a write checks still
// stands when it writes. Left unreleased, it takes back what it wrote.
class WriteSavepoint {
public:
    explicit WriteSavepoint(const QString& connection) : connection_(connection)
    {
        // If SAVEPOINT fails, the constructor throws, so no object exists and the destructor never
        // rolls anything back.
        run(QStringLiteral("SAVEPOINT dataset_write"));
    }
    ~WriteSavepoint()
    {
        if (released_)
            return;
        // Reached when a write throws or returns without Release. ROLLBACK TO undoes the writes
        // but leaves the savepoint open, so RELEASE ends it. Neither result is checked.
        QSqlQuery query(QSqlDatabase::database(connection_, false));
        query.exec(QStringLiteral("ROLLBACK TO dataset_write"));
        query.exec(QStringLiteral("RELEASE dataset_write"));
    }
    WriteSavepoint(const WriteSavepoint&) = delete;
    WriteSavepoint& operator=(const WriteSavepoint&) = delete;

    void Release()
    {
        // When no outer transaction exists, releasing this savepoint commits it.
        run(QStringLiteral("RELEASE dataset_write"));
        // Set only after RELEASE succeeded; if it throws, the destructor still rolls back.
        released_ = true;
    }

private:
    void run(const QString& statement) const
    {
        QSqlQuery query(QSqlDatabase::database(connection_, false));
        if (!query.exec(statement))
            throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    }

    QString connection_;
    bool released_ = false;
};

// A value as a conflict message shows it.
QString shownValue(const QVariant& value)
{
    // A null is shown as a fixed placeholder text, without quotes.
    if (value.isNull())
        return QStringLiteral("(빈 값)");
    const QString text = FieldValueText(value);
    // Booleans are shown bare and all other values quoted, so the text abc appears as "abc".
    return value.typeId() == QMetaType::Bool ? text : u'"' + text + u'"';
}

QString conflictText(DataSetConflict::Kind kind, const QList<DataSetConflict::Value>& values)
{
    // A deleted record carries no values. A changed one gets one line per conflicting field giving
    // the stored and the entered value.
    if (kind == DataSetConflict::Kind::Deleted)
        return QStringLiteral("이 자료는 다른 창이나 다른 사용자가 이미 지웠습니다. 고친 내용은 저장되지 않았습니다.");
    QString text = QStringLiteral("이 자료는 그동안 다른 창이나 다른 사용자가 고쳐 저장했습니다. "
                                  "입력한 값은 아직 저장되지 않았습니다.");
    for (const DataSetConflict::Value& value : values)
        text += QStringLiteral("\n%1: 지금 저장된 값 %2, 입력한 값 %3")
                    .arg(value.field, shownValue(value.stored), shownValue(value.wanted));
    return text;
}

}  // namespace

// The base is built first from `values` while it is still intact; only then is the list moved into
// values_.
DataSetConflict::DataSetConflict(Kind kind, QList<Value> values)
    : DataSetError(conflictText(kind, values)), kind_(kind), values_(std::move(values))
{
}

bool SameFieldValue(const QVariant& left, const QVariant& right)
{
    // Two nulls are the same even when their types differ, and a null never equals a value.
    if (left.isNull() || right.isNull())
        return left.isNull() == right.isNull();
    return left == right;
}

int CompareFieldValues(const QVariant& left, const QVariant& right, Qt::CaseSensitivity caseSensitivity)
{
    const bool leftNull = left.isNull();
    const bool rightNull = right.isNull();
    // Nulls sort first: a null left and a non-null right give 0 - 1 = -1, and two nulls give 0.
    if (leftNull || rightNull)
        return int(rightNull) - int(leftNull);
    // When either side is a number and both read as numbers, they compare as numbers: 10 against
    // "9" gives 1, where comparing texts would put "10" first.
    if (isNumeric(left) || isNumeric(right)) {
        const std::optional<double> a = asNumber(left);
        const std::optional<double> b = asNumber(right);
        if (a && b)
            return (*a > *b) - (*a < *b);
    }
    // Otherwise texts are compared, as in 5 against "abc".
    return QString::compare(left.toString(), right.toString(), caseSensitivity);
}

DataSet::DataSet(QObject* parent) : QObject(parent) {}

void DataSet::SetConnection(const QString& connectionName)
{
    connection_ = connectionName;
}

void DataSet::SetTableName(const QString& table)
{
    // A table source and a statement source exclude each other. Either takes effect at the next
    // Open, since Open does nothing while the set is active.
    table_ = table;
    statement_.clear();
    values_.clear();
}

void DataSet::SetQuery(const QString& statement, const QVariantList& values)
{
    statement_ = statement;
    values_ = values;
    table_.clear();
}

void DataSet::Open()
{
    // To change the source, Close must be called first.
    if (active_)
        return;
    const QSqlDatabase database = QSqlDatabase::database(connection_, false);
    if (!database.isOpen())
        throw DataSetError(QStringLiteral("데이터베이스 연결 '%1'이(가) 열려 있지 않습니다.").arg(connection_));
    // A table with row ids is read as it is asked for; only its fields now.
    const bool byRowId = !table_.isEmpty() && hasRowIds(database, table_);
    QString statement = table_.isEmpty() ? statement_ : QStringLiteral("SELECT * FROM ") + QuoteSqlName(table_);
    // LIMIT 0 yields only the field list. Rows are fetched later by rowAt through selectRows_.
    if (byRowId)
        statement += QStringLiteral(" LIMIT 0");

    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    // Values bind by position and apply only to a statement, since SetTableName clears them.
    for (const QVariant& value : values_)
        query.addBindValue(value);
    if (!query.exec())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    QSqlRecord fields = query.record();
    // The values of columns past the limit could not be read beside the row
    // id: they are left out rather than shown empty or the table refused.
    QStringList leftOut;
    // Trailing columns are dropped until kMostTableColumns remain. Prepending keeps the dropped
    // names in table order.
    while (byRowId && fields.count() > kMostTableColumns) {
        leftOut.prepend(fields.fieldName(fields.count() - 1));
        fields.remove(fields.count() - 1);
    }
    std::vector<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(fields.count());
        for (int i = 0; i < fields.count(); ++i)
            row.append(ReadStoredValue(fields.field(i).metaType(), query.value(i)));
        rows.push_back(std::move(row));
    }
    // next() returns false both at the end and on an error; lastError tells them apart.
    if (query.lastError().isValid())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    query.finish();

    // No member changes until the read has succeeded, so a throw above leaves the set closed as it
    // was.
    fields_ = fields;
    leftOut_ = leftOut;
    byRowId_ = byRowId;
    selectRows_.clear();
    if (byRowId) {
        // _rowid_ comes first, so readBlock finds the id in column 0 and field i in column i + 1.
        selectRows_ = QStringLiteral("SELECT _rowid_");
        for (int i = 0; i < fields.count(); ++i)
            selectRows_ += QStringLiteral(", ") + QuoteSqlName(fields.fieldName(i));
        selectRows_ += QStringLiteral(" FROM ") + QuoteSqlName(table_);
    }
    // A statement, or a column declared without a size, reports a size of 0.
    sizes_.assign(static_cast<std::size_t>(fields.count()), 0);
    primaryKey_.clear();
    if (!table_.isEmpty()) {
        const QHash<QString, int> sizes = declaredSizes(database, table_);
        for (int i = 0; i < fields.count(); ++i)
            sizes_[static_cast<std::size_t>(i)] = sizes.value(fields.fieldName(i).toLower());
        const QSqlIndex key = database.primaryIndex(table_);
        // Only a single-column key is kept. With no key or a composite key, primaryKey_ stays
        // empty and writableKey refuses every write.
        if (key.count() == 1)
            primaryKey_ = key.fieldName(0);
    }
    rows_ = std::move(rows);
    std::vector<qint64> view;
    // A filter or order set while closed must name real fields of what was read.
    try {
        // fieldIndex throws for a name not among the fields just read.
        for (const FieldMatch& condition : filter_)
            fieldIndex(condition.field);
        checkFields(order_);
        view = selectView();
    } catch (...) {
        // Undoes the assignments above so the set stays closed; active_ is still false here.
        fields_ = QSqlRecord();
        leftOut_.clear();
        rows_.clear();
        throw;
    }
    active_ = true;
    // load_ counts opens, so GotoBookmark refuses a bookmark taken before a reopen.
    ++load_;
    ++version_;  // values are read afresh even where the records are the same
    // The view and position are set before the signals, so listeners see the first record as
    // current.
    showView(std::move(view));
    emit activeChanged(true);
    notifyRecordsChanged();
}

void DataSet::Close()
{
    if (!active_)
        return;
    // filter_, order_ and load_ survive Close, and Open checks the filter and order again.
    active_ = false;
    rows_.clear();
    view_.clear();
    blocks_.clear();
    ++version_;
    fields_ = QSqlRecord();
    leftOut_.clear();
    sizes_.clear();
    primaryKey_.clear();
    position_ = -1;
    bof_ = eof_ = true;
    emit activeChanged(false);
}

QStringList DataSet::FieldNames() const
{
    QStringList names;
    for (int i = 0; i < fields_.count(); ++i)
        names.append(fields_.fieldName(i));
    return names;
}

int DataSet::findField(const QString& name) const
{
    // Not QSqlRecord::indexOf, which reads a dot as "table.field".
    for (int i = 0; i < fields_.count(); ++i) {
        // The comparison ignores case, and the first match wins when names repeat.
        if (fields_.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool DataSet::HasField(const QString& name) const
{
    return findField(name) >= 0;
}

int DataSet::fieldIndex(const QString& name) const
{
    const int index = findField(name);
    if (index < 0)
        throw DataSetError(QStringLiteral("'%1' 필드가 없습니다.").arg(name));
    return index;
}

void DataSet::checkFields(const QStringList& names) const
{
    for (const QString& name : names)
        fieldIndex(name);
}

QMetaType DataSet::FieldType(const QString& name) const
{
    return fields_.field(fieldIndex(name)).metaType();
}

int DataSet::FieldSize(const QString& name) const
{
    return sizes_.at(static_cast<std::size_t>(fieldIndex(name)));
}

QVariant DataSet::writableKey(int position) const
{
    // Writing needs a table source with a single-column key.
    if (table_.isEmpty() || primaryKey_.isEmpty())
        throw DataSetError(QStringLiteral("이 자료는 고칠 수 없습니다."));
    if (position < 0 || position >= RecordCount())
        throw DataSetError(QStringLiteral("현재 자료가 없습니다."));
    // The key comes from the row as shown, which may be older than what is stored.
    return rowAt(position)->at(fieldIndex(primaryKey_));
}

void DataSet::SetFieldValue(const QString& name, const QVariant& value)
{
    SetRecordValues(position_, {{name, value}});
}

void DataSet::SetRecordValue(int recNo, const QString& name, const QVariant& value, WriteCheck check)
{
    SetRecordValues(recNo, {{name, value}}, check);
}

void DataSet::SetRecordValues(int recNo, const FieldValues& values, WriteCheck check)
{
    std::vector<std::pair<int, QVariant>> writes;
    for (const auto& [name, value] : values)
        writes.emplace_back(fieldIndex(name), value);
    const QVariant key = writableKey(recNo);
    // A copy, because the pointer from rowAt points into blocks_, which a later rowAt may rotate
    // or evict.
    const QVariantList shown = *rowAt(recNo);
    const auto asStored = [this](int field, const QVariant& value) {
        return ReadStoredValue(fields_.field(field).metaType(), value);
    };
    const bool checked = check == WriteCheck::StoredValues;
    if (checked) {
        // Writes equal to what is shown are dropped: setting a field to the "Kim" already shown
        // writes nothing, and an empty list returns before any savepoint.
        std::erase_if(writes, [&](const auto& write) {
            return SameFieldValue(shown.at(write.first), asStored(write.first, write.second));
        });
    }
    if (writes.empty())
        return;

    WriteSavepoint savepoint(connection_);
    if (checked) {
        // The values read for the check stand until the write is made: the
        // savepoint keeps other writers out in between.
        const std::optional<QVariantList> stored = readStoredRecord(key);
        // The record is gone: nothing was written, so the savepoint is released, the record leaves
        // the view, and Deleted is thrown.
        if (!stored) {
            savepoint.Release();
            forgetRecord(recNo);
            throw DataSetConflict(DataSetConflict::Kind::Deleted, {});
        }
        QList<DataSetConflict::Value> changed;
        // A value another copy stored already needs no write.
        std::erase_if(writes, [&](const auto& write) {
            return SameFieldValue(stored->at(write.first), asStored(write.first, write.second));
        });
        for (const auto& [field, value] : writes) {
            // A conflict is a field still to be written whose stored value differs from the shown
            // one. Shown 5, stored 7, wanted 9 gives (7, 9); had 7 been wanted, the write was
            // already dropped above.
            if (!SameFieldValue(stored->at(field), shown.at(field)))
                changed.append({fields_.fieldName(field), stored->at(field), value});
        }
        // On a conflict, or when nothing is left to write, the stored values are shown so the user
        // sees the current record.
        if (!changed.isEmpty() || writes.empty()) {
            savepoint.Release();
            showValues(recNo, *stored);
            if (!changed.isEmpty())
                throw DataSetConflict(DataSetConflict::Kind::Changed, changed);
            return;
        }
    }

    QStringList assignments;
    for (const auto& write : writes)
        assignments << QuoteSqlName(fields_.fieldName(write.first)) + QStringLiteral(" = ?");
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(QuoteSqlName(table_), assignments.join(QStringLiteral(", ")),
                                QuoteSqlName(primaryKey_))))
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    for (const auto& write : writes)
        query.addBindValue(write.second);
    query.addBindValue(key);
    if (!query.exec())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    // No row matched the key, so the record was deleted after it was read.
    if (query.numRowsAffected() < 1) {
        savepoint.Release();
        forgetRecord(recNo);
        throw DataSetConflict(DataSetConflict::Kind::Deleted, {});
    }
    query.finish();
    // A new key of a table whose key is its row id gives the record a new id.
    QVariant storedKey = key;
    const int keyField = findField(primaryKey_);
    for (const auto& write : writes) {
        if (write.first == keyField)
            storedKey = write.second;
    }
    // Only the row-id view needs this. For a key that is not the row id, the same id comes back.
    if (byRowId_ && storedKey != key) {
        query.prepare(QStringLiteral("SELECT _rowid_ FROM %1 WHERE %2 = ?")
                          .arg(QuoteSqlName(table_), QuoteSqlName(primaryKey_)));
        query.addBindValue(storedKey);
        if (query.exec() && query.next())
            view_[static_cast<std::size_t>(recNo)] = query.value(0).toLongLong();
        query.finish();
    }
    // A checked write shows the record as stored (the file's own types);
    // a write over many records takes the values as given.
    std::optional<QVariantList> stored;
    if (checked)
        stored = readStoredRecord(storedKey);
    savepoint.Release();
    // An unchecked write shows the shown row with the written values put through ReadStoredValue.
    if (!stored) {
        stored = shown;
        for (const auto& [field, value] : writes)
            (*stored)[field] = asStored(field, value);
    }
    showValues(recNo, *stored);
}

void DataSet::Delete()
{
    // Deletes by key with no savepoint and no check of stored values, then drops the record from
    // the view.
    const QVariant key = writableKey(position_);
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuoteSqlName(table_), QuoteSqlName(primaryKey_))))
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    query.addBindValue(key);
    if (!query.exec())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    forgetRecord(position_);
}

std::optional<QVariantList> DataSet::readStoredRecord(const QVariant& key) const
{
    // Fields are selected in fields_ order, so the indexes match those of the held rows.
    QString statement = QStringLiteral("SELECT ");
    for (int i = 0; i < fields_.count(); ++i)
        statement += (i == 0 ? QString() : QStringLiteral(", ")) + QuoteSqlName(fields_.fieldName(i));
    statement += QStringLiteral(" FROM %1 WHERE %2 = ?").arg(QuoteSqlName(table_), QuoteSqlName(primaryKey_));
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    query.addBindValue(key);
    if (!query.exec())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    // No row and no error means no record has this key, which callers treat as deleted.
    if (!query.next()) {
        if (query.lastError().isValid())
            throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
        return std::nullopt;
    }
    QVariantList values;
    for (int i = 0; i < fields_.count(); ++i)
        values.append(ReadStoredValue(fields_.field(i).metaType(), query.value(i)));
    return values;
}

void DataSet::showValues(int position, const QVariantList& values)
{
    // The record is held: it was read for the write, and this set is not const.
    const_cast<QVariantList&>(*rowAt(position)) = values;
    emit recordValuesChanged(position);
    notifyRecordsChanged();
}

void DataSet::forgetRecord(int position)
{
    // The rows after the record move up by one in the held rows and the
    // view alike; the order of the rest stays.
    const qint64 row = view_[static_cast<std::size_t>(position)];
    view_.erase(view_.begin() + position);
    // Blocks start at fixed positions, and every later position shifts, so all blocks are dropped.
    blocks_.clear();
    ++version_;
    if (!byRowId_) {
        // Removing held row 3 turns view entries 4 and 7 into 3 and 6. A row-id set holds no rows,
        // so only its view changes.
        rows_.erase(rows_.begin() + row);
        for (qint64& held : view_) {
            if (held > row)
                --held;
        }
    }
    // Deleting position 4 of 5 moves to 3; an emptied view gives -1.
    position_ = std::min(position_, RecordCount() - 1);
    eof_ = view_.empty();
    bof_ = view_.empty();
    notifyRecordsChanged();
}

QVariant DataSet::FieldValue(const QString& name) const
{
    return RecordValueAt(position_, fieldIndex(name));
}

QVariant DataSet::FieldValueAt(int field) const
{
    return RecordValueAt(position_, field);
}

QVariant DataSet::RecordValue(int recNo, const QString& name) const
{
    // An out-of-range record gives null before the name is checked, so a bad name does not throw
    // here.
    if (recNo < 0 || recNo >= RecordCount())
        return {};
    return RecordValueAt(recNo, fieldIndex(name));
}

QVariant DataSet::RecordValueAt(int recNo, int field) const
{
    if (field < 0 || field >= fields_.count())
        return {};
    const QVariantList* row = rowAt(recNo);
    return row != nullptr ? row->at(field) : QVariant();
}

const QVariantList* DataSet::rowAt(int position) const
{
    if (position < 0 || position >= RecordCount())
        return nullptr;
    if (!byRowId_)
        return &rows_[static_cast<std::size_t>(view_[position])];
    // Blocks start at multiples of kBlockRows: with 100 rows to a block, position 1234 lies in the
    // block starting at 1200.
    const int first = position - position % kBlockRows;
    const auto kept = std::find_if(blocks_.begin(), blocks_.end(), [first](const RowBlock& block) {
        return block.first == first;
    });
    if (kept != blocks_.end()) {
        // The block just used goes to the front. A missing block is read in at the front, and the
        // last one is evicted once kKeptBlocks are kept.
        std::rotate(blocks_.begin(), kept, kept + 1);
    } else {
        if (blocks_.size() >= kKeptBlocks)
            blocks_.pop_back();
        blocks_.insert(blocks_.begin(), readBlock(first));
    }
    return &blocks_.front().rows[static_cast<std::size_t>(position - first)];
}

DataSet::RowBlock DataSet::readBlock(int first) const
{
    RowBlock block;
    block.first = first;
    // The last block may be short: 250 records give a block of 50 starting at 200.
    const int count = std::min(kBlockRows, RecordCount() - first);
    // A row that cannot be read (the file failed, another writer deleted
    // it) shows nulls.
    block.rows.assign(static_cast<std::size_t>(count), QVariantList(fields_.count()));
    QHash<qint64, int> places;
    places.reserve(count);
    QString marks;
    for (int i = 0; i < count; ++i) {
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
        // The IN list returns rows in the engine's order, so each id maps to its slot in the view.
        places.insert(view_[static_cast<std::size_t>(first + i)], i);
    }
    // Read through the engine itself: Qt's driver costs several times the
    // reading, which a walk over every record (an export) does for every
    // block. The values are those the driver gives.
    sqlite3* const engine = SqliteHandle(connection_);
    const QByteArray select = (selectRows_ + QStringLiteral(" WHERE _rowid_ IN (") + marks + u')').toUtf8();
    sqlite3_stmt* prepared = nullptr;
    // Without an engine handle, nothing is prepared or stepped, and the warning below is logged.
    int result = engine ? sqlite3_prepare_v2(engine, select.constData(), int(select.size()), &prepared, nullptr)
                        : SQLITE_MISUSE;
    // The statement is finalized on every return path.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int i = 0; result == SQLITE_OK && i < count; ++i)
        result = sqlite3_bind_int64(prepared, i + 1, view_[static_cast<std::size_t>(first + i)]);
    // The declared types once a block, not a copy of the field a value.
    std::vector<QMetaType> types;
    types.reserve(static_cast<std::size_t>(fields_.count()));
    for (int i = 0; i < fields_.count(); ++i)
        types.push_back(fields_.field(i).metaType());
    // A failed bind stops the loop before the first step.
    while ((result == SQLITE_OK || result == SQLITE_ROW) && (result = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto place = places.constFind(sqlite3_column_int64(prepared, 0));
        if (place == places.constEnd())
            continue;
        QVariantList row;
        row.reserve(fields_.count());
        for (int i = 0; i < fields_.count(); ++i)
            row.append(ReadStoredValue(types[static_cast<std::size_t>(i)], columnValue(prepared, i + 1)));
        block.rows[static_cast<std::size_t>(*place)] = std::move(row);
    }
    // On any failure the block is still returned, with nulls where rows were not read.
    if (result != SQLITE_DONE)
        qWarning("'%s': %s", qPrintable(connection_), engine ? sqlite3_errmsg(engine) : "not a SQLite connection");
    return block;
}

std::vector<qint64> DataSet::selectView() const
{
    std::vector<std::pair<int, QVariant>> conditions;
    for (const FieldMatch& condition : filter_)
        conditions.emplace_back(fieldIndex(condition.field), condition.value);
    std::vector<int> keys;
    for (const QString& name : order_)
        keys.push_back(fieldIndex(name));
    if (byRowId_)
        return selectTableRows(conditions, keys);

    std::vector<qint64> view;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const bool kept = std::all_of(conditions.begin(), conditions.end(), [&](const auto& condition) {
            // Matching is exact by CompareFieldValues, so the filter value 1 matches the text "1".
            return CompareFieldValues(rows_[row].at(condition.first), condition.second, Qt::CaseSensitive) == 0;
        });
        if (kept)
            view.push_back(row);
    }
    // A stable sort keeps records with equal keys in the order they were read.
    std::stable_sort(view.begin(), view.end(), [&](qint64 a, qint64 b) {
        for (int key : keys) {
            const int order = CompareFieldValues(rows_[a].at(key), rows_[b].at(key), Qt::CaseSensitive);
            if (order != 0)
                return order < 0;
        }
        return false;
    });
    return view;
}

std::vector<qint64> DataSet::selectTableRows(const std::vector<std::pair<int, QVariant>>& conditions,
                                             const std::vector<int>& keys) const
{
    // Only the fields the filter and the order compare are read, once each,
    // in stored order; the order's values are kept until the ids are sorted.
    QList<int> fields;
    // Each field is read once: a filter on A with an order by A and B reads only A and B.
    const auto column = [&fields](int field) {
        if (!fields.contains(field))
            fields.append(field);
        return static_cast<int>(fields.indexOf(field));
    };
    std::vector<int> conditionColumns;
    for (const auto& condition : conditions)
        conditionColumns.push_back(column(condition.first));
    std::vector<int> keyColumns;
    for (int key : keys)
        keyColumns.push_back(column(key));
    QString statement = QStringLiteral("SELECT _rowid_");
    for (int field : fields)
        statement += QStringLiteral(", ") + QuoteSqlName(fields_.fieldName(field));
    // Ordered by row id, so records with equal sort keys stay in row-id order after the stable
    // sort.
    statement += QStringLiteral(" FROM ") + QuoteSqlName(table_) + QStringLiteral(" ORDER BY _rowid_");

    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(statement))
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    std::vector<qint64> ids;
    std::vector<QVariant> keyValues;
    QVariantList values(fields.size());
    while (query.next()) {
        for (int i = 0; i < fields.size(); ++i)
            values[i] = ReadStoredValue(fields_.field(fields[i]).metaType(), query.value(i + 1));
        bool kept = true;
        for (std::size_t i = 0; i < conditions.size() && kept; ++i)
            kept = CompareFieldValues(values[conditionColumns[i]], conditions[i].second, Qt::CaseSensitive) == 0;
        if (!kept)
            continue;
        ids.push_back(query.value(0).toLongLong());
        // Key values are stored flat: key j of kept row k sits at k * width + j.
        for (int key : keyColumns)
            keyValues.push_back(values[key]);
    }
    if (query.lastError().isValid())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    query.finish();
    if (keys.empty())
        return ids;

    const std::size_t width = keys.size();
    // Indexes are sorted rather than ids, so the flat key values stay aligned with their rows.
    std::vector<std::size_t> order(ids.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t key = 0; key < width; ++key) {
            const int compared =
                CompareFieldValues(keyValues[a * width + key], keyValues[b * width + key], Qt::CaseSensitive);
            if (compared != 0)
                return compared < 0;
        }
        return false;
    });
    std::vector<qint64> view;
    view.reserve(ids.size());
    for (std::size_t i : order)
        view.push_back(ids[i]);
    return view;
}

void DataSet::showView(std::vector<qint64> view)
{
    // An unchanged view keeps its blocks and version_.
    if (view != view_) {
        view_ = std::move(view);
        blocks_.clear();
        ++version_;
    }
    // Every new view starts at its first record, with bof_ set.
    position_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
}

void DataSet::moveTo(int position)
{
    // Any move clears both flags; First and Last then set theirs again.
    bof_ = eof_ = false;
    // A move to the current position sends no signal.
    if (position == position_)
        return;
    position_ = position;
    notifyMoved();
}

void DataSet::First()
{
    if (view_.empty())
        return;
    moveTo(0);
    bof_ = true;
}

void DataSet::Last()
{
    if (view_.empty())
        return;
    moveTo(RecordCount() - 1);
    eof_ = true;
}

void DataSet::Next()
{
    // At the last record, Next only sets eof_.
    if (view_.empty() || position_ == RecordCount() - 1) {
        eof_ = true;
        return;
    }
    moveTo(position_ + 1);
}

void DataSet::Prior()
{
    if (view_.empty() || position_ == 0) {
        bof_ = true;
        return;
    }
    moveTo(position_ - 1);
}

void DataSet::SetRecNo(int recNo)
{
    // An out-of-range record number is ignored.
    if (recNo < 0 || recNo >= RecordCount())
        return;
    moveTo(recNo);
}

bool DataSet::Locate(const QStringList& fields, const QVariantList& values, LocateOptions options)
{
    if (fields.size() != values.size())
        throw DataSetError(QStringLiteral("찾을 필드와 값의 수가 다릅니다."));
    std::vector<int> indexes;
    for (const QString& name : fields)
        indexes.push_back(fieldIndex(name));
    const Qt::CaseSensitivity caseSensitivity =
        options.testFlag(CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = options.testFlag(PartialKey);
    const auto matches = [&](const QVariant& stored, const QVariant& wanted) {
        // A partial match compares the start of the texts, and a null never matches.
        if (partial)
            return !stored.isNull() && stored.toString().startsWith(wanted.toString(), caseSensitivity);
        return CompareFieldValues(stored, wanted, caseSensitivity) == 0;
    };
    // Scans from the first record and reads blocks as needed; the first match becomes current.
    for (int position = 0; position < RecordCount(); ++position) {
        const QVariantList& row = *rowAt(position);
        bool found = true;
        for (qsizetype i = 0; i < values.size() && found; ++i)
            found = matches(row.at(indexes[i]), values.at(i));
        if (found) {
            moveTo(position);
            return true;
        }
    }
    return false;
}

void DataSet::SetFilter(const QList<FieldMatch>& conditions)
{
    // While active, names are checked before anything changes. While closed, Open checks them.
    if (active_) {
        for (const FieldMatch& condition : conditions)
            fieldIndex(condition.field);
    }
    const QList<FieldMatch> previous = std::exchange(filter_, conditions);
    if (!active_)
        return;
    try {
        showView(selectView());
    } catch (...) {
        // The previous filter is restored so filter_ keeps matching the view.
        filter_ = previous;
        throw;
    }
    notifyRecordsChanged();
}

void DataSet::SetOrder(const QStringList& fields)
{
    if (active_)
        checkFields(fields);
    const QStringList previous = std::exchange(order_, fields);
    if (!active_)
        return;
    try {
        showView(selectView());
    } catch (...) {
        order_ = previous;
        throw;
    }
    notifyRecordsChanged();
}

DataSetBookmark DataSet::GetBookmark() const
{
    if (position_ < 0)
        return {};
    // The view entry, a row index or a row id, is paired with load_.
    return {load_, view_[position_]};
}

bool DataSet::GotoBookmark(const DataSetBookmark& bookmark)
{
    // A bookmark from another load, or from an empty position, is refused.
    if (!active_ || bookmark.load != load_ || bookmark.row < 0)
        return false;
    const auto found = std::find(view_.begin(), view_.end(), bookmark.row);
    if (found == view_.end())
        return false;
    moveTo(static_cast<int>(found - view_.begin()));
    return true;
}

void DataSet::DisableControls()
{
    // Calls nest; only the matching outermost EnableControls sends the held-back signals.
    ++disabled_;
}

void DataSet::EnableControls()
{
    // A call without a matching DisableControls is ignored.
    if (disabled_ == 0 || --disabled_ > 0)
        return;
    const bool changed = std::exchange(changedWhileDisabled_, false);
    const bool moved = std::exchange(movedWhileDisabled_, false);
    // A change in the records includes any move, so only one signal is sent.
    if (changed)
        emit recordsChanged();
    else if (moved)
        emit currentMoved(position_);
    if (changed || moved)
        emit dataChanged();
}

void DataSet::notifyMoved()
{
    if (disabled_ > 0) {
        // Only flags are kept, so several moves send a single currentMoved with the final
        // position.
        movedWhileDisabled_ = true;
        return;
    }
    emit currentMoved(position_);
    emit dataChanged();
}

void DataSet::notifyRecordsChanged()
{
    if (disabled_ > 0) {
        changedWhileDisabled_ = true;
        return;
    }
    emit recordsChanged();
    emit dataChanged();
}

}  // namespace platform
