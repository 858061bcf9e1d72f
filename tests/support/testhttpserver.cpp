/*
 * Runs a small HTTP server on its own thread and a loopback port, so that a test can script
 * answers and faults and then ask what clients did. An accepted socket gets a Connection, which
 * reads one request, asks the route's handler for a Response and pumps the body out under that
 * response's limits and the shared link's. Connections work on the server thread and meet the
 * test's thread in Shared, under its mutex. Calls that touch sockets or the listener run on the
 * server thread through blocking calls, so their effect is in place when they return.
 */
#include "testhttpserver.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLocale>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <sys/socket.h>

// What the connections and the public methods both use; the mutex guards it. The per-path tables
// are keyed by the request path without its query, so "/a?x=1" and "/a" count together.
struct TestHttpServer::Shared
{
    QMutex mutex;
    QHash<QByteArray, Handler> routes;
    // Answers paths without a route; while it is empty they get a 404.
    Handler others;
    QHash<QByteArray, QList<Request>> log;
    QHash<QByteArray, int> active;
    QHash<QByteArray, int> maxActive;
    // Requests left unanswered on purpose, until their connection ends.
    QHash<QByteArray, int> held;
    QHash<QByteArray, int> open; // connections whose request came in, until the client closes them
    // Bytes the sockets wrote, response heads included.
    QHash<QByteArray, qint64> sent;
    QHash<QByteArray, int> connectionLimit;
    QHash<QByteArray, int> serving; // answers within the limit not yet sent whole
    QHash<QByteArray, int> sendingBodies; // successful answers' bodies on their way
    QHash<QByteArray, qint64> idleSince; // ms on the clock; absent before the first body
    QHash<QByteArray, qint64> longestIdle;
    QElapsedTimer clock;
    // Set once by openGates() and not cleared again, so later connections pass without waiting.
    bool gatesOpen = false;
    // Weak pointers, because a client may hang up and its connection be deleted before the gates
    // open.
    QList<QPointer<QObject>> gated; // connections whose last bytes wait for the gates
    bool cutOff = false;
    QList<QPointer<QObject>> silenced; // connections that stopped sending while cut off
    // Bytes per second for all bodies together; 0 or less means no limit.
    qint64 linkRate = 0;
    int streaming = 0; // bodies on their way, sharing the link
};

namespace {

constexpr qint64 kChunk = 64 * 1024;
// pump() stops writing once this much waits in the socket, so a huge generated body is not built
// up in memory. It also caps the saved-up allowances, which bounds the burst after a pause.
constexpr qint64 kMaxPending = 256 * 1024;
constexpr int kTickMs = 20;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Fills the request from the text before the blank line; false when the first line has fewer than
// two words. "GET /a?x=1 HTTP/1.1" gives the target "/a?x=1" and the path "/a". Header names are
// stored in lower case, so lookups must use lower case too. Trimming each line removes the "\r"
// that splitting at "\n" leaves.
bool parseRequestHead(const QByteArray &head, TestHttpServer::Request *request)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2)
        return false;
    request->method = first.at(0);
    request->target = first.at(1);
    const int query = request->target.indexOf('?');
    request->path = query < 0 ? request->target : request->target.left(query);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request->headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return true;
}

// Compares whole "name=value" pairs: in "a=1; b=2" the cookie "b=2" is found, "b" alone is not.
bool hasCookie(const TestHttpServer::Request &request, const QByteArray &cookie)
{
    const QList<QByteArray> pairs = request.header("cookie").split(';');
    return std::any_of(pairs.cbegin(), pairs.cend(), [&](const QByteArray &pair) { return pair.trimmed() == cookie; });
}

// One accepted connection: reads one request, answers it, closes.
class Connection final : public QObject
{
public:
    // The socket is the parent, so its deleteLater() after the disconnect takes this object with
    // it.
    Connection(QTcpSocket *socket, TestHttpServer::Shared *shared)
        : QObject(socket)
        , m_socket(socket)
        , m_shared(shared)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        // Carries an unthrottled body forward: each time the socket has passed bytes on, there is
        // room for more.
        connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 written) {
            countSent(written);
            pump();
        });
        // The one place where the path's counts are given back, whichever side ended the
        // connection. The flags let it run for a connection that never got as far as being
        // counted.
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            finishBody();
            giveBack(&m_hasPlace, m_shared->serving);
            giveBack(&m_held, m_shared->held);
            giveBack(&m_open, m_shared->open);
            m_socket->deleteLater();
        });
        m_ticker.setInterval(kTickMs);
        connect(&m_ticker, &QTimer::timeout, this, [this] {
            // What the rate allows by this tick less what it allowed by the last: a byte a second drips too.
            const qint64 rate = m_response.bytesPerSecond;
            ++m_ticks;
            // Taking the difference of two running totals keeps the fractions that a per-tick
            // division would lose. At 1 byte a second, 1 * 20 / 1000 is 0 on each tick, but the
            // total goes from 0 at tick 49 to 1 at tick 50, so that tick grants one byte.
            const qint64 step = rate * m_ticks * kTickMs / 1000 - rate * (m_ticks - 1) * kTickMs / 1000;
            m_allowance = std::min(m_allowance + step, kMaxPending);
            // The share is worked out anew each tick, since bodies start and finish in between.
            m_linkAllowance = std::min(m_linkAllowance + linkShare(), kMaxPending);
            pump();
        });
    }

    // Called once the gates are open. An answer that waited whole has sent nothing yet and starts
    // here, without its delayMs; one that held back only its last bytes goes on pumping.
    void passGate()
    {
        if (m_response.waitsForGate && !m_streaming && m_position == 0)
            start();
        else
            pump();
    }

    // For a connection silenced by the cut-off: with nothing pending in its socket, no
    // bytesWritten signal would call pump() again.
    void wake() { pump(); }

private:
    void onReadyRead()
    {
        m_buffer += m_socket->readAll();
        // One request per connection: bytes that arrive after it are read but not acted on.
        if (m_handled)
            return;
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        if (!parseRequestHead(m_buffer.left(end), &m_request)) {
            m_socket->abort();
            return;
        }
        const qint64 length = m_request.header("content-length").toLongLong();
        // The body may come in later packets, so wait for the announced length; the 4 is the blank
        // line's "\r\n\r\n". An empty or unreadable Content-Length converts to 0, and the request
        // is then complete with its head.
        if (m_buffer.size() - end - 4 < length)
            return;
        m_request.body = m_buffer.mid(end + 4, int(length));
        m_handled = true;
        handle();
    }

    void handle()
    {
        // Copied under the lock but called after it is released. A handler may call the server's
        // own methods, openGates() for one, and these take the same non-recursive mutex. The
        // request is logged first, so a handler that looks at the log finds its own request there.
        TestHttpServer::Handler handler;
        {
            QMutexLocker lock(&m_shared->mutex);
            m_shared->log[m_request.path].append(m_request);
            handler = m_shared->routes.value(m_request.path, m_shared->others);
            ++m_shared->open[m_request.path];
            m_open = true;
        }
        m_response = handler ? handler(m_request) : TestHttpServer::Response::text("not found", 404);
        if (!takePlace())
            m_response = TestHttpServer::Response::text("too many connections", 503);
        if (!m_response.requiredCookie.isEmpty() && !hasCookie(m_request, m_response.requiredCookie))
            m_response = TestHttpServer::Response::text("sign in first", 403);
        // Nothing is written and no timer is set: the client waits until it gives up or the server
        // drops the connection.
        if (m_response.stall) {
            QMutexLocker lock(&m_shared->mutex);
            ++m_shared->held[m_request.path];
            m_held = true;
            return;
        }
        if (m_response.resetAtRequest)
            return reset();
        // A refusal has also put this connection on the gated list, and passGate() resumes it from
        // there.
        if (m_response.waitsForGate && !passesGate())
            return;
        QPointer<Connection> self(this);
        // Even a delay of 0 goes through the event loop, so start() does not run inside the read
        // handler.
        QTimer::singleShot(m_response.delayMs, this, [self] {
            if (self)
                self->start();
        });
    }

    // Within the path's connection limit, if it has one.
    bool takePlace()
    {
        // Only answers with status 200 take a place; others pass uncounted. With a limit of 2, a
        // third such answer while two connections still hold places is turned into a 503. The
        // check and the increment share one lock.
        QMutexLocker lock(&m_shared->mutex);
        const auto limit = m_shared->connectionLimit.constFind(m_request.path);
        if (limit == m_shared->connectionLimit.constEnd() || m_response.status != 200)
            return true;
        int &serving = m_shared->serving[m_request.path];
        if (serving >= *limit)
            return false;
        ++serving;
        m_hasPlace = true;
        return true;
    }

    // Gives back what this connection counted in the path's `counts`, once.
    void giveBack(bool *counted, QHash<QByteArray, int> &counts)
    {
        // Without the flag, a connection that was never counted would push the path's count below
        // zero.
        if (!*counted)
            return;
        *counted = false;
        QMutexLocker lock(&m_shared->mutex);
        --counts[m_request.path];
    }

    // A patternSize of 0 or more takes precedence over body; its bytes are generated as they are
    // sent.
    qint64 fullSize() const { return m_response.patternSize >= 0 ? m_response.patternSize : m_response.body.size(); }

    // Writes the head, then sets up the half-open span m_begin to m_end that pump() sends. Refused
    // ranges and HEAD requests leave before the counters of running bodies are raised, so
    // finishBody() has nothing to undo for them.
    void start()
    {
        const qint64 total = fullSize();
        int status = m_response.status;
        m_begin = 0;
        m_end = total;
        QByteArray head;
        const QByteArray range = m_request.header("range");
        // Only a plain 200 is cut to a range. With 1000 bytes, "bytes=100-199" gives m_begin 100
        // and m_end 200, thus "bytes 100-199/1000" and a length of 100; "bytes=900-" runs to the
        // end.
        if (m_response.acceptRanges && status == 200 && range.startsWith("bytes=")) {
            const QList<QByteArray> bounds = range.mid(6).split('-');
            m_begin = bounds.value(0).toLongLong();
            const QByteArray last = bounds.value(1).trimmed();
            // The last position in the header is inclusive and m_end is not, hence the + 1; a
            // range reaching past the end is cut to the total.
            m_end = last.isEmpty() ? total : std::min(total, last.toLongLong() + 1);
            // Asking for "bytes=1000-" of 1000 bytes lands here, as a client does that resumes a
            // file it already has whole.
            if (m_begin >= total || m_begin >= m_end) {
                writeHead(416, "Content-Range: bytes */" + QByteArray::number(total) + "\r\nContent-Length: 0\r\n");
                m_socket->disconnectFromHost();
                return;
            }
            status = 206;
            head += "Content-Range: bytes " + QByteArray::number(m_begin) + '-' + QByteArray::number(m_end - 1) + '/'
                + QByteArray::number(total) + "\r\n";
        }
        if (m_response.acceptRanges)
            head += "Accept-Ranges: bytes\r\n";
        // Without the length, the client can tell the end of the body only by the connection
        // closing.
        if (!m_response.noContentLength)
            head += "Content-Length: " + QByteArray::number(m_end - m_begin) + "\r\n";
        for (const auto &header : qAsConst(m_response.headers))
            head += header.first + ": " + header.second + "\r\n";
        writeHead(status, head);
        // The head still announces the length a GET would have; disconnectFromHost() sends what is
        // pending before it closes.
        if (m_request.method == "HEAD") {
            m_socket->disconnectFromHost();
            return;
        }
        m_position = m_begin;
        m_streaming = true;
        m_status = status;
        {
            QMutexLocker lock(&m_shared->mutex);
            ++m_shared->streaming;
            const int now = ++m_shared->active[m_request.path];
            int &most = m_shared->maxActive[m_request.path];
            most = std::max(most, now);
            // A gap ends when the count of successful bodies goes from 0 to 1 and an earlier one
            // has finished. If the last ended at 400 ms and this one begins at 650 ms, the gap is
            // 250 ms; overlapping bodies make none. Failed answers neither end nor begin a gap.
            if (status / 100 == 2 && ++m_shared->sendingBodies[m_request.path] == 1
                && m_shared->idleSince.contains(m_request.path)) {
                qint64 &longest = m_shared->longestIdle[m_request.path];
                longest = std::max(longest, m_shared->clock.elapsed() - m_shared->idleSince.value(m_request.path));
            }
        }
        if (m_response.bytesPerSecond > 0)
            m_allowance = m_response.bytesPerSecond * kTickMs / 1000;
        // A used-up allowance leaves nothing pending in the socket, so only the ticker can get a
        // throttled body going again.
        if (m_response.bytesPerSecond > 0 || linkShare() > 0)
            m_ticker.start();
        pump();
    }

    // As a restarting server or proxy does: the client reads "connection reset by peer", not an end of the answer.
    void reset()
    {
        finishBody();
        // Lingering switched on with a time of zero makes the close send a reset instead of the
        // usual orderly end. It has to be set before abort() closes the descriptor.
        const linger abortive { 1, 0 };
        ::setsockopt(static_cast<int>(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                     sizeof abortive);
        m_socket->abort();
    }

    void writeHead(int status, const QByteArray &headers)
    {
        const QByteArray reason = m_response.reason.isEmpty() ? reasonPhrase(status) : m_response.reason;
        // The caller's header lines must each end in "\r\n"; the blank line that ends the head is
        // added here.
        m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + headers
                        + "Connection: close\r\n\r\n");
    }

    // Sends as much as the limits allow now and returns. It is called again when the socket
    // drains, on a tick, when the gates open or when the link comes back, so it must cope with
    // being called at any moment, also after the body is done.
    void pump()
    {
        if (!m_streaming)
            return;
        while (m_position < m_end && m_socket->bytesToWrite() < kMaxPending) {
            qint64 length = std::min(kChunk, m_end - m_position);
            // What is left of the unthrottled start, counted from the beginning of this answer
            // rather than of the file. With slowAfterBytes at 100000 and 90000 bytes sent, 10000
            // more may go whatever the allowance.
            const qint64 fastLeft = std::max<qint64>(0, m_begin + m_response.slowAfterBytes - m_position);
            if (m_response.bytesPerSecond > 0)
                length = std::min(length, std::max(fastLeft, m_allowance));
            if (m_response.resetAfterBytes >= 0)
                length = std::min(length, m_begin + m_response.resetAfterBytes - m_position);
            if (m_response.dropAfterBytes >= 0)
                length = std::min(length, m_begin + m_response.dropAfterBytes - m_position);
            if (m_response.stallAfterBytes >= 0)
                length = std::min(length, m_begin + m_response.stallAfterBytes - m_position);
            // Counted back from the end, unlike the limits above. Asking passesGate() also signs
            // the connection up to be called when the gates open.
            if (m_response.holdLastBytes >= 0 && !passesGate())
                length = std::min(length, m_end - m_response.holdLastBytes - m_position);
            // Must come last: it spends link allowance, so the length has to be final apart from
            // the link's own cut.
            length = takeFromLink(length);
            // The length can be negative too, as when holdLastBytes is larger than what remains.
            if (length <= 0)
                break;
            m_socket->write(m_response.patternSize >= 0 ? TestHttpServer::patternBytes(m_position, length)
                                                        : m_response.body.mid(int(m_position), int(length)));
            m_position += length;
            // Only bytes beyond the unthrottled start are charged: 10000 sent with fastLeft at
            // 4000 cost 6000.
            m_allowance -= std::max<qint64>(0, length - fastLeft);
        }
        // A moment after what went before has left, so that the client has read it.
        const bool resetDue = m_response.resetAfterBytes >= 0 && m_position - m_begin >= m_response.resetAfterBytes;
        // abort() discards what is still in the socket, so the buffer must be empty first. pump()
        // can run again during the 200 ms that follow, and m_resetting keeps it from arming a
        // second timer.
        if (resetDue && m_socket->bytesToWrite() == 0 && !m_resetting) {
            m_resetting = true;
            QPointer<Connection> self(this);
            QTimer::singleShot(kTickMs * 10, this, [self] {
                if (self)
                    self->reset();
            });
        }
        // Holds even when the whole body is out; otherwise the orderly close below would come
        // before the reset.
        if (resetDue)
            return;
        // A drop ends the connection in the orderly way, short of the announced length. A stall
        // meets neither condition, so that connection stays open and silent.
        const bool dropped = m_response.dropAfterBytes >= 0 && m_position - m_begin >= m_response.dropAfterBytes;
        if (m_position >= m_end || dropped) {
            // The body counts as finished once its last byte is handed to the socket, which may
            // still be sending it.
            finishBody();
            m_socket->disconnectFromHost();
        }
    }

    // What the link lets through of `length` now: this connection's share of its rate, nothing while it is cut off.
    qint64 takeFromLink(qint64 length)
    {
        QMutexLocker lock(&m_shared->mutex);
        // Remembered once, however many ticks ask, so that setCutOff(false) can wake it.
        if (m_shared->cutOff) {
            if (!m_shared->silenced.contains(this))
                m_shared->silenced.append(this);
            return 0;
        }
        if (m_shared->linkRate <= 0 || length <= 0)
            return length;
        const qint64 taken = std::min(length, m_linkAllowance);
        m_linkAllowance -= taken;
        return taken;
    }

    // A tick's worth of the link's rate, shared evenly by the bodies on their way; 0: no limit.
    qint64 linkShare()
    {
        QMutexLocker lock(&m_shared->mutex);
        // At 1000000 bytes a second with four bodies, a tick is worth 20000 bytes and each gets
        // 5000. The lower bound of 1 avoids dividing by zero when no body is on its way.
        return m_shared->linkRate * kTickMs / 1000 / std::max(1, m_shared->streaming);
    }

    // Also registers the caller when the gates are closed. Looking at the flag and joining the
    // list happen under one lock, as do setting the flag and emptying the list in openGates(), so
    // no connection slips in between and waits for ever.
    bool passesGate()
    {
        QMutexLocker lock(&m_shared->mutex);
        if (!m_shared->gatesOpen && !m_shared->gated.contains(this))
            m_shared->gated.append(this);
        return m_shared->gatesOpen;
    }

    void countSent(qint64 written)
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->sent[m_request.path] += written;
    }

    // Reached from pump(), reset() and the disconnect, often twice for one body; m_streaming lets
    // the shared counts go down once. It tests m_status, the status really sent, which is 206 for
    // a range.
    void finishBody()
    {
        if (!m_streaming)
            return;
        m_streaming = false;
        m_ticker.stop();
        QMutexLocker lock(&m_shared->mutex);
        --m_shared->streaming;
        --m_shared->active[m_request.path];
        if (m_status / 100 == 2 && --m_shared->sendingBodies[m_request.path] == 0)
            m_shared->idleSince[m_request.path] = m_shared->clock.elapsed();
    }

    QTcpSocket *m_socket;
    TestHttpServer::Shared *m_shared;
    QByteArray m_buffer;
    TestHttpServer::Request m_request;
    TestHttpServer::Response m_response;
    bool m_handled = false;
    bool m_streaming = false;
    bool m_held = false; // counted in the shared held connections
    bool m_open = false; // counted in the shared open connections
    bool m_hasPlace = false; // counted in the path's connections within its limit
    bool m_resetting = false;
    int m_status = 0;
    qint64 m_begin = 0;
    qint64 m_end = 0;
    // A position in the whole body, not in the range, so it also serves as the offset for
    // patternBytes().
    qint64 m_position = 0;
    qint64 m_allowance = 0;
    qint64 m_linkAllowance = 0;
    qint64 m_ticks = 0;
    QTimer m_ticker;
};

} // namespace

TestHttpServer::Response TestHttpServer::Response::json(const QByteArray &body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    response.withHeader("Content-Type", "application/json");
    return response;
}

TestHttpServer::Response TestHttpServer::Response::text(const QByteArray &body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    response.withHeader("Content-Type", "text/plain");
    return response;
}

// Turns the phrase "an hour away" into an HTTP date one hour after the call and passes other
// values through. The C locale keeps the day and month names English, as HTTP dates need.
QByteArray TestHttpServer::Response::retryAfter(const QByteArray &named)
{
    if (named != "an hour away")
        return named;
    return QLocale::c()
        .toString(QDateTime::currentDateTimeUtc().addSecs(3600), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

// "503" gives that status; "silence" and "reset" convert to 0, so they fall back to 200 and act
// through their flags.
TestHttpServer::Response TestHttpServer::Response::failing(const QByteArray &answer)
{
    Response response = text("no", answer.toInt() > 0 ? answer.toInt() : 200);
    response.stall = answer == "silence";
    response.resetAtRequest = answer == "reset";
    return response;
}

// Appends without replacing, so a name given twice is sent twice; the returned reference allows
// chaining.
TestHttpServer::Response &TestHttpServer::Response::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append(qMakePair(name, value));
    return *this;
}

TestHttpServer::TestHttpServer()
    : m_shared(new Shared)
{
    m_shared->clock.start();
    m_thread.setObjectName(QStringLiteral("TestHttpServer"));
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
    // The server is created on its own thread, so its sockets and their signals live there.
    // Blocking until it listens means the port is known when the constructor returns.
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            m_server = new QTcpServer;
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                // Not a leak: the connection belongs to its socket, and the socket to the server.
                while (QTcpSocket *socket = m_server->nextPendingConnection())
                    new Connection(socket, m_shared);
            });
            if (m_server->listen(QHostAddress::LocalHost, 0))
                m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

// The server and its sockets are deleted on the thread they live on. Shared goes last, after the
// thread has ended, because a closing connection still updates its counts. Destroying the object
// from the server thread itself would deadlock on the blocking call.
TestHttpServer::~TestHttpServer()
{
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            delete m_server;
            delete m_context;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_shared;
}

QUrl TestHttpServer::url(const QString &pathAndQuery) const
{
    return QUrl(baseUrl() + pathAndQuery);
}

QString TestHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port.load());
}

void TestHttpServer::route(const QByteArray &path, const Response &response)
{
    route(path, [response](const Request &) { return response; });
}

// Replaces an earlier route for the path; requests already handed to the old handler are
// unaffected.
void TestHttpServer::route(const QByteArray &path, Handler handler)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->routes.insert(path, std::move(handler));
}

void TestHttpServer::routeOthers(Handler handler)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->others = std::move(handler);
}

QList<TestHttpServer::Request> TestHttpServer::requests(const QByteArray &path) const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->log.value(path);
}

int TestHttpServer::hitCount(const QByteArray &path) const
{
    return requests(path).size();
}

int TestHttpServer::maxConcurrent(const QByteArray &path) const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->maxActive.value(path);
}

// Counts apply to answers from now on; a count of 0 turns every 200 on the path into a 503.
void TestHttpServer::limitConnections(const QByteArray &path, int count)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->connectionLimit.insert(path, count);
}

// 0 until a second body has begun after a pause; a gap that is still running is not included.
qint64 TestHttpServer::longestIdleMs(const QByteArray &path) const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->longestIdle.value(path);
}

int TestHttpServer::openNow(const QByteArray &path) const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->open.value(path);
}

int TestHttpServer::heldOpen(const QByteArray &path) const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->held.value(path);
}

qint64 TestHttpServer::bytesSent(const QByteArray &path) const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->sent.value(path);
}

// Clears history only. The counts of live connections stay, since those connections will still
// subtract themselves.
void TestHttpServer::clearLog()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->log.clear();
    m_shared->maxActive.clear();
    m_shared->sent.clear();
}

void TestHttpServer::openGates()
{
    const auto open = [this] {
        // Taken out under the lock and called after it, because passGate() locks the mutex itself.
        QList<QPointer<QObject>> gated;
        {
            QMutexLocker lock(&m_shared->mutex);
            m_shared->gatesOpen = true;
            gated.swap(m_shared->gated);
        }
        for (const QPointer<QObject> &connection : qAsConst(gated)) {
            if (connection)
                static_cast<Connection *>(connection.data())->passGate();
        }
    };
    // A blocking call from the server thread to itself would never return.
    if (QThread::currentThread() == &m_thread)
        open(); // a route's handler opens them
    else
        QMetaObject::invokeMethod(m_context, open, Qt::BlockingQueuedConnection);
}

// Going down refuses new connections and aborts the present ones; coming back uses the same port,
// so URLs already handed out work again.
void TestHttpServer::setDown(bool down)
{
    QMetaObject::invokeMethod(
        m_context,
        [this, down] {
            if (!down) {
                m_server->listen(QHostAddress::LocalHost, m_port);
                return;
            }
            m_server->close();
            for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
                socket->abort();
        },
        Qt::BlockingQueuedConnection);
}

// Unlike setDown(), this leaves present connections open but silent, as when a cable is pulled;
// new ones are refused. Repeating the current state does nothing.
void TestHttpServer::setCutOff(bool cutOff)
{
    QMetaObject::invokeMethod(
        m_context,
        [this, cutOff] {
            QList<QPointer<QObject>> silenced;
            {
                QMutexLocker lock(&m_shared->mutex);
                if (m_shared->cutOff == cutOff)
                    return;
                // Changed before the connections are woken, or their pump() would find the link
                // cut and silence them again.
                m_shared->cutOff = cutOff;
                if (!cutOff)
                    silenced.swap(m_shared->silenced);
            }
            if (cutOff) {
                m_server->close();
                return;
            }
            m_server->listen(QHostAddress::LocalHost, m_port);
            for (const QPointer<QObject> &connection : qAsConst(silenced)) {
                if (connection)
                    static_cast<Connection *>(connection.data())->wake();
            }
        },
        Qt::BlockingQueuedConnection);
}

void TestHttpServer::setLinkRate(qint64 bytesPerSecond)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->linkRate = bytesPerSecond;
}

// Serves a sliding window of at most four one-second segments. With 10 segments it lists seg0 to
// seg2 at first, seg4 to seg7 after 5 seconds (3 + 5 = 8 available) and stays at seg6 to seg9. No
// end tag is written, so a player keeps reloading. The clock starts here, not at the first
// request, and is shared by copies of the handler.
TestHttpServer::Handler TestHttpServer::livePlaylist(int segments)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [clock, segments](const Request &) {
        const int available = std::min(segments, 3 + static_cast<int>(clock->elapsed() / 1000));
        const int first = std::max(0, available - 4);
        QByteArray playlist = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:"
            + QByteArray::number(first) + "\n";
        for (int i = first; i < available; ++i)
            playlist += "#EXTINF:1.000000,\nseg" + QByteArray::number(i) + ".ts\n";
        return Response::text(playlist);
    };
}

// Builds the refusal page once and gives it to each request. The reason set here wins over
// reasonPhrase() in the status line.
TestHttpServer::Handler TestHttpServer::refusingProxy(int status)
{
    Response response;
    response.status = status;
    QByteArray explanation = "The administrator of this proxy has not configured it to service requests from you.";
    switch (status) {
    case 401:
        response.reason = "Unauthorized";
        response.withHeader("WWW-Authenticate", "Basic realm=\"Tinyproxy\"");
        break;
    case 407:
        response.reason = "Proxy Authentication Required";
        explanation = "This proxy requires authentication.";
        response.withHeader("Proxy-Authenticate", "Basic realm=\"Tinyproxy\"");
        break;
    default:
        response.reason = "Access denied";
        explanation = "The administrator of this proxy has not configured it to service requests from your host.";
    }
    response.body = "<html><head><title>" + QByteArray::number(status) + ' ' + response.reason
        + "</title></head><body><h1>" + response.reason + "</h1><p>" + explanation
        + "</p><hr /><p><em>Generated by tinyproxy version 1.11.1.</em></p></body></html>";
    response.withHeader("Server", "tinyproxy/1.11.1").withHeader("Content-Type", "text/html");
    return [response](const Request &) { return response; };
}

// Each byte depends only on its offset in the whole body, so a range answer matches the same slice
// of a full one and a resumed download can be checked without a stored copy.
QByteArray TestHttpServer::patternBytes(qint64 offset, qint64 length)
{
    QByteArray bytes(int(length), Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i)
        bytes[int(i)] = patternByte(offset + i);
    return bytes;
}
