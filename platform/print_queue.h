#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The system's print queues, as far as choosing one and handing it a job
// need them: the job goes in as a finished PDF file, and the queue answers
// with a job number or the reason it refused. Everything goes through one
// provider, which tests replace with a scripted one; the default one asks
// CUPS.

// A queue the print system lists.
struct InstalledQueue {
    QString Name;
    QString MakeAndModel;
    QString Description;
    // Jobs go here unless the user picks another queue.
    bool Default = false;
    // As QPrinter::PrinterState numbers it: 0 idle, 1 printing, 3 stopped.
    int State = 0;

    bool operator==(const InstalledQueue&) const = default;
};

// A queue as it stands now.
struct PrintQueueState {
    bool Found = false;
    bool Accepting = false;
    // Paused, or stopped after an error; jobs wait.
    bool Stopped = false;
    // The print system's own words on the queue or printer (may be empty).
    QString Reason;
    // Why, as the print system's keywords ("paused", "media-empty-error");
    // none while all is well.
    QStringList Reasons;
    // The dots per inch the printer prints by default; 0 when the queue
    // does not say.
    int DotsPerInch = 0;
};

// The answer to a hand-over: a job number above 0, or the reason.
struct PrintQueueSubmission {
    int JobId = 0;
    QString Error;
};

class PrintQueues {
public:
    virtual ~PrintQueues() = default;
    // Every queue, in the order the print system lists them.
    virtual QList<InstalledQueue> Installed() = 0;
    virtual PrintQueueState State(const QString& queue) = 0;
    // Hands `pdfFile` to `queue` as one job titled `title`, on paper named
    // `media` (a print-system paper name; empty leaves it to the file).
    virtual PrintQueueSubmission Submit(const QString& queue, const QString& pdfFile, const QString& title,
                                        const QString& media) = 0;
    // Whether job `jobId` of `queue` still waits or prints.
    virtual bool JobPending(const QString& queue, int jobId) = 0;
};

PrintQueues& PrintQueueProvider();
// Installs `queues` (not owned); nullptr goes back to CUPS.
void SetPrintQueueProvider(PrintQueues* queues);

// The queue jobs go to by default; empty when the system has none.
QString DefaultQueueName();
// Whether `name` is one of the queues the system lists.
bool QueueInstalled(const QString& name);
