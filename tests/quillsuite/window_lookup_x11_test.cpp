// Runs on a virtual X server without a window manager (QT_QPA_PLATFORM=xcb).

#include "tests/quillsuite/launcher_fixture.h"

#include "platform/window_lookup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // With only_if_exists set to 0, the atom is created when the server does not know it yet.
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

// Another program's top-level window, made on a connection of its own.
class ForeignWindow {
public:
    // The window gets its own xcb connection, so it belongs to a different client than the test's
    // Qt application.
    explicit ForeignWindow(const char* windowClass)
    {
        c_ = xcb_connect(nullptr, nullptr);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root_, 10, 10, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // WM_CLASS holds two NUL-terminated strings, instance then class, and the lookup matches
        // the class. The checks show it must match exactly: "Quill Mark" finds nothing, and a
        // longer class with the same start is not taken.
        QByteArray value = QByteArray("quillmark") + '\0' + windowClass + '\0';
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            uint32_t(value.size()), value.constData());
        xcb_map_window(c_, window_);
        // The window is created and mapped on the server before any lookup runs.
        Sync();
    }
    ~ForeignWindow()
    {
        xcb_destroy_window(c_, window_);
        // Requests still unread when a client hangs up may be dropped:
        // wait for the server to have done them all.
        Sync();
        xcb_disconnect(c_);
    }
    xcb_connection_t* Connection() const { return c_; }
    xcb_window_t Root() const { return root_; }
    xcb_window_t Id() const { return window_; }

    xcb_window_t Focus() const
    {
        auto* reply = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const xcb_window_t focus = reply->focus;
        std::free(reply);
        return focus;
    }
    // The root's mapped child on top of the stacking order.
    xcb_window_t TopMost() const
    {
        auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        const xcb_window_t* children = xcb_query_tree_children(tree);
        xcb_window_t top = 0;
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            auto* attributes = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, children[i]), nullptr);
            if (attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                top = children[i];
            std::free(attributes);
        }
        std::free(tree);
        return top;
    }

    // Returns once the server has carried out every request sent so far.
    void Sync() const { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

private:

    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_window_t window_;
};

// The X server takes requests from each connection in its own order: wait
// until `done` holds, for two seconds at most.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    // The loop polls every 20 ms while letting Qt process events. The final check counts a success
    // that arrives just at the deadline.
    while (!done() && waited.elapsed() < 2000)
        QTest::qWait(20);
    return done();
}

class X11LauncherTest : public LauncherTest {
protected:
    // The launcher's own window is on the screen before the others come.
    X11LauncherTest() { EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get())); }
};

TEST_F(X11LauncherTest, TheQuillMarkButtonBringsARunningQuillMarkForward)
{
    // On a real X server, window lookup is available, unlike offscreen.
    ASSERT_TRUE(platform::WindowLookupAvailable());
    ForeignWindow quillMark("Quill Mark 6");
    ForeignWindow other("Quill Mark 6 도우미");
    EXPECT_EQ(platform::FindProgramWindow(QStringLiteral("Quill Mark 6")), quillMark.Id());
    EXPECT_EQ(platform::FindProgramWindow(QStringLiteral("Quill Mark")), 0u);
    EXPECT_EQ(platform::FindProgramWindow(QStringLiteral("Quill Notes")), 0u);

    // The click finds the running window, so nothing is started and no message appears. With no
    // window manager, the launcher raises and focuses the window itself.
    QTest::mouseClick(window->btQuillMark(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_TRUE(waitFor([&] { return quillMark.TopMost() == quillMark.Id(); }));
    EXPECT_TRUE(waitFor([&] { return quillMark.Focus() == quillMark.Id(); }));
}

TEST_F(X11LauncherTest, UnderAWindowManagerTheManagerIsAskedToActivate)
{
    // With no window manager running, this connection acts as one.
    ForeignWindow quillNotes("Quill Notes");
    // Play the window manager: keep a client list and take the requests
    // sent to the root window.
    xcb_connection_t* manager = quillNotes.Connection();
    const xcb_window_t root = quillNotes.Root();
    const xcb_window_t clients[] = {quillNotes.Id()};
    // A _NET_CLIENT_LIST on the root that lists the window is what marks a managed desktop here.
    xcb_change_property(manager, XCB_PROP_MODE_REPLACE, root, atom(manager, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32,
                        1, clients);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    // Only one client may select SubstructureRedirect on the root. Client messages sent to the
    // root with that mask reach this connection.
    xcb_change_window_attributes(manager, root, XCB_CW_EVENT_MASK, &mask);
    quillNotes.Sync();

    QTest::mouseClick(window->btQuillNotes(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(started.isEmpty());

    const xcb_atom_t activate = atom(manager, "_NET_ACTIVE_WINDOW");
    bool received = false;
    QElapsedTimer waited;
    waited.start();
    while (!received && waited.elapsed() < 5000) {
        xcb_generic_event_t* event = xcb_poll_for_event(manager);
        if (!event) {
            QTest::qWait(20);
            continue;
        }
        // Masking with 0x7f clears the bit that marks events delivered by SendEvent, so the event
        // type can be compared.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            // The request must be _NET_ACTIVE_WINDOW, for this window, with the first data word
            // (the EWMH source indication) equal to 2.
            received = message->type == activate && message->window == quillNotes.Id() &&
                       message->data.data32[0] == 2;
        }
        std::free(event);
    }
    EXPECT_TRUE(received);
    // The client list and the redirect are removed, so later tests on the same server see no
    // manager.
    xcb_delete_property(manager, root, atom(manager, "_NET_CLIENT_LIST"));
    const uint32_t none = 0;
    xcb_change_window_attributes(manager, root, XCB_CW_EVENT_MASK, &none);
    quillNotes.Sync();
}

TEST(X11Launcher, ASecondLauncherBringsTheFirstForwardAndEnds)
{
    ForeignWindow observer("observer");
    QProcess first;
    // QUILLSUITE_PROGRAM comes from the build. Its window may take a while to appear, so it is
    // polled for up to 15 seconds.
    first.start(QStringLiteral(QUILLSUITE_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted());
    unsigned running = 0;
    QElapsedTimer waited;
    waited.start();
    while (!running && waited.elapsed() < 15000) {
        QTest::qWait(100);
        running = platform::FindProgramWindow(QStringLiteral("Quill Suite 6"));
    }
    ASSERT_NE(running, 0u);
    // Something else takes the front and the focus first.
    xcb_connection_t* c = observer.Connection();
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    // The observer is raised and focused, so a later check can see the first launcher come back to
    // the front.
    xcb_configure_window(c, observer.Id(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, observer.Id(), XCB_CURRENT_TIME);
    observer.Sync();
    ASSERT_EQ(observer.Focus(), observer.Id());

    QProcess second;
    second.start(QStringLiteral(QUILLSUITE_PROGRAM), {});
    // The second instance must end by itself with code 0 after bringing the first one forward.
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitFor([&] { return observer.TopMost() == running; }));
    EXPECT_TRUE(waitFor([&] { return observer.Focus() == running; }));
    // The first instance never exits on its own, so it is killed.
    first.kill();
    first.waitForFinished();
}

}  // namespace
