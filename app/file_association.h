#pragma once

#include "shell/edition_profile.h"

#include <QString>

// Tells the desktop that the edition opens its design files: a per-user
// desktop entry for the program and a MIME package for its extensions under
// the user's data folder. Files are rewritten only when their content
// differs, and the desktop's caches refreshed when the files are the user's
// own (`dataHome` empty). Returns false when a file could not be written; the
// start goes on either way.
bool WriteFileAssociation(const EditionProfile& profile, const QString& executablePath,
                          const QString& dataHome = QString());

// The desktop entry's and the MIME package's file names below the data
// folder, and their contents.
QString DesktopEntryPath(const EditionProfile& profile, const QString& dataHome);
QString MimePackagePath(const EditionProfile& profile, const QString& dataHome);
QString DesktopEntryText(const EditionProfile& profile, const QString& executablePath);
QString MimePackageText(const EditionProfile& profile);
