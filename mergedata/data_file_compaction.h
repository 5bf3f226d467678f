#pragma once

#include <QString>

// Compacting a data file in place: SQLite writes a compacted copy into the
// temporary folder while the data file is locked against other writers,
// and the copy is written back over the data file in chunks through
// SQLite's own journal, so that whoever holds the file open (another copy
// of the program, another window) keeps working on it, and a full disk, a
// quota or a file-size limit leaves it as it was.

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

// Compacts the file; `temporaryFolder` receives the compacted copy. Unless
// Done, `reason` (when given) receives why, in Korean: the file refused, or
// the file that could not be written and why (a full disk named as such).
CompactionResult CompactDataFile(const QString& fileName, const QString& temporaryFolder, CompactionProgress& progress,
                                 QString* reason = nullptr);
