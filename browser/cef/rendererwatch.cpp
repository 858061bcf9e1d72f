#include "rendererwatch.h"

#include "qcefpage.h"
#include "qcefview.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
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
const char kRendererProgram[] = "QtWebEngineProcess";

bool runsScripts(const QCefPage *page)
{
    return page->lifecycleState() == QWebEnginePage::LifecycleState::Active;
}

bool isShown(const QCefPage *page)
{
    return page->view() && page->view()->isVisible();
}

// The parent of a process, from the fourth field of its stat line (the name before it is in parentheses and may
// hold anything but the last ')'); 0 when it is gone.
qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// A number read a moment ago may since belong to anything: only a renderer of this program is ended, a helper
// process the engine's zygote (the program's child) forked.
bool isOwnRenderer(qint64 pid)
{
    const QString program = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
    const qint64 zygote = parentOf(pid);
    return program == QLatin1String(kRendererProgram) && zygote != qint64(getpid())
        && parentOf(zygote) == qint64(getpid());
}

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
    // A page runs scripts when it wakes and while it loads, whatever it did before.
    connect(page, &QWebEnginePage::lifecycleStateChanged, this, [this, page] { noteRunnable(page); });
    connect(page, &QWebEnginePage::loadStarted, this, [this, page] { noteRunnable(page); });
    connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) { onLoaded(page, ok); });
    connect(page, &QObject::destroyed, this, &RendererWatch::forget);
    noteRunnable(page);
    if (!m_timer->isActive())
        m_timer->start();
}

void RendererWatch::forget(QObject *page)
{
    m_marks.remove(page);
}

bool RendererWatch::waitsForAnswer(qint64 pid) const
{
    const auto it = m_renderers.constFind(pid);
    return it != m_renderers.constEnd() && it->waiting;
}

void RendererWatch::Seen::add(const Seen &other)
{
    ran = ran || other.ran;
    shown = shown || other.shown;
    woke = woke || other.woke;
}

RendererWatch::Seen RendererWatch::seenNow(const QCefPage *page, bool woke)
{
    const bool ran = runsScripts(page);
    return { ran, ran && isShown(page), ran && woke };
}

// Pages of a renderer not yet named count as anyone's: the renderer a page goes to is not known while it loads.
void RendererWatch::noteRunnable(QCefPage *page)
{
    if (!runsScripts(page))
        return;
    Marks &marks = m_marks[page];
    const Seen seen = seenNow(page, true);
    marks.sinceAsk.add(seen);
    // What woke long after a question went unanswered did not start the hang; a page waking as the question
    // was sent may have run its first task before it.
    const auto renderer = m_renderers.constFind(page->renderProcessPid());
    if (renderer == m_renderers.constEnd() || !renderer->waiting || renderer->asked.elapsed() < kProbeMs)
        marks.beforeAsk.add(seen);
}

// A finished load is the renderer's own word that it ran just now: what could run scripts before then did not
// start a hang that comes later.
void RendererWatch::onLoaded(QCefPage *page, bool ok)
{
    m_marks[page].loaded = true;
    const qint64 pid = page->renderProcessPid();
    if (!ok || pid <= 0)
        return;
    for (const QPointer<QCefPage> &other : qAsConst(m_pages)) {
        if (other && other->renderProcessPid() == pid) {
            Marks &marks = m_marks[other];
            marks.beforeAsk = marks.sinceAsk = seenNow(other, other == page);
        }
    }
    onAnswer(pid);
}

void RendererWatch::noteClosing(QCefPage *page)
{
    const qint64 pid = page->renderProcessPid();
    const Marks marks = m_marks.take(page);
    m_pages.removeAll(page);
    // Its script may be the one that holds (or is about to hold) the renderer: the others are not kept waiting.
    if (pid <= 0 || !marks.beforeAsk.ran)
        return;
    m_renderers[pid].culpritClosed = true;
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
        QList<QCefPage *> askable;
        bool inDialog = false;
        for (QCefPage *page : it.value()) {
            inDialog = inDialog || page->inScriptDialog();
            // A sleeping page answers nothing until it wakes, whatever its renderer does; a page asked before its
            // first document is there may never answer.
            if (runsScripts(page) && m_marks.value(page).loaded)
                askable.append(page);
        }
        Renderer &renderer = m_renderers[pid];
        // A page's alert or confirm holds its renderer until the user answers: that is no hang. With no page to
        // ask, nothing is known, unless the page that went may have left its script behind.
        if (inDialog || (askable.isEmpty() && !(renderer.waiting && renderer.culpritClosed))) {
            renderer.waiting = false;
            continue;
        }
        if (!renderer.waiting)
            ask(pid, it.value());
        else if (renderer.culpritClosed && isHung(pid))
            endRenderer(pid);
        else if (!renderer.announced && isHung(pid))
            announce(pid, it.value());
        // While it waits, the question goes again through the next page: one lost question is no hang.
        if (!isHung(pid) && !askable.isEmpty())
            sendQuestion(pid, askable.at(renderer.questions++ % askable.size()));
    }
}

void RendererWatch::ask(qint64 pid, const QList<QCefPage *> &pages)
{
    Renderer &renderer = m_renderers[pid];
    renderer.waiting = true;
    renderer.asked.start();
    for (QCefPage *page : pages) {
        Marks &marks = m_marks[page];
        marks.sinceAsk = seenNow(page, false);
        marks.beforeAsk.add(marks.sinceAsk);
    }
}

void RendererWatch::sendQuestion(qint64 pid, QCefPage *page)
{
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
    it->culpritClosed = false;
    it->culprits.clear();
    // The next hang starts after this answer's question was sent: what ran before then is cleared.
    for (const QPointer<QCefPage> &page : qAsConst(m_pages)) {
        if (!page || page->renderProcessPid() != pid)
            continue;
        Marks &marks = m_marks[page];
        marks.beforeAsk = marks.sinceAsk;
    }
    if (it->announced) {
        it->announced = false;
        emit sSettled(pid);
    }
}

// A loop started in a page that could run scripts then; among several, the likeliest.
void RendererWatch::announce(qint64 pid, const QList<QCefPage *> &pages)
{
    Renderer &renderer = m_renderers[pid];
    renderer.announced = true;
    renderer.culprits.clear();
    int most = 0;
    for (QCefPage *page : pages)
        most = qMax(most, m_marks.value(page).beforeAsk.suspicion());
    for (QCefPage *page : pages) {
        const int suspicion = m_marks.value(page).beforeAsk.suspicion();
        // Every page slept: the loop came from somewhere unforeseen, so any page that is awake now may hold it.
        if ((most > 0 && suspicion == most) || (most == 0 && runsScripts(page)))
            renderer.culprits.append(page);
    }
    qWarning() << "[RendererWatch] a renderer stopped answering," << renderer.culprits.size() << "page(s) may hold it";
    emit sUnresponsive(pid, renderer.culprits.isEmpty() ? nullptr : renderer.culprits.constFirst().data());
}

void RendererWatch::endRenderer(qint64 pid)
{
    if (!isHung(pid))
        return;
    if (!isOwnRenderer(pid)) {
        qWarning() << "[RendererWatch] the hung renderer is gone: nothing to end";
        return;
    }
    qWarning() << "[RendererWatch] ending a renderer that stopped answering";
    const Renderer renderer = m_renderers.take(pid);
    // A culprit that closed took the blame with it; the pages left all load again.
    const QList<QPointer<QCefPage>> culprits = renderer.culpritClosed ? QList<QPointer<QCefPage>>() : renderer.culprits;
    m_reloadAfterEnd.removeAll(nullptr);
    // Every page learns of the end from the engine; the ones on this renderer are told here that it was no
    // fault of theirs. A page still waiting for its first renderer may not know the number yet; a page left
    // ended earlier reports the live renderer's number but has nothing in it.
    for (const QPointer<QCefPage> &page : qAsConst(m_pages)) {
        const qint64 pagePid = page ? page->renderProcessPid() : 0;
        if (!page || culprits.contains(page) || page->rendererGone() || (pagePid != pid && pagePid > 0)
            || m_reloadAfterEnd.contains(page))
            continue;
        m_reloadAfterEnd.append(page);
        connect(page, &QWebEnginePage::loadFinished, this, &RendererWatch::onLoadedAfterEnd, Qt::UniqueConnection);
    }
    ::kill(pid_t(pid), SIGKILL);
    emit sSettled(pid);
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
