/*
 * Queues page messages from other threads and works them off on one worker thread. enqueue() adds
 * a text with its view id and wakes run(), which takes the oldest and gives it to handleMessage();
 * there it is parsed, its key checked against the view's set, and the message emitted. One mutex
 * guards both the queue and the running flag. Texts wait in the queue until start() is called, and
 * the destructor stops and joins the thread.
 */
#include "bridgenotifyworker.h"

#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSet>

namespace {

// What any of the maker's pages may ask for: navigation, downloads, language, update.
const QStringList kCommonKeys { "to-page", "openBrowser", "to-search", "to-sites", "mail-to", "open-outside-browser",
                                "multi-language", "check-update", "page-frame", "to-pop-page", "main-full-page-close",
                                "download-guide", "detail-url", "download-index", "download", "batch-download",
                                "user-name", "progress-update", "is-first-tip1", "show-reset-password" };
const QStringList kFolderKeys { "save-info", "change-location", "download-location", "search-history" };

// View ids are compared whole, not as bits: 0x8000 is 32768, so 32769 is a view of its own with
// its own keys.
constexpr int kTabView = 0x8000;
constexpr int kHomeContentView = 32769;
constexpr int kPlayerView = 0x2000000;
constexpr int kFramedView = 1024;
constexpr int kFullFrameView = 0x800000;

QSet<QString> keySet(const QStringList &keys)
{
    return QSet<QString>(keys.cbegin(), keys.cend());
}

const QHash<int, QSet<QString>> &keysByView()
{
    static const QHash<int, QSet<QString>> table {
        { kTabView, keySet(kCommonKeys + QStringList { "sites_page_ready", "fullscreen", "close", "page-fullscreen" }) },
        { kHomeContentView, keySet(kCommonKeys + kFolderKeys
                                   + QStringList { "home_page_ready", "sites_page_ready", "search_page_ready",
                                                   "browse-page-height" }) },
        { kPlayerView, keySet({ "download", "batch-download", "detail-url", "download-index", "open-outside-browser" }) },
        { kFramedView, keySet(kCommonKeys + QStringList { "page-close", "user-renovate", "save-info" }) },
        { kFullFrameView, keySet(kCommonKeys + QStringList { "hide-webview-close", "page-close", "user-renovate" }) },
    };
    return table;
}

// The main area's web page (help, other links) and the products page.
const QSet<QString> &pageViewKeys()
{
    static const QSet<QString> keys = keySet(kCommonKeys + kFolderKeys
                                             + QStringList { "search_page_ready", "home_page_ready", "page-close",
                                                             "user-renovate" });
    return keys;
}

} // namespace

BridgeNotifyWorker::BridgeNotifyWorker(QObject *parent)
    : QThread(parent)
{
}

BridgeNotifyWorker::~BridgeNotifyWorker()
{
    // The thread must be joined before the queue, mutex and condition it uses are destroyed.
    stop();
    wait();
}

bool BridgeNotifyWorker::acceptsKey(int viewId, const QString &key)
{
    // An id missing from the table falls back to the page view's keys: "to-page" is refused for
    // kPlayerView but accepted for an id of 7.
    const auto it = keysByView().constFind(viewId);
    return it != keysByView().cend() ? it->contains(key) : pageViewKeys().contains(key);
}

void BridgeNotifyWorker::start()
{
    {
        QMutexLocker locker(&m_lock);
        // Set before the thread begins, or run() would find false and return at once.
        m_running = true;
    }
    QThread::start(QThread::InheritPriority);
}

void BridgeNotifyWorker::stop()
{
    {
        // Changing the flag under the lock keeps it from falling between run()'s test and its
        // wait, where the wake-up would be lost.
        QMutexLocker locker(&m_lock);
        m_running = false;
        m_wakeUp.wakeAll();
    }
    exit(0);
}

void BridgeNotifyWorker::enqueue(const QString &text, int viewId)
{
    QMutexLocker locker(&m_lock);
    m_queue.append(qMakePair(text, viewId));
    m_wakeUp.wakeOne();
}

// The lock is held only to take a message, so enqueue() does not wait for parsing. The flag is
// tested before a text is taken, which is why stop() leaves queued texts unhandled.
void BridgeNotifyWorker::run()
{
    forever {
        QPair<QString, int> message;
        {
            QMutexLocker locker(&m_lock);
            while (m_running && m_queue.isEmpty())
                m_wakeUp.wait(&m_lock);
            if (!m_running)
                return;
            message = m_queue.takeFirst();
        }
        handleMessage(message.first, message.second);
    }
}

void BridgeNotifyWorker::handleMessage(const QString &text, int viewId)
{
    const int nul = text.indexOf(QChar(0));
    const QByteArray bytes = (nul < 0 ? text : text.left(nul)).toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject object = document.object();
    if (!document.isObject() || !object.contains(QLatin1String("key")) || !object.contains(QLatin1String("value"))) {
        qInfo() << "[BridgeNotifyWorker] malformed page message dropped from view" << viewId;
        return;
    }
    // Values may carry addresses and account data: the log names the key only.
    const QString key = object.value(QLatin1String("key")).toString();
    if (!acceptsKey(viewId, key)) {
        qInfo() << "[BridgeNotifyWorker] key" << key << "is not one view" << viewId << "sends; dropped";
        return;
    }
    qDebug() << "[BridgeNotifyWorker] page message" << key;
    // Emitted on the worker thread; a receiver living on the GUI thread gets it through a queued
    // connection by default.
    emit webJsNotify(key, object.value(QLatin1String("value")));
}
