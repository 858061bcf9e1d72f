#pragma once

#include "qcefconfig.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QApplication;
class QCefView;
class QNetworkCookie;
class QWebEngineCookieStore;
class QWebEngineDownloadItem;
class QWebEnginePage;
class QWebEngineProfile;
class RendererWatch;

// The browser context: one per process, on main's stack, made before the first view and gone after the last.
// For the first view, not before (the profile starts the browser's helper processes), it sets up the default
// profile (cache, cookies, user agent), the script every page starts with and the routing of downloads to their
// views. It keeps a mirror of the cookies that any thread may read, filled from the profile's cookie file until
// the browser runs and from its cookie store after.
class QCefContext final : public QObject
{
    Q_OBJECT

public:
    // Before the application object: Qt WebEngine needs shared GL contexts and its schemes known that early.
    static void prepareApplication(const QString &schemeName = QStringLiteral("cefview"));

    QCefContext(QApplication *app, int argc, char **argv, const QCefConfig *config);
    ~QCefContext() override;

    static QCefContext *instance();
    const QCefConfig *cefConfig() const { return &m_config; }

    // Asks for the cookies of the address; sGetUrlCookiesComplete answers with its site's cookie text.
    bool VisitUrlCookies(const QString &url, bool withHttpOnlyCookies);
    // Loads every stored cookie into the mirror; sGetAllCookiesComplete follows.
    bool VisitAllCookies();
    // "name=value; ..." of the cookies of a domain and its sub-domains (".example.com"); safe on any thread.
    QString getUrlCookiesCache(const QString &domain) const;

    // For the views.
    static QWebEngineProfile *viewProfile();
    static QString bridgeObjectName();
    static void trackView(QCefView *view);
    // Sets up the profile (and starts the browser's helpers) ahead of a page about to come; nothing without a context.
    static void prepareProfile();
    // The watch over the renderers of the views' pages; null without a context.
    static RendererWatch *rendererWatch();

signals:
    void sGetUrlCookiesComplete(const QString &url, const QString &cookies);
    void sGetAllCookiesComplete();

private:
    QWebEngineProfile *profile();
    QWebEngineCookieStore *runningCookieStore();
    void connectCookieService();
    void setUpProfile();
    void installStartScript();
    void applyChromiumSwitches() const;
    void onDownloadRequested(QWebEngineDownloadItem *download);
    void readCookiesFromFile();

    QCefConfig m_config;
    QWebEngineProfile *m_profile = nullptr;
    RendererWatch *m_rendererWatch;
    QList<QPointer<QCefView>> m_views;
    QWebEnginePage *m_storeStarter = nullptr;
    bool m_cookiesVisited = false;
};
