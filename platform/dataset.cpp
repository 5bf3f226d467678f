#include "dataset.h"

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

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {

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
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Declared sizes of a table's columns by lower-case name, from SQLite's own
// record of the declarations.
QHash<QString, int> declaredSizes(const QSqlDatabase& database, const QString& table)
{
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

}  // namespace

int CompareFieldValues(const QVariant& left, const QVariant& right, Qt::CaseSensitivity caseSensitivity)
{
    const bool leftNull = left.isNull();
    const bool rightNull = right.isNull();
    if (leftNull || rightNull)
        return int(rightNull) - int(leftNull);
    if (isNumeric(left) || isNumeric(right)) {
        const std::optional<double> a = asNumber(left);
        const std::optional<double> b = asNumber(right);
        if (a && b)
            return (*a > *b) - (*a < *b);
    }
    return QString::compare(left.toString(), right.toString(), caseSensitivity);
}

DataSet::DataSet(QObject* parent) : QObject(parent) {}

void DataSet::SetConnection(const QString& connectionName)
{
    connection_ = connectionName;
}

void DataSet::SetTableName(const QString& table)
{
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
    if (active_)
        return;
    const QSqlDatabase database = QSqlDatabase::database(connection_, false);
    if (!database.isOpen())
        throw DataSetError(QStringLiteral("데이터베이스 연결 '%1'이(가) 열려 있지 않습니다.").arg(connection_));
    const QString statement = table_.isEmpty() ? statement_ : QStringLiteral("SELECT * FROM ") + QuoteSqlName(table_);

    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    for (const QVariant& value : values_)
        query.addBindValue(value);
    if (!query.exec())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    QSqlRecord fields = query.record();
    std::vector<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(fields.count());
        for (int i = 0; i < fields.count(); ++i)
            row.append(ReadStoredValue(fields.field(i).metaType(), query.value(i)));
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    query.finish();

    fields_ = fields;
    sizes_.assign(static_cast<std::size_t>(fields.count()), 0);
    primaryKey_.clear();
    if (!table_.isEmpty()) {
        const QHash<QString, int> sizes = declaredSizes(database, table_);
        for (int i = 0; i < fields.count(); ++i)
            sizes_[static_cast<std::size_t>(i)] = sizes.value(fields.fieldName(i).toLower());
        const QSqlIndex key = database.primaryIndex(table_);
        if (key.count() == 1)
            primaryKey_ = key.fieldName(0);
    }
    // A filter or order set while closed must name real fields of what was read.
    try {
        for (const FieldMatch& condition : filter_)
            fieldIndex(condition.field);
        checkFields(order_);
    } catch (...) {
        fields_ = QSqlRecord();
        throw;
    }
    rows_ = std::move(rows);
    active_ = true;
    ++load_;
    rebuildView();
    emit activeChanged(true);
    notifyRecordsChanged();
}

void DataSet::Close()
{
    if (!active_)
        return;
    active_ = false;
    rows_.clear();
    view_.clear();
    fields_ = QSqlRecord();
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
    if (table_.isEmpty() || primaryKey_.isEmpty())
        throw DataSetError(QStringLiteral("이 자료는 고칠 수 없습니다."));
    if (position < 0 || position >= RecordCount())
        throw DataSetError(QStringLiteral("현재 자료가 없습니다."));
    return rows_[view_[position]].at(fieldIndex(primaryKey_));
}

void DataSet::SetFieldValue(const QString& name, const QVariant& value)
{
    SetRecordValue(position_, name, value);
}

void DataSet::SetRecordValue(int recNo, const QString& name, const QVariant& value)
{
    const int field = fieldIndex(name);
    const QVariant key = writableKey(recNo);
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                           .arg(QuoteSqlName(table_), QuoteSqlName(fields_.fieldName(field)),
                                QuoteSqlName(primaryKey_))))
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    query.addBindValue(value);
    query.addBindValue(key);
    if (!query.exec())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    rows_[view_[recNo]][field] = ReadStoredValue(fields_.field(field).metaType(), value);
    notifyRecordsChanged();
}

void DataSet::Delete()
{
    const QVariant key = writableKey(position_);
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuoteSqlName(table_), QuoteSqlName(primaryKey_))))
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    query.addBindValue(key);
    if (!query.exec())
        throw DataSetError(DatabaseErrorText(connection_, query.lastError()));
    // The rows after the deleted one move up by one in the held rows and
    // the view alike; the order of the rest stays.
    const int row = view_[position_];
    rows_.erase(rows_.begin() + row);
    view_.erase(view_.begin() + position_);
    for (int& held : view_) {
        if (held > row)
            --held;
    }
    position_ = std::min(position_, RecordCount() - 1);
    eof_ = view_.empty();
    bof_ = view_.empty();
    notifyRecordsChanged();
}

QVariant DataSet::FieldValue(const QString& name) const
{
    const int index = fieldIndex(name);
    if (position_ < 0)
        return {};
    return rows_[view_[position_]].at(index);
}

QVariant DataSet::FieldValueAt(int field) const
{
    if (position_ < 0 || field < 0 || field >= fields_.count())
        return {};
    return rows_[view_[position_]].at(field);
}

QVariant DataSet::RecordValue(int recNo, const QString& name) const
{
    if (recNo < 0 || recNo >= RecordCount())
        return {};
    return rows_[view_[recNo]].at(fieldIndex(name));
}

void DataSet::rebuildView()
{
    std::vector<std::pair<int, QVariant>> conditions;
    for (const FieldMatch& condition : filter_)
        conditions.emplace_back(fieldIndex(condition.field), condition.value);
    std::vector<int> keys;
    for (const QString& name : order_)
        keys.push_back(fieldIndex(name));

    view_.clear();
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const bool kept = std::all_of(conditions.begin(), conditions.end(), [&](const auto& condition) {
            return CompareFieldValues(rows_[row].at(condition.first), condition.second, Qt::CaseSensitive) == 0;
        });
        if (kept)
            view_.push_back(row);
    }
    std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) {
        for (int key : keys) {
            const int order = CompareFieldValues(rows_[a].at(key), rows_[b].at(key), Qt::CaseSensitive);
            if (order != 0)
                return order < 0;
        }
        return false;
    });
    position_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
}

void DataSet::moveTo(int position)
{
    bof_ = eof_ = false;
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
        if (partial)
            return !stored.isNull() && stored.toString().startsWith(wanted.toString(), caseSensitivity);
        return CompareFieldValues(stored, wanted, caseSensitivity) == 0;
    };
    for (int position = 0; position < RecordCount(); ++position) {
        const QVariantList& row = rows_[view_[position]];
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
    if (active_) {
        for (const FieldMatch& condition : conditions)
            fieldIndex(condition.field);
    }
    filter_ = conditions;
    if (!active_)
        return;
    rebuildView();
    notifyRecordsChanged();
}

void DataSet::SetOrder(const QStringList& fields)
{
    if (active_)
        checkFields(fields);
    order_ = fields;
    if (!active_)
        return;
    rebuildView();
    notifyRecordsChanged();
}

DataSetBookmark DataSet::GetBookmark() const
{
    if (position_ < 0)
        return {};
    return {load_, view_[position_]};
}

bool DataSet::GotoBookmark(const DataSetBookmark& bookmark)
{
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
    ++disabled_;
}

void DataSet::EnableControls()
{
    if (disabled_ == 0 || --disabled_ > 0)
        return;
    const bool changed = std::exchange(changedWhileDisabled_, false);
    const bool moved = std::exchange(movedWhileDisabled_, false);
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
