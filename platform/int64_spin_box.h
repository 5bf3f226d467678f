#pragma once

#include <QAbstractSpinBox>
#include <QtGlobal>

namespace platform {

// A spin box of whole numbers over the full 64-bit range. Counters that run
// to 10^18 need it: QSpinBox stops at 2^31 and QDoubleSpinBox loses whole
// numbers above 2^53. The value is shown in plain digits, without grouping
// or exponent, so the text is the number a label prints.
class Int64SpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit Int64SpinBox(QWidget* parent = nullptr);

    qint64 Value() const { return value_; }
    // Clamped to the range; valueChanged when it differs.
    void SetValue(qint64 value);
    qint64 Minimum() const { return minimum_; }
    qint64 Maximum() const { return maximum_; }
    // The value is brought into the new range.
    void SetRange(qint64 minimum, qint64 maximum);
    qint64 SingleStep() const { return step_; }
    void SetSingleStep(qint64 step) { step_ = step; }

    // Steps stop at the range's ends instead of wrapping around.
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    void valueChanged(qint64 value);

protected:
    StepEnabled stepEnabled() const override;

private:
    // A typed text that reads as a number in range becomes the value at once.
    void TextEdited(const QString& text);
    void ShowValue();

    qint64 value_ = 0;
    qint64 minimum_ = 0;
    qint64 maximum_ = 99;
    qint64 step_ = 1;
};

}  // namespace platform
