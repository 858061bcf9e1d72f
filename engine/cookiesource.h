#pragma once

#include <QObject>
#include <QString>

// The browser's cookies as the engine wrapper asks for them, and the sign-in hand-over between the two. The engine
// knows no browser: the browser layer registers its cookie service here; until then no site has cookies.
class CookieSource : public QObject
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

    // What the wrapper talks to: it passes every call and hand-over to the registered source, whenever that
    // registers. The source is not owned.
    static CookieSource *instance();
    static void setInstance(CookieSource *source);

    // The cookie text the browser would send to the URL's host when one of those cookies is a sign-in cookie to
    // the engine; otherwise false and `cookies` stays as it was. Safe on any thread.
    virtual bool cookiesForUrl(const QString &url, QString &cookies) = 0;
    // What a page parse and its downloads carry: every browser cookie as a Netscape cookie-file line with its own
    // scope, as the request may be sent on to any site; the engine sends each only where a browser would. Safe on
    // any thread.
    virtual QString pageCookies() const = 0;

signals:
    void toGrabHiveOpearate(QString webUrl, QString cookies, CookieSource::GrabhiveOperate op, QString param,
                            int oldCallbackId);

public slots:
    // The sign-in pages the engine knows, by site, as the engine reports them.
    virtual void onSitesLoginUrlInfo(QString json) = 0;

protected:
    CookieSource() = default;
};
