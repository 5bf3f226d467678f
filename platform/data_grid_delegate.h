#pragma once

#include <QStyledItemDelegate>

namespace platform {

// The role by which a model names the only texts a cell may hold (a
// QStringList); a cell without them takes any text.
inline constexpr int kCellChoicesRole = Qt::UserRole + 1;

// How the data grids show and edit a field's value: they show its
// FieldValueText, the same text a label or a report prints, and edit that
// text. A yes/no value is chosen from 예 and 아니오, a cell with choices
// (kCellChoicesRole) from those; any other is edited as the text shown and
// reaches the model as typed, a QString, for the model to store as its
// field's type. An editor left as it opened, or a list left with nothing
// picked, writes nothing, so a cell keeps its value exactly.
class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // An editor that goes while its window's keys are meant for it hands
    // them to its grid.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
};

}  // namespace platform
