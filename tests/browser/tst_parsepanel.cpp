// The Fast Download panel with the real settings, database, download manager and engine against the demo site:
// its states, the rows a parse reply gives, the requests a download sends, the folder change and the disk check.

#include "failinganswers.h"
#include "pasteharness.h"
#include "patience.h"
#include "programstyle.h"
#include "settingsfixture.h"

#include "app/sizetext.h"
#include "browser/cefcookiemirror.h"
#include "browser/cefcookiesmanage.h"
#include "browser/webparsewd.h"
#include "data/config.h"
#include "data/database.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "platform/systeminfo.h"
#include "testhttpserver.h"
#include "testprobes.h"
#include "widgets/icondropdown.h"
#include "widgets/searchlistitemqualitywd.h"

#include <QApplication>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// kPage stands for an ordinary site. A reply whose source is kYoutube makes the panel add a WAV
// row, so the choice between the two changes the number and the indexes of the rows.
const QString kPage = QStringLiteral("https://media.example/watch?v=1");
const QString kYoutube = QStringLiteral("https://www.youtube.com/watch?v=abc");

// Two keys differ only in spelling: "formatNote" carries the quality, such as "128k", and
// "format_note" the name of the audio track. Mixing them up puts the track's name where the
// quality should be.
QJsonObject audio(const QString &ext, const QString &size, const QString &quality, const QString &url,
                  const QString &track = QString(), const QString &language = QString())
{
    return { { "ext", ext },  { "fileSize", size },     { "formatNote", quality }, { "url", url },
             { "hd", false }, { "format_note", track }, { "language", language } };
}

// An empty separateAudio means that the video carries its own sound, and "audio_exist" is then
// true. Otherwise the address of the sound goes into "orgin_audio_url" and a download has to fetch
// both.
QJsonObject video(const QString &quality, const QString &url, const QString &separateAudio)
{
    return { { "ext", "mp4" },   { "fileSize", "41.00 MB" }, { "formatNote", quality },
             { "url", url },     { "hd", true },             { "audio_exist", separateAudio.isEmpty() },
             { "orgin_audio_url", separateAudio } };
}

QJsonObject subtitle(const QString &abbr, const QString &name)
{
    return { { "abbr", abbr }, { "showname", name }, { "url", "https://media.example/sub/" + abbr + ".vtt" } };
}

// The title has spaces and a line break on purpose: the panel must show it as "Demo clip". The
// title in "meta" is a different one, "Clip", so a request that mixes up the two can be told
// apart. The empty thumbnail gives the panel no picture to fetch.
QJsonObject data(const QJsonArray &audios, const QJsonArray &videos = {}, const QJsonArray &subtitles = {},
                 const QJsonArray &images = {})
{
    const QJsonObject info { { "title", "  Demo \n clip " }, { "thumbnail", "" }, { "duration", "03:25" },
                             { "view_count", "1.2M" }, { "publishedAt", "" } };
    return { { "info", info },       { "audios", audios }, { "videos", videos }, { "subtitles", subtitles },
             { "images", images },   { "meta", QJsonObject { { "title", "Clip" }, { "artist", "Band" } } } };
}

// "0000" is the code of a good reply. The source is the address the reply names, which may differ
// from the page the panel was asked for, and it decides whether a WAV row is offered.
QString replyText(const QJsonObject &data, const QString &source = kPage, const QString &error = "0000")
{
    const QJsonObject code { { "error", error }, { "source_url", source }, { "redirect_url", "" } };
    return QString::fromUtf8(QJsonDocument(QJsonObject { { "code", code }, { "data", data } }).toJson());
}

// The panel's quality rows as "FORMAT quality SIZE", in column order; the selected one marked with "*".
QStringList rowTexts(const WebParseWd &panel)
{
    QStringList texts;
    // findChildren() goes through the children in their order in the object tree, which gives one
    // column after the other. row() uses the same order, so an index into this list is also an
    // index for row().
    for (const SearchListItemQualityWd *row : panel.findChildren<SearchListItemQualityWd *>()) {
        const QString shown = row->findChild<QLabel *>("formatLabel")->text() + ' ' + row->qualityText() + ' '
            + row->findChild<QLabel *>("sizeLabel")->text();
        texts << (row->button()->isChecked() ? '*' + shown : shown);
    }
    return texts;
}

// value() gives a null pointer when the index is past the last row.
SearchListItemQualityWd *row(const WebParseWd &panel, int index)
{
    return panel.findChildren<SearchListItemQualityWd *>().value(index);
}

IconDropdown *choice(const WebParseWd &panel, const char *name)
{
    return panel.findChild<IconDropdown *>(name);
}

QStringList itemTexts(const IconDropdown *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// isHidden() looks at the widget's own state and not at its parents', so this also works for a
// panel that is itself hidden. Being on the screen is a different question, for which the tests
// ask isVisible() or isVisibleTo().
bool blockShown(const WebParseWd &panel, const char *name)
{
    return !panel.findChild<QWidget *>(name)->isHidden();
}

// The pictures land beside the test program for a person to look at. No test reads them back.
void savePicture(QWidget *widget, const QString &name)
{
    widget->grab().save(QCoreApplication::applicationDirPath() + "/tst_parsepanel-" + name + ".png");
}

// A page embedding a manifest ffmpeg made: two audio tracks told apart by language ("en", "de") and rate.
bool serveMadeManifest(TestHttpServer &server, const QString &folder)
{
    // Makes three seconds of video with two tones, the English one at 44100 Hz and the German one
    // at 22050 Hz. The rates matter later: they show which track a downloaded file really holds,
    // whatever its label says.
    const int made = QProcess::execute(
        QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x180:rate=25:duration=3", "-f", "lavfi", "-i",
          "sine=frequency=523:duration=3:sample_rate=44100", "-f", "lavfi", "-i",
          "sine=frequency=587:duration=3:sample_rate=22050", "-map", "0:v", "-map", "1:a", "-map", "2:a", "-c:v",
          "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "96k", "-metadata:s:a:0", "language=en",
          "-metadata:s:a:1", "language=de", "-adaptation_sets", "id=0,streams=v id=1,streams=1 id=2,streams=2", "-f",
          "dash", folder + "/made.mpd" });
    // Each file ffmpeg left in the folder gets a route under /made/, because the manifest names
    // its segments relative to itself.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile bytes(file.filePath());
        if (!bytes.open(QIODevice::ReadOnly))
            return false;
        server.route("/made/" + file.fileName().toUtf8(), TestHttpServer::Response::text(bytes.readAll()));
    }
    server.route("/made.html", TestHttpServer::Response::text("<html><head><title>Made Harbour</title></head><body>"
                                                              "<video src=\"made/made.mpd\"></video></body></html>")
                                   .withHeader("Content-Type", "text/html"));
    // execute() gives the exit code, or a negative number when ffmpeg cannot be started or
    // crashes, so a machine without ffmpeg ends up here with false.
    return made == 0;
}

// Whether a row's format shows whole: its label is as wide as its text and inside the column's visible width.
bool formatShowsWhole(const SearchListItemQualityWd *row)
{
    const auto *label = row->findChild<QLabel *>("formatLabel");
    // The three steps up go from the row to the list's content widget, then to the viewport, then
    // to the scroll area. Another widget put in between would make the cast give null.
    const auto *area = qobject_cast<QScrollArea *>(row->parentWidget()->parentWidget()->parentWidget());
    // The right edge is measured in the viewport's coordinates, so a label that is wide enough but
    // reaches past the visible column counts as cut off.
    const int right = label->mapTo(area->viewport(), QPoint(label->width(), 0)).x();
    return label->width() >= label->fontMetrics().horizontalAdvance(label->text()) && right <= area->viewport()->width();
}

} // namespace

class TestParsePanel : public QObject
{
    Q_OBJECT

private:
    PasteHarness m_harness;
    TestHttpServer m_server;
    QTemporaryDir m_folders;
    QWidget m_host;
    QStringList m_parsed;
    // Raised before it is handed out, so the first recorded parse gets 900001 and each later one a
    // new id.
    int m_nextId = 900000;
    // Each download request with its batch flag: false for a format from the reply, true for a
    // page without audio that is handed over by its address.
    QList<QPair<QJsonObject, bool>> m_sent;
    // The modal question to answer next: its class and the button (or folder) to answer with.
    QString m_answerClass;
    QString m_answer;
    // How many questions have been answered since init(). A test compares it to see whether a
    // question came up at all.
    int m_questions = 0;
    // A modal dialog holds the test inside the click that opened it. The timer still fires in the
    // dialog's own event loop, which is how the answer gets in.
    QTimer m_answerer;

    // Ends with a slash, the form in which the program gives its locations back.
    QString downloads() const { return m_folders.filePath("Downloads") + '/'; }

    // The panel is a child of the shown host widget, so showing the panel really makes it visible.
    // The caller owns it and it goes at the end of the test, before the host does.
    std::unique_ptr<WebParseWd> newPanel()
    {
        auto panel = std::make_unique<WebParseWd>(&m_host);
        panel->setGeometry(0, 0, 538, 475);
        return panel;
    }

    // A panel whose parses go to a recorder; replies come as the engine's signal.
    std::unique_ptr<WebParseWd> recordedPanel(const QString &page = kPage)
    {
        // The sender is static and stays until init() clears it, so a later Retry of the same
        // panel is recorded too and gets a new id.
        WebParseWd::setParseSender([this](const QString &url) {
            m_parsed << url;
            return ++m_nextId;
        });
        auto panel = newPanel();
        panel->parseUrl(page);
        return panel;
    }

    // Uses the id the panel is waiting for at this moment, so it must come after the parse it
    // answers. A reply under another id would be ignored.
    static void answer(WebParseWd &panel, const QString &text, int httpcode = 200)
    {
        emit Grabhiveutil::instance()->sParseUtubedlUrl(panel.awaitedParseId(), httpcode, text, 0, 0);
    }

    // "page" is the address the panel is asked to parse, "source" the one the reply claims.
    // Downloads name the first, while the offer of a WAV row follows the second.
    std::unique_ptr<WebParseWd> filledPanel(const QJsonObject &data, const QString &source = kPage,
                                            const QString &page = kPage)
    {
        auto panel = recordedPanel(page);
        answer(*panel, replyText(data, source));
        return panel;
    }

    // For a file dialog the answer is a folder, for other dialogs it is the object name of the
    // button to press. It must be set before the click that opens the dialog, since that click
    // does not return until the dialog is closed.
    void answerQuestionsWith(const QString &className, const QString &answer)
    {
        m_answerClass = className;
        m_answer = answer;
    }

    // Runs on each tick of the timer and does nothing while no class name is set. The class is
    // matched by name with inherits(), so subclasses are answered as well.
    void answerQuestions()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (m_answerClass.isEmpty() || !widget->isVisible() || !widget->inherits(m_answerClass.toLatin1()))
                continue;
            ++m_questions;
            if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
                dialog->setDirectory(m_answer);
                dialog->selectFile(m_answer);
                // accept() is protected in QFileDialog, so it is called by its name through the
                // meta-object.
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                widget->findChild<QPushButton *>(m_answer)->click();
            }
        }
    }

    // The total is fixed at 1000 and the free part is ten times the percentage: 9 percent becomes
    // 90 of 1000. The source ignores the path, so each folder seems to lie on the same disk.
    void useFreeShare(int percent)
    {
        setVolumeSpaceSource([percent](const QString &) { return VolumeSpace { true, 1000, percent * 10 }; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        QVERIFY(m_folders.isValid());
        QVERIFY(m_server.isListening());
        m_server.route("/broken", TestHttpServer::Response::text("down", 500));
        useFreeShare(50);
        QDir().mkpath(downloads());
        StoragePath::instance()->setGlobalLocation(downloads());
        // The timer runs through the whole program. Between questions it finds an empty class name
        // and leaves the windows alone.
        connect(&m_answerer, &QTimer::timeout, this, &TestParsePanel::answerQuestions);
        m_answerer.start(20);
        m_host.resize(800, 600);
        m_host.show();
    }

    // Before each test and data row, parses go to the engine and downloads to the recorder. A test
    // that wants the other way changes its sender itself: recordedPanel() for parses, an empty
    // download sender for real downloads.
    void init()
    {
        WebParseWd::setParseSender({});
        WebParseWd::setDownloadSender([this](const QJsonObject &request, bool batch) { m_sent << qMakePair(request, batch); });
        m_sent.clear();
        m_parsed.clear();
        m_questions = 0;
        m_answerClass.clear();
        Config *config = Config::instance();
        // A download saves the chosen track, so what one test picked would decide the preselected
        // item of the next if the saved languages were not cleared.
        config->setSearchSubtitleLanguage(QString());
        config->setSearchAudioTrackLanguage(QString());
        config->setDiskFullNeverShow(false);
        useFreeShare(50);
    }

    // The senders are static and the recorder holds a pointer to this object, so they are cleared
    // while the object still exists.
    void cleanupTestCase()
    {
        WebParseWd::setParseSender({});
        WebParseWd::setDownloadSender({});
        setVolumeSpaceSource({});
    }

    // The whole road: the engine parses a demo page, the chosen row downloads and is filed in the download folder.
    void aDemoPageParsesAndItsChoiceIsDownloaded()
    {
        WebParseWd::setDownloadSender({});
        // An empty sender puts the real download road back in place of the recorder that init()
        // set.
        auto panel = newPanel();
        const QString page = m_harness.watchUrl("harbour-tour");
        panel->parseUrl(page);
        QVERIFY(panel->isVisible());
        QVERIFY(blockShown(*panel, "loadingBlock"));
        savePicture(panel.get(), "loading");
        QTRY_VERIFY(blockShown(*panel, "detailBlock"));
        QCOMPARE(panel->findChild<QLabel *>("searchItemTitle")->text(), QStringLiteral("Harbour Tour"));
        const QStringList rows = rowTexts(*panel);
        // A video whose height is unknown would show the bare quality "p", as in "MP4 p 41.00 MB".
        // The filter looks for just that.
        QVERIFY2(rows.filter(" p ").isEmpty() && rows.size() >= 2, qPrintable(rows.join(" | ")));
        // The page's poster arrives on the 160 x 90 canvas.
        auto *snapshot = panel->findChild<QLabel *>("searchItemSnapshot");
        QTRY_COMPARE_WITH_TIMEOUT(snapshot->pixmap(Qt::ReturnByValue).size(), QSize(160, 90), 20000);
        savePicture(panel.get(), "ready");

        // The spy is in place before the click, so a download that finishes quickly is not missed.
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        SearchListItemQualityWd *audioRow = row(*panel, 0);
        QCOMPARE(audioRow->kind(), int(SearchListItemQualityWd::Audio));
        audioRow->button()->setChecked(true);
        QSignalSpy hidden(panel.get(), &WebParseWd::sHideWd);
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        // The panel hides within the click itself, so this needs no wait. The finished file comes
        // later through the event loop.
        QCOMPARE(hidden.size(), 1);
        QTRY_VERIFY(!archived.isEmpty());
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QVERIFY2(item->filePath.startsWith(downloads()), qPrintable(item->filePath));
        QVERIFY(QFileInfo(item->filePath).size() > 0);
        QCOMPARE(item->sourceUrl, page);
        QVERIFY(Database::instance()->libraryItemById(item->fileId));
    }

    // A page that embeds a stream offers the stream's subtitles; the chosen ones land beside the video.
    void aStreamsSubtitlesArriveBesideItsVideo()
    {
        WebParseWd::setDownloadSender({});
        Config::instance()->setSearchSubtitleLanguage("none");
        // The stream lies on the demo site while the page embedding it is served by this test's
        // own server, so the page must name the stream by its full address.
        const QByteArray stream = m_harness.siteServer().baseUrl().toUtf8() + "/media/harbour-dub/master.m3u8";
        m_server.route("/dubbed.html",
                       TestHttpServer::Response::text("<html><head><title>Dubbed Harbour</title></head><body>"
                                                      "<video src=\"" + stream + "\"></video></body></html>")
                           .withHeader("Content-Type", "text/html"));
        auto panel = newPanel();
        panel->parseUrl(m_server.baseUrl() + "/dubbed.html");
        QTRY_VERIFY(blockShown(*panel, "detailBlock"));
        IconDropdown *box = choice(*panel, "subtitlesCombo");
        QCOMPARE(itemTexts(box), (QStringList { "None", "English" }));
        QVERIFY(blockShown(*panel, "subtitlesCombo"));
        box->setCurrentIndex(box->findText("English"));
        const QList<SearchListItemQualityWd *> rows = panel->findChildren<SearchListItemQualityWd *>();
        // Takes the first video row rather than a fixed index, since the number of audio rows
        // above it depends on the stream.
        const auto videoRow = std::find_if(rows.begin(), rows.end(), [](const SearchListItemQualityWd *item) {
            return item->kind() == SearchListItemQualityWd::Video;
        });
        QVERIFY(videoRow != rows.end());
        (*videoRow)->button()->setChecked(true);

        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        QTRY_VERIFY(!archived.isEmpty());
        const QFileInfo media(archived.first().first().value<LibraryItemPtr>()->filePath);
        QVERIFY2(media.size() > 0, qPrintable(media.filePath()));
        // completeBaseName() cuts only the last suffix, so a video "Name.mp4" must have its
        // subtitles in "Name.vtt" in the same folder.
        QFile subtitles(media.absolutePath() + '/' + media.completeBaseName() + ".vtt");
        QVERIFY2(subtitles.open(QIODevice::ReadOnly), qPrintable(subtitles.fileName()));
        QVERIFY(subtitles.readAll().contains("Welcome to the harbour."));
    }

    // A stream with two languages offers each as its own row, named whole, and the chosen one is what arrives.
    void eachLanguageOfAStreamIsOfferedAndArrives_data()
    {
        QTest::addColumn<QString>("page"); // a demo page, or a page of ours embedding the demo's manifest
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("tag");
        // The tag is the language code and the sample rate found in the downloaded file. In
        // "ger@22050" the rate is that of the second tone made by serveMadeManifest(), so taking
        // the English track by mistake would show even if the label were right.
        QTest::newRow("demo page, Deutsch") << "harbour-tour" << "Deutsch" << "deu@44100";
        QTest::newRow("demo page, English") << "harbour-tour" << "English" << "eng@44100";
        QTest::newRow("embedded manifest, Deutsch") << "/dash.html" << "Deutsch" << "deu@44100";
        QTest::newRow("ffmpeg's manifest, Deutsch") << "/made.html" << "Deutsch" << "ger@22050";
        QTest::newRow("ffmpeg's manifest, English") << "/made.html" << "English" << "eng@44100";
    }

    void eachLanguageOfAStreamIsOfferedAndArrives()
    {
        QFETCH(QString, page);
        QFETCH(QString, track);
        WebParseWd::setDownloadSender({});
        const QByteArray manifest = m_harness.siteServer().baseUrl().toUtf8() + "/media/harbour-tour.mpd";
        m_server.route("/dash.html", TestHttpServer::Response::text("<html><head><title>Harbour Tour</title></head>"
                                                                    "<body><video src=\"" + manifest
                                                                    + "\"></video></body></html>")
                                         .withHeader("Content-Type", "text/html"));
        const QString made = m_folders.filePath("made");
        // The manifest is made once. Later rows find the folder and skip ffmpeg, and its routes
        // are still there because the server lives as long as the test object.
        QVERIFY(QDir(made).exists() || (QDir().mkpath(made) && serveMadeManifest(m_server, made)));
        auto panel = newPanel();
        // An address starting with a slash is a page of this test's own server. Other names are
        // demo pages, which the harness turns into an address.
        panel->parseUrl(page.startsWith('/') ? m_server.baseUrl() + page : m_harness.watchUrl(page));
        QTRY_VERIFY(blockShown(*panel, "detailBlock"));
        QStringList tracks;
        SearchListItemQualityWd *chosen = nullptr;
        for (SearchListItemQualityWd *item : panel->findChildren<SearchListItemQualityWd *>()) {
            if (item->kind() != SearchListItemQualityWd::Audio)
                continue;
            tracks << item->trackName();
            // The row gets its final width only after the layouts have run, so the check is
            // repeated until it holds.
            QTRY_VERIFY2(formatShowsWhole(item), qPrintable(item->findChild<QLabel *>("formatLabel")->text()));
            if (item->trackName() == track)
                chosen = item;
        }
        // Sorted because only the set of languages matters here, not which row comes first.
        tracks.sort();
        QCOMPARE(tracks, (QStringList { "Deutsch", "English" }));
        savePicture(panel.get(), "languages");

        QVERIFY(chosen);
        chosen->button()->setChecked(true);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        QTRY_VERIFY(!archived.isEmpty());
        const QString file = archived.first().first().value<LibraryItemPtr>()->filePath;
        QTEST(audioLanguage(file), "tag");
        // Several data rows download the same page under the same title, so the file is removed
        // and not left for the next download to meet.
        QFile::remove(file);
    }

    void audioRowsFollowTheReply_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("rows");
        // The third entry is a second m4a, at 64k. The panel keeps only the first of that format,
        // so four entries give three rows.
        const QJsonArray formats { audio("m4a", "3.20 MB", "128k", "https://cdn.example/a1"),
                                   audio("webm", "4.00 MB", "160k", "https://cdn.example/a2"),
                                   audio("m4a", "1.60 MB", "64k", "https://cdn.example/a3"),
                                   audio("opus", "2.00 MB", "70k", "https://cdn.example/a4") };
        const QStringList plain { "*M4A 128k 3.20 MB", "WEBM 160k 4.00 MB", "OPUS 70k 2.00 MB" };
        // The expected size comes from the program's own function, fed with the size of the first
        // m4a. The row thus checks the place and quality of the WAV entry and that it builds on
        // that m4a.
        const QString wav = "WAV 1411k " + parseSizeText("3.20 MB", 4).toUpper();
        QTest::newRow("only the first m4a") << data(formats) << kPage << plain;
        QTest::newRow("lossless source") << data(formats) << kYoutube << plain + QStringList { wav };
        QTest::newRow("lossless music source")
            << data(formats) << "https://soundcloud.com/band/song" << plain + QStringList { wav };
        // This host begins with "youtube.com" but belongs to example.net. Comparing the start of
        // the name would wrongly add the WAV row.
        QTest::newRow("look-alike host") << data(formats) << "https://youtube.com.example.net/w" << plain;
        QTest::newRow("images only") << data({}, {}, {}, { QJsonObject { { "url", "https://cdn.example/p.jpg" } } })
                                     << kPage << QStringList { "*MP3 320k --", "MP3 128k --" };
        // With no audio in the reply the panel offers two MP3 rows of its own, 320k and 128k.
        // Their size is not known beforehand and shows as "--".
        QTest::newRow("video only")
            << data({}, { video("1080p", "https://cdn.example/v1", ""), video("360p", "https://cdn.example/v2", "") })
            << kPage << QStringList { "*MP3 320k --", "MP3 128k --", "MP4 1080p 41.00 MB", "MP4 360p 41.00 MB" };
    }

    // Besides the rows, this checks that the title loses its outer spaces and line break: "  Demo
    // \n clip " becomes "Demo clip".
    void audioRowsFollowTheReply()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, source);
        auto panel = filledPanel(reply, source);
        QVERIFY(blockShown(*panel, "detailBlock"));
        QTEST(rowTexts(*panel), "rows");
        QCOMPARE(panel->findChild<QLabel *>("searchItemTitle")->text(), QStringLiteral("Demo clip"));
        QCOMPARE(panel->findChild<QLabel *>("searchViewsLabel")->text(), QStringLiteral("1.2M views"));
    }

    // The separator belongs between two known parts. With only a date the line must be the date
    // alone, with no " - " in front, and with neither it is empty.
    void theInfoLineLeavesOutWhatIsUnknown_data()
    {
        QTest::addColumn<QString>("views");
        QTest::addColumn<QString>("published");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("duration");
        QTest::newRow("both") << "1.2M" << "2026-05-01" << "1.2M views - 2026-05-01" << "03:25";
        QTest::newRow("no count") << "" << "2026-05-01" << "2026-05-01" << "03:25";
        QTest::newRow("neither") << "" << "" << "" << "";
    }

    void theInfoLineLeavesOutWhatIsUnknown()
    {
        QFETCH(QString, views);
        QFETCH(QString, published);
        // The reply is built with the usual information first and then has three of its fields
        // replaced. QJsonObject hands out copies, so the changed part must be put back with
        // insert().
        QJsonObject reply = data({ audio("m4a", "3.20 MB", "128k", "https://cdn.example/a1") });
        QJsonObject info = reply.value("info").toObject();
        info.insert("view_count", views);
        info.insert("publishedAt", published);
        QFETCH(QString, duration);
        info.insert("duration", duration);
        reply.insert("info", info);
        auto panel = filledPanel(reply);
        QTEST(panel->findChild<QLabel *>("searchViewsLabel")->text(), "line");
        // An unknown length leaves no empty badge on the picture.
        QCOMPARE(blockShown(*panel, "searchItemDuration"), !duration.isEmpty());
    }

    // Under the program's style sheet every push button is filled; the panel's text-only "Change" must still show
    // its word, not a blank blue block.
    void theChangeButtonShowsItsWordUnderTheProgramStyle()
    {
        // The style applies to the whole application and is in place before the panel is built.
        QVERIFY(ProgramStyle::apply());
        auto panel = filledPanel(data({ audio("m4a", "3.20 MB", "128k", "https://cdn.example/a1") }));
        panel->show();
        QApplication::processEvents();
        auto *change = panel->findChild<QPushButton *>("searchItemChangeBtn");
        // Cuts the button's rectangle out of a picture of the panel, so what lies behind a button
        // without a fill is in the picture as well.
        const QImage picture = panel->grab(QRect(change->mapTo(panel.get(), QPoint()), change->size())).toImage();
        savePicture(panel.get(), "program-style");
        // The style is taken off before the check, because a failing check returns at once and the
        // tests after it would run with the style on.
        ProgramStyle::clear();
        const double share = ProgramStyle::accentShare(picture);
        // A share of 0 would mean that the word is not drawn in the accent colour at all, and half
        // or more that the button is a filled block. Thin letters on a plain ground lie in
        // between.
        QVERIFY2(share > 0 && share < 0.5, qPrintable(QString::number(share)));
    }

    // Under the program's style sheet the audio rows show their check mark and words, not solid blue bars: also the
    // MP3 rows a page with only a video gets.
    void audioRowsAreDrawnUnderTheProgramStyle_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::newRow("audio") << data({ audio("m4a", "3.20 MB", "128k", "https://cdn.example/a1") });
        QTest::newRow("one video") << data({}, { video("360p", "https://cdn.example/v1", "") });
    }

    void audioRowsAreDrawnUnderTheProgramStyle()
    {
        QFETCH(QJsonObject, reply);
        QVERIFY(ProgramStyle::apply());
        auto panel = filledPanel(reply);
        panel->show();
        QApplication::processEvents();
        const QList<SearchListItemQualityWd *> rows = panel->findChildren<SearchListItemQualityWd *>();
        QVERIFY(!rows.isEmpty());
        // The failures are collected first, so the style can be cleared before the check and the
        // message names each row that came out blank.
        QStringList blank;
        for (SearchListItemQualityWd *row : rows) {
            if (row->isVisibleTo(panel.get()) && !ProgramStyle::showsPicture(row->button()))
                blank << row->findChild<QLabel *>(QStringLiteral("qualityLabel"))->text();
        }
        ProgramStyle::clear();
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(QLatin1Char(' '))));
    }

    // Four different roads to a failure: a bad status, a text that is not JSON, an error code in a
    // reply that does hold a format, and a good code with nothing to download. The third shows
    // that the code counts for more than the content.
    void emptyRepliesFail_data()
    {
        QTest::addColumn<int>("httpcode");
        QTest::addColumn<QString>("text");
        QTest::newRow("status 500") << 500 << QString();
        QTest::newRow("not JSON") << 200 << QStringLiteral("<html>");
        QTest::newRow("error code") << 200 << replyText(data({ audio("m4a", "1 MB", "128k", "x") }), kPage, "3008");
        QTest::newRow("nothing offered") << 200 << replyText(data({}));
    }

    // Exactly one of the three blocks may show. Checking only the retry block would let a spinner
    // left over from loading slip through.
    void emptyRepliesFail()
    {
        QFETCH(int, httpcode);
        QFETCH(QString, text);
        auto panel = recordedPanel();
        answer(*panel, text, httpcode);
        QVERIFY(blockShown(*panel, "retryBlock"));
        QVERIFY(!blockShown(*panel, "loadingBlock"));
        QVERIFY(!blockShown(*panel, "detailBlock"));
    }

    // Loading and failed panels start with their own content: no divider line along the top edge.
    void noLineAtopTheWaitingOrFailedPanel_data()
    {
        QTest::addColumn<bool>("failed");
        QTest::newRow("loading") << false;
        QTest::newRow("failed") << true;
    }

    void noLineAtopTheWaitingOrFailedPanel()
    {
        QFETCH(bool, failed);
        auto panel = recordedPanel();
        if (failed)
            answer(*panel, QString(), 500);
        QVERIFY(blockShown(*panel, failed ? "retryBlock" : "loadingBlock"));
        panel->show();
        const QImage image = panel->grab().toImage();
        // The colour at height 20 in the middle column is taken as the plain background. The 20
        // pixels above it must match it exactly, so a line one pixel high is enough to fail.
        const QColor face = image.pixelColor(panel->width() / 2, 20);
        for (int y = 0; y < 20; ++y)
            QCOMPARE(image.pixelColor(panel->width() / 2, y), face);
    }

    // A panel made shorter (the player bar takes the page's bottom) still shows its whole Download button.
    void aShortPanelKeepsItsDownloadButton_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("full") << 475;
        QTest::newRow("player bar") << 430;
    }

    void aShortPanelKeepsItsDownloadButton()
    {
        QFETCH(int, height);
        // Two audio and two video formats from an ordinary source give the four rows counted
        // below, with no WAV row.
        auto panel = filledPanel(data({ audio("m4a", "1 MB", "128k", "a"), audio("mp3", "2 MB", "320k", "b") },
                                      { video("720p", "c", "a"), video("360p", "d", "a") }));
        panel->resize(538, height);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        QCOMPARE(rowTexts(*panel).size(), 4);
        auto *download = panel->findChild<QPushButton *>("searchItemQualityDownloadBtn");
        const QRect button(download->mapTo(panel.get(), QPoint(0, 0)), download->size());
        // contains() asks for the whole button inside the panel, so one cut off at the lower edge
        // fails even though part of it can still be clicked.
        QVERIFY2(panel->rect().contains(button), qPrintable(QStringLiteral("button bottom %1").arg(button.bottom())));
        savePicture(panel.get(), QStringLiteral("height-%1").arg(height));
    }

    // The subtitle and audio-track choices sit right under the quality lists, their drop-downs in one column, with a
    // page of one video and with one of many.
    void theChoicesLineUpUnderTheLists_data()
    {
        QTest::addColumn<QJsonArray>("videos");
        QTest::addColumn<int>("height");
        QTest::newRow("one video") << QJsonArray { video("720p", "c", "a") } << 475;
        // Eight qualities make the video column longer than its room, so the list has to scroll
        // while the choices stay in place below it. Each quality also serves as its own address,
        // which keeps the entries distinct.
        QJsonArray many;
        for (const char *quality : { "2160p", "1440p", "1080p", "720p", "480p", "360p", "240p", "144p" })
            many << video(quality, quality, "a");
        QTest::newRow("many videos") << many << 475;
        QTest::newRow("many videos, player bar") << many << 430;
    }

    void theChoicesLineUpUnderTheLists()
    {
        QFETCH(QJsonArray, videos);
        QFETCH(int, height);
        // Two languages and two subtitles are needed to bring up both choices. A single track
        // would hide the audio list.
        const QJsonArray tracks { audio("m3u8", "", "128k", "m", "English", "en"),
                                  audio("m3u8", "", "128k", "m", "Deutsch", "de") };
        auto panel = filledPanel(data(tracks, videos, { subtitle("en", "English"), subtitle("de", "Deutsch") }));
        panel->resize(538, height);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        // Gives a widget's rectangle in the panel's coordinates, so widgets with different parents
        // can be compared.
        const auto place = [&panel](const char *name) {
            const QWidget *widget = panel->findChild<QWidget *>(name);
            return QRect(widget->mapTo(panel.get(), QPoint(0, 0)), widget->size());
        };
        QCOMPARE(place("subtitlesCombo").left(), place("audioTrackCom").left());
        const QList<QScrollArea *> lists = panel->findChildren<QScrollArea *>();
        QCOMPARE(lists.size(), 2);
        // Each list shows its first row at least; the gap is measured below the last row shown.
        const auto listsShowARow = [&lists] {
            // The first row must end inside the visible part of its list. A list without any row
            // counts as a failure and not as trivially fine.
            return std::all_of(lists.begin(), lists.end(), [](const QScrollArea *list) {
                const auto *first = list->widget()->findChild<SearchListItemQualityWd *>();
                return first && first->geometry().bottom() < list->viewport()->height();
            });
        };
        const auto gapUnderTheLists = [&] {
            int listsEnd = 0;
            for (const QScrollArea *list : lists) {
                // The lower end is that of the last row or of the visible part, whichever comes
                // first. With rows reaching 300 in a viewport 200 high it is 199, and with rows
                // ending at 120 it is 120.
                const int shown = qMin(list->widget()->childrenRect().bottom(), list->viewport()->height() - 1);
                // Of the two columns the one reaching lower counts, since the choices stand below
                // both.
                listsEnd = qMax(listsEnd, list->viewport()->mapTo(panel.get(), QPoint(0, shown)).y());
            }
            return place("subtitleLab").top() - listsEnd;
        };
        // The nested layouts settle over a few passes of the event loop.
        QTRY_VERIFY2(listsShowARow() && gapUnderTheLists() >= 0 && gapUnderTheLists() <= 24,
                     qPrintable(QStringLiteral("%1 px between the lists and the choices").arg(gapUnderTheLists())));
        savePicture(panel.get(), QStringLiteral("choices-%1-%2").arg(videos.size()).arg(height));
        QVERIFY(panel->rect().contains(place("searchItemQualityDownloadBtn")));
    }

    // An id of -1 says that no parse was started, so no reply will ever come. The panel must go to
    // Retry within parseUrl() itself and not wait for a signal.
    void aParseThatCannotStartFails()
    {
        WebParseWd::setParseSender([](const QString &) { return -1; });
        auto panel = newPanel();
        panel->parseUrl(kPage);
        QVERIFY(blockShown(*panel, "retryBlock"));
        QVERIFY(!blockShown(*panel, "loadingBlock"));
    }

    void audioTrackChoice_data()
    {
        QTest::addColumn<QStringList>("tracks");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("current");
        QTest::newRow("original over German") << QStringList { "German", "English (original)" } << QString()
                                              << QStringList { "German", "English (original)" } << "English (original)";
        // When no track is marked as the original, the panel puts "Original Audio" in front of the
        // names and chooses it. The two names then sit one place lower than in the reply.
        QTest::newRow("no original") << QStringList { "English", "German" } << QString()
                                     << QStringList { "Original Audio", "English", "German" } << "Original Audio";
        // The saved "german" finds the item "German", so case does not count. A saved language
        // also wins over the track marked as the original.
        QTest::newRow("saved language") << QStringList { "English (original)", "German" } << "german"
                                        << QStringList { "English (original)", "German" } << "German";
        // The saved track first in the list stays chosen once the placeholder item goes.
        QTest::newRow("saved language first") << QStringList { "German", "English (original)" } << "German"
                                              << QStringList { "German", "English (original)" } << "German";
        QTest::newRow("single track") << QStringList { QString(), QString() } << "German" << QStringList()
                                      << QString();
    }

    void audioTrackChoice()
    {
        QFETCH(QStringList, tracks);
        QFETCH(QString, saved);
        QFETCH(QStringList, items);
        Config::instance()->setSearchAudioTrackLanguage(saved);
        QJsonArray formats;
        // Each track gets its own address, t0, t1 and so on, while format and quality stay the
        // same, so the name is what tells the tracks apart for the user.
        for (int i = 0; i < tracks.size(); ++i)
            formats << audio("m4a", "1 MB", "128k", QStringLiteral("https://cdn.example/t%1").arg(i), tracks.at(i));
        auto panel = filledPanel(data(formats));
        IconDropdown *box = choice(*panel, "audioTrackCom");
        const QStringList shown = itemTexts(box);
        // An empty expectation means that there is nothing to choose and the list stays hidden.
        // Its content is not compared in that case.
        if (items.isEmpty()) {
            QVERIFY(!blockShown(*panel, "audioTrackCom"));
            return;
        }
        QCOMPARE(shown, items);
        QTEST(box->currentText(), "current");
        QVERIFY(blockShown(*panel, "audioTrackCom"));
    }

    void subtitleChoice_data()
    {
        QTest::addColumn<QJsonArray>("subtitles");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("current");
        const QJsonArray three { subtitle("de", "Deutsch"), subtitle("en", "English"), subtitle("fr", "French") };
        // "None" comes first, then English although the reply begins with German, and the rest
        // follow in the reply's order.
        const QStringList order { "None", "English", "Deutsch", "French" };
        QTest::newRow("saved None") << three << "None" << order << "None";
        QTest::newRow("saved abbr in another case") << three << "DE" << order << "Deutsch";
        QTest::newRow("unknown saved: en") << three << "xx" << order << "English";
        QTest::newRow("nothing saved: en") << three << QString() << order << "English";
        // The saved language is unknown and there is no English, so the first real subtitle is
        // chosen and not "None".
        QTest::newRow("no en: the first") << QJsonArray { subtitle("ja", "Japanese"), subtitle("pl", "Polish") } << "xx"
                                          << QStringList { "None", "Japanese", "Polish" } << "Japanese";
        // A site that names a track only by its code: the language's name shows, an unknown code stays.
        QTest::newRow("codes only") << QJsonArray { subtitle("en", "en"), subtitle("fr", ""), subtitle("qq", "qq") }
                                    << QString() << QStringList { "None", "English", "French", "qq" } << "English";
    }

    void subtitleChoice()
    {
        QFETCH(QJsonArray, subtitles);
        QFETCH(QString, saved);
        QFETCH(QStringList, items);
        Config::instance()->setSearchSubtitleLanguage(saved);
        auto panel = filledPanel(data({ audio("m4a", "1 MB", "128k", "a") }, {}, subtitles));
        IconDropdown *box = choice(*panel, "subtitlesCombo");
        const QStringList shown = itemTexts(box);
        QCOMPARE(shown, items);
        QTEST(box->currentText(), "current");
        QVERIFY(blockShown(*panel, "subtitleLab"));

        // The next page has none: the row goes, the old choices with it.
        panel->parseUrl(kPage + "&next");
        // The address changed by "&next" counts as another page, so the panel has started a new
        // parse and this answer goes out under its new id.
        answer(*panel, replyText(data({ audio("m4a", "1 MB", "128k", "a") })));
        QCOMPARE(box->count(), 0);
        QVERIFY(!blockShown(*panel, "subtitleLab"));
        QVERIFY(!blockShown(*panel, "subtitlesCombo"));
    }

    void editionsChooseTheColumnOrder_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("useMP4");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QStringList>("rows");
        const QJsonObject both = data({ audio("m4a", "1 MB", "128k", "a") }, { video("720p", "v", "") });
        // In two of the three editions the video column comes first, and the preselected row moves
        // with it. The reply is the same in all three rows, so only the edition makes the
        // difference.
        QTest::newRow("Reelpath") << "Reelpath" << false << both << QStringList { "*MP4 720p 41.00 MB", "M4A 128k 1 MB" };
        QTest::newRow("Larkwen") << "Larkwen" << false << both << QStringList { "*MP4 720p 41.00 MB", "M4A 128k 1 MB" };
        QTest::newRow("Tunebrook") << "Tunebrook" << false << both << QStringList { "*M4A 128k 1 MB", "MP4 720p 41.00 MB" };
        // Without videos an MP4 edition keeps the audio order but preselects the OPUS row and not
        // the M4A before it.
        QTest::newRow("MP4 edition without videos")
            << "Tunebrook" << true << data({ audio("m4a", "1 MB", "128k", "a"), audio("opus", "2 MB", "70k", "b") })
            << QStringList { "M4A 128k 1 MB", "*OPUS 70k 2 MB" };
    }

    void editionsChooseTheColumnOrder()
    {
        QFETCH(QString, edition);
        QFETCH(bool, useMP4);
        QFETCH(QJsonObject, reply);
        QVERIFY(SettingsFixture::useEdition(edition, useMP4));
        auto panel = filledPanel(reply);
        const QStringList rows = rowTexts(*panel);
        // The rows were read beforehand and are compared afterwards, so a mismatch cannot leave a
        // foreign edition set for the tests that follow.
        QVERIFY(SettingsFixture::restoreEdition());
        QTEST(rows, "rows");
    }

    void parsedDownloadRequests_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("rowIndex");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QJsonObject>("info");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("event");
        // The test gives this reply kYoutube as its source, so the rows are: 0 the M4A, 1 the
        // WEBM, 2 the added WAV and 3 the MP4. The row indexes below rely on that.
        const QJsonObject single = data({ audio("m4a", "3.20 MB", "128k", "https://cdn.example/a1"),
                                          audio("webm", "4.00 MB", "160k", "https://cdn.example/a2") },
                                        { video("1080p", "https://cdn.example/v1", "https://cdn.example/a1") });
        // Neither track is marked as the original, so the list reads "Original Audio", "English",
        // "German". The row below checks the first quality row and then picks German, and the
        // German link must win.
        const QJsonObject tracks = data({ audio("m4a", "3.20 MB", "128k", "https://cdn.example/en", "English"),
                                          audio("m4a", "3.00 MB", "128k", "https://cdn.example/de", "German") });
        const QJsonObject meta { { "title", "Clip" }, { "artist", "Band" } };
        // A link always travels with its quality as a plain number: "128k" becomes 128 and "1080p"
        // becomes 1080.
        auto link = [](const QString &url, int quality) { return QJsonObject { { "link", url }, { "quality", quality } }; };
        QTest::newRow("original track") << single << 0 << "Original Audio"
                                        << QJsonObject { { "audio", link("https://cdn.example/a1", 128) }, { "bit", 1 }, { "meta", meta } }
                                        << "m4a" << "dl_original_audio";
        QTest::newRow("other track") << tracks << 0 << "German"
                                     << QJsonObject { { "audio", link("https://cdn.example/de", 128) }, { "bit", 1 }, { "meta", meta } }
                                     << "m4a" << "dl_other_audio";
        // The link still points to the webm audio. Only the requested ending is "mp3".
        QTest::newRow("webm audio as mp3") << single << 1 << "Original Audio"
                                           << QJsonObject { { "audio", link("https://cdn.example/a2", 160) }, { "bit", 1 }, { "meta", meta } }
                                           << "mp3" << "dl_original_audio";
        // The video brings its sound as a second link with quality 0, since the reply names no
        // quality for it. "bit" is 2 here and 1 in the requests with audio alone.
        QTest::newRow("video with separate audio")
            << single << 3 << "Original Audio"
            << QJsonObject { { "video", link("https://cdn.example/v1", 1080) }, { "audio", link("https://cdn.example/a1", 0) },
                             { "bit", 2 }, { "meta", meta } }
            << "mp4" << "dl_original_audio";
        // The WAV row has no address of its own: it takes the link of the first m4a with quality
        // 1411 and asks for the ending "m4a".
        QTest::newRow("WAV") << single << 2 << "Original Audio"
                             << QJsonObject { { "audio", link("https://cdn.example/a1", 1411) }, { "bit", 1 }, { "meta", meta } }
                             << "m4a" << "dl_original_audio";
    }

    void parsedDownloadRequests()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, rowIndex);
        QFETCH(QString, track);
        QFETCH(QString, event);
        auto panel = filledPanel(reply, kYoutube);
        row(*panel, rowIndex)->button()->setChecked(true);
        IconDropdown *tracks = choice(*panel, "audioTrackCom");
        // The track is set after the row, so a change of track that moves the selection comes
        // last, as it would for a user.
        tracks->setCurrentIndex(tracks->findText(track));
        // The counter keeps growing over the data rows, so the test compares it with its value
        // before the click. The hit arrives some time after the click, hence the wait of up to 5
        // seconds below.
        const int before = m_harness.analyticsHits(event.toUtf8());
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        QCOMPARE(m_sent.size(), 1);
        QVERIFY(!m_sent.first().second);
        QFETCH(QString, ext);
        QFETCH(QJsonObject, info);
        // take() removes the two fields that differ from row to row. What is left is compared as a
        // whole, so a field too many fails as well as a missing one.
        QJsonObject sent = m_sent.first().first;
        QCOMPARE(sent.take("ext").toString(), ext);
        QCOMPARE(sent.take("downloadInfo").toObject(), info);
        const QJsonObject rest { { "name", "Demo clip" },  { "duration", "03:25" },   { "saveLocation", "" },
                                 { "totalSize", 0 },        { "subtitles", "" },       { "downloadUrl", kPage },
                                 { "thumbnail", "" } };
        QCOMPARE(sent, rest);
        // A download remembers its audio track for the next page. The subtitle language stays
        // empty, since this page offered none to choose.
        QCOMPARE(Config::instance()->searchAudioTrackLanguage(), track);
        QCOMPARE(Config::instance()->searchSubtitleLanguage(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_harness.analyticsHits(event.toUtf8()), before + 1, 5000);
    }

    // A stream's tracks share the manifest's address: the chosen one (by its row or by the list) rides on the links
    // by its language, and each row says which track it is.
    void streamTrackChoiceArrives_data()
    {
        QTest::addColumn<int>("rowIndex"); // -1: the track is chosen in the list
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("videoMarker"); // the list's track, left at the source's own by a row
        QTest::newRow("German in the list") << -1 << "&PellmarkAudio=de"
                                            << "&PellmarkAudio=de";
        QTest::newRow("German row") << 1 << "&PellmarkAudio=de"
                                    << "&PellmarkAudio=de";
        // The English row is checked from the start, so checking it again changes nothing and the
        // list stays on the source's own track. The audio link still names the row's language, but
        // the video's links get no marker.
        QTest::newRow("English row") << 0 << "&PellmarkAudio=en"
                                     << "";
    }

    void streamTrackChoiceArrives()
    {
        QFETCH(int, rowIndex);
        QFETCH(QString, marker);
        QFETCH(QString, videoMarker);
        const QString master = QStringLiteral("https://cdn.example/master.m3u8");
        // Both tracks and the video share one address, so the address alone cannot tell which
        // language was meant. The sizes are empty and show as "--", and an m3u8 track is offered
        // as MP3.
        auto panel = filledPanel(data(
            { audio("m3u8", "", "128k", master, "English", "en"), audio("m3u8", "", "128k", master, "Deutsch", "de") },
            { video("320p", master, master) }));
        QCOMPARE(rowTexts(*panel).mid(0, 2),
                 (QStringList { QString::fromUtf8("*MP3 \u00b7 English 128k --"),
                                QString::fromUtf8("MP3 \u00b7 Deutsch 128k --") }));
        IconDropdown *tracks = choice(*panel, "audioTrackCom");
        if (rowIndex < 0) {
            tracks->setCurrentIndex(tracks->findText("Deutsch"));
            // Picking a language in the list moves the check mark to that language's row, so list
            // and rows cannot disagree at the time of the download.
            QVERIFY(row(*panel, 1)->button()->isChecked());
        } else {
            row(*panel, rowIndex)->button()->setChecked(true);
        }
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        QCOMPARE(m_sent.size(), 1);
        const QJsonObject info = m_sent.first().first.value("downloadInfo").toObject();
        QCOMPARE(info.value("audio").toObject().value("link").toString(), master + marker);

        // The video row takes the list's track along.
        m_sent.clear();
        // Row 2 is the video, after the two language rows.
        row(*panel, 2)->button()->setChecked(true);
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        QCOMPARE(m_sent.size(), 1);
        const QJsonObject withVideo = m_sent.first().first.value("downloadInfo").toObject();
        QCOMPARE(withVideo.value("video").toObject().value("link").toString(), master + videoMarker);
        // The stream serves as video and as separate sound here, so both links must carry the same
        // marker. With only one marked, the download could ask for two different tracks.
        QCOMPARE(withVideo.value("audio").toObject().value("link").toString(), master + videoMarker);
    }

    void aPageWithoutAudioDownloadsAsMp3_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("rowIndex");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("favicon");
        // The icon's address is built from the scheme and host of the page, and the path and query
        // are dropped: ".../clips/7?x=1" gives "/favicon.ico" on the same host.
        QTest::newRow("320k") << "https://media.example/clips/7?x=1" << 0 << "320" << "https://media.example/favicon.ico";
        QTest::newRow("128k") << "https://media.example/clips/7" << 1 << "128" << "https://media.example/favicon.ico";
        // An address that is nothing but a host gives an empty icon address.
        QTest::newRow("bare host") << "https://media.ex" << 0 << "320" << QString();
    }

    void aPageWithoutAudioDownloadsAsMp3()
    {
        QFETCH(QString, page);
        QFETCH(int, rowIndex);
        // Such a page has no track to choose, so its download must leave the saved track as it is.
        // The last line of the test checks for this very word.
        Config::instance()->setSearchAudioTrackLanguage("kept");
        auto panel = filledPanel(data({}, {}, {}, { QJsonObject { { "url", "p.jpg" } } }), kPage, page);
        row(*panel, rowIndex)->button()->setChecked(true);
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        QCOMPARE(m_sent.size(), 1);
        // The request goes out as a batch with a single entry: the page's address and the wanted
        // format, with no links from the reply.
        QVERIFY(m_sent.first().second);
        const QJsonArray items = m_sent.first().first.value("url").toArray();
        QCOMPARE(items.size(), 1);
        // The whole object is compared, so a new field in the request has to be added here too.
        QJsonObject expected { { "checkedTitle", "Demo clip" },     { "checkedUrl", page },
                               { "checkedType", "music" },          { "checkedExt", "mp3" },
                               { "needChangeLocation", false },     { "checkedLocation", "" },
                               { "checkedNeedSubtitles", false },   { "checkedDuration", "03:25" },
                               { "checkedThumbnail", "" },          { "subtitleLanguage", Config::instance()->subtitleLanguage() } };
        QFETCH(QString, quality);
        QFETCH(QString, favicon);
        expected.insert("checkedQuality", quality);
        expected.insert("checkedFavicon", favicon);
        QCOMPARE(items.first().toObject(), expected);
        QCOMPARE(Config::instance()->searchAudioTrackLanguage(), QStringLiteral("kept"));
    }

    void aFolderChangeToTheCurrentLocationNamesNoFolder()
    {
        QTemporaryDir other;
        QVERIFY(other.isValid());
        auto panel = filledPanel(data({}, {}, {}, { QJsonObject { { "url", "p.jpg" } } }));
        answerQuestionsWith("QFileDialog", other.path());
        // The click returns only when the folder dialog is closed, which the timer does in the
        // meantime. The lines after it can rely on the new folder.
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemChangeBtn"), Qt::LeftButton);
        QCOMPARE(m_questions, 1);
        // The change applies to the program's location as a whole and not to this one download.
        // That is why the request below names no folder and asks for no change.
        QCOMPARE(StoragePath::instance()->currentLocation(false), other.path() + '/');
        QVERIFY(panel->findChild<QLabel *>("searchItemPathLabel")->text().endsWith(QFileInfo(other.path()).fileName() + '/'));
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        const QJsonObject item = m_sent.first().first.value("url").toArray().first().toObject();
        QCOMPARE(item.value("needChangeLocation").toBool(), false);
        QCOMPARE(item.value("checkedLocation").toString(), QString());
        // The location is shared with the other tests, and the folder chosen here is deleted when
        // this test ends.
        StoragePath::instance()->setGlobalLocation(downloads());
    }

    void aNearlyFullDiskAsksOnce_data()
    {
        QTest::addColumn<int>("freePercent");
        QTest::addColumn<bool>("neverShow");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("sent");
        // With 10 percent free nothing is asked and with 9 percent the question comes, so these
        // two rows pin the limit from both sides.
        QTest::newRow("roomy") << 10 << false << "noBtn" << 0 << 1;
        QTest::newRow("nearly full, go ahead") << 9 << false << "noBtn" << 1 << 1;
        // "okBtn" leads to the settings and drops the download, while "noBtn" goes ahead. Once
        // "never show" is saved, the download goes out without a question even at 9 percent.
        QTest::newRow("nearly full, to the settings") << 9 << false << "okBtn" << 1 << 0;
        QTest::newRow("never shown again") << 9 << true << "okBtn" << 0 << 1;
    }

    void aNearlyFullDiskAsksOnce()
    {
        QFETCH(int, freePercent);
        QFETCH(bool, neverShow);
        QFETCH(QString, button);
        useFreeShare(freePercent);
        Config::instance()->setDiskFullNeverShow(neverShow);
        auto panel = filledPanel(data({ audio("m4a", "1 MB", "128k", "a") }));
        answerQuestionsWith("DiskFullDialog", button);
        QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemQualityDownloadBtn"), Qt::LeftButton);
        QTEST(m_questions, "questions");
        QTEST(int(m_sent.size()), "sent");
        // Either the request goes out or the settings page opens, never both and never neither.
        QCOMPARE(settings.size(), m_sent.isEmpty() ? 1 : 0);
    }

    // The engine's road for the panel's states: the same page is not parsed again until its reply has aged;
    // other ids change nothing; a failed page offers Retry, which parses again under a new id.
    void theSamePageIsParsedAgainOnlyOnceItsReplyAged()
    {
        auto panel = newPanel();
        const QString page = m_harness.watchUrl("river-song");
        panel->parseUrl(page);
        QTRY_VERIFY(blockShown(*panel, "detailBlock"));
        const int first = panel->awaitedParseId();
        const QStringList rows = rowTexts(*panel);

        // The panel is hidden first, so the call below can be seen to do nothing: it neither shows
        // the panel nor takes a new id.
        panel->hide();
        panel->parseUrl(page);
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->awaitedParseId(), first);
        // A failure for somebody else's parse. If the panel took it for its own, it would drop its
        // rows and show Retry.
        emit Grabhiveutil::instance()->sParseUtubedlUrl(first + 1000, 500, QString(), 0, 0);
        QVERIFY(blockShown(*panel, "detailBlock"));
        QCOMPARE(rowTexts(*panel), rows);

        // With the limit at 0 any age is too old, and the short wait makes sure that the reply is
        // older than 0 milliseconds.
        panel->setReplyAgeLimit(0);
        QTest::qWait(5);
        panel->parseUrl(page);
        QVERIFY(panel->isVisible());
        QVERIFY(panel->awaitedParseId() != first);
        QVERIFY(blockShown(*panel, "loadingBlock"));
        QTRY_VERIFY(blockShown(*panel, "detailBlock"));
        // The second parse fills the same rows once and does not add them to the old ones.
        QCOMPARE(rowTexts(*panel), rows);
    }

    void aFailedPageOffersRetry()
    {
        auto panel = newPanel();
        const QString page = m_server.baseUrl() + "/broken";
        panel->parseUrl(page);
        const int first = panel->awaitedParseId();
        QTRY_VERIFY(blockShown(*panel, "retryBlock"));
        QCOMPARE(panel->findChild<QLabel *>("label_8")->text(), QStringLiteral("Parsing failed"));
        savePicture(panel.get(), "failed");
        const int hits = m_server.hitCount("/broken");
        // Asking again for the page that just failed keeps the Retry block, with no return to
        // loading. A new parse is the user's decision, made below with the button.
        panel->parseUrl(page);
        QVERIFY(blockShown(*panel, "retryBlock"));

        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemRetryBtn"), Qt::LeftButton);
        QVERIFY(panel->awaitedParseId() != first);
        QVERIFY(blockShown(*panel, "loadingBlock"));
        QTRY_VERIFY(blockShown(*panel, "retryBlock"));
        // The higher count shows that the second failure came from a fresh request and is not the
        // first answer shown again.
        QVERIFY(m_server.hitCount("/broken") > hits);
    }

    // The panel's parse of a page whose site fails: the panel offers Retry, and opening the panel again on the same
    // page asks nothing until the user's Retry (the failed answer stands as long as a good one would). So the most a
    // failing site gets in a minute from the panel is the user's Retries, each one read of the page: a link of no
    // known kind is looked at as a list, then read in yt-dlp's words (two requests); a site that stays silent (2 s
    // here, 20 s in use) or cuts the connection is not asked a second time.
    void aFailingPageIsParsedOncePerAsk_data()
    {
        FailingAnswers::addRows(
            QStringLiteral("parse panel"),
            { { "403", 2 }, { "404", 2 }, { "429", 2 }, { "503", 2 }, { "silence", 1 }, { "reset", 1 } });
    }

    void aFailingPageIsParsedOncePerAsk()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, most);
        // The silent site's read is given up at the stall bound, shortened from 20 s to 2 s.
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        // The guard clears the variable on each way out, also when a check fails and returns
        // early, so the short bound cannot reach other tests.
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        // Each kind of answer gets a path of its own, which keeps the server's counts of the data
        // rows apart.
        const QByteArray path = "/failing/" + answer + "/watch";
        m_server.route(path, TestHttpServer::Response::failing(answer));
        const QString page = m_server.baseUrl() + QString::fromLatin1(path);
        auto panel = newPanel();
        panel->parseUrl(page);
        QTRY_VERIFY_WITH_TIMEOUT(blockShown(*panel, "retryBlock"), kEnginePatienceMs);
        panel->hide();
        // Opens the hidden panel on the same page once more. The count checked below covers this
        // call as well, so a second parse hidden behind the Retry block would show there.
        panel->parseUrl(page);
        QVERIFY(blockShown(*panel, "retryBlock"));
        constexpr int kScaledMinuteMs = FailingAnswers::scaledMinuteMs(2000, FailingAnswers::kStallBoundInUseMs);
        VERIFY_ASKED_AT_MOST(m_server, path, most, kScaledMinuteMs);
        // The user's Retry asks once more.
        const int asked = m_server.hitCount(path);
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemRetryBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(blockShown(*panel, "retryBlock"), kEnginePatienceMs);
        QVERIFY(m_server.hitCount(path) > asked);
        // The server's count runs on from the first part, so the bound for the retry is what had
        // been asked before plus one more parse's worth.
        VERIFY_ASKED_AT_MOST(m_server, path, asked + most, kScaledMinuteMs);
    }

    // A failed parse names its cause: a site that keeps the page for signed-in users says so, and the panel offers
    // the site in Browse; a link with no media on it says it is not media.
    void aFailedParseNamesItsCause_data()
    {
        QTest::addColumn<int>("httpcode");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("signInNeeded");
        QTest::addColumn<QString>("heading");
        const QString noSignInPage
            = R"({"code": {"error": "10003", "redirect_url": "", "source_url": "http://club.test:8080/m/1"}})";
        // For 401 and 403 the status alone is enough, and the reply may be empty. In the third row
        // the status is 200 and the code in the reply asks for the sign-in, although it names no
        // page to sign in on.
        QTest::newRow("403") << 403 << QString() << true << "Sign-in needed";
        QTest::newRow("401") << 401 << QString() << true << "Sign-in needed";
        QTest::newRow("sign-in wanted, no sign-in page known") << 200 << noSignInPage << true << "Sign-in needed";
        QTest::newRow("server error") << 500 << QString() << false << "Parsing failed";
        QTest::newRow("not media") << 200 << R"({"code": {"error": "3010"}})" << false << "No media here";
    }

    void aFailedParseNamesItsCause()
    {
        QFETCH(int, httpcode);
        QFETCH(QString, reply);
        QFETCH(bool, signInNeeded);
        QFETCH(QString, heading);
        QSignalSpy logins(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
        // The address has a port, a path and a query, so the check of the site's address below can
        // show what is cut off and what is kept.
        auto panel = recordedPanel(QStringLiteral("http://club.test:8080/m/1?x=2"));
        answer(*panel, reply, httpcode);
        QVERIFY(blockShown(*panel, "retryBlock"));
        QCOMPARE(panel->saysSignInNeeded(), signInNeeded);
        QCOMPARE(panel->findChild<QLabel *>("label_8")->text(), heading);
        // The button exists in each case and is only hidden when no sign-in is needed.
        // isVisibleTo() judges that relative to the panel.
        auto *openSite = panel->findChild<QPushButton *>("openSiteBtn");
        QCOMPARE(openSite->isVisibleTo(panel.get()), signInNeeded);
        if (!signInNeeded) {
            savePicture(panel.get(), QTest::currentDataTag());
            return;
        }
        savePicture(panel.get(), "signin-needed");
        QTest::mouseClick(openSite, Qt::LeftButton);
        QCOMPARE(logins.size(), 1);
        // The site's front page is opened, not the page that was refused: path and query are gone,
        // and the port is kept.
        QCOMPARE(logins.first().first().toString(), QStringLiteral("http://club.test:8080/"));
        // A retry that works leaves the sign-in texts behind.
        QTest::mouseClick(panel->findChild<QPushButton *>("searchItemRetryBtn"), Qt::LeftButton);
        // This second reply fails as well, but for a cause other than a missing sign-in. Heading
        // and button have to follow the latest reply and not keep what the first one set.
        answer(*panel, QString(), 500);
        QCOMPARE(panel->findChild<QLabel *>("label_8")->text(), QStringLiteral("Parsing failed"));
        QVERIFY(!openSite->isVisibleTo(panel.get()));
    }

    // A members-only page: the panel waits for the sign-in, offers Retry meanwhile, and fills itself from the
    // parse the sign-in hand-over sends again.
    void aSignInHandOverFillsThePanel()
    {
        CefCookiesManage *cookies = CefCookiesManage::instance();
        QSignalSpy logins(cookies, &CefCookiesManage::toWebLogin);
        QSignalSpy handOvers(cookies, &CefCookiesManage::toGrabHiveOpearate);
        auto panel = newPanel();
        const QString page = m_harness.watchUrl("members-mix");
        panel->parseUrl(page);
        // The parse goes to the real engine here, and the demo site's refusal is what brings the
        // panel into the waiting state. The request for a sign-in goes out once.
        QTRY_VERIFY(panel->waitsForSignIn());
        QCOMPARE(logins.size(), 1);
        QVERIFY(blockShown(*panel, "loadingBlock"));
        QVERIFY(blockShown(*panel, "signInWd"));
        // The wait shows its message and Retry, not a spinner with "Loading..." over them.
        QVERIFY(!panel->findChild<QWidget *>("loadingLabel")->isVisibleTo(panel.get()));
        savePicture(panel.get(), "signin");

        // Retry leaves the wait: a new parse, which the site refuses again.
        const int waited = panel->awaitedParseId();
        QTest::mouseClick(panel->findChild<QPushButton *>("signInRetryBtn"), Qt::LeftButton);
        QVERIFY(!panel->waitsForSignIn());
        QVERIFY(!blockShown(*panel, "signInWd"));
        QVERIFY(panel->awaitedParseId() != waited);
        // Announces a new id for the parse that Retry has just given up. The panel waits under
        // another id by now, so it must not take this one over.
        emit Grabhiveutil::instance()->sResetParseCallbackIdChange(waited + 5000, waited);
        QVERIFY(panel->awaitedParseId() != waited + 5000);
        QTRY_VERIFY(panel->waitsForSignIn());
        // The site has refused again, so the panel waits under the retry's id. The hand-over has
        // to name this id and not the one from before the retry.
        const int oldId = panel->awaitedParseId();

        QNetworkCookie signedIn("demo_session", "signed-in");
        signedIn.setDomain("127.0.0.1");
        signedIn.setPath("/");
        // The cookie has to be in the mirror before the next line reports a finished page, because
        // that report is what leads to the hand-over.
        CefCookieMirror::instance()->insert(signedIn);
        cookies->onDownloadComplete(m_harness.site().baseUrl() + "/signin");
        QTRY_VERIFY_WITH_TIMEOUT(!handOvers.isEmpty(), 10000);
        const QList<QVariant> handOver = handOvers.last();
        // The arguments checked here are the operation at index 2, a text at index 3 and the id of
        // the waiting parse at index 4, by which the panel's parse is found again.
        QCOMPARE(handOver.at(2).value<CefCookiesManage::GrabhiveOperate>(), CefCookiesManage::OpParseBrowsePage);
        QCOMPARE(handOver.at(3).toString(), QStringLiteral("0;0"));
        QCOMPARE(handOver.at(4).toInt(), oldId);
        QTRY_VERIFY(blockShown(*panel, "detailBlock"));
        // The parse was sent again under a new id and the panel has taken that over. If it had
        // kept the old one, the good reply would have passed it by.
        QVERIFY(panel->awaitedParseId() != oldId);
        QCOMPARE(panel->findChild<QLabel *>("searchItemTitle")->text(), QStringLiteral("Members Mix"));
        // The mirror is shared, and a cookie left in it would keep later parses signed in.
        CefCookieMirror::instance()->clear();
    }
};

int main(int argc, char **argv)
{
    // The test object holds a widget and a timer as members, so the application must exist before
    // it is built.
    QApplication app(argc, argv);
    TestParsePanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_parsepanel.moc"
