/*
 * Keeps the browser's views in two registries keyed by page id, tabs and embedded views, and is
 * the point where the program and its pages meet. Requests to run scripts, load or reload are
 * emitted as the bridge's own signals and carried out by its slots, so they may come from another
 * thread. Signals from the views come back through relay slots that find the sending view and pass
 * its page id on. Messages from pages go through an origin check, then to listeners and a worker
 * thread. Each registry has its own lock and the remaining shared state a third; createInstance()
 * must run before instance() gives anything.
 */
#include "cefbridge.h"

#include "app/appinfo.h"
#include "browser/bridgenotifyworker.h"
#include "browser/bridgeview.h"
#include "browser/webfunctions.h"
#include "data/storagepath.h"
#include "remote/appurl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QTimer>

#include <atomic>

namespace {

// The two counters start far apart so that ordinary and second pages get different ids. With the
// offset of 4, the first ids handed out are 0x10000004 and 0x8000004.
constexpr int kFirstPageId = 0x10000000;
constexpr int kFirstSecondPageId = 0x8000000;
constexpr int kPageIdOffset = 4;
constexpr int kLanguageArea = 12;
constexpr int kSizeDebounceMs = 1000;
constexpr qreal kTallestContent = 8000;
// These are bits added together in onUrlChanged(): 3 means both directions are open, 0 neither.
constexpr int kCanGoBack = 2;
constexpr int kCanGoForward = 1;

// Atomic so that instance() can read it without a lock; the mutex only keeps two threads from both
// creating a bridge.
std::atomic<CefBridge *> g_bridge { nullptr };
QMutex g_createMutex;

// Every wheel turn on the home content reports direction and scroll position through the page's one channel.
const char kWheelListener[] = R"JS(
document.addEventListener('wheel', function (event) {
    var direction = event.deltaY > 0 ? -1 : 1;
    var position = window.pageYOffset || document.documentElement.scrollTop;
    window.CefViewClient.withObject('qtObject', function (object) { object.pageScrolled(direction, position); });
});
)JS";

// The style goes into the first head element, so this has to run when the document already has
// one.
const char kHideScrollbar[] = R"JS(
(function () {
    var style = document.createElement('style');
    style.type = 'text/css';
    style.textContent = 'body::-webkit-scrollbar { display: none; }';
    document.getElementsByTagName('head')[0].appendChild(style);
})();
)JS";

QString originOf(const QUrl &url)
{
    // The port is always written out, so an https address without a port and the same one with
    // :443 give equal text. Origins are compared as strings, which would otherwise tell the two
    // apart.
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    return url.scheme() + QStringLiteral("://") + url.host() + QLatin1Char(':') + QString::number(url.port(defaultPort));
}

// The maker's origins that the configuration names: its web pages, its products page and its help centre.
QStringList makersOrigins()
{
    AppUrl *urls = AppUrl::instance();
    QStringList origins;
    for (const QString &address : { urls->jsServerBase(), urls->productTabUrl(), urls->oemHelpCenterPage() }) {
        const QUrl maker(address);
        // An empty or unusable address would still yield an origin text such as "://:80", which a
        // page with an empty address would match. Only web addresses with a host enter the list.
        const bool web = maker.scheme() == QLatin1String("https") || maker.scheme() == QLatin1String("http");
        if (web && !maker.host().isEmpty())
            origins.append(originOf(maker));
    }
    return origins;
}

QString playerFolderPath()
{
    // cleanPath() drops a trailing slash, so it is put back. With it a prefix test accepts
    // "player/play.html" but not a sibling folder such as "player2".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/player")) + QLatin1Char('/');
}

} // namespace

CefBridge::CefBridge(QObject *parent)
    : QObject(parent)
    , m_sizeTimer(new QTimer(this))
    , m_tabCounter(kFirstPageId)
    , m_secondCounter(kFirstSecondPageId)
    , m_worker(new BridgeNotifyWorker(this))
{
    // toLoadUrl carries a BridgeView pointer, and a queued delivery can only copy argument types
    // known by name to the meta-object system.
    qRegisterMetaType<BridgeView *>("BridgeView*");
    m_sizeTimer->setSingleShot(true);
    m_sizeTimer->setInterval(kSizeDebounceMs);
    connect(m_sizeTimer, &QTimer::timeout, this, &CefBridge::onTimeSizeChange);
    // The bridge connects these signals to itself: emitted in its own thread the slot runs at
    // once, from another thread it is queued and runs here later.
    connect(this, &CefBridge::toRunJs, this, &CefBridge::onRunJs);
    connect(this, &CefBridge::toRunJsEx, this, &CefBridge::onRunJsEx);
    connect(this, &CefBridge::toRunJsOnMakerPage, this, [this](int viewId, const QString &script) {
        // The page is judged when the script is about to run, not when it was asked for, because
        // the view may have moved to another address while the call was queued.
        BridgeView *view = exView(-1, viewId);
        if (view && isTrustedSender(view))
            view->runJavascript(script);
    });
    connect(this, &CefBridge::toLoadUrl, this, &CefBridge::onLoadUrl);
    connect(this, &CefBridge::toReload, this, &CefBridge::onReload);
    connect(m_worker, &BridgeNotifyWorker::webJsNotify, this, &CefBridge::webJsNotify);
    m_worker->start();
    // The bridge outlives the application object; its worker thread must not.
    qAddPostRoutine([] {
        if (CefBridge *bridge = g_bridge.load())
            bridge->stopNotifyWorker();
    });
}

CefBridge::~CefBridge()
{
    // The worker has to finish before the members go, since notifyWorkerStopped() reads one of
    // them under m_stateLock.
    stopNotifyWorker();
}

void CefBridge::createInstance(QObject *parent)
{
    // Test and creation share one lock. A later call keeps the existing bridge and ignores its own
    // parent argument.
    QMutexLocker locker(&g_createMutex);
    if (!g_bridge.load())
        g_bridge.store(new CefBridge(parent));
}

CefBridge *CefBridge::instance()
{
    return g_bridge.load();
}

// Registry

int CefBridge::nextPageId(bool second)
{
    QMutexLocker locker(&m_tabLock);
    int &counter = second ? m_secondCounter : m_tabCounter;
    return kPageIdOffset + counter++;
}

// Gives null both for an id that was not found and for a view already destroyed, so callers need a
// single check.
BridgeView *CefBridge::viewOf(const QPointer<QObject> &object)
{
    return qobject_cast<BridgeView *>(object.data());
}

// Registering the same view again is harmless: the unique connection is not doubled and the map
// entry is replaced. A different view under the same page id takes the place of the earlier one
// without closing it.
void CefBridge::enter(QMutex &lock, ViewMap &map, BridgeView *view)
{
    if (!view)
        return;
    QObject *object = view->viewObject();
    connect(object, &QObject::destroyed, this, &CefBridge::forget, Qt::UniqueConnection);
    QMutexLocker locker(&lock);
    map.insert(view->pageId(), object);
}

// The argument is not needed: Qt clears a QPointer before it emits destroyed(), so the dead view's
// entry already reads null. Each map is swept under its own lock, and the two locks are never held
// together.
void CefBridge::forget(QObject *)
{
    for (auto pair : { qMakePair(&m_tabLock, &m_tabs), qMakePair(&m_exLock, &m_embedded) }) {
        QMutexLocker locker(pair.first);
        for (auto it = pair.second->begin(); it != pair.second->end();)
            it = it.value().isNull() ? pair.second->erase(it) : std::next(it);
    }
}

void CefBridge::registerView(BridgeView *view)
{
    enter(m_tabLock, m_tabs, view);
}

void CefBridge::registerViewEx(BridgeView *view)
{
    // The null check of enter() comes too late here, because the view is used for the connection
    // first.
    if (!view)
        return;
    // The signal's arguments pass by reference, so the relay must stay direct.
    connect(view->viewObject(), SIGNAL(sNewBrowser(QString, QString, QString, CefWindowOpenDisposition, QRect &,
                                                   QCefSetting &)),
            this,
            SIGNAL(sNewAppBrowser(QString, QString, QString, CefWindowOpenDisposition, QRect &, QCefSetting &)),
            Qt::UniqueConnection);
    enter(m_exLock, m_embedded, view);
}

BridgeView *CefBridge::pageView(int pageId, bool) const
{
    QMutexLocker locker(&m_tabLock);
    return viewOf(m_tabs.value(pageId));
}

BridgeView *CefBridge::exView(int pageId, int viewId) const
{
    QMutexLocker locker(&m_exLock);
    // A page id names one view and viewId is then ignored. With -1 the first living view with that
    // view id is returned, even if several share it.
    if (pageId != -1)
        return viewOf(m_embedded.value(pageId));
    for (const QPointer<QObject> &object : m_embedded) {
        BridgeView *view = viewOf(object);
        if (view && view->viewId() == viewId)
            return view;
    }
    return nullptr;
}

QList<QObject *> CefBridge::embeddedViews() const
{
    QMutexLocker locker(&m_exLock);
    // A copy is returned so that the caller can walk the views, or close some, without m_exLock
    // being held.
    QList<QObject *> views;
    for (const QPointer<QObject> &object : m_embedded) {
        if (object)
            views.append(object);
    }
    return views;
}

void CefBridge::closePage(int pageId)
{
    qDebug() << "closePage :" << pageId;
    removePage(pageId);
}

void CefBridge::removePage(int pageId)
{
    QMutexLocker locker(&m_tabLock);
    // An unknown id yields a null pointer and nothing happens. Deletion is deferred, so a page may
    // ask for its own closing, and forget() does not run while the lock is held.
    const QPointer<QObject> object = m_tabs.take(pageId);
    if (object)
        object->deleteLater();
}

void CefBridge::closeViewEx(int pageId, int viewId)
{
    // Views are only collected under the lock and destroyed after it is released, because
    // destroying one leads to forget(), which takes m_exLock itself.
    QList<QPointer<QObject>> closing;
    {
        QMutexLocker locker(&m_exLock);
        if (pageId != -1) {
            closing.append(m_embedded.take(pageId));
        } else {
            for (auto it = m_embedded.begin(); it != m_embedded.end();) {
                BridgeView *view = viewOf(it.value());
                if (view && view->viewId() == viewId) {
                    closing.append(it.value());
                    it = m_embedded.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    for (const QPointer<QObject> &object : qAsConst(closing)) {
        if (!object)
            continue;
        // With a page id the view is gone when this returns, so the call must not come from inside
        // that view's own code. Closing by view id waits for the event loop.
        if (pageId != -1)
            delete object.data();
        else
            object->deleteLater();
    }
}

// Ends the registration without destroying the view; whoever holds it goes on owning it.
void CefBridge::releaseViewEx(int pageId)
{
    QMutexLocker locker(&m_exLock);
    m_embedded.remove(pageId);
}

void CefBridge::closeAllViews()
{
    // Only tabs are closed here; embedded views stay registered.
    QMutexLocker locker(&m_tabLock);
    for (const QPointer<QObject> &object : qAsConst(m_tabs)) {
        if (object)
            object->deleteLater();
    }
    m_tabs.clear();
}

int CefBridge::pageIdOf(BridgeView *view) const
{
    // The -1 for no view is also what exView() takes to mean "search by view id", so it should not
    // be passed on there as a page id.
    return view ? view->pageId() : -1;
}

bool CefBridge::isPageLoaded(int pageId) const
{
    BridgeView *view = pageView(pageId);
    return view && view->isLoaded();
}

// Scripts

void CefBridge::runJs(int page, const QString &script, bool allPage)
{
    emit toRunJs(page, script, allPage);
}

void CefBridge::runJsEx(int page, int viewId, const QString &script, bool allPage)
{
    emit toRunJsEx(page, viewId, script, allPage);
}

void CefBridge::runJsExOnMakerPage(int viewId, const QString &script)
{
    emit toRunJsOnMakerPage(viewId, script);
}

void CefBridge::onRunJs(int page, QString js, bool allpage)
{
    QMutexLocker locker(&m_tabLock);
    // The meaning of page depends on allpage: without it, page is a page id; with it, page is a
    // view id, and -1 reaches every tab.
    if (!allpage) {
        if (BridgeView *view = viewOf(m_tabs.value(page)))
            view->runJavascript(js);
        return;
    }
    for (const QPointer<QObject> &object : qAsConst(m_tabs)) {
        BridgeView *view = viewOf(object);
        if (view && (page == -1 || view->viewId() == page))
            view->runJavascript(js);
    }
}

void CefBridge::onRunJsEx(int page, int viewid, QString js, bool allPage)
{
    if (allPage) {
        // Here allPage works only together with page -1; any other page id runs nothing. The view
        // id plays no part in this branch.
        if (page != -1)
            return;
        QMutexLocker locker(&m_exLock);
        for (const QPointer<QObject> &object : qAsConst(m_embedded)) {
            if (BridgeView *view = viewOf(object))
                view->runJavascript(js);
        }
        return;
    }
    if (BridgeView *view = exView(page, viewid))
        view->runJavascript(js);
}

// Tabs

void CefBridge::loadUrl(BridgeView *view, int page, const QString &url)
{
    emit toLoadUrl(view, page, url, false);
}

void CefBridge::loadPage(BridgeView *view, int pageFlag)
{
    // pageFlag is used twice: as the page type that selects the address and as the page id whose
    // tab loads it. Nothing loads unless a tab is registered under that number.
    const QString url = pageUrl(pageFlag);
    qDebug() << "[WebBridge LoadUrl]" << QUrl(url).host();
    emit toLoadUrl(view, pageFlag, url, false);
}

int CefBridge::loadUrlInNewPage(BridgeView *view, const QString &url, bool second, bool bnew)
{
    QString text = url;
    text.replace(QLatin1String("\\u003d"), QLatin1String("=")).replace(QLatin1String("\\u0026"), QLatin1String("&"));
    const QString decoded = QUrl(text, QUrl::TolerantMode).toString(QUrl::FullyDecoded);
    const int page = nextPageId(second);
    emit toLoadUrl(view, page, decoded, bnew);
    return page;
}

void CefBridge::onLoadUrl(BridgeView *, int page, QString url, bool)
{
    // pageUrl() can return an empty address, for instance for type 8192 when the OEM site page is
    // used; the tab then keeps what it shows.
    if (url.isEmpty())
        return;
    if (BridgeView *view = pageView(page))
        view->navigateToUrl(url);
}

void CefBridge::reload(int pageId)
{
    emit toReload(pageId);
}

void CefBridge::onReload(int page)
{
    if (BridgeView *view = pageView(page))
        view->browserReload();
}

void CefBridge::goBack(int pageId)
{
    stepHistory(pageId, &BridgeView::browserGoBack);
}

void CefBridge::goForward(int pageId)
{
    stepHistory(pageId, &BridgeView::browserGoForward);
}

void CefBridge::stepHistory(int pageId, void (BridgeView::*step)())
{
    // The step runs directly in the caller's thread, unlike reload(), which goes through a signal.
    BridgeView *view = pageView(pageId);
    if (!view)
        return;
    (view->*step)();
    // Listeners are told again after the step, with true only if this page is the current one and
    // its history was showing. The state is copied under the lock and the signal sent after it, so
    // a slot may call currentPageId().
    bool shown = false;
    {
        QMutexLocker locker(&m_stateLock);
        shown = pageId == m_currentPage && m_historyShown;
    }
    emit sShowCurrentPageHistory(pageId, shown);
}

bool CefBridge::canGoBack(int pageId) const
{
    BridgeView *view = pageView(pageId);
    return view && view->browserCanGoBack();
}

bool CefBridge::canGoForward(int pageId) const
{
    BridgeView *view = pageView(pageId);
    return view && view->browserCanGoForward();
}

QUrl CefBridge::currentUrl(int pageId) const
{
    BridgeView *view = pageView(pageId);
    return view ? QUrl(view->currentUrl()) : QUrl();
}

// Main area page record

void CefBridge::showCurrentPageHistory(int pageId, bool bShow)
{
    {
        QMutexLocker locker(&m_stateLock);
        m_currentPage = pageId;
        m_historyShown = bShow;
    }
    emit sShowCurrentPageHistory(pageId, bShow);
}

int CefBridge::currentPageId() const
{
    QMutexLocker locker(&m_stateLock);
    return m_currentPage;
}

// Shared scripts and state

void CefBridge::sendGtagClientEvent(int area, const QString &language)
{
    static const QHash<int, QPair<QString, QString>> events {
        { 1, { QStringLiteral("previous_page"), QStringLiteral("header") } },
        { 2, { QStringLiteral("next_page"), QStringLiteral("header") } },
        { 4, { QStringLiteral("user_box"), QStringLiteral("header") } },
        { 5, { QStringLiteral("lib_music"), QStringLiteral("lib") } },
        { 6, { QStringLiteral("lib_video"), QStringLiteral("lib") } },
        { 8, { QStringLiteral("lib_downloading"), QStringLiteral("lib") } },
        { 10, { QStringLiteral("play_music"), QStringLiteral("play") } },
        { 11, { QStringLiteral("play_video"), QStringLiteral("play") } },
    };
    // For the language area the code itself is the event name: area 12 with "de" sends "de" and
    // "language", while area 5 sends "lib_music" and "lib". An area absent from the table still
    // sends a call, with two empty strings.
    const QPair<QString, QString> event = area == kLanguageArea
        ? qMakePair(language, QStringLiteral("language"))
        : events.value(area);
    // Both values go into one arg() call, so a percent sign in the first is not mistaken for the
    // place of the second.
    runJsEx(-1, homeContentView,
            QStringLiteral("window.gtagClientEvent(%1, %2, 'surface')")
                .arg(jsStringLiteral(event.first), jsStringLiteral(event.second)));
}

void CefBridge::languageChange(const QString &code)
{
    const QString language = code.isEmpty() ? QStringLiteral("en") : code;
    {
        // The lock ends before the scripts are sent, since they may run at once and lead back to
        // language().
        QMutexLocker locker(&m_stateLock);
        m_language = language;
    }
    const QString script = QStringLiteral("window.languageChange (%1);").arg(jsStringLiteral(language));
    runJsEx(-1, -1, script, true);
    runJs(-1, script, true);
}

QString CefBridge::language() const
{
    QMutexLocker locker(&m_stateLock);
    return m_language.isEmpty() ? QStringLiteral("en") : m_language;
}

QString CefBridge::languageBaseUrl() const
{
    // Until languageChange() has been called there is no language part here, although language()
    // already answers "en". After a call with an empty code the part is "en/".
    QMutexLocker locker(&m_stateLock);
    const QString base = AppUrl::instance()->jsServerBase() + QLatin1Char('/');
    return m_language.isEmpty() ? base : base + m_language + QLatin1Char('/');
}

void CefBridge::setVideoData(const QString &json)
{
    // The JSON is passed as one quoted string, so the page receives text and not an object.
    runJsEx(-1, playerView, QStringLiteral("window.setVideoData(%1)").arg(jsStringLiteral(json)));
}

QString CefBridge::jsStringLiteral(const QString &text)
{
    // The text is wrapped in a one-element array to let the JSON writer do the escaping, then the
    // two brackets are cut off: a"b becomes ["a\"b"] and then "a\"b". The quotes are part of the
    // result, so callers must not add their own.
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    // "</" would end an inline script element; "<\/" reads the same in a string literal.
    return QString::fromUtf8(array.mid(1, array.size() - 2)).replace(QLatin1String("</"), QLatin1String("<\\/"));
}

void CefBridge::reportContentsSize(const QSizeF &size, int viewId)
{
    BridgeView *view = exView(-1, viewId);
    if (!view || view->viewId() != homeContentView)
        return;
    qDebug() << "Current date and time:" << QDateTime::currentDateTime().toString(Qt::TextDate);
    // Each accepted size restarts the one-second timer, so a burst of reports ends in one signal
    // with the last size. A height of 8000 or more is ignored and leaves a size already waiting,
    // and its timer, as they were.
    if (size.height() < kTallestContent) {
        m_size = size;
        m_sizeTimer->start();
    }
    hideScrollbar(view);
}

void CefBridge::onContentsSizeChanged(QSizeF size)
{
    BridgeView *view = senderView();
    if (view)
        reportContentsSize(size, view->viewId());
}

void CefBridge::onTimeSizeChange()
{
    emit sContentsSizeChanged(homeContentView, m_size);
}

void CefBridge::hideScrollbar(BridgeView *view)
{
    // Size reports come repeatedly, and without the flag each would add another style element.
    if (m_styleInjected)
        return;
    m_styleInjected = true;
    view->runJavascript(QString::fromLatin1(kHideScrollbar));
}

void CefBridge::stopNotifyWorker()
{
    {
        // The flag is set before the worker is told to stop, and the lock is released before
        // waiting, so notifyWorkerStopped() can be answered meanwhile. This can run twice, from
        // the post routine and again from the destructor.
        QMutexLocker locker(&m_stateLock);
        m_workerStopped = true;
    }
    m_worker->stop();
    m_worker->wait();
}

bool CefBridge::notifyWorkerStopped() const
{
    QMutexLocker locker(&m_stateLock);
    return m_workerStopped;
}

QString CefBridge::webPageBase() const
{
    AppUrl *urls = AppUrl::instance();
    // The parts are joined as they are, so any slash between them has to come from the configured
    // values.
    return urls->jsServerBase() + urls->jsServerDirectory();
}

QString CefBridge::pageUrl(int pageType) const
{
    QDateTime now;
    {
        QMutexLocker locker(&m_stateLock);
        // An address set by setPageUrl() wins and is returned unchanged, without the common query.
        const auto set = m_pageUrls.constFind(pageType);
        if (set != m_pageUrls.cend())
            return *set;
        // The clock is called with m_stateLock held, so it must not call back into methods that
        // take that lock, such as language(). The block closes before the query is built for the
        // same reason.
        now = m_clock ? m_clock() : QDateTime::currentDateTime();
    }
    AppUrl *urls = AppUrl::instance();
    const QString download = webPageBase() + QStringLiteral("/download2");
    const QString user = webPageBase() + QStringLiteral("/user2");
    // In the download and user pages this follows "/#/", so it belongs to the fragment: the page's
    // script reads it and the server does not receive it. The time goes down to the minute, so two
    // calls within one minute give the same text.
    const QString query = QStringLiteral("?language=%1&dt=%2&Version=%3&product=%4")
                              .arg(language(), now.toString(QStringLiteral("yyMMddHHmm")),
                                   // The update controller's version text is the edition's; read where it lives.
                                   AppInfo::instance()->version(), QCoreApplication::applicationName());
    switch (pageType) {
    case 1:
    case 32769:
        return download + QStringLiteral("/#/index") + query;
    case 2:
        return download + QStringLiteral("/#/search2") + query;
    case 8:
        return download + QStringLiteral("/#/discover-download") + query;
    case 16:
        return user + QStringLiteral("/#/index") + query;
    case 19:
        return user + QStringLiteral("/#/help-exe") + query;
    case 512:
        return QStringLiteral("%1/download-software/updates/%2-win.json")
            .arg(urls->jsServerBase(), AppInfo::instance()->appFileName());
    case 8192:
        return urls->useOemSitePage() ? QString() : urls->productTabUrl() + query;
    case 0x4000:
        return download + QStringLiteral("/#/playlist-all?type=all");
    case 0x8000:
        // The application's name decides: one edition opens a public site, the others get the same
        // page as type 1.
        if (AppInfo::instance()->appName() == QLatin1String("Ospreyal"))
            return QStringLiteral("https://www.tiktok.com/explore");
        return download + QStringLiteral("/#/index") + query;
    case 0x10000:
        return download + QStringLiteral("/#/search-associate") + query;
    case 0x20000:
        return download + QStringLiteral("/#/search-history") + query;
    // A view id serves as the page type here. The player's page is a local file, which matches the
    // separate rule for this view in isTrustedPage().
    case playerView:
        return StoragePath::playerPageUrl() + QStringLiteral("play.html");
    case 0x20000000:
        return urls->productPage();
    default:
        return urls->sitesDefaultUrl();
    }
}

void CefBridge::setPageUrl(int pageType, const QString &url)
{
    QMutexLocker locker(&m_stateLock);
    // An empty address counts as set too: pageUrl() then returns it, and nothing loads until
    // clearPageUrl() restores the built-in choice.
    m_pageUrls.insert(pageType, url);
}

void CefBridge::clearPageUrl(int pageType)
{
    QMutexLocker locker(&m_stateLock);
    m_pageUrls.remove(pageType);
}

void CefBridge::setClock(std::function<QDateTime()> clock)
{
    QMutexLocker locker(&m_stateLock);
    // An empty function brings back the system time.
    m_clock = std::move(clock);
}

// Relays

BridgeView *CefBridge::senderView() const
{
    // sender() is known only while a slot runs because of a signal, so the relays below must be
    // connected straight to a view's object. Called as plain functions they find no view and do
    // nothing.
    return qobject_cast<BridgeView *>(sender());
}

void CefBridge::onLoadFinished(bool ok)
{
    BridgeView *view = senderView();
    if (!view)
        return;
    emit loadFinished(view->pageId(), ok);
    // A new document has none of the old one's listeners, so the wheel script is run after every
    // load of the home content, failed ones included.
    if (view->viewId() == homeContentView)
        injectWheelListener(view);
}

void CefBridge::injectWheelListener(BridgeView *view)
{
    view->runJavascript(QString::fromLatin1(kWheelListener));
}

void CefBridge::onLoadProgress(int progress)
{
    if (BridgeView *view = senderView())
        emit loadProgress(view->pageId(), progress);
}

void CefBridge::onLoadStarted()
{
    BridgeView *view = senderView();
    if (!view)
        return;
    // A page that loads anew has to announce its functions again.
    WebFunctions::onViewLoadStarted(view->viewId());
    emit loadStarted(view->pageId());
}

void CefBridge::onIconChanged(QIcon icon)
{
    if (BridgeView *view = senderView())
        emit iconChanged(view->pageId(), icon);
}

void CefBridge::onTitleChanged(QString title)
{
    if (BridgeView *view = senderView())
        emit titleChanged(view->pageId(), title);
}

void CefBridge::onUrlChanged(QUrl url)
{
    BridgeView *view = senderView();
    if (!view)
        return;
    emit urlChanged(view->pageId(), url);
    // Whether the page can go back or forward is asked again at each address change: back alone
    // gives 2, forward alone 1, both 3.
    const int action = (view->browserCanGoBack() ? kCanGoBack : 0) + (view->browserCanGoForward() ? kCanGoForward : 0);
    emit pageActionChanged(view->pageId(), action);
}

void CefBridge::pageScrolled(int direction, int position)
{
    // kWheelListener sends -1 for a turn downwards and 1 otherwise, so a purely sideways turn also
    // counts as 1.
    emit sPageScrolled(direction, position);
}

// Page messages

bool CefBridge::isTrustedPage(int viewId, const QUrl &url) const
{
    // The player view is accepted only with a file inside the player folder. The path is cleaned
    // first, so "player/../x.html" is compared as "x.html" beside the folder and does not match.
    // Every other view needs an exact match of scheme, host and port with one of the maker's
    // origins.
    if (viewId == playerView)
        return url.isLocalFile() && QDir::cleanPath(url.toLocalFile()).startsWith(playerFolderPath());
    return makersOrigins().contains(originOf(url));
}

bool CefBridge::isTrustedSender(BridgeView *view) const
{
    return view && isTrustedPage(view->viewId(), view->mainFrameUrl());
}

void CefBridge::onWebCall(QString data, int, int)
{
    BridgeView *view = senderView();
    // A missing view is refused as well, so below this block the view is not null.
    if (!isTrustedSender(view)) {
        logRefusedSender(view);
        return;
    }
    notifyWebView(data, view->viewId());
}

// A page that keeps calling would fill the log: each page's refused origin is logged once.
void CefBridge::logRefusedSender(BridgeView *view)
{
    const QString origin = view ? originOf(view->mainFrameUrl()) : QString();
    // Page id and origin form the key together: a page that moves to another refused origin is
    // logged once more, and calls without a view share the id -1.
    const QString key = QStringLiteral("%1 %2").arg(view ? view->pageId() : -1).arg(origin);
    if (m_refusedLogged.contains(key))
        return;
    m_refusedLogged.insert(key);
    qWarning() << "CefBridge: page messages dropped from" << (view ? view->mainFrameUrl().host() : QString());
}

void CefBridge::notifyWebView(QString param, int viewId)
{
    // Listeners connected directly have handled the message before the worker gets it. No origin
    // is looked at here; onWebCall() does that before it calls.
    emit sPageMessage(param);
    m_worker->enqueue(param, viewId);
}
