#include "platform/application.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv, QStringLiteral("Quill Mark 6"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("fmMain"));
    window.setWindowTitle(platform::Application::title());
    window.resize(1024, 720);
    window.show();
    return application.exec();
}
