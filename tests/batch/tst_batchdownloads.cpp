// Bulk requests that end in filed downloads through the engine's answers, Pause All during the hand-over, parsed
// download requests (media link forms, checked folders and formats, pictures), failed parses and usage records.

#include "app/productconfig.h"
#include "browser/cefcookiesmanage.h"
#include "browsercookies.h"
#include "data/database.h"
#include "engine/batchentry.h"
#include "engine/datamanage.h"
#include "engine/downloadrecords.h"
#include "engine/grabhiveutil.h"
#include "engine/parseddownloader.h"
#include "engine/parseddownloadrequest.h"
#include "managerharness.h"
#include "platform/systeminfo.h"
#include "remote/appurl.h"
#include "shell/remoteserverreplies.h"
#include "patience.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

QByteArray page(const QByteArray &source, const QByteArray &type, const QByteArray &label,
               const QByteArray &title = "Clip")
{
    return "<html><head><title>" + title + "</title></head><body><video>\n<source src=\"" + source + "\" type='"
        + type + "' label=\"" + label + "\">\n</video></body></html>\n";
}

// The song at a link that a page read gave ("?token=<n>"), refused while that token is at most `refusedUpTo`.
TestHttpServer::Handler songRefusedUpTo(const std::shared_ptr<std::atomic<int>> &refusedUpTo, const QByteArray &song)
{
    return [refusedUpTo, song](const TestHttpServer::Request &request) {
        const int token = QUrlQuery(QUrl(QString::fromLatin1(request.target))).queryItemValue("token").toInt();
        if (token <= *refusedUpTo)
            return TestHttpServer::Response::text("expired", 403);
        TestHttpServer::Response response = TestHttpServer::Response::text(song);
        response.acceptRanges = true;
        return response.withHeader("Content-Type", "audio/mp4");
    };
}

QJsonObject entry(const QString &link, const QString &title, const QString &type, const QString &quality)
{
    return { { "checkedTitle", title },
             { "checkedUrl", link },
             { "checkedType", type },
             { "checkedExt", type == QLatin1String("music") ? "m4a" : "" },
             { "checkedQuality", quality } };
}

QJsonObject media(int bits, const QString &video, int videoQuality, const QString &audio, int audioQuality)
{
    QJsonObject info { { "bit", bits } };
    if (!video.isEmpty())
        info.insert("video", QJsonObject { { "link", video }, { "quality", videoQuality } });
    if (!audio.isEmpty())
        info.insert("audio", QJsonObject { { "link", audio }, { "quality", audioQuality } });
    return info;
}

// When a site was asked, in ms from its first request, and for what.
class AskedTimes final
{
public:
    struct Asked
    {
        qint64 at = 0;
        QByteArray method;
        QByteArray path;
    };
    void note(const TestHttpServer::Request &request)
    {
        QMutexLocker locker(&m_mutex);
        if (!m_clock.isValid())
            m_clock.start();
        m_asked.append({ m_clock.elapsed(), request.method, request.path });
    }
    QVector<Asked> asked() const
    {
        QMutexLocker locker(&m_mutex);
        return m_asked;
    }
    int count() const { return asked().size(); }
    // Now, on the same clock (0 before the first request).
    qint64 now() const
    {
        QMutexLocker locker(&m_mutex);
        return m_clock.isValid() ? m_clock.elapsed() : 0;
    }
    // When `path` was first asked; -1: never.
    qint64 firstAsked(const QByteArray &path) const
    {
        for (const Asked &each : asked()) {
            if (each.path == path)
                return each.at;
        }
        return -1;
    }
    int countBetween(qint64 from, qint64 to) const
    {
        const QVector<Asked> all = asked();
        return int(std::count_if(all.begin(), all.end(), [=](const Asked &each) { return each.at >= from && each.at < to; }));
    }
    // Each knock of a row begins with the head of its link; when, and when the site was asked last before it.
    QVector<QPair<qint64, qint64>> knocks() const
    {
        QVector<QPair<qint64, qint64>> found;
        qint64 last = -1;
        for (const Asked &each : asked()) {
            if (each.method == "HEAD")
                found.append({ each.at, last });
            last = each.at;
        }
        return found;
    }
    // The rows' knocks (the heads of their links) from request `from` on, in order.
    QVector<QByteArray> heads(int from = 0) const
    {
        QVector<QByteArray> found;
        const QVector<Asked> all = asked();
        for (int i = from; i < all.size(); ++i) {
            if (all.at(i).method == "HEAD")
                found.append(all.at(i).path);
        }
        return found;
    }
    QString text() const
    {
        QStringList texts;
        for (const Asked &each : asked())
            texts << QString::number(each.at) + QLatin1Char(':') + QString::fromLatin1(each.method + each.path.mid(6));
        return texts.join(QLatin1Char(' '));
    }

private:
    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    QVector<Asked> m_asked;
};

} // namespace

class TestBatchDownloads : public QObject
{
    Q_OBJECT

private:
    DataManage *manager() { return DataManage::instance(); }

    QString recordPath() const { return QUrl(AppUrl::instance()->downloadRecord()).path(); }

    // A list of songs of `site` ("/song-<n>.m4a"), asked as the list's Download asks.
    QVector<LibraryItemPtr> downloadList(const TestHttpServer &site, int rows)
    {
        QJsonArray entries;
        for (int i = 0; i < rows; ++i)
            entries.append(entry(site.url(QStringLiteral("/song-%1.m4a").arg(i)).toString(),
                                 QStringLiteral("Busy %1").arg(i), "music", "128k"));
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        manager()->batchDownload({ { "url", entries }, { "allPause", "no" } }, false);
        return ManagerHarness::announced(inserted, rows);
    }

    // `answer` ("429", "503", "reset", "silence"), with the delay it names when `retryAfter` is above 0.
    static TestHttpServer::Response busyAnswer(const QByteArray &answer, int retryAfter)
    {
        TestHttpServer::Response failing = TestHttpServer::Response::failing(answer);
        if (retryAfter > 0)
            failing.withHeader("Retry-After", QByteArray::number(retryAfter));
        return failing;
    }

    // The site answers every request alike and notes when it was asked.
    static std::shared_ptr<AskedTimes> answerEveryRequest(TestHttpServer &site, const TestHttpServer::Response &answer)
    {
        const auto log = std::make_shared<AskedTimes>();
        site.routeOthers([answer, log](const TestHttpServer::Request &request) {
            log->note(request);
            return answer;
        });
        return log;
    }

    void removeAll(const QVector<LibraryItemPtr> &items)
    {
        for (const LibraryItemPtr &item : items)
            manager()->removeItem(item);
    }

    ManagerHarness m_harness;
    std::unique_ptr<RemoteServerReplies> m_replies;

private slots:
    void initTestCase()
    {
        qputenv("TUNEBROOK_BACKEND_ORIGIN", "http://127.0.0.1:1");
        qputenv("GRABHIVE_TEST_NETWORK_WAIT", "4000,1000");
        QVERIFY(m_harness.start(false));
        TestHttpServer &server = m_harness.server();
        qputenv("TUNEBROOK_BACKEND_ORIGIN", server.baseUrl().toUtf8());
        qputenv("TUNEBROOK_BATCH_RECORD_URL", (server.baseUrl() + "/batchDownloadRecord").toUtf8());
        replaceUrlConfig({ { "downloadRecord", "/api/record/downloadRecord" }, { "argProductName", "tunebrook" } });
        m_replies = std::make_unique<RemoteServerReplies>();
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("a.m4a"),
                                          { "-f", "lavfi", "-i", "sine=f=440:duration=1", "-c:a", "aac" }));
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("clip.mp4"),
                                          { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-t", "1", "-an",
                                            "-c:v", "libx264", "-pix_fmt", "yuv420p" }));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(m_harness.mediaPath("pic.jpg")));
        const auto file = [this](const QString &name, const QByteArray &type) {
            TestHttpServer::Response response = TestHttpServer::Response::text(m_harness.mediaBytes(name));
            response.acceptRanges = true;
            return response.withHeader("Content-Type", type);
        };
        server.route("/a.m4a", file("a.m4a", "audio/mp4"));
        server.route("/clip.mp4", file("clip.mp4", "video/mp4"));
        server.route("/pic.jpg", file("pic.jpg", "image/jpeg"));
        server.route("/song.html",
                     TestHttpServer::Response::text(page("/a.m4a", "audio/mp4; codecs=\"mp4a.40.2\"", "128kbps"))
                         .withHeader("Content-Type", "text/html"));
        server.route("/clip.html",
                     TestHttpServer::Response::text(page("/clip.mp4", "video/mp4", "1080p"))
                         .withHeader("Content-Type", "text/html"));
        server.route("/batchDownloadRecord", TestHttpServer::Response::text("ok"));
        QVERIFY(!recordPath().isEmpty());
        server.route(recordPath().toUtf8(), TestHttpServer::Response::text("ok"));
    }

    void requestsBecomeFiledDownloads()
    {
        m_harness.server().clearLog();
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        const QJsonArray entries { entry(m_harness.url("/song.html"), "Music one", "music", "320k"),
                                   entry(m_harness.url("/clip.html"), "Video two", "video", "1080p") };
        manager()->batchDownload({ { "url", entries }, { "allPause", "no" } }, false);
        manager()->batchDownload(
            { { "url", QJsonArray { entry(m_harness.url("/song.html"), "Paused three", "music", "320k") } },
              { "allPause", "yes" } },
            false);
        QElapsedTimer clock;
        clock.start();
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 3);
        QCOMPARE(items.size(), 3);
        // One parse request per item, each followed by its pause.
        QVERIFY(clock.elapsed() >= 300);
        QCOMPARE(items[0]->sourceUrl,
                 m_harness.url("/song.html") + "\"quality*320k\"type*music\"subtitleLan*none\"param*");
        QCOMPARE(items[1]->sourceUrl,
                 m_harness.url("/clip.html") + "\"quality*1080p\"type*video\"subtitleLan*none\"param*");
        QCOMPARE(items[0]->quality, 320);
        QCOMPARE(items[1]->quality, 1080);
        QVERIFY(m_harness.waitArchived(items[0]));
        QVERIFY(m_harness.waitArchived(items[1]));
        QVERIFY(items[0]->filePath.endsWith(".m4a"));
        QVERIFY(items[1]->filePath.endsWith(".mp4"));
        QVERIFY(QFileInfo(items[1]->filePath).size() > 0);
        // The paused entry got its link from the answer and waits for the user.
        QVERIFY(QTest::qWaitFor([&] { return !items[2]->downloadUrl.isEmpty(); }, 30000));
        QVERIFY(items[2]->isPaused());
        QVERIFY(items[2]->isDownloading());

        // One bulk record per request with its entries' quality texts.
        QVERIFY(QTest::qWaitFor([&] { return m_harness.server().hitCount("/batchDownloadRecord") == 2; }, 10000));
        const QJsonObject first = QJsonDocument::fromJson(
                                      m_harness.server().requests("/batchDownloadRecord").first().body)
                                      .object();
        const QJsonArray records = first.value("records").toArray();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].toObject().value("quality").toString(), QStringLiteral("320kk"));
        QCOMPARE(records[1].toObject().value("quality").toString(), QStringLiteral("1080pp"));
        QCOMPARE(records[0].toObject().keys(), QStringList({ "application", "product", "quality", "system" }));
        // One single record per filled item.
        QVERIFY(QTest::qWaitFor([&] { return m_harness.server().hitCount(recordPath().toUtf8()) == 3; }, 10000));
        const QByteArray single = m_harness.server().requests(recordPath().toUtf8()).first().body;
        QVERIFY2(QRegularExpression("^product=tunebrook&quality=(320k|1080p)&system=[A-Za-z0-9%._~-]+&application=.+$")
                     .match(QString::fromUtf8(single))
                     .hasMatch(),
                 single.constData());
    }

    // The tracks of a five-track archive item, bulk-downloaded from its list: each file is named after its track and
    // tagged with the track's title, artist, album and number from the item's metadata, not its file id.
    void archiveItemTracksKeepTheirNamesAndTags()
    {
        TestHttpServer &server = m_harness.server();
        QJsonArray files;
        QJsonArray entries;
        for (int n = 1; n <= 5; ++n) {
            const QString name = QString("brooktape05_t%1.mp3").arg(n, 2, 10, QChar('0'));
            QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath(name), { "-f", "lavfi", "-i",
                                                                           QString("sine=f=%1:duration=1").arg(300 + n * 60),
                                                                           "-c:a", "libmp3lame", "-b:a", "128k" }));
            TestHttpServer::Response file = TestHttpServer::Response::text(m_harness.mediaBytes(name));
            file.acceptRanges = true;
            server.route(("/download/brooktape05/" + name).toUtf8(), file.withHeader("Content-Type", "audio/mpeg"));
            const QString title = QString("Song %1 of the brook").arg(n);
            files.append(QJsonObject { { "name", name },
                                       { "source", "original" },
                                       { "format", "VBR MP3" },
                                       { "title", title },
                                       { "creator", "Brook Band" },
                                       { "album", "Brook Tape Five" },
                                       { "track", QString("%1/5").arg(n) },
                                       { "length", "1.00" } });
            QJsonObject checked
                = entry("https://archive.org/details/brooktape05/" + name, name.chopped(4), "music", "128k");
            checked.insert("checkedExt", "mp3");
            entries.append(checked);
        }
        const QJsonObject metadata { { "metadata", QJsonObject { { "title", "Brook tape five" } } }, { "files", files } };
        server.route("/metadata/brooktape05", TestHttpServer::Response::json(QJsonDocument(metadata).toJson()));
        qputenv("GRABHIVE_TEST_API_BASE", server.baseUrl().toUtf8());
        QSignalSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        manager()->batchDownload({ { "url", entries }, { "allPause", "no" } }, false);
        // A row is announced again when it is filed; each track once, in the list's order.
        QVector<LibraryItemPtr> items;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &arguments : qAsConst(inserted))
                    if (!items.contains(arguments.first().value<LibraryItemPtr>()))
                        items << arguments.first().value<LibraryItemPtr>();
                return items.size() == 5;
            },
            30000));
        for (int n = 1; n <= 5; ++n) {
            const LibraryItemPtr &item = items[n - 1];
            QVERIFY(m_harness.waitArchived(item));
            QCOMPARE(QFileInfo(item->filePath).fileName(), QString("Song %1 of the brook.mp3").arg(n));
            const QJsonObject tags
                = ManagerHarness::probe(item->filePath).value("format").toObject().value("tags").toObject();
            QCOMPARE(tags.value("title").toString(), QString("Song %1 of the brook").arg(n));
            QCOMPARE(tags.value("artist").toString(), QString("Brook Band"));
            QCOMPARE(tags.value("album").toString(), QString("Brook Tape Five"));
            QCOMPARE(tags.value("track").toString(), QString::number(n));
        }
        qunsetenv("GRABHIVE_TEST_API_BASE");
    }

    // An entry a list names keeps that name with its row from the start: read back from the database (as the
    // next start reads it) and when its file is filed, over the file's own title tag, which is only what the
    // file's name would have said.
    void listEntryKeepsItsNameThroughItsRow()
    {
        const QString name = QStringLiteral("morning-light.mp3");
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath(name),
                                          { "-f", "lavfi", "-i", "sine=f=500:duration=1", "-c:a", "libmp3lame", "-b:a",
                                            "128k", "-metadata", "title=Morning Light" }));
        TestHttpServer::Response file = TestHttpServer::Response::text(m_harness.mediaBytes(name));
        file.acceptRanges = true;
        m_harness.server().route("/demo/" + name.toUtf8(), file.withHeader("Content-Type", "audio/mpeg"));
        QJsonObject listed = entry(m_harness.url("/demo/" + name), "Demo Track 07", "music", "128k");
        listed.insert("checkedExt", "mp3");
        listed.insert("playlistTitle", "Demo list");
        listed.insert("searchType", "playlist");
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        manager()->batchDownload({ { "url", QJsonArray { listed } }, { "allPause", "yes" } }, false);
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 1);
        QCOMPARE(items.size(), 1);
        const LibraryItemPtr item = items.first();
        QVERIFY(QTest::qWaitFor(
            [&] {
                const LibraryItemPtr row = Database::instance()->libraryItemById(item->fileId);
                return row && QJsonDocument::fromJson(row->meta.toUtf8()).object().value("title")
                    == QLatin1String("Demo Track 07");
            },
            10000));
        QVERIFY(QTest::qWaitFor([&] { return !item->downloadUrl.isEmpty(); }, 30000));
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->title, QString("Demo Track 07"));
        QCOMPARE(QFileInfo(item->filePath).fileName(), QString("Demo Track 07.mp3"));
        QVERIFY2(item->filePath.contains("/Demo list/"), qPrintable(item->filePath));
        const QJsonObject tags
            = ManagerHarness::probe(item->filePath).value("format").toObject().value("tags").toObject();
        QCOMPARE(tags.value("title").toString(), QString("Demo Track 07"));
        QCOMPARE(Database::instance()->libraryItemById(item->fileId)->title, QString("Demo Track 07"));
    }

    void pauseAllDuringHandOverHoldsTheRest()
    {
        m_harness.server().clearLog();
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        QJsonArray entries;
        for (int i = 0; i < 5; ++i)
            entries.append(entry(m_harness.url("/song.html"), QStringLiteral("Held %1").arg(i), "music", "128k"));
        manager()->batchDownload({ { "url", entries } }, false);
        QVERIFY(QTest::qWaitFor([&] { return inserted.count() >= 1; }, 30000));
        manager()->setPauseNewItems(true);
        QVector<LibraryItemPtr> items;
        QVERIFY(QTest::qWaitFor([&] {
            items.clear();
            // The engine's answer renames an item; its source link keeps the quality asked for.
            for (const LibraryItemPtr &item : ManagerHarness::announced(inserted, 1))
                if (item->sourceUrl.contains("quality*128k") && !items.contains(item))
                    items << item;
            return items.size() == 5;
        }, 30000));
        int held = 0;
        for (const LibraryItemPtr &item : items)
            if (item->progressState() == DataManage::ProgressPaused && item->reparseId() == -1)
                ++held;
        QVERIFY2(held >= 3, qPrintable(QString::number(held)));
        TRY_COMPARE_AND_HOLD(m_harness.server().hitCount("/song.html") <= 5 - held, true, 1000);
        for (const LibraryItemPtr &item : items)
            if (item->reparseId() == -1 && item->progressState() == DataManage::ProgressPaused)
                QVERIFY(item->downloadUrl.isEmpty());
        // The flag does not outlive the request.
        QVERIFY(QTest::qWaitFor([&] { return !manager()->hasQueuedBatch(); }, 10000));
        const LibraryItemPtr next = m_harness.insertItem("After", LibraryItem::KindMusic, "m4a", QString());
        QCOMPARE(next->progressState(), int(DataManage::ProgressQueued));
        manager()->removeItem(next);
    }

    void parsedRequestForms_data()
    {
        QTest::addColumn<QJsonObject>("request");
        QTest::addColumn<bool>("fromEngine");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("usage");

        QTest::newRow("video with audio") << QJsonObject { { "downloadInfo", media(3, "V", 1080, "A", 128) } }
                                          << false << 18 << 1080 << "mp4" << "V;A&quillnet_quality=128" << "1080p";
        QTest::newRow("row audio 0") << QJsonObject { { "downloadInfo", media(1, "", 0, "A", 0) } } << false << 17
                                     << 0 << "mp3" << "A&quillnet_quality=0" << "0k";
        QTest::newRow("engine audio 0") << QJsonObject { { "downloadInfo", media(1, "", 0, "A", 0) } } << true << 17
                                        << 128 << "mp3" << "A&quillnet_quality=128" << "128k";
        QTest::newRow("hls audio") << QJsonObject { { "ext", "M3U8" }, { "downloadInfo", media(1, "", 0, "A", 192) } }
                                   << false << 17 + 32 << 192 << "mp3" << "A&quillnet_quality=192" << "192k";
        QTest::newRow("dash video") << QJsonObject { { "ext", "mpd" }, { "downloadInfo", media(2, "V", 720, "", 0) } }
                                    << false << 18 + 64 << 720 << "mp4" << "V" << "720p";
        QTest::newRow("wav") << QJsonObject { { "ext", "m4a" }, { "downloadInfo", media(1, "", 0, "A", 1411) } }
                             << false << 17 << 1411 << "wav" << "A&quillnet_quality=1411" << "1411p";
        QTest::newRow("m4a") << QJsonObject { { "ext", "m4a" }, { "downloadInfo", media(1, "", 0, "A", 128) } }
                             << false << 17 << 128 << "m4a" << "A&quillnet_quality=128" << "128k";
        QTest::newRow("foreign ext") << QJsonObject { { "ext", "sh" }, { "downloadInfo", media(1, "", 0, "A", 128) } }
                                     << false << 17 << 128 << "mp3" << "A&quillnet_quality=128" << "128k";
        QTest::newRow("failed") << QJsonObject { { "downloadInfo",
                                                   QJsonObject { { "code", QJsonObject { { "error", "10003" } } } } } }
                                << true << 0 << 0 << "" << "" << "0p";
    }

    void parsedRequestForms()
    {
        QFETCH(QJsonObject, request);
        QFETCH(bool, fromEngine);
        const ParsedDownloadRequest parsed(request, fromEngine, QStringLiteral("/here/"));
        QTEST(parsed.kind(), "kind");
        QTEST(parsed.quality(), "quality");
        QTEST(parsed.format(), "format");
        QTEST(parsed.mediaLink(), "link");
        QTEST(parsed.usageQuality(), "usage");
    }

    void parsedRequestFieldsAreChecked()
    {
        const QString home = QDir::homePath();
        const ParsedDownloadRequest big({ { "totalSize", 5000000000.0 }, { "saveLocation", "/etc" } }, false,
                                        "/here/");
        QCOMPARE(big.totalSize(), Q_INT64_C(5000000000));
        QCOMPARE(big.folder(), QStringLiteral("/here/"));
        QVERIFY(QRegularExpression("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d$").match(big.title()).hasMatch());
        const ParsedDownloadRequest inside({ { "saveLocation", home + "\\Music" } }, false, "/here/");
        QCOMPARE(inside.folder(), home + "/Music/");
        const ParsedDownloadRequest escape({ { "saveLocation", home + "/../../tmp" } }, false, "/here/");
        QCOMPARE(escape.folder(), QStringLiteral("/here/"));
        QCOMPARE(ParsedDownloadRequest({ { "saveLocation", m_harness.location() } }, false, "/x/").folder(),
                 m_harness.location());

        // Bulk entries from web pages are held to the same rules.
        const BatchEntry foreign({ { "checkedType", "music" }, { "checkedExt", "exe" }, { "checkedLocation", "/etc/" } });
        QCOMPARE(foreign.format(), QString());
        QCOMPARE(foreign.location("/here/"), QStringLiteral("/here/"));
        const BatchEntry own({ { "checkedType", "music" }, { "checkedExt", "wav" }, { "checkedLocation", home + "/M" } });
        QCOMPARE(own.format(), QStringLiteral("wav"));
        QCOMPARE(own.location("/here/"), home + "/M");
    }

    void picturesGetUniqueNamesOrTheirOwnItem()
    {
        const QJsonObject info { { "bit", 4 }, { "image", QJsonObject { { "link", m_harness.url("/pic.jpg") } } } };
        const QJsonObject request { { "name", "Same" }, { "ext", "jpg" }, { "downloadInfo", info } };
        ParsedDownloader::instance()->downloadParsedItem(request, false);
        ParsedDownloader::instance()->downloadParsedItem(request, false);
        const QString folder = m_harness.location() + "image/";
        QVERIFY(QTest::qWaitFor(
            [&] { return QFileInfo(folder + "Same.jpg").size() > 0 && QFileInfo(folder + "Same(1).jpg").size() > 0; },
            30000));

        // A bulk picture waits in its own item: the answer fills that item and starts it.
        const LibraryItemPtr item = manager()->insertLibrary(QString(), QString(), 0, 0, 0, "Pictured", 0, QString(),
                                                             QString(), "src", "jpg", QString(), 24, 0, QString(),
                                                             true, QString());
        item->setProgressState(DataManage::ProgressQueued | DataManage::ProgressParsing);
        QJsonObject answer = request;
        answer.insert("param", QString::number(item->fileId));
        answer.insert("name", "Pictured");
        ParsedDownloader::instance()->downloadParsedItem(answer, true);
        QCOMPARE(item->downloadUrl, m_harness.url("/pic.jpg"));
        QVERIFY(m_harness.waitArchived(item));
        QVERIFY(!QFile::exists(folder + "Pictured.jpg") || item->filePath == folder + "Pictured.jpg");
    }

    // A page whose media link carries a token counting the page's reads, as a site's signed links do, and a media
    // server that refuses the tokens it is told to. A refused link is parsed again once, reading the page afresh
    // (not answered with the refused link the engine read a moment ago); when that link is refused too, the row
    // ends with the refusal, nothing asks the site any more, and the user's Retry reads the page once more. One
    // usage record per download, whatever its tries.
    void aRefusedLinkIsParsedAgainFromThePage_data()
    {
        QTest::addColumn<int>("refusedUpTo"); // tokens up to this one are refused until the user's Retry
        QTest::newRow("the first link refused") << 1;
        QTest::newRow("every link refused, then Retry") << 1000;
    }

    void aRefusedLinkIsParsedAgainFromThePage()
    {
        QFETCH(int, refusedUpTo);
        // A link is asked this often at most in one try of its download.
        const int asksPerTry = 3;
        TestHttpServer &server = m_harness.server();
        const QByteArray pagePath = "/signed/" + QByteArray::number(refusedUpTo) + ".html";
        auto reads = std::make_shared<std::atomic<int>>(0);
        auto refused = std::make_shared<std::atomic<int>>(refusedUpTo);
        server.route(pagePath, [reads](const TestHttpServer::Request &) {
            const QByteArray link = "/signed/song.m4a?token=" + QByteArray::number(++*reads);
            return TestHttpServer::Response::text(page(link, "audio/mp4; codecs=\"mp4a.40.2\"", "128kbps"))
                .withHeader("Content-Type", "text/html");
        });
        const QByteArray song = m_harness.mediaBytes("a.m4a");
        server.route("/signed/song.m4a", songRefusedUpTo(refused, song));
        server.clearLog();
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        manager()->batchDownload(
            { { "url", QJsonArray { entry(m_harness.url(QString::fromLatin1(pagePath)), "Signed", "music", "128k") } },
              { "allPause", "no" } },
            false);
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 1);
        QCOMPARE(items.size(), 1);
        const LibraryItemPtr item = items.first();
        const auto asksOf = [&server](int token) {
            int asks = 0;
            for (const TestHttpServer::Request &request : server.requests("/signed/song.m4a"))
                asks += request.target.endsWith("token=" + QByteArray::number(token)) ? 1 : 0;
            return asks;
        };
        if (refusedUpTo < 2) {
            QVERIFY(m_harness.waitArchived(item));
        } else {
            QVERIFY(m_harness.waitState(item, DataManage::ProgressFailed));
            QCOMPARE(item->httpCode(), 403);
            QVERIFY(item->resultText().contains(QStringLiteral("403")));
            // The row stays as it is: neither the page nor the media are asked again.
            const int media = server.hitCount("/signed/song.m4a");
            TRY_COMPARE_AND_HOLD(server.hitCount(pagePath) + server.hitCount("/signed/song.m4a"), 2 + media, 3000);
            QCOMPARE(item->progressState(), int(DataManage::ProgressFailed));
            QVERIFY2(media <= 2 * asksPerTry, qPrintable(QString::number(media)));
            // The user's Retry, within seconds of the page's last read, reads it again and downloads what it gives.
            *refused = 2;
            manager()->startDownload(item);
            QVERIFY(m_harness.waitArchived(item));
            QCOMPARE(asksOf(3), 1);
        }
        QCOMPARE(server.hitCount(pagePath), refusedUpTo < 2 ? 2 : 3);
        for (int token = 1; token <= 2; ++token)
            QVERIFY2(asksOf(token) >= 1 && asksOf(token) <= asksPerTry,
                     qPrintable(QStringLiteral("token %1 asked %2 times").arg(token).arg(asksOf(token))));
        QCOMPARE(ManagerHarness::fileBytes(item->filePath), song);
        TRY_COMPARE_AND_HOLD(server.hitCount(recordPath().toUtf8()), 1, 1000);
        QCOMPARE(server.hitCount("/batchDownloadRecord"), 1);
    }

    // Every new try of one download is filed under the name its row had from the first, though the site names the
    // page otherwise on each later read (yt-dlp numbers a page's media, a site retitles its page): the re-parse after
    // a refusal, the re-parse after a sign-in, the user's Retry, and the Retry of the row as the next start reads it.
    void aDownloadKeepsItsNameThroughItsTries_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("automatic re-parse") << QStringLiteral("auto");
        QTest::newRow("sign-in re-parse") << QStringLiteral("signin");
        QTest::newRow("user's Retry") << QStringLiteral("retry");
        QTest::newRow("Retry after a restart") << QStringLiteral("restart");
    }

    void aDownloadKeepsItsNameThroughItsTries()
    {
        QFETCH(QString, road);
        TestHttpServer &server = m_harness.server();
        const QByteArray base = "/renamed/" + road.toLatin1();
        auto reads = std::make_shared<std::atomic<int>>(0);
        // Media links of page reads up to this one are refused: the first alone, or all until the road's new try.
        auto refused = std::make_shared<std::atomic<int>>(road == QLatin1String("auto") ? 0 : 1000);
        server.route(base + ".html", [reads, base](const TestHttpServer::Request &) {
            const QByteArray read = QByteArray::number(++*reads);
            return TestHttpServer::Response::text(page(base + ".m4a?token=" + read, "audio/mp4; codecs=\"mp4a.40.2\"",
                                                       "128kbps", "Read " + read + " of the clip"))
                .withHeader("Content-Type", "text/html");
        });
        const QByteArray song = m_harness.mediaBytes("a.m4a");
        server.route(base + ".m4a", songRefusedUpTo(refused, song));
        // As the paste dialog's Download hands it over: the name the user saw, the link the first read gave.
        const QString title = QStringLiteral("Refused Clip ") + road;
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        const QJsonObject audio { { "link", m_harness.url(QString::fromLatin1(base) + ".m4a?token=0") },
                                  { "quality", 128 } };
        ParsedDownloader::instance()->downloadParsedItem(
            { { "name", title },
              { "ext", "m4a" },
              { "downloadUrl", m_harness.url(QString::fromLatin1(base) + ".html") },
              { "downloadInfo", QJsonObject { { "bit", 1 }, { "audio", audio } } } },
            false);
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 1);
        QVERIFY(!items.isEmpty());
        LibraryItemPtr item = items.first();
        if (road != QLatin1String("auto")) {
            QVERIFY(m_harness.waitState(item, DataManage::ProgressFailed));
            QCOMPARE(item->httpCode(), 403);
            *refused = reads->load();
            if (road == QLatin1String("signin")) {
                emit Grabhiveutil::instance()->sReparseDownloadItem(item->fileId);
            } else if (road == QLatin1String("retry")) {
                manager()->startDownload(item);
            } else {
                Database::instance()->flushPendingInserts();
                item = ManagerHarness::startUpRow(item->fileId);
                QVERIFY(item);
                item->setProgressState(DataManage::restoredState(*item));
                manager()->registerItem(item);
                manager()->startDownload(item);
            }
        }
        QVERIFY(m_harness.waitArchived(item));
        QVERIFY(reads->load() >= 1);
        QCOMPARE(item->filePath, m_harness.location() + QStringLiteral("music/") + title + QStringLiteral(".m4a"));
        QCOMPARE(ManagerHarness::fileBytes(item->filePath), song);
        QCOMPARE(QDir(m_harness.location() + QStringLiteral("music")).entryList({ title + '*' }, QDir::Files),
                 QStringList { title + QStringLiteral(".m4a") });
        QCOMPARE(ManagerHarness::row(item->fileId)->title, title);
    }

    // The roads by which a download asks a site again, against each answer that makes it ask again: the page's read
    // (and its tries after a passing failure) and a refused or missing media link (the re-parse of a refusal). The
    // waits are shortened (a 4 s window, 1 s at most between tries, in place of 10 minutes and 15 s), so the tries
    // of a whole wait fall in seconds: each road asks the link a few times in all, a row that waits ends when its
    // window is over and not before, with the failure's code, and the site hears nothing more of it.
    void aFailingSiteIsAskedAFewTimesPerRoad_data()
    {
        QTest::addColumn<QString>("road"); // "page" or "media": which of the two answers
        QTest::addColumn<int>("status"); // 0: the connection is reset when the request is in; -1: silence
        QTest::addColumn<int>("code"); // the row's code in the end
        QTest::addColumn<int>("most"); // requests of the failing link in all
        QTest::addColumn<int>("retryAfter"); // the answer's Retry-After in seconds; 0: none
        QTest::addColumn<int>("lasts"); // least time in ms from the link's first request to the row's failure
        const struct
        {
            const char *road;
            int status;
            int code;
            int most;
            int retryAfter;
            int lasts;
        } rows[] = {
            { "page", 403, 403, 2, 0, 0 },
            { "page", 404, 404, 2, 0, 0 },
            { "page", 429, 429, 12, 0, 3500 },
            { "page", 503, 503, 12, 0, 3500 },
            { "page", 0, 56, 12, 0, 3500 },
            // A refused media link once more, from a fresh read of its page.
            { "media", 403, 403, 6, 0, 0 },
            { "media", 404, 404, 3, 0, 0 },
            // Three quick tries (0.5 + 1 + 2 s), then a knock a second for the window: at most nine requests.
            { "media", 429, 429, 9, 0, 7000 },
            { "media", 503, 503, 9, 0, 7000 },
            { "media", 0, 56, 9, 0, 7000 },
            // A named delay is waited at once, without quick tries, and whole: at 0 and 2 s; the delay named then
            // outlasts what is left of the 4 s window, which ends there, with no request within it.
            { "media", 429, 429, 2, 2, 1900 },
            // Silence: the request is taken and never answered. Each try ends at the stall bound (2 s here, 20 s
            // in use), so a silent site gets at most one request per bound and the wait's own tries.
            { "page", -1, 28, 4, 0, 3500 },
            { "media", -1, 28, 5, 0, 3500 },
        };
        for (const auto &row : rows) {
            QByteArray name = QByteArray(row.road) + ' '
                + (row.status < 0        ? QByteArray("silence")
                       : row.status == 0 ? QByteArray("reset")
                                         : QByteArray::number(row.status));
            if (row.retryAfter > 0)
                name += " after " + QByteArray::number(row.retryAfter) + " s";
            QTest::newRow(name) << row.road << row.status << row.code << row.most << row.retryAfter << row.lasts;
        }
    }

    void aFailingSiteIsAskedAFewTimesPerRoad()
    {
        QFETCH(QString, road);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(int, most);
        QFETCH(int, retryAfter);
        QFETCH(int, lasts);
        TestHttpServer &server = m_harness.server();
        const QByteArray base
            = "/family/" + road.toLatin1() + "-" + QByteArray::number(status) + "-" + QByteArray::number(retryAfter);
        TestHttpServer::Response failing
            = TestHttpServer::Response::failing(status < 0        ? QByteArray("silence")
                                                    : status == 0 ? QByteArray("reset")
                                                                  : QByteArray::number(status));
        // A silent site is given up at the stall bound: shortened from 20 s to 2 s.
        if (status < 0)
            qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        if (retryAfter > 0)
            failing.withHeader("Retry-After", QByteArray::number(retryAfter));
        const bool pageFails = road == QLatin1String("page");
        const QByteArray failingPath = pageFails ? base + ".html" : base + ".m4a";
        // When the link was first asked, on the test's clock.
        const auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        const auto firstAsked = std::make_shared<std::atomic<qint64>>(-1);
        server.route(failingPath, [failing, clock, firstAsked](const TestHttpServer::Request &) {
            qint64 unset = -1;
            firstAsked->compare_exchange_strong(unset, clock->elapsed());
            return failing;
        });
        if (!pageFails)
            server.route(
                base + ".html",
                TestHttpServer::Response::text(page(base + ".m4a", "audio/mp4; codecs=\"mp4a.40.2\"", "128kbps"))
                    .withHeader("Content-Type", "text/html"));
        server.clearLog();
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        manager()->batchDownload(
            { { "url",
                QJsonArray { entry(m_harness.url(QString::fromLatin1(base + ".html")), "Failing", "music", "128k") } },
              { "allPause", "no" } },
            false);
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 1);
        QCOMPARE(items.size(), 1);
        const LibraryItemPtr item = items.first();
        QVERIFY2(m_harness.waitState(item, DataManage::ProgressFailed, kEnginePatienceMs),
                 qPrintable(QString::number(item->progressState(), 16)));
        const qint64 lasted = clock->elapsed() - firstAsked->load();
        QVERIFY2(lasted >= lasts, qPrintable(QStringLiteral("failed %1 ms after the first request").arg(lasted)));
        QCOMPARE(item->httpCode(), code);
        const int asked = server.hitCount(failingPath);
        TRY_COMPARE_AND_HOLD(server.hitCount(failingPath), asked, 2000);
        QVERIFY2(asked >= 1 && asked <= most, qPrintable(QStringLiteral("%1 requests").arg(asked)));
        QCOMPARE(item->progressState(), int(DataManage::ProgressFailed));
        manager()->removeItem(item);
    }

    // A list of twenty songs of a site that answers every request the same way, asked as the list's Download asks:
    // the site is in trouble for all its rows together, so it gets one row knocking at a time, never sooner than
    // the delay it named or the wait's interval (1 s here, 15 s in use), whatever the number of tasks; the other
    // rows wait without a request and say so, and a row that ends does so at its window (4 s here), never at a
    // refusal before it. Pause All silences them, and Start All gives the site one knock in its turn, not one per
    // row. Counted over two windows of 8 s (the waits are shortened: 1 s at most between tries, so 8 s here hold
    // what a minute holds in use).
    void aBusySiteIsAskedOneRowAtATime_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("retryAfter"); // seconds; 0: none
        QTest::addColumn<int>("tasks");
        for (const int tasks : { 1, 3 }) {
            const QByteArray under = tasks == 1 ? " one task" : " three tasks";
            QTest::newRow("429" + under) << QByteArray("429") << 0 << tasks;
            QTest::newRow("429 after 2 s" + under) << QByteArray("429") << 2 << tasks;
            QTest::newRow("503" + under) << QByteArray("503") << 0 << tasks;
            QTest::newRow("reset" + under) << QByteArray("reset") << 0 << tasks;
            QTest::newRow("silence" + under) << QByteArray("silence") << 0 << tasks;
        }
    }

    void aBusySiteIsAskedOneRowAtATime()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, retryAfter);
        QFETCH(int, tasks);
        constexpr int kRows = 20;
        constexpr qint64 kWindowMs = 8000;
        // A row's wait (the harness' window), and how much sooner than it a row may be seen ending.
        constexpr qint64 kRowWindowMs = 4000;
        constexpr qint64 kEndLeewayMs = 500;
        // The first knock, before the site has answered any.
        constexpr qint64 kOpeningMs = 300;
        const qint64 askedMs = qMax(1000, retryAfter * 1000);
        Grabhiveutil::instance()->setDownloadTask(tasks);
        const auto restoreTasks = qScopeGuard([] { Grabhiveutil::instance()->setDownloadTask(3); });
        if (answer == "silence")
            qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restoreStall = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        TestHttpServer site;
        QVERIFY(site.isListening());
        TestHttpServer::Response failing = busyAnswer(answer, retryAfter);
        const auto log = answerEveryRequest(site, failing);
        const QVector<LibraryItemPtr> items = downloadList(site, kRows);
        QCOMPARE(items.size(), kRows);
        const auto removeRows = qScopeGuard([this, &items] { removeAll(items); });
        QVERIFY(QTest::qWaitFor([&] { return log->count() > 0; }, 30000));
        // When each row ended, on the site's clock.
        QVector<qint64> endedAt(kRows, -1);
        while (log->now() < 2 * kWindowMs + 500) {
            QTest::qWait(50);
            for (int row = 0; row < kRows; ++row) {
                if (endedAt.at(row) < 0 && items.at(row)->progressState() == int(DataManage::ProgressFailed))
                    endedAt[row] = log->now();
            }
        }
        const int first = log->countBetween(0, kWindowMs);
        const int second = log->countBetween(kWindowMs, 2 * kWindowMs);
        // One knock per interval, each knock one request: the head of a row's link, which the site turned away.
        const int most = int(kWindowMs / askedMs + 1);
        const QVector<AskedTimes::Asked> asked = log->asked();
        QVERIFY2(std::all_of(asked.begin(), asked.end(), [](const AskedTimes::Asked &each) { return each.method == "HEAD"; }),
                 qPrintable(QStringLiteral("a knock asked more than the head: %1").arg(log->text())));
        QVERIFY2(first >= 1 && first <= most && second >= 1 && second <= most,
                 qPrintable(QStringLiteral("%1 then %2 requests, at most %3 each: %4")
                                .arg(first)
                                .arg(second)
                                .arg(most)
                                .arg(log->text())));
        // Past the first knock, each knock (a parse of a row: the head of its link) waits the delay after the site's
        // last answer before it.
        for (const auto &[start, before] : log->knocks()) {
            if (start < kOpeningMs || start >= 2 * kWindowMs)
                continue;
            QVERIFY2(start >= before + askedMs - 100,
                     qPrintable(QStringLiteral("a knock at %1 ms: %2").arg(start).arg(log->text())));
        }
        // The rows that wait for their turn say so; a row the site turned away whose window (4 s here) closed while
        // it waited for its turn has ended, without asking again: at its window, not at a refusal before it.
        int waiting = 0;
        int ended = 0;
        for (int row = 0; row < kRows; ++row) {
            const LibraryItemPtr &item = items.at(row);
            const qint64 firstAsked = log->firstAsked("/song-" + QByteArray::number(row) + ".m4a");
            waiting += (item->progressState() & DataManage::kWaitingStates) != 0 ? 1 : 0;
            if (firstAsked < 0 || endedAt.at(row) < 0 || item->progressState() != int(DataManage::ProgressFailed))
                continue;
            ++ended;
            QVERIFY2(endedAt.at(row) - firstAsked >= kRowWindowMs - kEndLeewayMs,
                     qPrintable(QStringLiteral("row %1 ended %2 ms after its first request, before its window: %3")
                                    .arg(row)
                                    .arg(endedAt.at(row) - firstAsked)
                                    .arg(log->text())));
        }
        QVERIFY2(waiting + ended >= kRows - 3,
                 qPrintable(QStringLiteral("%1 rows say they wait, %2 ended after a knock").arg(waiting).arg(ended)));

        // Pause All, then Start All: one knock in the site's turn.
        for (const LibraryItemPtr &item : items)
            manager()->pauseDownload(item);
        QTest::qWait(int(askedMs) + 2500);
        const int paused = log->count();
        for (const LibraryItemPtr &item : items)
            manager()->startDownload(item);
        QTest::qWait(int(askedMs) - 200);
        const int started = log->count() - paused;
        QVERIFY2(started <= 2, qPrintable(QStringLiteral("%1 requests as all rows started again").arg(started)));
    }

    // Pause All pressed while a knock at a busy site is under way (its answer comes a second after the request) or
    // right after its answer, then Start All within the delay the site named: the knock counts as the site's, so
    // neither the Pause All nor the Start All asks the site again sooner than that delay, the Start All asks it again
    // no later than the delay and one knock interval (1 s here) after, and the site's turns go on as before.
    void aKnockCutShortByPauseAllKeepsTheSiteTurn_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("retryAfter"); // seconds
        QTest::addColumn<int>("answerMs"); // after the knock's request came in
        QTest::addColumn<int>("pauseAtMs"); // after the knock's request came in
        QTest::addColumn<int>("startAfterMs"); // after Pause All
        for (const QByteArray &answer : { QByteArray("429"), QByteArray("503") }) {
            // Delays within what is left of a row's wait (4 s here) after the answer: a longer one would end the
            // rows at once.
            for (const int pauseAt : { 100, 500, 900, 1300 })
                QTest::newRow(answer + " paused at " + QByteArray::number(pauseAt) + " ms")
                    << answer << 2 << 1000 << pauseAt << 2500;
            QTest::newRow(answer + " answered at once, paused 0.8 s after, started 3 s later")
                << answer << 2 << 0 << 800 << 3000;
            QTest::newRow(answer + " answered at once, paused 0.8 s after, started within its delay")
                << answer << 2 << 0 << 800 << 1000;
        }
    }

    void aKnockCutShortByPauseAllKeepsTheSiteTurn()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, retryAfter);
        QFETCH(int, answerMs);
        QFETCH(int, pauseAtMs);
        QFETCH(int, startAfterMs);
        constexpr int kRows = 20;
        const qint64 askedMs = retryAfter * 1000;
        constexpr qint64 kKnockIntervalMs = 1000;
        TestHttpServer site;
        QVERIFY(site.isListening());
        TestHttpServer::Response failing = busyAnswer(answer, retryAfter);
        failing.delayMs = answerMs;
        const auto log = answerEveryRequest(site, failing);
        const QVector<LibraryItemPtr> items = downloadList(site, kRows);
        QCOMPARE(items.size(), kRows);
        const auto removeRows = qScopeGuard([this, &items] { removeAll(items); });
        // A knock in the site's turn, past the first ones: the site named its delay by then.
        qint64 knock = -1;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto knocks = log->knocks();
                for (const auto &each : knocks) {
                    if (each.first >= askedMs)
                        knock = each.first;
                }
                return knock >= 0;
            },
            kEnginePatienceMs));
        QTest::qWait(int(qMax<qint64>(0, knock + pauseAtMs - log->now())));
        for (const LibraryItemPtr &item : items)
            manager()->pauseDownload(item);
        Grabhiveutil::instance()->clearBatchParse();
        const int paused = log->count();
        QTest::qWait(startAfterMs);
        QVERIFY2(log->count() == paused, qPrintable(QStringLiteral("asked while paused: %1").arg(log->text())));
        const qint64 startedAt = log->now();
        for (const LibraryItemPtr &item : items)
            manager()->startDownload(item);
        // The site's next knock: not before the delay it named, and in its turn.
        QVERIFY2(QTest::qWaitFor([&] { return log->count() > paused; }, int(askedMs) + 5000),
                 qPrintable(QStringLiteral("not asked after Start All at %1: %2").arg(startedAt).arg(log->text())));
        const qint64 next = log->asked().at(paused).at;
        QVERIFY2(
            next >= knock + askedMs - 100,
            qPrintable(QStringLiteral("asked at %1 after a knock at %2: %3").arg(next).arg(knock).arg(log->text())));
        QVERIFY2(
            next <= startedAt + askedMs + kKnockIntervalMs + 500,
            qPrintable(
                QStringLiteral("asked at %1 after Start All at %2: %3").arg(next).arg(startedAt).arg(log->text())));
        // Every row was started, not one knocking for rows left paused.
        const auto stillPaused
            = std::count_if(items.cbegin(), items.cend(), [](const LibraryItemPtr &item) { return item->isPaused(); });
        QVERIFY2(stillPaused == 0, qPrintable(QStringLiteral("%1 rows still paused after Start All").arg(stillPaused)));
        // The turns go on: a knock at each delay and answer (at most 6 s) for the next 20 s.
        QTest::qWait(20000);
        const int after = log->countBetween(next, next + 20000);
        QVERIFY2(after >= 3, qPrintable(QStringLiteral("%1 requests in the 20 s after Start All: %2")
                                            .arg(after)
                                            .arg(log->text())));
    }

    // A site that takes the link check and never answers was in trouble from that request: a row's wait counts its
    // window from there, and a try still queued for the site's turn when the window closes ends without a request.
    // A row held in the site's line before its first request keeps its whole window.
    void aSilentSitesRowsEndWithinTheirWindow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one row") << 1;
        QTest::newRow("five rows") << 5;
    }

    void aSilentSitesRowsEndWithinTheirWindow()
    {
        QFETCH(int, rows);
        constexpr qint64 kWindowMs = 4000; // the harness' wait
        constexpr qint64 kLastTryLagMs = 2000; // a try the row sent at its window's end may still go out
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restoreStall = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        TestHttpServer site;
        QVERIFY(site.isListening());
        const auto log = answerEveryRequest(site, busyAnswer("silence", 0));
        const QVector<LibraryItemPtr> items = downloadList(site, rows);
        QCOMPARE(items.size(), rows);
        const auto removeRows = qScopeGuard([this, &items] { removeAll(items); });
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return std::all_of(items.cbegin(), items.cend(), [](const LibraryItemPtr &item) {
                             return item->progressState() == int(DataManage::ProgressFailed);
                         });
                     },
                     kEnginePatienceMs),
                 qPrintable(log->text()));
        for (int row = 0; row < rows; ++row) {
            const QByteArray path = "/song-" + QByteArray::number(row) + ".m4a";
            QVector<qint64> asked;
            for (const AskedTimes::Asked &each : log->asked()) {
                if (each.path == path)
                    asked << each.at;
            }
            QVERIFY2(!asked.isEmpty(), qPrintable(QStringLiteral("row %1 never asked: %2").arg(row).arg(log->text())));
            QVERIFY2(asked.last() - asked.first() <= kWindowMs + kLastTryLagMs,
                     qPrintable(QStringLiteral("row %1 asked %2 ms after its first request: %3")
                                    .arg(row)
                                    .arg(asked.last() - asked.first())
                                    .arg(log->text())));
            QCOMPARE(items.at(row)->httpCode(), 28);
        }
        // Retry after the wait is a new ask: it is asked, not ended with the failure the wait ended with.
        const auto askedFirstRow = [&log] {
            const QVector<AskedTimes::Asked> asked = log->asked();
            return std::count_if(asked.cbegin(), asked.cend(),
                                 [](const AskedTimes::Asked &each) { return each.path == "/song-0.m4a"; });
        };
        const auto before = askedFirstRow();
        manager()->startDownload(items.first());
        QVERIFY2(QTest::qWaitFor([&] { return askedFirstRow() > before; }, kEnginePatienceMs),
                 qPrintable(log->text()));
    }

    // Pause All and Start All on the rows of a busy site: the rows come back as new parses, the first row first,
    // but the site's turn goes on where it was: the rows it has not asked yet are asked before any it turned away.
    void aStartAllKeepsTheBusySiteTurn_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("knocks"); // before Pause All
        QTest::newRow("429, after 3 knocks") << QByteArray("429") << 3;
        QTest::newRow("429, after 6 knocks") << QByteArray("429") << 6;
        QTest::newRow("503, after 6 knocks") << QByteArray("503") << 6;
    }

    void aStartAllKeepsTheBusySiteTurn()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, knocks);
        constexpr int kRows = 20;
        constexpr int kNextKnocks = 3;
        TestHttpServer site;
        QVERIFY(site.isListening());
        const auto log = answerEveryRequest(site, busyAnswer(answer, 2));
        const QVector<LibraryItemPtr> items = downloadList(site, kRows);
        QCOMPARE(items.size(), kRows);
        const auto removeRows = qScopeGuard([this, &items] { removeAll(items); });
        QVERIFY2(QTest::qWaitFor([&] { return log->heads().size() >= knocks; }, kEnginePatienceMs),
                 qPrintable(log->text()));
        // Between two knocks: half a second after one, before the site's next turn.
        QTest::qWait(500);
        for (const LibraryItemPtr &item : items)
            manager()->pauseDownload(item);
        Grabhiveutil::instance()->clearBatchParse();
        const int paused = log->count();
        const QVector<QByteArray> askedBefore = log->heads();
        QTest::qWait(500);
        for (const LibraryItemPtr &item : items)
            manager()->startDownload(item);
        QVERIFY2(QTest::qWaitFor([&] { return log->heads(paused).size() >= kNextKnocks; }, 30000),
                 qPrintable(QStringLiteral("not asked in turn after Start All: %1").arg(log->text())));
        for (const QByteArray &path : log->heads(paused).mid(0, kNextKnocks)) {
            QVERIFY2(!askedBefore.contains(path),
                     qPrintable(QStringLiteral("%1 asked again after Start All before the rows not asked yet: %2")
                                    .arg(QString::fromLatin1(path))
                                    .arg(log->text())));
        }
    }

    // The first knock on a site is one request: the rows of a list of a site not heard from yet wait for the first
    // row's answer before they ask it, so a busy site is asked once before it is known busy, not once per worker.
    void theFirstKnockOnASiteIsOneRequest_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("retryAfter"); // seconds; 0: none
        QTest::addColumn<int>("answerMs"); // when the first request is answered at the soonest
        QTest::newRow("429") << QByteArray("429") << 0 << 500;
        QTest::newRow("429 after 2 s") << QByteArray("429") << 2 << 500;
        QTest::newRow("503") << QByteArray("503") << 0 << 500;
        QTest::newRow("silence") << QByteArray("silence") << 0 << 2000;
    }

    void theFirstKnockOnASiteIsOneRequest()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, retryAfter);
        QFETCH(int, answerMs);
        constexpr int kRows = 20;
        if (answer == "silence")
            qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restoreStall = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        TestHttpServer site;
        QVERIFY(site.isListening());
        TestHttpServer::Response failing = busyAnswer(answer, retryAfter);
        if (answer != "silence")
            failing.delayMs = answerMs;
        const auto log = answerEveryRequest(site, failing);
        const QVector<LibraryItemPtr> items = downloadList(site, kRows);
        QCOMPARE(items.size(), kRows);
        const auto removeRows = qScopeGuard([this, &items] { removeAll(items); });
        QVERIFY(QTest::qWaitFor([&] { return log->count() > 0; }, kEnginePatienceMs));
        QTest::qWait(answerMs);
        QSet<QByteArray> rows;
        for (const AskedTimes::Asked &each : log->asked()) {
            if (each.at < answerMs - 100)
                rows.insert(each.path);
        }
        QVERIFY2(rows.size() == 1, qPrintable(QStringLiteral("%1 rows asked before the first answer: %2")
                                                  .arg(rows.size())
                                                  .arg(log->text())));
    }

    // A busy site's turn goes round its waiting rows in the order they became due, a row not asked yet before one
    // asked already: each row of the list is asked once before any is asked twice, however long the list is (a
    // row's next try is due a second after its failure, before the last rows of a long list were even handed over).
    void aBusySiteTurnReachesEveryRowBeforeAnyTwice_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("rows");
        QTest::newRow("429, 20 rows") << QByteArray("429") << 20;
        QTest::newRow("503, 20 rows") << QByteArray("503") << 20;
        QTest::newRow("503, 40 rows") << QByteArray("503") << 40;
    }

    void aBusySiteTurnReachesEveryRowBeforeAnyTwice()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, rows);
        const int kRows = rows;
        TestHttpServer site;
        QVERIFY(site.isListening());
        const TestHttpServer::Response failing = TestHttpServer::Response::failing(answer);
        const auto log = answerEveryRequest(site, failing);
        const QVector<LibraryItemPtr> items = downloadList(site, kRows);
        QCOMPARE(items.size(), kRows);
        const auto removeRows = qScopeGuard([this, &items] { removeAll(items); });
        QSet<QByteArray> asked;
        QByteArray twice;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         asked.clear();
                         for (const AskedTimes::Asked &each : log->asked()) {
                             if (each.method != "HEAD")
                                 continue;
                             if (asked.contains(each.path)) {
                                 twice = each.path;
                                 return true;
                             }
                             asked.insert(each.path);
                         }
                         return asked.size() == kRows;
                     },
                     kEnginePatienceMs),
                 qPrintable(log->text()));
        QVERIFY2(asked.size() == kRows,
                 qPrintable(QStringLiteral("%1 asked again after %2 rows: %3")
                                .arg(QString::fromLatin1(twice))
                                .arg(asked.size())
                                .arg(log->text())));
    }

    void failedParsesFailTheirItems()
    {
        m_harness.server().clearLog();
        const auto waiting = [this](const QString &title, int parseId) {
            const LibraryItemPtr item = m_harness.insertItem(title, LibraryItem::KindMusic, "m4a", QString());
            item->setProgressState(DataManage::ProgressQueued | DataManage::ProgressParsing);
            item->setReparseId(parseId);
            manager()->registerParseRequest(parseId, item);
            return item;
        };
        const auto failure = [](const LibraryItemPtr &item, const QString &error,
                                const QString &source = QStringLiteral("https://site.example/page")) {
            const QJsonObject code { { "error", error },
                                     { "redirect_url", "https://login.example/in" },
                                     { "source_url", source } };
            return QString::fromUtf8(QJsonDocument(QJsonObject { { "param", QString::number(item->fileId) },
                                                                  { "ext", "" },
                                                                  { "downloadInfo", QJsonObject { { "code", code } } } })
                                         .toJson());
        };
        const LibraryItemPtr refused = waiting("Refused", 900001);
        m_replies->onRequestFromRemoteWwebServer(900001, 403, "whatever");
        QCOMPARE(refused->progressState(), int(DataManage::ProgressFailed));
        QCOMPARE(refused->httpCode(), 403);
        QVERIFY(!manager()->findByEngineId(900001));

        QSignalSpy restarts(m_replies.get(), &RemoteServerReplies::sStartPendingTasks);
        const LibraryItemPtr signIn = waiting("Sign in", 900002);
        m_replies->onRequestFromRemoteWwebServer(900002, 200, failure(signIn, "10003", "https://site.example/page"));
        QCOMPARE(signIn->progressState(), int(DataManage::ProgressFailed));
        QCOMPARE(signIn->httpCode(), 10003);
        QCOMPARE(signIn->signInUrl, QStringLiteral("https://login.example/in"));
        QCOMPARE(restarts.count(), 0);

        // The browser already holds the site's sign-in: the waiting rows may start again.
        setBrowserCookies(QStringLiteral(".youtube.com"), QStringLiteral("PREF=1; SID=abc"));
        const LibraryItemPtr signedIn = waiting("Signed in", 900005);
        m_replies->onRequestFromRemoteWwebServer(900005, 200,
                                                 failure(signedIn, "100032", "https://www.youtube.com/watch?v=1"));
        QCOMPARE(signedIn->httpCode(), 100032);
        QCOMPARE(restarts.count(), 1);

        const LibraryItemPtr broken = waiting("Broken", 900003);
        m_replies->onRequestFromRemoteWwebServer(900003, 200, failure(broken, "404"));
        QCOMPARE(broken->httpCode(), 404);
        QVERIFY(broken->signInUrl.isEmpty());

        // A busy server's status passes: the row waits to be parsed again instead of failing.
        const LibraryItemPtr busy = waiting("Busy", 900006);
        m_replies->onRequestFromRemoteWwebServer(900006, 503, QString());
        QCOMPARE(busy->progressState(), int(DataManage::ProgressQueued | DataManage::ProgressWaitingServer));
        // As a result code it is the engine's verdict (the site named a delay past the row's wait): the row fails.
        const LibraryItemPtr named = waiting("Named", 900007);
        m_replies->onRequestFromRemoteWwebServer(900007, 200, failure(named, "503"));
        QCOMPARE(named->progressState(), int(DataManage::ProgressFailed));
        QCOMPARE(named->httpCode(), 503);

        const LibraryItemPtr garbled = waiting("Garbled", 900004);
        m_replies->onRequestFromRemoteWwebServer(900004, 200, "not json");
        QCOMPARE(garbled->progressState(), int(DataManage::ProgressQueued | DataManage::ProgressParsing));
        QCOMPARE(garbled->reparseId(), -1);

        // Nothing was made, so nothing is counted.
        TRY_COMPARE_AND_HOLD(m_harness.server().hitCount(recordPath().toUtf8()), 0, 500);
        for (const LibraryItemPtr &item : { refused, signIn, signedIn, broken, garbled, busy, named })
            manager()->removeItem(item);
    }

    void recordBodies()
    {
        const QByteArray single = DownloadRecords::singleBody("128k");
        QVERIFY(single.startsWith("product=" + AppUrl::instance()->argProductName().toUtf8() + "&quality=128k&system="));
        QVERIFY(!single.contains(' '));
        // The system's name as one line of its own, in both record forms.
        const QString system = systemNameField();
        QVERIFY(!system.isEmpty() && !system.contains(QLatin1Char('\n')));
        QVERIFY(single.contains("&system=" + QUrl::toPercentEncoding(system) + "&application="));
        const QJsonObject batch = QJsonDocument::fromJson(DownloadRecords::batchBody({ "320k" })).object();
        QCOMPARE(batch.value("records").toArray().first().toObject().value("system").toString(),
                 QString::fromLatin1(QUrl::toPercentEncoding(system)));
        QCOMPARE(DownloadRecords::batchQualityText({ { "checkedType", "image" }, { "checkedQuality", "x" } }),
                 QStringLiteral("x"));
        QVERIFY(DownloadRecords::batchBody({ "320k", "320k", "192k" })
                    .startsWith("{\"records\":[{\"application\":"));
    }
};

QTEST_MAIN(TestBatchDownloads)
#include "tst_batchdownloads.moc"
