#pragma once

#include "shell/edition_profile.h"

#include <QString>

// Tells the desktop that the edition opens its design files: a per-user
// desktop entry for the program and a MIME package for its extensions under
// the user's data folder. Files are rewritten only when their content
// differs, and the desktop's caches refreshed when the files are the user's
// own (`dataHome` empty). Each file is written whole or not at all. Returns
// an empty text when both files are in place, else, a line for each file
// that could not be written, the file and why in Korean (that file stays as
// it was); the start goes on either way.
QString WriteFileAssociation(const EditionProfile& profile, const QString& executablePath,
                             const QString& dataHome = QString());

// The desktop entry's and the MIME package's file names below the data
// folder, and their contents.
QString DesktopEntryPath(const EditionProfile& profile, const QString& dataHome);
QString MimePackagePath(const EditionProfile& profile, const QString& dataHome);
QString DesktopEntryText(const EditionProfile& profile, const QString& executablePath);
QString MimePackageText(const EditionProfile& profile);
