#pragma once

// Test-only: the text a grid paints in a cell, as its delegate makes it.

#include <QAbstractItemView>
#include <QStyledItemDelegate>

inline QString ShownCellText(const QAbstractItemView& view, const QModelIndex& index)
{
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view.itemDelegateForIndex(index));
    return delegate ? delegate->displayText(index.data(), view.locale()) : QString();
}
