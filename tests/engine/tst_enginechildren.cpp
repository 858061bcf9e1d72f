// Children of the engine end with the program: after a kill -9 no yt-dlp worker or ffmpeg is left behind, and a
// child whose starting thread has ended keeps running while the program lives and still dies with it. A parse
// worker stays within its memory bound, even on a page built to take gigabytes.
// The test process adopts the orphans (child subreaper), so it can see and reap what a killed program leaves.

#include "engineevents.h"
#include "enginelibrary.h"
#include "patience.h"
#include "platform/childspawner.h"
#include "requestpool.h"
#include "testhome.h"
#include "testhttpserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const char kThreadChildSwitch[] = "--child-from-ended-thread";
const char kBusyEngineSwitch[] = "--busy-engine";
constexpr int kDeathBoundMs = 2000;
// Besides its network jobs, the engine runs a few threads of its own: reports, the pool's watchdog and suggestions,
// the transfer loop, yt-dlp's updater.
constexpr int kEngineThreadsAtMost = RequestPool::kNetworkJobs + 8;

// Child mode: starts a long sleep from a thread that then ends, reports its pid, and waits to be killed.
int runThreadChild()
{
    pid_t sleeper = -1;
    std::thread([&sleeper] { sleeper = ChildSpawner::spawn({ "sleep", "300" }, {}); }).join();
    std::printf("child %d\n", int(sleeper));
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// Child mode: keeps a yt-dlp worker busy on a page and ffmpeg busy on a DASH manifest that never answer.
int runBusyEngine(const QString &pageUrl, const QString &manifestUrl, const QString &folder)
{
    qputenv("GRABHIVE_TEST_LOOPBACK", "1");
    EngineLibrary engine;
    if (!engine.isLoaded())
        return 3;
    engine.checkUpdateYoutbueDl((folder + QStringLiteral("/data/\"x")).toLocal8Bit().constData());
    engine.parseUtubedlUrl(pageUrl.toUtf8().constData(), "");
    engine.download(manifestUrl, folder + QStringLiteral("/clip.mp4"), false, 10, 720);
    std::printf("busy\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// The parent pid and the name of a process, from /proc; false when it is gone.
bool readStat(pid_t pid, pid_t *parent, QByteArray *name, char *state)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.readAll();
    const int open = stat.indexOf('(');
    const int close = stat.lastIndexOf(')');
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (open < 0 || close < 0 || fields.size() < 2)
        return false;
    *name = stat.mid(open + 1, close - open - 1);
    *state = fields.at(0).at(0);
    *parent = pid_t(fields.at(1).toInt());
    return true;
}

// Every living process below `root`, with its name.
QHash<pid_t, QByteArray> descendants(pid_t root)
{
    QHash<pid_t, pid_t> parents;
    QHash<pid_t, QByteArray> names;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        pid_t parent = 0;
        QByteArray name;
        char state = 0;
        if (number && readStat(pid, &parent, &name, &state) && state != 'Z') {
            parents.insert(pid, parent);
            names.insert(pid, name);
        }
    }
    QHash<pid_t, QByteArray> found;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        for (pid_t up = it.value(); up > 1; up = parents.value(up, 0)) {
            if (up == root) {
                found.insert(it.key(), names.value(it.key()));
                break;
            }
        }
    }
    return found;
}

// Gone, or a zombie: reaped here once this process adopted it.
bool ended(pid_t pid)
{
    if (::waitpid(pid, nullptr, WNOHANG) == pid)
        return true;
    pid_t parent = 0;
    QByteArray name;
    char state = 0;
    return !readStat(pid, &parent, &name, &state) || state == 'Z';
}

QList<pid_t> survivorsAfter(const QList<pid_t> &pids, int boundMs)
{
    QList<pid_t> left = pids;
    [[maybe_unused]] const bool allEnded = QTest::qWaitFor(
        [&left] {
            left.erase(std::remove_if(left.begin(), left.end(), ended), left.end());
            return left.isEmpty();
        },
        boundMs);
    return left;
}

void killAll(const QList<pid_t> &pids)
{
    for (const pid_t pid : pids) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// Resident kilobytes of a process; 0 when it is gone.
qint64 residentKb(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Loopback hosts that never finish a page, each on a port of its own: the even ones send a page's head and then one
// byte every few seconds, the odd ones take the request and send nothing. One thread serves them all.
class HungHosts final
{
public:
    HungHosts(int count, std::chrono::milliseconds dripEvery)
        : m_dripEvery(dripEvery)
    {
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(fd, 16) != 0
                || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
                if (fd >= 0)
                    ::close(fd);
                continue;
            }
            m_ports.push_back(ntohs(address.sin_port));
            m_listeners.push_back(fd);
        }
        m_thread = std::thread([this] { serve(); });
    }

    ~HungHosts()
    {
        m_stop = true;
        m_thread.join();
        for (const int fd : m_listeners)
            ::close(fd);
    }

    HungHosts(const HungHosts &) = delete;
    HungHosts &operator=(const HungHosts &) = delete;

    int count() const { return int(m_ports.size()); }
    QString url(int index) const
    {
        return QStringLiteral("http://127.0.0.1:%1/entry.html").arg(m_ports.at(size_t(index)));
    }
    // Connections the hosts took so far.
    int connections() const { return m_connections; }

private:
    struct Client
    {
        int fd = -1;
        bool drips = false;
        bool answered = false; // a page's head went out: its body drips
        QByteArray request;
    };

    void serve()
    {
        std::vector<Client> clients;
        auto nextDrip = std::chrono::steady_clock::now() + m_dripEvery;
        while (!m_stop) {
            std::vector<pollfd> polled;
            for (const int fd : m_listeners)
                polled.push_back(pollfd { fd, POLLIN, 0 });
            for (const Client &client : clients)
                polled.push_back(pollfd { client.fd, POLLIN, 0 });
            ::poll(polled.data(), polled.size(), 100);
            for (size_t i = 0; i < m_listeners.size(); ++i) {
                if (!(polled[i].revents & POLLIN))
                    continue;
                const int fd = ::accept4(m_listeners[i], nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0)
                    continue;
                ++m_connections;
                clients.push_back(Client { fd, i % 2 == 0, false, QByteArray() });
            }
            for (size_t i = 0; i < clients.size(); ++i) {
                if (polled.size() > m_listeners.size() + i
                    && (polled[m_listeners.size() + i].revents & (POLLIN | POLLHUP)))
                    readFrom(clients[i]);
            }
            if (std::chrono::steady_clock::now() >= nextDrip) {
                nextDrip += m_dripEvery;
                for (Client &client : clients) {
                    if (client.answered && client.fd >= 0 && ::send(client.fd, "x", 1, MSG_NOSIGNAL) != 1) {
                        ::close(client.fd);
                        client.fd = -1;
                    }
                }
            }
            clients.erase(std::remove_if(clients.begin(), clients.end(), [](const Client &c) { return c.fd < 0; }),
                          clients.end());
        }
        for (const Client &client : clients)
            ::close(client.fd);
    }

    void readFrom(Client &client)
    {
        char buffer[4096];
        const ssize_t got = ::recv(client.fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            ::close(client.fd);
            client.fd = -1;
            return;
        }
        client.request.append(buffer, int(got));
        if (!client.drips || client.answered || !client.request.contains("\r\n\r\n"))
            return;
        static const char head[] = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n"
                                   "<html><head><title>Entry</title></head><body>";
        client.answered = ::send(client.fd, head, sizeof head - 1, MSG_NOSIGNAL) > 0;
    }

    const std::chrono::milliseconds m_dripEvery;
    std::vector<quint16> m_ports;
    std::vector<int> m_listeners;
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_connections { 0 };
    std::thread m_thread;
};

// Threads of this process.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// 4.7 MB on the wire, 1 GiB once inflated.
QByteArray gzipBomb()
{
    QProcess gzip;
    gzip.start(QStringLiteral("sh"),
               { QStringLiteral("-c"), QStringLiteral("head -c 1073741824 /dev/zero | gzip -c") });
    return gzip.waitForFinished(60000) ? gzip.readAllStandardOutput() : QByteArray();
}

} // namespace

class TestEngineChildren : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0); }

    void childOfEndedThreadLivesAndDiesWithTheProgram()
    {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kThreadChildSwitch) });
        QVERIFY(program.waitForReadyRead(10000));
        const QList<QByteArray> words = program.readLine().trimmed().split(' ');
        QCOMPARE(words.value(0), QByteArray("child"));
        const pid_t sleeper = pid_t(words.value(1).toInt());
        QVERIFY(sleeper > 0);

        // Its starting thread ended before the pid was printed.
        QTest::qWait(500);
        QVERIFY2(!ended(sleeper), "the child died with the thread that started it");
        QVERIFY(descendants(pid_t(program.processId())).contains(sleeper));

        ::kill(pid_t(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished(5000));
        const QList<pid_t> left = survivorsAfter({ sleeper }, kDeathBoundMs);
        killAll(left);
        QVERIFY2(left.isEmpty(), "the child outlived the killed program");
    }

    void killedProgramLeavesNoWorkerBehind()
    {
        TestHome home;
        TestHttpServer server;
        QVERIFY(server.isListening());
        TestHttpServer::Response stall;
        stall.stall = true;
        server.route("/page.html", stall);
        // A real manifest whose segments never come: ffmpeg reads it and then waits.
        QTemporaryDir media;
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   { "-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-t", "2",
                                     "-c:v", "libx264", "-f", "dash", "-seg_duration", "1",
                                     media.filePath(QStringLiteral("clip.mpd")) }),
                 0);
        for (const QFileInfo &file : QDir(media.path()).entryInfoList(QDir::Files)) {
            QFile bytes(file.filePath());
            QVERIFY(bytes.open(QIODevice::ReadOnly));
            server.route("/" + file.fileName().toUtf8(),
                         file.suffix() == QLatin1String("mpd") ? TestHttpServer::Response::text(bytes.readAll())
                                                               : stall);
        }

        QProcess program;
        program.setProcessEnvironment(home.environment());
        program.start(QCoreApplication::applicationFilePath(),
                      { QString::fromLatin1(kBusyEngineSwitch), server.url(QStringLiteral("/page.html")).toString(),
                        server.url(QStringLiteral("/clip.mpd")).toString(), home.path() });
        QVERIFY(program.waitForStarted());
        const pid_t programPid = pid_t(program.processId());
        QHash<pid_t, QByteArray> children;
        const bool busy = QTest::qWaitFor(
            [&] {
                children = descendants(programPid);
                const QList<QByteArray> names = children.values();
                const auto running = [&names](const char *prefix) {
                    return std::any_of(names.begin(), names.end(),
                                       [prefix](const QByteArray &name) { return name.startsWith(prefix); });
                };
                // ffprobe, then ffmpeg, reads the manifest.
                return server.hitCount("/page.html") > 0 && running("ff") && running("python");
            },
            60000);
        QByteArrayList seen = children.values();
        seen << "page hits" << QByteArray::number(server.hitCount("/page.html"));
        QVERIFY2(busy, seen.join(' ').constData());

        ::kill(programPid, SIGKILL);
        QVERIFY(program.waitForFinished(5000));
        const QList<pid_t> left = survivorsAfter(children.keys(), kDeathBoundMs);
        QStringList names;
        for (const pid_t pid : left)
            names << QString::fromUtf8(children.value(pid));
        killAll(left);
        QVERIFY2(left.isEmpty(), qPrintable(names.join(QLatin1Char(' '))));
    }

    void hostilePageFailsWithinTheWorkerBound()
    {
        constexpr qint64 kBoundMiB = 256;
        qputenv("GRABHIVE_PARSE_MEMORY_MB", QByteArray::number(kBoundMiB));
        qputenv("GRABHIVE_TEST_LOOPBACK", "1");
        TestHome home;
        TestHttpServer server;
        const QByteArray bomb = gzipBomb();
        QVERIFY(bomb.size() > 1000 && bomb.size() < 8 * 1024 * 1024);
        server.route("/bomb.html",
                     TestHttpServer::Response::text(bomb)
                         .withHeader("Content-Type", "text/html")
                         .withHeader("Content-Encoding", "gzip"));
        EngineLibrary engine;
        QVERIFY2(engine.isLoaded(), qPrintable(engine.errorString()));
        engine.checkUpdateYoutbueDl((home.path() + QStringLiteral("/data/\"x")).toLocal8Bit().constData());

        QElapsedTimer clock;
        clock.start();
        const int id
            = engine.parseUtubedlUrl(server.url(QStringLiteral("/bomb.html")).toString().toUtf8().constData(), "");
        qint64 peakKb = 0;
        QSet<pid_t> workers;
        EngineEvent reply;
        const bool answered = EngineEvents::instance().waitFor(
            [&](const QList<EngineEvent> &events) {
                const QHash<pid_t, QByteArray> children = descendants(::getpid());
                for (auto child = children.cbegin(); child != children.cend(); ++child) {
                    if (child.value().startsWith("python") || child.value().startsWith("yt-dlp")) {
                        workers.insert(child.key());
                        peakKb = std::max(peakKb, residentKb(child.key()));
                    }
                }
                for (const EngineEvent &event : events) {
                    if (event.id == id && event.kind == EngineEvent::ParseReply)
                        reply = event;
                }
                return reply.id == id;
            },
            kPatienceMs);
        const qint64 elapsed = clock.elapsed();
        qunsetenv("GRABHIVE_PARSE_MEMORY_MB");
        QVERIFY(answered);
        QCOMPARE(reply.code, 200);
        const QJsonObject code = QJsonDocument::fromJson(reply.text).object().value("code").toObject();
        QCOMPARE(code.value("error").toString(), QStringLiteral("3008"));
        QVERIFY(!workers.isEmpty());
        QVERIFY2(peakKb < 2 * kBoundMiB * 1024, qPrintable(QStringLiteral("%1 kB").arg(peakKb)));
        qInfo("answered in %lld ms, worker peak %lld kB", elapsed, peakKb);
        // The worker that met the page ends; the next parse gets a fresh one.
        QVERIFY(QTest::qWaitFor([&workers] { return std::all_of(workers.begin(), workers.end(), ended); }, 5000));
    }

    // Two hundred format lists, each of a host that drips its page or sends nothing: the engine keeps one ceiling on
    // the jobs it runs, their threads and their yt-dlp workers, so its children's memory stays flat, and a format list
    // and a search asked beside them are still answered within seconds.
    void hungHostsKeepTheEngineUnderOneCeiling()
    {
        qputenv("GRABHIVE_TEST_LOOPBACK", "1");
        TestHome home;
        HungHosts hosts(200, std::chrono::seconds(3));
        QCOMPARE(hosts.count(), 200);
        TestHttpServer server;
        QVERIFY(server.isListening());
        server.route("/clip.html",
                     TestHttpServer::Response::text("<html><head><title>Clip</title></head><body>"
                                                    "<video src=\"/clip.mp4\"></video></body></html>")
                         .withHeader("Content-Type", "text/html"));
        server.route("/clip.mp4",
                     TestHttpServer::Response::text(QByteArray(4096, 'v')).withHeader("Content-Type", "video/mp4"));
        const QJsonObject found {
            { "response",
              QJsonObject { { "numFound", 1 },
                            { "docs",
                              QJsonArray { QJsonObject {
                                  { "identifier", "tone" }, { "title", "Tone" }, { "mediatype", "audio" } } } } } }
        };
        server.route("/advancedsearch.php", TestHttpServer::Response::json(QJsonDocument(found).toJson()));
        qputenv("GRABHIVE_TEST_API_BASE", server.baseUrl().toUtf8());
        const auto unset = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_API_BASE"); });
        // Each engine copy counts its ids from the start: replies of earlier tests' engines are no answers here.
        EngineEvents::instance().clear();
        const int threadsBefore = threadCount();
        EngineLibrary engine;
        QVERIFY2(engine.isLoaded(), qPrintable(engine.errorString()));
        engine.checkUpdateYoutbueDl((home.path() + QStringLiteral("/data/\"x")).toLocal8Bit().constData());

        struct Peak
        {
            int threads = 0;
            int workers = 0;
            qint64 workersKb = 0;
        } peak;
        // A look at every process is not free: a few a second do.
        QElapsedTimer sinceSample;
        const auto sample = [&] {
            if (sinceSample.isValid() && sinceSample.elapsed() < 200)
                return;
            sinceSample.start();
            peak.threads = std::max(peak.threads, threadCount() - threadsBefore);
            int workers = 0;
            qint64 workersKb = 0;
            const QHash<pid_t, QByteArray> children = descendants(::getpid());
            for (auto child = children.cbegin(); child != children.cend(); ++child) {
                if (child.value().startsWith("python") || child.value().startsWith("yt-dlp")) {
                    ++workers;
                    workersKb += residentKb(child.key());
                }
            }
            peak.workers = std::max(peak.workers, workers);
            peak.workersKb = std::max(peak.workersKb, workersKb);
        };
        // Samples until `done` or for `ms`, whichever comes first.
        const auto watch = [&](const std::function<bool()> &done, int ms) {
            return QTest::qWaitFor(
                [&] {
                    sample();
                    return done();
                },
                ms);
        };

        const auto replyOf = [](int id, EngineEvent::Kind kind) {
            const QList<EngineEvent> replies = EngineEvents::instance().of(id, kind);
            return replies.isEmpty() ? EngineEvent() : replies.first();
        };
        // What a format list costs on this machine now, a yt-dlp worker's start included, as the one asked beside the
        // hung hosts will need one: on a loaded machine that alone takes seconds.
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        const int first = engine.parseUtubedlUrl(
            server.url(QStringLiteral("/clip.html?first")).toString().toUtf8().constData(), "");
        QVERIFY(watch([&] { return replyOf(first, EngineEvent::ParseReply).id == first; }, kPatienceMs));
        const qint64 firstMs = sinceFirst.elapsed();

        QElapsedTimer clock;
        clock.start();
        QList<int> hung;
        for (int i = 0; i < hosts.count(); ++i)
            hung << engine.parseUtubedlUrl(hosts.url(i).toUtf8().constData(), "");
        const auto cancelHung = qScopeGuard([&] {
            for (const int id : qAsConst(hung))
                engine.cancelDownoad(id);
        });
        // The list's reads start and stall, one stall mark after another.
        watch([] { return false; }, 20000);
        qInfo("%d connections to the hung hosts after %lld ms", hosts.connections(), clock.elapsed());

        QElapsedTimer sinceAsked;
        sinceAsked.start();
        const int formats
            = engine.parseUtubedlUrl(server.url(QStringLiteral("/clip.html")).toString().toUtf8().constData(), "");
        const int search = engine.search("https://archive.org/search.php?query=tone", "");
        qint64 formatsAt = -1;
        qint64 searchAt = -1;
        const bool prompt = watch(
            [&] {
                if (formatsAt < 0 && replyOf(formats, EngineEvent::ParseReply).id == formats)
                    formatsAt = sinceAsked.elapsed();
                if (searchAt < 0 && replyOf(search, EngineEvent::SearchReply).id == search)
                    searchAt = sinceAsked.elapsed();
                return formatsAt >= 0 && searchAt >= 0;
            },
            int(kPromptAnswerMs + firstMs));
        qInfo("the format list was answered %lld ms after it was asked (on an idle engine %lld ms), the search %lld ms "
              "(-1: not yet)",
              formatsAt, firstMs, searchAt);
        QVERIFY2(prompt, qPrintable(QStringLiteral("not answered within %1 ms").arg(kPromptAnswerMs + firstMs)));
        for (const int id : { first, formats }) {
            const EngineEvent formatReply = replyOf(id, EngineEvent::ParseReply);
            QCOMPARE(formatReply.code, 200);
            const QJsonObject data = QJsonDocument::fromJson(formatReply.text).object().value("data").toObject();
            QVERIFY2(!data.value("videos").toArray().isEmpty(), formatReply.text.constData());
        }
        const EngineEvent searchReply = replyOf(search, EngineEvent::SearchReply);
        QCOMPARE(searchReply.code, 200);
        const QJsonArray items
            = QJsonDocument::fromJson(searchReply.text).object().value("data").toObject().value("items").toArray();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).toObject().value("url").toString(), QStringLiteral("https://archive.org/details/tone"));

        // Stall marks later, the ceiling still holds: however long the hosts hang, nothing more starts.
        watch([] { return false; }, qMax(0, 35000 - int(clock.elapsed())));
        qInfo("peak beside %d hung hosts: %d engine threads, %d yt-dlp workers holding %lld kB", hosts.count(),
              peak.threads, peak.workers, peak.workersKb);
        QVERIFY2(peak.workers <= RequestPool::kNetworkJobs, qPrintable(QString::number(peak.workers)));
        QVERIFY2(peak.workersKb < 800 * 1024, qPrintable(QStringLiteral("%1 kB").arg(peak.workersKb)));
        QVERIFY2(peak.threads <= kEngineThreadsAtMost, qPrintable(QString::number(peak.threads)));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kThreadChildSwitch) == 0)
        return runThreadChild();
    if (argc > 4 && qstrcmp(argv[1], kBusyEngineSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runBusyEngine(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                             QString::fromLocal8Bit(argv[4]));
    }
    QCoreApplication app(argc, argv);
    TestEngineChildren test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enginechildren.moc"
