#include "stored_file.h"

#include "design_document.h"

#include "platform/atomic_file.h"
#include "platform/binary_writer.h"

#include <QBuffer>

void SaveWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write)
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
    const QString failure = platform::WriteWholeFile(fileName, bytes);
    if (!failure.isEmpty())
        throw DesignFileError(failure.toStdString());
}
