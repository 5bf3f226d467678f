#include "data_grid_delegate.h"

#include "field_value_text.h"

#include <QComboBox>
#include <QItemEditorFactory>
#include <QLineEdit>

namespace platform {

namespace {

QString shownText(const QModelIndex& index)
{
    return FieldValueText(index.data(Qt::EditRole));
}

}  // namespace

QString DataGridDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // The base shows line breaks of a text on one line.
    return QStyledItemDelegate::displayText(FieldValueText(value), locale);
}

QWidget* DataGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QStringList choices = index.data(kCellChoicesRole).toStringList();
    if (choices.isEmpty() && index.data(Qt::EditRole).typeId() == QMetaType::Bool)
        choices = QStringList{FieldValueText(true), FieldValueText(false)};
    if (!choices.isEmpty()) {
        auto* choice = new QComboBox(parent);
        choice->setFrame(false);
        choice->addItems(choices);
        return choice;
    }
    // Not Qt's own editors, which keep two decimals of a real number
    // (0.000001 would be stored as 0) and name yes/no in English: every
    // other value is edited as the text shown.
    const QItemEditorFactory* factory = itemEditorFactory();
    return (factory ? factory : QItemEditorFactory::defaultFactory())->createEditor(QMetaType::QString, parent);
}

void DataGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* choice = qobject_cast<QComboBox*>(editor))
        choice->setCurrentIndex(choice->findText(shownText(index)));  // none for no value
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(shownText(index));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void DataGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString text;
    if (auto* choice = qobject_cast<QComboBox*>(editor)) {
        if (choice->currentIndex() < 0)
            return;
        text = choice->currentText();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        text = line->text();
    } else {
        return QStyledItemDelegate::setModelData(editor, model, index);
    }
    // The text shown need not give back the value's own type, nor a date's
    // time of day: a cell left as it was keeps what it holds.
    if (text != shownText(index))
        model->setData(index, text, Qt::EditRole);
}

void DataGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // A value refused, or a question asked, while the editor stored it
    // leaves the window inactive as the editor closes. Left to itself the
    // window would then give its keys to its first box (a choice or a number
    // of the window's own, which the next keys would change): they go back
    // to the grid the user was typing in.
    QWidget* window = editor->window();
    QWidget* focus = window->focusWidget();
    if (focus == editor || editor->isAncestorOf(focus)) {
        QWidget* grid = editor->parentWidget();
        while (grid && grid != window && grid->focusPolicy() == Qt::NoFocus)
            grid = grid->parentWidget();
        if (grid && grid != window)
            grid->setFocus(Qt::OtherFocusReason);
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

}  // namespace platform
