/*
 * Carries the file menu's print commands from the design to a preview window. PreparePrinter
 * readies the shared QPrinter, CreatePreview builds a TfmPreview from the design and the kept
 * PrintSettings and generates its pages, and FilePreview runs it modally; FilePrint runs the
 * print-range dialog first and opens the preview only after OK. Jobs report back through
 * ReportPrinted, which shows the outcome in the main window's status bar. For a job handed to a
 * queue it also arms a single-shot timer, whose CheckQueuedJob says when that job still waits in a
 * stopped or troubled queue.
 */
#include "print_commands.h"

#include "print_range_dialog.h"
#include "printer_setup.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"
#include "platform/print_queue.h"
#include "platform/printer_device.h"

#include "designer/mc_designer.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QPrinter>
#include <QStatusBar>


// Example: clipping enabled with both inner and outer off gives false, so the preview draws the
// labels unclipped.
bool PreviewClipping(const PrintSettings& settings)
{
    return settings.ClippingEnabled && (settings.ClippingInner || settings.ClippingOuter);
}

// The printer starts at high resolution on the default queue. The default ShowError ignores its
// caption and shows the text in an error box over the main window.
PrintCommands::PrintCommands(TmcDesigner& designer, QMainWindow& window, std::function<QString()> designFileName)
    : QObject(&window), designer_(designer), window_(window), designFileName_(std::move(designFileName)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    platform::UseDefaultQueue(*printer_);
    ShowError = [this](const QString&, const QString& text) { ShowErrorBox(&window_, text); };
    // Long enough for the print system to have tried the printer.
    queuedJobCheck_.setSingleShot(true);
    queuedJobCheck_.setInterval(10000);
    connect(&queuedJobCheck_, &QTimer::timeout, this, &PrintCommands::CheckQueuedJob);
}

PrintCommands::~PrintCommands() = default;

// Only the exact upper-case ISO codes match. So "a5" falls through to the upper-cased checks and,
// being neither LEGAL nor LETTER, comes back as A4, while "letter" or "Letter" give Letter.
TmcPaperSize PrintCommands::PaperSizeForCode(const QString& code)
{
    // The catalogue writes the ISO sizes exactly; the North American ones
    // come in any case.
    if (code == QLatin1String("A4"))
        return TmcPaperSize::A4;
    if (code == QLatin1String("A5"))
        return TmcPaperSize::A5;
    if (code == QLatin1String("A6"))
        return TmcPaperSize::A6;
    if (code == QLatin1String("B4"))
        return TmcPaperSize::B4;
    if (code == QLatin1String("B5"))
        return TmcPaperSize::B5;
    const QString upper = code.toUpper();
    if (upper == QLatin1String("LEGAL"))
        return TmcPaperSize::Legal;
    if (upper == QLatin1String("LETTER"))
        return TmcPaperSize::Letter;
    return TmcPaperSize::A4;
}

// Landscape() equal to 1 picks the landscape word and any other value the portrait one. With
// product "P1" and sheet code "A4" standing, it reads "P1 -A4 세로용지".
QString PrintCommands::SheetCaption(const TmcDesigner& designer)
{
    return designer.Sheet().ProductCode + QStringLiteral(" -") + designer.Design().SheetInfo.SheetCode + QStringLiteral(" ") +
           (designer.Landscape() == 1 ? QStringLiteral("가로용지") : QStringLiteral("세로용지"));
}

// completeBaseName drops only the last suffix, so "shop.v2.kds" suggests "shop.v2.pdf". With no
// design file the name is "label.pdf", and with no DocumentsFolder the file goes in the home
// folder.
QString PrintCommands::SuggestedPdfName() const
{
    const QString design = QFileInfo(designFileName_()).completeBaseName();
    const QString folder = DocumentsFolder.isEmpty() ? QDir::homePath() : DocumentsFolder;
    return QDir(folder).filePath((design.isEmpty() ? QStringLiteral("label") : design) + QStringLiteral(".pdf"));
}

void PrintCommands::PreparePrinter()
{
    const QPrinter::PrinterState state = printer_->printerState();
    // A printer in one of these states is replaced. Only its output format, the queue name (for
    // native output), the file name and the page layout carry over to the new one.
    if (state == QPrinter::Active || state == QPrinter::Error || state == QPrinter::Aborted) {
        auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
        fresh->setOutputFormat(printer_->outputFormat());
        if (printer_->outputFormat() == QPrinter::NativeFormat)
            fresh->setPrinterName(printer_->printerName());
        fresh->setOutputFileName(printer_->outputFileName());
        fresh->setPageLayout(printer_->pageLayout());
        printer_ = std::move(fresh);
    }
    // A queue removed since it was chosen, or none at all: a PDF file.
    if (printer_->outputFormat() == QPrinter::NativeFormat && !QueueInstalled(printer_->printerName()))
        printer_->setOutputFormat(QPrinter::PdfFormat);
    // The print dialog names a PDF after the document; the job title (set
    // when a job starts) would make that "Kestrin Design File [a.pdf".
    printer_->setDocName(QFileInfo(SuggestedPdfName()).completeBaseName());
    // A name the user chose stays while the same design is printed; another
    // design proposes its own.
    const QString design = designFileName_();
    // The suggestion replaces the file name when there is none, when it is still the last
    // suggestion, or when another design is open. Example: a.pdf is suggested and the user picks
    // b.pdf; printing design a again keeps b.pdf, while opening design c gives c.pdf.
    if (printer_->outputFormat() == QPrinter::PdfFormat &&
        (printer_->outputFileName().isEmpty() || printer_->outputFileName() == suggestedPdf_ || design != pdfDesign_)) {
        suggestedPdf_ = SuggestedPdfName();
        printer_->setOutputFileName(suggestedPdf_);
    }
    // Recorded on every call, also for native output, so a later switch to PDF compares against
    // the design last prepared.
    pdfDesign_ = design;
}

std::unique_ptr<TfmPreview> PrintCommands::CreatePreview()
{
    PreparePrinter();
    // The window gets a pointer to the prepared printer and does not own it.
    auto window = std::make_unique<TfmPreview>(designer_, Settings, &window_, printer_.get());
    TmcPreview& preview = window->Preview();
    preview.SetPaperSize(PaperSizeForCode(designer_.Design().SheetInfo.SheetCode));
    window->SheetCaption = SheetCaption(designer_);
    preview.SetOrientation(designer_.Landscape() == 1 ? mcLandscape : mcPortrait);
    preview.ClipInner = Settings.ClippingInner;
    preview.ClipOuter = Settings.ClippingOuter;
    preview.ClipEnabled = PreviewClipping(Settings);
    preview.PrintGuides = Settings.PrintCutLines;
    preview.Title = QStringLiteral("Kestrin Design File [") + QFileInfo(designFileName_()).fileName() +
                    QStringLiteral("]");
    window->OnPrinted = [this](const PrintReport& report) { ReportPrinted(report); };
    window->PerLabelPage = PerLabelDesigns;
    // The wrapper keeps a copy of the window's default generator and brackets each call with
    // Generating(true) and Generating(false). The false comes from Done's destructor, so it is
    // sent even when generate throws; Done holds a reference to the Generating member.
    window->Generate = [this, generate = window->Generate](TmcPageTarget& pages, bool firstPageOnly, bool useOffsets) {
        if (Generating)
            Generating(true);
        const struct Done {
            const std::function<void(bool)>& told;
            ~Done()
            {
                if (told)
                    told(false);
            }
        } done{Generating};
        generate(pages, firstPageOnly, useOffsets);
    };
    // Generation can take a while on a long run; the cursor says so.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct CursorRestorer {
        ~CursorRestorer() { QApplication::restoreOverrideCursor(); }
    } cursor;
    // On a refused generation, the window and its pages are destroyed when this returns null.
    try {
        window->GeneratePages(Settings.PreviewFirstPageOnly);
    } catch (const GenerationError& error) {
        ShowError(QStringLiteral("오류"), QString::fromStdString(error.what()));
        return nullptr;
    }
    return window;
}

void PrintCommands::ReportPrinted(const PrintReport& report)
{
    // An empty report's status replaces any earlier job's message.
    window_.statusBar()->showMessage(report.Status);
    queuedJob_ = report;
    // Each report with a queue job restarts the timer, so only the latest job is checked, ten
    // seconds after its report.
    if (report.JobId > 0)
        queuedJobCheck_.start();
}

void PrintCommands::CheckQueuedJob()
{
    // Nothing is said when no job was handed over or the queue no longer lists it as pending. An
    // empty StalledJobText means the queue state gives no reason to speak.
    if (queuedJob_.JobId <= 0 || !PrintQueueProvider().JobPending(queuedJob_.Queue, queuedJob_.JobId))
        return;
    const PrintQueueState state = PrintQueueProvider().State(queuedJob_.Queue);
    const QString text = StalledJobText(queuedJob_.Queue, queuedJob_.JobId, state);
    if (!text.isEmpty())
        window_.statusBar()->showMessage(text);
}

void PrintCommands::FilePreview()
{
    // A null window means the error box has already been shown. The window is destroyed when the
    // modal run ends.
    if (std::unique_ptr<TfmPreview> window = CreatePreview())
        RunModal(*window);
}

bool PrintCommands::FilePrintRange()
{
    TmcDesign& design = designer_.Design();
    // The per-label form draws the sheet standing, as the label-sheet
    // window does.
    const QImage& picture = PerLabelDesigns ? designer_.Sheet().Picture_P() : designer_.Sheet().Picture();
    TfmPrintRange dialog(design.SheetInfo, picture, DataOpen && DataOpen(), &window_);
    dialog.SetChoice(PerLabelDesigns ? PrintRangeChoice::FromPerLabel(design, Settings)
                                     : PrintRangeChoice::From(design, Settings));
    // Set on every run, so a cancel clears an earlier OK.
    PrintRangeAccepted = RunModal(dialog) == QDialog::Accepted;
    if (!PrintRangeAccepted)
        return false;
    // The choice is written back in the same form it was read in, per-label or normal.
    if (PerLabelDesigns)
        dialog.Choice().WritePerLabelTo(design, Settings);
    else
        dialog.Choice().WriteTo(design, Settings);
    emit RangeChosen();
    return true;
}

void PrintCommands::FilePrint()
{
    if (FilePrintRange())
        FilePreview();
}

void PrintCommands::PrintSetup()
{
    // Prepared first, so the set-up dialog works on a usable printer and sees the suggested PDF
    // name.
    PreparePrinter();
    RunPrinterSetup(&window_, *printer_, designer_.Landscape() == 1);
}
