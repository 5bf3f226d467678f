#pragma once

#include "platform/tcolor.h"

#include <QToolButton>

// A colour shown as a swatch; a click opens the colour dialog preset with
// it, and the swatch takes the new colour only when that dialog ends with OK.
class TColorSwatch : public QToolButton {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    // Shows a colour without telling anyone.
    void SetColor(TColor color);

signals:
    // The user chose a colour in the dialog.
    void ColorChosen(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = clBlack;
};
