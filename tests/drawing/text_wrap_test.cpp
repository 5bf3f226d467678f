#include "tests/qt_printers.h"
#include "drawing/text_measurer.h"
#include "drawing/text_wrap.h"
#include "tests/drawing/byte_measurer.h"

#include "platform/rounding.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

struct SplitCase {
    const char16_t* text;
    QStringList lines;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << QString::fromUtf16(c.text).toStdString();
}

class SplitTextLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextLinesTest, BreaksLikeAStringList)
{
    EXPECT_EQ(SplitTextLines(QString::fromUtf16(GetParam().text)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineBreaks, SplitTextLinesTest,
    testing::Values(SplitCase{u"", {}}, SplitCase{u"가나", {"가나"}}, SplitCase{u"a\r\nb", {"a", "b"}},
                    SplitCase{u"a\nb\rc", {"a", "b", "c"}},
                    // A final break ends the last line without adding one.
                    SplitCase{u"a\r\n", {"a"}}, SplitCase{u"\r\n", {""}},
                    SplitCase{u"a\r\n\r\nb", {"a", "", "b"}},
                    // LF CR is two breaks, not one.
                    SplitCase{u"a\n\rb", {"a", "", "b"}}));

// Wrapping on the byte-proportional measurer: one pixel per code page 949
// byte, so a width is the number of bytes a line may take.
struct WrapCase {
    const char* name;
    const char16_t* text;
    int width;
    bool byWord;
    QStringList lines;
};

void PrintTo(const WrapCase& c, std::ostream* out)
{
    *out << c.name;
}

class WrapTextLineTest : public testing::TestWithParam<WrapCase> {
protected:
    ByteMeasurer measurer;
};

TEST_P(WrapTextLineTest, BreaksAsTheBytesFit)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrapTextLine(QString::fromUtf16(c.text), c.width, ScreenWrap(c.byWord), QFont(), measurer), c.lines);
}

constexpr bool byWord = true, byCharacter = false;

INSTANTIATE_TEST_SUITE_P(
    Breaks, WrapTextLineTest,
    testing::Values(
        // 13 bytes, 9 fit: up to and including the fourth syllable.
        WrapCase{"word_breaks_after_space", u"가나다 라마바", 9, byWord, {"가나다", "라마바"}},
        WrapCase{"character_breaks_after_last_fit", u"가나다 라마바", 9, byCharacter, {"가나다 라", "마바"}},
        WrapCase{"whole_line_fits", u"가나다 라마바", 13, byWord, {"가나다 라마바"}},
        // 9 bytes hold four syllables (8); a fifth would need 10.
        WrapCase{"syllable_never_split", u"가나다라마바", 9, byCharacter, {"가나다라", "마바"}},
        WrapCase{"no_space_breaks_at_last_fit", u"가나다라마바", 9, byWord, {"가나다라", "마바"}},
        WrapCase{"last_space_that_fits", u"a b c d", 5, byWord, {"a b", "c d"}},
        // The space right after the fitting part does not fit itself.
        WrapCase{"space_beyond_fit_not_used", u"가나 다라", 4, byWord, {"가나", "다라"}},
        WrapCase{"trailing_blanks_trimmed", u"ab   cd", 4, byCharacter, {"ab", "cd"}},
        WrapCase{"trailing_control_trimmed", u"ab\t", 10, byWord, {"ab"}},
        WrapCase{"leading_spaces_of_first_line_kept", u"  가나", 10, byWord, {"  가나"}},
        WrapCase{"blank_line_becomes_empty_line", u"   ", 10, byWord, {""}},
        // Narrower than one character: one character per line, never stuck.
        WrapCase{"too_narrow_by_character", u"가나a", 1, byCharacter, {"가", "나", "a"}},
        WrapCase{"too_narrow_by_word", u"가 나", 1, byWord, {"가", "나"}},
        WrapCase{"zero_width", u"가a", 0, byCharacter, {"가", "a"}},
        WrapCase{"negative_width", u"ab", -5, byWord, {"a", "b"}},
        WrapCase{"hanja_and_symbols_are_double_byte", u"漢字★a", 4, byCharacter, {"漢字", "★a"}},
        // Characters code page 949 cannot hold take one byte, as their '?'.
        WrapCase{"unholdable_counts_one_byte", u"กกก", 2, byCharacter, {"กก", "ก"}},
        WrapCase{"surrogate_pair_counts_one_byte", u"😀😀😀", 2, byCharacter, {"😀😀", "😀"}},
        WrapCase{"surrogate_pair_never_split", u"😀😀", 0, byCharacter, {"😀", "😀"}},
        WrapCase{"empty_line_gives_nothing", u"", 10, byWord, {}},
        // Lines longer than the stretch of text first measured for a line.
        WrapCase{"long_line_fits_whole", u"abcdefghij abcdefghij abcdefghij abcdefghij", 43, byWord,
                 {"abcdefghij abcdefghij abcdefghij abcdefghij"}},
        WrapCase{"long_line_breaks_at_its_last_space", u"abcdefghij abcdefghij abcdefghij abcdefghij", 42, byWord,
                 {"abcdefghij abcdefghij abcdefghij", "abcdefghij"}},
        WrapCase{"long_lines_by_character", u"가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나", 40,
                 byCharacter, {"가나다라마바사아자차카타파하가나다라마바", "사아자차카타파하가나"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// A measurer that claims one unit always fits, even half of a pair.
class PairSplittingMeasurer : public TextMeasurer {
public:
    int FitLength(const QFont&, QStringView, int) const override { return 1; }
    int TextHeight(const QFont&) const override { return 13; }
};

TEST(WrapTextLine, KeepsSurrogatePairsTogetherWhenTheMeasurerWouldSplitThem)
{
    PairSplittingMeasurer measurer;
    EXPECT_EQ(WrapTextLine(QStringLiteral("😀😀"), 100, ScreenWrap(false), QFont(), measurer),
              (QStringList{QStringLiteral("😀"), QStringLiteral("😀")}));
}

// A measurer that cannot fit half a pair: a text ending in one fits one unit
// short, as a real font may not measure a lone surrogate as the pair.
class HalfPairMeasurer : public ByteMeasurer {
public:
    int FitLength(const QFont& font, QStringView text, int width) const override
    {
        const int fit = ByteMeasurer::FitLength(font, text, width);
        return !text.isEmpty() && text.back().isHighSurrogate() && fit == text.size() ? fit - 1 : fit;
    }
};

// Pairs at odd offsets, so any even length of text measured for a line
// would end inside one.
TEST(WrapTextLine, MeasuresLongLinesWithTheirPairsWhole)
{
    HalfPairMeasurer measurer;
    const QString line = QStringLiteral("a") + QStringLiteral("😀").repeated(40);
    EXPECT_EQ(WrapTextLine(line, 1000, ScreenWrap(false), QFont(), measurer), QStringList{line});
}

TEST(WrapText, KeepsEmptyLinesAndWrapsEachLineOnItsOwn)
{
    ByteMeasurer measurer;
    EXPECT_EQ(WrapText(QStringLiteral("가나다 라마바\r\n\r\nab"), 9, ScreenWrap(true), QFont(), measurer),
              (QStringList{"가나다", "라마바", "", "ab"}));
    EXPECT_EQ(WrapText(QString(), 9, ScreenWrap(true), QFont(), measurer), QStringList());
}

// ---- One wrap for the canvas and the printed page ---------------------------

// A text as the canvas shows it and as its printed text box breaks it, on
// the byte measurer; by word and by character.
struct SharedWrapCase {
    const char* name;
    const char16_t* text;
    int width;
    QStringList byWord, byCharacter;
};

void PrintTo(const SharedWrapCase& c, std::ostream* out)
{
    *out << c.name;
}

class SharedWrapTest : public testing::TestWithParam<SharedWrapCase> {
protected:
    ByteMeasurer measurer;
};

TEST_P(SharedWrapTest, TheCanvasAndThePageBreakIntoTheSameLines)
{
    const SharedWrapCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    for (const bool byWord : {true, false}) {
        const QStringList& expected = byWord ? c.byWord : c.byCharacter;
        EXPECT_EQ(WrapText(text, c.width, ScreenWrap(byWord), QFont(), measurer), expected) << "canvas " << byWord;
        EXPECT_EQ(WrapText(text, c.width, PageWrap(byWord), QFont(), measurer), expected) << "page " << byWord;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SharedWrapTest,
    testing::Values(
        SharedWrapCase{"korean", u"가나다 라마바 사아자", 9, {"가나다", "라마바", "사아자"}, {"가나다 라", "마바 사아", "자"}},
        SharedWrapCase{"mixed", u"Quill 라벨 v2.0 가격 12,000원", 12,
                       {"Quill 라벨", "v2.0 가격", "12,000원"}, {"Quill 라벨 v", "2.0 가격 12,", "000원"}},
        // A word longer than the box breaks where the box ends.
        SharedWrapCase{"long_words", u"Supercalifragilistic 가나다라마바사아 x", 8,
                       {"Supercal", "ifragili", "stic", "가나다라", "마바사아", "x"},
                       {"Supercal", "ifragili", "stic 가", "나다라마", "바사아 x"}},
        SharedWrapCase{"line_breaks", u"가나\r\n\r\nab cd\nef", 4, {"가나", "", "ab", "cd", "ef"},
                       {"가나", "", "ab c", "d", "ef"}},
        SharedWrapCase{"blank_line", u"   \r\n가", 4, {"", "가"}, {"", "가"}},
        SharedWrapCase{"empty", u"", 4, {}, {}}),
    [](const testing::TestParamInfo<SharedWrapCase>& info) { return std::string(info.param.name); });

// Where the page breaks otherwise, it does so on purpose: a "|" breaks a
// printed line, and a trailing tab stays on it for the printed alignment.
TEST(SharedWrap, ThePageAloneBreaksAtBarsAndKeepsTrailingTabs)
{
    ByteMeasurer measurer;
    const QString text = QStringLiteral("ab|cd\r\nef\t");
    EXPECT_EQ(WrapText(text, 10, ScreenWrap(true), QFont(), measurer), (QStringList{"ab|cd", "ef"}));
    EXPECT_EQ(WrapText(text, 10, PageWrap(true), QFont(), measurer), (QStringList{"ab", "cd", "ef\t"}));
}

// A report's box keeps every word whole: it breaks at blanks only, and a
// word wider than the line is a line of its own rather than cut.
TEST(WholeWordWrap, BreaksAtBlanksOnly)
{
    struct Case {
        const char16_t* text;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        {u"아니오", 4, {"아니오"}},
        {u"예", 1, {"예"}},
        {u"false", 3, {"false"}},
        {u"1234567.89", 4, {"1234567.89"}},
        {u"가나 다라마바", 4, {"가나", "다라마바"}},
        {u"다라마바 가나", 4, {"다라마바", "가나"}},
        // A blank just past what fits breaks there, as the box is measured.
        {u"a b c d", 5, {"a b c", "d"}},
        {u"ab cd", 2, {"ab", "cd"}},
        {u"  가나다", 2, {"  가나다"}},
        {u"가나다 라", 0, {"가나다", "라"}},
        {u"ab|cd", 10, {"ab", "cd"}},
    };
    ByteMeasurer measurer;
    WrapRule rule = PageWrap(true);
    rule.KeepsWords = true;
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(QString::fromUtf16(c.text), c.width, rule, QFont(), measurer), c.lines)
            << QString::fromUtf16(c.text).toStdString() << " in " << c.width;
    // Without it a label's box still breaks such a word.
    EXPECT_EQ(WrapText(QStringLiteral("아니오"), 4, PageWrap(true), QFont(), measurer),
              (QStringList{"아니", "오"}));
}

TEST(SharedWrap, StopsAfterTheLinesAsked)
{
    ByteMeasurer measurer;
    const QString text = QStringLiteral("가나 다라\r\n\r\n마바");
    for (qsizetype most = 0; most <= 5; ++most)
        EXPECT_EQ(WrapText(text, 4, PageWrap(true), QFont(), measurer, most),
                  (QStringList{"가나", "다라", "", "마바"}.mid(0, most)))
            << most;
}

// The Qt measurer on a real font.
class QtMeasurerTest : public testing::Test {
protected:
    QtMeasurerTest() { font.setPixelSize(13); }

    QFont font{QStringLiteral("DejaVu Sans")};
    QtTextMeasurer measurer;
};

TEST_F(QtMeasurerTest, FitsTheLongestPrefixNoWiderThanTheWidth)
{
    const QString text = QStringLiteral("Label designer");
    const QFontMetricsF metrics(font);
    EXPECT_EQ(measurer.FitLength(font, text, 0), 0);
    EXPECT_EQ(measurer.FitLength(font, text, 10000), text.size());
    for (int length = 1; length <= text.size(); ++length) {
        const qreal width = metrics.horizontalAdvance(text.left(length));
        const int fitting = measurer.FitLength(font, text, static_cast<int>(width));
        // The prefix that fits is at most as wide as the width asked for and
        // one more character would not fit.
        EXPECT_LE(metrics.horizontalAdvance(text.left(fitting)), static_cast<int>(width)) << length;
        if (fitting < text.size()) {
            EXPECT_GT(metrics.horizontalAdvance(text.left(fitting + 1)), static_cast<int>(width)) << length;
        }
    }
}

TEST_F(QtMeasurerTest, NeverEndsInsideASurrogatePair)
{
    const QString text = QStringLiteral("😀a😀😀");
    const QFontMetricsF metrics(font);
    const int full = static_cast<int>(metrics.horizontalAdvance(text)) + 1;
    for (int width = 0; width <= full; ++width) {
        const int fitting = measurer.FitLength(font, text, width);
        ASSERT_TRUE(fitting == 0 || fitting == 2 || fitting == 3 || fitting == 5 || fitting == 7)
            << "width " << width << " fits " << fitting;
    }
}

TEST_F(QtMeasurerTest, LineHeightIsTheRoundedFontHeight)
{
    EXPECT_EQ(measurer.TextHeight(font), platform::roundHalfEven(QFontMetricsF(font).height()));
}

// ---- Wrapping with real fonts ---------------------------------------------

// The wraps as they were when every line handed the measurer the whole rest
// of the text: slow on long texts, but where the lines must keep breaking.
// The page's wrap differs from the screen's only where `page` says.
QStringList WrapOfTheWholeRest(bool page, const QString& line, int width, bool byWord, const QFont& font,
                               const TextMeasurer& measurer)
{
    QStringList lines;
    QStringView rest(line);
    while (!rest.isEmpty()) {
        qsizetype fit = std::clamp<qsizetype>(measurer.FitLength(font, rest, width), 0, rest.size());
        if (!page && fit > 0 && fit < rest.size() && rest[fit - 1].isHighSurrogate() && rest[fit].isLowSurrogate())
            --fit;
        qsizetype take = fit;
        if (fit == 0)
            take = rest.size() >= 2 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate() ? 2 : 1;
        else if (byWord && fit < rest.size() && rest.left(fit).lastIndexOf(u' ') >= 0)
            take = rest.left(fit).lastIndexOf(u' ') + 1;
        QStringView piece = rest.left(take);
        if (page && piece.indexOf(u'|') >= 0) {
            take = piece.indexOf(u'|') + 1;
            piece = piece.left(take - 1);
        }
        while (!piece.isEmpty() && (page ? piece.back() == u' ' : piece.back() <= u' '))
            piece.chop(1);
        lines.append(piece.toString());
        for (rest = rest.mid(take); !rest.isEmpty() && rest.front() == u' ';)
            rest = rest.mid(1);
    }
    return lines;
}

struct RealText {
    const char* name;
    const char16_t* text;
};

// Kerning, ligatures, fallback fonts for Hangul, combining marks and pairs:
// the texts whose widths are not the sums of their characters' widths.
const RealText realTexts[] = {
    {"latin", u"The quick brown fox jumps over the lazy dog; pack my box with five dozen liquor jugs. "
              u"Sphinx of black quartz, judge my vow! How vexingly quick daft zebras jump."},
    {"kerning_and_ligatures", u"AVAWAY Ta To Yo LT WAVE AWAY Te Va ff fi ffl affluent office AVAVAVAVAVAVAVAV "
                              u"\"Yes,\" ToTaTeTyVaVeWaWe flowfinish AV AV AV.T.V.W.Y."},
    {"korean", u"내용을 입력하세요. 라벨 디자이너에서 긴 글자를 줄바꿈합니다. 한글 음절과 漢字, "
               u"기호★☆도 함께 섞어 폭을 재고 다시 재어 봅니다."},
    {"mixed", u"Quill 라벨 v2.0 — 가격 12,000원 (VAT 포함), 수량: 3개; 바코드 8801234567890 "
              u"모델명 AB-1234/가나 Ünïcödé café naïve résumé 라벨끝"},
    {"spaces", u"  a   bb    ccc     dddd      eeeee  가  나나   다다다    f g h i j k l m n o p q r "
               u"s t u v w x y z       "},
    {"long_words", u"Supercalifragilisticexpialidocious-Pneumonoultramicroscopicsilicovolcanoconiosis x "
                   u"가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아자차카타파하 "
                   u"WWWWWWWWWWWWWWWWWWWWiiiiiiiiiiiiiiiiiiii"},
    {"controls_and_bars", u"ab|cd\tef||gh ij\t\tkl | mn|op qr st|uv wx\x01yz | | 가나|다라 마바\t사아"},
    {"pairs_and_marks", u"a😀😀 b😀c 𝔘𝔫𝔦𝔠𝔬𝔡𝔢 e\u0301e\u0301e\u0301 가\u0301나 😀😀😀😀😀😀😀😀 "
                        u"𝔘𝔫𝔦𝔠𝔬𝔡𝔢𝔘𝔫𝔦𝔠𝔬𝔡𝔢 ae\u0301😀 x"},
};

constexpr int realWidths[] = {1, 7, 30, 100, 250, 600};

using RealWrapCase = std::tuple<RealText, const char*, int, bool>;

class RealFontWrapTest : public testing::TestWithParam<RealWrapCase> {};

TEST_P(RealFontWrapTest, BreaksWhereMeasuringTheWholeRestBroke)
{
    const auto& [text, family, width, byWord] = GetParam();
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(13);
    const QString line = QString::fromUtf16(text.text);
    const QtTextMeasurer measurer;
    EXPECT_EQ(WrapTextLine(line, width, ScreenWrap(byWord), font, measurer),
              WrapOfTheWholeRest(false, line, width, byWord, font, measurer));
    EXPECT_EQ(WrapTextLine(line, width, PageWrap(byWord), font, measurer),
              WrapOfTheWholeRest(true, line, width, byWord, font, measurer));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RealFontWrapTest,
    testing::Combine(testing::ValuesIn(realTexts), testing::Values("DejaVu Sans", "NanumGothic", "Liberation Serif"),
                     testing::ValuesIn(realWidths), testing::Bool()),
    [](const testing::TestParamInfo<RealWrapCase>& info) {
        std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param) + "_" +
                           std::to_string(std::get<2>(info.param)) + (std::get<3>(info.param) ? "_by_word" : "");
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// ---- Measuring grows with the text -----------------------------------------

using LineWrap = WrapRule (*)(bool byWord);

struct GrowthCase {
    const char* name;
    LineWrap wrap;
    const char16_t* piece;  // repeated into texts of 200 and 2000 pieces
    int width;
    bool byWord;
};

void PrintTo(const GrowthCase& c, std::ostream* out)
{
    *out << c.name;
}

class MeasuringGrowthTest : public testing::TestWithParam<GrowthCase> {};

// Handing the measurer the whole rest of a text for every line makes ten
// times the text a hundred times the measuring.
TEST_P(MeasuringGrowthTest, TenTimesTheTextIsAtMostAboutTenTimesTheMeasuring)
{
    const GrowthCase& c = GetParam();
    const auto unitsHanded = [&](int pieces) {
        CountingMeasurer measurer;
        WrapTextLine(QString::fromUtf16(c.piece).repeated(pieces), c.width, c.wrap(c.byWord), QFont(), measurer);
        return measurer.unitsHanded;
    };
    const long long shortText = unitsHanded(200), longText = unitsHanded(2000);
    ASSERT_GT(shortText, 0);
    EXPECT_LE(longText, 11 * shortText) << shortText << " units for the short text";
}

INSTANTIATE_TEST_SUITE_P(
    Wraps, MeasuringGrowthTest,
    testing::Values(GrowthCase{"screen_words", ScreenWrap, u"lorem ipsum dolor ", 40, byWord},
                    GrowthCase{"screen_hangul_by_character", ScreenWrap, u"가나다라 마바사 ", 30, byCharacter},
                    GrowthCase{"screen_one_character_a_line", ScreenWrap, u"가a나 ", 1, byWord},
                    GrowthCase{"screen_wide_lines", ScreenWrap, u"abcdefghij ", 200, byWord},
                    GrowthCase{"screen_no_spaces", ScreenWrap, u"abcdefghij", 25, byWord},
                    GrowthCase{"page_words", PageWrap, u"lorem ipsum dolor ", 40, byWord},
                    GrowthCase{"page_bars", PageWrap, u"ab|cd ef gh ", 40, byCharacter},
                    GrowthCase{"page_one_character_a_line", PageWrap, u"가a나 ", 0, byCharacter}),
    [](const testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

TEST(TextMeasurerOverride, TestsPutTheirOwnMeasurerInPlaceAndTakeItBack)
{
    const TextMeasurer* qtMeasurer = &TextMeasurer::current();
    EXPECT_NE(dynamic_cast<const QtTextMeasurer*>(qtMeasurer), nullptr);
    {
        ByteMeasurer bytes;
        MeasurerInUse inUse(bytes);
        EXPECT_EQ(&TextMeasurer::current(), &bytes);
    }
    EXPECT_EQ(&TextMeasurer::current(), qtMeasurer);
}

}  // namespace
