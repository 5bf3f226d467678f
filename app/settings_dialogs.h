#pragma once

#include "preferences_dialog.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

class QWidget;
class TfmMain;
struct ClipArtSource;
struct EditionProfile;
struct PrinterOffsets;

// Values of the settings key in the order they are written.
using SettingValues = std::vector<std::pair<QString, QVariant>>;

SettingValues PrinterOffsetSettings(const PrinterOffsets& offsets);
// Without `dataFolders` the address and data folders are left out;
// `afterDesignFolder` (an edition's own values) follows the design folder.
SettingValues PreferenceSettings(const PreferenceValues& values, bool dataFolders = true,
                                 const SettingValues& afterDesignFolder = {});
SettingValues ClipArtSettings(const ClipArtSource& source);

// Writes `values` to the settings file `path`; a file that cannot be
// written is reported in an error box owned by `owner`. False then.
bool StoreSettings(const QString& path, const SettingValues& values, QWidget* owner);

// The preferences as an edition's profile has them: its folders and its
// text-border default.
PreferencesForm PreferencesFormOf(const EditionProfile& profile);

// What an edition's opener adds to the shared preferences: its form, pages
// of its own filled as the dialog opens, the values they store (after the
// design folder) and what OK applies of them.
struct PreferencesExtras {
    PreferencesForm Form;
    std::function<void(TfmConfig&)> AddPages;
    std::function<SettingValues()> Settings;
    std::function<void()> Apply;
};

// "환경 설정...": the dialog filled from the main window; OK applies every
// value at once and stores it.
void OpenPreferences(TfmMain& main, const PreferencesExtras& extras);

// Opens the printer offset, preferences and clip-art folder dialogs from
// the main window's commands, filled from the window's values. OK applies
// the values to the running program at once and stores them.
void ConnectSettingsDialogs(TfmMain& main);
