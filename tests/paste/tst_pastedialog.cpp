// The paste-link dialog with the real settings, database, download manager and engine against the demo site:
// the format table and remembered choices, the link check, links turned into queued, downloaded and filed items,
// the playlist question, the disk check and the folder choice.

#include "linkcatcher.h"
#include "pasteharness.h"
#include "programstyle.h"
#include "testtlsserver.h"

#include "app/ganalytics.h"
#include "browser/cefcookiesmanage.h"
#include "browser/webparsewd.h"
#include "data/config.h"
#include "data/database.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "downloads/downloadingwd.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/hightspeedmanage.h"
#include "engine/linkchecks.h"
#include "engine/playlistloadmananger.h"
#include "engine/search.h"
#include "failinganswers.h"
#include "home/pasteurldialog.h"
#include "home/playlistbox.h"
#include "patience.h"
#include "platform/systeminfo.h"
#include "search/listitemprivatedata.h"
#include "search/searchlistitemwd.h"
#include "search/searchloadingwd.h"
#include "search/searchpage.h"
#include "search/searchresultlist.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/searchlistitemqualitywd.h"
#include "widgets/stdlabel.h"
#include "widgets/stdmessagebox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Half of every volume free, so the disk-space question comes only where a test asks for it.
void useRoomyVolume()
{
    setVolumeSpaceSource([](const QString &) { return VolumeSpace { true, 1000, 500 }; });
}

// The dialog stores choices 100 ms after it opens; a loaded machine may take much longer to get there.
constexpr int kReadyMs = 30000;

using Request = PasteUrlDialog::ParseRequest;

template<typename T> T *part(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

QComboBox *list(QWidget *dialog, const char *name)
{
    return part<QComboBox>(dialog, name);
}

void choose(QWidget *dialog, const char *listName, const QString &text)
{
    QComboBox *box = list(dialog, listName);
    const int row = box->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    box->setCurrentIndex(row);
}

void clickDownload(PasteUrlDialog *dialog)
{
    part<QPushButton>(dialog, "parseDownloadBtn")->click();
}

// ffprobe's view of a file: its title tag, and its sound's bit rate in kbit/s.
QPair<QString, int> titleAndKbps(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), { "-v", "error", "-print_format", "json", "-show_entries",
                                             "format_tags=title:stream=codec_type,bit_rate", path });
    if (!probe.waitForFinished(30000))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    int kbps = 0;
    for (const QJsonValue &stream : root.value("streams").toArray()) {
        if (stream.toObject().value("codec_type").toString() == QLatin1String("audio"))
            kbps = qRound(stream.toObject().value("bit_rate").toString().toDouble() / 1000.0);
    }
    return { root.value("format").toObject().value("tags").toObject().value("title").toString(), kbps };
}

// ffprobe's view of a file's tags: title, artist and track.
QStringList tagsOf(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                { "-v", "error", "-print_format", "json", "-show_entries", "format_tags=title,artist,track", path });
    if (!probe.waitForFinished(30000))
        return {};
    const QJsonObject tags = QJsonDocument::fromJson(probe.readAllStandardOutput())
                                 .object()
                                 .value("format")
                                 .toObject()
                                 .value("tags")
                                 .toObject();
    return { tags.value("title").toString(), tags.value("artist").toString(), tags.value("track").toString() };
}

// A small one-colour picture made by ffmpeg; its bytes.
QByteArray madeCover(const QString &path, const QString &colour)
{
    QFile file(path);
    if (QProcess::execute(QStringLiteral("ffmpeg"),
                          { "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=" + colour + ":size=96x96", "-frames:v",
                            "1", path })
            != 0
        || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The colour of a sound file's cover, "red" or "blue" by which is stronger; "none" without one.
QString coverColour(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffmpeg"), { "-v", "error", "-i", path, "-map", "0:v:0", "-frames:v", "1", "-vf",
                                            "scale=1:1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-" });
    if (!probe.waitForFinished(30000))
        return {};
    const QByteArray pixel = probe.readAllStandardOutput();
    if (pixel.size() != 3)
        return QStringLiteral("none");
    return quint8(pixel.at(0)) > quint8(pixel.at(2)) ? QStringLiteral("red") : QStringLiteral("blue");
}

// A two-second file made by ffmpeg with the tags given ("title=…") and, for a sound, a cover of this colour; its
// bytes.
QByteArray madeMedia(const QString &path, bool video, const QStringList &tags, const QString &coverColour = QString())
{
    QStringList arguments { "-v", "error", "-y" };
    if (video)
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "testsrc=size=160x120:rate=25:duration=2";
    arguments << "-f"
              << "lavfi"
              << "-i"
              << "sine=f=440:duration=2";
    const bool covered = !video && !coverColour.isEmpty();
    if (covered)
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "color=c=" + coverColour + ":size=96x96:duration=0.04";
    arguments << (video ? QStringList { "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" }
                        : QStringList { "-c:a", "libmp3lame", "-b:a", "128k" });
    if (covered)
        arguments << "-map"
                  << "0:a"
                  << "-map"
                  << "1:v"
                  << "-c:v"
                  << "mjpeg"
                  << "-frames:v"
                  << "1"
                  << "-disposition:v"
                  << "attached_pic"
                  << "-id3v2_version"
                  << "3";
    for (const QString &tag : tags)
        arguments << "-metadata" << tag;
    QFile file(path);
    if (QProcess::execute(QStringLiteral("ffmpeg"), arguments << path) != 0 || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The bytes as a gzip file.
QByteArray gzipped(const QByteArray &bytes)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), { QStringLiteral("-c"), QStringLiteral("-n") });
    gzip.write(bytes);
    gzip.closeWriteChannel();
    return gzip.waitForFinished() && gzip.exitCode() == 0 ? gzip.readAllStandardOutput() : QByteArray();
}

// Downloads through the real engine: on a loaded machine three of them can take minutes.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 300000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace

class TestPasteDialog : public QObject
{
    Q_OBJECT

private:
    PasteHarness m_harness;
    // A plain web server beside the demo site: direct links to files, and refusals.
    TestHttpServer m_plainServer;
    QTemporaryDir m_folders;
    QWidget m_host;
    std::unique_ptr<PasteUrlDialog> m_dialog;
    std::unique_ptr<WebParseWd> m_panel;
    QList<Request> m_requests;
    QStringList m_announced;
    // The modal question to answer next: its class, the button to press; what it showed is noted.
    QString m_answerClass;
    QString m_answerButton;
    int m_questions = 0;
    bool m_pasteDialogHidden = false;
    QString m_questionLink;
    QString m_questionText;
    QTimer m_answerer;

    void open()
    {
        m_dialog = std::make_unique<PasteUrlDialog>(&m_host);
        m_dialog->show();
    }

    void openReady()
    {
        open();
        waitUntilReady();
    }

    void waitUntilReady() { QTRY_VERIFY_WITH_TIMEOUT(m_dialog->storesChoices(), kReadyMs); }

    void answerNextQuestion(const QString &className, const QString &button)
    {
        m_answerClass = className;
        m_answerButton = button;
    }

    void answerQuestions()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || !widget->inherits(m_answerClass.toLatin1().constData()))
                continue;
            ++m_questions;
            m_pasteDialogHidden = m_dialog && !m_dialog->isVisible();
            if (auto *link = widget->findChild<QLabel *>(QStringLiteral("urlText")))
                m_questionLink = link->isVisibleTo(widget) ? link->text() : QString();
            if (auto *text = widget->findChild<QLabel *>(QStringLiteral("msgText")))
                m_questionText = text->text();
            widget->findChild<QPushButton *>(m_answerButton)->click();
        }
    }

    // Pastes the text and presses "Download" with the engine replaced by the request list.
    void pasteAndRecord(const QString &text)
    {
        PasteUrlDialog::setParseSender([this](const Request &request) {
            m_requests << request;
            return -1;
        });
        m_dialog->setUrlText(text);
        clickDownload(m_dialog.get());
    }

    static void forgetItems(const QList<LibraryItemPtr> &items)
    {
        for (const LibraryItemPtr &item : items)
            DataManage::instance()->removeItem(item);
    }

    // Asks for the download of a direct file the way a road does: the paste dialog clicked at once, or after its
    // parse of the typed link for audio tracks answered; the Fast Download panel's row of the form after its page
    // parse; a batch entry, as bulk and list downloads send them.
    void downloadBy(const QString &road, const QString &format, const QString &link)
    {
        if (road == QLatin1String("batch")) {
            const bool music = format == QLatin1String("MP3");
            const bool picture = link.endsWith(QLatin1String(".jpg"));
            const QJsonObject entry { { "checkedTitle", QFileInfo(link).completeBaseName() },
                                      { "checkedUrl", link },
                                      { "checkedType",
                                        music         ? "music"
                                            : picture ? "image"
                                                      : "video" },
                                      { "checkedExt",
                                        music         ? "mp3"
                                            : picture ? "jpg"
                                                      : "mp4" },
                                      { "checkedQuality", music ? "320" : "1080" },
                                      { "needChangeLocation", false },
                                      { "checkedLocation", "" },
                                      { "checkedNeedSubtitles", false } };
            DataManage::instance()->batchDownload(QJsonObject { { "url", QJsonArray { entry } } }, false);
            return;
        }
        if (road == QLatin1String("Fast Download")) {
            m_panel = std::make_unique<WebParseWd>(&m_host);
            m_panel->parseUrl(link);
            QTRY_VERIFY(m_panel->findChild<QWidget *>("detailBlock")->isVisible());
            const auto kind
                = format == QLatin1String("MP3") ? SearchListItemQualityWd::Audio : SearchListItemQualityWd::Video;
            SearchListItemQualityWd *chosen = nullptr;
            for (SearchListItemQualityWd *row : m_panel->findChildren<SearchListItemQualityWd *>())
                chosen = chosen || row->kind() != kind ? chosen : row;
            QVERIFY2(chosen, qPrintable(format));
            chosen->button()->setChecked(true);
            QVERIFY(m_panel->grab().save(
                QStringLiteral(TUNEBROOK_TEST_OUTPUT "/fast-download-%1.png").arg(QFileInfo(link).fileName())));
            part<QPushButton>(m_panel.get(), "searchItemQualityDownloadBtn")->click();
            return;
        }
        openReady();
        choose(m_dialog.get(), "parseFormatCombo", format);
        QSignalSpy parsed(Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl);
        m_dialog->setUrlText(link);
        if (road == QLatin1String("paste after its parse"))
            QVERIFY(waitFor([&] { return !parsed.isEmpty(); }, kPatienceMs));
        clickDownload(m_dialog.get());
    }

    // A result page showing three entries of a list with its bulk header, as a pasted list's page shows them.
    static std::unique_ptr<SearchPage> listPage()
    {
        const int site = Search::SiteOther;
        const QJsonArray sources { QJsonObject {
            { "searchSiteType", site },
            { "keywordSerch", QJsonArray { QJsonObject { { "key", "Videos" } } } },
            { "urlSearch", QJsonArray { QJsonObject { { "key", "playlist" } } } } } };
        QJsonArray items;
        for (int i = 1; i <= 3; ++i)
            items.append(QJsonObject { { "title", QString("Shown episode %1").arg(i) },
                                       { "url", QString("http://127.0.0.1:1/shown/%1").arg(i) },
                                       { "duration", "1:00" } });
        const QJsonObject reply { { "code", QJsonObject { { "error", "0000" }, { "cate_id", 0 } } },
                                  { "data", QJsonObject { { "items", items }, { "next_page", "" },
                                                          { "is_next_page", false } } } };
        auto page = std::make_unique<SearchPage>();
        page->setSiteAndGroup(site, SearchItemGroupPtr::create());
        page->buildSearchTypeLists(site, sources);
        page->resize(900, 700);
        page->show();
        page->onToSource(site, false, true, false, "Videos", 900001);
        page->onSearchResult(true, 0, site, 200, QString::fromUtf8(QJsonDocument(reply).toJson()), "Videos",
                             QString(), 900001);
        page->onShowBatchList(false);
        return page;
    }

    // What the page does with a click: whether its bulk Download takes one (pressed only on a page that should not
    // take it: pressed on a live page, it would download), and whether a press on its first row turns the row's
    // check, put back as it was.
    static QPair<bool, bool> clicksTaken(SearchPage *page)
    {
        auto *download = part<QPushButton>(page, "batch_title_download_btn");
        bool downloadTaken = download->isEnabled();
        if (!downloadTaken) {
            QSignalSpy pressed(download, &QPushButton::clicked);
            QTest::mouseClick(download, Qt::LeftButton);
            downloadTaken = !pressed.isEmpty();
        }
        DownloadBaseListWidget *rows = page->currentList()->listWidget();
        auto *row = qobject_cast<SearchListItemWd *>(rows->itemWidget(rows->item(0)));
        const bool before = row->itemData()->isChecked();
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
        const bool turned = row->itemData()->isChecked() != before;
        if (turned)
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
        return { downloadTaken, turned };
    }

    static bool veiled(SearchPage *page)
    {
        for (SearchLoadingWd *veil : page->findChildren<SearchLoadingWd *>()) {
            if (veil->isVisible())
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        QVERIFY(m_folders.isValid());
        // The queue page's one-time question about the save folder is not what these tests are about, nor is the
        // free space of the machine's own disk.
        Config::instance()->setPathTip(true);
        useRoomyVolume();
        StoragePath::instance()->setGlobalLocation(m_folders.filePath(QStringLiteral("Downloads")) + QLatin1Char('/'));
        connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                [this](const LibraryItemPtr &item) { m_announced << item->sourceUrl; });
        connect(&m_answerer, &QTimer::timeout, this, &TestPasteDialog::answerQuestions);
        m_answerer.start(20);
        m_host.resize(800, 600);
        m_host.show();
    }

    void init()
    {
        Config *config = Config::instance();
        config->setPasteUrlFormat(QStringLiteral("MP3"));
        config->setPasteUrlQuality(QStringLiteral("320"));
        config->setPasteUrlLang(QStringLiteral("none"));
        config->setPasteAudioTrackLanguage(QStringLiteral("Original Audio"));
        config->setDiskFullNeverShow(false);
        config->setPasteUrlNoAutoClipboard(false);
        m_requests.clear();
        m_announced.clear();
        m_answerClass.clear();
        m_questions = 0;
        m_questionLink.clear();
        m_questionText.clear();
    }

    void cleanup()
    {
        m_dialog.reset();
        m_panel.reset();
        PasteUrlDialog::setParseSender({});
        PasteUrlDialog::setFolderChooser({});
        useRoomyVolume();
        PlaylistLoadMananger::instance()->stopAll();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // What a chosen format, quality, subtitle language and audio track send for one pasted link.
    void choicesMakeTheRequest_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("subtitles");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("subtitleFormat");
        QTest::addColumn<QString>("subtitleLanguage");
        QTest::addColumn<QString>("idSuffix");

        QTest::newRow("WAV") << "WAV"
                             << "1411k"
                             << "English"
                             << "Original Audio"
                             << "wav" << 17 << 1411 << 1 << "lrc"
                             << "en"
                             << "";
        QTest::newRow("MP3 192k") << "MP3"
                                  << "192k"
                                  << "None"
                                  << "Original Audio"
                                  << "mp3" << 17 << 192 << 1 << ""
                                  << ""
                                  << "";
        QTest::newRow("MP4 Best") << "MP4"
                                  << "Best"
                                  << "None"
                                  << "Original Audio"
                                  << "mp4" << 18 << 8640 << 2 << ""
                                  << ""
                                  << "";
        QTest::newRow("MP4 720p with English") << "MP4"
                                               << "720p (HD)"
                                               << "English"
                                               << "English"
                                               << "mp4" << 18 << 720 << 2 << "vtt"
                                               << "en"
                                               << "#audiotrack:English";
    }

    void choicesMakeTheRequest()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(QString, subtitles);
        QFETCH(QString, track);
        QFETCH(QString, extension);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, mediaType);
        QFETCH(QString, subtitleFormat);
        QFETCH(QString, subtitleLanguage);
        QFETCH(QString, idSuffix);

        openReady();
        choose(m_dialog.get(), "parseFormatCombo", format);
        choose(m_dialog.get(), "parseQualityCombo", quality);
        choose(m_dialog.get(), "parseSubtitlesLangCombo", subtitles);
        choose(m_dialog.get(), "audioTrackCombo", track);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        const QString link = m_harness.watchUrl(QStringLiteral("morning-light"));
        pasteAndRecord(link);

        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr item = inserted.first().first().value<LibraryItemPtr>();
        QCOMPARE(item->format, extension);
        QCOMPARE(item->medialocation, kind);
        QCOMPARE(item->quality, value);
        QCOMPARE(item->title, link);
        QCOMPARE(item->sourceUrl, link);
        QCOMPARE(m_requests.size(), 1);
        const Request request = m_requests.first();
        QCOMPARE(request.mediaType, mediaType);
        QCOMPARE(request.link, link);
        QCOMPARE(request.quality, value);
        QCOMPARE(request.subtitleFormat, subtitleFormat);
        QCOMPARE(request.subtitleLanguage, subtitleLanguage);
        QCOMPARE(request.idText, QString::number(item->fileId) + idSuffix);
        QCOMPARE(request.folder, StoragePath::instance()->currentLocation(false));
        forgetItems({ item });
    }

    // The keyboard alone: a link typed, then Tab to Download and Return, or Ctrl+Return from the link box, queues
    // it. Tab never types into the link box nor stops at the window's cross, and the focused control is ringed.
    void keyboardDownloads_data()
    {
        QTest::addColumn<bool>("tabToTheButton");
        QTest::newRow("Tab to Download, Return") << true;
        QTest::newRow("Ctrl+Return in the link box") << false;
    }

    void keyboardDownloads()
    {
        QFETCH(bool, tabToTheButton);
        openReady();
        QApplication::setActiveWindow(m_dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        auto *edit = part<QTextEdit>(m_dialog.get(), "parseUrlTextEdit");
        auto *download = part<QPushButton>(m_dialog.get(), "parseDownloadBtn");
        auto *ring = part<QWidget>(m_dialog.get(), "focusRing");
        edit->setFocus();
        const QString link = m_harness.watchUrl(QStringLiteral("morning-light"));
        QTest::keyClicks(edit, link);
        PasteUrlDialog::setParseSender([this](const Request &request) {
            m_requests << request;
            return -1;
        });
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        if (tabToTheButton) {
            for (int step = 0; step < 12 && QApplication::focusWidget() != download; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY(QApplication::focusWidget()->objectName() != QLatin1String("closeBtn"));
            }
            QCOMPARE(QApplication::focusWidget(), download);
            QCOMPARE(edit->toPlainText(), link);
            QVERIFY(ring->isVisible());
            QVERIFY(ring->geometry().contains(QRect(download->mapTo(ring->parentWidget(), QPoint()), download->size())));
            QVERIFY(m_dialog->grab().save(QStringLiteral(TUNEBROOK_TEST_OUTPUT "/paste-dialog-focus.png")));
            QTest::keyClick(download, Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(QApplication::focusWidget() != download);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), download);
            QTest::keyClick(download, Qt::Key_Return);
        } else {
            QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
        }
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().link, link);
        forgetItems({ inserted.first().first().value<LibraryItemPtr>() });
    }

    // Escape closes the dialog as its cross does (rejected, nothing sent) wherever the focus is, except that an open
    // list takes it first; Return and Enter stay the controls' own: a new line in the link box, nothing elsewhere.
    void dialogKeys_data()
    {
        QTest::addColumn<QString>("focus"); // the focused control, or "cross" for a click on the close button
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("text"); // the link box's text afterwards
        const QString link = QStringLiteral("http://a/1");
        QTest::newRow("the cross") << "cross" << 0 << false << true << link;
        QTest::newRow("Escape in the link box") << "parseUrlTextEdit" << int(Qt::Key_Escape) << false << true << link;
        QTest::newRow("Escape on the format list")
            << "parseFormatCombo" << int(Qt::Key_Escape) << false << true << link;
        QTest::newRow("Escape on Download") << "parseDownloadBtn" << int(Qt::Key_Escape) << false << true << link;
        QTest::newRow("Escape in an open list") << "parseFormatCombo" << int(Qt::Key_Escape) << true << false << link;
        QTest::newRow("Return in the link box")
            << "parseUrlTextEdit" << int(Qt::Key_Return) << false << false << link + QLatin1Char('\n');
        QTest::newRow("Enter in the link box")
            << "parseUrlTextEdit" << int(Qt::Key_Enter) << false << false << link + QLatin1Char('\n');
        QTest::newRow("Return on the format list")
            << "parseFormatCombo" << int(Qt::Key_Return) << false << false << link;
    }

    void dialogKeys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, listOpen);
        QFETCH(bool, closed);
        QFETCH(QString, text);
        openReady();
        QApplication::setActiveWindow(m_dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        PasteUrlDialog::setParseSender([this](const Request &request) {
            m_requests << request;
            return -1;
        });
        auto *edit = part<QTextEdit>(m_dialog.get(), "parseUrlTextEdit");
        m_dialog->setUrlText(QStringLiteral("http://a/1"));
        edit->moveCursor(QTextCursor::End);
        QSignalSpy finished(m_dialog.get(), &QDialog::finished);
        if (focus == QLatin1String("cross")) {
            part<QPushButton>(m_dialog.get(), "closeBtn")->click();
        } else {
            auto *target = part<QWidget>(m_dialog.get(), focus.toLatin1().constData());
            target->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), target);
            QWidget *receiver = target;
            if (listOpen) {
                auto *box = qobject_cast<QComboBox *>(target);
                QVERIFY(box);
                box->showPopup();
                QTRY_VERIFY(box->view()->isVisible());
                receiver = box->view();
            }
            QTest::keyClick(receiver, Qt::Key(key));
            if (listOpen)
                QTRY_VERIFY(!qobject_cast<QComboBox *>(target)->view()->isVisible());
        }
        QCOMPARE(m_dialog->isVisible(), !closed);
        QCOMPARE(finished.count(), closed ? 1 : 0);
        if (closed)
            QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QCOMPARE(m_dialog->urlText(), text);
        QVERIFY(m_requests.isEmpty());
    }

    // The remembered format and quality select their entries; an unknown or missing one falls back.
    void rememberedChoicesSelect_data()
    {
        QTest::addColumn<QString>("storedFormat");
        QTest::addColumn<QString>("storedQuality");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::newRow("MP4 1080") << "MP4"
                                  << "1080"
                                  << "MP4"
                                  << "1080p (HD)";
        QTest::newRow("MP3 with a video quality") << "MP3"
                                                  << "1080"
                                                  << "MP3"
                                                  << "320k";
        QTest::newRow("unknown format") << "OGG"
                                        << ""
                                        << "MP3"
                                        << "320k";
        QTest::newRow("MP4 without quality") << "MP4"
                                             << ""
                                             << "MP4"
                                             << "Best";
        QTest::newRow("WAV") << "WAV"
                             << "320"
                             << "WAV"
                             << "1411k";
    }

    void rememberedChoicesSelect()
    {
        QFETCH(QString, storedFormat);
        QFETCH(QString, storedQuality);
        QFETCH(QString, format);
        QFETCH(QString, quality);
        Config::instance()->setPasteUrlFormat(storedFormat);
        Config::instance()->setPasteUrlQuality(storedQuality);
        open();
        QCOMPARE(list(m_dialog.get(), "parseFormatCombo")->currentText(), format);
        QCOMPARE(list(m_dialog.get(), "parseQualityCombo")->currentText(), quality);
        QCOMPARE(list(m_dialog.get(), "parseFormatCombo")->count(), 3);
        // Nothing is stored while the dialog is being built.
        QCOMPARE(Config::instance()->pasteUrlFormat(), storedFormat);
        QCOMPARE(Config::instance()->pasteUrlQuality(), storedQuality);
    }

    void qualityFollowsTheFormat()
    {
        Config::instance()->setPasteUrlFormat(QStringLiteral("MP4"));
        Config::instance()->setPasteUrlQuality(QStringLiteral("1080"));
        openReady();
        choose(m_dialog.get(), "parseFormatCombo", QStringLiteral("MP3"));
        QCOMPARE(Config::instance()->pasteUrlFormat(), QStringLiteral("MP3"));
        QCOMPARE(Config::instance()->pasteUrlQuality(), QStringLiteral("320"));
        QCOMPARE(list(m_dialog.get(), "parseQualityCombo")->currentText(), QStringLiteral("320k"));
    }

    // Changes in the first 100 ms are shown but not stored, except the audio track; later ones are stored.
    void choicesAreStoredOnceReady()
    {
        open();
        choose(m_dialog.get(), "parseQualityCombo", QStringLiteral("128k"));
        choose(m_dialog.get(), "parseSubtitlesLangCombo", QStringLiteral("French"));
        choose(m_dialog.get(), "audioTrackCombo", QStringLiteral("German"));
        QCOMPARE(list(m_dialog.get(), "parseQualityCombo")->currentText(), QStringLiteral("128k"));
        QCOMPARE(Config::instance()->pasteUrlQuality(), QStringLiteral("320"));
        QCOMPARE(Config::instance()->pasteUrlLang(), QStringLiteral("none"));
        QCOMPARE(Config::instance()->pasteAudioTrackLanguage(), QStringLiteral("de"));

        waitUntilReady();
        choose(m_dialog.get(), "parseQualityCombo", QStringLiteral("192k"));
        choose(m_dialog.get(), "parseSubtitlesLangCombo", QStringLiteral("English"));
        choose(m_dialog.get(), "audioTrackCombo", QStringLiteral("Original Audio"));
        QCOMPARE(Config::instance()->pasteUrlQuality(), QStringLiteral("192"));
        QCOMPARE(Config::instance()->pasteUrlLang(), QStringLiteral("en"));
        QCOMPARE(Config::instance()->pasteAudioTrackLanguage(), QStringLiteral("Original Audio"));
    }

    // What the lists show is what is asked for, even when it was picked before the dialog stores choices.
    void earlyChoicesMakeTheRequest()
    {
        open();
        choose(m_dialog.get(), "parseFormatCombo", QStringLiteral("MP4"));
        choose(m_dialog.get(), "parseQualityCombo", QStringLiteral("720p (HD)"));
        choose(m_dialog.get(), "parseSubtitlesLangCombo", QStringLiteral("English"));
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        pasteAndRecord(m_harness.watchUrl(QStringLiteral("morning-light")));

        QCOMPARE(Config::instance()->pasteUrlLang(), QStringLiteral("none"));
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().quality, 720);
        QCOMPARE(m_requests.first().subtitleFormat, QStringLiteral("vtt"));
        QCOMPARE(m_requests.first().subtitleLanguage, QStringLiteral("en"));
        QCOMPARE(inserted.count(), 1);
        forgetItems({ inserted.first().first().value<LibraryItemPtr>() });
    }

    void subtitleLanguageOfTheSystem_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("code");
        QTest::newRow("German system") << QLocale(QLocale::German, QLocale::Germany) << "German"
                                       << "de";
        QTest::newRow("language not in the table") << QLocale(QLocale::Cornish) << "English"
                                                   << "en";
    }

    void subtitleLanguageOfTheSystem()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, row);
        QFETCH(QString, code);
        QLocale::setDefault(locale);
        Config::instance()->setPasteUrlLang(QString());
        open();
        QCOMPARE(list(m_dialog.get(), "parseSubtitlesLangCombo")->currentText(), row);
        QCOMPARE(Config::instance()->pasteUrlLang(), code);
    }

    void linkCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("notice");
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("words") << "no links here, just words" << false << "No valid URL";
        QTest::newRow("a page") << "see http://127.0.0.1:1/watch?v=a" << true << "";
        QTest::newRow("a playlist only") << "http://127.0.0.1:1/watch?v=a&list=PL1" << true << "";
    }

    void linkCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(QString, notice);
        open();
        m_dialog->setUrlText(QStringLiteral("stale text that is no link"));
        m_dialog->setUrlText(text);
        QCOMPARE(part<QPushButton>(m_dialog.get(), "parseDownloadBtn")->isEnabled(), enabled);
        QCOMPARE(part<QLabel>(m_dialog.get(), "parseNoticeLink_1")->text(), notice);
    }

    // A paste (keys or the box's menu) after a link starts a line of its own; rich text arrives as text.
    void pasteStartsANewLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("into the empty box") << "" << "http://a/1" << "http://a/1";
        QTest::newRow("after a link") << "http://a/1" << "http://a/2" << "http://a/1\nhttp://a/2";
        QTest::newRow("after a line end") << "http://a/1\n" << "http://a/2" << "http://a/1\nhttp://a/2";
        QTest::newRow("several after a link") << "http://a/1" << "http://a/2\nhttp://a/3"
                                              << "http://a/1\nhttp://a/2\nhttp://a/3";
    }

    void pasteStartsANewLine()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        open();
        auto *box = part<QTextEdit>(m_dialog.get(), "parseUrlTextEdit");
        m_dialog->setUrlText(before);
        box->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(pasted);
        box->paste();
        QCOMPARE(m_dialog->urlText(), after);
    }

    // Repeats, and a short link next to its watch form, give one item each.
    void repeatedLinksGiveOneItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        const QString watch = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
        QTest::newRow("same link twice") << "http://127.0.0.1:1/a http://127.0.0.1:1/a"
                                         << QStringList { "http://127.0.0.1:1/a" };
        QTest::newRow("short link beside its watch form")
            << "https://youtu.be/dQw4w9WgXcQ\n" + watch << QStringList { watch };
        QTest::newRow("short link alone") << "https://youtu.be/dQw4w9WgXcQ" << QStringList { watch };
    }

    void repeatedLinksGiveOneItem()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        openReady();
        pasteAndRecord(text);
        QStringList requested;
        for (const Request &request : qAsConst(m_requests))
            requested << request.link;
        QCOMPARE(requested, links);
        QCOMPARE(m_announced, links);
        QList<LibraryItemPtr> items;
        for (const Request &request : qAsConst(m_requests))
            items << DataManage::instance()->getItem(request.idText.toInt(), true);
        forgetItems(items);
    }

    // Two hundred links pasted out of order with a repeat: each is asked for once, in sorted order, and all of them
    // wait in the queue, whose window shows the first twenty.
    void manyLinksAreQueuedInOrder()
    {
        QStringList links;
        for (int i = 0; i < 200; ++i)
            links << QStringLiteral("http://127.0.0.1:1/clip%1").arg(i, 3, 10, QLatin1Char('0'));
        QStringList pasted(links.crbegin(), links.crend());
        pasted << links.at(5);
        DownloadingWd queue;
        // Rows are built only on a page in view.
        queue.show();
        openReady();
        pasteAndRecord(pasted.join(QLatin1Char('\n')));
        QVERIFY(waitFor([&] { return m_requests.size() == links.size(); }, kPatienceMs));
        QStringList requested;
        QList<LibraryItemPtr> items;
        for (const Request &request : qAsConst(m_requests)) {
            requested << request.link;
            items << DataManage::instance()->getItem(request.idText.toInt(), true);
        }
        QCOMPARE(requested, links);
        QCOMPARE(m_announced, links);
        QCOMPARE(queue.entryCount(), links.size());
        QVERIFY(waitFor([&] { return queue.shownCount() == DownloadingWd::kWindowSize; }, kPatienceMs));
        forgetItems(items);
    }

    // A link inside a playlist: the dialog closes, one question is asked, and the answer decides.
    void mixedLinksAreAskedAbout_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("linkShown");
        QTest::newRow("playlist") << QStringList { "demo-01" } << "showPlaylistBtn" << true;
        QTest::newRow("clip") << QStringList { "demo-01" } << "showClipBtn" << true;
        QTest::newRow("two links, playlist") << QStringList { "demo-01", "demo-02" } << "showPlaylistBtn" << false;
    }

    void mixedLinksAreAskedAbout()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, button);
        QFETCH(bool, linkShown);
        QStringList links;
        for (const QString &id : ids)
            links << m_harness.watchUrl(id) + QStringLiteral("&list=PLdemo45");
        openReady();
        answerNextQuestion(QStringLiteral("PlaylistBox"), button);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        pasteAndRecord(links.join(QLatin1Char(' ')));

        QCOMPARE(m_questions, 1);
        QVERIFY(m_pasteDialogHidden);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_questionLink.isEmpty(), !linkShown);
        if (!linkShown)
            QCOMPARE(m_questionText,
                     QStringLiteral("Some links are individual videos within a playlist. Would you like to download "
                                    "the whole playlist or only the clip?"));
        QList<LibraryItemPtr> items;
        if (button == QLatin1String("showClipBtn")) {
            QCOMPARE(m_requests.size(), 1);
            QCOMPARE(m_requests.first().link, links.first());
        } else {
            QVERIFY(m_requests.isEmpty());
            // The loaders make the lists' entries in the queue 100 ms later.
            QVERIFY(waitFor([&] { return inserted.count() == links.size(); }, kPatienceMs));
            for (int i = 0; i < links.size(); ++i) {
                const LibraryItemPtr entry = inserted.at(i).first().value<LibraryItemPtr>();
                QCOMPARE(entry->sourceUrl, links.at(i) + QStringLiteral("&PellmarkList=1"));
                QCOMPARE(entry->medialocation, int(LibraryItem::KindPlaylistEntry));
            }
        }
        for (const QList<QVariant> &call : qAsConst(inserted))
            items << call.first().value<LibraryItemPtr>();
        PlaylistLoadMananger::instance()->stopAll();
        forgetItems(items);
    }

    // A nearly full volume asks first: "OK" goes to the settings instead, "No" downloads, never-show asks nothing.
    void diskCheck_data()
    {
        QTest::addColumn<bool>("neverShow");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("settingsAsked");
        QTest::addColumn<int>("items");
        QTest::newRow("change location") << false << "okBtn" << 1 << true << 0;
        QTest::newRow("download anyway") << false << "noBtn" << 1 << false << 1;
        QTest::newRow("never warn") << true << "okBtn" << 0 << false << 1;
    }

    void diskCheck()
    {
        QFETCH(bool, neverShow);
        QFETCH(QString, button);
        QFETCH(int, questions);
        QFETCH(bool, settingsAsked);
        QFETCH(int, items);
        Config::instance()->setDiskFullNeverShow(neverShow);
        setVolumeSpaceSource([](const QString &) { return VolumeSpace { true, 1000, 99 }; });
        openReady();
        answerNextQuestion(QStringLiteral("DiskFullDialog"), button);
        QSignalSpy settings(m_dialog.get(), &PasteUrlDialog::sShowSettingPage);
        pasteAndRecord(m_harness.watchUrl(QStringLiteral("river-song")));
        QCOMPARE(m_questions, questions);
        QCOMPARE(settings.count(), settingsAsked ? 1 : 0);
        QCOMPARE(m_dialog->result(), settingsAsked ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QCOMPARE(m_requests.size(), items);
        QVERIFY(!DiskFullDialog::isOpen());
        if (!m_requests.isEmpty())
            forgetItems({ DataManage::instance()->getItem(m_requests.first().idText.toInt(), true) });
    }

    void changeThenCloseKeepsTheLocation()
    {
        const QString chosen = m_folders.filePath(QStringLiteral("Chosen Music"));
        QVERIFY(QDir().mkpath(chosen));
        QString askedTitle;
        PasteUrlDialog::setFolderChooser([&](QWidget *, const QString &title, const QString &) {
            askedTitle = title;
            return chosen;
        });
        open();
        part<QPushButton>(m_dialog.get(), "parseLocationBtn")->click();
        QCOMPARE(askedTitle, QStringLiteral("Select Save Location"));
        QCOMPARE(m_dialog->downloadFolder(), chosen + QLatin1Char('/'));
        QVERIFY(part<QLabel>(m_dialog.get(), "parseLocationEdit")->text().startsWith(QLatin1Char('/')));
        QVERIFY(!part<QLabel>(m_dialog.get(), "parseLocationEdit")->text().contains(QLatin1Char('\\')));
        part<QPushButton>(m_dialog.get(), "closeBtn")->click();
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QCOMPARE(StoragePath::instance()->currentLocation(false), chosen + QLatin1Char('/'));

        // A cancelled chooser keeps the folder.
        PasteUrlDialog::setFolderChooser([](QWidget *, const QString &, const QString &) { return QString(); });
        open();
        part<QPushButton>(m_dialog.get(), "parseLocationBtn")->click();
        QCOMPARE(m_dialog->downloadFolder(), StoragePath::instance()->currentLocationNative());
        StoragePath::instance()->setGlobalLocation(m_folders.filePath(QStringLiteral("Downloads")) + QLatin1Char('/'));
    }

    // Made on the first hover of the help mark, once.
    void qualityBubbleWithoutAWindowAround()
    {
        const auto bubbles
            = [this] { return m_host.findChildren<BubbleTipsWidget *>(QString(), Qt::FindDirectChildrenOnly).size(); };
        const auto hoverHelp = [](PasteUrlDialog *dialog) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(part<QPushButton>(dialog, "help_btn"), &enter);
        };
        {
            PasteUrlDialog orphan(nullptr);
            QVERIFY(!orphan.findChild<BubbleTipsWidget *>());
            hoverHelp(&orphan);
            hoverHelp(&orphan);
            QCOMPARE(orphan.findChildren<BubbleTipsWidget *>().size(), 1);
        }
        // A top-level opener keeps the bubble itself; an opener inside a window gives it to that window.
        QWidget inner(&m_host);
        for (QWidget *opener : { &m_host, &inner }) {
            auto dialog = std::make_unique<PasteUrlDialog>(opener);
            hoverHelp(dialog.get());
            QCOMPARE(bubbles(), 1);
            dialog.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(bubbles(), 0);
        }
    }

    // The question's link line: shortened, shown as plain text, opened whole in the browser; Escape stays.
    void playlistQuestionLink()
    {
        const QString link = m_harness.watchUrl(QStringLiteral("demo-01<b>x</b>")) + QStringLiteral("&list=PLdemo45")
            + QString(200, QLatin1Char('z'));
        LinkCatcher browser({ QStringLiteral("http") });
        PlaylistBox question;
        question.setUrl(link);
        question.show();
        auto *line = part<QLabel>(&question, "urlText");
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QVERIFY(line->text().contains(QChar(0x2026)));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= 420);
        QTest::mouseClick(line, Qt::LeftButton);
        QCOMPARE(browser.links.size(), 1);
        QCOMPARE(browser.links.first().toString(), QUrl(link, QUrl::TolerantMode).toString());
        QTest::keyClick(&question, Qt::Key_Escape);
        QVERIFY(question.isVisible());
        part<QPushButton>(&question, "showPlaylistBtn")->click();
        QCOMPARE(question.result(), int(QDialog::Accepted));
    }

    // The form as drawn: the close button in the card's top right corner, nothing clipped. Saved for a look.
    void formPicture()
    {
        open();
        m_dialog->setUrlText(m_harness.watchUrl(QStringLiteral("morning-light")));
        QPushButton *close = part<QPushButton>(m_dialog.get(), "closeBtn");
        QWidget *card = m_dialog->contentFrame();
        QVERIFY(close->isVisible());
        QCOMPARE(close->size(), QSize(24, 24));
        QVERIFY(card->rect().contains(close->geometry()));
        QVERIFY(close->geometry().right() > card->width() - 80);
        QCOMPARE(card->childAt(close->geometry().center()), close);
        // The language lists are as wide as the others, though their two hundred names are not measured.
        for (const char *name : { "parseQualityCombo", "parseSubtitlesLangCombo", "audioTrackCombo" })
            QCOMPARE(part<QComboBox>(m_dialog.get(), name)->width(), 180);
        QVERIFY(m_dialog->grab().save(QStringLiteral(TUNEBROOK_TEST_OUTPUT "/paste-dialog.png")));
        PlaylistBox question;
        question.setUrl(m_harness.watchUrl(QStringLiteral("demo-01")) + QStringLiteral("&list=PLdemo45"));
        question.show();
        QVERIFY(question.grab().save(QStringLiteral(TUNEBROOK_TEST_OUTPUT "/paste-question.png")));
    }

    void autoDetectTickBox()
    {
        open();
        QLabel *label = part<QLabel>(m_dialog.get(), "parseAutoCheckLabel");
        QTest::mousePress(label, Qt::LeftButton);
        QVERIFY(Config::instance()->pasteUrlNoAutoClipboard());
        part<QPushButton>(m_dialog.get(), "parseAutoCheck")->click();
        QVERIFY(!Config::instance()->pasteUrlNoAutoClipboard());
    }

    // Under the program's style sheet the dialog's close cross and the quit question's are drawn.
    void closeCrossesAreDrawn()
    {
        QVERIFY(ProgramStyle::apply());
        openReady();
        const bool pasteCross = ProgramStyle::showsPicture(part<QPushButton>(m_dialog.get(), "closeBtn"));
        bool questionCross = false;
        QTimer::singleShot(100, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            auto *cross = part<QPushButton>(box, "closeBtn");
            questionCross = ProgramStyle::showsPicture(cross);
            cross->click();
        });
        StdMessageBox::ask(QStringLiteral("Download in progress."), QStringLiteral("Yes"), QStringLiteral("No"),
                           &m_host);
        ProgramStyle::clear();
        QVERIFY(pasteCross);
        QVERIFY(questionCross);
    }

    // A direct link the server turns down, or a server that is not there: the queue row shows its error
    // within seconds of the answer, without a restart.
    void turnedDownLinkShowsItsError_data()
    {
        QTest::addColumn<int>("status"); // 0: nothing listens; -1: a certificate nothing vouches for
        QTest::addColumn<int>("code"); // 0: the row waits for the network
        QTest::addColumn<QString>("told");
        QTest::newRow("404") << 404 << 404 << "(404)";
        // A refusal is told as a sign-in the site wants.
        QTest::newRow("403") << 403 << 403 << "Sign-in needed (403)";
        QTest::newRow("410") << 410 << 410 << "(410)";
        // Passing failures (a busy server, a refused connection) are waited out, not told as errors.
        QTest::newRow("503") << 503 << 0 << "Waiting for the server";
        QTest::newRow("refused connection") << 0 << 0 << "Waiting for the network";
        // In Browse's words.
        QTest::newRow("untrusted certificate") << -1 << 60 << "Certificate Not Trusted";
    }

    void turnedDownLinkShowsItsError()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QString, told);
        QString link;
        QByteArray path;
        QTcpServer closed;
        TestTlsServer::Certificates certificates;
        QVERIFY(status >= 0 || TestTlsServer::makeCertificates(QStringLiteral("Tunebrook Test Root"), &certificates));
        TestTlsServer untrusted(certificates);
        if (status > 0) {
            path = "/missing-" + QByteArray::number(status) + ".mp3";
            m_plainServer.route(path, TestHttpServer::Response::text("gone", status));
            link = m_plainServer.baseUrl() + QString::fromLatin1(path);
        } else {
            QTcpServer &server = status == 0 ? closed : untrusted;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            link = QStringLiteral("%1://127.0.0.1:%2/song.mp3")
                       .arg(status == 0 ? QStringLiteral("http") : QStringLiteral("https"))
                       .arg(server.serverPort());
            if (status == 0)
                closed.close();
        }
        DownloadingWd queue;
        // Rows are built only on a page in view.
        queue.show();
        openReady();
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        m_dialog->setUrlText(link);
        clickDownload(m_dialog.get());
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr item = inserted.first().first().value<LibraryItemPtr>();
        const auto rowShowsTheError = [&] {
            const QList<QLabel *> lines = queue.findChildren<QLabel *>(QStringLiteral("downloadingStatus"));
            return lines.size() == 1 && lines.first()->text().contains(told);
        };
        QVERIFY2(waitFor(rowShowsTheError, 60000), qPrintable(QString::number(item->progressState(), 16)));
        // Told, a failed row rests: the link was asked a few times (a refusal: once more from its page), and is no
        // more.
        if (!path.isEmpty() && code != 0) {
            const int asked = m_plainServer.hitCount(path);
            QVERIFY2(asked <= 6, qPrintable(QString::number(asked)));
            TRY_COMPARE_AND_HOLD(m_plainServer.hitCount(path), asked, 3000);
        }
        QList<LibraryItemPtr> made;
        for (const QList<QVariant> &call : qAsConst(inserted))
            made << call.first().value<LibraryItemPtr>();
        if (code == 0) {
            QVERIFY(made.last()->progressState() & DataManage::kWaitingStates);
        } else {
            QCOMPARE(made.last()->progressState(), int(DataManage::ProgressFailed));
            QCOMPARE(made.last()->httpCode(), code);
            QVERIFY(!made.last()->isReparsing());
        }
        forgetItems(made);
    }

    // The link check of a paste: a pasted link is read to learn what it is, and the site hears no more of it until
    // the user acts again: nothing is tried again, so the most a site gets in a minute is the user's pastes. A link
    // of no known kind is looked at as a list first, then read as a page in yt-dlp's words (two requests); a site
    // that stays silent (2 s here, 20 s in use) or cuts the connection is not asked a second time.
    void aPastedLinkOfAFailingSiteIsCheckedOnce_data()
    {
        FailingAnswers::addRows(
            QStringLiteral("link check"),
            { { "403", 2 }, { "404", 2 }, { "429", 2 }, { "503", 2 }, { "silence", 1 }, { "reset", 1 } });
    }

    void aPastedLinkOfAFailingSiteIsCheckedOnce()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, most);
        // The silent site's read is given up at the stall bound, shortened from 20 s to 2 s.
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        const QByteArray path = "/checked/" + answer + "/song";
        m_plainServer.route(path, TestHttpServer::Response::failing(answer));
        openReady();
        QSignalSpy parsed(Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl);
        m_dialog->setUrlText(m_plainServer.baseUrl() + QString::fromLatin1(path));
        QVERIFY(waitFor([&] { return !parsed.isEmpty(); }, kEnginePatienceMs));
        VERIFY_ASKED_AT_MOST(m_plainServer, path, most,
                             FailingAnswers::scaledMinuteMs(2000, FailingAnswers::kStallBoundInUseMs));
    }

    // A partner's link that sends its reader on to a members' file of another site: the row offers the site that
    // refused it, not the partner's.
    void aRefusalAfterARedirectOffersTheSiteThatRefused()
    {
        m_plainServer.route("/members/v.mp4", TestHttpServer::Response::text("members only", 403));
        TestHttpServer partner;
        partner.route("/go", TestHttpServer::Response::text(QByteArray(), 302)
                                 .withHeader("Location", (m_plainServer.baseUrl() + "/members/v.mp4").toUtf8()));
        DownloadingWd queue;
        // Rows are built only on a page in view.
        queue.show();
        openReady();
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        m_dialog->setUrlText(QStringLiteral("http://localhost:%1/go").arg(partner.port()));
        clickDownload(m_dialog.get());
        QCOMPARE(inserted.count(), 1);
        StdLabel *line = nullptr;
        const auto rowShowsTheRefusal = [&] {
            const QList<StdLabel *> lines = queue.findChildren<StdLabel *>(QStringLiteral("downloadingStatus"));
            line = lines.size() == 1 ? lines.first() : nullptr;
            return line && line->text().contains(QStringLiteral("Sign-in needed (403)"));
        };
        QVERIFY(waitFor(rowShowsTheRefusal, 180000));
        QSignalSpy signIn(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
        emit line->sClicked();
        QCOMPARE(signIn.count(), 1);
        QCOMPARE(signIn.first().first().toString(), m_plainServer.baseUrl() + QStringLiteral("/"));
        QList<LibraryItemPtr> made;
        for (const QList<QVariant> &call : qAsConst(inserted))
            made << call.first().value<LibraryItemPtr>();
        forgetItems(made);
    }

    // A direct file's own title outlives the name in its link, in the file and in the library; the library's
    // quality is the saved file's; a source without pictures asked for as video is saved as sound.
    void fileTitleOutlivesTheLinkName_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("making");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kbps");
        const QStringList song { "-f",   "lavfi",      "-i",   "sine=f=440:duration=2",
                                 "-c:a", "libmp3lame", "-b:a", "192k",
                                 "-metadata", "title=Held Out Song" };
        QTest::newRow("tagged MP3") << "MP3"
                                    << "song.mp3" << song << "Held Out Song" << 192;
        QTest::newRow("tagged MP3 asked for as MP4") << "MP4"
                                                     << "tune.mp3" << song << "Held Out Song" << 192;
        QTest::newRow("tagged video made MP3")
            << "MP3"
            << "clip.mp4"
            << QStringList { "-f",      "lavfi",    "-i",        "testsrc=size=160x120:rate=25:duration=2",
                             "-f",      "lavfi",    "-i",        "sine=f=330:duration=2",
                             "-c:v",    "libx264",  "-pix_fmt",  "yuv420p",
                             "-c:a",    "aac",      "-shortest", "-metadata",
                             "title=Held Out Clip" }
            << "Held Out Clip" << 320;
    }

    void fileTitleOutlivesTheLinkName()
    {
        QFETCH(QString, format);
        QFETCH(QString, file);
        QFETCH(QStringList, making);
        QFETCH(QString, title);
        QFETCH(int, kbps);
        QTemporaryDir media;
        const QString source = media.filePath(file);
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"), QStringList { "-v", "error", "-y" } + making << source), 0);
        QFile made(source);
        QVERIFY(made.open(QIODevice::ReadOnly));
        TestHttpServer::Response served = TestHttpServer::Response::text(made.readAll());
        served.acceptRanges = true;
        m_plainServer.route("/tagged/" + file.toUtf8(), served);
        openReady();
        choose(m_dialog.get(), "parseFormatCombo", format);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        m_dialog->setUrlText(m_plainServer.baseUrl() + QStringLiteral("/tagged/") + file);
        clickDownload(m_dialog.get());
        QVERIFY(waitFor([&] { return archived.count() == 1; }));
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QCOMPARE(item->format, QStringLiteral("mp3"));
        QCOMPARE(item->medialocation, int(LibraryItem::KindMusic));
        QVERIFY2(item->filePath.contains(QStringLiteral("/music/") + title) && item->filePath.endsWith(".mp3"),
                 qPrintable(item->filePath));
        const QPair<QString, int> saved = titleAndKbps(item->filePath);
        QCOMPARE(saved.first, title);
        QCOMPARE(item->title, title);
        // An MP3 that needs no conversion is kept as it is.
        QCOMPARE(saved.second, kbps);
        QCOMPARE(item->quality, kbps);
        const LibraryItemPtr row = Database::instance()->libraryItemById(item->fileId);
        QVERIFY(row);
        QCOMPARE(row->title, title);
        QCOMPARE(row->quality, kbps);
        QCOMPARE(row->format, QStringLiteral("mp3"));
    }

    // A direct file of every kind costs exactly its own size on every road that downloads it: a parse only looks
    // at its head, the download fetches it once, and every request for it names the same client. A video alone
    // needs no height before its download; the filed row has the one it measured.
    void directFileIsFetchedOnce_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QStringList>("making");
        QTest::addColumn<int>("quality");
        struct Form
        {
            const char *name;
            const char *format;
            const char *file;
            QByteArray type;
            QStringList making;
            int quality;
        };
        const QVector<Form> forms {
            { "MP3",
              "MP3",
              "long.mp3",
              "audio/mpeg",
              { "-f", "lavfi", "-i", "sine=f=440:duration=150", "-c:a", "libmp3lame", "-b:a", "192k", "-metadata",
                "title=Long Song" },
              -1 },
            { "MP4, index at the end",
              "MP4",
              "long.mp4",
              "video/mp4",
              { "-f", "lavfi", "-i", "testsrc2=size=640x480:rate=25:duration=30", "-f", "lavfi", "-i",
                "sine=f=330:duration=30", "-c:v", "libx264", "-preset", "ultrafast", "-b:v", "2M", "-pix_fmt",
                "yuv420p", "-c:a", "aac", "-shortest" },
              480 },
            { "MP4 clip of 100 kB",
              "MP4",
              "clip.mp4",
              "video/mp4",
              { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=3", "-f", "lavfi", "-i",
                "sine=f=330:duration=3", "-c:v", "libx264", "-preset", "ultrafast", "-b:v", "200k", "-pix_fmt",
                "yuv420p", "-c:a", "aac", "-shortest" },
              240 },
            { "JPEG picture",
              "MP4",
              "photo.jpg",
              "image/jpeg",
              { "-f", "lavfi", "-i", "testsrc=size=800x600", "-frames:v", "1" },
              0 },
        };
        for (const char *road : { "paste", "paste after its parse", "Fast Download", "batch" }) {
            for (const Form &form : forms) {
                // The panel offers sound and video rows; a picture page is not its business.
                if (road == QLatin1String("Fast Download") && form.quality == 0)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(road), QLatin1String(form.name))))
                    << road << form.format << form.file << form.type << form.making << form.quality;
            }
        }
    }

    void directFileIsFetchedOnce()
    {
        constexpr int kLongestHead = 400;
        QFETCH(QString, road);
        QFETCH(QString, format);
        QFETCH(QString, file);
        QFETCH(QByteArray, type);
        QFETCH(QStringList, making);
        QFETCH(int, quality);
        QTemporaryDir media;
        const QString source = media.filePath(file);
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"), QStringList { "-v", "error", "-y" } + making << source),
                 0);
        QFile made(source);
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray bytes = made.readAll();
        TestHttpServer::Response served;
        served.body = bytes;
        served.acceptRanges = true;
        served.withHeader("Content-Type", type);
        const QByteArray path
            = "/once/" + QString(road).replace(QLatin1Char(' '), QLatin1Char('-')).toUtf8() + "/" + file.toUtf8();
        m_plainServer.route(path, served);
        // Several connections, as for a signed-in user: the ranges they split must not overlap on the wire.
        HightSpeedManage *speed = HightSpeedManage::instance();
        const bool wasOn = speed->isOn();
        speed->onUserInfoUpdate(0);
        const auto restore = qScopeGuard([speed, wasOn] {
            if (!wasOn)
                speed->toggle();
        });
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        downloadBy(road, format, m_plainServer.baseUrl() + QString::fromUtf8(path));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitFor([&] { return archived.count() == 1; }));
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QVERIFY2(QFileInfo(item->filePath).size() > bytes.size() / 2, qPrintable(item->filePath));
        if (quality >= 0)
            QCOMPARE(item->quality, quality);
        const qint64 sent = m_plainServer.bytesSent(path);
        QStringList asked;
        QSet<QByteArray> agents;
        for (const TestHttpServer::Request &request : m_plainServer.requests(path)) {
            asked << QString::fromLatin1(request.method + ' ' + request.header("range"));
            agents << request.header("user-agent");
        }
        // What the server sent beyond the file is the heads of its answers alone.
        QVERIFY2(sent >= bytes.size() && sent - bytes.size() <= asked.size() * kLongestHead,
                 qPrintable(QStringLiteral("%1 bytes served for a file of %2: %3")
                                .arg(sent)
                                .arg(bytes.size())
                                .arg(asked.join(QStringLiteral(", ")))));
        QCOMPARE(agents.size(), 1);
        QVERIFY2(!agents.cbegin()->isEmpty(), qPrintable(asked.join(QStringLiteral(", "))));
    }

    // Once a lone pasted link is parsed, the audio list offers the stream's own languages (the remembered one chosen)
    // and the choice rides on the request; while it is parsed, and for several links, the fixed list stands.
    void audioListFollowsTheLink()
    {
        m_plainServer.route("/dubbed/v.m3u8",
                            TestHttpServer::Response::text("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\ns0.ts\n"
                                                           "#EXT-X-ENDLIST\n"));
        m_plainServer.route(
            "/dubbed/master.m3u8",
            TestHttpServer::Response::text(
                "#EXTM3U\n"
                "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,URI=\"v.m3u8\"\n"
                "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,URI=\"v.m3u8\"\n"
                "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240,AUDIO=\"aud\"\nv.m3u8\n"));
        Config::instance()->setPasteAudioTrackLanguage(QStringLiteral("de"));
        openReady();
        QComboBox *tracks = list(m_dialog.get(), "audioTrackCombo");
        const int fixed = tracks->count();
        QCOMPARE(tracks->currentText(), QStringLiteral("German"));
        const QString link = m_plainServer.baseUrl() + QStringLiteral("/dubbed/master.m3u8");
        m_dialog->setUrlText(link);
        QCOMPARE(tracks->count(), fixed);
        QTRY_COMPARE_WITH_TIMEOUT(tracks->count(), 3, 60000);
        QCOMPARE(tracks->itemText(0), QStringLiteral("Original Audio"));
        QCOMPARE(tracks->itemText(1), QStringLiteral("Deutsch"));
        QCOMPARE(tracks->itemText(2), QStringLiteral("English"));
        QCOMPARE(tracks->currentText(), QStringLiteral("Deutsch"));
        tracks->showPopup();
        QTest::qWait(100);
        QVERIFY(m_dialog->grab().save(QStringLiteral(TUNEBROOK_TEST_OUTPUT "/paste-dialog-tracks.png")));
        QVERIFY(tracks->view()->window()->grab().save(QStringLiteral(TUNEBROOK_TEST_OUTPUT "/paste-tracks-list.png")));
        tracks->hidePopup();

        m_dialog->setUrlText(link + QStringLiteral(" ") + m_harness.watchUrl(QStringLiteral("river-song")));
        QCOMPARE(tracks->count(), fixed);
        QCOMPARE(tracks->currentText(), QStringLiteral("German"));
        m_dialog->setUrlText(link);
        QTRY_COMPARE_WITH_TIMEOUT(tracks->count(), 3, 60000);
        choose(m_dialog.get(), "audioTrackCombo", QStringLiteral("English"));
        QCOMPARE(Config::instance()->pasteAudioTrackLanguage(), QStringLiteral("en"));
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        pasteAndRecord(link);
        QCOMPARE(m_requests.size(), 1);
        QVERIFY2(m_requests.first().idText.endsWith(QStringLiteral("#audiotrack:en")),
                 qPrintable(m_requests.first().idText));
        QCOMPARE(inserted.count(), 1);
        forgetItems({ inserted.first().first().value<LibraryItemPtr>() });
    }

    // A link straight to a picture is saved as a picture whatever format the dialog asks for: a picture row in
    // the pictures folder, the bytes as served, with no video or audio quality.
    void pictureLinkIsSavedAsAPicture_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("asked as MP4") << "MP4";
        QTest::newRow("asked as MP3") << "MP3";
    }

    void pictureLinkIsSavedAsAPicture()
    {
        QFETCH(QString, format);
        QTemporaryDir media;
        const QString source = media.filePath(QStringLiteral("pic1.jpg"));
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120", "-frames:v",
                                     "1", source }),
                 0);
        QFile made(source);
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray bytes = made.readAll();
        const QByteArray path = "/pictures/" + format.toLatin1() + "/pic1.jpg";
        m_plainServer.route(path, TestHttpServer::Response::text(bytes).withHeader("Content-Type", "image/jpeg"));
        openReady();
        choose(m_dialog.get(), "parseFormatCombo", format);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        m_dialog->setUrlText(m_plainServer.baseUrl() + QString::fromLatin1(path));
        clickDownload(m_dialog.get());
        QVERIFY(waitFor([&] { return archived.count() == 1; }));
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QCOMPARE(item->medialocation, int(LibraryItem::KindImage));
        QCOMPARE(item->format, QStringLiteral("jpg"));
        QCOMPARE(item->quality, 0);
        QVERIFY2(item->filePath.contains(QStringLiteral("/image/")) && item->filePath.endsWith(".jpg"),
                 qPrintable(item->filePath));
        QFile saved(item->filePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
        const LibraryItemPtr row = Database::instance()->libraryItemById(item->fileId);
        QVERIFY(row);
        QCOMPARE(row->medialocation, int(LibraryItem::KindImage));
        QCOMPARE(row->format, QStringLiteral("jpg"));
    }

    // A link that holds several media (a feed, a page with an <audio> and a <video>, an M3U list of files) is a
    // list: pasted, nothing of it downloads, and it opens as a list to choose from. Its entries, taken, are each a
    // file of their own: named by the list where the list names them (the file's own title tag only where it does
    // not), through the restart of the program, and pictured by the feed's cover where the file has no cover.
    // A page on screen whose list a link just given may replace takes no clicks (no bulk Download, no row's
    // check) and shows that it waits, from the press until the link's check is over: up to the moment its list
    // takes the page, or until it turned out a single file, failed, or its row was deleted or paused.
    void aPageBeingReplacedTakesNoClicks_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Download, a list") << "Download" << "list";
        QTest::newRow("Ctrl+Enter in the box, a list") << "Ctrl+Enter" << "list";
        QTest::newRow("Download, a list beside a file") << "Download" << "list and file";
        QTest::newRow("Download, a single file") << "Download" << "file";
        QTest::newRow("Download, a missing page") << "Download" << "missing";
        QTest::newRow("Download, row deleted while checked") << "Download" << "deleted";
        QTest::newRow("Download, row paused while checked") << "Download" << "paused";
    }

    void aPageBeingReplacedTakesNoClicks()
    {
        QFETCH(QString, road);
        QFETCH(QString, answer);
        // The tag's commas would split the link as the box splits pasted text.
        const QByteArray folder
            = "/replaced/" + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-").toLatin1();
        const QString base = m_plainServer.baseUrl() + QString::fromLatin1(folder);
        QTemporaryDir media;
        const QByteArray song = madeMedia(media.filePath("song.mp3"), false, { "title=Single Song" });
        QVERIFY(!song.isEmpty());
        m_plainServer.route(folder + "/song.mp3",
                            TestHttpServer::Response::text(song).withHeader("Content-Type", "audio/mpeg"));
        m_plainServer.route(folder + "/list.m3u",
                            TestHttpServer::Response::text("#EXTM3U\n#EXTINF:2,New - One\nsong.mp3\n"
                                                           "#EXTINF:2,New - Two\nsong.mp3?two\n")
                                .withHeader("Content-Type", "audio/x-mpegurl"));
        TestHttpServer::Response stall;
        stall.stall = true;
        m_plainServer.route(folder + "/slow.mp3", stall);
        const QMap<QString, QString> given { { "list", "/list.m3u" },
                                             { "list and file", "/list.m3u /song.mp3" },
                                             { "file", "/song.mp3" },
                                             { "missing", "/gone.mp3" },
                                             { "deleted", "/slow.mp3" },
                                             { "paused", "/slow.mp3" } };
        QStringList links;
        for (const QString &path : given.value(answer).split(' '))
            links << base + path;

        auto page = listPage();
        QCOMPARE(clicksTaken(page.get()), qMakePair(true, true));
        QVERIFY(!veiled(page.get()));
        openReady();
        QSignalSpy opened(Pages::instance(), &Pages::sSearchPlaylistUrl);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        bool heldWhenReplaced = false;
        const QMetaObject::Connection replacing = connect(Pages::instance(), &Pages::sSearchPlaylistUrl, this,
                                                          [&] { heldWhenReplaced = !page->isEnabled(); });
        const auto disconnectReplacing = qScopeGuard([&] { disconnect(replacing); });
        m_dialog->setUrlText(links.join('\n'));
        if (road == QLatin1String("Ctrl+Enter"))
            QTest::keyClick(part<QTextEdit>(m_dialog.get(), "parseUrlTextEdit"), Qt::Key_Return, Qt::ControlModifier);
        else
            clickDownload(m_dialog.get());
        QTRY_COMPARE(inserted.count(), links.size());

        QVERIFY(LinkChecks::instance()->pending());
        QCOMPARE(clicksTaken(page.get()), qMakePair(false, false));
        QVERIFY(veiled(page.get()));
        QVERIFY(!part<QPushButton>(page.get(), "batch_title_download_btn")->isEnabled());

        const LibraryItemPtr item = inserted.first().first().value<LibraryItemPtr>();
        // A deleted or paused row's check ends with the click, not with the engine's time-out of the silent link.
        QElapsedTimer sinceClick;
        sinceClick.start();
        if (answer == QLatin1String("deleted"))
            DataManage::instance()->stopTask(item);
        else if (answer == QLatin1String("paused"))
            DataManage::instance()->pauseDownload(item);
        if (answer == QLatin1String("deleted") || answer == QLatin1String("paused"))
            TRY_VERIFY_WITHIN(!LinkChecks::instance()->pending(), sinceClick, kAtTheClickMs);
        else
            QVERIFY(waitFor([] { return !LinkChecks::instance()->pending(); }, kPatienceMs));
        QCOMPARE(opened.count(), answer.startsWith(QLatin1String("list")) ? 1 : 0);
        if (!opened.isEmpty())
            QVERIFY(heldWhenReplaced);
        QCOMPARE(clicksTaken(page.get()), qMakePair(true, true));
        QVERIFY(!veiled(page.get()));
        for (const QList<QVariant> &call : qAsConst(inserted))
            DataManage::instance()->stopTask(call.first().value<LibraryItemPtr>());
    }

    void linkOfSeveralEntriesGivesEachEntry_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("listPath");
        QTest::addColumn<QByteArray>("listType");
        QTest::addColumn<QString>("listText");
        // Per entry: "file|title tag|artist|track|cover", an empty title tag for a file without one, "red" for a
        // file with a cover of its own.
        QTest::addColumn<QStringList>("entries");
        // Per entry, as filed: "title|file name|title tag|cover" ("blue" the feed's, "red" its own, "-" unseen).
        QTest::addColumn<QStringList>("filed");
        QStringList episodes;
        QString items;
        QStringList episodesFiled;
        for (int n = 1; n <= 5; ++n) {
            // Generic tags, as podcasts often have: one title for every episode.
            episodes << QString("ep%1.mp3|Brook Cast|Brook Band|%1|%2").arg(n).arg(n == 2 ? "red" : "");
            items += QString("<item><title>Episode %1's notes</title><guid>brook-ep-%1</guid>"
                             "<enclosure url=\"%2/ep%1.mp3\" type=\"audio/mpeg\" length=\"1\"/></item>")
                         .arg(n)
                         .arg("%BASE%");
            episodesFiled << QString("Episode %1's notes|Episode %1's notes.mp3|Episode %1's notes|%2")
                                 .arg(n)
                                 .arg(n == 2 ? "red" : "blue");
        }
        QTest::newRow("feed of five episodes")
            << "MP3"
            << "/feed.xml" << QByteArray("application/rss+xml")
            << "<?xml version=\"1.0\"?>"
               "<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"><channel>"
               "<title>Brook Cast</title><itunes:image href=\"%BASE%/cover.jpg\"/>"
                + items + "</channel></rss>"
            << episodes << episodesFiled;
        QTest::newRow("page with a song and a clip")
            << "MP4"
            << "/lounge.html" << QByteArray("text/html")
            << "<html><head><title>Members Lounge</title></head><body><audio src=\"song.mp3\"></audio>"
               "<video src=\"clip.mp4\"></video></body></html>"
            << QStringList { "song.mp3|Held Out Song|Lounge Trio|3|", "clip.mp4|Held Out Clip|Lounge Trio|4|" }
            // The page names its media by its title and their place on it, as it names its only one by its title.
            << QStringList { "Members Lounge (1)|Members Lounge (1).mp3|Members Lounge (1)|-",
                             "Members Lounge (2)|Members Lounge (2).mp4|Held Out Clip|-" };
        QStringList songs;
        QStringList songsFiled;
        QString lines = "#EXTM3U\n";
        for (int n = 1; n <= 5; ++n) {
            songs << QString("m%1.mp3|List Song %1|List Band|%1|").arg(n);
            lines += n == 5 ? QString("m5.mp3\n") : QString("#EXTINF:2,List Band - Number %1\nm%1.mp3\n").arg(n);
            const QString named = QString("List Band - Number %1").arg(n);
            songsFiled << (n == 5 ? QString("List Song 5|List Song 5.mp3|List Song 5|none")
                                  : QStringList { named, named + ".mp3", named, "none" }.join('|'));
        }
        QTest::newRow("M3U of five files")
            << "MP3"
            << "/list.m3u" << QByteArray("audio/x-mpegurl") << lines << songs << songsFiled;
    }

    void linkOfSeveralEntriesGivesEachEntry()
    {
        QFETCH(QString, format);
        QFETCH(QString, listPath);
        QFETCH(QByteArray, listType);
        QFETCH(QString, listText);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, filed);
        const QByteArray folder = "/several/" + QByteArray(QTest::currentDataTag()).replace(' ', '-');
        const QString base = m_plainServer.baseUrl() + QString::fromLatin1(folder);
        QTemporaryDir media;
        const QByteArray cover = madeCover(media.filePath("cover.jpg"), "blue");
        QVERIFY(!cover.isEmpty());
        m_plainServer.route(folder + "/cover.jpg",
                            TestHttpServer::Response::text(cover).withHeader("Content-Type", "image/jpeg"));
        for (const QString &entry : qAsConst(entries)) {
            const QStringList parts = entry.split(QLatin1Char('|'));
            QStringList tags { "artist=" + parts.at(2), "track=" + parts.at(3) };
            if (!parts.at(1).isEmpty())
                tags << "title=" + parts.at(1);
            const QByteArray bytes
                = madeMedia(media.filePath(parts.at(0)), parts.at(0).endsWith(".mp4"), tags, parts.at(4));
            QVERIFY(!bytes.isEmpty());
            TestHttpServer::Response served = TestHttpServer::Response::text(bytes).withHeader(
                "Content-Type", parts.at(0).endsWith(".mp4") ? "video/mp4" : "audio/mpeg");
            served.acceptRanges = true;
            m_plainServer.route(folder + "/" + parts.at(0).toUtf8(), served);
        }
        m_plainServer.route(folder + listPath.toUtf8(),
                            TestHttpServer::Response::text(QString(listText).replace("%BASE%", base).toUtf8())
                                .withHeader("Content-Type", listType));
        openReady();
        choose(m_dialog.get(), "parseFormatCombo", format);
        QSignalSpy opened(Pages::instance(), &Pages::sSearchPlaylistUrl);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        m_dialog->setUrlText(base + listPath);
        clickDownload(m_dialog.get());
        QVERIFY(waitFor([&] { return opened.count() == 1; }));
        QCOMPARE(opened.first().first().toString(), base + listPath + "&PellmarkList=1");
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(archived.count(), 0);

        // Every entry taken, as the list's check boxes all ticked do.
        PlaylistLoadMananger::instance()->addPlaylist(opened.first().first().toString(), false, QPoint(),
                                                      LibraryItemPtr(), format);
        QVERIFY2(waitFor([&] { return archived.count() >= filed.size(); }, 180000),
                 qPrintable(QString::number(archived.count())));
        TRY_COMPARE_AND_HOLD(archived.count(), filed.size(), 500);
        // Each entry filed with the artist and track tags it was made with, whatever its title became.
        QStringList expected;
        for (int i = 0; i < filed.size(); ++i) {
            const QStringList made = entries.value(i).split(QLatin1Char('|'));
            expected << filed.at(i) + QLatin1Char('|') + made.value(2) + QLatin1Char('|') + made.value(3);
        }
        QStringList seen;
        for (const QList<QVariant> &call : qAsConst(archived)) {
            const LibraryItemPtr item = call.first().value<LibraryItemPtr>();
            const QString picture = filed.first().endsWith("|-") ? QString("-") : coverColour(item->filePath);
            const QStringList tags = tagsOf(item->filePath);
            seen << QStringList { item->title, QFileInfo(item->filePath).fileName(), tags.value(0), picture,
                                  tags.value(1), tags.value(2) }
                        .join(QLatin1Char('|'));
        }
        seen.sort();
        expected.sort();
        QCOMPARE(seen, expected);
    }

    // A pasted link is read once. Its Download, once the dialog's read of it has answered, takes that answer: a
    // file's head is not asked again, nor a nameless binary's first bytes. A list pasted while a list page is on
    // screen is read once for its check and the search that opens it, even from a server slow to answer, and a
    // list sent as a gzip file is opened as a list.
    void aPastedLinkIsReadOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("format");
        QTest::newRow("file link, Download after the dialog's read") << "song.mp3" << QByteArray("audio/mpeg") << "MP3";
        QTest::newRow("nameless binary, Download after the dialog's read")
            << "build" << QByteArray("application/octet-stream") << "MP4";
        QTest::newRow("feed slow to answer, its check and its search")
            << "feed" << QByteArray("application/rss+xml") << "MP3";
        QTest::newRow("feed as a gzip file, its check and its search")
            << "feed.xml.gz" << QByteArray("application/gzip") << "MP3";
    }

    void aPastedLinkIsReadOnce()
    {
        constexpr int kLongestHead = 400;
        QFETCH(QString, name);
        QFETCH(QByteArray, type);
        QFETCH(QString, format);
        const QByteArray path = "/read-once/"
            + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-").toLatin1() + "/"
            + name.toUtf8();
        const QString link = m_plainServer.baseUrl() + QString::fromLatin1(path);
        const bool list = name.startsWith(QLatin1String("feed"));
        QTemporaryDir media;
        TestHttpServer::Response served;
        if (list) {
            const QByteArray feed = "<rss><channel><title>Read Once</title>"
                                    "<item><title>One</title><enclosure url=\"one.mp3\" type=\"audio/mpeg\"/></item>"
                                    "<item><title>Two</title><enclosure url=\"two.mp3\" type=\"audio/mpeg\"/></item>"
                                    "</channel></rss>";
            served.body = name.endsWith(QLatin1String(".gz")) ? gzipped(feed) : feed;
            QVERIFY(!served.body.isEmpty());
            served.delayMs = 3000;
        } else if (name.endsWith(QLatin1String(".mp3"))) {
            served.body = madeMedia(media.filePath(name), false, { "title=Read Once" });
            QVERIFY(!served.body.isEmpty());
        } else {
            served.patternSize = 8 * 1000 * 1000;
        }
        const qint64 size = served.patternSize >= 0 ? served.patternSize : served.body.size();
        m_plainServer.route(path, served.withHeader("Content-Type", type));
        auto page = listPage();
        openReady();
        choose(m_dialog.get(), "parseFormatCombo", format);
        QSignalSpy parsed(Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl);
        QSignalSpy opened(Pages::instance(), &Pages::sSearchPlaylistUrl);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        const auto forget = qScopeGuard([&inserted] {
            for (const QList<QVariant> &call : qAsConst(inserted))
                DataManage::instance()->stopTask(call.first().value<LibraryItemPtr>());
        });
        m_dialog->setUrlText(link);
        if (list) {
            clickDownload(m_dialog.get());
            QVERIFY(waitFor([&] { return opened.count() == 1; }, kEnginePatienceMs));
            // The main window opens the list on the page as a search of its link.
            QSignalSpy searched(Search::instance(), &Search::sSearchResult);
            Search::instance()->searchKeyword(opened.first().first().toString(), Search::SiteOther,
                                              QStringLiteral("Videos"));
            QVERIFY(waitFor([&] { return !searched.isEmpty(); }, kEnginePatienceMs));
            const QJsonObject reply = QJsonDocument::fromJson(searched.first().at(4).toString().toUtf8()).object();
            QCOMPARE(reply.value("data").toObject().value("items").toArray().size(), 2);
            QCOMPARE(m_plainServer.hitCount(path), 1);
            return;
        }
        QVERIFY(waitFor([&] { return !parsed.isEmpty(); }, kEnginePatienceMs));
        const int readRequests = m_plainServer.requests(path).size();
        const qint64 readBytes = m_plainServer.bytesSent(path);
        clickDownload(m_dialog.get());
        QVERIFY(waitFor([&] { return inserted.count() == 1; }, kPatienceMs));
        const LibraryItemPtr item = inserted.first().first().value<LibraryItemPtr>();
        QVERIFY(waitFor([&] {
            return !archived.isEmpty() || (item->progressState() & DataManage::ProgressFailed)
                || m_plainServer.bytesSent(path) - readBytes >= size;
        }));
        QStringList asked;
        for (const TestHttpServer::Request &request : m_plainServer.requests(path).mid(readRequests))
            asked << QString::fromLatin1(request.method + ' ' + request.header("range"));
        const qint64 sent = m_plainServer.bytesSent(path) - readBytes;
        QVERIFY2(!asked.join(',').contains(QLatin1String("HEAD")) && sent <= size + asked.size() * kLongestHead,
                 qPrintable(QStringLiteral("%1 bytes for a file of %2: %3").arg(sent).arg(size).arg(asked.join(", "))));
    }

    // Three pages on one line: three items in sorted order, each announced before the engine is asked, parsed,
    // downloaded and filed in the chosen folder; the queue empties again.
    void pastedLinksAreDownloadedAndFiled()
    {
        const QString chosen = m_folders.filePath(QStringLiteral("Pasted"));
        PasteUrlDialog::setFolderChooser([&](QWidget *, const QString &, const QString &) { return chosen; });
        QDir().mkpath(chosen);
        DownloadingWd queue;
        // Rows are built only on a page in view.
        queue.show();
        const auto sent = [] { return GAnalytics::instance()->pendingCount() == 0; };
        QVERIFY(waitFor(sent, kPatienceMs));
        const int originalAudio = m_harness.analyticsHits("dl_original_audio");
        const int otherAudio = m_harness.analyticsHits("dl_other_audio");
        openReady();
        part<QPushButton>(m_dialog.get(), "parseLocationBtn")->click();
        choose(m_dialog.get(), "audioTrackCombo", QStringLiteral("English"));
        const QString a = m_harness.watchUrl(QStringLiteral("river-song"));
        const QString b = m_harness.watchUrl(QStringLiteral("morning-light"));
        const QString c = m_harness.watchUrl(QStringLiteral("night-drive"));
        QStringList announcedAtRequest;
        PasteUrlDialog::setParseSender([&](const Request &request) {
            announcedAtRequest << (m_announced.contains(request.link) ? request.link : QString());
            m_requests << request;
            return Grabhiveutil::instance()->parseUrl(request.mediaType, request.link, request.quality,
                                                      request.subtitleFormat, request.subtitleLanguage, request.folder,
                                                      false, request.idText);
        });
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        m_dialog->setUrlText(a + QStringLiteral(", ") + b + QStringLiteral("; ") + c);
        clickDownload(m_dialog.get());

        // The links are started a few at a time, in turns of the event loop.
        QVERIFY(waitFor([&] { return m_requests.size() == 3; }, kPatienceMs));
        QCOMPARE(m_announced, (QStringList { b, c, a }));
        QCOMPARE(announcedAtRequest, m_announced);
        QVERIFY(waitFor([&] { return queue.shownCount() == 3; }, kPatienceMs));
        // Each item once, in the order it was first announced: a download started after its parse announces its
        // item again.
        QList<LibraryItemPtr> items;
        QStringList insertedLinks;
        for (const QList<QVariant> &call : qAsConst(inserted)) {
            const LibraryItemPtr item = call.first().value<LibraryItemPtr>();
            const auto same = [&item](const LibraryItemPtr &known) { return known->fileId == item->fileId; };
            if (std::none_of(items.cbegin(), items.cend(), same)) {
                items << item;
                insertedLinks << item->sourceUrl;
            }
        }
        // One item per pasted link and nothing else, before the requests are indexed by the items' order.
        QCOMPARE(insertedLinks, (QStringList { b, c, a }));
        QCOMPARE(m_requests.size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(m_requests.at(i).idText,
                     QString::number(items.at(i)->fileId) + QStringLiteral("#audiotrack:English"));
            QCOMPARE(items.at(i)->fileId > (i ? items.at(i - 1)->fileId : 0), true);
        }
        QVERIFY(waitFor([&] { return archived.count() == items.size(); }));
        QSet<int> filed;
        for (const QList<QVariant> &call : qAsConst(archived)) {
            const LibraryItemPtr item = call.first().value<LibraryItemPtr>();
            filed.insert(item->fileId);
            QVERIFY2(item->filePath.startsWith(chosen + QLatin1Char('/')), qPrintable(item->filePath));
            QVERIFY(QFileInfo(item->filePath).size() > 0);
            const LibraryItemPtr row = Database::instance()->libraryItemById(item->fileId);
            QVERIFY(row);
            QVERIFY(!row->isDownloading());
        }
        for (const LibraryItemPtr &item : qAsConst(items))
            QVERIFY(filed.contains(item->fileId));
        QVERIFY(waitFor([&] { return queue.shownCount() == 0; }, kPatienceMs));
        QVERIFY(waitFor(sent, kPatienceMs));
        QCOMPARE(m_harness.analyticsHits("dl_other_audio"), otherAudio + 3);
        QCOMPARE(m_harness.analyticsHits("dl_original_audio"), originalAudio);
        StoragePath::instance()->setGlobalLocation(m_folders.filePath(QStringLiteral("Downloads")) + QLatin1Char('/'));
    }
};

QTEST_MAIN(TestPasteDialog)
#include "tst_pastedialog.moc"
