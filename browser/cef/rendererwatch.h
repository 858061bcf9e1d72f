#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class QCefPage;
class QTimer;

// Watches the browser's renderer processes: once a second it asks each one, through one of its pages, for an
// empty script's answer. A renderer that has not answered for hungAfterMs() is hung: all its pages are stuck
// behind the script that holds it. A hang that follows a page's close is that page's script, outliving the page;
// it is ended at once. Any other hang is announced once (sUnresponsive) for the user to decide. Once a renderer
// is ended, each other page that was on it loads again when the engine tells it of the end; a page whose renderer
// is gone is not asked anything until it has loaded again.
class RendererWatch final : public QObject
{
    Q_OBJECT

public:
    explicit RendererWatch(QObject *parent = nullptr);

    static int hungAfterMs();
    // For tests: how long an unanswered question makes a renderer hung.
    static void setHungAfterMs(int ms);

    void watch(QCefPage *page);
    // The page is about to go; a hang of its renderer from now on is its doing.
    void noteClosing(QCefPage *page);
    // Ends the renderer (every page in it); `culprit` is the page named to the user, which stays on its error
    // page while the others load again.
    void endRenderer(qint64 pid, QCefPage *culprit = nullptr);
    // Asked by a page that heard its renderer end: true, once, when the watch ended that renderer under it and
    // it is not the page named as the cause.
    bool takeReloadAfterEnd(QCefPage *page);
    bool isHung(qint64 pid) const;

signals:
    // A renderer stopped answering; `page` is one of its pages, the one shown when there is one.
    void sUnresponsive(qint64 pid, QCefPage *page);
    void sResponsive(qint64 pid);

private:
    struct Renderer
    {
        QElapsedTimer asked;
        bool waiting = false;
        bool announced = false;
        // A page of it closed and it has not answered since.
        bool closedPage = false;
    };

    void probe();
    QHash<qint64, QList<QCefPage *>> pagesByRenderer();
    void ask(qint64 pid, QCefPage *page);
    void onAnswer(qint64 pid);
    void onLoadedAfterEnd();

    QTimer *m_timer;
    QList<QPointer<QCefPage>> m_pages;
    QHash<qint64, Renderer> m_renderers;
    // Pages that were on (or waiting for) a renderer the watch ended, until each hears of the end.
    QList<QPointer<QCefPage>> m_reloadAfterEnd;
};
