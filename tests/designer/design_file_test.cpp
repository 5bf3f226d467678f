/*
 * Checks that design files saved by TmcDesigner open as they were, and that failed or refused
 * loads and saves leave everything untouched: byte-identical round trips, the fixed header, group
 * ids renumbered on load, damaged and newer files, per-label files opened as one design, and saves
 * that fail part way. The DesignFileTest fixture gives `designer` a sheet, landscape and
 * linked-data settings, and gives `other` a second designer that reads what the first wrote. A
 * MessageHooks presenter records every message and answers questions from `answer`. SaveKinds
 * gathers every kind of file a save writes, each with a way to fill, save and read back, so the
 * failure tests can run each kind in a child process. Clipboard and object-stream tests at the end
 * cover copy, paste, cut and group records that cannot be consistent.
 */
#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/write_failures.h"

#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "designer/stored_object.h"
#include "platform/binary_writer.h"
#include "drawing/mc_label.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fills nearly every sheet field, including fractional long double margins and ClipAdjustX. The
// round trip then shows that each value survives the file, and ProtectCode and ClipAdjustX are
// read back by name.
TmcSheetInfo sheet()
{
    TmcSheetInfo info;
    info.LabelName = QStringLiteral("QS-2010");
    info.LabelDescription = QStringLiteral("둥근 라벨");
    info.LabelGubun = QStringLiteral("Labels");
    info.SheetCode = QStringLiteral("A4");
    info.SheetWidth = 210;
    info.SheetHeight = 297;
    info.RoundWidth = 4;
    info.RoundHeight = 3;
    info.LabelRows = 2;
    info.LabelCols = 5;
    info.LeftMargin = 7;
    info.TopMargin = 13.5L;
    info.RightMargin = 7;
    info.BottomMargin = 13.5L;
    info.DistRows = 4;
    info.HoleStyle = hsEllipse;
    info.HoleLeft = 6;
    info.HoleTop = 23;
    info.HoleWidth = 8;
    info.HoleHeight = 8;
    info.ClipAdjustX = 0.5L;
    info.ProtectCode = QStringLiteral("ABCDEFGHIJ");
    return info;
}

// A text of `count` characters: a design holding one of 10,000 is 10.5 KB,
// one of 20,000 lies past 16 KB, the write buffer a save once flushed only
// at its end.
QString longText(int count)
{
    QString text;
    text.reserve(count);
    // Cycles through the 26 lowercase letters: i = 27 gives 'b'.
    for (int i = 0; i < count; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

QStringList entriesOf(const QString& folder)
{
    // Hidden and System entries are listed, so a leftover temporary file starting with a dot is
    // counted. NoDotAndDotDot keeps out . and .., and sorting by name lets two listings compare
    // equal.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray fileBytesAt(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads as empty bytes, so a missing file never equals saved
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString captionsOf(const TmcDesign& design)
{
    QStringList captions;
    // Every object is cast as a TMCLabel. A reference dynamic_cast on any other kind throws
    // std::bad_cast.
    for (const auto& object : design.Objects)
        captions << dynamic_cast<const TMCLabel&>(*object).Caption();
    return captions.join(u'|');
}

// A per-label file as QuillNotes opens it: every used label position's
// texts, "position:text" each; "unreadable" when it does not open.
QString positionTextsOf(const QString& fileName)
{
    // Each call gets its own temporary store, so the positions' files it writes never mix with
    // those of the designer under test.
    QTemporaryDir store;
    TmcDesigner reader;
    reader.TempFolder = store.path();
    // Forcing PerLabel makes the reader keep the label positions apart, rather than folding them
    // into one design as the single-design test does.
    reader.Design().ForcedMode = TDocumentMode::PerLabel;
    if (!reader.LoadDesignFile(fileName))
        return QStringLiteral("unreadable");
    QStringList texts;
    // Position 0 is included and the bound is inclusive. HasContent skips unused positions, so two
    // used labels give a result such as "1:x|2:y".
    for (int position = 0; position <= MostLabelsOnASheet; ++position) {
        if (reader.Design().HasContent(position))
            texts << QString::number(position) + u':' + captionsOf(*reader.LoadLabelObjects(position, false));
    }
    return texts.join(u'|');
}

class DesignFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each message the designer shows becomes one "caption|text" entry, so tests can count
        // messages and search their text.
        presenter.Told = [this](const QString& caption, const QString& text) { messages << caption + u'|' + text; };
        // Questions are answered from `answer`, which the newer-file test sets to decline first
        // and then to accept.
        presenter.Asked = [this](const QString&) { return answer; };
        // SetSheet also takes the landscape flag 1 and the maker, type and product names that the
        // round-trip test reads back after reopening.
        designer.Design().SheetInfo = sheet();
        designer.Design().SetSheet(sheet(), 1, QStringLiteral("퀼"), QStringLiteral("주소용"), QStringLiteral("QS-2010"));
        designer.Sheet().SetVisible(true);
        designer.SetLandscape(1);
        // These linked-data settings are stored in the file and each is read back. LinkedDataFile
        // is left empty and is expected to stay empty.
        designer.Design().LinkedDataKind = QStringLiteral("DM_ADDRESS");
        designer.Design().LinkedIndexFields = QStringLiteral("이름");
        designer.Design().LinkedFilterMode = 2;
        designer.Design().LinkedGroupNo = 7;
    }

    TMCLabel& addLabel(const QString& caption, long double left)
    {
        auto& label = dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
        label.SetCaption(caption);
        // Every label shares top 5, width 31 and height 3.5 mm. Only the left edge differs, so
        // captions and left edges tell labels apart.
        label.SetObjectBounds(left, 5, 31, 3.5L);
        return label;
    }

    // A kind this program cannot draw yet, placed as a file would bring it.
    TMCGraphic& addStored(const ObjectBody& body, long double left)
    {
        // ObjectFromRecord builds the object from a header and body the way a loaded file would,
        // instead of through CreateObject.
        ObjectHeader header;
        header.Left = left;
        header.Top = 20;
        header.Width = 30;
        header.Height = 20;
        ObjectRecord record{header, body};
        return designer.AttachObject(ObjectFromRecord(designer, record));
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Unlike fileBytesAt, the result of open is not checked, so a missing file reads as empty
    // bytes.
    QByteArray fileBytes(const QString& name) const
    {
        QFile file(path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // RecordOf turns each object into its stored record form. Comparing two lists of records
    // therefore compares every stored field, not only what the getters expose.
    static std::vector<ObjectRecord> records(const TmcDesigner& d)
    {
        std::vector<ObjectRecord> result;
        for (int i = 0; i < d.GetObjectCount(); ++i)
            result.push_back(RecordOf(d.Object(i)));
        return result;
    }

    QTemporaryDir folder;
    TmcDesigner designer;
    TmcDesigner other;
    MessageHooks presenter;
    QStringList messages;
    bool answer = true;
};

TEST_F(DesignFileTest, SavedDesignsOpenAsTheyWereAndSaveBackByteForByte)
{
    // Builds four objects of different kinds: a large-font Korean label, a memo, a barcode record
    // and a clip-art picture.
    addLabel(QStringLiteral("한글 라벨"), 3).SetFontSize(200);
    designer.AttachObject(designer.CreateObject(otMemo)).SetObjectBounds(40, 10, 30, 20);
    addStored(BarcodeRecord{}, 5);
    PictureRecord picture;
    picture.Kind = 5;
    picture.ClipArt = true;
    // The picture's data is carried through the file as opaque bytes.
    picture.Data = QByteArray("GIF89a-not-decoded");
    addStored(picture, 8);
    // Locked and Reserved must survive too, and records() compares them along with everything
    // else.
    designer.Object(2).Locked = true;
    designer.Object(1).Reserved = 12345;

    ASSERT_TRUE(designer.SaveDesignFile(path("a.dgn")));
    EXPECT_FALSE(designer.Modified());
    // On failure, the collected messages are printed to show why the load failed.
    ASSERT_TRUE(other.LoadDesignFile(path("a.dgn"))) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages.isEmpty());

    // The loaded objects must match the saved ones field for field and in the same order.
    EXPECT_EQ(records(other), records(designer));
    EXPECT_EQ(other.Object(0).ObjectType(), otLabel);
    EXPECT_EQ(dynamic_cast<TMCLabel&>(other.Object(0)).Font().Size, 200);
    // The picture with ClipArt set reloads with the clip-art display name.
    EXPECT_EQ(other.Object(3).DisplayName(), QStringLiteral("클립아트"));
    EXPECT_EQ(other.Landscape(), 1);
    EXPECT_EQ(other.Sheet().LabelWidthMM(), designer.Sheet().LabelWidthMM());
    EXPECT_EQ(other.Sheet().MakerName, QStringLiteral("퀼"));
    EXPECT_EQ(other.Design().SheetInfo.ProtectCode, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(other.Design().SheetInfo.ClipAdjustX, 0.5L);
    EXPECT_EQ(other.Design().LinkedDataKind, QStringLiteral("DM_ADDRESS"));
    EXPECT_EQ(other.Design().LinkedIndexFields, QStringLiteral("이름"));
    EXPECT_EQ(other.Design().LinkedGroupNo, 7);
    EXPECT_TRUE(other.Design().LinkedDataFile.isEmpty()) << "no data set open: the data file is not stored";
    EXPECT_FALSE(other.Modified());

    ASSERT_TRUE(other.SaveDesignFile(path("b.dgn")));
    // A file saved from the loaded design equals the first file byte for byte, so the load and the
    // save add nothing and lose nothing.
    EXPECT_EQ(fileBytes("b.dgn"), fileBytes("a.dgn"));
}

TEST_F(DesignFileTest, TheFileStartsWithItsSignatureVersionAndMode)
{
    ASSERT_TRUE(designer.SaveDesignFile(path("empty.dgn")));
    const QByteArray bytes = fileBytes("empty.dgn");
    // The first 48 bytes are a 32-character text, 14 spaces and CR LF: 32 + 14 + 2 = 48.
    EXPECT_EQ(bytes.left(48), QByteArray("Kestrin Quill Mark 6 Design File") + QByteArray(14, ' ') + "\r\n");
    // These are the three bytes after the signature. Later tests edit offset 48 as the version and
    // offset 50 as the document mode.
    EXPECT_EQ(bytes.mid(48, 3).toHex(), QByteArray("dc0001"));
    EXPECT_EQ(bytes.right(2).toHex(), QByteArray("dc00")) << "an empty object stream ends the file";
}

TEST_F(DesignFileTest, GroupsComeBackWithFreshIds)
{
    TMCLabel& a = addLabel(QStringLiteral("a"), 1);
    TMCLabel& b = addLabel(QStringLiteral("b"), 40);
    addLabel(QStringLiteral("c"), 80);
    // GroupCounter is raised before use, so the new group takes an id that has not been given out
    // yet.
    auto& group = designer.Groups().Register(std::make_unique<TGroupInfo>(++designer.Design().GroupCounter));
    group.AddMember(a);
    group.AddMember(b);
    ASSERT_TRUE(designer.SaveDesignFile(path("g.dgn")));

    // Reset so that the id of the loaded group comes from `other`'s own counter rather than
    // straight from the file.
    other.Design().GroupCounter = 0;
    ASSERT_TRUE(other.LoadDesignFile(path("g.dgn")));
    ASSERT_EQ(other.Groups().Count(), 1);
    const TGroupInfo& loaded = other.Groups().Item(0);
    // Members come last to first.
    EXPECT_EQ(loaded.GetMembers(), (std::vector<TMCGraphic*>{&other.Object(1), &other.Object(0)}));
    EXPECT_EQ(other.Object(0).GroupId(), loaded.Id);
    // The third label was never added to the group, so its group id stays 0.
    EXPECT_EQ(other.Object(2).GroupId(), 0);

    // Clicking a member selects the whole group.
    other.SelectObject(other.Object(1));
    // A single selection entry stands for the whole group through its Group pointer, not for the
    // clicked object alone.
    ASSERT_EQ(other.Selection().size(), 1u);
    EXPECT_EQ(other.Selection()[0].Group, &loaded);
}

TEST_F(DesignFileTest, AFileThatCannotBeReadLeavesTheDesignAlone)
{
    addLabel(QStringLiteral("good"), 1);
    ASSERT_TRUE(designer.SaveDesignFile(path("good.dgn")));
    const QByteArray good = fileBytes("good.dgn");

    // `other` holds a visible sheet, landscape 0, one memo and the modified flag. Each bad file
    // must leave every one of these as it was.
    other.Design().SheetInfo = sheet();
    other.Sheet().SetVisible(true);
    other.SetLandscape(0);
    auto& mine = other.AttachObject(other.CreateObject(otMemo));
    other.SetModified(true);

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    QByteArray badKind = good;
    badKind[badKind.size() - 1] = 0;  // cut into the last record
    // The empty file and the non-design text fail at the signature. The two cut files pass the
    // signature and fail while reading. Each case expects exactly one message containing its text.
    const Case cases[] = {
        {"not a design", QByteArray("hello world, this is no design file at all......"), "Kestrin 디자인 파일이 아닙니다."},
        {"cut in the header", good.left(120), "읽을 수 없습니다"},
        {"cut in the objects", good.left(good.size() - 7), "읽을 수 없습니다"},
        {"empty", QByteArray(), "Kestrin 디자인 파일이 아닙니다."},
    };
    for (const auto& c : cases) {
        messages.clear();
        QFile file(path("bad.dgn"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(other.LoadDesignFile(path("bad.dgn"))) << c.name;
        ASSERT_EQ(messages.size(), 1) << c.name;
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.message))) << messages[0].toStdString();
        // After every case the same memo is still at index 0, so a failed load has not cleared or
        // replaced the canvas.
        EXPECT_EQ(other.GetObjectCount(), 1) << c.name;
        EXPECT_EQ(&other.Object(0), &mine);
        EXPECT_TRUE(other.Modified()) << c.name;
        EXPECT_TRUE(other.Sheet().Visible());
    }
}

TEST_F(DesignFileTest, SignatureIsCheckedWithoutCaseAndNewerFilesAsk)
{
    ASSERT_TRUE(designer.SaveDesignFile(path("x.dgn")));
    QByteArray bytes = fileBytes("x.dgn");
    // Lowercases the first seven letters of the signature, which the load must still accept.
    bytes.replace(0, 7, "kestrin");
    bytes[48] = char(0xDD);  // version 221
    QFile file(path("newer.dgn"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    auto& mine = other.AttachObject(other.CreateObject(otMemo));
    // Declining the question about the newer version fails the load and keeps `mine`. Accepting
    // loads the saved empty design, so the object count drops to 0.
    answer = false;
    EXPECT_FALSE(other.LoadDesignFile(path("newer.dgn")));
    EXPECT_EQ(&other.Object(0), &mine) << "declining keeps the design on the canvas";
    answer = true;
    EXPECT_TRUE(other.LoadDesignFile(path("newer.dgn")));
    EXPECT_EQ(other.GetObjectCount(), 0);
}

// A per-label file opened as one design: the common objects and those of
// the first used label position, nothing else.
TEST_F(DesignFileTest, PerLabelFilesOpenAsTheirCommonAndFirstUsedPosition)
{
    // The saved empty design supplies the header, and the per-label blocks are appended after it.
    ASSERT_TRUE(designer.SaveDesignFile(path("base.dgn")));
    QByteArray bytes = fileBytes("base.dgn");
    bytes[50] = 2;  // document mode: one design per label position

    // Each block is a position number, the byte length of the object stream, and then the stream,
    // written with BinaryWriter. Each stream holds one label with the given caption.
    auto block = [&](std::int32_t position, const QString& caption) {
        TmcDesigner source;
        auto& label = dynamic_cast<TMCLabel&>(source.AttachObject(source.CreateObject(otLabel)));
        label.SetCaption(caption);
        QByteArray stream;
        QBuffer buffer(&stream);
        buffer.open(QIODevice::WriteOnly);
        source.WriteAllObjects(buffer);
        QByteArray framed;
        QBuffer out(&framed);
        out.open(QIODevice::WriteOnly);
        platform::BinaryWriter writer(out);
        writer.writeInt32(position);
        writer.writeInt32(static_cast<std::int32_t>(stream.size()));
        writer.writeBytes(stream);
        return framed;
    };
    // Position 999 lies outside the sheet, 0 holds the common objects, and 3 and 5 are label
    // positions. Only 0 and 3, the first used position, should load.
    bytes += block(999, QStringLiteral("outside")) + block(0, QStringLiteral("common")) +
             block(3, QStringLiteral("three")) + block(5, QStringLiteral("five"));
    QFile file(path("labels.dgm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // SingleDesign folds the per-label file into one design on the canvas.
    other.Design().ForcedMode = TDocumentMode::SingleDesign;
    ASSERT_TRUE(other.LoadDesignFile(path("labels.dgm"))) << messages.join('\n').toStdString();
    EXPECT_EQ(other.Design().DocumentMode, TDocumentMode::SingleDesign);
    ASSERT_EQ(other.GetObjectCount(), 2);
    EXPECT_EQ(dynamic_cast<TMCLabel&>(other.Object(0)).Caption(), QStringLiteral("common"));
    // The layer ids keep the two apart: 1 for the common objects and 10001 for position 3's
    // objects.
    EXPECT_EQ(other.Object(0).LayerId, 1);
    EXPECT_EQ(dynamic_cast<TMCLabel&>(other.Object(1)).Caption(), QStringLiteral("three"));
    EXPECT_EQ(other.Object(1).LayerId, 10001);

    ASSERT_TRUE(other.SaveDesignFile(path("one.dgn")));
    EXPECT_EQ(fileBytes("one.dgn")[50], 1) << "saved again as one design";
}

TEST_F(DesignFileTest, SavingWhereNoFileCanBeMadeThrowsAndKeepsTheDesignModified)
{
    addLabel(QStringLiteral("x"), 1);
    designer.SetModified(true);
    // The folder does not exist, so the save throws DesignFileError instead of returning false,
    // and Modified stays true.
    EXPECT_THROW(designer.SaveDesignFile(path("no/such/folder/x.dgn")), DesignFileError);
    EXPECT_TRUE(designer.Modified());
}

// A save never removes or changes a file beside the file it saves: users
// name their copies "x.dgn.MyCopy" or "x.dgn.BackUp", and such a file holds
// a design as the saved one does. A new file left by a program killed at
// the rename is whole, and is left too. So for every file a save writes:
// designs, templates, per-label and clip files, and the label positions'
// files of a per-label design, stored from the canvas, copied from another
// position or written as a per-label file opens.
TEST_F(DesignFileTest, ASaveLeavesEveryFileBesideIt)
{
    // Selected so that the clip-file save has something to write.
    TMCLabel& label = addLabel(QStringLiteral("하나"), 1);
    designer.SelectObject(label);
    QTemporaryDir labelStore;
    TmcDesigner perLabel;
    perLabel.TempFolder = labelStore.path();
    // A per-label designer with its own store. LabelFileName gives the path of each position's
    // file in that store.
    perLabel.Design().DocumentMode = TDocumentMode::PerLabel;
    perLabel.Design().SheetInfo = sheet();
    perLabel.AttachObject(perLabel.CreateObject(otLabel));
    QTemporaryDir openerStore;
    TmcDesigner opener;
    opener.TempFolder = openerStore.path();
    // Loading otherFile through `opener` writes that design's positions' files into openerStore.
    opener.Design().ForcedMode = TDocumentMode::PerLabel;
    // Another design, as a user's own file of the same kind; opened, it
    // fills the positions' files of a store of its own.
    QTemporaryDir others;
    const QString otherFile = others.filePath(QStringLiteral("other.dgm"));
    ASSERT_TRUE(perLabel.SaveDesignFile(otherFile));
    QFile otherRead(otherFile);
    ASSERT_TRUE(otherRead.open(QIODevice::ReadOnly));
    const QByteArray otherDesign = otherRead.readAll();
    // Each kind names the file to watch and the save that writes it. The save runs twice: once to
    // make the earlier file, and again after the leftovers are placed beside it.
    const struct {
        const char* name;
        std::function<QString()> file;
        std::function<void(const QString&)> save;
    } kinds[] = {
        {"design.dgn", [&] { return path("design.dgn"); },
         [&](const QString& file) { EXPECT_TRUE(designer.SaveDesignFile(file)); }},
        {"template.dgt", [&] { return path("template.dgt"); },
         [&](const QString& file) { EXPECT_TRUE(designer.SaveDesignFile(file)); }},
        {"labels.dgm", [&] { return path("labels.dgm"); },
         [&](const QString& file) { EXPECT_TRUE(perLabel.SaveDesignFile(file)); }},
        {"selection.clp", [&] { return path("selection.clp"); },
         [&](const QString& file) { designer.SaveClipFile(file); }},
        {"label 1 stored", [&] { return perLabel.LabelFileName(1); }, [&](const QString&) { perLabel.StoreCurrentLabel(); }},
        {"label 1 copied onto label 2", [&] { return perLabel.LabelFileName(2); },
         [&](const QString&) {
             perLabel.StoreCurrentLabel();
             perLabel.CopyLabelPosition(1, 2, 1);
         }},
        {"label 1 of a per-label file opened", [&] { return opener.LabelFileName(1); },
         [&](const QString&) { EXPECT_TRUE(opener.LoadDesignFile(otherFile)); }},
    };
    // EarlierSave leftovers hold the first save's bytes, and OtherContent leftovers hold another
    // design. Folder and Link make a directory and a symbolic link to the saved file under those
    // names.
    enum class Beside { EarlierSave, OtherContent, Folder, Link };
    const struct {
        const char* name;  // after the saved file's name, unless it starts with '/' (then in its folder)
        Beside kind;
    } beside[] = {
        {".MyCopy", Beside::EarlierSave},  {".OldVer", Beside::EarlierSave},
        {".BackUp", Beside::EarlierSave},  {".GrpOld", Beside::OtherContent},
        {".QsVfLe", Beside::EarlierSave},  {".backup", Beside::EarlierSave},
        {".AbCdEf", Beside::OtherContent}, {".FoLdEr", Beside::Folder},
        {".LiNkEd", Beside::Link},         {"/other.dgn.QsVfLe", Beside::EarlierSave},
    };
    // For ".../x.dgn", ".BackUp" gives ".../x.dgn.BackUp", while "/other.dgn.QsVfLe" gives that
    // name inside x.dgn's folder.
    const auto besidePath = [&](const QString& file, const char* name) {
        return name[0] == '/' ? QFileInfo(file).absolutePath() + QString::fromLatin1(name) : file + QString::fromLatin1(name);
    };
    const auto bytesAt = [](const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString file = kind.file();
        const QString where = QFileInfo(file).absolutePath();
        kind.save(file);
        const QByteArray earlier = bytesAt(file);
        // An empty first save would let the later byte comparisons pass without saying anything.
        ASSERT_FALSE(earlier.isEmpty());
        for (const auto& b : beside) {
            const QString leftover = besidePath(file, b.name);
            if (b.kind == Beside::Folder) {
                ASSERT_TRUE(QDir().mkpath(leftover));
            } else if (b.kind == Beside::Link) {
                ASSERT_TRUE(QFile::link(file, leftover));
            } else {
                QFile out(leftover);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(b.kind == Beside::EarlierSave ? earlier : otherDesign);
            }
        }
        // Taken after the leftovers are placed. An equal listing after the second save means the
        // save neither removed an entry nor left a temporary file.
        const QStringList before = entriesOf(where);
        kind.save(file);
        EXPECT_EQ(entriesOf(where), before) << "nothing gone, nothing left";
        for (const auto& b : beside) {
            const QString leftover = besidePath(file, b.name);
            if (b.kind == Beside::Folder) {
                EXPECT_TRUE(QFileInfo(leftover).isDir()) << b.name;
            } else if (b.kind == Beside::Link) {
                EXPECT_EQ(QFileInfo(leftover).symLinkTarget(), QFileInfo(file).absoluteFilePath()) << b.name;
            } else {
                EXPECT_EQ(bytesAt(leftover), b.kind == Beside::EarlierSave ? earlier : otherDesign) << b.name;
            }
        }
        // The second save writes the same design, so its bytes match the first save's bytes.
        EXPECT_EQ(bytesAt(file), earlier) << "the save itself is whole";
        // Clean up for the next kind.
        for (const QString& entry : entriesOf(where)) {
            const QString at = where + u'/' + entry;
            // A link to a folder is removed as a file, so removeRecursively never follows it into
            // its target.
            if (QFileInfo(at).isDir() && !QFileInfo(at).isSymLink())
                QDir(at).removeRecursively();
            else
                QFile::remove(at);
        }
    }
}

// The kinds of file a designer saves, each with a text of the caller's
// choosing: a design, a template and a clip file of one text, and per-label
// files whose shown label holds the text or shares it with label 2.
class SaveKinds {
public:
    // Designer is the designer whose Modified flag SaveInChild reports after the save.
    struct Kind {
        const char* Name;
        TmcDesigner* Designer;
        // The text the next save carries.
        std::function<void(const QString& text)> Fill;
        // Saves; throws DesignFileError when the file was not saved.
        std::function<void(const QString& file)> Save;
        // The texts the program reads from the file.
        std::function<QString(const QString& file)> Read;
    };

    explicit SaveKinds(TmcDesigner& designer) : designer_(designer)
    {
        // one_ and two_ are per-label designers, each with its own store folder, a visible sheet
        // and one label to carry text.
        for (TmcDesigner* perLabel : {&one_, &two_}) {
            perLabel->TempFolder = (perLabel == &one_ ? storeOne_ : storeTwo_).path();
            perLabel->Design().DocumentMode = TDocumentMode::PerLabel;
            perLabel->Design().SheetInfo = sheet();
            perLabel->Sheet().SetVisible(true);
            perLabel->AttachObject(perLabel->CreateObject(otLabel));
        }
        // The clip file holds the selection, so this label is cleared to be the only selected
        // object.
        auto* label = dynamic_cast<TMCLabel*>(&designer_.AttachObject(designer_.CreateObject(otLabel)));
        designer_.ClearSelection();
        designer_.SelectObject(*label);
        // Reads a design or template with a fresh designer, and reports "unreadable" when the load
        // fails.
        const auto oneDesign = [](const QString& file) {
            TmcDesigner reader;
            return reader.LoadDesignFile(file) ? captionsOf(reader.Design()) : QStringLiteral("unreadable");
        };
        const auto fillOneDesign = [label](const QString& text) { label->SetCaption(text); };
        kinds_ = {
            {"design.dgn", &designer_, fillOneDesign, [this](const QString& file) { designer_.SaveDesignFile(file); },
             oneDesign},
            {"template.dgt", &designer_, fillOneDesign, [this](const QString& file) { designer_.SaveDesignFile(file); },
             oneDesign},
            {"selection.clp", &designer_, fillOneDesign, [this](const QString& file) { designer_.SaveClipFile(file); },
             [](const QString& file) {
                 TmcDesigner reader;
                 return reader.LoadClipFile(file, false) ? captionsOf(reader.Design()) : QStringLiteral("unreadable");
             }},
            {"labels.dgm", &one_, [this](const QString& text) { caption(one_, text); },
             [this](const QString& file) { one_.SaveDesignFile(file); }, positionTextsOf},
            {"two labels.dgm", &two_,
             [this](const QString& text) {
                 // Label 2 is stored as a visit leaves it; label 1 is shown.
                 two_.StoreCurrentLabel();
                 two_.Design().CurrentLabel = 2;
                 two_.LoadCurrentLabel(true, false);
                 // A position visited for the first time may hold no object, so a label is added
                 // to take the caption.
                 if (two_.GetObjectCount() == 0)
                     two_.AttachObject(two_.CreateObject(otLabel));
                 // Label 2 takes the second half and label 1 the first: 20,000 characters leave
                 // 10,000 on each label.
                 caption(two_, text.mid(text.size() / 2));
                 two_.StoreCurrentLabel();
                 two_.Design().CurrentLabel = 1;
                 two_.LoadCurrentLabel(true, false);
                 caption(two_, text.left(text.size() / 2));
             },
             [this](const QString& file) { two_.SaveDesignFile(file); }, positionTextsOf},
        };
    }

    // An unknown name records a test failure and falls back to the first kind, so the caller still
    // gets a valid reference.
    const Kind& Named(const char* name) const
    {
        for (const Kind& kind : kinds_) {
            if (qstrcmp(kind.Name, name) == 0)
                return kind;
        }
        ADD_FAILURE() << "no kind " << name;
        return kinds_.front();
    }
    // Lets a plain user write the positions' files.
    void OpenStoresToAll()
    {
        for (const QTemporaryDir* store : {&storeOne_, &storeTwo_}) {
            // Widens permissions on both store folders and every file in them, so that in the
            // read-only test only the design's folder refuses writes.
            QFile::setPermissions(store->path(), QFileDevice::Permissions(0x7777));
            for (const QString& name : entriesOf(store->path()))
                QFile::setPermissions(store->filePath(name), QFileDevice::Permissions(0x6666));
        }
    }

private:
    static void caption(TmcDesigner& designer, const QString& text)
    {
        // Object 0 of a per-label designer here is its one label.
        dynamic_cast<TMCLabel&>(designer.Object(0)).SetCaption(text);
    }

    TmcDesigner& designer_;
    QTemporaryDir storeOne_, storeTwo_;
    TmcDesigner one_, two_;
    std::vector<Kind> kinds_;
};

// What a save in a child process said, and whether the design it saved
// was still modified afterwards.
QString SaveInChild(const SaveKinds::Kind& kind, const QString& file)
{
    // Starts as "saved" and gets the error text if the save throws. The Modified state is then
    // appended, giving one text the parent compares whole, e.g. "saved\n(not modified)".
    QString said = QStringLiteral("saved");
    try {
        kind.Save(file);
    } catch (const DesignFileError& error) {
        said = QString::fromStdString(error.what());
    }
    return said + (kind.Designer->Modified() ? QStringLiteral("\n(modified)") : QStringLiteral("\n(not modified)"));
}

// A save that does not fit, past a file-size limit as on a full disk, leaves
// every kind of file as it was: byte for byte, opened by the program's own
// reader, alone in its folder, and the positions' files of a per-label
// design with nothing beside them. The user is told the file and why, in
// Korean, and the design stays modified. The contents lie either side of
// 16 KB; a per-label file fails at its shown label's file when that does
// not fit, else at the file itself.
TEST_F(DesignFileTest, ASaveThatDoesNotFitLeavesTheFileAsItWas)
{
    SaveKinds kinds(designer);
    const struct {
        const char* kind;
        int characters;
        qint64 limit;
        // Each limit lies below the size of the file its text makes. 10,000 characters make about
        // 10.5 KB against 8,192 bytes, 20,000 characters pass 16,384, and 0 stops the first write.
        // Two labels hold half the text each, so their label files fit under the nonzero limits,
        // and only the 0 row fails at the shown label.
        bool failsAtLabel;  // at the shown label's file in the store
    } rows[] = {
        {"design.dgn", 10'000, 8'192, false},     {"design.dgn", 20'000, 16'384, false},
        {"design.dgn", 20'000, 0, false},         {"template.dgt", 10'000, 8'192, false},
        {"template.dgt", 20'000, 16'384, false},  {"template.dgt", 20'000, 0, false},
        {"selection.clp", 10'000, 8'192, false},  {"selection.clp", 20'000, 16'384, false},
        {"selection.clp", 20'000, 0, false},      {"labels.dgm", 10'000, 8'192, true},
        {"labels.dgm", 20'000, 16'384, true},     {"labels.dgm", 20'000, 0, true},
        {"two labels.dgm", 10'000, 8'192, false}, {"two labels.dgm", 20'000, 16'384, false},
        {"two labels.dgm", 20'000, 0, true},
    };
    const QString oldText = QStringLiteral("옛 내용을 담은 글");
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind << ", " << row.characters << " characters, limit " << row.limit);
        const SaveKinds::Kind& kind = kinds.Named(row.kind);
        QTemporaryDir rowFolder;
        const QString name = QString::fromUtf8(row.kind);
        const QString file = rowFolder.filePath(name);
        // The old text is saved first, so there is a file that the failing save must leave intact.
        kind.Fill(oldText);
        ASSERT_NO_THROW(kind.Save(file));
        const QByteArray before = fileBytesAt(file);
        const QString readBefore = kind.Read(file);
        ASSERT_NE(readBefore, QStringLiteral("unreadable"));
        // Only the first three characters are looked for, since the two-label kind splits the text
        // and label 1 holds just its first half.
        ASSERT_TRUE(readBefore.contains(oldText.left(3)));
        kind.Fill(longText(row.characters));
        // Set here so the test can see the flag survive the failed save.
        kind.Designer->SetModified(true);
        const QString store = kind.Designer->TempFolder;
        // Kinds with no store folder (design, template and clip file) skip the store checks.
        const QStringList storeBefore = store.isEmpty() ? QStringList() : entriesOf(store);
        const QByteArray shownBefore = store.isEmpty() ? QByteArray() : fileBytesAt(kind.Designer->LabelFileName(1));

        // The save runs in a child process under the file-size limit, with no folder made
        // read-only. The child's text and whether it finished come back in ChildResult.
        const ChildResult result =
            RunInChild({.FileSize = row.limit, .ReadOnlyFolder = {}}, [&] { return SaveInChild(kind, file); });

        ASSERT_TRUE(result.Finished);
        const QString reason = QStringLiteral("파일 크기 제한을 넘었습니다.");
        // A failure at the label names the saved file, then a line about writing the label's
        // content to a temporary file, then the label's file with the size reason. Otherwise the
        // message names only the saved file and the reason.
        const QString expected =
            row.failsAtLabel
                ? QStringLiteral("'%1' 파일을 저장하지 못했습니다.\n라벨의 내용을 임시 파일에 쓰지 못했습니다.\n"
                                 "'%2' 파일을 저장하지 못했습니다. %3")
                      .arg(file, kind.Designer->LabelFileName(1), reason)
                : QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(file, reason);
        EXPECT_EQ(result.Text, expected + QStringLiteral("\n(modified)"));
        EXPECT_EQ(fileBytesAt(file), before);
        EXPECT_EQ(kind.Read(file), readBefore);
        // Only the saved file remains in its folder, so no temporary file is left behind.
        EXPECT_EQ(entriesOf(rowFolder.path()), QStringList{name});
        if (!store.isEmpty()) {
            EXPECT_EQ(entriesOf(store), storeBefore);
        }
        if (row.failsAtLabel) {
            EXPECT_EQ(fileBytesAt(kind.Designer->LabelFileName(1)), shownBefore) << "the label's file as it was";
        }
    }
}

// In a folder the user may not write to, every kind of save fails the
// same way: the file as it was, nothing beside it, the reason named.
TEST_F(DesignFileTest, ASaveToAReadOnlyFolderLeavesTheFileAsItWas)
{
    SaveKinds kinds(designer);
    const QString oldText = QStringLiteral("옛 내용을 담은 글");
    for (const char* name : {"design.dgn", "template.dgt", "selection.clp", "labels.dgm", "two labels.dgm"}) {
        for (const int characters : {10'000, 20'000}) {
            SCOPED_TRACE(testing::Message() << name << ", " << characters << " characters");
            const SaveKinds::Kind& kind = kinds.Named(name);
            QTemporaryDir rowFolder;
            const QString file = rowFolder.filePath(QString::fromUtf8(name));
            kind.Fill(oldText);
            ASSERT_NO_THROW(kind.Save(file));
            const QByteArray before = fileBytesAt(file);
            const QString readBefore = kind.Read(file);
            kind.Fill(longText(characters));
            kind.Designer->SetModified(true);
            // Only the design's folder is closed to the user.
            kinds.OpenStoresToAll();

            // FileSize -1 sets no size limit here. Only the row's folder is read-only.
            const ChildResult result = RunInChild({.FileSize = -1, .ReadOnlyFolder = rowFolder.path()},
                                                  [&] { return SaveInChild(kind, file); });

            ASSERT_TRUE(result.Finished);
            // Every kind and size gives the same message: the file's name and a missing write
            // permission.
            EXPECT_EQ(result.Text,
                      QStringLiteral("'%1' 파일을 저장하지 못했습니다. 쓰기 권한이 없습니다.\n(modified)").arg(file));
            EXPECT_EQ(fileBytesAt(file), before);
            EXPECT_EQ(kind.Read(file), readBefore);
            EXPECT_EQ(entriesOf(rowFolder.path()), QStringList{QString::fromUtf8(name)});
        }
    }
}

TEST_F(DesignFileTest, CopyAndPasteThroughTheInMemoryClipboard)
{
    // Starts with a placeholder, so a write that should not happen shows as a changed buffer.
    QByteArray clipboard("untouched");
    designer.ClipboardStream = &clipboard;
    int clipboardChanges = 0;
    QObject::connect(&designer, &TmcDesigner::ChangeClipboard, [&] { ++clipboardChanges; });

    designer.CopyToClipboard();  // nothing selected
    EXPECT_EQ(clipboard, QByteArray("untouched"));
    EXPECT_EQ(clipboardChanges, 0);

    TMCLabel& a = addLabel(QStringLiteral("가"), 1);
    TMCLabel& b = addLabel(QStringLiteral("나"), 40);
    auto& group = designer.Groups().Register(std::make_unique<TGroupInfo>(++designer.Design().GroupCounter));
    group.AddMember(a);
    group.AddMember(b);
    // Selecting `a` selects its whole group, so the copy takes both labels and their group.
    designer.SelectObject(a);
    designer.CopyToClipboard();
    EXPECT_EQ(clipboardChanges, 1);

    // Pasting appends two objects and registers a second group for them.
    designer.PasteFromClipboard(true);
    ASSERT_EQ(designer.GetObjectCount(), 4);
    ASSERT_EQ(designer.Groups().Count(), 2);
    const TGroupInfo& pasted = designer.Groups().Item(1);
    EXPECT_NE(pasted.Id, group.Id) << "pasted groups get new ids";
    // The pasted members are listed last to first, as loaded members are.
    EXPECT_EQ(pasted.GetMembers(), (std::vector<TMCGraphic*>{&designer.Object(3), &designer.Object(2)}));
    EXPECT_EQ(designer.Object(2).LeftMM(), 1) << "pasted objects keep their positions";
    ASSERT_EQ(designer.Selection().size(), 1u);
    EXPECT_EQ(designer.Selection()[0].Group, &pasted);
    EXPECT_TRUE(designer.Modified());

    // The pasted group is still selected, so the cut removes its two objects and its group and
    // writes the clipboard a second time.
    designer.CutToClipboard();
    EXPECT_EQ(designer.GetObjectCount(), 2);
    EXPECT_EQ(designer.Groups().Count(), 1);
    EXPECT_EQ(clipboardChanges, 2);
}

TEST_F(DesignFileTest, ClipFilesHoldTheSelection)
{
    addLabel(QStringLiteral("하나"), 1);
    TMCLabel& two = addLabel(QStringLiteral("둘"), 40);
    // Only the second label is selected, so the clip file holds one object.
    designer.SelectObject(two);
    designer.SaveClipFile(path("x.clp"));

    ASSERT_TRUE(other.LoadClipFile(path("x.clp"), true));
    ASSERT_EQ(other.GetObjectCount(), 1);
    EXPECT_EQ(dynamic_cast<TMCLabel&>(other.Object(0)).Caption(), QStringLiteral("둘"));
    // Objects loaded from a clip file go onto the design's LoadLayer.
    EXPECT_EQ(other.Object(0).LayerId, other.Design().LoadLayer);

    QFile broken(path("broken.clp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Keeps only the first 20 bytes, so the clip file is cut short.
    broken.write(fileBytes("x.clp").left(20));
    broken.close();
    EXPECT_FALSE(other.LoadClipFile(path("broken.clp"), true));
    EXPECT_EQ(other.GetObjectCount(), 1) << "a broken clip file adds nothing";
}

// Streams are checked as a whole before anything is added.
TEST_F(DesignFileTest, GroupRecordsThatCannotBeRightAreRefused)
{
    // Every case shares one prefix and differs only in the group data that follows it.
    auto streamWith = [](const QByteArray& groupHex) {
        return QByteArray::fromHex("dc00") + QByteArray::fromHex("13") + QByteArray::fromHex(groupHex);
    };
    struct Case {
        const char* name;
        QByteArray stream;
    };
    const Case cases[] = {
        {"parent never given", streamWith("01000000" "0100000009000000")},
        {"self parent", streamWith("01000000" "0100000001000000")},
        {"cycle", streamWith("02000000" "0100000002000000" "0200000001000000")},
        {"repeated id", streamWith("02000000" "0100000000000000" "0100000000000000")},
        {"huge count", streamWith("ffffff7f")},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.stream;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // `other` starts with no groups. A count of 0 after each throw shows that no group from
        // the refused stream was kept.
        EXPECT_THROW(other.ReadObjects(buffer, false), platform::StreamReadError) << c.name;
        EXPECT_EQ(other.Groups().Count(), 0) << c.name;
    }
}

TEST_F(DesignFileTest, AGroupIdNoRecordClaimsIsDropped)
{
    TMCLabel& a = addLabel(QStringLiteral("a"), 1);
    a.SetGroupId(42);  // as a damaged file might leave it
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    // The stray id is written with no group record to claim it.
    designer.WriteAllObjects(out);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    ASSERT_TRUE(other.ReadObjects(in, false));
    // On reading, the unclaimed id is dropped to 0 rather than kept or used to make a group.
    EXPECT_EQ(other.Object(0).GroupId(), 0);
}

}  // namespace
