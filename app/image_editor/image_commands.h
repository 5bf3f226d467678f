#pragma once

#include "image_filters.h"
#include "image_halftone.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// The parameter dialog a command of the image editor asks with.
enum class ImageDialog { None, Angle, Size, Change, Noise, Emboss, Filter, ColorRes, Gamma, Range, Color };

// One command of the image editor: its code, its menu caption and what its
// dialog asks (a change dialog's label, range and starting value, and the
// second value of the dialogs that ask two).
struct ImageCommand {
    int Code = 0;
    QString Caption;
    ImageDialog Dialog = ImageDialog::None;
    QString Label;
    int Minimum = 0;
    int Maximum = 0;
    int Default = 0;
    KernelFamily Family = KernelFamily::Gradient;  // the filter dialog's kernels
    // The angle dialog's check box (1 ticked), the size dialog's height, the
    // noise dialog's channel, the emboss dialog's direction, the range
    // dialog's high end. A size of 0 starts from the picture's own.
    QString Label2;
    int Minimum2 = 0;
    int Maximum2 = 0;
    int Default2 = 0;
};

// The largest width or height the size dialog offers.
inline constexpr int MaxImageSide = 16000;

// Every command, codes 1010 to 2130, in menu order.
const std::vector<ImageCommand>& ImageCommands();
// The command of `code`, or none.
const ImageCommand* FindImageCommand(int code);

// What a parameter dialog answered. Each dialog fills its own fields.
struct ImageParameters {
    int Value = 0;               // change, gamma (hundredths), angle (degrees)
    bool Flag = true;            // the angle dialog's resize, the shear's horizontal
    QColor Background = Qt::white;
    QSize Size;                  // the size dialog
    int Channel = 0;             // the noise dialog: 0 all, 1 red, 2 green, 3 blue
    int Direction = 0, Depth = 0;  // the emboss dialog
    ImageKernel Kernel;          // the filter dialog
    ColorResolution Resolution;  // the colour resolution dialog
    int Low = 0, High = 255;     // the range dialog
    QColor Fill;                 // the colour dialog
};

// The parameters a dialog starts with for `command` on `image`.
ImageParameters DefaultParameters(const ImageCommand& command, const QImage& image);
// `image` after the command `code` with `parameters`; the crop (1060),
// which needs a region, and unknown codes give the picture unchanged.
QImage ApplyImageCommand(int code, const QImage& image, const ImageParameters& parameters);
