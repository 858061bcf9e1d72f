#pragma once

#include <QJsonArray>
#include <QString>

#include <functional>

class SearchResultList;

// Turns the checked results of a result buffer into the items of one batch download: every held result, not only
// the rows in view, in arrival order. GUI thread only.
class SearchBatchRequest final
{
public:
    // What the bulk header chose: type 1 audio or 3 video, its quality word and a folder (empty: the current
    // download location). On photo and short-video pages each result keeps its own kind.
    struct Choice
    {
        int type = 1;
        QString quality;
        QString path;
        bool isInstagram = false;
        bool skipDownloaded = true;
    };
    // Whether the page link is filed or in the queue in a format of the same class, at the moment of the click.
    using DownloadedCheck = std::function<bool(const QString &url, const QString &format)>;

    struct Outcome
    {
        QJsonArray items;
        int skipped = 0;
        bool anyChecked = false;
    };

    static Outcome build(const SearchResultList &list, const Choice &choice, const DownloadedCheck &isDownloaded);
    // The site's "/favicon.ico": the address up to its first "/" after the scheme; empty for a bare host.
};
