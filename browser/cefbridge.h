#pragma once

#include "browser/cefwindowopendisposition.h"

#include <QHash>
#include <QIcon>
#include <QJsonValue>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class BridgeNotifyWorker;
class BridgeView;
class QDateTime;
class QCefSetting;
class QTimer;

// The process-wide meeting point of the program and its web views: it keeps the views by page id (browser tabs
// in one map, every other view in the other), runs scripts in them on the GUI thread whoever asks, relays the
// tabs' signals tagged with their page ids and passes on the messages of the program's own pages.
class CefBridge final : public QObject
{
    Q_OBJECT

public:
    // Script target meaning every view.
    static constexpr int allViews = -1;
    // View ids of the views the bridge itself addresses.
    static constexpr int homeContentView = 32769;
    static constexpr int playerView = 0x2000000;

    // Creates the bridge once; later calls do nothing.
    static void createInstance(QObject *parent = nullptr);
    // Null before createInstance.
    static CefBridge *instance();
    ~CefBridge() override;

    // Registry. A view leaves its map when it is destroyed.
    int nextPageId(bool second);
    void registerView(BridgeView *view);
    void registerViewEx(BridgeView *view);
    BridgeView *pageView(int pageId, bool unused = false) const;
    BridgeView *exView(int pageId, int viewId) const;
    QList<QObject *> embeddedViews() const;
    void closePage(int pageId);
    void removePage(int pageId);
    void closeViewEx(int pageId, int viewId);
    // Takes the view out of the registry without deleting it: scripts no longer reach it.
    void releaseViewEx(int pageId);
    void closeAllViews();
    int pageIdOf(BridgeView *view) const;
    bool isPageLoaded(int pageId) const;

    // Whether a view of this kind showing this address is one of the program's own pages, which alone get the
    // bridge and whose messages alone are taken.
    bool isTrustedPage(int viewId, const QUrl &url) const;

    // Scripts, from any thread; carried out on the GUI thread.
    void runJs(int page, const QString &script, bool allPage = false);
    void runJsEx(int page, int viewId, const QString &script, bool allPage = false);
    // Runs in the first embedded view of the view id, only while it shows the maker's own pages.
    void runJsExOnMakerPage(int viewId, const QString &script);

    // Tabs.
    void loadUrl(BridgeView *view, int page, const QString &url);
    void loadPage(BridgeView *view, int pageFlag);
    int loadUrlInNewPage(BridgeView *view, const QString &url, bool second, bool bnew);
    void reload(int pageId);
    void goBack(int pageId);
    void goForward(int pageId);
    bool canGoBack(int pageId) const;
    bool canGoForward(int pageId) const;
    QUrl currentUrl(int pageId) const;

    // The page of the main area shown last; announced to the title bar.
    void showCurrentPageHistory(int pageId, bool bShow);
    int currentPageId() const;

    void sendGtagClientEvent(int area, const QString &language);
    // Stores the pages' language ("en" for an empty code) and tells every view.
    void languageChange(const QString &code);
    QString language() const;
    QString languageBaseUrl() const;
    void setVideoData(const QString &json);
    void reportContentsSize(const QSizeF &size, int viewId);
    void stopNotifyWorker();
    bool notifyWorkerStopped() const;

    // The address of a page type's page on the maker's server (or the local player page); any thread.
    QString pageUrl(int pageType) const;
    // An address that replaces the computed one of a page type (an empty one: the page has none);
    // clearPageUrl restores the computed one.
    void setPageUrl(int pageType, const QString &url);
    void clearPageUrl(int pageType);
    // The clock of the pages' time stamps; an empty one restores the system clock.
    void setClock(std::function<QDateTime()> clock);
    QString webPageBase() const;

    // A script text as a JavaScript string literal: quotes, backslashes and "</script>" arrive unchanged.
    static QString jsStringLiteral(const QString &text);

signals:
    void toRunJs(int page, QString js, bool allPage);
    void toRunJsEx(int page, int viewid, QString js, bool allPage);
    // A script only for a view that shows the maker's own pages.
    void toRunJsOnMakerPage(int viewId, QString js);
    void toLoadUrl(BridgeView *webView, int page, QString url, bool bnew);
    void webJsNotify(QString key, QJsonValue value);
    void toReload(int page);
    void loadFinished(int page, bool ok);
    void loadProgress(int page, int progress);
    void loadStarted(int page);
    void iconChanged(int page, QIcon icon);
    void titleChanged(int page, QString title);
    void urlChanged(int page, QUrl url);
    void sShowCurrentPageHistory(int pageId, bool bShow);
    void pageActionChanged(int page, int pageaction);
    void sContentsSizeChanged(int pageId, QSizeF size);
    void sPageScrolled(int direction, int position);
    void sNewBrowser(QString sourceFrameId, QString url, QString name, CefWindowOpenDisposition targetDisposition,
                     QRect &rect, QCefSetting &settings);
    void sNewAppBrowser(QString sourceFrameId, QString url, QString name, CefWindowOpenDisposition targetDisposition,
                        QRect &rect, QCefSetting &settings);
    // A page message that passed the origin check, on its way to the message worker.
    void sPageMessage(QString data);

public slots:
    void onLoadFinished(bool ok);
    void onLoadProgress(int progress);
    void onLoadStarted();
    void onIconChanged(QIcon icon);
    void onTitleChanged(QString title);
    void onUrlChanged(QUrl url);
    void onContentsSizeChanged(QSizeF size);
    void onTimeSizeChange();
    void onWebCall(QString data, int viewid, int pageid);
    void notifyWebView(QString param, int viewId = -1);
    void pageScrolled(int direction, int position);
    void onRunJs(int page, QString js, bool allpage = false);
    void onRunJsEx(int page, int viewid, QString js, bool allPage = false);
    void onLoadUrl(BridgeView *webView, int page, QString url, bool bnew = false);
    void onReload(int page);

private:
    using ViewMap = QMap<int, QPointer<QObject>>;

    explicit CefBridge(QObject *parent);

    BridgeView *senderView() const;
    bool isTrustedSender(BridgeView *view) const;
    void logRefusedSender(BridgeView *view);
    void enter(QMutex &lock, ViewMap &map, BridgeView *view);
    void forget(QObject *object);
    static BridgeView *viewOf(const QPointer<QObject> &object);
    void injectWheelListener(BridgeView *view);
    void stepHistory(int pageId, void (BridgeView::*step)());
    void hideScrollbar(BridgeView *view);

    QTimer *m_sizeTimer;
    QSizeF m_size;
    bool m_styleInjected = false;
    mutable QMutex m_tabLock;
    mutable QMutex m_exLock;
    mutable QMutex m_stateLock;
    QSet<QString> m_refusedLogged; // "<page id> <origin>", GUI thread
    int m_tabCounter;
    int m_secondCounter;
    ViewMap m_tabs;
    ViewMap m_embedded;
    bool m_historyShown = false;
    int m_currentPage = 0;
    QString m_language;
    QHash<int, QString> m_pageUrls;
    std::function<QDateTime()> m_clock;
    bool m_workerStopped = false;
    BridgeNotifyWorker *m_worker;
};
