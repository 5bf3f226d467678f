/*
 * Decodes the whole file, then scans it line by line, tracking whether the last header seen names
 * the wanted section, and returns the first matching key's value.
 */
#include "profile_file.h"

#include "cp949.h"

#include <QFile>

namespace platform {

namespace {

QString unquoted(const QString& value)
{
    // Only a matching quote at both ends is stripped: "a, b" gives a, b, while "abc' and a lone
    // quote stay as they are.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

QString ReadProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultValue)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const QString text = fromCp949(file.readAll());
    file.close();

    bool inSection = false;
    // Pairs before any header never match, and a later header of the same name resumes the search.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();  // also drops the CR of a CR LF
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.front() == u'[') {
            const qsizetype close = line.indexOf(u']');
            // A header without "]" takes the rest of the line as its name.
            const QStringView name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = name.compare(section.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        if (line.left(equals).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return unquoted(line.mid(equals + 1).trimmed().toString());
    }
    return defaultValue;
}

}  // namespace platform
