// What the print command puts on paper, read back: a sheet with every object
// kind and a merge design fed from an address book go through the print
// range, the preview and the print into a PDF; every label's symbols decode
// at 300 dpi, its texts come back from the text layer with their blanks, the
// records print in the order and number the range chose, and the same design
// prints the same pixels every time.

#include "tests/barcode/symbol_reading.h"
#include "tests/designer/every_object_label.h"
#include "tests/designer/label_run.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/logged_messages.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/preview_window.h"
#include "app/print_commands.h"
#include "designer/sheet_info.h"
#include "drawing/field_data_link.h"
#include "drawing/mc_data.h"

#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Dpi = 300;

// Runs the print command: the range dialog worked by `range`, then the
// preview, whose print button prints into the PDF `pdf`, which the save
// dialog (`saveAs`) answers. Where the PDF goes is decided here and nowhere
// else.
void PrintThroughTheCommand(PrintCommands& commands, ScriptedModals& modals, ScriptedDialogs& saveAs,
                            const std::function<void(QDialog&)>& range, const QString& pdf)
{
    modals.Scripts[QStringLiteral("fmPrintRange")] = [range](QDialog& dialog) {
        range(dialog);
        dialog.accept();
    };
    modals.Scripts[QStringLiteral("fmPreview")] = [pdf, &saveAs](QDialog& dialog) {
        auto& window = dynamic_cast<TfmPreview&>(dialog);
        QPrinter& printer = window.Preview().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        saveAs.Answers = {pdf};
        window.PrintCmd();
    };
    commands.FilePrint();
}

template <typename Control>
Control& Child(QObject& parent, const char* name)
{
    auto* found = parent.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// The part of a page raster `box` (mm on the page) covers, with `margin` mm
// of white around it.
QImage PageArea(const QImage& page, const QRectF& box, double margin = 3)
{
    const double perMM = Dpi / 25.4;
    const QRect area(qRound((box.x() - margin) * perMM), qRound((box.y() - margin) * perMM),
                     qRound((box.width() + 2 * margin) * perMM), qRound((box.height() + 2 * margin) * perMM));
    return page.copy(area);
}

QString Decoded(const QImage& image, ZXing::BarcodeFormat format)
{
    const ZXing::Result result = ReadSymbol(image, format, format == ZXing::BarcodeFormat::MaxiCode);
    return result.isValid() ? QString::fromStdString(result.text()) : QStringLiteral("<unread>");
}

class PrintOutput : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
        commands.ShowError = [this](const QString& caption, const QString& text) { errors << caption + text; };
        commands.Settings.PreviewFirstPageOnly = false;
        commands.Settings.PrintCutLines = false;
    }

    QString Pdf(const QString& name) const { return folder.filePath(name); }

    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDialogs saveAs;
    QTemporaryDir folder;
    TmcDesigner designer;
    QMainWindow main;
    PrintCommands commands{designer, main, [] { return QStringLiteral("labels.dgn"); }};
    QStringList errors;
};

// Two labels of every object kind, printed three times by label count.
TEST_F(PrintOutput, EveryObjectKindPrintsReadablyAndAlike)
{
    UseTwoLabelSheet(designer);
    const EveryObjectLabel label = AddEveryObjectKind(designer);
    const TmcSheetInfo& sheet = designer.Design().SheetInfo;
    LoggedMessages logged;
    QList<QImage> prints;
    for (int run = 0; run < 3; ++run) {
        const QString pdf = Pdf(QStringLiteral("every%1.pdf").arg(run));
        PrintThroughTheCommand(
            commands, modals, saveAs,
            [](QDialog& dialog) {
                Child<QRadioButton>(dialog, "rbLabels").setChecked(true);
                Child<QSpinBox>(dialog, "seLabels").setValue(2);
            },
            pdf);
        QImage page = RasterisedPage(pdf, 1, Dpi);
        ASSERT_FALSE(page.isNull());
        if (run == 0) {
            SCOPED_TRACE("symbols");
            for (int cell = 0; cell < 2; ++cell) {
                const QPointF origin(sheet.LeftMargin, sheet.TopMargin + cell * LabelCellHeight(sheet));
                for (const ExpectedSymbol& symbol : label.Symbols)
                    EXPECT_EQ(Decoded(PageArea(page, symbol.Box.translated(origin)), symbol.Format), symbol.Data)
                        << "label " << cell + 1 << ", " << ZXing::ToString(symbol.Format);
            }
            const QString text = PdfText(pdf);
            for (const QString& expected : label.Texts)
                EXPECT_EQ(text.count(expected), 2) << expected.toStdString();
            EXPECT_EQ(text.count(QStringLiteral("No. ")), 2);
            EXPECT_FALSE(text.contains(QChar(1)));
        }
        // The serial and date text may differ from run to run.
        QPainter painter(&page);
        for (int cell = 0; cell < 2; ++cell) {
            const QRectF box = label.SerialBox.translated(sheet.LeftMargin, sheet.TopMargin + cell * LabelCellHeight(sheet));
            const double perMM = Dpi / 25.4;
            painter.fillRect(QRectF(box.topLeft() * perMM, box.size() * perMM), Qt::white);
        }
        painter.end();
        prints << page;
    }
    EXPECT_TRUE(prints[0] == prints[1]) << "the second print differs";
    EXPECT_TRUE(prints[0] == prints[2]) << "the third print differs";
    EXPECT_EQ(logged.Messages().filter(QStringLiteral("QPicture")), QStringList());
    EXPECT_EQ(errors, QStringList());
}

// A merge design (three text fields and a Code 128 of a field) printed by
// data records from an address book of sixty members: the range picks
// records 4 to 53, and every label carries its own member, in record order.
TEST_F(PrintOutput, MergeLabelsCarryEachMemberInRecordOrder)
{
    AddressBookCopy book(QStringLiteral("print-output-test"));
    {
        QSqlDatabase database = QSqlDatabase::database(QStringLiteral("print-output-test"));
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM 구성원")));
        for (int n = 1; n <= 60; ++n) {
            query.prepare(QStringLiteral("INSERT INTO 구성원 (그룹일련번호, 이름, 주소, 상세주소, 메모) "
                                         "VALUES (1, ?, ?, ?, ?)"));
            query.addBindValue(QStringLiteral("회원 %1 귀하").arg(n, 2, 10, QLatin1Char('0')));
            query.addBindValue(QStringLiteral("서울 중구 세종대로 %1").arg(100 + n));
            query.addBindValue(QStringLiteral("%1동 %2호").arg(n % 7 + 1).arg(200 + n));
            query.addBindValue(QStringLiteral("QM-2026-%1").arg(n, 4, 10, QLatin1Char('0')));
            ASSERT_TRUE(query.exec());
        }
    }
    platform::DataSet members;
    members.SetConnection(QStringLiteral("print-output-test"));
    members.SetTableName(QStringLiteral("구성원"));
    members.Open();
    DataSetCursor cursor(members);
    TDataSource source;
    source.SetDataSet(&members);
    designer.SetDataSource(&source);
    designer.Design().DataSet = &cursor;
    commands.DataOpen = [] { return true; };

    UseA4Sheet(designer, 3, 8, 10);
    const TmcSheetInfo& sheet = designer.Design().SheetInfo;
    const char* const fields[] = {"이름", "주소", "상세주소"};
    for (int i = 0; i < 3; ++i) {
        auto& field = dynamic_cast<TMCData&>(designer.AttachObject(designer.CreateObject(otData)));
        field.SetObjectBounds(2, 2 + 5 * i, 58, 5);
        field.SetDataField(QString::fromUtf8(fields[i]));
    }
    auto& barcode = dynamic_cast<TMCBarcode&>(designer.AttachObject(designer.CreateObject(otBarcode)));
    barcode.SetObjectBounds(4, 18, 55, 14);
    barcode.Symbology = bcCode128;
    barcode.LinesColor = clBlack;
    barcode.BackgroundColor = clWhite;
    barcode.ShowLabels = false;
    barcode.DataGubun = dgField;
    barcode.SetDataField(QStringLiteral("메모"));

    const QString pdf = Pdf(QStringLiteral("merge.pdf"));
    LoggedMessages logged;
    PrintThroughTheCommand(
        commands, modals, saveAs,
        [](QDialog& dialog) {
            Child<QRadioButton>(dialog, "rbData").setChecked(true);
            Child<QRadioButton>(dialog, "cbRangeData").setChecked(true);
            Child<QSpinBox>(dialog, "seStartRecNo").setValue(4);
            Child<QSpinBox>(dialog, "seDataCount").setValue(53);
        },
        pdf);
    EXPECT_EQ(designer.Design().PrintUnit, TPrintUnit::DataRecords);

    QStringList printedCodes;
    const double width = LabelCellWidth(sheet), height = LabelCellHeight(sheet);
    for (int page = 1; page <= 3; ++page) {
        const QImage raster = RasterisedPage(pdf, page, Dpi);
        ASSERT_FALSE(raster.isNull()) << page;
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 3; ++col) {
                const QRectF cell(10 + col * width, 10 + row * height, width, height);
                const QString code = Decoded(PageArea(raster, cell, 0), ZXing::BarcodeFormat::Code128);
                if (code != QStringLiteral("<unread>"))
                    printedCodes << code;
            }
    }
    QStringList expectedCodes;
    for (int n = 4; n <= 53; ++n)
        expectedCodes << QStringLiteral("QM-2026-%1").arg(n, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(printedCodes, expectedCodes);

    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(u'\f'), 3) << "three pages";
    for (int n = 1; n <= 60; ++n) {
        const bool chosen = n >= 4 && n <= 53;
        const QString name = QStringLiteral("회원 %1 귀하").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(text.contains(name), chosen) << name.toStdString();
        if (chosen) {
            EXPECT_TRUE(text.contains(QStringLiteral("서울 중구 세종대로 %1").arg(100 + n))) << n;
            EXPECT_TRUE(text.contains(QStringLiteral("%1동 %2호").arg(n % 7 + 1).arg(200 + n))) << n;
        }
    }
    EXPECT_EQ(logged.Messages().filter(QStringLiteral("QPicture")), QStringList());
    EXPECT_EQ(errors, QStringList());
    designer.Design().DataSet = nullptr;
    designer.DeleteAllObjects();
    members.Close();
}

}  // namespace
