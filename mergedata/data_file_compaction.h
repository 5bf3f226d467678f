#pragma once

#include <QString>

// Compacting a data file: SQLite writes a compacted copy (VACUUM INTO) into
// the temporary folder, which is then copied in chunks through an
// AtomicFile beside the data file and put in its place once whole and on the
// disk, so that the data file is never left incomplete: a full disk, a quota
// or a file-size limit leaves it as it was.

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
// which is refused; `temporaryFolder` receives the compacted copy. Unless
// Done, `reason` (when given) receives why, in Korean: the file refused, or
// the file that could not be written and why (a full disk named as such).
CompactionResult CompactDataFile(const QString& fileName, const QString& inUseFile, const QString& temporaryFolder,
                                 CompactionProgress& progress, QString* reason = nullptr);
