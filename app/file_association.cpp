#include "file_association.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace {

QString DataHome(const QString& dataHome)
{
    return dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : dataHome;
}

QString BaseName(const EditionProfile& profile)
{
    return profile.ProgId.toLower().replace(u'.', u'-');
}

QString MimeType(const EditionProfile& profile, const QString& extension)
{
    return QStringLiteral("application/x-%1-%2").arg(BaseName(profile), extension);
}

// An argument of a desktop entry's Exec line: quoted, with the characters
// the desktop entry format reserves escaped.
QString ExecArgument(const QString& path)
{
    QString escaped;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    return u'"' + escaped + u'"';
}

// Why a folder could not be made, in Korean.
QString FolderFailureReason(const QString& folder)
{
    // The first part of the path that is not a folder, or that could not be
    // made, says why.
    QString at;
    for (const QString& part : QDir::cleanPath(folder).split(u'/', Qt::SkipEmptyParts)) {
        at += u'/' + part;
        const QFileInfo info(at);
        if (info.isDir())
            continue;
        if (info.exists())
            return QStringLiteral("'%1'은(는) 폴더가 아니라 파일입니다.").arg(at);
        if (::mkdir(QFile::encodeName(at).constData(), 0777) != 0)
            return platform::WriteFailureReason(errno);
    }
    return platform::WriteFailureReason(EIO);
}

// Writes `text`, whole or not at all, unless the file already holds it.
// Empty when done, else why not, in Korean.
QString WriteIfChanged(const QString& path, const QString& text, bool& changed)
{
    const QByteArray content = text.toUtf8();
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return {};
    current.close();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("'%1' 폴더를 만들지 못했습니다. %2").arg(folder, FolderFailureReason(folder));
    const QString failure = platform::WriteWholeFile(path, content);
    if (failure.isEmpty())
        changed = true;
    return failure;
}

// Refreshes the desktop's caches when their tools are installed.
void Refresh(const QString& tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty())
        QProcess::startDetached(program, {folder});
}

}  // namespace

QString DesktopEntryPath(const EditionProfile& profile, const QString& dataHome)
{
    return DataHome(dataHome) + QStringLiteral("/applications/") + BaseName(profile) + QStringLiteral(".desktop");
}

QString MimePackagePath(const EditionProfile& profile, const QString& dataHome)
{
    return DataHome(dataHome) + QStringLiteral("/mime/packages/") + BaseName(profile) + QStringLiteral(".xml");
}

QString DesktopEntryText(const EditionProfile& profile, const QString& executablePath)
{
    QStringList types;
    for (const QString& extension : profile.Extensions)
        types << MimeType(profile, extension);
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 %f\n"
                          "MimeType=%3;\n"
                          "Terminal=false\n"
                          "Categories=Office;\n")
        .arg(profile.AssociationName, ExecArgument(executablePath), types.join(u';'));
}

QString MimePackageText(const EditionProfile& profile)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const QString& extension : profile.Extensions) {
        text += QStringLiteral("  <mime-type type=\"%1\">\n"
                               "    <comment>%2 (.%3)</comment>\n"
                               "    <glob pattern=\"*.%3\"/>\n"
                               "  </mime-type>\n")
                    .arg(MimeType(profile, extension), profile.AssociationName, extension);
    }
    return text + QStringLiteral("</mime-info>\n");
}

QString WriteFileAssociation(const EditionProfile& profile, const QString& executablePath, const QString& dataHome)
{
    bool entryChanged = false;
    bool mimeChanged = false;
    const QString entryFailure =
        WriteIfChanged(DesktopEntryPath(profile, dataHome), DesktopEntryText(profile, executablePath), entryChanged);
    const QString mimeFailure = WriteIfChanged(MimePackagePath(profile, dataHome), MimePackageText(profile), mimeChanged);
    // The desktop's caches are refreshed for the user's own data folder only.
    if (entryChanged && dataHome.isEmpty())
        Refresh(QStringLiteral("update-desktop-database"), DataHome(dataHome) + QStringLiteral("/applications"));
    if (mimeChanged && dataHome.isEmpty())
        Refresh(QStringLiteral("update-mime-database"), DataHome(dataHome) + QStringLiteral("/mime"));
    QStringList failures;
    for (const QString& failure : {entryFailure, mimeFailure}) {
        if (!failure.isEmpty())
            failures << failure;
    }
    return failures.join(u'\n');
}
