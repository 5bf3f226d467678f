/*
 * Passes a design composed on one designer canvas to another. CopySheet copies the sheet record,
 * the catalogue names, the background look and the orientation. CopyAllObjects writes every object
 * into an in-memory buffer and reads that buffer back into the target.
 */
#include "canvas_transfer.h"

#include "mc_designer.h"

#include <QBuffer>
#include <QByteArray>

void CopySheet(const TmcDesigner& from, TmcDesigner& to)
{
    const TMCSheet& source = from.Sheet();
    TMCSheet& target = to.Sheet();
    const TmcDesign& design = from.Design();
    to.Design().SheetInfo = design.SheetInfo;
    to.Design().MakerName = design.MakerName;
    to.Design().TypeName = design.TypeName;
    to.Design().ProductCode = design.ProductCode;
    target.SetStyle(source.Style());
    target.SetVisible(source.Visible());
    // Only the colour comes from the source; the target keeps its own brush style.
    target.SetBrush({source.Brush().Color, target.Brush().Style});
    to.SetLandscape(from.Landscape());
}

void CopyAllObjects(const TmcDesigner& from, TmcDesigner& to)
{
    QByteArray transfer;
    QBuffer out(&transfer);
    // The write and read buffers share the same byte array, so `out` is closed before `in` is
    // opened to read back what was written.
    out.open(QIODevice::WriteOnly);
    from.WriteAllObjects(out);
    out.close();
    QBuffer in(&transfer);
    in.open(QIODevice::ReadOnly);
    to.ReadObjects(in, false);
}
