/*
 * Computes where a dragged palette snaps, and builds the position palette: a caption strip in
 * highlight colours moved by PaletteCaptionDrag, four read-only geometry fields and eight
 * alignment buttons. The palette reaches the canvas only through its function members
 * AlignSelection, Undo, CanvasRect, Closed and Placed. Each is tested before it is called, so the
 * palette also works when they are not set. The owner pushes values in through ShowGeometry and
 * the two enable calls. Showing brings the palette back into view, and a move while visible
 * reports the new position.
 */
#include "position_palette.h"

#include "palette_caption_drag.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int snapDistance = 15;

// Snaps one side: a window edge strictly within the snap distance of the
// area's edge takes the area's edge.
int snapped(int windowEdge, int areaEdge)
{
    // Strictly less: edges 15 pixels apart do not snap. A window edge at 110 beside an area edge
    // at 100 (10 apart) snaps to 100.
    return std::abs(areaEdge - windowEdge) < snapDistance ? areaEdge : windowEdge;
}

// One row per alignment button, in toolbar order. EnableAlignButtons finds the two spreading
// buttons by their mode, not by their place in the table.
const struct {
    const char* name;
    const char* hint;
    const char* glyph;
    AlignMode mode;
} alignButtons[] = {
    {"tbHorzLeft", "왼쪽맞춤", "⇤", AlignMode::AcrossLeft},
    {"tbHorzCenter", "가운데맞춤", "↔", AlignMode::AcrossCentre},
    {"tbHorzRight", "오른쪽맞춤", "⇥", AlignMode::AcrossRight},
    {"tbHorzEqual", "수평간격맞춤", "⇹", AlignMode::AcrossSpread},
    {"tbVertTop", "위쪽맞춤", "⤒", AlignMode::DownTop},
    {"tbVertCenter", "가운데맞춤", "↕", AlignMode::DownCentre},
    {"tbVertBottom", "아래쪽맞춤", "⤓", AlignMode::DownBottom},
    {"tbVertEqual", "수직간격맞춤", "⇳", AlignMode::DownSpread},
};

}  // namespace

QRect SnapPaletteRect(QRect proposed, QPoint cursor, QPoint grabOffset, const QRect& workArea, const QRect& canvas)
{
    QRect window = proposed;
    // The canvas pass runs on the window already snapped to the work area, so a canvas edge still
    // in reach overrides the work area's edge.
    for (const QRect& area : {workArea, canvas}) {
        // Right and bottom edges as the windowing system counts them: one
        // past the last pixel.
        const int right = area.x() + area.width(), bottom = area.y() + area.height();
        window.moveLeft(snapped(window.x(), area.x()));
        window.moveTop(snapped(window.y(), area.y()));
        // The right edge snaps by moving the left one. At x 890 with width 100 the edge is at 990;
        // against an area ending at 1000 it snaps, and the window moves to 900. Being applied
        // after the left snap, it wins when both are in reach.
        window.moveLeft(snapped(window.x() + window.width(), right) - window.width());
        window.moveTop(snapped(window.y() + window.height(), bottom) - window.height());
    }
    // Far enough from where the grab would put it, the window follows the
    // cursor again.
    if (std::abs(cursor.x() - window.x() - grabOffset.x()) > snapDistance)
        window.moveLeft(cursor.x() - grabOffset.x());
    // Same release rule for the vertical axis, tested apart from the horizontal one.
    if (std::abs(cursor.y() - window.y() - grabOffset.y()) > snapDistance)
        window.moveTop(cursor.y() - grabOffset.y());
    return window;
}

bool MostlyOffScreen(const QRect& window, const QRect& screen)
{
    // Integer halves: a 101-pixel-wide window counts 50.
    const int halfWidth = window.width() / 2, halfHeight = window.height() / 2;
    // On a screen spanning x 0..1920, a 200-wide window counts as mostly off when x is below -100
    // or above 1820.
    return window.x() < screen.x() - halfWidth || window.x() > screen.x() + screen.width() - halfWidth ||
           window.y() < screen.y() - halfHeight || window.y() > screen.y() + screen.height() - halfHeight;
}

// A frameless tool window floats with its owner and has no system caption, so it draws its own.
TfmPosition::TfmPosition(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fmPosition"));
    setWindowTitle(QStringLiteral("위치 & 정렬"));

    caption_ = new QWidget(this);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setAutoFillBackground(true);
    QPalette strip = caption_->palette();
    strip.setColor(QPalette::Window, strip.color(QPalette::Highlight));
    strip.setColor(QPalette::WindowText, strip.color(QPalette::HighlightedText));
    caption_->setPalette(strip);
    auto* captionRow = new QHBoxLayout(caption_);
    captionRow->setContentsMargins(6, 2, 2, 2);
    captionRow->addWidget(new QLabel(windowTitle(), caption_), 1);
    auto* close = new QToolButton(caption_);
    close->setObjectName(QStringLiteral("btClose"));
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    captionRow->addWidget(close);
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    // An unset CanvasRect yields an empty rectangle.
    new PaletteCaptionDrag(*this, *caption_, [this] { return CanvasRect ? CanvasRect() : QRect(); });

    auto* fields = new QGridLayout;
    const char* names[] = {"seLeft", "seTop", "seWidth", "seHeight"};
    const char* labels[] = {"X:", "Y:", "W:", "H:"};
    // The fields fill a 2x2 grid, each with its label in the column before it: i=3 (H) goes to row
    // 1, label in column 2 and field in column 3.
    for (int i = 0; i < 4; ++i) {
        auto* field = new QDoubleSpinBox(this);
        field->setObjectName(QString::fromLatin1(names[i]));
        field->setDecimals(3);
        field->setRange(-99999, 99999);
        // Read-only with no arrows, the fields only display what ShowGeometry sets.
        field->setReadOnly(true);
        field->setButtonSymbols(QAbstractSpinBox::NoButtons);
        fields_[i] = field;
        fields->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i / 2, (i % 2) * 2);
        fields->addWidget(field, i / 2, (i % 2) * 2 + 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    for (int i = 0; i < 8; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(alignButtons[i].name));
        button->setText(QString::fromUtf8(alignButtons[i].glyph));
        button->setToolTip(QString::fromUtf8(alignButtons[i].hint));
        button->setAutoRaise(true);
        // Copied into the lambda, so each button sends its own mode.
        const AlignMode mode = alignButtons[i].mode;
        connect(button, &QToolButton::clicked, this, [this, mode] {
            if (AlignSelection)
                AlignSelection(mode);
        });
        buttons_[i] = button;
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 4);
    layout->setSpacing(4);
    layout->addWidget(caption_);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(4, 0, 4, 0);
    body->addLayout(fields);
    body->addLayout(buttons);
    layout->addLayout(body);

    // Ctrl+Z is the palette's only key: the canvas's undo.
    auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(undo, &QShortcut::activated, this, [this] {
        if (Undo)
            Undo();
    });
    // Starts as if nothing is selected: fields and all eight buttons are disabled until the owner
    // enables them.
    EnableGeometry(false);
    EnableAlignButtons(0);
    // The width starts at 258 pixels, and the height comes from the finished layout.
    resize(258, sizeHint().height());
}

void TfmPosition::ShowGeometry(long double left, long double top, long double width, long double height)
{
    const long double values[] = {left, top, width, height};
    for (int i = 0; i < 4; ++i) {
        // Narrowed to double for the spin box, which shows three decimals.
        const double value = static_cast<double>(values[i]);
        if (fields_[i]->value() != value)
            fields_[i]->setValue(value);
    }
}

void TfmPosition::EnableGeometry(bool enabled)
{
    for (QDoubleSpinBox* field : fields_)
        field->setEnabled(enabled);
}

void TfmPosition::EnableAlignButtons(int count)
{
    for (int i = 0; i < 8; ++i) {
        const AlignMode mode = alignButtons[i].mode;
        const bool spreading = mode == AlignMode::AcrossSpread || mode == AlignMode::DownSpread;
        // With a count of 2 the six aligning buttons are enabled and the two spreading ones stay
        // off; 0 or 1 disables all eight.
        buttons_[i]->setEnabled(count >= (spreading ? 3 : 2));
    }
}

void TfmPosition::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Left on a screen no longer there (or mostly off the desktop), it comes
    // back at the canvas's top-right corner.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // virtualGeometry spans every screen of the desktop, so the palette is judged against the
    // whole desktop, not one monitor.
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    if (CanvasRect && MostlyOffScreen(frameGeometry(), desktop)) {
        const QRect canvas = CanvasRect();
        // Placed 5 pixels in from the canvas's right edge, its top level with the canvas's top.
        move(canvas.x() + canvas.width() - width() - 5, canvas.y());
    }
}

void TfmPosition::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moves made while hidden are not reported; the repositioning in showEvent happens while
    // visible, so it is reported.
    if (isVisible() && Placed)
        Placed(pos());
}

void TfmPosition::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Runs on every close, including the caption's × button.
    if (Closed)
        Closed();
}
