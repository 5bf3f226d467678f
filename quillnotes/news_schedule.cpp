/*
 * Pure helpers for the news schedule plus one probe of the system's reachability.
 */
#include "news_schedule.h"

#include <QNetworkInformation>
#include <QUrl>

int DayNumber(const QDate& date)
{
    // For example, 1900-01-01 gives 2, and earlier dates give negative numbers.
    return static_cast<int>(QDate(1899, 12, 30).daysTo(date));
}

bool IsInternetConnected()
{
    // A reachability backend is loaded only once; later calls reuse the existing instance.
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online;
}

bool NewsDue(bool online, int interval, double lastDate, double today)
{
    // With interval 3 and lastDate 45000, today 45002 is not due (2 < 3), while 45003 is.
    return online && interval != -1 && (interval == 0 || today - lastDate >= interval);
}

QString NoticeMessage(int interval, const QDate& today)
{
    if (interval == -1)
        return QStringLiteral("Kestrin뉴스을 보여주지 않음.");
    if (interval == 0)
        return QStringLiteral("프로그램 매 시작시마다 Kestrin뉴스를 보여줌.");
    const QDate next = today.addDays(interval);
    return QStringLiteral("%1월 %2일 이후에 Kestrin뉴스를 다시 보여줍니다.").arg(next.month()).arg(next.day());
}

QString NewsPageAddress(const QString& serverAddress)
{
    QUrl url(serverAddress);
    // setPath replaces any path already in the server address but keeps its scheme, host and port.
    url.setPath(QStringLiteral("/news/QuillNotes.html"));
    return url.toString();
}
