#pragma once

#include <QString>

// Compacting a data file: SQLite writes a compacted copy (VACUUM INTO) into
// the temporary folder, which is then copied in chunks beside the data file
// and renamed over it once whole, so that the data file is never left
// incomplete.

// The chunk of the copy: a thousandth of the size, at least one byte.
qint64 CompactionChunkSize(qint64 size);
// The whole percentage of the size written, computed in 64 bits.
int CompactionPercent(qint64 written, qint64 size);

// Where the copy has got; Copied may throw to stop it.
class CompactionProgress {
public:
    virtual ~CompactionProgress() = default;
    virtual void Start(qint64 size, qint64 chunk) = 0;
    virtual void Copied(qint64 written, qint64 size) = 0;
};

enum class CompactionResult {
    Done,
    NotCompacted,  // not a SQLite data file, in use, or the copy could not be made or opened
    CopyFailed     // the copy back failed; the data file is as it was
};

// Compacts the file. `inUseFile` is the data file the program has open,
// which is refused; `temporaryFolder` receives the compacted copy.
CompactionResult CompactDataFile(const QString& fileName, const QString& inUseFile, const QString& temporaryFolder,
                                 CompactionProgress& progress);
