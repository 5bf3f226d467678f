/*
 * Builds the print-preview dialog around a TmcPreview, with a row of tools above the page and a
 * page counter below it. Each page move, new page and show calls updateStatus and
 * updateNavigation, so the counter, the four page actions and the two end arrows are worked out
 * again through NavigationAt from the current page and the page count. Fit-to-page is a checked
 * mode: zooming in or out clears it, and while it holds the event filter fits the page again on
 * every resize. PrintCmd moves the preview onto the job's printer for one job and moves it back on
 * every way out.
 */
#include "data_preview_window.h"

#include "preview_navigation.h"
#include "preview_window.h"
#include "print_output.h"
#include "printer_panel.h"
#include "printer_setup.h"

#include "drawing/mc_preview.h"
#include "platform/message_helpers.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TfmDataPreview::TfmDataPreview(QPrinter* printer, QWidget* settingsWindow)
    : QDialog(settingsWindow), settingsWindow_(settingsWindow)
{
    setObjectName(QStringLiteral("fmDataPreview"));
    setWindowTitle(QStringLiteral("인쇄 미리보기"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(800, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* tools = new QHBoxLayout(panel);
    tools->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);

    preview_ = new TmcPreview(this);
    preview_->setObjectName(QStringLiteral("mcPreview"));
    preview_->SetMaxZoom(400);
    preview_->Margins().SetVisible(false);
    if (printer != nullptr)
        preview_->SetPrinter(printer);
    // Either preview callback refreshes the counter and the page controls, so they follow the
    // preview without the page commands being the only trigger.
    preview_->OnNewPage = [this](TmcPreview&) {
        updateStatus();
        updateNavigation();
    };
    preview_->OnPageChange = [this](TmcPreview&, int) {
        updateStatus();
        updateNavigation();
    };
    // Without this filter, eventFilter would never see the preview's resizes, and fit mode would
    // not hold when the window changes size.
    preview_->installEventFilter(this);
    layout->addWidget(preview_, 1);

    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    statusText_ = new QLabel(statusBar);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusBar->addWidget(statusText_, 1);
    layout->addWidget(statusBar);

    acZoomToFit = addAction("acZoomToFit", QStringLiteral("쪽 맞춤"), &TfmDataPreview::ZoomToFitCmd);
    acZoomToFit->setCheckable(true);
    // Starts checked to match the ZoomToFit calls at the end of the constructor and in showEvent.
    acZoomToFit->setChecked(true);
    acPageFirst = addAction("acPageFirst", QStringLiteral("첫페이지"), &TfmDataPreview::PageFirstCmd);
    acPagePrev = addAction("acPagePrev", QStringLiteral("이전페이지"), &TfmDataPreview::PagePrevCmd);
    acPageNext = addAction("acPageNext", QStringLiteral("다음페이지"), &TfmDataPreview::PageNextCmd);
    acPageLast = addAction("acPageLast", QStringLiteral("마지막페이지"), &TfmDataPreview::PageLastCmd);
    acPrintSetup = addAction("acPrintSetup", QStringLiteral("프린터설정"), &TfmDataPreview::PrintSetupCmd);
    acPrint = addAction("acPrint", QStringLiteral("인쇄"), &TfmDataPreview::PrintCmd);

    auto* close = addButton(panel, "sbClose", QStringLiteral("  닫 기"));
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    auto* zoomIn = addButton(panel, "sbZoomIn", QStringLiteral("확 대"));
    connect(zoomIn, &QToolButton::clicked, this, &TfmDataPreview::ZoomInCmd);
    auto* zoomOut = addButton(panel, "sbZoomOut", QStringLiteral("축 소"));
    connect(zoomOut, &QToolButton::clicked, this, &TfmDataPreview::ZoomOutCmd);
    tools->addWidget(close);
    tools->addSpacing(6);
    tools->addWidget(zoomIn);
    tools->addWidget(zoomOut);
    // Gives a button its action through setDefaultAction, so the button takes the action's text,
    // enabled state and check mark; its name swaps the action's "ac" prefix for "bt", so
    // "acPageFirst" gives "btPageFirst".
    const auto actionButton = [&](QAction* action) {
        auto* button = addButton(panel, "", QString());
        button->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
        button->setDefaultAction(action);
        tools->addWidget(button);
    };
    actionButton(acZoomToFit);
    tools->addSpacing(6);
    // The arrows show at the ends of the pages.
    imgPre = new QLabel(QStringLiteral("◀"), panel);
    imgPre->setObjectName(QStringLiteral("imgPre"));
    imgNext = new QLabel(QStringLiteral("▶"), panel);
    imgNext->setObjectName(QStringLiteral("imgNext"));
    for (QLabel* arrow : {imgPre, imgNext}) {
        arrow->setStyleSheet(QStringLiteral("QLabel { color: gray; }"));
        arrow->setFixedWidth(arrow->sizeHint().width() + 2);
    }
    tools->addWidget(imgPre);
    // The four page buttons sit between the two arrows, so each arrow appears beside the end of
    // the page row it belongs to.
    for (QAction* page : {acPageFirst, acPagePrev, acPageNext, acPageLast})
        actionButton(page);
    tools->addWidget(imgNext);
    tools->addSpacing(6);
    actionButton(acPrintSetup);
    pnPrinter_ = new PrinterPanel(panel);
    pnPrinter_->setObjectName(QStringLiteral("pnPrinter"));
    tools->addWidget(pnPrinter_);
    actionButton(acPrint);
    tools->addStretch(1);

    // Fills the panel, zoom and counter once so the dialog is consistent before it is first shown;
    // showEvent does the same again.
    showPrinterName();
    preview_->ZoomToFit();
    updateStatus();
    updateNavigation();
}

TfmDataPreview::~TfmDataPreview() = default;

QAction* TfmDataPreview::addAction(const char* name, const QString& text, void (TfmDataPreview::*command)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, command);
    // The base addAction also registers the action with the dialog; this member hides that
    // overload, so the qualified call is needed.
    QDialog::addAction(action);
    return action;
}

QToolButton* TfmDataPreview::addButton(QWidget* panel, const char* name, const QString& caption)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumHeight(28);
    return button;
}

QString TfmDataPreview::StatusText() const
{
    // For example, page 3 of 12 reads "페이지: 3 of 12".
    return QStringLiteral("페이지: %1 of %2").arg(preview_->CurrentPageNumber()).arg(preview_->PageCount());
}

QString TfmDataPreview::PrinterNameText() const
{
    return PrinterPanelText(preview_->Printer(), proposedPdf());
}

QString TfmDataPreview::proposedPdf() const
{
    // With no ReportTitle, the PDF is named after "자료인쇄".
    return PdfNamedAfter(preview_->Printer(), ReportTitle.isEmpty() ? QStringLiteral("자료인쇄") : ReportTitle);
}

void TfmDataPreview::showPrinterName()
{
    pnPrinter_->ShowName(PrinterNameText());
}

void TfmDataPreview::updateStatus()
{
    statusText_->setText(StatusText());
}

void TfmDataPreview::updateNavigation()
{
    const PreviewNavigation at = NavigationAt(preview_->CurrentPageNumber(), preview_->PageCount());
    acPageFirst->setEnabled(at.First);
    acPagePrev->setEnabled(at.Prior);
    acPageNext->setEnabled(at.Next);
    acPageLast->setEnabled(at.Last);
    imgPre->setVisible(at.ShowPre);
    imgNext->setVisible(at.ShowNext);
}

void TfmDataPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The title, which names the PDF, is set after the window is made.
    showPrinterName();
    preview_->ZoomToFit();
    updateStatus();
    updateNavigation();
}

bool TfmDataPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the preview count. In fit mode the page is fitted again; otherwise the
    // current zoom is applied again for the new size.
    if (watched == preview_ && event->type() == QEvent::Resize) {
        if (acZoomToFit->isChecked())
            preview_->ZoomToFit();
        else
            preview_->SetZoom(preview_->Zoom());
    }
    // The event is always passed on, so the preview still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

void TfmDataPreview::ZoomToFitCmd()
{
    // Triggering a checked checkable action toggles it off first, so a second click would clear
    // fit mode without this line.
    acZoomToFit->setChecked(true);
    preview_->ZoomToFit();
}

void TfmDataPreview::ZoomInCmd()
{
    // Leaving fit mode keeps the next resize from undoing the zoom the user chose.
    acZoomToFit->setChecked(false);
    preview_->ZoomIn();
}

void TfmDataPreview::ZoomOutCmd()
{
    acZoomToFit->setChecked(false);
    preview_->ZoomOut();
}

void TfmDataPreview::PageFirstCmd()
{
    preview_->FirstPage();
    updateNavigation();
}

void TfmDataPreview::PagePrevCmd()
{
    preview_->PriorPage();
    updateNavigation();
}

void TfmDataPreview::PageNextCmd()
{
    preview_->NextPage();
    updateNavigation();
}

void TfmDataPreview::PageLastCmd()
{
    preview_->LastPage();
    updateNavigation();
}

void TfmDataPreview::PrintSetupCmd()
{
    // The setup gets the preview's orientation as a landscape flag. The panel name is refreshed
    // only when the setup reports true.
    if (RunPrinterSetup(this, preview_->Printer(), preview_->Orientation() == mcLandscape))
        showPrinterName();
}

void TfmDataPreview::PrintCmd()
{
    // A null output means the choice was cancelled; nothing below has run, so the window stays
    // open and keeps its printer.
    const std::unique_ptr<PrintOutput> output = PrintOutput::Choose(this, preview_->Printer(), proposedPdf());
    if (output == nullptr)
        return;
    // Its destructor puts the preview back on its own printer on every return or exception.
    // Because it was declared after `output`, this happens before the job printer owned by
    // `output` is destroyed.
    struct PrinterRestorer {
        TmcPreview& preview;
        QPrinter& printer;
        ~PrinterRestorer() { preview.SetPrinter(&printer); }
    } restorer{*preview_, preview_->Printer()};
    // Declared last, so it runs first on exit: the window closes on every path from here on,
    // including a stopped render, a false Print and a caught error.
    struct Closer {
        TfmDataPreview* window;
        ~Closer() { window->close(); }
    } closer{this};
    hide();
    // RenderAll is optional. When it is set and returns false (stopped by the user), printing ends
    // without a job.
    if (RenderAll && !RenderAll())
        return;
    // The job title puts ReportTitle in brackets after a fixed prefix; an empty title leaves empty
    // brackets.
    preview_->Title = QStringLiteral("Kestrin Report [") + ReportTitle + u']';
    if (settingsWindow_ != nullptr) {
        settingsWindow_->raise();
        settingsWindow_->activateWindow();
    }
    preview_->SetPrinter(&output->JobPrinter());
    // A false Print skips Finish. A TmcPrintError is shown in an error box and also skips Finish.
    try {
        if (!preview_->Print())
            return;
    } catch (const TmcPrintError& error) {
        ShowErrorBox(this, QString::fromStdString(error.what()));
        return;
    }
    // Reached only after Print succeeds.
    output->Finish(this);
}
