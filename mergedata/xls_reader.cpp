/*
 * Reads an .xls workbook through FreeXL into in-memory conversion tables, one per worksheet.
 * OpenXlsSource refuses zipped and password-protected workbooks. It then selects each sheet in
 * turn and lets readSheet turn it into columns and rows. readSheet treats row 0 as the header,
 * infers each column's type from the rows below it, and converts each cell with cellValue for that
 * type. The Workbook guard closes the handle on every exit, throws included.
 */
#include "xls_reader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace {

// The width given to text columns; typed columns get 0.
constexpr int textSize = 255;

struct Workbook {
    const void* handle = nullptr;
    // Runs when the guard leaves scope, so a throw after opening still closes the workbook.
    ~Workbook() { freexl_close(handle); }
};

enum class CellKind { Empty, Number, Date, Text };

CellKind kindOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE:
        return CellKind::Number;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return CellKind::Date;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return CellKind::Text;
    default:
        return CellKind::Empty;
    }
}

QString cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(cell.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(cell.value.text_value);
    default:
        return {};
    }
}

// The column type decides the form. Float columns get doubles, DateTime columns get QDateTime, and
// String columns get the cell's text, so a number in a mixed column becomes text such as "3.5".
QVariant cellValue(const FreeXL_CellValue& cell, DataFieldType type)
{
    if (kindOf(cell) == CellKind::Empty)
        return {};
    if (type == DataFieldType::Float)
        return cell.type == FREEXL_CELL_INT ? double(cell.value.int_value) : cell.value.double_value;
    if (type == DataFieldType::DateTime) {
        const QString text = cellText(cell);
        // A time-only cell gets a fixed date and a date-only cell gets midnight, so every value in
        // a DateTime column is a QDateTime.
        if (cell.type == FREEXL_CELL_TIME)
            return QDateTime(QDate(1899, 12, 30), QTime::fromString(text, QStringLiteral("HH:mm:ss")));
        if (cell.type == FREEXL_CELL_DATE)
            return QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return cellText(cell);
}

ConversionTable readSheet(const Workbook& book)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(book.handle, &rows, &columns) != FREEXL_OK)
        throw ConversionSourceError(QStringLiteral("워크시트를 읽을 수 없습니다."));
    const auto cell = [&book](unsigned int row, unsigned short column) {
        FreeXL_CellValue value{};
        // A cell FreeXL cannot read is treated as empty.
        if (freexl_get_cell_value(book.handle, row, column, &value) != FREEXL_OK)
            value.type = FREEXL_CELL_NULL;
        return value;
    };
    ConversionTable table;
    // A sheet with no rows gives a table with no columns, not even a header.
    if (rows == 0)
        return table;
    // Kinds come from row 1 onward and empty cells are skipped. A numeric column with gaps stays
    // Float, while a single text cell among numbers makes the column mixed and String.
    for (unsigned short c = 0; c < columns; ++c) {
        CellKind kind = CellKind::Empty;
        bool mixed = false;
        for (unsigned int r = 1; r < rows; ++r) {
            const CellKind cellKind = kindOf(cell(r, c));
            if (cellKind == CellKind::Empty)
                continue;
            mixed = mixed || (kind != CellKind::Empty && kind != cellKind);
            kind = cellKind;
        }
        // Columns start as String at textSize; only an unmixed Number or Date column changes type.
        // An all-empty column stays String.
        ConversionColumn column{cellText(cell(0, c)), DataFieldType::String, textSize};
        if (!mixed && kind == CellKind::Number)
            column = {column.Name, DataFieldType::Float, 0};
        else if (!mixed && kind == CellKind::Date)
            column = {column.Name, DataFieldType::DateTime, 0};
        table.Columns.push_back(column);
    }
    for (unsigned int r = 1; r < rows; ++r) {
        QVariantList row;
        for (unsigned short c = 0; c < columns; ++c)
            row.append(cellValue(cell(r, c), table.Columns[c].Type));
        table.Rows.push_back(row);
    }
    return table;
}

bool isZippedWorkbook(const QString& fileName)
{
    QFile file(fileName);
    // A name ending in .xlsx, or a file that starts with the zip signature, is refused before
    // FreeXL sees it.
    return fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ||
           (file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4));
}

}  // namespace

std::unique_ptr<ConversionSource> OpenXlsSource(const QString& fileName)
{
    const auto unreadable = [&fileName](const QString& reason) {
        return ConversionSourceError(UnreadableFileMessage(fileName, reason));
    };
    if (isZippedWorkbook(fileName))
        throw unreadable(QStringLiteral("Excel 2007 이후 형식(.xlsx)은 읽을 수 없습니다. "
                                        "Excel에서 'Excel 97-2003 통합 문서(.xls)'나 CSV로 저장한 뒤 여세요."));
    Workbook book;
    if (freexl_open(QFile::encodeName(fileName).constData(), &book.handle) != FREEXL_OK)
        throw unreadable(QStringLiteral("Excel 통합 문서(.xls)가 아니거나 손상되었습니다."));
    unsigned int value = 0;
    // Only a successful query that reports protection refuses the file; a failed query lets
    // reading go on.
    if (freexl_get_info(book.handle, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
        throw unreadable(QStringLiteral("암호가 걸린 통합 문서입니다."));
    unsigned int sheets = 0;
    if (freexl_get_info(book.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        throw unreadable(QStringLiteral("워크시트 목록을 읽을 수 없습니다."));
    NamedConversionTables tables;
    for (unsigned short index = 0; index < sheets; ++index) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(book.handle, index, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(book.handle, index) != FREEXL_OK)
            throw unreadable(QStringLiteral("워크시트를 읽을 수 없습니다."));
        try {
            // Each table is named after its sheet with "$" appended.
            tables.emplace_back(QString::fromUtf8(name) + u'$', readSheet(book));
        } catch (const ConversionSourceError& error) {
            // Sheet errors are thrown again with the file name added by UnreadableFileMessage.
            throw unreadable(QString::fromUtf8(error.what()));
        }
    }
    return MemoryConversionSource(std::move(tables));
}
