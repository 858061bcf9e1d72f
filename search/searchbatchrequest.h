#pragma once

#include "engine/datamanage.h"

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
    // Whether the page link is filed or under way in the queue in a format of the same class, at the moment of the
    // click.
    using DownloadedCheck = std::function<DataManage::Presence(const QString &url, const QString &format)>;

    struct Outcome
    {
        QJsonArray items;
        int skippedFiled = 0;
        int skippedInQueue = 0;
        bool anyChecked = false;
    };

    static Outcome build(const SearchResultList &list, const Choice &choice, const DownloadedCheck &presenceOf);
};
