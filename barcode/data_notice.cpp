#include "barcode/data_notice.h"

#include "barcode/barcode_control.h"
#include "barcode/symbology_catalogue.h"
#include "platform/cp949.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

// How the Korean reading of a character ends, which picks the particle
// written after it.
enum class Ending { Vowel, Rieul, Consonant, Unknown };

Ending EndingOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        // 영 일 이 삼 사 오 육 칠 팔 구
        constexpr Ending digits[] = {Ending::Consonant, Ending::Rieul,     Ending::Vowel, Ending::Consonant,
                                     Ending::Vowel,     Ending::Vowel,     Ending::Consonant, Ending::Rieul,
                                     Ending::Rieul,     Ending::Vowel};
        return digits[u - u'0'];
    }
    const char16_t upper = c.toUpper().unicode();
    if (upper >= u'A' && upper <= u'Z') {
        if (upper == u'L' || upper == u'R')  // 엘, 알
            return Ending::Rieul;
        if (upper == u'M' || upper == u'N')  // 엠, 엔
            return Ending::Consonant;
        return Ending::Vowel;
    }
    if (u >= 0xAC00 && u <= 0xD7A3) {
        const int final = (u - 0xAC00) % 28;
        return final == 0 ? Ending::Vowel : final == 8 ? Ending::Rieul : Ending::Consonant;
    }
    return Ending::Unknown;
}

Ending EndingOf(const QString& text)
{
    return text.isEmpty() ? Ending::Unknown : EndingOf(text.back());
}

// `text` in quotes with the object particle, "'3'을".
QString Object(const QString& text)
{
    const Ending ending = EndingOf(text);
    const char* particle = ending == Ending::Vowel ? "를" : ending == Ending::Unknown ? "을(를)" : "을";
    return u'\'' + text + u'\'' + QString::fromUtf8(particle);
}

// `text` in quotes with the particle of a result, "'3'으로".
QString Result(const QString& text)
{
    const Ending ending = EndingOf(text);
    const char* particle = ending == Ending::Consonant ? "으로" : ending == Ending::Unknown ? "(으)로" : "로";
    return u'\'' + text + u'\'' + QString::fromUtf8(particle);
}

// `text` in quotes with the topic particle, "'A'는".
QString Topic(const QString& text)
{
    const Ending ending = EndingOf(text);
    const char* particle = ending == Ending::Vowel ? "는" : ending == Ending::Unknown ? "은(는)" : "은";
    return u'\'' + text + u'\'' + QString::fromUtf8(particle);
}

QString NameOf(TTypBarCode typ)
{
    return BarCodeRecord(typ).Name.trimmed();
}

bool IsIsbnLike(TTypBarCode typ)
{
    return typ == bcISBN || typ == bcISSN || typ == bcISMN;
}

// Where the text the checks test begins in the data: ISBN's checks leave
// out its "978" prefix, and ISBN, ISSN and ISMN count no hyphens.
qsizetype TestedStart(const QByteArray& data, TTypBarCode typ)
{
    if (typ != bcISBN)
        return 0;
    return data.startsWith("978-") ? 4 : data.startsWith("978") ? 3 : 0;
}

// The data's index (from 0) of the tested text's character at `position`
// (from 1); -1 beyond it.
qsizetype DataIndex(const QByteArray& data, TTypBarCode typ, int position)
{
    if (!IsIsbnLike(typ))
        return position >= 1 && position <= data.size() ? position - 1 : -1;
    int counted = 0;
    for (qsizetype i = TestedStart(data, typ); i < data.size(); ++i)
        if (data.at(i) != '-' && ++counted == position)
            return i;
    return -1;
}

// How many characters the checks count in the data.
qsizetype TestedLength(const QByteArray& data, TTypBarCode typ)
{
    if (!IsIsbnLike(typ))
        return platform::fromCp949(data).size();
    const QByteArray tested = data.mid(TestedStart(data, typ));
    return tested.size() - tested.count('-');
}

// "13번째 글자" for the character the last check refused, counted as the
// user sees the data.
QString PlaceOf(const QByteArray& data, qsizetype index)
{
    return QStringLiteral("%1번째 글자").arg(platform::fromCp949(data.left(index)).size() + 1);
}

// The character at `index` as text; empty for one code page 949 cannot hold.
QString CharacterAt(const QByteArray& data, qsizetype index)
{
    const auto byte = static_cast<unsigned char>(data.at(index));
    if (byte == 0xFF)
        return {};
    return platform::fromCp949(data.mid(index, byte >= 0x80 ? 2 : 1)).left(1);
}

QString AllowedCharacters(TTypBarCode typ)
{
    QByteArray set = BarCodeRecord(typ).CharSet;
    if (set == "0123456789")
        return QStringLiteral("숫자만 쓸 수 있습니다.");
    if (set.size() >= 95)
        return QStringLiteral("영문자, 숫자와 기호만 쓸 수 있습니다.");
    const bool blank = set.contains(' ');
    set.replace(" ", "");
    return QStringLiteral("쓸 수 있는 글자: %1%2").arg(QString::fromLatin1(set), blank ? QStringLiteral(", 공백") : QString());
}

// The lengths of digits the symbology's own rules accept, tried one by one
// on a control of its own.
QList<int> AcceptedLengths(TTypBarCode typ)
{
    TCustomEAN probe;
    probe.SetTypBarCode(typ);
    QList<int> lengths;
    for (int n = 1; n <= 24; ++n) {
        probe.SetBarCode(QByteArray(n, '0'));
        if (probe.Validate(probe.BarCode()))
            lengths << n;
    }
    return lengths;
}

// "12 또는 13자리", "5, 9 또는 11자리", "1~13자리".
QString LengthsText(const QList<int>& lengths)
{
    if (lengths.size() >= 3 && lengths.back() - lengths.front() == lengths.size() - 1)
        return QStringLiteral("%1~%2자리").arg(lengths.front()).arg(lengths.back());
    QStringList items;
    for (const int n : lengths)
        items << QString::number(n);
    const QString last = items.takeLast();
    return (items.isEmpty() ? QString() : items.join(QStringLiteral(", ")) + QStringLiteral(" 또는 ")) + last +
           QStringLiteral("자리");
}

QString LengthRefusal(const TCustomEAN& control)
{
    const QByteArray& data = control.BarCode();
    if (data.size() > MaxBarcodeDataLength)
        return QStringLiteral("내용이 너무 깁니다. 바코드 하나에는 %1자까지 넣을 수 있습니다.").arg(MaxBarcodeDataLength);
    const TTypBarCode typ = control.TypBarCode();
    QString text = QStringLiteral("%1 바코드의 내용은 %2여야 합니다(지금 %3자리).")
                       .arg(NameOf(typ), LengthsText(AcceptedLengths(typ)))
                       .arg(TestedLength(data, typ));
    // One rule more for what was typed besides digits, the one that matters
    // first: the notice has two lines.
    const bool foreign = std::any_of(data.begin(), data.end(), [typ](char c) {
        return !InCharSet(typ, c) && c != ' ' && !(c == '-' && IsIsbnLike(typ));
    });
    if (foreign)
        text += u' ' + AllowedCharacters(typ);
    else if (IsIsbnLike(typ) && data.contains('-'))
        text += QStringLiteral(" 하이픈(-)은 세지 않습니다.");
    else if (BarCodeRecord(typ).Supplements && data.contains(' '))
        text += QStringLiteral(" 부가 번호는 공백 뒤에 숫자 2자리나 5자리로 붙입니다.");
    return text;
}

// Why the control's data, just validated, makes no symbol: `error` tells.
QString Refusal(const TCustomEAN& control, TLastPaintError error)
{
    const QByteArray& data = control.BarCode();
    const TTypBarCode typ = control.TypBarCode();
    const QString name = NameOf(typ);
    const qsizetype index = DataIndex(data, typ, control.ErrorPosition());
    switch (error) {
    case erEmptyCode:
        return QStringLiteral("내용이 비어 있습니다. 바코드에 넣을 내용을 입력하세요.");
    case erCharOutOfSet: {
        if (index < 0)
            break;
        const QString character = CharacterAt(data, index);
        if (character.isEmpty())
            return PlaceOf(data, index) + QStringLiteral("는 바코드에 쓸 수 없는 글자입니다. ") + AllowedCharacters(typ);
        const QString subject = character == QStringLiteral(" ") ? QStringLiteral("공백은") : Topic(character);
        const QString what =
            PlaceOf(data, index) + u' ' + subject + u' ' + name + QStringLiteral(" 바코드에 쓸 수 없습니다.");
        return what + u' ' + AllowedCharacters(typ);
    }
    case erMustBe:
        return QStringLiteral("%1 바코드의 처음과 끝 글자는 A, B, C, D 가운데 하나여야 합니다.").arg(name);
    case erBarcodeLengthInvalid:
        return LengthRefusal(control);
    case erFirstCharMustBeZero:
        return QStringLiteral("%1 바코드의 첫 자리(번호 체계)는 %2이어야 합니다.")
            .arg(name, typ == bcUPCE1 ? QStringLiteral("1") : QStringLiteral("0"));
    case erCharMustBeSpace:
        if (index < 0)
            break;
        return PlaceOf(data, index) + QStringLiteral("는 공백이어야 합니다. 부가 번호는 공백 뒤에 붙입니다.");
    case erCountCharMustBeEven:
        return QStringLiteral("%1 바코드의 숫자는 짝수 개여야 합니다(지금 %2개).").arg(name).arg(data.size());
    case erSmallPaintBox:
    case erOutOfSecurityBox:
        return QStringLiteral("내용이 길어 미리보기에는 막대를 다 그릴 수 없습니다.");
    case erOK:
    case erErrorInBarCode:
        break;
    }
    return QStringLiteral("이 내용으로는 %1 바코드를 만들 수 없습니다.").arg(name);
}

// What completing the data for its symbology changed in what was entered.
QString Change(const QString& entered, const QString& stored, TTypBarCode typ)
{
    if (entered.isEmpty() || entered == stored)
        return {};
    if (stored.startsWith(entered)) {
        const QString added = stored.mid(entered.size());
        if (added.size() == 1 && added.front().isDigit())
            return QStringLiteral("검사 숫자 ") + Object(added) + QStringLiteral(" 끝에 붙였습니다.");
        return QStringLiteral("끝에 ") + Object(added) + QStringLiteral(" 붙였습니다.");
    }
    if (stored.size() == entered.size()) {
        qsizetype changed = -1;
        int count = 0;
        for (qsizetype i = 0; i < stored.size(); ++i)
            if (stored.at(i) != entered.at(i)) {
                changed = i;
                ++count;
            }
        if (count == 1) {
            // The last digit of the number, before any supplement.
            const bool checkDigit = changed + 1 == stored.size() || stored.at(changed + 1) == u' ';
            return (checkDigit ? QStringLiteral("검사 숫자가 맞지 않아 ") : QString()) +
                   QStringLiteral("%1번째 글자 ").arg(changed + 1) + Object(entered.at(changed)) + u' ' +
                   Result(stored.at(changed)) + QStringLiteral(" 바꿨습니다.");
        }
    }
    return QStringLiteral("%1 바코드의 규칙에 맞게 내용을 ").arg(NameOf(typ)) + Result(stored) +
           QStringLiteral(" 고쳤습니다.");
}

}  // namespace

BarcodeDataNotice DataNotice(TCustomEAN& control, const QString& entered)
{
    const ModulePattern pattern = control.Encode();
    if (pattern.Modules.isEmpty())
        return {Refusal(control, control.LastPaintError()), true};
    // The preview draws a pixel a module at least across the symbol's
    // upright width.
    const int upright = control.Angle() % 180 == 0 ? control.Width() : control.Height();
    if (pattern.Length() > upright)
        return {Refusal(control, erSmallPaintBox), true};
    return {Change(entered, control.BarCodeText(), control.TypBarCode()), false};
}
