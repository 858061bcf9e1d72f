#include "cefviewwidget.h"

CefViewWidget::CefViewWidget(const QString &url, int viewId, QWidget *parent)
    : QWidget(parent)
    , m_url(url)
    , m_viewId(viewId)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("background: #FFFFFF;"));
}

void CefViewWidget::navigateToUrl(const QString &url)
{
    m_url = url;
}
