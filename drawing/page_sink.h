#pragma once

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
