#include "tests/support/scripted_messages.h"
#include "tests/support/write_failures.h"

#include "designer/mc_designer.h"
#include "designer/object_records.h"
#include "drawing/mc_custom_label.h"
#include "drawing/mc_label.h"
#include "drawing/mc_preview.h"
#include "drawing/page_objects.h"
#include "platform/binary_reader.h"
#include "platform/binary_writer.h"
#include "platform/rounding.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {

QByteArray fileBytesOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A4, 2 labels across and 8 down: labels of 98.75 x 34.125 mm.
TmcSheetInfo twoByEight()
{
    TmcSheetInfo info;
    info.LabelName = QStringLiteral("QS-3216");
    info.SheetCode = QStringLiteral("A4");
    info.SheetWidth = 210;
    info.SheetHeight = 297;
    info.LabelRows = 2;
    info.LabelCols = 8;
    info.LeftMargin = 5;
    info.TopMargin = 14;
    info.RightMargin = 5;
    info.BottomMargin = 10;
    info.DistRows = 2.5L;
    info.DistCols = 0;
    info.SheetColor = clWhite;
    return info;
}

// A per-label canvas whose positions keep their files in a folder of the
// test's own. Objects are told apart by their left edge (mm).
class PerLabelStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        designer.TempFolder = folder.path();
        designer.Design().DocumentMode = TDocumentMode::PerLabel;
        designer.Design().ThumbnailsEnabled = true;
        designer.Design().SheetInfo = twoByEight();
        designer.Sheet().SetVisible(true);
        designer.SetLandscape(0);
        designer.ComputeThumbnailScale();
    }

    // A rectangle (or another `kind`) at `left` mm of the layer new objects
    // take: common objects with `common`.
    TMCGraphic& add(long double left, bool common = false, TColor color = clBlue, TObjectType kind = otRect)
    {
        const int layer = designer.Design().LoadLayer;
        if (common)
            designer.Design().LoadLayer = 1;
        TMCGraphic& object = designer.AttachObject(designer.CreateObject(kind));
        object.SetObjectBounds(left, 1, 10, 5);
        object.SetBrush({color, bsSolid});
        TPen pen = object.Pen();
        pen.Color = color;
        object.SetPen(pen);
        designer.Design().LoadLayer = layer;
        return object;
    }

    // What a click on a label of the label-sheet window does.
    void visit(int position)
    {
        designer.StoreCurrentLabel();
        designer.Design().CurrentLabel = position;
        designer.LoadCurrentLabel(true, designer.Design().IncludeMaster);
    }

    QByteArray bytesOf(int position)
    {
        QFile file(designer.LabelFileName(position));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The left edges of the objects a position's file holds, and its group
    // records.
    std::pair<std::vector<long double>, std::size_t> fileContent(int position)
    {
        QByteArray bytes = bytesOf(position);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        platform::BinaryReader reader(buffer);
        const int version = reader.readInt16();
        const ParsedObjectStream parsed = ReadObjectStreamBody(reader, version, false);
        std::vector<long double> lefts;
        for (const ObjectRecord& record : parsed.Objects)
            lefts.push_back(record.Header.Left);
        return {lefts, parsed.Groups.size()};
    }

    std::vector<long double> lefts() const
    {
        std::vector<long double> shown;
        for (int i = 0; i < designer.GetObjectCount(); ++i)
            shown.push_back(designer.Object(i).LeftMM());
        return shown;
    }

    std::vector<int> flags() const
    {
        std::vector<int> set;
        for (int position = 0; position <= MostLabelsOnASheet; ++position)
            if (designer.Design().HasContent(position))
                set.push_back(position);
        return set;
    }

    void selectAll(const std::vector<TMCGraphic*>& objects)
    {
        designer.ClearSelection();
        for (TMCGraphic* object : objects)
            designer.SelectObject(*object);
    }

    QTemporaryDir folder;
    ScriptedMessages messages;
    TmcDesigner designer;
};

using Lefts = std::vector<long double>;

TEST_F(PerLabelStoreTest, StoringSplitsCommonAndOwnObjectsIntoTheirFiles)
{
    add(1, true);
    add(2, true);
    designer.Design().CurrentLabel = 3;
    add(3);
    add(4);
    visit(5);

    EXPECT_EQ(fileContent(0).first, (Lefts{1, 2}));
    EXPECT_EQ(fileContent(3).first, (Lefts{3, 4}));
    EXPECT_EQ(flags(), (std::vector<int>{0, 3}));
    for (int position : {0, 3})
        EXPECT_EQ(bytesOf(position).left(2), QByteArray("\xDC\x00", 2)) << position;
    // Position 5 shows the common objects only, as common objects.
    EXPECT_EQ(lefts(), (Lefts{1, 2}));
    EXPECT_EQ(designer.Object(0).LayerId, 1);

    // Back on 3: both layers, each with its layer; nothing to take back.
    visit(3);
    EXPECT_EQ(lefts(), (Lefts{1, 2, 3, 4}));
    EXPECT_EQ(designer.Object(3).LayerId, 10001);
    EXPECT_TRUE(designer.Design().UndoStack().empty());

    // Its own objects deleted: the flag goes, the file stays, nothing reads it.
    designer.DeleteObject(designer.Object(3));
    designer.DeleteObject(designer.Object(2));
    designer.StoreCurrentLabel();
    EXPECT_EQ(flags(), (std::vector<int>{0}));
    EXPECT_TRUE(QFile::exists(designer.LabelFileName(3)));
    EXPECT_TRUE(designer.LoadLabelObjects(3, false)->Objects.empty());
}

TEST_F(PerLabelStoreTest, LoadingAPositionKeepsTheModifiedFlag)
{
    designer.Design().CurrentLabel = 2;
    add(7);
    for (bool modified : {false, true}) {
        designer.SetModified(modified);
        visit(modified ? 2 : 4);
        EXPECT_EQ(designer.Modified(), modified);
    }
}

// Objects read off the canvas (thumbnails, printing) leave the flag alone,
// text strings too, whose captions are set as they are made.
TEST_F(PerLabelStoreTest, ReadingPositionsOffTheCanvasKeepsTheModifiedFlag)
{
    designer.Design().CurrentLabel = 2;
    designer.Design().ThumbnailsEnabled = true;
    auto& text = dynamic_cast<TMCCustomLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
    text.SetCaption(QStringLiteral("가나다"));
    visit(4);
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"objects", [&] { EXPECT_EQ(designer.LoadLabelObjects(2, true)->Objects.size(), 1u); }},
        {"thumbnail", [&] { designer.RenderLabelThumbnail(2, true); }},
        {"all thumbnails", [&] { designer.RenderAllThumbnails(); }},
        {"the kinds printed", [&] { EXPECT_FALSE(designer.PrintsObjectOfType(otBarcode, true)); }},
    };
    for (const auto& [name, read] : reads) {
        for (bool modified : {false, true}) {
            designer.SetModified(modified);
            read();
            EXPECT_EQ(designer.Modified(), modified) << name;
        }
    }
}

// The per-label page holds a kind of object when the shown position, any
// stored position or the common layer does; a one-design page holds what
// the canvas holds.
TEST_F(PerLabelStoreTest, ThePerLabelPageHoldsWhatAnyPositionHolds)
{
    const struct {
        const char* what;
        std::function<void()> place;
        bool onPerLabelPage, onOneDesignPage;
    } cases[] = {
        {"nowhere", [] {}, false, false},
        {"on the shown position, not stored yet", [&] { add(2, false, clBlue, otEllipse); }, true, true},
        {"on another position", [&] { add(2, false, clBlue, otEllipse); visit(4); }, true, false},
        {"in the common layer", [&] { add(2, true, clBlue, otEllipse); visit(4); }, true, true},
        {"deleted from its position", [&] { designer.DeleteObject(add(2, false, clBlue, otEllipse)); visit(4); }, false,
         false},
    };
    for (const auto& c : cases) {
        designer.ClearDesign();
        designer.Design().DocumentMode = TDocumentMode::PerLabel;
        designer.Design().CurrentLabel = 3;
        add(1);
        c.place();
        EXPECT_EQ(designer.PrintsObjectOfType(otEllipse, false), c.onPerLabelPage) << c.what;
        designer.Design().DocumentMode = TDocumentMode::SingleDesign;
        EXPECT_EQ(designer.PrintsObjectOfType(otEllipse, true), c.onPerLabelPage) << c.what << ", the page asked for";
        EXPECT_EQ(designer.PrintsObjectOfType(otEllipse, false), c.onOneDesignPage) << c.what;
    }
}

TEST_F(PerLabelStoreTest, GroupsWhollyInALayerSurviveAVisit)
{
    TMCGraphic& m1 = add(1, true);
    designer.Design().CurrentLabel = 3;
    TMCGraphic& a = add(3);
    TMCGraphic& b = add(4);
    TMCGraphic& c = add(5);
    selectAll({&a, &b});
    designer.GroupSelection();
    // A group of a common and an own object cannot be kept in either file.
    selectAll({&m1, &c});
    designer.GroupSelection();
    ASSERT_EQ(designer.Groups().Count(), 2);

    visit(5);
    EXPECT_EQ(fileContent(3).second, 1u);
    EXPECT_EQ(fileContent(0).second, 0u);
    visit(3);
    ASSERT_EQ(designer.Groups().Count(), 1);
    EXPECT_EQ(designer.Groups().Item(0).GetMembers().size(), 2u);
    const TGroupInfo* group = designer.Groups().FindGroupOf(designer.Object(1));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->Contains(designer.Object(2)));
}

TEST_F(PerLabelStoreTest, ThumbnailScaleFitsTheSheetIntoTheView)
{
    struct Case {
        QSize view;
        int width;
    };
    const Case cases[] = {{{210, 297}, 210}, {{150, 300}, 150}, {{255, 362}, 255}, {{500, 297}, 210}};
    for (const Case& c : cases) {
        designer.SetLabelViewSize(c.view.width(), c.view.height());
        EXPECT_EQ(designer.ComputeThumbnailScale(), c.width) << c.view.width();
        EXPECT_EQ(designer.Thumbnails().Scale, c.width / 210.0L);
    }
    designer.SetShowSheet(false);
    designer.Sheet().SetVisible(false);
    EXPECT_EQ(designer.ComputeThumbnailScale(), -1);
}

TEST(TurnBitmapTest, TurnsAQuarterClockwiseLikeATransform)
{
    for (const QSize size : {QSize(1, 1), QSize(5, 3), QSize(2, 7)}) {
        QImage source(size, QImage::Format_RGB888);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                source.setPixelColor(x, y, QColor(x * 40, y * 30, 99));
        const QImage turned = TurnBitmap(source);
        EXPECT_EQ(turned, source.transformed(QTransform().rotate(90))) << size.width() << "x" << size.height();
        EXPECT_EQ(turned.size(), size.transposed());
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                EXPECT_EQ(turned.pixelColor(x, y), source.pixelColor(y, size.height() - 1 - x)) << x << "," << y;
    }
}

TEST_F(PerLabelStoreTest, ThumbnailsShowTheLabelAsItLiesOnThePortraitSheet)
{
    designer.Design().CurrentLabel = 1;
    add(0, false, clRed).SetObjectBounds(0, 0, 1, 1);
    designer.RenderCurrentThumbnail();
    const QImage portrait = designer.Thumbnails().Image(1);
    EXPECT_EQ(portrait.size(), QSize(99, 34));
    EXPECT_EQ(portrait.pixelColor(0, 0), QColor(Qt::red));

    designer.SetLandscape(1);
    designer.RenderCurrentThumbnail();
    const QImage landscape = designer.Thumbnails().Image(1);
    EXPECT_EQ(landscape.size(), QSize(99, 34));
    EXPECT_EQ(landscape.pixelColor(98, 0), QColor(Qt::red));
    EXPECT_EQ(landscape.pixelColor(0, 0), QColor(Qt::white));
}

// Positions not shown are drawn from their files: the common objects under
// their own ones while the common layer is shown with them.
TEST_F(PerLabelStoreTest, ThumbnailsOfOtherPositionsDrawTheCommonObjectsUnderTheirOwn)
{
    designer.Design().CurrentLabel = 2;
    add(1, true, clRed);
    add(5, false, clBlue);
    visit(3);
    add(20, false, clBlue);
    visit(4);
    for (bool withCommon : {true, false}) {
        designer.Design().IncludeMaster = withCommon;
        designer.Thumbnails().Clear();
        designer.RenderAllThumbnails();
        for (int position : {2, 3}) {
            const QImage thumbnail = designer.Thumbnails().Image(position);
            EXPECT_EQ(thumbnail.pixelColor(3, 3), withCommon ? QColor(Qt::red) : QColor(Qt::white)) << position;
        }
        EXPECT_EQ(designer.Thumbnails().Image(2).pixelColor(8, 3), QColor(Qt::blue)) << "own over common";
        EXPECT_EQ(designer.Thumbnails().Image(3).pixelColor(25, 3), QColor(Qt::blue));
    }
}

TEST_F(PerLabelStoreTest, CellOriginsFollowThePositionNumbering)
{
    const std::pair<int, MMPoint> cases[] = {{1, {5, 14}}, {2, {106.25L, 14}}, {3, {5, 48.125L}}, {9, {5, 150.5L}}};
    for (const auto& [position, origin] : cases) {
        const MMPoint at = designer.CellOrigin(position, 297, 0, 0);
        EXPECT_EQ(at.X, origin.X) << position;
        EXPECT_EQ(at.Y, origin.Y) << position;
    }
}

TEST_F(PerLabelStoreTest, CopyingAPositionMovesOrCopiesItsFileAndThumbnail)
{
    struct Case {
        int from, to;
        std::uint8_t fromContent;
        std::vector<int> flags;
        bool modified;
    };
    const Case cases[] = {
        {1, 5, 0, {5}, true},         // moved
        {1, 5, 1, {1, 5}, true},       // copied
        {1, 1, 0, {1}, false},         // onto itself: nothing
        {4, 5, 1, {1}, false},         // from an empty position: nothing
    };
    for (const Case& c : cases) {
        designer.ClearDesign();
        designer.Sheet().SetVisible(true);
        designer.Design().CurrentLabel = 1;
        add(8);
        visit(2);
        designer.SetModified(false);
        const QByteArray source = bytesOf(1);
        const QImage thumbnail = designer.Thumbnails().Image(1);
        designer.CopyLabelPosition(c.from, c.to, c.fromContent);
        EXPECT_EQ(flags(), c.flags) << c.from << "->" << c.to;
        EXPECT_EQ(designer.Modified(), c.modified);
        EXPECT_EQ(bytesOf(1), source) << "the source file stays";
        if (c.modified) {
            EXPECT_EQ(bytesOf(c.to), source);
            EXPECT_EQ(designer.Thumbnails().Image(c.to), thumbnail);
        }
    }
}

// A label position's file is written whole or not at all, however it is
// written: stored from the canvas (its own objects, or the common ones),
// copied from another position, or put down as a per-label file opens. A
// write that does not fit, past a file-size limit as on a full disk, or that
// the folder does not take, leaves the file as it was and readable, the
// flags as they were, nothing beside it, and says why in Korean; the shown
// objects stay on the canvas. A per-label file whose positions cannot be put
// down does not open: nothing of it is shown, and no save can drop them.
TEST_F(PerLabelStoreTest, AFileThatCannotBeWrittenLeavesThePositionAsItWas)
{
    const auto text = [](int count) {
        QString made;
        for (int i = 0; i < count; ++i)
            made += QChar(u'a' + i % 26);
        return made;
    };
    const auto addText = [&](const QString& caption, bool common) {
        const int layer = designer.Design().LoadLayer;
        if (common)
            designer.Design().LoadLayer = 1;
        auto& label = dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
        label.SetCaption(caption);
        designer.Design().LoadLayer = layer;
        return &label;
    };
    const auto captionsAt = [&](int position) {
        QStringList captions;
        const std::unique_ptr<TmcDesign> objects = designer.LoadLabelObjects(position, false);
        for (const auto& object : objects->Objects)
            captions << dynamic_cast<const TMCLabel&>(*object).Caption();
        return captions.join(u'|');
    };
    const auto entries = [&] {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    QTemporaryDir designs;
    // Open to the plain user a read-only store is tried as.
    QFile::setPermissions(designs.path(), QFileDevice::Permissions(0x7755));
    const QString perLabelFile = designs.filePath(QStringLiteral("큰 라벨.dgm"));
    enum class Way { Stored, CommonStored, Copied, Opened };
    const struct {
        const char* name;
        Way way;
        int characters;
        qint64 limit;         // negative: none, the store is read-only instead
        int failing;          // the position whose file fails
        const char* reason;
    } rows[] = {
        {"own objects stored", Way::Stored, 10'000, 8'192, 3, "파일 크기 제한을 넘었습니다."},
        {"own objects stored", Way::Stored, 20'000, 16'384, 3, "파일 크기 제한을 넘었습니다."},
        // Nothing fits, nothing is taken: the common objects' file, written
        // first, fails.
        {"own objects stored", Way::Stored, 20'000, 0, 0, "파일 크기 제한을 넘었습니다."},
        {"own objects stored", Way::Stored, 10'000, -1, 0, "쓰기 권한이 없습니다."},
        {"common objects stored", Way::CommonStored, 10'000, 8'192, 0, "파일 크기 제한을 넘었습니다."},
        {"common objects stored", Way::CommonStored, 20'000, 16'384, 0, "파일 크기 제한을 넘었습니다."},
        {"common objects stored", Way::CommonStored, 20'000, -1, 0, "쓰기 권한이 없습니다."},
        {"copied", Way::Copied, 10'000, 8'192, 5, "파일 크기 제한을 넘었습니다."},
        {"copied", Way::Copied, 20'000, 16'384, 5, "파일 크기 제한을 넘었습니다."},
        {"copied", Way::Copied, 20'000, -1, 5, "쓰기 권한이 없습니다."},
        {"per-label file opened", Way::Opened, 10'000, 8'192, 3, "파일 크기 제한을 넘었습니다."},
        {"per-label file opened", Way::Opened, 20'000, 16'384, 3, "파일 크기 제한을 넘었습니다."},
        {"per-label file opened", Way::Opened, 20'000, -1, 0, "쓰기 권한이 없습니다."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.name << ", " << row.characters << " characters, limit " << row.limit);
        // Before: common text on 0, own texts on 3 (shown) and 5.
        designer.ClearDesign();
        designer.Sheet().SetVisible(true);
        designer.Design().ForcedMode = TDocumentMode::None;
        designer.Design().DocumentMode = TDocumentMode::PerLabel;
        for (const QString& entry : entries())
            QFile::remove(folder.filePath(entry));
        designer.Design().CurrentLabel = 5;
        addText(QStringLiteral("옛 다섯"), false);
        visit(3);
        addText(QStringLiteral("옛 공통"), true);
        TMCLabel* own = addText(QStringLiteral("옛 셋"), false);
        designer.StoreCurrentLabel();
        const std::vector<int> flagsBefore = flags();
        ASSERT_EQ(flagsBefore, (std::vector<int>{0, 3, 5}));
        const QByteArray fileBefore = bytesOf(row.failing);
        const QString captionsBefore = captionsAt(row.failing);
        ASSERT_TRUE(captionsBefore.startsWith(QStringLiteral("옛 "))) << captionsBefore.toStdString();
        const QStringList entriesBefore = entries();
        const QString big = text(row.characters);
        std::function<void()> write;
        switch (row.way) {
        case Way::Stored:
            own->SetCaption(big);
            write = [&] { designer.StoreCurrentLabel(); };
            break;
        case Way::CommonStored:
            dynamic_cast<TMCLabel&>(designer.Object(0)).SetCaption(big);
            write = [&] { designer.StoreCurrentLabel(); };
            break;
        case Way::Copied: {
            // Label 3's big text, stored where the limit does not reach.
            own->SetCaption(big);
            designer.StoreCurrentLabel();
            write = [&] { designer.CopyLabelPosition(3, 5, 1); };
            break;
        }
        case Way::Opened: {
            // A per-label file with the big text on label 3, saved by
            // another canvas; this one opens it.
            QTemporaryDir otherStore;
            TmcDesigner other;
            other.TempFolder = otherStore.path();
            other.Design().DocumentMode = TDocumentMode::PerLabel;
            other.Design().SheetInfo = twoByEight();
            other.Design().CurrentLabel = 3;
            other.Design().LoadLayer = 1;
            dynamic_cast<TMCLabel&>(other.AttachObject(other.CreateObject(otLabel))).SetCaption(QStringLiteral("새 공통"));
            other.Design().LoadLayer = 10001;
            dynamic_cast<TMCLabel&>(other.AttachObject(other.CreateObject(otLabel))).SetCaption(big);
            ASSERT_TRUE(other.SaveDesignFile(perLabelFile));
            designer.Design().ForcedMode = TDocumentMode::PerLabel;
            write = [&] {
                if (!designer.LoadDesignFile(perLabelFile))
                    throw DesignFileError("not opened");
            };
            break;
        }
        }
        const QByteArray fileOpened = fileBytesOf(perLabelFile);
        designer.SetModified(true);
        const int shown = designer.GetObjectCount();

        const ChildLimits limits = ChildLimits::For(row.limit, row.limit < 0, folder.path());
        const ChildResult result = RunInChild(limits, [&] {
            QString said = QStringLiteral("written");
            try {
                write();
            } catch (const DesignFileError& error) {
                said = QString::fromStdString(error.what());
            }
            QStringList set;
            for (int position : flags())
                set << QString::number(position);
            return said + QStringLiteral("\nflags %1, %2 shown").arg(set.join(u' ')).arg(designer.GetObjectCount());
        });

        ASSERT_TRUE(result.Finished);
        const QString failure = QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2")
                                    .arg(designer.LabelFileName(row.failing), QString::fromUtf8(row.reason));
        if (row.way == Way::Opened) {
            EXPECT_EQ(result.Text, QStringLiteral("'%1' 파일을 열지 못했습니다.\n라벨의 내용을 임시 파일에 쓰지 못했습니다.\n%2"
                                                  "\nflags , 0 shown")
                                       .arg(perLabelFile, failure));
            EXPECT_EQ(fileBytesOf(perLabelFile), fileOpened) << "the opened file as it was";
        } else {
            EXPECT_EQ(result.Text, failure + QStringLiteral("\nflags 0 3 5, %1 shown").arg(shown));
        }
        EXPECT_EQ(bytesOf(row.failing), fileBefore);
        EXPECT_EQ(captionsAt(row.failing), captionsBefore);
        EXPECT_EQ(entries(), entriesBefore);
    }
}

// Common object at 1 mm, own objects at 3 and 4 mm on positions 2 and 9,
// own objects bound in a group on 3; position 5 shown.
class PerLabelDesignTest : public PerLabelStoreTest {
protected:
    void SetUp() override
    {
        PerLabelStoreTest::SetUp();
        build();
    }

    void build()
    {
        designer.ClearDesign();
        designer.Sheet().SetVisible(true);
        designer.Design().CurrentLabel = 2;
        add(1, true);
        add(3);
        visit(9);
        add(4);
        visit(3);
        selectAll({&add(5), &add(6)});
        designer.GroupSelection();
        visit(5);
    }

    using Places = std::set<std::pair<int, int>>;
    // Where rectangles were recorded on each page: left and top in
    // hundredths of a millimetre.
    std::vector<Places> pages()
    {
        std::vector<Places> shapes;
        for (int n = 1; n <= preview.PageCount(); ++n) {
            shapes.emplace_back();
            for (const auto& object : preview.GetPage(n).Objects())
                if (object->Kind() == pkRectangle)
                    shapes.back().emplace(object->Left, object->Top);
        }
        return shapes;
    }

    // Where an object at `left` mm (top 1 mm) prints on position p.
    std::pair<int, int> at(int position, long double left)
    {
        const MMPoint origin = designer.CellOrigin(position, 297, 0, 0);
        return {platform::roundHalfEvenToInt((origin.X + left) * 100),
                platform::roundHalfEvenToInt((origin.Y + 1) * 100)};
    }

    TmcPreview preview;
};

TEST_F(PerLabelDesignTest, GenerationPutsEveryPositionOnOnePagePrintedOncePerSheet)
{
    designer.Design().SheetCount = 3;
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<int> withOwn;  // besides 3, which is always there
    };
    const Case cases[] = {
        {"all", [] {}, {2, 9}},
        {"shown position with its own objects", [&] { visit(2); }, {2, 9}},
        {"file of 9 gone", [&] { QFile::remove(designer.LabelFileName(9)); }, {2}},
        {"newer file on 2 declined",
         [&] {
             QFile file(designer.LabelFileName(2));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write(QByteArray("\xDD\x00", 2));
             messages.Answers = {MessageAnswer::No};
         },
         {9}},
    };
    for (const Case& c : cases) {
        build();
        c.change();
        designer.GeneratePages(preview, false, false, false);
        Places expected;
        for (int position = 1; position <= 16; ++position)
            expected.insert(at(position, 1));
        for (int position : c.withOwn)
            expected.insert(at(position, position == 2 ? 3 : 4));
        expected.insert(at(3, 5));
        expected.insert(at(3, 6));
        EXPECT_EQ(pages(), std::vector<Places>{expected}) << c.name;
        EXPECT_EQ(preview.PrintCopies, 3) << c.name;
    }
    EXPECT_EQ(messages.Shown.back().Text, NewerStreamQuestion());
    EXPECT_EQ(messages.Shown.back().Caption, kCaptionQuestion);
}

TEST_F(PerLabelDesignTest, SavedFileHoldsEveryPositionAndOpensAgain)
{
    const QString fileName = folder.filePath(QStringLiteral("sheet.dgm"));
    designer.SetModified(true);
    ASSERT_TRUE(designer.SaveDesignFile(fileName));
    EXPECT_FALSE(designer.Modified());

    // The file ends with the blocks of positions 0, 2, 3 and 9, as their
    // temporary files hold them.
    QByteArray tail;
    QBuffer buffer(&tail);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    writer.writeInt16(220);
    for (int position : {0, 2, 3, 9}) {
        writer.writeInt32(position);
        writer.writeInt32(static_cast<std::int32_t>(bytesOf(position).size()));
        writer.writeBytes(bytesOf(position));
    }
    QFile saved(fileName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray file = saved.readAll();
    EXPECT_TRUE(file.endsWith(tail));
    EXPECT_EQ(file.at(50), 2) << "document mode";

    // Opened in a per-label canvas of its own: every position, its groups.
    QTemporaryDir otherFolder;
    TmcDesigner other;
    other.TempFolder = otherFolder.path();
    other.Design().ForcedMode = TDocumentMode::PerLabel;
    ASSERT_TRUE(other.LoadDesignFile(fileName));
    EXPECT_EQ(other.Design().DocumentMode, TDocumentMode::PerLabel);
    for (int position = 0; position <= MostLabelsOnASheet; ++position)
        EXPECT_EQ(other.Design().HasContent(position), designer.Design().HasContent(position)) << position;
    EXPECT_EQ(other.GetObjectCount(), 1) << "position 1 shows the common object only";
    EXPECT_FALSE(other.Modified());
    other.StoreCurrentLabel();
    other.Design().CurrentLabel = 3;
    other.LoadCurrentLabel(true, true);
    EXPECT_EQ(other.GetObjectCount(), 3);
    EXPECT_EQ(other.Groups().Count(), 1);

    // A one-design canvas takes the common objects and the first used
    // position's.
    TmcDesigner single;
    single.Design().ForcedMode = TDocumentMode::SingleDesign;
    ASSERT_TRUE(single.LoadDesignFile(fileName));
    std::vector<long double> shown;
    for (int i = 0; i < single.GetObjectCount(); ++i)
        shown.push_back(single.Object(i).LeftMM());
    EXPECT_EQ(shown, (Lefts{1, 3}));
}

// A label's temporary file that is gone, emptied or cut short fails the
// save, naming the file and the label: no per-label file is built without
// a position or with a cut one, the file saved before stays whole and
// opens, and the design stays modified.
TEST_F(PerLabelDesignTest, ALabelsFileGoneOrCutFailsTheSave)
{
    QTemporaryDir designs;
    const QString fileName = designs.filePath(QStringLiteral("sheet.dgm"));
    const struct {
        const char* name;
        qint64 keep;  // bytes of label 9's file kept; negative: the file gone
        const char* said;
    } rows[] = {
        {"gone", -1, "이(가) 없습니다."},
        {"emptied", 0, "이(가) 잘렸거나 손상되었습니다."},
        {"cut in its record", 9, "이(가) 잘렸거나 손상되었습니다."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        build();
        ASSERT_TRUE(designer.SaveDesignFile(fileName));
        const QByteArray before = fileBytesOf(fileName);
        if (row.keep < 0) {
            ASSERT_TRUE(QFile::remove(designer.LabelFileName(9)));
        } else {
            QFile file(designer.LabelFileName(9));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_GT(file.size(), row.keep);
            ASSERT_TRUE(file.resize(row.keep));
        }
        designer.SetModified(true);
        QString said;
        try {
            designer.SaveDesignFile(fileName);
        } catch (const DesignFileError& error) {
            said = QString::fromStdString(error.what());
        }
        EXPECT_EQ(said, QStringLiteral("'%1' 파일을 저장하지 못했습니다.\n9번 라벨의 임시 파일 '%2'%3")
                            .arg(fileName, designer.LabelFileName(9), QString::fromUtf8(row.said)));
        EXPECT_EQ(fileBytesOf(fileName), before);
        EXPECT_TRUE(designer.Modified());
        EXPECT_EQ(FolderFiles(designs.path()), QStringList{QStringLiteral("sheet.dgm")});
        TmcDesigner single;
        single.Design().ForcedMode = TDocumentMode::SingleDesign;
        EXPECT_TRUE(single.LoadDesignFile(fileName));
    }
}

TEST_F(PerLabelDesignTest, AFileCutInsideABlockLeavesTheShownDesignWhole)
{
    const QString fileName = folder.filePath(QStringLiteral("sheet.dgm"));
    ASSERT_TRUE(designer.SaveDesignFile(fileName));
    const QByteArray third = bytesOf(3);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() - bytesOf(9).size() - 8 - third.size() / 2));
    file.close();

    designer.Design().ForcedMode = TDocumentMode::PerLabel;
    EXPECT_FALSE(designer.LoadDesignFile(fileName));
    EXPECT_EQ(flags(), (std::vector<int>{0, 2, 3, 9}));
    EXPECT_EQ(bytesOf(3), third);
}

}  // namespace
