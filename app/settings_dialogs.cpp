/*
 * Connects the main window's printer offset, preferences and clip-art folder commands to their
 * dialogs. Each dialog is filled from the window's settings and designer. On OK the values are
 * written back into the running settings, pushed on to the designer and print settings, and only
 * then stored as name/value pairs in the settings file. The builders fix the key names and their
 * order, and StoreSettings writes them and reports a file it cannot flush. Editions extend the
 * preferences through PreferencesExtras, whose values are stored after the design folder.
 */
#include "settings_dialogs.h"

#include "clip_art_folder_dialog.h"
#include "main_window.h"
#include "preferences_dialog.h"
#include "print_commands.h"
#include "printer_offset_dialog.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"
#include "platform/settings_key.h"

namespace {

// The second profile is active for any stored name other than exactly "Printer1", an empty one
// included.
PrinterOffsets OffsetsOf(const MainSettings& settings)
{
    PrinterOffsets offsets;
    offsets.Profiles[0] = {settings.Printer1Caption, static_cast<double>(settings.Printer1LeftMargin),
                           static_cast<double>(settings.Printer1TopMargin)};
    offsets.Profiles[1] = {settings.Printer2Caption, static_cast<double>(settings.Printer2LeftMargin),
                           static_cast<double>(settings.Printer2TopMargin)};
    offsets.SecondActive = settings.ActivePrinterProfile != QLatin1String("Printer1");
    return offsets;
}

// Both profiles are written back, and the settings are passed on to the designer so it uses the
// new offsets at once.
void ApplyPrinterOffsets(TfmMain& main, const PrinterOffsets& offsets)
{
    MainSettings& settings = main.Settings;
    settings.ActivePrinterProfile = offsets.SecondActive ? QStringLiteral("Printer2") : QStringLiteral("Printer1");
    settings.Printer1Caption = offsets.Profiles[0].Caption;
    settings.Printer1LeftMargin = offsets.Profiles[0].Left;
    settings.Printer1TopMargin = offsets.Profiles[0].Top;
    settings.Printer2Caption = offsets.Profiles[1].Caption;
    settings.Printer2LeftMargin = offsets.Profiles[1].Left;
    settings.Printer2TopMargin = offsets.Profiles[1].Top;
    ApplySettingsToDesigner(settings, main.Designer);
}

// The undo depth, text border and screen clipping come from the live designer and the rest from
// the settings, so for these the dialog opens on the designer's current values.
PreferenceValues PreferencesOf(const TfmMain& main, const QString& baseDirectory)
{
    const MainSettings& settings = main.Settings;
    const TmcDesigner& designer = main.Designer;
    PreferenceValues values;
    values.MaxUndoLevel = designer.Design().MaxUndoLevel();
    values.ImageUndoLevel = settings.ImageUndoLevel;
    values.DefaultSheet = {settings.DefaultSheetComp, settings.DefaultSheetType, settings.DefaultSheetCode};
    values.ShowTextBorder = designer.TextBorderShow;
    values.TextBorderLength = designer.TextBorderLength;
    values.TextBorderColor = designer.TextBorderColor;
    values.ClippingScreenEnabled = designer.ScreenClipping();
    values.ClippingEnabled = settings.ClippingEnabled;
    values.ClippingInner = settings.ClippingInner;
    values.ClippingOuter = settings.ClippingOuter;
    values.ImagePrintMode = settings.ImagePrintMode;
    values.OutlineWidth = static_cast<double>(designer.Design().OutlineWidth);
    values.OutlineColor = designer.Design().OutlineColor;
    values.AddressPathSetting = settings.AddressPathSetting;
    values.DataPathSetting = settings.DataPathSetting;
    values.DesignPathSetting = settings.DesignPathSetting;
    values.BaseDirectory = baseDirectory;
    return values;
}

void ApplyPreferences(TfmMain& main, const PreferenceValues& values)
{
    MainSettings& settings = main.Settings;
    settings.MaxUndoLevel = values.MaxUndoLevel;
    settings.ImageUndoLevel = values.ImageUndoLevel;
    settings.DefaultSheetComp = values.DefaultSheet.Comp;
    settings.DefaultSheetType = values.DefaultSheet.Type;
    settings.DefaultSheetCode = values.DefaultSheet.Code;
    // A default sheet is all three names or none, as at start.
    if (settings.DefaultSheetComp.isEmpty() || settings.DefaultSheetType.isEmpty() || settings.DefaultSheetCode.isEmpty())
        settings.DefaultSheetComp = settings.DefaultSheetType = settings.DefaultSheetCode = QString();
    settings.ShowTextBorder = values.ShowTextBorder;
    settings.TextBorderLength = values.TextBorderLength;
    settings.TextBorderColor = values.TextBorderColor;
    settings.ClippingScreenEnabled = values.ClippingScreenEnabled;
    settings.ClippingEnabled = values.ClippingEnabled;
    settings.ClippingInner = values.ClippingInner;
    settings.ClippingOuter = values.ClippingOuter;
    settings.ImagePrintMode = values.ImagePrintMode;
    settings.OutlineWidth = values.OutlineWidth;
    settings.OutlineColor = values.OutlineColor;
    settings.AddressPathSetting = values.AddressPathSetting;
    settings.DataPathSetting = values.DataPathSetting;
    settings.DesignPathSetting = values.DesignPathSetting;

    // The designer is updated first, then its undo depth, then the print settings, which copy the
    // clipping and image print mode; the folders are resolved last, after the path settings have
    // changed.
    ApplySettingsToDesigner(settings, main.Designer);
    main.Designer.Design().SetMaxUndoLevel(settings.MaxUndoLevel);
    PrintSettings& printing = main.Printing().Settings;
    printing.ClippingEnabled = settings.ClippingEnabled;
    printing.ClippingInner = settings.ClippingInner;
    printing.ClippingOuter = settings.ClippingOuter;
    printing.ImagePrintMode = settings.ImagePrintMode;
    main.ResolveDocumentFolders();
}

void ApplyClipArtSource(TfmMain& main, const ClipArtSource& source)
{
    main.Settings.ClipArtSourceMode = source.Mode;
    main.Settings.ClipArtDir = source.Dir;
    // The folder is derived from the mode and directory against the base folder's parent, and the
    // designer gets the same path.
    main.ClipArtFolder = ClipArtFolderFor(source.Mode, source.Dir, main.Folders.BaseParent);
    main.Designer.ClipArtFolder = main.ClipArtFolder;
}

}  // namespace

// Both profiles are written whole, whichever one is active.
SettingValues PrinterOffsetSettings(const PrinterOffsets& offsets)
{
    const PrinterOffsetProfile& first = offsets.Profiles[0];
    const PrinterOffsetProfile& second = offsets.Profiles[1];
    return {
        {QStringLiteral("ActivePrinter"), offsets.SecondActive ? QStringLiteral("Printer2") : QStringLiteral("Printer1")},
        {QStringLiteral("Printer1"), first.Caption},
        {QStringLiteral("Printer1_LeftMargin"), first.Left},
        {QStringLiteral("Printer1_TopMargin"), first.Top},
        {QStringLiteral("Printer2"), second.Caption},
        {QStringLiteral("Printer2_LeftMargin"), second.Left},
        {QStringLiteral("Printer2_TopMargin"), second.Top},
    };
}

SettingValues PreferenceSettings(const PreferenceValues& values, bool dataFolders,
                                 const SettingValues& afterDesignFolder)
{
    // Booleans are stored as 1 and 0, colours as their numbers.
    const auto flag = [](bool on) { return QVariant(on ? 1 : 0); };
    const auto colour = [](TColor color) { return QVariant(static_cast<int>(color)); };
    SettingValues settings{
        {QStringLiteral("ClippingEnabled"), flag(values.ClippingEnabled)},
        {QStringLiteral("ClippingInner"), flag(values.ClippingInner)},
        {QStringLiteral("ClippingOuter"), flag(values.ClippingOuter)},
        {QStringLiteral("ClippingScreenEnabled"), flag(values.ClippingScreenEnabled)},
        {QStringLiteral("ImagePrintMode"), values.ImagePrintMode},
        {QStringLiteral("LabelOutline_Width"), values.OutlineWidth},
        {QStringLiteral("LabelOutline_Color"), colour(values.OutlineColor)},
        {QStringLiteral("MaxUndoLevel"), values.MaxUndoLevel},
        {QStringLiteral("MaxImageUndoLevel"), values.ImageUndoLevel},
        {QStringLiteral("ShowTextBorder"), flag(values.ShowTextBorder)},
        {QStringLiteral("TextBorderColor"), colour(values.TextBorderColor)},
        {QStringLiteral("TextBorderLength"), values.TextBorderLength},
        {QStringLiteral("DefaultSheetComp"), values.DefaultSheet.Comp},
        {QStringLiteral("DefaultSheetType"), values.DefaultSheet.Type},
        {QStringLiteral("DefaultSheetCode"), values.DefaultSheet.Code},
    };
    // Editions without a data side do not write these two keys at all.
    if (dataFolders) {
        settings.emplace_back(QStringLiteral("DefaultAddressPath"), values.AddressPathSetting);
        settings.emplace_back(QStringLiteral("DefaultDataPath"), values.DataPathSetting);
    }
    settings.emplace_back(QStringLiteral("DefaultDesignPath"), values.DesignPathSetting);
    // An edition's own values come right after the design folder and before the base directory,
    // which is always last.
    settings.insert(settings.end(), afterDesignFolder.begin(), afterDesignFolder.end());
    settings.emplace_back(QStringLiteral("BaseDirectory"), values.BaseDirectory);
    return settings;
}

// The profile's settings are listed with empty paths only to find the text-border default. When
// several specs share that name the last one wins, and without a settings list the form keeps its
// own default.
PreferencesForm PreferencesFormOf(const EditionProfile& profile)
{
    PreferencesForm form;
    form.DataFolders = profile.HasDataSide;
    if (!profile.Settings)
        return form;
    for (const SettingSpec& spec : profile.Settings(QString(), QString()))
        if (spec.Name == QLatin1String("TextBorderColor"))
            form.DefaultBorderColor = static_cast<TColor>(spec.Default.toUInt());
    return form;
}

void OpenPreferences(TfmMain& main, const PreferencesExtras& extras)
{
    const QString settingsPath = main.Environment().SettingsPath;
    // The base directory is read from the settings file itself, not from the window's settings,
    // and goes through the dialog into the stored values.
    const QString baseDirectory = platform::SettingsKey(settingsPath).Value(QStringLiteral("BaseDirectory")).toString();
    const TMCSheet& sheet = main.Designer.Sheet();
    // The current sheet is offered only while the designer shows one; otherwise the dialog gets
    // none.
    std::optional<SheetNames> currentSheet;
    if (sheet.Visible())
        currentSheet = SheetNames{sheet.MakerName, sheet.TypeName, sheet.ProductCode};
    TfmConfig dialog(currentSheet, extras.Form, &main);
    dialog.SetValues(PreferencesOf(main, baseDirectory));
    // Edition pages are added after the shared values have been set.
    if (extras.AddPages)
        extras.AddPages(dialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    // The values take effect even when the file cannot be written; the
    // store says so itself.
    const PreferenceValues values = dialog.Values();
    // The edition's values are gathered before its Apply runs and before the shared values take
    // effect; all of it is then stored in one pass.
    const SettingValues own = extras.Settings ? extras.Settings() : SettingValues{};
    if (extras.Apply)
        extras.Apply();
    ApplyPreferences(main, values);
    StoreSettings(settingsPath, PreferenceSettings(values, extras.Form.DataFolders, own), &main);
}

SettingValues ClipArtSettings(const ClipArtSource& source)
{
    return {{QStringLiteral("ClipArtDirGubun"), source.Mode}, {QStringLiteral("ClipArtDir"), source.Dir}};
}

// Every value is set before a single Flush. Callers have already applied the values to the running
// program by then, so a failed write leaves only the stored copy behind.
bool StoreSettings(const QString& path, const SettingValues& values, QWidget* owner)
{
    platform::SettingsKey key(path);
    for (const auto& [name, value] : values)
        key.SetValue(name, value);
    if (key.Flush())
        return true;
    ShowErrorBox(owner, QStringLiteral("환경 설정을 저장할 수 없습니다.\n") + path);
    return false;
}

void ConnectSettingsDialogs(TfmMain& main)
{
    // The path is copied into the lambdas while main is captured by reference, so the window must
    // outlive its commands.
    const QString settingsPath = main.Environment().SettingsPath;
    // The values take effect even when the file cannot be written; the
    // store says so itself.
    main.Windows.PrinterOffsets = [&main, settingsPath] {
        PrintCommands& printing = main.Printing();
        // The printer is prepared before the dialog is built on it.
        printing.PreparePrinter();
        TfmSetMargin dialog(printing.Printer(), main.Designer.Design().OutlineWidth, &main);
        dialog.SetOffsets(OffsetsOf(main.Settings));
        if (RunModal(dialog) != QDialog::Accepted)
            return;
        ApplyPrinterOffsets(main, dialog.Offsets());
        StoreSettings(settingsPath, PrinterOffsetSettings(dialog.Offsets()), &main);
    };
    // Plain preferences: the profile's form and no edition extras.
    main.Windows.Preferences = [&main] { OpenPreferences(main, {PreferencesFormOf(main.Profile()), {}, {}, {}}); };
    main.Operations.ChooseClipArtFolder = [&main, settingsPath] {
        // The dialog is offered the optical-disc mount points and starts on the current mode and
        // the resolved folder, not the stored directory.
        TfmClipArtDir dialog(OpticalDiscMountPoints(), &main);
        dialog.SetSource(main.Settings.ClipArtSourceMode, main.ClipArtFolder);
        if (RunModal(dialog) != QDialog::Accepted)
            return;
        ApplyClipArtSource(main, dialog.Source());
        StoreSettings(settingsPath, ClipArtSettings(dialog.Source()), &main);
    };
}
