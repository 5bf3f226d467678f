#include "tip_file.h"

#include "platform/cp949.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int kLongest = 255;

// The `number`th entry (1 = first) counting every line that begins with "#",
// or nothing when the file ends before it.
std::optional<TipShown> FindEntry(const QStringList& lines, int number)
{
    int count = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(u'#') || ++count < number)
            continue;
        const QString text = i + 1 < lines.size() ? lines[i + 1].mid(1) : QString();
        return TipShown{number, lines[i].mid(1).left(kLongest), text.left(kLongest)};
    }
    return std::nullopt;
}

}  // namespace

TipShown TipFile::MissingNotice(const QString& homePage)
{
    return {1, QStringLiteral("[ 안 내 ]"),
            QStringLiteral("팁 내용을 보여주기 위한 관련파일이 존재하지 않습니다.  "
                           "Kestrin 고객지원센터의 도움을 받으십시요.   홈페이지: ") +
                homePage};
}

TipShown TipFile::Load(int current, int step, const QString& homePage) const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return MissingNotice(homePage);
    // Decoded whole first, so that a cut never splits a character.
    const QStringList lines = platform::fromCp949(file.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const int number = std::max(1, current + step);
    if (const std::optional<TipShown> tip = FindEntry(lines, number))
        return *tip;
    // Past the last entry: the first one, found by the same scan.
    return FindEntry(lines, 1).value_or(TipShown{});
}
