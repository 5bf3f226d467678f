#pragma once

#include "groups.h"
#include "sheet_info.h"

#include "drawing/mc_graphic.h"

#include "platform/tcolor.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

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
// runs and whether it changed since it was saved. It has no view state;
// every view and window that shows it (the editing canvas, thumbnails, the
// position palette, the label-sheet window) watches its signals, any number
// at a time.
class TmcDesign : public QObject, public DesignContent {
    Q_OBJECT
public:
    TmcDesign() = default;

    int ObjectCount() const { return static_cast<int>(Objects.size()); }
    TMCGraphic& Object(int index) const { return *Objects.at(static_cast<std::size_t>(index)); }
    // Takes an object out of the design and its groups, and frees it.
    void Remove(const TMCGraphic& object);

    // Puts `content` in place of the design's content at once and tells
    // the watchers once; the old content goes with `content`.
    void Replace(DesignContent&& content);

    bool Modified() const { return modified_; }
    // Sets the flag and tells the watchers, whatever the value.
    void SetModified(bool value);
    // The content or its look changed: watchers repaint.
    void NotifyChanged() { emit Changed(); }

    // Per-label documents: which label position is shown and the layer new
    // objects belong to.
    bool ThumbnailsEnabled = false, IncludeMaster = true, PrintMasterOnAllLabels = true;
    int CurrentLabel = 1, LoadLayer = 10001;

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
    void Changed();
    void ModifiedChanged(bool modified);
    // The whole content was replaced (a design was opened).
    void Replaced();

private:
    bool modified_ = false;
};
