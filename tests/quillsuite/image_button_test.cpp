/*
 * Tests TmcImageButton, which paints one of three pictures (normal, over or pressed) according to
 * the pointer, and sizes itself from its normal picture. Pointer sends synthetic mouse, enter and
 * leave events straight to the button through QApplication::sendEvent, so no real pointer moves.
 * Each gesture row replays one sequence on a fresh button. It then checks ShownPicture, the count
 * of clicked signals, and the colour actually painted. The second test covers how resizing behaves
 * with AutoSize on and off.
 */
#include "quillsuite/image_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A solid fill lets the painted pixel tell which of the three pictures is showing.
QPixmap filled(QSize size, QColor colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// Sends what a user's pointer does, straight to the button (a held press
// keeps the mouse grab, so moves outside still reach it).
class Pointer {
public:
    // Only a reference is held, so the button must outlive the Pointer.
    explicit Pointer(TmcImageButton& button) : button_(button) {}

    // A press names the left button as both the changed and the held button. A release holds none.
    // A move holds the left button only while dragging.
    void press(QPoint at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void move(QPoint at, bool held) { send(QEvent::MouseMove, at, Qt::NoButton, held ? Qt::LeftButton : Qt::NoButton); }
    void enter()
    {
        // The local, window and screen positions are all (1, 1), since only the entering matters
        // here.
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&button_, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&button_, &event);
    }

private:
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The global position is derived with mapToGlobal, so the local and screen coordinates of
        // the event agree.
        QMouseEvent event(type, QPointF(at), button_.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&button_, &event);
    }
    TmcImageButton& button_;
};

using Shown = TmcImageButton::Shown;

TEST(ImageButton, FollowsThePointerThroughPressDragAndRelease)
{
    const QPoint inside(10, 10);
    const QPoint outside(300, 10);
    // Each row gives a gesture, the picture expected afterwards and the number of clicked signals.
    // Dragging out while pressed shows Over, not Pressed. Releasing outside gives Normal with no
    // click. Only a release back inside clicks, once, and leaves Over.
    const struct {
        const char* name;
        std::function<void(Pointer&)> gesture;
        Shown shown;
        int clicks;
    } cases[] = {
        {"press", [&](Pointer& p) { p.enter(); p.press(inside); }, Shown::Pressed, 0},
        {"press, out", [&](Pointer& p) { p.enter(); p.press(inside); p.move(outside, true); }, Shown::Over, 0},
        {"press, out, release",
         [&](Pointer& p) { p.enter(); p.press(inside); p.move(outside, true); p.release(outside); }, Shown::Normal, 0},
        {"press, out, in",
         [&](Pointer& p) { p.enter(); p.press(inside); p.move(outside, true); p.move(inside, true); }, Shown::Pressed,
         0},
        {"press, out, in, release",
         [&](Pointer& p) {
             p.enter(); p.press(inside); p.move(outside, true); p.move(inside, true); p.release(inside);
         },
         Shown::Over, 1},
        // Late enter and leave events from the window system change nothing more.
        {"press, out, late leave, in, late enter, release",
         [&](Pointer& p) {
             // The leave arrives after the drag out and the enter after the drag back, yet the
             // outcome matches the row without them.
             p.enter(); p.press(inside); p.move(outside, true); p.leave(); p.move(inside, true); p.enter();
             p.release(inside);
         },
         Shown::Over, 1},
        {"hover", [&](Pointer& p) { p.enter(); p.move(inside, false); }, Shown::Over, 0},
        {"hover, leave", [&](Pointer& p) { p.enter(); p.leave(); }, Shown::Normal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new window and button, so pointer state never carries over from one
        // gesture to the next.
        QWidget window;
        window.resize(400, 100);
        TmcImageButton button(&window);
        button.SetPictureNormal(filled(QSize(146, 23), Qt::blue));
        button.SetPictureOver(filled(QSize(146, 23), Qt::yellow));
        button.SetPicturePressed(filled(QSize(146, 23), Qt::red));
        window.show();
        QSignalSpy clicks(&button, &TmcImageButton::clicked);
        Pointer pointer(button);
        c.gesture(pointer);
        EXPECT_EQ(button.ShownPicture(), c.shown);
        EXPECT_EQ(clicks.count(), c.clicks);
        // The pixel at (5, 5) lies inside the 146x23 pictures, so its colour is whichever picture
        // was painted.
        const QColor expected = c.shown == Shown::Pressed ? Qt::red : c.shown == Shown::Over ? Qt::yellow : Qt::blue;
        EXPECT_EQ(QColor(button.grab().toImage().pixel(5, 5)), expected);
    }
}

TEST(ImageButton, TakesTheNormalPicturesSizeWhileAutoSizeIsOn)
{
    TmcImageButton button;
    button.show();  // a hidden widget hears of its size changes only when shown
    // Before any picture is set, the button has a 50x50 size.
    EXPECT_EQ(button.size(), QSize(50, 50));
    EXPECT_TRUE(button.AutoSize());
    button.SetPictureOver(filled(QSize(80, 80), Qt::yellow));
    EXPECT_EQ(button.size(), QSize(50, 50));  // only the normal picture sizes the button
    button.SetPictureNormal(filled(QSize(146, 23), Qt::blue));
    EXPECT_EQ(button.size(), QSize(146, 23));
    // While AutoSize is on, a resize is undone and the normal picture's 146x23 stays.
    button.resize(60, 60);
    EXPECT_EQ(button.size(), QSize(146, 23));

    // With AutoSize off, a resize holds and a new normal picture leaves the size alone. Turning it
    // back on applies the current normal picture's 20x10.
    button.SetAutoSize(false);
    button.resize(60, 60);
    EXPECT_EQ(button.size(), QSize(60, 60));
    button.SetPictureNormal(filled(QSize(20, 10), Qt::blue));
    EXPECT_EQ(button.size(), QSize(60, 60));
    button.SetAutoSize(true);
    EXPECT_EQ(button.size(), QSize(20, 10));
}

}  // namespace
