#pragma once

#include <QString>

// File and folder names as the windows use them. Folders are kept with a
// trailing "/", the form every caller appends file names to.

// The file-name part of `path` cut before its first "."; empty when the name
// has no "." at all. A design counts as named when this is not empty.
QString FileNameNoExt(const QString& path);

// The extension without its dot, at most three characters; empty when the
// file name has none (a dot in a folder name does not count).
QString FileExt3(const QString& path);

// `folder` with a trailing "/" (an empty folder stays empty).
QString WithTrailingSlash(const QString& folder);

// A stored path in the Windows form ("\" separators) as a local path.
QString LocalPath(const QString& storedPath);

// The user's shell folder of that name; "Personal" is the documents folder.
// Empty for a name the desktop does not know.
QString GetShellFolder(const QString& name);
