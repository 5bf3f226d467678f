#pragma once

#include <QString>

#include <functional>

// The machine-wide folder an installer recorded for an edition: "HomePath"
// in the system-scope settings of organisation "Kestrin" and the edition's
// display name, searched under XDG_CONFIG_DIRS (/etc/xdg when unset). Only
// read, never created; empty when no file holds it.
QString ReadHomePath(const QString& displayName);

// Where the launcher looks for an edition's program: beside itself, else in
// HomePath joined as it stands (HomePath must end with a separator). The
// path answered is the last one tried, which the message names when no file
// is there.
QString EditionProgramPath(const QString& launcherFolder, const QString& programName, const QString& displayName);

// Starts the program at `path` on its own, with no arguments and no shell;
// false when it could not be started. Tests replace the starter.
bool StartProgram(const QString& path);
void SetProgramStarter(std::function<bool(const QString& path)> starter);
