// Timings of the linear barcode engine, per symbology: encoding data like
// the catalogue sample to a module pattern, and rendering that pattern to a
// bitmap. For the symbologies zint defines the same way, zint encodes the
// same data in the same run, and the names pair up in the report:
// BM_Encode/<symbology>/quill beside BM_Encode/<symbology>/zint. Each case
// cycles through a pool of distinct inputs; both sides keep their encoder
// (our control, one zint symbol cleared between encodes), as a caller that
// encodes many symbols does, and both do the same job.

#include "barcode/barcode_control.h"
#include "barcode/barcode_renderer.h"
#include "barcode/symbology.h"
#include "barcode/symbology_catalogue.h"
#include "platform/application.h"
#include "platform/screen_metrics.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The data the benchmarks encode: the sample, except where the catalogue's
// sample is empty (MSI), which would only time the empty-data check.
QByteArray BenchData(TTypBarCode typ)
{
    const QByteArray sample = BarCodeInfo(typ).Sample;
    return sample.isEmpty() ? QByteArrayLiteral("1234567") : sample;
}

// A control holding the benchmark data, normalised the way the designer
// stores it.
void Prepare(TCustomEAN& control, TTypBarCode typ)
{
    control.SetTypBarCode(typ);
    control.SetBarCode(BenchData(typ));
}

std::string ShortName(TTypBarCode typ)
{
    // "bcEan13" -> "Ean13": the identifier is stable and has no blanks.
    return SymbologyNames(false).at(typ).mid(2).toStdString();
}

// How zint is asked for the same symbol: its symbology, its input mode and
// the data in the form zint reads.
struct ZintPeer {
    int symbology = 0;
    int inputMode = DATA_MODE;
    QByteArray data;
};

QByteArray DigitsOnly(const QByteArray& data)
{
    QByteArray digits;
    for (const char c : data)
        if (c >= '0' && c <= '9')
            digits.append(c);
    return digits;
}

// The ISBN as the 13 digits of its EAN: zint checks the last digit, and the
// catalogue's sample ends with one that does not match, so it is computed
// from the first twelve as the EAN's own check digit.
QByteArray Isbn13(const QByteArray& isbn)
{
    QByteArray digits = DigitsOnly(isbn).left(12);
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += (digits.at(i) - '0') * (i % 2 == 0 ? 1 : 3);
    digits.append(static_cast<char>('0' + (10 - sum % 10) % 10));
    return digits;
}

// zint's counterpart for `typ`, fed the control's normalised data; none for
// symbologies zint lacks or defines differently (UPC-E1, 2/5 Invert and
// Coop, OPC, ISSN, ISMN, UPC shipping, JAN, AbcCodabar). Where zint's own
// symbology would do more than ours (parse GS1 identifiers, append a check
// digit), the plain symbology that does our job stands in.
std::optional<ZintPeer> ZintPeerOf(TTypBarCode typ, const QByteArray& normalised)
{
    // EAN and UPC data carries its check digit once normalised, which the
    // _CHK variants verify instead of appending a second one.
    switch (typ) {
    case bcEan8:
    case bcEan13: return ZintPeer{BARCODE_EANX_CHK, DATA_MODE, normalised};
    case bcUPCA: return ZintPeer{BARCODE_UPCA_CHK, DATA_MODE, normalised};
    case bcUPCE0: return ZintPeer{BARCODE_UPCE_CHK, DATA_MODE, normalised};
    case bcISBN: return ZintPeer{BARCODE_ISBNX, DATA_MODE, Isbn13(normalised)};
    case bcCode39Standard: return ZintPeer{BARCODE_CODE39, DATA_MODE, normalised};
    case bcCode39Full: return ZintPeer{BARCODE_EXCODE39, DATA_MODE, normalised};
    // zint's Code 93 takes full ASCII, so it stands for both forms.
    case bcCode93Standard:
    case bcCode93Full: return ZintPeer{BARCODE_CODE93, DATA_MODE, normalised};
    case bcCode128: return ZintPeer{BARCODE_CODE128, DATA_MODE, normalised};
    // Ours writes the data as Code 128 after an FNC1 and parses no
    // application identifiers; zint's GS1-128 would, so its Code 128 of the
    // same data stands in.
    case bcEan128: return ZintPeer{BARCODE_CODE128, DATA_MODE, normalised};
    case bcCodabar: return ZintPeer{BARCODE_CODABAR, DATA_MODE, normalised};
    // The normalised data already holds its check digit and ours encodes it
    // as it is: zint's interleaved 2 of 5 does the same (its ITF-14 would
    // compute the digit again).
    case bcITF: return ZintPeer{BARCODE_C25INTER, DATA_MODE, normalised};
    case bc25Interleaved: return ZintPeer{BARCODE_C25INTER, DATA_MODE, normalised};
    case bc25Industrial: return ZintPeer{BARCODE_C25IND, DATA_MODE, normalised};
    case bc25IATA: return ZintPeer{BARCODE_C25IATA, DATA_MODE, normalised};
    case bc25Datalogic: return ZintPeer{BARCODE_C25LOGIC, DATA_MODE, normalised};
    case bc25Matrix: return ZintPeer{BARCODE_C25STANDARD, DATA_MODE, normalised};
    case bcMSIPlessey: return ZintPeer{BARCODE_MSI_PLESSEY, DATA_MODE, normalised};
    case bcCode11: return ZintPeer{BARCODE_CODE11, DATA_MODE, normalised};
    case bcPostNet: return ZintPeer{BARCODE_POSTNET, DATA_MODE, normalised};
    case bcPZN: return ZintPeer{BARCODE_PZN, DATA_MODE, normalised};
    default: return std::nullopt;
    }
}

// One zint symbol set up for `peer`'s symbology, cleared before each encode.
class ZintEncoder {
public:
    explicit ZintEncoder(const ZintPeer& peer) : symbol_(ZBarcode_Create(), ZBarcode_Delete)
    {
        symbol_->symbology = peer.symbology;
        symbol_->input_mode = peer.inputMode;
    }

    int Encode(const QByteArray& data)
    {
        ZBarcode_Clear(symbol_.get());
        return ZBarcode_Encode(symbol_.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                               static_cast<int>(data.size()));
    }

private:
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol_;
};

int ZintEncodeOnce(const ZintPeer& peer)
{
    return ZintEncoder(peer).Encode(peer.data);
}

// How many distinct inputs each case cycles through.
constexpr int PoolSize = 16;

// Data like the sample: its digits (but an ISBN's 978 prefix) and letters
// (but Codabar's start and stop letters) replaced at random, each accepted
// by our control and by zint when zint has a peer, normalised as the
// designer stores it. Seeded, so every run times the same data.
std::vector<QByteArray> InputPool(TTypBarCode typ)
{
    TCustomEAN control;
    control.SetTypBarCode(typ);
    const QByteArray sample = BenchData(typ);
    const bool keepLetters = typ == bcCodabar || typ == bcABCCodabar;
    std::mt19937 random(static_cast<std::mt19937::result_type>(typ) + 1);
    std::vector<QByteArray> pool;
    for (int attempt = 0; attempt < 100 * PoolSize && static_cast<int>(pool.size()) < PoolSize; ++attempt) {
        QByteArray data = sample;
        for (qsizetype i = typ == bcISBN ? 3 : 0; i < data.size(); ++i) {
            char& c = data[i];
            if (c >= '0' && c <= '9')
                c = static_cast<char>('0' + random() % 10);
            else if (!keepLetters && c >= 'A' && c <= 'Z')
                c = static_cast<char>('A' + random() % 26);
            else if (!keepLetters && c >= 'a' && c <= 'z')
                c = static_cast<char>('a' + random() % 26);
        }
        control.SetBarCode(data);
        const QByteArray normalised = control.BarCode();
        if (control.Encode(normalised).Modules.isEmpty())
            continue;
        if (const auto peer = ZintPeerOf(typ, normalised); peer && ZintEncodeOnce(*peer) >= ZINT_ERROR)
            continue;
        if (std::find(pool.begin(), pool.end(), normalised) == pool.end())
            pool.push_back(normalised);
    }
    return pool;
}

void EncodeQuill(benchmark::State& state, TTypBarCode typ, const std::vector<QByteArray>& pool)
{
    if (pool.empty()) {
        state.SkipWithError("the engine refuses the data");
        return;
    }
    TCustomEAN control;
    control.SetTypBarCode(typ);
    size_t next = 0;
    for (auto _ : state) {
        ModulePattern pattern = control.Encode(pool[next]);
        benchmark::DoNotOptimize(pattern);
        next = (next + 1) % pool.size();
    }
}

void RenderQuill(benchmark::State& state, TTypBarCode typ, const std::vector<QByteArray>& pool)
{
    if (pool.empty()) {
        state.SkipWithError("the engine refuses the data");
        return;
    }
    TCustomEAN control;
    Prepare(control, typ);
    // The data stands in for the printed text; only its length and glyphs
    // matter for the timing.
    std::vector<BarcodeDrawing> drawings;
    for (const QByteArray& data : pool) {
        control.SetBarCode(data);
        BarcodeDrawing drawing;
        drawing.Symbology = typ;
        drawing.Pattern = control.Encode();
        drawing.Text = control.BarCodeText();
        drawing.Font = control.Font;
        drawings.push_back(drawing);
    }
    const QSize size = BarcodePictureSize(typ, pool.front());
    size_t next = 0;
    for (auto _ : state) {
        QImage image = BarcodeImage(drawings[next], size);
        benchmark::DoNotOptimize(image);
        next = (next + 1) % drawings.size();
    }
}

void EncodeZint(benchmark::State& state, TTypBarCode typ, const std::vector<QByteArray>& pool)
{
    std::vector<QByteArray> inputs;
    for (const QByteArray& data : pool)
        inputs.push_back(ZintPeerOf(typ, data)->data);
    ZintEncoder encoder(*ZintPeerOf(typ, pool.front()));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(encoder.Encode(inputs[next]));
        next = (next + 1) % inputs.size();
    }
}

void RegisterAll()
{
    for (int i = 0; i < SymbologyCount; ++i) {
        const auto typ = static_cast<TTypBarCode>(i);
        const std::string name = ShortName(typ);
        const std::vector<QByteArray> pool = InputPool(typ);
        benchmark::RegisterBenchmark(("BM_Encode/" + name + "/quill").c_str(), EncodeQuill, typ, pool);
        if (!pool.empty() && ZintPeerOf(typ, pool.front()))
            benchmark::RegisterBenchmark(("BM_Encode/" + name + "/zint").c_str(), EncodeZint, typ, pool);
        benchmark::RegisterBenchmark(("BM_Render/" + name + "/quill").c_str(), RenderQuill, typ, pool);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Rendering needs fonts but no display; the fixed resolution keeps runs
    // on different screens comparable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    platform::Application application(argc, argv, QStringLiteral("Quill Bench"));
    platform::ScreenMetrics::overridePixelsPerInch(96);
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
