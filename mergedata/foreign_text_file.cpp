#include "foreign_text_file.h"

#include "conversion_source.h"

#include "platform/cp949.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Decodes one line (its line feed included) in an encoding; nothing when
// the line does not fit it.
using LineDecoder = std::function<std::optional<QString>(QByteArrayView)>;

std::optional<QString> decodedBy(QStringDecoder decoder, QByteArrayView line)
{
    QString text = decoder.decode(line);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

std::optional<QString> utf8Line(QByteArrayView line)
{
    return decodedBy(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless), line);
}

// Code page 949 holds no U+FFFD, so one in the text marks a byte that did
// not fit.
std::optional<QString> cp949Line(QByteArrayView line)
{
    QString text = platform::fromCp949(line.toByteArray());
    return text.contains(QChar::ReplacementCharacter) ? std::nullopt : std::optional(text);
}

// A line feed is a byte of its own in every encoding read here, so lines
// can be decoded one by one.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes)
{
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype feed = bytes.indexOf('\n', start);
        const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
        lines.push_back(bytes.sliced(start, end - start));
        start = end;
    }
    return lines;
}

// `encoding` says which encoding the lines should fit and where it comes
// from: "이 파일의 인코딩(CP949)".
[[noreturn]] void refuseLine(std::size_t index, const QString& encoding, QByteArrayView line)
{
    QString reason = QStringLiteral("%1번째 줄이 %2에 맞지 않습니다.").arg(index + 1).arg(encoding);
    if (utf8Line(line))
        reason += QStringLiteral(" 이 줄은 UTF-8로 저장되어 있습니다.");
    else if (cp949Line(line))
        reason += QStringLiteral(" 이 줄은 CP949(한글 완성형)로 저장되어 있습니다.");
    reason += QStringLiteral(" 파일 전체를 한 가지 인코딩으로 저장한 뒤 다시 여십시오.");
    throw ConversionSourceError(reason);
}

// Every line in one encoding, or the refusal of the first that does not fit.
QString decodeLines(const std::vector<QByteArrayView>& lines, const QString& encoding, const LineDecoder& decode)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<QString> line = decode(lines[i]);
        if (!line)
            refuseLine(i, encoding, lines[i]);
        text += *line;
    }
    return text;
}

QString fileEncoding(const QString& name)
{
    return QStringLiteral("이 파일의 인코딩(%1)").arg(name);
}

QString declaredEncoding(const QString& name)
{
    return QStringLiteral("문서에 적힌 인코딩(%1)").arg(name);
}

bool allFit(const std::vector<QByteArrayView>& lines, const LineDecoder& decode)
{
    return std::all_of(lines.begin(), lines.end(), [&](QByteArrayView line) { return decode(line).has_value(); });
}

bool isKoreanCodePage(const QString& encoding)
{
    static const QStringList names = QStringLiteral("euc-kr cp949 ms949 windows-949 x-windows-949 uhc "
                                                    "ks_c_5601-1987 ks_c_5601 ksc5601 korean cseuckr x-euc-kr")
                                         .split(u' ');
    return names.contains(encoding.trimmed().toLower());
}

}  // namespace

QString DecodeForeignTextFile(const QByteArray& bytes)
{
    constexpr QByteArrayView bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return decodeLines(splitLines(QByteArrayView(bytes).sliced(bom.size())), fileEncoding(QStringLiteral("UTF-8")),
                           utf8Line);
    const std::vector<QByteArrayView> lines = splitLines(bytes);
    if (allFit(lines, utf8Line))
        return decodeLines(lines, fileEncoding(QStringLiteral("UTF-8")), utf8Line);
    // Not UTF-8 throughout: code page 949, unless more lines are UTF-8 than
    // code page 949, when the odd ones out are the code page 949 lines.
    std::ptrdiff_t utf8Only = 0, cp949Only = 0;
    for (QByteArrayView line : lines) {
        const bool utf8 = utf8Line(line).has_value();
        const bool cp949 = cp949Line(line).has_value();
        utf8Only += utf8 && !cp949;
        cp949Only += cp949 && !utf8;
    }
    if (utf8Only > cp949Only)
        return decodeLines(lines, fileEncoding(QStringLiteral("UTF-8")), utf8Line);
    return decodeLines(lines, fileEncoding(QStringLiteral("CP949")), cp949Line);
}

std::optional<QString> DecodeDeclaredTextFile(const QByteArray& bytes, const QString& encoding)
{
    const std::vector<QByteArrayView> lines = splitLines(bytes);
    const QString declared = declaredEncoding(encoding.trimmed());
    if (isKoreanCodePage(encoding))
        return decodeLines(lines, declared, cp949Line);
    const QByteArray name = encoding.trimmed().toLatin1();
    if (!QStringDecoder(name.constData()).isValid())
        return std::nullopt;
    return decodeLines(lines, declared, [&name](QByteArrayView line) {
        return decodedBy(QStringDecoder(name.constData(), QStringDecoder::Flag::Stateless), line);
    });
}
