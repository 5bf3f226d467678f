// libFuzzer targets for the readers of foreign files a conversion reads. One
// source, built once per reader (FOREIGN_FILE_READER names it): our own CSV,
// HTML, Paradox and ".dbt" readers take the bytes as they are; the code over
// freexl, shapelib and mdbtools gets them as a file of its kind. Whatever an
// input holds, it must be refused or read, never crash, overrun a buffer,
// overflow, hang or allocate without bound.

#include "fuzzer_application.h"

#include "mergedata/conversion_source.h"
#include "mergedata/csv_reader.h"
#include "mergedata/dbf_reader.h"
#include "mergedata/html_table_reader.h"
#include "mergedata/paradox_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

enum class Reader { Csv, Html, Paradox, Dbt, Xls, Dbf, Jet };

constexpr Reader reader = Reader::FOREIGN_FILE_READER;

// Every table of a source file, read whole.
void readFile(const QByteArray& bytes, const QString& name)
{
    static QTemporaryDir folder;
    const QString fileName = QDir(folder.path()).filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(bytes);
    file.close();
    try {
        const std::unique_ptr<ConversionSource> source = OpenConversionSource(fileName);
        for (const QString& table : source->TableNames())
            source->Table(table);
    } catch (const ConversionSourceError&) {
        // Refused with its message.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzerApplication("foreign_file_fuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        switch (reader) {
        case Reader::Csv:
            ReadCsv(bytes);
            break;
        case Reader::Html:
            ReadHtmlTables(bytes);
            break;
        case Reader::Paradox: {
            // The input's first half is the table, the rest its memo file.
            const qsizetype half = bytes.size() / 2;
            const QString memoFile = QStringLiteral("fuzz.mb");
            ReadParadoxTable(bytes, bytes.mid(half), memoFile);
            ReadParadoxTable(bytes.left(half), bytes.mid(half), memoFile);
            ReadParadoxTable(bytes.left(half), std::nullopt, memoFile);
            break;
        }
        case Reader::Dbt:
            for (qint64 block : {0, 1, 2, 3, 1 << 20})
                ReadDbtMemo(bytes, block);
            break;
        case Reader::Xls:
            readFile(bytes, QStringLiteral("fuzz.xls"));
            break;
        case Reader::Dbf:
            readFile(bytes, QStringLiteral("fuzz.dbf"));
            break;
        case Reader::Jet:
            readFile(bytes, QStringLiteral("fuzz.mdb"));
            break;
        }
    } catch (const ConversionSourceError&) {
        // Refused with its message.
    }
    return 0;
}
