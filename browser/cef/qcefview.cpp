/*
 * Keeps one browser widget and its page in step. The page, the widget that shows it and the web
 * channel are built together when an address or a channel object first needs them, and releasePage
 * tears them down so that the next address starts afresh. Signals of the page are turned into
 * signals of the view, while the load counter and the last certificate error link a load's start
 * to its failure report. New windows end either in a probe that reports its target to onNewBrowser
 * or in a pop-up that remembers its opener. The channel is attached or withdrawn by address,
 * before navigateToUrl loads and again when a load finishes.
 */
#include "qcefview.h"

#include "cefviewclientobject.h"
#include "qcefcontext.h"
#include "qcefdownloaditem.h"
#include "qcefpage.h"
#include "rendererwatch.h"

#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// loadEnd reports this for every load that succeeds, whatever status the server sent; a failed one
// reports 0.
constexpr int kLoadedStatus = 200;
constexpr QSize kDefaultPopupSize(800, 600);
// The renderer watch asks its questions in UserWorld + 2, so this world stays apart from that one
// too.
constexpr quint32 kNoPageWorld = QWebEngineScript::UserWorld + 1;
// The engine puts this document in a frame whose load failed.
const QLatin1String kErrorDocumentScheme("chrome-error:");

} // namespace

QCefView::QCefView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QCefContext::trackView(this);
}

QCefView::QCefView(const QString &url, const QCefSetting *setting, QWidget *parent)
    : QCefView(parent)
{
    // Copied before navigateToUrl, because the page made there applies m_setting as it is built.
    // The caller's object is not needed after the constructor.
    if (setting)
        m_setting = *setting;
    navigateToUrl(url);
}

QCefView::~QCefView()
{
    // Left to QObject's own cleanup, the children would go in the order they were added, the page
    // before the view that shows it, and the renderer watch would not be told first.
    releasePage();
}

void QCefView::releasePage()
{
    if (!m_page)
        return;
    // Told while the page is still whole: the watch reads its renderer's process number and
    // whether it is a suspect, and ends a renderer already hung on a suspect at once.
    if (RendererWatch *watch = QCefContext::rendererWatch())
        watch->noteClosing(m_page);
    // The view before its page, the page before the profile.
    delete m_view;
    m_view = nullptr;
    // A page whose alert is open is inside its own call: it goes once that call returns.
    if (m_page->inScriptDialog()) {
        m_page->setView(nullptr);
        // The page lives on for a while, and a late loadFinished would reach handlers that use
        // m_page, which is null by then.
        m_page->disconnect(this);
        m_page->deleteLater();
    } else {
        delete m_page;
    }
    m_page = nullptr;
    // The channel is a child of the page and goes with it, so only the pointer is cleared.
    // m_channelObjects stays, for ensurePage to offer the same objects on the next page.
    m_channel = nullptr;
    m_client = nullptr;
    m_loading = false;
    emit addressChanged(MainFrameID, QStringLiteral("about:blank"));
}

void QCefView::ensurePage()
{
    if (m_page)
        return;
    auto *page = new QCefPage(QCefContext::viewProfile(), this);
    m_page = page;
    m_page->setView(this);
    m_view = new QWebEngineView(this);
    m_view->setPage(m_page);
    layout()->addWidget(m_view);
    m_channel = new QWebChannel(m_page);
    m_client = new CefViewClientObject(m_channel);
    m_channel->registerObject(QCefContext::bridgeObjectName(), m_client);
    // An object destroyed since it was registered has left a null pointer here and is passed over.
    for (const auto &object : qAsConst(m_channelObjects)) {
        if (object.second)
            m_channel->registerObject(object.first, object.second);
    }
    applySetting(m_setting);
    connectPage();
    if (RendererWatch *watch = QCefContext::rendererWatch())
        watch->watch(page);
}

void QCefView::applySetting(const QCefSetting &setting)
{
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, setting.javascriptAccessClipboard());
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    // A page opens a window only in answer to a user gesture, one per gesture.
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // A default QColor is invalid and leaves the engine's own background in place.
    if (setting.backgroundColor().isValid())
        m_page->setBackgroundColor(setting.backgroundColor());
}

void QCefView::connectPage()
{
    connect(m_client, &CefViewClientObject::sInvoked, this, [this](const QString &method, const QVariantList &args) {
        emit invokeMethod(0, MainFrameID, method, args);
    });
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        m_loading = true;
        // Makes any answer still due about an earlier failure stale, just as the next line keeps
        // an old certificate refusal from being blamed for this load.
        ++m_loadSerial;
        m_certificateError = 0;
        emit loadStart();
        emit loadingStateChanged(true, browserCanGoBack(), browserCanGoForward());
    });
    connect(m_page, &QWebEnginePage::loadProgress, this,
            [this](int percent) { emit loadingProgressChanged(percent / 100.0); });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_loading = false;
        if (!ok)
            onLoadFailed();
        emit loadingStateChanged(false, browserCanGoBack(), browserCanGoForward());
        emit loadEnd(ok ? kLoadedStatus : 0);
    });
    connect(m_page, &QWebEnginePage::urlChanged, this, &QCefView::onPageUrlChanged);
    connect(m_page, &QCefPage::sCertificateRefused, this, [this](int error) { m_certificateError = error; });
    // A navigation that ends without a new page (a download, a refusal) gives the channel back to the page shown.
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] { prepareNavigation(m_page->url()); });
    connect(m_page, &QWebEnginePage::titleChanged, this, &QCefView::titleChanged);
    connect(m_page, &QWebEnginePage::iconChanged, this, &QCefView::faviconChanged);
    connect(m_page, &QWebEnginePage::linkHovered, this, &QCefView::statusMessage);
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, &QCefView::onWindowCloseRequested);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, &QCefView::onRenderProcessTerminated);
    // Only a view that is its own window follows the page's wish, and only in size; the requested
    // position is ignored.
    connect(m_page, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect &geometry) {
        if (isWindow() && geometry.isValid())
            resize(geometry.size());
    });
}

void QCefView::onRenderProcessTerminated()
{
    m_loading = false;
    // A renderer ended for another page's script: this page did nothing wrong and loads again, once. A page
    // whose first load the renderer held has no address of its own yet and asks again for the one it wanted.
    RendererWatch *watch = QCefContext::rendererWatch();
    // Asking uses up the watch's mark, so one end leads to one reload. A renderer that ended
    // without such a mark is reported instead.
    if (!watch || !watch->takeReloadAfterEnd(m_page)) {
        emit renderProcessTerminated();
        // A page's own window has nothing else to show.
        if (isWindow())
            close();
        return;
    }
    if (!m_page->url().isEmpty())
        m_page->triggerAction(QWebEnginePage::Reload);
    else if (m_page->requestedUrl().isValid())
        m_page->setUrl(m_page->requestedUrl());
}

void QCefView::onPageUrlChanged(const QUrl &url)
{
    emit addressChanged(MainFrameID, url.toString());
    if (!m_opener || m_popupAnnounced || url.isEmpty())
        return;
    // Set before the hook runs, so an address change during it cannot announce the pop-up twice.
    m_popupAnnounced = true;
    QString name;
    QRect rect = geometry();
    QCefSetting settings = m_setting;
    bool noScriptAccess = false;
    // The hook works on local copies, so only its return value counts here: true closes the
    // pop-up, which newPopup set to delete itself on close.
    if (m_opener->onNewPopup(MainFrameID, url.toString(), name, CefWindowOpenDispositionNewPopup, rect, settings,
                             noScriptAccess))
        close();
}

bool QCefView::isCertificateError(int errorCode)
{
    // The engine numbers its certificate errors from -200 to -299.
    constexpr int first = QWebEngineCertificateError::CertificateCommonNameInvalid;
    // With first at -200, a code of -201 passes (not above -200, yet above -300), while -300 and
    // UnknownLoadError, -1, do not. The pinned key error lies outside that run and is tested by
    // name.
    return errorCode == QWebEngineCertificateError::SslPinnedKeyNotInCertificateChain
        || (errorCode <= first && errorCode > first - 100);
}

void QCefView::onLoadFailed()
{
    // The failure signal alone does not tell a failed load from one that became a download: only the first
    // leaves the engine's error document in the frame.
    if (!m_page->rendererLive())
        return;
    // Taken now, since the next loadStarted resets m_certificateError; 0 means no certificate was
    // refused and gives -1.
    const int code = m_certificateError ? m_certificateError : UnknownLoadError;
    const QString failedUrl = m_page->requestedUrl().toString();
    QPointer<QCefView> self(this);
    const quint64 serial = m_loadSerial;
    // The answer comes later, so loadError follows loadEnd(0). If load 3 failed and load 4 has
    // begun by then, the serials differ and nothing is reported; an empty answer does not match
    // the scheme either.
    m_page->runJavaScript(QStringLiteral("location.href"), [self, serial, code, failedUrl](const QVariant &href) {
        if (!self || self->m_loadSerial != serial || !href.toString().startsWith(kErrorDocumentScheme))
            return;
        emit self->loadError(code, tr("The page could not be loaded."), failedUrl);
    });
}

void QCefView::onWindowCloseRequested()
{
    if (!onRequestCloseFromWeb() && isWindow())
        close();
}

void QCefView::navigateToUrl(const QString &url)
{
    ensurePage();
    // Completes what a user typed, such as a bare host name without a scheme, so acceptsBridge
    // judges the same address that is loaded.
    const QUrl target = QUrl::fromUserInput(url);
    // Before the navigation starts: a frame made for it takes the channel as it is then.
    prepareNavigation(target);
    m_page->setUrl(target);
}

void QCefView::browserReload()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Reload);
}

void QCefView::browserGoBack()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Back);
}

void QCefView::browserGoForward()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Forward);
}

bool QCefView::browserCanGoBack() const
{
    return m_page && m_page->history()->canGoBack();
}

bool QCefView::browserCanGoForward() const
{
    return m_page && m_page->history()->canGoForward();
}

bool QCefView::browserIsLoading() const
{
    return m_loading;
}

// Only the code is used; the frame, address and context are ignored. True means the script was
// sent, not that it ran without error.
bool QCefView::executeJavascriptWithResult(qint64, const QString &code, const QString &, const QString &)
{
    if (!m_page || !m_page->rendererLive())
        return false;
    m_page->runJavaScript(code);
    return true;
}

void QCefView::registerChannelObject(const QString &name, QObject *object)
{
    // Comes before the append: a page built here would otherwise register the new object from the
    // list, and the last line would register it again.
    ensurePage();
    m_channelObjects.append({ name, object });
    m_channel->registerObject(name, object);
}

QUrl QCefView::pageUrl() const
{
    return m_page ? m_page->url() : QUrl();
}

QWebEnginePage *QCefView::page() const
{
    return m_page;
}

QWebEnginePage *QCefView::createWindowPage(QWebEnginePage::WebWindowType type)
{
    switch (type) {
    case QWebEnginePage::WebBrowserTab:
        return newTabProbe(CefWindowOpenDispositionNewForegroundTab);
    case QWebEnginePage::WebBrowserBackgroundTab:
        return newTabProbe(CefWindowOpenDispositionNewBackgroundTab);
    case QWebEnginePage::WebBrowserWindow:
        return newTabProbe(CefWindowOpenDispositionNewWindow);
    case QWebEnginePage::WebDialog:
        return newPopup();
    }
    return nullptr;
}

QWebEnginePage *QCefView::newTabProbe(CefWindowOpenDisposition disposition)
{
    auto *probe = new QCefPage(QCefContext::viewProfile(), this);
    QPointer<QCefView> self(this);
    // The engine wants a page before the target is known, so onNewBrowser is called only once the
    // address arrives. The view may be gone by then, hence the guarded pointer.
    probe->setTargetCatcher([self, disposition](const QUrl &target) {
        if (!self)
            return;
        QRect rect;
        QCefSetting settings = self->m_setting;
        self->onNewBrowser(QString(), target.toString(), QString(), disposition, rect, settings);
    });
    return probe;
}

QWebEnginePage *QCefView::newPopup()
{
    // Having no parent makes it a window, which the close and resize handlers test with
    // isWindow().
    auto *popup = new QCefView(nullptr);
    popup->setObjectName(QStringLiteral("CefBrowserWindow"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->m_setting = m_setting;
    popup->m_opener = this;
    popup->resize(kDefaultPopupSize);
    // Needs m_setting in place, as it applies it. No address is set: the engine fills the returned
    // page itself.
    popup->ensurePage();
    popup->show();
    return popup->m_page;
}

void QCefView::handleDownload(const QSharedPointer<QCefDownloadItem> &item, bool isNew)
{
    // A pop-up whose opener is gone handles its own downloads.
    QCefView *target = m_opener ? m_opener.data() : this;
    if (isNew)
        target->onNewDownloadItem(item, item->suggestedFileName());
    else
        target->onUpdateDownloadItem(item);
}

QCefView *QCefView::onNewBrowser(const QString &, const QString &, const QString &, CefWindowOpenDisposition, QRect &,
                                 QCefSetting &)
{
    return nullptr;
}

bool QCefView::onNewPopup(qint64, const QString &, QString &, CefWindowOpenDisposition, QRect &, QCefSetting &, bool &)
{
    return false;
}

void QCefView::onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &)
{
    // Downloads are refused unless a subclass overrides this.
    item->cancel();
}

void QCefView::onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &)
{
}

bool QCefView::onRequestCloseFromWeb()
{
    return false;
}

bool QCefView::acceptsBridge(const QUrl &) const
{
    return false;
}

void QCefView::prepareNavigation(const QUrl &url)
{
    if (!m_page)
        return;
    // The outcome depends on the address alone, not on what was attached before, so repeated calls
    // agree. m_channel keeps its objects while withdrawn, and a later accepted address gets it
    // back as it was.
    if (acceptsBridge(url)) {
        m_page->setWebChannel(m_channel);
        return;
    }
    // Dropping the channel alone leaves its transport in a frame that stays for the next page; moving it to a
    // world no page script runs in first takes it out of the page's own.
    m_page->setWebChannel(m_channel, kNoPageWorld);
    m_page->setWebChannel(nullptr, kNoPageWorld);
}
