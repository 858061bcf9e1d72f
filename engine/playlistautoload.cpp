/*
 * Loads a list link page by page: loadPage sends an engine search, onSearchResult picks out the
 * reply by its request id, and takePage turns the items into one batch request before it asks for
 * the next page. A first page that fails goes to failList, which marks the row failed; once a page
 * has been taken, an error ends the list through takePage instead. The m_loading flag ties the
 * steps together: replies and batches count only while it is set, and finishLoading clears it
 * before telling the owner through sLoadPageFinish.
 */
#include "playlistautoload.h"

#include "app/jsontext.h"
#include "app/sitelinks.h"
#include "data/config.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "engine/searchurlbuilder.h"

#include <QTimer>

namespace {

constexpr int kPlaceholderDelayMs = 100;

bool isSignInCode(const QString &code)
{
    return code == QLatin1String("10003") || code == QLatin1String("100032");
}

// Kinds outside 1 to 4 give a null string, and batchEntry then leaves checkedType out of the
// entry.
QString checkedTypeOf(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("music");
    case 2:
    case 3:
        return QStringLiteral("video");
    case 4:
        return QStringLiteral("image");
    default:
        return QString();
    }
}

} // namespace

PlaylistAutoLoad::PlaylistAutoLoad(const QString &url, bool showBall, const QPoint &ballPoint,
                                   const LibraryItemPtr &item, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_showBall(showBall)
    , m_ballPoint(ballPoint)
    , m_item(item)
{
    if (!m_item) {
        // The timer has this object as its context, so a loader deleted within the delay makes no
        // row.
        QTimer::singleShot(kPlaceholderDelayMs, this, &PlaylistAutoLoad::createPlaceholder);
    } else {
        m_item->setProgressState(DataManage::ProgressQueued);
        emit DataManage::instance()->sUpdateLibraryItem(m_item);
    }
    connect(Grabhiveutil::instance(), &Grabhiveutil::sSearchResult, this, &PlaylistAutoLoad::onSearchResult);
}

// Called by the timer and by loadPage; whichever comes first makes the row, and the null test
// keeps the other from making a second one.
void PlaylistAutoLoad::createPlaceholder()
{
    if (!m_item)
        m_item = DataManage::instance()->insertPlaylistPlaceholder(m_url, m_showBall, m_ballPoint);
}

void PlaylistAutoLoad::loadPage()
{
    if (m_stopped)
        return;
    // Every reply needs the row to fail or remove, so it exists before the first request goes out.
    createPlaceholder();
    m_loading = true;
    if (m_url.contains(QLatin1String("instagram.com"))
        || (m_url.contains(QLatin1String("tiktok.com")) && m_url.contains(QLatin1String("/photo"))))
        m_url += SearchUrlBuilder::kSearchMarker;
    m_requestId = Grabhiveutil::instance()->search(m_url, Search::SitePlaylistLoader, true);
}

// Sends no sLoadPageFinish, so the caller has to take the loader out of its own table. m_stopped
// stays set, which makes a later loadPage or retry return at once.
void PlaylistAutoLoad::stop()
{
    m_loading = false;
    m_stopped = true;
    disconnect(Grabhiveutil::instance(), &Grabhiveutil::sSearchResult, this, &PlaylistAutoLoad::onSearchResult);
}

void PlaylistAutoLoad::onTryAgainLoadPage()
{
    m_firstPage = true;
    m_requestId = 0;
    loadPage();
}

void PlaylistAutoLoad::onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode,
                                      QString response)
{
    Q_UNUSED(datetime)
    Q_UNUSED(searchSiteType)
    if (searchIndxId != m_requestId || !m_loading)
        return;
    const QJsonObject reply = jsonObjectFromString(response);
    const QJsonObject code = reply.value(QLatin1String("code")).toObject();
    // Both must hold, since a reply with HTTP status 200 can still carry an engine error in its
    // body.
    const bool good = httpcode == 200 && code.value(QLatin1String("error")).toString() == QLatin1String("0000");
    if (good || !m_firstPage)
        takePage(reply.value(QLatin1String("data")).toObject(), good);
    else
        failList(code);
}

void PlaylistAutoLoad::takePage(const QJsonObject &data, bool good)
{
    const QJsonArray items = data.value(QLatin1String("items")).toArray();
    // Tested before good, so a later reply that failed and has no items also ends the list with
    // kEmptyListCode.
    if (items.isEmpty()) {
        markFailed(kEmptyListCode);
        finishLoading();
        return;
    }
    m_firstPage = false;
    // Items in a failed reply are not handed over. The pages taken earlier stay as they are, and
    // the list ends without a failure code.
    if (!good) {
        removePlaceholder();
        finishLoading();
        return;
    }
    m_url = data.value(QLatin1String("next_page")).toString();
    const QString kind = data.value(QLatin1String("type")).toString();
    const QString title = data.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString();
    // A later page may leave out the kind or the title; the last one given is kept, so a title
    // from page 1 still goes with the entries of page 2.
    if (!kind.isEmpty())
        m_listKind = kind;
    if (!title.isEmpty())
        m_listTitle = title;
    // Has to come before finishLoading, since buildBatchRequest hands the page over only while
    // m_loading is set.
    buildBatchRequest(items, m_listTitle, m_listKind);
    if (data.value(QLatin1String("is_next_page")).toBool())
        loadPage();
    else
        finishLoading();
    // On the last page finishLoading has already led the manager to call deleteLater, which keeps
    // this object alive until control is back in the event loop, so the row can still be removed
    // here.
    removePlaceholder();
}

void PlaylistAutoLoad::removePlaceholder()
{
    // m_item is kept after the signal: createPlaceholder tests it at each loadPage, and a cleared
    // pointer would make a new row for the next page.
    if (m_item)
        emit DataManage::instance()->sRemoVevirtualLibraryItem(m_item);
}

void PlaylistAutoLoad::failList(const QJsonObject &code)
{
    const QString error = code.value(QLatin1String("error")).toString();
    // Filled in before markFailed, which stores signInUrl together with the error.
    if (m_item && isSignInCode(error)) {
        m_item->signInUrl = code.value(QLatin1String("redirect_url")).toString();
        m_item->sourceUrl = code.value(QLatin1String("source_url")).toString();
        m_item->setReparseId(-1);
    }
    markFailed(error.toInt());
    finishLoading();
}

void PlaylistAutoLoad::markFailed(int resultCode)
{
    if (!m_item)
        return;
    m_item->setHttpCode(resultCode);
    m_item->setProgressState(DataManage::ProgressFailed);
    DataManage::instance()->storeError(m_item->fileId, resultCode, m_item->signInUrl);
    emit DataManage::instance()->sUpdateLibraryItem(m_item);
}

void PlaylistAutoLoad::finishLoading()
{
    m_loading = false;
    emit sLoadPageFinish(m_uuid);
}

void PlaylistAutoLoad::buildBatchRequest(const QJsonArray &items, const QString &playlistTitle,
                                         const QString &searchType)
{
    Config *config = Config::instance();
    const int defaultKind = m_format.toLower() == QLatin1String("mp4") ? 3 : 1;
    // A list found behind a download's link keeps that download's format and quality.
    const bool ownChoice = m_item && m_item->quality > 0 && !m_format.isEmpty();
    // A row with quality 720 and the format mp4 gives 720p for the whole page; without such a row
    // the paste settings decide.
    const QString quality = ownChoice ? qualityText(m_format, QString::number(m_item->quality))
                                      : qualityText(config->pasteUrlFormat(), config->pasteUrlQuality());
    const QString subtitleLanguage = config->pasteUrlLang();
    const bool skipDownloaded = config->skipDownloadedNew();
    QJsonArray entries;
    for (const QJsonValue &value : items) {
        const QJsonObject entry = batchEntry(value.toObject(), defaultKind, quality, subtitleLanguage, skipDownloaded,
                                             playlistTitle, searchType);
        if (!entry.isEmpty())
            entries.append(entry);
    }
    // A page whose items were all skipped still goes out, with an empty url array.
    QJsonObject request { { QStringLiteral("url"), entries },
                          { QStringLiteral("paste_url_dl"), QStringLiteral("yes") } };
    if (m_startPaused)
        request.insert(QStringLiteral("allPause"), QStringLiteral("yes"));
    if (m_loading && m_batchHandler)
        m_batchHandler(request);
}

QJsonObject PlaylistAutoLoad::batchEntry(const QJsonObject &item, int defaultKind, const QString &quality,
                                         const QString &subtitleLanguage, bool skipDownloaded,
                                         const QString &playlistTitle, const QString &searchType) const
{
    const QString pageUrl = item.value(QLatin1String("url")).toString();
    const bool parsed = item.value(QLatin1String("isParsed")).toBool();
    // An item's own kind counts only when it is parsed; the others take the kind that follows from
    // the loader's format.
    const int kind = parsed ? item.value(QLatin1String("bit")).toInt() : defaultKind;
    QString downloadUrl = pageUrl;
    // A parsed picture is loaded from its first image, so the test for earlier downloads and the
    // favicon use that link, while checkedUrl keeps the page's. Without images the item is
    // skipped.
    if (parsed && kind == 4) {
        const QJsonArray images
            = item.value(QLatin1String("download_info")).toObject().value(QLatin1String("images")).toArray();
        if (images.isEmpty())
            return {};
        downloadUrl = images.first().toObject().value(QLatin1String("url")).toString();
    }
    const QString extension = extensionOf(kind);
    if (skipDownloaded && DataManage::instance()->presenceOf(downloadUrl, extension) != DataManage::Presence::Absent)
        return {};
    const QString duration = item.value(QLatin1String("duration")).toString();
    QJsonObject entry { { QStringLiteral("checkedTitle"), item.value(QLatin1String("title")).toString().simplified() },
                        { QStringLiteral("checkedUrl"), pageUrl },
                        { QStringLiteral("isParse"), parsed },
                        { QStringLiteral("subtitleLanguage"), subtitleLanguage },
                        { QStringLiteral("needChangeLocation"), false },
                        { QStringLiteral("checkedLocation"), QString() },
                        { QStringLiteral("checkedNeedSubtitles"), false },
                        { QStringLiteral("checkedExt"), extension },
                        { QStringLiteral("checkedQuality"), quality },
                        { QStringLiteral("checkedFavicon"), checkedFaviconOf(downloadUrl) },
                        { QStringLiteral("checkedDuration"), duration },
                        { QStringLiteral("duration"), duration },
                        { QStringLiteral("checkedThumbnail"), item.value(QLatin1String("thumbnail")).toString() },
                        { QStringLiteral("playlistTitle"), playlistTitle },
                        { QStringLiteral("searchType"), searchType } };
    if (parsed)
        entry.insert(QStringLiteral("isInstagram"), true);
    if (parsed && kind == 4)
        entry.insert(QStringLiteral("downloadUrl"), downloadUrl);
    const QString checkedType = checkedTypeOf(kind);
    if (!checkedType.isEmpty())
        entry.insert(QStringLiteral("checkedType"), checkedType);
    return entry;
}

QString PlaylistAutoLoad::extensionOf(int kind) const
{
    switch (kind) {
    case 1:
        return m_format == QLatin1String("WAV") ? QStringLiteral("wav") : QStringLiteral("mp3");
    case 2:
    case 3:
        return QStringLiteral("mp4");
    case 4:
        return QStringLiteral("jpg");
    default:
        return QStringLiteral("mp3");
    }
}

// A number outside the format's list, or text that toInt cannot read such as 1080p, falls back to
// the highest entry: MP3 with 256 gives 320k, MP4 with 1081 gives 8640p. An empty format counts as
// MP3. WAV accepts just 1411, and other formats give a null string.
QString PlaylistAutoLoad::qualityText(const QString &format, const QString &quality)
{
    static const QList<int> audioQualities { 320, 192, 128 };
    static const QList<int> videoHeights { 8640, 4320, 2160, 1440, 1080, 720, 480, 360, 240 };
    const QString upper = format.toUpper();
    const int number = quality.toInt();
    if (upper.isEmpty() || upper == QLatin1String("MP3"))
        return QString::number(audioQualities.contains(number) ? number : 320) + QLatin1Char('k');
    if (upper == QLatin1String("MP4"))
        return QString::number(videoHeights.contains(number) ? number : 8640) + QLatin1Char('p');
    if (upper == QLatin1String("WAV") && number == 1411)
        return QStringLiteral("1411k");
    return QString();
}
