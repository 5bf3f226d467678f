#pragma once

#include <QString>

class QWidget;

// The open and save dialogs of the windows. They go through one provider,
// which tests replace with a scripted one so that no test waits on a modal
// dialog.

// One dialog: its object name, title, filter in the Windows form
// ("Name(*.x)|*.x|...") with the filter shown first (from 1), and default
// extension.
struct FileDialogSpec {
    QString ObjectName;
    QString Title;
    QString Filter;
    QString DefaultSuffix;
    int FilterIndex = 1;
};

class FileDialogProvider {
public:
    virtual ~FileDialogProvider() = default;
    // The chosen file, or empty when the dialog was cancelled. The save
    // dialog never asks about overwriting: the program asks itself.
    virtual QString OpenFileName(QWidget* owner, const FileDialogSpec& spec, const QString& start) = 0;
    virtual QString SaveFileName(QWidget* owner, const FileDialogSpec& spec, const QString& start) = 0;
    // An existing folder picked under `title` from `start`, or empty when
    // cancelled. A provider that offers no folder choice answers cancelled.
    virtual QString ExistingFolder(QWidget* /*owner*/, const QString& /*title*/, const QString& /*start*/)
    {
        return {};
    }
};

FileDialogProvider& FileDialogs();
// Installs `provider` (not owned); nullptr goes back to the desktop's
// dialogs.
void SetFileDialogProvider(FileDialogProvider* provider);

// "A(*.a)|*.a|B(*.b)|*.b" as Qt's "A(*.a);;B(*.b)".
QString QtFilter(const QString& windowsFilter);
