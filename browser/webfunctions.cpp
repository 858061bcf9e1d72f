/*
 * Builds JavaScript calls and hands them to the bridge for the browser's pages. Ready flags in one
 * shared state decide whether a call goes out: a page's setter raises its flag and the start of a
 * new load lowers it. A call for a page that is not ready is usually dropped; searchResult and
 * gtagClientEvent instead keep their script until the page reports ready. followConfig and
 * followUser tie some of these calls to signals.
 */
#include "webfunctions.h"

#include "cefbridge.h"
#include "data/config.h"
#include "services/user.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

// Shared by all the functions below and not locked, so they must be called from one thread. Each
// pending string holds a single script: a newer one replaces it.
struct PageState
{
    bool searchReady = false;
    bool homeReady = false;
    bool sitesReady = false;
    bool userReady = false;
    QString pendingSearch;
    QString pendingSites;
};

PageState &state()
{
    static PageState pages;
    return pages;
}

// The script templates put no quotes around text arguments, since the literal brings its own. Text
// from outside must pass through here, or a quote or line break in it would break the script.
QString literal(const QString &text)
{
    return CefBridge::jsStringLiteral(text);
}

const char *flagText(bool flag)
{
    return flag ? "true" : "false";
}

// Without a bridge the script is dropped, with no error to the caller.
void runEx(int viewId, const QString &script)
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJsEx(-1, viewId, script);
}

void runTabs(int page, const QString &script, bool allPage)
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJs(page, script, allPage);
}

} // namespace

void WebFunctions::setSearchPageReady(bool ready)
{
    qDebug("[setSearchPageReady] %s", flagText(ready));
    state().searchReady = ready;
    // exchange empties the pending script as it is taken, so a page that reports ready twice does
    // not run it twice.
    if (ready && !state().pendingSearch.isEmpty())
        runEx(searchViewId, std::exchange(state().pendingSearch, QString()));
}

void WebFunctions::setHomePageReady(bool ready)
{
    qDebug("[setHomePageReady] %s", flagText(ready));
    state().homeReady = ready;
}

void WebFunctions::setSitesPageReady(bool ready)
{
    qDebug("[setSitesPageReady] %s", flagText(ready));
    state().sitesReady = ready;
    if (!ready || state().pendingSites.isEmpty())
        return;
    // Taken out once and kept in a local, since the same script is sent by two routes.
    const QString script = std::exchange(state().pendingSites, QString());
    runEx(sitesPageId, script);
    runTabs(tabViewId, script, false);
}

void WebFunctions::setUserPageReady(bool ready)
{
    qDebug("[setUserPageReady] %s", flagText(ready));
    state().userReady = ready;
}

bool WebFunctions::isSearchPageReady()
{
    return state().searchReady;
}

bool WebFunctions::isHomePageReady()
{
    return state().homeReady;
}

bool WebFunctions::isSitesPageReady()
{
    return state().sitesReady;
}

bool WebFunctions::isUserPageReady()
{
    return state().userReady;
}

// A page that loads again loses its script functions, so its flag stays down until it reports
// ready anew. Pending scripts are kept for that moment. Views without a flag are ignored.
void WebFunctions::onViewLoadStarted(int viewId)
{
    switch (viewId) {
    case searchViewId:
        state().searchReady = false;
        break;
    case homeViewId:
        state().homeReady = false;
        break;
    case sitesPageId:
        state().sitesReady = false;
        break;
    case userViewId:
        state().userReady = false;
        break;
    default:
        break;
    }
}

void WebFunctions::runInView(int viewId, const QString &script)
{
    runEx(viewId, script);
}

void WebFunctions::runInSearchPage(const QString &script)
{
    if (state().searchReady)
        runEx(searchViewId, script);
}

void WebFunctions::runInUserPage(const QString &script)
{
    if (state().userReady)
        runEx(userViewId, script);
}

// The connections have no receiver object and last as long as the config, so calling this twice
// for one config would run each reaction twice.
void WebFunctions::followConfig(Config *config)
{
    connect(config, &Config::sDefaultQualityChanged, &WebFunctions::downloadDefaultQuality);
    connect(config, &Config::sSubtitleLanguageChanged, &WebFunctions::downloadSubtitles);
    connect(config, &Config::sClosingViews, [] {
        // Looked up when the signal comes, not when connecting, as there may be no bridge by then.
        if (CefBridge *bridge = CefBridge::instance())
            bridge->closeAllViews();
    });
}

void WebFunctions::followUser(User *user)
{
    connect(user, &User::sUserInfoForPages, &WebFunctions::getUserInfo);
}

void WebFunctions::downloadDefaultQuality(int quality)
{
    // The number goes to the page as a string, unlike in progress, which passes a bare number.
    runInSearchPage(QStringLiteral("window.downloadDefaultQuality(%1);").arg(literal(QString::number(quality))));
}

void WebFunctions::downloadSubtitles(const QString &languageCode)
{
    runInSearchPage(QStringLiteral("window.downloadSubtitles(%1);").arg(literal(languageCode)));
}

// Tests the search page's flag although the script runs in the user view; userReload tests the
// user page's own.
void WebFunctions::userReloadIfSearchReady()
{
    if (state().searchReady)
        runEx(userViewId, QStringLiteral("window.userReload()"));
}

void WebFunctions::hideAdult(bool hide)
{
    if (!state().sitesReady)
        return;
    // The page gets the text "true" or "false", not a boolean. In JavaScript the string "false"
    // counts as true, so the page has to compare the text.
    const QString script = QStringLiteral("window.hideAdult(%1);").arg(literal(QString::fromLatin1(flagText(hide))));
    qDebug().noquote() << "[hideAdult]" << script;
    runTabs(tabViewId, script, true);
    runEx(sitesPageId, script);
}

void WebFunctions::getUserInfo(const QString &userInfo)
{
    if (!state().sitesReady || userInfo.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(userInfo.toUtf8());
    // Broken JSON and a bare array such as [1] both end here; only an object is passed on.
    if (!document.isObject())
        return;
    // Re-written from the parsed object, so the text is one JavaScript object literal whatever it held.
    const QString script = QStringLiteral("window.getUserInfo(%1)")
                               .arg(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    bridge->runJsExOnMakerPage(sitesPageId, script);
    bridge->runJsExOnMakerPage(helpViewId, script);
}

void WebFunctions::userDialogLogin()
{
    runInUserPage(QStringLiteral("window.userDialog('login');"));
}

void WebFunctions::userDialogLogout()
{
    runInUserPage(QStringLiteral("window.userDialog('logout');"));
}

void WebFunctions::userDialogUserCenter()
{
    runInUserPage(QStringLiteral("window.userDialog('userCenter');"));
}

void WebFunctions::userDialogAbout()
{
    runInUserPage(QStringLiteral("window.userDialog('about');"));
}

void WebFunctions::userReload()
{
    runInUserPage(QStringLiteral("window.userReload();"));
}

void WebFunctions::progress(int percent)
{
    runInSearchPage(QStringLiteral("window.progress(%1)").arg(percent));
}

void WebFunctions::popup(const QString &first, const QString &second)
{
    // Sent without a ready check, as no flag is kept for this view. Both texts go into one arg()
    // call, which fills the places in a single pass, so a "%2" inside the first text is left as it
    // is.
    runInView(popupViewId, QStringLiteral("window.popup(%1,%2);").arg(literal(first), literal(second)));
}

void WebFunctions::downloadLocation(const QString &folder)
{
    runInSearchPage(QStringLiteral("window.downloadLocation(%1);").arg(literal(folder)));
}

void WebFunctions::changeLocation(const QString &folder, int value)
{
    CefBridge *bridge = CefBridge::instance();
    // The script goes to whichever page the bridge names as current at this moment, while the
    // search page's flag decides whether it is sent.
    if (state().searchReady && bridge)
        bridge->runJs(bridge->currentPageId(),
                      QStringLiteral("window.changeLocation(%1, %2);").arg(literal(folder)).arg(value));
}

// Each of the two pages is tested by its own flag, so one can get the folder while the other
// misses it.
void WebFunctions::saveLocation(const QString &folder)
{
    const QString script = QStringLiteral("window.saveLocation(%1);").arg(literal(folder));
    runInSearchPage(script);
    if (state().homeReady)
        runEx(homeViewId, script);
}

void WebFunctions::adultContent()
{
    if (!state().searchReady)
        return;
    const QString script = QStringLiteral("window.adultContent();");
    runEx(tabViewId, script);
    runTabs(sitesPageId, script, false);
}

// Before the page is ready only the latest search is kept: after "cats" and then "dogs",
// setSearchPageReady(true) runs the one for "dogs".
void WebFunctions::searchResult(const QString &keyword)
{
    const QString script = QStringLiteral("window.searchResult(%1);").arg(literal(keyword));
    if (state().searchReady)
        runEx(searchViewId, script);
    else
        state().pendingSearch = script;
}

void WebFunctions::imageTip(const QString &text)
{
    runInSearchPage(QStringLiteral("window.imageTip(%1);").arg(literal(text)));
}

// Before the sites page is ready the script waits in pendingSites, where a later event takes its
// place; setSitesPageReady sends what is there.
void WebFunctions::gtagClientEvent(const QString &event, const QString &category)
{
    const QString script = QStringLiteral("window.gtagClientEvent(%1, %2)").arg(literal(event), literal(category));
    if (state().sitesReady)
        runTabs(sitesPageId, script, false);
    else
        state().pendingSites = script;
}

void WebFunctions::versionCode(int build)
{
    runInSearchPage(QStringLiteral("window.versionCode(%1)").arg(build));
}
