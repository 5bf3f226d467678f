#include "main_window.h"

#include "drawing_toolbar.h"
#include "file_association.h"
#include "platform/message_helpers.h"
#include "shell/path_helpers.h"
#include "print_commands.h"
#include "system_info.h"

#include "designer/designer_host.h"
#include "drawing/member_columns.h"
#include "mergedata/data_module.h"
#include "platform/application.h"
#include "platform/dataset_model.h"
#include "platform/settings_key.h"

#include <QCloseEvent>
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
    ShowWarning(QStringLiteral("환경 설정을 저장할 수 없습니다.\n") + path);
}

}  // namespace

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

TfmMain::TfmMain(const MainWindowEnvironment& environment, SheetSelection& sheets, DataLink& link, QWidget* parent)
    : QMainWindow(parent), Members(TfmDM::connData1), Recent(environment.Profile->RecentSections),
      environment_(environment), sheets_(sheets), link_(link)
{
    setObjectName(QStringLiteral("fmMain"));

    // Working folders come first: the canvas needs its temporary and
    // clip-art folders before anything is drawn.
    Folders = FixWorkingFolders(environment.BaseFolder, environment.PersonalFolder, Profile().ProgramName);
    Designer.TempFolder = Folders.Temp;
    Designer.ClipArtFolder = Folders.DefaultClipArt;

    ReadSettings();
    ResolveDocumentFolders();
    ClipArtFolder = ClipArtFolderFor(Settings.ClipArtSourceMode, Settings.ClipArtDir, Folders.BaseParent);

    document_ = std::make_unique<MainDocument>(Designer, Profile(), Recent, sheets_, link, this);
    document_->DesignFolder = Documents.DesignFolder;
    document_->CaptionChanged = [this] { setWindowTitle(document_->Caption()); };
    document_->ActionsChanged = [this](const DesignActionState& state) { UpdateDesignActions(state); };
    document_->ReturnToEditMode = [this] { ReturnToEditMode(); };
    // Rebuilt as its own event: the change may come from one of the entries
    // the rebuild deletes.
    document_->RecentChanged = [this] {
        QMetaObject::invokeMethod(this, &TfmMain::UpdateRecentMenu, Qt::QueuedConnection);
    };
    connect(&Designer, &TmcDesigner::OnDropFiles, this,
            [this](const QString& fileName) { document_->DesignerDropFiles(fileName); });
    connect(&Designer, &TmcDesigner::ChangeModified, this,
            [this] { UpdateDesignActions(document_->ActionState()); });

    // Merge fields show the current member; page generation by data records
    // walks the members.
    Designer.SetDataSource(&Members.Source());
    Designer.DataSet = &Members;
    link.OpenActiveMembers = [this](int rangeMode, int groupNo, const QString& indexFieldNames) {
        OpenActiveMembers(rangeMode, groupNo, indexFieldNames);
    };
    link.CurrentGroupNo = [this] { return Members.CurrentGroupNo(); };

    // The data pane lies below the canvas, shown while the member table is
    // open.
    spActiveMember_ = new QSplitter(Qt::Vertical, this);
    spActiveMember_->setObjectName(QStringLiteral("spActiveMember"));
    spActiveMember_->addWidget(new DesignerHost(Designer, spActiveMember_));
    dgActiveMember_ = new QTableView(spActiveMember_);
    dgActiveMember_->setObjectName(QStringLiteral("dgActiveMember"));
    dgActiveMember_->hide();
    spActiveMember_->addWidget(dgActiveMember_);
    spActiveMember_->setStretchFactor(0, 1);
    setCentralWidget(spActiveMember_);
    drawing_ = new DrawingToolbar(Designer, this);
    addToolBar(Qt::LeftToolBarArea, drawing_);
    CreateFileMenu();
    CreateDataMenu();

    platform::SettingsKey recentStore(environment.RecentPath);
    Recent.Load(recentStore);
    UpdateRecentMenu();
    Designer.ClipArtFolder = ClipArtFolder;
    Designer.ClipboardStream = &ClipboardStream;
    // Every file opens as a one-design document.
    Designer.Design().DocumentMode = TDocumentMode::SingleDesign;
    Designer.ForcedMode = TDocumentMode::SingleDesign;

    UpdateDesignActions(document_->ActionState());
    setWindowTitle(document_->Caption());
    resize(1024, 720);
}

void TfmMain::CreateFileMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("파일(&F)"));
    const auto add = [&](const char* name, const QString& text, auto handler, QKeySequence key = {}) {
        QAction* action = menu->addAction(text, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        return action;
    };
    MainDocument& d = *document_;
    add("FileNewCmd", QStringLiteral("새로 만들기(&N)..."), [&d] { d.FileNew(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
    add("FileOpenCmd", QStringLiteral("열기(&O)..."), [&d] { d.FileOpen(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu_ = menu->addMenu(QStringLiteral("최근 작업 파일"));
    recentMenu_->setObjectName(QStringLiteral("mnMRUDesign"));
    add("mnFileClose", QStringLiteral("닫기(&C)"), [&d] { d.FileClose(); });
    menu->addSeparator();
    add("FileSaveCmd", QStringLiteral("저장(&S)"), [&d] { d.FileSave(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    add("FileSaveAsCmd", QStringLiteral("다른 이름으로 저장(&A)..."), [&d] { d.FileSaveAs(); });
    menu->addSeparator();
    add("EditFileToClip", QStringLiteral("클립파일 열기..."), [&d] { d.EditFileToClipExecute(); });
    add("EditClipToFile", QStringLiteral("클립파일 저장..."), [&d] { d.EditClipToFileExecute(); });
    menu->addSeparator();
    // The wizard entry comes with its own window; until then it waits here.
    add("FileNewWorkCmd", QStringLiteral("마법사(&W)..."), [] {})->setEnabled(false);

    printing_ = new PrintCommands(Designer, *this, [this] { return document_->DesignFileName; });
    printing_->Settings.ClippingEnabled = Settings.ClippingEnabled;
    printing_->Settings.ClippingInner = Settings.ClippingInner;
    printing_->Settings.ClippingOuter = Settings.ClippingOuter;
    printing_->Settings.ImagePrintMode = Settings.ImagePrintMode;

    menu->addSeparator();
    add("mnDefaultReg", QStringLiteral("환경 설정 초기화"), [this] { mnDefaultRegClick(); });
    menu->addSeparator();
    add("FileExitCmd", QStringLiteral("끝내기(&X)"), [this] { close(); }, QKeySequence(Qt::ALT | Qt::Key_X));
}

void TfmMain::CreateDataMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("자료(&D)"));
    menu->setObjectName(QStringLiteral("mnData"));
    const auto add = [&](const char* name, const QString& text, auto handler) {
        QAction* action = menu->addAction(text, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    platform::DataSet& table = Members.Table();
    add("DataFirstCmd", QStringLiteral("처음 데이터(&F)"), [&table] { table.First(); });
    add("DataPrevCmd", QStringLiteral("이전 데이터(&P)"), [&table] { table.Prior(); });
    add("DataNextCmd", QStringLiteral("다음 데이터(&N)"), [&table] { table.Next(); });
    add("DataLastCmd", QStringLiteral("마지막 데이터(&L)"), [&table] { table.Last(); });
    menu->addSeparator();
    add("DataRandomCmd", QStringLiteral("데이터 검색(&S)..."), [this] { Members.RunDataSearch(this); })
        ->setStatusTip(QStringLiteral("임의 데이터"));
    connect(&table, &platform::DataSet::dataChanged, this, &TfmMain::UpdateDataActions);
    connect(&table, &platform::DataSet::activeChanged, this, &TfmMain::UpdateDataActions);
    UpdateDataActions();
}

void TfmMain::UpdateDataActions()
{
    const platform::DataSet& table = Members.Table();
    const bool open = table.Active();
    const bool atStart = !open || table.IsEmpty() || table.RecNo() == 0;
    const bool atEnd = !open || table.IsEmpty() || table.RecNo() == table.RecordCount() - 1;
    Command(QStringLiteral("DataFirstCmd"))->setEnabled(!atStart);
    Command(QStringLiteral("DataPrevCmd"))->setEnabled(!atStart);
    Command(QStringLiteral("DataNextCmd"))->setEnabled(!atEnd);
    Command(QStringLiteral("DataLastCmd"))->setEnabled(!atEnd);
    // The search needs a current record whose first field holds a value.
    const QStringList fields = open ? table.FieldNames() : QStringList();
    Command(QStringLiteral("DataRandomCmd"))
        ->setEnabled(open && !table.IsEmpty() && !fields.isEmpty() && !table.FieldValue(fields.first()).isNull());
}

void TfmMain::OpenActiveMembers(int rangeMode, int groupNo, const QString& indexFieldNames)
{
    try {
        Members.Open(rangeMode, groupNo, indexFieldNames);
    } catch (const platform::DataSetError& error) {
        Members.Close();
        ShowErrorBox(this, QString::fromStdString(error.what()));
    }
    link_.DataIndexFieldNames = Members.IndexFieldNames();
    MemberTableChanged();
    // The design's data link changed.
    if (!document_->IsUntitled())
        Designer.SetModified(true);
}

void TfmMain::MemberTableChanged()
{
    const bool open = Members.IsOpen();
    ActiveMembers::FollowPrintUnit(Designer.Design(), open);
    memberModel_.reset();
    if (!open) {
        dgActiveMember_->hide();
        return;
    }
    QList<platform::DataSetColumn> columns;
    for (const QString& field : Members.Table().FieldNames()) {
        if (!IsBookkeepingColumn(field))
            columns.append({field, field});
    }
    memberModel_ = std::make_unique<platform::DataSetModel>(Members.Table(), columns);
    memberModel_->BindView(*dgActiveMember_);
    dgActiveMember_->show();
    // The pane opens 86 pixels high; the canvas keeps the rest.
    constexpr int paneHeight = 86;
    const int total = spActiveMember_->height();
    spActiveMember_->setSizes({std::max(0, total - paneHeight - spActiveMember_->handleWidth()), paneHeight});
}

QAction* TfmMain::Command(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void TfmMain::UpdateDesignActions(const DesignActionState& state)
{
    for (const char* name : {"FileSaveAsCmd", "FilePrintCmd", "FilePreviewCmd", "mnFileClose", "EditFileToClip"}) {
        if (QAction* action = Command(QString::fromLatin1(name)))
            action->setEnabled(state.DesignOpen);
    }
    if (QAction* save = Command(QStringLiteral("FileSaveCmd")))
        save->setEnabled(state.Save);
    if (drawing_) {
        for (QAction* action : drawing_->actions()) {
            if (action->objectName() != QLatin1String("MCNoSelectCmd"))
                action->setEnabled(state.DesignOpen);
        }
    }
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
            connect(action, &QAction::triggered, this, [this, fileName] { document_->MRUDesignClick(fileName); });
        }
    };
    addList(QStringLiteral("DesignFiles"), 1);
    addList(QStringLiteral("TemplateFiles"), 10);
    recentMenu_->setEnabled(!recentMenu_->actions().isEmpty());
}

void TfmMain::ReturnToEditMode()
{
    if (QAction* edit = drawing_ ? drawing_->ActionForTag(100) : nullptr; edit && !edit->isChecked())
        edit->trigger();
}

void TfmMain::SetCommandLine(const QStringList& arguments)
{
    document_->OpenFromCommandLine = arguments.size() > 1;
    if (document_->OpenFromCommandLine)
        document_->DesignFileName = arguments.at(1);
}

void TfmMain::FormShow()
{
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
    document_->OpenFromCommandLine = false;
}

TfmMain::~TfmMain()
{
    SaveRecentFiles();
}

void TfmMain::ReadSettings()
{
    WriteFileAssociation(Profile(), environment_.ExecutablePath, environment_.DataHome);

    platform::SettingsKey key(environment_.SettingsPath);
    const QString executableFolder = WithTrailingSlash(QFileInfo(environment_.ExecutablePath).absolutePath());
    const SettingsRead read =
        ::ReadSettings(key, Profile().Settings(executableFolder, GetFileVersionString(environment_.ExecutablePath)));
    SettingsStored = read.Stored;
    if (!SettingsStored)
        WarnNotStored(environment_.SettingsPath);
    Settings = MainSettings::FromValues(read.Values);
    ApplySettingsToDesigner(Settings, Designer);
}

void TfmMain::ResolveDocumentFolders()
{
    Documents.AddressPathSetting = Settings.AddressPathSetting;
    Documents.DataPathSetting = Settings.DataPathSetting;
    Documents.DesignPathSetting = Settings.DesignPathSetting;
    ::ResolveDocumentFolders(Documents, Folders.Personal, !Profile().HasDataFolders);
}

void TfmMain::mnDefaultRegClick()
{
    if (!AskYesNo(this, Profile().ResetQuestion))
        return;
    platform::SettingsKey key(environment_.SettingsPath);
    if (!key.Delete())
        WarnNotStored(environment_.SettingsPath);
}

void TfmMain::FormClose()
{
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
    return Recent.Save(store);
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    if (!document_->FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}
