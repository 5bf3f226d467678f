#pragma once

#include "platform/font.h"
#include "platform/tcolor.h"

#include <QToolBar>

class QAction;
class QComboBox;
class QFontComboBox;

// The font tool bar: font name and size boxes, the style buttons, text
// alignment and layout, line spacing, and the three colour commands, each
// with a small swatch of its colour under its glyph. The buttons are the
// window's own actions, found by name among `commands`' children.
class FontToolbar : public QToolBar {
    Q_OBJECT
public:
    FontToolbar(QWidget& commands, QWidget* parent = nullptr);

    QFontComboBox& NameBox() const { return *name_; }
    QComboBox& SizeBox() const { return *size_; }

    // Shows a font in the boxes and style buttons, touching only what
    // differs.
    void ShowFont(const TFont& font);
    // The font the boxes and buttons show. False in `ok` when the size box
    // holds no whole number.
    TFont ShownFont(bool* ok = nullptr) const;
    void SetFontControlsEnabled(bool enabled);

    // A colour command's swatch: its colour, shown only while the command
    // is enabled and the tool bar is visible.
    void SetSwatch(QAction& command, TColor color);
    TColor Swatch(const QAction& command) const;

signals:
    void FontNameChosen();
    void FontSizeChosen();

private:
    void paintSwatch(QAction& command);

    QWidget& commands_;
    QFontComboBox* name_;
    QComboBox* size_;
    bool typedSizePending_ = false;
};
