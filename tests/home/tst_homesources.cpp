// The home page's search-source buttons and search box in several editions, each from an edition bundle made here.

#include "homepagefixture.h"

#include "app/productconfig.h"
#include "engine/search.h"
#include "patience.h"
#include "widgets/focuslineedit.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two groups share type 1, and the tests expect buttons from the first of them, so "Ignored" must
// not appear. In the third entry key and name differ ("Shorts" and "Shorts Clips"), which lets a
// test tell which of the two the page used.
const QByteArray kVideoSources = R"([{"searchSiteType": 1, "keywordSerch": [
    {"key": "Videos", "name": "Videos", "isCheck": true},
    {"key": "Music", "name": "Music"},
    {"key": "Shorts", "name": "Shorts Clips", "isCheck": false}]},
    {"searchSiteType": 1, "keywordSerch": [{"key": "Ignored", "name": "Ignored"}]},
    {"searchSiteType": 7, "keywordSerch": [{"key": "tiktok", "name": "TikTok", "isCheck": true}]}])";
// One source without "isCheck", for the case where no button starts out checked.
const QByteArray kUncheckedSources = R"([{"searchSiteType": 1, "keywordSerch": [{"key": "Videos", "name": "Videos"}]}])";

// A resource that cannot be opened gives an empty array, which initTestCase() treats as a failure.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure. The file is closed when the function returns, so the content is
// on disk before rcc reads it.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList texts(const QList<QPushButton *> &buttons)
{
    QStringList result;
    for (const QPushButton *button : buttons)
        result << button->text();
    return result;
}

} // namespace

// Each test calls useEdition() first and makePage() second, because the page takes its buttons,
// checked source and titles from the edition in force when it is built. The page is dropped after
// every test, before the next edition swaps the resources under it.
class TestHomeSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_realBundle = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/hiveskin.rcc");
        // Read before useEdition() first takes the real bundle out. Every bundle made later
        // carries these two documents unchanged, so editions differ in application name and
        // sources alone.
        m_color = readResource(QStringLiteral(":/config/color_tunebrook.json"));
        m_url = readResource(QStringLiteral(":/config/url_tunebrook.json"));
        QVERIFY(!m_color.isEmpty() && !m_url.isEmpty());
    }

    void cleanup() { m_fixture.dropPage(); }

    void buttonsFollowTheEdition_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QByteArray>("sources");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("rowShown");
        QTest::addColumn<QString>("sitesTitle");

        // "names" holds button labels while "checked" holds a key, hence "Shorts Clips" in one
        // column and "Shorts" in the other.
        const QStringList videoNames { "Videos", "Music", "Shorts Clips" };
        // "isCheck" counts by its presence: the last entry that has one wins, whatever its value.
        QTest::newRow("last isCheck wins") << "Tunebrook" << kVideoSources << videoNames << "Shorts" << true
                                           << "Popular Sites";
        // With nothing marked, the current source is empty; the page does not fall back on the
        // first button.
        QTest::newRow("no isCheck") << "Tunebrook" << kUncheckedSources << QStringList { "Videos" } << "" << true
                                    << "Popular Sites";
        // The same JSON yields the type 7 group here, so the edition name decides which group is
        // used. The button exists and is checked although its row is hidden.
        QTest::newRow("short-video edition hides the row") << "Ospreyal" << kVideoSources << QStringList { "TikTok" }
                                                           << "tiktok" << false << "Popular Sites";
        QTest::newRow("sites title") << "Clipwell" << kVideoSources << videoNames << "Shorts" << true
                                     << "Browse on YouTube";
    }

    void buttonsFollowTheEdition()
    {
        QFETCH(QString, edition);
        QFETCH(QByteArray, sources);
        QFETCH(QStringList, names);
        QFETCH(QString, checked);
        QFETCH(bool, rowShown);
        QFETCH(QString, sitesTitle);

        useEdition(edition, sources);
        MusicHomePage *page = m_fixture.makePage();
        QCOMPARE(texts(buttons()), names);
        QCOMPARE(page->currentSearchSource(), checked);
        QCOMPARE(m_fixture.child<QWidget>("widget_8")->isVisible(), rowShown);
        QCOMPARE(m_fixture.child<QLabel>("popularSitesLabel_1")->text(), sitesTitle);
    }

    void clickRecordsTheKey()
    {
        useEdition("Tunebrook", kVideoSources);
        MusicHomePage *page = m_fixture.makePage();
        QSignalSpy changes(Search::instance(), &Search::sChangeSearchType);
        // Buttons follow the order of the JSON, so index 1 is "Music".
        QTest::mouseClick(buttons().at(1), Qt::LeftButton);
        QCOMPARE(page->currentSearchSource(), QStringLiteral("Music"));
        QCOMPARE(Search::instance()->currentSearchType(), QStringLiteral("Music"));
        // One click must announce itself once, even though the page and Search both take the new
        // type.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toInt(), 1);
        QCOMPARE(changes.first().at(1).toString(), QStringLiteral("Music"));
        // Polled, because the event reaches the server some time after the click returns.
        QTRY_VERIFY(m_fixture.postedEvents().contains(QStringLiteral("search_source_YT_Music_click")));
    }

    void searchTypeFromAnywhereMovesTheCheck_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("checked");
        // A type is matched against keys. "Shorts Clips" is a button's label but no key, so the
        // check stays where it was, as it does for an unknown type.
        QTest::newRow("known key") << "Shorts" << "Shorts";
        QTest::newRow("a name is no key") << "Shorts Clips" << "Videos";
        QTest::newRow("unknown") << "Podcasts" << "Videos";
    }

    void searchTypeFromAnywhereMovesTheCheck()
    {
        QFETCH(QString, type);
        QFETCH(QString, checked);
        useEdition("Tunebrook", kVideoSources);
        MusicHomePage *page = m_fixture.makePage();
        // The page starts with "Shorts" checked. Moving the check to "Videos" first means the
        // "known key" row has to move it back, and the other two rows have a different button to
        // stay on.
        QTest::mouseClick(buttons().at(0), Qt::LeftButton);
        Search::instance()->setSearchType(type);
        QCOMPARE(page->currentSearchSource(), checked);
    }

    void returnHandsTheTextOn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        // An empty "searched" means that Return must do nothing at all. Inner runs of blanks and
        // tabs shrink to one space as well, so "  demo \t  song " becomes "demo song".
        QTest::newRow("trimmed and simplified") << "  demo \t  song " << "demo song";
        QTest::newRow("a link") << "http://127.0.0.1/watch?v=1" << "http://127.0.0.1/watch?v=1";
        QTest::newRow("blanks") << "   " << "";
        QTest::newRow("empty") << "" << "";
    }

    void returnHandsTheTextOn()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        useEdition("Tunebrook", kVideoSources);
        MusicHomePage *page = m_fixture.makePage();
        // A marker that no button carries, so that afterwards it is plain whether Return wrote the
        // search type.
        Search::instance()->setSearchType(QStringLiteral("none"));
        QSignalSpy asked(page, &MusicHomePage::searchKeywordOrUrl);
        QSignalSpy mirrored(page, &MusicHomePage::updateSearchKeyWord);
        auto *edit = m_fixture.child<FocusLineEdit>("homeSearchEdit");
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // Blank input must leave no trace: neither signal is sent and the marker is still in
        // place.
        if (searched.isEmpty()) {
            QCOMPARE(asked.count(), 0);
            QCOMPARE(mirrored.count(), 0);
            QCOMPARE(Search::instance()->currentSearchType(), QStringLiteral("none"));
            return;
        }
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toString(), searched);
        QCOMPARE(mirrored.first().at(0).toString(), searched);
        // Simplifying applies to what is handed on; the box keeps the text as typed.
        QCOMPARE(edit->text(), typed);
        // The checked button's label, not its key, becomes the search type.
        QCOMPARE(Search::instance()->currentSearchType(), QStringLiteral("Shorts Clips"));
    }

    // The row of sources sits centred over the search box, with no margin pushing it to one side.
    void sourceRowCentredOverTheSearchBox()
    {
        useEdition("Tunebrook", kVideoSources);
        m_fixture.makePage();
        const QList<QPushButton *> row = buttons();
        // Checked before first() and last() are used, which need a list that is not empty.
        QVERIFY(row.size() == 3);
        auto *edit = m_fixture.child<FocusLineEdit>("homeSearchEdit");
        // Positions mean nothing until the layout has run, so the test waits for both to be on
        // screen.
        QTRY_VERIFY(edit->isVisible() && row.first()->isVisible());
        QWidget *page = m_fixture.page();
        // The box and the buttons have different parents, so all are mapped to page coordinates
        // before they are compared.
        const QRect box(edit->mapTo(page, QPoint(0, 0)), edit->size());
        const int left = row.first()->mapTo(page, QPoint(0, 0)).x();
        // The right edge of the last button, so the row runs from left to right as one span. For
        // 300 and 501 the middle is 400 in whole numbers; the tolerance of 2 pixels absorbs such
        // rounding.
        const int right = row.last()->mapTo(page, QPoint(row.last()->width(), 0)).x();
        QVERIFY2(qAbs((left + right) / 2 - box.center().x()) <= 2,
                 qPrintable(QStringLiteral("row %1..%2, box %3..%4").arg(left).arg(right).arg(box.left()).arg(box.right())));
    }

    // Typed text reads in the dark text colour; only the hint is grey.
    void typedTextInTheTextColour()
    {
        useEdition("Tunebrook", kVideoSources);
        m_fixture.makePage();
        auto *edit = m_fixture.child<FocusLineEdit>("homeSearchEdit");
        edit->setText(QStringLiteral("demo song"));
        // Style sheet colours reach the palette when the widget is polished, so reading it earlier
        // could give the default colours.
        edit->ensurePolished();
        const QColor text = edit->palette().color(QPalette::Text);
        const QColor hint = edit->palette().color(QPalette::PlaceholderText);
        // Lightness runs from 0 for black to 255 for white. The two limits leave a gap between
        // them, so text and hint cannot pass with the same colour.
        QVERIFY2(text.lightness() < 80, qPrintable(text.name()));
        QVERIFY2(hint.lightness() > 120, qPrintable(hint.name()));
    }

private:
    // Looks at direct children of the row, in the order they were added to it, which is why tests
    // can address buttons by index.
    QList<QPushButton *> buttons() const
    {
        return m_fixture.child<QWidget>("widget_8")->findChildren<QPushButton *>(QString(),
                                                                                   Qt::FindDirectChildrenOnly);
    }

    // Reads the edition's documents from a bundle made here; the real bundle stays for the pictures, behind it.
    void useEdition(const QString &edition, const QByteArray &sources)
    {
        // Taken out first and registered again at the end, so that the bundle made here comes
        // before it.
        QResource::unregisterResource(m_realBundle);
        // Nothing to take out on the first call. Later the old bundle must go before its folder is
        // replaced below, which deletes the file it was registered from.
        if (!m_editionBundle.isEmpty())
            QResource::unregisterResource(m_editionBundle);
        m_folder = std::make_unique<QTemporaryDir>();
        const QString folder = m_folder->path();
        // The file names stay the same for every edition; the application name inside the info
        // document is what tells them apart.
        const QMap<QString, QByteArray> documents {
            { "info_tunebrook.json", QStringLiteral(R"({"appName":"%1","appFileName":"tunebrook"})").arg(edition).toUtf8() },
            { "color_tunebrook.json", m_color },
            { "url_tunebrook.json", m_url },
            { "source_tunebrook.json", sources } };
        QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
        for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
            QVERIFY(writeFile(folder + QLatin1Char('/') + it.key(), it.value()));
            // The alias gives the file its resource path, for example
            // ":/config/info_tunebrook.json", whatever the temporary folder is called. "%1" occurs
            // twice and both are filled from the file name.
            qrc += QStringLiteral("<file alias=\"config/%1\">%2/%1</file>").arg(it.key(), folder);
        }
        QVERIFY(writeFile(folder + QStringLiteral("/bundle.qrc"), (qrc + QStringLiteral("</qresource></RCC>")).toUtf8()));
        QProcess rcc;
        rcc.start(QStringLiteral(TUNEBROOK_RCC), { QStringLiteral("--binary"), QStringLiteral("--output"),
                                                   folder + QStringLiteral("/hiveskin.rcc"),
                                                   folder + QStringLiteral("/bundle.qrc") });
        // Also false when rcc cannot be started, so a wrong path to the tool is caught here and
        // not as a missing resource later.
        QVERIFY(rcc.waitForFinished());
        QCOMPARE(rcc.exitCode(), 0);
        // Noted before the configuration is loaded, so the next call takes this bundle out even if
        // a check below ends this one early.
        m_editionBundle = folder + QStringLiteral("/hiveskin.rcc");
        QVERIFY(loadProductConfigurationFrom(folder));
        QVERIFY(QResource::registerResource(m_realBundle));
    }

    HomePageFixture m_fixture;
    QString m_realBundle;
    QString m_editionBundle;
    QByteArray m_color;
    QByteArray m_url;
    // Keeps the made bundle on disk for as long as its edition is in use; the folder is deleted
    // with this object.
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(TestHomeSources)
#include "tst_homesources.moc"
