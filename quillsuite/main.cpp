#include "quillsuite/launcher_window.h"

#include "platform/application.h"
#include "platform/window_lookup.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv, QStringLiteral("Quill Suite 6"));
    // One launcher at a time: a second one brings the first forward and ends
    // before it shows anything.
    if (const unsigned running = platform::FindProgramWindow(platform::Application::title())) {
        platform::BringWindowForward(running);
        return 0;
    }
    TfmMain window(QCoreApplication::applicationDirPath());
    window.show();
    return application.exec();
}
