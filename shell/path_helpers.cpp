/*
 * Paths are split at either separator or at a drive colon, so names stored in the Windows form
 * work here too, and are turned into local forms.
 */
#include "path_helpers.h"

#include <QStandardPaths>

namespace {

// Everything after the last folder separator or drive colon.
QString NamePart(const QString& path)
{
    qsizetype start = 0;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == u'/' || c == u'\\' || c == u':') {
            start = i + 1;
            break;
        }
    }
    return path.mid(start);
}

}  // namespace

QString FileNameNoExt(const QString& path)
{
    const QString name = NamePart(path);
    // This uses the first dot, so "a.b.txt" gives "a"; the extension code below uses the last dot
    // instead.
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? QString() : name.left(dot);
}

QString FileExt3(const QString& path)
{
    const QString name = NamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // "x.jpeg" gives "jpe", and "a.b.txt" gives "txt".
    return dot < 0 ? QString() : name.mid(dot + 1, 3);
}

QString WithTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

QString LocalPath(const QString& storedPath)
{
    QString path = storedPath;
    return path.replace(u'\\', u'/');
}

QString GetShellFolder(const QString& name)
{
    // Any other name, an empty one included, gives an empty folder.
    if (name == QLatin1String("Personal"))
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return {};
}
