#pragma once

#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

struct PrintQueueState;
class QTemporaryFile;
class QWidget;

namespace platform {
class AtomicFile;
}

// What a finished job tells the user: the status line's text, and the
// queue and job number when it went to a print queue.
struct PrintReport {
    QString Status;
    QString Queue;
    int JobId = 0;
};

// Where the pages of one print job go, chosen before the job starts. A
// PDF goes to a file the user picks; a printer's job goes to its queue.
// Either way the job printer's PDF goes, as it is written, into an
// AtomicFile: beside the PDF file, or as the queue's temporary file. Every
// write is checked there, so only a job written whole takes the PDF file's
// place or is handed over: a cancelled job, or one that did not fit on the
// disk or under the file-size limit, leaves the old file as it was, sends
// nothing, and is not called printed.
class PrintOutput {
public:
    // Sets up the job's printer (its orientation, its title) before the
    // user is asked anything, and says whether the job can be printed on
    // it: false ends the job there, after telling the user why.
    using JobPreparation = std::function<bool(QPrinter& job)>;

    // Asks where the job goes for `printer`: the save dialog for a PDF,
    // proposing `proposedPdf` (and whether to replace a file of that name),
    // the queue's state for a printer. Nothing when the user cancelled,
    // when the queue refuses jobs or the file cannot be made (an error box
    // has said why), or when `prepare` refused the job; `failed`, when
    // given, tells these last apart from a cancel.
    static std::unique_ptr<PrintOutput> Choose(QWidget* owner, const QPrinter& printer, const QString& proposedPdf,
                                               const JobPreparation& prepare = {}, bool* failed = nullptr);
    // A job for `queue` on `printer`'s paper; nothing when the queue takes
    // no jobs now (an error box has said why) or `prepare` refused it.
    static std::unique_ptr<PrintOutput> ToQueue(QWidget* owner, const QPrinter& printer, const QString& queue,
                                                const JobPreparation& prepare = {}, bool* failed = nullptr);
    ~PrintOutput();

    // The printer the job's pages are drawn on.
    QPrinter& JobPrinter() { return *printer_; }
    // The PDF file chosen; empty for a queue.
    const QString& PdfFile() const { return target_; }
    // Moves the finished PDF into place, or hands it to the queue; the job
    // printer's painting must have ended. An empty report when the PDF
    // could not be written whole or the queue refused the job: an error box
    // has said why, in Korean, and nothing is called printed.
    PrintReport Finish(QWidget* owner);

private:
    // A job for `queue`, or for a PDF file when it is empty, laid out in
    // `dotsPerInch`.
    PrintOutput(const QPrinter& chosen, QString queue, int dotsPerInch);
    // `output` with its file begun and its printer writing into it;
    // nothing when the file cannot be made (an error box has said why).
    static std::unique_ptr<PrintOutput> opened(QWidget* owner, std::unique_ptr<PrintOutput> output);
    // No job, told apart from a cancel through `failed`.
    static std::unique_ptr<PrintOutput> refused(bool* failed);
    // What the user is told when the job's PDF was not written whole.
    QString failureText(const QString& why) const;

    struct Spool;

    // The PDF file, or empty for a queue.
    QString target_;
    QString queue_;
    // The file a queue's job is handed over in.
    std::unique_ptr<QTemporaryFile> queueFile_;
    // The PDF as it is written: it takes its file's place when whole.
    std::unique_ptr<platform::AtomicFile> file_;
    // Carries what the job printer writes into `file_`.
    std::unique_ptr<Spool> spool_;
    std::unique_ptr<QPrinter> printer_;
};

// `title` (a job's title) as the name of a PDF file in the folder of the
// PDF `printer` writes, or in the home folder: what a job other than the
// labels proposes, so that each job proposes the name of what it prints.
QString PdfNamedAfter(const QPrinter& printer, const QString& title);

// What the status line says while job `jobId` still waits in `queue`, in
// `state`: empty while nothing seems wrong.
QString StalledJobText(const QString& queue, int jobId, const PrintQueueState& state);
