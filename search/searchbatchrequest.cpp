/*
 * Walks the buffered results and sorts each checked one into an item to download or one of two
 * skip counts. The kind is settled first, since both the library lookup and the item's type and
 * extension depend on it. The presence check comes from the caller as a function, and a result it
 * reports as filed gets its downloaded mark set here, so the call changes the list's data as well
 * as reading it.
 */
#include "searchbatchrequest.h"

#include "listitemprivatedata.h"
#include "searchresultlist.h"

#include "app/sitelinks.h"

#include <QDebug>
#include <QJsonObject>

namespace {

struct KindText
{
    const char *type;
    const char *ext;
};

// Kinds outside audio, video and image have no type; their extension stays empty rather than borrowing
// the previous item's.
KindText kindText(int kind)
{
    // Kinds 2 and 3 give the same pair, so a video is looked up and sent as mp4 under either
    // number.
    switch (kind) {
    case 1:
        return { "music", "mp3" };
    case 2:
    case 3:
        return { "video", "mp4" };
    case 4:
        return { "image", "jpg" };
    default:
        return { nullptr, "" };
    }
}

QJsonObject itemOf(const ListItemPrivateData &data, int kind, const SearchBatchRequest::Choice &choice)
{
    QJsonObject item { { "checkedTitle", data.title() },
                       { "checkedUrl", data.url() },
                       { "isInstagram", choice.isInstagram },
                       { "playlistTitle", data.playlistTitle() },
                       { "searchType", data.searchType() },
                       { "checkedExt", QLatin1String(kindText(kind).ext) },
                       { "needChangeLocation", !choice.path.isEmpty() },
                       { "checkedLocation", choice.path },
                       { "checkedNeedSubtitles", false },
                       { "checkedQuality", choice.quality },
                       { "checkedFavicon", checkedFaviconOf(data.url()) },
                       { "checkedDuration", data.duration() },
                       { "checkedThumbnail", data.thumbnailUrl() },
                       { "duration", data.duration() } };
    // The direct media link goes out only with this choice; other items carry just checkedUrl.
    if (choice.isInstagram)
        item.insert(QStringLiteral("downloadUrl"), data.mediaUrl());
    // For a kind such as 5 the type is null, and the key is left out instead of being sent empty.
    if (kindText(kind).type)
        item.insert(QStringLiteral("checkedType"), QLatin1String(kindText(kind).type));
    return item;
}

} // namespace

SearchBatchRequest::Outcome SearchBatchRequest::build(const SearchResultList &list, const Choice &choice,
                                                      const DownloadedCheck &presenceOf)
{
    Outcome outcome;
    for (ListItemPrivateData *data : list.allItemData()) {
        if (!data->isChecked())
            continue;
        // Set before the skip test, so a caller can tell nothing ticked from everything skipped:
        // with skipDownloaded on, two checked results that are both filed give no items,
        // skippedFiled 2 and anyChecked true.
        outcome.anyChecked = true;
        const int kind = choice.isInstagram ? data->kind() : choice.type;
        // Results never shown as a row carry no mark yet, so the library is asked here.
        const DataManage::Presence presence = choice.skipDownloaded
            ? presenceOf(data->url(), QLatin1String(kindText(kind).ext))
            : DataManage::Presence::Absent;
        if (presence != DataManage::Presence::Absent) {
            qDebug() << "onBatchDownload"
                     << "@skip download title: " << data->title() << ",url:" << data->url();
            if (presence == DataManage::Presence::Filed) {
                data->setDownloaded(true);
                ++outcome.skippedFiled;
            } else {
                ++outcome.skippedInQueue;
            }
            continue;
        }
        outcome.items.append(itemOf(*data, kind, choice));
    }
    return outcome;
}
