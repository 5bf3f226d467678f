#include "preview_window.h"

#include "preview_navigation.h"
#include "print_output.h"
#include "printer_panel.h"
#include "printer_setup.h"
#include "symbol_dots_check.h"

#include "designer/mc_designer.h"
#include "drawing/mc_page_image.h"
#include "drawing/mc_preview.h"
#include "platform/message_helpers.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int indicatorWidth = 14;

// Pages of a whole preview kept at a time.
constexpr int pagesHeld = 5;

// A small arrow at the outer edge of a page button, shown while that
// direction has no page: the caption stays readable beside it.
QLabel* makeIndicator(QToolButton* button, const QString& name, const QString& arrow)
{
    auto* indicator = new QLabel(arrow, button);
    indicator->setObjectName(name);
    indicator->setAlignment(Qt::AlignCenter);
    indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    indicator->setStyleSheet(QStringLiteral("QLabel { color: gray; }"));
    button->setMinimumWidth(button->sizeHint().width() + 2 * indicatorWidth);
    return indicator;
}

// The error that refuses a job whose barcodes, named by `barcodes`, have
// fewer of the printer's `dotsPerInch` than modules and cannot read.
QString tooNarrowText(const QStringList& barcodes, int dotsPerInch)
{
    constexpr int Named = 5;
    QString text = QStringLiteral("바코드가 너비에 비해 너무 길어서 이 프린터(%1 dpi)로는 읽을 수 있게 인쇄할 수 "
                                  "없습니다. 인쇄하지 않았습니다.\n")
                       .arg(dotsPerInch);
    text += barcodes.mid(0, Named).join(QLatin1Char('\n'));
    if (barcodes.size() > Named)
        text += QStringLiteral("\n외 %1개").arg(barcodes.size() - Named);
    return text + QStringLiteral("\n바코드의 너비를 늘리거나 해상도가 높은 프린터를 고르십시오.");
}

}  // namespace

TfmPreview::TfmPreview(TmcDesigner& designer, PrintSettings& settings, QWidget* mainWindow, QPrinter* printer)
    : QDialog(mainWindow), designer_(designer), settings_(settings), mainWindow_(mainWindow)
{
    Generate = [this](TmcPageTarget& pages, bool firstPageOnly, bool useOffsets) {
        if (PerLabelPage)
            designer_.GeneratePerLabelPages(pages, true, useOffsets);
        else
            designer_.GeneratePages(pages, true, firstPageOnly, useOffsets);
    };
    setObjectName(QStringLiteral("fmPreview"));
    setWindowTitle(QStringLiteral("인쇄 미리보기"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolPanel_ = new QWidget(this);
    toolPanel_->setObjectName(QStringLiteral("Panel1"));
    auto* tools = new QHBoxLayout(toolPanel_);
    tools->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(toolPanel_);

    preview_ = new TmcPreview(this);
    preview_->setObjectName(QStringLiteral("mcPreview"));
    layout->addWidget(preview_, 1);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    statusText_ = new QLabel(statusBar_);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusBar_->addWidget(statusText_, 1);
    layout->addWidget(statusBar_);

    // The preview as this window keeps it: no header or footer lines, no
    // margin guide, zoom from 20% to 400% in steps of 20.
    TmcPreview& p = *preview_;
    p.Header().SetCaption(QStringLiteral("Page {PAGE} of {NUMPAGES}"));
    p.Footer().SetCaption(QStringLiteral("Page {PAGE} of {NUMPAGES} - {DATE}  {TIME}"));
    for (TmcHeaderFooter* line : {static_cast<TmcHeaderFooter*>(&p.Header()), static_cast<TmcHeaderFooter*>(&p.Footer())}) {
        line->SetFont(TFont{QStringLiteral("Arial"), 12});  // 16 pixels at 96 dpi
        line->SetShowLine(true);
        line->SetVisible(false);
    }
    p.Margins().SetPen(TPen{clSilver, psDot});
    p.Margins().SetVisible(false);
    p.SetMaxZoom(400);
    p.SetMinZoom(20);
    p.SetZoomIncrement(20);
    p.Shadow().SetWidth(2);
    p.OnNewPage = [this](TmcPreview& preview) {
        updateStatus();
        updateNavigation();
        // The first page is complete: the window shows it while the rest
        // are made.
        if (showEarly_ && preview.Recording() && preview.PageCount() == 2 && !isVisible()) {
            setWindowModality(Qt::ApplicationModal);
            show();
        }
    };
    p.OnPageChange = [this](TmcPreview&, int) {
        updateStatus();
        updateNavigation();
    };
    if (printer != nullptr)
        p.SetPrinter(printer);
    p.installEventFilter(this);
    p.PageImage().installEventFilter(this);

    btnZToFit_ = addButton(QStringLiteral("btnZToFit"), QStringLiteral("전 체"));
    btnZToFit_->setCheckable(true);
    btnZToFit_->setChecked(true);
    connect(btnZToFit_, &QToolButton::clicked, this, &TfmPreview::ZoomToFitCmd);
    connect(addButton(QStringLiteral("btnZMinus"), QStringLiteral("축 소")), &QToolButton::clicked, this,
            &TfmPreview::ZoomOutCmd);
    connect(addButton(QStringLiteral("btnZPlus"), QStringLiteral("확 대")), &QToolButton::clicked, this,
            &TfmPreview::ZoomInCmd);
    tools->addWidget(btnZToFit_);
    tools->addWidget(findChild<QToolButton*>(QStringLiteral("btnZMinus")));
    tools->addWidget(findChild<QToolButton*>(QStringLiteral("btnZPlus")));
    tools->addSpacing(4);

    btnPrevPage_ = addButton(QStringLiteral("btnPrevPage"), QStringLiteral("이 전"));
    btnNextPage_ = addButton(QStringLiteral("btnNextPage"), QStringLiteral("다 음"));
    connect(btnPrevPage_, &QToolButton::clicked, this, &TfmPreview::PagePrevCmd);
    connect(btnNextPage_, &QToolButton::clicked, this, &TfmPreview::PageNextCmd);
    imgPre_ = makeIndicator(btnPrevPage_, QStringLiteral("imgPre"), QStringLiteral("◀"));
    imgNext_ = makeIndicator(btnNextPage_, QStringLiteral("imgNext"), QStringLiteral("▶"));
    btnPrevPage_->installEventFilter(this);
    btnNextPage_->installEventFilter(this);
    tools->addWidget(btnPrevPage_);
    tools->addWidget(btnNextPage_);
    tools->addSpacing(4);

    auto* setup = addButton(QStringLiteral("SpeedButton6"), QStringLiteral("프린터설정"));
    connect(setup, &QToolButton::clicked, this, &TfmPreview::PrintSetupCmd);
    tools->addWidget(setup);
    pnDspPrt_ = new PrinterPanel(toolPanel_);
    pnDspPrt_->setObjectName(QStringLiteral("pnDspPrt"));
    tools->addWidget(pnDspPrt_);
    tools->addSpacing(4);

    btnPrnLine_ = addButton(QStringLiteral("btnPrnLine"), QStringLiteral("칼선 인쇄  "));
    btnPrnLine_->setCheckable(true);
    connect(btnPrnLine_, &QToolButton::toggled, this, [this](bool on) {
        preview_->PrintGuides = on;
        settings_.PrintCutLines = on;
    });
    tools->addWidget(btnPrnLine_);

    btnPrint_ = addButton(QStringLiteral("btnPrint"), QStringLiteral(" 인 쇄(  )"));
    connect(btnPrint_, &QToolButton::clicked, this, &TfmPreview::PrintCmd);
    // The accelerator letter sits between the parentheses, underlined,
    // like the menu item's.
    printKey_ = new QLabel(QStringLiteral("<u>P</u>"), btnPrint_);
    printKey_->setObjectName(QStringLiteral("lbPrintKey"));
    printKey_->setAttribute(Qt::WA_TransparentForMouseEvents);
    btnPrint_->installEventFilter(this);
    tools->addWidget(btnPrint_);

    auto* closeButton = addButton(QStringLiteral("btClose"), QStringLiteral("  닫 기"));
    connect(closeButton, &QToolButton::clicked, this, &QDialog::close);
    tools->addWidget(closeButton);
    tools->addStretch(1);

    // Actions that have no button of their own, and those the keyboard
    // reaches.
    auto action = [this](const QString& name, const QString& text, auto slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    action(QStringLiteral("acZoomTo100"), QStringLiteral("100%"), &TfmPreview::ZoomTo100Cmd);
    action(QStringLiteral("acZoomToWidth"), QStringLiteral("폭 맞춤"), &TfmPreview::ZoomToWidthCmd);
    action(QStringLiteral("acZoomToFit"), QStringLiteral("전체 페이지"), &TfmPreview::ZoomToFitCmd);
    acPageFirst_ = action(QStringLiteral("acPageFirst"), QStringLiteral("첫페이지"), &TfmPreview::PageFirstCmd);
    acPagePrev_ = action(QStringLiteral("acPagePrev"), QStringLiteral("이전페이지"), &TfmPreview::PagePrevCmd);
    acPageNext_ = action(QStringLiteral("acPageNext"), QStringLiteral("다음페이지"), &TfmPreview::PageNextCmd);
    acPageLast_ = action(QStringLiteral("acPageLast"), QStringLiteral("마지막페이지"), &TfmPreview::PageLastCmd);
    action(QStringLiteral("acPrintSetup"), QStringLiteral("프린터설정"), &TfmPreview::PrintSetupCmd);
    QAction* print = action(QStringLiteral("acPrint"), QStringLiteral("인쇄"), &TfmPreview::PrintCmd);
    // Ctrl+P prints wherever the focus is in the window.
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    print->setShortcutContext(Qt::WindowShortcut);

    // A zoom of any other kind (a click on the page, an action) releases
    // "전 체": the button says whether the whole page shows.
    p.OnZoom = [this](TmcPreview&, int, int) {
        if (!fitting_)
            btnZToFit_->setChecked(false);
    };

    // What the main window chose last time.
    btnPrnLine_->setChecked(settings_.PrintCutLines);
    preview_->PrintGuides = settings_.PrintCutLines;
    preview_->SetImagePrintMode(settings_.ImagePrintMode);
    showPrinterName();
    placeOnScreen();
    fitPage();
}

TfmPreview::~TfmPreview() = default;

void TfmPreview::GeneratePages(bool firstPageOnly)
{
    struct Restorer {
        bool& flag;
        ~Restorer() { flag = false; }
    } restorer{showEarly_};
    showEarly_ = !firstPageOnly;
    // A preview of every page holds as few pages as a print does: the page
    // shown and a few around it. The others are made again when shown.
    if (!firstPageOnly)
        preview_->HoldPages(pagesHeld, [this](TmcPageTarget& pages) { Generate(pages, false, false); });
    Generate(*preview_, firstPageOnly, false);
}

QToolButton* TfmPreview::addButton(const QString& name, const QString& caption)
{
    auto* button = new QToolButton(toolPanel_);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setMinimumHeight(28);
    return button;
}

QString TfmPreview::StatusText() const
{
    QString text = QStringLiteral("페이지: ") + QString::number(preview_->ShownPageNumber()) + QStringLiteral(" of ") +
                   QString::number(preview_->AnnouncedPageCount());
    if (!SheetCaption.isEmpty())
        text += QStringLiteral(" [") + SheetCaption + QStringLiteral("]");
    return text;
}

QString TfmPreview::PrinterNameText() const
{
    return PrinterPanelText(preview_->Printer());
}

void TfmPreview::showPrinterName()
{
    pnDspPrt_->ShowName(PrinterNameText());
}

QSize PreviewWindowSize(const QSize& available, int toolPanelWidth)
{
    // Room above and below the page (tool panel, status bar, the page's
    // border) and beside it (border and scroll bar), and the window frame.
    constexpr int besidePage = 80, abovePage = 110, frame = 40;
    const int height = std::max(550, available.height() - frame);
    const int pageWidth = (height - abovePage) * 210 / 297;  // an A4 page, fitted
    const int width = std::max({610, toolPanelWidth, pageWidth + besidePage});
    return QSize(std::min(width, std::max(610, available.width())), height);
}

void TfmPreview::placeOnScreen()
{
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(610, 550)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        resize(PreviewWindowSize(room.size(), toolPanel_->sizeHint().width()));
        move(room.center() - rect().center());
    }
    // Maximised where the window manager does it; the size above is where it
    // does not, and what the window returns to.
    setWindowState(Qt::WindowMaximized);
}

void TfmPreview::updateStatus()
{
    statusText_->setText(StatusText());
}

void TfmPreview::updateNavigation()
{
    const PreviewNavigation at = NavigationAt(preview_->ShownPageNumber(), preview_->AnnouncedPageCount());
    acPageFirst_->setEnabled(at.First);
    acPagePrev_->setEnabled(at.Prior);
    acPageNext_->setEnabled(at.Next);
    acPageLast_->setEnabled(at.Last);
    btnPrevPage_->setEnabled(at.Prior);
    btnNextPage_->setEnabled(at.Next);
    imgPre_->setVisible(at.ShowPre);
    imgNext_->setVisible(at.ShowNext);
}

void TfmPreview::placePrintKey()
{
    // The caption is centred on the button; the letter goes just after the
    // opening parenthesis.
    const QFontMetrics metrics = btnPrint_->fontMetrics();
    const QString caption = btnPrint_->text();
    const int left = (btnPrint_->width() - metrics.horizontalAdvance(caption)) / 2 +
                     metrics.horizontalAdvance(caption.left(caption.indexOf(QLatin1Char('(')) + 1));
    const QSize size = printKey_->sizeHint();
    printKey_->setGeometry(left, (btnPrint_->height() - size.height()) / 2, size.width(), size.height());
}

void TfmPreview::fitPage()
{
    const QScopedValueRollback<bool> fitting(fitting_, true);
    preview_->ZoomToFit();
}

void TfmPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitPage();
    preview_->setFocus();
    updateStatus();
    updateNavigation();
}

bool TfmPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &preview_->PageImage()) {
        // A click on the page zooms in. The second click of a double-click
        // begun on the opener (the print range's or the tool bar's button)
        // lands on the page as the window opens: it was never meant for it.
        if (event->type() == QEvent::MouseButtonPress)
            pagePressed_ = true;
        else if (event->type() == QEvent::MouseButtonDblClick && !pagePressed_)
            return true;
    }
    if (event->type() == QEvent::Resize) {
        if (watched == preview_ && btnZToFit_->isChecked())
            fitPage();
        else if (watched == btnPrevPage_)
            imgPre_->setGeometry(2, 0, indicatorWidth, btnPrevPage_->height());
        else if (watched == btnNextPage_)
            imgNext_->setGeometry(btnNextPage_->width() - indicatorWidth - 2, 0, indicatorWidth, btnNextPage_->height());
        else if (watched == btnPrint_)
            placePrintKey();
    }
    return QDialog::eventFilter(watched, event);
}

void TfmPreview::ZoomToFitCmd()
{
    fitPage();
    btnZToFit_->setChecked(true);
}

void TfmPreview::ZoomInCmd()
{
    preview_->ZoomIn();
    btnZToFit_->setChecked(false);
}

void TfmPreview::ZoomOutCmd()
{
    preview_->ZoomOut();
    btnZToFit_->setChecked(false);
}

void TfmPreview::ZoomTo100Cmd()
{
    preview_->SetZoom(100);
}

void TfmPreview::ZoomToWidthCmd()
{
    preview_->ZoomToWidth();
}

void TfmPreview::PageFirstCmd()
{
    preview_->FirstPage();
    updateNavigation();
}

void TfmPreview::PagePrevCmd()
{
    preview_->PriorPage();
    updateNavigation();
}

void TfmPreview::PageNextCmd()
{
    preview_->NextPage();
    updateNavigation();
}

void TfmPreview::PageLastCmd()
{
    preview_->LastPage();
    updateNavigation();
}

void TfmPreview::PrintSetupCmd()
{
    if (!RunPrinterSetup(this, preview_->Printer(), preview_->Orientation() == mcLandscape))
        return;
    showPrinterName();
}

bool TfmPreview::printableOn(const QPrinter& job)
{
    // Only a 1-D barcode's modules need whole dots of the job's printer.
    if (!designer_.PrintsObjectOfType(otBarcode, PerLabelPage))
        return true;
    // Every label as the print lays it out, shifted by the printer offsets,
    // but only its symbols, and on a page target of its own: the pages
    // shown stay as they are.
    SymbolDotsCheck check(job, preview_->PageHeightMM());
    Generate(check, false, true);
    // A run the user stopped says nothing more.
    if (designer_.Design().GenerationAborted)
        return false;
    if (check.TooNarrow().isEmpty())
        return true;
    ShowErrorBox(this, tooNarrowText(check.TooNarrow(), job.resolution()));
    return false;
}

void TfmPreview::PrintCmd()
{
    // The labels' own check on the job's printer comes first, as a maze too
    // fine for its paper is refused first: a symbol with fewer of the job's
    // dots than modules cannot read, and the job is refused before its file
    // is asked for. Then where the pages go is asked: a refused job, a
    // cancelled choice, or a queue that takes no jobs prints nothing and
    // leaves the window open on the page it showed.
    QPrinter& printer = preview_->Printer();
    bool failed = false;
    const std::unique_ptr<PrintOutput> output = PrintOutput::Choose(
        this, printer, printer.outputFileName(), [this](QPrinter& job) { return printableOn(job); }, &failed);
    // A job refused (its file cannot be made, its queue takes no jobs, its
    // symbols cannot print) is told as one that failed; a cancel, or a stop
    // while the labels were checked, says nothing.
    if (output == nullptr) {
        if (failed && !designer_.Design().GenerationAborted && OnPrinted)
            OnPrinted({});
        return;
    }
    // The next print of these labels starts from the file chosen now.
    if (!output->PdfFile().isEmpty())
        printer.setOutputFileName(output->PdfFile());
    // A job stopped or failed is told too, as an empty report: what an
    // earlier job said no longer stands.
    const PrintReport report = printTo(*output);
    if (OnPrinted)
        OnPrinted(report);
}

PrintReport TfmPreview::printTo(PrintOutput& output)
{
    // The job draws into the output's file; the chosen printer is back
    // afterwards, however the job ends.
    struct PrinterRestorer {
        TmcPreview& preview;
        QPrinter& printer;
        ~PrinterRestorer() { preview.SetPrinter(&printer); }
    } restorer{*preview_, preview_->Printer()};
    preview_->SetPrinter(&output.JobPrinter());
    // The window goes away whatever happens to the job; an error still
    // reaches the caller.
    struct Closer {
        TfmPreview* window;
        ~Closer() { window->close(); }
    } closer{this};
    hide();
    // The screen preview is unclipped where clipping would cut nothing
    // away; the printout follows the setting itself.
    preview_->ClipEnabled = settings_.ClippingEnabled;
    if (mainWindow_ != nullptr) {
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
    // Every page, not only the previewed ones, shifted by the printer
    // offsets; each page goes to the printer as it is made and none is kept.
    const bool printed = preview_->PrintGenerated(
        [this](TmcPageTarget& pages) { Generate(pages, false, true); });
    // A run the user stopped hands over nothing of what it had made.
    if (!printed || designer_.Design().GenerationAborted)
        return {};
    // Nor does one with a barcode that cannot read (the check found none,
    // unless the labels changed since).
    if (!preview_->TooNarrowPrinted().isEmpty()) {
        ShowErrorBox(this, tooNarrowText(preview_->TooNarrowPrinted(), output.JobPrinter().resolution()));
        return {};
    }
    return output.Finish(this);
}
