#pragma once

#include "preview_window.h"
#include "print_output.h"

#include "drawing/mc_preview.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QMainWindow;
class QPrinter;
class TmcDesigner;

// Whether the preview clips the labels: as the printout does, by the
// setting, and not when neither the label's shape nor its hole is cut away
// (clipping would remove nothing). A text running past its label shows cut
// on the screen where the printout cuts it.
bool PreviewClipping(const PrintSettings& settings);

// The print commands of the file menu: print range, print preview, print and
// printer set-up. The preview window is where printing is done.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    // `designFileName` gives the open design's file for the job title.
    PrintCommands(TmcDesigner& designer, QMainWindow& window, std::function<QString()> designFileName);
    ~PrintCommands() override;

    // The main window's print choices, kept across previews.
    PrintSettings Settings;

    // The printer every job goes to; the set-up command chooses it.
    QPrinter& Printer() { return *printer_; }
    // Makes the printer ready before a preview or the set-up dialog: a
    // fresh one after a job that failed or was aborted (such a printer
    // refuses every change), PDF output where the system has no printer,
    // and a PDF file named after the design in the documents folder (one
    // the user chose for this design stays).
    void PreparePrinter();
    // The PDF a job of the open design writes by default.
    QString SuggestedPdfName() const;
    // Where suggested PDF files go.
    QString DocumentsFolder;

    // The preview paper for a sheet's paper code; codes without a paper of
    // their own print on A4.
    static TmcPaperSize PaperSizeForCode(const QString& code);
    // "product -paper 세로용지" as the status bar shows it.
    static QString SheetCaption(const TmcDesigner& designer);

    // A preview window set up for the design with its pages generated, or
    // none when generation refused (the error box has said why).
    std::unique_ptr<TfmPreview> CreatePreview();

    // Asks what the run covers and where it starts; on OK writes it to the
    // design and the print settings. True when OK was chosen.
    bool FilePrintRange();
    void FilePreview();
    // The print range first; the preview (where printing is done) only
    // after its OK.
    void FilePrint();
    void PrintSetup();

    // Whether the data unit can be chosen (the member table is open).
    std::function<bool()> DataOpen;
    // The edition's designs give every label its own content: the print
    // range takes the per-label form, and the preview makes and prints the
    // per-label page whatever the canvas's document mode says.
    bool PerLabelDesigns = false;
    // The last print range ended with OK.
    bool PrintRangeAccepted = false;

    // Says in the status line what became of a job: the PDF file written,
    // or the queue it was handed to, and nothing for a job stopped or failed
    // (an empty report), so that no earlier job's word stands for it; a job
    // left waiting in a queue is looked at again a little later.
    void ReportPrinted(const PrintReport& report);
    // Says in the status line when the job last handed over still waits in
    // a queue that is stopped or reports a problem.
    void CheckQueuedJob();

    // Told when a preview or a print starts making its pages (true) and
    // when it has made them (false), however it ended.
    std::function<void(bool generating)> Generating;

    // Where generation errors go; tests replace it.
    std::function<void(const QString& caption, const QString& text)> ShowError;

signals:
    // The print range ended with OK and its choice is on the design.
    void RangeChosen();

private:
    TmcDesigner& designer_;
    QMainWindow& window_;
    std::function<QString()> designFileName_;
    std::unique_ptr<QPrinter> printer_;
    // The PDF name last suggested, replaced when the design changes, and
    // the design the printer's PDF name was kept for.
    QString suggestedPdf_;
    QString pdfDesign_;
    PrintReport queuedJob_;
    QTimer queuedJobCheck_;
};
