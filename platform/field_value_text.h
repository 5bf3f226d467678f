#pragma once

#include <QString>
#include <QVariant>

namespace platform {

// A field's value as the user reads it, whatever the host's language: the
// one text the data grids show and labels, barcodes, reports and exports
// carry. A number is in plain digits, without group separators or an
// exponent (1000000, 2500.5, 0.000001); a yes/no value is "예" or "아니오",
// as the field type is named; a date is 2026-12-15, with its time
// (14:30:00) when it has one, and a date stored as text with a midnight
// time shows as the date alone. Text is as stored; no value is empty.
QString FieldValueText(const QVariant& value);

}  // namespace platform
