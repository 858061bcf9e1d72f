#include "cefbridge.h"

#include <QMutexLocker>

#include <atomic>

namespace {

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
