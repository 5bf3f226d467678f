/*
 * Builds the main window around the canvas and wires it to the design document, the data commands,
 * the position palette and printing. The constructor runs in a fixed order: working folders,
 * settings (which also apply to the canvas), document folders, then the MainDocument and its
 * callbacks, data wiring, widgets, menus and the recent lists. Commands reach the window back
 * through std::function callbacks and signals, so most state changes flow as document, then
 * callback, then action enabling or caption. Closing asks the document first, then writes view
 * toggles and palette position; the destructor stores the recent lists.
 */
#include "main_window.h"

#include "canvas_operations.h"
#include "settings_dialogs.h"
#include "command_table.h"
#include "font_toolbar.h"
#include "position_palette.h"
#include "file_association.h"
#include "help_windows.h"
#include "picture_commands.h"
#include "platform/message_helpers.h"
#include "shell/path_helpers.h"
#include "print_commands.h"
#include "system_info.h"

#include "designer/designer_host.h"
#include "designer/designer_view.h"
#include "mergedata/data_module.h"
#include "mergedata/design_data_link.h"
#include "platform/application.h"
#include "platform/dataset_model.h"
#include "platform/settings_key.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTableView>

#include <algorithm>

namespace {

void WarnNotStored(const QString& path)
{
    // Shows the settings warning with the store's path on a second line.
    ShowWarning(QStringLiteral("환경 설정을 저장할 수 없습니다.\n") + path);
}

}  // namespace

// The settings and recent stores live in per-user files named by the edition profile's keys.
MainWindowEnvironment MainWindowEnvironment::ForProgram(const EditionProfile& profile, const QString& baseFolder)
{
    MainWindowEnvironment environment;
    environment.Profile = &profile;
    environment.ExecutablePath = QCoreApplication::applicationFilePath();
    environment.BaseFolder = baseFolder;
    environment.PersonalFolder = GetShellFolder(QStringLiteral("Personal"));
    environment.SettingsPath = platform::SettingsKey::UserFilePath(profile.SettingsKey);
    environment.RecentPath = platform::SettingsKey::UserFilePath(profile.RecentKey);
    return environment;
}

// The member table is opened through the data module's first connection, and the recent lists take
// the sections the edition profile names.
TfmMain::TfmMain(const MainWindowEnvironment& environment, SheetSelection& sheets, TfmDM& dm, QWidget* parent)
    : QMainWindow(parent), Members(TfmDM::connData1), Recent(environment.Profile->RecentSections),
      environment_(environment), sheets_(sheets), link_(dm.Link)
{
    DataLink& link = link_;
    setObjectName(QStringLiteral("fmMain"));

    // Working folders come first: the canvas needs its temporary and
    // clip-art folders before anything is drawn.
    Folders = FixWorkingFolders(environment.BaseFolder, environment.PersonalFolder, Profile().ProgramName);
    Designer.TempFolder = Folders.Temp;
    Designer.ClipArtFolder = Folders.DefaultClipArt;

    // Also writes the file association and applies the canvas settings; it must precede
    // ResolveDocumentFolders, which reads the path settings it fills.
    ReadSettings();
    // document_ does not exist yet, so only Documents is filled here; the design folder is copied
    // into the document once it is made.
    ResolveDocumentFolders();
    // Kept until the menus exist, then handed to the canvas in place of the default clip-art
    // folder set above.
    ClipArtFolder = ClipArtFolderFor(Settings.ClipArtSourceMode, Settings.ClipArtDir, Folders.BaseParent);

    document_ = std::make_unique<MainDocument>(Designer, Profile(), Recent, sheets_, link, this);
    document_->DesignFolder = Documents.DesignFolder;
    document_->CaptionChanged = [this] { setWindowTitle(document_->Caption()); };
    document_->ActionsChanged = [this](const DesignActionState& state) { UpdateDesignActions(state); };
    document_->ReturnToEditMode = [this] { ReturnToEditMode(); };
    document_->DesignEvent = [this](TDesignEvent event) { emit DesignChanged(event); };
    // Rebuilt as its own event: the change may come from one of the entries
    // the rebuild deletes.
    document_->RecentChanged = [this] {
        QMetaObject::invokeMethod(this, &TfmMain::UpdateRecentMenu, Qt::QueuedConnection);
    };
    // A dropped picture lands where the pointer is, in canvas pixels.
    connect(&Designer, &TmcDesigner::OnDropFiles, this, [this](const QString& fileName) {
        // The cursor's screen position is mapped into the canvas view's coordinates at the moment
        // of the drop.
        document_->DesignerDropFiles(fileName, host_->View().mapFromGlobal(QCursor::pos()));
    });
    document_->InsertImageFile = [this](const QString& fileName, QPoint position) {
        Designer.InsertImageFile(fileName, 1, position.x(), position.y(), -1, -1);
    };
    // Each change of the modified flag recomputes Save and the other design commands.
    connect(&Designer, &TmcDesigner::ChangeModified, this,
            [this] { UpdateDesignActions(document_->ActionState()); });

    // Merge fields show the current member; page generation by data records
    // walks the members.
    Designer.SetDataSource(&Members.Source());
    Designer.Design().DataSet = &Members;
    // The data link calls back into the window to open members; the group number it reads comes
    // from the member table.
    link.OpenActiveMembers = [this](MemberRange range, int groupNo, const QString& indexFieldNames) {
        OpenActiveMembers(range, groupNo, indexFieldNames);
    };
    link.CurrentGroupNo = [this] { return Members.CurrentGroupNo(); };
    // Letting the data file go closes the member table read through it.
    connect(&dm, &TfmDM::ConnectionClosed, this, [this](const QString& connection) {
        // Only the member table's own connection closes it; other connections are ignored.
        if (connection == TfmDM::connData1)
            Members.Close();
    });
    connect(&Members.Table(), &platform::DataSet::activeChanged, this, &TfmMain::MemberTableChanged);
    document_->ReconnectData = DesignDataReconnect(dm);
    document_->MemberTableOpen = [this] { return Members.IsOpen(); };
    // The data commands share the window's recent lists and document folders.
    data_ = std::make_unique<DataCommands>(dm, Members, Recent, Documents, this);
    data_->PersonalFolder = environment.PersonalFolder;
    // A link change marks only a named design modified, so the next save stores the new link; an
    // untitled design stays unmarked.
    data_->LinkChanged = [this] {
        if (!document_->IsUntitled())
            Designer.SetModified(true);
    };
    // Data-file lists use the same queued menu rebuild as the design lists.
    data_->RecentChanged = document_->RecentChanged;

    // Command lookups below and in later callbacks find the actions created here.
    CreateCommandActions(*this);
    // The data pane lies below the canvas, shown while the member table is
    // open.
    spActiveMember_ = new QSplitter(Qt::Vertical, this);
    spActiveMember_->setObjectName(QStringLiteral("spActiveMember"));
    host_ = new DesignerHost(Designer, spActiveMember_);
    spActiveMember_->addWidget(host_);
    dgActiveMember_ = new QTableView(spActiveMember_);
    dgActiveMember_->setObjectName(QStringLiteral("dgActiveMember"));
    dgActiveMember_->hide();
    dgActiveMember_->setWordWrap(true);
    // The pane never shrinks below 53 pixels, nor folds away under a drag.
    dgActiveMember_->setMinimumHeight(53);
    spActiveMember_->setChildrenCollapsible(false);
    dgActiveMember_->installEventFilter(this);
    connect(dgActiveMember_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfmMain::MemberTitleClicked);
    spActiveMember_->addWidget(dgActiveMember_);
    // Extra height goes to the canvas; the table keeps its own size when the window grows.
    spActiveMember_->setStretchFactor(0, 1);
    setCentralWidget(spActiveMember_);

    position_ = new TfmPosition(this);
    position_->AlignSelection = [this](AlignMode mode) {
        // Until ConnectCanvasOperations fills Operations at the end of the constructor, these
        // palette commands do nothing.
        if (Operations.AlignSelection)
            Operations.AlignSelection(mode);
    };
    position_->Undo = [this] {
        if (Operations.Undo)
            Operations.Undo();
    };
    position_->CanvasRect = [this] {
        const QWidget* view = host_->View().viewport();
        return QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    };
    position_->Closed = [this] {
        // Closing the palette by its own frame turns the toggle off, so FormClose stores it as
        // hidden.
        Settings.ShowView[6] = false;
        Command("ShowPositionWindowCmd")->setChecked(false);
    };
    // Never placed (-999), it is off the screen and so finds the canvas's
    // corner when first shown.
    position_->move(Settings.PositionWindowLeft, Settings.PositionWindowTop);
    position_->Placed = [this](QPoint place) {
        Settings.PositionWindowLeft = place.x();
        Settings.PositionWindowTop = place.y();
    };

    // The printer asks for the design's name at print time, so it always sees the current file.
    printing_ = new PrintCommands(Designer, *this, [this] { return document_->DesignFileName; });
    printing_->Settings.ClippingEnabled = Settings.ClippingEnabled;
    printing_->Settings.ClippingInner = Settings.ClippingInner;
    printing_->Settings.ClippingOuter = Settings.ClippingOuter;
    printing_->Settings.ImagePrintMode = Settings.ImagePrintMode;
    printing_->DocumentsFolder = environment.PersonalFolder;
    printing_->PerLabelDesigns = Profile().DocumentMode == static_cast<int>(TDocumentMode::PerLabel);
    // Page generation reports its start and end to RestMemberFollowers.
    printing_->Generating = [this](bool generating) { RestMemberFollowers(generating); };

    CreateMenus();
    CreateToolbars();
    CreatePopups();
    CreateStatusLine();
    ConnectCommands();
    // Called once so the data pane and commands match the member table's state from the start.
    MemberTableChanged();

    platform::SettingsKey recentStore(environment.RecentPath);
    // The recent lists load after the menus exist and the menu is built directly once; later
    // changes go through the queued rebuild.
    Recent.Load(recentStore);
    UpdateRecentMenu();
    Designer.ClipArtFolder = ClipArtFolder;
    Designer.ClipboardStream = &ClipboardStream;
    // Every file opens in the edition's document mode.
    Designer.Design().DocumentMode = static_cast<TDocumentMode>(Profile().DocumentMode);
    Designer.Design().ForcedMode = static_cast<TDocumentMode>(Profile().DocumentMode);

    UpdateDesignActions(document_->ActionState());
    DesignerAfterSelectedChange();
    setWindowTitle(document_->Caption());
    setMinimumSize(720, 600);
    resize(1024, 720);
    // Canvas operations, settings dialogs, help windows and picture commands are connected last,
    // after all actions and widgets exist.
    ConnectCanvasOperations(*this);
    ConnectSettingsDialogs(*this);
    ConnectHelpWindows(*this, dm);
    ConnectPictureCommands(*this);
}

QAction* TfmMain::Command(CommandName name) const
{
    return FindCommand(*this, name);
}

void TfmMain::UpdateDesignActions(const DesignActionState& state)
{
    // These five commands follow DesignOpen alone; Save has its own flag, and commands not found
    // are skipped.
    for (const CommandName name : CommandList{"FileSaveAsCmd", "FilePrintCmd", "FilePreviewCmd", "mnFileClose", "EditFileToClip"}) {
        if (QAction* action = Command(name))
            action->setEnabled(state.DesignOpen);
    }
    if (QAction* save = Command("FileSaveCmd"))
        save->setEnabled(state.Save);
    UpdateToolEnabling();
}

void TfmMain::UpdateRecentMenu()
{
    recentMenu_->clear();
    // Designs are numbered from 1, templates from 10 on the same submenu.
    const auto addList = [this](const QString& section, int first) {
        const RecentFileList* list = Recent.List(section);
        for (int i = 0; list && i < list->Items().size(); ++i) {
            const QString fileName = list->Items().at(i);
            QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(first + i).arg(QFileInfo(fileName).fileName()));
            // The path is captured by value, so the entry still opens its file after the list
            // changes.
            connect(action, &QAction::triggered, this, [this, fileName] { document_->MRUDesignClick(fileName); });
        }
    };
    addList(QStringLiteral("DesignFiles"), 1);
    addList(QStringLiteral("TemplateFiles"), 10);
    // The submenu is disabled when both lists are empty.
    recentMenu_->setEnabled(!recentMenu_->actions().isEmpty());

    const auto fillDataList = [this](QMenu* menu, const QString& section, void (DataCommands::*open)(const QString&)) {
        menu->clear();
        const RecentFileList* list = Recent.List(section);
        for (int i = 0; list && i < list->Items().size(); ++i) {
            const QString fileName = list->Items().at(i);
            QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(fileName).fileName()));
            // The member pointer chooses which DataCommands opener the entry calls.
            connect(action, &QAction::triggered, this, [this, open, fileName] { (data_.get()->*open)(fileName); });
        }
        menu->setEnabled(!menu->actions().isEmpty());
    };
    fillDataList(recentDataMenu_, QStringLiteral("DataFiles"), &DataCommands::OpenRecentDataFile);
    fillDataList(recentAddressMenu_, QStringLiteral("AddressFiles"), &DataCommands::OpenRecentAddressBook);
}

void TfmMain::ReturnToEditMode()
{
    // Triggered only when not already checked, so the edit tool is not toggled off again.
    if (QAction* edit = Command("MCNoSelectCmd"); !edit->isChecked())
        edit->trigger();
}

void TfmMain::SetCommandLine(const QStringList& arguments)
{
    // The first argument is the program itself; a second names the design and any further ones are
    // ignored.
    document_->OpenFromCommandLine = arguments.size() > 1;
    if (document_->OpenFromCommandLine)
        document_->DesignFileName = arguments.at(1);
}

void TfmMain::FormShow()
{
    if (Settings.ShowView[6])
        position_->show();
    // A command-line design opens without a dialog. Otherwise the sheet dialog runs when the
    // canvas already shows a sheet or no default sheet is stored. Failing that, the stored default
    // sheet is applied, and the design becomes untitled only when it exists and is visible.
    if (document_->OpenFromCommandLine) {
        document_->FileOpen();
    } else if (Designer.Sheet().Visible() || Settings.DefaultSheetComp.isEmpty()) {
        // Asked once the window is on screen, as its own event.
        QMetaObject::invokeMethod(
            this, [this] { sheets_.ShowAtStartup(*document_); }, Qt::QueuedConnection);
    } else if (sheets_.ApplyNamedSheet(Designer, Settings.DefaultSheetComp, Settings.DefaultSheetType,
                                       Settings.DefaultSheetCode) &&
               Designer.Sheet().Visible()) {
        document_->BecomeUntitled();
    }
    // Reset so that later FileOpen calls ask for a file.
    document_->OpenFromCommandLine = false;
    emit Shown();
}

TfmMain::~TfmMain()
{
    // The result of saving the recent lists is not checked here.
    SaveRecentFiles();
}

void TfmMain::ReadSettings()
{
    // The association is rewritten on each start; a failure is reported but reading goes on.
    const QString associationFailure = WriteFileAssociation(Profile(), environment_.ExecutablePath, environment_.DataHome);
    if (!associationFailure.isEmpty())
        ShowWarning(QStringLiteral("디자인 파일을 이 프로그램에 연결하지 못했습니다.\n") + associationFailure);

    platform::SettingsKey key(environment_.SettingsPath);
    const QString executableFolder = WithTrailingSlash(QFileInfo(environment_.ExecutablePath).absolutePath());
    // The table is built from the program's folder and file version.
    const SettingsRead read =
        ::ReadSettings(key, Profile().Settings(executableFolder, GetFileVersionString(environment_.ExecutablePath)));
    SettingsStored = read.Stored;
    if (!SettingsStored)
        WarnNotStored(environment_.SettingsPath);
    // Values the store could not hold are still used for this run.
    Settings = MainSettings::FromValues(read.Values);
    ApplySettingsToDesigner(Settings, Designer);
}

void TfmMain::ResolveDocumentFolders()
{
    // The path settings seed Documents before its folders are resolved.
    Documents.AddressPathSetting = Settings.AddressPathSetting;
    Documents.DataPathSetting = Settings.DataPathSetting;
    Documents.DesignPathSetting = Settings.DesignPathSetting;
    ::ResolveDocumentFolders(Documents, Folders.Personal, !Profile().HasDataSide);
    // The design dialogs start in the design folder.
    if (document_)
        document_->DesignFolder = Documents.DesignFolder;
}

void TfmMain::mnDefaultRegClick()
{
    // Deleting the key leaves this run's settings in memory, and FormClose writes the view toggles
    // and palette position back on closing.
    if (!AskYesNo(this, Profile().ResetQuestion))
        return;
    platform::SettingsKey key(environment_.SettingsPath);
    if (!key.Delete())
        WarnNotStored(environment_.SettingsPath);
}

void TfmMain::FormClose()
{
    // Only the view toggles and palette position are written on close; every other value stays as
    // ReadSettings left it.
    platform::SettingsKey key(environment_.SettingsPath);
    // Tags 1 to 6, then the position palette (always offered in QuillMark).
    for (int i = 0; i < 7; ++i)
        key.SetValue(kViewSettingNames[i], Settings.ShowView[i] ? 1 : 0);
    key.SetValue(QStringLiteral("PositionWindowLeft"), Settings.PositionWindowLeft);
    key.SetValue(QStringLiteral("PositionWindowTop"), Settings.PositionWindowTop);
    if (!key.Flush())
        WarnNotStored(environment_.SettingsPath);
}

bool TfmMain::SaveRecentFiles()
{
    platform::SettingsKey store(environment_.RecentPath);
    // True when the recent lists were stored.
    return Recent.Save(store);
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    // A cancelled save question keeps the window open and writes nothing.
    if (!document_->FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Settings are written and Closing is emitted only once the close is certain.
    FormClose();
    emit Closing();
    QMainWindow::closeEvent(event);
}
