// The single-link parse dialog with the real settings, database and download manager: which lines become
// downloads, which turn into a search, the two refusals, the format and quality rules and the short layout.

#include "pasteharness.h"
#include "patience.h"
#include "testhttpserver.h"

#include "data/config.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "home/formatqualitytable.h"
#include "home/parsewindow.h"
#include "home/pasteurldialog.h"
#include "widgets/stdmessagebox.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

using Request = PasteUrlDialog::ParseRequest;

// The Photo entry is made for the quality limit: 99999 is above 65535 and 2048 below it, so a
// correct choice skips the first row and lands on the second.
QJsonArray formatsWithPhoto()
{
    QJsonArray formats = FormatQualityTable::build(QStringLiteral("Best"));
    formats.append(QJsonObject { { "name", "Photo" },
                                 { "type", "photo" },
                                 { "quality",
                                   QJsonArray { QJsonObject { { "name", "Huge" }, { "value", "99999" } },
                                                QJsonObject { { "name", "Large" }, { "value", "2048" } } } } });
    return formats;
}

} // namespace

// Each test drives a fresh window through its named child widgets and then reads two records:
// m_requests, filled by the replaced parse sender, and m_messages, filled by the timer that
// answers notice boxes.
class TestParseWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        QVERIFY(m_folder.isValid());
        StoragePath::instance()->setGlobalLocation(m_folder.path() + QLatin1Char('/'));
        // With "none" remembered, the requests must carry an empty subtitle language, which
        // linesDecideWhatHappens() checks.
        Config::instance()->setSubtitleLanguage(QStringLiteral("none"));
        // Requests are only recorded here and never reach the engine, so a test can count them as
        // soon as the click returns.
        PasteUrlDialog::setParseSender([this](const Request &request) {
            m_requests << request;
            return -1;
        });
        // A notice box is modal and holds up the click that opened it. The timer still fires in
        // the box's own event loop, so the box is closed from there and the click can return.
        connect(&m_answerer, &QTimer::timeout, this, &TestParseWindow::answerMessages);
        m_answerer.start(20);
    }

    void init()
    {
        // The sender and the timer serve the whole run, so their records are emptied before each
        // data row; otherwise one row would see the requests of the row before.
        m_requests.clear();
        m_messages.clear();
        m_window = std::make_unique<ParseWindow>();
        m_window->setFormats(formatsWithPhoto());
        m_window->show();
    }

    void cleanup() { m_window.reset(); }

    // Lines: "w:<id>" a demo watch link, "list" the demo playlist, other text as it is.
    void linesDecideWhatHappens_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("filterOn");
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QStringList() << false << QStringList() << "" << "";
        QTest::newRow("blanks and words") << QStringList { "  ", "not a link", "" } << false << QStringList() << ""
                                          << "Please use a valid URL";
        // The second copy has blanks around it, so this row needs both trimming and the removal of
        // repeats to end in one request.
        QTest::newRow("one link twice") << QStringList { "w:p1", " w:p1 " } << false << QStringList { "w:p1" } << ""
                                        << "";
        // The position of the list decides. In first place it becomes the search and the clip
        // after it is not requested; in second place, as in the next row, the clip is requested
        // and the list brings neither search nor message.
        QTest::newRow("list first") << QStringList { "list", "w:p2" } << false << QStringList() << "list" << "";
        QTest::newRow("list second") << QStringList { "w:p3", "list" } << false << QStringList { "w:p3" } << ""
                                     << "";
        QTest::newRow("filter matches nothing")
            << QStringList { "w:p4" } << true << QStringList() << "" << "Please use a valid URL";
    }

    void linesDecideWhatHappens()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, filterOn);
        QFETCH(QStringList, requested);
        QFETCH(QString, search);
        QFETCH(QString, message);
        m_window->setSiteFilterEnabled(filterOn);
        // The same filter is set for every row and no demo link matches it. Rows with the filter
        // off therefore also show that a filter which is set but not enabled is ignored.
        m_window->setSiteFilter({ QStringLiteral("elsewhere.example") });
        QSignalSpy searched(m_window.get(), &ParseWindow::sSearchUrl);
        const QStringList links = linksOf(lines);
        m_window->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->setPlainText(links.join('\n'));
        m_window->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"))->click();

        QStringList sent;
        for (const Request &request : qAsConst(m_requests))
            sent << request.link;
        // The expected links go through the same expansion as the typed ones, since the demo
        // site's address is known only at run time.
        QCOMPARE(sent, linksOf(requested));
        QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(m_window->searchRequested(), !search.isEmpty());
        QCOMPARE(searched.size(), search.isEmpty() ? 0 : 1);
        if (!search.isEmpty())
            QCOMPARE(m_window->searchUrl(), linksOf({ search }).first());
        // Without a request or a search the window must not be accepted, whether or not a message
        // was shown; the empty box is the silent case.
        const bool stays = requested.isEmpty() && search.isEmpty();
        QCOMPARE(m_window->result(), stays ? 0 : int(QDialog::Accepted));
        for (const Request &request : qAsConst(m_requests)) {
            QCOMPARE(request.mediaType, 1); // the first format, MP3
            QCOMPARE(request.subtitleLanguage, QString());
            // The id text must be a plain number here, as toInt() gives 0 for anything else.
            // Finding the item proves that it was in the library by the time its request was sent.
            QVERIFY(DataManage::instance()->getItem(request.idText.toInt(), true));
        }
    }

    // A link already downloading with the same extension and quality is not fetched again; alone, it is refused.
    void linkInWorkIsRefused()
    {
        TestHttpServer media;
        TestHttpServer::Response stall;
        // The stalled answer keeps the download unfinished, so the link is still in work when the
        // button is pressed.
        stall.stall = true;
        media.route("/slow.mp3", stall);
        const QString link = m_harness.watchUrl(QStringLiteral("again"));
        DataManage *manager = DataManage::instance();
        // The watch link, "mp3" and 320 are the values isInQueue() is asked for below. The
        // window's untouched format and quality must amount to the same, or the click would send a
        // request instead of being refused.
        const LibraryItemPtr running = manager->insertLibrary(
            QString(), QString(), 320, 0, 0, QStringLiteral("Running"), 0, QString(), media.baseUrl() + "/slow.mp3",
            link, QStringLiteral("mp3"), QString(), 17, 0, QString(), false, QString());
        manager->startDownload(running);
        // Waits until the download is really in the queue; a click before that would find nothing
        // to refuse.
        QTRY_VERIFY(manager->isInQueue(link, QString(), QStringLiteral("mp3"), 320));

        m_window->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->setPlainText(link);
        m_window->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"))->click();
        QCOMPARE(m_requests.size(), 0);
        QCOMPARE(m_messages, QStringList { "Please do not download repeatedly" });
        QVERIFY(m_window->isVisible());
        // Taken out again so that the stalled download does not stay in the shared manager for
        // later tests.
        manager->removeItem(running);
    }

    void formatsChooseTheirQuality()
    {
        auto *formats = m_window->findChild<QComboBox *>(QStringLiteral("parseFormatCombo"));
        auto *qualities = m_window->findChild<QComboBox *>(QStringLiteral("parseQualityCombo"));
        QCOMPARE(formats->currentText(), QStringLiteral("MP3"));
        QCOMPARE(qualities->currentIndex(), 0);
        formats->setCurrentIndex(formats->findText(QStringLiteral("Photo")));
        QCOMPARE(qualities->currentText(), QStringLiteral("Large")); // the first at most 65535
        // Clearing the selection must not leave the window without a quality: it picks again by
        // the same rule and returns to "Large".
        qualities->setCurrentIndex(-1);
        QCOMPARE(qualities->currentText(), QStringLiteral("Large"));
        formats->setCurrentIndex(formats->findText(QStringLiteral("MP4")));
        QCOMPARE(qualities->currentIndex(), 0);
    }

    // The short layout drops the option and folder rows and the window shrinks to what is left.
    void instagramHasTheShortLayout()
    {
        // Measured before the layout changes, because both later height checks are relative to it
        // and no fixed height is assumed.
        const int fullHeight = m_window->height();
        m_window->grab().save(QStringLiteral(TUNEBROOK_TEST_OUTPUT "/parsewindow.png"));
        m_window->setSiteName(QStringLiteral("instagram"));
        QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("optionsWidget"))->isHidden());
        QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("saveFolderWidget"))->isHidden());
        QVERIFY(m_window->height() < fullHeight - 150);
        m_window->grab().save(QStringLiteral(TUNEBROOK_TEST_OUTPUT "/parsewindow-short.png"));
        // An empty site name must bring the hidden rows back and restore the exact height, so the
        // short layout leaves nothing behind.
        m_window->setSiteName(QString());
        QCOMPARE(m_window->height(), fullHeight);
    }

private:
    QStringList linksOf(const QStringList &lines) const
    {
        QStringList links;
        for (const QString &line : lines) {
            const QString bare = line.trimmed();
            // Only the trimmed part is replaced, so " w:p1 " becomes the watch link with its
            // blanks still around it and the window has to trim it itself. Text that is neither
            // form passes through unchanged.
            if (bare.startsWith(QLatin1String("w:")))
                links << QString(line).replace(bare, m_harness.watchUrl(bare.mid(2)));
            else if (bare == QLatin1String("list"))
                links << m_harness.site().pages().playlistUrl();
            else
                links << line;
        }
        return links;
    }

    // Notes what a notice box says and presses its OK.
    void answerMessages()
    {
        // The cast gives null both when no modal widget is open and when it is of another class,
        // so other dialogs are left alone.
        auto *box = qobject_cast<StdMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Both expected notices start with "Please", which tells them from the box's other labels.
        // A notice worded differently would still be closed but not noted.
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Please")))
                m_messages << label->text();
        }
        box->accept();
    }

    // Declared first and therefore destroyed last: the timer, the window and the folder are gone
    // before the harness stops the engine.
    PasteHarness m_harness;
    QTemporaryDir m_folder;
    std::unique_ptr<ParseWindow> m_window;
    QList<Request> m_requests;
    QStringList m_messages;
    QTimer m_answerer;
};

QTEST_MAIN(TestParseWindow)
#include "tst_parsewindow.moc"
