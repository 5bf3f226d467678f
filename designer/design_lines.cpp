/*
 * Caps how many lines a design's metafile pictures may draw, and words the notice of what was cut.
 * DesignLineBudget splits a sheet-wide allowance over the sheet's label cells. BoundDesignLines
 * measures each metafile image, shares that budget among them through sharesOf, and rewrites only
 * the pictures that must shrink, naming each one. LinesLeftOutNotice turns those names into one
 * message through NamedItems. Objects that are not metafile images are never measured or changed.
 */
#include "design_lines.h"

#include "drawing/mc_image.h"
#include "drawing/metafile_lines.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

// Digits are grouped the Korean locale's way, for the user's notices.
QString number(std::size_t value)
{
    return QLocale(QLocale::Korean).toString(static_cast<qulonglong>(value));
}

// `most` shared among `wanted`: those that want no more than an even share
// of what the others leave get all they want; the rest get that share
// alike, the odd lines going to the first of them.
std::vector<std::size_t> sharesOf(const std::vector<std::size_t>& wanted, std::size_t most)
{
    std::vector<std::size_t> ascending = wanted;
    std::sort(ascending.begin(), ascending.end());
    std::size_t left = most, share = 0, odd = 0;
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        const std::size_t sharing = ascending.size() - i;
        // Example: wanted {10, 50, 40} and most 71, sorted {10, 40, 50}. 10 fits 71/3, leaving 61;
        // 40 exceeds 61/2, so share is 30 and odd is 1, giving 10, 31 and 30 in the original
        // order. If every want fits, the loop ends with share at the largest want and odd at 0, so
        // each gets all.
        if (ascending[i] > left / sharing) {
            share = left / sharing;
            odd = left % sharing;
            break;
        }
        left -= ascending[i];
        share = ascending[i];
    }
    std::vector<std::size_t> shares;
    for (const std::size_t lines : wanted) {
        std::size_t given = std::min(lines, share);
        // The odd lines go one each to the capped entries, first come first served in the original
        // order.
        if (lines > share && odd > 0) {
            ++given;
            --odd;
        }
        shares.push_back(given);
    }
    return shares;
}

}  // namespace

std::size_t DesignLineBudget(const TmcSheetInfo& sheet)
{
    // A sheet with no label cells counts as one label, so the division is never by zero.
    const std::size_t labels = static_cast<std::size_t>(std::max(1, sheet.LabelRows * sheet.LabelCols));
    return std::max(MostSheetLines / labels, FewestDesignLines);
}

QStringList BoundDesignLines(const std::vector<std::unique_ptr<TMCGraphic>>& objects, std::size_t most,
                             const std::function<QString(std::size_t)>& nameOf)
{
    std::vector<std::size_t> places, wanted;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto* image = dynamic_cast<const TMCImage*>(objects[i].get());
        if (image == nullptr || !image->Picture().IsMetafile())
            continue;
        places.push_back(i);
        wanted.push_back(MetafileLines(image->Picture().Bytes()));
    }
    // Within the budget nothing is cut and the list is empty.
    if (std::accumulate(wanted.begin(), wanted.end(), std::size_t{0}) <= most)
        return {};
    const std::vector<std::size_t> shares = sharesOf(wanted, most);
    QStringList leftOut;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (shares[i] == wanted[i])
            continue;
        auto& image = dynamic_cast<TMCImage&>(*objects[places[i]]);
        // The picture is rebuilt with only its first `shares[i]` lines; the rest are dropped.
        image.SetPicture(TmcPicture::FromStored(gkMetafile, MetafileWithinLines(image.Picture().Bytes(), shares[i])));
        leftOut << (shares[i] == 0 ? QStringLiteral("%1: 선 %2개를 모두 뺐습니다").arg(nameOf(places[i]), number(wanted[i]))
                                   : QStringLiteral("%1: 선 %2개 가운데 뒤의 %3개를 뺐습니다")
                                         .arg(nameOf(places[i]), number(wanted[i]), number(wanted[i] - shares[i])));
    }
    return leftOut;
}

QString NamedItems(const QString& heading, const QStringList& items)
{
    // A few name the items; a design may have hundreds of them.
    constexpr qsizetype named = 10;
    QStringList lines{heading};
    lines << items.mid(0, named);
    // Past ten names, the remaining items are only counted.
    if (items.size() > named)
        lines << QStringLiteral("그 밖에 %1개").arg(items.size() - named);
    return lines.join(u'\n');
}

QString LinesLeftOutNotice(const QStringList& leftOut, std::size_t most)
{
    return NamedItems(QStringLiteral("디자인의 그림이 그리는 선이 너무 많아, 화면과 인쇄가 멈추지 않도록 선을 모두 "
                                     "%1개까지만 남겼습니다.")
                          .arg(number(most)),
                      leftOut);
}
