/*
 * Compacts a data file through the platform's database copy and reports the outcome as a
 * CompactionResult. A file not detected as SQLite is refused before any copy is made, with a
 * reason naming the file. When the copier knows the file's size, the chunk from
 * CompactionChunkSize goes both to the progress object and back to the copier, so that Copied
 * reports follow the chunks.
 */
#include "data_file_compaction.h"

#include "data_source.h"

#include "platform/database_copy.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// For example, a size of 2,500,000 gives 2,500; a size of 999 divides to 0 and is raised to 1.
qint64 CompactionChunkSize(qint64 size)
{
    return std::max<qint64>(1, size / 1000);
}

// An empty size counts as finished; the product is taken in qint64, so 30,000,000,000 of
// 60,000,000,000 gives 50.
int CompactionPercent(qint64 written, qint64 size)
{
    return size <= 0 ? 100 : int(written * 100 / size);
}

CompactionResult CompactDataFile(const QString& fileName, const QString& temporaryFolder, CompactionProgress& progress,
                                 QString* reason)
{
    if (DetectDatabaseFormat(fileName) != DatabaseFileFormat::Sqlite) {
        if (reason)
            *reason = QStringLiteral("'%1' 파일은 자료 파일이 아니거나 손상되었습니다.").arg(QFileInfo(fileName).fileName());
        return CompactionResult::NotCompacted;
    }
    platform::CompactionSteps steps;
    steps.CopyMade = [&progress](qint64 size) {
        const qint64 chunk = CompactionChunkSize(size);
        progress.Start(size, chunk);
        return chunk;
    };
    steps.Written = [&progress](qint64 written, qint64 size) { progress.Copied(written, size); };
    const QString copyName = QDir(temporaryFolder).filePath(QStringLiteral("RepairDB.$$$"));
    switch (platform::CompactDatabaseFile(fileName, copyName, steps, reason)) {
    case platform::CompactionFailure::None:
        return CompactionResult::Done;
    case platform::CompactionFailure::Copy:
        return CompactionResult::NotCompacted;
    // A failed copy back falls through to CopyFailed; Copy means no compacted copy was usable.
    case platform::CompactionFailure::CopyBack:
        break;
    }
    return CompactionResult::CopyFailed;
}
