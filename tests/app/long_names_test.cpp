// Every kind of file the programs write saves under any name the file system
// takes (up to 255 bytes), and saves again over itself; a data file, which
// SQLite keeps a journal beside under its name and "-journal", takes names
// that leave room for that journal and refuses longer ones in Korean.

#include "tests/support/scripted_messages.h"

#include "app/sample_sheet.h"
#include "designer/mc_designer.h"
#include "mergedata/data_module.h"
#include "mergedata/report_template.h"
#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A name of exactly `bytes` bytes: Korean syllables (three bytes each),
// Latin letters for the rest, then the extension.
QString nameOfBytes(qsizetype bytes, const QString& extension)
{
    const qsizetype stem = bytes - 1 - extension.size();
    QString name(stem / 3, QChar(u'가'));
    name += QString(stem % 3, u'a');
    return name + u'.' + extension;
}

// Records the boxes the data module would show.
struct RecordedErrors : MessageSink {
    void Error(const QString& text) override { errors << text; }
    void Warning(const QString&) override {}
    bool Question(const QString&) override { return false; }
    QStringList errors;
};

TEST(LongNames, EveryKindOfFileSavesUnderAnyNameTheFileSystemTakes)
{
    ScriptedMessages messages;
    QTemporaryDir folder;
    TmcDesigner designer;
    designer.TempFolder = folder.path();
    ApplySampleSheet(designer);
    designer.AttachObject(designer.CreateObject(otLabel));
    QImage maze(40, 30, QImage::Format_RGB32);
    maze.fill(Qt::white);

    // Each writer saves the file and answers whether it did.
    struct Kind {
        QString extension;
        std::function<bool(const QString&)> save;
    };
    const Kind kinds[] = {
        {QStringLiteral("dgn"), [&](const QString& name) { return designer.SaveDesignFile(name); }},
        {QStringLiteral("dgt"), [&](const QString& name) { return designer.SaveDesignFile(name); }},
        {QStringLiteral("clp"),
         [&](const QString& name) {
             designer.Design().SaveClipFile(name, {});
             return true;
         }},
        {QStringLiteral("dgp"),
         [&](const QString& name) { return SaveReportTemplate(name, TmcPreviewInfo{}, TmcReportColumns{}).isEmpty(); }},
        {QStringLiteral("bmp"), [&](const QString& name) { return platform::WriteWholeImage(name, maze, "BMP").isEmpty(); }},
    };
    for (const Kind& kind : kinds) {
        for (const qsizetype bytes : {249, 250, 252, 255}) {
            SCOPED_TRACE(testing::Message() << kind.extension.toStdString() << ", " << bytes << " bytes");
            const QString name = nameOfBytes(bytes, kind.extension);
            ASSERT_EQ(QFile::encodeName(name).size(), bytes);
            QTemporaryDir target;
            const QString path = target.filePath(name);
            EXPECT_TRUE(kind.save(path));
            EXPECT_TRUE(kind.save(path)) << "saved again over itself";
            EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
            EXPECT_GT(QFileInfo(path).size(), 0);
        }
    }
    EXPECT_TRUE(messages.Shown.empty());

    // Data files: a name that leaves room for the journal is made and made
    // again; a longer one is refused, and nothing is written.
    QTemporaryDir base;
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_BIN_DIR "/empty.mdb"), base.filePath(QStringLiteral("empty.mdb"))));
    TfmDM module(base.path() + u'/');
    auto sink = std::make_unique<RecordedErrors>();
    RecordedErrors& recorded = *sink;
    module.SetMessageSink(std::move(sink));
    for (const qsizetype bytes : {246, 247, 248, 255}) {
        SCOPED_TRACE(testing::Message() << "mdb, " << bytes << " bytes");
        QTemporaryDir target;
        const QString path = target.filePath(nameOfBytes(bytes, QStringLiteral("mdb")));
        recorded.errors.clear();
        const bool fits = bytes <= 247;
        EXPECT_EQ(module.CreateEmptyDataFile(path), fits);
        EXPECT_EQ(module.CreateEmptyDataFile(path), fits);
        EXPECT_EQ(QFileInfo::exists(path), fits);
        if (fits) {
            EXPECT_TRUE(module.OpenDataConnection(TfmDM::connData1, path));
            module.ExecuteSql(TfmDM::connData1, QStringLiteral("CREATE TABLE 구분 (구분 VARCHAR(30))"));
            module.CloseDataConnection(TfmDM::connData1);
            EXPECT_TRUE(recorded.errors.isEmpty());
        } else {
            ASSERT_EQ(recorded.errors.size(), 2);
            EXPECT_TRUE(recorded.errors[0].contains(QStringLiteral("자료파일의 이름은 247바이트까지입니다.")))
                << recorded.errors[0].toStdString();
        }
    }
}

}  // namespace
