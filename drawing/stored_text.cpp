#include "stored_text.h"

#include "platform/cp949.h"
#include "platform/message_helpers.h"

#include <QStringList>

bool AcceptStoredText(QWidget* owner, const QString& before, const QString& entered)
{
    QStringList added = platform::Cp949UnrepresentableCharacters(entered);
    if (added.isEmpty())
        return true;
    // Characters the text already had (a file's undecodable bytes, say) are
    // not the user's doing; only new ones are refused.
    for (const QString& kept : platform::Cp949UnrepresentableCharacters(before))
        added.removeOne(kept);
    if (added.isEmpty())
        return true;
    added.removeDuplicates();
    ShowWarningBox(owner, QStringLiteral("다음 문자는 저장할 수 없어 입력되지 않았습니다: %1\n"
                                         "디자인에는 완성형 한글(코드 페이지 949)로 쓸 수 있는 문자만 저장됩니다.")
                              .arg(u'\'' + added.join(QStringLiteral("', '")) + u'\''));
    return false;
}
