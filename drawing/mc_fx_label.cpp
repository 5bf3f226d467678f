#include "mc_fx_label.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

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
// before the zeros.
QString serialText(int number, int width)
{
    const long long value = number;
    const QString digits = QString::number(std::llabs(value)).rightJustified(std::max(width, 0), QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

void replaceAll(QString& text, const QString& token, const QString& expansion)
{
    // Leftmost first, until none is left; no expansion holds a brace, so
    // none can form a token again.
    for (qsizetype at = text.indexOf(token); at >= 0; at = text.indexOf(token, at + expansion.size()))
        text.replace(at, token.size(), expansion);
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

QString ExpandTemplateTokens(const QString& templ, int number, int digitWidth, const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    QString text = templ;
    replaceAll(text, QStringLiteral("{SERIALNO}"), serialText(number, digitWidth));
    replaceAll(text, QStringLiteral("{DATE:1}"), date.toString(QStringLiteral("yy-MM-dd")));
    replaceAll(text, QStringLiteral("{DATE:2}"), date.toString(QStringLiteral("yyyy-MM-dd")));
    replaceAll(text, QStringLiteral("{DATE:3}"), koreanLongDate(date));
    replaceAll(text, QStringLiteral("{TIME:1}"), time.toString(QStringLiteral("HH:mm")));
    replaceAll(text, QStringLiteral("{TIME:2}"), twelveHourTime(time));
    replaceAll(text, QStringLiteral("{TIME:3}"), time.toString(QStringLiteral("HH:mm:ss")));
    return text;
}

QString TMCFxLabel::ExpandTokens(const QString& templ, int number) const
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
