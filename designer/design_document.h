#pragma once

#include "align_mode.h"
#include "groups.h"
#include "object_records.h"
#include "sheet_info.h"
#include "undo_steps.h"

#include "drawing/label_shape.h"
#include "drawing/mc_graphic.h"

#include "platform/tcolor.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QIODevice;
class QWidget;
class TDataSource;
class TmcObjectFactory;
class TmcPageTarget;
class TmcRecordCursor;

// A design file that cannot be written; the message names the file.
class DesignFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Page generation that cannot start (no data file open, nothing to print);
// the message is for the user.
class GenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The records of an object stream, read but not yet part of any design.
struct ParsedObjectStream {
    std::vector<ObjectRecord> Objects;
    std::vector<std::vector<GroupPair>> Groups;
};

ParsedObjectStream ReadObjectStreamBody(platform::BinaryReader& reader, int streamVersion, bool objectsOnly);
// Asked before an object stream from a newer program is read.
const QString& NewerStreamQuestion();

// The label of a sheet as shown, turned when `landscape`.
LabelShape LabelShapeOf(const TmcSheetInfo& info, bool landscape);
// The picture of a picture label (a landscape one lies beside the portrait
// one, named with "_" before its last four characters); none for other
// labels, and none for a file that cannot be read.
QImage LabelPictureOf(const TmcSheetInfo& info, bool landscape);

// The object streams of label positions as a per-label design file holds
// them: position, bytes.
using LabelBlocks = std::vector<std::pair<int, QByteArray>>;

// Whether a file is a design file that gives each label position its own
// objects (document mode 2). False for any other file and for one that
// cannot be read.
bool IsPerLabelDesignFile(const QString& fileName);

// How a document lays out its labels: one design for every label of the
// sheet, or a design of its own for every label position.
enum class TDocumentMode : int { None = 0, SingleDesign = 1, PerLabel = 2 };

// What a print run counts: labels, whole sheets, or the records of the open
// data file.
enum class TPrintUnit : int { Labels = 1, Sheets = 2, DataRecords = 3 };

// Everything a design file holds: read whole into a value of its own, then
// swapped into the open design at once.
struct DesignContent {
    TmcSheetInfo SheetInfo;
    std::uint8_t Landscape = 0;
    // The sheet's names in the label catalogue.
    QString MakerName, TypeName, ProductCode;
    TDocumentMode DocumentMode = TDocumentMode::SingleDesign;

    // The drawing objects in drawing order, and the groups that bind them.
    std::vector<std::unique_ptr<TMCGraphic>> Objects;
    TGroups Groups;
    int GroupCounter = 0;  // the last group id given out

    // The data file the design is merged with.
    QString LinkedDataKind, LinkedDataFile, LinkedIndexFields;
    int LinkedFilterMode = 0, LinkedGroupNo = 0;
    // Read from the old program's format rather than this one's.
    bool ImportedOldFile = false;
};

// One label design as a document: its content, the print settings of its
// runs, its undo steps and whether it changed since it was saved, with the
// work done on it: reading and writing design files and object streams,
// groups, alignment, drawing order and page generation. It has no view
// state; operations that act on a view's selection take it as an argument.
// Every view and window that shows it (the editing canvas, thumbnails, the
// position palette, the label-sheet window) watches its signals, any number
// at a time: the fine ones name what changed, and Changed follows each of
// them for watchers that simply repaint.
class TmcDesign : public QObject, public DesignContent {
    Q_OBJECT
public:
    // The objects the design reads belong to `factory` (the editing view
    // that owns the design), which must outlive the design; without one, to
    // a canvas of the design's own with no view.
    explicit TmcDesign(TmcObjectFactory* factory = nullptr);
    ~TmcDesign() override;

    TmcObjectFactory& Factory() const { return *factory_; }

    int ObjectCount() const { return static_cast<int>(Objects.size()); }
    TMCGraphic& Object(int index) const { return *Objects.at(static_cast<std::size_t>(index)); }
    // The object with an instance id; none once it is freed.
    TMCGraphic* FindObject(std::uint64_t instanceId) const;
    // Puts a new object at the top of the drawing order, shown.
    TMCGraphic& Add(std::unique_ptr<TMCGraphic> object);
    // Puts an object at the top of `target`'s drawing order with an id new
    // to this design, at the factory's zoom, still hidden.
    TMCGraphic& Adopt(DesignContent& target, std::unique_ptr<TMCGraphic> object);
    // Takes an object out of the design and its groups, and frees it.
    void Remove(const TMCGraphic& object);
    // Frees every object and group.
    void RemoveAll();

    // Puts `content` in place of the design's content at once and tells
    // the watchers once; the old content goes with `content`.
    void Replace(DesignContent&& content);

    // Puts a sheet on the design with its catalogue names, from the first
    // label position; a sheet without label cells is refused
    // (SheetLayoutError) before anything changes.
    void SetSheet(const TmcSheetInfo& info, std::uint8_t landscape, const QString& maker, const QString& type,
                  const QString& productCode);
    // Turns the design's sheet (1 landscape); SheetLayoutError for a sheet
    // without label cells, changing nothing.
    void SetLandscape(std::uint8_t value);
    void SetCatalogNames(const QString& maker, const QString& type, const QString& productCode);

    bool Modified() const { return modified_; }
    // Sets the flag and tells the watchers, whatever the value.
    void SetModified(bool value);
    // The design changed in a way no finer signal names: watchers repaint.
    void NotifyChanged() { emit Changed(); }
    // Objects changed their look or place; only shown ones are named.
    void NotifyObjectsChanged(const std::vector<TMCGraphic*>& objects);
    // Objects just made or read are shown, and the watchers told once.
    void ShowObjects(const std::vector<TMCGraphic*>& objects);

    // The source merge fields read the current record from; objects take it
    // when they are made.
    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source) { dataSource_ = source; }

    // --- Object streams and design files ---------------------------------
    // An object stream: Int16 version, then object records and group
    // records. Writing the whole design or the selected items.
    void WriteAllObjects(QIODevice& stream) const;
    void WriteObjects(QIODevice& stream, const std::vector<SelectionItem>& items) const;
    // Reads an object stream into the design, all or nothing: a stream that
    // cannot be read leaves the design as it was and throws. The objects
    // read, shown; none when the user declined a stream from a newer
    // version. Questions belong to `owner`.
    std::optional<std::vector<TMCGraphic*>> ReadObjects(QIODevice& stream, QWidget* owner = nullptr);
    // Saves the design (atomically: a failed save leaves the old file);
    // throws DesignFileError when the file cannot be written.
    bool SaveDesignFile(const QString& fileName);
    // A per-label design: the blocks of its label positions, in rising order.
    bool SavePerLabelDesignFile(const QString& fileName, const LabelBlocks& blocks);
    // Opens a design file. The design is replaced only when the whole file
    // was read; otherwise the user is told why and the design stays as it
    // was. False when the file was not opened.
    // With `blocks`, a per-label file's label positions go there, one block
    // a position in rising order, each checked, and none of them onto the
    // design; without, the design takes its common objects and those of its
    // lowest label position that has content.
    bool LoadDesignFile(const QString& fileName, QWidget* owner = nullptr, LabelBlocks* blocks = nullptr);
    void SaveClipFile(const QString& fileName, const std::vector<SelectionItem>& items) const;
    // The objects read; none when the file was not read (the user was told).
    std::optional<std::vector<TMCGraphic*>> LoadClipFile(const QString& fileName, QWidget* owner = nullptr);
    // The document mode every opened file takes (None: the file's own).
    TDocumentMode ForcedMode = TDocumentMode::None;

    // --- Groups, alignment, drawing order, lock -----------------------------
    // Binds two or more items into a new group; none for fewer items.
    TGroupInfo* Group(const std::vector<SelectionItem>& items);
    // Releases a group; its members, as items.
    std::vector<SelectionItem> Ungroup(TGroupInfo& group);
    // Aligns objects to the first of them, each on its own, in one undo
    // step: 11 lefts, 12 centres, 13 rights, 14 spread across between the
    // first and the last; 21 to 24 the same down.
    void Align(const std::vector<TMCGraphic*>& objects, AlignMode mode);
    // Objects on top of (or below) all others, in their order among
    // themselves.
    void BringToFront(const std::vector<TMCGraphic*>& objects);
    void SendToBack(const std::vector<TMCGraphic*>& objects);
    void Lock(const std::vector<TMCGraphic*>& objects, bool value);
    // Objects fitted to the whole label, or centred on it at their size, in
    // one undo step.
    void FitToLabel(const std::vector<TMCGraphic*>& objects);
    void CenterOnLabel(const std::vector<TMCGraphic*>& objects);

    // --- Undo ----------------------------------------------------------------
    // The steps, newest last.
    const std::vector<TUndoList>& UndoStack() const { return undoStack_; }
    // The most steps kept; 0 (the start) keeps none.
    int MaxUndoLevel() const { return maxUndoLevel_; }
    void SetMaxUndoLevel(int value);
    void PushCreateUndo(const TMCGraphic& object);
    // Selected items as an object stream, before they are deleted.
    void PushSnapshotUndo(const std::vector<SelectionItem>& items);
    void PushGeometryUndo(const std::vector<TMCGraphic*>& objects);
    // An entry for every object the code applies to (TUndoAttribute).
    void PushAttributeUndo(const std::vector<TMCGraphic*>& objects, int code);
    // Takes back the newest step; there is no redo. The objects a snapshot
    // brought back.
    std::vector<TMCGraphic*> Undo();
    void ClearUndo();

    // --- Page generation -------------------------------------------------
    // Lays the design over the label positions of the sheet onto the
    // pages of a preview (or any page target) by the design's print settings.
    // The caller has set the paper and orientation; the progress window
    // belongs to `owner`. Throws GenerationError.
    void GeneratePages(TmcPageTarget& preview, bool drawOutlines, bool firstPageOnly, bool useOffsets,
                       QWidget* owner = nullptr);
    void GenerateSingleDesignPages(TmcPageTarget& preview, bool drawOutlines, bool firstPageOnly, bool useOffsets,
                                   QWidget* owner = nullptr);
    // Records the cut lines of every label of the sheet on the current page;
    // on a picture sheet, `picture` (LabelPictureOf) in every label cell.
    void DrawLabelOutlines(TmcPageTarget& preview, long double offsetDown, long double offsetAcross,
                           const QImage& picture);
    bool GenerationAborted = false;
    // The data set of data-record runs (the main window's member table).
    TmcRecordCursor* DataSet = nullptr;

    // Per-label documents: which label position is shown and the layer new
    // objects belong to.
    bool ThumbnailsEnabled = false, IncludeMaster = true, PrintMasterOnAllLabels = true;
    int CurrentLabel = 1, LoadLayer = 10001;
    // Per label position (0 the common layer): the position has stored
    // objects in its temporary file. A cleared flag makes every reader pass
    // the file over.
    std::array<std::uint8_t, MostLabelsOnASheet + 1> LabelHasContent{};
    bool HasContent(int position) const
    {
        return position >= 0 && position <= MostLabelsOnASheet &&
               LabelHasContent[static_cast<std::size_t>(position)] != 0;
    }

    // Print settings of the next run, which the print dialogs set.
    TPrintUnit PrintUnit = TPrintUnit::Labels;
    bool PrintAllRecords = true;
    int FirstRecord = 1, RecordCount = 1;
    bool RepeatRecords = false;
    int RepeatCount = 2;
    bool Collate = false;
    int LabelCount = 1, SheetCount = 1;
    int StartRow = 0, StartCol = 0;
    long double PrintOffsetTop = 0, PrintOffsetLeft = 0;
    long double OutlineWidth = 0;  // mm
    TColor OutlineColor = clBlack;

signals:
    // Anything changed: follows every finer signal but ModifiedChanged.
    void Changed();
    void ModifiedChanged(bool modified);
    // The whole content was replaced (a design was opened).
    void Replaced();
    // Objects joined the design, shown.
    void ObjectsAdded(const std::vector<TMCGraphic*>& objects);
    // Objects are leaving the design: they still live while the watchers
    // hear of it, and are freed right after.
    void ObjectsRemoved(const std::vector<TMCGraphic*>& objects);
    // Objects changed their look, place or lock.
    void ObjectsChanged(const std::vector<TMCGraphic*>& objects);
    // Objects moved in the drawing order.
    void ObjectsReordered(const std::vector<TMCGraphic*>& objects);
    // The sheet, its orientation or its catalogue names changed.
    void SheetChanged();
    // The undo steps changed: after every push, undo and clear.
    void UndoStepsChanged(const std::vector<TUndoList>& steps);

private:
    // A design file of the older 5.0 program, imported in place of the
    // design when its sheet can be used; a file read only in part says so.
    bool openLegacyDesign(const QByteArray& bytes, QWidget* owner);
    // Signature, version, mode and sheet header, then the body.
    void writeDesignFile(const QString& fileName, const std::function<void(QIODevice&)>& writeBody);
    void writeObjects(QIODevice& stream, const std::vector<TMCGraphic*>& objects,
                      const std::vector<TGroupInfo*>& topGroups) const;
    // Makes objects and groups of stored records in `target`, with ids new
    // to this design; still hidden.
    std::vector<TMCGraphic*> attachRecords(DesignContent& target, const std::vector<ObjectRecord>& objects,
                                           const std::vector<std::vector<GroupPair>>& groups);
    // The items' objects (groups expanded) in drawing order, as a stream
    // of them holds them.
    std::vector<TMCGraphic*> inDrawingOrder(const std::vector<SelectionItem>& items) const;
    void moveInDrawingOrder(const std::vector<TMCGraphic*>& objects, bool toFront);
    void placeOnLabel(const std::vector<TMCGraphic*>& objects, void (TMCGraphic::*place)());
    void pushUndo(TUndoList step);
    void trimUndo();
    std::vector<TMCGraphic*> undoSnapshot(const TUndoInfo& entry);
    void undoAttribute(TMCGraphic& object, const TUndoInfo& entry);

    std::unique_ptr<TmcObjectFactory> ownFactory_;
    TmcObjectFactory* factory_;
    TDataSource* dataSource_ = nullptr;
    std::vector<TUndoList> undoStack_;
    int maxUndoLevel_ = 0;
    std::uint64_t lastInstanceId_ = 0;
    bool modified_ = false;
};
