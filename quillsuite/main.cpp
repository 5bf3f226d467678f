#include "platform/application.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv, QStringLiteral("Quill Suite 6"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("fmMain"));
    window.setWindowTitle(QStringLiteral("Kestrin Quill Suite 6"));
    window.resize(418, 267);
    window.show();
    return application.exec();
}
