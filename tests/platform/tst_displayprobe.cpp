// The display probe against a real X server without direct rendering, and the application's connection made
// right after it, as the program starts.

#include "platform/displayprobe.h"

#include <QtTest>

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

namespace {

// The server's slot for a connection made now: it hands out the lowest free one.
uint32_t nextClientSlot()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const uint32_t slot = xcb_connection_has_error(connection) ? 0 : xcb_get_setup(connection)->resource_id_base;
    xcb_disconnect(connection);
    return slot;
}

} // namespace

class TestDisplayProbe : public QObject
{
    Q_OBJECT

private slots:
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
        const uint32_t firstSlot = nextClientSlot();
        QVERIFY(firstSlot != 0);
        QTest::qSleep(100); // the server has taken that close
        auto probe = std::make_unique<DisplayProbe>();
        const uint32_t applicationSlot = nextClientSlot();
        probe.reset();
        QVERIFY(applicationSlot != 0);
        QVERIFY(applicationSlot != firstSlot);
    }
};

QTEST_GUILESS_MAIN(TestDisplayProbe)

#include "tst_displayprobe.moc"
