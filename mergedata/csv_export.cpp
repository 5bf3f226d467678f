#include "csv_export.h"

#include "platform/atomic_file.h"
#include "platform/cp949.h"
#include "platform/dataset.h"
#include "platform/field_value_text.h"

#include <QStringList>

#include <stdexcept>

namespace {

QString quoted(QString text)
{
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

bool needsQuotes(const QString& text)
{
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
}

QString cellText(const platform::DataSet& data, const QString& fieldName, CsvValueRule rule)
{
    const QVariant value = data.FieldValue(fieldName);
    const bool isText = data.FieldType(fieldName).id() == QMetaType::QString || value.typeId() == QMetaType::QString;
    // What the grid shows is what the file holds.
    QString text = platform::FieldValueText(value);
    if (rule == CsvValueRule::Tidied) {
        text = text.trimmed();
        if (text.contains(u'\r') && text.contains(u'\n'))
            text = FlattenLineBreaks(text);
        if (text.isEmpty())
            text = QStringLiteral(" ");
    }
    return isText || needsQuotes(text) ? quoted(text) : text;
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
    // Every line is written as it is made; the first write that fails is
    // kept for the commit, which then leaves the old file as it was.
    platform::AtomicFile file(fileName);
    if (!file.open())
        throw std::runtime_error(file.ErrorText().toStdString());
    const auto writeLine = [&file](const QStringList& cells) {
        file.write(platform::toCp949(cells.join(u',') + QStringLiteral("\r\n")));
    };
    if (withHeader) {
        QStringList headings;
        for (const CsvColumn& column : grid.columns)
            headings.append(quoted(column.heading));
        writeLine(headings);
    }
    int changedValues = 0;
    {
        WalkGuard guard(data);
        for (data.First(); !data.Eof(); data.Next()) {
            QStringList cells;
            for (const CsvColumn& column : grid.columns) {
                cells.append(column.fieldName.isEmpty() ? QString() : cellText(data, column.fieldName, grid.rule));
                if (platform::Cp949Unrepresentable(cells.constLast()) >= 0)
                    ++changedValues;
            }
            writeLine(cells);
        }
    }
    if (!file.Commit())
        throw std::runtime_error(file.ErrorText().toStdString());
    return changedValues;
}
