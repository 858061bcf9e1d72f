#include "webfunctions.h"

#include "cefbridge.h"

#include <atomic>

namespace {

std::atomic<bool> g_searchPageReady { false };
std::atomic<bool> g_sitesPageReady { false };
std::atomic<bool> g_homePageReady { false };

} // namespace

void WebFunctions::setSearchPageReady(bool ready)
{
    g_searchPageReady = ready;
}

void WebFunctions::setSitesPageReady(bool ready)
{
    g_sitesPageReady = ready;
}

void WebFunctions::setHomePageReady(bool ready)
{
    g_homePageReady = ready;
}

bool WebFunctions::homePageReady()
{
    return g_homePageReady;
}

void WebFunctions::userReloadIfSearchReady()
{
    if (g_searchPageReady)
        runScript(searchViewId, QStringLiteral("window.userReload();"));
}

void WebFunctions::downloadDefaultQuality(int quality)
{
    if (g_searchPageReady)
        runScript(searchViewId, QStringLiteral("window.downloadDefaultQuality(\"%1\");").arg(quality));
}

void WebFunctions::downloadSubtitles(const QString &languageCode)
{
    if (g_searchPageReady)
        runScript(searchViewId, QStringLiteral("window.downloadSubtitles(\"%1\");").arg(languageCode));
}

void WebFunctions::getUserInfo(const QString &userInfo)
{
    if (!g_sitesPageReady || userInfo.isEmpty())
        return;
    const QString script = QStringLiteral("window.getUserInfo(%1)").arg(userInfo);
    runScript(sitesPageId, script);
    runScript(accountPageId, script);
}

void WebFunctions::runScript(int viewId, const QString &script)
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJsEx(-1, viewId, script);
}
