// Timings of the linear barcode engine, per symbology: encoding the
// catalogue sample to a module pattern, and rendering that pattern to a
// bitmap. For the symbologies zint defines the same way, zint encodes the
// same data in the same run, and the names pair up in the report:
// BM_Encode/<symbology>/quill beside BM_Encode/<symbology>/zint.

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

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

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
// Coop, OPC, ISSN, ISMN, UPC shipping, JAN, AbcCodabar).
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
    // zint builds GS1-128 only from application identifiers; AI 90 (free
    // internal data) carries the text, unchecked since the sample's blank
    // is outside the GS1 character set.
    case bcEan128:
        return ZintPeer{BARCODE_GS1_128, GS1_MODE | GS1NOCHECK_MODE, QByteArrayLiteral("[90]") + normalised};
    case bcCodabar: return ZintPeer{BARCODE_CODABAR, DATA_MODE, normalised};
    // zint appends the ITF-14 check digit itself.
    case bcITF: return ZintPeer{BARCODE_ITF14, DATA_MODE, DigitsOnly(normalised).left(13)};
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

void EncodeQuill(benchmark::State& state, TTypBarCode typ)
{
    TCustomEAN control;
    Prepare(control, typ);
    if (control.Encode().Modules.isEmpty()) {
        state.SkipWithError("the engine refuses the data");
        return;
    }
    for (auto _ : state) {
        ModulePattern pattern = control.Encode();
        benchmark::DoNotOptimize(pattern);
    }
}

void RenderQuill(benchmark::State& state, TTypBarCode typ)
{
    TCustomEAN control;
    Prepare(control, typ);
    BarcodeDrawing drawing;
    drawing.Symbology = typ;
    drawing.Pattern = control.Encode();
    if (drawing.Pattern.Modules.isEmpty()) {
        state.SkipWithError("the engine refuses the data");
        return;
    }
    // The data stands in for the printed text; only its length and glyphs
    // matter for the timing.
    drawing.Text = control.BarCodeText();
    drawing.Font = control.Font;
    const QSize size = BarcodePictureSize(typ, control.BarCode());
    for (auto _ : state) {
        QImage image = BarcodeImage(drawing, size);
        benchmark::DoNotOptimize(image);
    }
}

int ZintEncodeOnce(const ZintPeer& peer, std::string* error)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = peer.symbology;
    symbol->input_mode = peer.inputMode;
    const int result = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(peer.data.constData()),
                                       static_cast<int>(peer.data.size()));
    if (error)
        *error = symbol->errtxt;
    ZBarcode_Delete(symbol);
    return result;
}

void EncodeZint(benchmark::State& state, ZintPeer peer)
{
    std::string error;
    if (ZintEncodeOnce(peer, &error) >= ZINT_ERROR) {
        state.SkipWithError(("zint refuses " + peer.data.toStdString() + ": " + error).c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ZintEncodeOnce(peer, nullptr));
}

void RegisterAll()
{
    for (int i = 0; i < SymbologyCount; ++i) {
        const auto typ = static_cast<TTypBarCode>(i);
        const std::string name = ShortName(typ);
        benchmark::RegisterBenchmark(("BM_Encode/" + name + "/quill").c_str(), EncodeQuill, typ);
        TCustomEAN control;
        Prepare(control, typ);
        if (const auto peer = ZintPeerOf(typ, control.BarCode()))
            benchmark::RegisterBenchmark(("BM_Encode/" + name + "/zint").c_str(), EncodeZint, *peer);
    }
    for (int i = 0; i < SymbologyCount; ++i) {
        const auto typ = static_cast<TTypBarCode>(i);
        benchmark::RegisterBenchmark(("BM_Render/" + ShortName(typ) + "/quill").c_str(), RenderQuill, typ);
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
