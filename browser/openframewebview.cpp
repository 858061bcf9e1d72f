/*
 * Runs a frameless dialog around either a web view or the clear-data page, whichever the first
 * loadUrl() asks for. A web view is registered with the bridge under its page id, and scripts and
 * the release go by that id. The close button, Esc and reject() all lead through close() to
 * closeEvent(), which notifies the page, releases the view and ends the dialog, in that order.
 * m_view marks a view still held: once it is null, scripts, retries and a second release are
 * skipped.
 */
#include "openframewebview.h"

#include "ui_openframewebview.h"

#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "browser/clearbrowserdatawd.h"
#include "browser/webviewfactory.h"
#include "widgets/closecorner.h"
#include "widgets/networkerror.h"
#include "widgets/mainwindowcard.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The page may still answer the closing script; its view goes a moment after the window.
constexpr int kViewGraceMs = 1500;
const char kFramedStyle[] = "QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: solid;"
                            "border-color: #cccccc;border-radius:6px;}";
const char kTimeLeft[] = "window.timeLeft();";

} // namespace

const char OpenFrameWebview::clearBrowserDataUrl[] = "chrome://settings/clearBrowserData";

QString OpenFrameWebview::windowStyle(bool transparent)
{
    return transparent ? QString() : QString::fromLatin1(kFramedStyle);
}

OpenFrameWebview::OpenFrameWebview(QWidget *parent, bool plain)
    : QDialog(parent)
    , m_ui(new Ui::OpenFrameWebView)
    , m_plain(plain)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setWindowTitle(QString());
    setWindowFlags(Qt::WindowMinimizeButtonHint);
    makeCardWindow(this);
    // createView() and showClearDataPage() both add their widget to this layout, so it has to
    // exist before the first loadUrl().
    auto *layout = new QVBoxLayout(m_ui->webView);
    layout->setContentsMargins(0, 0, 0, 0);
    m_ui->closeBtn->clearFocus();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &OpenFrameWebview::onCloseBtnClicked);
    // Also while the page has the focus, and when the page hid or never had a close button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &OpenFrameWebview::close);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    CloseCorner::keep(m_ui->closeBtn);
}

OpenFrameWebview::~OpenFrameWebview()
{
    releaseView();
    delete m_ui;
}

ClearBrowserDataWd::Cleared OpenFrameWebview::openClearBrowserData(QWidget *over)
{
    auto *window = new OpenFrameWebview(over, true);
    // On a new window this address takes the clear-data branch of loadUrl(), which sets the
    // m_clearDataPage read after exec(). It also sizes the window, so the centring below works
    // with the final size.
    window->loadUrl(QString::fromLatin1(clearBrowserDataUrl), false);
    window->setParent(nullptr);
    window->setWindowFlags(Qt::WindowMinimizeButtonHint);
    makeCardWindow(window);
    // Centre minus half the size gives the top left corner: with a 520 by 320 window,
    // rect().center() is (259, 159), so an owner centred at (800, 500) puts it at (541, 341).
    if (over)
        window->move(over->window()->geometry().center() - window->rect().center());
    window->exec();
    // The page is a child of the window and goes with it, so its answer is copied out before the
    // delete.
    const ClearBrowserDataWd::Cleared cleared = window->m_clearDataPage->cleared();
    delete window;
    return cleared;
}

bool OpenFrameWebview::closeButtonShown() const
{
    // isHidden() tells whether the button itself was hidden, so the answer also holds while the
    // window is not on screen yet.
    return !m_ui->closeBtn->isHidden();
}

QPoint OpenFrameWebview::closeButtonPos() const
{
    return m_ui->closeBtn->pos();
}

void OpenFrameWebview::loadUrl(QString url, bool backgroundTrans)
{
    m_ui->closeBtn->show();
    m_transparent = backgroundTrans;
    // Content is chosen once. While a view or the clear-data page is there, another call ignores
    // the address and changes just the style and the close button.
    if (!m_view && !m_clearDataPage) {
        if (url == QLatin1String(clearBrowserDataUrl))
            showClearDataPage();
        else
            createView(url);
    }
    setStyleSheet(windowStyle(backgroundTrans));
    // A transparent window keeps no frame of its own, but Esc still closes it.
    m_ui->closeBtn->setVisible(!backgroundTrans);
}

void OpenFrameWebview::createView(const QString &url)
{
    CefBridge *bridge = CefBridge::instance();
    // Without a bridge the view is still made, with page id -1, and stays unregistered.
    const int pageId = bridge ? bridge->nextPageId(false) : -1;
    m_view = WebViewFactory::create(url, viewId, m_ui->webView);
    if (bridge)
        connect(m_view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    m_view->setPageId(pageId);
    m_ui->webView->layout()->addWidget(m_view);
    // Registered after setPageId(), since releaseView() later gives the view back by that id.
    if (bridge)
        bridge->registerViewEx(m_view);
    connect(m_view, &QCefView::loadError, this, [this](int, const QString &, const QString &) { showErrorPage(); });
}

void OpenFrameWebview::showErrorPage()
{
    if (!m_errorPage) {
        m_errorPage = new NetworkError(m_ui->webView);
        connect(m_errorPage, &NetworkError::sRetry, this, [this] {
            m_errorPage->hide();
            if (m_view)
                m_view->browserReload();
        });
    }
    // The error page is not in the layout, so it is fitted to the page area at each showing.
    m_errorPage->setGeometry(m_ui->webView->rect());
    m_errorPage->raise();
    m_errorPage->show();
    m_errorPage->hideLoading();
    m_ui->closeBtn->raise();
}

bool OpenFrameWebview::showsErrorPage() const
{
    return m_errorPage && !m_errorPage->isHidden();
}

void OpenFrameWebview::showClearDataPage()
{
    auto *page = new ClearBrowserDataWd(m_ui->webView);
    m_clearDataPage = page;
    m_ui->webView->layout()->addWidget(page);
    connect(page, &ClearBrowserDataWd::sFinished, this, &OpenFrameWebview::close);
    // Takes the larger value per side: a hint of 600 by 200 gives 600 by 320.
    resize(page->sizeHint().expandedTo(QSize(520, 320)));
}

// Runs from closeEvent() and again from the destructor; the second call finds m_view null and
// returns. The view is detached from the window so that deleting the window does not delete it
// before the grace time is over.
void OpenFrameWebview::releaseView()
{
    if (!m_view)
        return;
    if (CefBridge *bridge = CefBridge::instance())
        bridge->releaseViewEx(m_view->pageId());
    CefViewWidget *view = m_view;
    m_view = nullptr;
    view->setParent(nullptr);
    view->hide();
    // The view is the timer's context object, so nothing fires if it is destroyed earlier.
    QTimer::singleShot(kViewGraceMs, view, &QObject::deleteLater);
}

void OpenFrameWebview::onCloseBtnClicked()
{
    close();
}

void OpenFrameWebview::closePage()
{
    // Unlike closeEvent(), this sends the script for a plain window too.
    CefBridge *bridge = CefBridge::instance();
    if (bridge && m_view)
        bridge->runJsEx(m_view->pageId(), viewId, QString::fromLatin1(kTimeLeft));
    close();
}

void OpenFrameWebview::closeEvent(QCloseEvent *event)
{
    CefBridge *bridge = CefBridge::instance();
    // Must come before releaseView(), which clears m_view and takes the page off the bridge.
    if (!m_plain && bridge && m_view)
        bridge->runJsEx(m_view->pageId(), viewId, QString::fromLatin1(kTimeLeft));
    releaseView();
    // The base would call reject(), which closes again; ending the dialog here lets a running exec() return.
    done(QDialog::Rejected);
    event->accept();
}

void OpenFrameWebview::reject()
{
    // QDialog's own reject() would end the dialog without a close event, leaving the page
    // unnotified and the view registered.
    close();
}

void OpenFrameWebview::mousePressEvent(QMouseEvent *event)
{
    if (m_transparent)
        return;
    m_dragStart = event->pos();
    m_dragging = true;
}

void OpenFrameWebview::mouseMoveEvent(QMouseEvent *event)
{
    // m_dragStart stays fixed because the window follows the pointer: pressed at (20, 10) and now
    // at (25, 18), a window at (100, 100) moves to (105, 108), which brings the pointer back over
    // (20, 10).
    if (!m_transparent && m_dragging)
        move(pos() + event->pos() - m_dragStart);
}

void OpenFrameWebview::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void OpenFrameWebview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Frame and page area both cover the whole window, while the strip follows the width and keeps
    // its height.
    m_ui->frame->setGeometry(rect());
    m_ui->webView->setGeometry(QRect(QPoint(0, 0), size()));
    m_ui->openFrameWebNav->resize(width(), m_ui->openFrameWebNav->height());
}

CefViewWidget *OpenFrameWebview::view() const
{
    return m_view;
}
