#pragma once

#include "browser/clearbrowserdatawd.h"

#include <QtGlobal>

#include <functional>

class QWidget;

// What the General page asks of the embedded browser, each replaceable so that tests and the browser's own
// windows can stand in.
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
    // The browser's clear-data window over the page; returns what was removed once it has closed.
    static ClearBrowserDataWd::Cleared clearBrowserData(QWidget *page);

    // An empty function brings the default back.
    static void setCacheMeter(CacheMeter meter);
    static void setAdultSwitch(AdultSwitch adultSwitch);
    static void setClearDataOpener(ClearDataOpener opener);
};
