#pragma once

#include "parameter_dialogs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;

// The parameter dialogs of the image editor. Each is built for one command
// (caption, labels and ranges from the commands' table), starts from the
// values it is given and answers the values shown.

// The frame every parameter dialog shares: the command's caption, a column
// of labelled fields, "확인" and "취소".
class ImageParameterForm : public QDialog {
    Q_OBJECT
public:
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    ImageParameterForm(const ImageCommand& command, const QString& objectName, QWidget* parent);
    // A spin box for `label` over minimum..maximum, starting at `value`.
    QSpinBox* AddSpin(const QString& name, const QString& label, int minimum, int maximum, int value);
    QComboBox* AddChoice(const QString& name, const QString& label, const QStringList& items, int current);
    // Puts the buttons below the fields; called last by each constructor.
    void Finish();

    QFormLayout* fields_ = nullptr;
};

// The command's caption as a window title: without its accelerator marks and
// the dots of a menu item that opens a dialog.
QString ImageDialogTitle(const ImageCommand& command);

// Rotation and shear: the angle, the check box (resize, or the horizontal
// shear) and the colour that fills the corners.
class AngleForm : public ImageParameterForm {
    Q_OBJECT
public:
    AngleForm(const ImageCommand& command, const AngleValues& preset, QWidget* parent = nullptr);
    AngleValues Values() const;

    QSpinBox* AngleBox = nullptr;
    QCheckBox* FlagBox = nullptr;
    QPushButton* BackgroundButton = nullptr;

private:
    void ShowBackground();
    QColor background_;
};

// The new width and height; OK only while the picture stays within the
// pixels the program can hold.
class SizeForm : public ImageParameterForm {
    Q_OBJECT
public:
    SizeForm(const ImageCommand& command, const SizeValues& preset, QWidget* parent = nullptr);
    SizeValues Values() const;

    QSpinBox* WidthBox = nullptr;
    QSpinBox* HeightBox = nullptr;
    QLabel* TooLarge = nullptr;

private:
    void CheckSize();
};

class NoiseForm : public ImageParameterForm {
    Q_OBJECT
public:
    NoiseForm(const ImageCommand& command, const NoiseValues& preset, QWidget* parent = nullptr);
    NoiseValues Values() const;

    QSpinBox* RangeBox = nullptr;
    QComboBox* ChannelBox = nullptr;
};

class EmbossForm : public ImageParameterForm {
    Q_OBJECT
public:
    EmbossForm(const ImageCommand& command, const EmbossValues& preset, QWidget* parent = nullptr);
    EmbossValues Values() const;

    QSpinBox* DepthBox = nullptr;
    QSpinBox* DirectionBox = nullptr;
};

// One kernel of the command's family, chosen by name.
class FilterForm : public ImageParameterForm {
    Q_OBJECT
public:
    FilterForm(const ImageCommand& command, const FilterValues& preset, QWidget* parent = nullptr);
    FilterValues Values() const;

    QComboBox* KernelBox = nullptr;

private:
    KernelFamily family_;
};

// Bits per pixel, palette, colour count and dithering. The colour count
// applies to an optimised palette of at most 8 bits, up to 2^bits.
class ColorResForm : public ImageParameterForm {
    Q_OBJECT
public:
    ColorResForm(const ImageCommand& command, const ColorResolution& preset, QWidget* parent = nullptr);
    ColorResolution Values() const;

    QComboBox* BitsBox = nullptr;
    QComboBox* PaletteBox = nullptr;
    QSpinBox* ColorsBox = nullptr;
    QComboBox* DitherBox = nullptr;

private:
    void FollowBits();
};

// The low and high ends of a brightness range; each end keeps the other
// within reach, so low never passes high.
class RangeForm : public ImageParameterForm {
    Q_OBJECT
public:
    RangeForm(const ImageCommand& command, const RangeValues& preset, QWidget* parent = nullptr);
    RangeValues Values() const;

    QSpinBox* LowBox = nullptr;
    QSpinBox* HighBox = nullptr;
};
