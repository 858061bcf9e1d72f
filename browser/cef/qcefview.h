#pragma once

#include "browser/cefwindowopendisposition.h"
#include "browser/cef/qcefsetting.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QWebEnginePage>
#include <QWidget>

class CefViewClientObject;
class QCefDownloadItem;
class QCefPage;
class QWebChannel;
class QWebEngineView;

// One browser view: a page, its channel with the "CefViewClient" object, and the hooks a subclass answers.
// A view made without an address has no page until it is sent somewhere, so it costs no browser process.
class QCefView : public QWidget
{
    Q_OBJECT

public:
    using CefWindowOpenDisposition = ::CefWindowOpenDisposition;
    static constexpr qint64 MainFrameID = 0;
    // The code loadError carries when no other is known.
    static constexpr int UnknownLoadError = -1;
    // Whether a loadError code says the site's certificate was refused.
    static bool isCertificateError(int errorCode);

    explicit QCefView(QWidget *parent = nullptr);
    QCefView(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr);
    ~QCefView() override;

    void navigateToUrl(const QString &url);
    void browserReload();
    void browserGoBack();
    void browserGoForward();
    bool browserCanGoBack() const;
    bool browserCanGoForward() const;
    bool browserIsLoading() const;
    // Runs the script in the main frame; false when the view has no page or its renderer is gone.
    bool executeJavascriptWithResult(qint64 frameId, const QString &code, const QString &url, const QString &context);
    // Another object the page's channel offers under `name`.
    void registerChannelObject(const QString &name, QObject *object);
    QUrl pageUrl() const;
    QWebEnginePage *page() const;
    // Ends the page with its scripts; the view stays, blank, and a later address gives it a new page.
    void releasePage();

    // Library side: the main frame is about to show this address; the channel goes only to pages that accept
    // the bridge.
    void prepareNavigation(const QUrl &url);
    // Library side: a page asked for a new window, or started a download.
    QWebEnginePage *createWindowPage(QWebEnginePage::WebWindowType type);
    void handleDownload(const QSharedPointer<QCefDownloadItem> &item, bool isNew);

signals:
    void loadingStateChanged(bool isLoading, bool canGoBack, bool canGoForward);
    void loadStart();
    void loadEnd(int httpStatusCode);
    // A load failed and the frame shows the engine's error document. A navigation that became a download, or
    // was stopped, is no error: the page shown stays.
    void loadError(int errorCode, QString errorMsg, QString failedUrl);
    void addressChanged(qint64 frameId, QString url);
    void titleChanged(QString title);
    void faviconChanged(QIcon icon);
    void fullscreenModeChanged(bool fullscreen);
    void statusMessage(QString message);
    void consoleMessage(QString message, int level);
    void loadingProgressChanged(double progress);
    void invokeMethod(int browserId, qint64 frameId, QString method, QVariantList arguments);
    // The page tried to open a window without a user gesture (or a second one for the same gesture).
    void popupRefused();
    // The page's renderer ended (crashed or was killed); the view shows nothing until it loads again.
    void renderProcessTerminated();

protected:
    // A page asked for a tab or window; null leaves the opening to whoever listens.
    virtual QCefView *onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                                   CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    // A page opened a pop-up; false lets it open as a window of its own (which keeps its opener).
    virtual bool onNewPopup(qint64 frameId, const QString &targetUrl, QString &targetFrameName,
                            CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings,
                            bool &disableJavascriptAccess);
    virtual void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName);
    virtual void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item);
    // True when the program handles a page's window.close().
    virtual bool onRequestCloseFromWeb();
    // Whether a page at this address gets the bridge (the channel and its client object); none by default.
    virtual bool acceptsBridge(const QUrl &url) const;

private:
    void ensurePage();
    void connectPage();
    void applySetting(const QCefSetting &setting);
    void adoptPopup(QCefPage *page, QCefView *opener);
    QWebEnginePage *newTabProbe(CefWindowOpenDisposition disposition);
    QWebEnginePage *newPopup();
    void onPageUrlChanged(const QUrl &url);
    void onWindowCloseRequested();
    void onLoadFailed();
    void onRenderProcessTerminated();

    QCefSetting m_setting;
    QWebEngineView *m_view = nullptr;
    QCefPage *m_page = nullptr;
    QWebChannel *m_channel = nullptr;
    CefViewClientObject *m_client = nullptr;
    // What the channel offers besides the client object, for the page that comes after a released one.
    QList<QPair<QString, QPointer<QObject>>> m_channelObjects;
    // Set on a pop-up: the view whose page opened it hears its first address and its downloads.
    QPointer<QCefView> m_opener;
    bool m_popupAnnounced = false;
    bool m_loading = false;
    // Counts loads, so a late answer about one failure is not taken for a newer load's.
    quint64 m_loadSerial = 0;
    int m_certificateError = 0;
};
