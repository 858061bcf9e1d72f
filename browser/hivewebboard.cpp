/*
 * Embeds a browser view in a container that stays hidden until a load ends. The constructor makes
 * just the container; initWebView has to run before loadUrl, which does nothing without a view.
 * Load results come from the view to onLoadFinished, which reveals the container and passes them
 * on as loadFinished or loadFailed.
 */
#include "hivewebboard.h"

#include "browser/cef/qcefsetting.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kRepaintAgainMs = 200;

} // namespace

HiveWebBoard::HiveWebBoard(QWidget *parent)
    : QWidget(parent)
    , m_container(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HiveWebBoard"));
    resize(400, 300);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_container->setObjectName(QStringLiteral("hiveWebView"));
    layout->addWidget(m_container);
    setWindowTitle(tr("HiveWebBoard"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_container->hide();
}

bool HiveWebBoard::containerShown() const
{
    return !m_container->isHidden();
}

// Meant to run once per board: another call would put a second view and layout on the same
// container.
void HiveWebBoard::initWebView()
{
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    CefBridge *bridge = CefBridge::instance();
    // Without a bridge the view still works under id -1, but is not registered.
    const int pageId = bridge ? bridge->nextPageId(false) : -1;
    m_view = new CefViewWidget(QStringLiteral("about:blank"), &setting, -1, m_container);
    m_view->setPageId(pageId);
    auto *layout = new QVBoxLayout(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    if (bridge)
        bridge->registerViewEx(m_view);
    connect(m_view, &CefViewWidget::sLoadFinished, this, &HiveWebBoard::onLoadFinished);
}

void HiveWebBoard::loadUrl(const QString &url)
{
    if (m_view)
        m_view->navigateToUrl(url);
}

void HiveWebBoard::loadUrl(int viewId, const QString &url)
{
    if (!m_view)
        return;
    m_view->navigateToUrl(url);
    m_view->setViewId(viewId);
}

void HiveWebBoard::repaintWd()
{
    repaint();
    // With the container as context, Qt drops the timer if the container is destroyed first.
    QTimer::singleShot(kRepaintAgainMs, m_container, [this] { m_container->repaint(); });
}

void HiveWebBoard::onLoadFinished(bool ok)
{
    // Shown after a failed load too.
    m_container->show();
    if (ok)
        emit loadFinished();
    else
        emit loadFailed();
}

CefViewWidget *HiveWebBoard::view() const
{
    return m_view;
}
