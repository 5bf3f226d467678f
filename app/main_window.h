#pragma once

#include "active_members.h"
#include "data_commands.h"
#include "main_document.h"
#include "main_settings.h"

#include "shell/edition_profile.h"
#include "shell/recent_files.h"
#include "shell/working_folders.h"

#include "designer/mc_designer.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <memory>

class DrawingToolbar;
class PrintCommands;
class QLabel;
class QMenu;
class QSplitter;
class QTableView;
class TfmDM;

namespace platform {
class DataSetModel;
}

// Where the main window finds its installation and the user's stores. The
// program takes them from the system; tests point them at temporary folders.
struct MainWindowEnvironment {
    const EditionProfile* Profile = &QuillMarkProfile();
    QString ExecutablePath;   // the running program
    QString BaseFolder;       // the installation, trailing "/"
    QString PersonalFolder;   // the user's documents folder
    QString SettingsPath;     // the settings key's file
    QString RecentPath;       // the recent-file store's file
    QString DataHome;         // where the file association goes (empty: the user's)

    // The running program's environment for `profile`.
    static MainWindowEnvironment ForProgram(const EditionProfile& profile, const QString& baseFolder);
};

// QuillMark's main window: its canvas, the working folders and settings it
// fixes when it is created, and what it writes back when it closes.
class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    // `sheets` is the sheet catalogue the document commands use and `dm`
    // the data module whose tasks the data commands start and whose link
    // they follow (neither owned).
    TfmMain(const MainWindowEnvironment& environment, SheetSelection& sheets, TfmDM& dm, QWidget* parent = nullptr);
    ~TfmMain() override;

    // The member table of the current data file; the canvas below follows
    // it, so it is made first and goes last.
    ActiveMembers Members;
    TmcDesigner Designer;
    // The in-memory clipboard every canvas of the program shares.
    QByteArray ClipboardStream;

    const MainWindowEnvironment& Environment() const { return environment_; }
    const EditionProfile& Profile() const { return *environment_.Profile; }

    WorkingFolders Folders;
    DocumentFolders Documents;
    MainSettings Settings;
    // False when the settings key could not be read or written at creation.
    bool SettingsStored = true;
    QString ClipArtFolder;
    RecentFiles Recent;

    MainDocument& Document() { return *document_; }
    PrintCommands& Printing() { return *printing_; }
    DataCommands& Data() { return *data_; }

    // The first showing: opens the command line's design, or a default
    // sheet, or asks for a sheet.
    void FormShow();
    // Puts the program's arguments in: the first one is a design to open.
    void SetCommandLine(const QStringList& arguments);

    // Resolves the three document folders from their stored forms again (the
    // preferences change them).
    void ResolveDocumentFolders();

    // The settings reset: asks, then deletes the whole settings key. The
    // running program keeps its values.
    void mnDefaultRegClick();

    // Writes the view values back (what closing the window does).
    void FormClose();
    // Writes the recent-file lists (what destroying the window does).
    bool SaveRecentFiles();

    // The design commands by object name, for the enabling rules and tests.
    QAction* Command(const QString& objectName) const;

    // Reopens the member table by range mode, group and stored order, and
    // shows it in the data pane.
    void OpenActiveMembers(int rangeMode, int groupNo, const QString& indexFieldNames);
    // What the wizard entry posts: "새 자료(&N)..." and "자료 열기(&O)..."
    // run as their own events, once the poster is done.
    void PostNewDataCommand();
    void PostOpenDataCommand();

    // The record counter of the status line.
    QString StatusCounterText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadSettings();
    void CreateFileMenu();
    void UpdateDesignActions(const DesignActionState& state);
    void UpdateRecentMenu();
    void ReturnToEditMode();
    // The member table was opened or closed: the data pane and the print
    // unit follow.
    void MemberTableChanged();
    // The data menu's commands that work on the member table.
    void CreateDataMenu();
    void UpdateDataActions();
    // The data pane's columns: widths by field size, the sort mark.
    void LayOutMemberColumns();
    void MemberTitleClicked(int column);
    // Asks, then deletes the current member.
    void DeleteCurrentMember();

    MainWindowEnvironment environment_;
    SheetSelection& sheets_;
    std::unique_ptr<MainDocument> document_;
    DrawingToolbar* drawing_ = nullptr;
    PrintCommands* printing_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* recentDataMenu_ = nullptr;
    QMenu* recentAddressMenu_ = nullptr;
    DataLink& link_;
    std::unique_ptr<DataCommands> data_;
    QLabel* statusCounter_ = nullptr;
    QSplitter* spActiveMember_ = nullptr;
    QTableView* dgActiveMember_ = nullptr;
    std::unique_ptr<platform::DataSetModel> memberModel_;
};
