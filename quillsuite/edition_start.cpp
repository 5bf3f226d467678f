/*
 * Finds an edition's program and starts it. EditionProgramPath tries the launcher's folder first
 * and asks ReadHomePath only when no file is there; ReadHomePath scans the configuration folders
 * in order. StartProgram runs the path through the starter given to SetProgramStarter, which is
 * held in one function-local static, or starts a detached process when no starter is set.
 */
#include "edition_start.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace {

std::function<bool(const QString&)>& programStarter()
{
    static std::function<bool(const QString&)> starter;
    return starter;
}

}  // namespace

QString ReadHomePath(const QString& displayName)
{
    QString folders = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (folders.isEmpty())
        folders = QStringLiteral("/etc/xdg");
    // The first folder that holds the file decides the result: its HomePath value, even an empty
    // one, ends the search.
    for (const QString& folder : folders.split(u':', Qt::SkipEmptyParts)) {
        const QString file = QDir(folder).filePath(QStringLiteral("Kestrin/%1.ini").arg(displayName));
        if (QFileInfo::exists(file))
            return QSettings(file, QSettings::IniFormat).value(QStringLiteral("HomePath")).toString();
    }
    return {};
}

QString EditionProgramPath(const QString& launcherFolder, const QString& programName, const QString& displayName)
{
    QString path = QDir(launcherFolder).filePath(programName);
    if (!QFileInfo::exists(path)) {
        const QString homePath = ReadHomePath(displayName);
        if (!homePath.isEmpty())
            path = homePath + programName;
    }
    return path;
}

bool StartProgram(const QString& path)
{
    if (programStarter())
        return programStarter()(path);
    return QProcess::startDetached(path, {});
}

void SetProgramStarter(std::function<bool(const QString&)> starter)
{
    programStarter() = std::move(starter);
}
