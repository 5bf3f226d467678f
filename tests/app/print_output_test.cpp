// What the print command puts on paper, read back: a sheet with every object
// kind and a merge design fed from an address book go through the print
// range, the preview and the print into a PDF; every label's symbols decode
// at 300 dpi, its texts come back from the text layer with their blanks, the
// records print in the order and number the range chose, and the same design
// prints the same pixels every time. Every linear symbology printed by a
// 300 dpi printer reads, its bars and spaces whole dots in their ratio.

#include "tests/barcode/bar_runs.h"
#include "tests/barcode/symbol_reading.h"
#include "tests/designer/every_object_label.h"
#include "tests/designer/label_run.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/logged_messages.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/scripted_print_queues.h"
#include "tests/support/shown_cell_text.h"

#include "app/preview_window.h"
#include "app/print_commands.h"
#include "app/print_output.h"
#include "barcode/barcode_preview.h"
#include "barcode/symbology_catalogue.h"
#include "designer/sheet_info.h"
#include "drawing/field_data_link.h"
#include "drawing/mc_data.h"
#include "mergedata/report_members.h"
#include "mergedata/report_renderer.h"
#include "platform/dataset_model.h"
#include "platform/progress_window.h"
#include "platform/rounding.h"
#include "platform/sql_dialect.h"

#include <QMainWindow>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int Dpi = 300;

// Runs the print command: the range dialog worked by `range`, then the
// preview, whose print button prints into the PDF `pdf`, which the save
// dialog (`saveAs`) answers. Where the PDF goes is decided here and nowhere
// else; the PDF printer's resolution is `printerDpi` (0 leaves it as it
// is). Whether the preview stayed open after its print button.
bool PrintThroughTheCommand(PrintCommands& commands, ScriptedModals& modals, ScriptedDialogs& saveAs,
                            const std::function<void(QDialog&)>& range, const QString& pdf, int printerDpi = 0)
{
    bool stayed = false;
    modals.Scripts[QStringLiteral("fmPrintRange")] = [range](QDialog& dialog) {
        range(dialog);
        dialog.accept();
    };
    modals.Scripts[QStringLiteral("fmPreview")] = [pdf, &saveAs, printerDpi, &stayed](QDialog& dialog) {
        auto& window = dynamic_cast<TfmPreview&>(dialog);
        QPrinter& printer = window.Preview().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (printerDpi > 0)
            printer.setResolution(printerDpi);
        saveAs.Answers = {pdf};
        window.show();
        window.PrintCmd();
        stayed = window.isVisible();
    };
    commands.FilePrint();
    return stayed;
}

template <typename Control>
Control& Child(QObject& parent, const char* name)
{
    auto* found = parent.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// The print range of one label.
void OneLabel(QDialog& dialog)
{
    Child<QRadioButton>(dialog, "rbLabels").setChecked(true);
    Child<QSpinBox>(dialog, "seLabels").setValue(1);
}

// A 1-D barcode of `data` over `box` (mm on the label), black on white.
TMCBarcode& AddBarcode(TmcDesigner& designer, TTypBarCode symbology, const QString& data, const QRectF& box)
{
    auto& barcode = dynamic_cast<TMCBarcode&>(designer.AttachObject(designer.CreateObject(otBarcode)));
    barcode.SetObjectBounds(box.x(), box.y(), box.width(), box.height());
    barcode.Symbology = symbology;
    barcode.SetBarcodeData(data);
    barcode.LinesColor = clBlack;
    barcode.BackgroundColor = clWhite;
    return barcode;
}

// A Code 128 over `box` (mm on the label) carrying each record's `field`,
// bars only.
TMCBarcode& AddMergedCode128(TmcDesigner& designer, const QString& field, const QRectF& box)
{
    TMCBarcode& barcode = AddBarcode(designer, bcCode128, QString(), box);
    barcode.ShowLabels = false;
    barcode.DataGubun = dgField;
    barcode.SetDataField(field);
    return barcode;
}

// The print range of records 4 to 53.
void RecordsFourToFiftyThree(QDialog& dialog)
{
    Child<QRadioButton>(dialog, "rbData").setChecked(true);
    Child<QRadioButton>(dialog, "cbRangeData").setChecked(true);
    Child<QSpinBox>(dialog, "seStartRecNo").setValue(4);
    Child<QSpinBox>(dialog, "seDataCount").setValue(53);
}

// The part of a page raster of `dpi` `box` (mm on the page) covers, with
// `margin` mm of white around it.
QImage PageArea(const QImage& page, const QRectF& box, double margin = 3, int dpi = Dpi)
{
    const double perMM = dpi / 25.4;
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

    // Prints one label through the print command to `queue`, as the
    // preview's print button hands a job to a queue, and keeps the job
    // `queues` was handed in a file: its name, or empty when none was.
    QString PrintToQueue(const QString& queue, ScriptedPrintQueues& queues)
    {
        modals.Scripts[QStringLiteral("fmPrintRange")] = [](QDialog& dialog) {
            OneLabel(dialog);
            dialog.accept();
        };
        modals.Scripts[QStringLiteral("fmPreview")] = [&queue](QDialog& dialog) {
            auto& window = dynamic_cast<TfmPreview&>(dialog);
            const auto output = ::PrintOutput::ToQueue(&window, window.Preview().Printer(), queue);
            if (output == nullptr)
                return;
            EXPECT_EQ(output->JobPrinter().resolution(), PrintQueueProvider().State(queue).DotsPerInch);
            window.Preview().SetPrinter(&output->JobPrinter());
            if (window.Preview().Print())
                output->Finish(&window);
        };
        commands.FilePrint();
        if (queues.Jobs.empty())
            return {};
        QFile job(Pdf(QStringLiteral("job.pdf")));
        if (!job.open(QIODevice::WriteOnly) || job.write(queues.Jobs.back().Pdf) != queues.Jobs.back().Pdf.size())
            return {};
        return job.fileName();
    }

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
    AddMergedCode128(designer, QStringLiteral("메모"), QRectF(4, 18, 55, 14));

    const QString pdf = Pdf(QStringLiteral("merge.pdf"));
    LoggedMessages logged;
    PrintThroughTheCommand(commands, modals, saveAs, RecordsFourToFiftyThree, pdf);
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

// A symbol printed in its object, and how it must read back.
struct PrintedSymbol {
    TTypBarCode Symbology;
    const char* Data;  // null keeps the symbology's sample
    // None: zxing reads no such symbology; its bars are measured alone.
    ZXing::BarcodeFormat Format;
    const char* Expected;
    bool Code39Extended = false;
};

// Expected texts as worked out by hand from each symbology's check rules.
const std::vector<PrintedSymbol>& EveryLinearSymbology()
{
    using F = ZXing::BarcodeFormat;
    static const std::vector<PrintedSymbol> symbols = {
        {bcEan8, nullptr, F::EAN8, "12345670"},
        {bcEan13, nullptr, F::EAN13, "9771210107001"},
        {bcCodabar, nullptr, F::Codabar, "A0123+-$/:68+A"},
        {bcCode39Standard, "QUILL-39 $/+%", F::Code39, "QUILL-39 $/+%"},
        {bcCode39Full, nullptr, F::Code39, "Kestrin", true},
        {bcCode93Standard, nullptr, F::Code93, "MORVA"},
        {bcCode93Full, nullptr, F::Code93, "Kestrin"},
        {bcCode128, nullptr, F::Code128, "Kestrin"},
        {bcABCCodabar, nullptr, F::None, ""},
        {bc25Datalogic, nullptr, F::None, ""},
        {bc25Interleaved, nullptr, F::ITF, "123456"},
        {bc25Matrix, nullptr, F::None, ""},
        {bc25Industrial, nullptr, F::None, ""},
        {bc25IATA, nullptr, F::None, ""},
        {bc25Invert, nullptr, F::None, ""},
        {bcITF, nullptr, F::ITF, "09771210107001"},
        {bcISBN, nullptr, F::EAN13, "9788956743165"},
        {bcISSN, nullptr, F::EAN13, "9771227116003"},
        {bcISMN, nullptr, F::EAN13, "9798072261023"},
        {bcUPCA, nullptr, F::UPCA, "012345678905"},
        {bcUPCE0, nullptr, F::UPCE, "01234565"},
        {bcUPCE1, nullptr, F::UPCE, "11234562"},
        {bcUPCShipping, nullptr, F::ITF, "12345678901231"},
        {bcJAN8, nullptr, F::EAN8, "49123456"},
        {bcJAN13, nullptr, F::EAN13, "4912345678904"},
        {bcMSIPlessey, "123456", F::None, ""},
        {bcPostNet, nullptr, F::None, ""},
        {bcOPC, nullptr, F::ITF, "1234567897"},
        {bcEan128, nullptr, F::Code128, "EAN 128"},
        {bc25Coop, nullptr, F::None, ""},
        {bcCode11, nullptr, F::None, ""},
        {bcPZN, nullptr, F::Code39, "-1234562"},
    };
    return symbols;
}

QString ReadLinear(const QImage& image, const PrintedSymbol& symbol)
{
    ZXing::DecodeHints hints;
    hints.setTryCode39ExtendedMode(symbol.Code39Extended);
    hints.setReturnCodabarStartEnd(true);
    const ZXing::Result result = ReadSymbol(image, symbol.Format, false, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QStringLiteral("<unread>");
}

// A symbol placed in its object, its box in mm on the page.
struct PlacedSymbol {
    const PrintedSymbol* Symbol;
    const TMCBarcode* Object;
    QRectF Box;
    ModulePattern Pattern;
};

// Page positions in dots at `dpi`, as a page laid out in them places them.
int Dots(qreal mm, int dpi)
{
    return platform::roundHalfEvenToInt(dpi * platform::roundHalfEven(static_cast<long double>(mm) * 100) / 2540.0L);
}

// The symbols of `placed` on `page`, rasterised at `dpi` from a job laid out
// in `layoutDpi`. Each reads as its data, or, when `stretched` is given,
// wherever the symbol reads there. Rasterised in the job's own dots, every
// bar and space of a symbol is a whole number of them in the exact ratio
// of its modules, from its object's left edge, unless whole dots would
// shrink a symbol of modules two dots wide or more by more than a quarter:
// that symbol spans at least three quarters of its object.
void ExpectPrintedSymbols(const QImage& page, int dpi, int layoutDpi, const std::vector<PlacedSymbol>& placed,
                          const QImage* stretched = nullptr)
{
    ASSERT_FALSE(page.isNull());
    for (const PlacedSymbol& p : placed) {
        SCOPED_TRACE(testing::Message() << SymbologyNames(true).at(p.Symbol->Symbology).toStdString() << " in "
                                        << p.Box.width() << " mm at " << dpi << " dpi");
        const QRectF& box = p.Box;
        if (p.Symbol->Format != ZXing::BarcodeFormat::None) {
            const QString expected = QString::fromLatin1(p.Symbol->Expected);
            if (stretched == nullptr || ReadLinear(PageArea(*stretched, box, 3, dpi), *p.Symbol) == expected) {
                EXPECT_EQ(ReadLinear(PageArea(page, box, 3, dpi), *p.Symbol), expected);
            }
        }
        if (dpi != layoutDpi)
            continue;
        const int left = Dots(box.left(), dpi), width = Dots(box.right(), dpi) - left;
        const int scanFrom = left - Dots(2, dpi);
        const BarRuns measured =
            MeasuredRuns(page, QPoint(scanFrom, Dots(box.center().y(), dpi)), QPoint(1, 0), width + Dots(4, dpi));
        // The object's box is centred on the symbol's: an odd width loses
        // its last dot.
        const int even = width / 2 * 2;
        const int perModule = even / p.Pattern.Length();
        if (4 * perModule * p.Pattern.Length() >= 3 * even || even < 2 * p.Pattern.Length()) {
            BarRuns expected = PatternRuns(p.Pattern, perModule);
            expected.Offset += left - scanFrom;
            EXPECT_EQ(measured, expected);
        } else {
            ASSERT_FALSE(measured.Widths.empty());
            int span = measured.Offset - (left - scanFrom);
            for (const int run : measured.Widths)
                span += run;
            EXPECT_GE(4 * span, 3 * even - 8);
            EXPECT_LE(span, width);
        }
    }
}

// Every linear symbology of the catalogue, in objects 28 and 53.6 mm wide
// (two pairs across a one-label A4 sheet), without readable text.
std::vector<PlacedSymbol> PlaceEveryLinearSymbology(TmcDesigner& designer)
{
    UseA4Sheet(designer, 1, 1, 5);
    const TmcSheetInfo& sheet = designer.Design().SheetInfo;
    const QPointF origin(sheet.LeftMargin, sheet.TopMargin);
    constexpr qreal Height = 10, Pitch = 16;
    std::vector<PlacedSymbol> placed;
    const std::vector<PrintedSymbol>& symbols = EveryLinearSymbology();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const PrintedSymbol& symbol = symbols[i];
        const QString data = QString::fromLatin1(symbol.Data != nullptr ? QByteArray(symbol.Data)
                                                                          : BarCodeRecord(symbol.Symbology).Sample);
        const qreal left = 2 + static_cast<qreal>(i % 2) * 96, top = 2 + static_cast<qreal>(i / 2) * Pitch;
        for (const QRectF box : {QRectF(left, top, 28, Height), QRectF(left + 34, top, 53.6, Height)}) {
            TMCBarcode& barcode = AddBarcode(designer, symbol.Symbology, data, box);
            barcode.ShowLabels = false;
            barcode.UpdatePicture();
            placed.push_back(
                {&symbol, &barcode, box.translated(origin), designer.BarcodePreview().eaBarCode.Drawing().Pattern});
        }
    }
    return placed;
}

// The pictures of `placed` stretched over their objects on an A4 page of a
// PDF laid out in `Dpi`: how every symbol printed before symbols were laid
// out in the printer's dots.
void PrintStretched(const std::vector<PlacedSymbol>& placed, const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(Dpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QPainter painter(&printer);
    for (const PlacedSymbol& p : placed) {
        const QPoint topLeft(Dots(p.Box.left(), Dpi), Dots(p.Box.top(), Dpi));
        const QPoint end(Dots(p.Box.right(), Dpi), Dots(p.Box.bottom(), Dpi));
        p.Object->Picture().StretchDraw(painter, QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())));
    }
}

// A PDF file's pages are laid out in 300 dots per inch and printed later on
// any printer: rasterised at 300 and 600 dpi every symbol reads, and at the
// 203 dpi of thermal label printers every symbol that read when it was
// stretched over its object (measured, those too fine for 203 dots read
// neither way: Codabar, Code 39, full ASCII Code 93, UPC shipping and PZN
// in 28 mm, ITF in both widths).
TEST_F(PrintOutput, EveryLinearSymbologyReadsFromAPdfFileAtCommonPrinterResolutions)
{
    const std::vector<PlacedSymbol> placed = PlaceEveryLinearSymbology(designer);
    const QString pdf = Pdf(QStringLiteral("linear.pdf"));
    PrintThroughTheCommand(commands, modals, saveAs, OneLabel, pdf);
    const QString stretched = Pdf(QStringLiteral("stretched.pdf"));
    PrintStretched(placed, stretched);
    ExpectPrintedSymbols(RasterisedPage(pdf, 1, 300), 300, Dpi, placed);
    ExpectPrintedSymbols(RasterisedPage(pdf, 1, 600), 600, Dpi, placed);
    const QImage stretchedAt203 = RasterisedPage(stretched, 1, 203);
    ASSERT_FALSE(stretchedAt203.isNull());
    ExpectPrintedSymbols(RasterisedPage(pdf, 1, 203), 203, Dpi, placed, &stretchedAt203);
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(messages.Texts(), QStringList());
}

// A job for a print queue is laid out in the dots the queue reports for its
// printer, and every symbol reads from it rasterised in those dots.
TEST_F(PrintOutput, EveryLinearSymbologyReadsFromAQueueJobInTheQueuesDots)
{
    const std::vector<PlacedSymbol> placed = PlaceEveryLinearSymbology(designer);
    for (const int dpi : {203, 300}) {
        SCOPED_TRACE(testing::Message() << "queue of " << dpi << " dpi");
        ScriptedPrintQueues queues;
        queues.States[QStringLiteral("Label")] = {true, true, false, {}, {}, dpi};
        const QString job = PrintToQueue(QStringLiteral("Label"), queues);
        ASSERT_FALSE(job.isEmpty());
        ExpectPrintedSymbols(RasterisedPage(job, 1, dpi), dpi, dpi, placed);
    }
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(messages.Texts(), QStringList());
}

// The readable text under a symbol that whole dots make narrower than its
// object stands within the symbol's bars, centred over them as on screen,
// never cut at the object's edge nor over the stop bars.
TEST_F(PrintOutput, ReadableTextStaysWithinANarrowedSymbol)
{
    struct Case {
        TTypBarCode symbology;
        const char* data;  // null keeps the symbology's sample
        qreal width, height;
    };
    const Case cases[] = {
        {bcCode128, "QM-2026-0001", 28, 15},
        {bcEan128, "QM-2026-0001", 28, 15},
        {bcCodabar, nullptr, 28, 15},
        {bcCode39Standard, "QUILL-39 $/+%", 53.6, 15},
    };
    UseA4Sheet(designer, 1, 1, 5);
    const TmcSheetInfo& sheet = designer.Design().SheetInfo;
    struct Printed {
        const Case* c;
        QRectF box;
        QString text;
        ModulePattern pattern;
    };
    std::vector<Printed> printed;
    for (const Case& c : cases) {
        const QString data = QString::fromLatin1(c.data != nullptr ? QByteArray(c.data) : BarCodeRecord(c.symbology).Sample);
        const QRectF box(10, 2 + static_cast<qreal>(printed.size()) * 25, c.width, c.height);
        TMCBarcode& barcode = AddBarcode(designer, c.symbology, data, box);
        barcode.ShowLabels = true;
        barcode.UpdatePicture();
        const BarcodeDrawing drawing = designer.BarcodePreview().eaBarCode.Drawing();
        printed.push_back({&c, box.translated(sheet.LeftMargin, sheet.TopMargin), drawing.Text, drawing.Pattern});
    }
    const QString pdf = Pdf(QStringLiteral("captions.pdf"));
    PrintThroughTheCommand(commands, modals, saveAs, OneLabel, pdf);
    const QImage page = RasterisedPage(pdf, 1, Dpi);
    ASSERT_FALSE(page.isNull());
    const QList<PdfWord> words = PdfWords(pdf, 1);
    for (const Printed& p : printed) {
        SCOPED_TRACE(SymbologyNames(true).at(p.c->symbology).toStdString());
        // The bars, across the symbol's upper half.
        const int left = Dots(p.box.left(), Dpi), scanFrom = left - Dots(2, Dpi);
        const BarRuns bars = MeasuredRuns(page, QPoint(scanFrom, Dots(p.box.top() + 2, Dpi)), QPoint(1, 0),
                                          Dots(p.box.width() + 4, Dpi));
        ASSERT_FALSE(bars.Widths.empty());
        int span = 0;
        for (const int run : bars.Widths)
            span += run;
        const double mmPerDot = 25.4 / Dpi;
        const double barsLeft = (scanFrom + bars.Offset) * mmPerDot, barsRight = barsLeft + span * mmPerDot;
        ASSERT_LT(barsRight - barsLeft, p.box.width() * 0.99) << "the symbol is narrower than its object";

        // The words of the text under it.
        QRectF text;
        QString shown;
        for (const PdfWord& word : words) {
            if (p.box.contains(word.Box.center())) {
                text = text.united(word.Box);
                shown += word.Text;
            }
        }
        EXPECT_EQ(shown, QString(p.text).remove(QLatin1Char(' '))) << "every word, and no blank read back as U+0001";
        EXPECT_GE(text.left(), barsLeft - 0.1);
        EXPECT_LE(text.right(), barsRight + 0.1);
        // Centred between the modules the text stands between, as on screen.
        const ModulePattern& pattern = p.pattern;
        const int firstBar = static_cast<int>(pattern.Modules.indexOf('1'));
        const int lastBar = static_cast<int>(pattern.Modules.lastIndexOf('1'));
        const double module = (barsRight - barsLeft) / (lastBar - firstBar + 1);
        const double centre = barsLeft + ((pattern.P(1) - 1 + pattern.P(2)) / 2.0 - firstBar) * module;
        EXPECT_NEAR(text.center().x(), centre, 0.3);
    }
    EXPECT_EQ(messages.Texts(), QStringList());
}

// A symbol with more modules than its object has of the job's dots cannot
// read: the job is refused before its file is asked for, an error box names
// the symbol, and the preview stays open, as a maze too fine for its paper
// is refused first. The same symbol in a wider object, or on a printer of
// finer dots, prints; so does one with exactly as many dots as modules, an
// odd number of them, one dot a module, and it reads back.
TEST_F(PrintOutput, ASymbolTooLongForItsObjectIsRefusedBeforeTheFileIsAsked)
{
    // 376, 255 and 244 modules.
    const QString longData = QStringLiteral("Label designer ABCDEFGHIJKLMNOP");
    const QString oddData = QStringLiteral("Label designer ABCDE");
    const QString mediumData = QStringLiteral("Label designer ABCD");
    const QString refusedAt = QStringLiteral("바코드가 너비에 비해 너무 길어서 이 프린터(%1 dpi)로는 읽을 수 있게 인쇄할 수 "
                                             "없습니다. 인쇄하지 않았습니다.\n");
    const QString advice = QStringLiteral("\n바코드의 너비를 늘리거나 해상도가 높은 프린터를 고르십시오.");
    // 21.59 mm from 2 mm past the sheet's margin of 5 mm: 255 dots at 300 dpi.
    constexpr qreal OneDotAModule = 21.59;
    const struct {
        const char* what;
        int printerDpi;
        QString data;
        qreal width;
        QString error;
    } cases[] = {
        {"376 modules in 28 mm", 300, longData, 28,
         refusedAt.arg(300) + QStringLiteral("Code 128 바코드 'Label designer ABCDEFGHIJKLMNOP' (모듈 376개, 폭 330점)") + advice},
        {"376 modules in 53.6 mm", 300, longData, 53.6, {}},
        {"244 modules in 28 mm on a 203 dpi printer", 203, mediumData, 28,
         refusedAt.arg(203) + QStringLiteral("Code 128 바코드 'Label designer ABCD' (모듈 244개, 폭 224점)") + advice},
        {"244 modules in 28 mm", 300, mediumData, 28, {}},
        {"255 modules in 255 dots", 300, oddData, OneDotAModule, {}},
        {"255 modules in 254 dots", 300, oddData, OneDotAModule - 0.08,
         refusedAt.arg(300) + QStringLiteral("Code 128 바코드 'Label designer ABCDE' (모듈 255개, 폭 254점)") + advice},
    };
    UseA4Sheet(designer, 1, 1, 5);
    const QString pdf = Pdf(QStringLiteral("too-long.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        designer.DeleteAllObjects();
        AddBarcode(designer, bcEan13, QStringLiteral("9771210107001"), QRectF(2, 2, 40, 15)).UpdatePicture();
        TMCBarcode& tested = AddBarcode(designer, bcCode128, c.data, QRectF(2, 20, c.width, 15));
        tested.ShowLabels = false;
        tested.UpdatePicture();
        const ModulePattern pattern = designer.BarcodePreview().eaBarCode.Drawing().Pattern;
        messages.Shown.clear();
        saveAs.Shown.clear();
        QFile::remove(pdf);
        const bool stayed = PrintThroughTheCommand(commands, modals, saveAs, OneLabel, pdf, c.printerDpi);
        EXPECT_EQ(messages.Texts(), c.error.isEmpty() ? QStringList() : QStringList{c.error});
        EXPECT_EQ(saveAs.Shown, c.error.isEmpty() ? QStringList{"PdfSaveDialog"} : QStringList()) << "no file asked for";
        EXPECT_EQ(stayed, !c.error.isEmpty()) << "a refused job leaves the preview open";
        EXPECT_EQ(QFile::exists(pdf), c.error.isEmpty());
        if (c.data == oddData && c.error.isEmpty()) {
            const QRectF box(7, 25, c.width, 15);
            ASSERT_EQ(Dots(box.right(), Dpi) - Dots(box.left(), Dpi), pattern.Length());
            const QImage page = RasterisedPage(pdf, 1, Dpi);
            const PrintedSymbol symbol{bcCode128, nullptr, ZXing::BarcodeFormat::Code128, "Label designer ABCDE"};
            EXPECT_EQ(ReadLinear(PageArea(page, box), symbol), oddData);
            const int left = Dots(box.left(), Dpi), scanFrom = left - Dots(2, Dpi);
            BarRuns expected = PatternRuns(pattern, 1);
            expected.Offset += left - scanFrom;
            EXPECT_EQ(MeasuredRuns(page, QPoint(scanFrom, Dots(box.center().y(), Dpi)), QPoint(1, 0),
                                   pattern.Length() + Dots(4, Dpi)),
                      expected)
                << "every bar and space whole dots, one a module";
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("too-long.pdf")),
              QStringList())
        << "no half-made file is left";
}

// A merge Code 128 is checked with every value the records of the run give
// it before the file is asked for: one member's code too long for its
// object refuses the job and is named, wherever in the run that member
// prints; a member outside the run's range refuses nothing. The canvas
// shows the member it showed before, whatever became of the job.
TEST_F(PrintOutput, AMergedSymbolTooLongForOneRecordIsRefusedBeforeTheFileIsAsked)
{
    const struct {
        const char* what;
        int longAt;  // the member whose code is too long; 0: none
        bool refused;
    } cases[] = {
        {"no member's code too long", 0, false},
        {"the range's first member's", 4, true},
        {"the range's last member's, on its third page", 53, true},
        {"a member's past the range", 54, false},
    };
    // About 110 modules, and 530 against the object's 354 dots.
    const auto code = [](int member, int longAt) {
        return member == longAt ? QStringLiteral("QM-2026-LONG-CODE-ABCDEFGHIJKLMNOPQRSTUV-%1").arg(member, 4, 10, QLatin1Char('0'))
                                : QStringLiteral("QM-%1").arg(member, 4, 10, QLatin1Char('0'));
    };
    UseA4Sheet(designer, 3, 8, 10);
    commands.DataOpen = [] { return true; };
    const QString pdf = Pdf(QStringLiteral("merged.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList rows;
        for (int member = 1; member <= 60; ++member)
            rows << QStringLiteral("('%1')").arg(code(member, c.longAt));
        MemoryMemberTable table(QStringLiteral("merged-symbols-test"), QStringLiteral("메모 TEXT"), rows.join(u','));
        table.Members.Open();
        DataSetCursor cursor(table.Members);
        TDataSource source;
        source.SetDataSet(&table.Members);
        designer.SetDataSource(&source);
        designer.Design().DataSet = &cursor;
        const TMCBarcode& barcode = AddMergedCode128(designer, QStringLiteral("메모"), QRectF(4, 18, 30, 14));
        messages.Shown.clear();
        saveAs.Shown.clear();
        QFile::remove(pdf);

        const bool stayed = PrintThroughTheCommand(commands, modals, saveAs, RecordsFourToFiftyThree, pdf);
        const QStringList told = messages.Texts();
        if (c.refused) {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("바코드가 너비에 비해 너무 길어서 이 프린터(300 dpi)로는")))
                << told[0].toStdString();
            EXPECT_TRUE(told[0].contains(QStringLiteral("'%1'").arg(code(c.longAt, c.longAt)))) << told[0].toStdString();
        } else {
            EXPECT_EQ(told, QStringList());
        }
        EXPECT_EQ(saveAs.Shown, c.refused ? QStringList() : QStringList{"PdfSaveDialog"}) << "no file asked for";
        EXPECT_EQ(stayed, c.refused) << "a refused job leaves the preview open";
        EXPECT_EQ(QFile::exists(pdf), !c.refused);
        EXPECT_EQ(barcode.BarcodeData(), code(1, c.longAt)) << "the canvas shows the record it showed";
        designer.DeleteAllObjects();
        designer.Design().DataSet = nullptr;
        designer.SetDataSource(nullptr);
    }
}

// Numbers of the data file's number types and yes/no values, merged into
// text and into Code 128 symbols and listed in the data list report, print
// as the data window shows them: never in exponent form, never "true".
TEST_F(PrintOutput, MergedNumbersAndYesNoPrintAsTheDataWindowShowsThem)
{
    const QString connection = QStringLiteral("merged-values-test");
    const QList<double> values = {1000000, 20000000, 3500000, 0.5, 0.000001, -2, 1234567.89};
    const QStringList fields = {QStringLiteral("실수"), QStringLiteral("통화"), QStringLiteral("정수"),
                                QStringLiteral("회원")};
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(folder.filePath(QStringLiteral("numbers.mdb")));
        ASSERT_TRUE(database.open());
        // The columns a data file's field types make.
        QStringList columns{platform::ColumnDefinition({QStringLiteral("선택"), QStringLiteral("LOGICAL")}),
                            platform::AutoNumberKeyDefinition(QStringLiteral("구성원일련번호")),
                            platform::ColumnDefinition({QStringLiteral("그룹일련번호"), QStringLiteral("LONG")})};
        const char* const types[] = {"DOUBLE", "CURRENCY", "LONG", "LOGICAL"};
        for (int i = 0; i < fields.size(); ++i)
            columns << platform::ColumnDefinition({fields[i], QString::fromLatin1(types[i])});
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE 구성원 (%1)").arg(columns.join(u','))));
        for (int row = 0; row < values.size(); ++row) {
            query.prepare(QStringLiteral("INSERT INTO 구성원 VALUES (0, NULL, 1, ?, ?, ?, ?)"));
            query.addBindValue(values[row]);
            query.addBindValue(values[row]);
            query.addBindValue(qRound64(values[row]));
            query.addBindValue(row % 2 == 0);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
    }
    platform::DataSet members;
    members.SetConnection(connection);
    members.SetTableName(QStringLiteral("구성원"));
    members.Open();
    ASSERT_EQ(members.RecordCount(), values.size());

    // What the data window's grid shows, record by record.
    QList<platform::DataSetColumn> gridColumns;
    for (const QString& field : fields)
        gridColumns.append({field, field});
    QList<QStringList> shown;
    {
        platform::DataSetModel model(members, gridColumns);
        QTableView grid;
        model.BindView(grid);
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < model.columnCount(); ++column)
                texts << ShownCellText(grid, model.index(row, column));
            shown << texts;
        }
    }
    EXPECT_EQ(shown.first(), (QStringList{"1000000", "1000000", "1000000", "예"}));
    EXPECT_EQ(shown[4], (QStringList{"0.000001", "0.000001", "0", "예"}));
    EXPECT_EQ(shown[5], (QStringList{"-2", "-2", "-2", "아니오"}));

    // One label a record: the four fields as text, the real and the
    // currency field as Code 128.
    DataSetCursor cursor(members);
    TDataSource source;
    source.SetDataSet(&members);
    designer.SetDataSource(&source);
    designer.Design().DataSet = &cursor;
    commands.DataOpen = [] { return true; };
    UseOneLabelSheet(designer);
    for (int i = 0; i < fields.size(); ++i) {
        auto& field = dynamic_cast<TMCData&>(designer.AttachObject(designer.CreateObject(otData)));
        field.SetObjectBounds(2, 2 + 8 * i, 80, 7);
        field.SetDataField(fields[i]);
    }
    const QRectF symbolBoxes[] = {{4, 50, 80, 25}, {4, 90, 80, 25}};
    for (int i = 0; i < 2; ++i)
        AddMergedCode128(designer, fields[i], symbolBoxes[i]);
    const QString labels = Pdf(QStringLiteral("labels.pdf"));
    PrintThroughTheCommand(
        commands, modals, saveAs,
        [](QDialog& dialog) {
            Child<QRadioButton>(dialog, "rbData").setChecked(true);
            Child<QRadioButton>(dialog, "cbAllData").setChecked(true);
        },
        labels);
    const QStringList pages = PdfText(labels).split(u'\f');
    ASSERT_EQ(pages.size(), values.size() + 1) << "a page a record";
    const double margin = designer.Design().SheetInfo.LeftMargin;
    for (int row = 0; row < values.size(); ++row) {
        SCOPED_TRACE(values[row]);
        QStringList printed = pages[row].split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : printed)
            line = line.trimmed();
        EXPECT_EQ(printed, shown[row]);
        const QImage raster = RasterisedPage(labels, row + 1, Dpi);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Decoded(PageArea(raster, symbolBoxes[i].translated(margin, margin)), ZXing::BarcodeFormat::Code128),
                      shown[row][i]);
    }
    designer.Design().DataSet = nullptr;
    designer.DeleteAllObjects();

    // The data list report, its yes/no column narrower than "아니오".
    class Silent : public ProgressWindow {
        void ShowStep(int, int, int) override {}
        void SetProgress(int, int) override {}
        bool Pump() override { return false; }
    } progress;
    ReportMembers records(connection);
    records.Open(MemberRange::All, 0, QString());
    TmcPreviewInfo settings;
    settings.HeaderVisible = false;
    settings.FooterVisible = false;
    TmcReportColumns columns;
    for (const QString& field : fields)
        columns.push_back(NewReportColumn(field));
    columns.back().ColumnWidth = 5;
    TmcPreview report;
    ASSERT_TRUE(RenderDataReport(report, settings, columns, fields, records, false, progress));
    const QString list = Pdf(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(list);
    report.SetPrinter(&printer);
    ASSERT_TRUE(report.Print());
    QStringList expected = fields;
    for (const QStringList& texts : shown)
        expected << texts;
    EXPECT_EQ(PdfText(list, true).simplified().split(u' '), expected);

    members.Close();
    records.Table().Close();
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace
