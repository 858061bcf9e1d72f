#pragma once

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>

// The process-wide JavaScript bridge between the program and its embedded web pages. Until web views exist it
// keeps the registered views and records every script it was asked to run, in order.
class CefBridge final : public QObject
{
    Q_OBJECT

public:
    // Script target meaning every embedded web view and every tab view.
    static constexpr int allViews = -1;

    // Creates the bridge once; later calls do nothing.
    static void createInstance(QObject *parent = nullptr);
    // Null before createInstance.
    static CefBridge *instance();

    // Stores the pages' language ("en" for an empty code) and tells every view.
    void languageChange(const QString &code);
    QString language() const;

    void runScript(int viewId, const QString &script);
    QList<QPair<int, QString>> ranScripts() const;

    void registerView(QObject *view);
    int viewCount() const;
    // Schedules every registered view for deletion and empties the registry.
    void closeAllViews();

    // The page of the main area shown last; announced to the title bar.
    void showCurrentPageHistory(int pageId, bool bShow);
    int currentPageId() const;
    // A page id of its own for every view, never repeated within a run.
    int nextPageId(bool second);
    // The address of a maker page for a page type; empty until the browser layer gives the pages their addresses.
    QString pageUrl(int pageType) const;
    void setPageUrl(int pageType, const QString &url);
    // Views embedded in pages (home content, products, help), which scripts reach by view id.
    void registerViewEx(QObject *view);
    QList<QObject *> embeddedViews() const;
    // A script for the browser tab of that page id, or for every tab with allPage.
    void runJs(int pageId, const QString &script, bool allPage = false);
    struct JsRequest
    {
        int pageId;
        QString script;
        bool allPage;
    };
    QList<JsRequest> jsRequests() const;
    // The home content's analytics event of a click area; area 12 carries the language.
    void sendGtagClientEvent(int area, const QString &language);
    // Back one page in the view of that view id.
    void goBack(int viewId);
    QList<int> goBackRequests() const;
    // A page's own report of its content size, for the view of that view id.
    void reportContentsSize(const QSize &size, int viewId);
    QList<QPair<QSize, int>> contentSizeReports() const;
    void stopNotifyWorker();
    bool notifyWorkerStopped() const;

    // View id of the home page's web content.
    static constexpr int homeContentView = 32769;

signals:
    void sShowCurrentPageHistory(int pageId, bool bShow);
    void pageActionChanged(int page, int pageaction);
    // A message of a maker page: its key and JSON value.
    void webJsNotify(QString key, QJsonValue value);

private:
    explicit CefBridge(QObject *parent);

    mutable QMutex m_mutex;
    QString m_language;
    QList<QPair<int, QString>> m_ranScripts;
    QList<QPointer<QObject>> m_views;
    QList<QPointer<QObject>> m_embeddedViews;
    QList<JsRequest> m_jsRequests;
    QList<int> m_goBackRequests;
    QList<QPair<QSize, int>> m_contentSizeReports;
    QHash<int, QString> m_pageUrls;
    int m_currentPageId = 0;
    bool m_historyShown = false;
    int m_pageCounter = 0;
    int m_secondPageCounter = 0;
    bool m_workerStopped = false;
};
