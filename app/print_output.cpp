#include "print_output.h"

#include "print_queue_reasons.h"

#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/print_queue.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace {

// The dots a job for a printer unknown here is laid out in: a PDF file,
// printed later on any printer, or a queue that names no resolution. 300
// dots per inch divide the common printer resolutions (600, 1200), so bars
// whole in them stay whole there too, and place every edge within 0.05 mm.
constexpr int UnknownPrinterDotsPerInch = 300;

QString withReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral("\n사유: ") + reason;
}

// The PDF file the user picks, starting from `proposed`; empty when
// cancelled or when an existing file is not to be replaced.
QString choosePdfFile(QWidget* owner, const QString& proposed)
{
    const FileDialogSpec spec{QStringLiteral("PdfSaveDialog"), QStringLiteral("PDF 파일로 인쇄"),
                              QStringLiteral("PDF 파일|*.pdf"), QStringLiteral("pdf")};
    const QString chosen = FileDialogs().SaveFileName(owner, spec, proposed);
    if (chosen.isEmpty())
        return {};
    if (QFileInfo::exists(chosen) &&
        !AskYesNo(owner, QStringLiteral("이미 '%1' 파일이 있습니다.  ").arg(QFileInfo(chosen).fileName()) +
                             QStringLiteral("기존 파일을 이 파일로 바꾸시겠습니까?")))
        return {};
    return chosen;
}

// Whether `queue`, as `state` shows it, takes jobs now; an error box says
// why not.
bool queueTakesJobs(QWidget* owner, const QString& queue, const PrintQueueState& state)
{
    if (!state.Found) {
        ShowErrorBox(owner, withReason(QStringLiteral("'%1' 프린터를 찾을 수 없습니다. 프린터가 삭제되었거나 "
                                                      "인쇄 서비스에 연결할 수 없습니다. 인쇄하지 않았습니다.")
                                           .arg(queue),
                                       QueueReasonText(state)));
        return false;
    }
    if (!state.Accepting) {
        ShowErrorBox(owner, withReason(QStringLiteral("'%1' 프린터가 인쇄 작업을 받지 않습니다. 인쇄하지 않았습니다.")
                                           .arg(queue),
                                       QueueReasonText(state)));
        return false;
    }
    return true;
}

}  // namespace

// What the job printer writes goes through a pipe, which the printer opens
// by the name /proc gives its writing end, and a thread copies it into the
// file as it comes. A pipe takes no room on any disk and knows no file-size
// limit: every byte reaches the file's writes, which check each one. The
// thread reads to the end whatever the file's writes do, so the printer is
// never kept waiting.
struct PrintOutput::Spool {
    explicit Spool(QIODevice& sink) : sink(sink) {}
    ~Spool() { Close(); }
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    // False, with errno set, when no pipe could be made.
    bool Open()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        readEnd = ends[0];
        writeEnd = ends[1];
        reader = std::thread([this] { copy(); });
        return true;
    }

    // The name the printer writes to.
    QString FileName() const { return QStringLiteral("/proc/self/fd/%1").arg(writeEnd); }

    // Waits until what was written has reached the file: the end held here
    // is closed, so the copy ends once the printer, done with its job, has
    // closed its own.
    void Close()
    {
        if (writeEnd >= 0) {
            ::close(writeEnd);
            writeEnd = -1;
        }
        if (reader.joinable())
            reader.join();
        if (readEnd >= 0) {
            ::close(readEnd);
            readEnd = -1;
        }
    }

    // Whether what came through ends as a PDF file ends.
    bool EndsAsAPdf() const { return tail.trimmed().endsWith("%%EOF"); }

    QIODevice& sink;
    int readEnd = -1;
    int writeEnd = -1;
    std::thread reader;
    qint64 bytes = 0;
    QByteArray tail;

private:
    void copy()
    {
        char chunk[65536];
        for (;;) {
            const ssize_t count = ::read(readEnd, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            // A write that fails is recorded by the file for its Commit.
            sink.write(chunk, count);
            bytes += count;
            tail = (tail + QByteArray(chunk, int(count))).right(32);
        }
    }
};

std::unique_ptr<PrintOutput> PrintOutput::Choose(QWidget* owner, const QPrinter& printer, const QString& proposedPdf,
                                                 const JobPreparation& prepare, bool* failed)
{
    if (failed)
        *failed = false;
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return ToQueue(owner, printer, printer.printerName(), prepare, failed);
    std::unique_ptr<PrintOutput> output(
        new PrintOutput(printer, QString(), std::min(printer.resolution(), UnknownPrinterDotsPerInch)));
    if (prepare && !prepare(output->JobPrinter()))
        return refused(failed);
    output->target_ = choosePdfFile(owner, proposedPdf);
    if (output->target_.isEmpty())
        return nullptr;
    output = opened(owner, std::move(output));
    return output ? std::move(output) : refused(failed);
}

std::unique_ptr<PrintOutput> PrintOutput::ToQueue(QWidget* owner, const QPrinter& printer, const QString& queue,
                                                  const JobPreparation& prepare, bool* failed)
{
    if (failed)
        *failed = false;
    const PrintQueueState state = PrintQueueProvider().State(queue);
    // The printer's own dots, as its queue reports them: what Qt calls the
    // printer's resolution is only the one Qt lays pages out in.
    const int dots = state.DotsPerInch > 0 ? state.DotsPerInch : UnknownPrinterDotsPerInch;
    std::unique_ptr<PrintOutput> output(new PrintOutput(printer, queue, dots));
    if ((prepare && !prepare(output->JobPrinter())) || !queueTakesJobs(owner, queue, state))
        return refused(failed);
    output = opened(owner, std::move(output));
    return output ? std::move(output) : refused(failed);
}

std::unique_ptr<PrintOutput> PrintOutput::refused(bool* failed)
{
    if (failed)
        *failed = true;
    return nullptr;
}

std::unique_ptr<PrintOutput> PrintOutput::opened(QWidget* owner, std::unique_ptr<PrintOutput> output)
{
    // A PDF is written beside its place, so that it replaces the old file
    // at once when whole; a queue's job waits in the temporary folder.
    QString fileName = output->target_;
    if (fileName.isEmpty()) {
        output->queueFile_ =
            std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("quill-print-XXXXXX.pdf")));
        if (!output->queueFile_->open()) {
            ShowErrorBox(owner, withReason(QStringLiteral("인쇄할 파일을 만들 수 없습니다: %1")
                                               .arg(output->queueFile_->fileTemplate()),
                                           output->queueFile_->errorString()));
            return nullptr;
        }
        output->queueFile_->close();
        fileName = output->queueFile_->fileName();
    }
    output->file_ = std::make_unique<platform::AtomicFile>(fileName);
    if (!output->file_->open()) {
        ShowErrorBox(owner, output->failureText(output->file_->ErrorText()));
        return nullptr;
    }
    output->spool_ = std::make_unique<Spool>(*output->file_);
    if (!output->spool_->Open()) {
        const QString why = platform::WriteFailureReason(errno);
        ShowErrorBox(owner, output->failureText(platform::NotSavedText(fileName, why)));
        return nullptr;
    }
    output->printer_->setOutputFileName(output->spool_->FileName());
    return output;
}

PrintOutput::PrintOutput(const QPrinter& chosen, QString queue, int dotsPerInch)
    : queue_(std::move(queue)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    // Pages are laid out in the printer's own dots, so that a barcode's
    // bars, whole dots each, stay whole when it prints them.
    printer_->setResolution(dotsPerInch);
    printer_->setPageLayout(chosen.pageLayout());
    printer_->setDocName(chosen.docName());
}

PrintOutput::~PrintOutput() = default;

QString PrintOutput::failureText(const QString& why) const
{
    if (!target_.isEmpty())
        return QFileInfo::exists(target_) ? why + QStringLiteral(" 기존 파일은 그대로 두었습니다.") : why;
    return withReason(QStringLiteral("'%1' 프린터에 보낼 인쇄 파일을 만들지 못했습니다. 인쇄하지 않았습니다.").arg(queue_), why);
}

PrintReport PrintOutput::Finish(QWidget* owner)
{
    PrintReport report;
    spool_->Close();
    // A job that wrote nothing, or stopped before its end, is no PDF.
    if (spool_->bytes == 0 || !spool_->EndsAsAPdf()) {
        file_->Cancel();
        const QString why = spool_->bytes == 0 ? QStringLiteral("인쇄된 페이지가 없습니다.")
                                               : QStringLiteral("PDF 파일이 끝까지 만들어지지 않았습니다.");
        ShowErrorBox(owner, failureText(target_.isEmpty() ? why : platform::NotSavedText(target_, why)));
        return report;
    }
    if (!file_->Commit()) {
        ShowErrorBox(owner, failureText(file_->ErrorText()));
        return report;
    }
    if (!target_.isEmpty()) {
        report.Status = QStringLiteral("PDF 파일로 인쇄했습니다: %1").arg(QDir::toNativeSeparators(target_));
        return report;
    }

    const PrintQueueSubmission job = PrintQueueProvider().Submit(queue_, queueFile_->fileName(), printer_->docName(),
                                                                 printer_->pageLayout().pageSize().key());
    if (job.JobId <= 0) {
        ShowErrorBox(owner, withReason(QStringLiteral("'%1' 프린터가 인쇄 작업을 거부했습니다. 인쇄하지 않았습니다.")
                                           .arg(queue_),
                                       job.Error));
        return report;
    }
    report.Queue = queue_;
    report.JobId = job.JobId;
    report.Status = QStringLiteral("인쇄 작업 %1번을 '%2' 프린터 대기열에 넘겼습니다.").arg(job.JobId).arg(queue_);
    const PrintQueueState state = PrintQueueProvider().State(queue_);
    if (state.Stopped)
        report.Status += QLatin1Char(' ') + StalledJobText(queue_, job.JobId, state);
    return report;
}

QString PdfNamedAfter(const QPrinter& printer, const QString& title)
{
    const QString file = printer.outputFileName();
    const QDir folder = file.isEmpty() ? QDir::home() : QFileInfo(file).dir();
    // A title may hold a slash, which no file name can.
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return folder.filePath(name + QStringLiteral(".pdf"));
}

QString StalledJobText(const QString& queue, int jobId, const PrintQueueState& state)
{
    const QString reason = QueueReasonText(state);
    if (state.Found && !state.Stopped && reason.isEmpty())
        return {};
    const QString text = state.Stopped
                             ? QStringLiteral("'%2' 대기열이 멈춰 있어 인쇄 작업 %1번이 기다리고 있습니다.").arg(jobId).arg(queue)
                             : QStringLiteral("인쇄 작업 %1번이 '%2' 대기열에서 기다리고 있습니다.").arg(jobId).arg(queue);
    return reason.isEmpty() ? text : text + QStringLiteral(" 사유: ") + reason;
}
