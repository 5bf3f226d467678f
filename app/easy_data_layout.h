#pragma once

#include "drawing/round_label_fit.h"

#include <QStringList>

#include <optional>

class TmcDesigner;

// Where an easy address field goes on the label, in millimetres. On a
// rectangular label: name and honorific on one line ending at the right
// edge, the postal code a line lower, address and detail address across the
// top. A round label would hide those corners, so there the same four lines
// (address, detail address, name with honorific, postal code) go one under
// another inside the circle and clear of its hole, each centred and
// narrowed to what its row holds. None for a field that is not one of
// these, or whose line finds no room.
std::optional<LabelBox> EasyFieldBounds(const QString& field, const LabelShape& label);

// Lays the easy address fields out on the canvas as merge fields, in the
// order given, stopping at the first field that has no place (or at once
// without a label background). The label is measured in millimetres
// whatever the ruler shows.
void PlaceEasyDataFields(TmcDesigner& designer, const QStringList& fields);
