// The lines of a metafile counted as the player draws them, and a metafile
// cut to its first lines: the same form, every other record kept, a figure
// that closed still closed, and what is kept drawn where it was.

#include "drawing/metafile_lines.h"
#include "drawing/metafile_player.h"
#include "tests/drawing/page_test_support.h"
#include "tests/drawing/picture_fixtures.h"

#include <QPainter>
#include <QPoint>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<QPoint>;

class Bytes {
public:
    Bytes& u32(std::uint32_t value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        data.append(bytes, 4);
        return *this;
    }
    Bytes& u16(std::uint16_t value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        data.append(bytes, 2);
        return *this;
    }
    QByteArray data;
};

// An enhanced metafile written from the record layouts alone: the header,
// the records given, the end record. Every record's bounds are the same
// box, so a metafile cut by the program and one written with the points it
// kept are alike byte for byte.
class Emf {
public:
    // A polyline, polygon, Bezier or one of their "to" forms; the types from
    // 85 on take points of two Int16.
    Emf& poly(std::uint32_t type, const Points& points)
    {
        Bytes r;
        r.u32(type).u32(0);
        bounds(r);
        r.u32(static_cast<std::uint32_t>(points.size()));
        put(r, points, type >= 85);
        return add(r);
    }
    Emf& polyPoly(std::uint32_t type, const std::vector<Points>& figures)
    {
        Bytes r;
        r.u32(type).u32(0);
        bounds(r);
        std::uint32_t total = 0;
        for (const Points& figure : figures)
            total += static_cast<std::uint32_t>(figure.size());
        r.u32(static_cast<std::uint32_t>(figures.size())).u32(total);
        for (const Points& figure : figures)
            r.u32(static_cast<std::uint32_t>(figure.size()));
        for (const Points& figure : figures)
            put(r, figure, type >= 85);
        return add(r);
    }
    Emf& lineTo(QPoint point)
    {
        Bytes r;
        r.u32(54).u32(16).u32(point.x()).u32(point.y());
        return add(r);
    }
    Emf& rectangle()
    {
        Bytes r;
        r.u32(43).u32(24);
        bounds(r);
        return add(r);
    }
    QByteArray bytes() const
    {
        QByteArray records;
        for (const QByteArray& record : records_)
            records += record;
        Bytes out;
        out.u32(1).u32(88);
        bounds(out);
        out.u32(0).u32(0).u32(100000).u32(100000);  // frame, hundredths of a millimetre
        out.u32(0x464D4520).u32(0x10000);
        out.u32(static_cast<std::uint32_t>(88 + records.size() + 20)).u32(static_cast<std::uint32_t>(records_.size() + 2));
        out.u16(1).u16(0).u32(0).u32(0).u32(0);
        out.u32(1000).u32(1000).u32(100).u32(100);
        out.data += records;
        out.u32(14).u32(20).u32(0).u32(16).u32(20);
        return out.data;
    }

private:
    static void bounds(Bytes& r) { r.u32(0).u32(0).u32(1000).u32(1000); }
    static void put(Bytes& r, const Points& points, bool small)
    {
        for (const QPoint& p : points) {
            if (small)
                r.u16(static_cast<std::uint16_t>(p.x())).u16(static_cast<std::uint16_t>(p.y()));
            else
                r.u32(static_cast<std::uint32_t>(p.x())).u32(static_cast<std::uint32_t>(p.y()));
        }
    }
    Emf& add(Bytes& r)
    {
        qToLittleEndian(static_cast<std::uint32_t>(r.data.size()), r.data.data() + 4);
        records_.push_back(r.data);
        return *this;
    }

    std::vector<QByteArray> records_;
};

// A Windows metafile written the same way: its 18-byte header with the
// file's size and largest record in words, the records, the end record.
class Wmf {
public:
    Wmf& poly(std::uint16_t function, const Points& points)
    {
        Bytes r;
        r.u32(0).u16(function).u16(static_cast<std::uint16_t>(points.size()));
        put(r, points);
        return add(r);
    }
    Wmf& polyPolygon(const std::vector<Points>& figures)
    {
        Bytes r;
        r.u32(0).u16(0x0538).u16(static_cast<std::uint16_t>(figures.size()));
        for (const Points& figure : figures)
            r.u16(static_cast<std::uint16_t>(figure.size()));
        for (const Points& figure : figures)
            put(r, figure);
        return add(r);
    }
    Wmf& lineTo(QPoint point)
    {
        Bytes r;
        r.u32(0).u16(0x0213).u16(static_cast<std::uint16_t>(point.y())).u16(static_cast<std::uint16_t>(point.x()));
        return add(r);
    }
    QByteArray bytes() const
    {
        QByteArray records;
        std::uint32_t largest = 3;
        for (const QByteArray& record : records_) {
            records += record;
            largest = std::max(largest, static_cast<std::uint32_t>(record.size() / 2));
        }
        Bytes out;
        out.u16(1).u16(9).u16(0x0300).u32(static_cast<std::uint32_t>((18 + records.size() + 6) / 2)).u16(0);
        out.u32(largest).u16(0);
        out.data += records;
        out.u32(3).u16(0);
        return out.data;
    }

private:
    static void put(Bytes& r, const Points& points)
    {
        for (const QPoint& p : points)
            r.u16(static_cast<std::uint16_t>(p.x())).u16(static_cast<std::uint16_t>(p.y()));
    }
    Wmf& add(Bytes& r)
    {
        qToLittleEndian(static_cast<std::uint32_t>(r.data.size() / 2), r.data.data());
        records_.push_back(r.data);
        return *this;
    }

    std::vector<QByteArray> records_;
};

// Points 10 units apart along a row, one more row below the first.
Points stepped(int count)
{
    Points points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(10 * (i % 8), 10 * (i / 8));
    return points;
}

Points firstOf(const Points& points, std::size_t count)
{
    return Points(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count));
}

// A square run all the way round: it ends where it began.
const Points square{{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};

struct Case {
    const char* name;
    QByteArray picture;
    std::size_t lines;
    std::size_t most;
    QByteArray cut;  // the picture cut to `most` lines
};

TEST(MetafileLines, CountsAndCutsEveryKindOfLineRecord)
{
    const Points ten = stepped(10);
    const Case cases[] = {
        {"polyline", Emf().poly(4, ten).bytes(), 9, 4, Emf().poly(4, firstOf(ten, 5)).bytes()},
        {"polyline of small points", Emf().poly(87, ten).bytes(), 9, 3, Emf().poly(87, firstOf(ten, 4)).bytes()},
        {"polyline that ends where it began closes again", Emf().poly(4, square).bytes(), 4, 3,
         Emf().poly(4, {{0, 0}, {40, 0}, {40, 40}, {0, 0}}).bytes()},
        {"polygon", Emf().poly(3, ten).bytes(), 10, 5, Emf().poly(3, firstOf(ten, 5)).bytes()},
        {"polyline on from the current position", Emf().poly(6, ten).bytes(), 10, 2,
         Emf().poly(6, firstOf(ten, 2)).bytes()},
        {"Bezier to whole curves", Emf().poly(2, firstOf(ten, 7)).bytes(), 6, 5,
         Emf().poly(2, firstOf(ten, 4)).bytes()},
        {"poly-polyline", Emf().polyPoly(7, {firstOf(ten, 4), firstOf(ten, 5)}).bytes(), 7, 5,
         Emf().polyPoly(7, {firstOf(ten, 4), firstOf(ten, 3)}).bytes()},
        {"poly-polyline of one figure gone over in pieces closes on its start",
         Emf().polyPoly(7, {{{0, 0}, {40, 0}, {40, 40}}, {{40, 0}, {0, 40}, {0, 0}}}).bytes(), 4, 2,
         Emf().polyPoly(7, {{{0, 0}, {40, 0}, {0, 0}}}).bytes()},
        {"poly-polygon", Emf().polyPoly(8, {firstOf(ten, 4), firstOf(ten, 4)}).bytes(), 8, 6,
         Emf().polyPoly(8, {firstOf(ten, 4), firstOf(ten, 2)}).bytes()},
        {"lines to points", Emf().lineTo({5, 5}).lineTo({9, 9}).lineTo({1, 1}).bytes(), 3, 2,
         Emf().lineTo({5, 5}).lineTo({9, 9}).bytes()},
        {"records after the last line kept stay, lines after it go",
         Emf().poly(4, ten).rectangle().poly(4, ten).lineTo({1, 1}).bytes(), 19, 9,
         Emf().poly(4, ten).rectangle().bytes()},
        {"Windows polyline", Wmf().poly(0x0325, ten).bytes(), 9, 4, Wmf().poly(0x0325, firstOf(ten, 5)).bytes()},
        {"Windows polyline that ends where it began", Wmf().poly(0x0325, square).bytes(), 4, 2,
         Wmf().poly(0x0325, {{0, 0}, {40, 0}, {0, 0}}).bytes()},
        {"Windows polygon", Wmf().poly(0x0324, ten).bytes(), 10, 3, Wmf().poly(0x0324, firstOf(ten, 3)).bytes()},
        {"Windows poly-polygon", Wmf().polyPolygon({firstOf(ten, 3), firstOf(ten, 5)}).bytes(), 8, 5,
         Wmf().polyPolygon({firstOf(ten, 3), firstOf(ten, 2)}).bytes()},
        {"Windows lines to points", Wmf().lineTo({1, 2}).poly(0x0325, ten).lineTo({3, 4}).bytes(), 11, 1,
         Wmf().lineTo({1, 2}).bytes()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MetafileLines(c.picture), c.lines) << c.name;
        EXPECT_EQ(MetafileWithinLines(c.picture, c.lines), c.picture) << c.name << ": whole within its own lines";
        const QByteArray cut = MetafileWithinLines(c.picture, c.most);
        EXPECT_EQ(cut.toHex(' ').toStdString(), c.cut.toHex(' ').toStdString()) << c.name;
        EXPECT_LE(MetafileLines(cut), c.most) << c.name;
    }
}

TEST(MetafileLines, NoLinesAreLeftOfNoneKept)
{
    const QByteArray rectangleOnly = Emf().rectangle().bytes();
    EXPECT_EQ(MetafileLines(rectangleOnly), 0u);
    EXPECT_EQ(MetafileWithinLines(Emf().poly(4, square).rectangle().bytes(), 0), rectangleOnly);
    EXPECT_EQ(MetafileWithinLines(Wmf().poly(0x0325, square).bytes(), 0), Wmf().bytes());
    for (const QByteArray& notAPicture : {QByteArray(), QByteArray("not a metafile at all")}) {
        EXPECT_EQ(MetafileLines(notAPicture), 0u);
        EXPECT_EQ(MetafileWithinLines(notAPicture, 0), notAPicture);
    }
}

// The fixtures draw a red polygon of four corners, two blue squares of one
// poly-polygon, a turned text and a green bitmap. Cut to eight lines, the
// first square stays and the second goes; everything else is drawn where
// it was.
TEST(MetafileLines, WhatIsKeptIsDrawnWhereItWas)
{
    for (const char* name : {"picture.emf", "picture.wmf"}) {
        const QByteArray whole = PictureBytes(name);
        ASSERT_EQ(MetafileLines(whole), 12u) << name;
        const auto played = [](const QByteArray& bytes) {
            QImage image = PageImage(96, 200, 100);
            QPainter painter(&image);
            PlayWindowsMetafile(painter, bytes, QRectF(image.rect()));
            return image;
        };
        const QImage before = played(whole);
        const QImage after = played(MetafileWithinLines(whole, 8));
        EXPECT_EQ(after.pixelColor(165, 25), QColor(Qt::white)) << name << ": the second square went";
        EXPECT_EQ(before.pixelColor(165, 25), QColor(Qt::blue)) << name;
        // Every other pixel is as it was.
        int changed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y) && (x < 150 || x > 180 || y < 10 || y > 40) ? 1 : 0;
        EXPECT_EQ(changed, 0) << name;
    }
}

// Damaged pictures come from outside: cutting them never reads past their
// bytes, and never leaves more lines than asked for.
TEST(MetafileLines, DamagedPicturesAreCutWithoutFault)
{
    for (const char* name : {"picture.emf", "picture.wmf"}) {
        const QByteArray whole = PictureBytes(name);
        ForEachOneByteDamage(whole, [name](const QByteArray& damaged, qsizetype at) {
            for (const std::size_t most : {0u, 3u})
                EXPECT_LE(MetafileLines(MetafileWithinLines(damaged, most)), most) << name << " byte " << at;
        });
        for (qsizetype length = 0; length < whole.size(); length += 5)
            MetafileWithinLines(whole.left(length), 2);
    }
}

}  // namespace
