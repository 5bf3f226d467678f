#pragma once

#include "field_info.h"

#include <QObject>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;

// The name, type and size boxes where the data-file wizard and the
// structure editor take a field of the user's own. Choosing "문자열" sets
// the size to 50 and lets it be edited; any other type sets it to 0 and
// disables it.
class FieldEntryBoxes : public QObject {
    Q_OBJECT
public:
    // The size a string field may have.
    FieldEntryBoxes(int lowestStringSize, int highestStringSize, QObject* parent = nullptr);

    QLineEdit* edFieldName;
    QComboBox* cbFieldType;
    QSpinBox* seFieldSize;

    // A field named `name` of the boxes' type and size: required, not
    // indexed, chosen, and its own target.
    TmcFieldInfo NewField(const QString& name) const;
    // Shows a field: its name, its type (none for a type the box does not
    // list) and its size, editable only for "VARCHAR".
    void ShowField(const TmcFieldInfo& field);
    // The three boxes under their labels "필드이름:", "필드타입:", "필드크기:".
    QGridLayout* Layout() const;

private:
    void TypeChosen(int index);
    void SetSize(int size, bool editable);

    int lowestStringSize_;
};
