#include "stored_file.h"

#include "design_document.h"

#include "platform/binary_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// Six letters as QSaveFile draws them for the name of its new file. Its
// draws mix upper and lower case; a name a user gives is mostly one case or
// a capitalised word ("backup", "OLD", "Backup"), and is left alone, even
// if now and then a drawn name is too.
bool drawnLetters(QStringView letters)
{
    const auto ascii = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
    return letters.size() == 6 && std::all_of(letters.begin(), letters.end(), ascii) &&
           std::any_of(letters.begin() + 1, letters.end(), [](QChar c) { return c.isUpper(); }) &&
           std::any_of(letters.begin(), letters.end(), [](QChar c) { return c.isLower(); });
}

void removeLeftovers(const QFileInfo& saved, const QByteArray& lead)
{
    const QString prefix = saved.fileName() + u'.';
    const QDir folder = saved.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString name = entry.fileName();
        if (!name.startsWith(prefix) || !drawnLetters(QStringView(name).mid(prefix.size())))
            continue;
        QFile leftover(entry.absoluteFilePath());
        if (leftover.open(QIODevice::ReadOnly) && leftover.read(lead.size()) == lead) {
            leftover.close();
            leftover.remove();
        }
    }
}

}  // namespace

void SaveWholeFile(const QString& fileName, qsizetype leadLength, const std::function<void(QIODevice&)>& write)
{
    // Laid out in memory first: one write to the file instead of one for
    // every field, and nothing written when the content cannot be.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    try {
        write(buffer);
    } catch (const platform::StreamWriteError&) {
        throw DesignFileError(QStringLiteral("'%1' 파일을 저장할 수 없습니다.").arg(fileName).toStdString());
    }
    // QSaveFile writes beside the file, syncs the new file to disk, and
    // only then renames it over the file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw DesignFileError(
            QStringLiteral("'%1' 파일을 만들 수 없습니다.\n%2").arg(fileName, file.errorString()).toStdString());
    if (file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!file.commit())
        throw DesignFileError(
            QStringLiteral("'%1' 파일을 저장할 수 없습니다.\n%2").arg(fileName, file.errorString()).toStdString());
    // A file reached through a link is saved, and leaves its leftovers,
    // where the link points.
    removeLeftovers(QFileInfo(QFileInfo(fileName).canonicalFilePath()), bytes.left(leadLength));
}
