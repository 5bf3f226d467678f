#pragma once

// Test-only: an account of its own for either edition, with the edition's
// settings key and recent store, and a look at its stored values.

#include "tests/app/main_window_account.h"

#include "platform/settings_key.h"

struct EditionAccount : Account {
    explicit EditionAccount(const EditionProfile& profile)
    {
        environment.Profile = &profile;
        environment.SettingsPath = root.filePath("home/.config/Kestrin/" + profile.SettingsKey + ".ini");
        environment.RecentPath = root.filePath("home/.config/Kestrin/" + profile.RecentKey + ".ini");
    }
    QVariant Stored(const char* name) const
    {
        return platform::SettingsKey(environment.SettingsPath).Value(QString::fromLatin1(name));
    }
    bool Holds(const char* name) const
    {
        return platform::SettingsKey(environment.SettingsPath).Contains(QString::fromLatin1(name));
    }
};
