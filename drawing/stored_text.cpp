/*
 * Trims what the user typed down to what code page 949 can hold. StorableText walks the entered
 * text one unrepresentable character at a time. It keeps each character the previous text already
 * had, as often as it had it, and drops the rest with a single warning. KeepStorableText applies
 * this to a line edit before its dialog accepts.
 */
#include "stored_text.h"

#include "platform/cp949.h"
#include "platform/message_helpers.h"

#include <QLineEdit>
#include <QStringList>

QString StorableText(QWidget* owner, const QString& before, const QString& entered)
{
    // If nothing is unrepresentable, the text is returned untouched and no warning is shown.
    if (platform::Cp949Unrepresentable(entered) < 0)
        return entered;
    // Characters the text already had (a file's undecodable bytes, say) are
    // not the user's doing: as many of each as it had stay.
    QStringList had = platform::Cp949UnrepresentableCharacters(before);
    QString storable;
    storable.reserve(entered.size());
    QStringList refused;
    qsizetype from = 0;
    while (from < entered.size()) {
        // The search restarts at `from`, so `at` is relative; `i` below is the index in the whole
        // text.
        const qsizetype at = platform::Cp949Unrepresentable(QStringView(entered).mid(from));
        if (at < 0) {
            storable += QStringView(entered).mid(from);
            break;
        }
        const qsizetype i = from + at;
        // A high surrogate followed by a low surrogate is one character of two units, kept or
        // refused whole.
        const bool pair = entered.at(i).isHighSurrogate() && i + 1 < entered.size() && entered.at(i + 1).isLowSurrogate();
        const QString character = entered.mid(i, pair ? 2 : 1);
        storable += QStringView(entered).mid(from, at);
        // removeOne uses up one occurrence. If `before` had one such character and two were typed,
        // the first is kept and the second refused.
        if (had.removeOne(character))
            storable += character;
        else
            refused += character;
        from = i + character.size();
    }
    if (refused.isEmpty())
        return entered;
    // A character typed several times is named once in the warning.
    refused.removeDuplicates();
    ShowWarningBox(owner, QStringLiteral("다음 문자는 저장할 수 없어 입력되지 않았습니다: %1\n"
                                         "디자인에는 완성형 한글(코드 페이지 949)로 쓸 수 있는 문자만 저장됩니다.")
                              .arg(u'\'' + refused.join(QStringLiteral("', '")) + u'\''));
    return storable;
}

bool KeepStorableText(QLineEdit& field, const QString& before)
{
    const QString entered = field.text();
    const QString storable = StorableText(&field, before, entered);
    if (storable == entered)
        return true;
    // Putting the trimmed text back and returning focus keeps the dialog open on exactly what will
    // be stored.
    field.setText(storable);
    field.setFocus();
    return false;
}
