#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class PrinterPanel;
class QAction;
class QLabel;
class QPrinter;
class QStatusBar;
class QToolButton;
class TmcPreview;

// "인쇄 미리보기" of a data list report: browses and zooms the rendered
// pages, chooses the printer and prints. Its opener renders the pages
// before showing it, and renders them again, every record, for printing.
class TfmDataPreview : public QDialog {
    Q_OBJECT
public:
    // `printer`, when given, is where jobs go; `settingsWindow` comes to the
    // front while printing.
    explicit TfmDataPreview(QPrinter* printer = nullptr, QWidget* settingsWindow = nullptr);
    ~TfmDataPreview() override;

    TmcPreview& Preview() { return *preview_; }

    // Renders the report again with every record; false when the user
    // stopped it.
    std::function<bool()> RenderAll;
    // The report's title, which names the print job.
    QString ReportTitle;

    // "페이지: n of c".
    QString StatusText() const;
    // The printer's name, or the PDF file this report proposes.
    QString PrinterNameText() const;

    void ZoomToFitCmd();
    void ZoomInCmd();
    void ZoomOutCmd();
    void PageFirstCmd();
    void PagePrevCmd();
    void PageNextCmd();
    void PageLastCmd();
    void PrintSetupCmd();
    // Asks where the job goes, hides the window, renders every record,
    // prints every page and closes the window, also when printing fails (the
    // failure is shown). A cancelled choice keeps the window open.
    void PrintCmd();

    QAction* acZoomToFit;
    QAction* acPageFirst;
    QAction* acPagePrev;
    QAction* acPageNext;
    QAction* acPageLast;
    QAction* acPrintSetup;
    QAction* acPrint;
    QLabel* imgPre;
    QLabel* imgNext;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addAction(const char* name, const QString& text, void (TfmDataPreview::*command)());
    QToolButton* addButton(QWidget* panel, const char* name, const QString& caption);
    void updateStatus();
    void updateNavigation();
    void showPrinterName();
    // The report's PDF file named after its title.
    QString proposedPdf() const;

    QWidget* settingsWindow_;
    TmcPreview* preview_;
    QLabel* statusText_;
    PrinterPanel* pnPrinter_;
};
