#include "app/main_document.h"
#include "app/sample_sheet.h"
#include "designer/mc_designer.h"
#include "drawing/mc_label.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The per-label edition's document: QuillMark's one-design files open
// renamed, other kinds stay out of the recent lists, and no data link is
// followed.

namespace {

class PerLabelDocumentTest : public testing::Test {
protected:
    PerLabelDocumentTest()
    {
        document.DesignFolder = folder.path() + "/";
        designer.Design().ForcedMode = TDocumentMode::PerLabel;
    }
    // A one-design file with `count` text strings, as QuillMark writes it.
    QString SavedDesign(const QString& name, int count)
    {
        TmcDesigner other;
        ApplySampleSheet(other);
        for (int i = 0; i < count; ++i)
            other.AttachObject(other.CreateObject(otLabel));
        const QString path = folder.filePath(name);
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
    QStringList List(const char* section) { return recent.List(QString::fromLatin1(section))->Items(); }

    QTemporaryDir folder;
    TmcDesigner designer;
    RecentFiles recent{QuillNotesProfile().RecentSections};
    SampleSheetSelection sheets;
    DataLink link;
    MainDocument document{designer, QuillNotesProfile(), recent, sheets, link};
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PerLabelDocumentTest, OneDesignFileOpensRenamedAndModified)
{
    const QString dgn = SavedDesign("foo.dgn", 2);
    const QByteArray before = [&] {
        QFile file(dgn);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    Open(dgn);
    EXPECT_EQ(document.DesignFileName, folder.filePath("foo.dgm"));
    EXPECT_TRUE(designer.Modified());
    EXPECT_EQ(designer.Design().DocumentMode, TDocumentMode::PerLabel);
    EXPECT_EQ(document.Caption(), QStringLiteral("Kestrin Quill Notes [foo.dgm]"));
    EXPECT_EQ(List("DesignFiles"), QStringList{dgn}) << "the file opened, not the name no save has written";
    QFile file(dgn);
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), before);
}

// The first save of a renamed design asks before it replaces an unrelated
// file of the new name; No goes to the save dialog.
TEST_F(PerLabelDocumentTest, FirstSaveAsksBeforeReplacingAnotherFile)
{
    Open(SavedDesign("foo.dgn", 1));
    QFile other(folder.filePath("foo.dgm"));
    other.open(QIODevice::WriteOnly);
    other.write("unrelated");
    other.close();
    messages.Answers = {MessageAnswer::No};
    EXPECT_FALSE(document.FileSave());
    EXPECT_EQ(messages.Texts().value(0), QStringLiteral("'foo.dgm' 파일이 이미 존재합니다. 덮어쓰시겠습니까?"));
    EXPECT_EQ(dialogs.Shown, QStringList{"sdDesign"});
    EXPECT_EQ(dialogs.Specs.front().DefaultSuffix, QStringLiteral("dgm"));
    QFile kept(folder.filePath("foo.dgm"));
    kept.open(QIODevice::ReadOnly);
    EXPECT_EQ(kept.readAll(), "unrelated");
}

TEST_F(PerLabelDocumentTest, RecentListsByTheLastThreeCharacters)
{
    const struct {
        const char* Name;
        const char* Section;  // nullptr: neither list
    } cases[] = {
        {"a.dgn", "DesignFiles"},
        {"b.dgt", "TemplateFiles"},
        {"x.abc", nullptr},
    };
    for (const auto& c : cases) {
        Open(SavedDesign(QString::fromLatin1(c.Name), 1));
        EXPECT_EQ(List("DesignFiles").size() + List("TemplateFiles").size(), c.Section ? 1 : 0) << c.Name;
        if (c.Section) {
            EXPECT_EQ(List(c.Section).size(), 1) << c.Name;
        }
        recent.List(QStringLiteral("DesignFiles"))->Clear();
        recent.List(QStringLiteral("TemplateFiles"))->Clear();
    }
    // "x.abc" opened under its own name.
    EXPECT_EQ(document.DesignFileName, folder.filePath("x.abc"));
}

// Dropped on the canvas, the edition's own designs open as the other
// design kinds do; what is no design or picture is passed over.
TEST_F(PerLabelDocumentTest, DroppedDesignsOpen)
{
    const struct {
        const char* Name;
        const char* Shown;  // the design's name afterwards
    } cases[] = {
        {"a.dgm", "a.dgm"},
        {"b.dgn", "b.dgm"},
        {"c.dgt", "c.dgt"},
        {"d.abc", "c.dgt"},
    };
    for (const auto& c : cases) {
        const QString path = SavedDesign(QString::fromLatin1(c.Name), 1);
        designer.SetModified(false);
        document.DesignerDropFiles(path);
        EXPECT_EQ(document.DesignFileName, folder.filePath(QString::fromLatin1(c.Shown))) << c.Name;
    }
}

// A design that names a data file says once that the edition has no data
// functions, and nothing is connected.
TEST_F(PerLabelDocumentTest, DataLinkIsOnlyNoticed)
{
    bool reconnected = false;
    document.ReconnectData = [&](const QString&, const QString&, int, bool) { reconnected = true; };
    designer.Design().LinkedDataKind = QStringLiteral("DM_ADDRESS");
    designer.Design().LinkedDataFile = folder.filePath("주소록.mdb");
    designer.Design().LinkedGroupNo = 3;
    document.DesignerAfterLoadFromFile();
    EXPECT_EQ(messages.Texts(), QStringList{"Quill Notes 에서는 자료관리기능을 지원하지 않습니다."});
    EXPECT_FALSE(reconnected);
    EXPECT_TRUE(dialogs.Shown.isEmpty());
    // The window's link, which saving stores, stays empty.
    EXPECT_TRUE(link.DataFileName.isEmpty());
    EXPECT_TRUE(link.DataKind.isEmpty());
    EXPECT_FALSE(designer.Modified());
}
