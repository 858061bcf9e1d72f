#include "canceltoken.h"
#include "childprocess.h"
#include "cookielines.h"
#include "downloadrequest.h"
#include "engine.h"
#include "engineevents.h"
#include "firstrequests.h"
#include "heldbytes.h"
#include "loopbackrelay.h"
#include "mediaformats.h"
#include "mediaprocess.h"
#include "networkwait.h"
#include "parseservice.h"
#include "proxycheck.h"
#include "reporter.h"
#include "requestpool.h"
#include "patience.h"
#include "resumerecord.h"
#include "retrypolicy.h"
#include "sharedreads.h"
#include "siteturns.h"
#include "speedmeter.h"
#include "taskplanner.h"
#include "textfile.h"
#include "testhttpserver.h"
#include "uriform.h"
#include "urlrules.h"
#include "videoheightprobe.h"
#include "ytdlpdriver.h"

#include <nlohmann/json.hpp>

#include <QDirIterator>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <ctime>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kCookieSecret = "c00kieS3cretValue";
const QByteArray kHeaderSecret = "h3aderS3cretValue";
const QByteArray kProxySecret = "pr0xyS3cretValue";

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The command lines of this process's running ffmpeg and ffprobe children, NULs as blanks.
QList<QByteArray> mediaChildCommandLines()
{
    QList<QByteArray> lines;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        const QByteArray stat = fileBytes(folder + "/stat");
        const int close = stat.lastIndexOf(')');
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        const QByteArray name = stat.mid(stat.indexOf('(') + 1, close - stat.indexOf('(') - 1);
        if (close < 0 || fields.size() < 2 || fields.at(1).toLongLong() != ::getpid() || fields.at(0) == "Z"
            || (name != "ffmpeg" && name != "ffprobe"))
            continue;
        QByteArray line = fileBytes(folder + "/cmdline");
        line.replace('\0', ' ');
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// Whether the child `pid` has exited and waits to be reaped.
bool hasEnded(pid_t pid)
{
    const QByteArray stat = fileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    return close > 0 && stat.mid(close + 2, 1) == "Z";
}

// A stop of this program (SIGSTOP, a suspend) as a thread watching a child sees it: the thread does not run while
// the child finishes and the clock passes `bound`.
bool stoppedUntilPast(pid_t child, std::chrono::steady_clock::time_point bound)
{
    return QTest::qWaitFor([&] { return hasEnded(child) && std::chrono::steady_clock::now() > bound; }, kPatienceMs);
}

// GET through Qt's own client (no proxy): the status, 0 when the connection closed without an answer.
int statusOf(const QString &url, QByteArray *body = nullptr)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(15000);
    if (body)
        *body = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

// A request from a child process running as `uid`: 0 when the relay closed it unanswered, 1 when it answered,
// 2 when the child could not even connect.
int requestAsUser(uid_t uid, quint16 port, const QByteArray &path)
{
    const QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            ::_exit(2);
        if (::write(fd, request.constData(), size_t(request.size())) != request.size())
            ::_exit(2);
        char answer[64];
        ::_exit(::read(fd, answer, sizeof answer) > 0 ? 1 : 0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Threads of this process that run request pool jobs.
int poolThreads()
{
    int threads = 0;
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        threads += name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "hive-request";
    }
    return threads;
}

// What a request pool answered: how often and the last text, per id (answers come on the reporter's thread).
class PoolAnswers final
{
public:
    RequestPool::Deliver deliver()
    {
        return [this](const Callbacks &, int id, const RequestReply &reply) {
            QMutexLocker lock(&m_mutex);
            ++m_counts[id];
            m_texts[id] = reply.text;
        };
    }
    int count(int id)
    {
        QMutexLocker lock(&m_mutex);
        return m_counts.value(id);
    }
    std::string text(int id)
    {
        QMutexLocker lock(&m_mutex);
        return m_texts.value(id);
    }

private:
    QMutex m_mutex;
    QHash<int, int> m_counts;
    QHash<int, std::string> m_texts;
};

// A job on a site that accepted the connection and never answers: it waits until it is cancelled.
RequestPool::Job hangsUntilCancelled(std::atomic<int> &hanging)
{
    return [&hanging](const CancelToken &token) {
        ++hanging;
        while (!token.isCancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return RequestReply { 28, std::string() };
    };
}

// A job whose first request timed out at a site that took the connection, and which then waits on that site.
RequestPool::Job timesOutThenHangs(std::atomic<int> &hanging)
{
    return [&hanging](const CancelToken &token) {
        token.markTimedOut();
        ++hanging;
        while (!token.isCancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return RequestReply { 28, std::string() };
    };
}

// The ids a pool told that they wait on a site that does not answer, and those it told that the wait is over, in
// the order told.
class PoolNotices final
{
public:
    RequestPool::Notice notice()
    {
        return [this](const Callbacks &, int id, bool waits) {
            QMutexLocker lock(&m_mutex);
            (waits ? m_ids : m_over) << id;
        };
    }
    QVector<int> ids()
    {
        QMutexLocker lock(&m_mutex);
        return m_ids;
    }
    QVector<int> over()
    {
        QMutexLocker lock(&m_mutex);
        return m_over;
    }

private:
    QMutex m_mutex;
    QVector<int> m_ids;
    QVector<int> m_over;
};

} // namespace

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

    // A small DASH stream under `prefix` that answers 403 to a request without the secret cookie.
    void serveLockedDash(const QByteArray &prefix, qint64 bytesPerSecond)
    {
        for (const QFileInfo &file : QDir(m_dir.filePath("dash")).entryInfoList(QDir::Files)) {
            TestHttpServer::Response response = TestHttpServer::Response::text(fileBytes(file.filePath()));
            response.acceptRanges = true;
            response.requiredCookie = "sid=" + kCookieSecret;
            response.bytesPerSecond = bytesPerSecond;
            m_server.route(prefix + file.fileName().toUtf8(), response);
            // The same, asked through the server as a proxy.
            m_server.route(m_server.baseUrl().toUtf8() + prefix + file.fileName().toUtf8(), response);
        }
    }

    static std::vector<ResumePart> recordAt(int64_t pos, const std::string &url = "http://host/file")
    {
        ResumePart part;
        part.url = url;
        part.total = 1000000;
        part.rangesOk = true;
        part.etag = "\"v1\"";
        part.segments = { { 0, pos, 500000 }, { 500000, 500000 + pos, 1000000 } };
        return { part };
    }

    static std::string songLink(int row) { return "http://127.0.0.1:1000/song?n=" + std::to_string(row); }

    // The row (task id less `base`) of tasks first..last whose turn it is, 0 for none, minus how many when several.
    static int knockerOf(SiteTurns &turns, int first, int last, int base, SiteTurns::Clock::time_point now)
    {
        std::vector<int> knocking;
        int code = 0;
        for (int id = first; id <= last; ++id) {
            if (turns.mayKnock(id, songLink(id - base), now, &code))
                knocking.push_back(id - base);
        }
        return knocking.size() == 1 ? knocking.front() : -int(knocking.size());
    }

    static int64_t loadedPos(const std::string &path)
    {
        std::vector<ResumePart> parts;
        return ResumeRecord::load(path, &parts) ? parts.at(0).segments.at(0).pos : -1;
    }

    // Overwrites the middle of the slot that holds `marker`, as a save cut short would leave it.
    static void spoilSlotWith(const QString &path, const QByteArray &marker)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray text = file.readAll();
        const int at = text.indexOf(marker);
        QVERIFY(at > 0);
        file.seek(at + 2);
        file.write("#");
    }

    static MediaRequestHeaders secrets()
    {
        MediaRequestHeaders extra;
        extra.headers = { "X-Site-Key: " + kHeaderSecret.toStdString() };
        extra.cookies = CookieLines::scoped("sid=" + kCookieSecret.toStdString(), "http://127.0.0.1/");
        return extra;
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
        QVERIFY(QDir(m_dir.path()).mkpath("dash"));
        QProcess ffmpeg;
        ffmpeg.setWorkingDirectory(m_dir.path());
        ffmpeg.start("ffmpeg", { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                 "testsrc=size=160x120:rate=25:duration=3", "-f", "lavfi", "-i",
                                 "sine=frequency=440:duration=3", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                                 "yuv420p", "-g", "25", "-c:a", "aac", "-shortest", "-f", "dash", "-seg_duration", "1",
                                 "dash/manifest.mpd" });
        QVERIFY(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0);
    }

    void cleanupTestCase() { Engine::instance().terminate(); }

    // Saves go to the two slots in turn: a torn newest slot leaves the one before it, two spoilt slots leave
    // nothing, and a record that outgrows its slots is written anew.
    void addressesTakeTheirUriForm_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("sent");
        QTest::newRow("valid stays") << "https://archive.org/download/x/a%2Fb.mp3?x=1&y=%7E#top"
                                     << "https://archive.org/download/x/a%2Fb.mp3?x=1&y=%7E#top";
        QTest::newRow("blank and letters") << QString::fromUtf8("https://archive.org/download/x/Café 東京.mp3")
                                           << "https://archive.org/download/x/Caf%C3%A9%20%E6%9D%B1%E4%BA%AC.mp3";
        QTest::newRow("unsafe marks") << "http://h/a\"b<c>{d}^`|.mp3" << "http://h/a%22b%3Cc%3E%7Bd%7D%5E%60%7C.mp3";
        QTest::newRow("lone percent") << "http://h/100%.mp3?q=%zz" << "http://h/100%25.mp3?q=%25zz";
        QTest::newRow("internationalised host") << QString::fromUtf8("http://bücher.example:8080/b ü?q=ü")
                                                << "http://xn--bcher-kva.example:8080/b%20%C3%BC?q=%C3%BC";
    }

    // The sites in trouble are kept while a task knocks at them or waits for their turn; a site left with no task
    // (its rows paused) stays in trouble, so that its rows started again knock one at a time, but only the most
    // recently troubled few are kept, however many sites a run meets.
    void siteTurnsKeepOnlySitesWithTasks_data()
    {
        QTest::addColumn<int>("sites");
        QTest::newRow("one site") << 1;
        QTest::newRow("as many as kept") << int(SiteTurns::kIdleSitesKept);
        QTest::newRow("one more than kept") << int(SiteTurns::kIdleSitesKept) + 1;
        QTest::newRow("200 sites") << 200;
    }

    void siteTurnsKeepOnlySitesWithTasks()
    {
        QFETCH(int, sites);
        using Clock = SiteTurns::Clock;
        SiteTurns turns;
        const auto link = [](int site) { return "http://127.0.0.1:" + std::to_string(1000 + site) + "/song"; };
        const Clock::time_point past = Clock::now() - std::chrono::minutes(1);
        // Tasks 1..sites turned away, each by a site of its own; task 1000 + i waits for site i's turn.
        for (int i = 1; i <= sites; ++i) {
            turns.troubled(i, link(i), 503, past, past);
            int code = 0;
            QVERIFY(!turns.mayKnock(1000 + i, link(i), past, &code));
            QCOMPARE(code, 503);
        }
        for (int i = 1; i <= sites; ++i)
            turns.leave(i);
        // Each site's waiting task knocks now, and none is forgotten while one waits.
        for (int i = 1; i <= sites; ++i) {
            QVERIFY(turns.isTroubled(link(i)));
            int code = 0;
            QVERIFY(turns.mayKnock(1000 + i, link(i), Clock::now(), &code));
        }
        // All paused: the sites troubled last are kept, as many as may be.
        for (int i = 1; i <= sites; ++i)
            turns.leave(1000 + i);
        const int kept = std::min(sites, int(SiteTurns::kIdleSitesKept));
        for (int i = 1; i <= sites; ++i)
            QCOMPARE(turns.isTroubled(link(i)), i > sites - kept);
        // A kept site's rows started again: the first knocks, the others wait without a request.
        int code = 0;
        QVERIFY(turns.mayKnock(2000, link(sites), Clock::now(), &code));
        QVERIFY(!turns.mayKnock(2001, link(sites), Clock::now(), &code));
        QCOMPARE(code, 503);
        // Its trouble ends when it serves.
        turns.served(link(sites));
        QVERIFY(turns.mayKnock(2001, link(sites), Clock::now(), &code));
    }

    // A site that named a delay and then served another of its links (a thumbnail beside a busy search) ends its
    // trouble, but an ask of a link it turned away still comes before its turn until that delay is over; at most
    // kIdleSitesKept such delays are kept, those ending soonest forgotten first.
    void servedSiteKeepsTheDelayItNamed_data()
    {
        QTest::addColumn<int>("sites");
        QTest::newRow("one site") << 1;
        QTest::newRow("as many as kept") << int(SiteTurns::kIdleSitesKept);
        QTest::newRow("one more than kept") << int(SiteTurns::kIdleSitesKept) + 1;
    }

    void servedSiteKeepsTheDelayItNamed()
    {
        QFETCH(int, sites);
        using Clock = SiteTurns::Clock;
        SiteTurns turns;
        const auto link = [](int site) { return "http://127.0.0.1:" + std::to_string(1000 + site) + "/search"; };
        const Clock::time_point now = Clock::now();
        for (int i = 1; i <= sites; ++i) {
            const auto named = std::chrono::seconds(60 + i);
            turns.troubled(i, link(i), 429, now, now + named, named);
            turns.leave(i);
            turns.served("http://127.0.0.1:" + std::to_string(1000 + i) + "/thumbnail.jpg");
            QVERIFY(!turns.isTroubled(link(i)));
        }
        const int kept = std::min(sites, int(SiteTurns::kIdleSitesKept));
        for (int i = 1; i <= sites; ++i)
            QCOMPARE(turns.isBeforeTurn(link(i), now + std::chrono::seconds(1)), i > sites - kept);
        QVERIFY(!turns.isBeforeTurn(link(sites), now + std::chrono::seconds(60 + sites)));
        // A delay of none, or one already over, is not kept.
        turns.troubled(9000, "http://127.0.0.1:9/search", 503, now, now);
        turns.served("http://127.0.0.1:9/search");
        QVERIFY(!turns.isBeforeTurn("http://127.0.0.1:9/search", now + std::chrono::milliseconds(1)));
    }

    // A Retry-After is read whole, as seconds or as an HTTP date, and held within the clocks' range however large;
    // a value that cannot be read names no delay.
    void retryAfterIsReadWhole_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("seconds"); // -1: none
        const qint64 longest = RetryPolicy::kLongestServerDelay.count();
        QTest::newRow("5") << QByteArray("5") << qint64(5);
        QTest::newRow("an hour") << QByteArray("3600") << qint64(3600);
        QTest::newRow("spaces around") << QByteArray("  120 ") << qint64(120);
        QTest::newRow("a day") << QByteArray("86400") << qint64(86400);
        QTest::newRow("past the longest") << QByteArray::number(longest + 1) << longest;
        QTest::newRow("far past the clocks") << QByteArray("999999999999999999999999") << longest;
        QTest::newRow("a date an hour away") << QByteArray("an hour away") << qint64(3600);
        QTest::newRow("a date gone by") << QByteArray("Wed, 21 Oct 2015 07:28:00 GMT") << qint64(0);
        QTest::newRow("words") << QByteArray("soon") << qint64(-1);
        QTest::newRow("a number and words") << QByteArray("5seconds") << qint64(-1);
        QTest::newRow("negative") << QByteArray("-5") << qint64(-1);
        QTest::newRow("empty") << QByteArray("") << qint64(-1);
    }

    void retryAfterIsReadWhole()
    {
        QFETCH(QByteArray, value);
        QFETCH(qint64, seconds);
        const std::string text = TestHttpServer::Response::retryAfter(value).toStdString();
        const qint64 read = RetryPolicy::serverDelay(text, static_cast<long long>(std::time(nullptr))).count();
        // A date is read against the clock a moment after it was written.
        QVERIFY2(read <= seconds && read >= seconds - (seconds > 0 ? 1 : 0), qPrintable(QString::number(read)));
    }

    // A delay the site named is kept whole by its site's turns, whichever task knocks next, and a wait asked for a
    // try past its end by such a delay ends at once; one that fits the wait has its try no sooner than the delay,
    // at the wait's end at the latest.
    void aNamedDelayHoldsTheSiteAndEndsTheWaitsItOutlasts_data()
    {
        QTest::addColumn<qint64>("namedMs");
        QTest::addColumn<bool>("waits");
        const qint64 window = NetworkWait::window().count();
        QTest::newRow("5 s") << qint64(5000) << true;
        QTest::newRow("the whole window") << window << true;
        QTest::newRow("a second past it") << window + 1000 << false;
        QTest::newRow("an hour") << qint64(3600000) << false;
        QTest::newRow("the longest") << qint64(std::chrono::milliseconds(RetryPolicy::kLongestServerDelay).count())
                                     << false;
    }

    void aNamedDelayHoldsTheSiteAndEndsTheWaitsItOutlasts()
    {
        QFETCH(qint64, namedMs);
        QFETCH(bool, waits);
        using Clock = SiteTurns::Clock;
        const Clock::time_point now = Clock::now();
        const std::chrono::milliseconds named(namedMs);
        NetworkWait wait;
        QVERIFY(wait.begin(now));
        Clock::time_point at {};
        QCOMPARE(wait.nextTry(now, 1, &at, named), waits);
        if (waits)
            QVERIFY(at >= now + named && at <= now + NetworkWait::window());

        // The task turned away leaves; the next one may not knock within the delay, and learns what is left of it.
        SiteTurns turns;
        turns.troubled(1, songLink(1), 429, now, now, std::chrono::duration_cast<std::chrono::seconds>(named));
        turns.leave(1);
        int code = 0;
        QVERIFY(!turns.mayKnock(2, songLink(2), now + named - std::chrono::milliseconds(1), &code));
        QCOMPARE(code, 429);
        QCOMPARE(turns.namedDelay(songLink(2), now + std::chrono::seconds(1)).count(), namedMs - 1000);
        QVERIFY(turns.mayKnock(2, songLink(2), now + named + std::chrono::minutes(1), &code));
        QCOMPARE(turns.namedDelay(songLink(2), now + named).count(), -1);
    }

    // A site's turn reaches every task whose link it has not turned away yet before any it has, in the order they
    // came, and a request dropped under way (a pause) counts as a knock: the next one waits the site's delay after it.
    void siteTurnsGoRoundFreshTasksFirst_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::newRow("one") << 1;
        QTest::newRow("40") << 40;
        QTest::newRow("200") << 200;
    }

    void siteTurnsGoRoundFreshTasksFirst()
    {
        QFETCH(int, tasks);
        using Clock = SiteTurns::Clock;
        SiteTurns turns;
        const int last = tasks + 1;
        Clock::time_point now = Clock::now();
        int code = 0;
        int rounds = 0;
        // The odd tasks' links were turned away before, then task 1's, which knocks next; tasks 2.. wait.
        for (int id = 3; id <= last; id += 2, ++rounds) {
            turns.troubled(id, songLink(id), 429, now, now);
            turns.leave(id);
        }
        turns.troubled(1, songLink(1), 429, now, now);
        ++rounds;
        for (int id = 2; id <= last; ++id)
            QVERIFY(!turns.mayKnock(id, songLink(id), now, &code));
        std::vector<int> order { 1 };
        for (int id = 2; id <= last; id += 2)
            order.push_back(id);
        for (int id = 3; id <= last; id += 2)
            order.push_back(id);
        order.push_back(1);
        const auto knocker = [&] { return knockerOf(turns, 1, last, 0, now); };
        for (const int expected : order) {
            now += std::chrono::minutes(1);
            QCOMPARE(knocker(), expected);
            turns.troubled(expected, songLink(expected), 429, now, now + std::chrono::seconds(5));
            ++rounds;
        }
        // The knocker's request dropped under way: no knock before the site's delay (or the wait's interval, when
        // longer) after it, then the next task's.
        now += std::chrono::minutes(1);
        const int dropped = knocker();
        QVERIFY(dropped > 0);
        turns.cutShort(dropped, songLink(dropped), now);
        const auto pause = std::max<Clock::duration>(std::chrono::seconds(5), NetworkWait().interval(rounds));
        now += pause - std::chrono::milliseconds(1);
        QCOMPARE(knocker(), 0);
        now += std::chrono::milliseconds(1);
        QVERIFY(knocker() > 0 && knocker() != dropped);
    }

    // Rows paused while their site is in trouble and started again come back as new tasks, the first row first; the
    // site keeps the links it turned away (the latest few), so its turn goes on where it was instead of starting the
    // list again: links it never turned away (or forgot) first, in the order they came back, then the others by when
    // it turned them away.
    void siteTurnsKeepTheirOrderAcrossAPause_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one") << 1;
        QTest::newRow("20") << 20;
        QTest::newRow("200") << 200;
        QTest::newRow("as many as kept") << int(SiteTurns::kLinksKept);
        QTest::newRow("one more than kept") << int(SiteTurns::kLinksKept) + 1;
        QTest::newRow("600") << 600;
    }

    void siteTurnsKeepTheirOrderAcrossAPause()
    {
        QFETCH(int, rows);
        using Clock = SiteTurns::Clock;
        SiteTurns turns;
        Clock::time_point now = Clock::now();
        int code = 0;
        // Row 1 was turned away and its task ended, as a parse's does.
        turns.troubled(1, songLink(1), 429, now, now + std::chrono::seconds(5));
        turns.leave(1);
        for (int row = 2; row <= rows; ++row)
            QVERIFY(!turns.mayKnock(row, songLink(row), now, &code));
        // Half the rows asked in turn; Pause All drops the next knock.
        const int asked = (rows + 1) / 2;
        std::vector<int> turnedAway { 1 };
        for (int row = 2; row <= asked; ++row) {
            now += std::chrono::minutes(1);
            QCOMPARE(knockerOf(turns, 1, rows, 0, now), row);
            turns.troubled(row, songLink(row), 429, now, now + std::chrono::seconds(5));
            turnedAway.push_back(row);
        }
        QCOMPARE(turns.linksKept(songLink(1)), std::min<std::size_t>(asked, SiteTurns::kLinksKept));
        now += std::chrono::minutes(1);
        const int cut = knockerOf(turns, 1, rows, 0, now);
        QVERIFY(cut > 0);
        turns.cutShort(cut, songLink(cut), now);
        turnedAway.erase(std::remove(turnedAway.begin(), turnedAway.end(), cut), turnedAway.end());
        turnedAway.push_back(cut);
        for (int row = 1; row <= rows; ++row)
            turns.leave(row);
        // Start All: the rows come back in list order as tasks 10001.., before the site's next turn.
        const int back = 10000;
        now += std::chrono::milliseconds(100);
        for (int row = 1; row <= rows; ++row)
            QVERIFY(!turns.mayKnock(back + row, songLink(row), now, &code));
        const std::size_t kept = std::min(turnedAway.size(), SiteTurns::kLinksKept);
        const std::vector<int> remembered(turnedAway.end() - std::ptrdiff_t(kept), turnedAway.end());
        std::vector<int> expected;
        for (int row = 1; row <= rows; ++row) {
            if (std::find(remembered.begin(), remembered.end(), row) == remembered.end())
                expected.push_back(row);
        }
        expected.insert(expected.end(), remembered.begin(), remembered.end());
        for (const int row : expected) {
            now += std::chrono::minutes(1);
            QCOMPARE(knockerOf(turns, back + 1, back + rows, back, now), row);
            turns.troubled(back + row, songLink(row), 429, now, now + std::chrono::seconds(5));
        }
        QVERIFY(turns.linksKept(songLink(1)) <= SiteTurns::kLinksKept);
    }

    void addressesTakeTheirUriForm()
    {
        QFETCH(QString, written);
        QFETCH(QString, sent);
        QCOMPARE(QString::fromStdString(UriForm::normalized(written.toStdString())), sent);
    }

    void resumeRecordKeepsTheLastGoodSave()
    {
        const std::string path = m_dir.filePath("slots.rec").toStdString();
        {
            ResumeRecord record(path);
            for (const int64_t pos : { 1000, 2000, 3000 })
                QVERIFY(record.save(recordAt(pos)));
            QCOMPARE(loadedPos(path), int64_t(3000));
            const qint64 size = QFileInfo(QString::fromStdString(path)).size();
            QVERIFY(record.save(recordAt(4000, "http://host/" + std::string(5000, 'x'))));
            QVERIFY(QFileInfo(QString::fromStdString(path)).size() > size);
            QCOMPARE(loadedPos(path), int64_t(4000));
            QVERIFY(record.save(recordAt(5000)));
            QVERIFY(record.save(recordAt(6000)));
        }
        QCOMPARE(loadedPos(path), int64_t(6000));
        spoilSlotWith(QString::fromStdString(path), "segment 0 6000 ");
        QCOMPARE(loadedPos(path), int64_t(5000));
        spoilSlotWith(QString::fromStdString(path), "segment 0 5000 ");
        QCOMPARE(loadedPos(path), int64_t(-1));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(path + ".tmp")));
    }

    // Whatever lies at a record's name or its temporary name, no record is read from it (the download starts
    // over, and its row read at start shows no bytes held) and the next save puts a record of its own there, never
    // writing through a link.
    void damagedRecordIsReadAsNone_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("saves");
        QTest::newRow("empty") << "empty" << true;
        QTest::newRow("cut in its record") << "cut" << true;
        QTest::newRow("larger than any record") << "huge" << true;
        QTest::newRow("random bytes") << "random" << true;
        QTest::newRow("another file's magic") << "foreign" << true;
        QTest::newRow("a folder in its place") << "folder" << false;
        QTest::newRow("a link to another file") << "link" << true;
        QTest::newRow("a link at its temporary name") << "temporary link" << true;
    }

    void damagedRecordIsReadAsNone()
    {
        QFETCH(QString, form);
        QFETCH(bool, saves);
        const QString target = m_dir.filePath(QStringLiteral("damaged-%1").arg(QTest::currentDataTag()));
        const QString path = target + QStringLiteral(".rec");
        const QString other = path + QStringLiteral(".someone-elses");
        QVERIFY(writeBytes(other, "not a record"));
        QFile partial(target + QStringLiteral(".part"));
        QVERIFY(partial.open(QIODevice::WriteOnly) && partial.resize(600000));
        {
            ResumeRecord record(path.toStdString());
            QVERIFY(record.save(recordAt(500)));
        }
        QByteArray bytes = fileBytes(path);
        if (form == QLatin1String("empty"))
            bytes.clear();
        else if (form == QLatin1String("cut"))
            bytes.truncate(bytes.indexOf("segment 0 500 ") + 12);
        else if (form == QLatin1String("random"))
            bytes = TestHttpServer::patternBytes(3, 8192);
        else if (form == QLatin1String("foreign"))
            bytes.replace("tunebrook-resume", "somebodys-resume");
        QVERIFY(QFile::remove(path));
        if (form == QLatin1String("huge")) {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(8 * 1024 * 1024));
        } else if (form == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        else if (form == QLatin1String("link"))
            QVERIFY(QFile::link(other, path));
        else if (form == QLatin1String("temporary link"))
            QVERIFY(QFile::link(other, path + QStringLiteral(".tmp")));
        else
            QVERIFY(writeBytes(path, bytes));

        std::vector<ResumePart> parts;
        QVERIFY(!ResumeRecord::load(path.toStdString(), &parts));
        QCOMPARE(HeldBytes::count(target.toStdString()), int64_t(0));
        ResumeRecord record(path.toStdString());
        QCOMPARE(record.save(recordAt(1000)), saves);
        record.close();
        QCOMPARE(fileBytes(other), QByteArray("not a record"));
        QVERIFY(!QFileInfo(path).isSymLink() && !QFileInfo(path + QStringLiteral(".tmp")).exists());
        QCOMPARE(loadedPos(path.toStdString()), saves ? int64_t(1000) : int64_t(-1));
        QCOMPARE(HeldBytes::count(target.toStdString()), saves ? int64_t(2000) : int64_t(0));
    }

    // The engine's own files (its version, search history, update state) are written whole under a passing name:
    // a link left at that name is replaced, never written through.
    void wholeWriteReplacesALinkAtItsPassingName_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to nowhere") << false;
    }

    void wholeWriteReplacesALinkAtItsPassingName()
    {
        QFETCH(bool, targetExists);
        const QString path = m_dir.filePath(QStringLiteral("whole-%1.json").arg(int(targetExists)));
        const QString other = path + QStringLiteral(".someone-elses");
        if (targetExists)
            QVERIFY(writeBytes(other, "not ours"));
        QVERIFY(QFile::link(other, path + QStringLiteral(".part")));
        QVERIFY(TextFile::writeWhole(path.toStdString(), "{\"v\":1}"));
        QCOMPARE(fileBytes(path), QByteArray("{\"v\":1}"));
        QCOMPARE(QFileInfo::exists(other), targetExists);
        if (targetExists)
            QCOMPARE(fileBytes(other), QByteArray("not ours"));
        QVERIFY(!QFileInfo(path + QStringLiteral(".part")).isSymLink());
    }

    // Partial downloads of earlier versions carry a record in the plain line format.
    void resumeRecordOfTheLineFormatLoads()
    {
        const QString path = m_dir.filePath("lines.rec");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tunebrook-resume 1\npart 1000000 1\nurl http://host/file\netag \"v1\"\nmodified \n"
                   "segment 0 7000 1000000\n");
        file.close();
        std::vector<ResumePart> parts;
        QVERIFY(ResumeRecord::load(path.toStdString(), &parts));
        QCOMPARE(parts.size(), size_t(1));
        QCOMPARE(parts.at(0).total, int64_t(1000000));
        QCOMPARE(parts.at(0).etag, std::string("\"v1\""));
        QCOMPARE(parts.at(0).segments.at(0).pos, int64_t(7000));
    }

    // The program stopped while ffprobe or ffmpeg finished (a downloaded file's probe, a conversion's progress):
    // the clock passed the run's bound meanwhile, but what the child wrote in time is its answer, not a hang.
    void childThatFinishedWhileTheProgramWasStoppedSucceeds_data()
    {
        QTest::addColumn<int>("totalMs");
        QTest::addColumn<int>("quietMs");
        QTest::newRow("total bound") << 2000 << 0;
        QTest::newRow("silence bound") << 600000 << 2000;
    }

    void childThatFinishedWhileTheProgramWasStoppedSucceeds()
    {
        QFETCH(int, totalMs);
        QFETCH(int, quietMs);
        const std::shared_ptr<CancelToken> token = CancelToken::create();
        const std::chrono::milliseconds bound(quietMs > 0 ? quietMs : totalMs);
        QStringList lines;
        bool stopped = false;
        const MediaProcess::Result result = MediaProcess::run(
            { "sh", "-c", "echo $$; echo done" }, *token,
            { std::chrono::milliseconds(totalMs), std::chrono::milliseconds(quietMs) }, [&](const std::string &line) {
                if (lines.isEmpty())
                    stopped = stoppedUntilPast(std::atoi(line.c_str()), std::chrono::steady_clock::now() + bound);
                lines << QString::fromStdString(line);
            });
        QVERIFY(stopped);
        QVERIFY(result.succeeded());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1), QStringLiteral("done"));
    }

    // The yt-dlp driver answered a parse while the program was stopped past the request's deadline: the answer
    // is taken, not thrown away with the driver.
    void parseAnsweredWhileTheProgramWasStoppedIsTaken()
    {
        const QString base = m_dir.filePath("stopped-driver");
        const QString script = base + ".sh";
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("echo '{\"ready\":true}'\n"
                   "while [ ! -e \"$1.go\" ]; do sleep 0.05; done\n"
                   "echo '{\"answer\":\"parsed\"}'\n"
                   "touch \"$1.sent\"\n"
                   "read request\n");
        file.close();
        const std::shared_ptr<CancelToken> token = CancelToken::create();
        YtDlpDriver driver;
        QVERIFY(driver.start("sh", script.toStdString(), base.toStdString(), *token,
                             std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs)));
        const auto deadline = std::chrono::steady_clock::now();
        QFile go(base + ".go");
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QTRY_VERIFY(QFileInfo::exists(base + ".sent"));
        std::string answer;
        QVERIFY(driver.request("{}", answer, *token, deadline) == YtDlpDriver::Outcome::Answered);
        QCOMPARE(answer, std::string("{\"answer\":\"parsed\"}"));
    }

    // The driver's reports of a request's reads, judged by the stall bound (1 s here, beats of 0.1 s): time spent not
    // reading (Python at work on a page read whole) is not judged, reads that move at the bound's rate go on, and
    // reads that do not are given up within a bound of it, the process ended.
    void driverReadsAreJudgedByTheStallBound_data()
    {
        QTest::addColumn<int>("bytesPerSecond");
        QTest::addColumn<bool>("reading");
        QTest::addColumn<bool>("stalls");
        QTest::newRow("at work, no read waiting") << 0 << false << false;
        QTest::newRow("reading above the bound") << 4096 << true << false;
        QTest::newRow("reading a drip") << 10 << true << true;
        QTest::newRow("reading, nothing arrives") << 0 << true << true;
    }

    void driverReadsAreJudgedByTheStallBound()
    {
        QFETCH(int, bytesPerSecond);
        QFETCH(bool, reading);
        QFETCH(bool, stalls);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "1");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        const QString script = m_dir.filePath(QStringLiteral("reads-%1.sh").arg(QTest::currentDataTag()));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Five bounds of reports, what arrived told by the clock (a loaded machine runs the loop late), then the
        // answer.
        file.write("echo '{\"ready\":true}'\n"
                   "read request\n"
                   "start=$(date +%s%3N)\n"
                   "while spent=$(($(date +%s%3N) - start)); [ $spent -lt 5000 ]; do\n"
                   "  echo \"{\\\"reads\\\": $((spent * "
                   + QByteArray::number(bytesPerSecond) + " / 1000)), \\\"reading\\\": " + (reading ? "true" : "false")
                   + "}\"\n"
                     "  sleep 0.1\n"
                     "done\n"
                     "echo '{\"id\": 1}'\n");
        file.close();
        const std::shared_ptr<CancelToken> token = CancelToken::create();
        YtDlpDriver driver;
        QVERIFY(driver.start("sh", script.toStdString(), std::string(), *token,
                             std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs)));
        QElapsedTimer clock;
        clock.start();
        std::string answer;
        const YtDlpDriver::Outcome outcome = driver.request(
            "{}", answer, *token, std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs));
        const QString told = QStringLiteral("%1 after %2 ms").arg(int(outcome)).arg(clock.elapsed());
        if (!stalls) {
            QVERIFY2(outcome == YtDlpDriver::Outcome::Answered, qPrintable(told));
            QCOMPARE(answer, std::string("{\"id\": 1}"));
            return;
        }
        QVERIFY2(outcome == YtDlpDriver::Outcome::Stalled && clock.elapsed() >= 900 && clock.elapsed() < 3000,
                 qPrintable(told));
        QVERIFY(!driver.isAlive());
    }

    // A slow server that sends a second's worth at once, a steady stream, and a stall: the speed read is the rate
    // that arrives (a half-second average would swing between two thirds above and a third below it).
    void speedReadsWhatArrives_data()
    {
        QTest::addColumn<int>("everyMs");
        QTest::addColumn<int>("bytes");
        QTest::newRow("8 KiB bursts each second") << 1000 << 8192;
        QTest::newRow("steady 8 KiB/s") << 10 << 82;
        QTest::newRow("fast stream") << 2 << 16384;
    }

    void speedReadsWhatArrives()
    {
        QFETCH(int, everyMs);
        QFETCH(int, bytes);
        using Clock = SpeedMeter::Clock;
        const Clock::time_point start {};
        const double rate = bytes * 1000.0 / everyMs;
        SpeedMeter meter;
        meter.reset(0, start);
        int64_t position = 0;
        int nextArrival = 0;
        // Reports every 550 ms, as the transfer's beat gives them; arrivals in between.
        for (int report = 550; report <= 12000; report += 550) {
            for (; nextArrival <= report; nextArrival += everyMs) {
                position += bytes;
                meter.arrived(position, start + std::chrono::milliseconds(nextArrival));
            }
            const int64_t speed = meter.sample(position, start + std::chrono::milliseconds(report));
            if (report >= 4000)
                QVERIFY2(qAbs(speed - rate) <= rate * 0.06,
                         qPrintable(QStringLiteral("%1 at %2").arg(speed).arg(report)));
        }
        int64_t stalled = 0;
        for (int report = 12550; report <= 17000; report += 550)
            stalled = meter.sample(position, start + std::chrono::milliseconds(report));
        QCOMPARE(stalled, int64_t(0));
    }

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
        remembered.cookies = CookieLines::scoped("sid=abc; theme=dark", url.toStdString());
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
        remembered.cookies = CookieLines::scoped("sid=abc", url.toStdString());
        Engine::instance().mediaHeaders().remember(url.toStdString(), remembered);
        const int id = download(url, m_dir.filePath("landed.jpg"));
        QVERIFY(EngineEvents::instance().waitForEnd(id, 10000));
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        QCOMPARE(m_server.requests("/hop").last().header("cookie"), QByteArray("sid=abc"));
        QVERIFY(m_server.requests("/landing").last().header("cookie").isEmpty());
    }

    // A caller may hand cookies with their own domains for one download: each goes only where its domain matches.
    void handedCookiesGoWhereTheirDomainsMatch()
    {
        TestHttpServer::Response media = TestHttpServer::Response::text("media bytes");
        m_server.route("/handed", media);
        const QString url = m_server.baseUrl() + "/handed";
        const nlohmann::json extra {
            { "cookies", "127.0.0.1\tFALSE\t/handed\tFALSE\t0\tmine\t1\n"
                         "127.0.0.1\tFALSE\t/elsewhere\tFALSE\t0\tpath\t2\n"
                         "localhost\tFALSE\t/\tFALSE\t0\tother\t3\n" }
        };
        const int id = Engine::instance().downloadFile(url.toStdString(), m_dir.filePath("handed.jpg").toStdString(),
                                                       false, 0, 0, extra.dump());
        QVERIFY(EngineEvents::instance().waitForEnd(id, 10000));
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        QCOMPARE(m_server.requests("/handed").last().header("cookie"), QByteArray("mine=1"));
    }

    // The site's cookie and header and the proxy's password reach their servers through the engine's own
    // transfers; no ffmpeg or ffprobe command line holds them at any moment. A proxy in the environment does not
    // capture ffmpeg's loopback reads.
    void dashSecretsStayOffCommandLines()
    {
        serveLockedDash("/locked/", 150000);
        const QString url = m_server.baseUrl() + "/locked/manifest.mpd";
        Engine::instance().mediaHeaders().remember(url.toStdString(), secrets());
        Engine::instance().network().setProxy(QStringLiteral("127.0.0.1:%1").arg(m_server.port()).toStdString(),
                                              "user:" + kProxySecret.toStdString());
        const QByteArray environmentProxy = qgetenv("http_proxy");
        qputenv("http_proxy", "http://127.0.0.1:9");
        const int id = Engine::instance().downloadFile(url.toStdString(), m_dir.filePath("locked.mp4").toStdString(),
                                                       false, FlagVideo | FlagDash, 1080);
        QStringList seen;
        QElapsedTimer clock;
        clock.start();
        while (!EngineEvents::instance().waitForEnd(id, 2) && clock.elapsed() < 60000) {
            for (const QByteArray &line : mediaChildCommandLines()) {
                for (const QByteArray &secret : { kCookieSecret, kHeaderSecret, kProxySecret })
                    QVERIFY2(!line.contains(secret), line.constData());
                seen << QString::fromUtf8(line.left(line.indexOf(' ')));
            }
        }
        qputenv("http_proxy", environmentProxy);
        Engine::instance().network().setProxy(std::string(), std::string());
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        QVERIFY(seen.filter("ffprobe").size() > 0 && seen.filter("ffmpeg").size() > 0);
        const QList<TestHttpServer::Request> asked = m_server.requests(url.toUtf8());
        QVERIFY(!asked.isEmpty());
        for (const TestHttpServer::Request &request : asked) {
            QCOMPARE(request.header("x-site-key"), kHeaderSecret);
            QCOMPARE(request.header("proxy-authorization"), "Basic " + ("user:" + kProxySecret).toBase64());
        }
        QVERIFY(QFileInfo(m_dir.filePath("locked.mp4")).size() > 0);
    }

    // Only the token's paths are relayed; the site's own refusal passes through as it is.
    void relayAnswersOnlyItsToken_data()
    {
        QTest::addColumn<bool>("withSecrets");
        QTest::addColumn<QString>("path"); // "<token>" stands for the relay's token
        QTest::addColumn<int>("status");
        QTest::newRow("the manifest") << true << "/<token>/relay/manifest.mpd" << 200;
        QTest::newRow("a segment beside it") << true << "/<token>/relay/init-stream0.m4s" << 200;
        QTest::newRow("without the cookie the site refuses") << false << "/<token>/relay/manifest.mpd" << 403;
        QTest::newRow("no token") << true << "/relay/manifest.mpd" << 404;
        QTest::newRow("another token") << true << "/0123456789abcdef0123456789abcdef/relay/manifest.mpd" << 404;
        QTest::newRow("token without its slash") << true << "/<token>relay/manifest.mpd" << 404;
    }

    void relayAnswersOnlyItsToken()
    {
        QFETCH(bool, withSecrets);
        QFETCH(QString, path);
        QFETCH(int, status);
        serveLockedDash("/relay/", 0);
        const QString site = m_server.baseUrl() + "/relay/manifest.mpd";
        LoopbackRelay relay(site.toStdString(), withSecrets ? secrets() : MediaRequestHeaders(), ProxySetting());
        QVERIFY(relay.start());
        const QUrl local(QString::fromStdString(relay.localUrl()));
        QVERIFY(!local.toString().contains(kCookieSecret) && !local.toString().contains(kHeaderSecret));
        const QString token = local.path().section('/', 1, 1);
        QCOMPARE(token.size(), 32);
        QByteArray body;
        QUrl asked = local;
        asked.setPath(QString(path).replace("<token>", token));
        QCOMPARE(statusOf(asked.toString(), &body), status);
        if (status == 200)
            QCOMPARE(body, fileBytes(m_dir.filePath("dash/" + asked.path().section('/', -1))));
    }

    // Whatever names the track (the paste dialog's English name, the Fast Download panel's own name, a batch
    // item's code), the stream of that language is chosen; the original is the one marked so, else the first.
    void chosenAudioTrack_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("marked"); // the format note that marks the original, "" for none
        QTest::addColumn<QString>("language");
        QTest::newRow("English name") << "German" << "" << "de";
        QTest::newRow("own name") << "Deutsch" << "" << "de";
        QTest::newRow("code") << "de" << "" << "de";
        QTest::newRow("three-letter code") << "ger" << "" << "de";
        QTest::newRow("English by its own name") << "english" << "" << "en";
        QTest::newRow("original: the first listed") << "Original Audio" << "" << "de";
        QTest::newRow("original: the marked one") << "Original Audio" << "English (original)" << "en";
        QTest::newRow("missing: the original") << "French" << "" << "de";
    }

    void chosenAudioTrack()
    {
        QFETCH(QString, picked);
        QFETCH(QString, marked);
        QFETCH(QString, language);
        // As yt-dlp lists HLS renditions: German first, English at the higher bit rate.
        const auto format = [](const char *lang, const std::string &note, int kbps) {
            return nlohmann::json { { "url", std::string("https://h/") + lang + ".m3u8" },
                                    { "manifest_url", "https://h/master.m3u8" },
                                    { "protocol", "m3u8_native" },
                                    { "ext", "mp4" },
                                    { "vcodec", "none" },
                                    { "acodec", "mp4a.40.2" },
                                    { "language", lang },
                                    { "format_note", note },
                                    { "tbr", kbps } };
        };
        const std::string english = marked.isEmpty() ? "English" : marked.toStdString();
        const MediaFormats formats(nlohmann::json {
            { "formats", nlohmann::json::array({ format("de", "Deutsch", 64), format("en", english, 96) }) } });
        const MediaFormat *chosen = formats.chooseAudio(picked.toStdString());
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(chosen->language), language);
    }

    // The sound saved as MP3: a file already in MP3 is taken over a re-encoding, then an original over its
    // derived copies (yt-dlp lists the worst first), then AAC, then the highest bitrate.
    void chosenAudioFile_data()
    {
        QTest::addColumn<QString>("formats"); // ext:kbps:source preference, in yt-dlp's order
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("archive item: derived Ogg, original MP3") << "ogg:0:-1 mp3:0:0"
                                                                 << "mp3"
                                                                 << "mp3";
        QTest::newRow("MP3 copy over a richer original") << "flac:0:0 ogg:0:-1 mp3:0:-1"
                                                          << "mp3"
                                                          << "mp3";
        QTest::newRow("no MP3: the original") << "ogg:160:-1 flac:0:0"
                                              << "mp3"
                                              << "flac";
        QTest::newRow("same source: AAC") << "webm:160:0 m4a:128:0"
                                          << "mp3"
                                          << "m4a";
        QTest::newRow("same kind: highest bitrate") << "webm:64:0 webm:160:0"
                                                    << ""
                                                    << "webm:160";
    }

    void chosenAudioFile()
    {
        QFETCH(QString, formats);
        QFETCH(QString, target);
        QFETCH(QString, chosen);
        nlohmann::json list = nlohmann::json::array();
        for (const QString &each : formats.split(' ')) {
            const QStringList parts = each.split(':');
            nlohmann::json format = { { "url", "https://h/" + each.toStdString() },
                                      { "ext", parts[0].toStdString() },
                                      { "vcodec", "none" },
                                      { "source_preference", parts[2].toInt() } };
            if (parts[1].toInt() > 0)
                format["abr"] = parts[1].toInt();
            list.push_back(format);
        }
        const MediaFormats sounds(nlohmann::json { { "formats", list } });
        const MediaFormat *audio = sounds.chooseAudio(std::string(), target.toStdString());
        QVERIFY(audio);
        QVERIFY2(QString::fromStdString(audio->url).startsWith("https://h/" + chosen), audio->url.c_str());
    }

    // Only sound tagged with its language can tell that the picked language is not there.
    void missingTrack_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("tagged"); // the language of both streams, "" for none
        QTest::addColumn<bool>("missing");
        QTest::newRow("not there") << "French"
                                   << "en" << true;
        QTest::newRow("there by its own name") << "English"
                                               << "en" << false;
        QTest::newRow("original") << "Original Audio"
                                  << "en" << false;
        QTest::newRow("untagged sound") << "French"
                                        << "" << false;
    }

    void missingTrack()
    {
        QFETCH(QString, picked);
        QFETCH(QString, tagged);
        QFETCH(bool, missing);
        // A video with its own sound and an audio-only stream.
        const auto format = [&tagged](const char *id, const char *vcodec) {
            nlohmann::json format { { "url", std::string("https://h/") + id + ".mp4" },
                                    { "ext", "mp4" },
                                    { "vcodec", vcodec },
                                    { "acodec", "mp4a.40.2" },
                                    { "height", 360 } };
            if (!tagged.isEmpty())
                format["language"] = tagged.toStdString();
            return format;
        };
        const MediaFormats formats(
            nlohmann::json { { "formats", nlohmann::json::array({ format("v", "avc1"), format("a", "none") }) } });
        QCOMPARE(formats.lacksTrack(picked.toStdString()), missing);
    }

    // The probe reads the engine's own loopback relay, which applies the program's proxy itself: a proxy named in
    // the environment (one on another machine cannot reach this one's loopback) never carries the probe's reads.
    void heightProbeOfTheRelayBypassesTheEnvironmentProxy()
    {
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg",
                     { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                       "testsrc=size=160x120:rate=25:duration=1", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                       "yuv420p", "-movflags", "+faststart", m_dir.filePath("probed.mp4") });
        QVERIFY(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0);
        TestHttpServer::Response video = TestHttpServer::Response::text(fileBytes(m_dir.filePath("probed.mp4")));
        video.acceptRanges = true;
        m_server.route("/probed.mp4", video.withHeader("Content-Type", "video/mp4"));
        // Stands for a proxy on another machine: it carries the site's file, but cannot reach this machine's loopback.
        TestHttpServer elsewhere;
        QVERIFY(elsewhere.isListening());
        elsewhere.route(m_server.baseUrl().toUtf8() + "/probed.mp4", video);
        const QByteArray proxyNames[] = { "http_proxy", "HTTP_PROXY", "no_proxy", "NO_PROXY" };
        QHash<QByteArray, QByteArray> saved;
        for (const QByteArray &name : proxyNames)
            saved.insert(name, qgetenv(name.constData()));
        const auto restore = qScopeGuard([&saved] {
            for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
                if (it.value().isEmpty())
                    qunsetenv(it.key().constData());
                else
                    qputenv(it.key().constData(), it.value());
            }
        });
        qputenv("http_proxy", elsewhere.baseUrl().toUtf8());
        qputenv("HTTP_PROXY", elsewhere.baseUrl().toUtf8());
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        const std::shared_ptr<CancelToken> token = CancelToken::create();
        const int height = VideoHeightProbe::height((m_server.baseUrl() + "/probed.mp4").toStdString(),
                                                    MediaRequestHeaders(), ProxySetting(), *token);
        QCOMPARE(height, 120);
    }

    void relayRefusesOtherUsers()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to connect as another user");
        serveLockedDash("/relay/", 0);
        LoopbackRelay relay((m_server.baseUrl() + "/relay/manifest.mpd").toStdString(), secrets(), ProxySetting());
        QVERIFY(relay.start());
        const QUrl local(QString::fromStdString(relay.localUrl()));
        QCOMPARE(requestAsUser(0, quint16(local.port()), local.path().toUtf8()), 1);
        QCOMPARE(requestAsUser(65534, quint16(local.port()), local.path().toUtf8()), 0);
    }


    // Work of one site never waits behind another site's stall: five jobs that hang on one site hold at most the
    // pool's workers, and fresh work of another site, a batch parse and a suggestion answer beside them.
    void requestPoolServesFreshWorkBesideAStalledSite_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("lane");
        QTest::newRow("another site's page") << "http://127.0.0.2:8080/page.html" << int(RequestPool::Lane::Interactive);
        QTest::newRow("another site's batch parse") << "https://site.example/watch?v=1" << int(RequestPool::Lane::Batch);
        QTest::newRow("a suggestion, without network") << "" << int(RequestPool::Lane::Interactive);
    }

    void requestPoolServesFreshWorkBesideAStalledSite()
    {
        QFETCH(QString, link);
        QFETCH(int, lane);
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        RequestPool pool(reporter, 3, std::chrono::minutes(2));
        std::atomic<int> hanging { 0 };
        for (int id = 1; id <= 5; ++id)
            pool.submit(id, RequestPool::Lane::Interactive, "http://127.0.0.1:9/hung?" + std::to_string(id),
                        hangsUntilCancelled(hanging), answers.deliver(), RequestReply { 28, std::string() });
        QTRY_COMPARE(hanging.load(), 3);
        pool.submit(6, RequestPool::Lane(lane), link.toStdString(),
                    [](const CancelToken &) { return RequestReply { 200, "fresh" }; }, answers.deliver(),
                    RequestReply { 28, std::string() });
        QTRY_COMPARE(answers.count(6), 1);
        QCOMPARE(answers.text(6), std::string("fresh"));
        // The stalled site got no more than its share in the meantime, and none of its jobs was answered.
        QCOMPARE(hanging.load(), 3);
        for (int id = 1; id <= 5; ++id)
            QCOMPARE(answers.count(id), 0);
        pool.shutdown(std::chrono::milliseconds(1000));
    }

    // However many hosts hang, what a person asks now (a pasted link's parse, a search, a link's formats) is answered
    // within a few seconds: jobs that stall on their sites hold nothing fresh work needs, and work asked later does
    // not queue behind the rest of a long list still being read.
    void requestPoolServesFreshAsksBesideHungHosts_data()
    {
        QTest::addColumn<int>("hosts");
        QTest::addColumn<bool>("stalled");
        QTest::newRow("no hung host") << 0 << true;
        for (const int hosts : { 8, 11, 20, 200 })
            QTest::newRow(qPrintable(QStringLiteral("%1 hosts stalled").arg(hosts))) << hosts << true;
        QTest::newRow("20 hosts still being read") << 20 << false;
        QTest::newRow("40 hosts still being read") << 40 << false;
    }

    void requestPoolServesFreshAsksBesideHungHosts()
    {
        QFETCH(int, hosts);
        QFETCH(bool, stalled);
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        std::atomic<int> hanging { 0 };
        // A short stall mark lets the list's jobs stall within the test; with the program's own they are still read.
        const auto stallMark = stalled ? std::chrono::milliseconds(50) : RequestPool::kStallMark;
        RequestPool pool(reporter, 3, std::chrono::minutes(2), stallMark);
        const RequestReply timedOut { 28, std::string() };
        for (int host = 1; host <= hosts; ++host) {
            const QString link = QStringLiteral("http://127.0.%1.%2:8080/entry").arg(host / 100).arg(host % 100 + 2);
            pool.submit(host, RequestPool::Lane::Interactive, link.toStdString(), hangsUntilCancelled(hanging),
                        answers.deliver(), timedOut);
        }
        // A stalled list holds the ceiling's places but those kept for what a person asks now.
        const int listPlaces = stalled ? RequestPool::kNetworkJobs - 3 : 3;
        QTRY_VERIFY(hanging.load() >= qMin(hosts, listPlaces));
        // A person asks a moment later; by then the started jobs of the list have stalled, or are still read.
        QTest::qWait(500);
        QCOMPARE(hanging.load(), qMin(hosts, listPlaces));

        struct Fresh
        {
            int id;
            const char *link;
        };
        const Fresh fresh[] = { { 1001, "http://127.0.0.1:8080/pasted.mp3" },
                                { 1002, "https://archive.org/search.php?query=tone" },
                                { 1003, "http://127.0.0.1:8080/watch?v=formats" } };
        QElapsedTimer clock;
        clock.start();
        for (const Fresh &ask : fresh)
            pool.submit(ask.id, RequestPool::Lane::Interactive, ask.link,
                        [](const CancelToken &) { return RequestReply { 200, "fresh" }; }, answers.deliver(), timedOut);
        constexpr int kFewSecondsMs = 2000;
        for (const Fresh &ask : fresh)
            QTRY_VERIFY2_WITH_TIMEOUT(answers.count(ask.id) == 1, ask.link,
                                      qMax(1, kFewSecondsMs - int(clock.elapsed())));
        qInfo() << "fresh asks answered after" << clock.elapsed() << "ms beside" << hanging.load() << "hung jobs";
        QCOMPARE(hanging.load(), qMin(hosts, listPlaces));
        for (int host = 1; host <= hosts; ++host)
            QCOMPARE(answers.count(host), 0);
        pool.shutdown(std::chrono::milliseconds(1000));
    }

    // However many hosts hang, however their links are asked (one list, a batch list, one link at a time), the pool
    // runs no more network jobs, and holds no more threads, than its ceiling; the rest wait in the queue without a
    // thread, and take the places as the hung jobs end.
    void requestPoolKeepsOneCeilingOverHungHosts_data()
    {
        QTest::addColumn<int>("lane");
        QTest::addColumn<bool>("oneByOne");
        QTest::addColumn<int>("places");
        const int list = RequestPool::kNetworkJobs - 3;
        QTest::newRow("one list") << int(RequestPool::Lane::Interactive) << false << list;
        QTest::newRow("a batch list") << int(RequestPool::Lane::Batch) << false << list;
        // Each its own ask, each fresh as it starts: the places kept for fresh asks go too, and no more.
        QTest::newRow("one link at a time") << int(RequestPool::Lane::Interactive) << true << RequestPool::kNetworkJobs;
        QTest::newRow("batch links one at a time") << int(RequestPool::Lane::Batch) << true << list;
    }

    void requestPoolKeepsOneCeilingOverHungHosts()
    {
        QFETCH(int, lane);
        QFETCH(bool, oneByOne);
        QFETCH(int, places);
        constexpr int kHosts = 200;
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        QMutex mutex;
        QVector<int> running;
        int peak = 0;
        const auto hangs = [&](int id) {
            return [&, id](const CancelToken &token) {
                {
                    QMutexLocker lock(&mutex);
                    running << id;
                    peak = std::max(peak, int(running.size()));
                }
                while (!token.isCancelled())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                QMutexLocker lock(&mutex);
                running.removeOne(id);
                return RequestReply { 28, std::string() };
            };
        };
        const auto runningNow = [&] {
            QMutexLocker lock(&mutex);
            return running;
        };
        const int threadsBefore = poolThreads();
        const auto askGap = oneByOne ? std::chrono::milliseconds(1) : RequestPool::kAskGap;
        RequestPool pool(reporter, 3, std::chrono::minutes(2), std::chrono::milliseconds(50), askGap);
        for (int host = 1; host <= kHosts; ++host) {
            const QString link = QStringLiteral("http://127.0.%1.%2:8080/entry").arg(host / 100).arg(host % 100 + 2);
            pool.submit(host, RequestPool::Lane(lane), link.toStdString(), hangs(host), answers.deliver(),
                        RequestReply { 28, std::string() });
            if (oneByOne)
                QTest::qWait(5);
        }
        // Many stall marks: the hung jobs never make room for more.
        TRY_COMPARE_AND_HOLD(runningNow().size(), places, 1000);
        QCOMPARE(peak, places);
        QVERIFY2(poolThreads() - threadsBefore <= places + 1,
                 qPrintable(QString::number(poolThreads() - threadsBefore)));

        // Their ends free the places for the queued links, which had no thread meanwhile.
        const QVector<int> first = runningNow();
        for (const int id : first)
            pool.cancel(id);
        // The cancelled jobs end one by one, each making room for one queued link: wait until all of them are gone.
        const auto firstAllGone = [&] {
            const QVector<int> now = runningNow();
            return std::none_of(now.begin(), now.end(), [&](int id) { return first.contains(id); });
        };
        QTRY_VERIFY(firstAllGone() && runningNow().size() == places);
        QCOMPARE(peak, places);
        QVERIFY(poolThreads() - threadsBefore <= places + 1);
        pool.shutdown(std::chrono::milliseconds(1000));
    }

    // A list whose links wait behind jobs that hang: the sites of the waiting links get a look each, in the order the
    // links came, one at a time and once; a link whose site answered starts beside the hung jobs, in list places they
    // never take, and before the links not heard from; a link whose look showed nothing stays queued in its place,
    // holding no thread. Links of a site in trouble get no look: they wait for the site's turn.
    void requestPoolLooksAtTheSitesOfWaitingLinks_data()
    {
        QTest::addColumn<int>("before"); // hung links before the good one
        QTest::addColumn<int>("after");
        QTest::newRow("behind as many hung links as the list's places") << RequestPool::kNetworkJobs - 3 << 0;
        QTest::newRow("behind 40, 20 more after") << 40 << 20;
    }

    void requestPoolLooksAtTheSitesOfWaitingLinks()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "5"); // a grace of a quarter second
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        std::atomic<int> hanging { 0 };
        NetworkSettings network;
        SiteTurns turns;
        RequestPool pool(reporter, 3, std::chrono::minutes(2), std::chrono::milliseconds(50), RequestPool::kAskGap,
                         &turns, &network);
        TestHttpServer::Response silence;
        silence.stall = true;
        std::vector<std::unique_ptr<TestHttpServer>> silent;
        // The list's first links start at once, in the list's places but the share kept for links heard from; the
        // sites of those after them are looked at, noted in turn.
        const int started = RequestPool::kNetworkJobs - 2 * 3;
        const auto looked = std::make_shared<FirstRequests>();
        const int threadsBefore = poolThreads();
        const auto submitHung = [&](int row) {
            silent.push_back(std::make_unique<TestHttpServer>());
            silent.back()->route("/song.mp3", notingFirst(looked, row - started - (row > before), silence));
            pool.submit(row, RequestPool::Lane::Batch, (silent.back()->baseUrl() + "/song.mp3").toStdString(),
                        hangsUntilCancelled(hanging), answers.deliver(), RequestReply { 28, std::string() });
        };
        // A site in trouble, asked no sooner than its turn.
        TestHttpServer troubled;
        troubled.route("/song.mp3", silence);
        const std::string troubledLink = (troubled.baseUrl() + "/song.mp3").toStdString();
        turns.troubled(-1, troubledLink, 28, SiteTurns::Clock::now(), SiteTurns::Clock::now() + std::chrono::hours(1));
        pool.submit(1000, RequestPool::Lane::Batch, troubledLink, hangsUntilCancelled(hanging), answers.deliver(),
                    RequestReply { 28, std::string() }, [](const Callbacks &, int, bool) {});
        for (int row = 0; row < before; ++row)
            submitHung(row);
        TestHttpServer good;
        good.route("/good.mp3", TestHttpServer::Response::text("", 200));
        QElapsedTimer clock;
        clock.start();
        pool.submit(before, RequestPool::Lane::Batch, (good.baseUrl() + "/good.mp3").toStdString(),
                    [](const CancelToken &) { return RequestReply { 200, "good" }; }, answers.deliver(),
                    RequestReply { 28, std::string() });
        for (int row = before + 1; row <= before + after; ++row)
            submitHung(row);
        QTRY_VERIFY_WITH_TIMEOUT(answers.count(before) == 1, 3000);
        qInfo() << "the good link answered after" << clock.elapsed() << "ms beside" << hanging.load() << "hung jobs";
        QCOMPARE(answers.text(before), std::string("good"));
        // Every waiting link's site is looked at, in turn, once; the hung jobs keep to the list's places.
        const int waiting = before + after - started;
        QTRY_COMPARE_WITH_TIMEOUT(looked->count(), waiting, 5000);
        QTest::qWait(500);
        QCOMPARE(hanging.load(), started);
        QVERIFY2(poolThreads() - threadsBefore <= RequestPool::kNetworkJobs, qPrintable(QString::number(poolThreads())));
        const QStringList outOfTurn = looked->outOfTurn(waiting, 150);
        QVERIFY2(outOfTurn.isEmpty(), qPrintable(outOfTurn.join("; ")));
        for (const auto &site : silent)
            QVERIFY(site->hitCount("/song.mp3") <= 1);
        QCOMPARE(troubled.hitCount("/song.mp3"), 0);
        QCOMPARE(good.hitCount("/good.mp3"), 1);
        pool.shutdown(std::chrono::milliseconds(1000));
    }

    // A silent site that answers another job is silent no longer: the jobs told they wait on it are told, once each,
    // that they do not, and a time-out they had before it answered does not tell them again.
    void requestPoolWithdrawsTheWaitOnceTheSiteAnswers()
    {
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        PoolNotices notices;
        std::atomic<int> hanging { 0 };
        // Stalled at once, the jobs are looked at for time-outs all the while.
        RequestPool pool(reporter, 3, std::chrono::minutes(2), std::chrono::milliseconds(100));
        const std::string site = "http://127.0.0.1:9/";
        // A link whose try failed: its row says it waits while it waits for the next.
        pool.submit(100, RequestPool::Lane::Interactive, site + "again",
                    [](const CancelToken &) { return RequestReply { 28, std::string() }; }, answers.deliver(),
                    RequestReply { 28, std::string() }, notices.notice());
        QTRY_COMPARE(answers.count(100), 1);
        for (const int id : { 1, 2 })
            pool.submit(id, RequestPool::Lane::Interactive, site + std::to_string(id), timesOutThenHangs(hanging),
                        answers.deliver(), RequestReply { 28, std::string() }, notices.notice());
        QTRY_COMPARE(notices.ids().size(), 2);
        pool.submit(3, RequestPool::Lane::Interactive, site + "3",
                    [](const CancelToken &) { return RequestReply { 200, "answered" }; }, answers.deliver(),
                    RequestReply { 28, std::string() }, notices.notice());
        QTRY_COMPARE(answers.count(3), 1);
        QTRY_COMPARE(notices.over().size(), 2);
        QVector<int> over = notices.over();
        std::sort(over.begin(), over.end());
        QCOMPARE(over, QVector<int>({ 1, 2 }));
        // Asked again after the site answered, the failed link's row is told at once that it no longer waits.
        pool.submit(5, RequestPool::Lane::Interactive, site + "again", hangsUntilCancelled(hanging), answers.deliver(),
                    RequestReply { 28, std::string() }, notices.notice());
        QTRY_COMPARE(notices.over().size(), 3);
        QCOMPARE(notices.over().last(), 5);
        // Each was told once, the answering job too as it started on the silent site; nobody is told after, while
        // other sites' work goes on.
        const auto told = [&notices] {
            QVector<int> ids = notices.ids();
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        pool.submit(4, RequestPool::Lane::Interactive, "http://127.0.0.2:9/other",
                    [](const CancelToken &) { return RequestReply { 200, "other" }; }, answers.deliver(),
                    RequestReply { 28, std::string() }, notices.notice());
        TRY_COMPARE_AND_HOLD(told(), QVector<int>({ 1, 2, 3 }), 1500);
        QCOMPARE(answers.count(4), 1);
        QCOMPARE(notices.over().size(), 3);
        pool.shutdown(std::chrono::milliseconds(1000));
    }

    // The check of whether a refusal was the proxy's asks the proxy, not the site: when the proxy lets the check time
    // out, the refusal stays the site's and the job reading the site is not marked as waiting on a silent site.
    void proxyCheckTimeOutIsNotTheSites()
    {
        TestHttpServer proxy;
        TestHttpServer::Response silent;
        silent.stall = true;
        proxy.routeOthers([silent](const TestHttpServer::Request &) { return silent; });
        const ProxySetting setting { "127.0.0.1:" + std::to_string(proxy.port()), std::string() };
        const std::shared_ptr<CancelToken> token = CancelToken::create();
        const int code = ProxyCheck::check(403, "http://127.0.0.1:9/members.html", setting, *token);
        QCOMPARE(proxy.hitCount("http://proxy-check.invalid/"), 1);
        QCOMPARE(code, 403);
        QVERIFY(!token->hasTimedOut());
    }

    // A link asked twice at once (a pasted link's formats, then its Download) is one read and takes one of its site's
    // places, so the site's next link is not kept back by it.
    void requestPoolCountsALinkAskedTwiceOnce()
    {
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        std::atomic<int> hanging { 0 };
        RequestPool pool(reporter, 2, std::chrono::minutes(2));
        const std::string site = "http://127.0.0.1:9/";
        for (const int id : { 1, 2 })
            pool.submit(id, RequestPool::Lane::Interactive, site + "song", hangsUntilCancelled(hanging),
                        answers.deliver(), RequestReply { 28, std::string() });
        QTRY_COMPARE(hanging.load(), 2);
        pool.submit(3, RequestPool::Lane::Interactive, site + "other", hangsUntilCancelled(hanging), answers.deliver(),
                    RequestReply { 28, std::string() });
        QTRY_COMPARE(hanging.load(), 3);
        pool.shutdown(std::chrono::milliseconds(1000));
    }

    // Jobs that wait on a site whose request timed out are told so while they wait: the running ones and those its
    // share keeps back, once each; a job kept back only by other sites' work waits for its turn and is not told, nor
    // is a job of a site that answers slowly without a time-out.
    void requestPoolTellsTheJobsThatWaitOnASilentSite()
    {
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        PoolNotices notices;
        // Before the pool: its jobs use them until the pool has ended them, also when a check fails.
        std::atomic<int> hanging { 0 };
        std::atomic<int> busy { 0 };
        // All asked as one, so that only other sites' work keeps a fresh link back.
        RequestPool pool(reporter, 2, std::chrono::minutes(2), RequestPool::kStallMark, std::chrono::minutes(10));
        const std::string silent = "http://127.0.0.1:9/";
        const RequestReply timedOut { 28, std::string() };
        const auto submit = [&](int id, const std::string &link, RequestPool::Job job) {
            pool.submit(id, RequestPool::Lane::Interactive, link, std::move(job), answers.deliver(), timedOut,
                        notices.notice());
        };
        // A link that timed out a moment ago is asked again behind fresh work, and only while its site has room.
        submit(100, silent + "again", [](const CancelToken &) { return RequestReply { 28, std::string() }; });
        QTRY_COMPARE(answers.count(100), 1);
        submit(1, silent + "1", timesOutThenHangs(hanging));
        submit(2, silent + "2", timesOutThenHangs(hanging));
        QTRY_COMPARE(hanging.load(), 2);
        QTRY_COMPARE(notices.ids().size(), 2);
        // The site's two places are taken by its stalled jobs: a third waits on the site.
        submit(3, silent + "3", timesOutThenHangs(hanging));
        QTRY_COMPARE(notices.ids().size(), 3);
        QCOMPARE(notices.ids().last(), 3);

        submit(10, "http://127.0.0.2:9/busy", hangsUntilCancelled(busy));
        submit(11, "http://127.0.0.3:9/busy", hangsUntilCancelled(busy));
        QTRY_COMPARE(busy.load(), 2);
        // With one of its jobs gone the site has room again; what keeps a fresh link back now is the other sites'
        // work. The link asked again is still kept back by its site, and told.
        pool.cancel(2);
        submit(4, silent + "4", timesOutThenHangs(hanging));
        submit(5, silent + "again", timesOutThenHangs(hanging));
        QTRY_COMPARE(notices.ids().size(), 4);
        QCOMPARE(notices.ids().last(), 5);
        QCOMPARE(hanging.load(), 2);
        QVector<int> told = notices.ids();
        std::sort(told.begin(), told.end());
        QCOMPARE(told, QVector<int>({ 1, 2, 3, 5 }));
        pool.shutdown(std::chrono::milliseconds(1000));
    }

    // A link its site turned away a moment ago is told as in trouble, with that answer, while an ask of it would come
    // before the site's turn, so a person's check of it asks no sooner than the site's rows do; at the turn it may be
    // asked, and so may another link of the site, a link the proxy failed (its settings mend that) and one the site
    // answered in earnest.
    void aLinkTurnedAwayIsInTroubleUntilItsTurn_data()
    {
        QTest::addColumn<int>("failure"); // the ask's answer
        QTest::addColumn<bool>("sameLink");
        QTest::addColumn<int>("laterMs"); // looked at this long after the answer
        QTest::addColumn<int>("told");
        QTest::newRow("429, at once") << 429 << true << 0 << 429;
        QTest::newRow("503, at once") << 503 << true << 0 << 503;
        QTest::newRow("silence, at once") << 28 << true << 0 << 28;
        QTest::newRow("reset, at once") << 56 << true << 0 << 56;
        QTest::newRow("refused, at once") << 7 << true << 0 << 7;
        QTest::newRow("429, half a turn later") << 429 << true << 500 << 429;
        QTest::newRow("429, at the turn") << 429 << true << 1200 << 0;
        QTest::newRow("429, another link of the site") << 429 << false << 0 << 0;
        QTest::newRow("the proxy's failure") << 1007 << true << 0 << 0;
        QTest::newRow("404, no trouble") << 404 << true << 0 << 0;
    }

    void aLinkTurnedAwayIsInTroubleUntilItsTurn()
    {
        QFETCH(int, failure);
        QFETCH(bool, sameLink);
        QFETCH(int, laterMs);
        QFETCH(int, told);
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        SiteTurns turns;
        RequestPool pool(reporter, 3, std::chrono::minutes(2), RequestPool::kStallMark, RequestPool::kAskGap, &turns);
        const std::string site = "http://127.0.0.1:9/";
        pool.submit(
            1, RequestPool::Lane::Interactive, site + "song",
            [failure](const CancelToken &) {
                return RequestReply { failure, std::string() };
            },
            answers.deliver(), RequestReply { 28, std::string() });
        QTRY_COMPARE(answers.count(1), 1);
        QTest::qWait(laterMs);
        QCOMPARE(pool.failureBeforeTurn(site + (sameLink ? "song" : "other")), told);
    }

    // Links whose last try failed are kept to be asked again behind fresh work, but only the latest few: a run that
    // meets thousands of failing links (rows removed since) keeps a bounded list.
    void requestPoolKeepsFewFailedLinks_data()
    {
        QTest::addColumn<int>("links");
        QTest::newRow("one") << 1;
        QTest::newRow("200") << 200;
        QTest::newRow("as many as kept") << int(RequestPool::kFailuresKept);
        QTest::newRow("one more than kept") << int(RequestPool::kFailuresKept) + 1;
        QTest::newRow("four times as many") << 4 * int(RequestPool::kFailuresKept);
    }

    void requestPoolKeepsFewFailedLinks()
    {
        QFETCH(int, links);
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        std::atomic<int> answered { 0 };
        RequestPool pool(reporter, 3, std::chrono::minutes(2));
        for (int id = 1; id <= links; ++id) {
            const std::string link = "http://127.0.0.1:" + std::to_string(1000 + id % 40) + "/" + std::to_string(id);
            pool.submit(id, RequestPool::Lane::Batch, link,
                        [&answered](const CancelToken &) {
                            ++answered;
                            return RequestReply { 429, std::string() };
                        },
                        answers.deliver(), RequestReply { 28, std::string() });
        }
        QTRY_COMPARE_WITH_TIMEOUT(answered.load(), links, 60000);
        QTRY_COMPARE(pool.failuresKept(), std::min<std::size_t>(links, RequestPool::kFailuresKept));
        pool.shutdown(std::chrono::milliseconds(1000));
    }

    // A page whose reading outlasts the bound is answered once, in the words of a slow site (not a lost connection,
    // which would be asked again), and gives its worker back; asked again, the link goes behind fresh work.
    void requestPoolBoundAnswersASlowPageOnce()
    {
        Callbacks callbacks;
        Reporter reporter(callbacks);
        PoolAnswers answers;
        RequestPool pool(reporter, 1, std::chrono::milliseconds(300));
        std::atomic<int> hanging { 0 };
        const std::string slow = "http://127.0.0.1:9/slow.html";
        pool.submit(1, RequestPool::Lane::Interactive, slow, hangsUntilCancelled(hanging), answers.deliver(),
                    ParseService::tooSlowPage(slow + "&PellmarkSearch=1"));
        TRY_COMPARE_AND_HOLD(answers.count(1), 1, 500);
        const nlohmann::json reply = nlohmann::json::parse(answers.text(1));
        QCOMPARE(reply["code"]["error"].get<std::string>(), std::string("3013"));
        QCOMPARE(reply["code"]["source_url"].get<std::string>(), slow);
        DownloadChoice choice;
        choice.url = slow;
        choice.fileId = "41";
        const nlohmann::json download = nlohmann::json::parse(ParseService::tooSlowDownload(choice).text);
        QCOMPARE(download["param"].get<std::string>(), std::string("41"));
        QCOMPARE(download["downloadInfo"]["code"]["error"].get<std::string>(), std::string("3013"));

        // One worker, held by a fresh job: the slow link asked again waits behind the fresh link asked after it.
        std::atomic<bool> release { false };
        std::atomic<bool> busy { false };
        std::vector<int> started;
        QMutex startedMutex;
        const auto recordStart = [&](int id, const char *text) {
            return [&, id, text](const CancelToken &) {
                QMutexLocker lock(&startedMutex);
                started.push_back(id);
                return RequestReply { 200, text };
            };
        };
        pool.submit(2, RequestPool::Lane::Interactive, "http://127.0.0.3/busy.html",
                    [&](const CancelToken &token) {
                        busy = true;
                        while (!release && !token.isCancelled())
                            std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        return RequestReply { 200, "busy" };
                    },
                    answers.deliver(), RequestReply { 28, std::string() });
        QTRY_VERIFY(busy);
        pool.submit(3, RequestPool::Lane::Interactive, slow, recordStart(3, "slow"), answers.deliver(),
                    RequestReply { 28, std::string() });
        pool.submit(4, RequestPool::Lane::Batch, "http://127.0.0.3/fresh.html", recordStart(4, "fresh"),
                    answers.deliver(), RequestReply { 28, std::string() });
        release = true;
        QTRY_VERIFY(answers.count(3) == 1 && answers.count(4) == 1);
        QMutexLocker lock(&startedMutex);
        QCOMPARE(started, std::vector<int>({ 4, 3 }));
    }

    // Overlapping reads of one link are one read: who asks meanwhile takes its result; a cancelled asker leaves, and
    // a cancelled read leaves the link to the next asker.
    void overlappingReadsOfALinkShareOne()
    {
        std::atomic<int> reads { 0 };
        std::atomic<bool> release { false };
        const auto slowRead = [&] {
            ++reads;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ExtractResult result;
            result.status = ExtractResult::Status::Ok;
            result.info = { { "title", "shared" } };
            return result;
        };
        const auto token = CancelToken::create();
        const auto quitter = CancelToken::create();
        ExtractResult first, second, quit;
        std::thread leader([&] { first = SharedReads::share("link", *token, slowRead); });
        QTRY_COMPARE(reads.load(), 1);
        std::thread follower([&] { second = SharedReads::share("link", *token, slowRead); });
        // The read ends only once the follower waits on it.
        QTRY_COMPARE(SharedReads::waitingOn("link"), 1);
        std::thread leaving([&] { quit = SharedReads::share("link", *quitter, slowRead); });
        QTRY_COMPARE(SharedReads::waitingOn("link"), 2);
        quitter->cancel();
        leaving.join();
        QCOMPARE(SharedReads::waitingOn("link"), 1);
        QCOMPARE(int(quit.status), int(ExtractResult::Status::Cancelled));
        release = true;
        leader.join();
        follower.join();
        QCOMPARE(reads.load(), 1);
        QCOMPARE(second.info["title"].get<std::string>(), std::string("shared"));

        const auto cancelledRead = [&] {
            ++reads;
            ExtractResult result;
            result.status = ExtractResult::Status::Cancelled;
            return result;
        };
        QCOMPARE(int(SharedReads::share("other", *token, cancelledRead).status),
                 int(ExtractResult::Status::Cancelled));
        release = true;
        QCOMPARE(SharedReads::share("other", *token, slowRead).info["title"].get<std::string>(), std::string("shared"));
        QCOMPARE(reads.load(), 3);
    }

    // A retry reads afresh: neither a kept answer nor a read under way answers it. What it reads is kept for the
    // first asks after it; when it fails, the answer it found stale is not kept either.
    void aFreshReadAsksTheSiteAgain()
    {
        std::atomic<int> reads { 0 };
        std::atomic<int> held { 0 }; // the read of this number waits until it is let go
        std::atomic<bool> fails { false };
        const auto read = [&] {
            const int n = ++reads;
            while (held == n)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ExtractResult result;
            if (!fails) {
                result.status = ExtractResult::Status::Ok;
                result.info = { { "read", n } };
            }
            return result;
        };
        const auto token = CancelToken::create();
        const auto ask = [&](const char *key, bool retry) {
            const SharedReads::Fresh fresh(retry);
            const ExtractResult result = SharedReads::share(key, *token, read);
            return result.status == ExtractResult::Status::Ok ? result.info["read"].get<int>() : 0;
        };
        QCOMPARE(ask("fresh/kept", false), 1);
        QCOMPARE(ask("fresh/kept", false), 1);
        QCOMPARE(ask("fresh/kept", true), 2);
        QCOMPARE(ask("fresh/kept", false), 2);

        fails = true;
        QCOMPARE(ask("fresh/kept", true), 0);
        fails = false;
        QCOMPARE(ask("fresh/kept", false), 4);

        // A retry while a first read runs reads beside it; that read, begun before the retry and landing after it,
        // answers its own asker but does not replace the retry's answer for the asks that follow.
        held = 5;
        int first = 0;
        std::thread leader([&] { first = ask("fresh/running", false); });
        QTRY_COMPARE(reads.load(), 5);
        QCOMPARE(ask("fresh/running", true), 6);
        held = 0;
        leader.join();
        QCOMPARE(first, 5);
        QCOMPARE(ask("fresh/running", false), 6);
    }

    // The name a bare manifest link takes where its title is only the manifest's file name.
    void manifestTitles_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("HLS master") << "https://cdn.example/shows/news/master.m3u8?token=1" << "master" << "news";
        QTest::newRow("untitled") << "https://cdn.example/shows/news/master.m3u8" << "" << "news";
        QTest::newRow("DASH, upper case")
            << "https://cdn.example/a/Late%20Show//Manifest.MPD" << "Manifest" << "Late Show";
        QTest::newRow("at the root: the host") << "https://cdn.example:8080/master.m3u8" << "master" << "cdn.example";
        QTest::newRow("a real title stays") << "https://cdn.example/shows/news/master.m3u8" << "Evening News" << "";
        QTest::newRow("not a manifest") << "https://cdn.example/shows/news/master.mp4" << "master" << "";
    }

    void manifestTitles()
    {
        QFETCH(QString, link);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(UrlRules::manifestTitle(link.toStdString(), title.toStdString())), name);
    }
};

QTEST_GUILESS_MAIN(TestEngineInternals)
#include "tst_engineinternals.moc"
