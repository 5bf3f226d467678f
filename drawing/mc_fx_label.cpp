#include "mc_fx_label.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

TMCFxLabel::PropertyDialog& propertyDialog()
{
    static TMCFxLabel::PropertyDialog dialog;
    return dialog;
}

TMCFxLabel::Clock& installedClock()
{
    static TMCFxLabel::Clock now;
    return now;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The long date as Korean users read it, whatever the host's locale.
QString koreanLongDate(QDate date)
{
    static const char* const weekdays[] = {"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};
    return QStringLiteral("%1년 %2월 %3일 ")
               .arg(date.year())
               .arg(date.month())
               .arg(date.day())
        + QString::fromUtf8(weekdays[date.dayOfWeek() - 1]);
}

// 12-hour clock with the marker first; noon and midnight read 12.
QString twelveHourTime(QTime time)
{
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return (time.hour() < 12 ? QStringLiteral("AM ") : QStringLiteral("PM ")) + twoDigits(hour) + QLatin1Char(':')
        + twoDigits(time.minute());
}

// At least `width` digits, zero-padded; a negative number keeps its sign
// before the zeros. The counter never reaches the ends of 64 bits (a run
// would need billions of labels), so its magnitude is always representable.
QString serialText(std::int64_t number, int width)
{
    const QString digits = QString::number(number < 0 ? -number : number).rightJustified(std::max(width, 0), QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

// Every token replaced in one pass from the left. Each token holds one
// brace, its first character, and no expansion holds one, so no expansion
// can form a token and a single pass matches what replacing token by token
// would give, in time linear in the text.
QString replaceTokens(const QString& text, const std::vector<std::pair<QString, QString>>& expansions)
{
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u'{'); at >= 0; at = text.indexOf(u'{', at + 1)) {
        for (const auto& [token, expansion] : expansions) {
            if (QStringView(text).sliced(at).startsWith(token)) {
                result += QStringView(text).sliced(from, at - from);
                result += expansion;
                from = at + token.size();
                at = from - 1;
                break;
            }
        }
    }
    result += QStringView(text).sliced(from);
    return result;
}

}  // namespace

TMCFxLabel::TMCFxLabel(TMCGraphicHost& designer) : TMCCustomLabel(designer)
{
    setObjectType(otFxLabel);
    setDisplayName(QStringLiteral("사용자정의 문자열"));
}

void TMCFxLabel::SetPropertyDialog(PropertyDialog dialog)
{
    propertyDialog() = std::move(dialog);
}

void TMCFxLabel::SetClock(Clock now)
{
    installedClock() = std::move(now);
}

QDateTime TokenClockNow()
{
    return installedClock() ? installedClock()() : QDateTime::currentDateTime();
}

QString ExpandTemplateTokens(const QString& templ, std::int64_t number, int digitWidth, const QDateTime& now)
{
    if (!templ.contains(u'{'))
        return templ;
    const QDate date = now.date();
    const QTime time = now.time();
    return replaceTokens(templ, {
                                    {QStringLiteral("{SERIALNO}"), serialText(number, digitWidth)},
                                    {QStringLiteral("{DATE:1}"), date.toString(QStringLiteral("yy-MM-dd"))},
                                    {QStringLiteral("{DATE:2}"), date.toString(QStringLiteral("yyyy-MM-dd"))},
                                    {QStringLiteral("{DATE:3}"), koreanLongDate(date)},
                                    {QStringLiteral("{TIME:1}"), time.toString(QStringLiteral("HH:mm"))},
                                    {QStringLiteral("{TIME:2}"), twelveHourTime(time)},
                                    {QStringLiteral("{TIME:3}"), time.toString(QStringLiteral("HH:mm:ss"))},
                                });
}

QString TMCFxLabel::ExpandTokens(const QString& templ, std::int64_t number) const
{
    return ExpandTemplateTokens(templ, number, DigitWidth, TokenClockNow());
}

void TMCFxLabel::ResetSequence()
{
    counter_ = StartNo;
}

void TMCFxLabel::SetAutoAdvance(bool advance)
{
    AutoAdvance = advance;
}

void TMCFxLabel::AdvanceSerial()
{
    counter_ += StepNo;
}

bool TMCFxLabel::EditProperties(TEditMode mode)
{
    if (!propertyDialog())
        return true;
    if (!propertyDialog()(*this, mode))
        return false;
    // The canvas shows the first number of a run.
    SetCaption(ExpandTokens(Template, StartNo));
    Designer().UpdateGrabHandles(*this);
    Designer().SetModified(true);
    return true;
}

void TMCFxLabel::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                       long double clipAdjustY) const
{
    PrintTextBox(ExpandTokens(Template, counter_), canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    if (AutoAdvance)
        counter_ += StepNo;
}
