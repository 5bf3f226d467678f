#pragma once

// What the drawing object tests share: a page that keeps what the recording canvas
// records, the Shift key held or not, and the canvas as the view paints it.

#include "drawing/mc_graphic.h"
#include "drawing/page_objects.h"
#include "drawing/page_sink.h"

#include "platform/keyboard_state.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

class RecordedPage : public TmcPageSink {
public:
    std::vector<std::unique_ptr<TmcBaseObject>> objects;
    void AddToCurrentPage(std::unique_ptr<TmcBaseObject> object) override { objects.push_back(std::move(object)); }
    int CurrentPageNumber() const override { return 1; }
    void CanvasChanged(TmcCanvas&) override {}

    // The only object recorded, as its class; null when that is not so.
    template <typename Object>
    const Object* Only() const
    {
        return objects.size() == 1 ? dynamic_cast<const Object*>(objects.front().get()) : nullptr;
    }
};

class ShiftKey {
public:
    explicit ShiftKey(bool held) { platform::KeyboardState::overrideShiftHeld(held); }
    ~ShiftKey() { platform::KeyboardState::clearOverride(); }
    ShiftKey(const ShiftKey&) = delete;
    ShiftKey& operator=(const ShiftKey&) = delete;
};

// A white canvas of `size` with the object painted where the view paints it.
inline QImage PaintedCanvas(const TMCGraphic& object, QSize size = QSize(300, 200))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(object.Left(), object.Top());
    object.Paint(painter);
    return image;
}
