/*
 * Passes the settings' browser requests either to a registered function or to a default. The
 * functions sit in one static set shared by the whole program; an empty one selects the default.
 */
#include "settingsbrowser.h"

#include "browser/cefbridge.h"
#include "browser/webcache.h"
#include "browser/webfunctions.h"

#include <QDebug>

namespace {

struct Hooks
{
    SettingsBrowser::CacheMeter meter;
    SettingsBrowser::AdultSwitch adultSwitch;
    SettingsBrowser::ClearDataOpener opener;
};

Hooks &hooks()
{
    // Created on first use, so a setter may run before anything else here has been called.
    static Hooks current;
    return current;
}

} // namespace

qint64 SettingsBrowser::cacheSize()
{
    return hooks().meter ? hooks().meter() : webCacheSize();
}

void SettingsBrowser::hideAdult(bool hide)
{
    if (hooks().adultSwitch) {
        hooks().adultSwitch(hide);
        return;
    }
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    // The flag travels as quoted text: hide = true gives window.hideAdult('true');
    const QString script = QStringLiteral("window.hideAdult('%1');").arg(hide ? "true" : "false");
    qDebug() << "[hideAdult]" << script;
    bridge->runJs(CefBridge::allViews, script, true);
    bridge->runJsEx(-1, WebFunctions::sitesPageId, script);
}

ClearBrowserDataWd::Cleared SettingsBrowser::clearBrowserData(QWidget *page)
{
    if (hooks().opener)
        return hooks().opener(page);
    return ClearBrowserDataWd::Cleared::Nothing;
}

// Set this before a measurement starts, because cacheSize() reads it on a worker thread and takes
// no lock.
void SettingsBrowser::setCacheMeter(CacheMeter meter)
{
    hooks().meter = std::move(meter);
}

void SettingsBrowser::setAdultSwitch(AdultSwitch adultSwitch)
{
    hooks().adultSwitch = std::move(adultSwitch);
}

void SettingsBrowser::setClearDataOpener(ClearDataOpener opener)
{
    hooks().opener = std::move(opener);
}
