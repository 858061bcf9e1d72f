/*
 * Passes a page's scroll reports on to the CefBridge, dropping them when none exists.
 */
#include "homescrollreporter.h"

#include "cefbridge.h"

HomeScrollReporter::HomeScrollReporter(QObject *parent)
    : QObject(parent)
{
}

void HomeScrollReporter::pageScrolled(int direction, int position)
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->pageScrolled(direction, position);
}
