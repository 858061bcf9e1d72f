#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QCefPage;
class QTimer;
class QWebEnginePage;

// Watches the browser's renderer processes: once a second it asks each one, through one of its pages, for an
// empty script's answer. A renderer that has not answered for hungAfterMs() is hung: all its pages are stuck
// behind the script that holds it. Pages share a renderer and its one script thread, so no page of a hung one
// answers, and the renderer takes the questions and the pages' wakings in the order they were sent. The script
// that holds it belongs to a page that could run scripts after the last question it answered and before the
// first it left: one awake when that answered question went, or one woken (or loaded) before the next question
// went (a page that sleeps or wakes first asks its renderer, so one woken behind a hang is known). One that started
// behind the last answer is the likeliest, else one the watch woke only to carry a question (what came due while it
// slept ran as it woke), else the one awake then that loaded last. A hang that follows such a page's close is its
// script, outliving it, and is ended once it is hung; any other hang is announced once (sUnresponsive) for the user
// to decide. Once a renderer is ended, its culprits stay ended and each other page that was on it loads again when
// the engine tells it of the end.
class RendererWatch final : public QObject
{
    Q_OBJECT

public:
    explicit RendererWatch(QObject *parent = nullptr);

    static int hungAfterMs();
    // For tests: how long an unanswered question makes a renderer hung.
    static void setHungAfterMs(int ms);

    void watch(QCefPage *page);
    // The page is about to sleep or wake: its renderer is asked first, so what its pages did before is told from
    // what they do after.
    void noteSleepChange(QCefPage *page);
    // The page's owner decides whether it sleeps: a waking for a question ends with it.
    void noteOwnerChoice(QCefPage *page);
    // The page is about to go; a hang of its renderer that it may have caused is ended.
    void noteClosing(QCefPage *page);
    // Ends the hung renderer (every page in it): its culprits stay on their error page while the others load
    // again. Nothing when it answers again or is no longer a renderer of this program.
    void endRenderer(qint64 pid);
    // Asked by a page that heard its renderer end: true, once, when the watch ended that renderer under it and
    // it is not one of the culprits.
    bool takeReloadAfterEnd(QCefPage *page);
    bool isHung(qint64 pid) const;
    // The pages watched, in every window.
    QList<QCefPage *> pages() const;

signals:
    // A renderer stopped answering; `page` is the likeliest page whose script holds it, null if none can be told.
    void sUnresponsive(qint64 pid, QCefPage *page);
    // The renderer answers again or was ended: a question about it is moot.
    void sSettled(qint64 pid);

private:
    using Pages = QList<QPointer<QCefPage>>;
    struct Renderer
    {
        QElapsedTimer asked;
        bool waiting = false;
        bool announced = false;
        // A page that may have started its script closed since the renderer last answered.
        bool culpritClosed = false;
        // Questions sent, to take turns among its pages.
        int questions = 0;
        // The place of its last answered question in the order of what was sent, and the pages awake then.
        quint64 answered = 0;
        Pages awakeThen;
        // The places of the questions sent since, unanswered.
        QList<quint64> unanswered;
        // The likeliest pages to have started the script holding it, once it is hung.
        Pages culprits;
    };
    // A page's places in the order of what was sent: when it woke or loaded, from the last before its renderer's
    // last answer.
    struct Starts
    {
        QList<quint64> woke;
        quint64 lastLoad = 0;
        // When the watch last woke it only to carry a question.
        quint64 wokeToAsk = 0;
        // It has loaded a document: a question sent before may never be answered.
        bool loaded = false;
        // Since its running load started; invalid once that load is complete.
        QElapsedTimer loading;
        // It loads again because the watch ended its renderer under it.
        bool reloadAfterEnd = false;
    };

    void probe();
    QHash<qint64, QList<QCefPage *>> pagesByRenderer();
    void sendQuestion(qint64 pid, QCefPage *page);
    void onAnswer(qint64 pid, quint64 place, const Pages &awake);
    void onLoaded(QCefPage *page, bool ok);
    void noteLoadComplete(QCefPage *page);
    void noteStart(QCefPage *page, bool load = false);
    Pages awakePages(qint64 pid) const;
    QList<QCefPage *> askablePages(qint64 pid) const;
    QList<QCefPage *> askableOrWoken(qint64 pid);
    // A page of the renderer (or one that may be bound for it) is loading, or has yet to.
    bool loadsOn(qint64 pid) const;
    void sleepAgain(qint64 pid);
    Pages suspects(qint64 pid) const;
    void announce(qint64 pid);
    void forget(QObject *page);
    void onLoadedAfterEnd();
    void awaitEnd(QCefPage *page);
    bool stopAwaitingEnd(QCefPage *page);
    bool isStalled(const QCefPage *page) const;
    bool isOn(const QCefPage *page, qint64 pid) const;
    QList<QCefPage *> stalledPages() const;
    void askByLoad(bool needed);
    void onAskLoaded();
    void dropAskPage();

    QTimer *m_timer;
    QList<QPointer<QCefPage>> m_pages;
    QHash<qint64, Renderer> m_renderers;
    QHash<const QObject *, Starts> m_starts;
    // The order of the questions sent to the renderers and of the pages' wakings and loads.
    quint64 m_sent = 0;
    // Pages that were on (or waiting for) a renderer the watch ended, until each hears of the end.
    QList<QPointer<QCefPage>> m_reloadAfterEnd;
    QElapsedTimer m_lastEnd;
    // Sleeping pages woken only to carry a question, put back to sleep once their renderer answers.
    QList<QPointer<QCefPage>> m_wokenToAsk;
    // A page of the watch's own, for a renderer none of whose pages can be asked while one of them loads: a
    // document that needs no network is loaded in it, and its load ending is the renderer's answer.
    QPointer<QWebEnginePage> m_askPage;
    QElapsedTimer m_askSent;
    // Since its last answer, and how long after that the next load may go.
    QElapsedTimer m_askAnswered;
    int m_askSpacingMs = 0;
    quint64 m_askPlace = 0;
    qint64 m_askPid = 0;
};
