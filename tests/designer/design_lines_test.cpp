// A design opens with no more lines in its polylines and pictures together
// than its sheet's share of each label, old and current designs alike:
// pictures of few lines stay whole, the others keep their first lines (a
// polygon still closed) drawn where they were, the user is told in Korean
// what was left out, and the design saves and opens again as it is.

#include "tests/designer/label_run.h"
#include "tests/designer/old_design_writer.h"
#include "tests/support/red_ink.h"
#include "tests/support/scripted_messages.h"

#include "designer/design_lines.h"
#include "designer/mc_designer.h"
#include "drawing/mc_image.h"
#include "drawing/metafile_lines.h"
#include "drawing/polyline_metafile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace old_design;

// The old header's sheet and the current designs' alike: 2 x 7 labels.
constexpr std::size_t labelsOnTheSheet = 14;
constexpr std::size_t share = std::max(MostSheetLines / labelsOnTheSheet, FewestDesignLines);

QString number(std::size_t value)
{
    return QLocale(QLocale::Korean).toString(static_cast<qulonglong>(value));
}

// Points that never go over a line twice: rows of `across` points `step`
// tenths of a millimetre apart, each row `down` tenths below the last and
// run the other way, from (`left`, `top`).
std::vector<Point> meander(std::size_t count, std::int32_t across, std::int32_t step, std::int32_t down,
                           std::int32_t left = 20, std::int32_t top = 20)
{
    std::vector<Point> points;
    for (std::size_t i = 0; i < count; ++i) {
        const auto row = static_cast<std::int32_t>(i / static_cast<std::size_t>(across));
        const auto column = static_cast<std::int32_t>(i % static_cast<std::size_t>(across));
        points.push_back({left + step * (row % 2 == 0 ? column : across - 1 - column), top + down * row});
    }
    return points;
}

std::vector<Point> firstOf(const std::vector<Point>& points, std::size_t count)
{
    return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::vector<Point> closedOn(std::vector<Point> points)
{
    points.push_back(points.front());
    return points;
}

// A design of the current format on the 2 x 7 sheet, its one picture a
// red polyline of `points` 0.3 mm wide in the box of the points grown by
// 5 mm, as the program has saved an old design's polyline.
QByteArray currentDesign(const std::vector<Point>& points, const QString& path)
{
    TmcDesigner designer;
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("QL-3014");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;
    sheet.LabelCols = 7;
    sheet.LeftMargin = sheet.RightMargin = 4.65L;
    sheet.TopMargin = sheet.BottomMargin = 15;
    sheet.DistRows = 2.5L;
    designer.PutSheet(sheet, 0, QStringLiteral("Kestrin"), QStringLiteral("주소 라벨"), QStringLiteral("QL-3014"));
    std::vector<QPoint> drawn;
    for (const Point& p : points)
        drawn.emplace_back(p.X, p.Y);
    auto& image = dynamic_cast<TMCImage&>(designer.AttachObject(designer.CreateObject(otImage)));
    image.SizingMode = isFreeBox;
    image.SetPicture(TmcPicture::FromStored(gkMetafile, PolylineMetafile(drawn, clRed, 3, 50)));
    const QRect box = QPolygon(QList<QPoint>(drawn.begin(), drawn.end())).boundingRect();
    image.SetObjectBounds((box.left() - 50) / 10.0L, (box.top() - 50) / 10.0L, (box.width() - 1 + 100) / 10.0L,
                          (box.height() - 1 + 100) / 10.0L);
    if (!designer.SaveDesignFile(path))
        return {};
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The lines of every picture of the design, in drawing order.
std::vector<std::size_t> pictureLines(const TmcDesigner& designer)
{
    std::vector<std::size_t> lines;
    for (int i = 0; i < designer.GetObjectCount(); ++i)
        if (const auto* image = dynamic_cast<const TMCImage*>(&designer.Object(i)))
            lines.push_back(MetafileLines(image->Picture().Bytes()));
    return lines;
}

QString heading(std::size_t kept)
{
    return QStringLiteral("디자인의 그림이 그리는 선이 너무 많아, 화면과 인쇄가 멈추지 않도록 선을 모두 %1개까지만 "
                          "남겼습니다.")
        .arg(number(kept));
}

QString cutLine(const QString& name, std::size_t lines, std::size_t kept)
{
    return QStringLiteral("%1: 선 %2개 가운데 뒤의 %3개를 뺐습니다").arg(name, number(lines), number(lines - kept));
}

// "꺾은선 개체(<byte>번째 바이트)" of the old record starting at `at`.
QString polylineAt(qsizetype at)
{
    return QStringLiteral("꺾은선 개체(%1번째 바이트)").arg(at);
}

class DesignLines : public testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    bool open(TmcDesigner& designer, const QByteArray& bytes, const char* name)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        return designer.LoadDesignFile(file.fileName());
    }

    QTemporaryDir folder;
    ScriptedMessages messages;
};

TEST_F(DesignLines, ADesignKeepsNoMoreLinesThanItsSheetsShareOfEachLabel)
{
    const std::vector<Point> justWithin = meander(share + 1, 300, 3, 10);
    std::vector<Point> overAndOver;  // the same 11 lines again and again
    for (std::size_t i = 0; i < 3 * share; ++i)
        overAndOver.push_back({static_cast<std::int32_t>(i % 11) * 20 + 20, 20});
    const std::vector<Point> oneMore = meander(share + 2, 300, 3, 10);
    // Rows 1 mm apart: the closing line shows between them.
    const std::vector<Point> polygon = meander(2 * share, 90, 10, 10, 30, 30);

    // A small polyline beside twenty large ones: it stays whole, they share
    // the rest alike, the odd lines going to the first of them.
    const std::vector<Point> small = meander(51, 51, 10, 10, 20, 370);
    std::vector<std::vector<Point>> large;
    for (std::int32_t i = 0; i < 20; ++i)
        large.push_back(meander(1001, 100, 4, 3, 20 + 500 * (i % 2), 20 + 35 * (i / 2)));
    const std::size_t largeShare = (share - 50) / 20, odd = (share - 50) % 20;
    QByteArray many = header({}) + lines(small, false, 3), manyKept = many;
    QStringList manyLeftOut;
    std::vector<std::size_t> manyLines{50};
    for (std::size_t i = 0; i < large.size(); ++i) {
        const std::size_t kept = largeShare + (i < odd ? 1 : 0);
        manyLeftOut << cutLine(polylineAt(many.size()), 1000, kept);
        manyLines.push_back(kept);
        many += lines(large[i], false, 3);
        manyKept += lines(firstOf(large[i], kept + 1), false, 3);
    }

    // A sheet of 500 labels keeps the fewest lines every design keeps, not
    // its share of 80: as many polylines of two lines each keep one line
    // each, and one more keeps none.
    Sheet tiny;
    tiny.Across = 20, tiny.Down = 25, tiny.LabelWidth = 99, tiny.LabelHeight = 110;
    const std::size_t tinyShare = FewestDesignLines;
    ASSERT_GT(tinyShare, MostSheetLines / 500);
    QByteArray tinyLabels = header(tiny), tinyKept = tinyLabels;
    QStringList tinyLeftOut;
    std::vector<std::size_t> tinyLines;
    for (std::int32_t i = 0; i <= std::int32_t(tinyShare); ++i) {
        const std::int32_t x = 10 + 3 * (i % 80), y = i / 80;
        const std::vector<Point> corner{{x, 10 + y}, {x, 60 + y}, {300, 60 + y}};
        const bool keeps = i < std::int32_t(tinyShare);
        tinyLeftOut << (keeps ? cutLine(polylineAt(tinyLabels.size()), 2, 1)
                              : QStringLiteral("%1: 선 2개를 모두 뺐습니다").arg(polylineAt(tinyLabels.size())));
        tinyLines.push_back(keeps ? 1 : 0);
        tinyLabels += lines(corner, false, 3);
        if (keeps)
            tinyKept += lines(firstOf(corner, 2), false, 3);
    }

    // Rows 0.1 mm apart, 0.5 mm below each other.
    const std::vector<Point> million = meander(1000000, 900, 1, 5);

    struct Row {
        const char* name;
        QByteArray file;
        std::size_t most;                // the lines the design keeps at most
        std::vector<std::size_t> lines;  // of each picture once opened
        QStringList leftOut;             // the lines of the notice after its heading
        QByteArray drawnAlike;           // a design that opens whole and draws what is kept
    };
    const Row rows[] = {
        {"polyline of the sheet's share exactly", header({}) + lines(justWithin, false, 3), share, {share}, {}, {}},
        {"lines gone over again count once", header({}) + lines(overAndOver, false, 3), share, {11}, {}, {}},
        {"polyline of one line more", header({}) + lines(oneMore, false, 3), share, {share},
         {cutLine(polylineAt(header({}).size()), share + 1, share)},
         header({}) + lines(firstOf(oneMore, share + 1), false, 3)},
        {"polygon cut, still closed", header({}) + lines(polygon, true, 3), share, {share},
         {cutLine(QStringLiteral("다각형 개체(%1번째 바이트)").arg(header({}).size()), 2 * share, share)},
         header({}) + lines(closedOn(firstOf(polygon, share)), false, 3)},
        {"twenty old polylines beside a small one", many, share, manyLines, manyLeftOut, manyKept},
        {"a sheet of 500 labels", tinyLabels, tinyShare, tinyLines, tinyLeftOut, tinyKept},
        {"current design whose picture holds 1,000,000 points", currentDesign(million, path("million.dgn")), share,
         {share},
         {cutLine(QStringLiteral("1번째 개체(이미지)"), 999999, share)},
         currentDesign(firstOf(million, share + 1), path("kept.dgn"))},
    };
    for (const Row& row : rows) {
        messages.Shown.clear();
        TmcDesigner designer;
        ASSERT_TRUE(open(designer, row.file, "design.dgn")) << row.name;
        EXPECT_EQ(pictureLines(designer), row.lines) << row.name;
        if (row.leftOut.isEmpty()) {
            EXPECT_TRUE(messages.Texts().isEmpty()) << row.name << ": " << messages.Texts().join('\n').toStdString();
        } else {
            QStringList told{heading(row.most)};
            told << row.leftOut.mid(0, 10);
            if (row.leftOut.size() > 10)
                told << QStringLiteral("그 밖에 %1개").arg(row.leftOut.size() - 10);
            EXPECT_EQ(messages.Texts(), QStringList{told.join(u'\n')}) << row.name;
        }
        if (!row.drawnAlike.isEmpty()) {
            TmcDesigner alike;
            messages.Shown.clear();
            ASSERT_TRUE(open(alike, row.drawnAlike, "alike.dgn")) << row.name;
            EXPECT_TRUE(messages.Texts().isEmpty()) << row.name << ": what is kept opens whole";
            const RedInkComparison ink = CompareRedInk(FirstLabelAt300Dpi(alike), FirstLabelAt300Dpi(designer));
            EXPECT_GT(ink.Inked, 5000) << row.name;
            EXPECT_EQ(ink.Unmatched, 0) << row.name << ": " << ink.Unmatched << " of " << ink.Inked;
        }

        // Saved as the format says, it opens again as it is, without a word.
        ASSERT_TRUE(designer.SaveDesignFile(path("saved.dgn"))) << row.name;
        messages.Shown.clear();
        TmcDesigner reopened;
        ASSERT_TRUE(reopened.LoadDesignFile(path("saved.dgn"))) << row.name;
        EXPECT_TRUE(messages.Texts().isEmpty()) << row.name;
        ASSERT_EQ(reopened.GetObjectCount(), designer.GetObjectCount()) << row.name;
        for (int i = 0; i < designer.GetObjectCount(); ++i) {
            if (const auto* image = dynamic_cast<const TMCImage*>(&designer.Object(i))) {
                EXPECT_TRUE(dynamic_cast<const TMCImage&>(reopened.Object(i)).Picture().Bytes() ==
                            image->Picture().Bytes())
                    << row.name << ", object " << i;
            }
        }
    }
}

}  // namespace
