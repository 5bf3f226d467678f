#include "main_document.h"

#include "platform/message_helpers.h"
#include "shell/path_helpers.h"

#include "designer/mc_designer.h"
#include "drawing/mc_picture.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const FileDialogSpec kClipOpen{QStringLiteral("odClipboard"), QStringLiteral("클립파일 열기"),
                               QStringLiteral("Kestrin Design Clip File(*.clp)|*.clp"), QStringLiteral("clp")};
const FileDialogSpec kClipSave{QStringLiteral("sdClipboard"), QStringLiteral("클립파일 저장"),
                               QStringLiteral("Kestrin Design Clip File(*.clp)|*.clp"), QStringLiteral("clp")};
const QString kDataFilter = QStringLiteral(
    "All Supported Files (*.mdb;*.xls;*.dbf ...)|*.mdb;*.xls;*.db;*.dbf;*.csv|Microsoft Access Files(*.mdb)|*.mdb|"
    "Microsoft Excel Files(*.xls)|*.xls|Paradox Data Files(*.db)|*.db|dBase Data Files(*.dbf)|*.dbf|"
    "Formatted Text Files(*.csv)|*.csv");
const FileDialogSpec kDataOpen{QStringLiteral("odData"), QStringLiteral("자료 열기"), kDataFilter,
                               QStringLiteral("mdb")};
const FileDialogSpec kAddressOpen{QStringLiteral("odAddress"), QStringLiteral("주소록 열기"),
                                  QStringLiteral("Microsoft Access Data Files(*.mdb)|*.mdb"), QStringLiteral("mdb")};

// The last three characters of a name, upper-cased: the list a file goes to.
QString Kind3(const QString& fileName)
{
    return fileName.right(3).toUpper();
}

// The kind of a dropped file: its extension's first three characters,
// upper-cased (".jpeg" gives "JPE").
QString DropKind(const QString& fileName)
{
    return FileExt3(fileName).toUpper();
}

// `fileName` in its folder under its base name, with `extension` in place of
// its own.
QString WithExtension(const QString& fileName, const QString& extension)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return (suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1)) + u'.' + extension;
}

}  // namespace

FileDialogSpec MainDocument::DesignOpenDialog(const EditionProfile& profile)
{
    return {QStringLiteral("odDesign"), QStringLiteral("디자인 파일 열기"), profile.OpenFilter, profile.DesignExtension};
}

FileDialogSpec MainDocument::DesignSaveDialog(const EditionProfile& profile)
{
    return {QStringLiteral("sdDesign"), QStringLiteral("디자인 파일 저장"), profile.SaveFilter, profile.DesignExtension};
}

MainDocument::MainDocument(TmcDesigner& designer, const EditionProfile& profile, RecentFiles& recent,
                           SheetSelection& sheets, DataLink& link, QWidget* owner)
    : Link(link), designer_(designer), profile_(profile), recent_(recent), sheets_(sheets), owner_(owner)
{
}

QString MainDocument::Caption() const
{
    if (DesignFileName.isEmpty())
        return profile_.WindowCaption;
    return profile_.WindowCaption + QStringLiteral(" [") + QFileInfo(DesignFileName).fileName() + u']';
}

bool MainDocument::IsUntitled() const
{
    return FileNameNoExt(DesignFileName) == FileNameNoExt(profile_.UntitledDesignName);
}

DesignActionState MainDocument::ActionState() const
{
    DesignActionState state;
    state.DesignOpen = !DesignFileName.isEmpty();
    state.Save = state.DesignOpen && designer_.Modified();
    state.MergeField = state.DesignOpen && MemberTableOpen && MemberTableOpen();
    return state;
}

void MainDocument::Refresh()
{
    if (CaptionChanged)
        CaptionChanged();
    if (ActionsChanged)
        ActionsChanged(ActionState());
    if (DesignFileName.isEmpty())
        EditMode();
}

void MainDocument::Report(TDesignEvent event)
{
    if (DesignEvent)
        DesignEvent(event);
}

void MainDocument::EditMode()
{
    if (ReturnToEditMode)
        ReturnToEditMode();
}

bool MainDocument::SaveQuestion()
{
    switch (AskYesNoCancel(owner_, QStringLiteral("작업한 디자인을 저장 할까요?"))) {
    case 1:
        // Going on after a cancelled or failed save would lose the work.
        return FileSave();
    case 2:
        return true;
    default:
        return false;
    }
}

void MainDocument::MakeUntitled()
{
    DesignFileName = DesignFolder + profile_.UntitledDesignName;
    renamedFrom_.clear();
}

bool MainDocument::PerLabelEdition() const
{
    return profile_.DocumentMode == static_cast<int>(TDocumentMode::PerLabel);
}

RecentFileList* MainDocument::RecentListFor(const QString& fileName)
{
    const QString kind = Kind3(fileName);
    const bool design = kind == QLatin1String("DGN") || (PerLabelEdition() && kind == QLatin1String("DGM"));
    // The per-label edition lists templates only as templates; QuillMark
    // lists every other file with them.
    if (!design && PerLabelEdition() && kind != QLatin1String("DGT"))
        return nullptr;
    return recent_.List(design ? QStringLiteral("DesignFiles") : QStringLiteral("TemplateFiles"));
}

void MainDocument::AddToRecent(const QString& fileName)
{
    if (RecentFileList* list = RecentListFor(fileName))
        list->Add(fileName);
    if (RecentChanged)
        RecentChanged();
}

void MainDocument::RemoveFromRecent(const QString& fileName)
{
    if (RecentFileList* list = RecentListFor(fileName))
        list->Remove(fileName);
    if (RecentChanged)
        RecentChanged();
}

bool MainDocument::OtherEditionsFile(const QString& fileName) const
{
    if (PerLabelEdition())
        return FileExt3(fileName).toUpper() == QLatin1String("DGN");
    return FileExt3(fileName).toUpper() == QLatin1String("DGM") || IsPerLabelDesignFile(fileName);
}

bool MainDocument::RefusedSaveTarget(const QString& fileName)
{
    // The one-design edition holds only the common objects and one label
    // position of a per-label file: written over it, it would lose every
    // other position.
    if (PerLabelEdition() || !OtherEditionsFile(fileName))
        return false;
    ShowInfoBox(owner_, u'\'' + QFileInfo(fileName).fileName() +
                            QStringLiteral("' 파일에는 저장할 수 없습니다.\n라벨마다 디자인을 따로 담는 Quill Notes 의 "
                                           "디자인 파일이라, 여기서 저장하면 다른 라벨의 디자인이 지워집니다.\n"
                                           "다른 이름으로 저장하세요."));
    return true;
}

bool MainDocument::Load(const QString& fileName)
{
    // A design that cannot be read leaves the open one, its name and its
    // changes as they were; the canvas has told the user why.
    bool loaded = false;
    loadClosedDesign_ = false;
    try {
        loaded = designer_.LoadDesignFile(fileName);
    } catch (const DesignFileError& error) {
        // Read, but its label positions could not be stored: the canvas
        // was cleared, and no design is open, so that no save writes a
        // design without them over any file.
        ShowErrorBox(owner_, QString::fromStdString(error.what()));
        DesignFileName.clear();
        renamedFrom_.clear();
        loadClosedDesign_ = true;
        return false;
    }
    if (!loaded)
        return false;
    DesignFileName = fileName;
    renamedFrom_.clear();
    DesignerAfterLoadFromFile();
    // The other edition's file is named for this edition's own kind beside
    // it and marked changed, so that no save replaces it: a one-design file
    // becomes a per-label design, a per-label file one design.
    if (OtherEditionsFile(fileName)) {
        DesignFileName = WithExtension(fileName, profile_.DesignExtension);
        renamedFrom_ = fileName;
        designer_.SetModified(true);
    }
    return true;
}

void MainDocument::PostLoad(const QString& fileName, bool addToRecent)
{
    sheets_.SetLandscape(designer_.Landscape() == 1);
    sheets_.LocateSheet(designer_.Sheet().MakerName, designer_.Sheet().TypeName, designer_.Sheet().ProductCode);
    Refresh();
    // The recent list names the file that was opened: a renamed design's
    // own name joins it when a save has written that file.
    if (addToRecent)
        AddToRecent(fileName);
    EditMode();
    Report(TDesignEvent::Opened);
}

void MainDocument::FileNew()
{
    if (!sheets_.ShowForBlankDesign()) {
        EditMode();
        return;
    }
    if (designer_.Modified() && !DesignFileName.isEmpty() && !SaveQuestion())
        return;
    StartNewDesign();
    EasyDataOpen = false;
    EditMode();
}

void MainDocument::StartNewDesign()
{
    designer_.Design().DocumentMode = static_cast<TDocumentMode>(profile_.DocumentMode);
    designer_.ClearDesign();
    sheets_.ApplySheetToDesigner(designer_);
    BecomeUntitled();
    if (SelectionReset)
        SelectionReset();
}

void MainDocument::BecomeUntitled()
{
    MakeUntitled();
    Refresh();
    Report(TDesignEvent::Created);
}

void MainDocument::FileOpen()
{
    if (OpenFromCommandLine) {
        const QString fileName = DesignFileName;
        DesignFileName.clear();
        if (!Load(fileName)) {
            FileClose();
            return;
        }
        PostLoad(fileName, true);
        return;
    }
    const QString fileName = FileDialogs().OpenFileName(owner_, DesignOpenDialog(profile_),
                                                        DesignFileName.isEmpty() ? DesignFolder : DesignFileName);
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    if (designer_.Modified() && !SaveQuestion())
        return;
    if (!Load(fileName)) {
        if (DesignFileName.isEmpty())
            FileClose();
        return;
    }
    PostLoad(fileName, true);
}

void MainDocument::MRUDesignClick(const QString& fileName)
{
    if (!QFileInfo::exists(fileName)) {
        ShowInfoBox(owner_, QStringLiteral("해당 디자인 파일을 찾을 수 없습니다."));
        RemoveFromRecent(fileName);
        Refresh();
        return;
    }
    if (designer_.Modified() && !SaveQuestion())
        return;
    const bool loaded = Load(fileName);
    if (!loaded && loadClosedDesign_) {
        FileClose();
        return;
    }
    if (loaded)
        AddToRecent(fileName);
    else
        ShowErrorBox(owner_, QStringLiteral("디자인 파일을 여는중 에러가 발생했습니다."));
    PostLoad(fileName, false);
}

void MainDocument::DesignerDropFiles(const QString& fileName, QPoint position)
{
    const QString kind = DropKind(fileName);
    if (kind == QLatin1String("DGN") || kind == QLatin1String("DGT") ||
        (PerLabelEdition() && kind == QLatin1String("DGM"))) {
        if (designer_.Modified() && !SaveQuestion())
            return;
        if (Load(fileName)) {
            PostLoad(fileName, true);
        } else if (DesignFileName.isEmpty()) {
            FileClose();
        }
        return;
    }
    if (DesignFileName.isEmpty()) {
        ShowInfoBox(owner_, QStringLiteral("작업중인 디자인이 없습니다.  먼저 용지를 선택하세요."));
        return;
    }
    static const QStringList pictures{"BMP", "JPG", "GIF", "ICO", "EMF", "WMF"};
    if (!pictures.contains(kind) || !InsertImageFile)
        return;
    try {
        InsertImageFile(fileName, position);
    } catch (const PictureFileError& error) {
        // A file that is no picture leaves nothing behind; the user is told
        // why.
        ShowErrorBox(owner_, error.Message());
    }
}

void MainDocument::StoreDataLink()
{
    designer_.Design().LinkedDataKind = Link.DataKind;
    designer_.Design().LinkedDataFile = Link.DataFileName;
    designer_.Design().LinkedFilterMode = static_cast<int>(Link.DataRangeMode);
    designer_.Design().LinkedIndexFields = Link.DataIndexFieldNames;
    const bool memberOpen = MemberTableOpen && MemberTableOpen();
    designer_.Design().LinkedGroupNo = memberOpen && Link.CurrentGroupNo ? std::max(0, Link.CurrentGroupNo()) : 0;
}

bool MainDocument::FileSave()
{
    if (DesignFileName.isEmpty())
        return true;
    StoreDataLink();
    // An imported 5.0 design is saved under a name the user confirms: the
    // old program cannot open this format, and the import did not take
    // everything the old file holds.
    if (IsUntitled() || designer_.Design().ImportedOldFile || RefusedSaveTarget(DesignFileName))
        return FileSaveAs();
    // The first save of a renamed design does not silently replace another
    // file that already has the new name.
    if (!renamedFrom_.isEmpty() && QFileInfo::exists(DesignFileName) &&
        !AskYesNo(owner_, u'\'' + QFileInfo(DesignFileName).fileName() +
                              QStringLiteral("' 파일이 이미 존재합니다. 덮어쓰시겠습니까?")))
        return FileSaveAs();
    bool saved = false;
    try {
        saved = designer_.SaveDesignFile(DesignFileName);
    } catch (const DesignFileError& error) {
        // Reported here, so that the command that asked knows the work was
        // not saved.
        ShowErrorBox(owner_, QString::fromStdString(error.what()));
        Refresh();
        return false;
    }
    if (!saved) {
        ShowErrorBox(owner_, QStringLiteral("'%1' 파일을 저장하지 못했습니다.").arg(DesignFileName));
    } else if (!renamedFrom_.isEmpty()) {
        renamedFrom_.clear();
        AddToRecent(DesignFileName);
    }
    Refresh();
    if (saved)
        Report(TDesignEvent::Saved);
    return saved;
}

bool MainDocument::FileSaveAs()
{
    if (DesignFileName.isEmpty())
        return false;
    for (;;) {
        StoreDataLink();
        const QString fileName = FileDialogs().SaveFileName(owner_, DesignSaveDialog(profile_), DesignFileName);
        if (fileName.isEmpty()) {
            Refresh();
            return false;
        }
        if (RefusedSaveTarget(fileName))
            continue;
        if (QFileInfo::exists(fileName) &&
            !AskYesNo(owner_, u'\'' + QFileInfo(fileName).fileName() + QStringLiteral("' 파일이 이미 존재합니다. 덮어쓰시겠습니까?")))
            continue;
        bool saved = false;
        try {
            saved = designer_.SaveDesignFile(fileName);
        } catch (const DesignFileError& error) {
            ShowErrorBox(owner_, QString::fromStdString(error.what()));
        }
        if (saved) {
            DesignFileName = fileName;
            renamedFrom_.clear();
            designer_.Design().ImportedOldFile = false;  // it is now a file of this format
            AddToRecent(fileName);
        }
        Refresh();
        if (saved)
            Report(TDesignEvent::Saved);
        return saved;
    }
}

void MainDocument::FileClose()
{
    if (designer_.Modified() && !SaveQuestion())
        return;
    designer_.ClearDesign();
    DesignFileName.clear();
    Refresh();
    if (SelectionReset)
        SelectionReset();
    EditMode();
    Report(TDesignEvent::Closed);
}

bool MainDocument::FormCloseQuery()
{
    if (!designer_.Modified() || DesignFileName.isEmpty())
        return true;
    return SaveQuestion();
}

void MainDocument::EditClipToFileExecute()
{
    const QString fileName = FileDialogs().SaveFileName(owner_, kClipSave, DesignFolder);
    if (fileName.isEmpty())
        return;
    try {
        designer_.SaveClipFile(fileName);
    } catch (const DesignFileError& error) {
        ShowErrorBox(owner_, QString::fromStdString(error.what()));
    }
}

void MainDocument::EditFileToClipExecute()
{
    const QString fileName = FileDialogs().OpenFileName(owner_, kClipOpen, DesignFolder);
    if (!fileName.isEmpty())
        designer_.LoadClipFile(fileName, true);
}

void MainDocument::AfterDesignReplaced(TDesignReplacer replacer)
{
    const bool wizard = replacer == TDesignReplacer::Wizard;
    if (wizard || DesignFileName.isEmpty())
        MakeUntitled();
    if (wizard) {
        sheets_.SetLandscape(designer_.Landscape() == 1);
        sheets_.LocateSheet(designer_.Sheet().MakerName, designer_.Sheet().TypeName, designer_.Sheet().ProductCode);
    }
    Refresh();
    EditMode();
    Report(TDesignEvent::Replaced);
}

void MainDocument::ClearForReplacement()
{
    designer_.ClearDesign();
    DesignFileName.clear();
    Refresh();
}

void MainDocument::DesignerAfterLoadFromFile()
{
    TmcDesign& design = designer_.Design();
    // An edition without a data side only says so; the link is left alone
    // and saved empty.
    if (!profile_.HasDataSide) {
        if (!design.LinkedDataFile.isEmpty())
            ShowInfoBox(owner_, QStringLiteral("Quill Notes 에서는 자료관리기능을 지원하지 않습니다."));
        designer_.SetModified(false);
        return;
    }
    bool changed = false;
    if (!design.LinkedDataFile.isEmpty()) {
        if (!QFileInfo::exists(design.LinkedDataFile)) {
            // Designs from Windows keep their "C:\..." paths: the name is
            // what follows the last separator of either kind.
            const QString& stored = design.LinkedDataFile;
            const QString name = stored.mid(std::max(stored.lastIndexOf(u'\\'), stored.lastIndexOf(u'/')) + 1);
            ShowInfoBox(owner_, QStringLiteral("연결된 '") + name +
                                    QStringLiteral("' 파일위치가 변경되어 열 수 없습니다.  자료파일을 다시 선택하세요."));
            const bool address = design.LinkedDataKind == QLatin1String("DM_ADDRESS");
            const QString chosen =
                FileDialogs().OpenFileName(owner_, address ? kAddressOpen : kDataOpen, design.LinkedDataFile);
            if (chosen.isEmpty() || !QFileInfo::exists(chosen))
                return;
            design.LinkedDataFile = chosen;
            changed = true;
        }
        Link.DataKind = design.LinkedDataKind;
        Link.DataFileName = design.LinkedDataFile;
        Link.DataRangeMode = static_cast<MemberRange>(design.LinkedFilterMode);
        Link.DataIndexFieldNames = design.LinkedIndexFields;
        // Whether the design came from the old format is the loaded design's
        // own fact, read after it is in place.
        if (ReconnectData)
            ReconnectData(Link.DataKind, Link.DataFileName, design.LinkedGroupNo, design.ImportedOldFile);
    }
    designer_.SetModified(changed);
}
