/*
 * Opens the viewer on the program's folder, with the trailing separator GuideFile requires.
 */
#include "helpdeck/show_main_window.h"

#include "platform/application.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv, QStringLiteral("HelpDeck"));
    TfrmShowMain window(QCoreApplication::applicationDirPath() + u'/');
    window.show();
    return application.exec();
}
