#pragma once

// Test-only: an account of its own for either edition, with the edition's
// settings key and recent store.

#include "tests/app/main_window_account.h"

struct EditionAccount : Account {
    explicit EditionAccount(const EditionProfile& profile)
    {
        environment.Profile = &profile;
        environment.SettingsPath = root.filePath("home/.config/Kestrin/" + profile.SettingsKey + ".ini");
        environment.RecentPath = root.filePath("home/.config/Kestrin/" + profile.RecentKey + ".ini");
    }
};
