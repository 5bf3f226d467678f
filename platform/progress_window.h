#pragma once

#include <functional>
#include <memory>

class QWidget;

// The window a long job shows while it runs: where it has got to, and an
// abort button. Jobs ask for one through the installed factory, which
// tests replace with a scripted one; without a factory a job runs with no
// window at all, so model code never opens one itself.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // Page and label reached; a total below 0 shows no total.
    virtual void ShowStep(int page, int label, int total) = 0;
    virtual void SetProgress(int position, int maximum) = 0;
    // Lets pending events run (the abort button among them); true once the
    // user asked the job to stop.
    virtual bool Pump() = 0;
};

using ProgressWindowFactory = std::function<std::unique_ptr<ProgressWindow>(QWidget* owner)>;

// A shown progress window over `owner`, or a silent stand-in when no
// factory is installed.
std::unique_ptr<ProgressWindow> OpenProgressWindow(QWidget* owner);
// Installs `factory`; an empty one goes back to running without a window.
void SetProgressWindowFactory(ProgressWindowFactory factory);
