#pragma once

#include "browser/clearbrowserdatawd.h"

#include <QtGlobal>

#include <functional>

class QWidget;

// What the General page asks of the embedded browser, each replaceable so that tests can stand in. The clear-data
// window lives above the settings, so the main window registers its opener at start-up.
class SettingsBrowser final
{
public:
    using CacheMeter = std::function<qint64()>;
    using AdultSwitch = std::function<void(bool hide)>;
    using ClearDataOpener = std::function<ClearBrowserDataWd::Cleared(QWidget *page)>;

    // Bytes the browser cache takes; runs on a worker thread, never on the GUI thread.
    static qint64 cacheSize();
    // Tells the open site pages to hide (true) or show adult sites.
    static void hideAdult(bool hide);
    // The registered clear-data window over the page; returns what was removed once it has closed. None
    // registered: nothing opens, nothing is removed.
    static ClearBrowserDataWd::Cleared clearBrowserData(QWidget *page);

    // An empty function brings the default back (for the opener: none).
    static void setCacheMeter(CacheMeter meter);
    static void setAdultSwitch(AdultSwitch adultSwitch);
    static void setClearDataOpener(ClearDataOpener opener);
};
