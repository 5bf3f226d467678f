// Compacting data files: the chunked copy, the file replaced only when the
// copy is whole, and the files that are refused.

#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "mergedata/compact_db_window.h"
#include "platform/modal_dialog.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {

QByteArray fileHash(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

TEST(CompactionChunks, AreAThousandthOfTheSize)
{
    struct Case {
        qint64 size;
        qint64 chunk;
    };
    const Case cases[] = {{150000, 150}, {999, 1}, {1000, 1}, {1, 1}, {0, 1}, {5'000'000'000LL, 5'000'000}};
    for (const Case& c : cases)
        EXPECT_EQ(CompactionChunkSize(c.size), c.chunk) << c.size;
}

TEST(CompactionChunks, PercentagesRiseTo100InWholeNumbers)
{
    struct Case {
        qint64 written;
        qint64 size;
        int percent;
    };
    const Case cases[] = {{150, 150000, 0},      {1500, 150000, 1},    {149850, 150000, 99}, {150000, 150000, 100},
                          {4'000'000'000LL, 5'000'000'000LL, 80}, {0, 0, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(CompactionPercent(c.written, c.size), c.percent) << c.written << "/" << c.size;
}

// Records what the copy showed, and may stop it.
struct RecordingProgress : CompactionProgress {
    void Start(qint64 size, qint64 chunk) override { starts.push_back({size, chunk}); }
    void Copied(qint64 written, qint64 size) override
    {
        percents.append(CompactionPercent(written, size));
        if (failAt > 0 && written >= failAt)
            throw std::runtime_error("disk full");
    }
    std::vector<std::pair<qint64, qint64>> starts;
    QList<int> percents;
    qint64 failAt = 0;
};

class Compaction : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("empty.mdb")), data()));
        QStringList statements = {QStringLiteral("CREATE TABLE 구성원 (이름 TEXT)")};
        for (int i = 0; i < 400; ++i)
            statements << QStringLiteral("INSERT INTO 구성원 VALUES ('%1')").arg(QString(200, QChar(u'가' + i % 50)));
        statements << QStringLiteral("DELETE FROM 구성원 WHERE rowid % 2 = 0");
        execOn(data(), statements);
        ASSERT_TRUE(temporary.isValid());
    }
    QString data() const { return path(QStringLiteral("data.mdb")); }
    QStringList names() const { return firstColumn(data(), QStringLiteral("SELECT 이름 FROM 구성원 ORDER BY rowid")); }

    QTemporaryDir temporary;
};

TEST_F(Compaction, CompactedFileKeepsItsRowsAndShrinks)
{
    const QStringList before = names();
    const qint64 sizeBefore = QFileInfo(data()).size();
    RecordingProgress progress;
    EXPECT_EQ(CompactDataFile(data(), {}, temporary.path(), progress), CompactionResult::Done);
    EXPECT_EQ(names(), before);
    const qint64 size = QFileInfo(data()).size();
    EXPECT_LT(size, sizeBefore);
    ASSERT_EQ(progress.starts.size(), 1u);
    EXPECT_EQ(progress.starts[0], std::make_pair(size, CompactionChunkSize(size)));
    EXPECT_EQ(progress.percents.last(), 100);
    EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
    EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << "the compacted copy is removed";
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("Kestrin.mdb"), QStringLiteral("data.mdb"),
                                            QStringLiteral("empty.mdb")}));
}

TEST_F(Compaction, RefusedOrFailedCompactionLeavesTheFileAsItWas)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/conversion/people.xls"), path(QStringLiteral("book.mdb"))));
    struct Case {
        QString file;
        QString inUse;
        qint64 failAt;
        CompactionResult result;
    };
    const Case cases[] = {
        {data(), data(), 0, CompactionResult::NotCompacted},
        {path(QStringLiteral("book.mdb")), {}, 0, CompactionResult::NotCompacted},
        {data(), {}, 1000, CompactionResult::CopyFailed},
    };
    for (const Case& c : cases) {
        const QByteArray before = fileHash(c.file);
        RecordingProgress progress;
        progress.failAt = c.failAt;
        EXPECT_EQ(CompactDataFile(c.file, c.inUse, temporary.path(), progress), c.result) << c.file.toStdString();
        EXPECT_EQ(fileHash(c.file), before) << c.file.toStdString();
    }
    EXPECT_EQ(folderEntries().size(), 4) << folderEntries().join(u' ').toStdString();
}

TEST_F(Compaction, WindowShowsTheCopyAndClosesItself)
{
    ScriptedMessages messages;
    ScriptedModals modals;
    QString shownProgress;
    QList<bool> bars;  // whether the bar was full at the end
    modals.Scripts[QStringLiteral("TfmCompactDB")] = [&](QDialog& dialog) {
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible()) << "no closing while the job runs";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
        auto& window = static_cast<TfmCompactDB&>(dialog);
        shownProgress = window.lbFileName->text() + u' ' + window.lbProgress->text();
        bars.append(window.pbCompact->value() == window.pbCompact->maximum());
    };
    TfmCompactDB window;
    window.FileName = data();
    window.TemporaryFolder = temporary.path();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("자료파일 복구 및 압축 중..."));
    RunModal(window);
    EXPECT_EQ(shownProgress, QStringLiteral("data.mdb 100%"));
    EXPECT_EQ(bars, QList<bool>{true});
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("데이터 베이스 압축을 성공적으로 수행했습니다")});

    TfmCompactDB inUse;
    inUse.FileName = data();
    inUse.InUseFileName = data();
    RunModal(inUse);
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("데이터 베이스 압축 도중 에러가 발생했습니다."));
    EXPECT_EQ(bars, QList<bool>({true, false}));
}

}  // namespace
