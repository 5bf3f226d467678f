#pragma once

#include "designer/mc_designer.h"
#include "designer/record_cursor.h"
#include "drawing/mc_preview.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"
#include "platform/dataset.h"
#include "tests/support/pdf_pages.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <stdexcept>

// A portrait A4 sheet of two rows by eight columns, shown, for print runs.
inline void UseTwoByEightSheet(TmcDesigner& designer)
{
    TmcSheetInfo& sheet = designer.Design().SheetInfo;
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;
    sheet.LabelCols = 8;
    designer.Sheet().SetVisible(true);
    designer.SetLandscape(0);
}

// The texts recorded on every page of a preview, in order.
inline QStringList PrintedTexts(TmcPreview& preview)
{
    QStringList texts;
    for (int n = 1; n <= preview.PageCount(); ++n)
        for (const auto& object : preview.GetPage(n).Objects())
            if (const auto* text = dynamic_cast<const TmcTextObject*>(object.get()))
                texts << text->Text;
    return texts;
}

// Page generation steps through the records of the data set.
class DataSetCursor : public TmcRecordCursor {
public:
    explicit DataSetCursor(platform::DataSet& data) : data_(data) {}
    bool IsOpen() const override { return data_.Active(); }
    int RecordCount() const override { return data_.RecordCount(); }
    int RecordNumber() const override { return data_.RecNo() + 1; }
    void First() override { data_.First(); }
    void Next() override { data_.Next(); }
    void MoveTo(int number) override { data_.SetRecNo(number - 1); }

private:
    platform::DataSet& data_;
};

// A member table 구성원 in a database in memory, on a connection of its own,
// for runs by data records. The data set starts closed.
class MemoryMemberTable {
public:
    // `columns` declares the columns, `rows` lists the records as SQL
    // values: "(1, 'a'), (2, 'b')".
    MemoryMemberTable(const QString& connection, const QString& columns, const QString& rows)
        : connection_(connection)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        QSqlQuery query(database);
        if (!database.open() || !query.exec(QStringLiteral("CREATE TABLE 구성원 (%1)").arg(columns)) ||
            !query.exec(QStringLiteral("INSERT INTO 구성원 VALUES %1").arg(rows)))
            throw std::runtime_error("cannot make the member table");
        Members.SetConnection(connection);
        Members.SetTableName(QStringLiteral("구성원"));
    }
    ~MemoryMemberTable()
    {
        Members.Close();
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    MemoryMemberTable(const MemoryMemberTable&) = delete;
    MemoryMemberTable& operator=(const MemoryMemberTable&) = delete;

    platform::DataSet Members;

private:
    QString connection_;
};

// A portrait A4 sheet of `across` by `down` labels with no gaps inside
// margins of `margin` mm, shown.
inline void UseA4Sheet(TmcDesigner& designer, int across, int down, long double margin)
{
    TmcSheetInfo& sheet = designer.Design().SheetInfo;
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = across;
    sheet.LabelCols = down;
    sheet.LeftMargin = sheet.TopMargin = sheet.RightMargin = sheet.BottomMargin = margin;
    sheet.DistRows = sheet.DistCols = 0;
    designer.Sheet().SetVisible(true);
    designer.SetLandscape(0);
}

// A portrait A4 sheet holding one label inside 10 mm margins, shown.
inline void UseOneLabelSheet(TmcDesigner& designer)
{
    UseA4Sheet(designer, 1, 1, 10);
}

// The design's first label as a printer of 300 dots per inch draws it,
// without header or footer, on paper of 110 x 60 mm.
inline QImage FirstLabelAt300Dpi(TmcDesigner& designer)
{
    TmcPreview preview;
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 1;
    designer.GeneratePages(preview, false, true, false);
    constexpr int dpi = 300;
    QImage image(dpi * 110 * 10 / 254, dpi * 60 * 10 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PageDevice device(painter, dpi);
    preview.DrawPage(device, preview.GetPage(1), false);
    return image;
}

// One copy of the design printed without header or footer into a PDF
// (`pdf`, "a.pdf") at `dpi`, its first page rasterised at 96 dpi; a null
// image when printing fails.
inline QImage PrintedLabelPage(TmcDesigner& designer, const QString& pdf, int dpi)
{
    TmcPreview preview;
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    designer.Design().PrintUnit = TPrintUnit::Labels;
    designer.Design().LabelCount = 1;
    designer.GeneratePages(preview, false, false, false);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(dpi);
    printer.setOutputFileName(pdf);
    preview.SetPrinter(&printer);
    return preview.Print() ? RasterisedFirstPage(pdf) : QImage();
}
