#include "app/main_document.h"
#include "app/sample_sheet.h"
#include "designer/mc_designer.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// QuillMark and the per-label files of QuillNotes: such a file opens as one
// design named beside it, and no save of QuillMark's ever writes over it.

namespace {

const QString kRefusal =
    QStringLiteral("' 파일에는 저장할 수 없습니다.\n라벨마다 디자인을 따로 담는 Quill Notes 의 디자인 파일이라, 여기서 "
                   "저장하면 다른 라벨의 디자인이 지워집니다.\n다른 이름으로 저장하세요.");

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PerLabelFileSaveTest : public testing::Test {
protected:
    PerLabelFileSaveTest()
    {
        document.DesignFolder = folder.path() + "/";
        designer.Design().ForcedMode = TDocumentMode::SingleDesign;  // as QuillMark's window sets it
    }

    // A per-label file as QuillNotes writes it: a common text string and one
    // on each of the labels 1, 2, 5, 6, 7 and 10.
    QString SavedPerLabelDesign(const QString& name)
    {
        QTemporaryDir store;
        TmcDesigner notes;
        notes.TempFolder = store.path();
        ApplySampleSheet(notes);
        notes.Design().DocumentMode = TDocumentMode::PerLabel;
        notes.Design().LoadLayer = 1;
        notes.AttachObject(notes.CreateObject(otLabel));
        notes.Design().LoadLayer = 10001;
        for (int position : {1, 2, 5, 6, 7, 10}) {
            notes.StoreCurrentLabel();
            notes.Design().CurrentLabel = position;
            notes.LoadCurrentLabel(true, true);
            notes.AttachObject(notes.CreateObject(otLabel));
        }
        const QString path = dir + name;
        EXPECT_TRUE(notes.SaveDesignFile(path));
        return path;
    }

    QString SavedOneDesign(const QString& name)
    {
        TmcDesigner other;
        ApplySampleSheet(other);
        other.AttachObject(other.CreateObject(otLabel));
        const QString path = dir + name;
        EXPECT_TRUE(other.SaveDesignFile(path));
        return path;
    }

    void Open(const QString& path)
    {
        document.OpenFromCommandLine = true;
        document.DesignFileName = path;
        document.FileOpen();
        document.OpenFromCommandLine = false;
    }

    // A rectangle drawn on the open design.
    void Draw()
    {
        designer.AttachObject(designer.CreateObject(otRect));
        designer.SetModified(true);
    }

    QStringList Designs() { return recent.List(QStringLiteral("DesignFiles"))->Items(); }
    // Both lists, as the recent-file submenu shows them.
    QStringList Listed() { return Designs() + recent.List(QStringLiteral("TemplateFiles"))->Items(); }

    QTemporaryDir folder;
    QString dir = folder.path() + "/";  // where the files of a case go
    TmcDesigner designer;
    RecentFiles recent{QuillMarkProfile().RecentSections};
    SampleSheetSelection sheets;
    DataLink link;
    MainDocument document{designer, QuillMarkProfile(), recent, sheets, link};
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
};

}  // namespace

// Opened by every way in, a per-label file shows its common objects and its
// first used label as one design named ".dgn" beside it, marked modified.
// The recent list names the file opened, which exists: closed unsaved, the
// design is reopened from the list, and nothing says it cannot be found.
TEST_F(PerLabelFileSaveTest, APerLabelFileOpensNamedAsOneDesignBesideIt)
{
    const QString dgm = SavedPerLabelDesign("sheet1.dgm");
    const QString dgn = folder.filePath("sheet1.dgn");
    const struct {
        const char* way;
        std::function<void()> open;
    } cases[] = {
        {"command line", [&] { Open(dgm); }},
        {"open dialog",
         [&] {
             dialogs.Answers = {dgm};
             document.FileOpen();
         }},
        {"recent list", [&] { document.MRUDesignClick(dgm); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        designer.SetModified(false);
        document.FileClose();
        recent.List(QStringLiteral("DesignFiles"))->Clear();
        recent.List(QStringLiteral("TemplateFiles"))->Clear();
        c.open();
        EXPECT_EQ(document.DesignFileName, dgn);
        EXPECT_EQ(document.Caption(), QStringLiteral("Kestrin Quill Mark 6 [sheet1.dgn]"));
        EXPECT_TRUE(designer.Modified());
        EXPECT_TRUE(document.ActionState().Save);
        EXPECT_EQ(designer.Design().DocumentMode, TDocumentMode::SingleDesign);
        ASSERT_EQ(designer.GetObjectCount(), 2) << "the common text and label 1's";
        EXPECT_EQ(designer.Object(0).LayerId, 1);
        EXPECT_EQ(designer.Object(1).LayerId, 10001);
        EXPECT_EQ(Listed(), QStringList{dgm});

        messages.Answers = {MessageAnswer::No};  // to the save question
        document.FileClose();
        ASSERT_TRUE(document.DesignFileName.isEmpty());
        ASSERT_FALSE(QFile::exists(dgn));
        ASSERT_EQ(Listed(), QStringList{dgm});
        document.MRUDesignClick(Listed().front());
        EXPECT_EQ(document.DesignFileName, dgn);
        EXPECT_EQ(designer.GetObjectCount(), 2);
        EXPECT_EQ(Listed(), QStringList{dgm});
        EXPECT_EQ(messages.Texts(), QStringList{"작업한 디자인을 저장 할까요?"});
        messages.Shown.clear();
    }
}

// However the user saves, the per-label file stays byte for byte; what was
// written is the one design, and the recent design list holds it and
// nothing that was never written. A later save goes straight to the same
// file.
TEST_F(PerLabelFileSaveTest, NoSaveWritesOverAPerLabelFile)
{
    struct Case {
        const char* name;
        const char* opened;       // the per-label file
        const char* besideFirst;  // a one-design file already of the new name, or none
        MessageAnswer answer;     // to the overwrite question, when asked
        std::vector<const char*> chosen;  // names given to the save dialog
        bool saveAs;                      // the save as command rather than save
        const char* asked;                // the overwrite question's file, or none
        std::vector<const char*> refused;  // files the save was refused for, in order
        const char* written;
        std::vector<const char*> listed;  // the recent design list afterwards
    };
    const Case cases[] = {
        {"save writes the one-design file beside it", "sheet1.dgm", nullptr, MessageAnswer::Yes, {}, false, nullptr,
         {}, "sheet1.dgn", {"sheet1.dgn"}},
        {"a one-design file of that name is asked about first", "sheet1.dgm", "sheet1.dgn", MessageAnswer::Yes, {},
         false, "sheet1.dgn", {}, "sheet1.dgn", {"sheet1.dgn"}},
        {"declining that question saves as another name", "sheet1.dgm", "sheet1.dgn", MessageAnswer::No,
         {"other.dgn"}, false, "sheet1.dgn", {}, "other.dgn", {"other.dgn"}},
        {"save as the per-label file is refused and asks again", "sheet1.dgm", nullptr, MessageAnswer::Yes,
         {"sheet1.dgm", "chosen.dgn"}, true, nullptr, {"sheet1.dgm"}, "chosen.dgn", {"chosen.dgn"}},
        {"save as a new .dgm name is refused too", "sheet1.dgm", nullptr, MessageAnswer::Yes, {"new.dgm", "new.dgn"},
         true, nullptr, {"new.dgm"}, "new.dgn", {"new.dgn"}},
        {"a per-label file named .dgn is saved under another name", "labels.dgn", nullptr, MessageAnswer::Yes,
         {"labels.dgn", "one.dgn"}, false, nullptr, {"labels.dgn", "labels.dgn"}, "one.dgn",
         {"one.dgn", "labels.dgn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir = folder.filePath(QString::fromLatin1(c.name)) + u'/';
        ASSERT_TRUE(QDir().mkpath(dir));
        recent.List(QStringLiteral("DesignFiles"))->Clear();
        const QString opened = SavedPerLabelDesign(QString::fromLatin1(c.opened));
        const QByteArray original = bytesOf(opened);
        QByteArray beside;
        if (c.besideFirst != nullptr)
            beside = bytesOf(SavedOneDesign(QString::fromLatin1(c.besideFirst)));
        designer.SetModified(false);
        Open(opened);
        Draw();
        messages.Shown.clear();
        messages.Answers = {c.answer};
        dialogs.Shown.clear();
        for (const char* name : c.chosen)
            dialogs.Answers.push_back(dir + QString::fromLatin1(name));

        ASSERT_TRUE(c.saveAs ? document.FileSaveAs() : document.FileSave());

        QStringList expected;
        if (c.asked != nullptr)
            expected << u'\'' + QString::fromLatin1(c.asked) + QStringLiteral("' 파일이 이미 존재합니다. 덮어쓰시겠습니까?");
        for (const char* name : c.refused)
            expected << u'\'' + QString::fromLatin1(name) + kRefusal;
        EXPECT_EQ(messages.Texts(), expected);
        EXPECT_EQ(dialogs.Shown.size(), c.chosen.size());
        EXPECT_EQ(bytesOf(opened), original) << "the per-label file stays as it was";
        const QString written = dir + QString::fromLatin1(c.written);
        EXPECT_EQ(document.DesignFileName, written);
        EXPECT_FALSE(designer.Modified());
        TmcDesigner reread;
        ASSERT_TRUE(reread.LoadDesignFile(written));
        EXPECT_EQ(reread.Design().DocumentMode, TDocumentMode::SingleDesign);
        EXPECT_EQ(reread.GetObjectCount(), 3) << "the common text, label 1's and the rectangle";
        if (c.besideFirst != nullptr && QString::fromLatin1(c.written) != QString::fromLatin1(c.besideFirst)) {
            EXPECT_EQ(bytesOf(dir + QString::fromLatin1(c.besideFirst)), beside);
        }
        QStringList listed;
        for (const char* name : c.listed)
            listed << dir + QString::fromLatin1(name);
        EXPECT_EQ(Designs(), listed);

        messages.Shown.clear();
        Draw();
        ASSERT_TRUE(document.FileSave());
        EXPECT_TRUE(messages.Shown.empty()) << "a later save asks nothing";
        EXPECT_EQ(dialogs.Shown.size(), c.chosen.size());
        EXPECT_EQ(bytesOf(opened), original);
    }
}
