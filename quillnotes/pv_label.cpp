/*
 * Draws and drives the whole-sheet picture. paintEvent lays out the sheet from SheetInfo and draws
 * each cell's thumbnail, outline, hole, content mark and current or drag highlight. A press stores
 * the shown label and records where it was pressed. A move with the left button held on a label
 * with content starts a drag, a copy if Ctrl is held. A release selects, moves, copies or opens
 * the pop-up menu. Menu commands and the apply button act through the designer on ContextPosition,
 * CutSource and CopySource. Steps that may throw DesignFileError run inside Tried.
 */
#include "pv_label.h"

#include "designer/mc_designer.h"

#include "platform/message_helpers.h"
#include "platform/rounding.h"
#include "platform/tcolor.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

namespace {

// The shared second line of every overwrite question.
const QString overwriteQuestion = QStringLiteral("기존내용을 무시하고 덮어쓰시겠습니까?");

// A step on the positions' files that cannot write or read one (a full
// temporary folder, a file gone) stops where it failed, and the user is
// told why in an error box over the label-sheet window. False then.
bool Tried(QWidget* owner, const std::function<void()>& step)
{
    // Only DesignFileError is caught; any other exception passes on to the caller.
    try {
        step();
        return true;
    } catch (const DesignFileError& error) {
        ShowErrorBox(owner, QString::fromStdString(error.what()));
        return false;
    }
}

}  // namespace

TmcPvLabel::TmcPvLabel(QWidget* parent) : QWidget(parent), menu_(new QMenu(this))
{
    // The starting sheet is A4 with 2 rows by 8 columns. It is shown until SyncLabelSheet or Clear
    // replaces SheetInfo.
    resize(213, 300);
    SheetInfo.SheetCode = QStringLiteral("A4");
    SheetInfo.SheetWidth = 210;
    SheetInfo.SheetHeight = 297;
    SheetInfo.RoundWidth = 2.5L;
    SheetInfo.RoundHeight = 2.5L;
    SheetInfo.LabelGubun = QStringLiteral("Labels");
    SheetInfo.SheetColor = clInfoBk;
    SheetInfo.LabelColor = clWhite;
    SheetInfo.LabelRows = 2;
    SheetInfo.LabelCols = 8;
    SheetInfo.LeftMargin = 5;
    SheetInfo.TopMargin = 14;
    SheetInfo.RightMargin = 5;
    SheetInfo.BottomMargin = 10;
    SheetInfo.DistRows = 2.5L;
    SheetInfo.ProtectCode = QStringLiteral("0000000000");
    SetAcceptLabelChange(true);

    // A null entry adds a separator. The order cut, copy, paste, paste to all, separator, delete
    // is the order updateMenu's bit table relies on.
    const std::pair<const char*, void (TmcPvLabel::*)()> commands[] = {
        {"잘라내기", &TmcPvLabel::MarkCut},        {"복사", &TmcPvLabel::MarkCopy},
        {"붙여넣기", &TmcPvLabel::PasteLabel},     {"전체 붙여넣기", &TmcPvLabel::PasteToAllLabels},
        {nullptr, nullptr},                        {"지우기", &TmcPvLabel::DeleteLabel},
    };
    for (const auto& [text, command] : commands) {
        if (text == nullptr) {
            menu_->addSeparator();
            continue;
        }
        // Each command runs inside Tried with the top-level window as owner, so a file error ends
        // in an error box rather than leaving the menu handler.
        connect(menu_->addAction(QString::fromUtf8(text)), &QAction::triggered, this,
                [this, command = command] { Tried(window(), [this, command] { (this->*command)(); }); });
    }
}

void TmcPvLabel::SetDesigner(TmcDesigner* designer)
{
    // The old designer's thumbnails are disconnected first, so after a switch only the new
    // designer's Updated signal repaints this widget.
    if (designer_)
        disconnect(&designer_->Thumbnails(), nullptr, this, nullptr);
    designer_ = designer;
    if (designer_)
        connect(&designer_->Thumbnails(), &TLabelThumbnails::Updated, this, qOverload<>(&QWidget::update));
}

void TmcPvLabel::SetAcceptLabelChange(bool accept)
{
    acceptLabelChange_ = accept;
    setCursor(accept ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

int TmcPvLabel::LabelCount() const
{
    // This is 0 when the sheet has no label cells, so loops over positions 1 to LabelCount do
    // nothing.
    return HasLabelCells(SheetInfo) ? SheetInfo.LabelRows * SheetInfo.LabelCols : 0;
}

bool TmcPvLabel::hasContent(int position) const
{
    return designer_ && designer_->Design().HasContent(position);
}

void TmcPvLabel::storeShown()
{
    if (designer_)
        designer_->StoreCurrentLabel();
}

void TmcPvLabel::SelectLabel(int index)
{
    if (!designer_)
        return;
    TmcDesign& design = designer_->Design();
    // Clicking the label already shown does nothing only while LoadLayer is 10001; otherwise the
    // label is stored and loaded again.
    if (index == design.CurrentLabel && design.LoadLayer == 10001)
        return;
    const int previous = design.CurrentLabel;
    // The shown label is stored before CurrentLabel changes, so its edits go to its own position.
    designer_->StoreCurrentLabel();
    design.CurrentLabel = index;
    designer_->LoadCurrentLabel(true, design.IncludeMaster);
    emit AfterLabelChange(index);
    // Leaving position 0 re-renders every thumbnail.
    if (previous == 0)
        designer_->RenderAllThumbnails();
    update();
}

void TmcPvLabel::SyncLabelSheet()
{
    if (!designer_)
        return;
    // The signal goes out first, whichever branch follows. Without a visible sheet, Clear then
    // emits -1 as well, so listeners get two signals.
    emit AfterLabelChange(designer_->Design().CurrentLabel);
    if (designer_->Sheet().Visible()) {
        SetAcceptLabelChange(true);
        SheetInfo = designer_->Design().SheetInfo;
    } else {
        Clear();
        SetAcceptLabelChange(false);
    }
    update();
}

void TmcPvLabel::Clear()
{
    // Rows and columns of 0 make LabelCount 0 and switch off label changes until the next sync
    // with a visible sheet.
    SheetInfo = TmcSheetInfo();
    SheetInfo.SheetCode = QStringLiteral("A4");
    SheetInfo.SheetWidth = 210;
    SheetInfo.SheetHeight = 297;
    SheetInfo.SheetColor = clWhite;
    SheetInfo.LabelColor = clWhite;
    SheetInfo.LabelRows = 0;
    SheetInfo.LabelCols = 0;
    SheetInfo.ProtectCode = QStringLiteral("0000000000");
    SetAcceptLabelChange(false);
    emit AfterLabelChange(-1);
    update();
}

void TmcPvLabel::paintEvent(QPaintEvent*)
{
    const LabelSheetGeometry geometry = Geometry();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The shadow is the paper offset 3 pixels down and right. It is painted first so the paper
    // covers all of it but the lower-right edge.
    painter.fillRect(geometry.Paper.translated(3, 3), platform::toQColor(SheetInfo.ShadowColor));
    painter.fillRect(geometry.Paper, platform::toQColor(SheetInfo.SheetColor));
    if (geometry.Cells.empty())
        return;

    // Without a designer this is -1, which matches no cell and, unlike 0, draws no frame around
    // all the cells.
    const int current = designer_ ? designer_->Design().CurrentLabel : -1;
    // The label's hole, from the cell's top-left corner.
    const auto pixels = [&geometry](long double mm) { return platform::roundHalfEvenToInt(mm * geometry.Scale); };
    // Hole sizes are in millimetres, scaled to pixels and rounded half to even; e.g. 4 mm at a
    // scale of 1.2 is 4.8, so 5 pixels.
    const QRect hole = SheetInfo.HoleStyle == hsNone
                           ? QRect()
                           : QRect(pixels(SheetInfo.HoleLeft), pixels(SheetInfo.HoleTop), pixels(SheetInfo.HoleWidth),
                                   pixels(SheetInfo.HoleHeight));
    // A drag is drawn only after mouseMoveEvent has set DragMode and while the pointer is over a
    // label other than the pressed one.
    const bool dragging = DragMode > 0 && DragTarget > 0 && DragTarget != PressedPosition;
    for (int position = 1; position <= static_cast<int>(geometry.Cells.size()); ++position) {
        const QRect cell = geometry.Cells[static_cast<std::size_t>(position - 1)];
        // While dragging, the target cell previews the pressed label's thumbnail instead of its
        // own.
        const int shown = dragging && position == DragTarget ? PressedPosition : position;
        if (designer_ && ShowThumbnails && hasContent(shown)) {
            const QImage& thumbnail = designer_->Thumbnails().Image(shown);
            if (!thumbnail.isNull())
                painter.drawImage(cell.topLeft(), thumbnail);
        }
        const auto outline = [&](QRect box) {
            if (SheetInfo.LabelStyle == stEllipse)
                painter.drawEllipse(box);
            else
                painter.drawRoundedRect(box, SheetInfo.RoundWidth * geometry.Scale,
                                        SheetInfo.RoundHeight * geometry.Scale);
        };
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        outline(cell);
        if (!hole.isEmpty()) {
            const QRect punched = hole.translated(cell.topLeft());
            if (SheetInfo.HoleStyle == hsEllipse)
                painter.drawEllipse(punched);
            else
                painter.drawRoundedRect(punched, SheetInfo.HoleRoundWidth * geometry.Scale,
                                        SheetInfo.HoleRoundHeight * geometry.Scale);
        }
        // The content mark: a small filled corner.
        if (hasContent(position))
            painter.fillRect(QRect(cell.topLeft() + QPoint(2, 2), QSize(5, 5)), QColor(0, 120, 215));
        // The current label gets a 2-pixel red outline over its black one.
        if (position == current) {
            painter.setPen(QPen(Qt::red, 2));
            outline(cell);
        }
        if (dragging && position == DragTarget) {
            painter.setPen(QPen(Qt::red, 1));
            outline(cell.adjusted(1, 1, -1, -1));
            // Move or copy mark: an arrow or a plus.
            painter.setPen(QPen(Qt::darkGreen, 2));
            const QPoint at = cell.topLeft() + QPoint(6, 6);
            painter.drawLine(at + QPoint(-3, 0), at + QPoint(3, 0));
            // In copy mode (2, Ctrl held) a vertical stroke turns the move mark's line into a
            // plus.
            if (DragMode == 2)
                painter.drawLine(at + QPoint(0, -3), at + QPoint(0, 3));
        }
    }
    // Position 0 has no cell of its own, so it shows as one red frame from the first cell's
    // top-left to the last cell's bottom-right.
    if (current == 0) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawRect(QRect(geometry.Cells.front().topLeft(), geometry.Cells.back().bottomRight()));
    }
}

void TmcPvLabel::mousePressEvent(QMouseEvent* event)
{
    // The shown position counts with what is drawn on it now; one that
    // cannot be stored is not left, so the press starts nothing.
    PressedPosition = DragTarget = -1;
    // If the store fails, both positions stay -1, so the move and release that follow cannot
    // select, move or copy from this press.
    if (!Tried(window(), [this] { storeShown(); }))
        return;
    PressedPosition = LabelAtPoint(event->position().toPoint());
    // Only a left press arms a drag; a right press only records PressedPosition for the menu check
    // in release.
    if (event->button() == Qt::LeftButton)
        DragTarget = PressedPosition;
}

void TmcPvLabel::mouseMoveEvent(QMouseEvent* event)
{
    // No drag starts outside the cells, from position 0 or below, or from a label without content.
    if (!(event->buttons() & Qt::LeftButton) || PressedPosition <= 0 || !hasContent(PressedPosition))
        return;
    // The mode is read on every move, so pressing or letting go of Ctrl mid-drag switches between
    // move (1) and copy (2).
    DragMode = event->modifiers() & Qt::ControlModifier ? 2 : 1;
    const int target = LabelAtPoint(event->position().toPoint());
    if (target != DragTarget) {
        DragTarget = target;
        if (target > 0)
            update();
    }
}

bool TmcPvLabel::confirmOverwrite(const QString& firstLine)
{
    // The caller's line goes above the shared overwrite question in one yes/no box.
    return AskYesNo(window(), firstLine + u'\n' + overwriteQuestion);
}

void TmcPvLabel::reloadIfCurrent(int position)
{
    // Only the position on the canvas needs reloading and a full sync; any other position needs
    // just a repaint of its thumbnail and mark.
    if (designer_ && position == designer_->Design().CurrentLabel) {
        designer_->LoadCurrentLabel(true, designer_->Design().IncludeMaster);
        SyncLabelSheet();
    } else {
        update();
    }
}

void TmcPvLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const int position = LabelAtPoint(event->position().toPoint());
    // The press and drag state is copied and reset before release runs, so a throw or an early
    // return leaves no drag state behind.
    const int pressed = PressedPosition;
    const int dragMode = DragMode;
    PressedPosition = -1;
    DragMode = -1;
    // A repaint happens here only when label changes are off, there is no designer, or release
    // failed; a release that succeeds repaints on its own paths.
    if (!acceptLabelChange_ || !designer_ || !Tried(window(), [&] { release(*event, position, pressed, dragMode); }))
        update();
}

void TmcPvLabel::release(const QMouseEvent& event, int position, int pressed, int dragMode)
{
    TmcDesign& design = designer_->Design();
    if (event.button() == Qt::LeftButton) {
        if (position <= 0) {
            update();
            return;
        }
        // A release on the pressed label is a click and selects it; a release elsewhere after a
        // drag copies or moves the content.
        if (position == pressed) {
            SelectLabel(position);
        } else if (dragMode > 0 && pressed > 0) {
            if (hasContent(position) &&
                !confirmOverwrite(QStringLiteral("복사하고자 하는 위치에 편집내용이 있습니다."))) {
                update();
            } else {
                // Whether the source was on the canvas is read before the copy changes anything.
                const bool wasCurrent = pressed == design.CurrentLabel;
                // Move mode passes 0 and copy mode passes 1, the same values PasteLabel uses for a
                // cut and a copy.
                designer_->CopyLabelPosition(pressed, position, dragMode == 2 ? 1 : 0);
                if (dragMode == 1 && wasCurrent) {
                    // The canvas keeps the moved objects: they are the target's now.
                    design.CurrentLabel = position;
                    SyncLabelSheet();
                } else {
                    reloadIfCurrent(position);
                }
            }
        }
        // Emitted for every left release over a label, including one whose overwrite was declined.
        emit AfterLabelChange(position);
    } else if (event.button() == Qt::RightButton) {
        // The menu opens only when the button is pressed and released on the same label. That
        // label is selected first, so the canvas shows what the commands act on.
        if (position > 0 && position == pressed) {
            ContextPosition = position;
            SelectLabel(position);
            updateMenu();
            menu_->popup(mapToGlobal(event.position().toPoint()));
        } else {
            MenuState = 0;
        }
    }
}

void TmcPvLabel::updateMenu()
{
    // E.g. a context label with content and a source elsewhere gives 13 + 2 = 15, enabling every
    // command; an empty context label with no source gives 0.
    MenuState = hasContent(ContextPosition) ? 13 : 0;
    // A source that has lost its content since it was marked is forgotten, which keeps paste off.
    if (CutSource >= 0 && !hasContent(CutSource))
        CutSource = -1;
    if (CopySource >= 0 && !hasContent(CopySource))
        CopySource = -1;
    const int source = CutSource >= 0 ? CutSource : CopySource;
    if (source >= 0 && source != ContextPosition)
        MenuState += 2;
    const QList<QAction*> actions = menu_->actions();
    // cut, copy, paste, paste to all, separator, delete
    const int bits[] = {8, 4, 2, 2, 0, 1};
    for (int i = 0; i < actions.size(); ++i)
        actions[i]->setEnabled(bits[i] != 0 && (MenuState & bits[i]) != 0);
}

void TmcPvLabel::MarkCut()
{
    // Cut and copy exclude each other, so only one source is kept at a time.
    CutSource = ContextPosition;
    CopySource = -1;
}

void TmcPvLabel::MarkCopy()
{
    CopySource = ContextPosition;
    CutSource = -1;
}

void TmcPvLabel::PasteLabel()
{
    if (!designer_ || ContextPosition <= 0)
        return;
    TmcDesign& design = designer_->Design();
    // The shown label is stored first so the content check below sees its latest edits.
    storeShown();
    if (hasContent(ContextPosition) &&
        !confirmOverwrite(QStringLiteral("복사하고자 하는 위치에 편집내용이 있습니다.")))
        return;
    if (CutSource >= 0) {
        // When the cut source is on the canvas, CurrentLabel moves to the paste position before
        // the copy.
        if (CutSource == design.CurrentLabel)
            design.CurrentLabel = ContextPosition;
        designer_->CopyLabelPosition(CutSource, ContextPosition, 0);
        // Pasted again, the content comes from here.
        CopySource = ContextPosition;
        CutSource = -1;
    } else if (CopySource >= 0) {
        // A copy leaves its source marked, so it can be pasted again elsewhere.
        designer_->CopyLabelPosition(CopySource, ContextPosition, 1);
    }
    reloadIfCurrent(ContextPosition);
}

void TmcPvLabel::copyToAll()
{
    // Copies the copy source onto every position from 1 to LabelCount, the source itself included.
    for (int position = 1; position <= LabelCount(); ++position)
        designer_->CopyLabelPosition(CopySource, position, 1);
}

void TmcPvLabel::PasteToAllLabels()
{
    if (!designer_)
        return;
    storeShown();
    bool anyContent = false;
    // The check runs from position 0 and skips only the copy source, so content at any other
    // position, 0 included, asks first.
    for (int position = 0; position <= LabelCount(); ++position)
        anyContent = anyContent || (position != CopySource && hasContent(position));
    if (anyContent && !confirmOverwrite(QStringLiteral("편집내용이 있는 라벨이 있습니다.")))
        return;
    // Without a copy source nothing is pasted, even after the question was answered yes.
    if (CopySource < 0)
        return;
    copyToAll();
    reloadIfCurrent(designer_->Design().CurrentLabel);
}

void TmcPvLabel::ApplyCurrentToAllLabels()
{
    if (!designer_)
        return;
    Tried(window(), [this] {
        // The current label becomes the copy source, so the button copies what the canvas shows
        // onto every label.
        ContextPosition = designer_->Design().CurrentLabel;
        MarkCopy();
        PasteToAllLabels();
    });
}

void TmcPvLabel::DeleteLabel()
{
    if (!designer_ || ContextPosition < 0)
        return;
    if (!AskYesNo(window(), QStringLiteral("삭제된 라벨디자인은 되돌릴 수 없습니다.\n해당 라벨의 디자인 내용을 삭제 "
                                           "하시겠습니까?")))
        return;
    storeShown();
    TmcDesign& design = designer_->Design();
    // Deleting clears only the position's content flag and marks the design modified.
    design.LabelHasContent[static_cast<std::size_t>(ContextPosition)] = 0;
    design.SetModified(true);
    reloadIfCurrent(ContextPosition);
}
