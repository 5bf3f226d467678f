#pragma once

#include <QTableView>

// The member grid of the data window: its first columns stay in place while
// the others scroll (an overlay view over the same model and selection), a
// press on the selection mark's column reports the row, Enter moves to the
// next cell, the title of the sort field carries the sort mark and the
// corner button takes the sort off. A text its cell refused stays in the
// cell's editor, whatever the user did to leave it.
class MemberGrid : public QTableView {
    Q_OBJECT
public:
    explicit MemberGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    using QTableView::edit;
    void SetFixedColumns(int count);
    int FixedColumns() const { return fixed_; }
    // The column whose title shows the sort mark; -1 for none.
    void SetSortMark(int column);
    QTableView* FrozenView() const { return frozen_; }
    // Moves the current cell on to the next one (the next row's first at the end).
    void MoveToNextCell();
    // Makes a cell current for the user to go on typing, as the grid does by
    // itself after an entry: the columns stay where they are while the
    // cell's start and at least half of it show beside the fixed columns,
    // so that the start of the row (its names) stays in view.
    void MoveToCellInSight(const QModelIndex& index);
    // A text its cell refused while its editor stored it: the editor stays
    // open with the text, and the cell current, until the text is corrected
    // or given up with Escape. Enter, Tab, a click on another cell and
    // whatever else moves the cell on leave it there.
    void KeepEditing(const QModelIndex& index);

signals:
    // A left press on a member's selection mark, or on another of its cells.
    void markPressed(int row);
    void dataCellPressed(int row);
    // A press on a column title or a row indicator.
    void headerPressed();
    void titleClicked(int column);
    void sortResetClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

private:
    friend class FrozenColumns;
    void PressedAt(const QModelIndex& index, Qt::MouseButton button);
    // The editor of a refused text, in either view; nullptr without one.
    QWidget* RefusedEditor() const;
    // True when `editor`, closing in `view` as `hint` says, holds a refused
    // text: it then stays open and takes the keys again.
    bool KeepsRefusedText(const QAbstractItemView& view, QWidget* editor, QAbstractItemDelegate::EndEditHint hint);
    // Makes the refused cell current again and gives its editor the keys,
    // its text selected for retyping.
    void BackToRefusedText();
    void FollowColumns();
    void PlaceFrozenView();
    int FrozenWidth() const;

    QTableView* frozen_;
    int fixed_ = 1;
    QPersistentModelIndex refused_;
};
