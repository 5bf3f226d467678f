#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <cstdint>

class QPrinter;

// One installed printer as the printer list shows it. Qt's print system does
// not report a server, port, priority or speed; those stay empty or 0.
struct TmcPrinterInfo {
    QString PrinterName, ServerName, PortName, DriverName, Comment;
    std::int32_t Priority = 0;
    std::int32_t Status = 0;
    std::int32_t AveragePPM = 0;

    bool operator==(const TmcPrinterInfo&) const = default;
};

namespace platform {

// Distance in printer pixels (at the printer's resolution) from the paper's
// top-left corner to the point a painter on the printer draws at (0, 0).
// Pages are laid out on the paper, so everything drawn on the printer has
// this subtracted. A full-page printer draws from the paper's corner: 0.
// Without full page Qt starts at the page layout's margins, which for a
// system printer are its unprintable edges; PDF output has no such edges and
// is meant to be used in full-page mode or with zero margins.
QPoint PrinterOffset(const QPrinter& printer);
int PrinterOffsetX(const QPrinter& printer);
int PrinterOffsetY(const QPrinter& printer);

// Appends one record per installed printer, in the order the print queues
// list them; with no printer installed the list is left as it was.
void EnumeratePrinters(QList<TmcPrinterInfo>& list);

// Points `printer` at the print queue jobs go to by default, or at PDF
// output where the system has none.
void UseDefaultQueue(QPrinter& printer);

}  // namespace platform
