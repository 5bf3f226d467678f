/*
 * TDataSource passes on the open, close and data signals of a data set that can be swapped,
 * removed or freed. TFieldDataLink listens to one source and keeps the index of its bound field,
 * looking it up again when the source's open state changes or the field name changes. It passes
 * data changes to OnDataChange unless it is held. A held link keeps a single pending change and
 * reports it on release.
 */
#include "field_data_link.h"

#include "platform/dataset.h"
#include "platform/field_value_text.h"

TDataSource::TDataSource(QObject* parent) : QObject(parent) {}

void TDataSource::SetDataSet(platform::DataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    // The old set's signals must stop reaching this source before the pointer moves on.
    disconnect(activeConnection_);
    disconnect(dataConnection_);
    disconnect(destroyedConnection_);
    dataSet_ = dataSet;
    if (dataSet_ != nullptr) {
        activeConnection_ = connect(dataSet_, &platform::DataSet::activeChanged, this, &TDataSource::activeChanged);
        dataConnection_ = connect(dataSet_, &platform::DataSet::dataChanged, this, &TDataSource::dataChanged);
        // A data set freed before it is taken away reads as none.
        destroyedConnection_ = connect(dataSet_, &QObject::destroyed, this, [this] {
            dataSet_ = nullptr;
            emit activeChanged();
        });
    }
    // Emitted even for a null set, so links look up their field again and end with index -1.
    emit activeChanged();
}

bool TDataSource::Active() const
{
    return dataSet_ != nullptr && dataSet_->Active();
}

TFieldDataLink::TFieldDataLink(TDataSource* source) : source_(source)
{
    if (source_ == nullptr)
        return;
    connect(source_, &TDataSource::activeChanged, this, [this] {
        // The index is looked up before the callback runs, so DisplayText inside OnActiveChange
        // reads the new set.
        locateField();
        if (OnActiveChange)
            OnActiveChange();
    });
    connect(source_, &TDataSource::dataChanged, this, &TFieldDataLink::dataChange);
    locateField();
}

bool TFieldDataLink::Active() const
{
    return source_ != nullptr && source_->Active();
}

void TFieldDataLink::SetFieldName(const QString& name)
{
    if (name == fieldName_)
        return;
    fieldName_ = name;
    locateField();
    // While the link is held, this only marks the change as missed.
    dataChange();
}

void TFieldDataLink::locateField()
{
    fieldIndex_ = Active() && HasField() ? source_->DataSet()->FieldIndex(fieldName_) : -1;
}

QString TFieldDataLink::DisplayText() const
{
    if (fieldIndex_ < 0 || !Active())
        return {};
    return platform::FieldValueText(source_->DataSet()->FieldValueAt(fieldIndex_));
}

void TFieldDataLink::SetHeld(bool held)
{
    held_ = held;
    if (!held_ && missed_)
        dataChange();
}

void TFieldDataLink::dataChange()
{
    // Any number of held changes leave one pending change; the first change after release clears
    // it.
    missed_ = held_;
    if (!held_ && OnDataChange)
        OnDataChange();
}
