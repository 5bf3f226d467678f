// Per-label design files as both editions read them: the one-design canvas
// (QuillMark) takes the common objects and one label position, the
// per-label canvas (QuillNotes) every position; both must agree on which
// blocks a file holds, and refuse a damaged one naming the block.

#include "tests/support/scripted_messages.h"

#include "designer/mc_designer.h"
#include "designer/object_records.h"
#include "drawing/mc_label.h"
#include "platform/binary_writer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Everything of a per-label file before its blocks.
QByteArray perLabelHead()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    writer.writeBytes(DesignFileSignature());
    writer.writeInt16(CurrentStreamVersion);
    writer.writeByte(2);
    SheetHeaderRecord header;  // A4, 2 labels across and 8 down
    header.Sheet.SheetWidth = 210;
    header.Sheet.SheetHeight = 297;
    header.Sheet.LabelRows = 2;
    header.Sheet.LabelCols = 8;
    WriteSheetHeader(writer, header);
    writer.writeInt16(CurrentStreamVersion);
    return bytes;
}

// An object stream of text strings with these captions, bound in one group
// when `grouped`.
QByteArray labelStream(const QStringList& captions, bool grouped = false)
{
    TmcDesigner source;
    for (const QString& caption : captions) {
        auto& label = dynamic_cast<TMCLabel&>(source.AttachObject(source.CreateObject(otLabel)));
        label.SetCaption(caption);
    }
    if (grouped) {
        source.SelectAll();
        source.GroupSelection();
    }
    QByteArray stream;
    QBuffer buffer(&stream);
    buffer.open(QIODevice::WriteOnly);
    source.WriteAllObjects(buffer);
    return stream;
}

// A block as a file stores it: position, byte count, bytes; with `count`, a
// count that is not the bytes'.
QByteArray framed(std::int32_t position, const QByteArray& bytes, std::optional<std::int32_t> count = {})
{
    QByteArray block;
    QBuffer buffer(&block);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    writer.writeInt32(position);
    writer.writeInt32(count.value_or(static_cast<std::int32_t>(bytes.size())));
    writer.writeBytes(bytes);
    return block;
}

struct Block {
    int Position;
    QStringList Captions;
    bool Grouped = false;
};

// What a canvas shows: each object's caption and layer ("caption@layer").
QStringList shownObjects(const TmcDesigner& designer)
{
    QStringList shown;
    for (int i = 0; i < designer.GetObjectCount(); ++i) {
        const auto& label = dynamic_cast<const TMCLabel&>(designer.Object(i));
        shown << QStringLiteral("%1@%2").arg(label.Caption()).arg(designer.Object(i).LayerId);
    }
    return shown;
}

// The members of every group of a canvas, by caption in sorted order.
QList<QStringList> groupMembers(const TmcDesigner& designer)
{
    QList<QStringList> groups;
    for (int i = 0; i < designer.Groups().Count(); ++i) {
        QStringList members;
        for (const TMCGraphic* object : designer.Groups().Item(i).GetMembers())
            members << dynamic_cast<const TMCLabel&>(*object).Caption();
        members.sort();
        groups << members;
    }
    return groups;
}

class PerLabelFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(store.isValid());
        single.Design().ForcedMode = TDocumentMode::SingleDesign;
        perLabel.Design().ForcedMode = TDocumentMode::PerLabel;
        perLabel.TempFolder = store.path();
    }

    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("sheet.dgm"))
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    QByteArray storedBytes(int position) const
    {
        QFile file(perLabel.LabelFileName(position));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::vector<int> flagged() const
    {
        std::vector<int> positions;
        for (int position = 0; position <= MostLabelsOnASheet; ++position)
            if (perLabel.Design().HasContent(position))
                positions.push_back(position);
        return positions;
    }

    // What a click on a label of the label-sheet window shows.
    void visit(int position)
    {
        perLabel.StoreCurrentLabel();
        perLabel.Design().CurrentLabel = position;
        perLabel.LoadCurrentLabel(true, perLabel.Design().IncludeMaster);
    }

    QTemporaryDir folder, store;
    ScriptedMessages messages;
    TmcDesigner single;    // QuillMark's canvas
    TmcDesigner perLabel;  // QuillNotes's canvas
};

// Repeated and unordered blocks: the last copy of a position counts, and
// the one-design canvas shows the lowest position from 1 on that has
// content, the same objects the per-label canvas shows there.
TEST_F(PerLabelFileTest, BothEditionsReadTheSameBlocks)
{
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        std::vector<int> flagged;
        int shownPosition;
        QStringList shown;
        QList<QStringList> groups;
    };
    const Case cases[] = {
        {"a repeated position keeps its last copy",
         {{0, {"common A"}}, {2, {"two A"}}, {0, {"common B"}}, {2, {"two B"}}},
         {0, 2},
         2,
         {"common B@1", "two B@10001"},
         {}},
        {"blocks out of order show the lowest used position",
         {{0, {"common"}}, {9, {"nine"}}, {2, {"two"}}},
         {0, 2, 9},
         2,
         {"common@1", "two@10001"},
         {}},
        {"without common objects",
         {{5, {"five A"}}, {3, {"three"}}, {5, {"five B"}}},
         {3, 5},
         3,
         {"three@10001"},
         {}},
        {"positions outside the tables are passed over",
         {{501, {"too far"}}, {-1, {"negative"}}, {4, {"four"}}, {0, {"common"}}},
         {0, 4},
         4,
         {"common@1", "four@10001"},
         {}},
        {"only common objects", {{0, {"common"}}}, {0}, 1, {"common@1"}, {}},
        {"each block keeps its own groups",
         {{0, {"c1", "c2"}, true}, {1, {"o1", "o2"}, true}},
         {0, 1},
         1,
         {"c1@1", "c2@1", "o1@10001", "o2@10001"},
         {{"c1", "c2"}, {"o1", "o2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = perLabelHead();
        std::map<int, QByteArray> lastCopy;
        for (const Block& block : c.blocks) {
            const QByteArray stream = labelStream(block.Captions, block.Grouped);
            bytes += framed(block.Position, stream);
            lastCopy[block.Position] = stream;
        }
        const QString path = write(bytes);

        ASSERT_TRUE(single.LoadDesignFile(path)) << messages.Texts().join('\n').toStdString();
        EXPECT_EQ(shownObjects(single), c.shown);
        EXPECT_EQ(groupMembers(single), c.groups);

        ASSERT_TRUE(perLabel.LoadDesignFile(path)) << messages.Texts().join('\n').toStdString();
        EXPECT_EQ(flagged(), c.flagged);
        for (int position : c.flagged)
            EXPECT_EQ(storedBytes(position), lastCopy[position]) << "position " << position;
        visit(c.shownPosition);
        EXPECT_EQ(shownObjects(perLabel), c.shown);
        EXPECT_EQ(groupMembers(perLabel), c.groups);
    }
    EXPECT_TRUE(messages.Shown.empty());
}

// A copy a later one replaces is never read: its damage does not refuse
// the file.
TEST_F(PerLabelFileTest, DamageInAReplacedCopyIsNotRead)
{
    const QByteArray good = labelStream({"two"});
    const QString path =
        write(perLabelHead() + framed(2, good.left(good.size() - 3)) + framed(0, labelStream({"common"})) +
              framed(2, good));
    ASSERT_TRUE(single.LoadDesignFile(path));
    EXPECT_EQ(shownObjects(single), QStringList({"common@1", "two@10001"}));
    ASSERT_TRUE(perLabel.LoadDesignFile(path));
    EXPECT_EQ(storedBytes(2), good);
}

// A damaged block is refused by both editions with the same message, which
// names the block, its position and where it starts; the open design stays.
TEST_F(PerLabelFileTest, DamagedBlocksAreRefusedNamingTheBlock)
{
    const QByteArray head = perLabelHead();
    const QByteArray common = framed(0, labelStream({"common"}));
    const qint64 second = head.size() + common.size();  // where the second block starts
    const QByteArray label = labelStream({"three"});
    struct Case {
        const char* name;
        QByteArray tail;  // after the common objects' block
        QString detail;
    };
    const Case cases[] = {
        {"an empty block", framed(2, {}),
         QStringLiteral("2번째 라벨 블록(2번 라벨, %1번째 바이트): 개체 버전: 파일이 잘렸거나 손상되었습니다: 0번째 "
                        "바이트에서 2바이트가 필요한데 0바이트가 남았습니다")
             .arg(second)},
        {"a block longer than the file", framed(3, QByteArray(10, 'x'), 1000),
         QStringLiteral("2번째 라벨 블록(%1번째 바이트): 3번 라벨 1000바이트: 남은 10바이트에 들지 않습니다").arg(second)},
        {"a negative byte count", framed(3, QByteArray(10, 'x'), -5),
         QStringLiteral("2번째 라벨 블록(%1번째 바이트): 3번 라벨 -5바이트: 남은 10바이트에 들지 않습니다").arg(second)},
        {"cut in a block's position", QByteArray(2, '\0'),
         QStringLiteral("2번째 라벨 블록(%1번째 바이트): 라벨 위치: 파일이 잘렸거나 손상되었습니다: %1번째 바이트에서 "
                        "4바이트가 필요한데 2바이트가 남았습니다")
             .arg(second)},
        {"cut in a block's byte count", QByteArray(6, '\0'),
         QStringLiteral("2번째 라벨 블록(%1번째 바이트): 바이트 수: 파일이 잘렸거나 손상되었습니다: %2번째 바이트에서 "
                        "4바이트가 필요한데 2바이트가 남았습니다")
             .arg(second)
             .arg(second + 4)},
        {"a record cut inside its block", framed(3, label.left(label.size() - 3)),
         // Bytes inside a block are counted from the block's start.
         QStringLiteral("2번째 라벨 블록(3번 라벨, %1번째 바이트): 문자열 개체(3번째 바이트): 글꼴 색: 파일이 잘렸거나 "
                        "손상되었습니다: %2번째 바이트에서 4바이트가 필요한데 2바이트가 남았습니다")
             .arg(second)
             .arg(label.size() - 5)},
    };
    const QString lead = QStringLiteral("디자인 파일의 내용이 올바르지 않습니다: ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(head + common + c.tail);
        for (TmcDesigner* designer : {&single, &perLabel}) {
            designer->ClearDesign();
            auto& mine = designer->AttachObject(designer->CreateObject(otLabel));
            messages.Shown.clear();
            EXPECT_FALSE(designer->LoadDesignFile(path));
            ASSERT_EQ(messages.Shown.size(), 1u);
            EXPECT_EQ(messages.Shown.front().Text, QStringLiteral("'%1' 파일을 읽을 수 없습니다.\n").arg(path) + lead + c.detail);
            ASSERT_EQ(designer->GetObjectCount(), 1);
            EXPECT_EQ(&designer->Object(0), &mine) << "the open design stays";
        }
    }
}

TEST_F(PerLabelFileTest, PerLabelFilesAreToldByTheirDocumentMode)
{
    TmcDesigner oneDesign;
    const QString dgn = folder.filePath(QStringLiteral("one.dgn"));
    ASSERT_TRUE(oneDesign.SaveDesignFile(dgn));
    const QString dgm = write(perLabelHead());
    const QString named = folder.filePath(QStringLiteral("per-label.dgn"));
    ASSERT_TRUE(QFile::copy(dgm, named));
    QByteArray old = perLabelHead();
    old[48] = char(150);  // version 150: no document mode byte, the byte is the header's
    old[50] = 2;
    const QString older = write(old, QStringLiteral("older.dgm"));

    const struct {
        QString path;
        bool perLabel;
    } cases[] = {
        {dgn, false},
        {dgm, true},
        {named, true},
        {older, false},
        {folder.filePath(QStringLiteral("missing.dgm")), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPerLabelDesignFile(c.path), c.perLabel) << c.path.toStdString();
}

}  // namespace
