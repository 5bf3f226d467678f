#pragma once

#include "shell/edition_profile.h"

// The designer program of either edition: finds its installation, shows the
// splash while the long-lived windows are built in order, and runs until the
// main window closes. Everything the editions do apart comes from `profile`.
// Returns the process's exit code.
int RunDesignerProgram(int argc, char** argv, const EditionProfile& profile);
