// The popular-sites grid against a loopback sites service: rows of eight, the language fallback, the cache and
// when it asks.

#include "shellfixture.h"

#include "data/config.h"
#include "data/storagepath.h"
#include "home/musichomesite.h"
#include "home/musichomesitesblockwd.h"
#include "patience.h"

#include <QGridLayout>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Numbers entries from 0, so sites(2, "Site") gives "Site 0" and "Site 1". Tests use the count to
// size the grid and the prefix to tell which list a tile came from.
QJsonArray sites(int count, const QString &prefix)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(QJsonObject { { "name", QStringLiteral("%1 %2").arg(prefix).arg(i) },
                                   { "url", QStringLiteral("http://127.0.0.1/site%1").arg(i) },
                                   { "icon", "" } });
    return array;
}

// Puts the language map under "data", the shape the service sends. The cache holds the same map
// bare, without that wrapper, so a test that fills or reads the cache must not go through here.
QByteArray reply(const QJsonObject &data)
{
    return QJsonDocument(QJsonObject { { "data", data } }).toJson(QJsonDocument::Compact);
}

} // namespace

// Each test routes /sites on the loopback server, gives a fresh grid the address and waits for
// sHideNetworkError, after which the tiles can be read. Routes are not reset between tests, so a
// test must set its own before setUrl().
class TestHomeSites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.start()); }

    // Language and cache live in singletons that outlast a test, and a good reply is itself
    // cached. Both are put back before the grid is built, so no test starts from another's
    // language or sites.
    void init()
    {
        StoragePath::instance()->uiLanguage(QStringLiteral("en"));
        Config::instance()->setHomeSitesData(QString());
        server().clearLog();
        m_grid = std::make_unique<MusicHomeSitesBlockWd>();
        m_grid->resize(800, 300);
        m_grid->show();
    }

    void cleanup() { m_grid.reset(); }

    void seventeenSitesMakeThreeRows()
    {
        server().route("/sites", TestHttpServer::Response::json(reply({ { "en", sites(17, "Site") } })));
        QSignalSpy shown(m_grid.get(), &MusicHomeSitesBlockWd::sHideNetworkError);
        m_grid->setUrl(url());
        // wait() counts emissions made while it runs, so this also relies on the reply arriving
        // through the event loop and not inside setUrl().
        QVERIFY(shown.wait(10000));
        const QList<MusicHomeSite *> tiles = tilesOf();
        QCOMPARE(tiles.size(), 17);
        QList<int> perRow { 0, 0, 0 };
        auto *layout = qobject_cast<QGridLayout *>(m_grid->layout());
        for (MusicHomeSite *tile : tiles) {
            int row = 0, column = 0, rows = 0, columns = 0;
            // The row is looked up through the layout, so the order in which findChildren()
            // returns the tiles does not matter.
            layout->getItemPosition(layout->indexOf(tile), &row, &column, &rows, &columns);
            ++perRow[row];
        }
        QCOMPARE(perRow, QList<int>({ 8, 8, 1 }));
        // The key travels in the body, never in the address.
        const TestHttpServer::Request request = server().requests("/sites").first();
        QVERIFY(request.body.contains("encryption_key"));
        QVERIFY(!request.target.contains("encryption_key"));
    }

    void languageWithoutSitesFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        // "de" has one site of its own. "fr" is present in the reply but its array is empty, so
        // that row covers an empty list rather than a missing key.
        QTest::newRow("own list") << "de" << "Seite 0";
        QTest::newRow("no entry") << "fr" << "Site 0";
        QTest::newRow("english") << "en" << "Site 0";
    }

    void languageWithoutSitesFallsBackToEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QString, first);
        // Replaces the "en" set by init(), and must come before the reply is read for the choice
        // of list to depend on it.
        StoragePath::instance()->uiLanguage(language);
        server().route("/sites", TestHttpServer::Response::json(reply(
                                     { { "en", sites(2, "Site") }, { "de", sites(1, "Seite") }, { "fr", QJsonArray() } })));
        QSignalSpy shown(m_grid.get(), &MusicHomeSitesBlockWd::sHideNetworkError);
        m_grid->setUrl(url());
        QVERIFY(shown.wait(10000));
        QCOMPARE(titleOf(tilesOf().first()), first);
    }

    void unusableRepliesFallBackOnTheCache_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // The first two bodies parse but carry no sites, the third does not parse, and the last
        // comes with an error status. All four must end in the same cached tiles.
        QTest::newRow("empty object") << QByteArray("{}") << 200;
        QTest::newRow("empty data") << QByteArray("{\"data\":{}}") << 200;
        QTest::newRow("no JSON") << QByteArray("<html>") << 200;
        QTest::newRow("server error") << QByteArray("{}") << 500;
    }

    void unusableRepliesFallBackOnTheCache()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const QJsonObject cached { { "en", sites(3, "Cached") } };
        Config::instance()->setHomeSitesData(QString::fromUtf8(QJsonDocument(cached).toJson()));
        server().route("/sites", TestHttpServer::Response::json(body, status));
        QSignalSpy shown(m_grid.get(), &MusicHomeSitesBlockWd::sHideNetworkError);
        QSignalSpy failed(m_grid.get(), &MusicHomeSitesBlockWd::sShowNetworkError);
        m_grid->setUrl(url());
        // Polling the count accepts the signal whenever it comes, and insists on exactly one. The
        // failure spy below must stay at zero: showing the cache does not count as an error.
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 10000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(tilesOf().size(), 3);
        QCOMPARE(titleOf(tilesOf().first()), QStringLiteral("Cached 0"));
    }

    void nothingToShowIsReported()
    {
        // The same "{}" that brings up cached tiles in the test above is an error here, because
        // init() has reset the cache.
        server().route("/sites", TestHttpServer::Response::json("{}"));
        QSignalSpy failed(m_grid.get(), &MusicHomeSitesBlockWd::sShowNetworkError);
        m_grid->setUrl(url());
        QVERIFY(failed.wait(10000));
        QVERIFY(tilesOf().isEmpty());
    }

    void aChangedListReplacesTheCache()
    {
        server().route("/sites", TestHttpServer::Response::json(reply({ { "en", sites(2, "New") } })));
        QSignalSpy shown(m_grid.get(), &MusicHomeSitesBlockWd::sHideNetworkError);
        m_grid->setUrl(url());
        QVERIFY(shown.wait(10000));
        // init() reset the cache, so two entries under "en" can come from this reply alone.
        const QJsonObject stored = QJsonDocument::fromJson(Config::instance()->homeSitesData().toUtf8()).object();
        QCOMPARE(stored.value(QLatin1String("en")).toArray().size(), 2);
    }

    void asksOnlyWhenShownAndIdle()
    {
        TestHttpServer::Response slow = TestHttpServer::Response::json(reply({ { "en", sites(1, "Site") } }));
        // The delay keeps the first request in flight while further calls arrive, which is what
        // the single hit below is about.
        slow.delayMs = 500;
        server().route("/sites", slow);
        m_grid->hide();
        m_grid->setUrl(url());
        m_grid->onTimeout();
        TRY_COMPARE_AND_HOLD(server().hitCount("/sites"), 0, 300);
        m_grid->show();
        QSignalSpy shown(m_grid.get(), &MusicHomeSitesBlockWd::sHideNetworkError);
        // Whichever of show(), getData() and onTimeout() starts the request, together they may
        // cause one hit.
        m_grid->getData();
        m_grid->onTimeout();
        QVERIFY(shown.wait(10000));
        QCOMPARE(server().hitCount("/sites"), 1);
        // With the reply in, the grid is idle again, so the next timeout asks anew: hits go from 1
        // to 2 and so does the signal count.
        m_grid->onTimeout();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 10000);
        QCOMPARE(server().hitCount("/sites"), 2);
    }

private:
    TestHttpServer &server() { return m_fixture.harness().server(); }
    QString url() { return server().baseUrl() + QStringLiteral("/sites"); }

    // Searches again on every call, since a reply may replace the tiles. Tiles must be direct
    // children of the grid to be found.
    QList<MusicHomeSite *> tilesOf() const
    {
        return m_grid->findChildren<MusicHomeSite *>(QString(), Qt::FindDirectChildrenOnly);
    }

    static QString titleOf(MusicHomeSite *tile)
    {
        return tile->findChild<QLabel *>(QStringLiteral("homeSiteTitle"))->text();
    }

    // Declared before the grid, so it is destroyed after it and the server outlives its client.
    ShellFixture m_fixture;
    std::unique_ptr<MusicHomeSitesBlockWd> m_grid;
};

QTEST_MAIN(TestHomeSites)
#include "tst_homesites.moc"
