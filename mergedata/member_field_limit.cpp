/*
 * Builds the Korean texts for the member field limit. One is a refusal when a structure change
 * would give the table more fields than kMostImportedColumns; the other is a notice when an opened
 * table had fields left out.
 */
#include "member_field_limit.h"

#include "conversion_source.h"

#include "drawing/member_columns.h"
#include "platform/dataset.h"

#include <QStringList>

QString MemberFieldCountRefusal(int fields)
{
    if (fields <= kMostImportedColumns)
        return {};
    return QStringLiteral("필드가 %1개가 됩니다. 자료 파일에는 필드를 %2개까지만 둘 수 있습니다. "
                          "필드를 추가하려면 먼저 다른 필드를 삭제하세요.")
        .arg(fields)
        .arg(kMostImportedColumns);
}

QString LeftOutFieldsNotice(const platform::DataSet& members)
{
    const QStringList leftOut = members.LeftOutFields();
    if (leftOut.isEmpty())
        return {};
    // The total is the shown user fields plus those left out, so 60 shown with 3 left out reads as
    // 63.
    const int shown = int(UserFieldNames(members).size());
    return QStringLiteral("이 자료 파일은 필드가 %1개여서 앞의 %2개만 보이고 '%3' 필드는 보이지 않습니다. "
                          "모든 필드를 보려면 자료구조 변경에서 필요 없는 필드를 삭제하세요.")
        .arg(shown + leftOut.size())
        .arg(shown)
        .arg(leftOut.join(QStringLiteral("', '")));
}
