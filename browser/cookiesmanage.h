#pragma once

#include "browser/cefcookiesmanage.h"

#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QString>

// The cookie service that reads a web engine profile's cookie file instead of the browser's live cookie cache.
// The file is opened read-only and never written; domains match as a browser sends cookies. Waiting sign-in
// operations are the browser cookie service's: one table for the process.
class CookiesManage final : public QObject
{
    Q_OBJECT

public:
    using GrabhiveOperate = CefCookiesManage::GrabhiveOperate;

    static CookiesManage *instance();

    // The file read; the profile's cookie file unless set.
    void setCookieFile(const QString &path);
    QList<QNetworkCookie> cookiesForHost(const QString &host) const;
    bool cookiesForUrl(const QString &url, QString &cookies);
    void requestSiteLogin(const QString &loginUrl, const QString &webUrl, const QString &param, GrabhiveOperate op,
                          int oldCallbackId);
    bool isSiteLoggedIn(const QString &url);
    // Sign-in cookies of Google's domain leave through the browser's cookie store, not the file.
    void removeSignInCookies();

signals:
    void toWebLogin(QString url);
    void toPage(int page);
    void toGrabHiveOpearate(QString webUrl, QString cookies, CefCookiesManage::GrabhiveOperate op, QString param,
                            int oldCallbackId);
    void toDownloadingWindow(QString sourceUrl);

public slots:
    void onCookieAdded(QNetworkCookie cookie);
    void onCookieRemoved(QNetworkCookie cookie);
    void onSitesLoginUrlInfo(QString json);
    void onDownloadComplete(QString url);

private:
    CookiesManage();

    QString m_cookieFile;
};
