/*
 * Places one lasting relay before whichever cookie source is registered, so callers may fetch
 * instance() and connect to it before a source is set or replaced. Calls go forward through
 * m_target and the signal comes back through the relay; with no target, the answers are false and
 * empty.
 */
#include "cookiesource.h"

#include <QCoreApplication>

#include <atomic>

namespace {

// Lives on the GUI thread, as the registered source does.
class SourceRelay final : public CookieSource
{
public:
    SourceRelay()
    {
        // The first call of relay() may come from another thread, and the relay would otherwise
        // belong to that one.
        if (QCoreApplication::instance())
            moveToThread(QCoreApplication::instance()->thread());
    }

    void setTarget(CookieSource *source)
    {
        // The old source is unhooked before the new one is connected, so registering the same
        // source twice still relays each signal once.
        if (CookieSource *old = m_target.exchange(source))
            disconnect(old, &CookieSource::toGrabHiveOpearate, this, &CookieSource::toGrabHiveOpearate);
        if (source)
            connect(source, &CookieSource::toGrabHiveOpearate, this, &CookieSource::toGrabHiveOpearate);
    }

    bool cookiesForUrl(const QString &url, QString &cookies) override
    {
        // Loaded once, so the null test and the call use the same pointer.
        CookieSource *source = m_target.load();
        return source && source->cookiesForUrl(url, cookies);
    }

    QString pageCookies() const override
    {
        CookieSource *source = m_target.load();
        return source ? source->pageCookies() : QString();
    }

    void onSitesLoginUrlInfo(QString json) override
    {
        if (CookieSource *source = m_target.load())
            source->onSitesLoginUrlInfo(json);
    }

private:
    std::atomic<CookieSource *> m_target { nullptr };
};

SourceRelay *relay()
{
    static SourceRelay *const only = new SourceRelay;
    return only;
}

} // namespace

CookieSource *CookieSource::instance()
{
    return relay();
}

void CookieSource::setInstance(CookieSource *source)
{
    relay()->setTarget(source);
}
