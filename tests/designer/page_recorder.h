#pragma once

// Test-only: a page target that keeps its pages in memory, with no window
// to show them.

#include "drawing/mc_canvas.h"
#include "drawing/page_objects.h"
#include "drawing/page_sink.h"

#include <memory>
#include <vector>

// Pages kept in memory, with no window to show them.
class PageRecorder : public TmcPageSink, public TmcPageTarget {
public:
    std::vector<std::vector<std::unique_ptr<TmcBaseObject>>> Pages;
    bool Finished = false;

    void AddToCurrentPage(std::unique_ptr<TmcBaseObject> object) override
    {
        Pages.back().push_back(std::move(object));
    }
    int CurrentPageNumber() const override { return static_cast<int>(Pages.size()); }
    void CanvasChanged(TmcCanvas&) override {}
    TmcCanvas& Canvas() override { return canvas_; }
    long double PageHeightMM() const override { return 297; }
    void Clear() override
    {
        Pages.clear();
        Pages.emplace_back();
    }
    void NewPage() override { Pages.emplace_back(); }
    void FinishRun() override { Finished = true; }

private:
    TmcCanvas canvas_{*this};
};
