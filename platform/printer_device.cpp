#include "printer_device.h"

#include "print_queue.h"
#include "rounding.h"

#include <QPageLayout>
#include <QPrinter>

namespace platform {

namespace {

// Inches in one unit of a page layout.
long double inchesPerUnit(QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter:
        return 1 / 25.4L;
    case QPageLayout::Point:
        return 1 / 72.0L;
    case QPageLayout::Inch:
        return 1;
    case QPageLayout::Pica:
        return 1 / 6.0L;
    case QPageLayout::Didot:
        return 1.065826771L / 72;  // 0.376 mm, the continental typographic point
    case QPageLayout::Cicero:
        return 12.789921252L / 72;  // twelve didots
    }
    return 1 / 72.0L;
}

}  // namespace

QPoint PrinterOffset(const QPrinter& printer)
{
    if (printer.fullPage())
        return {};
    // The margins in the layout's own unit, turned into printer pixels here
    // so that they round the way every other length does.
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF margins = layout.margins();
    const long double scale = inchesPerUnit(layout.units()) * printer.resolution();
    return QPoint(static_cast<int>(roundHalfEven(margins.left() * scale)),
                  static_cast<int>(roundHalfEven(margins.top() * scale)));
}

int PrinterOffsetX(const QPrinter& printer)
{
    return PrinterOffset(printer).x();
}

int PrinterOffsetY(const QPrinter& printer)
{
    return PrinterOffset(printer).y();
}

void EnumeratePrinters(QList<TmcPrinterInfo>& list)
{
    const QList<InstalledQueue> queues = PrintQueueProvider().Installed();
    list.reserve(list.size() + queues.size());
    for (const InstalledQueue& queue : queues) {
        TmcPrinterInfo info;
        info.PrinterName = queue.Name;
        info.DriverName = queue.MakeAndModel;
        info.Comment = queue.Description;
        info.Status = queue.State;
        list.append(info);
    }
}

void UseDefaultQueue(QPrinter& printer)
{
    const QString queue = DefaultQueueName();
    // A name Qt's print support does not know turns the printer to PDF
    // output as well.
    if (queue.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(queue);
}

}  // namespace platform
