/*
 * Gives each test function a new folder, server and engine, then tears them down and checks which
 * threads reported.
 */
#include "transferfixture.h"

void TransferFixture::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->isListening());
    EngineEvents::instance().clear();
    m_engine = std::make_unique<EngineLibrary>();
    QVERIFY2(m_engine->isLoaded(), qPrintable(m_engine->errorString()));
    m_testThread = QThread::currentThreadId();
}

void TransferFixture::cleanup()
{
    // Goes first, so the engine is shut down before its events are checked and its server
    // disappears.
    m_engine.reset(); // terminationAll
    qunsetenv("GRABHIVE_TEST_NETWORK_WAIT");
    qunsetenv("GRABHIVE_TEST_HOSTS");
    for (const EngineEvent &each : EngineEvents::instance().all())
        QVERIFY2(each.thread != m_testThread, "a callback ran on the thread that called the export");
    m_server.reset();
    m_dir.reset();
}
