/*
 * Exercises the linear barcode control `TCustomEAN`: its defaults, its setters and the repaint and
 * change callbacks they fire, switching symbology (which loads and completes a sample), validation
 * with its error codes and 1-based positions, check-digit completion, and encoding into a module
 * pattern. Every test builds its own control, so no state carries from one test to the next.
 * `Prepare` fixes the order of switching symbology before setting data. `ExpectedScan` and
 * `ReadExtended` compare rendered patterns with what the ZXing library reads back, for the
 * symbologies it supports.
 */
#include "barcode/barcode_control.h"

#include "barcode/symbology_catalogue.h"
#include "pattern_decoding.h"
#include "platform/cp949.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <optional>
#include <string>
#include <vector>

namespace {

// A control switched to `typ` (which loads the sample) holding `data`.
void Prepare(TCustomEAN& control, TTypBarCode typ, const QByteArray& data)
{
    // The symbology must be switched first. Switching loads that symbology's sample, which would
    // overwrite data set earlier.
    control.SetTypBarCode(typ);
    control.SetBarCode(data);
}

// ---------------------------------------------------------------- defaults

TEST(BarcodeControl, DefaultsOfANewControl)
{
    // Declared const, so only getters are used; these are the values a control has before any
    // setter runs.
    const TCustomEAN control;
    EXPECT_EQ(control.BarCode(), QByteArray("9771210107001"));
    EXPECT_EQ(control.TypBarCode(), bcEan13);
    EXPECT_TRUE(control.ShowLabels());
    EXPECT_TRUE(control.StartStopLines());
    EXPECT_TRUE(control.Ean13AddUp());
    EXPECT_TRUE(control.FontAutoSize());
    EXPECT_FALSE(control.Security());
    EXPECT_TRUE(control.AutoCheckDigit());
    EXPECT_TRUE(control.AutoSize());
    EXPECT_EQ(control.LinesColor(), clBlack);
    EXPECT_EQ(control.BackgroundColor(), clWhite);
    EXPECT_FALSE(control.Transparent());
    EXPECT_EQ(control.Font.Name, QString("Arial"));
    EXPECT_EQ(control.Font.Size, 16);
    EXPECT_TRUE(control.LabelMask().isEmpty());
    EXPECT_EQ(control.Angle(), 0);
    EXPECT_EQ(control.HorzLines.LinesCount, 0);
    EXPECT_EQ(control.LastPaintError(), erOK);
    EXPECT_EQ(control.SetOfChars(), QByteArray("0123456789"));
    EXPECT_FALSE(control.AutoInc);
    EXPECT_EQ(control.AutoIncFrom, 0);
    EXPECT_EQ(control.AutoIncTo, 0);
    EXPECT_TRUE(control.FirstBarCode.isEmpty());
    EXPECT_EQ(control.Height(), 80);

    // The top and bottom captions start with identical settings.
    for (const TBarcodeCaption* caption : {&control.Caption, &control.CaptionBottom}) {
        EXPECT_TRUE(caption->Visible);
        EXPECT_TRUE(caption->Text.isEmpty());
        EXPECT_EQ(caption->Font.Name, QString("Arial"));
        EXPECT_EQ(caption->Font.Size, 10);
        EXPECT_TRUE(caption->AutoSize);
        EXPECT_EQ(caption->Alignment, taLeftJustify);
        EXPECT_FALSE(caption->AutoCaption);
    }
}

// A new control's width is its pattern length plus 20, and its minimum is the length plus 1. For
// example, a 100-module pattern gives a width of 120 and a minimum of 101.
TEST(BarcodeControl, NewControlIsTwentyPixelsWiderThanItsPattern)
{
    TCustomEAN control;
    const int patternLength = control.Encode().Length();
    ASSERT_GT(patternLength, 0);
    EXPECT_EQ(control.Width(), patternLength + 20);
    EXPECT_EQ(control.MinWidth(), patternLength + 1);
}

// The stored angle is cut to whole quarter turns toward zero and then reduced below a full turn,
// keeping its sign. So 95 gives 90, 89 gives 0, 450 gives 90, -95 gives -90, and 360 gives 0.
TEST(BarcodeControl, AngleKeepsWholeQuarterTurnsTruncatingTowardZero)
{
    struct Case {
        int value;
        int stored;
    };
    const Case cases[] = {{95, 90}, {360, 0}, {-90, -90}, {450, 90}, {89, 0}, {-95, -90}, {270, 270}, {-450, -90}};
    for (const Case& c : cases) {
        TCustomEAN control;
        control.SetAngle(c.value);
        EXPECT_EQ(control.Angle(), c.stored) << c.value;
    }
}

// Three setters called with the values already held fire nothing. Five real changes fire exactly
// five repaints, one each.
TEST(BarcodeControl, ChangedOptionsRepaintAndUnchangedOnesDoNot)
{
    TCustomEAN control;
    int repaints = 0;
    control.OnRepaint = [&repaints] { ++repaints; };
    control.SetShowLabels(true);
    control.SetLinesColor(clBlack);
    control.SetAngle(0);
    EXPECT_EQ(repaints, 0);
    control.SetShowLabels(false);
    control.SetSecurity(true);
    control.SetBackgroundColor(clRed);
    control.SetLabelMask("##");
    control.SetAngle(90);
    EXPECT_EQ(repaints, 5);
}

// ---------------------------------------------------------------- data and symbology

TEST(BarcodeControl, SameDataAgainFiresNothing)
{
    // A change is counted whenever the typed text differs from the held data. Text equal to the
    // held data fires nothing.
    TCustomEAN control;
    int changes = 0;
    control.OnChangeBarCode = [&changes] { ++changes; };
    control.SetBarCode("9771210107001");
    EXPECT_EQ(changes, 0);
    control.SetBarCode("977121010700");
    EXPECT_EQ(control.BarCode(), QByteArray("9771210107001"));
    // The typed text differed, so it is a change even though it completes
    // to the held data.
    EXPECT_EQ(changes, 1);
    // Twelve digits are completed with their check digit, so the stored data gains a final 1.
    control.SetBarCode("400638133393");
    EXPECT_EQ(control.BarCode(), QByteArray("4006381333931"));
    EXPECT_EQ(changes, 2);
    control.SetBarCode("4006381333931");
    EXPECT_EQ(changes, 2);
}

TEST(BarcodeControl, SymbologyChangeLoadsTheCompletedSample)
{
    // Loops over every symbology in the catalogue, so a symbology added to it is covered here
    // automatically.
    for (int ordinal = 0; ordinal < SymbologyCount; ++ordinal) {
        const auto typ = static_cast<TTypBarCode>(ordinal);
        const TBarCodeInfo info = BarCodeInfo(typ);
        TCustomEAN control;
        // Start from a symbology other than the target so the change is real.
        control.SetTypBarCode(typ == bcCode128 ? bcEan13 : bcCode128);
        // The width is made 1 so that switching, with auto-size on by default, has to widen the
        // control to at least its minimum.
        control.SetBounds(1, 80);
        // `AutoCaption` is turned on first, so the test shows that the switch replaces it with the
        // catalogue's value.
        control.Caption.AutoCaption = true;
        int typeChanges = 0;
        control.OnChangeTypCode = [&typeChanges] { ++typeChanges; };

        control.SetTypBarCode(typ);
        EXPECT_EQ(typeChanges, 1) << ordinal;
        EXPECT_EQ(control.BarCode(), control.NormalizeBarCode(info.Sample)) << ordinal;
        EXPECT_EQ(control.SetOfChars(), info.CharSet) << ordinal;
        EXPECT_EQ(control.Caption.AutoCaption, info.AutoCaption) << ordinal;
        EXPECT_GE(control.Width(), control.MinWidth()) << ordinal;

        // Switching to the same symbology again fires no second change.
        control.SetTypBarCode(typ);
        EXPECT_EQ(typeChanges, 1) << "same symbology again, " << ordinal;
    }
}

// Each sample as stored after the switch, with its check digit completed. MSI Plessey's sample
// stays empty.
TEST(BarcodeControl, SampleCompletionPerSymbology)
{
    struct Case {
        TTypBarCode typ;
        const char* stored;
    };
    const Case cases[] = {
        {bcEan8, "12345670"},          {bcITF, "09771210107001"}, {bcUPCE0, "01234565"},
        {bcUPCE1, "11234562"},         {bcPZN, "1234562"},        {bcISSN, "1227-116000"},
        {bcISBN, "978-89-5674-316-9"}, {bcMSIPlessey, ""},        {bcUPCShipping, "12345678901231"},
    };
    for (const Case& c : cases) {
        TCustomEAN control;
        control.SetTypBarCode(c.typ);
        EXPECT_EQ(control.BarCode(), QByteArray(c.stored)) << c.typ;
    }
}

// An empty sample does not fail the switch. The error appears only once `Encode` runs, and an
// empty pattern gives a minimum width of 0 + 1.
TEST(BarcodeControl, EmptySampleReportsEmptyCodeAtTheNextEncoding)
{
    TCustomEAN control;
    control.SetTypBarCode(bcMSIPlessey);
    EXPECT_EQ(control.LastPaintError(), erOK);
    EXPECT_TRUE(control.Encode().Modules.isEmpty());
    EXPECT_EQ(control.LastPaintError(), erEmptyCode);
    EXPECT_EQ(control.MinWidth(), 1);
}

// Even when the data already equals the new sample, the switch completes it. The added check digit
// makes it a real change, so the change callback fires once.
TEST(BarcodeControl, DataEqualToTheNewSampleIsStillCompleted)
{
    // 2/5 Datalogic and PZN share the sample "123456"; PZN needs its check digit.
    TCustomEAN control;
    control.SetTypBarCode(bc25Datalogic);
    ASSERT_EQ(control.BarCode(), QByteArray("123456"));
    int changes = 0;
    control.OnChangeBarCode = [&changes] { ++changes; };
    control.SetTypBarCode(bcPZN);
    EXPECT_EQ(control.BarCode(), QByteArray("1234562"));
    EXPECT_EQ(changes, 1);
}

// Turning auto-size on widens a narrow control to its minimum. Turning it off and on again leaves
// a wider control as it was.
TEST(BarcodeControl, AutoSizeWidensOnlyWhenSwitchedOn)
{
    TCustomEAN control;
    control.SetAutoSize(false);
    control.SetBounds(10, 80);
    control.SetAutoSize(false);
    EXPECT_EQ(control.Width(), 10);
    control.SetAutoSize(true);
    EXPECT_EQ(control.Width(), control.MinWidth());
    control.SetBounds(control.MinWidth() + 50, 80);
    control.SetAutoSize(false);
    control.SetAutoSize(true);
    EXPECT_EQ(control.Width(), control.MinWidth() + 50);  // never narrowed
}

// With `AutoCaption` on, ISBN, ISSN and ISMN data write a caption with the symbology's name
// prefixed. ISSN uses the completed data; ISMN leaves out the supplement after the space. EAN-13
// keeps "kept". In every case the caption is made visible.
TEST(BarcodeControl, AutomaticCaptionFollowsTheData)
{
    struct Case {
        TTypBarCode typ;
        QByteArray data;
        const char* text;
    };
    const Case cases[] = {
        {bcISBN, "89-5674-316-9", "ISBN 89-5674-316-9"},
        {bcISSN, "1227-1160", "ISSN 1227-116000"},
        {bcISMN, "80-7226-102-9 12345", "ISMN 80-7226-102-9"},
        {bcEan13, "4006381333931", "kept"},
    };
    for (const Case& c : cases) {
        TCustomEAN control;
        control.SetTypBarCode(c.typ);
        control.Caption.Text = "kept";
        control.Caption.Visible = false;
        control.Caption.AutoCaption = true;
        control.SetBarCode(c.data);
        EXPECT_EQ(control.Caption.Text, QString(c.text)) << c.data.constData();
        EXPECT_TRUE(control.Caption.Visible) << c.data.constData();
    }
    // Switched off, the caption is left alone.
    TCustomEAN control;
    control.SetTypBarCode(bcISBN);
    control.Caption.Text = "";
    control.SetBarCode("89-5674-316-9");
    EXPECT_TRUE(control.Caption.Text.isEmpty());
}

// `Assign` copies symbology, data, options, counters and captions, but not the main font: the
// target keeps the default size of 16.
TEST(BarcodeControl, AssignCopiesStateButNotTheFontAndStoresDataAsItIs)
{
    TCustomEAN source;
    source.SetTypBarCode(bcCode128);
    source.SetShowLabels(false);
    source.SetLinesColor(clNavy);
    source.SetAngle(180);
    source.SetLabelMask("#");
    source.AutoIncFrom = 3;
    source.FirstBarCode = "A1";
    source.HorzLines.LinesCount = 2;
    source.CaptionBottom.Text = "below";
    source.Font.Size = 30;

    TCustomEAN target;
    target.Assign(source);
    // Bypass the setter: the data is taken as it is, whatever the symbology.
    EXPECT_EQ(target.TypBarCode(), bcCode128);
    EXPECT_EQ(target.BarCode(), source.BarCode());
    EXPECT_FALSE(target.ShowLabels());
    EXPECT_EQ(target.LinesColor(), clNavy);
    EXPECT_EQ(target.Angle(), 180);
    EXPECT_EQ(target.LabelMask(), QString("#"));
    EXPECT_EQ(target.AutoIncFrom, 3);
    EXPECT_EQ(target.FirstBarCode, QByteArray("A1"));
    EXPECT_EQ(target.HorzLines.LinesCount, 2);
    EXPECT_EQ(target.CaptionBottom.Text, QString("below"));
    EXPECT_EQ(target.Font.Size, 16);
}

// Text is stored as code page 949 bytes and read back the same way. Each syllable takes two bytes,
// so the first byte is already outside Code 128's set and the error is at position 1.
TEST(BarcodeControl, TextDataGoesThroughCodePage949)
{
    TCustomEAN control;
    control.SetTypBarCode(bcCode128);
    control.SetBarCodeText(QStringLiteral("한글"));
    EXPECT_EQ(control.BarCode().size(), 4);  // two bytes per syllable
    EXPECT_EQ(control.BarCodeText(), QStringLiteral("한글"));
    // Code 128 takes printable ASCII only.
    EXPECT_FALSE(control.Validate(control.BarCode()));
    EXPECT_EQ(control.LastPaintError(), erCharOutOfSet);
    EXPECT_EQ(control.ErrorPosition(), 1);
}

// ---------------------------------------------------------------- validation

struct ValidationCase {
    TTypBarCode typ;
    QByteArray data;
    TLastPaintError error;  // erOK: passes
    int position;           // for errors that keep one, else 0
};

// Positions count from 1 in the data's bytes. EAN-13 takes 12 or 13 digits, optionally followed by
// a space and a supplement of 2 or 5 digits; a 3-digit supplement is a length error. In
// "97712101070A1" the 'A' is the 12th byte, and in "9771210107001x12" the 'x' is the 14th.
TEST(BarcodeControlValidation, ErrorsAndPositions)
{
    const std::vector<ValidationCase> cases = {
        {bcEan13, "", erEmptyCode, 0},
        {bcEan13, "977121010700", erOK, 0},
        {bcEan13, "9771210107001", erOK, 0},
        {bcEan13, "9771210107001 12", erOK, 0},
        {bcEan13, "9771210107001 12345", erOK, 0},
        {bcEan13, "97712101070", erBarcodeLengthInvalid, 0},
        {bcEan13, "9771210107001 123", erBarcodeLengthInvalid, 0},
        {bcEan13, "9771210107001x12", erCharMustBeSpace, 14},
        {bcEan13, "97712101070A1", erCharOutOfSet, 12},
        {bcEan13, "9771210107001 1A345", erCharOutOfSet, 16},
        {bcJAN13, "491234567890", erOK, 0},
        {bcEan8, "1234567", erOK, 0},
        {bcEan8, "1234567A", erCharOutOfSet, 8},
        {bcEan8, "12345670 12345", erOK, 0},
        {bcEan8, "12345670-12", erCharMustBeSpace, 9},
        {bcJAN8, "4912345", erOK, 0},
        {bcUPCA, "01234567890", erOK, 0},
        {bcUPCA, "012345678905 12", erOK, 0},
        {bcUPCA, "0123456789", erBarcodeLengthInvalid, 0},
        {bcUPCA, "012345678905123", erCharMustBeSpace, 13},
        {bcUPCE0, "01234565", erOK, 0},
        {bcUPCE0, "01234565 12", erOK, 0},
        {bcUPCE0, "11234562", erFirstCharMustBeZero, 1},
        {bcUPCE0, "0123456", erBarcodeLengthInvalid, 0},
        {bcUPCE0, "0123456A", erCharOutOfSet, 8},
        {bcUPCE1, "11234562", erOK, 0},
        {bcUPCE1, "01234565", erFirstCharMustBeZero, 1},
        {bcUPCShipping, "12345678901231", erOK, 0},
        {bcUPCShipping, "1234567890123", erBarcodeLengthInvalid, 0},
        {bcUPCShipping, "1234567890123A", erCharOutOfSet, 14},
        {bcUPCShipping, "12345678901231 12345A", erCharOutOfSet, 21},
        {bcUPCShipping, "12345678901231 12", erBarcodeLengthInvalid, 0},
        {bcISBN, "978-89-5674-316-9", erOK, 0},
        {bcISBN, "9788956743169", erOK, 0},
        {bcISBN, "89-5674-316-X", erOK, 0},
        {bcISBN, "89-5674-316-9 12345", erOK, 0},
        {bcISBN, "89-5674-316-9-12", erCharMustBeSpace, 11},
        {bcISBN, "89-5674-31", erBarcodeLengthInvalid, 0},
        {bcISBN, "8A-5674-316-9", erCharOutOfSet, 2},
        {bcISBN, "978-89-5674-316-9 1A", erCharOutOfSet, 13},
        {bcISMN, "80-7226-102-9", erOK, 0},
        {bcISMN, "978-80-7226-102-9", erCharMustBeSpace, 11},  // no prefix is dropped
        {bcISSN, "1227-116000", erOK, 0},
        {bcISSN, "1227-116000 12", erOK, 0},
        {bcISSN, "122711600012", erCharMustBeSpace, 11},
        {bcISSN, "1227-1160", erBarcodeLengthInvalid, 0},
        {bcISSN, "1227-1A6000", erCharOutOfSet, 6},
        {bcISSN, "2434-561X00", erOK, 0},
        {bcCodabar, "A0123+-$/:68A", erOK, 0},
        {bcCodabar, "1234", erMustBe, 1},  // missing start reported, not hidden behind erOK
        {bcCodabar, "A1234", erMustBe, 5},
        {bcCodabar, "A12E4A", erCharOutOfSet, 4},
        {bcCodabar, "a1234b", erCharOutOfSet, 1},
        {bc25Interleaved, "1234", erOK, 0},
        {bc25Interleaved, "12345", erCountCharMustBeEven, 0},
        {bc25Interleaved, "12A45", erCharOutOfSet, 3},
        {bcITF, "123456", erOK, 0},
        {bcITF, "12345", erBarcodeLengthInvalid, 0},
        {bcITF, "ABCDEF", erOK, 0},  // no set check: the encoder refuses it later
        {bcMSIPlessey, "12AB", erOK, 0},
        {bcMSIPlessey, "1234567890123", erOK, 0},
        {bcMSIPlessey, "12345678901234", erBarcodeLengthInvalid, 0},
        {bcMSIPlessey, "12G", erCharOutOfSet, 3},
        {bcPostNet, "12345", erOK, 0},
        {bcPostNet, "1234", erBarcodeLengthInvalid, 0},
        {bcPostNet, "1234 ", erCharOutOfSet, 5},
        {bcOPC, "1234567897", erOK, 0},
        {bcOPC, "123456789", erBarcodeLengthInvalid, 0},
        {bcPZN, "1234562", erOK, 0},
        {bcPZN, "12345", erBarcodeLengthInvalid, 0},  // reported, not hidden behind erOK
        {bcPZN, "12345678", erBarcodeLengthInvalid, 0},
        {bcPZN, "123456:", erCharOutOfSet, 7},
        {bcCode39Full, "Kestrin", erOK, 0},
        {bcCode39Full, "Kes\x80", erCharOutOfSet, 4},  // beyond ASCII: no full-ASCII sequence
        {bcCode39Full, "Kes\x01", erCharOutOfSet, 4},
        {bcCode39Standard, "MORVA", erOK, 0},
        {bcCode39Standard, "MORvA", erCharOutOfSet, 4},
        {bcCode128, "Kestrin ~", erOK, 0},
        {bcCode11, "12-34", erOK, 0},
        {bcCode11, "12.34", erCharOutOfSet, 3},
    };
    for (const ValidationCase& c : cases) {
        TCustomEAN control;
        control.SetTypBarCode(c.typ);
        // Leave an earlier error behind so that a pass must clear it.
        control.SetLastPaintError(erSmallPaintBox);
        const bool passed = control.Validate(c.data);
        // The case label is the symbology's number and the quoted data, so a failing case can be
        // found in the table.
        const std::string label = std::to_string(c.typ) + " \"" + c.data.toStdString() + "\"";
        EXPECT_EQ(passed, c.error == erOK) << label;
        EXPECT_EQ(control.LastPaintError(), c.error) << label;
        EXPECT_EQ(control.ErrorPosition(), c.position) << label;
    }
}

// `ErrorChar` holds the offending byte. A passing validation resets it to 0 and the position to 0.
TEST(BarcodeControlValidation, KeepsTheOffendingCharacter)
{
    TCustomEAN control;
    EXPECT_FALSE(control.Validate("97712101070A1"));
    EXPECT_EQ(control.ErrorChar(), 'A');
    EXPECT_FALSE(control.Validate("9771210107001x12"));
    EXPECT_EQ(control.ErrorChar(), 'x');
    EXPECT_TRUE(control.Validate("9771210107001"));
    EXPECT_EQ(control.ErrorPosition(), 0);
    EXPECT_EQ(control.ErrorChar(), 0);
}

TEST(BarcodeControlValidation, DataLongerThanAnyPrintableSymbolIsRefused)
{
    // Tens of thousands of characters, in every symbology: the symbology's
    // own characters over and over (so only the length is wrong), and the
    // letters and digits that once overflowed the Code 128 check value.
    for (int ordinal = 0; ordinal < SymbologyCount; ++ordinal) {
        const auto typ = static_cast<TTypBarCode>(ordinal);
        const QByteArray set = BarCodeInfo(typ).CharSet;
        // Repeating the set enough times gives at least 30000 bytes. A 10-character digit set is
        // repeated 3001 times, for 30010 bytes.
        for (const QByteArray& data : {set.repeated(30000 / set.size() + 1), QByteArray(12000, 'A'),
                                       QByteArray(40000, '1')}) {
            SCOPED_TRACE(testing::Message() << ordinal << ", " << data.size() << " characters");
            TCustomEAN control;
            Prepare(control, typ, data);
            // Both `Encode` and `Paint` report the same length error, and the empty pattern gives
            // a minimum width of 1.
            EXPECT_EQ(control.Encode(), ModulePattern{});
            EXPECT_EQ(control.LastPaintError(), erBarcodeLengthInvalid);
            EXPECT_EQ(control.MinWidth(), 1);
            // The image is sized from the control's own picture size, so `Paint` runs against a
            // valid target and must refuse the data by itself.
            QImage image(control.PictureSize(), QImage::Format_RGB32);
            QPainter painter(&image);
            EXPECT_EQ(control.Paint(painter, image.rect()), BarcodePaintResult::InvalidData);
            painter.end();
            EXPECT_EQ(control.LastPaintError(), erBarcodeLengthInvalid);
        }
    }
    // Typed text of as many characters, each one refused or two bytes.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Each emoji cannot be converted, while each Korean syllable takes two bytes, so the second
    // text exceeds 40000 bytes. Either way, length is what gets reported.
    for (const QString& text : {emoji.repeated(20000), QStringLiteral("한").repeated(20000) + emoji}) {
        TCustomEAN control;
        control.SetTypBarCode(bcCode128);
        control.SetBarCodeText(text);
        EXPECT_EQ(control.Encode(), ModulePattern{});
        EXPECT_EQ(control.LastPaintError(), erBarcodeLengthInvalid);
    }
}

TEST(BarcodeControlValidation, CharactersOutsideCodePage949AreRefusedWhereTheyStand)
{
    // Typed text with a character code page 949 lacks: refused at that
    // character's place in the data, never encoded as a stand-in, and no
    // check digit is completed over it.
    struct Case {
        const char* name;
        TTypBarCode typ;
        QString text;
        int position;  // 1-based, in the data's bytes
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const std::vector<Case> cases = {
        {"Code 128, emoji between letters", bcCode128, "A" + emoji + "B", 2},
        {"EAN 8, e acute where the check digit goes", bcEan8, QStringLiteral("1234567\u00E9"), 8},
        {"Code 39, after a Korean syllable of two bytes", bcCode39Full, QStringLiteral("가") + emoji, 3},
        {"ISBN, as its check character", bcISBN, "89-5674-316-" + emoji, 13},
        {"ITF, which has no set check of its own", bcITF, QStringLiteral("12345\u0E01"), 6},
        {"UPC-E, where the blank before a supplement goes", bcUPCE0, "01234565" + emoji + "12", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCustomEAN control;
        control.SetTypBarCode(c.typ);
        control.SetBarCodeText(c.text);
        EXPECT_EQ(control.BarCode().size(), platform::toCp949(c.text).size());
        EXPECT_FALSE(control.BarCode().contains('?'));
        EXPECT_EQ(control.Encode(), ModulePattern{});
        EXPECT_EQ(control.LastPaintError(), erCharOutOfSet);
        EXPECT_EQ(control.ErrorPosition(), c.position);
        // Reading the data back as text shows a replacement character where the unconvertible
        // bytes lie.
        EXPECT_TRUE(control.BarCodeText().contains(QChar(QChar::ReplacementCharacter)));
    }
}

// ---------------------------------------------------------------- normalisation

TEST(BarcodeControlNormalisation, CheckDigitsCompletedWhateverAutoCheckDigitSays)
{
    struct Case {
        TTypBarCode typ;
        QByteArray typed;
        QByteArray stored;
    };
    // EAN-8 "1234567" gets check digit 0. The weighted sum is 1·3+2+3·3+4+5·3+6+7·3 = 60, which
    // leaves 0. JAN-8 and JAN-13 replace the first two digits with 49; UPC-E adds a leading number
    // system digit before its check.
    const std::vector<Case> cases = {
        {bcEan13, "977121010700", "9771210107001"},
        {bcEan13, "9771210107009", "9771210107001"},  // wrong check digit replaced
        {bcEan8, "1234567", "12345670"},
        {bcJAN8, "0012345", "49123456"},
        {bcJAN13, "001234567890", "4912345678904"},
        {bcUPCA, "01234567890", "012345678905"},
        {bcUPCE0, "012345", "00123457"},
        {bcUPCE1, "123456", "11234562"},
        {bcISBN, "89-5674-316", "89-5674-316-9"},
        {bcISSN, "1227-1160", "1227-116000"},
        {bcISMN, "80-7226-102", "80-7226-102-9"},
        {bcITF, "0977121010700", "09771210107001"},
        {bcUPCShipping, "1234567890123", "12345678901231"},
        {bcOPC, "123456789", "1234567897"},
        {bcPZN, "123456", "1234562"},
        {bcPZN, "1234569", "1234562"},
        {bcCodabar, "A40156B", "A40156B"},  // the check character is drawn, not stored
        {bcCode93Standard, "TEST93", "TEST93"},
        {bcCode128, "abc", "abc"},
        {bcMSIPlessey, "1234", "1234"},
        {bc25Interleaved, "12345", "12345"},
    };
    // Both values of `AutoCheckDigit` must store the same data. `NormalizeBarCode` must give that
    // same result when called on its own.
    for (const bool autoCheckDigit : {true, false}) {
        for (const Case& c : cases) {
            TCustomEAN control;
            control.SetAutoCheckDigit(autoCheckDigit);
            Prepare(control, c.typ, c.typed);
            EXPECT_EQ(control.BarCode(), c.stored) << c.typed.constData() << " auto " << autoCheckDigit;
            EXPECT_EQ(control.NormalizeBarCode(c.typed), c.stored) << c.typed.constData();
        }
    }
}

// ---------------------------------------------------------------- encoding

// Like DecodeImage, with the full-ASCII reading of Code 39 switched on.
std::string ReadExtended(const QImage& picture, ZXing::BarcodeFormat format)
{
    // ZXing reads 8-bit luminance here. `bytesPerLine` is passed as the stride, since Qt may pad
    // each row.
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    // Full-ASCII reading lets the lowercase Code 39 sample "Kestrin" come back as typed, rather
    // than as its shift sequence.
    hints.setTryCode39ExtendedMode(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    // A failed read gives an empty string, which then fails the comparison against the expected
    // text.
    return result.isValid() ? result.text() : std::string();
}

struct Scan {
    ZXing::BarcodeFormat format;
    std::string text;
};

// What a scanner reads from each symbology's sample, where zxing reads the
// symbology at all.
std::optional<Scan> ExpectedScan(TTypBarCode typ)
{
    using F = ZXing::BarcodeFormat;
    switch (typ) {
    case bcEan8: return Scan{F::EAN8, "12345670"};
    case bcEan13: return Scan{F::EAN13, "9771210107001"};
    case bcCodabar: return Scan{F::Codabar, "0123+-$/:68+"};  // check character before the stop
    case bcCode39Standard: return Scan{F::Code39, "MORVA"};
    case bcCode39Full: return Scan{F::Code39, "Kestrin"};
    case bcCode93Standard: return Scan{F::Code93, "MORVA"};
    case bcCode93Full: return Scan{F::Code93, "Kestrin"};
    case bcCode128: return Scan{F::Code128, "Kestrin"};
    case bcEan128: return Scan{F::Code128, "EAN 128"};
    case bc25Interleaved: return Scan{F::ITF, "123456"};
    case bcITF: return Scan{F::ITF, "09771210107001"};
    // ISBN, ISSN and ISMN are read as EAN-13. The dashes are gone and the final digit is the EAN
    // check digit, which can differ from the stored ISBN check character.
    case bcISBN: return Scan{F::EAN13, "9788956743165"};
    case bcISSN: return Scan{F::EAN13, "9771227116003"};
    case bcISMN: return Scan{F::EAN13, "9798072261023"};
    case bcUPCA: return Scan{F::UPCA, "012345678905"};
    case bcUPCE0: return Scan{F::UPCE, "01234565"};
    case bcUPCE1: return Scan{F::UPCE, "11234562"};
    case bcUPCShipping: return Scan{F::ITF, "12345678901231"};
    case bcJAN8: return Scan{F::EAN8, "49123456"};
    case bcJAN13: return Scan{F::EAN13, "4912345678904"};
    case bcOPC: return Scan{F::ITF, "1234567897"};
    // PZN reads as Code 39 with a leading '-' before its seven digits.
    case bcPZN: return Scan{F::Code39, "-1234562"};
    default: return std::nullopt;
    }
}

TEST(BarcodeControlEncode, EverySampleEncodesAndScans)
{
    for (int ordinal = 0; ordinal < SymbologyCount; ++ordinal) {
        const auto typ = static_cast<TTypBarCode>(ordinal);
        TCustomEAN control;
        control.SetTypBarCode(typ);
        // MSI Plessey's sample is empty and would not encode, so six digits are set instead.
        if (typ == bcMSIPlessey)
            control.SetBarCode("123456");  // its sample is empty
        const ModulePattern pattern = control.Encode();
        ASSERT_FALSE(pattern.Modules.isEmpty()) << ordinal << " " << control.BarCode().constData();
        EXPECT_EQ(control.LastPaintError(), erOK) << ordinal;
        // The minimum width follows every successful encoding: pattern length plus 1.
        EXPECT_EQ(control.MinWidth(), pattern.Length() + 1) << ordinal;

        const std::optional<Scan> scan = ExpectedScan(typ);
        if (!scan)
            continue;
        // Only the bars are checked: the human-readable room is not drawn here.
        control.SetShowLabels(false);
        const ModulePattern bars = control.Encode();
        const QImage picture = RenderPattern(bars, 3, 120);
        const std::string text = typ == bcCode39Full ? ReadExtended(picture, scan->format)
                                                     : DecodeImage(picture, scan->format);
        // Every symbology with a case in `ExpectedScan` must scan to exactly its listed text.
        EXPECT_EQ(text, scan->text) << ordinal;
    }
}

// With the check character on, the pattern is longer, and the scan ends in '+' (see
// `ExpectedScan`). Without it, the text ends at "68".
TEST(BarcodeControlEncode, CodabarCheckCharacterFollowsAutoCheckDigit)
{
    TCustomEAN control;
    control.SetTypBarCode(bcCodabar);
    const int withCheck = control.Encode().Length();
    control.SetAutoCheckDigit(false);
    const ModulePattern without = control.Encode();
    EXPECT_LT(without.Length(), withCheck);
    EXPECT_EQ(DecodeImage(RenderPattern(without), ZXing::BarcodeFormat::Codabar), "0123+-$/:68");
}

// `Encode` called with explicit data validates that data. Any refusal gives an empty pattern along
// with its error code.
TEST(BarcodeControlEncode, RefusedDataGivesAnEmptyPatternAndItsError)
{
    struct Case {
        TTypBarCode typ;
        QByteArray data;
        TLastPaintError error;
    };
    const Case cases[] = {
        {bcEan13, "", erEmptyCode},
        {bcEan13, "97712101070", erBarcodeLengthInvalid},
        {bcCodabar, "1234", erMustBe},
        {bcCode39Full, "K\xC7\xD1", erCharOutOfSet},
        // Passes the rules but not the encoder: reported, not left at erOK.
        {bcITF, "ABCDEF", erErrorInBarCode},
        {bcPostNet, "1234A", erErrorInBarCode},
    };
    for (const Case& c : cases) {
        TCustomEAN control;
        control.SetTypBarCode(c.typ);
        const ModulePattern pattern = control.Encode(c.data);
        EXPECT_EQ(pattern, ModulePattern{}) << c.data.constData();
        EXPECT_EQ(control.LastPaintError(), c.error) << c.data.constData();
    }
}

// With labels shown, the EAN-13 pattern is 8 modules longer than with them off.
TEST(BarcodeControlEncode, ShowLabelsLeavesRoomForOutsideDigits)
{
    TCustomEAN control;
    const ModulePattern withLabels = control.Encode();
    control.SetShowLabels(false);
    const ModulePattern bare = control.Encode();
    EXPECT_EQ(withLabels.Length(), bare.Length() + 8);
}

}  // namespace
