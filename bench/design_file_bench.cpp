// Timings of the design file reader and writer, headless: designs of 1,000
// mixed objects, without barcodes and with barcodes of every kind among
// them, opened from and saved to a file, and designs whose loading must
// stay linear in their size: one text string with a 200,000-character
// caption, a chain of 100,000 nested groups, and per-label files of up to
// 100,000 blocks for one label position, opened the way of each edition. A
// design of the older 5.0 format holding one polyline of 100,000 points
// (0.8 MB) must open and lay out its first page within the bounds of the
// 1,000-object design (`BM_OpenAndFirstPage`, which counts the page's objects).
// Old designs of one polyline or polygon of 1,000,000 points (8 MB) must
// paint the canvas in under a second and open, lay out and show their first
// page, or draw it for a printer of 300 dots per inch, in seconds: a zigzag
// over the same lines again and again, and a curve sweeping the label that
// never quite goes over itself. So must designs of one polyline of
// 1,000,000 points whose lines never repeat, drawn with a 0.3 mm pen:
// points strewn at random over 200 x 150 mm, and a spiral filling as much;
// they open, paint the canvas at 100 % and 400 %, and show their first page
// in the preview. Those of more lines than a design keeps on its sheet
// (DesignLineBudget) open with their first lines only, and a notice
// (`notices` of BM_Open).
// Two designs must stay light as a whole, however their lines are spread:
// an old design of 20 polylines of 49,999 lines each (8 MB) strewn at
// random over the label, and a design of the current format whose picture
// holds a polyline of 1,000,000 points, a spiral whose lines never repeat.
// Each paints the canvas in under a second at 100 % and 130 %, shows its
// sheet in the preview in seconds, prints that sheet to a PDF as a print
// job does (`BM_SheetPdf`, `pdf_bytes`), and the PDF a print queue would
// receive rasterises at 300 dots per inch with pdftoppm, as a printer's
// filter does, in seconds (`BM_RasterizeSheetPdf`).

#include "designer/mc_2d_barcode.h"
#include "designer/mc_barcode.h"
#include "designer/designer_view.h"
#include "designer/mc_designer.h"
#include "designer/mc_zip_barcode.h"
#include "designer/object_records.h"
#include "drawing/mc_label.h"
#include "drawing/mc_preview.h"
#include "drawing/page_device.h"
#include "platform/binary_writer.h"
#include "platform/message_helpers.h"
#include "drawing/mc_image.h"
#include "drawing/polyline_metafile.h"
#include "platform/screen_metrics.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <memory>
#include <vector>

namespace {

QTemporaryDir* folder = nullptr;

// Answers every box at once, counting them: a notice of what an import
// changed must not hold a benchmark up.
class AnsweredMessages : public MessagePresenter {
public:
    MessageAnswer Show(QWidget*, const QString&, const QString&, MessageIcon, MessageButtons buttons) override
    {
        ++Shown;
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    int Shown = 0;
};

AnsweredMessages messages;

QString pathOf(const char* name)
{
    return folder->filePath(QString::fromLatin1(name));
}

TmcSheetInfo a4Sheet()
{
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("QS-2108");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;
    sheet.LabelCols = 8;
    sheet.LeftMargin = sheet.RightMargin = 5;
    sheet.TopMargin = sheet.BottomMargin = 10;
    return sheet;
}

void putSheet(TmcDesigner& designer)
{
    designer.PutSheet(a4Sheet(), 0, QStringLiteral("Quill"), QStringLiteral("주소 라벨"), QStringLiteral("QS-2108"));
}

bool isBarcode(const TMCGraphic& object)
{
    return object.ObjectType() == otBarcode || object.ObjectType() == ot2DBarcode ||
           object.ObjectType() == otZipBarcode;
}

// A barcode of every kind and every 2-D symbology.
void addEveryBarcode(TmcDesigner& designer)
{
    auto& linear = dynamic_cast<TMCBarcode&>(designer.AttachObject(designer.CreateObject(otBarcode)));
    linear.SetObjectBounds(2, 2, 40, 15);
    linear.Symbology = bcCode128;
    linear.ShowLabels = true;
    linear.SetBarcodeData(QStringLiteral("QM-000123-Kestrin"));
    linear.UpdatePicture();
    for (const T2DSymbology symbology : {sy2DPdf417, sy2DMicroPdf417, sy2DDataMatrix, sy2DMaxicode}) {
        auto& square = dynamic_cast<TMC2DBarcode&>(designer.AttachObject(designer.CreateObject(ot2DBarcode)));
        square.SetObjectBounds(45, 2, 20, 20);
        square.Symbol.Symbology = symbology;
        square.Symbol.SetData(QStringLiteral("서울특별시 중구 세종대로 110, QM-000123"));
        square.UpdatePicture();
    }
    auto& zip = dynamic_cast<TMCZipBarcode&>(designer.AttachObject(designer.CreateObject(otZipBarcode)));
    zip.SetObjectBounds(2, 20, 70, 5);
    zip.SetZipCode(QStringLiteral("135-080"));
}

// The fixture that holds every record kind, without its barcodes or with a
// barcode of every kind added, pasted again and again until the design has
// 1,000 objects.
void writeThousandObjects(const QString& fixtures, bool barcodes, const char* name)
{
    TmcDesigner designer;
    if (!designer.LoadDesignFile(fixtures + QStringLiteral("/objects.dgn")))
        std::abort();
    for (int i = designer.GetObjectCount() - 1; i >= 0; --i)
        if (isBarcode(designer.Object(i)))
            designer.DeleteObject(designer.Object(i));
    if (barcodes)
        addEveryBarcode(designer);
    QByteArray clipboard;
    designer.ClipboardStream = &clipboard;
    designer.CopyAllToClipboard();
    while (designer.GetObjectCount() < 1000)
        designer.PasteFromClipboard(false);
    if (!designer.SaveDesignFile(pathOf(name)))
        std::abort();
}

void writeLongCaption()
{
    TmcDesigner designer;
    putSheet(designer);
    auto& label = dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
    label.SetObjectBounds(2, 2, 80, 30);
    QString caption;
    while (caption.size() < 200000)
        caption += QStringLiteral("라벨 디자인 Label design 0123456789 ");
    caption.truncate(200000);
    label.SetCaption(caption);
    if (!designer.SaveDesignFile(pathOf("caption.dgn")))
        std::abort();
}

// A design file's bytes up to its objects or blocks: signature, version,
// document mode (1 one design, 2 per-label), the A4 sheet, stream version.
void writeDesignHead(platform::BinaryWriter& writer, std::uint8_t mode)
{
    writer.writeBytes(DesignFileSignature());
    writer.writeInt16(CurrentStreamVersion);
    writer.writeByte(mode);
    SheetHeaderRecord header;
    header.Sheet = a4Sheet();
    WriteSheetHeader(writer, header);
    writer.writeInt16(CurrentStreamVersion);
}

// One text string in the innermost of 100,000 nested groups, written from
// the byte layout: every group is listed before its container.
void writeGroupChain()
{
    QFile file(pathOf("chain.dgn"));
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    platform::BinaryWriter writer(file);
    writeDesignHead(writer, 1);
    ObjectRecord label;
    label.Header.Width = 30;
    label.Header.Height = 5;
    label.Header.GroupId = 1;
    label.Body = LabelRecord{};
    WriteObjectRecord(writer, label);
    constexpr int depth = 100000;
    std::vector<GroupPair> chain;
    for (int id = 1; id <= depth; ++id)
        chain.push_back({id, id < depth ? id + 1 : 0});
    writer.writeByte(otGroupInfo);
    WriteGroupRecord(writer, chain);
}

// A zigzag across a label, a line of 28 mm or more from each point to the
// next, that goes over the same 900 lines again and again.
QPoint zigzag(std::int32_t i)
{
    return {50 + (i * 37) % 900, 50 + (i % 2) * 280};
}

// A curve that sweeps the label to and fro, 0.1 to 0.2 mm from each point
// to the next, never quite over the same lines again.
QPoint sweep(std::int32_t i)
{
    const double t = i * 0.004;
    return {static_cast<int>(std::lround(545 + 440 * std::sin(t))),
            static_cast<int>(std::lround(240 + 160 * std::sin(t * std::numbers::sqrt2)))};
}

// A number drawn from `i` alone, as if at random (splitmix64).
std::uint64_t scrambled(std::int32_t i)
{
    std::uint64_t z = static_cast<std::uint64_t>(i) + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Points strewn over 200 x 150 mm, each drawn from its number alone, as if
// at random: every line from one to the next is a line of its own.
QPoint strewn(std::int32_t i)
{
    const std::uint64_t z = scrambled(i);
    return {static_cast<int>(z % 2000), static_cast<int>((z >> 32) % 1500)};
}

// Points strewn as `strewn` over the 99.1 x 38.1 mm label, 2 mm within its
// edges: lines a few centimetres long, crossing the label every way.
QPoint strewnOnLabel(std::int32_t i)
{
    const std::uint64_t z = scrambled(i);
    return {20 + static_cast<int>(z % 951), 20 + static_cast<int>((z >> 32) % 341)};
}

// A spiral of 600 turns over 200 x 150 mm, out from the label's centre,
// with the points of 1,000,000 spread evenly along it: its turns lie 0.13
// to 0.17 mm apart, and no line from one point to the next is drawn twice.
QPoint spiral(std::int32_t i)
{
    const double reach = std::sqrt(i / 1e6);
    const double angle = 2 * std::numbers::pi * 600 * reach;
    return {static_cast<int>(std::lround(495 + 1000 * reach * std::cos(angle))),
            static_cast<int>(std::lround(190 + 750 * reach * std::sin(angle)))};
}

// A design of the 5.0 format from its byte layout: the A4 sheet of 2 x 7
// labels, then one polyline (kind 4) or polygon (kind 9) of `points` points
// (tenths of a millimetre) for each of `records`, the points of each
// record carrying on from where those of the record before it ended.
void writeOldPolylines(const char* name, std::int32_t records, std::int32_t points, std::int32_t kind,
                       QPoint (*pointAt)(std::int32_t))
{
    QFile file(pathOf(name));
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    platform::BinaryWriter writer(file);
    writer.writeBytes(QByteArrayLiteral("KestrinQuillMark 5.0 Design File\r\n\x1a") + QByteArray(2, '\0'));
    const auto oldString = [&writer](const QByteArray& text) {
        writer.writeInt32(static_cast<std::int32_t>(text.size() + 1));
        writer.writeBytes(text + QByteArray(1, '\0'));
    };
    writer.writeInt32(0);  // no data file
    oldString("Labels");
    oldString("QL-3014");
    // Across, down, label width and height, margins, gaps, corner, colour,
    // hole, three unused values, hole corner (tenths of a millimetre).
    for (const std::int32_t value : {2, 7, 991, 381, 47, 150, 25, 0, 30, 255, 255, 255, 0, 0, 0, 0, 0})
        writer.writeInt32(value);
    oldString("2 x 7");
    writer.writeInt32(0);  // portrait
    writer.writeInt32(0);
    writer.writeInt32(0);
    for (std::int32_t record = 0; record < records; ++record) {
        for (const std::int32_t value : {0, 0, 0, 0, kind})  // the record's box, unused by polylines, and its kind
            writer.writeInt32(value);
        writer.writeBytes(QByteArray("\xFF\0\0", 3) + QByteArray(1 + 4, '\0'));  // red
        writer.writeInt32(points);
        writer.writeInt32(3);  // 0.3 mm
        if (kind == 9)
            writer.writeBytes(QByteArray(8, '\0'));
        for (std::int32_t i = 0; i < points; ++i) {
            const QPoint point = pointAt(record * points + i);
            writer.writeInt32(point.x());
            writer.writeInt32(point.y());
        }
    }
}

void writeOldPolyline(const char* name, std::int32_t points, std::int32_t kind, QPoint (*pointAt)(std::int32_t))
{
    writeOldPolylines(name, 1, points, kind, pointAt);
}

// A design of the current format whose one picture holds a polyline of
// 1,000,000 points, 0.3 mm wide, as the program once saved an old design's
// polyline whole: the spiral out from the label's centre, no line of which
// is drawn twice.
void writePolylinePicture(const char* name)
{
    TmcDesigner designer;
    putSheet(designer);
    std::vector<QPoint> points;
    for (std::int32_t i = 0; i < 1000000; ++i)
        points.push_back(spiral(i));
    constexpr std::int32_t margin = 50;
    auto& image = dynamic_cast<TMCImage&>(designer.AttachObject(designer.CreateObject(otImage)));
    image.SizingMode = isFreeBox;
    image.SetPicture(TmcPicture::FromStored(gkMetafile, PolylineMetafile(points, clRed, 3, margin)));
    const QRect box = QPolygon(QList<QPoint>(points.begin(), points.end())).boundingRect();
    image.SetObjectBounds((box.left() - margin) / 10.0L, (box.top() - margin) / 10.0L,
                          (box.width() - 1 + 2 * margin) / 10.0L, (box.height() - 1 + 2 * margin) / 10.0L);
    if (!designer.SaveDesignFile(pathOf(name)))
        std::abort();
}

void BM_Open(benchmark::State& state, const char* name)
{
    const QString path = pathOf(name);
    state.counters["file_bytes"] = static_cast<double>(QFile(path).size());
    {
        TmcDesigner designer;
        messages.Shown = 0;
        if (designer.LoadDesignFile(path)) {
            state.counters["notices"] = messages.Shown;
            int barcodes = 0;
            for (int i = 0; i < designer.GetObjectCount(); ++i)
                barcodes += isBarcode(designer.Object(i)) ? 1 : 0;
            state.counters["barcodes"] = barcodes;
        }
    }
    for (auto _ : state) {
        TmcDesigner designer;
        if (!designer.LoadDesignFile(path))
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(designer.GetObjectCount());
    }
}

void BM_Save(benchmark::State& state, const char* name)
{
    TmcDesigner designer;
    if (!designer.LoadDesignFile(pathOf(name)))
        state.SkipWithError("refused");
    const QString saved = pathOf("saved.dgn");
    for (auto _ : state)
        benchmark::DoNotOptimize(designer.SaveDesignFile(saved));
}

// A per-label file of `blocks` blocks that all hold label position 2, each
// one text string: a file that repeats a position must open in time linear
// in its size in both editions.
QString perLabelPath(std::int64_t blocks)
{
    return folder->filePath(QStringLiteral("repeated_%1.dgm").arg(blocks));
}

void writeRepeatedPosition(std::int64_t blocks)
{
    TmcDesigner source;
    auto& label = dynamic_cast<TMCLabel&>(source.AttachObject(source.CreateObject(otLabel)));
    label.SetObjectBounds(2, 2, 40, 8);
    label.SetCaption(QStringLiteral("라벨 2"));
    QByteArray stream;
    QBuffer streamBuffer(&stream);
    streamBuffer.open(QIODevice::WriteOnly);
    source.WriteAllObjects(streamBuffer);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    writeDesignHead(writer, 2);
    for (std::int64_t i = 0; i < blocks; ++i) {
        writer.writeInt32(2);
        writer.writeInt32(static_cast<std::int32_t>(stream.size()));
        writer.writeBytes(stream);
    }
    QFile file(perLabelPath(blocks));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// Opened as QuillMark does (one design: the common objects and the first
// used position) or as QuillNotes does (every position into the running
// copy's temporary files, with thumbnails).
void BM_OpenPerLabel(benchmark::State& state, TDocumentMode edition)
{
    const QString path = perLabelPath(state.range(0));
    const qint64 size = QFile(path).size();
    QTemporaryDir store;
    for (auto _ : state) {
        TmcDesigner designer;
        designer.Design().ForcedMode = edition;
        designer.TempFolder = store.path();
        designer.Design().ThumbnailsEnabled = edition == TDocumentMode::PerLabel;
        if (!designer.LoadDesignFile(path))
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(designer.GetObjectCount());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(state.iterations() * size);
}

constexpr std::int64_t repeatedBlockCounts[] = {1000, 10000, 100000};

BENCHMARK_CAPTURE(BM_OpenPerLabel, quillmark, TDocumentMode::SingleDesign)
    ->Arg(repeatedBlockCounts[0])->Arg(repeatedBlockCounts[1])->Arg(repeatedBlockCounts[2])
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPerLabel, quillnotes, TDocumentMode::PerLabel)
    ->Arg(repeatedBlockCounts[0])->Arg(repeatedBlockCounts[1])->Arg(repeatedBlockCounts[2])
    ->Unit(benchmark::kMillisecond);

// Opens the design and lays out its first page: one sheet, every label.
void BM_OpenAndFirstPage(benchmark::State& state, const char* name)
{
    const QString path = pathOf(name);
    state.counters["file_bytes"] = static_cast<double>(QFile(path).size());
    for (auto _ : state) {
        TmcDesigner designer;
        if (!designer.LoadDesignFile(path))
            state.SkipWithError("refused");
        designer.Design().PrintUnit = TPrintUnit::Sheets;
        designer.Design().SheetCount = 1;
        TmcPreview preview;
        designer.GeneratePages(preview, false, true, false);
        state.counters["page_objects"] = static_cast<double>(preview.GetPage(1).Objects().size());
    }
}

// Lays out the first page as BM_OpenAndFirstPage does and draws it as a
// printer of 300 dots per inch gets it.
void BM_PrintFirstPage(benchmark::State& state, const char* name)
{
    TmcDesigner designer;
    if (!designer.LoadDesignFile(pathOf(name)))
        state.SkipWithError("refused");
    designer.Design().PrintUnit = TPrintUnit::Sheets;
    designer.Design().SheetCount = 1;
    constexpr int dpi = 300;
    QImage paper(dpi * 210 * 10 / 254, dpi * 297 * 10 / 254, QImage::Format_RGB32);
    for (auto _ : state) {
        TmcPreview preview;
        designer.GeneratePages(preview, false, true, false);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        PageDevice device(painter, dpi);
        preview.DrawPage(device, preview.GetPage(1), false);
    }
}

// Paints the design's canvas once, as the editor shows it at the zoom of
// the argument (per cent).
void BM_CanvasPaint(benchmark::State& state, const char* name)
{
    TmcDesigner designer;
    if (!designer.LoadDesignFile(pathOf(name)))
        state.SkipWithError("refused");
    designer.SetZoom(static_cast<int>(state.range(0)));
    DesignerView view(designer);
    view.resize(800, 600);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

// Lays out the first page as BM_OpenAndFirstPage does and shows it as the
// preview first does: recorded at the screen's resolution and painted.
void BM_PreviewFirstPage(benchmark::State& state, const char* name)
{
    TmcDesigner designer;
    if (!designer.LoadDesignFile(pathOf(name)))
        state.SkipWithError("refused");
    designer.Design().PrintUnit = TPrintUnit::Sheets;
    designer.Design().SheetCount = 1;
    for (auto _ : state) {
        TmcPreview preview;
        preview.resize(800, 1000);
        designer.GeneratePages(preview, false, true, false);
        benchmark::DoNotOptimize(preview.grab());
    }
}

// The file one sheet of the design prints to, as a print job writes it: a
// PDF of 300 dots per inch.
QString sheetPdfPath(const char* name)
{
    return pathOf(name) + QStringLiteral(".pdf");
}

bool printSheetPdf(TmcDesigner& designer, const QString& pdf)
{
    designer.Design().PrintUnit = TPrintUnit::Sheets;
    designer.Design().SheetCount = 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(pdf);
    TmcPreview preview;
    preview.SetPrinter(&printer);
    return preview.PrintGenerated([&designer](TmcPageTarget& pages) { designer.GeneratePages(pages, false, true, false); });
}

// Prints one sheet to a PDF file.
void BM_SheetPdf(benchmark::State& state, const char* name)
{
    TmcDesigner designer;
    if (!designer.LoadDesignFile(pathOf(name)))
        state.SkipWithError("refused");
    const QString pdf = sheetPdfPath(name);
    for (auto _ : state) {
        if (!printSheetPdf(designer, pdf))
            state.SkipWithError("not printed");
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFile(pdf).size());
}

// Rasterises the sheet's PDF at 300 dots per inch as a printer's filter
// does; a run that takes more than five minutes is stopped and reported.
void BM_RasterizeSheetPdf(benchmark::State& state, const char* name)
{
    TmcDesigner designer;
    const QString pdf = sheetPdfPath(name);
    if (!designer.LoadDesignFile(pathOf(name)) || !printSheetPdf(designer, pdf))
        state.SkipWithError("not printed");
    state.counters["pdf_bytes"] = static_cast<double>(QFile(pdf).size());
    for (auto _ : state) {
        QProcess rasteriser;
        rasteriser.start(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("300"), pdf, folder->filePath(QStringLiteral("raster"))});
        if (!rasteriser.waitForFinished(5 * 60 * 1000)) {
            rasteriser.kill();
            rasteriser.waitForFinished();
            state.SkipWithError("pdftoppm did not finish in 300 s");
            break;
        }
        if (rasteriser.exitStatus() != QProcess::NormalExit || rasteriser.exitCode() != 0)
            state.SkipWithError("pdftoppm failed");
    }
}

BENCHMARK_CAPTURE(BM_Open, thousand_objects, "thousand.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, thousand_objects, "thousand.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, thousand_with_barcodes, "barcodes.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, thousand_with_barcodes, "barcodes.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, caption_200000, "caption.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, group_chain_100000, "chain.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, group_chain_100000, "chain.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, old_polyline_100000, "old_polyline.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFirstPage, thousand_objects, "thousand.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFirstPage, old_polyline_100000, "old_polyline.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, old_polyline_1000000, "old_polyline_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, old_polygon_1000000, "old_polygon_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFirstPage, old_polyline_1000000, "old_polyline_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFirstPage, old_polygon_1000000, "old_polygon_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintFirstPage, old_polyline_1000000, "old_polyline_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintFirstPage, old_polygon_1000000, "old_polygon_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasPaint, old_polyline_1000000, "old_polyline_1m.dgn")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasPaint, old_polygon_1000000, "old_polygon_1m.dgn")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, old_sweep_1000000, "old_sweep_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFirstPage, old_sweep_1000000, "old_sweep_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintFirstPage, old_sweep_1000000, "old_sweep_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasPaint, old_sweep_1000000, "old_sweep_1m.dgn")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, old_strewn_1000000, "old_strewn_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasPaint, old_strewn_1000000, "old_strewn_1m.dgn")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirstPage, old_strewn_1000000, "old_strewn_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, old_spiral_1000000, "old_spiral_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasPaint, old_spiral_1000000, "old_spiral_1m.dgn")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirstPage, old_spiral_1000000, "old_spiral_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, old_20_polylines, "old_20_polylines.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasPaint, old_20_polylines, "old_20_polylines.dgn")->Arg(100)->Arg(130)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirstPage, old_20_polylines, "old_20_polylines.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetPdf, old_20_polylines, "old_20_polylines.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasterizeSheetPdf, old_20_polylines, "old_20_polylines.dgn")
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, picture_1000000, "picture_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasPaint, picture_1000000, "picture_1m.dgn")->Arg(100)->Arg(130)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirstPage, picture_1000000, "picture_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetPdf, picture_1000000, "picture_1m.dgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasterizeSheetPdf, picture_1000000, "picture_1m.dgn")
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The reader needs fonts to lay out text; the preview that takes the
    // pages is a widget, never shown.
    QApplication application(argc, argv);
    SetMessagePresenter(&messages);
    platform::ScreenMetrics::overridePixelsPerInch(96);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir temporary;
    folder = &temporary;
    writeThousandObjects(QStringLiteral(QUILL_FIXTURES), false, "thousand.dgn");
    writeThousandObjects(QStringLiteral(QUILL_FIXTURES), true, "barcodes.dgn");
    writeLongCaption();
    writeGroupChain();
    for (const std::int64_t blocks : repeatedBlockCounts)
        writeRepeatedPosition(blocks);
    writeOldPolyline("old_polyline.dgn", 100000, 4, zigzag);
    writeOldPolyline("old_polyline_1m.dgn", 1000000, 4, zigzag);
    writeOldPolyline("old_polygon_1m.dgn", 1000000, 9, zigzag);
    writeOldPolyline("old_sweep_1m.dgn", 1000000, 4, sweep);
    writeOldPolyline("old_strewn_1m.dgn", 1000000, 4, strewn);
    writeOldPolyline("old_spiral_1m.dgn", 1000000, 4, spiral);
    writeOldPolylines("old_20_polylines.dgn", 20, 50000, 4, strewnOnLabel);
    writePolylinePicture("picture_1m.dgn");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
