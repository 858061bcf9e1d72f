// The main area's handling of the maker pages' messages: page switches, scripts with outside text, outside
// links, folders and the interface language.

#include "inertwebview.h"
#include "linkcatcher.h"
#include "shellfixture.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "browser/cefbrowserwidget.h"
#include "browser/cefviewwidget.h"
#include "browser/webviewfactory.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "shell/mainmidwidget.h"
#include "shell/webpagemessages.h"
#include "update/upgrade.h"
#include "patience.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The brackets turn the text into a one-element array, because Qt 5's QJsonDocument takes only an
// object or array at the top level. The text "mailto:a" with its quotes parses as ["mailto:a"] and
// first() gives the bare string. Text that does not parse leaves an empty array, so the result is
// Undefined.
QJsonValue jsonValue(const QString &text)
{
    return QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8()).array().first();
}

} // namespace

// Each test plays the page by emitting CefBridge::webJsNotify itself, then reads the effects: the
// scripts recorded from toRunJs, the links caught and the state of the bridge, the area and the
// stored settings.
class TestWebPageMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // Set before init() builds the first MainMidWidget, so that views made through the factory
        // are inert ones from the start. The view id is handed on because the factory passes it
        // only to the maker.
        WebViewFactory::setMaker([](const QString &, int viewId, QWidget *parent) {
            auto *view = new InertWebView(parent);
            view->setViewId(viewId);
            return view;
        });
        // The list also names schemes that must not open. An empty catch in the file, smb and
        // javascript rows then means that nothing was opened, not that nobody was listening.
        m_links = std::make_unique<LinkCatcher>(QStringList { "http", "https", "mailto", "file", "smb", "javascript" });
        QVERIFY(m_folder.isValid());
    }

    // Qt Test runs this before every test function and every data row, so each row starts with a
    // new area and an empty script record.
    void init()
    {
        Config::instance()->setShowSitesDownloadTip(false);
        m_host = std::make_unique<QWidget>();
        m_area = new MainMidWidget(m_host.get());
        m_host->resize(1000, 700);
        m_area->resize(1000, 700);
        m_host->show();
        // The catcher lives for the whole run, so links of the previous row have to be dropped
        // here.
        m_links->links.clear();
        // Created after the area, so scripts sent while it was being built are not counted; rows
        // that expect no script depend on this.
        m_scripts = std::make_unique<QSignalSpy>(CefBridge::instance(), &CefBridge::toRunJs);
        m_picked = m_folder.path();
        // The first dialog reads m_picked when it is called, so a test chooses the next folder by
        // assigning m_picked. The second one always answers with an empty string.
        m_area->webPageMessages()->setDialogs({
            [this](QWidget *, const QString &, const QString &) { return m_picked; },
            [](QWidget *, const QString &, const QString &) { return QString(); },
        });
    }

    void cleanup()
    {
        // The host goes first and takes m_area with it. If the loop below met it among the
        // top-level widgets, m_host would be left owning a deleted widget.
        m_host.reset();
        qDeleteAll(QApplication::topLevelWidgets());
    }

    // The last three columns are expectations: the bridge's current page id, the last script sent
    // and the last link opened. An empty string there means no script or no link.
    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("opened");

        const QString none;
        QTest::newRow("search page ready, no keyword") << "search_page_ready"
                                                       << "{}" << 1 << none << none;
        QTest::newRow("keyword stays one inert string")
            << "to-search"
            << "{\"search\":\"  a\\\"b\\\\ \"}" << 2 << "window.searchResult(\"a%22b%5C\");" << none;
        QTest::newRow("openBrowser") << "openBrowser"
                                     << "{\"link\":\"http://127.0.0.1:1/\"}" << 4 << none << none;
        QTest::newRow("to-sites") << "to-sites"
                                  << "{}" << 4 << none << none;
        QTest::newRow("page-close goes home") << "page-close"
                                              << "{}" << 1 << none << none;
        // Keys match exactly: an underscore in place of the hyphen, or other capitals as in the
        // next row, leaves the page at 1.
        QTest::newRow("misspelt key") << "multi_language"
                                      << "{\"language\":\"de\"}" << 1 << none << none;
        QTest::newRow("case differs") << "To-Sites"
                                      << "{}" << 1 << none << none;
        QTest::newRow("no-effect key") << "user-name"
                                       << "{}" << 1 << none << none;
        // The value of this key is a bare JSON string, not an object with a link field.
        QTest::newRow("https opens") << "open-outside-browser"
                                     << "\"https://127.0.0.1:1/a?b=c\"" << 1 << none << "https://127.0.0.1:1/a?b=c";
        QTest::newRow("mailto opens") << "open-outside-browser"
                                      << "\"mailto:help@example.com\"" << 1 << none << "mailto:help@example.com";
        QTest::newRow("file opens nothing") << "open-outside-browser"
                                            << "\"file:///etc/passwd\"" << 1 << none << none;
        QTest::newRow("smb opens nothing") << "open-outside-browser"
                                           << "\"smb://host/share\"" << 1 << none << none;
        QTest::newRow("script opens nothing") << "open-outside-browser"
                                              << "\"javascript:alert(1)\"" << 1 << none << none;
    }

    // The checks follow the emit without running the event loop, so the messages must be handled
    // synchronously.
    void keys()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, page);
        QFETCH(QString, script);
        QFETCH(QString, opened);
        CefBridge *bridge = CefBridge::instance();
        emit bridge->webJsNotify(key, jsonValue(value));

        QCOMPARE(bridge->currentPageId(), page);
        QCOMPARE(lastScript(), script);
        QCOMPARE(m_links->links.isEmpty() ? QString() : m_links->links.last().toString(), opened);
    }

    void searchReadyRepeatsTheStoredKeyword()
    {
        m_area->onSearchKeyword(QStringLiteral("a%20b'\"\\"));
        CefBridge *bridge = CefBridge::instance();
        QCOMPARE(lastScript(), QStringLiteral("window.searchResult(\"a b'%22%5C\");"));
        emit bridge->webJsNotify(QStringLiteral("search_page_ready"), QJsonObject());
        QCOMPARE(lastScript(), QStringLiteral("window.searchResult(\"a%20b'\\\"\\\\\");"));
        // Argument 0 of toRunJs is the page the script is meant for.
        QCOMPARE(m_scripts->last().first().toInt(), 2);
    }

    void openBrowserTabsAndHistory()
    {
        CefBridge *bridge = CefBridge::instance();
        auto *browser = m_area->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
        // A JSON true is no "true": the link goes to the blank start tab.
        emit bridge->webJsNotify(QStringLiteral("openBrowser"),
                                 jsonValue("{\"link\":\"http://a.test/\",\"new_tab\":true}"));
        QCOMPARE(browser->tabUrls(), QStringList { "http://a.test/" });
        // Only the string "true" asks for a tab of its own, so the first link stays and the second
        // is added after it.
        emit bridge->webJsNotify(QStringLiteral("openBrowser"),
                                 jsonValue("{\"link\":\"http://c.test/\",\"new_tab\":\"true\"}"));
        QCOMPARE(browser->tabUrls(), (QStringList { "http://a.test/", "http://c.test/" }));
        QVERIFY(m_area->pageHistory().isEmpty());

        emit bridge->webJsNotify(QStringLiteral("fullscreen"), QJsonObject());
        QVERIFY(browser->pageFullscreen());
        emit bridge->webJsNotify(QStringLiteral("close"), QJsonObject());
        QVERIFY(!browser->pageFullscreen());
    }

    // An empty array leaves the home page showing, while one entry is enough to hide it.
    // isVisible() can tell these apart only because init() shows the host.
    void searchHistoryNeedsEntries()
    {
        QWidget *home = m_area->findChild<QWidget *>(QStringLiteral("mid_home_page"));
        emit CefBridge::instance()->webJsNotify(QStringLiteral("search-history"), QJsonArray());
        QVERIFY(home->isVisible());
        emit CefBridge::instance()->webJsNotify(QStringLiteral("search-history"), QJsonArray { QStringLiteral("k") });
        QVERIFY(!home->isVisible());
    }

    void signalsOfThePages()
    {
        // All three messages are sent before anything is checked, so the sizes of 1 also show that
        // the other messages add no second login or update signal.
        CefBridge *bridge = CefBridge::instance();
        QSignalSpy login(m_area, &MainMidWidget::changeLoginText);
        QSignalSpy search(m_area, &MainMidWidget::searchTextUpdate);
        QSignalSpy update(Upgrade::instance(), &Upgrade::sCheckUpdate);
        emit bridge->webJsNotify(QStringLiteral("main-full-page-close"), QJsonObject());
        emit bridge->webJsNotify(QStringLiteral("check-update"), QJsonObject());
        emit bridge->webJsNotify(QStringLiteral("to-search"), jsonValue("{\"search\":\" k \"}"));
        QCOMPARE(login.size(), 1);
        QCOMPARE(login.first(), (QList<QVariant> { QString(), 0 }));
        QCOMPARE(update.size(), 1);
        QCOMPARE(update.first().first().toBool(), true);
        QCOMPARE(search.first().first().toString(), QStringLiteral("k"));
    }

    void multiLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty is English") << ""
                                          << "en";
        QTest::newRow("shipped") << "de"
                                 << "de";
        QTest::newRow("korean") << "ko"
                                << "ko";
        QTest::newRow("simplified chinese") << "zh-cn"
                                            << "zh-cn";
        QTest::newRow("traditional chinese") << "zh-tw"
                                             << "zh-tw";
        // The expected "it" is the language multiLanguage() sets first, so an ignored code shows
        // up as no change.
        QTest::newRow("unknown ignored") << "xx"
                                         << "it";
        QTest::newRow("path ignored") << "../../x"
                                      << "it";
    }

    void multiLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        CefBridge *bridge = CefBridge::instance();
        // Starting from Italian rather than English makes the empty row prove a real switch to
        // "en".
        emit bridge->webJsNotify(QStringLiteral("multi-language"), QJsonObject { { "language", "it" } });
        emit bridge->webJsNotify(QStringLiteral("multi-language"), QJsonObject { { "language", language } });
        // English is stored as an empty file.
        QCOMPARE(StoragePath::instance()->uiLanguage(), expected == "en" ? QString() : expected);
        QCOMPARE(HiveTranslatorManage::instance()->language(), expected);
        QCOMPARE(bridge->language(), expected);
        // The language is kept in singletons that outlive the area, so it is put back for the
        // tests that follow.
        emit bridge->webJsNotify(QStringLiteral("multi-language"), QJsonObject { { "language", "en" } });
    }

    // The pages are reset once, a while after the last language change; a language the program lacks resets none.
    void languageChangeResetsThePagesLater()
    {
        CefBridge *bridge = CefBridge::instance();
        emit bridge->webJsNotify(QStringLiteral("multi-language"), QJsonObject { { "language", "xx" } });
        QVERIFY(!m_area->proResetPending());
        QSignalSpy pages(bridge, &CefBridge::toRunJs);
        QSignalSpy views(bridge, &CefBridge::toRunJsEx);
        emit bridge->webJsNotify(QStringLiteral("multi-language"), QJsonObject { { "language", "it" } });
        // With a delay of D ms, the first change would fire D - 4000 ms after the second. The hold
        // below lasts D - 2000 ms, which passes that moment by 2000 ms and ends about 2000 ms
        // before the second is due.
        QTest::qWait(4000);
        emit bridge->webJsNotify(QStringLiteral("multi-language"), QJsonObject { { "language", "en" } });
        QVERIFY(m_area->proResetPending());
        const QString reset = QStringLiteral("window.proReset()");
        // The script's position differs between the signals: argument 1 in toRunJs, argument 2 in
        // toRunJsEx, which has a view id before it.
        auto resets = [&reset](const QSignalSpy &spy, int scriptArgument) {
            QList<QVariantList> found;
            for (const QVariantList &call : spy) {
                if (call.at(scriptArgument).toString() == reset)
                    found.append(call);
            }
            return found;
        };
        // Past the first change's time, before the second's.
        TRY_VERIFY_AND_HOLD(resets(pages, 1).isEmpty(), MainMidWidget::kProResetDelayMs - 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_area->proResetPending(), 5000);
        // The whole list is compared, order included, so a reset sent twice or to a further page
        // fails too.
        QCOMPARE(resets(pages, 1),
                 (QList<QVariantList> { { 1, reset, false }, { 2, reset, false }, { 0x8000, reset, false } }));
        QCOMPARE(resets(views, 2), (QList<QVariantList> { { -1, CefBridge::homeContentView, reset, false } }));
    }

    void locations()
    {
        CefBridge *bridge = CefBridge::instance();
        // The folder name holds a space, an apostrophe and double quotes, to test how a path is
        // put into a script.
        m_picked = m_folder.path() + QStringLiteral("/it's \"x\"");
        QVERIFY(QDir().mkpath(m_picked));
        // The picked path comes without a final slash; both the script and the stored location are
        // expected to have one.
        const QString folder = m_picked + QLatin1Char('/');
        const QString before = StoragePath::instance()->currentLocation(false);

        emit bridge->webJsNotify(QStringLiteral("change-location"), QJsonObject());
        // Only the double quotes gain a backslash; the apostrophe is left as it is. This key
        // reports the pick to the page and leaves the stored location alone, unlike
        // download-location below.
        QCOMPARE(lastScript(),
                 QStringLiteral("window.changeLocation(\"%1\");").arg(QString(folder).replace('"', "\\\"")));
        QCOMPARE(StoragePath::instance()->currentLocation(false), before);

        emit bridge->webJsNotify(QStringLiteral("download-location"), QJsonObject());
        QCOMPARE(StoragePath::instance()->currentLocation(false), folder);
        QVERIFY(lastScript().startsWith(QStringLiteral("window.downloadLocation(\"")));

        // Cancelled, missing and unwritable folders change nothing.
        const int scripts = m_scripts->size();
        // An existing path that is no folder, so a mere check for existence would not refuse it.
        QFile file(m_folder.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const QString &picked :
             { QString(), m_folder.filePath(QStringLiteral("gone")), file.fileName(), QStringLiteral("relative") }) {
            m_picked = picked;
            emit bridge->webJsNotify(QStringLiteral("download-location"), QJsonObject());
        }
        QCOMPARE(m_scripts->size(), scripts);
        QCOMPARE(StoragePath::instance()->currentLocation(false), folder);
    }

    // The head is how the opened link must begin. A missing body is added with & after an existing
    // query and with ? on a bare address, while an existing body is kept and continued.
    void mailTo_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("head");
        QTest::newRow("with body") << "mailto:a@b.test?subject=x&body=Hi"
                                   << "mailto:a@b.test?subject=x&body=Hi";
        QTest::newRow("without body") << "mailto:a@b.test?subject=x"
                                      << "mailto:a@b.test?subject=x&body=";
        QTest::newRow("bare") << "mailto:a@b.test"
                              << "mailto:a@b.test?body=";
    }

    void mailTo()
    {
        QFETCH(QString, link);
        QFETCH(QString, head);
        emit CefBridge::instance()->webJsNotify(QStringLiteral("mail-to"), QJsonObject { { "link", link } });
        QCOMPARE(m_links->links.size(), 1);
        // Fully encoded, the line break before the added text reads %0A and the ": " after Product
        // reads %3A%20, so the comparison sees them exactly.
        const QString opened = m_links->links.first().toString(QUrl::FullyEncoded);
        QVERIFY2(opened.startsWith(head + QStringLiteral("%0AProduct%3A%20")), qPrintable(opened));
        QVERIFY(opened.contains(QStringLiteral("Country%3A")));
    }

    void mailToNeedsAMailLink()
    {
        // The link contains &body= but is no mailto link, so the scheme alone must stop it.
        emit CefBridge::instance()->webJsNotify(QStringLiteral("mail-to"),
                                                QJsonObject { { "link", "file:///x&body=y" } });
        QVERIFY(m_links->links.isEmpty());
    }

private:
    // Argument 1 of toRunJs is the script. The record is renewed only in init(), so a script from
    // an earlier step of the same test is still returned if a later one sends none.
    QString lastScript() const { return m_scripts->isEmpty() ? QString() : m_scripts->last().at(1).toString(); }

    ShellFixture m_fixture;
    std::unique_ptr<QSignalSpy> m_scripts;
    std::unique_ptr<LinkCatcher> m_links;
    QTemporaryDir m_folder;
    QString m_picked;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host as its child; the pointer is stale between cleanup() and the next init().
    MainMidWidget *m_area = nullptr;
};

QTEST_MAIN(TestWebPageMessages)
#include "tst_webpagemessages.moc"
