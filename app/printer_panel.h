#pragma once

#include <QLabel>

class QPrinter;

// What a preview window's printer panel shows for `printer`: its name, or
// the PDF file the job writes (`pdfFile`, by default the printer's own).
QString PrinterPanelText(const QPrinter& printer, const QString& pdfFile = {});

// The sunken panel on a preview window's tool bar that names the printer.
// It keeps one width whatever it shows, so that the buttons after it stay
// where they are: a longer name is shortened in the middle, and the tool
// tip holds it whole.
class PrinterPanel : public QLabel {
    Q_OBJECT
public:
    explicit PrinterPanel(QWidget* parent);

    void ShowName(const QString& name);
};
