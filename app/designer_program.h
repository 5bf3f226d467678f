#pragma once

#include "shell/edition_profile.h"

#include <QString>

#include <functional>
#include <vector>

// The designer program of either edition: finds its installation, shows the
// splash while the long-lived windows are built in order, and runs until the
// main window closes. Everything the editions do apart comes from `profile`.
// `editionParts` adds an edition's own parts to the main window once it is
// made. Returns the process's exit code.
class TfmMain;

// A long-lived window of an edition's own, made in its place of the
// profile's start-up list.
struct EditionWindow {
    QString ComponentName;
    std::function<void(TfmMain&)> Create;
};

int RunDesignerProgram(int argc, char** argv, const EditionProfile& profile,
                       const std::function<void(TfmMain&)>& editionParts = {},
                       const std::vector<EditionWindow>& editionWindows = {});
