#pragma once

#include "tcolor.h"

#include <QComboBox>

#include <span>

// The sixteen standard colours in the order the colour lists show them,
// with the Korean names the lists give them.
struct NamedColor {
    TColor Value;
    const char* Name;  // UTF-8
};
std::span<const NamedColor> StandardColors();

// The colour choice of the barcode and object property dialogs: the sixteen
// standard colours, each shown as a swatch with its name. A colour from a
// design that is none of them is listed after them as its own item, so
// showing a dialog and confirming it never changes a colour the user did
// not touch.
class TColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorComboBox(QWidget* parent = nullptr);

    TColor ColorValue() const;
    void SetColorValue(TColor value);

signals:
    // The chosen colour changed, by the user or by SetColorValue.
    void colorChanged(TColor value);

private:
    void AddColor(TColor value, const QString& name);
    void IndexChanged(int index);

    // Where a colour outside the standard ones is listed; -1 without one.
    int otherIndex_ = -1;
};
