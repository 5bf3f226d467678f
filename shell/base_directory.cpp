/*
 * Chooses a folder and normalises it. An empty stored path, or one that is not an existing
 * directory, falls back to the executable folder, and withTrailingSlash turns "/opt/q" into
 * "/opt/q/".
 */
#include "base_directory.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withTrailingSlash(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(u'/'))
        folder.append(u'/');
    return folder;
}

}  // namespace

QString GetBaseDirectory(const QString& storedValue, const QString& executableFolder)
{
    if (!storedValue.isEmpty() && QFileInfo(storedValue).isDir())
        return withTrailingSlash(storedValue);
    return withTrailingSlash(executableFolder);
}
