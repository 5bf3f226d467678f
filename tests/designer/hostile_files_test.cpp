// Damaged and hostile design and clip files. A reader must never crash on
// them: it either refuses the file, leaving the design on the canvas as it
// was, or reads something that it can write and read again. The seeds are the
// hand-written fixtures, cut short at every byte, flipped at a sample of bytes
// and damaged on purpose in the fields that size what follows.

#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "drawing/mc_preview.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"
#include "platform/binary_writer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <set>

namespace {

QString fixturePath(const QString& name)
{
    return QStringLiteral(QUILL_FIXTURES) + u'/' + name;
}

QByteArray fixtureBytes(const QString& name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray int32Bytes(std::int32_t value)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter(buffer).writeInt32(value);
    return bytes;
}

QByteArray extendedBytes(long double value)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter(buffer).writeExtended(value);
    return bytes;
}

QByteArray patched(QByteArray bytes, qsizetype at, const QByteArray& with)
{
    bytes.replace(at, with.size(), with);
    return bytes;
}

qsizetype writtenSize(const ObjectRecord& record)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    WriteObjectRecord(writer, record);
    return bytes.size();
}

// Files of the current layout, which a save gives back byte for byte, and
// the older ones, which are only read.
const char* const currentDesigns[] = {"empty.dgn", "objects.dgn", "group.dgn", "template.dgt"};
const char* const allDesigns[] = {"empty.dgn", "objects.dgn",  "group.dgn",    "template.dgt",
                                  "v150.dgn",  "v129.dgn",     "noversion.dgn"};
const QString clipFixture = QStringLiteral("selection.clp");

constexpr qsizetype headerSize = 4 * 10 + 5 + 15 + 1 + 4 + 4 + 1 + 4;  // the common header at version 220
constexpr qsizetype pictureBodyLead = 1 + 4 + 1;                   // kind, sizing, clip art

// Where the object stream of a current-layout file starts and where each of
// its records begins. The fixtures save back byte for byte (the golden-file
// tests), so the size of each record written again is its size in the file.
struct StreamLayout {
    qsizetype StreamStart = 0;                // the first record, after the stream version
    std::vector<qsizetype> RecordStarts;      // per object
    std::set<qsizetype> Boundaries;           // every place a record may end the file
};

class HostileFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        presenter.Told = [this](const QString&, const QString& text) { messages << text; };
        presenter.Asked = [this](const QString&) {
            ++questions;
            return true;  // go on into newer layouts: they must be as safe
        };
    }

    static void hook(TmcDesigner& d)
    {
        d.Design().ForcedMode = TDocumentMode::SingleDesign;  // one design, as the label designer opens every file
    }

    // A canvas holding a note of its own, which a refused file must leave.
    std::unique_ptr<TmcDesigner> canvas()
    {
        auto d = std::make_unique<TmcDesigner>();
        hook(*d);
        d->AttachObject(d->CreateObject(otMemo)).SetObjectBounds(1, 2, 3, 4);
        d->SetModified(true);
        return d;
    }

    static void expectUntouched(const TmcDesigner& d, const std::string& what)
    {
        ASSERT_EQ(d.GetObjectCount(), 1) << what;
        EXPECT_EQ(d.Object(0).ObjectType(), otMemo) << what;
        EXPECT_EQ(d.Object(0).LeftMM(), 1) << what;
        EXPECT_EQ(d.Groups().Count(), 0) << what;
        EXPECT_TRUE(d.Modified()) << what;
    }

    QString designPath() const { return folder.filePath(QStringLiteral("hostile.dgn")); }

    bool loadDesign(TmcDesigner& d, const QByteArray& bytes)
    {
        const QString path = designPath();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        file.close();
        return d.LoadDesignFile(path);
    }

    // The object a refusal names: its kind and the byte after its tag.
    static QString objectAt(const char* kind, qsizetype tag)
    {
        return QStringLiteral("%1 개체(%2번째 바이트): ").arg(QString::fromUtf8(kind)).arg(tag + 1);
    }
    // What the user is told when the design file cannot be read for `reason`.
    QString unreadable(const QString& reason) const
    {
        return QStringLiteral("'%1' 파일을 읽을 수 없습니다.\n%2").arg(designPath(), reason);
    }
    // The same for content that cannot be right, `detail` saying what.
    QString refused(const QString& detail) const { return unreadable(contentRefused(detail)); }
    static QString contentRefused(const QString& detail)
    {
        return QStringLiteral("디자인 파일의 내용이 올바르지 않습니다: ") + detail;
    }

    // An object stream is refused by its exception, whose message is added
    // to `messages`; anything else escaping fails the test.
    bool readStream(TmcDesigner& d, const QByteArray& bytes)
    {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        try {
            return d.ReadObjects(buffer, false);
        } catch (const platform::StreamReadError& error) {
            messages << QString::fromUtf8(error.what());
            return false;
        }
    }

    // A refusal is said in Korean: outside the quoted file name and values,
    // Latin letters stand only in exponents, units and the names of products
    // and formats.
    static void expectKorean(const QString& message, const std::string& what)
    {
        static const QStringList names = {"mm",     "x",         "Kestrin",    "QuillMark", "JPEG",
                                          "GIF",    "PDF417",    "MicroPDF417", "Datamatrix", "Maxicode"};
        static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
        // A number (with its exponent) or a word.
        static const QRegularExpression token(QStringLiteral("\\d+(\\.\\d+)?(e[-+]\\d+)?|[A-Za-z][A-Za-z0-9]*"));
        const QString said = QString(message).remove(quoted);
        for (const QRegularExpressionMatch& match : token.globalMatch(said)) {
            const QString found = match.captured();
            if (found.front().isLetter()) {
                EXPECT_TRUE(names.contains(found)) << what << ": \"" << found.toStdString() << "\" in "
                                                   << message.toStdString();
            }
        }
    }

    static QByteArray streamOf(const TmcDesigner& d)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        d.WriteAllObjects(buffer);
        return bytes;
    }

    // What a reader accepted it must write so that it reads again to the
    // same thing. Group ids are handed out anew by the order in which the
    // objects name them, so a design whose groups were numbered otherwise
    // settles only after one more round.
    void expectWritesStably(const TmcDesigner& d, const std::string& what)
    {
        const QByteArray first = streamOf(d);
        TmcDesigner again;
        hook(again);
        ASSERT_TRUE(readStream(again, first)) << what;
        const QByteArray second = streamOf(again);
        if (second == first)
            return;
        EXPECT_GT(d.Groups().Count(), 0) << what << ": only group ids may change";
        EXPECT_EQ(second.size(), first.size()) << what;
        TmcDesigner third;
        hook(third);
        ASSERT_TRUE(readStream(third, second)) << what;
        EXPECT_EQ(streamOf(third), second) << what;
    }

    StreamLayout layoutOf(const QString& name, bool clip)
    {
        const QByteArray bytes = fixtureBytes(name);
        TmcDesigner whole;
        hook(whole);
        const bool read = clip ? readStream(whole, bytes) : whole.LoadDesignFile(fixturePath(name));
        EXPECT_TRUE(read) << name.toStdString();
        std::vector<qsizetype> sizes;
        qsizetype total = 0;
        for (int i = 0; i < whole.GetObjectCount(); ++i) {
            sizes.push_back(writtenSize(RecordOf(whole.Object(i))));
            total += sizes.back();
        }
        std::vector<qsizetype> groupSizes;
        for (int i = 0; i < whole.Groups().Count(); ++i) {
            const TGroupInfo& group = whole.Groups().Item(i);
            if (group.ParentId == 0) {
                groupSizes.push_back(1 + 4 + 8 * static_cast<qsizetype>(group.GetNestedGroups().size() + 1));
                total += groupSizes.back();
            }
        }
        StreamLayout layout;
        layout.StreamStart = bytes.size() - total;
        qsizetype at = layout.StreamStart;
        layout.Boundaries.insert(at);
        for (const qsizetype size : sizes) {
            layout.RecordStarts.push_back(at);
            at += size;
            layout.Boundaries.insert(at);
        }
        for (const qsizetype size : groupSizes) {
            at += size;
            layout.Boundaries.insert(at);
        }
        EXPECT_EQ(at, bytes.size()) << name.toStdString();
        return layout;
    }

    QTemporaryDir folder;
    MessageHooks presenter;
    QStringList messages;
    int questions = 0;
};

// A file cut short is refused unless the cut falls between two records,
// where what is left is a smaller design of its own.
TEST_F(HostileFilesTest, ACutFileIsRefusedUnlessItEndsBetweenRecords)
{
    for (const char* name : currentDesigns) {
        const QByteArray bytes = fixtureBytes(QString::fromLatin1(name));
        ASSERT_FALSE(bytes.isEmpty()) << name;
        const StreamLayout layout = layoutOf(QString::fromLatin1(name), false);
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            const std::string what = std::string(name) + " cut to " + std::to_string(length) + " bytes";
            auto d = canvas();
            messages.clear();
            const bool loaded = loadDesign(*d, bytes.left(length));
            EXPECT_EQ(loaded, layout.Boundaries.contains(length)) << what;
            if (loaded) {
                const auto records = std::count_if(layout.RecordStarts.begin(), layout.RecordStarts.end(),
                                                   [&](qsizetype start) { return start < length; });
                EXPECT_EQ(d->GetObjectCount(), records) << what;
                EXPECT_TRUE(messages.isEmpty()) << what;
            } else {
                expectUntouched(*d, what);
                EXPECT_EQ(messages.size(), 1) << what << ": the user is told once";
                expectKorean(messages.value(0), what);
            }
            if (HasFailure())
                return;
        }
    }

    const QByteArray clip = fixtureBytes(clipFixture);
    const StreamLayout layout = layoutOf(clipFixture, true);
    for (qsizetype length = 0; length < clip.size(); ++length) {
        const std::string what = "selection.clp cut to " + std::to_string(length) + " bytes";
        auto d = canvas();
        messages.clear();
        const bool read = readStream(*d, clip.left(length));
        EXPECT_EQ(read, layout.Boundaries.contains(length)) << what;
        if (!read) {
            expectUntouched(*d, what);
            expectKorean(messages.value(0), what);
        }
        if (HasFailure())
            return;
    }
}

TEST_F(HostileFilesTest, OldFilesCutShortAreRefusedOrReadWhole)
{
    for (const char* name : {"v150.dgn", "v129.dgn", "noversion.dgn"}) {
        const QByteArray bytes = fixtureBytes(QString::fromLatin1(name));
        ASSERT_FALSE(bytes.isEmpty()) << name;
        int accepted = 0;
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            const std::string what = std::string(name) + " cut to " + std::to_string(length) + " bytes";
            auto d = canvas();
            if (loadDesign(*d, bytes.left(length))) {
                ++accepted;
                expectWritesStably(*d, what);
            } else {
                expectUntouched(*d, what);
            }
            if (HasFailure())
                return;
        }
        // Only the cuts between records load: one after the stream version
        // and one after each record but the last.
        EXPECT_EQ(accepted, name == std::string("v129.dgn") ? 3 : 2) << name;
    }
}

// The bytes a flip test turns over: every byte of the signature, version
// and start of the sheet header, then every seventh byte. The stride is
// prime to the sizes of the stored fields, so every kind of field and most
// string and picture counts are hit, while the fuzzer covers every byte.
std::vector<qsizetype> flipSample(qsizetype size)
{
    constexpr qsizetype Head = 64;
    constexpr qsizetype Stride = 7;
    std::vector<qsizetype> at;
    for (qsizetype i = 0; i < size; i += i < Head ? 1 : Stride)
        at.push_back(i);
    return at;
}

// Bytes of every fixture turned over in turn: whatever is accepted writes and
// reads back to itself, whatever is refused leaves the design.
TEST_F(HostileFilesTest, AFlippedByteNeverHarmsTheReader)
{
    for (const char* name : allDesigns) {
        const QByteArray bytes = fixtureBytes(QString::fromLatin1(name));
        ASSERT_FALSE(bytes.isEmpty()) << name;
        for (const qsizetype at : flipSample(bytes.size())) {
            const std::string what = std::string(name) + " flipped at " + std::to_string(at);
            QByteArray flipped = bytes;
            flipped[at] = static_cast<char>(flipped[at] ^ 0xFF);
            auto d = canvas();
            messages.clear();
            if (loadDesign(*d, flipped)) {
                expectWritesStably(*d, what);
            } else {
                expectUntouched(*d, what);
                EXPECT_EQ(messages.size(), 1) << what;
                expectKorean(messages.value(0), what);
            }
            if (HasFailure())
                return;
        }
    }

    const QByteArray clip = fixtureBytes(clipFixture);
    for (const qsizetype at : flipSample(clip.size())) {
        const std::string what = "selection.clp flipped at " + std::to_string(at);
        QByteArray flipped = clip;
        flipped[at] = static_cast<char>(flipped[at] ^ 0xFF);
        auto d = canvas();
        messages.clear();
        if (readStream(*d, flipped)) {
            expectWritesStably(*d, what);
        } else {
            expectUntouched(*d, what);
            expectKorean(messages.value(0), what);
        }
        if (HasFailure())
            return;
    }
}

// Damage aimed at the fields that say how much follows or what a value
// means. `Accepted` cases are files the reader must take.
TEST_F(HostileFilesTest, DamagedFieldsAreRefused)
{
    const QByteArray objects = fixtureBytes(QStringLiteral("objects.dgn"));
    const QByteArray group = fixtureBytes(QStringLiteral("group.dgn"));
    const QByteArray templ = fixtureBytes(QStringLiteral("template.dgt"));
    const QByteArray empty = fixtureBytes(QStringLiteral("empty.dgn"));
    const QByteArray v129 = fixtureBytes(QStringLiteral("v129.dgn"));
    const StreamLayout objectsLayout = layoutOf(QStringLiteral("objects.dgn"), false);
    const StreamLayout groupLayout = layoutOf(QStringLiteral("group.dgn"), false);
    const StreamLayout templateLayout = layoutOf(QStringLiteral("template.dgt"), false);
    ASSERT_EQ(objectsLayout.RecordStarts.size(), 14u);
    ASSERT_EQ(templateLayout.RecordStarts.size(), 6u);

    const auto body = [](const StreamLayout& layout, int record) {
        return layout.RecordStarts[static_cast<std::size_t>(record)] + 1 + headerSize;
    };
    const QByteArray nan = QByteArray::fromHex("ffffffffffffffffff7f");
    const QByteArray infinity = QByteArray::fromHex("0000000000000080ff7f");
    const qsizetype label = objectsLayout.RecordStarts[0];
    const qsizetype captionCount = body(objectsLayout, 0);
    const qsizetype captionLength = 4 + 20;  // "똠방각하 홍길동 귀하" in code page 949
    const qsizetype bitmap = body(objectsLayout, 8) + pictureBodyLead;
    const qsizetype table = body(objectsLayout, 12);
    const qsizetype jpegCount = body(templateLayout, 5) + pictureBodyLead;
    const qsizetype groupRecord = group.size() - 13;  // tag, count 1, one pair
    const qsizetype emptyRows = empty.indexOf(QByteArray::fromHex("02000000") + "A4") + 6 + 4 * 10 + 8;
    // The old picture record: end position, header (65 bytes at version
    // 129), kind, sizing, clip art, then the JPEG bytes up to the end.
    // The sheet header after the label counts: six margins, the picture
    // path, the hole style, four hole lengths, two hole corners, two clip
    // adjustments, the protect code, the orientation.
    const auto int32At = [](const QByteArray& bytes, qsizetype at) {
        return qsizetype{static_cast<std::uint8_t>(bytes[at])} | (qsizetype{static_cast<std::uint8_t>(bytes[at + 1])} << 8);
    };
    const qsizetype imagePath = emptyRows + 8 + 6 * 10;
    const qsizetype holeStyle = imagePath + 4 + int32At(empty, imagePath);
    const qsizetype holeCornerWidth = holeStyle + 1 + 4 * 10;
    const qsizetype clipAdjustAcross = holeCornerWidth + 2 * 10;
    const qsizetype protectCode = clipAdjustAcross + 2 * 10;
    const qsizetype orientation = protectCode + 4 + int32At(empty, protectCode);
    const qsizetype oldPicture = v129.indexOf(QByteArray::fromHex("ffd8fffe")) - 6 - 65 - 4;
    const qint64 oldPictureEnd = v129.indexOf(QByteArray::fromHex("ffd9")) + 2;
    ASSERT_EQ(v129.mid(oldPicture, 4), int32Bytes(static_cast<std::int32_t>(oldPictureEnd)));

    const QString textAt = objectAt("문자열", label);
    const QString bitmapAt = objectAt("이미지", objectsLayout.RecordStarts[8]);
    const QString tableAt = objectAt("표", objectsLayout.RecordStarts[12]);
    const QString oldPictureAt = objectAt("이미지", oldPicture - 1);
    const QString badLabelCount = QStringLiteral(
        "라벨 용지 'QL-3110'의 라벨 수가 잘못되었습니다 (가로 %1개, 세로 %2개). 가로와 세로 라벨 수는 1 이상, 한 장의 "
        "라벨 수는 500개 이하여야 합니다");

    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
        int objects;  // on an accepted file
        QString told;  // the whole message, for a refused file
    };
    const Case cases[] = {
        {"label left not a number", patched(objects, label + 1, nan), false, 0,
         refused(textAt + "왼쪽 값이 수가 아닙니다")},
        {"label width infinite", patched(objects, label + 1 + 20, infinity), false, 0,
         refused(textAt + "너비 값이 수가 아닙니다")},
        // Pixels of a length this far would overflow on screen.
        {"label far beyond any sheet", patched(objects, label + 1, extendedBytes(568000000)), false, 0,
         refused(textAt + "왼쪽 568000000 mm: 100000 mm를 넘습니다")},
        {"label wider than any sheet", patched(objects, label + 1 + 20, extendedBytes(100000.001L)), false, 0,
         refused(textAt + "너비 100000.001 mm: 100000 mm를 넘습니다")},
        {"label as far as a design reaches",
         patched(patched(objects, label + 1, extendedBytes(-100000)), label + 1 + 30, extendedBytes(100000)), true, 14, {}},
        // Every stored length is held to the same bound, the pen width and the
        // sheet's corners and adjustments too; a value beyond any double is
        // shown as read.
        {"pen width far beyond any sheet", patched(objects, label + 1 + 50, extendedBytes(1e4000L)), false, 0,
         refused(textAt + "선 굵기 1e+4000 mm: 100000 mm를 넘습니다")},
        {"hole corner far beyond any sheet", patched(empty, holeCornerWidth, extendedBytes(1e4000L)), false, 0,
         refused("용지 정보: 구멍 모서리 너비 1e+4000 mm: 100000 mm를 넘습니다")},
        {"clip adjustment far beyond any sheet", patched(empty, clipAdjustAcross, extendedBytes(-1e4000L)), false, 0,
         refused("용지 정보: 가로 인쇄 보정 -1e+4000 mm: 100000 mm를 넘습니다")},
        {"negative clip adjustment", patched(empty, clipAdjustAcross, extendedBytes(-0.5L)), true, 0, {}},
        {"orientation outside its values", patched(empty, orientation, "\x07"), false, 0,
         refused("용지 정보: 용지 방향 7: 0에서 1 사이가 아닙니다")},
        {"landscape", patched(empty, orientation, "\x01"), true, 0, {}},
        {"caption count past the end", patched(objects, captionCount, int32Bytes(0x7FFFFFFF)), false, 0,
         refused(textAt + QStringLiteral("글자: 파일이 잘렸거나 손상되었습니다: %1번째 바이트에서 2147483647바이트가 "
                                         "필요한데 %2바이트가 남았습니다")
                              .arg(captionCount + 4)
                              .arg(objects.size() - captionCount - 4))},
        {"caption count negative", patched(objects, captionCount, int32Bytes(-1)), false, 0,
         refused(textAt + QStringLiteral("글자: 파일이 잘렸거나 손상되었습니다: %1번째 바이트에서 -1바이트를 읽으라고 "
                                         "합니다")
                              .arg(captionCount + 4))},
        {"alignment outside its values", patched(objects, captionCount + captionLength + 2, "\x03"), false, 0,
         refused(textAt + "맞춤 3: 0에서 2 사이가 아닙니다")},
        {"brush style outside its values", patched(objects, label + 1 + 40 + 4, "\x08"), false, 0,
         refused(textAt + "채우기 모양 8: 0에서 7 사이가 아닙니다")},
        {"line direction outside its values", patched(objects, body(objectsLayout, 2), "\x05"), false, 0,
         refused(objectAt("선", objectsLayout.RecordStarts[2]) + "선 방향 5: 0에서 4 사이가 아닙니다")},
        {"bitmap longer than the file", patched(objects, bitmap + 2, int32Bytes(0x00FFFFFF)), false, 0,
         refused(bitmapAt + QStringLiteral("비트맵 크기 16777215바이트: 남은 %1바이트에 들지 않습니다")
                                .arg(objects.size() - bitmap))},
        {"bitmap shorter than its header", patched(objects, bitmap + 2, int32Bytes(10)), false, 0,
         refused(bitmapAt + "비트맵 크기 10바이트: 파일 헤더 14바이트보다 작습니다")},
        {"table of a billion rows", patched(objects, table, int32Bytes(1 << 30)), false, 0,
         refused(tableAt + "표 1073741824행 3열: 행과 열은 0에서 1000 사이여야 합니다")},
        {"table of negative columns", patched(objects, table + 4, int32Bytes(-3)), false, 0,
         refused(tableAt + "표 2행 -3열: 행과 열은 0에서 1000 사이여야 합니다")},
        {"picture kind outside its values", patched(objects, body(objectsLayout, 8), "\x06"), false, 0,
         refused(bitmapAt + "그림 종류 6: 0에서 5 사이가 아닙니다")},
        {"JPEG count past the end", patched(templ, jpegCount, int32Bytes(0x7FFFFFF0)), false, 0,
         refused(objectAt("이미지", templateLayout.RecordStarts[5]) +
                 QStringLiteral("JPEG 2147483632바이트: 남은 %1바이트에 들지 않습니다").arg(templ.size() - jpegCount - 4))},
        {"2-D symbology outside its values", patched(templ, body(templateLayout, 1) + 1 + 4, "\x04"), false, 0,
         refused(objectAt("2차원 바코드", templateLayout.RecordStarts[1]) + "2차원 바코드 종류 4: 0에서 3 사이가 아닙니다")},
        {"group parent that never follows", patched(group, groupRecord + 5 + 4, int32Bytes(5)), false, 0,
         refused("그룹 1: 상위 그룹 5이(가) 뒤에 없습니다")},
        {"group record of more pairs than bytes", patched(group, groupRecord + 1, int32Bytes(2)), false, 0,
         refused(QStringLiteral("그룹(%1번째 바이트): 그룹 2개: 남은 8바이트에 들지 않습니다").arg(groupRecord + 1))},
        {"group record of a negative count", patched(group, groupRecord + 1, int32Bytes(-1)), false, 0,
         refused(QStringLiteral("그룹(%1번째 바이트): 그룹 -1개: 남은 8바이트에 들지 않습니다").arg(groupRecord + 1))},
        {"group id zero", patched(group, groupRecord + 5, int32Bytes(0)), false, 0,
         refused("그룹 번호 0: 0이거나 이미 쓰인 번호입니다")},
        {"sheet without labels across", patched(empty, emptyRows, int32Bytes(0)), false, 0,
         unreadable(badLabelCount.arg(0).arg(5))},
        {"sheet with negative labels down", patched(empty, emptyRows + 4, int32Bytes(-5)), false, 0,
         unreadable(badLabelCount.arg(2).arg(-5))},
        {"label style outside its values",
         patched(empty, empty.indexOf(QByteArray::fromHex("06000000") + "Labels") - 1, "\x03"), false, 0,
         refused("용지 정보: 라벨 모양 3: 0에서 2 사이가 아닙니다")},
        {"old picture ending before itself", patched(v129, oldPicture, int32Bytes(10)), false, 0,
         refused(oldPictureAt +
                 QStringLiteral("그림 끝 위치 10: %1에서 %2 사이가 아닙니다").arg(oldPicture + 4).arg(v129.size()))},
        {"old picture ending inside its header",
         patched(v129, oldPicture, int32Bytes(static_cast<std::int32_t>(oldPicture + 20))), false, 0,
         refused(oldPictureAt + QStringLiteral("그림 끝 위치 %1: 그림 자료가 시작하는 %2번째 바이트보다 앞입니다")
                                    .arg(oldPicture + 20)
                                    .arg(oldPicture + 4 + 65 + 6))},
        {"old picture ending past the file",
         patched(v129, oldPicture, int32Bytes(static_cast<std::int32_t>(v129.size() + 100))), false, 0,
         refused(oldPictureAt + QStringLiteral("그림 끝 위치 %1: %2에서 %3 사이가 아닙니다")
                                    .arg(v129.size() + 100)
                                    .arg(oldPicture + 4)
                                    .arg(v129.size()))},
        {"an older program's format without its sheet", QByteArray("KestrinQuillMark 5.0 Design File\r\n"), false, 0,
         "QuillMark 5.0 디자인 파일의 용지 정보를 읽을 수 없습니다.\n파일이 잘렸거나 손상되었습니다: 37번째 바이트: "
         "0에서 34 사이가 아닙니다"},
        {"not a design", QByteArray("GIF89a") + objects.mid(6), false, 0, "Kestrin 디자인 파일이 아닙니다."},
        // Tags no reader knows are passed over one byte at a time.
        {"unknown tags between records",
         QByteArray(objects).insert(label, QByteArray::fromHex("030c0d111214ff")), true, 14, {}},
        // An object naming a group no record describes belongs to no group.
        {"object in a group nobody describes",
         patched(group, groupLayout.RecordStarts[2] + 1 + 40 + 5 + 15 + 1, int32Bytes(9)), true, 3, {}},
    };
    for (const Case& c : cases) {
        auto d = canvas();
        messages.clear();
        const bool loaded = loadDesign(*d, c.bytes);
        EXPECT_EQ(loaded, c.accepted) << c.name;
        if (loaded) {
            EXPECT_EQ(d->GetObjectCount(), c.objects) << c.name;
            expectWritesStably(*d, c.name);
        } else {
            expectUntouched(*d, c.name);
            ASSERT_EQ(messages.size(), 1) << c.name;
            EXPECT_EQ(messages[0], c.told) << c.name;
            expectKorean(messages[0], c.name);
        }
    }
}

// Clip files and the clipboard are read all or nothing: a refused stream
// adds no object and no group.
TEST_F(HostileFilesTest, DamagedClipStreamsAddNothing)
{
    const QByteArray clip = fixtureBytes(clipFixture);
    const StreamLayout layout = layoutOf(clipFixture, true);
    ASSERT_EQ(layout.RecordStarts.size(), 4u);
    const qsizetype icon = layout.RecordStarts[3] + 1 + headerSize + pictureBodyLead;
    const qsizetype groupRecord = clip.size() - 21;  // tag, count 2, two pairs

    const QString iconAt = objectAt("이미지", layout.RecordStarts[3]);

    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
        QString told;  // why a refused stream is refused, after the file's name
    };
    const Case cases[] = {
        {"line far beyond any sheet", patched(clip, layout.RecordStarts[0] + 1, extendedBytes(-1e9L)), false,
         contentRefused(objectAt("선", layout.RecordStarts[0]) + "왼쪽 -1000000000 mm: 100000 mm를 넘습니다")},
        {"icon of more images than bytes", patched(clip, icon + 4, QByteArray::fromHex("ffff")), false,
         contentRefused(iconAt + QStringLiteral("아이콘 이미지 목록 65535개: 남은 %1바이트에 들지 않습니다")
                                     .arg(clip.size() - icon - 6))},
        {"icon image past the end", patched(clip, icon + 6 + 8, int32Bytes(0x7FFFFFFF)), false,
         contentRefused(iconAt + QStringLiteral("아이콘 2147483669바이트: 남은 %1바이트에 들지 않습니다")
                                     .arg(clip.size() - icon))},
        {"nested group after its container",
         patched(clip, groupRecord + 5, int32Bytes(2) + int32Bytes(0) + int32Bytes(1) + int32Bytes(2)), false,
         contentRefused("그룹 1: 상위 그룹 2이(가) 뒤에 없습니다")},
        {"group listed twice",
         patched(clip, groupRecord + 5, int32Bytes(1) + int32Bytes(0) + int32Bytes(1) + int32Bytes(0)), false,
         contentRefused("그룹 번호 1: 0이거나 이미 쓰인 번호입니다")},
        {"cut in the version", clip.left(1), false,
         "파일이 잘렸거나 손상되었습니다: 0번째 바이트에서 2바이트가 필요한데 1바이트가 남았습니다"},
        {"unknown tag first", QByteArray(clip).insert(2, '\x15'), true, {}},
    };
    for (const Case& c : cases) {
        auto d = canvas();
        messages.clear();
        const bool read = readStream(*d, c.bytes);
        EXPECT_EQ(read, c.accepted) << c.name;
        if (read) {
            EXPECT_EQ(d->GetObjectCount(), 5) << c.name;
        } else {
            expectUntouched(*d, c.name);
            EXPECT_EQ(messages, QStringList{c.told}) << c.name;
            expectKorean(messages.value(0), c.name);
        }
    }
}

TEST_F(HostileFilesTest, AnObjectInAGroupNobodyDescribesBelongsToNoGroup)
{
    const QByteArray group = fixtureBytes(QStringLiteral("group.dgn"));
    const StreamLayout layout = layoutOf(QStringLiteral("group.dgn"), false);
    const qsizetype groupIdOfLast = layout.RecordStarts[2] + 1 + 40 + 5 + 15 + 1;
    ASSERT_EQ(group.mid(groupIdOfLast, 4), int32Bytes(1));
    auto d = canvas();
    ASSERT_TRUE(loadDesign(*d, patched(group, groupIdOfLast, int32Bytes(9))));
    EXPECT_EQ(d->Object(2).GroupId(), 0);
    ASSERT_EQ(d->Groups().Count(), 1);
    EXPECT_EQ(d->Groups().Item(0).GetMembers(), (std::vector<TMCGraphic*>{&d->Object(0)}));
}

// A per-label file's blocks: the sizes that frame them and the streams in
// them are checked like everything else.
TEST_F(HostileFilesTest, DamagedLabelBlocksAreRefused)
{
    QByteArray perLabel = fixtureBytes(QStringLiteral("empty.dgn"));
    perLabel[50] = 2;  // document mode: one design per label position
    const QByteArray clip = fixtureBytes(clipFixture);
    const auto block = [](std::int32_t position, std::int32_t count, const QByteArray& content) {
        return int32Bytes(position) + int32Bytes(count) + content;
    };
    const auto size = [](const QByteArray& bytes) { return static_cast<std::int32_t>(bytes.size()); };
    const QString firstBlock = QStringLiteral("1번째 라벨 블록(%1번째 바이트): ").arg(perLabel.size());

    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
        int objects;
        QString told;  // the whole message, for a refused file
    };
    const Case cases[] = {
        {"no blocks", perLabel, true, 0, {}},
        {"a block of the clip stream", perLabel + block(1, size(clip), clip), true, 4, {}},
        {"a block past the end", perLabel + block(1, size(clip) + 1, clip), false, 0,
         refused(firstBlock + QStringLiteral("1번 라벨 %1바이트: 남은 %2바이트에 들지 않습니다")
                                  .arg(clip.size() + 1)
                                  .arg(clip.size()))},
        {"a block of negative size", perLabel + block(1, -1, clip), false, 0,
         refused(firstBlock + QStringLiteral("1번 라벨 -1바이트: 남은 %1바이트에 들지 않습니다").arg(clip.size()))},
        // Bytes inside a block are counted from the block's start.
        {"a block of a cut stream", perLabel + block(1, 40, clip.left(40)), false, 0,
         refused(QStringLiteral("1번째 라벨 블록(1번 라벨, %1번째 바이트): 선 개체(3번째 바이트): 높이: 파일이 잘렸거나 "
                                "손상되었습니다: 33번째 바이트에서 10바이트가 필요한데 7바이트가 남았습니다")
                     .arg(perLabel.size()))},
        {"a block cut in its frame", perLabel + int32Bytes(1) + QByteArray(2, '\0'), false, 0,
         refused(firstBlock + QStringLiteral("바이트 수: 파일이 잘렸거나 손상되었습니다: %1번째 바이트에서 4바이트가 "
                                             "필요한데 2바이트가 남았습니다")
                                  .arg(perLabel.size() + 4))},
        {"a position outside the sheet is passed over", perLabel + block(9999, 7, clip.left(7)), true, 0, {}},
    };
    for (const Case& c : cases) {
        auto d = canvas();
        messages.clear();
        const bool loaded = loadDesign(*d, c.bytes);
        EXPECT_EQ(loaded, c.accepted) << c.name;
        if (loaded) {
            EXPECT_EQ(d->GetObjectCount(), c.objects) << c.name;
        } else {
            expectUntouched(*d, c.name);
            EXPECT_EQ(messages, QStringList{c.told}) << c.name;
            expectKorean(messages.value(0), c.name);
        }
    }
}

}  // namespace

namespace {

// A portrait A4 sheet of two labels across and eight down, 105 x 37.125 mm.
SheetHeaderRecord twoByEightSheet()
{
    SheetHeaderRecord header;
    header.Sheet.SheetWidth = 210;
    header.Sheet.SheetHeight = 297;
    header.Sheet.LabelRows = 2;
    header.Sheet.LabelCols = 8;
    return header;
}

// A design file of `records` and one group record of `groups` (none when
// empty) on `sheet`.
QByteArray designOf(const std::vector<ObjectRecord>& records, const std::vector<GroupPair>& groups = {},
                    const SheetHeaderRecord& sheet = twoByEightSheet())
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    writer.writeBytes(DesignFileSignature());
    writer.writeInt16(CurrentStreamVersion);
    writer.writeByte(1);
    WriteSheetHeader(writer, sheet);
    writer.writeInt16(CurrentStreamVersion);
    for (const ObjectRecord& record : records)
        WriteObjectRecord(writer, record);
    if (!groups.empty()) {
        writer.writeByte(otGroupInfo);
        WriteGroupRecord(writer, groups);
    }
    return bytes;
}

ObjectRecord recordOf(ObjectBody body, long double width = 30, long double height = 5)
{
    ObjectRecord record;
    record.Header.Left = 2;
    record.Header.Top = 2;
    record.Header.Width = width;
    record.Header.Height = height;
    record.Body = std::move(body);
    return record;
}

// A design of one text string in the innermost of `depth` nested groups,
// every group listed before its container.
QByteArray groupChainDesign(int depth)
{
    ObjectRecord label = recordOf(LabelRecord{});
    label.Header.GroupId = 1;
    std::vector<GroupPair> chain;
    for (int id = 1; id <= depth; ++id)
        chain.push_back({id, id < depth ? id + 1 : 0});
    return designOf({label}, chain);
}

// How deep groups nest is the file's to say: no walk over them may use the
// stack for it.
TEST_F(HostileFilesTest, GroupsNestedAHundredThousandDeepOpenAndSave)
{
    constexpr int depth = 100000;
    auto d = canvas();
    d->DeleteAllObjects();
    ASSERT_TRUE(loadDesign(*d, groupChainDesign(depth))) << messages.join('\n').toStdString();
    EXPECT_EQ(d->GetObjectCount(), 1);
    EXPECT_EQ(d->Groups().Count(), depth);
    const QString saved = folder.filePath(QStringLiteral("chain.dgn"));
    ASSERT_TRUE(d->SaveDesignFile(saved));

    TmcDesigner reopened;
    hook(reopened);
    ASSERT_TRUE(reopened.LoadDesignFile(saved));
    ASSERT_EQ(reopened.Groups().Count(), depth);
    const TGroupInfo* outermost = reopened.Groups().FindGroupOf(reopened.Object(0));
    ASSERT_NE(outermost, nullptr);
    EXPECT_EQ(outermost->ParentId, 0);
    EXPECT_EQ(outermost->GetNestedGroups().size(), static_cast<std::size_t>(depth - 1));
    EXPECT_EQ(outermost->GetMembers().size(), 1u);
    // Deleting the object takes every group it held with it.
    reopened.DeleteObject(reopened.Object(0));
    EXPECT_EQ(reopened.Groups().Count(), 0);
}

// A Windows metafile, placeable, 2000 x 1000 units to the inch, of
// `records` (each its size in words, its function and its parameters) and
// an end record.
QByteArray windowsMetafile(const QByteArray& records, std::uint16_t objects)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    const std::int16_t placeable[] = {-12841, -25914, 0, 0, 0, 2000, 1000, 1000, 0, 0};  // key 9AC6CDD7
    std::uint16_t checksum = 0;
    for (const std::int16_t word : placeable) {
        writer.writeInt16(word);
        checksum ^= static_cast<std::uint16_t>(word);
    }
    writer.writeInt16(static_cast<std::int16_t>(checksum));
    const QByteArray end = QByteArray::fromHex("030000000000");
    writer.writeInt16(1);       // in memory
    writer.writeInt16(9);       // header words
    writer.writeInt16(0x0300);  // version
    writer.writeUInt32(static_cast<std::uint32_t>((18 + records.size() + end.size()) / 2));
    writer.writeInt16(static_cast<std::int16_t>(objects));
    writer.writeUInt32(0x4000);  // largest record, in words
    writer.writeInt16(0);
    writer.writeBytes(records + end);
    return bytes;
}

QByteArray metafileRecord(std::uint16_t function, const QByteArray& parameters)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    writer.writeUInt32(static_cast<std::uint32_t>(3 + parameters.size() / 2));
    writer.writeInt16(static_cast<std::int16_t>(function));
    writer.writeBytes(parameters);
    return bytes;
}

// The labels of one sheet laid onto a page, which is then drawn at 300 dpi
// as it is for a printer; the texts the page holds, in order.
QStringList laidOntoAPage(TmcDesigner& d)
{
    TmcPreview preview;
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    d.Design().PrintUnit = TPrintUnit::Sheets;
    d.Design().SheetCount = 1;
    d.GeneratePages(preview, false, true, false);
    if (preview.PageCount() < 1)
        return {};
    QImage image(2480, 3508, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PageDevice device(painter, 300);
    preview.DrawPage(device, preview.GetPage(1), false);
    QStringList texts;
    for (const auto& object : preview.GetPage(1).Objects())
        if (const auto* text = dynamic_cast<const TmcTextObject*>(object.get()))
            texts << text->Text;
    return texts;
}

ObjectRecord serialText(const QString& templ, std::int32_t start, std::int32_t step)
{
    FxLabelRecord fx;
    fx.Template = templ;
    fx.StartNo = start;
    fx.StepNo = step;
    return recordOf(fx);
}

// Values no label can hold are refused, the file named with the record and
// the field that holds them; the canvas keeps what it had.
TEST_F(HostileFilesTest, ValuesNoLabelHoldsAreRefusedNamingRecordAndField)
{
    const auto withFont = [](int size) {
        LabelRecord label;
        label.Text.Font.Size = size;
        return recordOf(label);
    };
    const auto table = [](int rows, long double rowSize) {
        TableRecord body;
        body.Rows.assign(static_cast<std::size_t>(rows), TableLineRecord{true, rowSize, true, clWhite});
        body.Columns.assign(2, TableLineRecord{});
        return recordOf(body, 50, 20);
    };
    ObjectRecord farLeft = recordOf(LabelRecord{});
    farLeft.Header.Left = 1e9L;
    ObjectRecord negativePen = recordOf(RectRecord{}, 10, 10);
    negativePen.Header.Pen.WidthMM = -1;
    BarcodeRecord barcode;
    barcode.Font.Size = 0;
    const auto sheetOf = [](int across, int down) {
        SheetHeaderRecord sheet = twoByEightSheet();
        sheet.Sheet.LabelRows = across;
        sheet.Sheet.LabelCols = down;
        return sheet;
    };

    const qsizetype first = designOf({}).size();  // where the first record's tag goes
    const QString badLabelCount = QStringLiteral(
        "라벨 용지 ''의 라벨 수가 잘못되었습니다 (가로 %1개, 세로 %2개). 가로와 세로 라벨 수는 1 이상, 한 장의 라벨 "
        "수는 500개 이하여야 합니다");

    struct Case {
        const char* name;
        QByteArray bytes;
        QString told;  // the whole message
    };
    const Case cases[] = {
        {"negative object width", designOf({recordOf(LabelRecord{}, -50)}),
         refused(objectAt("문자열", first) + "너비 -50 mm: 크기가 될 수 없습니다")},
        {"negative object height", designOf({recordOf(EllipseRecord{}, 10, -0.5L)}),
         refused(objectAt("원", first) + "높이 -0.5 mm: 크기가 될 수 없습니다")},
        {"negative pen width", designOf({negativePen}),
         refused(objectAt("사각형", first) + "선 굵기 -1 mm: 크기가 될 수 없습니다")},
        {"zero font size", designOf({withFont(0)}),
         refused(objectAt("문자열", first) + "글꼴 크기 0포인트: 크기가 될 수 없습니다")},
        {"zero barcode font size", designOf({recordOf(barcode, 40, 15)}),
         refused(objectAt("바코드", first) + "글꼴 크기 0포인트: 크기가 될 수 없습니다")},
        {"negative fixed table row", designOf({table(2, -50)}),
         refused(objectAt("표", first) + "고정 표 줄 크기 -50 mm: 크기가 될 수 없습니다")},
        {"table of 100,000 rows", designOf({table(100000, 1)}),
         refused(objectAt("표", first) + "표 100000행 2열: 행과 열은 0에서 1000 사이여야 합니다")},
        {"length beyond any sheet", designOf({farLeft}),
         refused(objectAt("문자열", first) + "왼쪽 1000000000 mm: 100000 mm를 넘습니다")},
        // One flipped byte in a count: 5,046,280 labels on the sheet.
        {"sheet of five million labels", designOf({}, {}, sheetOf(2, 2523140)),
         unreadable(badLabelCount.arg(2).arg(2523140))},
        {"sheet of 501 labels", designOf({}, {}, sheetOf(3, 167)), unreadable(badLabelCount.arg(3).arg(167))},
        {"labels under a millimetre", designOf({}, {}, sheetOf(300, 1)),
         refused("용지 정보: 라벨 0.7 x 297 mm: 1 mm보다 작습니다")},
        {"margins wider than the sheet",
         [&] {
             SheetHeaderRecord sheet = twoByEightSheet();
             sheet.Sheet.LeftMargin = 300;
             return designOf({}, {}, sheet);
         }(),
         refused("용지 정보: 라벨 -45 x 37.125 mm: 1 mm보다 작습니다")},
    };
    for (const Case& c : cases) {
        auto d = canvas();
        messages.clear();
        EXPECT_FALSE(loadDesign(*d, c.bytes)) << c.name;
        expectUntouched(*d, c.name);
        EXPECT_EQ(messages, QStringList{c.told}) << c.name;
        expectKorean(messages.value(0), c.name);
    }
}

// What the program stores stays readable: level and upright lines have no
// height or width, an object never sized on the canvas is saved without a
// size, a pen may be 0 wide, the table dialog offers fixed lines of 0 mm,
// and a sheet may hold 500 labels.
TEST_F(HostileFilesTest, SizesTheOriginalStoresAreAccepted)
{
    ObjectRecord thinPen = recordOf(RectRecord{}, 10, 10);
    thinPen.Header.Pen.WidthMM = 0;
    TableRecord table;
    table.Rows = {{true, 0, true, clWhite}, {false, 0, true, clWhite}};
    table.Columns = {{true, 20, true, clWhite}};
    SheetHeaderRecord fullSheet = twoByEightSheet();
    fullSheet.Sheet.LabelRows = 20;
    fullSheet.Sheet.LabelCols = 25;
    const std::pair<const char*, QByteArray> cases[] = {
        {"level line", designOf({recordOf(LineRecord{}, 40, 0)})},
        {"upright line", designOf({recordOf(LineRecord{}, 0, 40)})},
        {"text never sized", designOf({recordOf(LabelRecord{}, 0, 0)})},
        {"pen of no width", designOf({thinPen})},
        {"fixed row of 0 mm", designOf({recordOf(table, 40, 20)})},
        {"sheet of 500 labels", designOf({recordOf(LabelRecord{}, 5, 5)}, {}, fullSheet)},
    };
    for (const auto& [name, bytes] : cases) {
        auto d = canvas();
        messages.clear();
        EXPECT_TRUE(loadDesign(*d, bytes)) << name << ": " << messages.join('\n').toStdString();
        EXPECT_EQ(d->GetObjectCount(), 1) << name;
    }
}

// Objects a file may hold at any size open and lay one sheet of sixteen
// labels onto a page in time linear in the file, with memory bounded.
TEST_F(HostileFilesTest, ExtremeObjectsOpenAndLayOntoAPage)
{
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    const auto numbers = [](std::int64_t first, std::int64_t step) {
        QStringList texts;
        for (int i = 0; i < 16; ++i)
            texts << QString::number(first + i * step);
        return texts;
    };

    WordArtRecord arc;
    arc.WordartType = 1;
    arc.Text = QString(100000, u'가');
    arc.Font.Size = 12;
    DataRecord field;
    field.DataField = QString(200000, u'필');
    field.Text.WordWrap = true;
    QByteArray pens;
    for (int i = 0; i < 70000; ++i)
        pens += metafileRecord(0x02FA, QByteArray::fromHex("00000a000000ff000000"));  // CREATEPENINDIRECT
    pens += metafileRecord(0x012D, QByteArray::fromHex("0000")) +                      // SELECTOBJECT 0
            metafileRecord(0x0213, QByteArray::fromHex("e803d007"));                   // LINETO
    PictureRecord manyPens{.Kind = 3, .SizingMode = 2, .Data = windowsMetafile(pens, 0xFFFF)};
    const QByteArray longText = QByteArray(30000, 'W');
    // In a font whose face names no family.
    QByteArray texts = metafileRecord(0x02FB, QByteArray::fromHex("d8ff00000000000090010000008100000000") +
                                                  QByteArray(",").leftJustified(32, '\0')) +
                       metafileRecord(0x012D, QByteArray::fromHex("0000"));
    for (int i = 0; i < 20; ++i)
        texts += metafileRecord(0x0521, QByteArray::fromHex("3075") + longText + QByteArray::fromHex("64006400"));  // TEXTOUT
    PictureRecord longTexts{.Kind = 3, .SizingMode = 2, .Data = windowsMetafile(texts, 1)};
    Barcode2DRecord dataMatrix;
    dataMatrix.Symbology = 2;
    dataMatrix.Code = QStringLiteral("QUILL-2024-0001");
    dataMatrix.Encoding = 5;
    dataMatrix.PixelsDot = top;
    dataMatrix.Margin = top;
    Barcode2DRecord pdf417;
    pdf417.Code = QStringLiteral("QUILL");
    pdf417.PDFColumns = 30;
    pdf417.BarWidthPixels = top;
    pdf417.BarHeightPixels = top;
    Barcode2DRecord maxiCode;
    maxiCode.Symbology = 3;
    maxiCode.Code = QStringLiteral("QUILL");
    maxiCode.MaxiMode = 4;
    maxiCode.MaxiResolution = top;

    LabelRecord noFamily;
    noFamily.Caption = QStringLiteral("가나다");
    noFamily.Text.Font.Name = QStringLiteral(" , ");

    struct Case {
        const char* name;
        ObjectRecord record;
        QStringList printed;  // the texts on the page, when they are known
    };
    const Case cases[] = {
        // The counter goes on past the stored range rather than wrapping.
        {"serial text at the top of the range", serialText(QStringLiteral("{SERIALNO}"), top, 1), numbers(top, 1)},
        {"serial text counting down from the bottom", serialText(QStringLiteral("{SERIALNO}"), bottom, -1),
         numbers(bottom, -1)},
        {"serial text of the largest step", serialText(QStringLiteral("{SERIALNO}"), top, top), numbers(top, top)},
        {"template of 50,000 serial numbers", serialText(QStringLiteral("{SERIALNO}").repeated(50000), 1, 1),
         [] {
             QStringList texts;
             for (int n = 1; n <= 16; ++n)
                 texts << QString::number(n).repeated(50000);
             return texts;
         }()},
        {"text in a font that names no family", recordOf(noFamily), QStringList(16, QStringLiteral("가나다"))},
        {"arc word art of 100,000 characters", recordOf(arc, 30, 30), {}},
        {"merge field of a 200,000-character name", recordOf(field, 60, 20), {}},
        {"metafile of 70,000 pens", recordOf(manyPens, 40, 20), {}},
        {"metafile of long texts", recordOf(longTexts, 40, 20), {}},
        {"Data Matrix of the largest dots and margin", recordOf(dataMatrix, 14, 14), {}},
        {"PDF417 of the largest bars", recordOf(pdf417, 40, 15), {}},
        {"MaxiCode of the largest resolution", recordOf(maxiCode, 28, 27), {}},
    };
    for (const Case& c : cases) {
        auto d = canvas();
        messages.clear();
        ASSERT_TRUE(loadDesign(*d, designOf({c.record}))) << c.name << ": " << messages.join('\n').toStdString();
        const QStringList printed = laidOntoAPage(*d);
        if (!c.printed.isEmpty()) {
            EXPECT_EQ(printed, c.printed) << c.name;
        }
        expectWritesStably(*d, c.name);
    }
}

}  // namespace
