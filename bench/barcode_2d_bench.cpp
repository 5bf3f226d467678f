// Timings of the 2-D barcode engines: each symbology encodes a few data sets
// (short and near its capacity, ASCII and code page 949 Korean bytes, and
// for Data Matrix random mixed text) from the data to its module matrix, and
// zint encodes the same data in the same run. Each case cycles through a
// pool of distinct inputs of its kind; zint keeps one symbol, cleared
// between encodes as a caller that encodes many symbols does. The names
// pair up in the report: BM_Encode2D/<symbology>/<case>/quill beside
// BM_Encode2D/<symbology>/<case>/zint. The label of each run is the symbol
// size its first input produced (rows x modules per row), so a pair that
// settled on different sizes shows it.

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
#include <memory>
#include <random>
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

// How many distinct inputs each case cycles through.
constexpr int PoolSize = 8;

// `text` turned left by `count` characters: the same characters, so the
// same kind of data, in another order.
template <typename Text>
Text Rotated(const Text& text, qsizetype count)
{
    count %= text.size();
    return text.mid(count) + text.left(count);
}

// PoolSize inputs made by `make` from the unit turned by 0, 1, 2, ...
// characters (7 apart for longer units, so that the starts differ more).
template <typename Text, typename Make>
std::vector<QByteArray> PoolOf(const Text& unit, Make make)
{
    std::vector<QByteArray> pool;
    const qsizetype step = unit.size() > 16 ? 7 : 1;
    for (int i = 0; i < PoolSize; ++i)
        pool.push_back(make(Rotated(unit, i * step)));
    return pool;
}

// Random printable ASCII of `bytes` bytes: every mode of the Data Matrix
// look-ahead competes. Seeded, so every run times the same texts.
std::vector<QByteArray> RandomAsciiPool(int bytes)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(bytes));
    std::vector<QByteArray> pool;
    for (int i = 0; i < PoolSize; ++i) {
        QByteArray text;
        for (int k = 0; k < bytes; ++k)
            text.append(static_cast<char>(' ' + random() % 95));
        pool.push_back(text);
    }
    return pool;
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

// Encodes the input of the pool with the given index.
using Encoder = std::function<Outcome(size_t)>;

std::string SizeLabel(const Outcome& outcome)
{
    return std::to_string(outcome.rows) + "x" + std::to_string(outcome.columns);
}

// Encodes every input once to check it and to label the run with the first
// one's size, then times the pool round and round.
void RunEncoder(benchmark::State& state, const Encoder& encode)
{
    for (size_t i = 0; i < PoolSize; ++i) {
        const Outcome outcome = encode(i);
        if (!outcome.error.empty()) {
            state.SkipWithError(("input " + std::to_string(i) + ": " + outcome.error).c_str());
            return;
        }
        if (i == 0)
            state.SetLabel(SizeLabel(outcome));
    }
    size_t next = 0;
    for (auto _ : state) {
        Outcome outcome = encode(next);
        benchmark::DoNotOptimize(outcome);
        next = (next + 1) % PoolSize;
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
    int option1 = -1;
    int option2 = 0;
    int option3 = 0;
    QByteArray primary; // MaxiCode modes 2 and 3: postal code, country, service class
};

ZintJob Job(int symbology)
{
    ZintJob job;
    job.symbology = symbology;
    return job;
}

// One zint symbol set up for a job, cleared before each encode.
class ZintEncoder {
public:
    explicit ZintEncoder(const ZintJob& job) : symbol_(ZBarcode_Create(), ZBarcode_Delete)
    {
        symbol_->symbology = job.symbology;
        symbol_->input_mode = DATA_MODE;
        symbol_->option_1 = job.option1;
        symbol_->option_2 = job.option2;
        symbol_->option_3 = job.option3;
        std::strncpy(symbol_->primary, job.primary.constData(), sizeof symbol_->primary - 1);
    }

    Outcome Encode(const QByteArray& data)
    {
        ZBarcode_Clear(symbol_.get());
        const int result = ZBarcode_Encode(symbol_.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                           static_cast<int>(data.size()));
        Outcome outcome{symbol_->rows, symbol_->width, {}};
        if (result >= ZINT_ERROR)
            outcome.error = std::string("zint refuses the data: ") + symbol_->errtxt;
        return outcome;
    }

private:
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol_;
};

// ---- the cases

// `quill` and zint encode the same pool of inputs.
void RegisterPair(const std::string& symbology, const std::string& name, const std::vector<QByteArray>& pool,
                  const std::function<Outcome(const QByteArray&)>& quill, const ZintJob& zint)
{
    const std::string prefix = "BM_Encode2D/" + symbology + "/" + name;
    benchmark::RegisterBenchmark((prefix + "/quill").c_str(), [pool, quill](benchmark::State& state) {
        RunEncoder(state, [&](size_t i) { return quill(pool[i]); });
    });
    benchmark::RegisterBenchmark((prefix + "/zint").c_str(), [pool, zint](benchmark::State& state) {
        ZintEncoder encoder(zint);
        RunEncoder(state, [&](size_t i) { return encoder.Encode(pool[i]); });
    });
}

// The pools of the usual cases: the short sentence and the repeated units
// turned, so each input is another arrangement of the same characters.
std::vector<QByteArray> ShortAsciiPool()
{
    return PoolOf(ShortAscii, [](const QByteArray& unit) { return unit; });
}

std::vector<QByteArray> LongAsciiPool(const QByteArray& unit, int bytes)
{
    return PoolOf(unit, [bytes](const QByteArray& turned) { return RepeatAscii(turned, bytes); });
}

std::vector<QByteArray> ShortKoreanPool()
{
    return PoolOf(KoreanSentence.trimmed(), [](const QString& turned) { return platform::toCp949(turned); });
}

std::vector<QByteArray> LongKoreanPool(int bytes)
{
    return PoolOf(KoreanSentence, [bytes](const QString& turned) { return RepeatCp949(turned, bytes); });
}

// Ten columns at error correction level 2 on both sides; text compaction
// for ASCII (zint picks its compaction itself), bytes for Korean.
void RegisterPdf417()
{
    struct Case {
        const char* name;
        std::vector<QByteArray> pool;
        TPDFEncoding mode;
    };
    const Case cases[] = {
        {"short_ascii", ShortAsciiPool(), PDF417_TEXT},
        {"long_ascii", LongAsciiPool(ProseUnit, 1300), PDF417_TEXT},
        {"short_cp949", ShortKoreanPool(), PDF417_BINARY},
        {"long_cp949", LongKoreanPool(980), PDF417_BINARY},
    };
    for (const Case& c : cases) {
        PDF417Options options;
        options.mode = c.mode;
        options.ecLevel = 2;
        options.columns = 10;
        ZintJob zint = Job(BARCODE_PDF417);
        zint.option1 = options.ecLevel;
        zint.option2 = options.columns;
        RegisterPair("PDF417", c.name, c.pool, [options](const QByteArray& data) { return QuillPdf417(data, options); },
                     zint);
    }
}

// The format is chosen automatically from the smallest upward; zint is held
// to the same number of data columns, so both build symbols of one shape.
void RegisterMicroPdf417()
{
    struct Case {
        const char* name;
        std::vector<QByteArray> pool;
        TMPDFEncoding mode;
    };
    const Case cases[] = {
        {"short_ascii", ShortAsciiPool(), PDF_TEXT},
        {"long_ascii", LongAsciiPool(ProseUnit, 180), PDF_TEXT},
        {"short_cp949", ShortKoreanPool(), PDF_BINARY},
        {"long_cp949", LongKoreanPool(140), PDF_BINARY},
    };
    for (const Case& c : cases) {
        ZintJob zint = Job(BARCODE_MICROPDF417);
        const MicroPDF417Encoding first = MicroPDF417Encode(MicroRequest(c.pool[0], c.mode));
        if (const MicroPDF417Format* format = MicroPDF417FormatInfo(first.format))
            zint.option2 = format->columns;
        const auto quill = [mode = c.mode](const QByteArray& data) {
            return QuillMicroPdf417(MicroRequest(data, mode));
        };
        RegisterPair("MicroPDF417", c.name, c.pool, quill, zint);
    }
}

// Automatic encodation and size on both sides, squares only (quill never
// picks a rectangle by itself). Random mixed text makes the look-ahead
// weigh every mode at every character.
void RegisterDataMatrix()
{
    struct Case {
        const char* name;
        std::vector<QByteArray> pool;
    };
    const Case cases[] = {
        {"short_ascii", ShortAsciiPool()},
        {"long_ascii", LongAsciiPool(ProseUnit, 1900)},
        {"short_cp949", ShortKoreanPool()},
        {"long_cp949", LongKoreanPool(1450)},
        {"mixed_100", RandomAsciiPool(100)},
        {"mixed_400", RandomAsciiPool(400)},
        {"mixed_1500", RandomAsciiPool(1500)},
    };
    for (const Case& c : cases) {
        ZintJob zint = Job(BARCODE_DATAMATRIX);
        zint.option3 = DM_SQUARE;
        RegisterPair("DataMatrix", c.name, c.pool, QuillDataMatrix, zint);
    }
}

// Mode 4 (standard error correction) for the free texts, and a mode 2
// parcel symbol whose carrier fields (US postal code 152382802, country
// 840, service class 001) go into the primary message.
void RegisterMaxicode()
{
    struct Case {
        const char* name;
        std::vector<QByteArray> pool;
        int mode;
    };
    const Case cases[] = {
        {"short_ascii", ShortAsciiPool(), 4},
        {"long_ascii", LongAsciiPool(UpperUnit, 90), 4},
        {"short_cp949", ShortKoreanPool(), 4},
        {"long_cp949", LongKoreanPool(44), 4},
        {"mode2_carrier", ShortAsciiPool(), 2},
    };
    for (const Case& c : cases) {
        MaxicodeInput input;
        input.mode = c.mode;
        ZintJob zint = Job(BARCODE_MAXICODE);
        zint.option1 = c.mode;
        if (c.mode == 2) {
            input.zipCode = "152382802";
            input.country = "840";
            input.serviceClass = "001";
            zint.primary = input.zipCode + input.country + input.serviceClass;
        }
        RegisterPair("MaxiCode", c.name, c.pool,
                     [input](const QByteArray& data) {
                         MaxicodeInput message = input;
                         message.message = data;
                         return QuillMaxicode(message);
                     },
                     zint);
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
