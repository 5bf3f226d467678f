/*
 * Builds the status-line text for a sheet and for the pointer position. DesignerSheetLine takes
 * the canvas's sheet info and product code, asks the catalogue whether that paper is shown in
 * inches, and hands both to SheetLine. SheetLineCache keeps the last inputs and returns the stored
 * line while they compare equal, so the catalogue is queried only when the sheet changes.
 */
#include "sheet_line.h"

#include "designer/mc_designer.h"
#include "shell/number_format.h"

#include <QSqlDatabase>
#include <QSqlQuery>

QString SheetLine(const TmcSheetInfo& sheet, const QString& productCode, bool inches)
{
    // Example: a 210 mm sheet width shown in inches is 210 / 25.4 ≈ 8.27 before formatting to one
    // decimal.
    const double divisor = inches ? 25.4 : 1.0;
    const QString unit = inches ? QStringLiteral("Inch") : QStringLiteral("mm");
    const auto length = [divisor](long double mm, int decimals) {
        return FormatNumber(static_cast<double>(mm) / divisor, decimals);
    };
    // The multi-argument arg takes strings only and fills %1 to %9 (%6 twice); each later arg(int)
    // fills the lowest remaining marker, so columns, rows and their product land in %10, %11 and
    // %12 in that order.
    return QStringLiteral("%1: %2 (%3 [%4 x %5 %6], Size: %7 x %8 %6,  %9: %10 x %11 = %12개)")
        .arg(sheet.LabelDescription, productCode, sheet.SheetCode, length(sheet.SheetWidth, 1),
             length(sheet.SheetHeight, 1), unit, length(LabelCellWidth(sheet), 2), length(LabelCellHeight(sheet), 2),
             sheet.LabelGubun)
        .arg(sheet.LabelCols)
        .arg(sheet.LabelRows)
        .arg(sheet.LabelCols * sheet.LabelRows);
}

bool PaperInInches(const QString& catalogueConnection, const QString& paperCode)
{
    // Passing false does not open the connection, so an unknown or closed connection gives
    // millimetres.
    const QSqlDatabase catalogue = QSqlDatabase::database(catalogueConnection, false);
    if (!catalogue.isOpen())
        return false;
    QSqlQuery query(catalogue);
    query.prepare(QStringLiteral("SELECT DISP_UNIT FROM TA100 WHERE SHET_CODE = ?"));
    query.addBindValue(paperCode);
    // A failed query or no matching row gives false; the match is exact, so only "INCH" counts.
    return query.exec() && query.next() && query.value(0).toString() == QLatin1String("INCH");
}

QString DesignerSheetLine(const TmcDesigner& designer, const QString& catalogueConnection)
{
    if (!designer.Sheet().Visible())
        return {};
    const TmcSheetInfo& sheet = designer.Design().SheetInfo;
    // An empty product code falls back to the label name.
    const QString product = designer.Sheet().ProductCode.isEmpty() ? sheet.LabelName : designer.Sheet().ProductCode;
    return SheetLine(sheet, product, PaperInInches(catalogueConnection, sheet.SheetCode));
}

QString SheetLineCache::Line(const TmcDesigner& designer, const QString& catalogueConnection)
{
    // The catalogue connection is not part of the key. The first call always builds the line,
    // since the empty optional differs from any sheet.
    Sheet sheet{designer.Sheet().Visible(), designer.Design().SheetInfo, designer.Sheet().ProductCode};
    if (sheet_ != sheet) {
        line_ = DesignerSheetLine(designer, catalogueConnection);
        sheet_ = std::move(sheet);
    }
    return line_;
}

QString PointerPositionText(long double x, long double y)
{
    return QStringLiteral("X: %1  Y: %2").arg(FormatNumber(static_cast<double>(x), 2),
                                             FormatNumber(static_cast<double>(y), 2));
}
