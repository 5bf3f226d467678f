#include "symbol_dots_check.h"

#include "drawing/page_objects.h"
#include "platform/printer_device.h"

#include <QPaintEngine>
#include <QPrinter>

namespace {

// Draws nothing: what the check's painter works on.
class NullPaintEngine : public QPaintEngine {
public:
    NullPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }
};

// A printer that draws nothing and writes nothing, laid out as `job` is (its
// format, resolution and page layout).
class DryRunPrinter : public QPrinter {
public:
    explicit DryRunPrinter(const QPrinter& job) : QPrinter(QPrinter::HighResolution)
    {
        // The PDF format gives the page's metrics for any printer, with no
        // print system asked.
        setOutputFormat(QPrinter::PdfFormat);
        setResolution(job.resolution());
        setPageLayout(job.pageLayout());
        setFullPage(job.fullPage());
        setDocName(job.docName());
    }
    QPaintEngine* paintEngine() const override { return &engine_; }
    bool newPage() override { return true; }

private:
    mutable NullPaintEngine engine_;
};

}  // namespace

SymbolDotsCheck::SymbolDotsCheck(const QPrinter& job, long double pageHeightMM)
    : printer_(std::make_unique<DryRunPrinter>(job)), painter_(printer_.get()),
      device_(painter_, DeviceResolution(*printer_), platform::PrinterOffset(*printer_)), pageHeightMM_(pageHeightMM)
{
}

SymbolDotsCheck::~SymbolDotsCheck() = default;

void SymbolDotsCheck::AddToCurrentPage(std::unique_ptr<TmcBaseObject> object)
{
    const auto* graphic = object->Kind() == pkGraphic ? static_cast<const TmcGraphicObject*>(object.get()) : nullptr;
    const QString tooNarrow = graphic != nullptr ? graphic->TooNarrowOn(device_) : QString();
    if (!tooNarrow.isEmpty() && !named_.contains(tooNarrow)) {
        named_.insert(tooNarrow);
        tooNarrow_.append(tooNarrow);
    }
}
