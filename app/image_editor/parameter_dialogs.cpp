/*
 * Turns the table of parameter dialogs into real Qt dialogs and runs one of them for a command.
 * DefaultImageParameterDialogs fills each slot of ImageParameterDialogs with a lambda. Each lambda
 * shows either a form from parameter_forms (through AskForm) or the single-value dialog (through
 * AskValue). AskImageParameters picks the slot by command.Dialog, builds that dialog's preset from
 * ImageParameters and copies the answer into a copy of the parameters. A cancel makes
 * AskImageParameters answer nothing, so the caller's parameters are replaced only after an
 * accepted dialog.
 */
#include "parameter_dialogs.h"

#include "parameter_forms.h"
#include "value_dialog.h"

#include "platform/modal_dialog.h"

#include <QPointer>

#include <algorithm>

namespace {

// Shows a form for the command and answers its values, or nothing when it
// was cancelled.
template <typename Form, typename Values>
std::optional<Values> AskForm(QWidget* parent, const ImageCommand& command, const Values& preset)
{
    // The form lives on the stack and is built and destroyed inside this call, so each ask shows a
    // fresh dialog started from `preset`.
    Form form(command, preset, parent);
    // Only an accepted dialog is read; any other result of the modal run gives nothing.
    if (RunModal(form) != QDialog::Accepted)
        return std::nullopt;
    return form.Values();
}

// One value through the value dialog, as the zoom is asked: a value out of
// the range ends it like a cancel.
std::optional<int> AskValue(QWidget* parent, const ImageCommand& command, int preset)
{
    TfmLeadGetValue dialog(parent);
    // The sixth setting is a tenth of the range, at least 1. For example, 10..400 gives 39, and
    // 1..5 gives 4 / 10 = 0, which is raised to 1.
    const int span = command.Maximum - command.Minimum;
    dialog.Setup({ImageDialogTitle(command), command.Label, command.Maximum, command.Minimum, preset,
                  std::max(1, span / 10), 1, false});
    RunModal(dialog);
    // Acceptance is read from the dialog itself rather than from RunModal's result.
    if (!dialog.Accepted())
        return std::nullopt;
    return dialog.Value();
}

}  // namespace

ImageParameterDialogs DefaultImageParameterDialogs(QWidget* parent)
{
    // A QPointer reads as null once the parent widget is destroyed, so a dialog asked after that
    // gets a null parent instead of a dangling one.
    const QPointer<QWidget> owner(parent);
    ImageParameterDialogs dialogs;
    dialogs.Angle = [owner](const ImageCommand& c, const AngleValues& v) { return AskForm<AngleForm>(owner, c, v); };
    dialogs.Size = [owner](const ImageCommand& c, const SizeValues& v) { return AskForm<SizeForm>(owner, c, v); };
    // Change and Gamma each hold one int, so they go through AskValue and rewrap its answer; the
    // other slots show a form.
    dialogs.Change = [owner](const ImageCommand& c, const ChangeValues& v) -> std::optional<ChangeValues> {
        if (const auto value = AskValue(owner, c, v.Value))
            return ChangeValues{*value};
        return std::nullopt;
    };
    dialogs.Noise = [owner](const ImageCommand& c, const NoiseValues& v) { return AskForm<NoiseForm>(owner, c, v); };
    dialogs.Emboss = [owner](const ImageCommand& c, const EmbossValues& v) {
        return AskForm<EmbossForm>(owner, c, v);
    };
    dialogs.Filter = [owner](const ImageCommand& c, const FilterValues& v) {
        return AskForm<FilterForm>(owner, c, v);
    };
    dialogs.ColorRes = [owner](const ImageCommand& c, const ColorResolution& v) {
        return AskForm<ColorResForm>(owner, c, v);
    };
    dialogs.Gamma = [owner](const ImageCommand& c, const GammaValues& v) -> std::optional<GammaValues> {
        if (const auto value = AskValue(owner, c, v.Gamma))
            return GammaValues{*value};
        return std::nullopt;
    };
    dialogs.Range = [owner](const ImageCommand& c, const RangeValues& v) { return AskForm<RangeForm>(owner, c, v); };
    return dialogs;
}

namespace {

// Asks `ask` when it is set (an unset dialog answers the preset) and hands
// the answer to `take`; false when the dialog was cancelled.
template <typename Values, typename Take>
bool Ask(const std::function<std::optional<Values>(const ImageCommand&, const Values&)>& ask,
         const ImageCommand& command, const Values& preset, Take take)
{
    // An unset slot acts like an accepted dialog that changed nothing.
    const std::optional<Values> answer = ask ? ask(command, preset) : std::optional<Values>(preset);
    if (answer)
        take(*answer);
    return answer.has_value();
}

}  // namespace

std::optional<ImageParameters> AskImageParameters(const ImageParameterDialogs& dialogs, const ImageCommand& command,
                                                  const ImageParameters& preset)
{
    // Works on a copy, so the caller's preset is left untouched whether or not the dialog is
    // accepted.
    ImageParameters p = preset;
    bool answered = true;
    switch (command.Dialog) {
    case ImageDialog::Angle:
        // Each case packs the fields that its dialog edits into the dialog's values type, and the
        // lambda writes the answer back. Here the answer's Resize lands in Flag and Angle lands in
        // Value.
        answered = Ask(dialogs.Angle, command, AngleValues{p.Value, p.Flag, p.Background}, [&](const AngleValues& v) {
            p.Value = v.Angle;
            p.Flag = v.Resize;
            p.Background = v.Background;
        });
        break;
    case ImageDialog::Size:
        answered = Ask(dialogs.Size, command, SizeValues{p.Size.width(), p.Size.height()},
                       [&](const SizeValues& v) { p.Size = QSize(v.Width, v.Height); });
        break;
    case ImageDialog::Change:
        answered =
            Ask(dialogs.Change, command, ChangeValues{p.Value}, [&](const ChangeValues& v) { p.Value = v.Value; });
        break;
    case ImageDialog::Noise:
        answered = Ask(dialogs.Noise, command, NoiseValues{p.Value, p.Channel}, [&](const NoiseValues& v) {
            p.Value = v.Range;
            p.Channel = v.Channel;
        });
        break;
    case ImageDialog::Emboss:
        answered = Ask(dialogs.Emboss, command, EmbossValues{p.Direction, p.Depth}, [&](const EmbossValues& v) {
            p.Direction = v.Direction;
            p.Depth = v.Depth;
        });
        break;
    case ImageDialog::Filter:
        answered =
            Ask(dialogs.Filter, command, FilterValues{p.Kernel}, [&](const FilterValues& v) { p.Kernel = v.Kernel; });
        break;
    case ImageDialog::ColorRes:
        // ColorResolution serves as its own values type, so it is passed and taken back whole.
        answered = Ask(dialogs.ColorRes, command, p.Resolution, [&](const ColorResolution& v) { p.Resolution = v; });
        break;
    case ImageDialog::Gamma:
        answered = Ask(dialogs.Gamma, command, GammaValues{p.Value}, [&](const GammaValues& v) { p.Value = v.Gamma; });
        break;
    case ImageDialog::Range:
        answered = Ask(dialogs.Range, command, RangeValues{p.Low, p.High}, [&](const RangeValues& v) {
            p.Low = v.Low;
            p.High = v.High;
        });
        break;
    // No dialog is shown for these commands: answered stays true and the preset comes back
    // unchanged.
    case ImageDialog::None:
    case ImageDialog::Color: break;
    }
    if (!answered)
        return std::nullopt;
    return p;
}
