/*
 * Holds the editor's command table and maps a command code to the operation that carries it out.
 * Small builders make the table: Plain sets code, caption and dialog, Asking and AndAsking add the
 * first and second value's label, range and default, and Change and Filter are shorthand for those
 * two dialogs. DefaultParameters turns a command's defaults into the parameters its dialog starts
 * from, and ApplyImageCommand switches on the code to call the colour, geometry, filter and
 * halftone functions.
 */
#include "image_commands.h"

#include "image_colour.h"
#include "image_geometry.h"

#include <algorithm>

namespace {

ImageCommand Plain(int code, const char* caption, ImageDialog dialog = ImageDialog::None)
{
    ImageCommand command;
    command.Code = code;
    command.Caption = QString::fromUtf8(caption);
    command.Dialog = dialog;
    return command;
}

// Takes and returns a copy, so the builders nest: AndAsking(Asking(Plain(...))) fills both values.
ImageCommand Asking(ImageCommand command, const char* label, int minimum, int maximum, int value)
{
    command.Label = QString::fromUtf8(label);
    command.Minimum = minimum;
    command.Maximum = maximum;
    command.Default = value;
    return command;
}

ImageCommand AndAsking(ImageCommand command, const char* label, int minimum, int maximum, int value)
{
    command.Label2 = QString::fromUtf8(label);
    command.Minimum2 = minimum;
    command.Maximum2 = maximum;
    command.Default2 = value;
    return command;
}

ImageCommand Change(int code, const char* caption, const char* label, int minimum, int maximum, int value)
{
    return Asking(Plain(code, caption, ImageDialog::Change), label, minimum, maximum, value);
}

ImageCommand Filter(int code, const char* caption, KernelFamily family)
{
    ImageCommand command = Plain(code, caption, ImageDialog::Filter);
    command.Family = family;
    return command;
}

}  // namespace

const std::vector<ImageCommand>& ImageCommands()
{
    using D = ImageDialog;
    using F = KernelFamily;
    // Built on the first call and kept for the program's life, so pointers returned by
    // FindImageCommand stay valid.
    static const std::vector<ImageCommand> commands{
        Plain(1010, "수평 뒤집기(&Horizontal Flip)"),
        Plain(1020, "수직 뒤집기(&Vertical Flip)"),
        Plain(1031, "&90도 시계 방향"),
        Plain(1032, "9&0도 반시계 방향"),
        Plain(1033, "&180도 회전"),
        AndAsking(Asking(Plain(1034, "임의(&A)...", D::Angle), "각도:", -360, 360, 0), "크기 맞춤", 0, 1, 1),
        AndAsking(Asking(Plain(1040, "기울이기(&Shear)...", D::Angle), "각도:", -45, 45, 0), "가로 방향", 0, 1, 1),
        AndAsking(Asking(Plain(1050, "크기(Resi&ze)...", D::Size), "너비:", 1, MaxImageSide, 0), "높이:", 1,
                  MaxImageSide, 0),
        Plain(1060, "잘라내기"),
        Change(1071, "&Posterize...", "단계:", 2, 64, 8),
        Change(1072, "&Mosaic...", "타일 크기:", 2, 64, 4),
        Change(1073, "&Average...", "크기:", 2, 15, 3),
        Change(1074, "M&edian...", "크기:", 2, 15, 3),
        Change(1075, "&Sharpen...", "선명도:", -100, 100, 25),
        Plain(1076, "&Despeckle"),
        AndAsking(Asking(Plain(1077, "Add &Noise...", D::Noise), "범위:", 0, 1000, 200), "채널:", 0, 3, 0),
        Change(1078, "&Oilify...", "크기:", 2, 15, 3),
        AndAsking(Asking(Plain(1081, "&Emboss...", D::Emboss), "깊이:", 0, 1000, 100), "방향:", 0, 359, 135),
        Filter(1082, "&Gradient...", F::Gradient),
        Filter(1083, "&Laplacian...", F::Laplacian),
        Filter(1084, "&Sobel...", F::Sobel),
        Filter(1085, "&Prewitt...", F::Prewitt),
        Filter(1086, "&S&hift and Difference...", F::ShiftAndDifference),
        Filter(1087, "L&ine Segment...", F::LineSegment),
        Change(2011, "&View...", "각도:", -360, 360, 0),
        Change(2012, "&Print...", "각도:", -360, 360, 0),
        Plain(2020, "회색조 (&GrayScale)"),
        Asking(Plain(2030, "선명도 (&Color Resolution)...", D::ColorRes), "색 수:", 2, 256, 256),
        Change(2040, "밝기 (&Brightness)...", "밝기:", -1000, 1000, 0),
        Change(2050, "대비 (C&ontrast)...", "대비:", -100, 100, 0),
        Change(2060, "색조 (&Hue)...", "색조:", -360, 360, 0),
        Change(2070, "채도 (&Saturation)...", "채도:", -100, 100, 0),
        Asking(Plain(2080, "감마 (Ga&mma Correct)...", D::Gamma), "감마(1/100):", 1, 500, 100),
        Plain(2091, "E&qualize"),
        Change(2092, "&Contrast...", "대비:", -100, 100, 0),
        Plain(2101, "S&tretch"),
        AndAsking(Asking(Plain(2102, "&Detect...", D::Range), "밝기 범위:", 0, 255, 128), "~", 0, 255, 255),
        Plain(2110, "반전 (&Invert)"),
        Plain(2120, "색 채우기 (&Fill)...", D::Color),
        Change(2130, "햇볕 노출 (&So&larize)...", "기준값:", 0, 255, 128),
    };
    return commands;
}

const ImageCommand* FindImageCommand(int code)
{
    const auto& commands = ImageCommands();
    const auto found =
        std::find_if(commands.begin(), commands.end(), [code](const ImageCommand& c) { return c.Code == code; });
    // A pointer into the static table, or nullptr for a code not listed.
    return found == commands.end() ? nullptr : &*found;
}

ImageParameters DefaultParameters(const ImageCommand& command, const QImage& image)
{
    // Background and the fields not set below keep ImageParameters' initial values.
    ImageParameters parameters;
    parameters.Value = command.Default;
    // Flag is false only for an angle dialog whose second default is 0; 1034 and 1040 both start
    // at 1, so it is true for every listed command.
    parameters.Flag = command.Dialog != ImageDialog::Angle || command.Default2 != 0;
    parameters.Size = image.size();
    parameters.Channel = command.Dialog == ImageDialog::Noise ? command.Default2 : 0;
    // Depth takes the first default for every command, but ApplyImageCommand reads it only for
    // 1081, where it starts at 100.
    parameters.Depth = command.Default;
    parameters.Direction = command.Dialog == ImageDialog::Emboss ? command.Default2 : 0;
    // Each command gets the first kernel of its family; commands that are not filters keep
    // ImageCommand's default Gradient family.
    parameters.Kernel = KernelsOf(command.Family).front();
    // The colour-resolution bits start at the picture's own depth; the colour count is set only
    // for that dialog, to 256.
    parameters.Resolution.Bits = LogicalDepth(image);
    if (command.Dialog == ImageDialog::ColorRes)
        parameters.Resolution.Colors = command.Default;
    parameters.Low = command.Dialog == ImageDialog::Range ? command.Default : 0;
    // Outside the range dialog these give the full span 0..255.
    parameters.High = command.Dialog == ImageDialog::Range ? command.Default2 : 255;
    parameters.Fill = Qt::white;
    return parameters;
}

QImage ApplyImageCommand(int code, const QImage& image, const ImageParameters& p)
{
    const QColor white(Qt::white);
    switch (code) {
    case 1010: return ReverseImage(image);
    case 1020: return FlipImage(image);
    // Turns are in hundredths of a degree: 9000 and 27000 for the quarter turns and 18000 for the
    // half turn, each with the resize flag set and a white background.
    case 1031: return RotateImage(image, 9000, true, white);
    case 1032: return RotateImage(image, 27000, true, white);
    case 1033: return RotateImage(image, 18000, true, white);
    // The dialog's whole degrees go to the same hundredths: 45 becomes 4500.
    case 1034: return RotateImage(image, p.Value * 100, p.Flag, p.Background);
    case 1040: return ShearImage(image, p.Value * 100, p.Flag, p.Background);
    case 1050: return ResizeImage(image, p.Size.width(), p.Size.height());
    case 1071: return PosterizeImage(image, p.Value);
    case 1072: return MosaicImage(image, p.Value);
    case 1073: return AverageFilterImage(image, p.Value);
    case 1074: return MedianFilterImage(image, p.Value);
    case 1075: return SharpenImage(image, p.Value);
    case 1076: return DespeckleImage(image);
    // The channel is clamped to 0..3 before the cast.
    case 1077: return AddNoiseImage(image, p.Value, static_cast<NoiseChannel>(std::clamp(p.Channel, 0, 3)));
    case 1078: return OilifyImage(image, p.Value);
    case 1081: return EmbossImage(image, p.Direction, p.Depth);
    case 1082:
    case 1083:
    case 1084:
    case 1085:
    case 1086:
    // All six filter codes run the same spatial filter on the chosen kernel; the family only
    // decides which kernels the dialog lists.
    case 1087: return SpatialFilterImage(image, p.Kernel);
    case 2011: return HalfToneImage(image, HalftoneKind::View, p.Value);
    case 2012: return HalfToneImage(image, HalftoneKind::Print, p.Value);
    // The grey result is narrowed to 8-bit greyscale, so the picture's format changes.
    case 2020: return GrayScaleImage(image).convertToFormat(QImage::Format_Grayscale8);
    case 2030: return ColorResImage(image, p.Resolution);
    case 2040: return ChangeIntensityImage(image, p.Value);
    case 2050: return ChangeContrastImage(image, p.Value);
    case 2060: return ChangeHueImage(image, p.Value);
    case 2070: return ChangeSaturationImage(image, p.Value);
    case 2080: return GammaCorrectImage(image, p.Value);
    case 2091: return HistoEqualizeImage(image);
    case 2092: return HistoContrastImage(image, p.Value);
    case 2101: return StretchIntensityImage(image);
    case 2102: return IntensityDetectImage(image, p.Low, p.High);
    case 2110: return InvertImage(image);
    case 2120: return FillImage(image, p.Fill);
    case 2130: return SolarizeImage(image, p.Value);
    default: return image;
    }
}
