// The engine wrapper's first use, with an engine library that lacks the login-cookie test: where the library
// is looked for, one construction for concurrent first callers, and no site ever counts as signed in.

#include "browser/cefcookiesmanage.h"
#include "browsercookies.h"
#include "engine/grabhiveutil.h"
#include "fakeengine.h"
#include "testhome.h"
#include "wrapperevents.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

class TestWrapperNoLogin : public QObject
{
    Q_OBJECT

private:
    TestHome m_home;

private slots:
    void theLibraryIsLookedForInTheProgramFolderOnly()
    {
        const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/libgrabhiveutil.so");
        QCOMPARE(Grabhiveutil::libraryPath(), expected);
        // A library in the current folder changes nothing.
        const QString previous = QDir::currentPath();
        QVERIFY(QFile::copy(QStringLiteral(FAKE_ENGINE_FULL), m_home.path() + QStringLiteral("/libgrabhiveutil.so")));
        QVERIFY(QDir::setCurrent(m_home.path()));
        QCOMPARE(Grabhiveutil::libraryPath(), expected);
        QVERIFY(QDir::setCurrent(previous));
    }

    void concurrentFirstCallersShareOneLoad()
    {
        Grabhiveutil::setLibraryPath(QStringLiteral(FAKE_ENGINE));
        std::atomic<bool> go { false };
        QVector<Grabhiveutil *> seen(8);
        std::vector<std::thread> threads;
        for (Grabhiveutil *&slot : seen)
            threads.emplace_back([&go, &slot] {
                while (!go)
                    std::this_thread::yield();
                slot = Grabhiveutil::instance();
            });
        go = true;
        for (std::thread &thread : threads)
            thread.join();
        for (Grabhiveutil *wrapper : seen)
            QCOMPARE(wrapper, seen.first());
        QVERIFY(seen.first()->isLoaded());
        QCOMPARE(seen.first()->thread(), QThread::currentThread());
        QCOMPARE(FakeEngine::callCount("setDownloadingCallback"), 1);
        QCOMPARE(FakeEngine::callCount("setSitesLoginUrlInfoCallback"), 1);
    }

    void withoutTheLoginTestNoSiteIsSignedIn()
    {
        WrapperEvents events;
        FakeEngine::reset();
        setBrowserCookies(QStringLiteral(".example.com"), QStringLiteral("SID=1"));
        QVERIFY(
            !Grabhiveutil::instance()->isLoginCookiesTagMatched(QStringLiteral("example.com"), QStringLiteral("SID")));
        QString cookies;
        QVERIFY(!CefCookiesManage::instance()->cookiesForUrl(QStringLiteral("https://example.com/a"), cookies));
        QVERIFY(cookies.isEmpty());

        const int id = Grabhiveutil::instance()->parseUtubedlUrl(QStringLiteral("https://example.com/a"), 1, 2);
        // No site counts as signed in, yet the parse carries the page's cookies as a browser would send them.
        QCOMPARE(FakeEngine::calls("parseUtubedlUrl").first().args.at(1).toByteArray(),
                 QByteArray(".example.com\tTRUE\t/\tFALSE\t0\tSID\t1\n"));
        FakeEngine::fireParseReply(id, 200, "ok");
        settleFakeEngine();
        QCOMPARE(events.of("sParseUtubedlUrl").first().args, (QVariantList { id, 200, QStringLiteral("ok"), 1, 2 }));
    }
};

QTEST_GUILESS_MAIN(TestWrapperNoLogin)
#include "tst_wrappernologin.moc"
