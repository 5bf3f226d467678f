#pragma once

// Test-only: a foreign table of a chosen number of columns, named 열1, 열2
// ..., with one row holding each column's number, written as the name's
// extension says: a text file (".csv"), an HTML page (".htm") or a dBase
// table (".dbf", through shapelib, in code page 949).

#include "platform/cp949.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <shapefil.h>

inline bool WriteWideTable(const QString& fileName, int columns)
{
    QStringList names, values;
    for (int i = 1; i <= columns; ++i) {
        names << QStringLiteral("열%1").arg(i);
        values << QString::number(i);
    }
    if (fileName.endsWith(QStringLiteral(".dbf"))) {
        const DBFHandle dbf = DBFCreateEx(QFile::encodeName(fileName).constData(), "CP949");
        if (!dbf)
            return false;
        bool written = true;
        for (const QString& name : names)
            written = written && DBFAddNativeFieldType(dbf, platform::toCp949(name).constData(), 'C', 4, 0) >= 0;
        for (int i = 0; written && i < columns; ++i)
            written = DBFWriteStringAttribute(dbf, 0, i, values[i].toLatin1().constData()) != 0;
        DBFClose(dbf);
        return written;
    }
    QString text;
    if (fileName.endsWith(QStringLiteral(".htm"))) {
        const auto row = [](const QStringList& cells) {
            return QStringLiteral("<tr><td>") + cells.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
        };
        text = QStringLiteral("<html><body><table>") + row(names) + row(values) + QStringLiteral("</table></body></html>");
    } else {
        text = names.join(u',') + QStringLiteral("\r\n") + values.join(u',') + QStringLiteral("\r\n");
    }
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(platform::toCp949(text)) > 0;
}
