/*
 * Tests the CP949 conversion functions against fixed cases and against the system's iconv
 * converter. toCp949 and fromCp949 must round-trip Korean text, including Hangul from the extended
 * range, and map an empty string to empty bytes and back. Characters that CP949 cannot hold become
 * one "?" each, and an optional out-parameter reports how many there were. Cp949Unrepresentable
 * finds the first such character by its UTF-16 index, and Cp949UnrepresentableCharacters lists
 * every one. Invalid input bytes decode as U+FFFD.
 */
#include "tests/qt_printers.h"
#include "platform/cp949.h"

#include <gtest/gtest.h>

#include <iconv.h>

using platform::fromCp949;
using platform::toCp949;

namespace {

TEST(Cp949, ConvertsBothWays)
{
    // Each case pairs a text with its expected encoding in lowercase hex, the form
    // QByteArray::toHex produces, so one string checks both directions.
    struct Case {
        QString text;
        const char* hex;
    };
    const Case cases[] = {
        {QStringLiteral("이미지"), "c0ccb9ccc1f6"},
        {QStringLiteral("클립아트"), "c5acb8b3bec6c6ae"},
        {QStringLiteral("A1 b"), "41312062"},
        {QStringLiteral("선택=True"), "bcb1c5c33d54727565"},
        {QString(), ""},
        {QStringLiteral("똠방각하"), "8c63b9e6b0a2c7cf"},  // Hangul outside KS X 1001 (UHC extension)
    };
    for (const auto& c : cases) {
        // Comparing the hex forms keeps the check byte-for-byte exact, and the message names the
        // text that failed.
        EXPECT_EQ(toCp949(c.text).toHex(), QByteArray(c.hex)) << c.text.toStdString();
        EXPECT_EQ(fromCp949(QByteArray::fromHex(c.hex)), c.text) << c.hex;
    }
}

// Each character code page 949 cannot hold becomes one "?", and the
// conversion says how many did.
TEST(Cp949, UnrepresentableCharactersAreReplacedVisibly)
{
    // replaced counts characters, not UTF-16 units: the emoji takes two units but yields one "?"
    // and a count of 1.
    struct Case {
        QString text;
        QByteArray bytes;
        qsizetype replaced;
    };
    const Case cases[] = {
        {QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), "a?b", 1},  // a, grinning face, b
        {QStringLiteral("x\u0E01y"), "x?y", 1},                    // Thai letter
        {QStringLiteral("\u0E01\u0E02"), "??", 2},
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), "a?b", 1},  // a lone surrogate
        {QStringLiteral("한글 A"), toCp949(QStringLiteral("한글")) + " A", 0},
        {QStringLiteral("plain"), "plain", 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that the count is written even when it is zero.
        qsizetype replaced = -1;
        EXPECT_EQ(toCp949(c.text, &replaced), c.bytes) << c.text.toStdString();
        EXPECT_EQ(replaced, c.replaced) << c.text.toStdString();
    }
}

// Every character, of the basic plane and beyond it, converts as the
// system's converter converts it alone, one it cannot take to one "?".
TEST(Cp949, EveryCharacterConvertsAsTheSystemConverterDoes)
{
    // iconv_open returns (iconv_t)-1 when the system cannot convert between these two encodings.
    const iconv_t converter = iconv_open("CP949", "UTF-8");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    int differences = 0;
    // Code 0 is not checked, and surrogate code points are skipped because they are not characters
    // and have no UTF-8 form.
    for (char32_t code = 1; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString character = QString::fromUcs4(&code, 1);
        QByteArray utf8 = character.toUtf8();
        char* in = utf8.data();
        size_t inLeft = static_cast<size_t>(utf8.size());
        // This buffer has room for one character's output, since each call converts a single
        // character.
        char bytes[8];
        char* out = bytes;
        size_t outLeft = sizeof bytes;
        // Calling iconv with null arguments resets the converter's state, so a failed character
        // cannot affect the next one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
        // iconv returns (size_t)-1 when it cannot convert a character; the expected result is then
        // a single "?".
        const QByteArray expected = converted ? QByteArray(bytes, out - bytes) : QByteArray("?");
        // Every mismatch is counted, but only the first five are reported one by one, so a broad
        // mismatch does not flood the output; the final check reports the total.
        if (toCp949(character) != expected && ++differences <= 5)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(code);
    }
    iconv_close(converter);
    EXPECT_EQ(differences, 0);
}

TEST(Cp949, FindsTheFirstCharacterItCannotRepresent)
{
    struct Case {
        QString text;
        // For "가나" followed by Thai letters, the index is 2; for the emoji after "A", it is 1, the
        // position of its first surrogate.
        qsizetype index;  // in UTF-16 units
    };
    const Case cases[] = {
        {QStringLiteral("plain ASCII ~"), -1},
        {QStringLiteral("한글 똠방각하 A"), -1},
        {QString(), -1},
        {QString::fromUtf8("A\xF0\x9F\x98\x80" "B"), 1},  // the emoji, a surrogate pair
        {QStringLiteral("1234567\u00E9"), 7},               // e acute
        {QStringLiteral("가나\u0E01\u0E02"), 2},            // the first of two Thai letters
        {QString(QChar(0xD800)) + QStringLiteral("A"), 0},   // a lone surrogate
        {QStringLiteral("ab") + QChar(0xD800) + QStringLiteral("c"), 2},
    };
    // The result is -1 when every character can be held, including for an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(platform::Cp949Unrepresentable(c.text), c.index) << c.text.toStdString();
}

TEST(Cp949, ListsEveryCharacterItCannotRepresent)
{
    const struct {
        QString text;
        // Each entry is one whole character, so a surrogate pair gives one entry. Entries come in
        // order, and a repeated character appears each time it occurs.
        QStringList found;
    } cases[] = {
        {QStringLiteral("한글 Ω ASCII"), {}},
        {QString::fromUtf8("Emoji \xF0\x9F\x98\x80 \xC3\xBC \xC3\xB1 \xE2\x98\x83 한글 Ω"),
         {QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("\u00FC"), QStringLiteral("\u00F1"),
          QStringLiteral("\u2603")}},
        {QStringLiteral("\u0E01a\u0E01"), {QStringLiteral("\u0E01"), QStringLiteral("\u0E01")}},  // each time it occurs
        {QStringLiteral("x") + QChar(0xD800), {QString(QChar(0xD800))}},                         // a lone surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::Cp949UnrepresentableCharacters(c.text), c.found) << c.text.toStdString();
}

TEST(Cp949, InvalidBytesDecodeAsReplacementCharacters)
{
    // 0xff cannot begin a character, so it decodes as U+FFFD while "A" and "B" around it survive.
    EXPECT_EQ(fromCp949(QByteArray::fromHex("41ff42")), QStringLiteral("A\uFFFDB"));
    EXPECT_EQ(fromCp949(QByteArray::fromHex("41c0")), QStringLiteral("A\uFFFD"));  // cut after a lead byte
}

}  // namespace
