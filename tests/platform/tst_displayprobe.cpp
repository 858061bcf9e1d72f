// The display probe against a real X server without direct rendering, and the application's connection made
// right after it, as the program starts.

#include "platform/displayprobe.h"

#include <QtTest>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

Connection connectToDisplay()
{
    return Connection(xcb_connect(nullptr, nullptr));
}

bool isGone(xcb_connection_t *watcher, xcb_window_t window)
{
    xcb_generic_error_t *error = nullptr;
    free(xcb_get_geometry_reply(watcher, xcb_get_geometry(watcher, window), &error));
    const bool gone = error != nullptr;
    free(error);
    return gone;
}

// The server's slot for a connection made now (it hands out the lowest free one), or 0 when none could be made.
// The connection leaves a window behind and closes; once the watcher no longer finds the window, the server has
// taken the close and the slot is free again.
uint32_t freeClientSlot(xcb_connection_t *watcher)
{
    Connection connection = connectToDisplay();
    if (xcb_connection_has_error(connection.get()))
        return 0;
    const xcb_setup_t *setup = xcb_get_setup(connection.get());
    const xcb_window_t window = xcb_generate_id(connection.get());
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, window, xcb_setup_roots_iterator(setup).data->root, 0,
                      0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // A round trip: the window exists before the connection goes.
    free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr));
    const uint32_t slot = setup->resource_id_base;
    connection.reset();
    return QTest::qWaitFor([&] { return isGone(watcher, window); }, 30000) ? slot : 0;
}

} // namespace

class TestDisplayProbe : public QObject
{
    Q_OBJECT

    // Open from the first test to the last: the server resets whenever its last client leaves, and a connection
    // that arrives during the reset can be dropped; the tests here are not about that.
    Connection m_watcher;

private slots:
    void initTestCase()
    {
        m_watcher = connectToDisplay();
        QVERIFY(!xcb_connection_has_error(m_watcher.get()));
    }

    void virtualServerHasNoDirectRendering() { QVERIFY(!DisplayProbe().rendersDirectly()); }

    void noDisplayIsNotJudged()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        const bool direct = DisplayProbe().rendersDirectly();
        qputenv("DISPLAY", display);
        QVERIFY(direct);
    }

    // The X server can drop a connection that arrives while it handles another's close (about one start in a hundred
    // under load). The application's connection, made right after the probe, must not meet the probe's close: the
    // probe still holds its slot when the application connects.
    void theApplicationConnectsBeforeTheProbeCloses()
    {
        const uint32_t firstSlot = freeClientSlot(m_watcher.get());
        QVERIFY(firstSlot != 0);
        auto probe = std::make_unique<DisplayProbe>();
        const Connection application = connectToDisplay();
        probe.reset();
        QVERIFY(!xcb_connection_has_error(application.get()));
        QVERIFY(xcb_get_setup(application.get())->resource_id_base != firstSlot);
    }
};

QTEST_GUILESS_MAIN(TestDisplayProbe)

#include "tst_displayprobe.moc"
