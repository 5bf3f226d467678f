#pragma once

#include "mc_custom_label.h"

#include <QDateTime>

#include <cstdint>
#include <functional>

// A template with every token replaced: {SERIALNO} by `number` with at
// least `digitWidth` digits, {DATE:1..3} and {TIME:1..3} by `now`.
QString ExpandTemplateTokens(const QString& templ, std::int64_t number, int digitWidth, const QDateTime& now);

// The moment the date and time tokens read: the installed clock's, else the
// system's.
QDateTime TokenClockNow();

// The user-defined string: a template whose tokens become a serial number,
// the date or the time each time a label is printed, so a run of labels gets
// consecutive numbers. The canvas shows the expansion with the first number.
class TMCFxLabel : public TMCCustomLabel {
public:
    explicit TMCFxLabel(TMCGraphicHost& designer);

    int StartNo = 1;
    // Kept and edited only: printing counts on past it.
    int EndNo = 0;
    int StepNo = 1;
    QString Template;
    // Two record values nothing uses; written back as they were read.
    std::int32_t ReservedInt = 0;
    std::uint8_t ReservedByte = 0;
    // Whether each print moves the counter on by StepNo.
    bool AutoAdvance = true;
    // Fewest digits of {SERIALNO}, zero-padded.
    int DigitWidth = 1;
    // The number the next print carries. It counts in 64 bits, so a run
    // starting near either end of the stored 32-bit range goes on printing
    // the true number past it rather than wrapping.
    std::int64_t Counter() const { return counter_; }

    // The template with every token replaced: {SERIALNO} by `number`,
    // {DATE:1..3} and {TIME:1..3} by the clock, read once for the whole text.
    QString ExpandTokens(const QString& templ, std::int64_t number) const;

    void ResetSequence() override;
    void SetAutoAdvance(bool advance) override;
    void AdvanceSerial() override;
    // Every mode shows the property dialog; true after OK, false after
    // Cancel. Without a dialog registered nothing is shown and the object is
    // kept.
    bool EditProperties(TEditMode mode) override;
    // The template expanded with the counter, as a text box; the counter
    // then moves on when AutoAdvance is set.
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;

    // The property dialog belongs to the designer's dialogs, which build on
    // this library; it applies what the user chose and answers OK (true) or
    // Cancel (false).
    using PropertyDialog = std::function<bool(TMCFxLabel& label, TEditMode mode)>;
    static void SetPropertyDialog(PropertyDialog dialog);

    // Where the date and time tokens read the moment; the system clock
    // unless tests fix one.
    using Clock = std::function<QDateTime()>;
    static void SetClock(Clock clock);

private:
    // Print is a const record of the object, yet it counts the labels.
    mutable std::int64_t counter_ = 0;
};
