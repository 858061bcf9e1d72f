/*
 * Relays plain method calls as signals of one shared object, so a caller needs no pointer to the
 * windows that answer; a request made while nothing is connected is lost, not queued.
 */
#include "pages.h"

Pages *Pages::instance()
{
    // Never deleted, so the pointer stays valid until exit.
    static Pages *const pages = new Pages;
    return pages;
}

void Pages::browseFirstPage()
{
    emit sBrowseFirstPage();
}

void Pages::openFrameUrl(const QString &url)
{
    emit sOpenFrameUrl(url);
}

void Pages::openFullWebviewUrl(const QString &url)
{
    emit sOpenFullWebviewUrl(url);
}

void Pages::gotoHome()
{
    emit sGotoHome();
}

void Pages::gotoDownloaded()
{
    emit sGotoDownloaded();
}

void Pages::gotoHelp()
{
    emit sGotoHelp();
}

void Pages::openAboutDialog()
{
    emit sOpenAboutDialog();
}

void Pages::showSettingPage()
{
    emit sShowSettingPage();
}

void Pages::searchPlaylistUrl(const QString &url)
{
    emit sSearchPlaylistUrl(url);
}

void Pages::browseUrl(const QString &url, bool bnew)
{
    emit sBrowseUrl(url, bnew);
}
