#pragma once

#include "image_commands.h"
#include "image_filters.h"
#include "image_halftone.h"

#include <QColor>

#include <functional>
#include <optional>

class QWidget;

// The values each parameter dialog of the image editor asks for. A dialog
// starts from the values it is given and answers the user's, or nothing
// when the user cancelled.
struct AngleValues {
    int Angle = 0;      // whole degrees
    bool Resize = true;  // rotation: grow the picture to hold the turned one; shear: horizontal
    QColor Background = Qt::white;
};
struct SizeValues {
    int Width = 0;
    int Height = 0;
};
struct ChangeValues {
    int Value = 0;
};
struct NoiseValues {
    int Range = 0;    // thousandths of full scale
    int Channel = 0;  // 0 all, 1 red, 2 green, 3 blue
};
struct EmbossValues {
    int Direction = 0;  // degrees, 0 up, clockwise
    int Depth = 0;
};
struct FilterValues {
    ImageKernel Kernel;
};
struct GammaValues {
    int Gamma = 100;  // hundredths
};
struct RangeValues {
    int Low = 0;
    int High = 255;
};

// One function per dialog. Each takes the command it asks for (its caption,
// label and range) and the values to start from. Tests replace them with
// scripted answers.
struct ImageParameterDialogs {
    std::function<std::optional<AngleValues>(const ImageCommand&, const AngleValues&)> Angle;
    std::function<std::optional<SizeValues>(const ImageCommand&, const SizeValues&)> Size;
    std::function<std::optional<ChangeValues>(const ImageCommand&, const ChangeValues&)> Change;
    std::function<std::optional<NoiseValues>(const ImageCommand&, const NoiseValues&)> Noise;
    std::function<std::optional<EmbossValues>(const ImageCommand&, const EmbossValues&)> Emboss;
    std::function<std::optional<FilterValues>(const ImageCommand&, const FilterValues&)> Filter;
    std::function<std::optional<ColorResolution>(const ImageCommand&, const ColorResolution&)> ColorRes;
    std::function<std::optional<GammaValues>(const ImageCommand&, const GammaValues&)> Gamma;
    std::function<std::optional<RangeValues>(const ImageCommand&, const RangeValues&)> Range;
};

// The real dialogs, owned by `parent` while they show.
ImageParameterDialogs DefaultImageParameterDialogs(QWidget* parent);

// Asks `command`'s dialog, started from `preset`, and answers `preset` with
// the dialog's values put in, or nothing when it was cancelled. Commands
// without a dialog answer `preset`; the fill colour (ImageDialog::Color) is
// asked through the colour chooser elsewhere and also answers `preset`.
std::optional<ImageParameters> AskImageParameters(const ImageParameterDialogs& dialogs, const ImageCommand& command,
                                                  const ImageParameters& preset);
