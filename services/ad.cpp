/*
 * Fetches the advertisement list, keeps it in the configuration for the next start and gets the
 * picture of each place, named by its bar. An answer passes from requestAds through
 * onNetworkAdFinished to parseAds, which builds the items and starts their pictures. Items wait in
 * m_parsedItems and move to m_readyItems once they can be shown, with sAdInfoUpdate as the notice.
 * Picture downloads run in the shared engine and are matched to their items by callback id. Failed
 * requests are repeated with a growing delay, failed pictures a bounded number of times.
 */
#include "ad.h"

#include "app/askturns.h"
#include "app/fileutils.h"
#include "app/jsontext.h"
#include "app/linkextraction.h"
#include "app/shellhelpers.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "remote/appurl.h"
#include "remote/servicereplyguard.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

const char kSuccess[] = "00000";
constexpr int kDownloadFailed = 64;
constexpr int kHttpOk = 200;
constexpr int kLastRetriedStatus = 499;
constexpr int kRequestDeadlineMs = 30000;

Ad *g_ad = nullptr;

int sizeOfText(const QString &text)
{
    // Zero stands for the parent's full size. Text that is no whole number also gives 0, while
    // "320" gives 320.
    return text == QLatin1String("match-parent") ? 0 : text.toInt();
}

int indexOf(const QString &text, const QStringList &names, int fallback)
{
    // The position in the list becomes the stored value, so the order of names matters to the
    // callers.
    const int index = names.indexOf(text);
    return index < 0 ? fallback : index;
}

bool isText(const QJsonObject &object, const char *key)
{
    // Tells a missing or wrongly typed member from an empty text, which textOf would both return
    // as empty.
    return object.value(QLatin1String(key)).isString();
}

bool isObject(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).isObject();
}

QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

QJsonObject objectOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toObject();
}

// The item of one advertisement object, or null when the object lacks a member of the expected type.
AdItemPtr itemOf(const QJsonObject &advert)
{
    const QJsonArray broadcasts = advert.value(QLatin1String("Broadcasts")).toArray();
    if (!advert.value(QLatin1String("Broadcasts")).isArray() || !isObject(advert, "BroadcastRect")
        || broadcasts.isEmpty() || !broadcasts.first().isObject())
        return {};
    // Later broadcasts of the same advertisement are not read.
    const QJsonObject broadcast = broadcasts.first().toObject();
    const QJsonObject behavior = objectOf(broadcast, "Behavior");
    const QJsonObject rect = objectOf(advert, "BroadcastRect");
    const QJsonObject pos = objectOf(rect, "Pos");
    const QJsonObject point = objectOf(pos, "Point");
    // Types are checked strictly: a Width of "320" passes, the number 320 rejects the
    // advertisement. Empty texts pass.
    if (!isText(broadcast, "Picture") || !isText(broadcast, "Text") || !isObject(broadcast, "Behavior")
        || !isText(behavior, "ClickType") || !isText(behavior, "Url") || !isText(rect, "Bar")
        || !isText(rect, "Width") || !isText(rect, "Height") || !isObject(rect, "Pos") || !isText(pos, "Direction")
        || !isObject(pos, "Point") || !point.value(QLatin1String("X")).isDouble()
        || !point.value(QLatin1String("Y")).isDouble())
        return {};
    auto item = AdItemPtr::create();
    item->bar = textOf(rect, "Bar");
    item->direction = indexOf(textOf(pos, "Direction"),
                              { QStringLiteral("LeftTop"), QStringLiteral("LeftBottom"), QStringLiteral("RightTop"),
                                QStringLiteral("RightBottom") },
                              0);
    // The cast cuts toward zero, so 12.7 becomes 12.
    item->x = static_cast<int>(point.value(QLatin1String("X")).toDouble());
    item->y = static_cast<int>(point.value(QLatin1String("Y")).toDouble());
    item->width = sizeOfText(textOf(rect, "Width"));
    item->height = sizeOfText(textOf(rect, "Height"));
    item->picture = textOf(broadcast, "Picture");
    item->text = textOf(broadcast, "Text");
    // "browse" gives 1 and "boxdialog" 2. openItem compares these with the AdItem values, so both
    // orders must agree.
    item->clickType = indexOf(textOf(behavior, "ClickType"),
                              { QStringLiteral("explorer"), QStringLiteral("browse"), QStringLiteral("boxdialog") },
                              AdItem::ClickExplorer);
    item->url = textOf(behavior, "Url");
    // The presence of the member decides, not its value: with showBanner false the banner
    // addresses are still read, without it they are ignored.
    if (broadcast.contains(QLatin1String("showBanner"))) {
        item->showBanner = broadcast.value(QLatin1String("showBanner")).toBool();
        item->newProductBannerUrl = textOf(broadcast, "newProductBannerUrl");
        item->bannerUrl = textOf(broadcast, "bannerUrl");
        item->bannerText = objectOf(broadcast, "allBannerUrlText")
                               .value(AppUrl::instance()->languageOrDefault())
                               .toString();
    }
    return item;
}

} // namespace

Ad *Ad::instance()
{
    if (!g_ad)
        g_ad = new Ad;
    return g_ad;
}

void Ad::release()
{
    delete g_ad;
    // Clearing the pointer lets a later instance() build a new object instead of returning a
    // deleted one.
    g_ad = nullptr;
}

Ad::Ad()
    : m_network(new QNetworkAccessManager(this))
{
    connect(m_network, &QNetworkAccessManager::finished, this, &Ad::onNetworkAdFinished);
    // Connected before the saved list is parsed, because parsing may already start downloads whose
    // reports are needed.
    Grabhiveutil *engine = Grabhiveutil::instance();
    connect(engine, &Grabhiveutil::sDownloadDone, this, &Ad::onDownloadDone);
    connect(engine, &Grabhiveutil::sDownloadBegin, this, &Ad::onDownloadBegin);
    connect(engine, &Grabhiveutil::sDownloadOperateState, this, &Ad::onSDownloadOperateState);
    QJsonArray cached;
    const QString text = Config::instance()->adData();
    // The saved list serves until the server answers. Pictures already on disk make items ready
    // inside the constructor, before a listener can connect, so the signal alone does not tell of
    // them.
    if (!text.isEmpty() && parseJsonArray(text, cached) == 0) {
        m_adsArray = cached;
        parseAds(m_adsArray);
    }
}

Ad::~Ad() = default;

void Ad::openItem(const AdItem &item)
{
    switch (item.clickType) {
    case AdItem::ClickExplorer:
        openUrlInBrowser(item.url);
        break;
    case AdItem::ClickBrowse:
        Pages::instance()->browseUrl(item.url, false);
        break;
    case AdItem::ClickBoxDialog:
        Pages::instance()->openFrameUrl(item.url);
        break;
    default:
        break;
    }
}

QString Ad::advertisementUrl() const
{
    return AppUrl::instance()->getAdvertisement();
}

QString Ad::advertisementQuery() const
{
    const AppUrl *urls = AppUrl::instance();
    return QStringLiteral("product=%1&platform=%2&lang=%3")
        .arg(urls->argProductName(), urls->argPlatformNameWin(), urls->languageOrDefault());
}

void Ad::requestAds()
{
    const QString url = advertisementUrl() + QLatin1Char('?') + advertisementQuery();
    // Tries again after a failure are told by the failure's own line.
    if (!m_backoff.isFailing())
        qDebug() << "adUrl = " << url;
    // An address that fails the check ends here without a new timer, as asking again would build
    // it the same way.
    const QUrl address(url);
    if (!address.isValid() || !isValidUrl(url))
        return;
    // The address is captured by value, so the callback does not depend on this function's locals.
    // Clearing the connection cache makes the request open a new connection, and the answer
    // arrives through the manager's finished signal.
    AskTurns::askAtTurn(this, address, [this, address] {
        m_network->clearAccessCache();
        m_network->clearConnectionCache();
        new ServiceReplyGuard(m_network->get(QNetworkRequest(address)), kRequestDeadlineMs);
    });
}

void Ad::retryLater(const QString &reason)
{
    // A repeated reason is not logged again, but the timer below is started for every failure.
    if (m_backoff.isNews(reason))
        qInfo().noquote() << "[ads] no advertisements:" << reason << "- trying again, less often while it lasts";
    QTimer::singleShot(m_backoff.failed(), this, &Ad::requestAds);
}

void Ad::onNetworkAdFinished(QNetworkReply *reply)
{
    // Placed first so that every return below frees the reply. Deletion is deferred because the
    // reply may still be in use while its signal is handled.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        retryLater(reply->errorString());
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    if (body.isEmpty()) {
        retryLater(QStringLiteral("empty answer"));
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (!document.isObject()) {
        retryLater(QStringLiteral("answer is no object"));
        return;
    }
    const QJsonObject root = document.object();
    // The code must be a text: a number would read as empty and not match.
    if (objectOf(root, "code").value(QLatin1String("error")).toString() != QLatin1String(kSuccess))
        return;
    m_hasServerReply = true;
    m_backoff.succeeded();
    if (!root.value(QLatin1String("data")).isArray()) {
        retryLater(QStringLiteral("answer without data"));
        return;
    }
    m_adsArray = root.value(QLatin1String("data")).toArray();
    const QString text = QString::fromUtf8(QJsonDocument(m_adsArray).toJson(QJsonDocument::Indented));
    Config *config = Config::instance();
    // Both texts have the same indented form, so an unchanged list causes no write.
    if (text != config->adData())
        config->setAdData(text);
    if (!parseAds(m_adsArray))
        retryLater(QStringLiteral("unreadable advertisement"));
}

bool Ad::adsJson()
{
    // Builds new items from the last list, which also starts their picture attempts afresh.
    return parseAds(m_adsArray);
}

bool Ad::parseAds(const QJsonArray &array)
{
    // Cleared first, so one unreadable advertisement leaves no parsed items at all, while items
    // already ready stay. An empty list counts as success.
    m_parsedItems.clear();
    QMap<QString, AdItemPtr> parsed;
    for (const QJsonValue &value : array) {
        const AdItemPtr item = itemOf(value.toObject());
        if (!item)
            return false;
        // The first advertisement for a bar wins and later ones are dropped.
        if (!parsed.contains(item->bar))
            parsed.insert(item->bar, item);
    }
    // Must be set before the loop, since fetchPicture looks items up here when the file is already
    // on disk. The loop runs over the local map, so a listener that causes another parse does not
    // disturb it.
    m_parsedItems = parsed;
    for (const AdItemPtr &item : qAsConst(parsed)) {
        // The Exit item is ready at once, with neither a picture fetched nor a signal sent.
        if (item->bar == QLatin1String("Exit")) {
            m_readyItems.insert(item->bar, item);
            continue;
        }
        fetchPicture(item);
        // Banner and product items do not wait for the picture, so they may be announced again
        // when it arrives.
        if (item->showBanner || !item->newProductBannerUrl.isEmpty())
            setReady(item);
    }
    return true;
}

void Ad::setReady(const AdItemPtr &item)
{
    m_readyItems.insert(item->bar, item);
    emit sAdInfoUpdate();
}

void Ad::fetchPicture(const AdItemPtr &item)
{
    const bool product = !item->newProductBannerUrl.isEmpty();
    // The address is kept on the first call because newProductBannerUrl is overwritten with the
    // local path below. Without this, a second attempt would take that path for an address.
    if (item->source.isEmpty())
        item->source = product ? item->newProductBannerUrl : item->picture;
    const QString source = item->source;
    qDebug() << "picture: " << source;
    if (!isValidUrl(source))
        return;
    const QString path = StoragePath::snapshotPath(source);
    if (product)
        item->newProductBannerUrl = path;
    else
        item->picturePath = path;
    // A file that exists but is no valid image is downloaded again. After a retry the given item
    // may come from an older list, so the current one for its bar is announced, or none if that
    // bar is gone.
    if (QFileInfo::exists(path) && isValidImageFile(path)) {
        if (AdItemPtr current = m_parsedItems.value(item->bar))
            setReady(current);
        return;
    }
    // Each failed download restarts it, up to a bound: a refused picture must not be asked for forever.
    if (++item->attempts > kMaxPictureAttempts)
        return;
    item->callbackId = Grabhiveutil::instance()->downloadPicture(source, path);
    // A negative id is not stored, so no later report can reach the item.
    if (item->callbackId >= 0)
        m_pendingPictures.insert(item->callbackId, item);
}

void Ad::onDownloadDone(int callbackId, int threadIdx)
{
    // Reports with another thread index leave the item pending.
    if (threadIdx != -1)
        return;
    // The engine reports other downloads here too; their ids are not in the map and give null.
    const AdItemPtr item = m_pendingPictures.take(callbackId);
    if (!item)
        return;
    item->callbackId = -1;
    // An empty picturePath marks a product item, whose local path fetchPicture stored in
    // newProductBannerUrl.
    const QString path = item->picturePath.isEmpty() ? item->newProductBannerUrl : item->picturePath;
    if (!isValidImageFile(path))
        return;
    setReady(item);
}

void Ad::pictureFailed(int callbackId)
{
    // Taking the item out means a second failure report for the same download finds nothing and
    // starts no second timer.
    const AdItemPtr item = m_pendingPictures.take(callbackId);
    if (!item)
        return;
    // The captured pointer keeps the item alive even if a new list replaces it meanwhile. With
    // this object as context, the timer does nothing after release().
    QTimer::singleShot(kRetryMs, this, [this, item] { fetchPicture(item); });
}

void Ad::onDownloadBegin(int callbackId, int httpCode, qlonglong, bool)
{
    // A 404, for example, counts as a failure as soon as the download begins, without waiting for
    // its end.
    if (httpCode != kHttpOk && httpCode < kLastRetriedStatus)
        pictureFailed(callbackId);
}

void Ad::onSDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == kDownloadFailed)
        pictureFailed(callbackId);
}
