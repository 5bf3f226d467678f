/*
 * Gives every import format one shape. A ConversionSource lists its table names, and Table reads
 * one table through the reader's ReadTable, checks the column count, fits the column names for SQL
 * and pads short rows. OpenConversionSource picks a reader by the file's kind. SqliteSource reads
 * through a named Qt connection, and MemorySource serves tables that were parsed beforehand, which
 * is how WholeFileConversionSource serves the tables it reads from a file's whole contents.
 * Helpers decode foreign text and find side files next to a main file.
 */
#include "conversion_source.h"

#include "csv_reader.h"
#include "dbf_reader.h"
#include "data_source.h"
#include "html_table_reader.h"
#include "jet_reader.h"
#include "paradox_reader.h"
#include "xls_reader.h"

#include "platform/cp949.h"
#include "platform/sql_dialect.h"
#include "platform/sql_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>

namespace {

class SqliteSource final : public ConversionSource {
public:
    explicit SqliteSource(const QString& connection) : connection_(connection) {}

    QStringList TableNames() const override
    {
        // The connection is looked up without being opened (false), so it must already be open
        // under this name.
        return platform::UserTableNames(QSqlDatabase::database(connection_, false));
    }

protected:
    ConversionTable ReadTable(const QString& name) override
    {
        const QSqlDatabase database = QSqlDatabase::database(connection_, false);
        ConversionTable table;
        QSqlQuery info(database);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(platform::QuoteSqlName(name))))
            throw ConversionSourceError(info.lastError().text());
        while (info.next()) {
            const QString declaration = info.value(2).toString();
            ConversionColumn column{info.value(1).toString(), FieldTypeOfDeclaration(declaration)};
            // Types the mapping cannot place are read as text, so every column ends up with a
            // usable type.
            if (column.Type == DataFieldType::Other)
                column.Type = DataFieldType::String;
            if (column.Type == DataFieldType::String)
                column.Size = declaration.section(u'(', 1).section(u')', 0, 0).trimmed().toInt();
            table.Columns.push_back(column);
        }
        QSqlQuery rows(database);
        rows.setForwardOnly(true);
        // SELECT * is read by position, in the same column order that table_info listed.
        // Forward-only mode avoids keeping rows that have already been read.
        if (!rows.exec(QStringLiteral("SELECT * FROM %1").arg(platform::QuoteSqlName(name))))
            throw ConversionSourceError(rows.lastError().text());
        while (rows.next()) {
            QVariantList row;
            for (std::size_t i = 0; i < table.Columns.size(); ++i) {
                const QVariant value = rows.value(int(i));
                // SQLite stores booleans as integers, so any nonzero value in a boolean column
                // becomes true and zero becomes false; nulls stay null.
                row.append(table.Columns[i].Type == DataFieldType::Boolean && !value.isNull()
                               ? QVariant(value.toLongLong() != 0)
                               : value);
            }
            table.Rows.push_back(row);
        }
        return table;
    }

private:
    QString connection_;
};

class MemorySource final : public ConversionSource {
public:
    explicit MemorySource(NamedConversionTables tables) : tables_(std::move(tables)) {}

    QStringList TableNames() const override
    {
        QStringList names;
        for (const auto& table : tables_)
            names.append(table.first);
        return names;
    }

protected:
    ConversionTable ReadTable(const QString& name) override
    {
        for (const auto& table : tables_) {
            // The lookup ignores letter case and returns a copy of the first match, so a later
            // table with the same name is never reached.
            if (table.first.compare(name, Qt::CaseInsensitive) == 0)
                return table.second;
        }
        throw ConversionSourceError(QStringLiteral("'%1' 테이블이 없습니다.").arg(name));
    }

private:
    NamedConversionTables tables_;
};

QString withoutRefusedCharacters(const QString& name)
{
    QString kept;
    for (const QChar c : name) {
        // Each character is checked on its own against the SQL name rule. Spaces are kept anyway,
        // and only the outer ones are trimmed afterwards.
        if (platform::IsAcceptableSqlName(QString(c)) || c == u' ')
            kept.append(c);
    }
    return kept.trimmed();
}

}  // namespace

int ConversionTable::ColumnIndex(const QString& name) const
{
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        if (Columns[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void CheckColumnCount(const ConversionTable& table)
{
    // Too many columns fails the whole table before any name is fitted or any row is padded.
    if (table.Columns.size() > std::size_t(kMostImportedColumns))
        throw ConversionSourceError(QStringLiteral("열이 %1개입니다. 자료 파일에는 열을 %2개까지만 가져올 수 있습니다.")
                                        .arg(table.Columns.size())
                                        .arg(kMostImportedColumns));
}

ConversionTable ConversionSource::Table(const QString& name)
{
    ConversionTable table = ReadTable(name);
    CheckColumnCount(table);
    QStringList names;
    for (const ConversionColumn& column : table.Columns)
        names.append(column.Name);
    // FitColumnNames returns one name per input in the same order, so its indexes line up with
    // Columns.
    names = FitColumnNames(names);
    for (std::size_t i = 0; i < table.Columns.size(); ++i)
        table.Columns[i].Name = names[int(i)];
    for (QVariantList& row : table.Rows) {
        // Short rows are padded with null QVariants so every row has a value for each column;
        // longer rows are left as they are.
        while (row.size() < int(table.Columns.size()))
            row.append(QVariant());
    }
    return table;
}

QStringList FitColumnNames(const QStringList& names)
{
    QStringList fitted;
    QSet<QString> taken;
    for (int i = 0; i < names.size(); ++i) {
        QString name = withoutRefusedCharacters(names[i]);
        if (name.isEmpty())
            name = QStringLiteral("F%1").arg(i + 1);
        const QString stem = name;
        // Both the check and the stored key are lowercased, so names that differ only in case
        // collide. Example: "Name", "name" and "NAME" become "Name", "name1" and "NAME2".
        for (int number = 1; taken.contains(name.toLower()); ++number)
            name = stem + QString::number(number);
        taken.insert(name.toLower());
        fitted.append(name);
    }
    return fitted;
}

QString UnreadableFileMessage(const QString& fileName, const QString& reason)
{
    return QStringLiteral("'%1' 파일을 읽을 수 없습니다. %2").arg(QFileInfo(fileName).fileName(), reason);
}

std::unique_ptr<ConversionSource> SqliteConversionSource(const QString& connection)
{
    return std::make_unique<SqliteSource>(connection);
}

std::unique_ptr<ConversionSource> OpenConversionSource(const QString& fileName)
{
    // DataSourceFor decides the kind, and each reader is left to throw ConversionSourceError
    // itself when its file cannot be read.
    switch (DataSourceFor(fileName).kind) {
    case DataSourceKind::Database:
        return OpenJetSource(fileName);
    case DataSourceKind::Excel:
        return OpenXlsSource(fileName);
    case DataSourceKind::DBase:
        return OpenDbfSource(fileName);
    case DataSourceKind::Paradox:
        return OpenParadoxSource(fileName);
    case DataSourceKind::Html:
        return OpenHtmlSource(fileName);
    case DataSourceKind::Text:
        return OpenCsvSource(fileName);
    case DataSourceKind::None:
        break;
    }
    // Only the None kind reaches this line.
    throw ConversionSourceError(UnreadableFileMessage(fileName, QStringLiteral("알 수 없는 형식입니다.")));
}

QString FileEntryName(const QString& fileName)
{
    // Only the text before the first dot is kept, so a file name that starts with a dot gives an
    // empty entry.
    return QFileInfo(fileName).fileName().section(u'.', 0, 0);
}

QString DecodeForeignText(const QByteArray& bytes)
{
    // The UTF-8 byte-order mark is dropped before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The whole buffer is decoded in one go, so hasError tells whether every byte was valid UTF-8.
    // Plain ASCII passes as UTF-8, and a single bad sequence sends all the bytes to code page 949.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return platform::fromCp949(bytes);
}

std::unique_ptr<ConversionSource> MemoryConversionSource(NamedConversionTables tables)
{
    return std::make_unique<MemorySource>(std::move(tables));
}

std::unique_ptr<ConversionSource> WholeFileConversionSource(
    const QString& fileName, const std::function<NamedConversionTables(const QByteArray&)>& read)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ConversionSourceError(UnreadableFileMessage(fileName, file.errorString()));
    try {
        // Only a ConversionSourceError from read is wrapped again with the file's message; any
        // other exception passes through unchanged.
        return MemoryConversionSource(read(file.readAll()));
    } catch (const ConversionSourceError& error) {
        // ConversionSourceError stores its message through toStdString, which is UTF-8, so
        // fromUtf8 gets the text back intact.
        throw ConversionSourceError(UnreadableFileMessage(fileName, QString::fromUtf8(error.what())));
    }
}

std::optional<QByteArray> CompanionFileBytes(const QString& fileName, const QString& extension)
{
    const QFileInfo info(fileName);
    const QString wanted = info.completeBaseName() + extension;
    std::optional<QByteArray> bytes;
    // Listing the folder and comparing names without case finds "LIST.DBT" for "list.dbf" with
    // ".dbt", even on a case-sensitive file system; hidden files are included.
    for (const QString& name : QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden)) {
        if (name.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        QFile file(info.absolutePath() + u'/' + name);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
        bytes = QByteArray();
    }
    return bytes;
}
