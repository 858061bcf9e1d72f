#pragma once

#include "engine/cookiesource.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QMutex>
#include <QNetworkCookie>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

// The built-in browser's cookie service for the engine: the sign-in cookie text of a site for engine requests,
// the engine operation that waits for a site sign-in, and its hand-over once the site's cookies show a sign-in.
// Cookies come from the browser context's cookie cache (the mirror of the profile's cookie store). Made, it is the
// engine wrapper's cookie source.
class CefCookiesManage final : public CookieSource
{
    Q_OBJECT

public:
    // How long an operation waits for its sign-in before it is dropped.
    static constexpr int defaultWaitLimitMs = 10 * 60 * 1000;
    static constexpr int handOverDelayMs = 2000;

    // The argument is accepted for the callers' sake; the manager has no parent and lives on the GUI thread.
    static CefCookiesManage *instance(QWidget *parent = nullptr);

    // Asks the browser context to read every stored cookie into its cache.
    void visitAllCookies();
    void setAllCookiesVisitor(std::function<void()> visitor);
    bool cookiesForUrl(const QString &url, QString &cookies) override;
    QString pageCookies() const override;
    // Records the operation that waits for a sign-in, for the sites of both URLs, and asks for the sign-in page.
    void requestSiteLogin(const QString &loginUrl, const QString &webUrl, const QString &param, GrabhiveOperate op,
                          int oldCallbackId);
    bool isSiteLoggedIn(const QString &url);
    bool hasCookie(const QNetworkCookie &cookie) const;
    // Deletes the sign-in cookies of Google's domain from the browser's cookie store.
    void removeSignInCookies();
    void setWaitLimit(int ms) { m_waitLimitMs = ms; }
    // Sign-in pages the engine reported, by site key.
    QMap<QString, QString> siteLoginUrls() const;

    // The registrable domain of a URL's or host's host by the public suffix list: "accounts.example.co.uk" gives
    // "example.co.uk"; an IP address or a one-label host is its own key.
    static QString siteKey(const QString &text);
    // The URL's host, decoded, without any "www."; empty when the text has none.
    static QString hostOf(const QString &url);
    // The front page of the URL's site ("https://host:port/"), where a user signs in when no sign-in page is known.
    static QString frontPage(const QString &url);

signals:
    void toWebLogin(QString url);
    void toPage(int page);
    void toDownloadingWindow(QString sourceUrl);

public slots:
    void onCookieAdded(QNetworkCookie cookie);
    void onCookieRemoved(QNetworkCookie cookie);
    void onSitesLoginUrlInfo(QString json) override;
    // A page of the built-in browser finished loading: a signed-in site hands its waiting operation over
    // 2000 ms later.
    void onDownloadComplete(QString url);
    void onGetAllCookiesComplete();
    void onGetUrlCookiesComplete(QString url, QString Cookies);

private:
    struct WaitingOperation
    {
        QString webUrl;
        QString param;
        GrabhiveOperate op = OpNone;
        int oldCallbackId = -1;
        quint64 serial = 0;
        QDeadlineTimer deadline;
    };

    CefCookiesManage();

    bool isWaiting(const QString &key);
    void handOver(const QString &key, const QString &cookies);
    void recheckAddedCookies();

    mutable QMutex m_mutex;
    QMap<QString, QString> m_siteLoginUrls;
    std::function<void()> m_allCookiesVisitor;
    bool m_allCookiesVisited = false;
    // GUI thread only.
    QMap<QString, WaitingOperation> m_waiting;
    quint64 m_nextSerial = 1;
    int m_waitLimitMs = defaultWaitLimitMs;
    QSet<QString> m_addedCookieHosts;
    QTimer *m_recheckTimer;
};

// Append ";" (unless the list is empty) and the number or text to the list in place; return a copy.
QString appendIdToList(int id, QString &list);
QString appendTextToList(const QString &text, QString &list);
