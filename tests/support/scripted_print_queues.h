#pragma once

// Test-only: print queues that answer from a script and keep every job
// handed to them.

#include "platform/print_queue.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

class ScriptedPrintQueues : public PrintQueues {
public:
    ScriptedPrintQueues() { SetPrintQueueProvider(this); }
    ~ScriptedPrintQueues() override { SetPrintQueueProvider(nullptr); }

    // The queues there are; any other is not found.
    QHash<QString, PrintQueueState> States;
    // The answer to every hand-over; a job number of 0 refuses it.
    PrintQueueSubmission Answer{1, {}};
    // Jobs still waiting or printing.
    QSet<int> Pending;

    struct Job {
        QString Queue, Title, Media;
        QByteArray Pdf;
    };
    std::vector<Job> Jobs;

    PrintQueueState State(const QString& queue) override { return States.value(queue); }

    PrintQueueSubmission Submit(const QString& queue, const QString& pdfFile, const QString& title,
                                const QString& media) override
    {
        if (Answer.JobId > 0) {
            QFile file(pdfFile);
            file.open(QIODevice::ReadOnly);
            Jobs.push_back({queue, title, media, file.readAll()});
        }
        return Answer;
    }

    bool JobPending(const QString&, int jobId) override { return Pending.contains(jobId); }
};
