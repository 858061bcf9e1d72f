#include "managerharness.h"

#include "app/ganalytics.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "realengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

namespace {

// Limit for one ffprobe or ffmpeg run; past it probe() returns an empty object and makeMedia()
// false.
constexpr int kToolTimeoutMs = 120000;

} // namespace

ManagerHarness::ManagerHarness() = default;

ManagerHarness::~ManagerHarness()
{
    // The destructor body runs before the members go, so the engine is stopped while the server
    // and the temporary folders still exist.
    stopRealEngine();
}

bool ManagerHarness::start(bool parseStandIn)
{
    // Set before loadRealEngine(), so it is in the environment when the library loads.
    qputenv("GRABHIVE_TEST_LOOPBACK", "1");
    // An outage of a few seconds is waited out; a longer one fails the download. A test that chose its own wait
    // keeps it: the engine reads it once, when it loads.
    if (!qEnvironmentVariableIsSet("GRABHIVE_TEST_NETWORK_WAIT"))
        qputenv("GRABHIVE_TEST_NETWORK_WAIT", "4000,300");
    m_home = std::make_unique<TestHome>();
    // Checked before any singleton is touched, so a failed start has not opened the database.
    if (!m_home->isValid() || !m_server.isListening() || !m_media.isValid())
        return false;
    // Analytics go to the loopback server, which answers 404; nothing leaves the machine.
    GAnalytics::instance()->setEndpoint(QUrl(m_server.baseUrl()));
    if (!loadRealEngine())
        return false;
    Database::instance();
    // The trailing slash is needed: callers append relative paths such as "music/..." straight to
    // location().
    m_location = m_home->path() + QStringLiteral("/Downloads/Tunebrook/");
    StoragePath::instance()->setGlobalLocation(m_location);
    DataManage::instance();
    if (parseStandIn)
        connect(Grabhiveutil::instance(), &Grabhiveutil::sRequestFromRemoteWwebServer, this,
                &ManagerHarness::onParseAnswer);
    return true;
}

QByteArray ManagerHarness::mediaBytes(const QString &name) const
{
    return fileBytes(mediaPath(name));
}

LibraryItemPtr ManagerHarness::insertItem(const QString &title, int kind, const QString &format,
                                          const QString &mediaLink, const QString &sourceLink, const QString &meta,
                                          const QString &playlistHead, const QString &folder)
{
    // An empty sourceLink falls back to the media link. The downloading bit is or-ed in, so a kind
    // that already has it is unchanged.
    return DataManage::instance()->insertLibrary(QString(), QString(), 128, 0, 0, title, 0, QString(), mediaLink,
                                                 sourceLink.isEmpty() ? mediaLink : sourceLink, format, folder,
                                                 kind | LibraryItem::KindDownloading, 0, meta, false, playlistHead);
}

bool ManagerHarness::waitArchived(const LibraryItemPtr &item, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms; qWait() also runs the event loop, without which queued signals would not
    // arrive. Filed means both that the downloading mark is gone and that the state is back to
    // ProgressNew. A timeout of 0 returns false without looking at the item.
    while (clock.elapsed() < timeoutMs) {
        if (!item->isDownloading() && item->progressState() == DataManage::ProgressNew)
            return true;
        if (item->progressState() == DataManage::ProgressFailed) {
            qWarning() << "item failed with" << item->httpCode() << item->signInUrl;
            return false;
        }
        QTest::qWait(20);
    }
    qWarning() << "item still in state" << item->progressState();
    return false;
}

bool ManagerHarness::waitState(const LibraryItemPtr &item, int state, int timeoutMs)
{
    // Compares the whole state value, and a state that comes and goes between two checks goes
    // unseen.
    return QTest::qWaitFor([&] { return item->progressState() == state; }, timeoutMs);
}

LibraryItemPtr ManagerHarness::row(int fileId)
{
    return Database::instance()->libraryItemById(fileId);
}

LibraryItemPtr ManagerHarness::startUpRow(int fileId)
{
    DataManage *manager = DataManage::instance();
    // The spy exists before the request so that the answer cannot slip past it; wait() then runs
    // the event loop until the signal comes.
    QSignalSpy loaded(manager, &DataManage::sAllLibraryData);
    manager->requestAllLibrary();
    if (!loaded.wait(30000))
        return {};
    for (const LibraryItemPtr &each : loaded.first().first().value<QVector<LibraryItemPtr>>()) {
        if (each->fileId == fileId)
            return each;
    }
    return {};
}

QByteArray ManagerHarness::fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject ManagerHarness::probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), { "-v", "error", "-show_format", "-show_streams", "-of", "json", path });
    if (!ffprobe.waitForFinished(kToolTimeoutMs))
        return {};
    // Output that is not JSON also ends as an empty object, so callers see missing keys rather
    // than an error.
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

bool ManagerHarness::makeMedia(const QString &path, const QStringList &inputAndCodec)
{
    QProcess ffmpeg;
    // The path goes last because ffmpeg takes the options before an output as belonging to it; -y
    // lets an existing file be overwritten without a question.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList { "-hide_banner", "-loglevel", "error", "-y" } + inputAndCodec << path);
    return ffmpeg.waitForFinished(kToolTimeoutMs) && ffmpeg.exitCode() == 0;
}

QVector<LibraryItemPtr> ManagerHarness::announced(const QueuedSpy &spy, int count)
{
    QVector<LibraryItemPtr> items;
    // Waits for at least count signals but returns whatever was caught, so callers compare the
    // size to notice extra items.
    if (!QTest::qWaitFor([&] { return spy.count() >= count; }, 30000))
        return items;
    for (const QVariantList &arguments : spy.calls())
        items << arguments.first().value<LibraryItemPtr>();
    return items;
}

bool ManagerHarness::serveSong()
{
    // The file must exist before the routes are set, since the first one takes its bytes as the
    // response body.
    if (!makeMedia(mediaPath(QStringLiteral("a.m4a")), { "-f", "lavfi", "-i", "sine=f=440:duration=1", "-c:a", "aac" }))
        return false;
    m_server.route(
        "/a.m4a",
        TestHttpServer::Response::text(mediaBytes(QStringLiteral("a.m4a"))).withHeader("Content-Type", "audio/mp4"));
    m_server.route("/song.html",
                   TestHttpServer::Response::text("<html><body><video><source src=\"/a.m4a\" "
                                                  "type='audio/mp4; codecs=\"mp4a.40.2\"' label=\"128kbps\">"
                                                  "</video></body></html>")
                       .withHeader("Content-Type", "text/html"));
    return true;
}

QJsonObject ManagerHarness::songRequest(const QString &link, const QString &titlePrefix, int count, bool allPause)
{
    QJsonArray entries;
    for (int i = 0; i < count; ++i) {
        // Numbering starts at 0: prefix "Batch" with count 3 gives "Batch 0", "Batch 1" and "Batch
        // 2". The entries differ in title alone and share one link.
        entries.append(QJsonObject { { "checkedTitle", QStringLiteral("%1 %2").arg(titlePrefix).arg(i) },
                                     { "checkedUrl", link },
                                     { "checkedType", "music" },
                                     { "checkedExt", "mp3" },
                                     { "checkedQuality", "128k" } });
    }
    return { { "url", entries }, { "allPause", allPause ? "yes" : "no" } };
}

// What the main area does with a parse answer for a queued item: fail it, or give it its media link and start it.
void ManagerHarness::onParseAnswer(int callbackId, int httpError, QString response)
{
    DataManage *manager = DataManage::instance();
    // Answers that belong to no queued item are ignored.
    if (!manager->findByEngineId(callbackId))
        return;
    const QJsonObject answer = QJsonDocument::fromJson(response.toUtf8()).object();
    const QJsonObject info = answer.value(QStringLiteral("downloadInfo")).toObject();
    // The code is expected as a string: "12" gives 12, while a missing value or a JSON number
    // reads as 0 and counts as success.
    const int error = info.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString().toInt();
    if (httpError != 200) {
        manager->failItemByTaskId(callbackId, 0, httpError);
        return;
    }
    // As the program's answer handler: a result code is the engine's verdict on the row, never waited out.
    if (error != 0) {
        // The file id is read before the request is dropped, because the lookup goes through
        // callbackId.
        const int fileId = manager->findByEngineId(callbackId)->fileId;
        manager->dropParseRequest(callbackId);
        manager->failItem(fileId, error);
        return;
    }
    // The item is fetched first and tested after the drop, so the request is dropped even when no
    // item is found.
    const LibraryItemPtr item = manager->getItem(answer.value(QStringLiteral("param")).toString().toInt(), true);
    manager->dropParseRequest(callbackId);
    if (!item)
        return;
    const QString video = info.value(QStringLiteral("video")).toObject().value(QStringLiteral("link")).toString();
    const QString audio = info.value(QStringLiteral("audio")).toObject().value(QStringLiteral("link")).toString();
    // Picks the links to download: 1 takes the audio, 3 joins both, so "v" and "a" become "v;a",
    // and other values, including a missing one read as 0, take the video.
    switch (info.value(QStringLiteral("bit")).toInt()) {
    case 1:
        item->downloadUrl = audio;
        break;
    case 3:
        item->downloadUrl = video + QLatin1Char(';') + audio;
        break;
    default:
        item->downloadUrl = video;
    }
    // A paused item keeps its link and waits for the user.
    if (!item->isPaused())
        manager->startDownload(item);
}
