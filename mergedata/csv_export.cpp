#include "csv_export.h"

#include "platform/atomic_file.h"
#include "platform/cp949.h"
#include "platform/dataset.h"
#include "platform/field_value_text.h"

#include <stdexcept>
#include <vector>

namespace {

// Appends the text in double quotes, its own double quotes doubled.
void appendQuoted(QString& line, QStringView text)
{
    line += u'"';
    for (qsizetype quote = text.indexOf(u'"'); quote >= 0; quote = text.indexOf(u'"')) {
        line += text.first(quote + 1);
        line += u'"';
        text = text.sliced(quote + 1);
    }
    line += text;
    line += u'"';
}

bool needsQuotes(const QString& text)
{
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
}

// A grid column as the walk reads it: the field's position among the data
// set's fields (-1: the column writes nothing) and whether the field holds
// text, looked up once rather than by name in every cell.
struct ReadColumn {
    int field = -1;
    bool text = false;
};

// Throws DataSetError for a column whose field the data set lacks.
std::vector<ReadColumn> readColumns(const CsvGrid& grid)
{
    const platform::DataSet& data = *grid.dataSet;
    std::vector<ReadColumn> columns;
    columns.reserve(static_cast<std::size_t>(grid.columns.size()));
    for (const CsvColumn& column : grid.columns) {
        if (column.fieldName.isEmpty()) {
            columns.push_back({});
            continue;
        }
        const bool text = data.FieldType(column.fieldName).id() == QMetaType::QString;
        columns.push_back({data.FieldIndex(column.fieldName), text});
    }
    return columns;
}

// Appends a cell of the current record to the line.
void appendCell(QString& line, const platform::DataSet& data, const ReadColumn& column, CsvValueRule rule)
{
    if (column.field < 0)
        return;
    const QVariant value = data.FieldValueAt(column.field);
    const bool isText = column.text || value.typeId() == QMetaType::QString;
    // What the grid shows is what the file holds.
    QString text = platform::FieldValueText(value);
    if (rule == CsvValueRule::Tidied) {
        text = text.trimmed();
        if (text.contains(u'\r') && text.contains(u'\n'))
            text = FlattenLineBreaks(text);
        if (text.isEmpty())
            text = QStringLiteral(" ");
    }
    if (isText || needsQuotes(text))
        appendQuoted(line, text);
    else
        line += text;
}

// Puts the data set back on its record and lets its listeners hear once,
// however the walk ends.
class WalkGuard {
public:
    explicit WalkGuard(platform::DataSet& data) : data_(data), bookmark_(data.GetBookmark())
    {
        data_.DisableControls();
    }
    ~WalkGuard()
    {
        data_.GotoBookmark(bookmark_);
        data_.EnableControls();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    platform::DataSet& data_;
    platform::DataSetBookmark bookmark_;
};

}  // namespace

QString FlattenLineBreaks(QString text)
{
    while (text.contains(u'\n')) {
        const qsizetype carriageReturn = text.indexOf(u'\r');
        if (carriageReturn >= 0)
            text.remove(carriageReturn, 1);
        text[text.indexOf(u'\n')] = u' ';
    }
    return text;
}

int WriteGridCsv(const CsvGrid& grid, const QString& fileName, bool withHeader)
{
    if (!grid.dataSet || !grid.dataSet->Active())
        throw std::runtime_error(QStringLiteral("'%1' 파일에 쓸 자료가 열려 있지 않습니다.").arg(fileName).toStdString());
    platform::DataSet& data = *grid.dataSet;
    const std::vector<ReadColumn> columns = readColumns(grid);
    // Lines are written a block at a time, the device being unbuffered; the
    // first write that fails is kept for the commit, which then leaves the
    // old file as it was.
    platform::AtomicFile file(fileName);
    if (!file.open())
        throw std::runtime_error(file.ErrorText().toStdString());
    constexpr qsizetype blockBytes = 64 * 1024;
    QByteArray block;
    block.reserve(blockBytes + 4096);
    // Adds a line to the block; true when characters of it became "?".
    const auto writeLine = [&file, &block](const QString& line) {
        qsizetype replaced = 0;
        block += platform::toCp949(line, &replaced);
        if (block.size() >= blockBytes) {
            file.write(block);
            block.clear();
        }
        return replaced > 0;
    };
    QString line;
    if (withHeader) {
        for (const CsvColumn& column : grid.columns) {
            if (!line.isEmpty())
                line += u',';
            appendQuoted(line, column.heading);
        }
        writeLine(line + QStringLiteral("\r\n"));
    }
    int changedValues = 0;
    {
        WalkGuard guard(data);
        for (data.First(); !data.Eof(); data.Next()) {
            line.truncate(0);
            for (std::size_t i = 0; i < columns.size(); ++i) {
                if (i > 0)
                    line += u',';
                appendCell(line, data, columns[i], grid.rule);
            }
            line += QStringLiteral("\r\n");
            if (!writeLine(line))
                continue;
            // Rarely: which of the line's values lost characters.
            for (const ReadColumn& column : columns) {
                QString cell;
                appendCell(cell, data, column, grid.rule);
                if (platform::Cp949Unrepresentable(cell) >= 0)
                    ++changedValues;
            }
        }
    }
    file.write(block);
    if (!file.Commit())
        throw std::runtime_error(file.ErrorText().toStdString());
    return changedValues;
}
