#pragma once

#include <QStringList>

#include <optional>

class TmcDesigner;

// A field's box on the label, in millimetres.
struct EasyFieldBox {
    long double Left = 0, Top = 0, Width = 0, Height = 0;
};

// Where an easy address field goes on a label `labelWidthMM` wide: name and
// honorific on one line ending at the right edge, the postal code a line
// lower, address and detail address across the top. None for a field that
// is not one of these.
std::optional<EasyFieldBox> EasyFieldBounds(const QString& field, long double labelWidthMM);

// Lays the easy address fields out on the canvas as merge fields, in the
// order given, stopping at the first field that has no place (or at once
// without a label background). The label's width is taken in millimetres
// whatever the ruler shows.
void PlaceEasyDataFields(TmcDesigner& designer, const QStringList& fields);
