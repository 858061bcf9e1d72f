#pragma once

#include "data/libraryitem.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class ParsedDownloadRequest;

// Turns a download with known media links into a started download: it fills in the waiting item named by
// "param" (a bulk item whose parse the engine answered) or makes a new one, posts the usage record and starts
// the subtitle or lyrics side download. A picture without an item of its own is saved straight into its folder.
// GUI thread only.
class ParsedDownloader final : public QObject
{
    Q_OBJECT

public:
    static ParsedDownloader *instance();

    // fromEngine: an engine answer, where an audio quality of 0 means 128.
    void downloadParsedItem(const QJsonObject &request, bool fromEngine);

private:
    explicit ParsedDownloader(QObject *parent);

    LibraryItemPtr fillItem(const ParsedDownloadRequest &parsed, const QString &standby);
    // The name the row keeps whatever this parse calls it; "" when the parse's title may name it.
    static QString keptTitleOf(const LibraryItem &item);
    // A video item whose source has no pictures is saved as sound, and an item whose link was only a picture as a
    // picture: its kind, format and file follow.
    static void takeParsedKind(LibraryItem &item, const ParsedDownloadRequest &parsed);
    LibraryItemPtr newItem(const ParsedDownloadRequest &parsed, const QString &standby);
    void savePicture(const ParsedDownloadRequest &parsed);
    void startSubtitles(const ParsedDownloadRequest &parsed, int fileId);
    void showBallOnce();

    bool m_ballShown = false;
};
