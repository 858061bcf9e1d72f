/*
 * Turns the messages of web pages, each a key with a JSON value, into actions of the program.
 * onWebJsNotify finds the handler in a static table and passes it both the raw value and its
 * object form; the handler then drives the main area, the browser widget or one of the shared
 * services. Where a page is to get an answer, the handler runs a script in it through CefBridge.
 * Between messages the class keeps only the download index, which a later detail request uses,
 * besides its dialog functions and the two widgets it works on.
 */
#include "shell/webpagemessages.h"

#include "app/appinfo.h"
#include "app/hivetranslatormanage.h"
#include "update/upgrade.h"
#include "browser/cefbridge.h"
#include "browser/cefbrowserwidget.h"
#include "browser/webfunctions.h"
#include "dialogs/howtodownload10.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/parseddownloader.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "shell/mainmidwidget.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

constexpr int kFrameViewId = 1024;
constexpr int kLanguageArea = 12;
constexpr int kPageFrameDelayMs = 1200;

// The real dialogs, kept as functions so that they can be exchanged. Both return an empty string
// when the user cancels, and the handlers take that as "do nothing".
WebPageMessages::Dialogs fileDialogs()
{
    return {
        [](QWidget *parent, const QString &caption, const QString &start) {
            return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
        },
        [](QWidget *parent, const QString &caption, const QString &name) {
            return QFileDialog::getSaveFileName(parent, caption, name, QStringLiteral("Images (*.png *.jpg)"));
        },
    };
}

// Text of a member, the ordinary JSON conversion: anything but a string reads as empty.
QString text(const QJsonObject &object, const char *name)
{
    return object.value(QLatin1String(name)).toString();
}

QString decodedUrl(const QString &url)
{
    // Reads the text as an already encoded URL and returns its readable form, so "%20" in a path
    // becomes a blank. Tolerant mode accepts links with small encoding mistakes.
    return QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).toString();
}

// Only the links a user expects a page to hand to the desktop: web pages and mail.
bool isOutsideLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // A mail link has no host; its recipient is the path, so a bare "mailto:" is refused.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QString productLine()
{
    AppInfo *info = AppInfo::instance();
    const QString engine = info->engineVersion();
    // With version "2.1" and engine "7" this gives "2.1_7"; while no engine version is known it is
    // "2.1" alone, without the underscore.
    const QString version = engine.isEmpty() ? info->version() : info->version() + QLatin1Char('_') + engine;
    return QStringLiteral("%1 %2 %3").arg(info->appName(), AppUrl::instance()->argPlatformNameWin(), version);
}

// A mail link's head (up to and including the body parameter) and its body; a link without a body gets one.
QPair<QString, QString> splitMailLink(const QString &link)
{
    // "mailto:x?subject=Hi" gets the head "mailto:x?subject=Hi&body=", and "mailto:x" gets
    // "mailto:x?body=", both with an empty body. The head ends right after the equals sign, so the
    // caller can append the encoded body directly.
    const QString marker = QStringLiteral("&body=");
    const int at = link.indexOf(marker);
    if (at < 0)
        return { link + (link.contains(QLatin1Char('?')) ? marker : QStringLiteral("?body=")), QString() };
    return { link.left(at + marker.size()), link.mid(at + marker.size()) };
}

} // namespace

// The main area is the QObject parent and deletes this object, so m_area stays usable in every
// handler. The browser is a plain pointer that the handlers use without a null check; it must be
// there for as long as messages arrive.
WebPageMessages::WebPageMessages(MainMidWidget *area, CefBrowserWidget *browser)
    : QObject(area)
    , m_area(area)
    , m_browser(browser)
    , m_dialogs(fileDialogs())
{
}

// Built on the first call and shared by all instances, which is why it holds member pointers and
// no object. A new message needs its key here and a handler with the common signature. The keys
// bound to ignore are known messages that need no action.
const QHash<QString, WebPageMessages::Handler> &WebPageMessages::handlers()
{
    static const QHash<QString, Handler> table {
        { QStringLiteral("search_page_ready"), &WebPageMessages::onSearchPageReady },
        { QStringLiteral("sites_page_ready"), &WebPageMessages::onSitesPageReady },
        { QStringLiteral("home_page_ready"), &WebPageMessages::onHomePageReady },
        { QStringLiteral("to-page"), &WebPageMessages::onToPage },
        { QStringLiteral("openBrowser"), &WebPageMessages::onOpenBrowser },
        { QStringLiteral("detail-url"), &WebPageMessages::onDetailUrl },
        { QStringLiteral("download-index"), &WebPageMessages::onDownloadIndex },
        { QStringLiteral("download"), &WebPageMessages::onDownload },
        { QStringLiteral("batch-download"), &WebPageMessages::onBatchDownload },
        { QStringLiteral("page-close"), &WebPageMessages::onPageClose },
        { QStringLiteral("progress-update"), &WebPageMessages::ignore },
        { QStringLiteral("mail-to"), &WebPageMessages::onMailTo },
        { QStringLiteral("user-name"), &WebPageMessages::ignore },
        { QStringLiteral("to-search"), &WebPageMessages::onToSearch },
        { QStringLiteral("page-fullscreen"), &WebPageMessages::ignore },
        { QStringLiteral("fullscreen"), &WebPageMessages::onFullscreen },
        { QStringLiteral("close"), &WebPageMessages::onCloseFullscreen },
        { QStringLiteral("check-update"), &WebPageMessages::onCheckUpdate },
        { QStringLiteral("page-frame"), &WebPageMessages::onPageFrame },
        { QStringLiteral("download-guide"), &WebPageMessages::onDownloadGuide },
        { QStringLiteral("search-history"), &WebPageMessages::onSearchHistory },
        { QStringLiteral("save-info"), &WebPageMessages::onSaveInfo },
        { QStringLiteral("open-outside-browser"), &WebPageMessages::onOpenOutsideBrowser },
        { QStringLiteral("change-location"), &WebPageMessages::onChangeLocation },
        { QStringLiteral("download-location"), &WebPageMessages::onDownloadLocation },
        { QStringLiteral("to-sites"), &WebPageMessages::onToSites },
        { QStringLiteral("to-pop-page"), &WebPageMessages::onToPopPage },
        { QStringLiteral("main-full-page-close"), &WebPageMessages::onMainFullPageClose },
        { QStringLiteral("multi-language"), &WebPageMessages::onMultiLanguage },
        { QStringLiteral("is-first-tip1"), &WebPageMessages::ignore },
        { QStringLiteral("browse-page-height"), &WebPageMessages::onBrowsePageHeight },
    };
    return table;
}

void WebPageMessages::onWebJsNotify(const QString &key, const QJsonValue &value)
{
    // A value that is not an object becomes an empty one, so handlers that read members see empty
    // texts instead of failing. Handlers whose message is a bare string or array use the raw
    // value.
    const QJsonObject object = value.toObject();
    qDebug() << "[receive Key]" << key << value;
    // An unknown key yields a null member pointer, which must be tested before the call; such a
    // message is only logged.
    const Handler handler = handlers().value(key);
    if (handler)
        (this->*handler)(value, object);
}

void WebPageMessages::onSearchPageReady(const QJsonValue &, const QJsonObject &)
{
    WebFunctions::setSearchPageReady(true);
    // A search may have been asked for before the page could take it, so the last keyword is
    // handed over now. It goes through jsStringLiteral because quotes or backslashes in it would
    // otherwise break the script.
    const QString keyword = m_area->lastSearchKeyword();
    if (!keyword.isEmpty())
        CefBridge::instance()->runJs(
            MainMidWidget::SearchPage,
            QStringLiteral("window.searchResult(%1);").arg(CefBridge::jsStringLiteral(keyword)));
}

void WebPageMessages::onSitesPageReady(const QJsonValue &, const QJsonObject &)
{
    WebFunctions::setSitesPageReady(true);
    User::instance()->resendUserInfo();
}

void WebPageMessages::onHomePageReady(const QJsonValue &, const QJsonObject &)
{
    WebFunctions::setHomePageReady(true);
}

void WebPageMessages::onToPage(const QJsonValue &, const QJsonObject &object)
{
    m_area->onSwitchToPage(MainMidWidget::ToPage, false);
    m_area->loadToPageUrl(text(object, "link"), -1);
}

void WebPageMessages::onOpenBrowser(const QJsonValue &, const QJsonObject &object)
{
    // Only the text "true" asks for a tab: the pages that send a JSON true mean the current one.
    const bool newTab = text(object, "new_tab") == QLatin1String("true");
    m_area->onSwitchToPage(MainMidWidget::BrowsePage, false);
    m_browser->openUrl(text(object, "link"), newTab);
}

void WebPageMessages::onDetailUrl(const QJsonValue &, const QJsonObject &object)
{
    // For the browse page the bridge's id is not specific enough, so the browser widget names its
    // own current page. The index sent along is the one from the last "download-index" message.
    int page = CefBridge::instance()->currentPageId();
    if (page == MainMidWidget::BrowsePage)
        page = m_browser->currentPageId();
    Grabhiveutil::instance()->parseUtubedlUrl(decodedUrl(text(object, "url")), page, m_downloadIndex);
}

void WebPageMessages::onDownloadIndex(const QJsonValue &, const QJsonObject &object)
{
    // Stays in force for every later detail request until the next such message, so a page has to
    // send the index before the request it belongs to. A missing or non-numeric index counts as 0.
    m_downloadIndex = object.value(QLatin1String("index")).toInt();
}

void WebPageMessages::onDownload(const QJsonValue &, const QJsonObject &object)
{
    ParsedDownloader::instance()->downloadParsedItem(object, false);
}

void WebPageMessages::onBatchDownload(const QJsonValue &, const QJsonObject &object)
{
    DataManage::instance()->batchDownload(object, true);
}

void WebPageMessages::onPageClose(const QJsonValue &, const QJsonObject &)
{
    // A visible frame lies over the pages, so closing goes one step back in the frame's own view
    // and leaves the page below as it is. The main area may have no frame yet, hence the null
    // check.
    QWidget *frame = m_area->frameWindow();
    if (frame && frame->isVisible()) {
        CefBridge::instance()->goBack(kFrameViewId);
        return;
    }
    m_area->onSwitchToPage(MainMidWidget::HomePage, true);
    WebFunctions::setSearchPageReady(true);
    WebFunctions::userReloadIfSearchReady();
}

void WebPageMessages::onMailTo(const QJsonValue &, const QJsonObject &object)
{
    const QString link = text(object, "link");
    if (!link.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return;
    const QPair<QString, QString> parts = splitMailLink(link);
    // The product, system and country lines are added after whatever body the link brought.
    const QString body = parts.second + QStringLiteral("\nProduct: ") + productLine() + QStringLiteral("\nOs Version: ")
        + QSysInfo::prettyProductName() + QStringLiteral("\nCountry: ") + User::instance()->country();
    // Only the body is encoded, as the head is already a link. Line breaks become "%0A", and a "&"
    // or "#" in the added lines cannot end the body parameter early.
    QDesktopServices::openUrl(QUrl(parts.first + QString::fromLatin1(QUrl::toPercentEncoding(body))));
}

void WebPageMessages::onToSearch(const QJsonValue &, const QJsonObject &object)
{
    // Trimmed once, so the search and the text shown in the search box are the same.
    const QString keyword = text(object, "search").trimmed();
    m_area->onSearchKeyword(keyword);
    emit m_area->searchTextUpdate(keyword);
}

void WebPageMessages::onFullscreen(const QJsonValue &, const QJsonObject &)
{
    // A message that arrives after the user has left the browser must not change its full-screen
    // state.
    if (m_browser->isVisible())
        m_browser->setPageFullscreen(true);
}

void WebPageMessages::onCloseFullscreen(const QJsonValue &, const QJsonObject &)
{
    if (m_browser->isVisible())
        m_browser->setPageFullscreen(false);
}

void WebPageMessages::onCheckUpdate(const QJsonValue &, const QJsonObject &)
{
    Upgrade::instance()->checkUpdate(true);
}

void WebPageMessages::onSearchHistory(const QJsonValue &value, const QJsonObject &)
{
    // The message's value is the history itself, as an array. With an empty one, or a value of
    // another type, the current page stays.
    if (!value.toArray().isEmpty())
        m_area->onSwitchToPage(MainMidWidget::SearchHistoryPage, false);
}

void WebPageMessages::onSaveInfo(const QJsonValue &, const QJsonObject &object)
{
    const QString url = text(object, "url");
    // The proposed name is the last part of the path, decoded and without the query:
    // ".../cat%201.png?w=2" proposes "cat 1.png". A path that ends in a slash proposes no name.
    const QString name = QUrl(url).fileName(QUrl::FullyDecoded);
    const QString path = m_dialogs.saveFile(m_area, tr("Save File"), name);
    if (!path.isEmpty())
        Grabhiveutil::instance()->downloadFile(url, path, QString(), false, 0, 0);
}

void WebPageMessages::onOpenOutsideBrowser(const QJsonValue &value, const QJsonObject &)
{
    // Strict parsing refuses malformed text, such as a link with a raw blank, instead of repairing
    // it and opening something slightly different from what the page sent.
    const QUrl url(value.toString(), QUrl::StrictMode);
    if (url.isValid() && isOutsideLink(url))
        QDesktopServices::openUrl(url);
}

// Returns a folder that ends in a slash, or an empty string when the user cancelled or the choice
// cannot be used; both callers then leave everything unchanged.
QString WebPageMessages::pickFolder()
{
    const QString start = StoragePath::instance()->currentLocation(false);
    const QString folder = m_dialogs.folder(m_area, tr("Change file location"), start);
    if (folder.isEmpty())
        return QString();
    const QFileInfo info(folder);
    // The dialog's answer is checked again, because a folder can be chosen that the program may
    // not write to, and downloads there would fail later.
    if (!info.isAbsolute() || !info.isDir() || !info.isWritable()) {
        qWarning() << "[location] not a writable folder:" << folder;
        return QString();
    }
    // "D:/Music" becomes "D:/Music/", while a drive root such as "D:/" already has its slash and
    // must not get a second one.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void WebPageMessages::onChangeLocation(const QJsonValue &, const QJsonObject &)
{
    // The choice is only reported to the page; unlike onDownloadLocation, nothing is stored here.
    const QString folder = pickFolder();
    if (folder.isEmpty())
        return;
    CefBridge *bridge = CefBridge::instance();
    int page = bridge->currentPageId();
    if (page & MainMidWidget::BrowsePage)
        page = m_browser->currentPageId();
    bridge->runJs(page, QStringLiteral("window.changeLocation(%1);").arg(CefBridge::jsStringLiteral(folder)));
}

void WebPageMessages::onDownloadLocation(const QJsonValue &, const QJsonObject &)
{
    const QString folder = pickFolder();
    if (folder.isEmpty())
        return;
    // Stored before the page is told, so the page never shows a folder that the program has not
    // taken over. The page id is read after the dialog, and so names the page that is current once
    // it has closed.
    StoragePath::instance()->setGlobalLocation(folder);
    CefBridge *bridge = CefBridge::instance();
    bridge->runJs(bridge->currentPageId(),
                  QStringLiteral("window.downloadLocation(%1);").arg(CefBridge::jsStringLiteral(folder)));
}

void WebPageMessages::onToSites(const QJsonValue &, const QJsonObject &)
{
    m_area->onSwitchToPage(MainMidWidget::BrowsePage, true);
}

void WebPageMessages::onToPopPage(const QJsonValue &, const QJsonObject &object)
{
    Pages::instance()->openFullWebviewUrl(text(object, "link"));
    emit m_area->changeLoginText(QString(), 2);
}

void WebPageMessages::onMainFullPageClose(const QJsonValue &, const QJsonObject &)
{
    emit m_area->changeLoginText(QString(), 0);
}

void WebPageMessages::onMultiLanguage(const QJsonValue &, const QJsonObject &object)
{
    QString language = text(object, "language");
    // A missing language, or one that is not a string, means English.
    if (language.isEmpty())
        language = QStringLiteral("en");
    HiveTranslatorManage *translator = HiveTranslatorManage::instance();
    // A language without a translation is dropped here, before the setting, the translator or the
    // pages are touched.
    if (!translator->languages().contains(language))
        return;
    // The value that comes back, not the requested one, is applied from here on, with English
    // again as the fallback for an empty answer. The translator, the pages and the analytics event
    // thus all get the same language.
    language = StoragePath::instance()->uiLanguage(language);
    if (language.isEmpty())
        language = QStringLiteral("en");
    translator->setLanguage(language);
    CefBridge *bridge = CefBridge::instance();
    bridge->languageChange(language);
    bridge->sendGtagClientEvent(kLanguageArea, language);
    m_area->scheduleProReset();
}

void WebPageMessages::onBrowsePageHeight(const QJsonValue &, const QJsonObject &object)
{
    const QJsonValue height = object.value(QLatin1String("height"));
    // Without this check a missing height would read as 0 and collapse the view.
    if (!height.isDouble())
        return;
    // Bounded while still a double, since converting an out-of-range double to int is undefined.
    // 812.7 gives 812, -5 gives 0, and anything huge gives the largest int. The width is sent as
    // 0, as the page reports only its height.
    const double pixels = qBound(0.0, std::trunc(height.toDouble()), double(std::numeric_limits<int>::max()));
    CefBridge::instance()->reportContentsSize(QSizeF(0, static_cast<int>(pixels)), CefBridge::homeContentView);
}

void WebPageMessages::onPageFrame(const QJsonValue &, const QJsonObject &object)
{
    // Tied to the main area: a frame asked for just before quitting never opens.
    QTimer::singleShot(kPageFrameDelayMs, m_area, [area = m_area, url = text(object, "url")] {
        area->openFrame(url, false);
    });
}

void WebPageMessages::onDownloadGuide(const QJsonValue &, const QJsonObject &)
{
    m_area->openHowToDownload()->setHelpLinkText(
        MainMidWidget::tr("<html><head/><body><p>Have question? Go to <span style=\"text-decoration: "
                          "underline;\">Help Center</span> &gt;</p></body></html>"));
}
