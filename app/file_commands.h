#pragma once

#include <QObject>
#include <QString>

class QMainWindow;
class QMenu;
class TmcDesigner;

// The design file commands of the file menu: open, save and save as.
class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(TmcDesigner& designer, QMainWindow& window);

    QString DesignFileName;  // empty while the design has no name

    void FileOpen();
    bool FileSave();
    bool FileSaveAs();
    // Opens a design file by name (command line, tests).
    bool OpenDesign(const QString& fileName);

private:
    TmcDesigner& designer_;
    QMainWindow& window_;
};
