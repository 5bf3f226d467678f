#include "drawing_toolbar.h"
#include "sample_sheet.h"

#include "designer/designer_host.h"
#include "designer/mc_designer.h"
#include "platform/application.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv, QStringLiteral("Quill Mark 6"));
    TmcDesigner designer;
    QMainWindow window;
    window.setObjectName(QStringLiteral("fmMain"));
    window.setWindowTitle(platform::Application::title());
    window.setCentralWidget(new DesignerHost(designer, &window));
    window.addToolBar(Qt::LeftToolBarArea, new DrawingToolbar(designer, &window));
    window.resize(1024, 720);

    designer.SheetInfo = SampleSheet();
    designer.Sheet().SetStyle(designer.SheetInfo.LabelStyle);
    designer.Sheet().SetBrush({designer.SheetInfo.LabelColor, bsSolid});
    designer.Sheet().SetVisible(true);
    designer.SetLandscape(0);

    window.show();
    return application.exec();
}
