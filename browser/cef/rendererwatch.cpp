#include "rendererwatch.h"

#include "qcefpage.h"
#include "qcefview.h"

#include <QDebug>
#include <QTimer>
#include <QWebEngineScript>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int kProbeMs = 1000;
// Long enough for a busy page on a loaded machine to answer; a user gives up on a page sooner.
int g_hungAfterMs = 10000;
// A world no page script runs in, so a page can neither see nor answer the question itself.
constexpr quint32 kWatchWorld = QWebEngineScript::UserWorld + 2;

} // namespace

RendererWatch::RendererWatch(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(kProbeMs);
    connect(m_timer, &QTimer::timeout, this, &RendererWatch::probe);
}

int RendererWatch::hungAfterMs()
{
    return g_hungAfterMs;
}

void RendererWatch::setHungAfterMs(int ms)
{
    g_hungAfterMs = ms;
}

void RendererWatch::watch(QCefPage *page)
{
    m_pages.removeAll(nullptr);
    m_pages.append(page);
    if (!m_timer->isActive())
        m_timer->start();
}

void RendererWatch::noteClosing(QCefPage *page)
{
    const qint64 pid = page->renderProcessPid();
    m_pages.removeAll(page);
    if (pid <= 0)
        return;
    Renderer &renderer = m_renderers[pid];
    renderer.closedPage = true;
    if (isHung(pid))
        endRenderer(pid);
}

bool RendererWatch::isHung(qint64 pid) const
{
    const auto it = m_renderers.constFind(pid);
    return it != m_renderers.constEnd() && it->waiting && it->asked.elapsed() >= g_hungAfterMs;
}

QHash<qint64, QList<QCefPage *>> RendererWatch::pagesByRenderer()
{
    m_pages.removeAll(nullptr);
    QHash<qint64, QList<QCefPage *>> renderers;
    for (const QPointer<QCefPage> &page : qAsConst(m_pages)) {
        if (page->rendererLive() && page->renderProcessPid() > 0)
            renderers[page->renderProcessPid()].append(page.data());
    }
    return renderers;
}

void RendererWatch::probe()
{
    const QHash<qint64, QList<QCefPage *>> renderers = pagesByRenderer();
    for (auto it = m_renderers.begin(); it != m_renderers.end();) {
        if (renderers.contains(it.key()))
            ++it;
        else
            it = m_renderers.erase(it);
    }
    for (auto it = renderers.constBegin(); it != renderers.constEnd(); ++it) {
        const qint64 pid = it.key();
        QCefPage *asked = nullptr;
        QCefPage *shown = nullptr;
        bool inDialog = false;
        for (QCefPage *page : it.value()) {
            inDialog = inDialog || page->inScriptDialog();
            // A sleeping page answers nothing until it wakes, whatever its renderer does.
            if (page->lifecycleState() != QWebEnginePage::LifecycleState::Active)
                continue;
            if (!asked)
                asked = page;
            if (!shown && page->view() && page->view()->isVisible())
                shown = page;
        }
        Renderer &renderer = m_renderers[pid];
        // A page's alert or confirm holds its renderer until the user answers: that is no hang.
        if (inDialog || !asked) {
            renderer.waiting = false;
            continue;
        }
        if (!renderer.waiting) {
            ask(pid, asked);
            continue;
        }
        if (renderer.announced || renderer.asked.elapsed() < g_hungAfterMs)
            continue;
        renderer.announced = true;
        if (renderer.closedPage) {
            endRenderer(pid);
            continue;
        }
        qWarning() << "[RendererWatch] a renderer stopped answering";
        emit sUnresponsive(pid, shown ? shown : asked);
    }
}

void RendererWatch::ask(qint64 pid, QCefPage *page)
{
    Renderer &renderer = m_renderers[pid];
    renderer.waiting = true;
    renderer.asked.start();
    QPointer<RendererWatch> self(this);
    // A page that goes before answering calls back with nothing: that is no answer.
    page->runJavaScript(QStringLiteral("0"), kWatchWorld, [self, pid](const QVariant &answer) {
        if (self && answer.isValid())
            self->onAnswer(pid);
    });
}

void RendererWatch::onAnswer(qint64 pid)
{
    const auto it = m_renderers.find(pid);
    if (it == m_renderers.end())
        return;
    it->waiting = false;
    it->closedPage = false;
    if (it->announced) {
        it->announced = false;
        emit sResponsive(pid);
    }
}

void RendererWatch::endRenderer(qint64 pid, QCefPage *culprit)
{
    if (pid <= 0 || pid == qint64(getpid()))
        return;
    qWarning() << "[RendererWatch] ending a renderer that stopped answering";
    m_renderers.remove(pid);
    m_reloadAfterEnd.removeAll(nullptr);
    // Every page learns of the end from the engine; the ones on this renderer are told here that it was no
    // fault of theirs. A page still waiting for its first renderer may not know the number yet; a page left
    // ended earlier reports the live renderer's number but has nothing in it.
    for (const QPointer<QCefPage> &page : qAsConst(m_pages)) {
        const qint64 pagePid = page ? page->renderProcessPid() : 0;
        if (!page || page == culprit || page->rendererGone() || (pagePid != pid && pagePid > 0)
            || m_reloadAfterEnd.contains(page))
            continue;
        m_reloadAfterEnd.append(page);
        connect(page, &QWebEnginePage::loadFinished, this, &RendererWatch::onLoadedAfterEnd, Qt::UniqueConnection);
    }
    ::kill(pid_t(pid), SIGKILL);
}

bool RendererWatch::takeReloadAfterEnd(QCefPage *page)
{
    disconnect(page, &QWebEnginePage::loadFinished, this, &RendererWatch::onLoadedAfterEnd);
    return m_reloadAfterEnd.removeAll(page) > 0;
}

// A page that loads on a live renderer before hearing of any end never waited for the ended one.
void RendererWatch::onLoadedAfterEnd()
{
    auto *page = qobject_cast<QCefPage *>(sender());
    if (page && page->rendererLive() && page->renderProcessPid() > 0)
        takeReloadAfterEnd(page);
}
