#include "member_grid.h"

#include "platform/data_grid_delegate.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

// The view over the fixed columns, lying on the grid's left edge.
class FrozenColumns : public QTableView {
public:
    explicit FrozenColumns(MemberGrid& grid) : QTableView(&grid), grid_(grid) { }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QTableView::mousePressEvent(event);
        grid_.PressedAt(indexAt(event->position().toPoint()), event->button());
    }
    void commitData(QWidget* editor) override
    {
        grid_.refused_ = QPersistentModelIndex();
        QTableView::commitData(editor);
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        if (grid_.KeepsRefusedText(*this, editor, hint))
            return;
        if (hint != QAbstractItemDelegate::SubmitModelCache)
            return QTableView::closeEditor(editor, hint);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        grid_.setFocus();
        grid_.MoveToNextCell();
    }

private:
    MemberGrid& grid_;
};

MemberGrid::MemberGrid(QWidget* parent) : QTableView(parent), frozen_(new FrozenColumns(*this))
{
    setObjectName(QStringLiteral("dgMember"));
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionBehavior(SelectItems);
    setSelectionMode(SingleSelection);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &MemberGrid::titleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column < fixed_) {
            frozen_->setColumnWidth(column, width);
            PlaceFrozenView();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { frozen_->setRowHeight(row, height); });

    frozen_->setObjectName(QStringLiteral("dgMemberFixed"));
    // The fixed columns show their values as the rest of the grid does.
    frozen_->setItemDelegate(new platform::DataGridDelegate(frozen_));
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setSectionsClickable(true);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(ScrollPerPixel);
    frozen_->setSelectionBehavior(SelectItems);
    frozen_->setSelectionMode(SingleSelection);
    frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    viewport()->stackUnder(frozen_);
    connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this, &MemberGrid::titleClicked);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader(), frozen_->horizontalHeader()})
        connect(header, &QHeaderView::sectionPressed, this, &MemberGrid::headerPressed);
    connect(frozen_, &QTableView::doubleClicked, this, &MemberGrid::doubleClicked);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);

    // The corner button over the row indicators takes the sort off instead
    // of selecting everything.
    auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner) {
        corner->disconnect(this);
        corner->setToolTip(QStringLiteral("정렬해제"));
        connect(corner, &QAbstractButton::clicked, this, &MemberGrid::sortResetClicked);
    }
    // While a cell holds a refused text, a press anywhere on the grid
    // (another cell, a title, a row indicator, the corner) only brings the
    // keys back to it.
    for (QWidget* pressed : {viewport(), frozen_->viewport(), horizontalHeader()->viewport(),
                             verticalHeader()->viewport(), frozen_->horizontalHeader()->viewport(),
                             static_cast<QWidget*>(corner)}) {
        if (pressed)
            pressed->installEventFilter(this);
    }
}

void MemberGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    frozen_->setModel(model);
    frozen_->setSelectionModel(selectionModel());
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &MemberGrid::FollowColumns);
    FollowColumns();
}

void MemberGrid::SetFixedColumns(int count)
{
    fixed_ = std::max(0, count);
    FollowColumns();
}

void MemberGrid::FollowColumns()
{
    const int columns = model() ? model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column) {
        frozen_->setColumnHidden(column, column >= fixed_ || isColumnHidden(column));
        if (column < fixed_)
            frozen_->setColumnWidth(column, columnWidth(column));
    }
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->setVisible(fixed_ > 0 && columns > 0);
    PlaceFrozenView();
}

int MemberGrid::FrozenWidth() const
{
    int width = 0;
    for (int column = 0; column < fixed_ && model() && column < model()->columnCount(); ++column) {
        if (!isColumnHidden(column))
            width += columnWidth(column);
    }
    return width;
}

void MemberGrid::PlaceFrozenView()
{
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), FrozenWidth(),
                         viewport()->height() + horizontalHeader()->height());
}

void MemberGrid::SetSortMark(int column)
{
    for (QHeaderView* header : {horizontalHeader(), frozen_->horizontalHeader()}) {
        header->setSortIndicatorShown(column >= 0);
        header->setSortIndicator(column, Qt::AscendingOrder);
    }
}

void MemberGrid::MoveToNextCell()
{
    const QModelIndex next = moveCursor(MoveNext, Qt::NoModifier);
    if (!next.isValid())
        return;
    // The next row comes with its start shown, as Home shows it.
    if (next.row() != currentIndex().row())
        horizontalScrollBar()->setValue(0);
    setCurrentIndex(next);
}

void MemberGrid::MoveToCellInSight(const QModelIndex& index)
{
    const QRect cell = visualRect(index);
    const bool inSight = index.column() < fixed_ ||
                         (cell.left() >= FrozenWidth() && cell.left() + cell.width() / 2 <= viewport()->width());
    QScrollBar& across = *horizontalScrollBar();
    const int shown = across.value();
    setCurrentIndex(index);
    if (inSight)
        across.setValue(shown);
}

void MemberGrid::PressedAt(const QModelIndex& index, Qt::MouseButton button)
{
    if (!index.isValid() || button != Qt::LeftButton)
        return;
    if (index.column() == 0)
        emit markPressed(index.row());
    else
        emit dataCellPressed(index.row());
}

void MemberGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    PlaceFrozenView();
}

void MemberGrid::updateGeometries()
{
    QTableView::updateGeometries();
    PlaceFrozenView();
}

void MemberGrid::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        MoveToNextCell();
        return;
    }
    QTableView::keyPressEvent(event);
}

void MemberGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    PressedAt(indexAt(event->position().toPoint()), event->button());
}

void MemberGrid::KeepEditing(const QModelIndex& index)
{
    refused_ = index;
}

QWidget* MemberGrid::RefusedEditor() const
{
    if (!refused_.isValid())
        return nullptr;
    QWidget* editor = indexWidget(refused_);
    return editor ? editor : frozen_->indexWidget(refused_);
}

bool MemberGrid::KeepsRefusedText(const QAbstractItemView& view, QWidget* editor,
                                  QAbstractItemDelegate::EndEditHint hint)
{
    // Escape gives the text up.
    const bool kept = hint != QAbstractItemDelegate::RevertModelCache && refused_.isValid() &&
                      view.indexWidget(refused_) == editor;
    if (!kept) {
        refused_ = QPersistentModelIndex();
        return false;
    }
    // Whatever moved the cell on (a click, a key, the navigator) has done so
    // by the time this runs.
    QMetaObject::invokeMethod(this, &MemberGrid::BackToRefusedText, Qt::QueuedConnection);
    return true;
}

void MemberGrid::BackToRefusedText()
{
    QWidget* editor = RefusedEditor();
    if (!editor)
        return;
    if (currentIndex() != refused_)
        setCurrentIndex(refused_);
    editor->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
}

bool MemberGrid::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && RefusedEditor()) {
        BackToRefusedText();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void MemberGrid::commitData(QWidget* editor)
{
    refused_ = QPersistentModelIndex();
    QTableView::commitData(editor);
}

void MemberGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (KeepsRefusedText(*this, editor, hint))
        return;
    // Enter in an editor stores the value and goes on to the next cell.
    if (hint != QAbstractItemDelegate::SubmitModelCache)
        return QTableView::closeEditor(editor, hint);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    MoveToNextCell();
}

bool MemberGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A fixed column is edited where it shows, on the overlay.
    if (index.isValid() && index.column() < fixed_ && trigger != NoEditTriggers &&
        (editTriggers() & trigger || trigger == AllEditTriggers)) {
        if (!(model()->flags(index) & Qt::ItemIsEditable))
            return false;
        frozen_->setCurrentIndex(index);
        frozen_->edit(index);
        return true;
    }
    return QTableView::edit(index, trigger, event);
}

QModelIndex MemberGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Home goes back to the start of the row, its scrolled columns too.
    if (cursorAction == MoveHome)
        horizontalScrollBar()->setValue(0);
    return QTableView::moveCursor(cursorAction, modifiers);
}

void MemberGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // A fixed column always shows: only the rows scroll to it.
    QScrollBar& across = *horizontalScrollBar();
    const int shown = across.value();
    QTableView::scrollTo(index, hint);
    if (index.column() < fixed_) {
        across.setValue(shown);
        return;
    }
    // The view scrolls as though nothing lay over its left edge; a cell it
    // leaves under the fixed columns comes out beside them.
    const int edge = FrozenWidth();
    const int hidden = edge - visualRect(index).left();
    if (hidden > 0) {
        across.setValue(across.value() - hidden);
        return;
    }
    // Scrolled on to the right, the grid shows whole columns beside the
    // fixed ones: the column it leaves at their edge goes out of sight
    // rather than half under them.
    const int column = columnAt(edge);
    const int under = column < 0 ? 0 : edge - columnViewportPosition(column);
    if (across.value() > shown && under > 0)
        across.setValue(across.value() + columnWidth(column) - under);
}
