#pragma once

#include "field_types.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <variant>

// What a text typed into a member field stores, by the field's type: text
// fields keep it as typed, numbers are stored as numbers, dates and times
// as ISO text ("2026-12-02", "2026-12-02 09:30:00", "09:30:00"), and blank
// text in a field of those types stores no value. A text the type cannot
// hold is refused with a Korean message that names the field.
struct RefusedFieldValue {
    QString Message;
};
std::variant<QVariant, RefusedFieldValue> TypedFieldValue(const QString& field, DataFieldType type, const QString& text);

// What an edit of a grid cell stores: a text as its field's type
// (TypedFieldValue), any other value as it is. A text the field cannot hold
// is refused with its message shown to the user, and stores nothing.
std::optional<QVariant> TypedCellValue(const QString& field, DataFieldType type, const QVariant& value);
