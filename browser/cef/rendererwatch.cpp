#include "rendererwatch.h"

#include "qcefcontext.h"
#include "qcefpage.h"
#include "qcefview.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWebEngineScript>

#include <algorithm>
#include <csignal>
#include <limits>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int kProbeMs = 1000;
// A load that runs this long while no page of its renderer can be asked has the renderer asked by a load.
constexpr int kStalledMs = 2 * kProbeMs;
// The longest spacing of the watch's loads while a load runs on and nothing new starts; at most half the hung time,
// so a loop started meanwhile is asked about within one and a half of it.
constexpr int kAskSpacingMaxMs = 4 * kProbeMs;
// How long after an end the engine may still place a new page in the ended renderer.
constexpr int kEndNoticeMs = 5000;
// Long enough for a busy page on a loaded machine to answer; a user gives up on a page sooner.
int g_hungAfterMs = 10000;
// A world no page script runs in, so a page can neither see nor answer the question itself.
constexpr quint32 kWatchWorld = QWebEngineScript::UserWorld + 2;
const char kRendererProgram[] = "QtWebEngineProcess";

bool runsScripts(const QCefPage *page)
{
    return page->lifecycleState() == QWebEnginePage::LifecycleState::Active;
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

QList<QCefPage *> RendererWatch::pages() const
{
    QList<QCefPage *> pages;
    for (const QPointer<QCefPage> &page : m_pages) {
        if (page)
            pages.append(page);
    }
    return pages;
}

void RendererWatch::watch(QCefPage *page)
{
    m_pages.removeAll(nullptr);
    m_pages.append(page);
    // A page runs scripts when it wakes and while it loads, whatever it did before.
    connect(page, &QWebEnginePage::lifecycleStateChanged, this, [this, page] {
        if (runsScripts(page) && !m_wokenToAsk.contains(page))
            noteStart(page);
    });
    connect(page, &QWebEnginePage::loadStarted, this, [this, page] {
        noteStart(page, true);
        m_starts[page].loading.start();
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) { onLoaded(page, ok); });
    // A load's end may come without its signal, but never without its full progress.
    connect(page, &QWebEnginePage::loadProgress, this, [this, page](int percent) {
        if (percent == 100)
            noteLoadComplete(page);
    });
    connect(page, &QObject::destroyed, this, &RendererWatch::forget);
    // Until the engine has told its pages of an end, a new page may still be given the ended renderer.
    if (m_lastEnd.isValid() && m_lastEnd.elapsed() < kEndNoticeMs)
        awaitEnd(page);
    noteStart(page, true);
    if (!m_timer->isActive())
        m_timer->start();
}

void RendererWatch::forget(QObject *page)
{
    m_starts.remove(page);
}

void RendererWatch::noteStart(QCefPage *page, bool load)
{
    Starts &starts = m_starts[page];
    starts.woke.append(++m_sent);
    // Something new runs: the renderer is asked by a load as soon as it needs to be.
    m_askSpacingMs = 0;
    if (load)
        starts.lastLoad = m_sent;
}

void RendererWatch::noteSleepChange(QCefPage *page)
{
    // A page on its way back from an ended renderer already names the next one.
    const qint64 pid = page->renderProcessPid();
    if (pid <= 0)
        return;
    const QList<QCefPage *> askable = askablePages(pid);
    if (!askable.isEmpty())
        sendQuestion(pid, askable.constFirst());
}

void RendererWatch::noteOwnerChoice(QCefPage *page)
{
    m_wokenToAsk.removeAll(page);
}

// A finished load is the renderer's own word that it ran just now, and the page that loaded is the latest to start.
void RendererWatch::noteLoadComplete(QCefPage *page)
{
    Starts &starts = m_starts[page];
    starts.loaded = true;
    starts.loading.invalidate();
    // A load of the ended renderer may fail after the end, before the page loads again.
    if (page->rendererLive())
        starts.reloadAfterEnd = false;
}

void RendererWatch::onLoaded(QCefPage *page, bool ok)
{
    noteLoadComplete(page);
    const qint64 pid = page->renderProcessPid();
    if (!ok || pid <= 0)
        return;
    noteStart(page, true);
    // A renderer first heard of through a load is watched from then on.
    if (!m_renderers.contains(pid))
        m_renderers.insert(pid, Renderer());
    onAnswer(pid, ++m_sent, awakePages(pid));
}

void RendererWatch::noteClosing(QCefPage *page)
{
    const qint64 pid = m_renderers.contains(page->renderProcessPid()) ? page->renderProcessPid() : m_askPid;
    // Its script may be the one that holds (or is about to hold) the renderer: the others are not kept waiting.
    const bool suspect = pid > 0 && m_renderers.contains(pid) && suspects(pid).contains(page);
    m_starts.remove(page);
    m_pages.removeAll(page);
    if (!suspect)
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

RendererWatch::Pages RendererWatch::awakePages(qint64 pid) const
{
    Pages awake;
    for (const QPointer<QCefPage> &page : m_pages) {
        // One woken only for a question sleeps again once it is answered.
        if (page && isOn(page, pid) && runsScripts(page) && !m_wokenToAsk.contains(page))
            awake.append(page);
    }
    return awake;
}

// A sleeping page answers nothing until it wakes, whatever its renderer does; a page asked before its first
// document is there may never answer.
QList<QCefPage *> RendererWatch::askablePages(qint64 pid) const
{
    QList<QCefPage *> askable;
    for (const QPointer<QCefPage> &page : m_pages) {
        if (page && page->rendererLive() && page->renderProcessPid() == pid && runsScripts(page)
            && m_starts.value(page).loaded)
            askable.append(page);
    }
    return askable;
}

// With no page awake to ask, a renderer may still hold a loop begun just before its pages went to sleep: one of its
// sleeping pages is woken to ask it. Not while one of its pages loads: the end of that load answers, and one that
// runs on has the renderer asked by the watch's own loads (a woken page runs what waited while it slept).
QList<QCefPage *> RendererWatch::askableOrWoken(qint64 pid)
{
    const QList<QCefPage *> askable = askablePages(pid);
    if (!askable.isEmpty() || (m_askPage && pid == m_askPid) || loadsOn(pid))
        return askable;
    for (const QPointer<QCefPage> &page : qAsConst(m_pages)) {
        if (page && page->rendererLive() && page->renderProcessPid() == pid && m_starts.value(page).loaded
            && page->lifecycleState() == QWebEnginePage::LifecycleState::Frozen) {
            m_wokenToAsk.append(page);
            m_starts[page].wokeToAsk = ++m_sent;
            page->setLifecycleState(QWebEnginePage::LifecycleState::Active);
            return { page.data() };
        }
    }
    return {};
}

bool RendererWatch::loadsOn(qint64 pid) const
{
    return std::any_of(m_pages.cbegin(), m_pages.cend(), [this, pid](const QPointer<QCefPage> &page) {
        if (!page || page->rendererGone())
            return false;
        const Starts starts = m_starts.value(page);
        const qint64 own = page->renderProcessPid();
        return (starts.loading.isValid() || !starts.loaded) && (own == pid || own <= 0 || !page->rendererLive());
    });
}

// Pages woken only for a question sleep again once their renderer answers; their owner wakes them for good.
void RendererWatch::sleepAgain(qint64 pid)
{
    m_wokenToAsk.removeAll(nullptr);
    const QList<QPointer<QCefPage>> woken = m_wokenToAsk;
    for (const QPointer<QCefPage> &page : woken) {
        if (page->renderProcessPid() != pid)
            continue;
        m_wokenToAsk.removeAll(page);
        if (runsScripts(page))
            page->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
    }
}

// The pages that could have started the script holding the renderer, likeliest first: one that started behind the
// last answer, the latest first; then one woken only to carry a question behind it (what came due while it slept
// ran as it woke); then those awake at the last answer, the latest loaded first (a page that woke long ago and was
// answered after ran what waited for it without hanging).
RendererWatch::Pages RendererWatch::suspects(qint64 pid) const
{
    const Renderer renderer = m_renderers.value(pid);
    quint64 firstLeft = std::numeric_limits<quint64>::max();
    for (const quint64 place : renderer.unanswered) {
        if (place > renderer.answered)
            firstLeft = qMin(firstLeft, place);
    }
    const auto behindTheAnswer
        = [&renderer, firstLeft](quint64 place) { return place > renderer.answered && place < firstLeft; };
    // Ranked by what it did behind the answer, then by when.
    enum Rank { AwakeThen, WokenToAsk, Started };
    QList<QPair<QPair<int, quint64>, QPointer<QCefPage>>> ranked;
    for (const QPointer<QCefPage> &page : m_pages) {
        if (!page || !isOn(page, pid))
            continue;
        const Starts starts = m_starts.value(page);
        quint64 latest = 0;
        for (const quint64 place : starts.woke) {
            if (behindTheAnswer(place))
                latest = qMax(latest, place);
        }
        // A page loading again only because its renderer was ended ran the same document before without hanging.
        if (latest > 0 && !starts.reloadAfterEnd)
            ranked.append({ { Started, latest }, page });
        else if (behindTheAnswer(starts.wokeToAsk))
            ranked.append({ { WokenToAsk, starts.wokeToAsk }, page });
        else if (renderer.awakeThen.contains(page))
            ranked.append({ { AwakeThen, starts.lastLoad }, page });
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    Pages suspects;
    for (const auto &entry : qAsConst(ranked))
        suspects.append(entry.second);
    return suspects;
}

void RendererWatch::probe()
{
    const QHash<qint64, QList<QCefPage *>> renderers = pagesByRenderer();
    // A question lost with a closed page tells nothing: the renderer it left is asked again.
    const bool closedUnanswered = std::any_of(m_renderers.cbegin(), m_renderers.cend(),
                                              [](const Renderer &renderer) { return renderer.culpritClosed; });
    askByLoad(closedUnanswered || !stalledPages().isEmpty());
    const bool askingByLoad = m_askSent.isValid();
    for (auto it = m_renderers.begin(); it != m_renderers.end();) {
        // A renderer whose culprit closed is ended once hung, whether or not a page is left on it; one asked by a
        // load waits for its answer.
        if (renderers.contains(it.key()) || (it->waiting && it->culpritClosed) || (m_askPage && it.key() == m_askPid))
            ++it;
        else
            it = m_renderers.erase(it);
    }
    QList<qint64> toEnd;
    for (auto it = m_renderers.begin(); it != m_renderers.end(); ++it) {
        const qint64 pid = it.key();
        const QList<QCefPage *> pages = renderers.value(pid);
        const QList<QCefPage *> askable = askableOrWoken(pid);
        const bool inDialog
            = std::any_of(pages.cbegin(), pages.cend(), [](const QCefPage *page) { return page->inScriptDialog(); });
        Renderer &renderer = it.value();
        // A page's alert or confirm holds its renderer until the user answers: that is no hang. With no page to
        // ask and no load asking, nothing is known, unless the page that went may have left its script behind.
        const bool asked = !askable.isEmpty() || (askingByLoad && pid == m_askPid);
        if (inDialog || (!asked && !(renderer.waiting && renderer.culpritClosed))) {
            renderer.waiting = false;
            continue;
        }
        if (renderer.culpritClosed && isHung(pid)) {
            toEnd.append(pid);
            continue;
        }
        if (!renderer.announced && isHung(pid))
            announce(pid);
        // While it waits, the question goes again through the next page: one lost question is no hang.
        if (!isHung(pid) && !askable.isEmpty())
            sendQuestion(pid, askable.at(renderer.questions++ % askable.size()));
    }
    for (auto it = renderers.constBegin(); it != renderers.constEnd(); ++it) {
        if (m_renderers.contains(it.key()))
            continue;
        const QList<QCefPage *> askable = askableOrWoken(it.key());
        if (!askable.isEmpty())
            sendQuestion(it.key(), askable.constFirst());
    }
    for (const qint64 pid : qAsConst(toEnd))
        endRenderer(pid);
}

void RendererWatch::sendQuestion(qint64 pid, QCefPage *page)
{
    Renderer &renderer = m_renderers[pid];
    if (!renderer.waiting) {
        renderer.waiting = true;
        renderer.asked.start();
    }
    const quint64 place = ++m_sent;
    renderer.unanswered.append(place);
    QPointer<RendererWatch> self(this);
    // A page that goes before answering calls back with nothing: that is no answer.
    page->runJavaScript(QStringLiteral("0"), kWatchWorld,
                        [self, pid, place, awake = awakePages(pid)](const QVariant &answer) {
                            if (self && answer.isValid())
                                self->onAnswer(pid, place, awake);
                        });
}

void RendererWatch::onAnswer(qint64 pid, quint64 place, const Pages &awake)
{
    const auto it = m_renderers.find(pid);
    if (it == m_renderers.end())
        return;
    if (place > it->answered) {
        it->answered = place;
        it->awakeThen = awake;
    }
    it->unanswered.erase(
        std::remove_if(it->unanswered.begin(), it->unanswered.end(), [place](quint64 sent) { return sent <= place; }),
        it->unanswered.end());
    it->waiting = false;
    it->culpritClosed = false;
    it->culprits.clear();
    // Of what a page did before the last answered question went, only its latest start still tells.
    for (const QPointer<QCefPage> &page : qAsConst(m_pages)) {
        if (!page || page->renderProcessPid() != pid)
            continue;
        QList<quint64> &woke = m_starts[page].woke;
        const quint64 answered = it->answered;
        while (woke.size() > 1 && woke.at(1) <= answered)
            woke.removeFirst();
    }
    sleepAgain(pid);
    if (it->announced) {
        it->announced = false;
        emit sSettled(pid);
    }
}

// A loop started in a page that could run scripts then; among several, the likeliest.
void RendererWatch::announce(qint64 pid)
{
    Renderer &renderer = m_renderers[pid];
    renderer.announced = true;
    renderer.culprits.clear();
    Pages suspected = suspects(pid);
    // The loop came from somewhere unforeseen: any page awake now may hold it.
    if (suspected.isEmpty())
        suspected = awakePages(pid);
    if (!suspected.isEmpty())
        renderer.culprits.append(suspected.constFirst());
    qWarning() << "[RendererWatch] a renderer stopped answering," << suspected.size() << "page(s) may hold it";
    emit sUnresponsive(pid, renderer.culprits.isEmpty() ? nullptr : renderer.culprits.constFirst().data());
}

void RendererWatch::endRenderer(qint64 pid)
{
    if (!isHung(pid))
        return;
    if (!isOwnRenderer(pid)) {
        qWarning() << "[RendererWatch] the hung renderer is gone: nothing to end";
        m_renderers.remove(pid);
        return;
    }
    qWarning() << "[RendererWatch] ending a renderer that stopped answering";
    const Renderer renderer = m_renderers.take(pid);
    if (pid == m_askPid)
        dropAskPage();
    // A culprit that closed took the blame with it; the pages left all load again.
    const QList<QPointer<QCefPage>> culprits = renderer.culpritClosed ? QList<QPointer<QCefPage>>() : renderer.culprits;
    m_reloadAfterEnd.removeAll(nullptr);
    for (const QPointer<QCefPage> &culprit : culprits)
        m_reloadAfterEnd.removeAll(culprit);
    // Every page learns of the end from the engine; the ones on this renderer are told here that it was no
    // fault of theirs. A page still waiting for its first renderer may not know the number yet; a page left
    // ended earlier reports the live renderer's number but has nothing in it.
    for (const QPointer<QCefPage> &page : qAsConst(m_pages)) {
        const qint64 pagePid = page ? page->renderProcessPid() : 0;
        if (!page || culprits.contains(page) || page->rendererGone() || (pagePid != pid && pagePid > 0))
            continue;
        awaitEnd(page);
    }
    m_lastEnd.start();
    sleepAgain(pid);
    ::kill(pid_t(pid), SIGKILL);
    emit sSettled(pid);
}

void RendererWatch::awaitEnd(QCefPage *page)
{
    if (m_reloadAfterEnd.contains(page))
        return;
    m_reloadAfterEnd.append(page);
    connect(page, &QWebEnginePage::loadFinished, this, &RendererWatch::onLoadedAfterEnd, Qt::UniqueConnection);
}

bool RendererWatch::takeReloadAfterEnd(QCefPage *page)
{
    if (!stopAwaitingEnd(page))
        return false;
    m_starts[page].reloadAfterEnd = true;
    return true;
}

bool RendererWatch::stopAwaitingEnd(QCefPage *page)
{
    disconnect(page, &QWebEnginePage::loadFinished, this, &RendererWatch::onLoadedAfterEnd);
    return m_reloadAfterEnd.removeAll(page) > 0;
}

// A page that loads on a live renderer before hearing of any end never waited for the ended one.
void RendererWatch::onLoadedAfterEnd()
{
    auto *page = qobject_cast<QCefPage *>(sender());
    if (page && page->rendererLive() && page->renderProcessPid() > 0)
        stopAwaitingEnd(page);
}

// A page whose load runs on for a while: its renderer may be held by the very script that keeps the load from ending.
bool RendererWatch::isStalled(const QCefPage *page) const
{
    const QElapsedTimer loading = m_starts.value(page).loading;
    return loading.isValid() && loading.elapsed() >= kStalledMs && !page->inScriptDialog();
}

// A page loading in a new renderer may not tell its number until the load is complete: a stalled one counts as on
// the renderer the watch asks by its own load.
bool RendererWatch::isOn(const QCefPage *page, qint64 pid) const
{
    // A page whose renderer ended may report the next one, but has nothing in it until it loads again.
    if (page->rendererGone())
        return false;
    const qint64 own = page->renderProcessPid();
    return own == pid || (pid > 0 && pid == m_askPid && (own <= 0 || !page->rendererLive()) && isStalled(page));
}

// Stalled pages with no page of their renderer to ask: one that never loaded, or that loads again after its
// renderer ended, is never asked itself (a script sent before its document is there may leave it deaf).
QList<QCefPage *> RendererWatch::stalledPages() const
{
    QList<QCefPage *> stalled;
    for (const QPointer<QCefPage> &page : m_pages) {
        const qint64 pid = page ? page->renderProcessPid() : 0;
        if (page && isStalled(page) && !(page->rendererLive() && pid > 0 && !askablePages(pid).isEmpty()))
            stalled.append(page);
    }
    return stalled;
}

// One load at a time, spaced out after an answer; the renderer it went to is known once the load is under way, and
// waits for it from when it was sent.
void RendererWatch::askByLoad(bool needed)
{
    if (!m_askSent.isValid()) {
        if (!needed) {
            dropAskPage();
            return;
        }
        if (m_askAnswered.isValid() && m_askAnswered.elapsed() < m_askSpacingMs)
            return;
        if (!m_askPage) {
            m_askPage = new QWebEnginePage(QCefContext::viewProfile(), this);
            connect(m_askPage, &QWebEnginePage::loadFinished, this, &RendererWatch::onAskLoaded);
            connect(m_askPage, &QWebEnginePage::renderProcessTerminated, this, &RendererWatch::dropAskPage);
        }
        m_askPlace = ++m_sent;
        m_askSent.start();
        m_askPid = 0;
        m_askPage->setHtml(QStringLiteral("<p></p>"));
    }
    const qint64 pid = m_askPage->renderProcessPid();
    if (pid <= 0 || m_askPid == pid)
        return;
    m_askPid = pid;
    Renderer &renderer = m_renderers[pid];
    renderer.unanswered.append(m_askPlace);
    if (!renderer.waiting) {
        renderer.waiting = true;
        renderer.asked = m_askSent;
    }
}

void RendererWatch::onAskLoaded()
{
    if (!m_askSent.isValid())
        return;
    m_askSent.invalidate();
    // The load may end before the watch has looked where it went.
    if (m_askPid <= 0 && m_askPage->renderProcessPid() > 0) {
        m_askPid = m_askPage->renderProcessPid();
        if (!m_renderers.contains(m_askPid))
            m_renderers.insert(m_askPid, Renderer());
    }
    if (m_askPid <= 0)
        return;
    // A load that runs on for good would have the renderer asked every second: each answer spaces the next ask
    // further out, up to a bound that keeps a hang asked about soon.
    m_askAnswered.start();
    m_askSpacingMs = qBound(kProbeMs, 2 * m_askSpacingMs, qMin(kAskSpacingMaxMs, g_hungAfterMs / 2));
    onAnswer(m_askPid, m_askPlace, awakePages(m_askPid));
}

void RendererWatch::dropAskPage()
{
    m_askSent.invalidate();
    m_askAnswered.invalidate();
    m_askSpacingMs = 0;
    m_askPid = 0;
    if (m_askPage)
        m_askPage->deleteLater();
    m_askPage = nullptr;
}
