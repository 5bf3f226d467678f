#pragma once

#include "about_dialog.h"
#include "active_members.h"
#include "command_table.h"
#include "data_commands.h"
#include "format_commands.h"
#include "main_document.h"
#include "selection_rule.h"
#include "sheet_line.h"
#include "main_settings.h"

#include "shell/edition_profile.h"
#include "shell/htm_help.h"
#include "shell/recent_files.h"
#include "shell/working_folders.h"

#include "designer/mc_designer.h"

#include <QByteArray>
#include <QDate>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DesignerHost;
class TfmPosition;
class FontToolbar;
class PrintCommands;
class QToolBar;
class QToolButton;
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

// Operations of the canvas and windows that other work provides: the main
// window's commands call them, and a command whose operation is not
// connected does nothing.
struct DesignerOperations {
    std::function<void()> Undo;
    std::function<void()> GroupSelection;
    std::function<void()> UngroupSelection;
    std::function<void(AlignMode)> AlignSelection;
    std::function<void(bool locked)> LockSelection;
    std::function<void()> BringToFront;
    std::function<void()> SendToBack;
    std::function<void()> FitToLabel;
    std::function<void()> CenterOnLabel;
    // Records the selection's look before a format command (its code).
    std::function<void(int code)> PushAttributeUndo;
    // The clip-art folder dialog, which may change the clip-art source.
    std::function<void()> ChooseClipArtFolder;
    // Turns the selected pictures (tag 1031 clockwise, 1032 the other way).
    std::function<void(int tag)> RotateImages;
};

// Windows of other work that the main window's commands open; a command
// whose window is not connected does nothing.
struct ServiceWindows {
    std::function<void()> PrinterOffsets;
    std::function<void()> Preferences;
    std::function<void()> RemoteHelp;
    std::function<void()> MazeMaker;
    std::function<void()> About;
    // What the about box shows; an edition may give its own picture and
    // copyright line.
    std::function<AboutContent()> AboutShows;
    // The messaging notice with the stored interval checked: the interval
    // chosen on OK (1, 7 or 30), nothing otherwise.
    std::function<std::optional<int>(int interval)> MessengerNotice;
    // The image editor on the first selected picture, starting with a
    // command (0: none), and saving that picture as a file.
    std::function<void(int command)> EditImage;
    std::function<void()> SaveImage;
};

// QuillMark's main window: its canvas, the working folders and settings it
// fixes when it is created, its commands, and what it writes back when it
// closes.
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
    // The format commands on the canvas's selection.
    FormatCommands Format{Designer};
    DesignerOperations Operations;
    ServiceWindows Windows;
    // The help file, found in the help folder.
    THtmHelp HtmHelp;
    // Today, for the messaging notice; tests set it.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    // False while the window follows a tool change the canvas reported, so
    // that only the marks move.
    bool ApplyToolToCanvas = true;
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

    // The window's commands by object name, for the enabling rules and tests.
    QAction* Command(CommandName name) const;
    // The image menu's items that run an editor command (their tag).
    QList<QAction*> ImageMenuCommands() const;
    // The handler of every drawing tool: marks the tool and, unless the
    // canvas reported the change, sets it on the canvas.
    void DrawToolSelected(QAction& tool);
    FontToolbar& FontBar() const { return *fontBar_; }
    // The floating "위치 & 정렬" palette.
    TfmPosition& Position() const { return *position_; }
    // The hidden messaging button: the notice when it is due, then the
    // client.
    void btnMsgClick();

    // The status line's three panels: hint or sheet line, record counter,
    // pointer position.
    QString StatusText(int panel) const;
    // The selection's commands as the last selection change left them.
    const SelectionCommands& SelectionState() const { return selectionState_; }

    // Reopens the member table by range mode, group and stored order, and
    // shows it in the data pane.
    void OpenActiveMembers(MemberRange range, int groupNo, const QString& indexFieldNames);
    // What the wizard entry posts: "새 자료(&N)..." and "자료 열기(&O)..."
    // run as their own events, once the poster is done.
    void PostNewDataCommand();
    void PostOpenDataCommand();
    // Shows the wizard entry, which the start-up makes after this window.
    std::function<void()> ShowWorkWizard;

signals:
    // The window is closing: the view values were written back. Parts of an
    // edition write their own values then.
    void Closing();
    // A design command finished with the design in its new state, for the
    // windows that follow the design as a whole.
    void DesignChanged(TDesignEvent event);
    // The first showing is done (FormShow); a design it asks for may still
    // be coming.
    void Shown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadSettings();
    // The menus, tool bars, pop-ups and status line, from the command table.
    void CreateMenus();
    void CreateToolbars();
    void CreatePopups();
    void CreateStatusLine();
    void ConnectCommands();
    void ConnectFormatCommands();
    // Runs `handler` when the named command is triggered.
    template <typename Handler>
    void onCommand(CommandName name, Handler handler)
    {
        connect(Command(name), &QAction::triggered, this, handler);
    }
    // The canvas's events.
    void DesignerAfterSelectedChange();
    void DesignerDrawObjectTypeChange(TObjectType kind);
    void ApplySelectionState();
    void ShowHint(const QString& hint);
    void ShowSheetInfo();
    // The view toggles: a part of the window shown or hidden by its tag.
    void ShowViewPart(int tag, bool shown);
    void SetZoomCommands(int zoom, bool outEnabled, bool inEnabled);
    void ColorCommand(QAction& command);
    // Whether the clip-art folder is usable; tells why not and returns to
    // edit mode when it is not.
    bool CheckClipArtFolder();
    void RefreshObjectPopup();
    void RefreshImageMenu();
    void ConnectServiceCommands();
    void UpdateToolEnabling();
    void UpdateDesignActions(const DesignActionState& state);
    void UpdateRecentMenu();
    void ReturnToEditMode();
    // The member table was opened or closed: the data pane and the print
    // unit follow.
    void MemberTableChanged();
    void UpdateDataActions();
    // While a print makes its pages, the data pane and the record commands
    // rest instead of following every record the run passes; they catch up
    // with the record it ends on.
    void RestMemberFollowers(bool resting);
    // The data pane's columns: widths by field size, the sort mark.
    void LayOutMemberColumns();
    void MemberTitleClicked(int column);
    // Asks, then deletes the current member.
    void DeleteCurrentMember();

    MainWindowEnvironment environment_;
    SheetSelection& sheets_;
    std::unique_ptr<MainDocument> document_;
    PrintCommands* printing_ = nullptr;
    DesignerHost* host_ = nullptr;
    TfmPosition* position_ = nullptr;
    // The palette follows the one selected object's geometry.
    void UpdatePositionPalette();
    FontToolbar* fontBar_ = nullptr;
    QToolBar* basicBar_ = nullptr;
    QToolBar* drawingBar_ = nullptr;
    QToolButton* btnOption_ = nullptr;
    QMenu* pmDesigner_ = nullptr;
    QMenu* pmObject_ = nullptr;
    QMenu* pmOption_ = nullptr;
    QMenu* pmZoom_ = nullptr;
    QLabel* statusHint_ = nullptr;
    QLabel* statusPointer_ = nullptr;
    QString hint_;
    SheetLineCache sheetLine_;
    SelectionCommands selectionState_;
    QMenu* recentMenu_ = nullptr;
    QMenu* recentDataMenu_ = nullptr;
    QMenu* recentAddressMenu_ = nullptr;
    DataLink& link_;
    std::unique_ptr<DataCommands> data_;
    QLabel* statusCounter_ = nullptr;
    QSplitter* spActiveMember_ = nullptr;
    QTableView* dgActiveMember_ = nullptr;
    std::unique_ptr<platform::DataSetModel> memberModel_;
    bool membersResting_ = false;
};
