#pragma once

// Test-only: an account whose main window runs under QuillNotes's profile
// and keys, with its tip file.

#include "tests/quillnotes/edition_account.h"

#include "platform/cp949.h"

struct NotesAccount : EditionAccount {
    NotesAccount() : EditionAccount(QuillNotesProfile()) {}
    void WriteTips()
    {
        QFile file(environment.BaseFolder + QStringLiteral("QuillNotes.tip"));
        file.open(QIODevice::WriteOnly);
        file.write(platform::toCp949(QStringLiteral("#제목1\r\n 내용1\r\n#제목2\r\n>내용2\r\n#제목3\r\n 내용3\r\n")));
    }
};
