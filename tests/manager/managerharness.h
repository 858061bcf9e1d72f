#pragma once

#include "data/libraryitem.h"
#include "testhome.h"
#include "queuedspy.h"
#include "testhttpserver.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

class DataManage;
class QSignalSpy;

// What the manager tests share: a temporary home, the real engine library loaded through the wrapper, a loopback
// server with media made by ffmpeg, a download location, and a stand-in for the main area that turns the engine's
// parse answers into downloads the way the program does.
class ManagerHarness final : public QObject
{
    Q_OBJECT

public:
    ManagerHarness();
    ~ManagerHarness() override;

    // Loads the engine, opens the database and the manager; false with a reason in the log when it failed.
    // With the stand-in, parse answers of queued items start their downloads or fail them.
    bool start(bool parseStandIn);

    TestHttpServer &server() { return m_server; }
    TestHome &home() { return *m_home; }
    QString url(const QString &path) const { return m_server.baseUrl() + path; }
    QString location() const { return m_location; }
    QString mediaPath(const QString &name) const { return m_media.filePath(name); }
    QByteArray mediaBytes(const QString &name) const;

    // A new downloading item (kind bit 16 added) in the given folder ("" for the current location).
    LibraryItemPtr insertItem(const QString &title, int kind, const QString &format, const QString &mediaLink,
                              const QString &sourceLink = QString(), const QString &meta = QString(),
                              const QString &playlistHead = QString(), const QString &folder = QString());
    // Waits until the item is filed (true) or has failed or the time is over (false).
    bool waitArchived(const LibraryItemPtr &item, int timeoutMs = 60000);
    bool waitState(const LibraryItemPtr &item, int state, int timeoutMs = 60000);

    // The present library row of the file id, or null.
    static LibraryItemPtr row(int fileId);
    // The row as the next start reads it (the manager's start-up read of the library), or null.
    static LibraryItemPtr startUpRow(int fileId);
    static QByteArray fileBytes(const QString &path);
    // ffprobe's JSON of a file ("format" and "streams").
    static QJsonObject probe(const QString &path);
    static bool makeMedia(const QString &path, const QStringList &inputAndCodec);
    // The items a spy on sInsertLibraryItem caught, in order, once there are `count` (empty after 30 s without).
    // A queued spy: the bulk worker announces from its own thread.
    static QVector<LibraryItemPtr> announced(const QueuedSpy &spy, int count);
    // A one-second song made by ffmpeg at "/a.m4a", and "/song.html", a page that offers it.
    bool serveSong();
    // A bulk request of `count` music entries of the page, titled "<titlePrefix> <n>".
    static QJsonObject songRequest(const QString &link, const QString &titlePrefix, int count, bool allPause = false);

private slots:
    void onParseAnswer(int callbackId, int httpError, QString response);

private:
    std::unique_ptr<TestHome> m_home;
    TestHttpServer m_server;
    QTemporaryDir m_media;
    QString m_location;
};
