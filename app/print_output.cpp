#include "print_output.h"

#include "print_queue_reasons.h"

#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/print_queue.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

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

// The permissions a newly created file gets: read and write, less the
// process's file mode mask.
QFileDevice::Permissions newFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    // Qt keeps the owner's bits four bits up from the group's, the group's
    // four up from the others'.
    return QFileDevice::Permissions::fromInt(((mode >> 6 & 7) << 12) | ((mode >> 3 & 7) << 4) | (mode & 7));
}

}  // namespace

std::unique_ptr<PrintOutput> PrintOutput::Choose(QWidget* owner, const QPrinter& printer, const QString& proposedPdf,
                                                 const JobPreparation& prepare)
{
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return ToQueue(owner, printer, printer.printerName(), prepare);
    std::unique_ptr<PrintOutput> output(
        new PrintOutput(printer, QString(), std::min(printer.resolution(), UnknownPrinterDotsPerInch)));
    if (prepare && !prepare(output->JobPrinter()))
        return nullptr;
    output->target_ = choosePdfFile(owner, proposedPdf);
    if (output->target_.isEmpty())
        return nullptr;
    return opened(owner, std::move(output));
}

std::unique_ptr<PrintOutput> PrintOutput::ToQueue(QWidget* owner, const QPrinter& printer, const QString& queue,
                                                  const JobPreparation& prepare)
{
    const PrintQueueState state = PrintQueueProvider().State(queue);
    // The printer's own dots, as its queue reports them: what Qt calls the
    // printer's resolution is only the one Qt lays pages out in.
    const int dots = state.DotsPerInch > 0 ? state.DotsPerInch : UnknownPrinterDotsPerInch;
    std::unique_ptr<PrintOutput> output(new PrintOutput(printer, queue, dots));
    if ((prepare && !prepare(output->JobPrinter())) || !queueTakesJobs(owner, queue, state))
        return nullptr;
    return opened(owner, std::move(output));
}

std::unique_ptr<PrintOutput> PrintOutput::opened(QWidget* owner, std::unique_ptr<PrintOutput> output)
{
    // A PDF is written beside its place, so that moving it there replaces
    // the old file at once; a queue's job waits in the temporary folder.
    const QFileInfo place(output->target_);
    output->file_ = std::make_unique<QTemporaryFile>(
        output->target_.isEmpty()
            ? QDir::temp().filePath(QStringLiteral("quill-print-XXXXXX.pdf"))
            : place.dir().filePath(QStringLiteral(".") + place.fileName() + QStringLiteral(".XXXXXX")));
    if (!output->file_->open()) {
        ShowErrorBox(owner, withReason(QStringLiteral("인쇄할 파일을 만들 수 없습니다: %1").arg(output->file_->fileTemplate()),
                                       output->file_->errorString()));
        return nullptr;
    }
    output->file_->close();
    output->spool_->setOutputFileName(output->file_->fileName());
    return output;
}

PrintOutput::PrintOutput(const QPrinter& chosen, QString queue, int dotsPerInch)
    : queue_(std::move(queue)), spool_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    spool_->setOutputFormat(QPrinter::PdfFormat);
    // Pages are laid out in the printer's own dots, so that a barcode's
    // bars, whole dots each, stay whole when it prints them.
    spool_->setResolution(dotsPerInch);
    spool_->setPageLayout(chosen.pageLayout());
    spool_->setDocName(chosen.docName());
}

PrintOutput::~PrintOutput() = default;

PrintReport PrintOutput::Finish(QWidget* owner)
{
    PrintReport report;
    const QString written = file_->fileName();
    if (!target_.isEmpty()) {
        QFile::setPermissions(written, QFileInfo::exists(target_) ? QFile::permissions(target_) : newFilePermissions());
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(written).toStdString(), QFile::encodeName(target_).toStdString(),
                                error);
        if (error) {
            ShowErrorBox(owner, withReason(QStringLiteral("PDF 파일을 저장할 수 없습니다: %1").arg(target_),
                                           QString::fromLocal8Bit(error.message())));
            return report;
        }
        file_->setAutoRemove(false);
        report.Status = QStringLiteral("PDF 파일로 인쇄했습니다: %1").arg(QDir::toNativeSeparators(target_));
        return report;
    }

    const PrintQueueSubmission job =
        PrintQueueProvider().Submit(queue_, written, spool_->docName(), spool_->pageLayout().pageSize().key());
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
