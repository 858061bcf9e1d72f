// Service and page URLs over a URL configuration set by the test, and the search source lists.

#include "app/productconfig.h"
#include "app/searchsources.h"
#include "data/storagepath.h"
#include "remote/appurl.h"

#include "testhome.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

using Accessor = QString (AppUrl::*)() const;

// Text that is not a JSON object, an array included, gives an empty object.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QJsonArray array(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// Starts from no saved language by removing the file, then saves the code unless it is null. A
// null string therefore means "nothing saved", while an empty but non-null one would still be
// passed on to StoragePath.
void saveLanguage(const QString &code)
{
    QFile::remove(StoragePath::storageFolder() + QStringLiteral(".lan"));
    if (!code.isNull())
        StoragePath::instance()->uiLanguage(code);
}

// Pairs the name of a document member with the accessor that reads it. A row added here is picked
// up by the bundled document test, the built-in backend test and the partner test, since all of
// them loop over this list.
const QList<QPair<const char *, Accessor>> kEndpoints = {
    { "getAdvertisement", &AppUrl::getAdvertisement },
    { "getOnlineSearch", &AppUrl::getOnlineSearch },
    { "downloadRecord", &AppUrl::downloadRecord },
    { "addFeedback", &AppUrl::addFeedback },
    { "login", &AppUrl::login },
    { "getUserInfo", &AppUrl::getUserInfo },
    { "registerUser", &AppUrl::registerUser },
    { "checkEmail", &AppUrl::checkEmail },
    { "forgetPasswordEmail", &AppUrl::forgetPasswordEmail },
    { "setPassword", &AppUrl::setPassword },
    { "resetPassword", &AppUrl::resetPassword },
    { "changeEmail", &AppUrl::changeEmail },
};

// Each member gets a path that ends in its own name, such as "/api/login" for login, so an
// accessor that reads a different member is caught by the comparison.
QJsonObject endpointDocument()
{
    QJsonObject document;
    for (const auto &endpoint : kEndpoints)
        document.insert(QLatin1String(endpoint.first), QStringLiteral("/api/") + QLatin1String(endpoint.first));
    return document;
}

// Two elements share site type 1, one has type 4 and the last has no type at all, which lets the
// tests check which element is picked. Within the first, one source has no name and two carry
// "isCheck", one of them false.
const QByteArray kSources = R"([)"
                            R"( {"searchSiteType": 1,)"
                            R"( "keywordSerch": [{"name": "YouTube", "key": "youtube"},)"
                            R"( {"name": "Music", "key": "music", "isCheck": false},)"
                            R"( {"key": "noname"},)"
                            R"( {"name": "Archive", "key": "archive", "isCheck": true}],)"
                            R"( "urlSearch": [{"name": "Playlist", "key": "playlist"}]},)"
                            R"( {"searchSiteType": 1, "keywordSerch": [{"name": "Second", "key": "second"}]},)"
                            R"( {"searchSiteType": 4, "keywordSerch": [{"name": "SoundCloud", "key": "soundcloud"}]},)"
                            R"( {"keywordSerch": [{"name": "Other", "key": "other"}]})"
                            R"(])";

} // namespace

// The URL configuration and the saved language outlive a single test. Tests that read URLs
// therefore install their own document first, and those whose result depends on the language set
// or clear it as well.
class TestAppUrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        // The origins differ in their port, so a page address built from the backend origin, or
        // the other way round, fails its comparison.
        qputenv("TUNEBROOK_BACKEND_ORIGIN", "http://127.0.0.1:1");
        qputenv("TUNEBROOK_WEB_ORIGIN", "http://127.0.0.1:2");
    }

    void cleanupTestCase()
    {
        qunsetenv("TUNEBROOK_BACKEND_ORIGIN");
        qunsetenv("TUNEBROOK_WEB_ORIGIN");
    }

    // Loads the configuration from the program's folder rather than a test document, so a member
    // missing from the shipped file fails here, with its name as the message.
    void bundledDocumentIsAUrlDocument()
    {
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        QVERIFY(AppUrl::isUrlDocument(urlConfig()));
        for (const auto &endpoint : kEndpoints)
            QVERIFY2(!urlConfig().value(QLatin1String(endpoint.first)).toString().isEmpty(), endpoint.first);
    }

    void endpointsStartAtTheBuiltInBackend()
    {
        replaceUrlConfig(endpointDocument());
        for (const auto &endpoint : kEndpoints) {
            QCOMPARE((AppUrl::instance()->*endpoint.second)(),
                     QStringLiteral("http://127.0.0.1:1/api/") + QLatin1String(endpoint.first));
        }
        QCOMPARE(AppUrl::instance()->jsServerBase(), QStringLiteral("http://127.0.0.1:2"));
    }

    // The origins from the environment are still set here, so the test also shows that the
    // partner's servers take their place once the document turns the partner edition on.
    void partnerEditionUsesItsOwnServers()
    {
        QJsonObject document = endpointDocument();
        document.insert(QStringLiteral("useOemSitePage"), true);
        document.insert(QStringLiteral("oemApiServer"), QStringLiteral("https://partner.example:9443"));
        document.insert(QStringLiteral("oemJsServer"), QStringLiteral("https://pages.partner.example"));
        replaceUrlConfig(document);
        for (const auto &endpoint : kEndpoints) {
            QCOMPARE((AppUrl::instance()->*endpoint.second)(),
                     QStringLiteral("https://partner.example:9443/api/") + QLatin1String(endpoint.first));
        }
        QCOMPARE(AppUrl::instance()->jsServerBase(), QStringLiteral("https://pages.partner.example"));

        // Without a partner backend the requests go to the bare paths.
        document.remove(QStringLiteral("oemApiServer"));
        // The configuration holds the document as it was installed, so the changed copy has to be
        // installed again before login() can see the removal.
        replaceUrlConfig(document);
        QCOMPARE(AppUrl::instance()->login(), QStringLiteral("/api/login"));
    }

    // A member of the wrong kind reads like an absent one: the text "7" gives 0, the text "yes"
    // gives false and an array gives an empty object. A missing endpoint path still gets the
    // origin, so login() returns the bare origin and not an empty string.
    void absentMembersReadAsEmpty()
    {
        replaceUrlConfig(object(R"({"argSite": "7", "useOemSitePage": "yes", "homePageAd": [1]})"));
        AppUrl *urls = AppUrl::instance();
        QCOMPARE(urls->pageServer(), QString());
        QCOMPARE(urls->login(), QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(urls->argSite(), 0);
        QVERIFY(!urls->useOemSitePage());
        QVERIFY(urls->homePageAd().isEmpty());
        QVERIFY(urls->downloadedAnchorTarget().isEmpty());
    }

    // The counterpart of the test above: members of the right kind come back with their values.
    // Every number differs, so swapped accessors would show.
    void typedMembers()
    {
        replaceUrlConfig(object(R"({"argSite": 3, "argProduct": 12, "argPlatformWin": 2,)"
                                R"( "argProductName": "tunebrook", "argPlatformNameWin": "linux",)"
                                R"( "useSysBrowseOemSitePage": true, "showProductTab": true,)"
                                " \"about\": \"/about\", \"pageServer\": \"https://www.tunebrook.example\"}"));
        AppUrl *urls = AppUrl::instance();
        QCOMPARE(urls->argSite(), 3);
        QCOMPARE(urls->argProduct(), 12);
        QCOMPARE(urls->argPlatformWin(), 2);
        QCOMPARE(urls->argProductName(), QStringLiteral("tunebrook"));
        QCOMPARE(urls->argPlatformNameWin(), QStringLiteral("linux"));
        QVERIFY(urls->useSysBrowseOemSitePage());
        QVERIFY(urls->showProductTab());
        // "about" holds only a path; the caller joins it to the page server.
        QCOMPARE(urls->pageServer() + urls->about(), QStringLiteral("https://www.tunebrook.example/about"));
    }

    // Each row gives the saved code, the document, and then the expected page text, language code
    // and path segment. The page text comes from the member with the language as suffix, here
    // oemProductPage_de for "de", before the plain member is used. The path segment is empty for
    // English and Chinese and "/de" for German.
    void languageTexts_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("segment");

        const QByteArray both = R"({"oemProductPage": "base", "oemProductPage_en": "english",)"
                                R"( "oemProductPage_de": "deutsch"})";
        // The null string leaves no language file, and English is then the default: the expected
        // text is "english" from the suffixed member, not "base".
        QTest::newRow("nothing saved") << QString() << both << "english"
                                       << "en"
                                       << "";
        QTest::newRow("english saved") << "en" << both << "english"
                                       << "en"
                                       << "";
        QTest::newRow("german") << "de" << both << "deutsch"
                                << "de"
                                << "/de";
        // An empty translation counts as none: the plain member's "base" is used, just as in the
        // next row, where the German member is absent. The language itself stays "de", so the path
        // segment does not fall back with the text.
        QTest::newRow("german empty") << "de" << QByteArray(R"({"oemProductPage": "base", "oemProductPage_de": ""})")
                                      << "base"
                                      << "de"
                                      << "/de";
        QTest::newRow("german absent") << "de" << QByteArray(R"({"oemProductPage": "base"})") << "base"
                                       << "de"
                                       << "/de";
        // A code of ours in another case reads as the code; anything else is no language of ours.
        QTest::newRow("upper case") << "DE" << QByteArray("{}") << ""
                                    << "de"
                                    << "/de";
        // The fallback to English applies to the code as a whole: "PT-BR" is not shortened to "pt"
        // or passed on in lower case.
        QTest::newRow("not ours") << "PT-BR" << QByteArray("{}") << ""
                                  << "en"
                                  << "";
        QTest::newRow("chinese") << "zh-cn" << QByteArray("{}") << ""
                                 << "zh-cn"
                                 << "";
        QTest::newRow("chinese upper") << "ZH-CN" << QByteArray("{}") << ""
                                       << "zh-cn"
                                       << "";
    }

    void languageTexts()
    {
        QFETCH(QString, saved);
        QFETCH(QByteArray, document);
        QFETCH(QString, page);
        QFETCH(QString, language);
        QFETCH(QString, segment);
        saveLanguage(saved);
        replaceUrlConfig(object(document));
        QCOMPARE(AppUrl::instance()->oemProductPage(), page);
        QCOMPARE(AppUrl::instance()->languageOrDefault(), language);
        QCOMPARE(AppUrl::instance()->languagePathSegment(), segment);
    }

    // Both notices get the same "open" value in the first three rows, and exactly one of them is
    // expected to have a title: the progress notice needs "open" to be true, the completed one
    // needs it to be false or absent.
    void repairNotices_data()
    {
        QTest::addColumn<QByteArray>("progress");
        QTest::addColumn<QByteArray>("completed");
        QTest::addColumn<QString>("progressTitle");
        QTest::addColumn<QString>("completedTitle");

        const QByteArray withEnglish = R"("en": {"title": "T"})";
        QTest::newRow("open") << QByteArray(R"({"open": true, )" + withEnglish + "}")
                              << QByteArray(R"({"open": true, )" + withEnglish + "}") << "T"
                              << "";
        QTest::newRow("closed") << QByteArray(R"({"open": false, )" + withEnglish + "}")
                                << QByteArray(R"({"open": false, )" + withEnglish + "}") << ""
                                << "T";
        QTest::newRow("no open member") << QByteArray("{" + withEnglish + "}") << QByteArray("{" + withEnglish + "}")
                                        << ""
                                        << "T";
        // Each notice has the "open" value it needs, but only a German text. With English in use
        // both stay empty, so another language is not used in its place.
        QTest::newRow("open without language") << QByteArray(R"({"open": true, "de": {"title": "D"}})")
                                               << QByteArray(R"({"open": false, "de": {"title": "D"}})") << ""
                                               << "";
    }

    void repairNotices()
    {
        QFETCH(QByteArray, progress);
        QFETCH(QByteArray, completed);
        QFETCH(QString, progressTitle);
        QFETCH(QString, completedTitle);
        // The language rows run before this test and leave their last code saved. Without clearing
        // it the "en" texts of these rows would not be the ones looked up.
        saveLanguage(QString());
        replaceUrlConfig(
            object("{\"fix_dialog_progress\": " + progress + ", \"fix_dialog_completed\": " + completed + "}"));
        // A notice that is not to be shown has no title to read, and a missing title converts to
        // the empty string the rows expect.
        QCOMPARE(AppUrl::instance()->fixDialogProgress().value(QLatin1String("title")).toString(), progressTitle);
        QCOMPARE(AppUrl::instance()->fixDialogCompleted().value(QLatin1String("title")).toString(), completedTitle);
    }

    // A "target" object without "downloaded" gives an empty object, the same as a document with no
    // target at all.
    void downloadedAnchorTarget()
    {
        replaceUrlConfig(object(R"({"target": {"other": {}}})"));
        QVERIFY(AppUrl::instance()->downloadedAnchorTarget().isEmpty());
        replaceUrlConfig(object("{\"target\": {\"downloaded\": {\"open\": 1, \"url\": \"https://x.example\"}}}"));
        QCOMPARE(AppUrl::instance()->downloadedAnchorTarget().value(QLatin1String("open")).toInt(), 1);
    }

    // A document passes when it has at least one known member and every known member present has
    // the right kind. It need not be complete, and unknown members neither help nor harm: "x" and
    // "y" alone fail, while "extra" next to good members passes.
    void urlDocumentCheck_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("valid");
        QTest::newRow("partial") << QByteArray(R"({"login": "/login"})") << true;
        QTest::newRow("empty") << QByteArray("{}") << false;
        QTest::newRow("unknown members only") << QByteArray(R"({"x": 1, "y": "z"})") << false;
        QTest::newRow("text as number") << QByteArray(R"({"login": 5})") << false;
        // One good member does not make up for a bad one: login is right here, but argSite as text
        // still rejects the whole document.
        QTest::newRow("integer as text") << QByteArray(R"({"login": "/l", "argSite": "1"})") << false;
        QTest::newRow("bool as number") << QByteArray(R"({"useOemSitePage": 1})") << false;
        QTest::newRow("object as array") << QByteArray(R"({"target": []})") << false;
        QTest::newRow("all kinds") << QByteArray(R"({"login": "/l", "argSite": 1, "useOemSitePage": false,)"
                                                 R"( "target": {}, "extra": [1]})")
                                   << true;
    }

    void urlDocumentCheck()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, valid);
        QCOMPARE(AppUrl::isUrlDocument(object(document)), valid);
    }

    void keywordSources()
    {
        const QJsonArray sources = array(kSources);
        // Starting from a value that no source has makes it visible whether the call wrote to the
        // argument.
        QString checked = QStringLiteral("kept");
        const QList<SearchSourceEntry> youtube = keywordSearchSources(sources, 1, checked);
        // The first element of a site type counts; "isCheck" counts by presence and the last one wins.
        const QList<SearchSourceEntry> expected
            = { { "youtube", "YouTube" }, { "music", "Music" }, { "noname", "" }, { "archive", "Archive" } };
        // Entries are key first, then name, in document order, and a source without a name is kept
        // with an empty one. On the way "checked" goes from "kept" to "music", although its flag
        // is false, and then to "archive".
        QCOMPARE(youtube, expected);
        QCOMPARE(checked, QStringLiteral("archive"));

        // Set again because the call above changed it; the SoundCloud source has no "isCheck", so
        // this value must survive.
        checked = QStringLiteral("kept");
        QCOMPARE(keywordSearchSources(sources, 4, checked).size(), 1);
        QCOMPARE(checked, QStringLiteral("kept"));
        // An element without a site type reads as type 0, which is how "other" is found here.
        QCOMPARE(keywordSearchSources(sources, 0, checked).value(0).first, QStringLiteral("other"));
        QVERIFY(keywordSearchSources(sources, 7, checked).isEmpty());
        QCOMPARE(checked, QStringLiteral("kept"));
    }

    // Type 4 exists but has no "urlSearch", so its list is empty. In the last check the text is an
    // object, which array() turns into an empty array, so there is no element to match.
    void urlSources()
    {
        const QJsonArray sources = array(kSources);
        const QList<SearchSourceEntry> expected = { { "playlist", "Playlist" } };
        QCOMPARE(urlSearchSources(sources, 1), expected);
        QVERIFY(urlSearchSources(sources, 4).isEmpty());
        QVERIFY(urlSearchSources(array(R"({"searchSiteType": 1})"), 1).isEmpty());
    }

    // Checks site type 1 of the shipped list: it has to offer keyword sources and URL sources, and
    // at least one keyword source with "isCheck", as "checked" starts empty and would otherwise
    // stay so.
    void shippedSourcesOfferEverySite()
    {
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        QString checked;
        QVERIFY(!keywordSearchSources(searchSourceArray(), 1, checked).isEmpty());
        QVERIFY(!checked.isEmpty());
        QVERIFY(!urlSearchSources(searchSourceArray(), 1).isEmpty());
    }

private:
    // Held until the test object goes, so the home outlives every test and cleanupTestCase as
    // well.
    std::unique_ptr<TestHome> m_home;
};

QTEST_GUILESS_MAIN(TestAppUrl)
#include "tst_appurl.moc"
