#include "printer_panel.h"

#include <QFileInfo>
#include <QPrinter>

namespace {

// Room for a printer's name, or a short PDF file's, in the panel's font.
constexpr int panelCharacters = 28;

}  // namespace

QString PrinterPanelText(const QPrinter& printer, const QString& pdfFile)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("PDF 파일: ") +
               QFileInfo(pdfFile.isEmpty() ? printer.outputFileName() : pdfFile).fileName();
    return printer.printerName().isEmpty() ? QStringLiteral("(프린터 없음)") : printer.printerName();
}

PrinterPanel::PrinterPanel(QWidget* parent) : QLabel(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMargin(2);
    setAlignment(Qt::AlignCenter);
    setFixedWidth(panelCharacters * fontMetrics().averageCharWidth() + 2 * (frameWidth() + margin()));
}

void PrinterPanel::ShowName(const QString& name)
{
    setToolTip(name);
    const int room = width() - 2 * (frameWidth() + margin());
    setText(fontMetrics().elidedText(name, Qt::ElideMiddle, room));
}
