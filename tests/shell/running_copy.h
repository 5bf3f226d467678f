#pragma once

#include <QProcess>
#include <QString>

// Another running copy of a program holding its own folder in a Temp folder,
// in a process of its own (temp_folder_holder).
class RunningCopy {
public:
    RunningCopy(const QString& tempRoot, const QString& programName)
    {
        process_.start(QStringLiteral(TEMP_FOLDER_HOLDER), {tempRoot, programName});
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
        }
        folder_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~RunningCopy()
    {
        if (process_.state() != QProcess::NotRunning)
            Kill();
    }

    // The copy's folder, with a trailing "/"; empty when it made none.
    const QString& Folder() const { return folder_; }

    // Ends the copy as SIGKILL does: no destructor runs.
    void Kill()
    {
        process_.kill();
        process_.waitForFinished();
    }
    // Ends the copy normally. True when it ended with success.
    bool End()
    {
        process_.closeWriteChannel();
        return process_.waitForFinished() && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }

private:
    QProcess process_;
    QString folder_;
};
