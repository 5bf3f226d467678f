// The data list report rendered into a preview engine: where the header
// row, the rows and the lines land on the recorded pages.

#include "mergedata/report_renderer.h"

#include "drawing/mc_canvas.h"
#include "drawing/mc_preview.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"
#include "platform/progress_window.h"
#include "tests/support/pdf_pages.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records of 이름 and 주소 values held in memory.
class ListRecords : public ReportRecords {
public:
    explicit ListRecords(int count, const QString& address = QStringLiteral("별빛시"))
    {
        for (int i = 1; i <= count; ++i)
            rows.push_back({{QStringLiteral("이름"), QStringLiteral("회원%1").arg(i, 3, 10, QLatin1Char('0'))},
                            {QStringLiteral("주소"), address}});
    }
    bool IsOpen() const override { return true; }
    int RecordCount() const override { return static_cast<int>(rows.size()); }
    int RecordNumber() const override { return position + 1; }
    void First() override { position = 0; }
    void Next() override { ++position; }
    void MoveTo(int number) override { position = number - 1; }
    QString FieldText(const QString& field) const override { return rows.at(position).value(field); }

    std::vector<QHash<QString, QString>> rows;
    int position = 0;
};

// Records what the progress window would show; asks to stop at a record.
class ScriptedProgress : public ProgressWindow {
public:
    void ShowStep(int page, int record, int total) override { steps.push_back({page, record, total}); }
    void SetProgress(int, int) override {}
    bool Pump() override { return stopAt > 0 && static_cast<int>(steps.size()) >= stopAt; }

    struct Step {
        int page, record, total;
    };
    std::vector<Step> steps;
    int stopAt = 0;
};

double MM(std::int32_t hundredths)
{
    return hundredths / 100.0;
}

class ReportRendering : public testing::Test {
protected:
    ReportRendering()
    {
        settings.HeaderVisible = false;
        preview.Now = [] { return QDateTime(QDate(2026, 12, 15), QTime(9, 30)); };
    }

    bool render(ReportRecords& records, bool firstPageOnly = false)
    {
        return RenderDataReport(preview, settings, columns, fields, records, firstPageOnly, progress);
    }
    std::vector<const TmcTextBoxObject*> boxes(int page)
    {
        std::vector<const TmcTextBoxObject*> found;
        for (const auto& object : preview.GetPage(page).Objects())
            if (const auto* box = dynamic_cast<const TmcTextBoxObject*>(object.get()))
                found.push_back(box);
        return found;
    }
    std::vector<const TmcLineObject*> lines(int page)
    {
        std::vector<const TmcLineObject*> found;
        for (const auto& object : preview.GetPage(page).Objects())
            if (const auto* line = dynamic_cast<const TmcLineObject*>(object.get()))
                found.push_back(line);
        return found;
    }
    // The height of "H" in a font on the preview's canvas.
    double heightOfH(const TFont& font)
    {
        preview.Canvas().Font = font;
        return static_cast<double>(preview.Canvas().TextHeight(QStringLiteral("H")).MM);
    }
    // Every text recorded, in order, over all pages.
    QStringList texts()
    {
        QStringList all;
        for (int page = 1; page <= preview.PageCount(); ++page)
            for (const TmcTextBoxObject* box : boxes(page))
                all << box->Text;
        return all;
    }

    TmcPreview preview;
    TmcPreviewInfo settings;
    TmcReportColumns columns;
    QStringList fields{QStringLiteral("이름"), QStringLiteral("주소"), QStringLiteral("전화")};
    ScriptedProgress progress;
};

// Three columns 100 mm wide with 3 mm between them on A4 portrait with
// margins of 15 mm: the right limit is 195, so the second is cut there and
// the third never shows, in the header row and in every record.
TEST_F(ReportRendering, ColumnsStopAtTheRightLimit)
{
    for (const char* field : {"이름", "주소", "전화"}) {
        columns.push_back(NewReportColumn(QString::fromUtf8(field)));
        columns.back().ColumnWidth = 100;
    }
    ListRecords records(3);
    EXPECT_TRUE(render(records));
    ASSERT_EQ(preview.PageCount(), 1);
    const auto drawn = boxes(1);
    ASSERT_EQ(drawn.size(), 2u * 4u) << "two boxes in the header row and in each of three records";
    for (std::size_t row = 0; row < 4; ++row) {
        const TmcTextBoxObject& first = *drawn[2 * row];
        const TmcTextBoxObject& second = *drawn[2 * row + 1];
        EXPECT_EQ(first.Left, 1500);
        EXPECT_EQ(first.Right, 11500);
        EXPECT_EQ(second.Left, 11800);
        EXPECT_EQ(second.Right, 19500);
        EXPECT_EQ(first.Top, second.Top);
    }
    EXPECT_EQ(drawn[0]->Text, QStringLiteral("이름"));
    EXPECT_EQ(drawn[1]->Text, QStringLiteral("주소"));
    EXPECT_EQ(drawn[2]->Text, QStringLiteral("회원001"));
    EXPECT_EQ(drawn[3]->Text, QStringLiteral("별빛시"));

    // The rule under the header row: pen width 2, from margin to limit.
    const auto ruled = lines(1);
    ASSERT_FALSE(ruled.empty());
    const double hh = heightOfH(settings.ColumnHeaderFont);
    EXPECT_EQ(ruled[0]->Pen.Width, 2);
    EXPECT_EQ(ruled[0]->Pen.Style, psSolid);
    EXPECT_EQ(ruled[0]->Left, 1500);
    EXPECT_EQ(ruled[0]->Right, 19500);
    EXPECT_NEAR(MM(ruled[0]->Top), settings.TopMargin + hh + 1, 0.011);
    EXPECT_NEAR(MM(drawn[2]->Top), settings.TopMargin + hh + 2, 0.011) << "the first record under the rule";
}

// A visible header moves the column header row down by the height of "H"
// in its font, 1 mm and the header distance; the page takes the header and
// footer settings.
TEST_F(ReportRendering, AVisibleHeaderMovesTheHeaderRowDown)
{
    columns.push_back(NewReportColumn(QStringLiteral("이름")));
    ListRecords records(1);
    struct Case {
        bool visible;
        double distance;
    };
    for (const Case c : {Case{false, 5}, Case{true, 5}, Case{true, 12.5}}) {
        settings.HeaderVisible = c.visible;
        settings.HeaderDistance = c.distance;
        render(records);
        const double expected = settings.TopMargin + (c.visible ? heightOfH(settings.HeaderFont) + 1 + c.distance : 0);
        EXPECT_NEAR(MM(boxes(1)[0]->Top), expected, 0.011) << c.visible << " " << c.distance;
    }
    EXPECT_TRUE(preview.Header().Visible());
    EXPECT_EQ(preview.Header().Caption(), QStringLiteral("Kestrin Report"));
    EXPECT_EQ(preview.Header().Alignment(), TmcHeaderAlignment::Center);
    EXPECT_EQ(preview.Header().Font(), settings.HeaderFont);
    EXPECT_EQ(preview.Footer().Caption(), QStringLiteral("Page {PAGE} / {NUMPAGES},   {DATE}  {TIME}"));
    EXPECT_TRUE(preview.Footer().ShowLine());
    EXPECT_EQ(preview.Margins().Left.Value, 1500);
    EXPECT_EQ(preview.Margins().Bottom.Value, 2000);
    EXPECT_EQ(preview.Title, QStringLiteral("Kestrin Report"));
}

// A dotted line under each record while the row lines are asked for, in a
// band of its own between the records.
TEST_F(ReportRendering, DottedLinesBetweenRecords)
{
    columns.push_back(NewReportColumn(QStringLiteral("이름")));
    ListRecords records(4);
    for (const bool on : {true, false}) {
        settings.OddEvenBackColor = on;
        render(records);
        const auto ruled = lines(1);
        ASSERT_EQ(ruled.size(), on ? 5u : 1u) << on;
        const auto drawn = boxes(1);
        for (std::size_t i = 1; on && i < ruled.size(); ++i) {
            EXPECT_EQ(ruled[i]->Pen.Style, psDot);
            EXPECT_EQ(ruled[i]->Pen.Width, 1);
            EXPECT_EQ(ruled[i]->Top, ruled[i]->Bottom);
            EXPECT_GT(ruled[i]->Top, drawn[i]->Top) << "under its record";
            if (i < 4) {
                EXPECT_GT(drawn[i + 1]->Top, ruled[i]->Top) << "the next record starts below it";
            }
        }
    }
}

// The rows of pixels of `page` below `top` that hold a pixel `matching`.
std::set<int> rowsWith(const QImage& page, int top, bool (*matching)(QRgb))
{
    std::set<int> rows;
    for (int y = std::max(0, top); y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        if (std::any_of(line, line + page.width(), matching))
            rows.insert(y);
    }
    return rows;
}

// Ink of black text, its grey edges included, and of a red line.
bool isTextInk(QRgb pixel)
{
    return qGray(pixel) < 240 && std::abs(qRed(pixel) - qBlue(pixel)) < 40;
}
bool isRedLine(QRgb pixel)
{
    return qRed(pixel) - qBlue(pixel) >= 40;
}

// The dotted line under a record runs below the record's text, never
// through it nor through the next record's: Korean glyphs fill their line
// from top to bottom. The lines are drawn red, so the rows of pixels they
// take can be told from those of the text, on the screen, zoomed in and on
// paper.
TEST_F(ReportRendering, DottedLinesRunBetweenTheTextsOfTheRecords)
{
    const QString address = QStringLiteral("부산시 해운대구 우동 1 (gjpqy)");
    struct Case {
        const char* font;
        int size;
    };
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const Case fonts[] = {{"굴림", 9}, {"굴림", 12}, {"돋움체", 10}, {"바탕", 11}, {"Arial", 9}, {"Times New Roman", 14}};
    for (const Case& f : fonts) {
        columns.clear();
        for (const char* field : {"이름", "주소"}) {
            columns.push_back(NewReportColumn(QString::fromUtf8(field)));
            columns.back().Font = TFont{QString::fromUtf8(f.font), f.size, 0, 0};
        }
        columns.back().ColumnWidth = 60;
        ListRecords records(6, address);
        records.rows[2][QStringLiteral("주소")] = address + u' ' + address;  // two lines
        render(records);
        for (const TmcLineObject* line : lines(1))
            if (line->Pen.Style == psDot)
                const_cast<TmcLineObject*>(line)->Pen.Color = clRed;
        // Drawn by the preview at `dpi`, or printed into a PDF (`paper`)
        // that is rasterised at `dpi`.
        const auto drawnAt = [&](int dpi, bool paper) {
            if (paper) {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                preview.SetPrinter(&printer);
                EXPECT_TRUE(preview.Print());
                preview.SetPrinter(nullptr);
                return RasterisedPage(pdf, 1, dpi).convertToFormat(QImage::Format_RGB32);
            }
            const double toPixels = dpi / 25.4;
            QImage page(static_cast<int>(210 * toPixels), static_cast<int>(150 * toPixels), QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            PageDevice device(painter, dpi);
            preview.DrawPage(device, preview.GetPage(1), false);
            return page;
        };
        struct Device {
            int dpi;
            bool paper;
        };
        for (const Device d : {Device{96, false}, Device{115, false}, Device{144, false}, Device{173, false},
                               Device{300, false}, Device{600, false}, Device{300, true}}) {
            SCOPED_TRACE(testing::Message() << f.font << ' ' << f.size << " pt at " << d.dpi << " dpi"
                                            << (d.paper ? " in a PDF" : ""));
            if (d.paper && QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
                continue;
            const QImage page = drawnAt(d.dpi, d.paper);
            const int firstRecord = static_cast<int>(std::ceil(MM(boxes(1)[2]->Top) * d.dpi / 25.4));
            const std::set<int> ink = rowsWith(page, firstRecord, isTextInk);
            const std::set<int> lined = rowsWith(page, firstRecord, isRedLine);
            ASSERT_GE(lined.size(), 6u) << "a line under every record";
            std::vector<int> crossed;
            std::set_intersection(ink.begin(), ink.end(), lined.begin(), lined.end(), std::back_inserter(crossed));
            EXPECT_TRUE(crossed.empty()) << crossed.size() << " rows of pixels hold text and a line, the first "
                                         << crossed.front();
        }
    }
}

// Rows never print over each other: a single column as wide as the line,
// and a tall column cut at the right limit, both move the next row down.
TEST_F(ReportRendering, RowsNeverOverlap)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> columns;  // field, width
    };
    const Case cases[] = {
        {"one column as wide as the line", {{"이름", 178}}},
        {"a tall column cut at the limit", {{"이름", 30}, {"주소", 400}}},
        {"a tall column after which x passes the limit", {{"이름", 30}, {"주소", 145}}},
    };
    const QString longAddress = QStringLiteral("별빛시 노을동 ").repeated(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        columns.clear();
        for (const auto& [field, width] : c.columns) {
            columns.push_back(NewReportColumn(QString::fromUtf8(field)));
            columns.back().ColumnWidth = width;
        }
        ListRecords records(5, longAddress);
        render(records);
        const auto drawn = boxes(1);
        const std::size_t perRow = c.columns.size();
        ASSERT_EQ(drawn.size(), perRow * 6);
        for (std::size_t row = 2; row < 6; ++row) {
            const TmcTextBoxObject& above = *drawn[perRow * (row - 1) + perRow - 1];
            const TmcTextBoxObject& below = *drawn[perRow * row];
            preview.Canvas().Font = above.Font;
            const long double tallest = preview.Canvas().TextBox(
                above.Text, 0, TmcUnitsRect{muHundredths, 1.0L * above.Left, 1.0L * above.Top, 1.0L * above.Right, 0}, false);
            EXPECT_GT(below.Top, above.Top);
            EXPECT_GE(below.Top - above.Top, static_cast<int>(tallest)) << "below the text above";
        }
    }
}

// Each row leaves its measured height in the settings; a column whose
// field the data file lacks draws nothing but keeps its width.
TEST_F(ReportRendering, MissingFieldsKeepTheirWidth)
{
    for (const char* field : {"이름", "없는필드", "주소"})
        columns.push_back(NewReportColumn(QString::fromUtf8(field)));
    ListRecords records(2);
    render(records);
    const auto drawn = boxes(1);
    ASSERT_EQ(drawn.size(), 3u + 2u + 2u) << "every header, but no box for the missing field";
    EXPECT_EQ(drawn[3]->Left, 1500);
    EXPECT_EQ(drawn[4]->Left, 1500 + 2 * 3500) << "주소 after the missing column's width and margin";
    preview.Canvas().Font = columns[0].Font;
    const double oneLine = static_cast<double>(preview.Canvas().TextBox(
        QStringLiteral("회원002"), 0, TmcUnitsRect{muMM, 15, MM(drawn[5]->Top), 47, 0}, false));
    EXPECT_NEAR(settings.RowHeight, oneLine, 1e-9);
    EXPECT_GT(drawn[5]->Top, drawn[3]->Top + 300);
    EXPECT_NEAR(MM(drawn[5]->Bottom - drawn[5]->Top), oneLine, 0.011) << "the box takes the row height before it";
}

// With the first page only the rendering stops at the first page break;
// otherwise every record is rendered across the pages, each page with its
// header row, and the progress counts pages and records.
TEST_F(ReportRendering, FirstPageOnlyAndEveryPage)
{
    columns.push_back(NewReportColumn(QStringLiteral("이름")));
    ListRecords records(200);
    EXPECT_TRUE(render(records, true));
    EXPECT_EQ(preview.PageCount(), 1);
    const int onFirstPage = static_cast<int>(boxes(1).size()) - 1;
    EXPECT_GT(onFirstPage, 20);
    EXPECT_LT(onFirstPage, 200);
    EXPECT_EQ(progress.steps.back().record, onFirstPage);

    progress.steps.clear();
    EXPECT_TRUE(render(records, false));
    ASSERT_GT(preview.PageCount(), 1);
    QStringList expected;
    for (const auto& row : records.rows)
        expected << row.value(QStringLiteral("이름"));
    QStringList values = texts();
    values.removeAll(QStringLiteral("이름"));
    EXPECT_EQ(values, expected);
    EXPECT_EQ(texts().count(QStringLiteral("이름")), preview.PageCount()) << "a header row on every page";
    ASSERT_EQ(progress.steps.size(), 200u);
    EXPECT_EQ(progress.steps.back().page, preview.PageCount());
    EXPECT_EQ(progress.steps.back().record, 200);
    EXPECT_EQ(progress.steps.back().total, 200);
    EXPECT_EQ(preview.CurrentPageNumber(), 1) << "shown from the first page";
    for (int page = 1; page <= preview.PageCount(); ++page)
        for (const TmcTextBoxObject* box : boxes(page))
            EXPECT_LE(MM(box->Top), 297 - settings.BottomMargin - 9 + settings.RowHeight + 0.01);
}

// The abort button stops the rendering after the record being drawn.
TEST_F(ReportRendering, StoppingEndsAfterTheRecordDrawn)
{
    columns.push_back(NewReportColumn(QStringLiteral("이름")));
    ListRecords records(50);
    progress.stopAt = 7;
    EXPECT_FALSE(render(records));
    QStringList values = texts();
    values.removeAll(QStringLiteral("이름"));
    EXPECT_EQ(values.size(), 7);
    EXPECT_EQ(values.back(), QStringLiteral("회원007"));
}

}  // namespace
