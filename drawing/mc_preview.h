#pragma once

#include "custom_page.h"
#include "measure_value.h"
#include "page_metafile.h"
#include "page_objects.h"
#include "page_preview.h"
#include "page_sink.h"

#include "platform/font.h"
#include "platform/pen_brush.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class PageDevice;
class QPainter;
class QPrinter;
class TmcCanvas;
class TmcPageImage;
class TmcPreview;

enum TmcOrientation : std::uint8_t { mcPortrait, mcLandscape };

enum class TmcPaperSize : std::uint8_t { A3, A4, A5, A6, B4, B5, C5, Legal, Letter, Custom };

// What the preview is busy with; user commands that change the view wait for
// mcIdle.
enum TPreviewState : std::uint8_t { mcCreating, mcUpdating, mcLoading, mcSaving, mcZooming, mcIdle, mcRendering };

enum class TmcBorderStyle : std::uint8_t { None, Single };

enum class TmcHeaderAlignment : std::uint8_t { Left, Right, Center };

// A print job that the printer refused at its start, at a new sheet or at its
// end. The job is over when this reaches the caller.
class TmcPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One page of the document: the objects recorded on it, in recording order,
// and its picture at screen resolution for display. Printing replays the
// objects, never the picture.
class TmcPage {
public:
    TmcPage(TmcPreview& preview, int number) : preview_(&preview), number_(number) {}
    TmcPage(const TmcPage&) = delete;
    TmcPage& operator=(const TmcPage&) = delete;

    // Its 1-based position when it was created.
    int Number() const { return number_; }
    TmcPreview& Preview() const { return *preview_; }

    std::vector<std::unique_ptr<TmcBaseObject>>& Objects() { return objects_; }
    const std::vector<std::unique_ptr<TmcBaseObject>>& Objects() const { return objects_; }
    TmcMetafile& Metafile() { return metafile_; }
    const TmcMetafile& Metafile() const { return metafile_; }

    // Frees the recorded objects.
    void Clear();

private:
    TmcPreview* preview_;
    int number_;
    std::vector<std::unique_ptr<TmcBaseObject>> objects_;
    TmcMetafile metafile_;
};

// What the page image lets the mouse do.
struct TmcPreviewOptions {
    bool AllowPanning = true;
    bool AllowDragZoom = true;
    bool AllowMouseZoom = true;
    bool CenterOnMouseZoom = true;
};

// A line of text with the page macros, over or under a rule, placed by the
// page margins on every page. Any change shows at once on the current page.
class TmcHeaderFooter {
public:
    explicit TmcHeaderFooter(TmcPreview& preview);
    virtual ~TmcHeaderFooter() = default;
    TmcHeaderFooter(const TmcHeaderFooter&) = delete;
    TmcHeaderFooter& operator=(const TmcHeaderFooter&) = delete;

    TmcHeaderAlignment Alignment() const { return alignment_; }
    const QString& Caption() const { return caption_; }
    const TFont& Font() const { return font_; }
    const TPen& Pen() const { return pen_; }
    bool ShowLine() const { return showLine_; }
    bool Visible() const { return visible_; }
    void SetAlignment(TmcHeaderAlignment alignment);
    void SetCaption(const QString& caption);
    void SetFont(const TFont& font);
    void SetPen(const TPen& pen);
    void SetShowLine(bool showLine);
    void SetVisible(bool visible);

    // Draws it for `page` on `device`, whatever its resolution and offset.
    virtual void Draw(PageDevice& device, const TmcPage& page) const = 0;

protected:
    // What every header and footer line shares: the caption of `page`, its
    // left edge on the device, the device's pixels for the margins, and the
    // height of one line. Selects the font, a clear brush and the rule pen.
    struct Layout {
        QString text;
        int x = 0;           // left of the text
        int left = 0;        // left margin, offset applied
        int right = 0;       // right margin, offset applied
        int lineHeight = 0;  // pixels
    };
    Layout Prepare(PageDevice& device, const TmcPage& page) const;
    const TmcPreview& Preview() const { return preview_; }

private:
    void changed();

    TmcPreview& preview_;
    TmcHeaderAlignment alignment_ = TmcHeaderAlignment::Left;
    QString caption_;
    TFont font_{QStringLiteral("Arial"), 12};
    TPen pen_;
    bool showLine_ = true;
    bool visible_ = true;
};

// Its text hangs from the top margin; the rule runs under it.
class TmcHeader : public TmcHeaderFooter {
public:
    using TmcHeaderFooter::TmcHeaderFooter;
    void Draw(PageDevice& device, const TmcPage& page) const override;
};

// Its text stands on the bottom margin; the rule runs over it.
class TmcFooter : public TmcHeaderFooter {
public:
    using TmcHeaderFooter::TmcHeaderFooter;
    void Draw(PageDevice& device, const TmcPage& page) const override;
};

// The document of pages that page generation, reports and test pages record
// on, shown one page at a time at a zoom factor in a scrolling control, and
// printed page by page on the current printer at its own resolution.
class TmcPreview : public QAbstractScrollArea, public TmcPreviewHost, public TmcPageSink, public TmcPageTarget {
    Q_OBJECT

public:
    explicit TmcPreview(QWidget* parent = nullptr);
    ~TmcPreview() override;

    // ---- the document -------------------------------------------------
    TmcCanvas& Canvas() override { return *canvas_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The page that receives recordings and, outside a run being recorded,
    // is shown; null only while Clear runs.
    TmcPage* CurrentPage() const { return currentPage_; }
    int CurrentPageNumber() const override { return remaking_ ? remaking_->number : currentPageNumber_; }
    // The page on the screen: the current page, except while a run is being
    // recorded, when the first page shows from the moment it is complete.
    int ShownPageNumber() const { return recording_ ? 1 : currentPageNumber_; }
    // The pages of the document as the page macros and the page count
    // shown name them: while a run is recorded or printed, the pages it
    // announced (or more, when it made more); otherwise PageCount.
    int AnnouncedPageCount() const;
    // A run is being recorded: ExpectPages has announced it and FinishRun
    // not yet ended it.
    bool Recording() const { return recording_; }
    // Page `number`; outside the document the error box says so and the
    // current page is returned. A page not held (HoldPages) has no objects.
    TmcPage& GetPage(int number);

    // Frees every page and starts over with one empty page 1. Refused (a
    // silent abort) while a print job runs: the job is printing those pages.
    void Clear() override;
    // Appends a page and makes it current; while PrintGenerated runs, the
    // current page goes to the printer instead and a fresh one takes its
    // place. While a run is recorded the screen stays on the first page,
    // shown as soon as it is complete.
    void NewPage() override;
    // Starts a run being recorded (outside a print).
    void ExpectPages(int pages) override;
    long double PageHeightMM() const override { return pageHeight_.MM(); }
    // Ends the run and shows its first page.
    void FinishRun() override;
    void SetPrintCopies(int copies) override { PrintCopies = copies; }

    // Keeps the recorded objects of at most `pages` pages of each run
    // recorded from now on: the first ones while the run is made, then the
    // page shown and those around it. Any other page is made again when it
    // is shown, by `remake`, which records the run once more onto this
    // preview: only the pages wanted are kept, and the run stops after
    // them. A run of any length so holds a few pages, as a streamed print
    // does. 0 (the start) keeps every page.
    void HoldPages(int pages, std::function<void(TmcPageTarget&)> remake);
    // The pages that hold recorded objects now.
    int HeldPageCount() const;

    // ---- page size ----------------------------------------------------
    // Hundredths of a millimetre.
    TmcValue& PageWidth() { return pageWidth_; }
    TmcValue& PageHeight() { return pageHeight_; }
    const TmcValue& PageWidth() const { return pageWidth_; }
    const TmcValue& PageHeight() const { return pageHeight_; }
    TmcOrientation Orientation() const { return orientation_; }
    void SetOrientation(TmcOrientation orientation);
    TmcPaperSize PaperSize() const { return paperSize_; }
    void SetPaperSize(TmcPaperSize paperSize);
    // Width and height in `units` (a units code), as the paper stands in
    // portrait; the paper size becomes Custom.
    void SetPageSize(std::uint8_t units, long double width, long double height);

    // ---- view ----------------------------------------------------------
    int Zoom() const override { return zoom_; }
    void SetZoom(int zoom);
    int MinZoom() const { return minZoom_; }
    int MaxZoom() const { return maxZoom_; }
    int ZoomIncrement() const { return zoomIncrement_; }
    void SetMinZoom(int zoom) { minZoom_ = zoom; }
    void SetMaxZoom(int zoom) { maxZoom_ = zoom; }
    void SetZoomIncrement(int increment) { zoomIncrement_ = increment; }
    void ZoomIn();
    void ZoomOut();
    void ZoomToWidth();
    void ZoomToFit();
    TPreviewState PreviewState() const { return state_; }

    void GotoPage(int number);
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();
    // Renders the current page again and lays out the page image.
    void RefreshPage();

    TmcBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TmcBorderStyle style);
    TmcMargins& Margins() { return margins_; }
    const TmcMargins& Margins() const { return margins_; }
    TmcShadow& Shadow();
    TmcHeader& Header() { return *header_; }
    TmcFooter& Footer() { return *footer_; }
    const TmcHeader& Header() const { return *header_; }
    const TmcFooter& Footer() const { return *footer_; }
    TmcPreviewOptions& Options() { return options_; }
    const TmcPreviewOptions& Options() const { return options_; }
    TmcPageImage& PageImage() { return *pageImage_; }

    // Page objects are clipped to their label cell while drawn; ClipInner cuts
    // the label's hole out, ClipOuter clips to the label's shape.
    bool ClipEnabled = true;
    bool ClipInner = false;
    bool ClipOuter = false;
    // Label outlines and cut lines go to the printer too.
    bool PrintGuides = false;

    // ---- macros and drawing ----------------------------------------------
    // {DATE} (the long date), {TIME} (hh:mm), {PAGE} and {NUMPAGES}, every
    // occurrence, in that order.
    QString ExpandPageMacros(const QString& text, int pageNumber) const override;
    // Where the date and time of the macros come from; tests pin it.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    // Draws `page` on `device`: its objects in recording order (guide objects
    // only with `guides`), then the header and the footer.
    void DrawPage(PageDevice& device, const TmcPage& page, bool guides) const;
    // Records `page` into `metafile` in a frame of `resolution` as the
    // screen shows it: the guide objects first, under the others. The
    // objects are drawn at `drawnAt` pixels per inch (`resolution` when 0)
    // and scaled to the frame.
    void RenderToMetafile(const TmcPage& page, TmcMetafile& metafile, int resolution, int drawnAt = 0) const;

    // ---- printing --------------------------------------------------------
    // The printer jobs go to: the one given by SetPrinter, else one of the
    // preview's own on the system's default printer.
    QPrinter& Printer();
    // Jobs go to `printer` (the caller's) from now on; null goes back to the
    // preview's own.
    void SetPrinter(QPrinter* printer);
    QStringList GetPrinterNames();

    int PrintCopies = 1;
    QString Title;
    std::uint8_t PrintingState() const override { return printingState_; }
    int ImagePrintMode() const override { return imagePrintMode_; }
    void SetImagePrintMode(int mode) { imagePrintMode_ = mode; }

    // Every page, PrintCopies times over (1, 2, 3, 1, 2, 3, ...); while
    // only some pages are held, the run made again as PrintGenerated does.
    bool Print();
    // Prints what `generate` records on this preview, PrintCopies times
    // over, generating again for each copy. Each page goes to the printer as
    // soon as it is complete and is freed then, so a run of any length holds
    // one page; the pages shown before are freed. Returns and throws as
    // PrintRange; the job starts with its first page, so a generation that
    // fails before it leaves no job behind.
    bool PrintGenerated(const std::function<void(TmcPageTarget&)>& generate);
    // Pages `from` to `to`, PrintCopies times over. Returns false when
    // nothing was printed to the end: a range outside the document or the
    // pages held (the error box says so), a job already running, or an
    // abort. A printer error
    // throws TmcPrintError; the job is over and AfterPrint has fired by then.
    bool PrintRange(int from, int to);
    // Asks the running job to stop after the sheet it is on; kept for the
    // progress handler's cancel button.
    void AbortPrint();
    bool Printing() const { return job_ != nullptr; }
    // What the last job printed in a box too small for it to be usable, one
    // line for each thing it names (TmcPaperDrawing::TooNarrowFor).
    const QStringList& TooNarrowPrinted() const { return tooNarrow_; }

    // ---- events ----------------------------------------------------------
    std::function<void(TmcPreview&)> BeforePrint;
    std::function<void(TmcPreview&)> AfterPrint;
    // After each recording (with the canvas) and for each page Clear frees
    // (with no canvas).
    std::function<void(TmcPreview&, TmcCanvas* canvas)> OnCanvasChange;
    std::function<void(TmcPreview&)> OnClear;
    std::function<void(TmcPreview&)> OnNewPage;
    std::function<void(TmcPreview&, int pageNumber)> OnPageChange;
    std::function<void(TmcPreview&)> OnPageSizeChange;
    // Sheet `sheet` of `sheets` is on its way; sheets counts the copies.
    std::function<void(TmcPreview&, int sheet, int sheets)> OnPrintProgress;
    std::function<void(TmcPreview&, int oldZoom, int newZoom)> OnZoom;
    // Pixels on the page image, less its border.
    std::function<void(TmcPreview&, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
    std::function<void(TmcPreview&, Qt::KeyboardModifiers, int x, int y)> OnMouseMove;
    std::function<void(TmcPreview&, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;
    // The same point on the page.
    std::function<void(TmcPreview&, Qt::MouseButton, Qt::KeyboardModifiers, TmcUnits x, TmcUnits y)> OnPageMouseDown;
    std::function<void(TmcPreview&, Qt::KeyboardModifiers, TmcUnits x, TmcUnits y)> OnPageMouseMove;
    std::function<void(TmcPreview&, Qt::MouseButton, Qt::KeyboardModifiers, TmcUnits x, TmcUnits y)> OnPageMouseUp;

    // ---- what the recording canvas asks ----------------------------------
    void AddToCurrentPage(std::unique_ptr<TmcBaseObject> object) override;
    void CanvasChanged(TmcCanvas& canvas) override;

    // The page image at `zoom` percent: the page in screen pixels, the border
    // on either side and the shadow.
    QSize ImageSizeAt(int zoom) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class TmcPageImage;
    friend class TmcHeaderFooter;
    struct PrintJob;

    // Page frame of `resolution` pixels per inch.
    QSize PageSizeAt(int resolution) const;
    // Draws the objects of `page` that are `drawn`, in recording order,
    // each within its label cell.
    void drawObjects(PageDevice& device, const TmcPage& page,
                     const std::function<bool(const TmcBaseObject&)>& drawn) const;
    // Draws the header and the footer of `page`, unclipped.
    void drawHeaderAndFooter(PageDevice& device, const TmcPage& page) const;
    void resizeMetafiles();
    void pageSizeChanged(TmcValue& value);
    // Updates the scroll ranges and places the page image.
    void placeImage();
    // Centred along an axis where it is smaller than the viewport, else
    // scrolled.
    void moveImage();
    void setScrollPosition(int horizontal, int vertical);
    void headerFooterChanged();
    // Runs one job around `print`, which hands its sheets to printSheet;
    // false when nothing was printed to the end.
    bool runJob(const std::function<void(PrintJob&)>& print);
    // Starts the job: BeforePrint, the printer set up, the painter begun.
    // False when a handler freed the preview.
    bool startJob(PrintJob& job);
    // Prints one sheet of `sheets`, starting the job with the first; false
    // when the job must stop (aborted, or the preview was freed).
    bool printSheet(PrintJob& job, const TmcPage& page, int sheets);
    // Ends the job's painter after its last sheet.
    void finishJob(PrintJob& job);
    // While PrintGenerated runs: the current page goes to the printer and a
    // fresh page numbered after it takes its place.
    void streamCurrentPage(int nextNumber);
    // The page the screen shows: see ShownPageNumber.
    TmcPage* shownPage() const;
    // Whether page `number` holds its recorded objects.
    bool pageHeld(int number) const;
    // Records the run again through the remake for the pages around page
    // `number` and holds them in place of those held before; false, and
    // nothing changed, when the run stopped before that page.
    bool remakePagesAround(int number);
    // Renders `page` for the page image as it is sized now: a picture in the
    // frame of the screen's resolution whose objects are drawn at the
    // resolution the image shows the paper at, rounded down. Stretched onto
    // the paper, the picture is then never shrunk, so a line of one device
    // pixel, a label's clip and the line breaks all come out as they would
    // on a device of that resolution, however far the page is zoomed out.
    void renderShown(TmcPage& page);
    // Puts the paper, orientation, title and copy count of this document on
    // the printer before the job starts.
    void preparePrinter(QPrinter& printer) const;
    // Ends the job on every path: aborts what the printer still has open,
    // resets the printing state, lets deferred closing happen and fires
    // AfterPrint.
    void endJob(PrintJob& job);

    TPreviewState state_ = mcCreating;
    bool updating_ = false;
    std::unique_ptr<TmcCanvas> canvas_;
    TmcPreviewOptions options_;
    std::vector<std::unique_ptr<TmcPage>> pages_;
    TmcMargins margins_;
    std::unique_ptr<TmcFooter> footer_;
    std::unique_ptr<TmcHeader> header_;
    TmcValue pageWidth_, pageHeight_;
    TmcPageImage* pageImage_ = nullptr;  // a child of the viewport

    TmcPage* currentPage_ = nullptr;
    int currentPageNumber_ = 1;
    TmcOrientation orientation_ = mcPortrait;
    TmcPaperSize paperSize_ = TmcPaperSize::A4;
    TmcBorderStyle borderStyle_ = TmcBorderStyle::Single;
    int zoom_ = 20;
    int zoomIncrement_ = 10;
    int minZoom_ = 10;
    int maxZoom_ = 100;

    std::uint8_t printingState_ = 0;
    int imagePrintMode_ = 0;
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* printer_ = nullptr;
    QStringList printerNames_;
    PrintJob* job_ = nullptr;
    QStringList tooNarrow_;
    // Pages the run being recorded announced; named by the page macros while
    // a streamed print holds only the page it is on, and while a previewed
    // run has not made them all yet.
    int expectedPages_ = 0;
    bool recording_ = false;
    // A deleteLater that arrived while a job ran; honoured when it ends.
    bool deleteWhenPrinted_ = false;

    // Pages held (0: all), and the range of them held now.
    int pagesHeld_ = 0;
    int heldFirst_ = 1;
    int heldLast_ = 0;
    std::function<void(TmcPageTarget&)> remake_;
    // A run being made again for some of its pages: the pages it keeps, the
    // page it records on, and those it keeps so far (first, first + 1, ...).
    struct Remake {
        int first = 1, last = 1;
        int number = 1;
        std::vector<std::unique_ptr<TmcPage>> pages;
    };
    std::unique_ptr<Remake> remaking_;
};
