#include "engine.h"
#include "engineevents.h"
#include "taskplanner.h"
#include "testhttpserver.h"

#include <QHostInfo>
#include <QtTest>

// The parts of the engine the exports cannot reach alone: the headers and cookies a parse remembers for a
// media URL, and the rules that turn a downloadFile call into parts.
class TestEngineInternals : public QObject
{
    Q_OBJECT

private:
    int download(const QString &url, const QString &path)
    {
        return Engine::instance().downloadFile(url.toStdString(), path.toStdString(), false, 0, 0);
    }

    QTemporaryDir m_dir;
    TestHttpServer m_server;

private slots:
    void initTestCase()
    {
        Callbacks &callbacks = Engine::instance().callbacks();
        callbacks.setDownloadBegin(&EngineEvents::onBegin);
        callbacks.setDownloading(&EngineEvents::onDownloading);
        callbacks.setDownloadDone(&EngineEvents::onDone);
        callbacks.setOperateState(&EngineEvents::onOperateState);
        QVERIFY(m_server.isListening());
    }

    void cleanupTestCase() { Engine::instance().terminate(); }

    void plans_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("target");

        QTest::newRow("one file") << "http://a.test/v.mp4" << "/d/P.mp4" << QStringList { "http://a.test/v.mp4" }
                                  << QStringList { "/d/P.mp4" } << "/d/P.mp4";
        QTest::newRow("video and audio")
            << "http://a.test/v?x=1;https://b.test/a" << "/d/P.mp4;/d/P.mp4.mp3"
            << QStringList { "http://a.test/v?x=1", "https://b.test/a" } << QStringList { "/d/P.mp4", "/d/P.mp4.mp3" }
            << "/d/P.mp4";
        QTest::newRow("semicolons elsewhere")
            << "http://a.test/v;jsessionid=1;http://b.test/a;x" << "/d/a;b/P.mp4;/d/a;b/P.mp4.mp3"
            << QStringList { "http://a.test/v;jsessionid=1", "http://b.test/a;x" }
            << QStringList { "/d/a;b/P.mp4", "/d/a;b/P.mp4.mp3" } << "/d/a;b/P.mp4";
        QTest::newRow("semicolon in a plain path") << "http://a.test/v" << "/d/a;b.mp4"
                                                   << QStringList { "http://a.test/v" } << QStringList { "/d/a;b.mp4" }
                                                   << "/d/a;b.mp4";
        QTest::newRow("leftover quality markers")
            << "http://a.test/v&quillnet_quality=320;http://b.test/a&quillnet_quality=128" << "/d/P;/d/P.mp3"
            << QStringList { "http://a.test/v", "http://b.test/a" } << QStringList { "/d/P", "/d/P.mp3" } << "/d/P";
        QTest::newRow("marker at the start stays")
            << "&quillnet_quality=1" << "/d/P" << QStringList { "&quillnet_quality=1" } << QStringList { "/d/P" }
            << "/d/P";
    }

    void plans()
    {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QFETCH(QStringList, urls);
        QFETCH(QStringList, targets);
        QFETCH(QString, target);
        DownloadRequest request;
        request.url = url.toStdString();
        request.savePath = path.toStdString();
        request.quality = -2;
        const TaskPlan plan = TaskPlanner::plan(request);
        QCOMPARE(QString::fromStdString(plan.target), target);
        QCOMPARE(int(plan.parts.size()), urls.size());
        for (int i = 0; i < urls.size(); ++i) {
            QCOMPARE(QString::fromStdString(plan.parts[size_t(i)].url), urls.at(i));
            QCOMPARE(QString::fromStdString(plan.parts[size_t(i)].target), targets.at(i));
        }
        QCOMPARE(plan.quality, 0);
    }

    void rememberedHeadersAndCookiesReachTheMediaServer()
    {
        TestHttpServer::Response media = TestHttpServer::Response::text("media bytes");
        media.requiredCookie = "sid=abc";
        m_server.route("/media", media);
        const QString url = m_server.baseUrl() + "/media";

        const int refused = download(url, m_dir.filePath("refused.jpg"));
        QVERIFY(EngineEvents::instance().waitForEnd(refused, 10000));
        QCOMPARE(EngineEvents::instance().of(refused, EngineEvent::Begin).last().code, 403);

        MediaRequestHeaders remembered;
        remembered.headers = { "Referer: http://page.test/watch", "User-Agent: TestAgent/1" };
        remembered.cookies = "sid=abc; theme=dark";
        Engine::instance().mediaHeaders().remember(url.toStdString(), remembered);
        const int id = download(url, m_dir.filePath("accepted.jpg"));
        QVERIFY(EngineEvents::instance().waitForEnd(id, 10000));
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        const TestHttpServer::Request request = m_server.requests("/media").last();
        QCOMPARE(request.header("referer"), QByteArray("http://page.test/watch"));
        QCOMPARE(request.header("user-agent"), QByteArray("TestAgent/1"));
        QVERIFY(request.header("cookie").contains("sid=abc"));
        QVERIFY(request.header("cookie").contains("theme=dark"));
    }

    void cookiesStayWithTheirHostAcrossRedirects()
    {
        const QHostInfo localhost = QHostInfo::fromName(QStringLiteral("localhost"));
        if (!localhost.addresses().contains(QHostAddress(QHostAddress::LocalHost)))
            QSKIP("localhost does not resolve to 127.0.0.1 here");
        m_server.route("/landing", TestHttpServer::Response::text("landed"));
        m_server.route("/hop", TestHttpServer::Response::text("", 302).withHeader(
                                   "Location", QStringLiteral("http://localhost:%1/landing").arg(m_server.port()).toUtf8()));
        const QString url = m_server.baseUrl() + "/hop";
        MediaRequestHeaders remembered;
        remembered.cookies = "sid=abc";
        Engine::instance().mediaHeaders().remember(url.toStdString(), remembered);
        const int id = download(url, m_dir.filePath("landed.jpg"));
        QVERIFY(EngineEvents::instance().waitForEnd(id, 10000));
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        QCOMPARE(m_server.requests("/hop").last().header("cookie"), QByteArray("sid=abc"));
        QVERIFY(m_server.requests("/landing").last().header("cookie").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEngineInternals)
#include "tst_engineinternals.moc"
