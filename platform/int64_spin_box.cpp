/*
 * A spin box for 64-bit integers that keeps its value in value_, within minimum_ and maximum_, and
 * shows it in the line edit. Typing updates value_ at once through TextEdited whenever the text is
 * a whole number in range, while validate and fixup keep the text to digits with an optional
 * leading minus. When editing finishes, ShowValue rewrites the text from value_. SetValue and
 * stepBy clamp to the range and emit valueChanged only when the value actually changes.
 */
#include "int64_spin_box.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The text as a number, when it is one: an optional minus sign and digits
// only (no blanks, signs elsewhere or separators), within 64 bits.
bool ReadNumber(const QString& text, qint64& number)
{
    if (text.isEmpty())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A minus is allowed only at position 0, so "5-" fails here. A lone "-" passes this loop
        // but fails toLongLong, as do digits beyond 64 bits.
        if (!(c >= u'0' && c <= u'9') && !(i == 0 && c == u'-'))
            return false;
    }
    bool ok = false;
    number = text.toLongLong(&ok);
    return ok;
}

}  // namespace

Int64SpinBox::Int64SpinBox(QWidget* parent) : QAbstractSpinBox(parent)
{
    // textEdited fires for typing but not for setText, so ShowValue's own writes never come back
    // here.
    connect(lineEdit(), &QLineEdit::textEdited, this, &Int64SpinBox::TextEdited);
    connect(this, &QAbstractSpinBox::editingFinished, this, &Int64SpinBox::ShowValue);
    ShowValue();
}

void Int64SpinBox::SetValue(qint64 value)
{
    value = std::clamp(value, minimum_, maximum_);
    const bool changed = value != value_;
    value_ = value;
    ShowValue();
    if (changed)
        emit valueChanged(value_);
}

void Int64SpinBox::SetRange(qint64 minimum, qint64 maximum)
{
    minimum_ = minimum;
    // A maximum below the minimum collapses the range to the minimum. SetValue then pulls the
    // current value into the range, signalling if that moves it.
    maximum_ = std::max(minimum, maximum);
    SetValue(value_);
}

void Int64SpinBox::stepBy(int steps)
{
    // Worked out in the widest type, so a step past either end stops there
    // rather than overflowing.
    const long double target = static_cast<long double>(value_) + static_cast<long double>(steps) * step_;
    // With value_ = maximum_ - 1, steps = 10 and step_ = 1, the target lies past the end, so the
    // value stops at maximum_. The exact integer sum is used only when the target is inside the
    // range, where it cannot overflow.
    if (target >= static_cast<long double>(maximum_))
        SetValue(maximum_);
    else if (target <= static_cast<long double>(minimum_))
        SetValue(minimum_);
    else
        SetValue(value_ + static_cast<qint64>(steps) * step_);
    selectAll();
}

QValidator::State Int64SpinBox::validate(QString& input, int&) const
{
    // Empty text, or a lone minus where negatives are allowed, is the start of a number still
    // being typed.
    if (input.isEmpty() || (input == QLatin1String("-") && minimum_ < 0))
        return QValidator::Intermediate;
    qint64 number = 0;
    if (!ReadNumber(input, number))
        return QValidator::Invalid;
    if (number < 0 && minimum_ >= 0)
        return QValidator::Invalid;
    // In a range of 100..200, "1" is Intermediate because it can still grow to 150; "300" is
    // Invalid.
    if (number >= minimum_ && number <= maximum_)
        return QValidator::Acceptable;
    // Too small may still grow into range while typing; too large cannot.
    return number > maximum_ && number > 0 ? QValidator::Invalid : QValidator::Intermediate;
}

void Int64SpinBox::fixup(QString& input) const
{
    qint64 number = 0;
    // Text that is no number falls back to the current value. A number is clamped, so 500 in a
    // range of 0..100 becomes 100.
    if (!ReadNumber(input, number))
        number = value_;
    input = QString::number(std::clamp(number, minimum_, maximum_));
}

QAbstractSpinBox::StepEnabled Int64SpinBox::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value_ < maximum_)
        enabled |= StepUpEnabled;
    if (value_ > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

void Int64SpinBox::TextEdited(const QString& text)
{
    qint64 number = 0;
    // Text that is no number or out of range leaves value_ unchanged; ShowValue replaces that text
    // when editing finishes.
    if (!ReadNumber(text, number) || number < minimum_ || number > maximum_)
        return;
    const bool changed = number != value_;
    value_ = number;
    if (changed)
        emit valueChanged(value_);
}

void Int64SpinBox::ShowValue()
{
    const QString text = QString::number(value_);
    // The text is set only when it differs, so an unchanged value leaves the cursor and selection
    // alone.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

}  // namespace platform
