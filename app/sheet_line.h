#pragma once

#include "designer/sheet_info.h"

#include <QString>

#include <optional>

class TmcDesigner;

// The status line's description of a sheet: "description: product code
// (paper [w x h unit], Size: w x h unit,  Labels: down x across = n개)".
// `inches` gives the four lengths in inches ("Inch"), else millimetres
// ("mm"); numbers are grouped the Korean way.
QString SheetLine(const TmcSheetInfo& sheet, const QString& productCode, bool inches);

// Whether the catalogue shows a paper code in inches: its TA100 row says
// DISP_UNIT "INCH". A missing row, or a catalogue that cannot be read, is
// millimetres.
bool PaperInInches(const QString& catalogueConnection, const QString& paperCode);

// The sheet line of the canvas's sheet, empty when it shows no label.
QString DesignerSheetLine(const TmcDesigner& designer, const QString& catalogueConnection);

// The sheet line of a canvas, made again only when its sheet changed: the
// status line is redrawn at every change of the design (a merge run makes
// one for every record), and the catalogue is asked once per sheet.
class SheetLineCache {
public:
    QString Line(const TmcDesigner& designer, const QString& catalogueConnection);

private:
    // What the line is made of, besides the catalogue.
    struct Sheet {
        bool Visible = false;
        TmcSheetInfo Info;
        QString ProductCode;
        bool operator==(const Sheet&) const = default;
    };
    std::optional<Sheet> sheet_;
    QString line_;
};

// "X: 12.35  Y: 40.00" for the pointer position in millimetres.
QString PointerPositionText(long double x, long double y);
