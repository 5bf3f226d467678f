#include "platform/application.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv, QStringLiteral("HelpDeck"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmShowMain"));
    window.setWindowTitle(platform::Application::title());
    window.resize(1024, 768);
    window.show();
    return application.exec();
}
