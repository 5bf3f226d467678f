#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {
class DataSet;
}

// The canvas's source of merge data: the data set it stands for can be
// swapped or removed, and every link on the source follows it.
class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr);

    platform::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(platform::DataSet* dataSet);
    // The data set is there and open.
    bool Active() const;

signals:
    // The data set was opened or closed, or another one took its place.
    void activeChanged();
    // The current record moved or the records changed.
    void dataChanged();

private:
    platform::DataSet* dataSet_ = nullptr;
    QMetaObject::Connection activeConnection_, dataConnection_, destroyedConnection_;
};

// Binds one field of a data source for a merge object: it reports when the
// data set opens or closes and when the value the object shows may have
// changed, which includes binding another field.
class TFieldDataLink : public QObject {
public:
    explicit TFieldDataLink(TDataSource* source);

    TDataSource* DataSource() const { return source_; }
    bool Active() const;
    // The bound field's name, empty when unbound.
    QString FieldName() const { return fieldName_; }
    // Reports a data change when the bound field changes.
    void SetFieldName(const QString& name);
    // Whether a field is bound.
    bool HasField() const { return !fieldName_.isEmpty(); }
    // The bound field's value at the current record as the data grids show
    // it (FieldValueText); empty without a field or a record.
    QString DisplayText() const;

    // Held, the link reports no data change: its object keeps showing what
    // it shows while the records move under it. Released, it reports one
    // change if it missed any, so that the object shows the current record.
    void SetHeld(bool held);

    std::function<void()> OnActiveChange;
    std::function<void()> OnDataChange;

private:
    void dataChange();
    // Finds the bound field's position in the data set as it is now open.
    void locateField();

    // A source freed before its links reads as no data.
    QPointer<TDataSource> source_;
    QString fieldName_;
    // The bound field's position, looked up once per opening of the data
    // set rather than by name for every record; -1 when it has none.
    int fieldIndex_ = -1;
    bool held_ = false;
    // A change came while held.
    bool missed_ = false;
};
