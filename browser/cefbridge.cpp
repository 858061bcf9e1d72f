#include "cefbridge.h"

#include <QMutexLocker>

#include <atomic>

namespace {

constexpr int kFirstPageId = 0x10000000;
constexpr int kFirstSecondPageId = 0x8000000;
constexpr int kPageIdOffset = 4;
constexpr int kLanguageArea = 12;

std::atomic<CefBridge *> g_bridge { nullptr };
QMutex g_createMutex;

} // namespace

CefBridge::CefBridge(QObject *parent)
    : QObject(parent)
{
}

void CefBridge::createInstance(QObject *parent)
{
    QMutexLocker locker(&g_createMutex);
    if (!g_bridge.load())
        g_bridge.store(new CefBridge(parent));
}

CefBridge *CefBridge::instance()
{
    return g_bridge.load();
}

void CefBridge::languageChange(const QString &code)
{
    const QString language = code.isEmpty() ? QStringLiteral("en") : code;
    {
        QMutexLocker locker(&m_mutex);
        m_language = language;
    }
    runScript(allViews, QStringLiteral("window.languageChange ('%1');").arg(language));
}

QString CefBridge::language() const
{
    QMutexLocker locker(&m_mutex);
    return m_language;
}

void CefBridge::runScript(int viewId, const QString &script)
{
    QMutexLocker locker(&m_mutex);
    m_ranScripts.append({ viewId, script });
}

QList<QPair<int, QString>> CefBridge::ranScripts() const
{
    QMutexLocker locker(&m_mutex);
    return m_ranScripts;
}

void CefBridge::registerView(QObject *view)
{
    QMutexLocker locker(&m_mutex);
    m_views.append(view);
}

int CefBridge::viewCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_views.size();
}

void CefBridge::closeAllViews()
{
    QMutexLocker locker(&m_mutex);
    for (const QPointer<QObject> &view : qAsConst(m_views)) {
        if (view)
            view->deleteLater();
    }
    m_views.clear();
}

void CefBridge::showCurrentPageHistory(int pageId, bool bShow)
{
    {
        QMutexLocker locker(&m_mutex);
        m_currentPageId = pageId;
        m_historyShown = bShow;
    }
    emit sShowCurrentPageHistory(pageId, bShow);
}

int CefBridge::currentPageId() const
{
    QMutexLocker locker(&m_mutex);
    return m_currentPageId;
}

int CefBridge::nextPageId(bool second)
{
    QMutexLocker locker(&m_mutex);
    int &counter = second ? m_secondPageCounter : m_pageCounter;
    return (second ? kFirstSecondPageId : kFirstPageId) + kPageIdOffset + counter++;
}

QString CefBridge::pageUrl(int pageType) const
{
    QMutexLocker locker(&m_mutex);
    return m_pageUrls.value(pageType);
}

void CefBridge::setPageUrl(int pageType, const QString &url)
{
    QMutexLocker locker(&m_mutex);
    m_pageUrls.insert(pageType, url);
}

void CefBridge::registerViewEx(QObject *view)
{
    QMutexLocker locker(&m_mutex);
    m_embeddedViews.append(view);
}

QList<QObject *> CefBridge::embeddedViews() const
{
    QMutexLocker locker(&m_mutex);
    QList<QObject *> views;
    for (const QPointer<QObject> &view : m_embeddedViews) {
        if (view)
            views.append(view);
    }
    return views;
}

void CefBridge::runJs(int pageId, const QString &script, bool allPage)
{
    QMutexLocker locker(&m_mutex);
    m_jsRequests.append({ pageId, script, allPage });
}

QList<CefBridge::JsRequest> CefBridge::jsRequests() const
{
    QMutexLocker locker(&m_mutex);
    return m_jsRequests;
}

void CefBridge::goBack(int viewId)
{
    QMutexLocker locker(&m_mutex);
    m_goBackRequests.append(viewId);
}

QList<int> CefBridge::goBackRequests() const
{
    QMutexLocker locker(&m_mutex);
    return m_goBackRequests;
}

void CefBridge::reportContentsSize(const QSize &size, int viewId)
{
    QMutexLocker locker(&m_mutex);
    m_contentSizeReports.append({ size, viewId });
}

QList<QPair<QSize, int>> CefBridge::contentSizeReports() const
{
    QMutexLocker locker(&m_mutex);
    return m_contentSizeReports;
}

void CefBridge::sendGtagClientEvent(int area, const QString &language)
{
    static const QHash<int, QPair<QString, QString>> events {
        { 1, { QStringLiteral("previous_page"), QStringLiteral("header") } },
        { 2, { QStringLiteral("next_page"), QStringLiteral("header") } },
        { 4, { QStringLiteral("user_box"), QStringLiteral("header") } },
        { 5, { QStringLiteral("lib_music"), QStringLiteral("lib") } },
        { 6, { QStringLiteral("lib_video"), QStringLiteral("lib") } },
        { 8, { QStringLiteral("lib_downloading"), QStringLiteral("lib") } },
        { 10, { QStringLiteral("play_music"), QStringLiteral("play") } },
        { 11, { QStringLiteral("play_video"), QStringLiteral("play") } },
    };
    const QPair<QString, QString> event
        = area == kLanguageArea ? qMakePair(language, QStringLiteral("language")) : events.value(area);
    runScript(homeContentView,
              QStringLiteral("window.gtagClientEvent('%1', '%2', 'surface')").arg(event.first, event.second));
}

void CefBridge::stopNotifyWorker()
{
    QMutexLocker locker(&m_mutex);
    m_workerStopped = true;
}

bool CefBridge::notifyWorkerStopped() const
{
    QMutexLocker locker(&m_mutex);
    return m_workerStopped;
}
