#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

class QImage;

namespace platform {

// A file written whole or not at all. What is written goes to a new file
// without a name in the file's folder (through a link, the folder of the
// file it points to); Commit syncs it to disk and only then gives it the
// file's name, replacing the file in one step. Every write is checked as it
// is made and again at the sync and the close, so a full disk, a quota or a
// file-size limit fails the Commit and leaves the file as it was. A program
// killed while writing leaves nothing: the new file has no name until it is
// whole. Nothing else in the folder is touched.
//
// A database that this program or another copy of it has open is never
// replaced (its holders would go on writing to the file they opened): the
// open fails and says so.
//
// The device is unbuffered, so a writer that ignores what write() returns
// (a PDF or image writer) still has every failure recorded for Commit.
class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(const QString& fileName);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Makes the new file; `mode` must be WriteOnly.
    bool open(OpenMode mode = WriteOnly) override;
    bool isSequential() const override { return true; }
    // Puts the new file in the file's place; false, with the file as it was,
    // when any write, the sync, the close or the naming failed.
    bool Commit();
    // Drops what was written; the file stays as it was.
    void Cancel();

    QString FileName() const { return fileName_; }
    // The first failure's errno (0 when none).
    int Error() const { return error_; }
    // What the user is told: the file and, in Korean, why it was not saved.
    QString ErrorText() const;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool fail(int error);
    // Gives the new file the file's name, replacing the file.
    void putInPlace();

    QString fileName_;
    QString target_;
    // The new file's name where the file system cannot make a file without
    // one; empty otherwise.
    QString namedNewFile_;
    int descriptor_ = -1;
    int error_ = 0;
    // The file may be written, but its folder takes no new file.
    bool folderRefused_ = false;
};

// Writes `bytes` as the whole of `fileName` through an AtomicFile. Empty
// when done, else the AtomicFile's ErrorText.
QString WriteWholeFile(const QString& fileName, QByteArrayView bytes);

// `image` encoded as `format` ("BMP", "PNG", ...; the file name's suffix
// when null) and written as WriteWholeFile writes it. Empty when done, else
// the AtomicFile's ErrorText, or why the image could not be encoded.
QString WriteWholeImage(const QString& fileName, const QImage& image, const char* format = nullptr);

// What the user is told when `fileName` was not saved: the file and, in
// Korean, `why`.
QString NotSavedText(const QString& fileName, const QString& why);

// Why a write failed, in Korean, for an errno value: a full disk, a quota
// and a file-size limit each named as such. ETXTBSY stands for a database
// in use (DatabaseHeld), which is never written over.
QString WriteFailureReason(int error);

// A write past the file-size limit fails with EFBIG instead of ending the
// program; every program calls this at its start.
void IgnoreFileSizeSignal();

}  // namespace platform
