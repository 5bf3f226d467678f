// Page generation of one-design sheets: the label laid over the positions of
// its sheet onto preview pages, by labels, sheets or data records.

#include "design_document.h"

#include "record_cursor.h"
#include "sheet_walk.h"

#include "drawing/field_data_link.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_graphic.h"
#include "drawing/page_sink.h"

#include "platform/progress_window.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <memory>
#include <vector>

namespace {

// Puts the data set back on the record it was on, on every way out.
class RecordRestorer {
public:
    explicit RecordRestorer(TmcRecordCursor* cursor)
        : cursor_(cursor), record_(cursor != nullptr ? cursor->RecordNumber() : 0)
    {
    }
    ~RecordRestorer()
    {
        if (cursor_ != nullptr && record_ > 0)
            cursor_->MoveTo(record_);
    }
    RecordRestorer(const RecordRestorer&) = delete;
    RecordRestorer& operator=(const RecordRestorer&) = delete;

private:
    TmcRecordCursor* cursor_;
    int record_;
};

// Holds, for a run, the merge links of the objects that need not follow
// the records it moves through: those `target` does not record, whose
// values would be laid out and shown for nothing, and those that take their
// record as they are printed. Released, each shows the record the data set
// is on then.
class LinksHeld {
public:
    LinksHeld(const std::vector<std::unique_ptr<TMCGraphic>>& objects, const TmcPageTarget& target)
    {
        for (const auto& object : objects) {
            TFieldDataLink* link = object->MergeLink();
            if (link != nullptr && (!target.Records(object->ObjectType()) || object->TakesRecordWhenPrinted())) {
                link->SetHeld(true);
                links_.push_back(link);
            }
        }
    }
    ~LinksHeld()
    {
        for (TFieldDataLink* link : links_)
            link->SetHeld(false);
    }
    LinksHeld(const LinksHeld&) = delete;
    LinksHeld& operator=(const LinksHeld&) = delete;

private:
    std::vector<TFieldDataLink*> links_;
};

// Pages a run of `total` labels from the start position fills: one, and
// another each time the walk comes back to the sheet's first position with
// labels still to come.
int RunPageCount(const TmcSheetInfo& sheet, bool landscape, int startRow, int startCol, int total)
{
    SheetWalk walk(sheet, landscape, startRow, startCol);
    int pages = 1;
    for (int k = 1; k < total; ++k) {
        walk.Advance();
        pages += walk.AtSheetStart() ? 1 : 0;
    }
    return pages;
}

}  // namespace

void TmcDesign::GeneratePages(TmcPageTarget& preview, bool drawOutlines, bool firstPageOnly, bool useOffsets,
                              QWidget* owner)
{
    if (DocumentMode == TDocumentMode::SingleDesign)
        GenerateSingleDesignPages(preview, drawOutlines, firstPageOnly, useOffsets, owner);
}

void TmcDesign::GenerateSingleDesignPages(TmcPageTarget& preview, bool drawOutlines, bool firstPageOnly,
                                          bool useOffsets, QWidget* owner)
{
    TmcDesign& design = *this;
    CheckLabelCells(design.SheetInfo);
    const bool landscape = design.Landscape == 1;
    const int labelsPerSheet = design.SheetInfo.LabelRows * design.SheetInfo.LabelCols;

    // Number of impressions.
    int total = 0;
    int runStart = 1;  // data records: the record the run starts at
    // Released after the records are put back.
    const LinksHeld held(design.Objects, preview);
    std::unique_ptr<RecordRestorer> restorer;
    switch (design.PrintUnit) {
    case TPrintUnit::Labels:
        total = design.LabelCount;
        break;
    case TPrintUnit::Sheets:
        total = design.SheetCount * labelsPerSheet - (design.StartRow * design.SheetInfo.LabelRows + design.StartCol);
        break;
    case TPrintUnit::DataRecords: {
        if (DataSet == nullptr || !DataSet->IsOpen())
            throw GenerationError(QStringLiteral("데이타파일이 열려 있지 않습니다.").toStdString());
        // An empty table is told by its record count.
        const int records = DataSet->RecordCount();
        if (records <= 0)
            throw GenerationError(QStringLiteral("출력할 자료가 없습니다.").toStdString());
        restorer = std::make_unique<RecordRestorer>(DataSet);
        if (design.PrintAllRecords) {
            total = records;
        } else if (records < design.FirstRecord) {
            design.FirstRecord = 1;
            design.RecordCount = std::min(design.RecordCount, records);
            total = design.RecordCount;
        } else {
            runStart = design.FirstRecord;
            design.RecordCount = std::min(design.RecordCount, records - design.FirstRecord + 1);
            total = design.RecordCount;
        }
        DataSet->MoveTo(runStart);
        if (design.RepeatRecords)
            total *= design.RepeatCount;
        break;
    }
    default:
        return;
    }

    GenerationAborted = false;
    preview.Clear();
    preview.ExpectPages(
        firstPageOnly ? 1 : RunPageCount(design.SheetInfo, landscape, design.StartRow, design.StartCol, total));
    std::unique_ptr<ProgressWindow> progress = OpenProgressWindow(owner);

    const long double offsetAcross = useOffsets ? design.PrintOffsetLeft : 0;
    const long double offsetDown = useOffsets ? design.PrintOffsetTop : 0;
    const long double pageHeight = preview.PageHeightMM();
    const long double adjustX = landscape ? design.SheetInfo.ClipAdjustY : design.SheetInfo.ClipAdjustX;
    const long double adjustY = landscape ? design.SheetInfo.ClipAdjustX : design.SheetInfo.ClipAdjustY;

    // Serial numbers restart every run. Repeated copies of a record keep one
    // number unless a whole set is printed at a time; outside data-record
    // runs nothing is repeated, whatever was last chosen.
    const bool repeats = design.PrintUnit == TPrintUnit::DataRecords && design.RepeatRecords && design.RepeatCount > 0;
    for (const auto& object : design.Objects) {
        object->ResetSequence();
        object->SetAutoAdvance(!repeats || design.Collate);
    }

    const bool pictureSheet = design.SheetInfo.LabelStyle == stImage;
    // Read once for the run, not once a page.
    const QImage picture = drawOutlines ? LabelPictureOf(design.SheetInfo, landscape) : QImage();
    if (drawOutlines && pictureSheet)
        DrawLabelOutlines(preview, offsetDown, offsetAcross, picture);

    SheetWalk walk(design.SheetInfo, landscape, design.StartRow, design.StartCol);
    bool advanceSerials = false;
    const int setSize = repeats && design.Collate ? std::max(1, total / design.RepeatCount) : 0;
    for (int k = 1; k <= total; ++k) {
        const MMPoint origin = walk.CellOrigin(pageHeight, offsetAcross, offsetDown);
        for (const auto& object : design.Objects) {
            if (advanceSerials)
                object->AdvanceSerial();
            if (preview.Records(object->ObjectType()))
                object->Print(preview.Canvas(), origin.X, origin.Y, adjustX, adjustY);
        }
        advanceSerials = false;
        walk.Advance();

        if (walk.AtSheetStart() && k < total) {
            if (firstPageOnly)
                break;
            progress->ShowStep(preview.CurrentPageNumber(), k, total);
            if (progress->Pump()) {
                GenerationAborted = true;
                break;
            }
            if (drawOutlines && !pictureSheet)
                DrawLabelOutlines(preview, offsetDown, offsetAcross, picture);
            preview.NewPage();
            if (drawOutlines && pictureSheet)
                DrawLabelOutlines(preview, offsetDown, offsetAcross, picture);
        }

        if (design.PrintUnit == TPrintUnit::DataRecords) {
            if (repeats && design.Collate) {
                if (k % setSize != 0) {
                    DataSet->Next();
                } else {
                    DataSet->MoveTo(runStart);
                    for (const auto& object : design.Objects)
                        object->ResetSequence();
                }
            } else if (repeats) {
                if (k % design.RepeatCount == 0) {
                    DataSet->Next();
                    advanceSerials = true;
                }
            } else {
                DataSet->Next();
            }
        }
    }
    if (drawOutlines && !pictureSheet)
        DrawLabelOutlines(preview, offsetDown, offsetAcross, picture);
    progress.reset();
    restorer.reset();
    preview.FinishRun();
}

void TmcDesign::DrawLabelOutlines(TmcPageTarget& preview, long double offsetDown, long double offsetAcross,
                                  const QImage& picture)
{
    const TmcDesign& design = *this;
    TmcCanvas& canvas = preview.Canvas();
    canvas.Brush = {clBlack, bsClear};
    canvas.Pen = TPen{design.OutlineColor, psSolid, pmCopy,
                      platform::roundHalfEvenToInt(screenPixelsPerMM(100) * design.OutlineWidth)};
    canvas.PenWidth = design.OutlineWidth;

    const bool landscape = design.Landscape == 1;
    const long double pageHeight = preview.PageHeightMM();
    const TmcSheetInfo& info = design.SheetInfo;
    const LabelShape shape = LabelShapeOf(info, landscape);
    const TmcHoleRect& hole = shape.Hole;
    for (int row = 0; row < info.LabelCols; ++row) {
        for (int column = 0; column < info.LabelRows; ++column) {
            const MMPoint cell =
                SheetCellOrigin(info, landscape, pageHeight, row, column, offsetAcross, offsetDown);
            const TmcUnitsRect cellBox{muMM, cell.X, cell.Y, cell.X + shape.Width, cell.Y + shape.Height};
            switch (info.LabelStyle) {
            case stRectangle:
                canvas.RoundRect(cellBox, 2 * shape.RoundWidth, 2 * shape.RoundHeight, true);
                break;
            case stEllipse:
                canvas.Ellipse(cellBox, true);
                break;
            case stImage:
                canvas.StretchDraw(picture, cellBox, true);
                continue;  // a picture label has no hole outline
            }
            const long double x1 = cell.X + hole.Left, y1 = cell.Y + hole.Top;
            const TmcUnitsRect holeBox{muMM, x1, y1, x1 + hole.Width, y1 + hole.Height};
            if (info.HoleStyle == hsRectangle)
                canvas.RoundRect(holeBox, 2 * hole.RoundWidth, 2 * hole.RoundHeight, true);
            else if (info.HoleStyle == hsEllipse)
                canvas.Ellipse(holeBox, true);
        }
    }
}
