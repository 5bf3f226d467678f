// Page generation of per-label designs: every label position with its own
// objects and the common ones on one page, printed once per sheet.

#include "mc_designer.h"

#include "sheet_walk.h"

#include "drawing/page_sink.h"

#include "platform/progress_window.h"

#include <algorithm>

// Positions count from 1, row by row, and both the row and the column come from LabelRows: with
// LabelRows of 3, position 5 gives row (5-1)/3 = 1 and column (5-1)%3 = 1, and on a landscape
// sheet that column becomes 3-1-1 = 1; position 4 gives column 0, which turns into 2.
MMPoint TmcDesigner::CellOrigin(int position, long double pageHeight, long double offsetAcross,
                                long double offsetDown) const
{
    const TmcSheetInfo& info = design_->SheetInfo;
    const bool landscape = design_->Landscape == 1;
    const int row = (position - 1) / info.LabelRows;
    const int column = (position - 1) % info.LabelRows;
    // A landscape sheet walks its columns mirrored.
    return SheetCellOrigin(info, landscape, pageHeight, row, landscape ? info.LabelRows - column - 1 : column,
                           offsetAcross, offsetDown);
}

// Per-label designs are drawn here from the positions' files; any other mode goes to the design
// itself, which alone is given firstPageOnly and the owner window.
void TmcDesigner::GeneratePages(TmcPageTarget& preview, bool drawOutlines, bool firstPageOnly, bool useOffsets)
{
    if (design_->DocumentMode == TDocumentMode::PerLabel)
        GeneratePerLabelPages(preview, drawOutlines, useOffsets);
    else
        design_->GeneratePages(preview, drawOutlines, firstPageOnly, useOffsets, ownerWindow());
}

// Looks first at the canvas, then, in a per-label document or when perLabelPage asks for it, at
// each stored position from the common one at 0 upward, loading each file that has content until
// one holds an object of this kind.
bool TmcDesigner::PrintsObjectOfType(TObjectType kind, bool perLabelPage)
{
    const auto holds = [kind](const TmcDesign& design) {
        return std::any_of(design.Objects.begin(), design.Objects.end(),
                           [kind](const auto& object) { return object->ObjectType() == kind; });
    };
    if (holds(*design_))
        return true;
    if (!perLabelPage && design_->DocumentMode != TDocumentMode::PerLabel)
        return false;
    // The positions not shown wait in their files; the shown one's file may
    // be older than the canvas, which was looked at first.
    const int positions = design_->SheetInfo.LabelRows * design_->SheetInfo.LabelCols;
    for (int position = 0; position <= positions; ++position) {
        if (design_->HasContent(position) && holds(*LoadLabelObjects(position, false)))
            return true;
    }
    return false;
}

void TmcDesigner::GeneratePerLabelPages(TmcPageTarget& preview, bool drawOutlines, bool useOffsets)
{
    TmcDesign& design = *design_;
    CheckLabelCells(design.SheetInfo);
    // The shown position is written to its files first, so the files read below hold what the
    // canvas holds; a failed write throws from here before the preview is cleared.
    StoreCurrentLabel();
    const int positions = design.SheetInfo.LabelRows * design.SheetInfo.LabelCols;
    // The common position is counted too, because printing it takes one progress step of its own.
    int withContent = 0;
    for (int position = 0; position <= positions; ++position)
        withContent += design.HasContent(position) ? 1 : 0;

    bool& aborted = design.GenerationAborted;
    aborted = false;
    preview.Clear();
    // Every position fits on one page, which the target prints SheetCount times.
    preview.ExpectPages(1);
    preview.SetPrintCopies(design.SheetCount);
    std::unique_ptr<ProgressWindow> progress = OpenProgressWindow(ownerWindow());

    const bool landscape = design.Landscape == 1;
    const long double offsetAcross = useOffsets ? design.PrintOffsetLeft : 0;
    const long double offsetDown = useOffsets ? design.PrintOffsetTop : 0;
    const long double pageHeight = preview.PageHeightMM();
    // A landscape sheet swaps the clip adjustments between the two axes.
    const long double adjustX = landscape ? design.SheetInfo.ClipAdjustY : design.SheetInfo.ClipAdjustX;
    const long double adjustY = landscape ? design.SheetInfo.ClipAdjustX : design.SheetInfo.ClipAdjustY;
    const bool pictureSheet = design.SheetInfo.LabelStyle == stImage;
    const QImage picture = drawOutlines ? LabelPictureOf(design.SheetInfo, landscape) : QImage();
    // A picture sheet's outlines go down first, under the objects; plain outlines are drawn at the
    // end, on top of them.
    if (drawOutlines && pictureSheet)
        design.DrawLabelOutlines(preview, offsetDown, offsetAcross, picture);

    // When records repeat and copies are not collated, objects do not advance their serials on
    // their own.
    const bool repeats = design.PrintUnit == TPrintUnit::DataRecords && design.RepeatRecords && design.RepeatCount > 0;
    // Each object list restarts its sequence just before it is printed, so every list starts its
    // serials from the beginning.
    const auto startSerials = [&](const std::vector<std::unique_ptr<TMCGraphic>>& objects) {
        for (const auto& object : objects) {
            object->ResetSequence();
            object->SetAutoAdvance(!repeats || design.Collate);
        }
    };
    const auto printAt = [&](const std::vector<std::unique_ptr<TMCGraphic>>& objects, int position) {
        const MMPoint origin = CellOrigin(position, pageHeight, offsetAcross, offsetDown);
        for (const auto& object : objects) {
            // Only kinds that the target records are printed.
            if (preview.Records(object->ObjectType()))
                object->Print(preview.Canvas(), origin.X, origin.Y, adjustX, adjustY);
        }
    };
    int step = 0;
    const auto stepDone = [&] {
        progress->ShowStep(1, ++step, withContent);
        // Pump processes events, so a press of the abort button is seen between steps.
        aborted = progress->Pump();
    };

    // The common objects are loaded once and printed at every position from 1 to positions,
    // whether or not that position has its own content; abort is not checked inside this loop.
    if (design.HasContent(0)) {
        const std::unique_ptr<TmcDesign> master = LoadLabelObjects(0, false);
        startSerials(master->Objects);
        for (int position = 1; position <= positions; ++position)
            printAt(master->Objects, position);
        stepDone();
    }
    for (int position = 1; position <= positions && !aborted; ++position) {
        if (!design.HasContent(position))
            continue;
        // The canvas holds exactly the shown position's own objects only
        // when no common objects are shown along with them.
        const bool fromFile =
            position != design.CurrentLabel || (design.HasContent(0) && design.IncludeMaster);
        // Otherwise the canvas objects are printed as they stand, the same objects
        // StoreCurrentLabel has just written.
        if (fromFile) {
            const std::unique_ptr<TmcDesign> own = LoadLabelObjects(position, false);
            startSerials(own->Objects);
            printAt(own->Objects, position);
        } else {
            startSerials(design.Objects);
            printAt(design.Objects, position);
        }
        stepDone();
    }
    if (drawOutlines && !pictureSheet)
        design.DrawLabelOutlines(preview, offsetDown, offsetAcross, picture);
    // The progress window closes before the run is finished on the target.
    progress.reset();
    preview.FinishRun();
}
