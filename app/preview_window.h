#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <functional>

struct PrintReport;
class PrintOutput;
class QAction;
class PrinterPanel;
class QLabel;
class QPrinter;
class QStatusBar;
class QToolButton;
class TmcDesigner;
class TmcPageTarget;
class TmcPreview;

// The main window's print choices that the preview window reads, and the
// cut-line choice it writes back.
struct PrintSettings {
    bool PrintCutLines = false;
    bool PreviewFirstPageOnly = true;
    bool ClippingEnabled = true;
    bool ClippingInner = true;
    bool ClippingOuter = true;
    int ImagePrintMode = 0;
};

// The size the preview window opens at, where it is not maximised, on a
// screen with `available` room: nearly the full height, wide enough for an
// A4 page fitted to it and for the tool panel, and at least 610 x 550.
QSize PreviewWindowSize(const QSize& available, int toolPanelWidth);

// The print preview: browses and zooms the generated pages, switches cut-line
// printing, chooses the printer and prints. It owns its preview and with it
// every generated page; the opener sets the preview up and has the pages
// generated before it runs the window.
class TfmPreview : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` is brought to the front while printing; `printer`, when
    // given, is where jobs go (the main window's printer choice).
    TfmPreview(TmcDesigner& designer, PrintSettings& settings, QWidget* mainWindow = nullptr,
               QPrinter* printer = nullptr);
    ~TfmPreview() override;

    TmcPreview& Preview() { return *preview_; }

    // Generates the pages to preview (the screen ones: outlines, no printer
    // offsets). With every page wanted, the window shows itself, modal, as
    // soon as the first page is complete, and the rest are made while it
    // shows; it stays shown when they are done. Throws GenerationError.
    void GeneratePages(bool firstPageOnly);

    // The pages are the per-label page, whatever the design's document
    // mode says: an edition whose designs give every label its own content.
    bool PerLabelPage = false;
    // How the pages are made, for the screen, for the check of a job and
    // again for the printer: by default as PerLabelPage or else the design's
    // document mode says. The opener may wrap it.
    using PageGenerator = std::function<void(TmcPageTarget& pages, bool firstPageOnly, bool useOffsets)>;
    PageGenerator Generate;

    // Shown in the status bar after the page numbers.
    QString SheetCaption;

    // "페이지: n of c [caption]".
    QString StatusText() const;
    // The printer panel's text.
    QString PrinterNameText() const;

    // The commands of the tool panel.
    void ZoomToFitCmd();
    void ZoomInCmd();
    void ZoomOutCmd();
    void ZoomTo100Cmd();
    void ZoomToWidthCmd();
    void PageFirstCmd();
    void PagePrevCmd();
    void PageNextCmd();
    void PageLastCmd();
    void PrintSetupCmd();
    // Checks the 1-D barcodes of the labels on the job's printer (a symbol
    // too long for its dots refuses the job), asks where the job goes (the
    // PDF file, or whether the printer's queue takes jobs), generates the
    // pages again with the printer offsets, prints them all and closes the
    // window; a refused job or a cancelled choice keeps it open on the page
    // it showed.
    void PrintCmd();
    // Told what became of a job once it was told where to go: an empty
    // report when it was stopped or could not be written or handed over (an
    // error box has said why).
    std::function<void(const PrintReport&)> OnPrinted;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a job on `job` can print every label readably: the symbols of
    // every label are held against its dots, and labels without a 1-D
    // barcode need no check. False, after an error box, when a symbol is
    // too long for them, and when the user stopped the check.
    bool printableOn(const QPrinter& job);
    // Prints every page into `output` and closes the window: what became
    // of the job, empty when it was stopped or failed.
    PrintReport printTo(PrintOutput& output);
    QToolButton* addButton(const QString& name, const QString& caption);
    void updateStatus();
    void updateNavigation();
    void placePrintKey();
    void showPrinterName();
    // Opens maximised, or centred at a size that shows a whole page.
    void placeOnScreen();
    // The whole page, as "전 체" shows it.
    void fitPage();

    TmcDesigner& designer_;
    PrintSettings& settings_;
    // The run being generated shows the window at its first page.
    bool showEarly_ = false;
    bool fitting_ = false;
    // A mouse button went down on the page since the window opened.
    bool pagePressed_ = false;
    QWidget* mainWindow_;
    TmcPreview* preview_;
    QStatusBar* statusBar_;
    QLabel* statusText_;
    QWidget* toolPanel_;
    QToolButton* btnZToFit_;
    QToolButton* btnPrevPage_;
    QToolButton* btnNextPage_;
    QToolButton* btnPrnLine_;
    QToolButton* btnPrint_;
    QLabel* printKey_;
    PrinterPanel* pnDspPrt_;
    QLabel* imgPre_;
    QLabel* imgNext_;
    QAction* acPageFirst_;
    QAction* acPagePrev_;
    QAction* acPageNext_;
    QAction* acPageLast_;
};
