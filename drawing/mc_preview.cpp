#include "mc_preview.h"

#include "mc_canvas.h"
#include "mc_page_image.h"
#include "page_device.h"
#include "page_objects.h"
#include "preview_error.h"

#include "platform/abort.h"
#include "platform/printer_device.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

const QString outOfRange = QStringLiteral("Page is out of range.");

// Thrown through page generation when a run made again has made the pages
// wanted.
struct RemakeDone {};

// Frame a page image leaves around the paper: its border on both sides.
constexpr int imageFrame = 40;

int screenResolution()
{
    return platform::ScreenMetrics::pixelsPerInch();
}

int rounded(long double value)
{
    return platform::roundHalfEvenToInt(value);
}

// Sets a value back when the scope ends, however it ends.
template <typename T>
class Restore {
public:
    Restore(T& variable, T value) : variable_(variable), value_(value) {}
    ~Restore() { variable_ = value_; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& variable_;
    T value_;
};

struct PaperEntry {
    std::uint8_t units;
    long double width, height;
};

PaperEntry paperEntry(TmcPaperSize paper)
{
    switch (paper) {
    case TmcPaperSize::A3:
        return {muMM, 297, 420};
    case TmcPaperSize::A4:
        return {muMM, 210, 297};
    case TmcPaperSize::A5:
        return {muMM, 148, 210};
    case TmcPaperSize::A6:
        return {muMM, 105, 148};
    case TmcPaperSize::B4:
        return {muMM, 257, 364};
    case TmcPaperSize::B5:
        return {muMM, 176, 250};
    case TmcPaperSize::C5:
        return {muMM, 229, 163};
    case TmcPaperSize::Legal:
        return {muInch, 8.5L, 14};
    case TmcPaperSize::Letter:
        return {muInch, 8.5L, 11};
    case TmcPaperSize::Custom:
        break;
    }
    return {muMM, 0, 0};
}

// Carries out a deletion that was held back, once events are processed
// again, as the deleteLater that asked for it would have. Asking deleteLater
// again would not do: Qt takes only the first request of an object's life.
// The call goes to no context object of its own: an object must not be
// deleted from inside an event sent to it.
void deleteSoon(QObject& object)
{
    QTimer::singleShot(0, [target = QPointer<QObject>(&object)] { delete target.data(); });
}

}  // namespace

// ---- TmcPage ---------------------------------------------------------------

void TmcPage::Clear()
{
    objects_.clear();
}

// ---- header and footer -------------------------------------------------------

TmcHeaderFooter::TmcHeaderFooter(TmcPreview& preview) : preview_(preview) {}

void TmcHeaderFooter::SetAlignment(TmcHeaderAlignment alignment)
{
    alignment_ = alignment;
    changed();
}

void TmcHeaderFooter::SetCaption(const QString& caption)
{
    caption_ = caption;
    changed();
}

void TmcHeaderFooter::SetFont(const TFont& font)
{
    font_ = font;
    changed();
}

void TmcHeaderFooter::SetPen(const TPen& pen)
{
    pen_ = pen;
    changed();
}

void TmcHeaderFooter::SetShowLine(bool showLine)
{
    showLine_ = showLine;
    changed();
}

void TmcHeaderFooter::SetVisible(bool visible)
{
    visible_ = visible;
    changed();
}

void TmcHeaderFooter::changed()
{
    preview_.headerFooterChanged();
}

TmcHeaderFooter::Layout TmcHeaderFooter::Prepare(PageDevice& device, const TmcPage& page) const
{
    Layout layout;
    layout.text = preview_.ExpandPageMacros(caption_, page.Number());
    device.SelectFont(font_);
    layout.lineHeight = device.TextHeight(QStringLiteral(" "));
    const int textWidth = device.TextWidth(layout.text);
    const TmcMargins& margins = preview_.Margins();
    layout.left = device.X(margins.Left.Value);
    layout.right = device.X(preview_.PageWidth().Value - margins.Right.Value);
    switch (alignment_) {
    case TmcHeaderAlignment::Left:
        layout.x = layout.left;
        break;
    case TmcHeaderAlignment::Right:
        layout.x = layout.right - textWidth;
        break;
    case TmcHeaderAlignment::Center:
        layout.x = layout.left + (layout.right - textWidth - layout.left) / 2;
        break;
    }
    device.SelectBrush(clWhite, bsClear);
    // The pen is given in screen pixels; on a printer it keeps its width on
    // paper.
    const int width = rounded(static_cast<long double>(pen_.Width) * device.Resolution() / screenResolution());
    device.SelectPen(pen_.Color, pen_.Style, std::max(1, width));
    return layout;
}

void TmcHeader::Draw(PageDevice& device, const TmcPage& page) const
{
    const Layout layout = Prepare(device, page);
    const int top = device.Y(Preview().Margins().Top.Value);
    device.TextOut(layout.x, top, layout.text);
    if (ShowLine())
        device.Line(QPoint(layout.left, top + layout.lineHeight), QPoint(layout.right, top + layout.lineHeight));
}

void TmcFooter::Draw(PageDevice& device, const TmcPage& page) const
{
    const Layout layout = Prepare(device, page);
    const int top = device.Y(Preview().PageHeight().Value - Preview().Margins().Bottom.Value) - layout.lineHeight;
    device.TextOut(layout.x, top, layout.text);
    if (ShowLine())
        device.Line(QPoint(layout.left, top), QPoint(layout.right, top));
}

// ---- the preview -------------------------------------------------------------

// The running print job. It lives on the stack of PrintRange, so that the
// job can still be wound up when the preview is freed under it.
struct TmcPreview::PrintJob {
    explicit PrintJob(QPrinter& target) : printer(target) {}

    QPrinter& printer;
    QPainter painter;
    int resolution = 0;
    QPoint offset;
    bool started = false;
    int sheetsPrinted = 0;
    // Pages are generated into the job as it runs (PrintGenerated).
    bool streaming = false;
    bool abortRequested = false;
    bool aborted = false;
    // The preview was freed by a handler; nothing of it may be touched.
    bool previewGone = false;
    // The window holding the preview, kept open until the job ends.
    QPointer<QWidget> window;
    bool windowDeleteDeferred = false;
};

TmcPreview::TmcPreview(QWidget* parent) : QAbstractScrollArea(parent)
{
    state_ = mcCreating;
    canvas_ = std::make_unique<TmcCanvas>(static_cast<TmcPageSink&>(*this));
    footer_ = std::make_unique<TmcFooter>(*this);
    header_ = std::make_unique<TmcHeader>(*this);
    pageWidth_.SetMM(210);
    pageHeight_.SetMM(297);
    pageImage_ = new TmcPageImage(*this, &margins_, viewport());
    pageImage_->SetBorder(20);
    pageImage_->SetBorderColor(clBlack);
    resize(210, 297);
    SetBorderStyle(TmcBorderStyle::Single);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);

    NewPage();
    state_ = mcIdle;
    RefreshPage();

    // Lengths set through their setters from now on re-size the pages.
    pageWidth_.OnChange = [this](TmcValue& value) { pageSizeChanged(value); };
    pageHeight_.OnChange = [this](TmcValue& value) { pageSizeChanged(value); };
    setScrollPosition(0, 0);
}

TmcPreview::~TmcPreview()
{
    if (job_ != nullptr) {
        // Freed by a handler of the running job: the job stops here, and
        // PrintRange learns not to touch the preview again.
        PrintJob& job = *job_;
        job.previewGone = true;
        if (job.painter.isActive()) {
            job.printer.abort();
            job.painter.end();
        }
        if (job.window != nullptr)
            job.window->removeEventFilter(this);
        job_ = nullptr;
    }
    // The page image refers to the margins, which die with the members.
    delete pageImage_;
    pageImage_ = nullptr;
    canvas_.reset();
    currentPage_ = nullptr;
    pages_.clear();
}

TmcShadow& TmcPreview::Shadow()
{
    return pageImage_->Shadow();
}

TmcPage& TmcPreview::GetPage(int number)
{
    if (number < 1 || number > PageCount()) {
        ShowPreviewError(*this, outOfRange);
        return *currentPage_;
    }
    return *pages_[static_cast<std::size_t>(number - 1)];
}

void TmcPreview::Clear()
{
    if (remaking_) {
        remaking_->number = 1;
        remaking_->pages.clear();
        return;
    }
    if (job_ != nullptr && !job_->streaming)
        throw platform::Abort();
    expectedPages_ = 0;
    heldFirst_ = 1;
    heldLast_ = pagesHeld_ > 0 ? pagesHeld_ : std::numeric_limits<int>::max();
    recording_ = false;
    {
        Restore<bool> restore(updating_, updating_);
        updating_ = true;
        std::vector<std::unique_ptr<TmcPage>> freed = std::move(pages_);
        pages_.clear();
        currentPage_ = nullptr;
        currentPageNumber_ = 0;
        try {
            for (std::unique_ptr<TmcPage>& page : freed) {
                page->Clear();
                if (OnCanvasChange)
                    OnCanvasChange(*this, nullptr);
                page.reset();
            }
        } catch (...) {
            // A handler gave up half way; the document still needs a page.
            if (pages_.empty())
                NewPage();
            throw;
        }
        NewPage();
    }
    RefreshPage();
    if (OnClear)
        OnClear(*this);
}

void TmcPreview::NewPage()
{
    if (remaking_) {
        // Past the last page wanted, the rest of the run is not needed.
        if (remaking_->number >= remaking_->last)
            throw RemakeDone();
        ++remaking_->number;
        return;
    }
    if (job_ != nullptr && job_->streaming && currentPage_ != nullptr) {
        streamCurrentPage(currentPageNumber_ + 1);
        return;
    }
    {
        Restore<bool> restore(updating_, updating_);
        updating_ = true;
        // No picture is made of the page left: a page is drawn when shown.
        pages_.push_back(std::make_unique<TmcPage>(*this, PageCount() + 1));
        currentPage_ = pages_.back().get();
        currentPageNumber_ = PageCount();
        if (!recording_) {
            // A page added outside a run has nothing to be made again from.
            heldLast_ = std::max(heldLast_, PageCount());
            GotoPage(PageCount());
        }
        else if (PageCount() == 2)
            RefreshPage();  // the first page is complete: it shows while the rest are made
    }
    if (OnNewPage)
        OnNewPage(*this);
}

// ---- page size ---------------------------------------------------------------

void TmcPreview::SetPageSize(std::uint8_t units, long double width, long double height)
{
    {
        Restore<bool> restore(updating_, updating_);
        updating_ = true;
        const std::int32_t across = ToHundredths(units, width), down = ToHundredths(units, height);
        pageWidth_.Value = orientation_ == mcPortrait ? across : down;
        pageHeight_.Value = orientation_ == mcPortrait ? down : across;
        paperSize_ = TmcPaperSize::Custom;
        resizeMetafiles();
    }
    RefreshPage();
    if (OnPageSizeChange)
        OnPageSizeChange(*this);
}

void TmcPreview::SetPaperSize(TmcPaperSize paperSize)
{
    // No paper size comes with measurements of its own for Custom: the page
    // keeps the size it has and only the name changes.
    if (paperSize != TmcPaperSize::Custom) {
        const PaperEntry entry = paperEntry(paperSize);
        SetPageSize(entry.units, entry.width, entry.height);
    }
    paperSize_ = paperSize;
}

void TmcPreview::SetOrientation(TmcOrientation orientation)
{
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    const std::int32_t larger = std::max(pageWidth_.Value, pageHeight_.Value);
    const std::int32_t smaller = std::min(pageWidth_.Value, pageHeight_.Value);
    pageWidth_.Value = orientation == mcLandscape ? larger : smaller;
    pageHeight_.Value = orientation == mcLandscape ? smaller : larger;
    resizeMetafiles();
    RefreshPage();
}

void TmcPreview::pageSizeChanged(TmcValue&)
{
    if (updating_)
        return;
    resizeMetafiles();
    RefreshPage();
}

QSize TmcPreview::PageSizeAt(int resolution) const
{
    return QSize(rounded(pageWidth_.Inch() * resolution), rounded(pageHeight_.Inch() * resolution));
}

QSize TmcPreview::ImageSizeAt(int zoom) const
{
    const long double scale = static_cast<long double>(screenResolution()) * zoom / 100;
    const int shadow = pageImage_->Shadow().Width();
    return QSize(rounded(pageWidth_.Inch() * scale) + imageFrame + shadow,
                 rounded(pageHeight_.Inch() * scale) + imageFrame + shadow);
}

void TmcPreview::resizeMetafiles()
{
    // Only the frame changes; a page is recorded again when it is shown.
    const QSize frame = PageSizeAt(screenResolution());
    for (const std::unique_ptr<TmcPage>& page : pages_) {
        page->Metafile().Width = frame.width();
        page->Metafile().Height = frame.height();
    }
}

// ---- view --------------------------------------------------------------------

void TmcPreview::SetZoom(int zoom)
{
    if (state_ != mcIdle)
        return;
    state_ = mcZooming;
    Restore<TPreviewState> restore(state_, mcIdle);

    const int z = zoom < minZoom_ ? minZoom_ : std::min(zoom, maxZoom_);
    if (z == zoom_)
        return;

    QScrollBar* bars[2] = {horizontalScrollBar(), verticalScrollBar()};
    int oldPosition[2], oldMaximum[2];
    for (int axis = 0; axis < 2; ++axis) {
        oldPosition[axis] = bars[axis]->value();
        oldMaximum[axis] = bars[axis]->maximum();
    }
    pageImage_->resize(ImageSizeAt(z));
    placeImage();
    setScrollPosition(0, 0);
    if (parentWidget() != nullptr) {
        // Where the page is larger than the view, the view stays at the same
        // share of the page; smaller pages are centred by moveImage.
        int position[2] = {0, 0};
        for (int axis = 0; axis < 2; ++axis) {
            if (bars[axis]->maximum() > 0) {
                const long double share = oldPosition[axis] / (oldMaximum[axis] - 0.1L);
                position[axis] = rounded(bars[axis]->maximum() * share);
            }
        }
        setScrollPosition(position[0], position[1]);
    }
    if (OnZoom)
        OnZoom(*this, zoom_, z);
    zoom_ = z;
    // The objects are drawn for the size they are shown at.
    if (TmcPage* shown = shownPage()) {
        renderShown(*shown);
        pageImage_->SetMetafile(shown->Metafile());
    }
}

void TmcPreview::ZoomIn()
{
    SetZoom(zoom_ + zoomIncrement_);
}

void TmcPreview::ZoomOut()
{
    SetZoom(zoom_ - zoomIncrement_);
}

void TmcPreview::ZoomToWidth()
{
    // A page of no width fits at no zoom.
    if (pageWidth_.Value <= 0)
        return;
    const long double page = pageWidth_.Inch() * screenResolution();
    SetZoom(static_cast<int>((width() - imageFrame) / page * 100) - 5);
}

void TmcPreview::ZoomToFit()
{
    if (pageHeight_.Value <= 0 || pageWidth_.Value <= 0)
        return;
    // The page's height fits the view; a page that would then be wider than
    // the view (a landscape sheet) fits its width instead, so that the whole
    // page shows either way.
    const long double high = pageHeight_.Inch() * screenResolution();
    const long double wide = pageWidth_.Inch() * screenResolution();
    SetZoom(static_cast<int>(std::min((height() - imageFrame) / high, (width() - imageFrame) / wide) * 100));
}

void TmcPreview::GotoPage(int number)
{
    // While a run is recorded the screen stays on its first page: the
    // current page is the one the run records on.
    if (recording_)
        return;
    if (number < 1 || number > PageCount()) {
        ShowPreviewError(*this, outOfRange);
        return;
    }
    // A run stopped before the page keeps the screen where it was.
    if (!pageHeld(number) && !remakePagesAround(number))
        return;
    // Only the page shown keeps a picture.
    if (currentPage_ != nullptr && currentPage_ != pages_[static_cast<std::size_t>(number - 1)].get())
        currentPage_->Metafile().Picture = QPicture();
    currentPageNumber_ = number;
    currentPage_ = pages_[static_cast<std::size_t>(number - 1)].get();
    renderShown(*currentPage_);
    pageImage_->SetMetafile(currentPage_->Metafile());
    if (OnPageChange)
        OnPageChange(*this, number);
}

void TmcPreview::FirstPage()
{
    if (currentPageNumber_ < 2)
        return;
    GotoPage(1);
    if (OnPageChange)
        OnPageChange(*this, currentPageNumber_);
}

void TmcPreview::PriorPage()
{
    if (currentPageNumber_ < 2)
        return;
    GotoPage(currentPageNumber_ - 1);
    if (OnPageChange)
        OnPageChange(*this, currentPageNumber_);
}

void TmcPreview::NextPage()
{
    if (currentPageNumber_ >= PageCount())
        return;
    GotoPage(currentPageNumber_ + 1);
    if (OnPageChange)
        OnPageChange(*this, currentPageNumber_);
}

void TmcPreview::LastPage()
{
    if (currentPageNumber_ >= PageCount())
        return;
    GotoPage(PageCount());
    if (OnPageChange)
        OnPageChange(*this, currentPageNumber_);
}

void TmcPreview::ExpectPages(int pages)
{
    if (remaking_)
        return;
    expectedPages_ = pages;
    recording_ = job_ == nullptr || !job_->streaming;
}

void TmcPreview::FinishRun()
{
    if (remaking_)
        return;
    if (job_ != nullptr && job_->streaming) {
        // The last page goes out; an empty page 1 stays, as after Clear.
        if (currentPage_ != nullptr)
            streamCurrentPage(1);
        return;
    }
    recording_ = false;
    RefreshPage();
    FirstPage();
}

void TmcPreview::HoldPages(int pages, std::function<void(TmcPageTarget&)> remake)
{
    pagesHeld_ = std::max(0, pages);
    remake_ = std::move(remake);
}

int TmcPreview::HeldPageCount() const
{
    return static_cast<int>(std::count_if(pages_.begin(), pages_.end(),
                                          [](const std::unique_ptr<TmcPage>& page) { return !page->Objects().empty(); }));
}

bool TmcPreview::pageHeld(int number) const
{
    return pagesHeld_ == 0 || (number >= heldFirst_ && number <= heldLast_);
}

bool TmcPreview::remakePagesAround(int number)
{
    // Nothing can be recorded while a job prints or a run is made again.
    if (!remake_ || job_ != nullptr || remaking_)
        return true;
    // The page with the one before it and those after it, as pages are
    // mostly browsed forwards.
    const int count = PageCount();
    const int start = std::max(1, pagesHeld_ > 1 ? number - 1 : number);
    const int last = std::min(count, start + pagesHeld_ - 1);
    const int first = std::max(1, last - pagesHeld_ + 1);
    remaking_ = std::make_unique<Remake>();
    remaking_->first = first;
    remaking_->last = last;
    bool ranToItsEnd = false;
    try {
        remake_(*this);
        ranToItsEnd = true;
    } catch (const RemakeDone&) {
    } catch (const platform::Abort&) {
        // Said why itself.
        remaking_.reset();
        return false;
    } catch (const std::exception& error) {
        // Asked from a page command: the page shown stays, and the box says why.
        remaking_.reset();
        ShowPreviewError(*this, QString::fromStdString(error.what()));
        return false;
    }
    const std::unique_ptr<Remake> remade = std::move(remaking_);
    // A run that ended early was stopped on the page it was making.
    const int complete = !ranToItsEnd ? last : remade->number >= count ? count : remade->number - 1;
    if (complete < number)
        return false;
    for (int held = heldFirst_; held <= std::min(heldLast_, count); ++held)
        pages_[static_cast<std::size_t>(held - 1)]->Clear();
    for (int page = first; page <= complete; ++page) {
        const auto index = static_cast<std::size_t>(page - first);
        std::unique_ptr<TmcPage> fresh = index < remade->pages.size() ? std::move(remade->pages[index])
                                                                       : std::make_unique<TmcPage>(*this, page);
        std::unique_ptr<TmcPage>& slot = pages_[static_cast<std::size_t>(page - 1)];
        if (currentPage_ == slot.get())
            currentPage_ = fresh.get();
        slot = std::move(fresh);
    }
    heldFirst_ = first;
    heldLast_ = complete;
    return true;
}

TmcPage* TmcPreview::shownPage() const
{
    return recording_ && !pages_.empty() ? pages_.front().get() : currentPage_;
}

void TmcPreview::RefreshPage()
{
    if (state_ != mcIdle)
        return;
    state_ = mcUpdating;
    Restore<TPreviewState> restore(state_, mcIdle);
    struct HandOver {
        TmcPreview& preview;
        ~HandOver()
        {
            if (TmcPage* shown = preview.shownPage())
                preview.pageImage_->SetMetafile(shown->Metafile());
        }
    } handOver{*this};

    pageImage_->resize(ImageSizeAt(zoom_));
    placeImage();
    if (TmcPage* shown = shownPage())
        renderShown(*shown);
}

void TmcPreview::renderShown(TmcPage& page)
{
    const int screen = screenResolution();
    const QSize frame = PageSizeAt(screen);
    const QRect paper = pageImage_->PaperRect();
    int drawnAt = screen;
    if (!frame.isEmpty() && !paper.isEmpty()) {
        const long double scale = std::min(static_cast<long double>(paper.width()) / frame.width(),
                                           static_cast<long double>(paper.height()) / frame.height());
        drawnAt = std::max(1, static_cast<int>(std::min<long double>(screen * scale, 1 << 16)));
    }
    RenderToMetafile(page, page.Metafile(), screen, drawnAt);
}

void TmcPreview::SetBorderStyle(TmcBorderStyle style)
{
    borderStyle_ = style;
    setFrameStyle(style == TmcBorderStyle::Single ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void TmcPreview::headerFooterChanged()
{
    // Also reached while the header and footer are made, before the page
    // image exists.
    if (pageImage_ != nullptr)
        RefreshPage();
}

void TmcPreview::placeImage()
{
    const QSize image = pageImage_->size();
    // Showing or hiding a scroll bar resizes the viewport, which lands here
    // again; the ranges are set for the viewport as it is now each time.
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(0, image.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, image.height() - view.height()));
    moveImage();
}

void TmcPreview::moveImage()
{
    const QSize image = pageImage_->size();
    const QSize view = viewport()->size();
    const int x = image.width() < view.width() ? (view.width() - image.width()) / 2 : -horizontalScrollBar()->value();
    const int y = image.height() < view.height() ? (view.height() - image.height()) / 2 : -verticalScrollBar()->value();
    pageImage_->move(x, y);
}

void TmcPreview::setScrollPosition(int horizontal, int vertical)
{
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
    moveImage();
}

void TmcPreview::scrollContentsBy(int, int)
{
    moveImage();
}

bool TmcPreview::viewportEvent(QEvent* event)
{
    const bool handled = QAbstractScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize && pageImage_ != nullptr)
        placeImage();
    return handled;
}

// ---- macros and drawing --------------------------------------------------------

QString TmcPreview::ExpandPageMacros(const QString& text, int pageNumber) const
{
    QString result = text;
    const bool date = result.contains(QLatin1String("{DATE}")), time = result.contains(QLatin1String("{TIME}"));
    if (date || time) {
        const QDateTime now = Now ? Now() : QDateTime::currentDateTime();
        // The long date reads as Korean users read it, whatever the host's
        // language: "2026년 12월 15일 화요일".
        if (date)
            result.replace(QLatin1String("{DATE}"), QLocale(QLocale::Korean).toString(now.date(), QLocale::LongFormat));
        if (time)
            result.replace(QLatin1String("{TIME}"), now.time().toString(QStringLiteral("HH:mm")));
    }
    result.replace(QLatin1String("{PAGE}"), QString::number(pageNumber));
    result.replace(QLatin1String("{NUMPAGES}"), QString::number(AnnouncedPageCount()));
    return result;
}

int TmcPreview::AnnouncedPageCount() const
{
    if (recording_ || (job_ != nullptr && job_->streaming))
        return std::max(expectedPages_, currentPageNumber_);
    return PageCount();
}

void TmcPreview::DrawPage(PageDevice& device, const TmcPage& page, bool guides) const
{
    drawObjects(device, page, [guides](const TmcBaseObject& object) { return guides || !object.GuideOnly; });
    drawHeaderAndFooter(device, page);
}

void TmcPreview::drawObjects(PageDevice& device, const TmcPage& page,
                             const std::function<bool(const TmcBaseObject&)>& drawn) const
{
    // The objects of one label cell follow each other and share its clip,
    // which every object leaves as it found it: it is set once per run of
    // them, since a printer writes out every clip it is given.
    const TmcBaseObject* clipped = nullptr;
    for (const std::unique_ptr<TmcBaseObject>& object : page.Objects()) {
        if (!drawn(*object))
            continue;
        if (ClipEnabled && (clipped == nullptr || clipped->LabelClip != object->LabelClip ||
                            clipped->HoleClip != object->HoleClip)) {
            SelectObjectClip(device, *object, ClipInner, ClipOuter);
            clipped = object.get();
        }
        object->Draw(device, this);
    }
}

void TmcPreview::drawHeaderAndFooter(PageDevice& device, const TmcPage& page) const
{
    // Header and footer belong to the page, not to the last label cell.
    device.Painter().setClipping(false);
    if (header_->Visible())
        header_->Draw(device, page);
    if (footer_->Visible())
        footer_->Draw(device, page);
}

void TmcPreview::RenderToMetafile(const TmcPage& page, TmcMetafile& metafile, int resolution, int drawnAt) const
{
    const QSize frame = PageSizeAt(resolution);
    metafile.Picture = QPicture();
    metafile.Width = frame.width();
    metafile.Height = frame.height();
    QPainter painter(&metafile.Picture);
    const int drawn = drawnAt > 0 ? drawnAt : resolution;
    if (drawn != resolution)
        painter.scale(static_cast<qreal>(resolution) / drawn, static_cast<qreal>(resolution) / drawn);
    // Fonts are chosen by pixel size at the resolution drawn at, so the
    // picture plays back the same on any device it is stretched onto.
    PageDevice device(painter, drawn);
    // The guides lie under the page's own objects here. A frame fitted to
    // its label falls on the pixels of the label's outline, and the light
    // outline drawn over it would hide sides that the paper shows.
    drawObjects(device, page, [](const TmcBaseObject& object) { return object.GuideOnly; });
    drawObjects(device, page, [](const TmcBaseObject& object) { return !object.GuideOnly; });
    drawHeaderAndFooter(device, page);
    painter.end();
    metafile.Picture.setBoundingRect(QRect(QPoint(0, 0), frame));
}

// ---- what the recording canvas asks ----------------------------------------------

void TmcPreview::AddToCurrentPage(std::unique_ptr<TmcBaseObject> object)
{
    if (remaking_) {
        Remake& remake = *remaking_;
        if (remake.number < remake.first)
            return;
        while (static_cast<int>(remake.pages.size()) <= remake.number - remake.first)
            remake.pages.push_back(
                std::make_unique<TmcPage>(*this, remake.first + static_cast<int>(remake.pages.size())));
        remake.pages.back()->Objects().push_back(std::move(object));
        return;
    }
    // A page of a run being recorded outside the pages held is made again
    // when it is shown.
    if (recording_ && !pageHeld(currentPageNumber_))
        return;
    // Only a handler of Clear can record while there is no page; the object
    // has nowhere to go.
    if (currentPage_ != nullptr)
        currentPage_->Objects().push_back(std::move(object));
}

void TmcPreview::CanvasChanged(TmcCanvas& canvas)
{
    if (OnCanvasChange)
        OnCanvasChange(*this, &canvas);
}

// ---- printing ----------------------------------------------------------------------

QPrinter& TmcPreview::Printer()
{
    if (printer_ != nullptr)
        return *printer_;
    if (ownPrinter_ == nullptr) {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        platform::UseDefaultQueue(*ownPrinter_);
    }
    return *ownPrinter_;
}

void TmcPreview::SetPrinter(QPrinter* printer)
{
    printer_ = printer;
}

QStringList TmcPreview::GetPrinterNames()
{
    QList<TmcPrinterInfo> printers;
    platform::EnumeratePrinters(printers);
    printerNames_.clear();
    for (const TmcPrinterInfo& printer : printers)
        printerNames_.append(printer.PrinterName);
    return printerNames_;
}

bool TmcPreview::Print()
{
    if (pagesHeld_ > 0 && remake_)
        return PrintGenerated(remake_);
    return PrintRange(1, PageCount());
}

void TmcPreview::AbortPrint()
{
    if (job_ != nullptr)
        job_->abortRequested = true;
}

void TmcPreview::preparePrinter(QPrinter& printer) const
{
    const bool landscape = orientation_ == mcLandscape;
    // The paper as it stands in portrait; the printer turns it.
    const TmcValue& across = landscape ? pageHeight_ : pageWidth_;
    const TmcValue& down = landscape ? pageWidth_ : pageHeight_;
    if (across.Value > 0 && down.Value > 0) {
        // A size that matches a standard paper goes by its name, so that the
        // print system feeds the right paper.
        printer.setPageSize(QPageSize(QSizeF(static_cast<qreal>(across.MM()), static_cast<qreal>(down.MM())),
                                      QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    }
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(Title);
    // Copies are printed here, one sheet after another; the print system
    // would multiply them again.
    printer.setCopyCount(1);
    // A file has no unprintable edge: pages are laid out from the paper's
    // corner.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setFullPage(true);
}

bool TmcPreview::PrintRange(int from, int to)
{
    // One job at a time; a second start from a handler of the first is
    // refused.
    if (job_ != nullptr)
        return false;
    if (from < 1 || to > PageCount() || from > to || !pageHeld(from) || !pageHeld(to)) {
        ShowPreviewError(*this, outOfRange);
        return false;
    }
    return runJob([this, from, to](PrintJob& job) {
        const int copies = std::max(1, PrintCopies);
        const int sheets = (to - from + 1) * copies;
        for (int copy = 1; copy <= copies; ++copy) {
            for (int number = from; number <= to; ++number) {
                if (!printSheet(job, *pages_[static_cast<std::size_t>(number - 1)], sheets))
                    return;
            }
        }
        finishJob(job);
    });
}

namespace {

// Thrown through page generation when a streamed job has to stop.
struct StreamStopped {};

}  // namespace

bool TmcPreview::PrintGenerated(const std::function<void(TmcPageTarget&)>& generate)
{
    if (job_ != nullptr)
        return false;
    return runJob([this, &generate](PrintJob& job) {
        job.streaming = true;
        try {
            for (int copy = 1; copy <= std::max(1, PrintCopies); ++copy)
                generate(*this);
        } catch (const StreamStopped&) {
            return;
        }
        finishJob(job);
    });
}

void TmcPreview::streamCurrentPage(int nextNumber)
{
    PrintJob& job = *job_;
    const int sheets = std::max(expectedPages_, currentPageNumber_) * std::max(1, PrintCopies);
    if (!printSheet(job, *currentPage_, sheets))
        throw StreamStopped();
    pages_.back() = std::make_unique<TmcPage>(*this, nextNumber);
    currentPage_ = pages_.back().get();
    currentPageNumber_ = nextNumber;
}

bool TmcPreview::runJob(const std::function<void(PrintJob&)>& print)
{
    PrintJob job(Printer());
    job_ = &job;
    tooNarrow_.clear();
    // Closing the window around the preview would free the preview under
    // the job; it waits until the job ends.
    if (QWidget* top = window(); top != this) {
        job.window = top;
        top->installEventFilter(this);
    }
    try {
        print(job);
    } catch (...) {
        if (!job.previewGone)
            endJob(job);
        throw;
    }
    if (job.previewGone)
        return false;
    const bool printed = !job.aborted;
    endJob(job);
    return printed;
}

bool TmcPreview::startJob(PrintJob& job)
{
    job.started = true;
    // Handlers are called through copies: one may free the preview, and
    // with it the handler it is running.
    if (const auto before = BeforePrint) {
        before(*this);
        if (job.previewGone)
            return false;
    }
    preparePrinter(job.printer);
    printingState_ = 2;
    if (!job.painter.begin(&job.printer))
        throw TmcPrintError("프린터가 인쇄 작업을 시작할 수 없습니다. 프린터 설정을 확인하세요.");
    job.resolution = DeviceResolution(job.printer);
    job.offset = platform::PrinterOffset(job.printer);
    return true;
}

bool TmcPreview::printSheet(PrintJob& job, const TmcPage& page, int sheets)
{
    if (!job.started && !startJob(job))
        return false;
    if (job.sheetsPrinted > 0 && !job.printer.newPage())
        throw TmcPrintError("프린터가 새 페이지를 시작할 수 없습니다.");
    job.painter.setClipping(false);
    PageDevice device(job.painter, job.resolution, job.offset);
    device.ReportTooNarrow(&tooNarrow_);
    DrawPage(device, page, PrintGuides);
    ++job.sheetsPrinted;
    if (const auto progress = OnPrintProgress) {
        progress(*this, job.sheetsPrinted, std::max(sheets, job.sheetsPrinted));
        if (job.previewGone)
            return false;
    }
    if (job.abortRequested) {
        job.printer.abort();
        job.painter.end();
        job.aborted = true;
        return false;
    }
    return true;
}

void TmcPreview::finishJob(PrintJob& job)
{
    if (job.painter.isActive() && !job.painter.end())
        throw TmcPrintError("프린터가 인쇄 작업을 마칠 수 없습니다.");
}

void TmcPreview::endJob(PrintJob& job)
{
    if (job.painter.isActive()) {
        job.printer.abort();
        job.painter.end();
    }
    printingState_ = 0;
    job_ = nullptr;
    if (job.window != nullptr) {
        job.window->removeEventFilter(this);
        if (job.windowDeleteDeferred)
            deleteSoon(*job.window);
    }
    if (deleteWhenPrinted_) {
        deleteWhenPrinted_ = false;
        deleteSoon(*this);
    }
    if (AfterPrint)
        AfterPrint(*this);
}

bool TmcPreview::event(QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete && job_ != nullptr) {
        deleteWhenPrinted_ = true;
        return true;
    }
    const bool handled = QAbstractScrollArea::event(event);
    // Ctrl and Shift switch the page image's gesture under a resting mouse.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && pageImage_ != nullptr)
        pageImage_->KeysChanged();
    return handled;
}

bool TmcPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (job_ != nullptr && watched == job_->window) {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::DeferredDelete) {
            job_->windowDeleteDeferred = true;
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TmcPreview::closeEvent(QCloseEvent* event)
{
    if (job_ != nullptr) {
        event->ignore();
        return;
    }
    QAbstractScrollArea::closeEvent(event);
}
