#pragma once

#include "conversion_source.h"

#include <QAbstractTableModel>

// The rows of a source table for a read-only grid, handed to the view a
// batch at a time as it scrolls.
class ConversionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ConversionTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetTable(ConversionTable table);
    const ConversionTable& Table() const { return table_; }
    void SetColumnTitle(int column, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    ConversionTable table_;
    QStringList titles_;
    int shown_ = 0;
};
