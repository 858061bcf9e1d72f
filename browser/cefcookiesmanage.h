#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class QWidget;

// The built-in browser's cookie service as the engine side needs it: the sign-in cookie text of a site for
// engine requests, the engine operation that waits for a site sign-in, and its hand-over once the site's
// cookies show a sign-in. Until the browser views exist, the browser's cookie cache is filled through
// setUrlCookiesCache and finished page loads arrive through onDownloadComplete.
class CefCookiesManage final : public QObject
{
    Q_OBJECT

public:
    // The engine request that a site sign-in interrupted; one bit each.
    enum GrabhiveOperate {
        OpNone = 0,
        OpSearch = 1,
        OpParseResult = 2,
        OpParseUrl = 4,
        OpParseBrowsePage = 8,
        OpReparseItem = 16,
    };
    Q_ENUM(GrabhiveOperate)

    // The argument is accepted for the callers' sake; the manager has no parent and lives on the GUI thread.
    static CefCookiesManage *instance(QWidget *parent = nullptr);

    // Asks the browser context to read every stored cookie into its cache.
    void visitAllCookies();
    // The site's whole cookie text when one of its cookies is a sign-in cookie to the engine; otherwise false
    // and `cookies` stays as it was. Safe on any thread.
    bool cookiesForUrl(const QString &url, QString &cookies);
    // Records the operation that waits for a sign-in, for the sites of both URLs, and asks for the sign-in page.
    void requestSiteLogin(const QString &loginUrl, const QString &webUrl, const QString &param, GrabhiveOperate op,
                          int oldCallbackId);

    // The browser's cookie cache: "name=value;..." per cookie domain (".example.com").
    void setUrlCookiesCache(const QString &domain, const QString &cookieText);
    QString urlCookiesCache(const QString &domain) const;
    // Sign-in pages the engine reported, by site key.
    QMap<QString, QString> siteLoginUrls() const;

    // "accounts.example.com" and "https://www.example.com/watch" give "example.com"; a text without dots stays.
    static QString siteKey(const QString &text);
    // The URL's host, decoded, without any "www."; empty when the text has none.
    static QString hostOf(const QString &url);

signals:
    void toWebLogin(QString url);
    void toPage(int page);
    void toGrabHiveOpearate(QString webUrl, QString cookies, CefCookiesManage::GrabhiveOperate op, QString param,
                            int oldCallbackId);
    void toDownloadingWindow(QString sourceUrl);

public slots:
    void onSitesLoginUrlInfo(QString json);
    // A page of the built-in browser finished loading: a signed-in site hands its waiting operation over
    // 2000 ms later.
    void onDownloadComplete(QString url);

private:
    struct WaitingOperation
    {
        QString webUrl;
        QString param;
        GrabhiveOperate op = OpNone;
        int oldCallbackId = -1;
    };

    CefCookiesManage();

    QString siteCookies(const QString &host) const;
    void handOver(const QString &key, const QString &cookies);

    mutable QMutex m_mutex;
    QHash<QString, QString> m_cookieCache;
    QMap<QString, QString> m_siteLoginUrls;
    // GUI thread only.
    QMap<QString, WaitingOperation> m_waiting;
};
