#pragma once

// Test-only: a user account whose main window runs under QuillNotes's
// profile and keys.

#include "tests/app/main_window_account.h"

#include "platform/cp949.h"
#include "platform/settings_key.h"

struct NotesAccount : Account {
    NotesAccount()
    {
        environment.Profile = &QuillNotesProfile();
        environment.SettingsPath = root.filePath("home/.config/Kestrin/Quill Notes.ini");
        environment.RecentPath = root.filePath("home/.config/Kestrin/QuillNotes.ini");
    }
    void WriteTips()
    {
        QFile file(environment.BaseFolder + QStringLiteral("QuillNotes.tip"));
        file.open(QIODevice::WriteOnly);
        file.write(platform::toCp949(QStringLiteral("#제목1\r\n 내용1\r\n#제목2\r\n>내용2\r\n#제목3\r\n 내용3\r\n")));
    }
    QVariant Stored(const char* name) const
    {
        return platform::SettingsKey(environment.SettingsPath).Value(QString::fromLatin1(name));
    }
};
