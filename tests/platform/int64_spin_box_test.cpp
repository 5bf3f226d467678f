/*
 * Tests Int64SpinBox through a fixture whose box spans 1 to 10^18 and starts at 1. The tests check
 * that values are kept and written in full without floating-point rounding. They check that
 * SetValue, SetRange and stepBy clamp to the range even where the step arithmetic would pass
 * qint64's limit. They check that typed text changes the value only when validate accepts it, and
 * that valueChanged fires only when the value differs.
 */
#include "platform/int64_spin_box.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using platform::Int64SpinBox;

namespace {

constexpr qint64 kTenToThe18 = 1'000'000'000'000'000'000;

// Each test gets a fresh box, and SetRange comes first because SetValue clamps to whatever range
// is in force.
class SerialSpin : public testing::Test {
protected:
    void SetUp() override
    {
        spin.SetRange(1, kTenToThe18);
        spin.SetValue(1);
    }
    // Returns the box's first QLineEdit child, so tests can type into it as a user would.
    QLineEdit* Edit() { return spin.findChild<QLineEdit*>(); }

    Int64SpinBox spin;
};

// Every whole number up to 10^18 is kept and shown exactly, digit for
// digit, where a double would round (2^53 + 1) or write an exponent.
TEST_F(SerialSpin, KeepsAndShowsEveryWholeNumberExactly)
{
    for (const qint64 value : {qint64{1}, qint64{9'007'199'254'740'993}, kTenToThe18 - 1, kTenToThe18}) {
        spin.SetValue(value);
        EXPECT_EQ(spin.Value(), value);
        EXPECT_EQ(spin.text(), QString::number(value));
    }
    // After the loop the box holds 10^18, which must show as all nineteen digits and not in
    // exponent form.
    EXPECT_EQ(spin.text(), "1000000000000000000");
}

TEST_F(SerialSpin, ValuesOutsideTheRangeAreClamped)
{
    spin.SetValue(0);
    EXPECT_EQ(spin.Value(), 1);
    spin.SetValue(std::numeric_limits<qint64>::max());
    EXPECT_EQ(spin.Value(), kTenToThe18);
    // Shrinking the range also clamps the current value, so 10^18 drops to the new maximum of 10.
    spin.SetRange(5, 10);
    EXPECT_EQ(spin.Value(), 10);
}

TEST_F(SerialSpin, StepsStopAtTheEndsWithoutOverflow)
{
    // From 10^18 - 3, one step of 10^18 would reach nearly 2 × 10^18, and stepBy(100) asks for
    // 10^20, past qint64's maximum of about 9.22 × 10^18; both must stop at the top.
    spin.SetSingleStep(kTenToThe18);
    spin.SetValue(kTenToThe18 - 3);
    spin.stepBy(1);
    EXPECT_EQ(spin.Value(), kTenToThe18);
    spin.stepBy(100);
    EXPECT_EQ(spin.Value(), kTenToThe18);
    spin.SetSingleStep(1);
    spin.stepBy(-2);
    EXPECT_EQ(spin.Value(), kTenToThe18 - 2);
    spin.SetValue(3);
    // Here 3 - 5 = -2, which lies below the minimum, so the value stops at 1.
    spin.stepBy(-5);
    EXPECT_EQ(spin.Value(), 1);
}

TEST_F(SerialSpin, TypedTextBecomesTheValueWhenItIsANumberInRange)
{
    QSignalSpy changed(&spin, &Int64SpinBox::valueChanged);
    struct Case {
        const char* typed;
        qint64 value;  // after typing
        QValidator::State state;
    };
    // The value column holds the value after each text, and it moves only for Acceptable text.
    // Empty text and 0 are only Intermediate, while 10^18 + 1, a number too big for qint64, a
    // minus sign and an exponent are all Invalid.
    const std::vector<Case> cases = {
        {"123456789012345678", 123456789012345678, QValidator::Acceptable},
        {"", 123456789012345678, QValidator::Intermediate},
        {"0", 123456789012345678, QValidator::Intermediate},
        {"12a", 123456789012345678, QValidator::Invalid},
        {"-5", 123456789012345678, QValidator::Invalid},
        {"1000000000000000001", 123456789012345678, QValidator::Invalid},
        {"99999999999999999999", 123456789012345678, QValidator::Invalid},
        {"1e5", 123456789012345678, QValidator::Invalid},
        {"42", 42, QValidator::Acceptable},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.typed);
        int position = 0;
        EXPECT_EQ(spin.validate(text, position), c.state) << c.typed;
        Edit()->setText(text);
        // QLineEdit::setText does not emit textEdited, so the test emits it itself to stand for
        // typing.
        emit Edit()->textEdited(text);
        EXPECT_EQ(spin.Value(), c.value) << c.typed;
    }
    // Only the two Acceptable texts changed the value, first to 123456789012345678 and then to 42.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<qint64>(), 42);

    // Leaving the box puts the value's text back.
    Edit()->setText(QStringLiteral(""));
    emit spin.editingFinished();
    EXPECT_EQ(spin.text(), "42");
}

TEST_F(SerialSpin, ValueChangedOnlyOnAChange)
{
    QSignalSpy changed(&spin, &Int64SpinBox::valueChanged);
    // Setting the value the box already holds must emit nothing.
    spin.SetValue(1);
    EXPECT_EQ(changed.size(), 0);
    spin.SetValue(kTenToThe18);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<qint64>(), kTenToThe18);
}

}  // namespace
