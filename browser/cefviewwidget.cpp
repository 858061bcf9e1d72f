/*
 * Wraps a browser view in a widget that turns the view's callbacks into its own signals and
 * remembers the address, title and load state on the way. Page events arrive through connections
 * from the view to itself, made once per constructor and cut in the destructor; popups, downloads
 * and close requests arrive through overridden methods. Two timers do the delayed work: one polls
 * for a popup window until it can be centred over the view, the other waits for resizing to settle
 * before a small spinner is drawn in the page. The spinner depends on the load state, which a load
 * start clears and a load end sets.
 */
#include "cefviewwidget.h"

#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/downloadmanager.h"
#include "browser/homescrollreporter.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>
#include <QTimerEvent>
#include <QWebEngineHistory>
#include <QWebEnginePage>

namespace {

constexpr int kPopupPollMs = 50;
constexpr int kLoaderDebounceMs = 200;
// Popups are recognised by this object name alone, so it must match the name given to the popup's
// top-level window.
const char kPopupWindowName[] = "CefBrowserWindow";
// Set on a popup once it has been moved, so a later search passes over it while it is still open.
const char kCentredProperty[] = "tunebrookCentred";

// A tiny spinner for half a second after the view changed size; its style goes in once per document.
const char kLoaderScript[] = R"JS(
(function () {
    if (!document.getElementById('customLoaderStyle')) {
        var style = document.createElement('style');
        style.id = 'customLoaderStyle';
        style.textContent = '@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }';
        document.head.appendChild(style);
    }
    if (document.getElementById('customLoader'))
        return;
    var loader = document.createElement('div');
    loader.id = 'customLoader';
    loader.style.cssText = 'position:fixed;top:50%;left:50%;transform:translate(-50%,-50%);width:1px;height:1px;'
        + 'border:1px solid #f3f3f3;border-top:1px solid #f3f3f3;border-radius:50%;'
        + 'animation:spin 1s linear infinite;z-index:9999;';
    document.body.appendChild(loader);
    setTimeout(function () {
        var element = document.getElementById('customLoader');
        if (element && element.parentNode === document.body)
            document.body.removeChild(element);
    }, 500);
})();
)JS";

// Used for the log lines, which thus show the host but not the path or query of an address. Text
// that is no full address gives an empty string.
QString hostOf(const QString &url)
{
    return QUrl(url).host();
}

} // namespace

CefViewWidget::CefViewWidget(QWidget *parent)
    : QCefView(parent)
    , m_loaderTimer(new QTimer(this))
{
    connectSignals();
}

// Delegates with -1, which setViewId() ignores, so the view keeps its default id. The signals are
// connected by the other constructor and must not be connected again here.
CefViewWidget::CefViewWidget(const QString &url, const QCefSetting *setting, QWidget *parent)
    : CefViewWidget(url, setting, -1, parent)
{
}

CefViewWidget::CefViewWidget(const QString &url, const QCefSetting *setting, int viewId, QWidget *parent)
    : QCefView(url, setting, parent)
    , m_loaderTimer(new QTimer(this))
{
    qDebug() << "url::" << hostOf(url);
    setViewId(viewId);
    connectSignals();
    // The page took its address while the base was being made, before anything here listened.
    m_url = pageUrl().toString();
}

CefViewWidget::~CefViewWidget()
{
    qDebug() << "~CefViewWidget :" << static_cast<void *>(this);
    disconnectSignals();
}

void CefViewWidget::setViewId(int viewId)
{
    if (viewId == -1)
        return;
    m_viewId = viewId;
    // Only the home content reports its wheel turns, so only its channel offers the reporter.
    if (m_viewId == CefBridge::homeContentView && !m_scrollReporter) {
        m_scrollReporter = new HomeScrollReporter(this);
        registerChannelObject(QStringLiteral("qtObject"), m_scrollReporter);
    }
}

// Must run once per object: a second call would double the connections, and each page event would
// then be reported twice.
void CefViewWidget::connectSignals()
{
    m_loaderTimer->setSingleShot(true);
    m_loaderTimer->setInterval(kLoaderDebounceMs);
    connect(m_loaderTimer, &QTimer::timeout, this, &CefViewWidget::runLoader);
    connect(this, &QCefView::loadStart, this, &CefViewWidget::onLoadStart);
    connect(this, &QCefView::loadEnd, this, &CefViewWidget::onLoadEnd);
    connect(this, &QCefView::loadError, this, [this](int, const QString &message, const QString &failedUrl) {
        qDebug() << "CefViewWidget onLoadError:" << m_viewId << "::" << message << "::" << hostOf(failedUrl);
    });
    connect(this, &QCefView::addressChanged, this, &CefViewWidget::onAddressChanged);
    connect(this, &QCefView::titleChanged, this, &CefViewWidget::onTitleChanged);
    connect(this, &QCefView::faviconChanged, this, &CefViewWidget::sIconChanged);
    connect(this, &QCefView::statusMessage, this, [this](const QString &message) {
        qDebug() << "CefViewWidget onStatusMessage:" << m_viewId << "::" << hostOf(message);
    });
    // Pages can write console messages of great length, so the log takes the first 200 characters.
    connect(this, &QCefView::consoleMessage, this,
            [](const QString &message, int) { qDebug() << "onConsoleMessage:" << message.left(200); });
    // Turns a fraction into a whole percentage: 0.456 is reported as 46.
    connect(this, &QCefView::loadingProgressChanged, this,
            [this](double progress) { emit sLoadProgress(qRound(progress * 100)); });
    // Passes on the method name with this view's ids; the arguments of the web call are dropped.
    connect(this, &QCefView::invokeMethod, this,
            [this](int, qint64, const QString &method, const QVariantList &) { emit sWebCall(method, m_viewId, m_pageId); });
}

void CefViewWidget::disconnectSignals()
{
    // Cuts the connections the view has to itself, so that signals sent while the base class is
    // torn down do not reach handlers of a part already destroyed. Other receivers keep their
    // connections.
    disconnect(this, nullptr, this, nullptr);
}

void CefViewWidget::onLoadStart()
{
    m_loaded = false;
    emit sLoadStarted();
}

void CefViewWidget::onLoadEnd()
{
    // Asks for the cookies of the address last stored by onAddressChanged(), before listeners hear
    // that the load finished. Without a browser context this step is left out.
    if (QCefContext *context = QCefContext::instance())
        context->VisitUrlCookies(m_url, true);
    m_loaded = true;
    emit sLoadFinished(true);
}

void CefViewWidget::onAddressChanged(qint64, const QString &url)
{
    // Stored before the signal is sent, so a listener that reads the address back gets the new
    // one.
    m_url = url;
    qDebug() << "url::" << hostOf(url);
    emit sUrlChanged(QUrl(url));
}

void CefViewWidget::onTitleChanged(const QString &title)
{
    m_title = title;
    emit sTitleChanged(title);
}

void CefViewWidget::runJavascript(const QString &script)
{
    executeJavascriptWithResult(MainFrameID, script, QString(), QString());
}

// Creates no view itself and returns null; the request, with its rectangle and settings, goes to
// whoever listens to sNewBrowser.
QCefView *CefViewWidget::onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                                      CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings)
{
    emit sNewBrowser(sourceFrameId, url, name, targetDisposition, rect, settings);
    qDebug() << "url::" << hostOf(url);
    return nullptr;
}

bool CefViewWidget::onNewPopup(qint64, const QString &targetUrl, QString &, CefWindowOpenDisposition, QRect &,
                               QCefSetting &, bool &)
{
    // Only one poll runs at a time: a second popup request replaces the timer of the first. The
    // value -1 stands for no timer.
    if (m_popupTimer != -1)
        killTimer(m_popupTimer);
    m_popupTimer = startTimer(kPopupPollMs);
    qDebug() << "url::" << hostOf(targetUrl);
    return false;
}

void CefViewWidget::onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName)
{
    // The download is registered before sDownloadOnly goes out, so a listener reacting to the
    // signal finds the manager already told.
    DownloadManager::AddNewDownloadItem(item, suggestedName);
    // A tab that never showed a page was opened for this download. Its address tells nothing: it may still hold
    // the download's link when the download is told, or be empty already.
    if (page() && page()->history()->count() == 0)
        emit sDownloadOnly();
}

void CefViewWidget::onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    DownloadManager::UpdateDownloadItem(item);
}

bool CefViewWidget::acceptsBridge(const QUrl &url) const
{
    const CefBridge *bridge = CefBridge::instance();
    // The answer depends on both the view id and the address, so the same page may be accepted in
    // one view and refused in another. With no bridge object it is refused.
    return bridge && bridge->isTrustedPage(m_viewId, url);
}

bool CefViewWidget::onRequestCloseFromWeb()
{
    // The widget does not close itself; it only passes the wish on to its listeners.
    emit sWindowCloseRequested();
    return true;
}

void CefViewWidget::timerEvent(QTimerEvent *event)
{
    // The base class may run timers of its own through this handler, so foreign ids must be passed
    // on.
    if (event->timerId() != m_popupTimer) {
        QCefView::timerEvent(event);
        return;
    }
    centrePopup();
}

// Handles the first visible popup not yet centred and then stops the poll. If none is found the
// timer keeps running and the search is repeated 50 ms later.
void CefViewWidget::centrePopup()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String(kPopupWindowName) || !window->isVisible()
            || window->property(kCentredProperty).toBool())
            continue;
        killTimer(m_popupTimer);
        m_popupTimer = -1;
        const QRect area(mapToGlobal(QPoint(0, 0)), size());
        const QSize popup = window->frameGeometry().size();
        // Half of the spare room goes on each side: a view at (100, 50) of 800 by 600 puts a 400
        // by 300 popup at (300, 200). The frame size is used, so the title bar counts. A popup
        // larger than the view sticks out evenly.
        window->move(area.x() + (area.width() - popup.width()) / 2, area.y() + (area.height() - popup.height()) / 2);
        window->setProperty(kCentredProperty, true);
        return;
    }
}

void CefViewWidget::resizeEvent(QResizeEvent *event)
{
    QCefView::resizeEvent(event);
    // Each resize step restarts the timer, so dragging a window edge gives one spinner 200 ms
    // after the last change, not one per step.
    if (m_loaded)
        m_loaderTimer->start();
}

void CefViewWidget::runLoader()
{
    // Checked again because a new load may have begun during the 200 ms wait, and the script needs
    // the document's head and body.
    if (!m_loaded)
        return;
    runJavascript(QString::fromLatin1(kLoaderScript));
    qDebug() << "CefViewWidget resize:" << m_viewId;
}
