/*
 * Parses comma-separated bytes into one ConversionTable of text columns and offers it as a
 * single-table conversion source. ReadCsv refuses bytes holding NUL and decodes the rest with
 * DecodeForeignTextFile. splitRecords then cuts the text into records. The first record names the
 * columns, and every later record becomes a row sized to that header.
 */
#include "csv_reader.h"

#include "foreign_text_file.h"

namespace {

// Size given to every column, since the header line carries names and nothing about types or
// lengths.
constexpr int textSize = 255;

// Splits the text into records of fields.
std::vector<QStringList> splitRecords(const QString& text)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    const auto endField = [&] {
        record.append(field);
        field.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        endField();
        records.push_back(record);
        record.clear();
    };
    // A quote opens a quoted field only as the field's first character. After the closing quote,
    // later characters join the same field, so "ab"c reads as abc. A CR without a following LF
    // stays in the field.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                field.append(c);
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                field.append(u'"');
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
            if (c == u'\r')
                ++i;
            endRecord();
        } else {
            field.append(c);
            fieldStarted = true;
        }
    }
    if (quoted)
        throw ConversionSourceError(QStringLiteral("따옴표로 시작한 값이 끝나지 않았습니다."));
    // A last line without a line break still makes a record, while a trailing line break adds
    // none.
    if (fieldStarted || !record.isEmpty())
        endRecord();
    return records;
}

}  // namespace

ConversionTable ReadCsv(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        throw ConversionSourceError(QStringLiteral("텍스트 파일이 아닙니다."));
    std::vector<QStringList> records = splitRecords(DecodeForeignTextFile(bytes));
    if (records.empty())
        throw ConversionSourceError(QStringLiteral("열 이름이 있는 첫 줄이 없습니다."));
    ConversionTable table;
    for (const QString& name : records.front())
        table.Columns.push_back({name, DataFieldType::String, textSize});
    // Its only table: a file too wide is refused before any question.
    CheckColumnCount(table);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const QStringList& record = records[r];
        // A blank line carries no record.
        if (record.size() == 1 && record.front().isEmpty())
            continue;
        QVariantList row;
        // Example: with three header columns, the row a,b gives a, b and a null, and a,b,c,d drops
        // d.
        for (std::size_t c = 0; c < table.Columns.size(); ++c)
            row.append(int(c) < record.size() ? QVariant(record[int(c)]) : QVariant());
        table.Rows.push_back(row);
    }
    return table;
}

std::unique_ptr<ConversionSource> OpenCsvSource(const QString& fileName)
{
    return WholeFileConversionSource(fileName, [&fileName](const QByteArray& bytes) {
        return NamedConversionTables{{FileEntryName(fileName) + QStringLiteral("#csv"), ReadCsv(bytes)}};
    });
}
