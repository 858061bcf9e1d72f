#include "cookiesource.h"

#include <atomic>

namespace {

class NoCookies final : public CookieSource
{
public:
    bool cookiesForUrl(const QString &, QString &) override { return false; }
    QString pageCookies(const QString &) const override { return {}; }
    void onSitesLoginUrlInfo(QString) override {}
};

std::atomic<CookieSource *> g_source { nullptr };

} // namespace

CookieSource *CookieSource::instance()
{
    if (CookieSource *source = g_source.load())
        return source;
    static NoCookies *const none = new NoCookies;
    return none;
}

void CookieSource::setInstance(CookieSource *source)
{
    g_source.store(source);
}
