#include "font_substitution.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

const QStringList gothic = {"NanumGothic", "NanumBarunGothic", "DejaVu Sans"};
const QStringList gothicFixed = {"NanumGothicCoding", "NanumGothic", "DejaVu Sans Mono"};
const QStringList myeongjo = {"NanumMyeongjo", "NanumGothic", "DejaVu Serif"};
const QStringList sans = {"Liberation Sans", "DejaVu Sans"};
const QStringList serif = {"Liberation Serif", "DejaVu Serif"};
const QStringList mono = {"Liberation Mono", "DejaVu Sans Mono"};

// Korean Windows stores the Korean family names; the English ones are the
// same faces under the names an English system gives them.
const std::pair<const char*, const QStringList*> standIns[] = {
    {"굴림", &gothic},       {"Gulim", &gothic},          {"굴림체", &gothicFixed}, {"GulimChe", &gothicFixed},
    {"돋움", &gothic},       {"Dotum", &gothic},          {"돋움체", &gothicFixed}, {"DotumChe", &gothicFixed},
    {"바탕", &myeongjo},     {"Batang", &myeongjo},       {"바탕체", &myeongjo},    {"BatangChe", &myeongjo},
    {"궁서", &myeongjo},     {"Gungsuh", &myeongjo},      {"궁서체", &myeongjo},    {"GungsuhChe", &myeongjo},
    {"Arial", &sans},        {"Times New Roman", &serif}, {"Courier New", &mono},
};

// Hangul whose ink reaches furthest above and below the baseline, and the
// Latin letters that reach lowest.
const QString hangulReference = QStringLiteral("가나다동롱를봉흘빠쀍꿈");
const QString latinDescenders = QStringLiteral("gjpqy");

// Rows of ink that `text` in `font` leaves above and below the baseline
// when drawn, its faint anti-aliased edges included.
std::pair<int, int> inkRows(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const int size = std::max(1, static_cast<int>(std::ceil(metrics.height())));
    QImage image(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * size, 4 * size,
                 QImage::Format_Alpha8);
    image.fill(0);
    const int baseline = 2 * size;
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(size, baseline), text);
    }
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        if (std::any_of(row, row + image.width(), [](uchar alpha) { return alpha != 0; })) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    if (first < 0)
        return {0, 0};
    return {baseline - first, last + 1 - baseline};
}

// The Arial, Times New Roman and Courier New stand-ins are made to their
// metrics; the Korean ones are not.
bool keepsWindowsLine(const QString& family)
{
    for (const auto& [name, families] : standIns) {
        if (family.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return families == &gothic || families == &gothicFixed || families == &myeongjo;
    }
    return false;
}

}  // namespace

QStringList fontStandIns(const QString& windowsFamily)
{
    for (const auto& [name, families] : standIns) {
        if (windowsFamily.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return *families;
    }
    return {};
}

void installFontSubstitutions()
{
    for (const auto& [name, families] : standIns)
        QFont::insertSubstitutions(QString::fromUtf8(name), *families);
}

std::optional<TextLine> windowsTextLine(const QFont& font)
{
    if (!keepsWindowsLine(font.family()))
        return std::nullopt;
    // Texts are measured and drawn again and again in a few fonts; the
    // ink is measured once per font. Each thread keeps its own answers.
    thread_local QHash<QString, TextLine> lines;
    const QString key = font.key();
    if (const auto kept = lines.constFind(key); kept != lines.cend())
        return *kept;

    TextLine line;
    line.Height = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const auto [above, below] = inkRows(font, hangulReference);
    const int room = line.Height - above - below;
    line.Ascent = above + room / 2;
    // Latin descenders reach lower than Hangul: the line rises for them as
    // far as the room above the Hangul allows.
    if (room > 0)
        line.Ascent = std::max(above, std::min(line.Ascent, line.Height - inkRows(font, latinDescenders).second));
    lines.insert(key, line);
    return line;
}

qreal windowsBaselineShift(const QFont& font)
{
    const std::optional<TextLine> line = windowsTextLine(font);
    return line ? line->Ascent - QFontMetricsF(font).ascent() : 0;
}

}  // namespace platform
