/*
 * Shows one web page over the whole area of a widget, with a close button and an error page on
 * top. loadUrl creates the view and registers it with the bridge, and the destructor takes it off
 * again. The close button, Esc and a page's notification all go through close(), whose close event
 * emits sClosed; exec() waits for that signal. The widget can lie inside a window or stand alone
 * as a frameless one that is dragged by the mouse.
 */
#include "fullframewebview.h"

#include "ui_fullframewebview.h"

#include "browser/cef/qcefsetting.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "browser/closecrossoverlay.h"
#include "browser/webviewfactory.h"
#include "widgets/networkerror.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int kCloseRightGap = 10;

} // namespace

FullFrameWebview::FullFrameWebview(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FullFrameWebview)
{
    m_ui->setupUi(this);
    if (!parent)
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_ui->webView->setStyleSheet(QStringLiteral("background: transparent;"));
    // The page's background is see-through, so the browser draws it above every plain widget of the window.
    CloseCrossOverlay::addTo(m_ui->closeBtn, QStringLiteral(":/image/full_frame_webview_close_black.png"),
                             QColor(0xff, 0, 0));
    // The layout sizes the web view that loadUrl adds. The error page stays outside it to lie over
    // the view, so its geometry is set by hand on a load error and on resize.
    auto *layout = new QVBoxLayout(m_ui->webView);
    layout->setContentsMargins(0, 0, 0, 0);
    m_errorPage = new NetworkError(m_ui->webView);
    m_errorPage->hide();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &FullFrameWebview::onCloseBtnClicked);
    // Also while the page has the focus, and when the page hid or never had a close button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &FullFrameWebview::close);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    if (CefBridge *bridge = CefBridge::instance())
        connect(bridge, &CefBridge::webJsNotify, this, &FullFrameWebview::onWebJsNotify);
    connect(m_errorPage, &NetworkError::sRetry, this, [this] {
        // Hidden before the reload, so the page shows through again; another load error brings it
        // back.
        m_errorPage->hide();
        if (m_view)
            m_view->browserReload();
    });
}

FullFrameWebview::~FullFrameWebview()
{
    CefBridge *bridge = CefBridge::instance();
    // The view's page id is needed here, so this runs while the child widgets still exist;
    // QWidget's destructor deletes them later.
    if (bridge && m_view)
        bridge->closeViewEx(m_view->pageId(), -1);
    delete m_ui;
}

bool FullFrameWebview::closeButtonShown() const
{
    // isHidden() tells whether the button itself was hidden, so the answer holds even while the
    // whole widget is not on screen.
    return !m_ui->closeBtn->isHidden();
}

bool FullFrameWebview::showsErrorPage() const
{
    return !m_errorPage->isHidden();
}

void FullFrameWebview::loadUrl(QString url, bool backgroundTrans, int pageType)
{
    m_pageType = pageType;
    // Only decides whether the mouse can drag the widget; the view gets a fully transparent
    // background colour either way.
    m_transparent = backgroundTrans;
    QCefSetting setting;
    setting.setBackgroundColor(QColor(255, 255, 255, 0));
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    CefBridge *bridge = CefBridge::instance();
    // The id is set on the view before registerViewEx, so the bridge finds it there. Without a
    // bridge it stays -1 and the page still loads.
    const int pageId = bridge ? bridge->nextPageId(false) : -1;
    m_view = WebViewFactory::create(url, pageType, nullptr, &setting);
    if (bridge)
        connect(m_view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    m_view->setPageId(pageId);
    m_ui->webView->layout()->addWidget(m_view);
    if (bridge)
        bridge->registerViewEx(m_view);
    connect(m_view, &QCefView::loadError, this, [this](int, const QString &, const QString &) {
        m_errorPage->setGeometry(m_ui->webView->rect());
        m_errorPage->raise();
        m_errorPage->show();
        m_errorPage->hideLoading();
    });
}

void FullFrameWebview::exec()
{
    QEventLoop loop;
    // Connected before show(), so no close can be missed. The nested loop keeps handling events,
    // and the caller goes on only after sClosed.
    connect(this, &FullFrameWebview::sClosed, &loop, &QEventLoop::quit);
    show();
    raise();
    loop.exec();
}

void FullFrameWebview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Esc is the page's while it covers the window, wherever the focus was before.
    setFocus();
}

void FullFrameWebview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FullFrameWebview::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit sClosed();
}

void FullFrameWebview::onCloseBtnClicked()
{
    close();
}

void FullFrameWebview::onWebJsNotify(QString key, QJsonValue)
{
    // The notification carries no page id and its value is ignored, so every open instance reacts
    // to it.
    if (key == QLatin1String("main-full-page-close"))
        close();
    else if (key == QLatin1String("hide-webview-close"))
        m_ui->closeBtn->hide();
}

void FullFrameWebview::onMainWindowSizeChange(QRect geo)
{
    setGeometry(geo);
}

void FullFrameWebview::mousePressEvent(QMouseEvent *event)
{
    if (m_transparent)
        return;
    // Kept in the widget's own coordinates, as the move handler expects.
    m_dragStart = event->pos();
    m_dragging = true;
}

void FullFrameWebview::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_transparent && m_dragging)
        move(pos() + event->pos() - m_dragStart);
}

void FullFrameWebview::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void FullFrameWebview::resizeEvent(QResizeEvent *)
{
    m_ui->webView->setGeometry(rect());
    m_ui->openFrameWebNav->resize(width(), m_ui->openFrameWebNav->height());
    QRect close = m_ui->closeBtn->geometry();
    // Only the horizontal place changes: at a width of 800 the button's last pixel column is 790.
    close.moveRight(width() - kCloseRightGap);
    m_ui->closeBtn->setGeometry(close);
    // Keeps the button above the web view, which now fills the same area.
    m_ui->closeBtn->raise();
    m_errorPage->setGeometry(m_ui->webView->rect());
}

CefViewWidget *FullFrameWebview::view() const
{
    return m_view;
}
