#include "member_field_limit.h"

#include "conversion_source.h"

QString MemberFieldCountRefusal(int fields)
{
    if (fields <= kMostImportedColumns)
        return {};
    return QStringLiteral("필드가 %1개가 됩니다. 자료 파일에는 필드를 %2개까지만 둘 수 있습니다. "
                          "필드를 추가하려면 먼저 다른 필드를 삭제하세요.")
        .arg(fields)
        .arg(kMostImportedColumns);
}
