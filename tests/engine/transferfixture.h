#pragma once

#include "engineevents.h"
#include "enginelibrary.h"
#include "filesizelimit.h"
#include "patience.h"
#include "testhttpserver.h"
#include "testprobes.h"
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

// What the engine transfer tests share: loopback servers, the events told, and a fresh engine per test.

constexpr int kEnd = 15000;
constexpr int kDiskFull = 3009;
// The extra of a picture the program shows.
inline const QByteArray kPicture = QByteArrayLiteral("{\"picture\":true}");

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

inline bool hasTemporaries(const QString &target)
{
    return QFileInfo::exists(target + ".part") || QFileInfo::exists(target + ".rec")
        || QFileInfo::exists(target + ".rec.tmp");
}

inline QByteArray distinctBody(int size, char seed)
{
    QByteArray body(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 7 + seed + (i >> 10)) & 0xff);
    return body;
}

inline TestHttpServer::Response patternFile(qint64 size, bool ranges, qint64 bytesPerSecond = 0)
{
    TestHttpServer::Response response;
    response.patternSize = size;
    response.acceptRanges = ranges;
    response.bytesPerSecond = bytesPerSecond;
    return response;
}

inline int countOf(const QList<EngineEvent> &events, EngineEvent::Kind kind)
{
    return static_cast<int>(
        std::count_if(events.cbegin(), events.cend(), [kind](const EngineEvent &each) { return each.kind == kind; }));
}

constexpr int kWaitingForNetwork = 0x4001;
constexpr int kWaitingForServer = 0x8001;
constexpr int kWaitingForProxy = 0x10001;
constexpr int kSendingSlowly = 0x20001;
constexpr int kTimedOut = 28;
constexpr int kTooSlow = 3013;

inline bool hasOperateState(const QList<EngineEvent> &events, int id, int code)
{
    return std::any_of(events.cbegin(), events.cend(), [id, code](const EngineEvent &each) {
        return each.id == id && each.kind == EngineEvent::OperateState && each.code == code;
    });
}

inline QByteArray rangeStartOf(const TestHttpServer::Request &request)
{
    const QByteArray range = request.header("range");
    return range.startsWith("bytes=") ? range.mid(6, range.indexOf('-') - 6) : QByteArray();
}

// A request for the file from its first byte (a fresh start asks for its first piece).
inline bool fromTheStart(const TestHttpServer::Request &request)
{
    return request.header("range").isEmpty() || rangeStartOf(request) == "0";
}

inline QString queryItem(const TestHttpServer::Request &request, const QString &name)
{
    return QUrlQuery(QUrl(QString::fromLatin1(request.target)).query()).queryItemValue(name);
}

// A subtitle stream of two segments at "song": "?n=<row>" is its playlist, "?n=<row>&seg=<i>" a segment; so the
// stream's every request is the site's, and the path counts them. With `segmentSite`, the segments are that site's.
inline TestHttpServer::Response subtitleStream(const TestHttpServer::Request &request,
                                               const QString &segmentSite = QString())
{
    const QByteArray row = queryItem(request, QStringLiteral("n")).toLatin1();
    const QString segment = queryItem(request, QStringLiteral("seg"));
    if (segment.isEmpty()) {
        const QByteArray at = (segmentSite.isEmpty() ? QString() : segmentSite + '/').toLatin1() + "song?n=" + row;
        return TestHttpServer::Response::text("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.000,\n" + at
                                              + "&seg=0\n#EXTINF:1.000,\n" + at + "&seg=1\n#EXT-X-ENDLIST\n");
    }
    const QByteArray second = QByteArray::number(10 + segment.toInt());
    return TestHttpServer::Response::text("WEBVTT\n\n00:00:" + second + ".000 --> 00:00:" + second + ".900\ncue " + row
                                          + '.' + segment.toLatin1() + "\n");
}

// The file a road's row downloads, complete.
inline bool isComplete(const QString &road, const QString &path, int row, qint64 size)
{
    const QByteArray bytes = fileBytes(path);
    if (road == "file")
        return bytes == TestHttpServer::patternBytes(0, size);
    const QByteArray cue = "cue " + QByteArray::number(row) + '.';
    return bytes.contains(cue + '0') && bytes.contains(cue + '1');
}

// A temporary folder, a loopback server and a fresh engine for each test function.
class TransferFixture : public QObject
{
    Q_OBJECT

protected:
    QString target(const QString &name) const { return m_dir->filePath(QStringLiteral("downloads/a b/") + name); }

    // begin(200, total) first, exactly one done(-1) last, the file complete when done(-1) arrived, no failure.
    void verifyCleanRun(int id, qint64 total, const QByteArray &expected, const QString &path)
    {
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.first().kind, EngineEvent::Begin);
        QCOMPARE(events.first().code, 200);
        QCOMPARE(events.first().total, total);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QCOMPARE(events.last().targetSize, qint64(expected.size()));
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        const QList<EngineEvent> dones = EngineEvents::instance().of(id, EngineEvent::Done);
        QCOMPARE(std::count_if(dones.cbegin(), dones.cend(), [](const EngineEvent &each) { return each.code == -1; }),
                 1);
        const QList<EngineEvent> progress = EngineEvents::instance().of(id, EngineEvent::Progress);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().idx, -1);
        QCOMPARE(progress.last().downloaded, qint64(expected.size()));
        QVERIFY(fileBytes(path) == expected);
        QVERIFY(!hasTemporaries(path));
    }

    // A failure ends with begin(code, 0) and operate state 64; before the first byte that is all there is.
    void verifyFailure(int id, int code, bool midTransfer = false)
    {
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(events.size() >= 2);
        QVERIFY(midTransfer || events.size() == 2);
        const EngineEvent &begin = events.at(events.size() - 2);
        QCOMPARE(begin.kind, EngineEvent::Begin);
        QCOMPARE(begin.code, code);
        QCOMPARE(begin.total, qint64(0));
        QCOMPARE(events.last().kind, EngineEvent::OperateState);
        QCOMPARE(events.last().code, 64);
        QCOMPARE(countOf(events, EngineEvent::Done), 0);
        QCOMPARE(countOf(events, EngineEvent::OperateState), 1);
    }

    // "/hop<n>" sends on to "/hop<n-1>" … "/hop1" to "/file".
    void routeRedirectChain(int hops)
    {
        for (int hop = 1; hop <= hops; ++hop) {
            const QByteArray next = hop == 1 ? QByteArray("/file") : "/hop" + QByteArray::number(hop - 1);
            m_server->route("/hop" + QByteArray::number(hop),
                            TestHttpServer::Response::text("", 302).withHeader("Location", next));
        }
    }

    // Nothing for the id during `ms` after the caller's export returned.
    void verifySilence(int id, int ms)
    {
        const int before = EngineEvents::instance().of(id).size();
        TRY_COMPARE_AND_HOLD(EngineEvents::instance().of(id).size(), before, ms);
    }

    // From a route's handler: the server's log starts again right after this answer went out, however late the
    // test's own thread gets to run.
    static void clearLogOnceSent(TestHttpServer *server)
    {
        // The answer goes out on the server's next turn; the clearing comes on the one after.
        QTimer::singleShot(0, [server] { QTimer::singleShot(0, [server] { server->clearLog(); }); });
    }

    // A fresh engine that waits for the network `windowMs` long, trying again at least every `longestMs`.
    void restartWithNetworkWait(int windowMs, int longestMs)
    {
        m_engine.reset();
        qputenv("GRABHIVE_TEST_NETWORK_WAIT", QByteArray::number(windowMs) + ',' + QByteArray::number(longestMs));
        m_engine = std::make_unique<EngineLibrary>();
        QVERIFY(m_engine->isLoaded());
    }

    // Where a road's row lands: a media file, or a subtitle stream's merged cues.
    QString rowPath(const QString &road, const QString &name) const
    {
        return target(name + (road == "file" ? ".jpg" : ".vtt"));
    }

    // A row of the road: a media file, or a stream the engine fetches segment by segment (subtitleStream).
    int downloadRow(const QString &road, const QString &url, const QString &name)
    {
        const QString path = rowPath(road, name);
        const int id = m_engine->download(url, path, false, road == "file" ? 1 : 12);
        EngineEvents::instance().watchTarget(id, path);
        return id;
    }

    bool waitForOperateState(int id, int code, int timeoutMs)
    {
        return EngineEvents::instance().waitFor(
            [id, code](const QList<EngineEvent> &events) { return hasOperateState(events, id, code); }, timeoutMs);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<EngineLibrary> m_engine;
    Qt::HANDLE m_testThread = nullptr;

private slots:
    void init();
    void cleanup();
};
