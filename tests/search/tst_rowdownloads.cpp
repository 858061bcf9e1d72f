// What a list result row downloads: the one-click download, the format list the real engine parses from loopback
// pages, the chosen quality with its subtitle and track, the disk-full question, preview and the site sign-in
// retry. Offscreen, with the real settings, database, download manager, engine, cookie manager and the main
// area's handler of the engine's parse answers; reply fixtures only where a loopback page cannot stand in (several
// named audio tracks and a YouTube source).

#include "search/listitemprivatedata.h"
#include "search/searchdownloadrequest.h"
#include "search/searchlistitemwd.h"
#include "search/searchpages.h"

#include "app/linkextraction.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiesmanage.h"
#include "browser/webparsewd.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/proxyfailure.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "downloads/downloadingoperatewd.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "platform/systeminfo.h"
#include "shell/remoteserverreplies.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/icondropdown.h"
#include "widgets/searchlistitemqualitywd.h"

#include "bridgescriptlog.h"
#include "browsercookies.h"
#include "resultsfixture.h"
#include "searchharness.h"
#include "programstyle.h"
#include "patience.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QByteArray html(const QByteArray &title, const QByteArray &body)
{
    return "<html><head><title>" + title + "</title></head><body>\n" + body + "</body></html>\n";
}

QByteArray track(const char *code, const char *label)
{
    return QByteArray("<track kind=\"subtitles\" src=\"/") + code + ".vtt\" srclang=\"" + code + "\" label=\"" + label
        + "\">\n";
}

// Whatever the machine's disk holds, the volume is roomy unless a test fills it.
VolumeSpace roomyVolume(const QString &)
{
    return VolumeSpace { true, 1000, 900 };
}

VolumeSpace fullVolume(const QString &)
{
    return VolumeSpace { true, 1000, 10 };
}

const QByteArray kPlainVideo = "<source src=\"/v.mp4\" type='video/mp4; codecs=\"avc1.64001f, mp4a.40.2\"' res=\"720\">\n";

// Runs `act` on the first visible top-level T once the nested loop that shows it is running.
template<typename T> void whenShown(const std::function<void(T *)> &act)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(found);
                return;
            }
        }
    });
    poll->start();
}

int visibleCount(const char *className)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->inherits(className) && widget->isVisible() ? 1 : 0;
    return count;
}

// The quality rows as the panel lays them out, column by column.
QStringList qualityTexts(SearchListItemWd *row)
{
    QStringList texts;
    QLayout *columns = child<QWidget>(row, "qualityWd")->layout();
    for (int c = 0; c < columns->count(); ++c) {
        QWidget *column = columns->itemAt(c)->widget();
        if (auto *scroll = qobject_cast<QScrollArea *>(column))
            column = scroll->widget();
        for (int i = 0; column && i < column->layout()->count(); ++i) {
            if (auto *quality = qobject_cast<SearchListItemQualityWd *>(column->layout()->itemAt(i)->widget()))
                texts << quality->qualityText() + QLatin1Char('/') + quality->ext();
        }
    }
    return texts;
}

SearchListItemQualityWd *quality(SearchListItemWd *row, const QString &text)
{
    for (SearchListItemQualityWd *found : row->findChildren<SearchListItemQualityWd *>()) {
        if (found->qualityText() == text)
            return found;
    }
    return nullptr;
}

QJsonObject audio(const QString &ext, const QString &note, const QString &track, const QString &url)
{
    return QJsonObject { { "ext", ext }, { "fileSize", "3 MB" }, { "formatNote", note },
                         { "url", url }, { "hd", true },       { "format_note", track } };
}

// A YouTube reply with named audio tracks: the one case no loopback page can stand in for.
QString youtubeTracksReply()
{
    const QJsonArray audios { audio("m4a", "128k", "English (United States) original", "https://a/en"),
                              audio("M4A", "128k", "Deutsch", "https://a/de"), audio("webm", "160k", "", "https://a/webm") };
    const QJsonObject reply { { "code", QJsonObject { { "error", "0000" }, { "source_url", "https://www.youtube.com/watch?v=t" } } },
                              { "data", QJsonObject { { "audios", audios }, { "videos", QJsonArray {} } } } };
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

} // namespace

class TestRowDownloads : public QObject
{
    Q_OBJECT

private:
    struct Rows
    {
        std::unique_ptr<QListWidget> list;
        QList<std::shared_ptr<ListItemPrivateData>> data;
    };

    SearchListItemWd *addRow(Rows &made, const QString &url, int kind = 2, int siteType = 1,
                             std::shared_ptr<ListItemPrivateData> data = nullptr)
    {
        if (!made.list) {
            made.list = std::make_unique<QListWidget>();
            made.list->resize(900, 700);
        }
        ++m_uuid;
        QJsonObject result = resultsfixture::result(m_uuid, QStringLiteral("Result %1").arg(m_uuid), url, "3:5");
        result["bit"] = kind;
        if (!data)
            data = std::make_shared<ListItemPrivateData>(result);
        auto *item = new QListWidgetItem(made.list.get());
        auto *row = new SearchListItemWd(siteType, item, data.get(), made.list.get());
        row->setUuid(m_uuid);
        row->setGroup(m_group);
        row->setTitle(data->title());
        row->setUrl(data->url());
        row->setDuration(data->duration(), false);
        row->setKind(data->kind());
        row->setPlayerUrl(QStringLiteral("{\"src\": \"%1\"}").arg(url));
        row->setRowNumber(m_uuid);
        made.list->setItemWidget(item, row);
        made.data << data;
        return row;
    }

    // The engine's reply to a parse of the page, asked once per page.
    QString engineReply(const QString &path)
    {
        if (m_replies.contains(path))
            return m_replies.value(path);
        QSignalSpy replies(Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl);
        const int id = Grabhiveutil::instance()->parseUtubedlUrl(m_harness.url(path), 0, 0);
        const bool arrived = QTest::qWaitFor(
            [&] {
                return std::any_of(replies.cbegin(), replies.cend(),
                                   [id](const QList<QVariant> &reply) { return reply.first().toInt() == id; });
            },
            kPatienceMs);
        for (const QList<QVariant> &reply : qAsConst(replies)) {
            if (arrived && reply.first().toInt() == id)
                m_replies.insert(path, reply.at(2).toString());
        }
        return m_replies.value(path);
    }

    // The engine's answer to a row's format request: its formats, or Retry.
    static bool awaitFormats(SearchListItemWd *row)
    {
        return QTest::qWaitFor([row] { return row->isFormatsShown() || row->isRetryShown(); }, kPatienceMs);
    }

    // The row's format list opened through its more-formats button, from the engine.
    bool openFormats(SearchListItemWd *row)
    {
        child<QPushButton>(row, "searchItemDownloadBtn")->click();
        return awaitFormats(row);
    }

    bool makeMedia()
    {
        const QString video = m_media.filePath("v.mp4");
        const QString sound = m_media.filePath("a.m4a");
        const QStringList clip { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-f",
                                 "lavfi", "-i", "sine=f=440", "-t", "1", "-c:v", "libx264", "-c:a", "aac",
                                 "-shortest", video };
        const QStringList tone { "-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=440", "-t", "1", "-c:a", "aac",
                                 "-b:a", "128k", sound };
        const QStringList song { "-v", "error", "-y",   "-f",         "lavfi", "-i",   "sine=f=330",
                                 "-t", "1",     "-c:a", "libmp3lame", "-b:a",  "192k", m_media.filePath("s.mp3") };
        for (const QStringList &arguments : { clip, tone, song }) {
            if (QProcess::execute("ffmpeg", arguments) != 0)
                return false;
        }
        for (const auto &[path, name, type] :
             { std::tuple { "/v.mp4", "v.mp4", "video/mp4" }, std::tuple { "/v1080.mp4", "v.mp4", "video/mp4" },
               std::tuple { "/a.m4a", "a.m4a", "audio/mp4" }, std::tuple { "/s.mp3", "s.mp3", "audio/mpeg" } }) {
            QFile file(m_media.filePath(QLatin1String(name)));
            if (!file.open(QIODevice::ReadOnly))
                return false;
            m_harness.server().route(path, TestHttpServer::Response::text(file.readAll()).withHeader("Content-Type", type));
        }
        return true;
    }

    void routePage(const QByteArray &path, const QByteArray &page)
    {
        m_harness.server().route(path, TestHttpServer::Response::text(page).withHeader("Content-Type", "text/html"));
    }

    SearchHarness m_harness;
    SearchItemGroupPtr m_group;
    std::unique_ptr<SearchPages> m_pages;
    std::unique_ptr<RemoteServerReplies> m_parseAnswers;
    QTemporaryDir m_media;
    QHash<QString, QString> m_replies;
    int m_uuid = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        QVERIFY(ProgramStyle::apply());
        QVERIFY(makeMedia());
        CefBridge::createInstance();
        m_pages = std::make_unique<SearchPages>();
        m_group = m_pages->group();
        // The main area's handler: a queued item's parse answer fills it in and starts it.
        m_parseAnswers = std::make_unique<RemoteServerReplies>();
        for (const char *code : { "en", "es", "fr", "it" })
            m_harness.server().route(QByteArray("/") + code + ".vtt",
                                     TestHttpServer::Response::text("WEBVTT\n\n00:00.000 --> 00:00.900\nhi\n"));
        routePage("/one.html",
                  html("One clip",
                       "<video>\n<source src=\"/v1080.mp4\" type='video/mp4; codecs=\"avc1.640028\"' res=\"1080\">\n"
                           + kPlainVideo
                           + "<source src=\"/a.m4a\" type='audio/mp4; codecs=\"mp4a.40.2\"' label=\"128kbps\">\n"
                           + track("en", "English") + "</video>\n"));
        routePage("/subs.html",
                  html("Subtitled", "<video>\n" + kPlainVideo + track("es", "Spanish") + track("en", "English")
                                        + track("fr", "French") + "</video>\n"));
        routePage("/subs-no-english.html",
                  html("Subtitled", "<video>\n" + kPlainVideo + track("es", "Spanish") + track("it", "Italian")
                                        + "</video>\n"));
        routePage("/plain.html", html("Plain", "<video src=\"/v.mp4\"></video>"));
        const QByteArray members = html("Members", "<video src=\"/v.mp4\"></video>");
        m_harness.server().route("/members.html", [members](const TestHttpServer::Request &request) {
            const bool signedIn = request.header("cookie").contains("sid=abc");
            return signedIn ? TestHttpServer::Response::text(members).withHeader("Content-Type", "text/html")
                            : TestHttpServer::Response::text("sign in first", 401);
        });
        Config::instance()->setDownloadSubtitles(false);
        setVolumeSpaceSource(roomyVolume);
    }

    void cleanupTestCase()
    {
        setVolumeSpaceSource({});
        Grabhiveutil::instance()->terminationAll();
    }

    void normalizeDuration_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("three one-digit parts") << "1:2:3" << "01:02:03";
        QTest::newRow("two-digit parts stay") << "12:05" << "12:05";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("empty parts stay") << "3::4" << "03::04";
    }

    void normalizeDuration()
    {
        QFETCH(QString, duration);
        QFETCH(QString, normalized);
        QCOMPARE(SearchDownloadRequest::normalizeDuration(duration), normalized);
    }

    void oneClickItem_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("trackName");
        QTest::newRow("mp3 320") << "mp3" << 320 << "Original Audio" << "music" << "mp3" << "";
        QTest::newRow("mp4 1080 with a German track") << "mp4" << 1080 << "de" << "video" << "mp4" << "German";
    }

    void oneClickItem()
    {
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(QString, track);
        QFETCH(QString, type);
        QFETCH(QString, ext);
        QFETCH(QString, trackName);
        Config *config = Config::instance();
        config->setDownloadFormat(format);
        config->setDownloadQuality(quality);
        config->setAudioTrackLanguage(track);
        Rows made;
        SearchListItemWd *row = addRow(made, "https://www.youtube.com/watch?v=one");
        row->setDuration("1:2:3", false);
        const int kind = config->downloadFormat() == "mp4" ? 2 : 1;
        const QJsonObject item = row->quickDownloadItem(kind, config->downloadQuality());
        QCOMPARE(item.value("checkedType").toString(), type);
        QCOMPARE(item.value("checkedExt").toString(), ext);
        QCOMPARE(item.value("checkedQuality").toString(), QString::number(quality));
        QCOMPARE(item.value("duration").toString(), QString("01:02:03"));
        QCOMPARE(item.value("checkedDuration").toString(), QString("1:2:3"));
        QCOMPARE(item.value("checkedFavicon").toString(), QString("https://www.youtube.com/favicon.ico"));
        QCOMPARE(item.value("searchType").toString(), QString("Videos"));
        QCOMPARE(item.contains("audioTrackLanguage"), !trackName.isEmpty());
        QCOMPARE(item.value("audioTrackLanguage").toString(), trackName);
        QVERIFY(!item.contains("subtitleLanguage"));
        config->setAudioTrackLanguage("Original Audio");
    }

    void oneClickOnPicturesFailsToAdd()
    {
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url("/plain.html"), 4);
        QSignalSpy queued(DataManage::instance(), &DataManage::sShowBallAnimation);
        QString shown;
        whenShown<AutoCloseFailedBox>([&shown](AutoCloseFailedBox *toast) {
            for (QLabel *label : toast->findChildren<QLabel *>())
                shown += label->text();
            toast->close();
        });
        child<QPushButton>(row, "searchItemQuickDownloadBtn")->click();
        QVERIFY2(shown.contains("Failed to add."), qPrintable(shown));
        QCOMPARE(queued.count(), 0);
    }

    // One click on a loopback result: queued once however fast the second press, filed in the download folder. The
    // row follows it: its one-click button counts the progress, then says the file is in the library. The tip about
    // one-click downloads is not shown any more to a user who used the button.
    void oneClickDownloadsLoopbackResult()
    {
        Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
        Config::instance()->setDownloadFormat("mp4");
        Config::instance()->setDownloadQuality(720);
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url("/plain.html"));
        QSignalSpy queued(DataManage::instance(), &DataManage::sShowBallAnimation);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        auto *button = child<QPushButton>(row, "searchItemQuickDownloadBtn");
        auto *label = child<QLabel>(row, "mp3BtnText");
        QStringList states;
        connect(DataManage::instance(), &DataManage::sUpdateLibraryItem, row,
                [&states, label] { states << label->text(); });
        button->click();
        button->click();
        QCOMPARE(queued.count(), 1);
        QVERIFY(!Config::instance()->firstTimeShowSearchHowToDownloadTooltip());
        QCOMPARE(label->text(), QString("0%"));
        QVERIFY(QTest::qWaitFor([&] { return archived.count() > 0; }, kPatienceMs));
        QVERIFY2(std::any_of(states.cbegin(), states.cend(), [](const QString &s) { return s.endsWith('%'); }),
                 qPrintable(states.join(',')));
        QTRY_COMPARE(label->text(), QString("In library"));
        // The words keep the button's inner room to its right border.
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(button->width() - textEnd >= 10, qPrintable(QString::number(button->width() - textEnd)));
        QVERIFY(made.data.first()->isDownloaded());
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QVERIFY(item->sourceUrl.startsWith(m_harness.url("/plain.html")));
        QCOMPARE(item->format, QString("mp4"));
        QVERIFY(item->filePath.startsWith(StoragePath::instance()->currentLocation(false)));
        QVERIFY(QFileInfo(item->filePath).size() > 0);
        TRY_COMPARE_AND_HOLD(archived.count(), 1, 300);
    }

    // One click on an archive item of several tracks downloads every track, each filed under its own title with the
    // tags of the item's metadata; the row says "In library" only once all of them are; its more-formats button
    // opens the list, as its mark does, and the list's bulk download then skips every track the library holds.
    void oneClickOnAnItemOfSeveralTracks()
    {
        TestHttpServer &server = m_harness.server();
        QJsonArray files;
        QStringList tracks;
        for (int n = 1; n <= 5; ++n) {
            const QString name = QString("five_t%1.mp3").arg(n);
            const QString path = m_media.filePath(name);
            QCOMPARE(QProcess::execute("ffmpeg",
                                       { "-v", "error", "-y", "-f", "lavfi", "-i",
                                         QString("sine=f=%1:duration=1").arg(300 + 50 * n), "-c:a", "libmp3lame",
                                         "-b:a", "128k", path }),
                     0);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            TestHttpServer::Response served = TestHttpServer::Response::text(file.readAll());
            served.acceptRanges = true;
            server.route(("/download/brookfive/" + name).toUtf8(), served.withHeader("Content-Type", "audio/mpeg"));
            files.append(QJsonObject { { "name", name },
                                       { "source", "original" },
                                       { "format", "VBR MP3" },
                                       { "title", QString("Song %1 of five").arg(n) },
                                       { "creator", "Brook Five" },
                                       { "track", QString("%1/5").arg(n) },
                                       { "length", "1.00" } });
            tracks << "https://archive.org/details/brookfive/" + name;
        }
        const QJsonObject metadata { { "metadata", QJsonObject { { "title", "Brook five" } } }, { "files", files } };
        server.route("/metadata/brookfive", TestHttpServer::Response::json(QJsonDocument(metadata).toJson()));
        qputenv("GRABHIVE_TEST_API_BASE", server.baseUrl().toUtf8());
        Config::instance()->setDownloadFormat("mp3");
        Config::instance()->setDownloadQuality(128);
        Rows made;
        SearchListItemWd *row = addRow(made, "https://archive.org/details/brookfive", 1, 3);
        row->setTrackCount(5);
        auto *label = child<QLabel>(row, "mp3BtnText");
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        child<QPushButton>(row, "searchItemQuickDownloadBtn")->click();
        QStringList shownWhenFiled;
        connect(DataManage::instance(), &DataManage::sArchivesLibraryItem, row,
                [&shownWhenFiled, label] { shownWhenFiled << label->text(); });
        QVERIFY(QTest::qWaitFor([&] { return archived.count() >= 5; }, kPatienceMs));
        QTest::qWait(300);
        qunsetenv("GRABHIVE_TEST_API_BASE");
        QCOMPARE(archived.count(), 5);
        QCOMPARE(shownWhenFiled.size(), 5);
        QVERIFY2(!shownWhenFiled.mid(0, 4).contains("In library"), qPrintable(shownWhenFiled.join(',')));
        QCOMPARE(shownWhenFiled.last(), QString("In library"));
        QStringList names;
        for (const QList<QVariant> &call : qAsConst(archived)) {
            const LibraryItemPtr item = call.first().value<LibraryItemPtr>();
            // As the library page files it.
            DataManage::instance()->addDownloadedItem(item);
            const int n = tracks.indexOf(stripDownloadParams(item->sourceUrl)) + 1;
            QVERIFY2(n > 0, qPrintable(item->sourceUrl));
            names << QFileInfo(item->filePath).fileName();
            QProcess probe;
            probe.start("ffprobe",
                        { "-v", "error", "-print_format", "json", "-show_entries", "format_tags=title,artist,track",
                          item->filePath });
            QVERIFY(probe.waitForFinished(30000));
            const QJsonObject tags = QJsonDocument::fromJson(probe.readAllStandardOutput())
                                         .object()
                                         .value("format")
                                         .toObject()
                                         .value("tags")
                                         .toObject();
            QCOMPARE(tags.value("title").toString(), QString("Song %1 of five").arg(n));
            QCOMPARE(tags.value("artist").toString(), QString("Brook Five"));
            QCOMPARE(tags.value("track").toString(), QString::number(n));
        }
        names.sort();
        QCOMPARE(names,
                 (QStringList { "Song 1 of five.mp3", "Song 2 of five.mp3", "Song 3 of five.mp3", "Song 4 of five.mp3",
                                "Song 5 of five.mp3" }));
        for (const QString &track : qAsConst(tracks))
            QVERIFY2(DataManage::instance()->isDownloaded(track, "mp3"), qPrintable(track));
        // A later search builds the rows anew, as its result window does: they ask the library, the item's row for
        // each of its tracks; with one track gone the item is no longer all there.
        SearchListItemWd *later = addRow(made, "https://archive.org/details/brookfive", 1, 3);
        later->setTrackCount(5);
        SearchListItemWd *oneTrack = addRow(made, tracks.first(), 1, 3);
        for (SearchListItemWd *built : { later, oneTrack }) {
            built->onUpdateRepeatDownTag("mp3");
            QCOMPARE(child<QLabel>(built, "mp3BtnText")->text(), QString("In library"));
        }
        QVERIFY(made.data.at(made.data.size() - 2)->isDownloaded());
        const LibraryItemPtr last = archived.last().first().value<LibraryItemPtr>();
        DataManage::instance()->removeDownloadedItem(last);
        later->onUpdateRepeatDownTag("mp3");
        QCOMPARE(child<QLabel>(later, "mp3BtnText")->text(), QString("MP3"));
        QVERIFY(!made.data.at(made.data.size() - 2)->isDownloaded());
        DataManage::instance()->addDownloadedItem(last);

        QSignalSpy opened(Pages::instance(), &Pages::sSearchPlaylistUrl);
        child<QPushButton>(row, "searchItemDownloadBtn")->click();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toString(), QString("https://archive.org/details/brookfive"));
        QVERIFY(!row->isLoadingShown());
    }

    // A parse failure that has words of its own is told alike on every road that shows one: a search result's
    // formats, Browse's panel and the queue row (which offers its Retry beside them).
    void aParseFailureIsToldAlikeOnEveryRoad_data()
    {
        QTest::addColumn<int>("httpcode");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("a page slower than the engine waits")
            << 200 << R"({"code": {"error": "3013"}})" << 3013 << "The site answers too slowly.";
        QTest::newRow("a site that did not answer in time")
            << 28 << QString() << 28 << "The site did not answer in time.";
        QTest::newRow("a site that stayed busy") << 429 << QString() << 429 << "The site is busy.";
        QTest::newRow("a site whose service stayed away") << 503 << QString() << 503 << "The site is busy.";
        QTest::newRow("a proxy that cannot be reached")
            << 1007 << QString() << 1007 << "Proxy 127.0.0.1:18665 cannot be reached (7)";
    }

    void aParseFailureIsToldAlikeOnEveryRoad()
    {
        QFETCH(int, httpcode);
        QFETCH(QString, reply);
        QFETCH(int, code);
        QFETCH(QString, words);
        ProxyFailure::instance()->setProxy(QStringLiteral("http://user:secret@127.0.0.1:18665"));
        const auto restore = qScopeGuard([] {
            ProxyFailure::instance()->setProxy(QString());
            WebParseWd::setParseSender(WebParseWd::ParseSender());
        });
        // The engine's own parse of the page never ends; the failure is the one answered here. The silent site is
        // one of its own, gone with the test: its parse holds back no later test's pages.
        TestHttpServer silentSite;
        TestHttpServer::Response silent;
        silent.stall = true;
        silentSite.route("/unanswered.html", silent);
        const QString unanswered = silentSite.url("/unanswered.html").toString();
        Rows made;
        SearchListItemWd *row = addRow(made, unanswered);
        child<QPushButton>(row, "searchItemDownloadBtn")->click();
        QVERIFY(row->isLoadingShown());
        emit Grabhiveutil::instance()->sParseUtubedlUrl(row->parseCallbackId(), httpcode, reply, 0, 0);
        QVERIFY(row->isRetryShown());
        QCOMPARE(child<QLabel>(row, "label_7")->text(), words);

        WebParseWd::setParseSender([](const QString &) { return 4242; });
        WebParseWd panel;
        panel.parseUrl(unanswered);
        emit Grabhiveutil::instance()->sParseUtubedlUrl(panel.awaitedParseId(), httpcode, reply, 0, 0);
        QCOMPARE(child<QLabel>(&panel, "label_8")->text(), QString("Parsing failed"));
        QCOMPARE(child<QLabel>(&panel, "label_7")->text(), words);

        const LibraryItemPtr item(new LibraryItem);
        item->setHttpCode(code);
        QWidget page;
        DownloadingOperateWd queued(1, DataManage::ProgressFailed, nullptr, item, &page);
        queued.setErrorCode(code);
        queued.setStatus(item->resultText(), true);
        QLabel *status = child<QLabel>(&queued, "downloadingStatus");
        QCOMPARE(status->text().remove(QRegularExpression("<[^>]*>")).replace("&gt;", ">"), words + " Retry >");
    }

    // One-click downloads of a page that never answers: each is listed while its page is still silent, parsing,
    // also while an earlier one waits for the same silence.
    void oneClickOfASilentPageIsListedAtOnce()
    {
        // A silent site of its own, gone with the test: its parses hold back no later test's pages.
        TestHttpServer silentSite;
        TestHttpServer::Response silent;
        silent.stall = true;
        silentSite.route("/silent.html", silent);
        Rows made;
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QVector<LibraryItemPtr> listed;
        for (const char *link : { "/silent.html", "/silent.html?two" }) {
            SearchListItemWd *row = addRow(made, silentSite.url(link).toString(), 1, 3);
            const int before = inserted.count();
            child<QPushButton>(row, "searchItemQuickDownloadBtn")->click();
            QTRY_COMPARE(inserted.count(), before + 1);
            listed.append(inserted.last().first().value<LibraryItemPtr>());
            QCOMPARE(listed.last()->progressState(), int(DataManage::ProgressQueued | DataManage::ProgressParsing));
        }
        for (const LibraryItemPtr &item : qAsConst(listed))
            DataManage::instance()->stopTask(item);
    }

    // The engine parses the page: loading, then the formats, the default check and the panel's height.
    void formatListFromEngine()
    {
        Config::instance()->setSearchSubtitleLanguage(QString());
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url("/one.html"));
        child<QPushButton>(row, "searchItemDownloadBtn")->click();
        QVERIFY(row->isLoadingShown());
        QCOMPARE(row->height(), 114 + SearchListItemWd::kLoadingHeight);
        QCOMPARE(child<QLabel>(row, "downloadBtnTitle")->text(), QString("Cancel"));
        QVERIFY(awaitFormats(row));
        QVERIFY(row->isFormatsShown());
        QCOMPARE(qualityTexts(row), QStringList({ "128k/m4a", "1080p/mp4", "720p/mp4" }));
        QVERIFY(quality(row, "128k")->button()->isChecked());
        auto *subtitles = child<IconDropdown>(row, "subtitlesCombo");
        QCOMPARE(subtitles->count(), 2);
        QCOMPARE(subtitles->currentIndex(), 0);
        QVERIFY(child<QWidget>(row, "audioTrackWd")->isHidden());
        QVERIFY(!child<QWidget>(row, "subtitleConWd")->isHidden());
        QCOMPARE(row->formatsPanelHeight(), 90 + 22 + child<QWidget>(row, "qualityWd")->height());
        QCOMPARE(row->height(), 114 + row->formatsPanelHeight());
        QCOMPARE(row->kind(), 2);

        // Closing and opening again asks the engine nothing.
        const int hits = m_harness.server().hitCount("/one.html");
        child<QPushButton>(row, "searchItemDownloadBtn")->click();
        QVERIFY(!row->isFormatsShown());
        QCOMPARE(child<QLabel>(row, "downloadBtnTitle")->text(), QString("Download"));
        child<QPushButton>(row, "searchItemDownloadBtn")->click();
        QVERIFY(row->isFormatsShown());

        // A row built again for the result opens from the stored reply at once.
        SearchListItemWd *again = addRow(made, m_harness.url("/one.html"), 2, 1, made.data.first());
        child<QPushButton>(again, "searchItemDownloadBtn")->click();
        QVERIFY(again->isFormatsShown());
        QVERIFY(!row->isFormatsShown());
        QCOMPARE(qualityTexts(again), qualityTexts(row));
        TRY_COMPARE_AND_HOLD(m_harness.server().hitCount("/one.html"), hits, 200);

        made.list->show();
        made.list->resize(900, 820);
        QVERIFY(QTest::qWaitForWindowExposed(made.list.get()));
        made.list->scrollToItem(made.list->item(1));
        QTest::qWait(100);
        QVERIFY(resultsfixture::saveGrab(made.list.get(), "search-row-formats.png"));
    }

    // A sound whose rate no one tells is offered at the quality the one-click button names for it.
    void formatsOfferWhatTheQuickButtonNames()
    {
        Config::instance()->setDownloadFormat(QStringLiteral("mp3"));
        Config::instance()->setDownloadQuality(320);
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url("/s.mp3"), 1);
        QVERIFY(child<QPushButton>(row, "searchItemQuickDownloadBtn")->toolTip().contains(QStringLiteral("MP3 320k")));
        QVERIFY(openFormats(row));
        QVERIFY(row->isFormatsShown());
        QCOMPARE(qualityTexts(row), QStringList({ "320k/mp3" }));
        QVERIFY(quality(row, "320k")->button()->isChecked());
    }

    void subtitlePick_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("picked");
        QTest::newRow("saved in other case") << "/subs.html" << "FR" << "fr";
        QTest::newRow("else English") << "/subs.html" << "de" << "en";
        QTest::newRow("else the first") << "/subs-no-english.html" << "de" << "es";
        QTest::newRow("nothing saved") << "/subs.html" << "" << "None";
        QTest::newRow("none saved") << "/subs.html" << "None" << "None";
    }

    void subtitlePick()
    {
        QFETCH(QString, page);
        QFETCH(QString, saved);
        QFETCH(QString, picked);
        const QString reply = engineReply(page);
        QVERIFY(!reply.isEmpty());
        Config::instance()->setSearchSubtitleLanguage(saved);
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url(page));
        row->applyParsedReply(reply);
        QVERIFY(row->isFormatsShown());
        auto *subtitles = child<IconDropdown>(row, "subtitlesCombo");
        QCOMPARE(subtitles->currentData().toString(), picked);
    }

    void youtubeTracksAndWav()
    {
        Config::instance()->setSearchAudioTrackLanguage(QString());
        Rows made;
        SearchListItemWd *row = addRow(made, "https://www.youtube.com/watch?v=t");
        row->applyParsedReply(youtubeTracksReply());
        QCOMPARE(qualityTexts(row), QStringList({ "128k/m4a", "128k/M4A", "160k/webm", "1411k/m4a" }));
        QVERIFY(quality(row, "128k")->button()->isChecked());
        auto *tracks = child<IconDropdown>(row, "audioTrackCombo");
        QCOMPARE(tracks->count(), 2);
        QCOMPARE(tracks->currentText(), QString("English (United States) original"));
        QVERIFY(!child<QWidget>(row, "audioTrackWd")->isHidden());
        QCOMPARE(child<QLabel>(quality(row, "1411k"), "sizeLabel")->text(), QString("12.00 MB"));

        // Another track: its own link, still the audio quality.
        tracks->setCurrentIndex(1);
        QJsonObject info = row->chosenQualityRequest().value("downloadInfo").toObject();
        QCOMPARE(info.value("bit").toInt(), 1);
        QCOMPARE(info.value("audio").toObject().value("link").toString(), QString("https://a/de"));
        QCOMPARE(info.value("audio").toObject().value("quality").toInt(), 128);
        quality(row, "1411k")->button()->click();
        const QJsonObject wav = row->chosenQualityRequest();
        QCOMPARE(wav.value("downloadInfo").toObject().value("audio").toObject().value("quality").toInt(), 1411);
        QCOMPARE(wav.value("ext").toString(), QString("m4a"));

        // A saved name in other letters picks that track.
        Config::instance()->setSearchAudioTrackLanguage("deutsch");
        SearchListItemWd *saved = addRow(made, "https://www.youtube.com/watch?v=t2");
        saved->applyParsedReply(youtubeTracksReply());
        QCOMPARE(child<IconDropdown>(saved, "audioTrackCombo")->currentText(), QString("Deutsch"));
    }

    // The checked quality as the request sends it, and the press: settings kept, the item filed.
    void chosenQualityDownload()
    {
        Config::instance()->setSearchSubtitleLanguage("en");
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url("/one.html"));
        row->applyParsedReply(engineReply("/one.html"));
        QVERIFY(row->isFormatsShown());
        QCOMPARE(child<IconDropdown>(row, "subtitlesCombo")->currentData().toString(), QString("en"));
        quality(row, "1080p")->button()->click();
        const QJsonObject request = row->chosenQualityRequest();
        const QJsonObject info = request.value("downloadInfo").toObject();
        QCOMPARE(info.value("bit").toInt(), 3);
        QCOMPARE(info.value("video").toObject().value("quality").toInt(), 1080);
        QCOMPARE(info.value("video").toObject().value("link").toString(), m_harness.url("/v1080.mp4"));
        QVERIFY(info.value("video").toObject().contains("bkUrls"));
        QCOMPARE(info.value("audio").toObject().value("link").toString(), m_harness.url("/a.m4a"));
        QCOMPARE(info.value("audio").toObject().value("quality").toInt(), 0);
        const QJsonObject parsed = QJsonDocument::fromJson(engineReply("/one.html").toUtf8()).object();
        QCOMPARE(info.value("meta").toObject(), parsed.value("data").toObject().value("meta").toObject());
        QCOMPARE(request.value("ext").toString(), QString("mp4"));
        QCOMPARE(request.value("saveLocation").toString(), QString());
        QCOMPARE(request.value("subtitles").toString(), m_harness.url("/en.vtt"));
        QCOMPARE(request.value("downloadUrl").toString(), m_harness.url("/one.html"));

        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        Config::instance()->setSearchAudioTrackLanguage("Deutsch");
        auto *download = child<QPushButton>(row, "searchItemQualityDownloadBtn");
        download->click();
        download->click();
        // The manager announces an item again when it starts it: one file id is one item.
        QMap<int, LibraryItemPtr> items;
        for (const QList<QVariant> &report : qAsConst(inserted)) {
            const LibraryItemPtr reported = report.first().value<LibraryItemPtr>();
            if (reported->sourceUrl.startsWith(m_harness.url("/one.html")))
                items.insert(reported->fileId, reported);
        }
        QCOMPARE(items.size(), 1);
        const LibraryItemPtr item = items.first();
        QCOMPARE(item->quality, 1080);
        QCOMPARE(Config::instance()->searchSubtitleLanguage(), QString("en"));
        // No named tracks on this page: the default track is kept.
        QCOMPARE(Config::instance()->searchAudioTrackLanguage(), QString("Original Audio"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::any_of(archived.cbegin(), archived.cend(), [&](const QList<QVariant> &report) {
                    return report.first().value<LibraryItemPtr>()->fileId == item->fileId;
                });
            },
            kPatienceMs));
        QVERIFY(QFileInfo(item->filePath).size() > 0);
    }

    // A source without separate audio offers MP3 conversions, which go the one-click way.
    void linklessMp3GoesOneClick()
    {
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url("/plain.html"));
        row->applyParsedReply(engineReply("/plain.html"));
        QVERIFY(row->isFormatsShown());
        SearchListItemQualityWd *mp3 = quality(row, "320k");
        QVERIFY(mp3 && mp3->button()->isChecked());
        QCOMPARE(child<QLabel>(mp3, "sizeLabel")->text(), QString("--"));
        QVERIFY(quality(row, "128k"));
        QVERIFY(child<QWidget>(row, "audioTrackWd")->isHidden());
        QSignalSpy queued(DataManage::instance(), &DataManage::sShowBallAnimation);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        child<QPushButton>(row, "searchItemQualityDownloadBtn")->click();
        QCOMPARE(queued.count(), 1);
        QVERIFY(QTest::qWaitFor([&] { return inserted.count() > 0; }, kPatienceMs));
        const LibraryItemPtr item = inserted.first().first().value<LibraryItemPtr>();
        QCOMPARE(item->format, QString("mp3"));
        QCOMPARE(item->quality, 320);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("signIn");
        QTest::newRow("missing page") << "/gone.html" << false;
        QTest::newRow("needs its cookie") << "/members.html" << true;
    }

    void failures()
    {
        QFETCH(QString, page);
        QFETCH(bool, signIn);
        setBrowserCookies("127.0.0.1", QString());
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url(page));
        QVERIFY(openFormats(row));
        QVERIFY(row->isRetryShown());
        QCOMPARE(row->parseCallbackId(), 0);
        QCOMPARE(child<QLabel>(row, "label_7")->isHidden(), signIn);
        QCOMPARE(child<QLabel>(row, "label_10")->isHidden(), !signIn);
        QCOMPARE(child<QLabel>(row, "mp3BtnTitle_3")->isHidden(), signIn);
        QCOMPARE(child<QLabel>(row, "mp3BtnIcon_3")->text(), QString(signIn ? "Login" : "Retry"));
        QCOMPARE(child<QLabel>(row, "label_7")->text(), QString("Please try again later."));
        QSignalSpy login(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
        child<QPushButton>(row, "searchItemRetryBtn")->click();
        if (!signIn) {
            // An ordinary failure asks the engine again.
            QVERIFY(row->isLoadingShown());
            QVERIFY(QTest::qWaitFor([row] { return row->isRetryShown(); }, kPatienceMs));
            return;
        }
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.first().first().toString(), QString("http://127.0.0.1/login"));
        QVERIFY(made.data.first()->parseReply().isEmpty());
        QVERIFY(!row->isRetryShown() && !row->isLoadingShown());
        QCOMPARE(row->height(), 114);
        QCOMPARE(child<QLabel>(row, "downloadBtnTitle")->text(), QString("Download"));

        // Signed in by the time of the second failure's press: no sign-in asked; the next request succeeds.
        SearchListItemWd *second = addRow(made, m_harness.url(page));
        QVERIFY(openFormats(second));
        QVERIFY(second->isRetryShown());
        setBrowserCookies("127.0.0.1", "sid=abc");
        login.clear();
        child<QPushButton>(second, "searchItemRetryBtn")->click();
        QCOMPARE(login.count(), 0);
        QVERIFY(!second->isRetryShown());
        QVERIFY(openFormats(second));
        QVERIFY(second->isFormatsShown());
        setBrowserCookies("127.0.0.1", QString());
    }

    void diskFull_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("settings instead") << true;
        QTest::newRow("download anyway") << false;
    }

    void diskFull()
    {
        QFETCH(bool, accept);
        setVolumeSpaceSource(fullVolume);
        Config::instance()->setDiskFullNeverShow(false);
        Rows made;
        SearchListItemWd *row = addRow(made, m_harness.url("/gone.html"));
        SearchListItemWd *other = addRow(made, m_harness.url("/gone.html"));
        QSignalSpy queued(DataManage::instance(), &DataManage::sShowBallAnimation);
        QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
        int dialogs = 0;
        whenShown<DiskFullDialog>([&](DiskFullDialog *dialog) {
            // A second download while the question is open asks nothing and goes ahead.
            child<QPushButton>(other, "searchItemQuickDownloadBtn")->click();
            dialogs = visibleCount("DiskFullDialog");
            child<QPushButton>(dialog, accept ? "okBtn" : "noBtn")->click();
        });
        child<QPushButton>(row, "searchItemQuickDownloadBtn")->click();
        QCOMPARE(dialogs, 1);
        QCOMPARE(settings.count(), accept ? 1 : 0);
        QCOMPARE(queued.count(), accept ? 1 : 2);
        setVolumeSpaceSource(roomyVolume);
    }

    // The result window may drop the row while the question is open.
    void rowDroppedDuringDiskQuestion()
    {
        setVolumeSpaceSource(fullVolume);
        Rows made;
        QPointer<SearchListItemWd> row = addRow(made, m_harness.url("/gone.html"));
        QSignalSpy queued(DataManage::instance(), &DataManage::sShowBallAnimation);
        whenShown<DiskFullDialog>([&](DiskFullDialog *dialog) {
            delete made.list->itemWidget(made.list->item(0));
            child<QPushButton>(dialog, "noBtn")->click();
        });
        QMetaObject::invokeMethod(row, [&] { child<QPushButton>(row, "searchItemQuickDownloadBtn")->click(); });
        QVERIFY(QTest::qWaitFor([&] { return row.isNull(); }, 5000));
        TRY_COMPARE_AND_HOLD(queued.count(), 0, 100);
        setVolumeSpaceSource(roomyVolume);
    }

    void previewMovesToTheNewRow_data()
    {
        QTest::addColumn<int>("siteType");
        QTest::addColumn<int>("grows");
        QTest::newRow("YouTube") << 1 << 296;
        QTest::newRow("Jamendo") << 5 << 100;
    }

    void previewMovesToTheNewRow()
    {
        QFETCH(int, siteType);
        QFETCH(int, grows);
        Rows made;
        SearchListItemWd *a = addRow(made, "https://www.youtube.com/watch?v=a", 2, siteType);
        SearchListItemWd *b = addRow(made, "https://www.youtube.com/watch?v=b", 2, siteType);
        QWidget *container = m_group->previewContainer;
        QVERIFY(container);
        BridgeScriptLog scripts(CefBridge::instance());
        child<QPushButton>(a, "searchItemPlayBtn")->click();
        QCOMPARE(container->parentWidget(), child<QFrame>(a, "moviePlayerBlock"));
        child<QPushButton>(b, "searchItemPlayBtn")->click();
        QVERIFY(!a->isPreviewShown());
        QCOMPARE(a->height(), 114);
        QVERIFY(b->isPreviewShown());
        QCOMPARE(b->height(), 114 + grows);
        QCOMPARE(container->parentWidget(), child<QFrame>(b, "moviePlayerBlock"));
        QCOMPARE(m_group->containerHolder(), b);
        QVERIFY(!scripts.scripts().isEmpty());
        const QString last = scripts.scripts().last().second;
        QCOMPARE(last, QString("window.setVideoData(%1)").arg(CefBridge::jsStringLiteral(b->playerUrl())));
        child<QPushButton>(b, "searchItemPlayBtn")->click();
        QVERIFY(!b->isPreviewShown());
        QCOMPARE(scripts.scripts().last().second, QString("window.setVideoData(\"\")"));
    }
};

QTEST_MAIN(TestRowDownloads)
#include "tst_rowdownloads.moc"
