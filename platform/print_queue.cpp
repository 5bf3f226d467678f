/*
 * Wraps CUPS behind PrintQueues: PrintQueueProvider hands out a built-in CupsQueues unless a test
 * installed its own, and DefaultQueueName and QueueInstalled read only through it. Each call asks
 * the print service afresh, and every list or info block CUPS allocates is freed before the method
 * returns, so nothing is cached between calls.
 */
#include "print_queue.h"

#include <QByteArray>
#include <QFile>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>

namespace {

QString lastCupsError()
{
    return QString::fromLocal8Bit(cupsLastErrorString());
}

QString option(const cups_dest_t& dest, const char* name)
{
    return QString::fromLocal8Bit(cupsGetOption(name, dest.num_options, dest.options));
}

// The dots per inch the queue prints at by default, as the print service
// reports them (for a queue with a driver, the driver's default
// resolution); 0 when it reports none. Of unequal resolutions across and
// down the coarser, which divides the finer on such printers, so that
// whole dots of it stay whole in both.
int defaultDotsPerInch(cups_dest_t& dest)
{
    // Null when the queue's details cannot be fetched; the queue then reports no resolution.
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, &dest);
    if (info == nullptr)
        return 0;
    int dots = 0;
    ipp_attribute_t* resolution = cupsFindDestDefault(CUPS_HTTP_DEFAULT, &dest, info, "printer-resolution");
    if (resolution != nullptr && ippGetValueTag(resolution) == IPP_TAG_RESOLUTION) {
        int down = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int across = ippGetResolution(resolution, 0, &down, &units);
        // For example, 600 across by 1200 down gives 600.
        dots = std::min(across, down);
        // Per-centimetre values are converted and rounded: 118 dots per cm times 2.54 is 299.72,
        // which gives 300.
        if (units == IPP_RES_PER_CM)
            dots = static_cast<int>(std::lround(dots * 2.54));
    }
    cupsFreeDestInfo(info);
    return std::max(dots, 0);
}

class CupsQueues : public PrintQueues {
public:
    QList<InstalledQueue> Installed() override
    {
        cups_dest_t* dests = nullptr;
        // A failed lookup yields 0 destinations, so the list comes back empty.
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        QList<InstalledQueue> queues;
        for (int i = 0; i < count; ++i) {
            const cups_dest_t& dest = dests[i];
            InstalledQueue queue;
            // An instance is a queue of its own with its own options.
            queue.Name = QString::fromLocal8Bit(dest.name);
            if (dest.instance != nullptr)
                queue.Name += QLatin1Char('/') + QString::fromLocal8Bit(dest.instance);
            queue.MakeAndModel = option(dest, "printer-make-and-model");
            queue.Description = option(dest, "printer-info");
            queue.Default = dest.is_default != 0;
            const QString state = option(dest, "printer-state");
            // The IPP printer-state value 4 (processing) becomes 1 and 5 (stopped) becomes 3; 3
            // (idle) and a missing or unknown value all give 0.
            queue.State = state == QLatin1String("4") ? 1 : state == QLatin1String("5") ? 3 : 0;
            queues.append(queue);
        }
        cupsFreeDests(count, dests);
        return queues;
    }

    PrintQueueState State(const QString& queue) override
    {
        PrintQueueState state;
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(), nullptr);
        if (dest == nullptr) {
            // No such queue, or no print service to ask.
            if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
                state.Reason = lastCupsError();
            return state;
        }
        state.Found = true;
        // A missing attribute counts as accepting; only an explicit "false" refuses.
        state.Accepting = option(*dest, "printer-is-accepting-jobs") != QLatin1String("false");
        state.Stopped = option(*dest, "printer-state") == QLatin1String("5");
        state.Reason = option(*dest, "printer-state-message");
        // A list of keywords, "none" alone when nothing is wrong.
        state.Reasons = option(*dest, "printer-state-reasons").split(QLatin1Char(','), Qt::SkipEmptyParts);
        state.Reasons.removeAll(QStringLiteral("none"));
        state.DotsPerInch = defaultDotsPerInch(*dest);
        cupsFreeDests(1, dest);
        return state;
    }

    PrintQueueSubmission Submit(const QString& queue, const QString& pdfFile, const QString& title,
                                const QString& media) override
    {
        cups_option_t* options = nullptr;
        // Each cupsAddOption returns the new count, which the next call, cupsPrintFile and
        // cupsFreeOptions must all be given.
        int count = cupsAddOption("document-format", "application/pdf", 0, &options);
        // The page is laid out to the paper; nothing may scale it.
        count = cupsAddOption("print-scaling", "none", count, &options);
        if (!media.isEmpty())
            count = cupsAddOption("media", media.toLatin1().constData(), count, &options);
        const int job = cupsPrintFile(queue.toLocal8Bit().constData(), QFile::encodeName(pdfFile).constData(),
                                      title.toLocal8Bit().constData(), count, options);
        cupsFreeOptions(count, options);
        PrintQueueSubmission result;
        // cupsPrintFile answers 0 on failure, so Error takes the service's last message.
        if (job > 0)
            result.JobId = job;
        else
            result.Error = lastCupsError();
        return result;
    }

    bool JobPending(const QString& queue, int jobId) override
    {
        cups_job_t* jobs = nullptr;
        const int count =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toLocal8Bit().constData(), 1, CUPS_WHICHJOBS_ACTIVE);
        bool pending = false;
        for (int i = 0; i < count; ++i)
            pending |= jobs[i].id == jobId;
        cupsFreeJobs(count, jobs);
        return pending;
    }
};

// Not owned; the caller keeps it alive while it is installed.
PrintQueues* installed = nullptr;

}  // namespace

PrintQueues& PrintQueueProvider()
{
    static CupsQueues cups;
    return installed ? *installed : cups;
}

void SetPrintQueueProvider(PrintQueues* queues)
{
    installed = queues;
}

QString DefaultQueueName()
{
    for (const InstalledQueue& queue : PrintQueueProvider().Installed()) {
        // The first queue marked default wins.
        if (queue.Default)
            return queue.Name;
    }
    return {};
}

bool QueueInstalled(const QString& name)
{
    // An empty name is refused without asking the print service.
    if (name.isEmpty())
        return false;
    const QList<InstalledQueue> queues = PrintQueueProvider().Installed();
    // Exact, case-sensitive match on the listed name, instance suffix included.
    return std::any_of(queues.begin(), queues.end(), [&name](const InstalledQueue& queue) { return queue.Name == name; });
}
