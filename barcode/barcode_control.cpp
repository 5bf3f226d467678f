#include "barcode/barcode_control.h"

#include "barcode/ean_upc_encoders.h"
#include "barcode/other_encoders.h"
#include "barcode/symbology_catalogue.h"
#include "platform/cp949.h"

#include <QVarLengthArray>

#include <initializer_list>

namespace {

// A character of typed text that code page 949 cannot hold is kept as this
// byte, which no code page 949 text contains and no symbology's set holds:
// the data keeps the refused character's place, every check refuses it
// there, and no completion mistakes it for a check digit to replace.
constexpr char Unrepresentable = '\xFF';

QByteArray TextToData(const QString& text)
{
    if (platform::Cp949Unrepresentable(text) < 0)
        return platform::toCp949(text);
    // Runs of representable characters convert whole; each character
    // beyond ASCII is tested on its own, so the work grows with the text's
    // length however many characters are refused.
    QByteArray data;
    qsizetype run = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        if (text.at(i).unicode() >= 0x80 && platform::Cp949Unrepresentable(text.mid(i, units)) == 0) {
            data += platform::toCp949(text.mid(run, i - run));
            data += Unrepresentable;
            run = i + units;
        }
        i += units;
    }
    return data + platform::toCp949(text.mid(run));
}

bool OneOf(qsizetype value, std::initializer_list<int> allowed)
{
    for (const int a : allowed) {
        if (value == a)
            return true;
    }
    return false;
}

bool IsEanUpcFamily(TTypBarCode typ)
{
    switch (typ) {
    case bcEan8:
    case bcEan13:
    case bcJAN8:
    case bcJAN13:
    case bcUPCA:
    case bcUPCE0:
    case bcUPCE1:
    case bcISBN:
    case bcISSN:
    case bcISMN:
        return true;
    default:
        return false;
    }
}

// The text without its hyphens, kept on the stack for data of normal
// length.
using Stripped = QVarLengthArray<char, 32>;

Stripped WithoutHyphens(QByteArrayView text)
{
    Stripped stripped;
    for (const char c : text)
        if (c != '-')
            stripped.append(c);
    return stripped;
}

QByteArrayView View(const Stripped& text)
{
    return {text.data(), text.size()};
}

}  // namespace

// ---------------------------------------------------------------- caption

void TBarcodeCaption::UpdateAutoCaption(TTypBarCode typ, const QByteArray& barCode)
{
    if (!AutoCaption)
        return;
    const QString digits = platform::fromCp949(barCode.left(13));
    if (typ == bcISBN)
        Text = QStringLiteral("ISBN ") + digits;
    else if (typ == bcISSN)
        Text = QStringLiteral("ISSN ") + digits;
    else if (typ == bcISMN)
        Text = QStringLiteral("ISMN ") + digits;
    Visible = !Text.isEmpty();
}

// ---------------------------------------------------------------- control

TCustomEAN::TCustomEAN()
    : FBarCode(QByteArrayLiteral("9771210107001"))
{
    // The width is derived from the pattern without touching LastPaintError:
    // a new control has reported nothing yet.
    FWidth = Dispatch(FBarCode).Length() + 20;
    if (FWidth < MinWidth())
        FWidth = MinWidth();
}

void TCustomEAN::Repaint() const
{
    if (OnRepaint)
        OnRepaint();
}

void TCustomEAN::WidenToMinWidth()
{
    const int minimum = MinWidth();
    if (FWidth < minimum)
        SetBounds(minimum, FHeight);
}

void TCustomEAN::SetBounds(int width, int height)
{
    FWidth = width;
    FHeight = height;
    if (OnResize)
        OnResize();
}

void TCustomEAN::StoreBarCode(const QByteArray& value, bool normaliseUnchanged)
{
    // A typed text that differs counts as a change even when its completed
    // form equals the held data: the user did edit it.
    const QByteArray normalised = NormalizeBarCode(value);
    if (value == FBarCode && (!normaliseUnchanged || normalised == FBarCode))
        return;
    FBarCode = normalised;
    Caption.UpdateAutoCaption(FTypBarCode, FBarCode);
    Repaint();
    if (OnChangeBarCode)
        OnChangeBarCode();
}

void TCustomEAN::SetBarCode(const QByteArray& value)
{
    StoreBarCode(value, false);
}

QString TCustomEAN::BarCodeText() const
{
    return platform::fromCp949(FBarCode);
}

void TCustomEAN::SetBarCodeText(const QString& value)
{
    SetBarCode(TextToData(value));
}

void TCustomEAN::SetTypBarCode(TTypBarCode value)
{
    if (value == FTypBarCode)
        return;
    FTypBarCode = value;
    const TBarCodeInfo& info = BarCodeRecord(value);
    // When the old data happens to equal the new sample it is still
    // completed for the new symbology, so the stored data is always in the
    // form its encoder expects.
    StoreBarCode(info.Sample, true);
    Caption.AutoCaption = info.AutoCaption;
    Caption.UpdateAutoCaption(FTypBarCode, FBarCode);
    WidenToMinWidth();
    if (OnChangeTypCode)
        OnChangeTypCode();
    Repaint();
}

QByteArray TCustomEAN::SetOfChars() const
{
    return BarCodeRecord(FTypBarCode).CharSet;
}

void TCustomEAN::SetAngle(int value)
{
    if (value == FAngle)
        return;
    // Integer division and remainder truncate toward zero, so negative
    // quarter turns keep their sign as designs store them.
    FAngle = ((value / 90) * 90) % 360;
    Repaint();
}

void TCustomEAN::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    if (FAutoSize)
        WidenToMinWidth();
}

int TCustomEAN::MinWidth() const
{
    if (!Examine(FBarCode).passed)
        return 1;
    return Dispatch(FBarCode).Length() + 1;
}

QByteArray TCustomEAN::NormalizeBarCode(const QByteArray& data) const
{
    // Data with a refused character stays as typed, for the checks to report.
    if (data.contains(Unrepresentable))
        return data;
    if (IsEanUpcFamily(FTypBarCode))
        return NormalizeEanUpcData(data, FTypBarCode);
    switch (FTypBarCode) {
    case bcITF:
        return NormalizeItf(data);
    case bcOPC:
        return NormalizeOpc(data);
    case bcUPCShipping:
        return NormalizeUpcShipping(data);
    case bcPZN:
        return NormalizePzn(data);
    default:
        return data;
    }
}

TCustomEAN::Check TCustomEAN::Examine(const QByteArray& data) const
{
    Check result;
    auto fail = [&result](TLastPaintError error, int position = 0, char character = 0) {
        result.error = error;
        result.passed = false;
        result.position = position;
        result.character = character;
        return result;
    };
    if (data.isEmpty())
        return fail(erEmptyCode);
    if (data.size() > MaxBarcodeDataLength)
        return fail(erBarcodeLengthInvalid);
    if (const qsizetype refused = data.indexOf(Unrepresentable); refused >= 0)
        return fail(erCharOutOfSet, static_cast<int>(refused) + 1, Unrepresentable);

    // Characters first..last (1-based, clipped to the text) must be in the
    // set. Code 39 Extended lists character 128 in its set, but the full
    // ASCII encoding has no sequence for it or anything above.
    auto inSet = [&](QByteArrayView text, int first, int last) -> bool {
        for (int i = first; i <= last && i <= text.size(); ++i) {
            const char c = text[i - 1];
            const bool beyondAscii = static_cast<unsigned char>(c) > 127;
            if (!InCharSet(FTypBarCode, c) || (FTypBarCode == bcCode39Full && beyondAscii)) {
                fail(erCharOutOfSet, i, c);
                return false;
            }
        }
        return true;
    };
    const int whole = static_cast<int>(data.size());

    // EAN and UPC: the number with its check digit at `checkAt`, then
    // optionally a blank and a 2- or 5-digit supplement. Data one short of
    // its check digit is completed with a digit, which every set here holds.
    auto eanLike = [&](std::initializer_list<int> lengths, int checkAt) {
        if (!OneOf(data.size(), lengths))
            return fail(erBarcodeLengthInvalid);
        if (!inSet(data, 1, checkAt) || !inSet(data, checkAt + 2, checkAt + 6))
            return result;
        if (data.size() > checkAt && data.at(checkAt) != ' ')
            return fail(erCharMustBeSpace, checkAt + 1, data.at(checkAt));
        return result;
    };
    // ISBN and ISMN: ten characters (the last may be 'X'), then optionally
    // a blank and a supplement.
    auto isbnLike = [&](QByteArrayView source) {
        const Stripped stripped = WithoutHyphens(source);
        const QByteArrayView text = View(stripped);
        if (text.size() > 10 && text.at(10) != ' ')
            return fail(erCharMustBeSpace, 11, text.at(10));
        if (!OneOf(text.size(), {10, 13, 16}))
            return fail(erBarcodeLengthInvalid);
        inSet(text, 1, 9);
        if (result.passed)
            inSet(text, 12, 16);
        return result;
    };

    switch (FTypBarCode) {
    case bcEan8:
    case bcJAN8:
        return eanLike({7, 8, 11, 14}, 8);
    case bcEan13:
    case bcJAN13:
        return eanLike({12, 13, 16, 19}, 13);
    case bcUPCA:
        return eanLike({11, 12, 15, 18}, 12);
    case bcUPCE0:
    case bcUPCE1: {
        if (!OneOf(data.size(), {8, 11, 14}))
            return fail(erBarcodeLengthInvalid);
        if (!inSet(data, 1, 8) || !inSet(data, 10, 14))
            return result;
        // The leading digit is the number system the parities encode:
        // 0 for UPC-E0 and 1 for UPC-E1, as normalisation writes it.
        const char numberSystem = FTypBarCode == bcUPCE0 ? '0' : '1';
        if (data.at(0) != numberSystem)
            return fail(erFirstCharMustBeZero, 1, data.at(0));
        return result;
    }
    case bcUPCShipping:
        if (!OneOf(data.size(), {14, 21}))
            return fail(erBarcodeLengthInvalid);
        if (inSet(data, 1, 14))
            inSet(data, 16, 21);
        return result;
    case bcISBN: {
        QByteArrayView text = data;
        if (text.startsWith("978-"))
            text = text.sliced(4);
        else if (text.startsWith("978"))
            text = text.sliced(3);
        return isbnLike(text);
    }
    case bcISMN:
        return isbnLike(data);
    case bcISSN: {
        const Stripped stripped = WithoutHyphens(data);
        const QByteArrayView text = View(stripped);
        if (text.size() > 10 && !text.contains(' '))
            return fail(erCharMustBeSpace, 11, text.at(10));
        if (!OneOf(text.size(), {10, 13}))
            return fail(erBarcodeLengthInvalid);
        if (inSet(text, 1, 7))
            inSet(text, 12, 16);
        return result;
    }
    case bcCodabar: {
        if (!inSet(data, 1, whole))
            return result;
        // Start and stop are the data's own; a missing one is an error in its
        // own right rather than a silent failure.
        auto startStop = [](char c) {
            const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            return upper >= 'A' && upper <= 'D';
        };
        if (!startStop(data.at(0)))
            return fail(erMustBe, 1, data.at(0));
        if (!startStop(data.at(whole - 1)))
            return fail(erMustBe, whole, data.at(whole - 1));
        return result;
    }
    case bc25Interleaved:
        if (!inSet(data, 1, whole))
            return result;
        if (whole % 2 != 0)
            return fail(erCountCharMustBeEven);
        return result;
    case bcITF:
        if (!OneOf(data.size(), {6, 14, 16}))
            return fail(erBarcodeLengthInvalid);
        return result;
    case bcMSIPlessey:
        if (whole > 13)
            return fail(erBarcodeLengthInvalid);
        inSet(data, 1, whole);
        return result;
    case bcPostNet:
        if (!OneOf(data.size(), {5, 9, 11}))
            return fail(erBarcodeLengthInvalid);
        inSet(data, 1, whole);
        return result;
    case bcOPC:
        if (whole != 10)
            return fail(erBarcodeLengthInvalid);
        inSet(data, 1, whole);
        return result;
    case bcPZN:
        if (!inSet(data, 1, whole))
            return result;
        if (whole != 6 && whole != 7)
            return fail(erBarcodeLengthInvalid);
        return result;
    default:
        inSet(data, 1, whole);
        return result;
    }
}

bool TCustomEAN::Validate(const QByteArray& data)
{
    const Check check = Examine(data);
    FLastPaintError = check.error;
    FErrorPosition = check.position;
    FErrorChar = check.character;
    return check.passed;
}

ModulePattern TCustomEAN::Dispatch(const QByteArray& data) const
{
    if (IsEanUpcFamily(FTypBarCode))
        return EncodeEanUpc(FTypBarCode, data, FShowLabels);
    switch (FTypBarCode) {
    case bcCodabar:
        return EncodeCodabar(data, FAutoCheckDigit);
    case bcABCCodabar:
        return EncodeAbcCodabar(data);
    case bcCode39Standard:
        return EncodeCode39(data);
    case bcCode39Full:
        return EncodeCode39Full(data);
    case bcCode93Standard:
        return EncodeCode93(data);
    case bcCode93Full:
        return EncodeCode93Full(data);
    case bcCode128:
    case bcEan128:
        return EncodeCode128(data, FTypBarCode);
    case bc25Datalogic:
    case bc25Matrix:
    case bc25Industrial:
    case bc25IATA:
    case bc25Invert:
    case bc25Coop:
        return Encode2of5(data, FTypBarCode);
    case bc25Interleaved:
    case bcITF:
    case bcOPC:
        return EncodeInterleaved(data);
    case bcUPCShipping:
        return EncodeUpcShipping(data);
    case bcMSIPlessey:
        return EncodeMsi(data);
    case bcPostNet:
        return EncodePostNet(data);
    case bcCode11:
        return EncodeCode11(data);
    case bcPZN:
        return EncodePzn(data);
    default:
        return {};
    }
}

ModulePattern TCustomEAN::Encode(const QByteArray& data)
{
    if (!Validate(data))
        return {};
    ModulePattern pattern = Dispatch(data);
    // The rules above do not catch everything an encoder cannot draw (ITF
    // has no set check, PostNet's set lists hexadecimal letters); such data
    // must not read as drawn successfully.
    if (pattern.Modules.isEmpty()) {
        FLastPaintError = erErrorInBarCode;
        pattern = {};
    }
    return pattern;
}

void TCustomEAN::Assign(const TCustomEAN& source)
{
    if (&source == this)
        return;
    AutoInc = source.AutoInc;
    AutoIncFrom = source.AutoIncFrom;
    AutoIncTo = source.AutoIncTo;
    FirstBarCode = source.FirstBarCode;
    FLinesColor = source.FLinesColor;
    FBackgroundColor = source.FBackgroundColor;
    FTransparent = source.FTransparent;
    FShowLabels = source.FShowLabels;
    FStartStopLines = source.FStartStopLines;
    FTypBarCode = source.FTypBarCode;
    FBarCode = source.FBarCode;
    FEan13AddUp = source.FEan13AddUp;
    FFontAutoSize = source.FFontAutoSize;
    FSecurity = source.FSecurity;
    OnChangeBarCode = source.OnChangeBarCode;
    OnChangeTypCode = source.OnChangeTypCode;
    OnPaint = source.OnPaint;
    FLabelMask = source.FLabelMask;
    FAngle = source.FAngle;
    Caption = source.Caption;
    CaptionBottom = source.CaptionBottom;
    FAutoSize = source.FAutoSize;
    HorzLines = source.HorzLines;
    Repaint();
}
