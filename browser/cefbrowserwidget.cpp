#include "cefbrowserwidget.h"

#include "browser/cefbridge.h"

CefBrowserWidget::CefBrowserWidget(QWidget *parent)
    : QWidget(parent)
{
}

int CefBrowserWidget::openUrl(const QString &url, bool bNew)
{
    if (!bNew && !m_tabUrls.isEmpty() && m_tabUrls.last().isEmpty()) {
        m_tabUrls.last() = url;
        return m_tabPageIds.last();
    }
    addBrowserTab(url);
    return m_tabPageIds.last();
}

void CefBrowserWidget::addBrowserTab(const QString &url)
{
    CefBridge *bridge = CefBridge::instance();
    m_tabUrls.append(url);
    m_tabPageIds.append(bridge ? bridge->nextPageId(false) : -1);
}

void CefBrowserWidget::closeParsePanel()
{
    m_parsePanelClosed = true;
}
