/*
 * OpenProgressWindow calls the installed factory when it holds a target and otherwise returns a
 * SilentProgress, so callers never check for a missing window.
 */
#include "progress_window.h"

namespace {

class SilentProgress : public ProgressWindow {
public:
    void ShowStep(int, int, int) override {}
    void SetProgress(int, int) override {}
    // Never reports an abort, so a job run without a window always runs to its end.
    bool Pump() override { return false; }
};

ProgressWindowFactory& installedFactory()
{
    static ProgressWindowFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<ProgressWindow> OpenProgressWindow(QWidget* owner)
{
    if (const ProgressWindowFactory& factory = installedFactory())
        return factory(owner);
    return std::make_unique<SilentProgress>();
}

void SetProgressWindowFactory(ProgressWindowFactory factory)
{
    installedFactory() = std::move(factory);
}
