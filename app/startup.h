#pragma once

#include "shell/edition_profile.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform {
class SettingsKey;
}

// The start-up of an edition: where its installation lies, the check for
// the catalogue, and the long-lived windows it builds in order.

inline const QString kCatalogueFileName = QStringLiteral("Kestrin.mdb");

// The base folder from the key's "BaseDirectory" value. With
// `writeWhenMissing` a missing value is written empty; otherwise nothing is
// written.
QString StartupBaseFolder(platform::SettingsKey& key, const QString& executableFolder, bool writeWhenMissing = false);

// The base folder when the catalogue lies there; otherwise shows the error
// box (caption "에러", no owner) naming the folder and the file, and gives
// nothing.
std::optional<QString> FindInstallation(platform::SettingsKey& key, const QString& executableFolder,
                                        bool writeWhenMissing = false);

// One long-lived window or module the start-up creates, by its component
// name. `Create` is empty for one whose place in the order is kept before it
// exists.
struct StartupStep {
    QString ComponentName;
    std::function<void()> Create;
};

// Runs the steps in order and returns the names of those that created
// something.
QStringList CreateStartupWindows(const std::vector<StartupStep>& steps);

// The steps of an edition's start-up list, each with its maker from
// `makers` by name; a name without one keeps its place.
std::vector<StartupStep> StartupStepsInOrder(const QStringList& order,
                                             const std::map<QString, std::function<void()>>& makers);
