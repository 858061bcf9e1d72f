#include "qcefpage.h"

#include "qcefview.h"

QCefPage::QCefPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
}

QWebEnginePage *QCefPage::createWindow(WebWindowType type)
{
    return m_view ? m_view->createWindowPage(type) : nullptr;
}

void QCefPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int, const QString &)
{
    if (m_view)
        emit m_view->consoleMessage(message, int(level));
}

bool QCefPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!m_targetCatcher)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    const auto catcher = std::move(m_targetCatcher);
    m_targetCatcher = nullptr;
    catcher(url);
    deleteLater();
    return false;
}
