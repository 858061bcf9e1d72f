#include "qcefcontext.h"

#include "browser/cefcookiemirror.h"
#include "browser/cefcookiesmanage.h"
#include "browser/cookiefile.h"
#include "browser/pagedownloadclaims.h"
#include "data/storagepath.h"
#include "qcefdownloaditem.h"
#include "qcefpage.h"
#include "qcefview.h"
#include "rendererwatch.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkCookie>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadItem>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include <algorithm>
#include <unistd.h>

namespace {

QCefContext *g_context = nullptr;

// Chromium switches that have no file-access, sandbox or origin side effects; every other one is dropped.
const QStringList kSafeSwitches { QStringLiteral("renderer-process-limit"), QStringLiteral("disable-pinch"),
                                  QStringLiteral("autoplay-policy") };

const char kStartScriptName[] = "tunebrook-cefviewclient";

// Calls made before the channel is up wait in order and go out once it is.
const char kClientShim[] = R"JS(
(function () {
    if (window.CefViewClient && window.CefViewClient.withObject)
        return;
    var queue = [];
    var waiting = [];
    var channel = null;
    function flush() {
        while (queue.length) {
            var call = queue.shift();
            channel.objects['%1'].invokeMethod(call[0], call[1]);
        }
        while (waiting.length) {
            var wait = waiting.shift();
            if (channel.objects[wait[0]])
                wait[1](channel.objects[wait[0]]);
        }
    }
    window.CefViewClient = {
        invokeMethod: function (method) {
            queue.push([String(method), Array.prototype.slice.call(arguments, 1)]);
            if (channel)
                flush();
        },
        withObject: function (name, callback) {
            waiting.push([name, callback]);
            if (channel)
                flush();
        }
    };
    if (typeof qt !== 'undefined' && qt.webChannelTransport) {
        new QWebChannel(qt.webChannelTransport, function (ready) {
            channel = ready;
            flush();
        });
    }
})();
)JS";

// The engine flags the environment hands in, less any that would open remote debugging: only the program's own
// switch may do that.
QStringList environmentFlags()
{
    QStringList flags = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).split(QLatin1Char(' '),
                                                                                          Qt::SkipEmptyParts);
    flags.erase(std::remove_if(flags.begin(), flags.end(),
                               [](const QString &flag) {
                                   QString name = flag;
                                   while (name.startsWith(QLatin1Char('-')))
                                       name.remove(0, 1);
                                   return name.startsWith(QLatin1String("remote-debugging"), Qt::CaseInsensitive);
                               }),
                flags.end());
    return flags;
}

QString remoteDebuggingAddress(const QCefConfig &config)
{
    const QByteArray asked = qgetenv("TUNEBROOK_REMOTE_DEBUGGING");
    if (asked.isEmpty() && !config.remoteDebuggingEnabled())
        return {};
    bool numeric = false;
    const int port = asked.toInt(&numeric);
    return QStringLiteral("127.0.0.1:%1").arg(numeric && port > 0 ? port : config.remoteDebuggingPort());
}

} // namespace

void QCefContext::prepareApplication(const QString &schemeName)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    QWebEngineUrlScheme scheme(schemeName.toLower().toLatin1());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QCefContext::QCefContext(QApplication *, int, char **, const QCefConfig *config)
    : m_rendererWatch(new RendererWatch(this))
{
    if (config)
        m_config = *config;
    g_context = this;
    applyChromiumSwitches();
    connectCookieService();
    // What page downloads of the last run left (it was killed, or its quit skipped the clean-up) goes.
    PageDownloadClaims::instance().open(StoragePath::dataLocation() + QStringLiteral("page-downloads.json"));
}

QCefContext::~QCefContext()
{
    // Views first, then their pages; the profile goes with the application, after both.
    for (const QPointer<QCefView> &view : qAsConst(m_views))
        delete view.data();
    delete m_storeStarter;
    CefCookieMirror::instance()->setStoreDeleter({});
    CefCookiesManage::instance()->setAllCookiesVisitor({});
    g_context = nullptr;
}

QCefContext *QCefContext::instance()
{
    return g_context;
}

void QCefContext::applyChromiumSwitches() const
{
    // Chromium refuses to start its sandbox as root; every other user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString debugging = remoteDebuggingAddress(m_config);
    if (debugging.isEmpty())
        qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    else
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", debugging.toLatin1());
    QStringList flags = environmentFlags();
    for (const auto &sw : m_config.commandLineSwitches()) {
        if (!kSafeSwitches.contains(sw.first))
            continue;
        flags.append(sw.second.isEmpty() ? QStringLiteral("--") + sw.first
                                         : QStringLiteral("--%1=%2").arg(sw.first, sw.second));
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(QLatin1Char(' ')).toLocal8Bit());
}

// The profile starts the browser's helper processes, so it is made for the first page (or cookie store) asked for,
// not with the context.
QWebEngineProfile *QCefContext::profile()
{
    if (m_profile)
        return m_profile;
    setUpProfile();
    installStartScript();
    // Cookies read from the file at start come again from the store, which now keeps the mirror.
    if (m_cookiesVisited)
        m_profile->cookieStore()->loadAllCookies();
    return m_profile;
}

void QCefContext::connectCookieService()
{
    CefCookiesManage *cookies = CefCookiesManage::instance();
    CefCookieMirror::instance()->setStoreDeleter([](const QNetworkCookie &cookie) {
        if (g_context)
            g_context->runningCookieStore()->deleteCookie(cookie);
    });
    cookies->setAllCookiesVisitor([this] { VisitAllCookies(); });
    connect(this, &QCefContext::sGetUrlCookiesComplete, cookies, &CefCookiesManage::onGetUrlCookiesComplete);
    connect(this, &QCefContext::sGetAllCookiesComplete, cookies, &CefCookiesManage::onGetAllCookiesComplete);
}

void QCefContext::setUpProfile()
{
    m_profile = QWebEngineProfile::defaultProfile();
    m_profile->setPersistentStoragePath(QFileInfo(StoragePath::webCookiesFile()).absolutePath());
    // Session cookies too: a site sign-in without an expiry date would otherwise be gone at the next start.
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    if (!m_config.cachePath().isEmpty())
        m_profile->setCachePath(m_config.cachePath());
    if (!m_config.userAgent().isEmpty())
        m_profile->setHttpUserAgent(m_config.userAgent());
    m_profile->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    QWebEngineCookieStore *store = m_profile->cookieStore();
    CefCookiesManage *cookies = CefCookiesManage::instance();
    connect(store, &QWebEngineCookieStore::cookieAdded, this, [cookies](const QNetworkCookie &cookie) {
        CefCookieMirror::instance()->insert(cookie);
        cookies->onCookieAdded(cookie);
    });
    connect(store, &QWebEngineCookieStore::cookieRemoved, this, [cookies](const QNetworkCookie &cookie) {
        CefCookieMirror::instance()->remove(cookie);
        cookies->onCookieRemoved(cookie);
    });
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, &QCefContext::onDownloadRequested);
}

void QCefContext::installStartScript()
{
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!channelScript.open(QIODevice::ReadOnly)) {
        qWarning() << "QCefContext: the web channel script is missing";
        return;
    }
    QWebEngineScript script;
    script.setName(QString::fromLatin1(kStartScriptName));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    // Only a page the view gave the channel to (the program's own) has the transport; every other page gets
    // nothing of the bridge.
    script.setSourceCode(QStringLiteral("(function () {\nif (typeof qt === 'undefined' || !qt.webChannelTransport)\n"
                                        "    return;\n")
                         + QString::fromUtf8(channelScript.readAll())
                         + QStringLiteral("\nwindow.QWebChannel = QWebChannel;\n")
                         + QString::fromLatin1(kClientShim).arg(m_config.bridgeObjectName())
                         + QStringLiteral("})();\n"));
    QWebEngineScriptCollection *scripts = m_profile->scripts();
    for (const QWebEngineScript &old : scripts->findScripts(script.name()))
        scripts->remove(old);
    scripts->insert(script);
}

QWebEngineProfile *QCefContext::viewProfile()
{
    return g_context ? g_context->profile() : QWebEngineProfile::defaultProfile();
}

void QCefContext::prepareProfile()
{
    if (g_context)
        g_context->profile();
}

RendererWatch *QCefContext::rendererWatch()
{
    return g_context ? g_context->m_rendererWatch : nullptr;
}

QString QCefContext::bridgeObjectName()
{
    return g_context ? g_context->m_config.bridgeObjectName() : QStringLiteral("CefViewClient");
}

void QCefContext::trackView(QCefView *view)
{
    if (!g_context)
        return;
    g_context->m_views.removeAll(nullptr);
    g_context->m_views.append(view);
}

bool QCefContext::VisitUrlCookies(const QString &url, bool)
{
    const QString host = QUrl(url).host();
    if (host.isEmpty())
        return false;
    // The store reports cookies as it learns them, so the mirror is read once the current events are through.
    QTimer::singleShot(0, this, [this, url, host] { emit sGetUrlCookiesComplete(url, getUrlCookiesCache(host)); });
    return true;
}

bool QCefContext::VisitAllCookies()
{
    m_cookiesVisited = true;
    // Before the browser runs, its cookie file holds what the store would report, and reading it starts nothing.
    if (!m_profile) {
        readCookiesFromFile();
        return true;
    }
    runningCookieStore()->loadAllCookies();
    QTimer::singleShot(0, this, &QCefContext::sGetAllCookiesComplete);
    return true;
}

// The store answers (and deletes) only once the browser side of the profile runs, which the first page starts.
QWebEngineCookieStore *QCefContext::runningCookieStore()
{
    if (!m_storeStarter) {
        m_storeStarter = new QWebEnginePage(profile(), this);
        m_storeStarter->setUrl(QUrl(QStringLiteral("about:blank")));
    }
    return m_profile->cookieStore();
}

void QCefContext::readCookiesFromFile()
{
    QPointer<QCefContext> self(this);
    QThreadPool::globalInstance()->start([self, path = StoragePath::webCookiesFile()] {
        for (const QNetworkCookie &cookie : readCookieFile(path))
            CefCookieMirror::instance()->insert(cookie);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self)
                    emit self->sGetAllCookiesComplete();
            },
            Qt::QueuedConnection);
    });
}

QString QCefContext::getUrlCookiesCache(const QString &domain) const
{
    return CefCookieMirror::instance()->cookiesText(domain);
}

void QCefContext::onDownloadRequested(QWebEngineDownloadItem *download)
{
    auto *page = qobject_cast<QCefPage *>(download->page());
    QCefView *view = page ? page->view() : nullptr;
    if (!view) {
        download->cancel();
        return;
    }
    QSharedPointer<QCefDownloadItem> item(new QCefDownloadItem(download, view->window()));
    QPointer<QCefView> target(view);
    connect(item.data(), &QCefDownloadItem::sUpdated, this, [target, weak = item.toWeakRef()] {
        const QSharedPointer<QCefDownloadItem> strong = weak.toStrongRef();
        if (target && strong)
            target->handleDownload(strong, false);
    });
    view->handleDownload(item, true);
}
