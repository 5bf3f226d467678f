#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

class QWidget;
class TfmMain;
struct ClipArtSource;
struct PreferenceValues;
struct PrinterOffsets;

// Values of the settings key in the order they are written.
using SettingValues = std::vector<std::pair<QString, QVariant>>;

SettingValues PrinterOffsetSettings(const PrinterOffsets& offsets);
SettingValues PreferenceSettings(const PreferenceValues& values);
SettingValues ClipArtSettings(const ClipArtSource& source);

// Writes `values` to the settings file `path`; a file that cannot be
// written is reported in an error box owned by `owner`. False then.
bool StoreSettings(const QString& path, const SettingValues& values, QWidget* owner);

// Opens the printer offset, preferences and clip-art folder dialogs from
// the main window's commands, filled from the window's values. OK applies
// the values to the running program at once and stores them.
void ConnectSettingsDialogs(TfmMain& main);
