#pragma once

#include "shell/data_link.h"
#include "shell/edition_profile.h"
#include "platform/file_dialogs.h"
#include "shell/recent_files.h"

#include <QPoint>
#include <QString>

#include <functional>

class MainDocument;
class QWidget;
class TmcDesigner;

// The sheet catalogue as the document commands use it: the sheet selection
// dialog, which also remembers the catalogue position.
class SheetSelection {
public:
    virtual ~SheetSelection() = default;
    // Shows the dialog for a new design; true when the user chose a sheet.
    virtual bool ShowForNewDesign() = 0;
    // The same for a design started afresh (the new-design command): it
    // starts upright, as every new design does, whatever the open design's
    // orientation; the dialog's landscape tick says so until the user ticks it.
    virtual bool ShowForBlankDesign()
    {
        SetLandscape(false);
        return ShowForNewDesign();
    }
    // The first showing of the program without a design: choosing a sheet
    // starts a new design in `document`; cancelling leaves none.
    virtual void ShowAtStartup(MainDocument& document) = 0;
    // Puts the chosen sheet on the canvas.
    virtual void ApplySheetToDesigner(TmcDesigner& designer) = 0;
    // Puts a sheet named by the catalogue's three levels on the canvas; false
    // (and the label background hidden) when the catalogue lacks it.
    virtual bool ApplyNamedSheet(TmcDesigner& designer, const QString& maker, const QString& type,
                                 const QString& productCode) = 0;
    // Moves the catalogue to a design's sheet, so that the dialog opens on it.
    virtual bool LocateSheet(const QString& maker, const QString& type, const QString& productCode) = 0;
    virtual void SetLandscape(bool landscape) = 0;
};

// Which window replaced the canvas's content.
enum class TDesignReplacer : int { FieldPlacement = 1, Wizard = 2 };

// What became of the open design as a whole, for the windows that follow
// it: a new design started, a design opened (dialog, command line, drop or
// recent list), its content replaced by another window, saved, or closed.
enum class TDesignEvent : int { Created, Opened, Replaced, Saved, Closed };

// Which design commands are enabled.
struct DesignActionState {
    bool DesignOpen = false;   // change sheet, save as, print, drawing tools, ...
    bool Save = false;         // a named design with changes
    bool MergeField = false;   // a named design and an open member table
};

// The main window's open design and the commands that create, open, save,
// close and replace it, with the recent lists they keep. The window shows
// the state; tests drive it directly.
class MainDocument {
public:
    // `link` is the main window's link to the current data file, which the
    // data tasks write.
    MainDocument(TmcDesigner& designer, const EditionProfile& profile, RecentFiles& recent, SheetSelection& sheets,
                 DataLink& link, QWidget* owner = nullptr);

    // Full path of the open design; empty when none is open. A new design
    // is named DesignFolder + the untitled name.
    QString DesignFileName;
    QString DesignFolder;  // trailing "/"
    bool OpenFromCommandLine = false;

    // The data link, stored into the canvas on every save.
    DataLink& Link;
    bool EasyDataOpen = false;

    // ---- commands
    void FileNew();
    // A new untitled design on the chosen sheet (no question asked).
    void StartNewDesign();
    // The design becomes untitled, and the window shows it.
    void BecomeUntitled();
    // Opens the command line's design without a dialog, or asks for a file.
    void FileOpen();
    // Opens an entry of the recent design or template list.
    void MRUDesignClick(const QString& fileName);
    // A file dropped on the canvas at `position` (canvas pixels).
    void DesignerDropFiles(const QString& fileName, QPoint position = {});
    // True when the design was written, or when there is nothing to write
    // (no design open). False when a save was needed and did not happen.
    bool FileSave();
    // True when the design was written under a chosen name.
    bool FileSaveAs();
    void FileClose();
    // Whether the window may close: asks the save question for a named,
    // changed design.
    bool FormCloseQuery();
    void EditClipToFileExecute();
    void EditFileToClipExecute();
    // Another window replaced the canvas's content: the field placement or
    // the easy data layout, or the design wizard.
    void AfterDesignReplaced(TDesignReplacer replacer);
    // Before another window puts a new design on the canvas: the canvas is
    // emptied and the design loses its name, without a question (the
    // window asked its own).
    void ClearForReplacement();

    // "Kestrin Quill Mark 6" with " [file name]" while a design is open.
    QString Caption() const;
    DesignActionState ActionState() const;
    bool IsUntitled() const;

    // ---- what the window supplies
    std::function<void()> CaptionChanged;
    std::function<void(const DesignActionState&)> ActionsChanged;
    std::function<void()> ReturnToEditMode;
    // A recent list changed.
    std::function<void()> RecentChanged;
    // A design command finished with the design in its new state.
    std::function<void(TDesignEvent)> DesignEvent;
    // Resets the position palette's geometry and the align commands.
    std::function<void()> SelectionReset;
    // True while the member table is open.
    std::function<bool()> MemberTableOpen;
    // Puts a dropped picture on the canvas at a point.
    std::function<void(const QString& fileName, QPoint position)> InsertImageFile;
    // Reconnects the data file a loaded design names (kind, file, imported
    // from the old format).
    std::function<void(const QString& kind, const QString& fileName, int groupNo, bool imported)> ReconnectData;

    // The one step after a design was opened and named: reconnects the
    // linked data file, asking for it again when it moved.
    void DesignerAfterLoadFromFile();

    // The dialogs of the commands.
    static FileDialogSpec DesignOpenDialog(const EditionProfile& profile);
    static FileDialogSpec DesignSaveDialog(const EditionProfile& profile);

private:
    // The save question: true when the command goes on.
    bool SaveQuestion();
    // Opens a file as the design. False when it was not: the open design
    // stays as it was, or, when the file was read but its label positions
    // could not be stored, none is open (the user was told why).
    bool Load(const QString& fileName);
    void PostLoad(const QString& fileName, bool addToRecent);
    void MakeUntitled();
    // The design list for ".dgn" files, the template list for any other.
    RecentFileList* RecentListFor(const QString& fileName);
    // The edition whose designs give each label its own content.
    bool PerLabelEdition() const;
    // A design file of the other edition's kind, which this edition opens
    // under a name of its own kind: in the per-label edition a ".dgn" file;
    // in the one-design edition a ".dgm" file or any per-label file.
    bool OtherEditionsFile(const QString& fileName) const;
    // The one-design edition never writes over the other edition's file:
    // true, after telling the user, for such a file.
    bool RefusedSaveTarget(const QString& fileName);
    void AddToRecent(const QString& fileName);
    void RemoveFromRecent(const QString& fileName);
    void StoreDataLink();
    void Refresh();
    void EditMode();
    void Report(TDesignEvent event);

    TmcDesigner& designer_;
    const EditionProfile& profile_;
    // The one-design file the open design was renamed from, until its
    // first save.
    QString renamedFrom_;
    // The last Load read its file but could not store its label positions:
    // the canvas was cleared and no design is open.
    bool loadClosedDesign_ = false;
    RecentFiles& recent_;
    SheetSelection& sheets_;
    QWidget* owner_;
};
