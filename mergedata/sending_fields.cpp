#include "sending_fields.h"

namespace {

const QString home = QStringLiteral("집");
const QString company = QStringLiteral("회사");

}  // namespace

bool IsSendingType(const QString& text)
{
    return text == home || text == company;
}

const QList<SendingCopy>& SendingCopies(const QString& sendingType)
{
    static const QList<SendingCopy> homeCopies = {
        {QStringLiteral("이름"), QStringLiteral("발송이름")},
        {QStringLiteral("집우편번호"), QStringLiteral("발송우편번호")},
        {QStringLiteral("집주소"), QStringLiteral("발송주소")},
    };
    static const QList<SendingCopy> companyCopies = {
        {QStringLiteral("이름"), QStringLiteral("발송이름")},
        {QStringLiteral("회사명"), QStringLiteral("발송회사")},
        {QStringLiteral("부서"), QStringLiteral("발송부서")},
        {QStringLiteral("직위"), QStringLiteral("발송직위")},
        {QStringLiteral("회사우편번호"), QStringLiteral("발송우편번호")},
        {QStringLiteral("회사주소"), QStringLiteral("발송주소")},
    };
    static const QList<SendingCopy> none;
    if (sendingType == home)
        return homeCopies;
    return sendingType == company ? companyCopies : none;
}

const QStringList& SendingBlanks(const QString& sendingType)
{
    static const QStringList homeBlanks = {QStringLiteral("발송회사"), QStringLiteral("발송부서"),
                                           QStringLiteral("발송직위")};
    static const QStringList none;
    return sendingType == home ? homeBlanks : none;
}

QString SendingTarget(const QString& sendingType, const QString& field)
{
    for (const SendingCopy& copy : SendingCopies(sendingType)) {
        if (copy.source == field)
            return copy.target;
    }
    return {};
}
