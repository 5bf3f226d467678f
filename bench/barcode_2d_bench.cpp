// Timings of the 2-D barcode engines: each symbology encodes a few data sets
// (short and near its capacity, ASCII and code page 949 Korean bytes) from
// the data to its module matrix, and zint encodes the same data in the same
// run. The names pair up in the report: BM_Encode2D/<symbology>/<case>/quill
// beside BM_Encode2D/<symbology>/<case>/zint. The label of each run is the
// symbol size it produced (rows x modules per row), so a pair that settled
// on different sizes shows it.

#include "barcode/data_matrix.h"
#include "barcode/maxicode.h"
#include "barcode/micro_pdf417.h"
#include "barcode/pdf417.h"
#include "platform/cp949.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- the data sets

const QByteArray ShortAscii = QByteArrayLiteral("Lot 4711, best before 2025-12");
const QString KoreanSentence = QString::fromUtf8("서울특별시 강남구 테헤란로 123, 품번 가나다-42 ");

// `unit` repeated and cut to `bytes` bytes.
QByteArray RepeatAscii(const QByteArray& unit, int bytes)
{
    QByteArray data;
    while (data.size() < bytes)
        data.append(unit);
    data.truncate(bytes);
    return data;
}

// `unit` repeated in code page 949 up to `bytes` bytes, never splitting a
// two-byte character.
QByteArray RepeatCp949(const QString& unit, int bytes)
{
    QByteArray data;
    for (int i = 0;; i = (i + 1) % unit.size()) {
        const QByteArray character = platform::toCp949(unit.mid(i, 1));
        if (data.size() + character.size() > bytes)
            return data;
        data.append(character);
    }
}

QByteArray ShortKorean()
{
    return platform::toCp949(KoreanSentence.trimmed());
}

// Mixed case, digits and punctuation, so text compaction has to switch.
const QByteArray ProseUnit = QByteArrayLiteral("Quill label 2024-05: Lot 4711, best before 12/2025; keep dry. ");
// Upper case, digits and blanks only: MaxiCode's code set A holds them one
// codeword each.
const QByteArray UpperUnit = QByteArrayLiteral("QUILL LABEL LOT 4711 BEST BEFORE 12 2025 KEEP DRY ");

// ---- one run of either encoder

// What an encoding produced: the matrix size, or why there is none.
struct Outcome {
    int rows = 0;
    int columns = 0;
    std::string error;
};

using Encoder = std::function<Outcome()>;

std::string SizeLabel(const Outcome& outcome)
{
    return std::to_string(outcome.rows) + "x" + std::to_string(outcome.columns);
}

// Encodes once to check the data and to label the run, then times it.
void RunEncoder(benchmark::State& state, const Encoder& encode)
{
    const Outcome first = encode();
    if (!first.error.empty()) {
        state.SkipWithError(first.error.c_str());
        return;
    }
    state.SetLabel(SizeLabel(first));
    for (auto _ : state) {
        Outcome outcome = encode();
        benchmark::DoNotOptimize(outcome);
    }
}

// ---- quill

Outcome QuillPdf417(const QByteArray& data, const PDF417Options& options)
{
    const PDF417Symbol symbol = EncodePDF417(data, options);
    if (!symbol.isValid())
        return {0, 0, symbol.error.isEmpty() ? std::string("no codewords") : symbol.error.toStdString()};
    PDF417ModuleMatrix modules = PDF417Modules(symbol, false);
    benchmark::DoNotOptimize(modules);
    return {modules.rows, modules.columns, {}};
}

MicroPDF417Request MicroRequest(const QByteArray& data, TMPDFEncoding mode)
{
    MicroPDF417Request request;
    request.data = data;
    request.mode = mode;
    return request;
}

Outcome QuillMicroPdf417(const MicroPDF417Request& request)
{
    const MicroPDF417Encoding encoding = MicroPDF417Encode(request);
    if (encoding.error != MicroPDF417Error::None)
        return {0, 0, MicroPDF417ErrorText(encoding.error).toStdString()};
    PDF417ModuleMatrix modules = MicroPDF417Modules(encoding.codewords, encoding.format);
    benchmark::DoNotOptimize(modules);
    if (modules.rows == 0)
        return {0, 0, "no rows for the codewords"};
    return {modules.rows, modules.columns, {}};
}

Outcome QuillDataMatrix(const QByteArray& data)
{
    DataMatrixSymbol symbol = BuildDataMatrix(data, DataMatrixEncoding::Auto);
    benchmark::DoNotOptimize(symbol);
    if (symbol.isEmpty())
        return {0, 0, "the data fits no size"};
    return {symbol.rows, symbol.columns, {}};
}

Outcome QuillMaxicode(const MaxicodeInput& input)
{
    const MaxicodeSymbol symbol = BuildMaxicode(input);
    if (symbol.isEmpty())
        return {0, 0, symbol.error.toStdString()};
    std::array<bool, MaxicodeRows * MaxicodeColumns> grid{};
    for (int row = 0; row < MaxicodeRows; ++row)
        for (int column = 0; column < MaxicodeColumns; ++column)
            grid[static_cast<size_t>(row * MaxicodeColumns + column)] = symbol.dark(row, column);
    benchmark::DoNotOptimize(grid);
    return {MaxicodeRows, MaxicodeColumns, {}};
}

// ---- zint

// How zint is asked for the same symbol; -1 and 0 are zint's own defaults.
struct ZintJob {
    int symbology = 0;
    QByteArray data;
    int option1 = -1;
    int option2 = 0;
    int option3 = 0;
    QByteArray primary; // MaxiCode modes 2 and 3: postal code, country, service class
};

ZintJob Job(int symbology, const QByteArray& data)
{
    ZintJob job;
    job.symbology = symbology;
    job.data = data;
    return job;
}

Outcome ZintEncode(const ZintJob& job)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = job.symbology;
    symbol->input_mode = DATA_MODE;
    symbol->option_1 = job.option1;
    symbol->option_2 = job.option2;
    symbol->option_3 = job.option3;
    std::strncpy(symbol->primary, job.primary.constData(), sizeof symbol->primary - 1);
    const int result = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(job.data.constData()),
                                       static_cast<int>(job.data.size()));
    Outcome outcome{symbol->rows, symbol->width, {}};
    if (result >= ZINT_ERROR)
        outcome.error = std::string("zint refuses the data: ") + symbol->errtxt;
    ZBarcode_Delete(symbol);
    return outcome;
}

// ---- the cases

void RegisterPair(const std::string& symbology, const std::string& name, Encoder quill, const ZintJob& zint)
{
    const std::string prefix = "BM_Encode2D/" + symbology + "/" + name;
    benchmark::RegisterBenchmark((prefix + "/quill").c_str(),
                                 [quill](benchmark::State& state) { RunEncoder(state, quill); });
    benchmark::RegisterBenchmark((prefix + "/zint").c_str(),
                                 [zint](benchmark::State& state) { RunEncoder(state, [&zint] { return ZintEncode(zint); }); });
}

// Ten columns at error correction level 2 on both sides; text compaction
// for ASCII (zint picks its compaction itself), bytes for Korean.
void RegisterPdf417()
{
    struct Case {
        const char* name;
        QByteArray data;
        TPDFEncoding mode;
    };
    const Case cases[] = {
        {"short_ascii", ShortAscii, PDF417_TEXT},
        {"long_ascii", RepeatAscii(ProseUnit, 1300), PDF417_TEXT},
        {"short_cp949", ShortKorean(), PDF417_BINARY},
        {"long_cp949", RepeatCp949(KoreanSentence, 980), PDF417_BINARY},
    };
    for (const Case& c : cases) {
        PDF417Options options;
        options.mode = c.mode;
        options.ecLevel = 2;
        options.columns = 10;
        ZintJob zint = Job(BARCODE_PDF417, c.data);
        zint.option1 = options.ecLevel;
        zint.option2 = options.columns;
        RegisterPair("PDF417", c.name, [data = c.data, options] { return QuillPdf417(data, options); }, zint);
    }
}

// The format is chosen automatically from the smallest upward; zint is held
// to the same number of data columns, so both build symbols of one shape.
void RegisterMicroPdf417()
{
    struct Case {
        const char* name;
        QByteArray data;
        TMPDFEncoding mode;
    };
    const Case cases[] = {
        {"short_ascii", ShortAscii, PDF_TEXT},
        {"long_ascii", RepeatAscii(ProseUnit, 180), PDF_TEXT},
        {"short_cp949", ShortKorean(), PDF_BINARY},
        {"long_cp949", RepeatCp949(KoreanSentence, 140), PDF_BINARY},
    };
    for (const Case& c : cases) {
        const MicroPDF417Request request = MicroRequest(c.data, c.mode);
        ZintJob zint = Job(BARCODE_MICROPDF417, c.data);
        if (const MicroPDF417Format* format = MicroPDF417FormatInfo(MicroPDF417Encode(request).format))
            zint.option2 = format->columns;
        RegisterPair("MicroPDF417", c.name, [request] { return QuillMicroPdf417(request); }, zint);
    }
}

// Automatic encodation and size on both sides, squares only (quill never
// picks a rectangle by itself).
void RegisterDataMatrix()
{
    struct Case {
        const char* name;
        QByteArray data;
    };
    const Case cases[] = {
        {"short_ascii", ShortAscii},
        {"long_ascii", RepeatAscii(ProseUnit, 1900)},
        {"short_cp949", ShortKorean()},
        {"long_cp949", RepeatCp949(KoreanSentence, 1450)},
    };
    for (const Case& c : cases) {
        ZintJob zint = Job(BARCODE_DATAMATRIX, c.data);
        zint.option3 = DM_SQUARE;
        RegisterPair("DataMatrix", c.name, [data = c.data] { return QuillDataMatrix(data); }, zint);
    }
}

// Mode 4 (standard error correction) for the free texts, and a mode 2
// parcel symbol whose carrier fields (US postal code 152382802, country
// 840, service class 001) go into the primary message.
void RegisterMaxicode()
{
    struct Case {
        const char* name;
        QByteArray data;
        int mode;
    };
    const Case cases[] = {
        {"short_ascii", ShortAscii, 4},
        {"long_ascii", RepeatAscii(UpperUnit, 90), 4},
        {"short_cp949", ShortKorean(), 4},
        {"long_cp949", RepeatCp949(KoreanSentence, 44), 4},
        {"mode2_carrier", ShortAscii, 2},
    };
    for (const Case& c : cases) {
        MaxicodeInput input;
        input.message = c.data;
        input.mode = c.mode;
        ZintJob zint = Job(BARCODE_MAXICODE, c.data);
        zint.option1 = c.mode;
        if (c.mode == 2) {
            input.zipCode = "152382802";
            input.country = "840";
            input.serviceClass = "001";
            zint.primary = input.zipCode + input.country + input.serviceClass;
        }
        RegisterPair("MaxiCode", c.name, [input] { return QuillMaxicode(input); }, zint);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterPdf417();
    RegisterMicroPdf417();
    RegisterDataMatrix();
    RegisterMaxicode();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
