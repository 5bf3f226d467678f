#pragma once

#include "drawing/mc_canvas.h"
#include "drawing/page_device.h"
#include "drawing/page_sink.h"

#include <QPainter>
#include <QSet>
#include <QStringList>

#include <memory>

class QPrinter;

// A run of labels laid onto a job's printer only as far as its 1-D barcodes
// go: each symbol's modules are held against the dots its object has on
// that printer, for every value the run gives it (each record's, each
// serial number), with nothing drawn and no page kept. A symbol with fewer
// dots than modules cannot read, so what it finds refuses the job before
// anything is asked; the rest of the labels, whose layout the check does
// not need, is never recorded.
class SymbolDotsCheck : public TmcPageSink, public TmcPageTarget {
public:
    // For pages `pageHeightMM` high printed on `job`.
    SymbolDotsCheck(const QPrinter& job, long double pageHeightMM);
    ~SymbolDotsCheck() override;

    // A line for each symbol too long for its object's dots, naming it
    // (TmcPaperDrawing::TooNarrowFor), each once, in the order met.
    const QStringList& TooNarrow() const { return tooNarrow_; }

    TmcCanvas& Canvas() override { return canvas_; }
    long double PageHeightMM() const override { return pageHeightMM_; }
    int CurrentPageNumber() const override { return page_; }
    void Clear() override { page_ = 1; }
    void NewPage() override { ++page_; }
    void FinishRun() override {}
    bool Records(TObjectType kind) const override { return kind == otBarcode; }

    // Holds a recorded symbol against its dots; anything else is dropped.
    void AddToCurrentPage(std::unique_ptr<TmcBaseObject> object) override;
    void CanvasChanged(TmcCanvas&) override {}

private:
    // Laid out as the job's printer is, drawing nothing.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    PageDevice device_;
    TmcCanvas canvas_{*this};
    long double pageHeightMM_;
    int page_ = 1;
    QStringList tooNarrow_;
    // The same lines, looked up as a run of many records meets them.
    QSet<QString> named_;
};
