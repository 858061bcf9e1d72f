#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QCefPage;
class QTimer;

// Watches the browser's renderer processes: once a second it asks each one, through one of its pages, for an
// empty script's answer. A renderer that has not answered for hungAfterMs() is hung: all its pages are stuck
// behind the script that holds it. Pages share a renderer and its one script thread, so no page of a hung one
// answers; the script that holds it belongs to a page that could run scripts between the renderer's last answer
// (or finished load) and the question it left unanswered (a sleeping tab runs none), likeliest one that woke or
// loaded then, and one shown. Those are the culprits: a hang that follows a culprit's close is its script,
// outliving it, and is ended once it is hung; any other hang is announced once (sUnresponsive) for the user to
// decide. Once a renderer is ended, its culprits stay ended and each other page
// that was on it loads again when the engine tells it of the end.
class RendererWatch final : public QObject
{
    Q_OBJECT

public:
    explicit RendererWatch(QObject *parent = nullptr);

    static int hungAfterMs();
    // For tests: how long an unanswered question makes a renderer hung.
    static void setHungAfterMs(int ms);

    void watch(QCefPage *page);
    // The page is about to go; a hang of its renderer that it may have caused is ended.
    void noteClosing(QCefPage *page);
    // Ends the hung renderer (every page in it): its culprits stay on their error page while the others load
    // again. Nothing when it answers again or is no longer a renderer of this program.
    void endRenderer(qint64 pid);
    // Asked by a page that heard its renderer end: true, once, when the watch ended that renderer under it and
    // it is not one of the culprits.
    bool takeReloadAfterEnd(QCefPage *page);
    bool isHung(qint64 pid) const;

signals:
    // A renderer stopped answering; `page` is the likeliest page whose script holds it, null if none can be told.
    void sUnresponsive(qint64 pid, QCefPage *page);
    // The renderer answers again or was ended: a question about it is moot.
    void sSettled(qint64 pid);

private:
    struct Renderer
    {
        QElapsedTimer asked;
        bool waiting = false;
        bool announced = false;
        // A page that may have started its script closed since the renderer last answered.
        bool culpritClosed = false;
        // Questions sent, to take turns among its pages.
        int questions = 0;
        // The likeliest pages to have started the script holding it, once it is hung.
        QList<QPointer<QCefPage>> culprits;
    };
    // What a page did in a stretch of time: whether it could run scripts, was shown, woke (or loaded) meanwhile.
    struct Seen
    {
        bool ran = false;
        bool shown = false;
        bool woke = false;
        void add(const Seen &other);
        // How likely its script is the one that holds the renderer: a page that just woke runs what waited for
        // it, and among those the one the user looked at.
        int suspicion() const { return ran ? 1 + int(shown) + 2 * int(woke) : 0; }
    };
    // A page's marks since its renderer's last answered question was sent (the stretch a hang starts in), and
    // since the question now waiting was sent.
    struct Marks
    {
        Seen beforeAsk;
        Seen sinceAsk;
        // It has loaded a document: a question sent before may never be answered.
        bool loaded = false;
    };

    void probe();
    QHash<qint64, QList<QCefPage *>> pagesByRenderer();
    void ask(qint64 pid, const QList<QCefPage *> &pages);
    void sendQuestion(qint64 pid, QCefPage *page);
    void onAnswer(qint64 pid);
    void onLoaded(QCefPage *page, bool ok);
    void announce(qint64 pid, const QList<QCefPage *> &pages);
    void noteRunnable(QCefPage *page);
    static Seen seenNow(const QCefPage *page, bool woke);
    void forget(QObject *page);
    bool waitsForAnswer(qint64 pid) const;
    void onLoadedAfterEnd();

    QTimer *m_timer;
    QList<QPointer<QCefPage>> m_pages;
    QHash<qint64, Renderer> m_renderers;
    QHash<const QObject *, Marks> m_marks;
    // Pages that were on (or waiting for) a renderer the watch ended, until each hears of the end.
    QList<QPointer<QCefPage>> m_reloadAfterEnd;
};
