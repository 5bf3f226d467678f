#pragma once

// Test-only: print queues that answer from a script and keep every job
// handed to them. The queues installed are those of States that are found;
// while one is alive it stands in for the system's, and the one before it
// comes back when it goes.

#include "platform/print_queue.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class ScriptedPrintQueues : public PrintQueues {
public:
    ScriptedPrintQueues() : before_(PrintQueueProvider()) { SetPrintQueueProvider(this); }
    ~ScriptedPrintQueues() override { SetPrintQueueProvider(&before_); }
    ScriptedPrintQueues(const ScriptedPrintQueues&) = delete;
    ScriptedPrintQueues& operator=(const ScriptedPrintQueues&) = delete;

    // The queues there are; any other is not found.
    QHash<QString, PrintQueueState> States;
    // The queue jobs go to by default; none when empty.
    QString Default;
    // The answer to every hand-over; a job number of 0 refuses it.
    PrintQueueSubmission Answer{1, {}};
    // Jobs still waiting or printing.
    QSet<int> Pending;

    struct Job {
        QString Queue, Title, Media;
        QByteArray Pdf;
    };
    std::vector<Job> Jobs;

    QList<InstalledQueue> Installed() override
    {
        QStringList names;
        for (auto queue = States.cbegin(); queue != States.cend(); ++queue) {
            if (queue->Found)
                names.append(queue.key());
        }
        names.sort();
        QList<InstalledQueue> queues;
        for (const QString& name : names)
            queues.append({name, QStringLiteral("Scripted printer"), name, name == Default, States[name].Stopped ? 3 : 0});
        return queues;
    }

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

private:
    PrintQueues& before_;
};
