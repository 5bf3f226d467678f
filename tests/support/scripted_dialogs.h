#pragma once

// Test-only: a file dialog provider that answers from a script and records
// which dialogs were shown.

#include "platform/file_dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class ScriptedDialogs : public FileDialogProvider {
public:
    ScriptedDialogs() { SetFileDialogProvider(this); }
    ~ScriptedDialogs() override { SetFileDialogProvider(nullptr); }

    // File names returned in order; empty (cancelled) once they run out.
    std::deque<QString> Answers;
    // The object names of the dialogs shown, in order.
    QStringList Shown;
    QStringList Starts;
    // Each dialog as it was asked for.
    std::vector<FileDialogSpec> Specs;

    QString OpenFileName(QWidget*, const FileDialogSpec& spec, const QString& start) override
    {
        return Answer(spec, start);
    }
    QString SaveFileName(QWidget*, const FileDialogSpec& spec, const QString& start) override
    {
        return Answer(spec, start);
    }
    // A folder choice shows as its title.
    QString ExistingFolder(QWidget*, const QString& title, const QString& start) override
    {
        return Answer(FileDialogSpec{title, title, {}, {}}, start);
    }

private:
    QString Answer(const FileDialogSpec& spec, const QString& start)
    {
        Shown << spec.ObjectName;
        Starts << start;
        Specs.push_back(spec);
        if (Answers.empty())
            return {};
        const QString answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};
