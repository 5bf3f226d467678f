/*
 * Builds the floating label-sheet window. It holds a caption strip in highlight colours with its
 * own close button and drag helper, the sheet picture or a blank picture in the same place, and
 * the apply button. The sheet picture's AfterLabelChange signal decides which picture shows and
 * refreshes the caption from the designer's design. The owner's callbacks decide whether the
 * window may close, where it lands when shown mostly off screen, and what closing reports. Keys
 * pressed in the window go straight to the designer.
 */
#include "preview_label_window.h"

#include "app/main_window.h"
#include "app/palette_caption_drag.h"
#include "app/position_palette.h"
#include "app/print_commands.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shown instead of the sheet while no sheet is chosen.
QPixmap blankPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // The dashed frame sits 8 pixels inside each edge; the extra pixel on the right and bottom
    // allows for a one-pixel pen, which reaches one pixel past a QRect's width and height.
    painter.drawRect(picture.rect().adjusted(8, 8, -9, -9));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("용지가 선택되지 않았습니다"));
    return picture;
}

}  // namespace

TfmPreviewLabel::TfmPreviewLabel(QWidget* owner, TmcDesigner& designer)
    // A tool window of the main window stays above it, as a palette does,
    // yet under the boxes and dialogs the program opens over the main
    // window; staying on top of everything would hide their buttons.
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), designer_(designer)
{
    setObjectName(QStringLiteral("fmPreviewLabel"));
    setWindowTitle(QStringLiteral("라벨용지"));

    caption_ = new QWidget(this);
    caption_->setAutoFillBackground(true);
    QPalette strip = caption_->palette();
    strip.setColor(QPalette::Window, strip.color(QPalette::Highlight));
    strip.setColor(QPalette::WindowText, strip.color(QPalette::HighlightedText));
    caption_->setPalette(strip);
    auto* captionRow = new QHBoxLayout(caption_);
    captionRow->setContentsMargins(6, 2, 2, 2);
    title_ = new QLabel(caption_);
    captionRow->addWidget(title_, 1);
    auto* close = new QToolButton(caption_);
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    captionRow->addWidget(close);
    close_ = close;
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    // The canvas rectangle is asked for only when needed, so an unset CanvasRect gives an empty
    // rectangle instead of calling an empty function.
    new PaletteCaptionDrag(*this, *caption_, [this] { return CanvasRect ? CanvasRect() : QRect(); });

    previewLabel_ = new TmcPvLabel(this);
    previewLabel_->setObjectName(QStringLiteral("PreviewLabel"));
    previewLabel_->setFixedSize(258, 365);
    previewLabel_->SetDesigner(&designer);
    imgBlank_ = new QLabel(this);
    // The blank picture is made at the sheet picture's fixed size, so swapping the two leaves the
    // fixed-size window unchanged.
    imgBlank_->setPixmap(blankPicture(previewLabel_->size()));
    imgBlank_->hide();

    btnApply_ = new QPushButton(QStringLiteral("전체 붙여넣기"), this);
    btnApply_->setObjectName(QStringLiteral("btnApply"));
    connect(btnApply_, &QPushButton::clicked, previewLabel_, &TmcPvLabel::ApplyCurrentToAllLabels);
    // Kept but never shown: the common objects always print on every label.
    btnIncludeMaster_ = new QPushButton(QStringLiteral("적용"), this);
    btnIncludeMaster_->setObjectName(QStringLiteral("btnIncludeMaster"));
    btnIncludeMaster_->setCheckable(true);
    btnIncludeMaster_->hide();
    // Only a TfmMain owner sends print ranges; with any other owner the hidden master button is
    // never updated.
    if (auto* main = qobject_cast<TfmMain*>(owner))
        connect(&main->Printing(), &PrintCommands::RangeChosen, this, &TfmPreviewLabel::ShowPrintMaster);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 4);
    layout->setSpacing(2);
    layout->addWidget(caption_);
    layout->addWidget(previewLabel_);
    layout->addWidget(imgBlank_);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 0, 4, 0);
    bottom->addStretch(1);
    bottom->addWidget(btnApply_);
    layout->addLayout(bottom);

    // The window keeps the size of its parts: the blank picture and the
    // sheet take turns in the same place.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(previewLabel_, &TmcPvLabel::AfterLabelChange, this, [this] {
        // Exactly one picture is visible: the sheet while the designer's sheet is visible, the
        // blank picture otherwise.
        const bool shown = designer_.Sheet().Visible();
        (shown ? imgBlank_ : static_cast<QWidget*>(previewLabel_))->hide();
        (shown ? static_cast<QWidget*>(previewLabel_) : imgBlank_)->show();
        UpdateCaption();
    });
    UpdateCaption();
    // The designer is given a view 3 pixels smaller each way than the picture, e.g. 255 by 362 for
    // the 258 by 365 picture.
    designer.SetLabelViewSize(previewLabel_->width() - 3, previewLabel_->height() - 3);
}

void TfmPreviewLabel::UpdateCaption()
{
    const TmcDesign& design = designer_.Design();
    const QString caption = designer_.Sheet().Visible()
                                ? QStringLiteral("라벨용지 [%1, %2]").arg(design.SheetInfo.SheetCode, design.ProductCode)
                                : QStringLiteral("라벨용지");
    setWindowTitle(caption);
    title_->setText(caption);
}

void TfmPreviewLabel::ShowPrintMaster()
{
    const bool pressed = designer_.Design().PrintMasterOnAllLabels;
    btnIncludeMaster_->setChecked(pressed);
    btnIncludeMaster_->setText(pressed ? QStringLiteral("해제") : QStringLiteral("적용"));
}

void TfmPreviewLabel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The close button hides while the owner reports the view command disabled, matching
    // closeEvent's refusal; with no callback set it stays visible.
    close_->setVisible(!ViewCommandEnabled || ViewCommandEnabled());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The window moves only when a canvas rectangle is given and the frame is mostly off the
    // desktop. It goes to the canvas top with its right edge 5 pixels inside the canvas. For a
    // canvas at x 100 and width 800 that edge is 895, or 690 with a 200-pixel corner palette.
    if (CanvasRect && screen && MostlyOffScreen(frameGeometry(), screen->virtualGeometry())) {
        const QRect canvas = CanvasRect();
        int right = canvas.x() + canvas.width() - 5;
        if (CornerPalette)
            right -= CornerPalette->frameGeometry().width() + 5;
        move(right - width(), canvas.y());
    }
}

void TfmPreviewLabel::closeEvent(QCloseEvent* event)
{
    // A close is refused while the view command is disabled; Closed runs only for a close that
    // goes through.
    if (ViewCommandEnabled && !ViewCommandEnabled()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (Closed)
        Closed();
}

void TfmPreviewLabel::keyPressEvent(QKeyEvent* event)
{
    // Every key goes to the designer; the base handler never sees it.
    designer_.KeyDown(*event);
}
