#pragma once

#include "object_type.h"

#include <memory>

class TmcBaseObject;
class TmcCanvas;

// Where the recording canvas puts what it records: the preview's current
// page. The preview implements it.
class TmcPageSink {
public:
    virtual ~TmcPageSink() = default;

    // Appends a recorded object to the current page, which owns it from then.
    virtual void AddToCurrentPage(std::unique_ptr<TmcBaseObject> object) = 0;
    // Number of the current page, from 1 (0 while there is none).
    virtual int CurrentPageNumber() const = 0;
    // Fired after every recorded object (the preview's OnCanvasChange).
    virtual void CanvasChanged(TmcCanvas& canvas) = 0;
};

// What page generation lays labels onto: a run of pages of one size,
// recorded through one canvas. The preview implements it; a plain recorder
// that needs no window can too.
class TmcPageTarget {
public:
    virtual ~TmcPageTarget() = default;

    virtual TmcCanvas& Canvas() = 0;
    // Height of a page in millimetres.
    virtual long double PageHeightMM() const = 0;
    // Number of the current page, from 1.
    virtual int CurrentPageNumber() const = 0;
    // Starts over with one empty page.
    virtual void Clear() = 0;
    // Appends a page and makes it current.
    virtual void NewPage() = 0;
    // The run now starting will make `pages` pages (fewer when stopped), told
    // before its first label so that a target that does not keep its pages
    // can still name their number.
    virtual void ExpectPages(int pages) { static_cast<void>(pages); }
    // Every page of the run is printed this many times (one per sheet).
    virtual void SetPrintCopies(int copies) { static_cast<void>(copies); }
    // Whether the run lays the design's objects of `kind` on this target: a
    // target that looks at some kinds only spares the others their
    // recording.
    virtual bool Records(TObjectType kind) const
    {
        static_cast<void>(kind);
        return true;
    }
    // The run is complete: show it from its first page.
    virtual void FinishRun() = 0;
};
