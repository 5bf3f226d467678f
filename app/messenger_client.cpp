/*
 * Turns a date into the stored day count, uses that count to test whether the notice interval has
 * passed, and starts the outside client detached from this process.
 */
#include "messenger_client.h"

#include <QProcess>

namespace {

const QDate storedDateOrigin(1899, 12, 30);

}  // namespace

double StoredDate(QDate date)
{
    return static_cast<double>(storedDateOrigin.daysTo(date));
}

bool MessengerNoticeDue(int interval, double lastDate, QDate today)
{
    // The cast drops any fraction of lastDate, so only whole days count toward the interval.
    return interval == 1 || StoredDate(today) - static_cast<long long>(lastDate) >= interval;
}

void StartMessengerClient(const QString& accessCode)
{
    QProcess::startDetached(QStringLiteral("XKestrin.exe"), {QStringLiteral("/") + accessCode});
}
