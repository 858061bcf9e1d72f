#include "searchpages.h"

#include "browser/cef/qcefcontext.h"
#include "browser/cef/qcefsetting.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"

#include <QVBoxLayout>
#include <QWebEngineSettings>

SearchPages::SearchPages(QWidget *parent)
    : QFrame(parent)
    , m_group(SearchItemGroupPtr::create())
{
    makePreviewContainer();
}

SearchPages::~SearchPages()
{
    // The container may sit in a row of a page that goes after this frame's own children.
    if (m_group->previewContainer)
        m_group->previewContainer->deleteLater();
}

void SearchPages::makePreviewContainer()
{
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("previewContainer"));
    container->hide();
    container->setMinimumSize(kPreviewWidth, kPreviewHeight);
    container->setMaximumSize(kPreviewWidth, kPreviewHeight);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    m_group->previewContainer = container;
    m_group->containerOwner = this;
    if (!QCefContext::instance())
        return;
    // Clipboard access stays off: the page plays clips of any site and has no use for it.
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(false);
    CefBridge *bridge = CefBridge::instance();
    const int pageId = bridge->nextPageId(false);
    m_playerView = new CefViewWidget(bridge->pageUrl(CefBridge::playerView), &setting, CefBridge::playerView, this);
    m_playerView->setPageId(pageId);
    // A preview starts from a click in a row, never in the page itself.
    m_playerView->page()->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    connect(m_playerView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    layout->addWidget(m_playerView);
    bridge->registerViewEx(m_playerView);
}
