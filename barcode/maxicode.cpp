/*
 * Builds and draws MaxiCode symbols. Message bytes may first pass through tilde escapes.
 * BuildMaxicode then fills the primary codewords, from the carrier fields or from the first nine
 * message codewords. It encodes the rest with MaxicodeEncodeSecondary, adds Reed-Solomon check
 * words and hands all codewords to MaxicodeLayModules. MaxicodeLayout turns a resolution and a
 * size into the pixel geometry of the hexagons and rings, which PaintMaxicode uses to draw a built
 * symbol. TMaxicode holds the data, the carrier fields and that geometry, and rebuilds the symbol
 * on every paint.
 */
#include "barcode/maxicode.h"

#include "barcode/auto_size_paint.h"
#include "barcode/maxicode_tables.h"
#include "barcode/reed_solomon.h"
#include "platform/cp949.h"
#include "platform/rounding.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// True for an empty text too, so callers that need content check emptiness separately.
bool AllDigits(const QByteArray& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

int Round(double value) { return platform::roundHalfEvenToInt(value); }

// Secondary data codewords a mode holds, the nine that modes 4 to 6 carry
// in the primary message included.
int Capacity(int mode)
{
    // Modes 2 and 3 keep all 84 for the message, since their primary holds the carrier fields.
    // Mode 5 gives 9 + 68 = 77 and modes 4 and 6 give 93, because their first nine go into the
    // primary message.
    if (mode == 2 || mode == 3)
        return 84;
    return mode == 5 ? 9 + 68 : 9 + 84;
}

// Ends the postal code, country and service class fields that MaxicodeSplitCarrier reads from the
// front of a message.
constexpr char kGroupSeparator = 0x1D;

} // namespace

// ------------------------------------------------------------ text

std::optional<QByteArray> MaxicodeProcessTilde(const QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size());
    const qsizetype n = data.size();
    // '~~' gives one tilde and '~' followed by three decimal digits gives that byte, so '~065'
    // becomes byte 65; a tilde before anything else is kept as text.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c != '~') {
            out += c;
            continue;
        }
        // This is checked before the digit escape, so '~~065' yields the text '~065', not a byte.
        if (i + 1 < n && data[i + 1] == '~') {
            out += '~';
            ++i;
            continue;
        }
        if (i + 3 >= n)
            continue; // too short for an escape: the tilde goes, what follows stays
        const QByteArray code = data.mid(i + 1, 3);
        if (!AllDigits(code)) {
            out += '~'; // not an escape; dropping it would lose a character
            continue;
        }
        // No byte is above 255: the data is refused rather than built with
        // some other byte in its place.
        const int value = code.toInt();
        if (value > 255)
            return std::nullopt;
        out += static_cast<char>(value);
        // With the loop's own increment, this skips the tilde and its three digits.
        i += 3;
    }
    return out;
}

// Greedy: each pass looks at the current byte, or at nine digits, in the current set and emits one
// step of up to six codewords. Shifts leave the set unchanged; only latches and locks change
// `next`. The output stops before the first step that would pass `limit` and sets complete to
// false, so a step is never cut in half.
MaxicodeEncoded MaxicodeEncodeSecondary(const QByteArray& text, int limit)
{
    MaxicodeEncoded result;
    std::vector<int>& out = result.words;
    const int n = static_cast<int>(text.size());
    auto byteAt = [&text](int i) { return static_cast<unsigned char>(text[i]); };
    // `in` is false past the end, so look-ahead at i + 1 and runs near the end need no bounds
    // check of their own.
    auto in = [&](int set, int i) { return i < n && MaxicodeCharacterValue(set, byteAt(i)) >= 0; };
    auto value = [&](int set, int i) { return MaxicodeCharacterValue(set, byteAt(i)); };
    // Length of the run of bytes in `set` starting at i, capped at `most`; two such bytes left at
    // the end give 2.
    auto run = [&](int set, int i, int most) {
        int k = 0;
        while (k < most && in(set, i + k))
            ++k;
        return k;
    };
    auto nineDigits = [&](int i) {
        if (n - i < 9)
            return false;
        for (int k = 0; k < 9; ++k) {
            if (!IsDigit(byteAt(i + k)))
                return false;
        }
        return true;
    };

    // One step's codewords: at most a numeric shift and its five.
    struct Step {
        // Six is the longest step: the numeric shift and its five codewords. A lock is shift,
        // shift, value, and a three-shift is four words.
        int words[6];
        int count = 0;
        void add(int word) { words[count++] = word; }
    };

    out.reserve(static_cast<size_t>(std::min(n + 8, limit)));
    int set = MaxicodeSetA;
    int i = 0;
    while (i < n) {
        Step step;
        int used = 1;
        int next = set;
        // Nine digits go out as one 30-bit number in five six-bit codewords, highest first,
        // whatever the current set. For example, 123456789 gives the shift, then 7, 22, 60, 52,
        // 21.
        if (nineDigits(i)) {
            int number = 0;
            for (int k = 0; k < 9; ++k)
                number = number * 10 + (byteAt(i + k) - '0');
            step.add(MaxicodeNumericShift);
            for (int shift = 24; shift >= 0; shift -= 6)
                step.add((number >> shift) & 63);
            used = 9;
        } else if (in(set, i)) {
            step.add(value(set, i));
        } else if (set == MaxicodeSetA && in(MaxicodeSetB, i)) {
            // Latch to B only when the next byte also needs B and cannot stay in A. A single B
            // byte goes as a shift, which leaves the encoder in A.
            const bool latch = in(MaxicodeSetB, i + 1) && !in(MaxicodeSetA, i + 1);
            step.add(latch ? MaxicodeLatch : MaxicodeShiftAB);
            step.add(value(MaxicodeSetB, i));
            if (latch)
                next = MaxicodeSetB;
        } else if (set == MaxicodeSetB && in(MaxicodeSetA, i)) {
            // From B, a run of A bytes picks its cost. Four or more latch. Two or three use the
            // two- or three-shift and consume that many bytes. One uses the single shift codeword,
            // which serves both directions.
            const int k = run(MaxicodeSetA, i, 4);
            if (k == 4) {
                step.add(MaxicodeLatch);
                step.add(value(MaxicodeSetA, i));
                next = MaxicodeSetA;
            } else if (k >= 2) {
                step.add(k == 3 ? MaxicodeThreeShiftA : MaxicodeTwoShiftA);
                for (int j = 0; j < k; ++j)
                    step.add(value(MaxicodeSetA, i + j));
                used = k;
            } else {
                step.add(MaxicodeShiftAB);
                step.add(value(MaxicodeSetA, i));
            }
        } else if (set != MaxicodeSetA && set != MaxicodeSetB && in(MaxicodeSetA, i)) {
            // From C, D or E, sets A and B each have their own latch codeword.
            step.add(MaxicodeLatchAFromCDE);
            step.add(value(MaxicodeSetA, i));
            next = MaxicodeSetA;
        } else if (set != MaxicodeSetA && set != MaxicodeSetB && in(MaxicodeSetB, i)) {
            step.add(MaxicodeLatch);
            step.add(value(MaxicodeSetB, i));
            next = MaxicodeSetB;
        } else {
            // A byte only C, D or E hold. Its shift read twice locks the set:
            // worth it for four in a row from A or B, two from C, D or E.
            const int target = MaxicodePrimarySet(byteAt(i));
            // The shift codeword is MaxicodeShiftC moved on by the target's distance from
            // MaxicodeSetC.
            const int shift = MaxicodeShiftC + (target - MaxicodeSetC);
            const bool lock = (set == MaxicodeSetA || set == MaxicodeSetB) ? run(target, i, 4) == 4
                                                                              : in(target, i + 1);
            if (lock) {
                step.add(shift);
                next = target;
            }
            step.add(shift);
            step.add(value(target, i));
        }
        // The check covers the whole step, so the output never ends inside a numeric block or
        // between a shift and its value.
        if (static_cast<int>(out.size()) + step.count > limit) {
            result.complete = false;
            break;
        }
        out.insert(out.end(), step.words, step.words + step.count);
        i += used;
        set = next;
    }
    return result;
}

// With the header present, its seven bytes and the two after it stay at the front of the message,
// and fields are read from byte 9. Example: '12345', GS, '840', GS, '001', GS, 'REST' gives those
// three fields and the message 'REST'.
MaxicodeCarrier MaxicodeSplitCarrier(const QByteArray& message)
{
    static const QByteArray header("[)>\x1e" "01\x1d", 7);
    MaxicodeCarrier carrier;
    qsizetype pos = 0;
    QByteArray kept;
    if (message.startsWith(header)) {
        kept = message.left(9);
        pos = kept.size();
    }
    QByteArray* fields[] = {&carrier.zipCode, &carrier.country, &carrier.serviceClass};
    for (QByteArray* field : fields) {
        // Once a field has reached the end, pos is past it and the remaining fields stay empty.
        if (pos > message.size())
            break;
        qsizetype end = message.indexOf(kGroupSeparator, pos);
        if (end < 0)
            end = message.size();
        *field = message.mid(pos, end - pos);
        pos = end + 1;
    }
    // Without three separators nothing is left over, and the message is only the kept header.
    carrier.message = kept + (pos < message.size() ? message.mid(pos) : QByteArray());
    return carrier;
}

// ------------------------------------------------------------ symbol

namespace {

// The ten primary codewords of modes 2 and 3: service class, country and
// postal code (mode 2: length and number; mode 3: six set A characters)
// and the mode as one 60-bit number, its lowest six bits in codeword 0.
QString CarrierPrimary(int mode, const MaxicodeInput& in, std::array<int, 20>& words)
{
    if (in.zipCode.isEmpty())
        return QStringLiteral("A mode %1 symbol needs a postal code").arg(mode);
    const bool countryOk = !in.country.isEmpty() && in.country.size() <= 3 && AllDigits(in.country);
    const bool serviceOk = !in.serviceClass.isEmpty() && in.serviceClass.size() <= 3 && AllDigits(in.serviceClass);
    if (!countryOk)
        return QStringLiteral("The country code must be one to three digits");
    if (!serviceOk)
        return QStringLiteral("The service class must be one to three digits");

    // Mode 2 puts the length in bits 30 to 33 above the number, so '12345' gives (5 << 30) | 12345
    // and leading zeros still count; nine digits stay below 2^30.
    std::uint64_t postal = 0;
    if (mode == 2) {
        if (in.zipCode.size() > 9)
            return QStringLiteral("A mode 2 postal code holds at most 9 digits");
        postal = (static_cast<std::uint64_t>(in.zipCode.size()) << 30) | in.zipCode.toULongLong();
    } else {
        // Mode 3 uses the first six characters, padded with blanks, as six 6-bit set A values, 36
        // bits in all; a longer code is cut to six.
        const QByteArray zip = in.zipCode.left(6).leftJustified(6, ' ');
        for (const char c : zip) {
            const int v = MaxicodeCharacterValue(MaxicodeSetA, static_cast<unsigned char>(c));
            if (v < 0)
                return QStringLiteral("The postal code character '%1' is not one a mode 3 symbol can hold")
                    .arg(QChar(static_cast<unsigned char>(c)));
            postal = (postal << 6) | static_cast<std::uint64_t>(v);
        }
    }
    // From the lowest bit: mode in bits 0-3, postal code from bit 4, country from bit 40, service
    // class from bit 50. Three digits stay below 1024, so each fits its ten bits.
    const std::uint64_t bits = (in.serviceClass.toULongLong() << 50) | (in.country.toULongLong() << 40) |
                               (postal << 4) | static_cast<std::uint64_t>(mode);
    // Word k takes bits 6k to 6k+5, so word 0 holds the mode and the two lowest postal bits.
    for (int k = 0; k < 10; ++k)
        words[static_cast<size_t>(k)] = static_cast<int>((bits >> (6 * k)) & 63);
    return {};
}

} // namespace

MaxicodeSymbol BuildMaxicode(MaxicodeInput in)
{
    MaxicodeSymbol symbol;
    symbol.mode = in.mode;
    if (in.mode < 2 || in.mode > 6) {
        symbol.error = QStringLiteral("There is no MaxiCode mode %1; the modes are 2 to 6").arg(in.mode);
        return symbol;
    }

    std::array<int, 20> primary{};
    if (in.mode == 2 || in.mode == 3) {
        // Carrier fields come from the message only when no postal code was given. A country and
        // service class found there are appended to the ones already set.
        if (in.zipCode.isEmpty()) {
            const MaxicodeCarrier carrier = MaxicodeSplitCarrier(in.message);
            in.zipCode = carrier.zipCode;
            in.country += carrier.country;
            in.serviceClass += carrier.serviceClass;
            in.message = carrier.message;
        }
        // A mode 2 postal code with a non-digit makes the symbol mode 3, and the control follows
        // symbol.mode. An empty code passes here and is refused by CarrierPrimary.
        if (in.mode == 2 && !AllDigits(in.zipCode))
            symbol.mode = 3;
        symbol.error = CarrierPrimary(symbol.mode, in, primary);
        if (!symbol.error.isEmpty())
            return symbol;
    }
    const int mode = symbol.mode;

    std::vector<int> secondary;
    if (in.numberOfCodes > 1) {
        if (in.numberOfCodes > 8 || in.positionOfCode < 1 || in.positionOfCode > in.numberOfCodes) {
            symbol.error = QStringLiteral("Structured append joins 2 to 8 symbols; position %1 of %2 is not one")
                               .arg(in.positionOfCode)
                               .arg(in.numberOfCodes);
            return symbol;
        }
        // Structured append takes the first two secondary codewords: a pad, then position and
        // count less one, three bits each; position 2 of 3 gives (1 << 3) | 2 = 10.
        secondary = {MaxicodePad, ((in.positionOfCode - 1) << 3) | (in.numberOfCodes - 1)};
    }
    // Modes 4 to 6 carry nothing but the message; modes 2 and 3 carry the
    // postal code and their fields even when it is empty.
    if (mode >= 4 && in.message.isEmpty()) {
        symbol.error = QStringLiteral("There is no data to encode");
        return symbol;
    }
    const int capacity = Capacity(mode);
    // The limit is the whole codeword count, not the mode's capacity, so the error can report how
    // many codewords the data really needs.
    const MaxicodeEncoded encoded =
        MaxicodeEncodeSecondary(in.message, MaxicodeCodewordCount - static_cast<int>(secondary.size()));
    secondary.insert(secondary.end(), encoded.words.begin(), encoded.words.end());
    if (!encoded.complete || static_cast<int>(secondary.size()) > capacity) {
        symbol.error = encoded.complete ? QStringLiteral("The data needs %1 codewords; a mode %2 symbol holds %3")
                                              .arg(static_cast<int>(secondary.size()))
                                              .arg(mode)
                                              .arg(capacity)
                                        : QStringLiteral("The data needs more than %1 codewords; a mode %2 "
                                                         "symbol holds %3")
                                              .arg(MaxicodeCodewordCount)
                                              .arg(mode)
                                              .arg(capacity);
        return symbol;
    }
    // The closing latch leaves the reader in set A or B, where 33 is a pad.
    if (static_cast<int>(secondary.size()) < capacity)
        secondary.push_back(MaxicodeLatch);
    // Padding to exactly `capacity` is what the even split into two blocks below relies on.
    secondary.resize(static_cast<size_t>(capacity), MaxicodePad);

    auto block = secondary.begin();
    // Modes 4 to 6 move the mode and the first nine secondary codewords into the primary, so the
    // blocks start after them. For modes 2 and 3, CarrierPrimary already filled the primary.
    if (mode >= 4) {
        primary[0] = mode;
        std::copy(secondary.begin(), secondary.begin() + 9, primary.begin() + 1);
        block += 9;
    }
    // Ten data and ten check words make codewords 0 to 19.
    RSEncode64(std::span<int>(primary), 10, 10);

    // The secondary codewords alternate between two Reed-Solomon blocks, so
    // a damaged area spreads its errors over both.
    const int halfData = mode == 5 ? 34 : 42;
    const int halfCheck = mode == 5 ? 28 : 20;
    symbol.codewords.assign(MaxicodeCodewordCount, 0);
    std::copy(primary.begin(), primary.end(), symbol.codewords.begin());
    std::array<int, 62> half{};
    for (int parity = 0; parity < 2; ++parity) {
        for (int j = 0; j < halfData; ++j)
            half[static_cast<size_t>(j)] = block[2 * j + parity];
        RSEncode64(std::span<int>(half.data(), static_cast<size_t>(halfData + halfCheck)), halfData, halfCheck);
        // Block `parity` lands on the even or odd indices from 20 on, ending at 20 + 2 × 61 + 1 =
        // 143.
        for (int j = 0; j < halfData + halfCheck; ++j)
            symbol.codewords[static_cast<size_t>(20 + 2 * j + parity)] = half[static_cast<size_t>(j)];
    }

    MaxicodeLayModules(std::span<const int, MaxicodeCodewordCount>(symbol.codewords.data(), MaxicodeCodewordCount),
                       symbol.modules);
    return symbol;
}

// ------------------------------------------------------------ geometry and drawing

std::optional<MaxicodeGeometry> MaxicodeLayout(int resolution, double L)
{
    // Above about a thousand pixels per hexagon the masks would take more
    // memory than any printer could use; such sizes count as out of range.
    constexpr int kLargestHexagon = 1024;
    if (resolution <= 0 || !std::isfinite(L) || L <= 0 || resolution / 25.0 * L > 29.0 * kLargestHexagon)
        return std::nullopt;
    MaxicodeGeometry g;
    g.resolution = resolution;
    g.L = L;
    g.dotsPerMm = resolution / 25.0;
    const double D = g.dotsPerMm;
    // Ring radii in millimetres, turned into pixels at this resolution.
    const double factors[6] = {0.51, 1.18, 1.86, 2.53, 3.2, 3.87};
    for (size_t k = 0; k < 6; ++k)
        g.radii[k] = Round(D * factors[k]);

    const double sqrt3 = std::sqrt(3.0);
    // Target hexagon width in pixels: the symbol width over its 29 hexagon columns.
    const double nominal = Round(D * L) / 29.0;
    // `fits` leaves its values in g, so the geometry is that of the last W tried: the rounded
    // width or, failing that, its neighbour on the nominal side.
    auto fits = [&](int W) {
        g.W = W;
        g.H = Round(W * 2 / sqrt3);
        g.P = Round(W * sqrt3 / 2);
        const double width = W * 29 / D;
        const double height = 32 * g.P / D;
        return W > 0 && width >= 24 && width <= 27 && height >= 22.9 && height <= 25.8;
    };
    const int W = Round(nominal);
    // At 300 dpi and L 25.5: D is 12 and nominal 306 / 29 ≈ 10.55. W 11 gives P 10 and a height of
    // 26.7 mm, too tall. W 10 gives H 12, P 9, width 24.2 mm and height 24 mm, which fits.
    if (!fits(W) && !fits(nominal >= W ? W + 1 : W - 1))
        return std::nullopt;
    g.G = Round(0.12 * D);
    // With W 10, H 12 and P 9, the centre is (145, 150) and the preferred size is 300 × 300.
    g.centreX = g.W / 2 + 14 * g.W;
    g.centreY = g.H / 2 + 16 * g.P;
    g.preferredWidth = 30 * g.W;
    g.preferredHeight = 32 * g.P + g.H;
    return g;
}

std::vector<bool> MaxicodeHexagonMask(int W, int H, int G)
{
    if (W <= 0 || H <= 0)
        return {};
    std::vector<bool> mask(static_cast<size_t>(W * H), false);
    // Clamping keeps the inset box at least one pixel each way, so w / 2 is never zero.
    G = std::clamp(G, 0, std::min(W, H) - 1);
    const double w = W - G;
    const double h = H - G;
    // Pixel centres inside the hexagon of the inset box: full width over the
    // middle half of its height, narrowing to the points at top and bottom.
    for (int y = 0; y < H - G; ++y) {
        for (int x = 0; x < W - G; ++x) {
            const double dx = std::abs(x + 0.5 - w / 2);
            const double dy = std::abs(y + 0.5 - h / 2);
            // The bound is h / 2 at dx 0 (the points) and h / 4 at dx = w / 2 (the flat sides).
            // The tolerance keeps centres lying exactly on an edge.
            if (dy <= h / 2 - h / 4 * dx / (w / 2) + 1e-9)
                mask[static_cast<size_t>((y + G / 2) * W + x + G / 2)] = true;
        }
    }
    return mask;
}

void PaintMaxicode(QPainter& painter, const MaxicodeSymbol& symbol, const MaxicodeGeometry& geometry,
                   const QColor& bar, const QColor& back)
{
    // The background is filled first, so an empty symbol or unusable geometry still leaves a
    // painted area.
    const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : painter.window();
    painter.fillRect(area, back);
    if (symbol.isEmpty() || geometry.W <= 0)
        return;

    painter.save();
    // Without antialiasing, ring and hexagon edges stay pure bar or back colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // Largest first, each smaller disc over the last: odd k is bar and even k is back, so the
    // rings alternate and the middle disc is background.
    for (int k = 5; k >= 0; --k) {
        painter.setBrush(k % 2 == 1 ? bar : back);
        const int r = geometry.radii[static_cast<size_t>(k)];
        painter.drawEllipse(QPoint(geometry.centreX, geometry.centreY), r, r);
    }

    // The hexagon is rendered once into a transparent image and stamped at each dark module; its
    // transparent corners let what lies beneath show.
    const std::vector<bool> mask = MaxicodeHexagonMask(geometry.W, geometry.H, geometry.G);
    QImage hexagon(geometry.W, geometry.H, QImage::Format_ARGB32_Premultiplied);
    hexagon.fill(Qt::transparent);
    for (int y = 0; y < geometry.H; ++y) {
        for (int x = 0; x < geometry.W; ++x) {
            if (mask[static_cast<size_t>(y * geometry.W + x)])
                hexagon.setPixelColor(x, y, bar);
        }
    }
    for (int row = 0; row < MaxicodeRows; ++row) {
        for (int column = 0; column < MaxicodeColumns; ++column) {
            // Odd rows shift right by half a hexagon, and rows are P apart, less than H, so
            // neighbouring rows interlock.
            if (symbol.dark(row, column))
                painter.drawImage(column * geometry.W + (row % 2 == 1 ? geometry.W / 2 : 0), row * geometry.P,
                                  hexagon);
        }
    }
    painter.restore();
}

// ------------------------------------------------------------ control

TMaxicode::TMaxicode()
{
    // Uses the control's current resolution; an out-of-range pair leaves the geometry as it was.
    setL(25.5);
}

QString TMaxicode::dataText() const
{
    return platform::fromCp949(data);
}

void TMaxicode::setDataText(const QString& text)
{
    data = FDataText.Take(text);
}

void TMaxicode::setResolution(int dpi)
{
    FResolution = dpi;
    // Lays out again with the current L. If the new resolution gives no valid layout, the old
    // geometry stays, though FResolution has already changed.
    setL(FGeometry.L);
}

bool TMaxicode::setL(double L)
{
    const std::optional<MaxicodeGeometry> geometry = MaxicodeLayout(FResolution, L);
    // Out-of-range sizes return false and keep the previous geometry.
    if (!geometry)
        return false;
    FGeometry = *geometry;
    return true;
}

void TMaxicode::SetBounds(int width, int height)
{
    FWidth = std::max(0, width);
    FHeight = std::max(0, height);
}

void TMaxicode::paintBarcode(QPainter& canvas)
{
    // Data refused before it reaches the encoder leaves only the background.
    const auto refuse = [&](const QString& error) {
        FSymbol = MaxicodeSymbol();
        FSymbol.mode = mode;
        FSymbol.error = error;
        PaintMaxicode(canvas, FSymbol, FGeometry, platform::toQColor(BarColor), platform::toQColor(BackColor));
    };
    // A non-negative result is the refused character's index; the message shows it plus one.
    if (const int refused = FDataText.RefusedIn(data); refused >= 0) {
        refuse(QStringLiteral("The character at position %1 is not in code page 949").arg(refused + 1));
        return;
    }
    MaxicodeInput input;
    if (processTilde) {
        const std::optional<QByteArray> message = MaxicodeProcessTilde(data);
        if (!message) {
            refuse(QStringLiteral("A tilde escape above ~255 names no byte"));
            return;
        }
        input.message = *message;
    } else {
        input.message = data;
    }
    input.mode = mode;
    input.zipCode = zipCode;
    input.country = country;
    input.serviceClass = serviceClass;
    input.numberOfCodes = numberOfCodes;
    input.positionOfCode = positionOfCode;
    FSymbol = BuildMaxicode(std::move(input));
    // A mode 2 symbol downgraded for a non-digit postal code writes mode 3 back to the control, so
    // later paints start from mode 3.
    if (mode == 2 && FSymbol.mode == 3)
        mode = 3;
    PaintMaxicode(canvas, FSymbol, FGeometry, platform::toQColor(BarColor), platform::toQColor(BackColor));
}

QImage TMaxicode::Picture(QSize area)
{
    // Drawn from the origin with no margin after it.
    const QSize size =
        SymbolPictureSize(area, QPoint(FGeometry.preferredWidth - 1, FGeometry.preferredHeight - 1), QSize(1, 1), false);
    // RGB32 carries no alpha. paintBarcode fills the painter's whole window with BackColor first,
    // so every pixel is set.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintBarcode(painter);
    return picture;
}

void TMaxicode::Paint(QPainter& canvas)
{
    PaintBarcodeOnScreen(canvas, QSize(FWidth, FHeight), false, platform::toQColor(BackColor), QSize(),
                         [this](QPainter& painter) {
                             paintBarcode(painter);
                             // The symbol's preferred pixel size: 30 hexagon widths by 32 row
                             // pitches plus one hexagon height.
                             return QPoint(FGeometry.preferredWidth, FGeometry.preferredHeight);
                         });
}
