/*
 * Turns what a print queue reports about itself into one line of Korean for the user.
 * QueueReasonText passes each reason keyword in turn to reasonText. reasonText removes one
 * severity suffix and looks the rest up in a fixed table, which is built once on first use. The
 * print system's own free-text message, if there is one, comes last. Unknown keywords still
 * appear, inside a general text that keeps the keyword as it was received.
 */
#include "print_queue_reasons.h"

#include "platform/print_queue.h"

#include <QHash>
#include <QStringList>

namespace {

// The printer-state-reasons keywords a user meets, without the severity
// the print system may add ("-error", "-warning", "-report").
const QHash<QString, QString>& reasonWords()
{
    static const QHash<QString, QString> words{
        {QStringLiteral("paused"), QStringLiteral("대기열이 일시 중지됨")},
        {QStringLiteral("moving-to-paused"), QStringLiteral("대기열을 일시 중지하는 중")},
        {QStringLiteral("stopping"), QStringLiteral("프린터가 멈추는 중")},
        {QStringLiteral("hold-new-jobs"), QStringLiteral("새 인쇄 작업을 보류함")},
        {QStringLiteral("offline"), QStringLiteral("프린터가 연결되어 있지 않음")},
        {QStringLiteral("connecting-to-device"), QStringLiteral("프린터에 연결하는 중")},
        {QStringLiteral("timed-out"), QStringLiteral("프린터가 응답하지 않음")},
        {QStringLiteral("shutdown"), QStringLiteral("프린터가 꺼져 있음")},
        {QStringLiteral("media-empty"), QStringLiteral("용지가 없음")},
        {QStringLiteral("media-needed"), QStringLiteral("용지를 넣어야 함")},
        {QStringLiteral("media-low"), QStringLiteral("용지가 부족함")},
        {QStringLiteral("media-jam"), QStringLiteral("용지가 걸림")},
        {QStringLiteral("input-tray-missing"), QStringLiteral("용지함이 빠져 있음")},
        {QStringLiteral("output-tray-missing"), QStringLiteral("출력 용지함이 빠져 있음")},
        {QStringLiteral("output-area-almost-full"), QStringLiteral("출력 용지함이 거의 가득 참")},
        {QStringLiteral("output-area-full"), QStringLiteral("출력 용지함이 가득 참")},
        {QStringLiteral("toner-low"), QStringLiteral("토너가 부족함")},
        {QStringLiteral("toner-empty"), QStringLiteral("토너가 없음")},
        {QStringLiteral("marker-supply-low"), QStringLiteral("잉크나 토너가 부족함")},
        {QStringLiteral("marker-supply-empty"), QStringLiteral("잉크나 토너가 없음")},
        {QStringLiteral("marker-waste-almost-full"), QStringLiteral("폐잉크·폐토너 통이 거의 가득 참")},
        {QStringLiteral("marker-waste-full"), QStringLiteral("폐잉크·폐토너 통이 가득 참")},
        {QStringLiteral("door-open"), QStringLiteral("프린터 문이 열려 있음")},
        {QStringLiteral("cover-open"), QStringLiteral("프린터 덮개가 열려 있음")},
        {QStringLiteral("interlock-open"), QStringLiteral("프린터 잠금장치가 열려 있음")},
        {QStringLiteral("spool-area-full"), QStringLiteral("인쇄 대기열에 빈 공간이 없음")},
        {QStringLiteral("cups-missing-filter"), QStringLiteral("이 프린터로 인쇄할 변환 프로그램이 없음")},
        {QStringLiteral("other"), QStringLiteral("프린터에 문제가 있음")},
    };
    return words;
}

// At most one suffix is removed, the first that matches. "media-jam-warning" becomes "media-jam"
// and finds its text. An unknown "foo-error" shows the general text with "foo-error" whole, suffix
// included.
QString reasonText(const QString& keyword)
{
    QString base = keyword;
    for (const char* severity : {"-error", "-warning", "-report"}) {
        if (base.endsWith(QLatin1String(severity))) {
            base.chop(static_cast<int>(qstrlen(severity)));
            break;
        }
    }
    const auto known = reasonWords().constFind(base);
    return known != reasonWords().cend() ? *known : QStringLiteral("프린터가 알린 상태 '%1'").arg(keyword);
}

}  // namespace

// Reasons keep the order and any duplicates of state.Reasons. With no reasons and an empty message
// the join gives an empty string.
QString QueueReasonText(const PrintQueueState& state)
{
    QStringList parts;
    for (const QString& keyword : state.Reasons)
        parts << reasonText(keyword);
    if (!state.Reason.isEmpty())
        parts << state.Reason;
    return parts.join(QStringLiteral(", "));
}
