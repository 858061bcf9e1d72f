#pragma once

#include "browser/bridgeview.h"
#include "browser/cef/qcefview.h"

#include <QIcon>
#include <QSizeF>
#include <QString>
#include <QUrl>

class QTimer;

// One web view of the program: known to the bridge by its view id (the kind of page it shows) and its page id
// (unique per view), with the signals the bridge and the pages listen to.
class CefViewWidget : public QCefView, public BridgeView
{
    Q_OBJECT
    Q_INTERFACES(BridgeView)

public:
    // A view without a page (it starts no browser process until it is sent somewhere).
    explicit CefViewWidget(QWidget *parent = nullptr);
    CefViewWidget(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr);
    CefViewWidget(const QString &url, const QCefSetting *setting, int viewId, QWidget *parent = nullptr);
    ~CefViewWidget() override;

    QObject *viewObject() override { return this; }
    int viewId() const override { return m_viewId; }
    void setViewId(int viewId);
    int pageId() const override { return m_pageId; }
    void setPageId(int pageId) { m_pageId = pageId; }
    QString currentUrl() const override { return m_url; }
    QString title() const { return m_title; }
    bool isLoaded() const override { return m_loaded; }
    QUrl mainFrameUrl() const override { return pageUrl(); }

    void runJavascript(const QString &script) override;
    void navigateToUrl(const QString &url) override { QCefView::navigateToUrl(url); }
    void browserReload() override { QCefView::browserReload(); }
    void browserGoBack() override { QCefView::browserGoBack(); }
    void browserGoForward() override { QCefView::browserGoForward(); }
    bool browserCanGoBack() const override { return QCefView::browserCanGoBack(); }
    bool browserCanGoForward() const override { return QCefView::browserCanGoForward(); }

signals:
    void sLoadFinished(bool ok);
    void sLoadProgress(int progress);
    void sLoadStarted();
    void sIconChanged(QIcon icon);
    void sTitleChanged(QString title);
    void sUrlChanged(QUrl url);
    void sWindowCloseRequested();
    void sContentsSizeChanged(QSizeF size);
    void sNewBrowser(QString sourceFrameId, QString url, QString name, CefWindowOpenDisposition targetDisposition,
                     QRect &rect, QCefSetting &settings);
    void sGetUrlCookiesComplete(QString url, QString Cookies);
    void sWebCall(QString data, int viewid, int pageid);
    // A download started in a view that never showed a page (a new tab opened on an attachment).
    void sDownloadOnly();

protected:
    QCefView *onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                           CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings) override;
    bool onNewPopup(qint64 frameId, const QString &targetUrl, QString &targetFrameName,
                    CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings,
                    bool &disableJavascriptAccess) override;
    void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName) override;
    void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item) override;
    bool onRequestCloseFromWeb() override;
    bool acceptsBridge(const QUrl &url) const override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectSignals();
    void disconnectSignals();
    void onLoadStart();
    void onLoadEnd();
    void onAddressChanged(qint64 frameId, const QString &url);
    void onTitleChanged(const QString &title);
    void runLoader();
    void centrePopup();

    int m_viewId = -1;
    int m_pageId = -1;
    QString m_url;
    QString m_title;
    bool m_loaded = false;
    int m_popupTimer = -1;
    QTimer *m_loaderTimer;
    QObject *m_scrollReporter = nullptr;
};
