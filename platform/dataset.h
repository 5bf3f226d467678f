#pragma once

#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

// A data set that cannot be opened or is asked for a field it does not have.
class DataSetError : public std::runtime_error {
public:
    explicit DataSetError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A write refused because another copy of the program (a second window on
// the file, another user of a shared folder) changed the same values of the
// record, or deleted it, since this set read them. Nothing of the write was
// stored; the set shows what the file holds now. The message says so in
// Korean and names each value as stored now beside the one refused.
class DataSetConflict : public DataSetError {
public:
    enum class Kind { Changed, Deleted };
    struct Value {
        QString field;
        QVariant stored;  // what the file holds now
        QVariant wanted;  // what the write would have stored
    };
    DataSetConflict(Kind kind, QList<Value> values);
    Kind ConflictKind() const { return kind_; }
    const QList<Value>& Values() const { return values_; }

private:
    Kind kind_;
    QList<Value> values_;
};

// Whether two field values are the same as a data set holds them: both null,
// or equal (numbers by value).
bool SameFieldValue(const QVariant& left, const QVariant& right);

// One condition of a filter: the field holds the value.
struct FieldMatch {
    QString field;
    QVariant value;
};

// A record remembered across moves, filter and order changes; it goes stale
// when the data set is reopened.
struct DataSetBookmark {
    quint64 load = 0;
    qint64 row = -1;
};

// The rows of a table or a select statement on a named connection, with a
// current record, the way the data-aware windows and the merge fields read
// their data. A table is held as the row ids of its records in filter and
// order (SQLite cannot count rows before they are fetched); their values are
// read by id a block at a time as they are asked for, and only a few blocks
// are kept, so a table of any size costs a few bytes a record. A statement,
// and a table without row ids (a view), is read whole when it opens. No
// statement stays open between calls to block schema changes. Filter and
// order compare values here, not in SQL, so user text in them never reaches a
// statement. Field names are compared without regard to case, as the
// database does.
class DataSet : public QObject {
    Q_OBJECT
public:
    // PartialKey: a field matches when its text begins with the value, taken
    // literally (no wildcards).
    enum LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    explicit DataSet(QObject* parent = nullptr);

    // The most columns a table may have for a set to read its values:
    // SQLite gives at most 2000 columns from a statement (its
    // SQLITE_MAX_COLUMN), and a table's records are read with their row id
    // beside their columns. A wider table opens with its first columns;
    // LeftOutFields names the others.
    static constexpr int kMostTableColumns = 2000 - 1;

    // What the set reads; change it only while the set is closed. A table
    // name is quoted as an identifier (refused when it holds a bracket); a
    // statement takes user values only through its "?" placeholders.
    void SetConnection(const QString& connectionName);
    void SetTableName(const QString& table);
    void SetQuery(const QString& statement, const QVariantList& values = {});
    QString ConnectionName() const { return connection_; }
    QString TableName() const { return table_; }

    // Throws DataSetError when the statement fails; the set stays closed.
    void Open();
    void Close();
    bool Active() const { return active_; }

    QStringList FieldNames() const;
    // The columns of a table past the first kMostTableColumns, in their
    // order: the set neither shows nor writes them, and the file keeps
    // their values. None for a narrower table.
    QStringList LeftOutFields() const { return leftOut_; }
    bool HasField(const QString& name) const;
    // Position of a field among FieldNames (-1 when absent), for readers
    // that fetch a value per record and should not look the name up each
    // time; it holds until the set is opened again.
    int FieldIndex(const QString& name) const { return findField(name); }
    // Declared type of a field; throws DataSetError for an unknown name.
    QMetaType FieldType(const QString& name) const;
    // Declared size of a table's field ("VARCHAR(255)" gives 255); 0 when
    // the declaration has none or the set reads a statement.
    int FieldSize(const QString& name) const;
    // Value of the current record (null without one); throws DataSetError for
    // an unknown name.
    QVariant FieldValue(const QString& name) const;
    // The same by the field's position; null without a record or for a
    // position outside the fields.
    QVariant FieldValueAt(int field) const;
    // Value of the record at a position as filter and order show them (from
    // 0), without moving, the way a grid reads its rows; null outside the
    // records, else throws DataSetError for an unknown name.
    QVariant RecordValue(int recNo, const QString& name) const;
    // The same by the field's position; null outside the records or fields.
    QVariant RecordValueAt(int recNo, int field) const;
    // Changes whenever records join, leave or change places (a fresh read, a
    // filter, an order or a deletion that gives other records); a write of
    // values leaves it, so a grid can tell a new row list from new values.
    quint64 RecordsVersion() const { return version_; }

    // Records as filter and order show them.
    int RecordCount() const { return static_cast<int>(view_.size()); }
    bool IsEmpty() const { return view_.empty(); }
    int RecNo() const { return position_; }  // from 0; -1 without records
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves to the record at a position (from 0), as a grid does when a row
    // is picked; a position outside the records moves nothing.
    void SetRecNo(int recNo);
    // Moves to the first record whose fields hold the values; text compares
    // with case unless CaseInsensitive is given. False leaves the record
    // where it was.
    bool Locate(const QStringList& fields, const QVariantList& values, LocateOptions options = {});

    // Keeps only the records that satisfy every condition (none: all); the
    // set then stands on its first record. Throws DataSetError, and keeps
    // filter and records, when the table cannot be read.
    void SetFilter(const QList<FieldMatch>& conditions);
    QList<FieldMatch> Filter() const { return filter_; }
    // Sorts by the fields, ascending, nulls first, ties in stored order; the
    // set then stands on its first record. Throws as SetFilter.
    void SetOrder(const QStringList& fields);
    QStringList Order() const { return order_; }

    // How a write treats what another copy of the program may have stored
    // since the set read the record.
    enum class WriteCheck {
        // A value is written only when it differs from the one the set
        // shows, and only while the file still holds that one.
        StoredValues,
        // Every value is written over whatever the file holds: for commands
        // that set one value on many records at the user's word.
        None,
    };
    using FieldValues = QList<std::pair<QString, QVariant>>;

    // Writes values into fields of the record at a position (from 0),
    // without moving: in the table at once, in one statement, found by its
    // primary key; the record then shows the values as stored. A write
    // that changes nothing stores nothing. Throws DataSetConflict when
    // another copy changed one of the values or deleted the record since
    // the set read it (the record then shows what is stored, or leaves the
    // set), and DataSetError when the set reads a statement, the table has
    // no primary key, there is no such record or the database refuses; the
    // record then keeps its values.
    void SetRecordValues(int recNo, const FieldValues& values, WriteCheck check = WriteCheck::StoredValues);
    void SetRecordValue(int recNo, const QString& name, const QVariant& value,
                        WriteCheck check = WriteCheck::StoredValues);
    // The same for the current record.
    void SetFieldValue(const QString& name, const QVariant& value);
    // Deletes the current record from the table; the set then stands on the
    // record that followed it, or on the new last one. Throws as above.
    void Delete();

    DataSetBookmark GetBookmark() const;
    // False, and no move, when the record is filtered out or the set was
    // reopened since.
    bool GotoBookmark(const DataSetBookmark& bookmark);

    // While disabled (calls nest) moves and changes send no signal;
    // enabling sends each kind once when anything of it happened meanwhile.
    void DisableControls();
    void EnableControls();

signals:
    void activeChanged(bool active);
    // The current record moved to `recNo`; the records are as they were.
    void currentMoved(int recNo);
    // The records themselves changed: values, filter, order, deletion or a
    // fresh read; the current record may have moved with them.
    void recordsChanged();
    // Either of the two, for whatever shows the current record's values.
    void dataChanged();
    // A write changed the values of the record at `recNo`, sent at once
    // (even while controls are disabled) for the grids that show that row.
    void recordValuesChanged(int recNo);

private:
    // Records read by id at a time, and how many such blocks are kept.
    static constexpr int kBlockRows = 128;
    static constexpr std::size_t kKeptBlocks = 8;
    struct RowBlock {
        int first = 0;  // position of its first record
        std::vector<QVariantList> rows;
    };

    int findField(const QString& name) const;   // -1 when absent
    int fieldIndex(const QString& name) const;  // throws DataSetError
    void checkFields(const QStringList& names) const;
    // The record at a position (null outside the records), read when it is
    // not held.
    const QVariantList* rowAt(int position) const;
    RowBlock readBlock(int first) const;
    // The records in filter and order: indexes into the held rows, or the
    // ids of a table's rows as read afresh; throws DataSetError.
    std::vector<qint64> selectView() const;
    std::vector<qint64> selectTableRows(const std::vector<std::pair<int, QVariant>>& conditions,
                                        const std::vector<int>& keys) const;
    // Puts the set on the first of these records.
    void showView(std::vector<qint64> view);
    void moveTo(int position);
    void notifyMoved();
    void notifyRecordsChanged();
    // The primary key value of the record at a position, checked for a write.
    QVariant writableKey(int position) const;
    // The record with the key as the file holds it now; none when it is gone.
    std::optional<QVariantList> readStoredRecord(const QVariant& key) const;
    // The record at a position shows these values.
    void showValues(int position, const QVariantList& values);
    // The record at a position leaves the set (deleted here or elsewhere).
    void forgetRecord(int position);

    QString connection_;
    QString table_;
    QString statement_;
    QVariantList values_;
    QList<FieldMatch> filter_;
    QStringList order_;

    bool active_ = false;
    quint64 load_ = 0;
    QSqlRecord fields_;
    QStringList leftOut_;
    std::vector<int> sizes_;  // by field, 0 when undeclared
    QString primaryKey_;      // the table's one-column primary key
    // Read by row id (a table); else every row is held in rows_.
    bool byRowId_ = false;
    QString selectRows_;  // "SELECT _rowid_, <fields> FROM <table>"
    std::vector<QVariantList> rows_;
    std::vector<qint64> view_;  // row ids, or indexes into rows_
    mutable std::vector<RowBlock> blocks_;  // most recently used first
    quint64 version_ = 0;
    int position_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    int disabled_ = 0;
    bool movedWhileDisabled_ = false;
    bool changedWhileDisabled_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DataSet::LocateOptions)

// How the data set compares values: nulls before everything, numbers (and
// yes/no values) by value, even when one side is numeric text, everything
// else as text. Negative, zero or positive.
int CompareFieldValues(const QVariant& left, const QVariant& right, Qt::CaseSensitivity caseSensitivity);

}  // namespace platform
