/*
 * Loads the product's configuration from resource bundles, the shipped one and small ones built
 * for each row, and checks what the AppInfo and AppColor singletons, the URL configuration and the
 * search source list then hold. Further tests read version overrides from a config.json file and
 * look for the argument that asks for a hidden start. The singletons and Qt's registered resources
 * outlive a single test, so a test that has a bundle file stores its path in m_bundle before
 * loading, and cleanup unregisters it even when a check fails.
 */
#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/productconfig.h"
#include "app/startup.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Documents = QMap<QString, QByteArray>;

// hideUser is true here and false in the shipped bundle, so a row can tell that this document was
// read.
const QByteArray kInfo = R"({"appName":"Tunebrook","appFileName":"tunebrook","hideUser":true})";
// The json delimiter is needed because the text holds a closing parenthesis followed by a quote,
// which would end a plain raw string.
const QByteArray kColor = R"json({"appButton":"rgb(28, 141, 252)"})json";
const QByteArray kUrl = R"({"login":"/login"})";
const QByteArray kSource = R"([{"searchSiteType":1,"keywordSerch":[]}])";

// QVERIFY returns from this function only: the failure is recorded, but the caller runs on. The
// file is closed on return, so its content is written out before rcc or the loader reads it.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Builds hiveskin.rcc in `folder` from the given config documents, with the real resource compiler.
void makeBundle(const QString &folder, const Documents &documents)
{
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        writeFile(folder + QLatin1Char('/') + it.key(), it.value());
        // The alias gives a document the same resource path whatever the temporary folder is:
        // url_tunebrook.json becomes :/config/url_tunebrook.json. Both values go into one arg
        // call, so a percent sign in the folder is not taken for a place marker.
        qrc += QStringLiteral("<file alias=\"config/%1\">%2/%1</file>").arg(it.key(), folder);
    }
    qrc += QStringLiteral("</qresource></RCC>");
    writeFile(folder + QStringLiteral("/bundle.qrc"), qrc.toUtf8());
    QProcess rcc;
    rcc.start(QStringLiteral(TUNEBROOK_RCC),
              { QStringLiteral("--binary"), QStringLiteral("--output"), folder + QStringLiteral("/hiveskin.rcc"),
                folder + QStringLiteral("/bundle.qrc") });
    QVERIFY(rcc.waitForFinished());
    QCOMPARE(rcc.exitCode(), 0);
}

} // namespace

class TestProductConfig : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row. A bundle left registered could let the
    // next row find a document that its own bundle leaves out.
    void cleanup()
    {
        QResource::unregisterResource(m_bundle);
        m_bundle.clear();
    }

    void missingBundleFails()
    {
        QTemporaryDir folder;
        QVERIFY(!loadProductConfigurationFrom(folder.path()));
    }

    void shippedBundleLoads()
    {
        m_bundle = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/hiveskin.rcc");
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        QCOMPARE(AppInfo::instance()->appName(), QStringLiteral("Tunebrook"));
        QCOMPARE(AppInfo::instance()->appFileName(), QStringLiteral("tunebrook"));
        QVERIFY(!AppInfo::instance()->hideUser());
        QCOMPARE(AppColor::instance()->appButton(), QStringLiteral("rgb(28, 141, 252)"));
        QVERIFY(!urlConfig().value(QStringLiteral("login")).toString().isEmpty());
        QVERIFY(!searchSourceArray().isEmpty());
        QVERIFY(QFile::exists(styleSheetResourcePath(QStringLiteral("pellmark_tunebrook.qss"))));
        QVERIFY(QFile::exists(fontResourcePath(QStringLiteral("OpenSans-Regular.ttf"))));
        QVERIFY(QFile::exists(QStringLiteral(":/image/logo/tunebrook/logo_2x.png")));
    }

    void bundleContents_data()
    {
        QTest::addColumn<Documents>("documents");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("infoRead");
        QTest::addColumn<int>("sourceCount");

        const Documents all{ { "info_tunebrook.json", kInfo },
                             { "color_tunebrook.json", kColor },
                             { "url_tunebrook.json", kUrl },
                             { "source_tunebrook.json", kSource } };
        QTest::newRow("complete") << all << true << true << 1;
        // The source document is optional: missing or of the wrong kind, it gives an empty list
        // and the load still succeeds. The colour and URL documents below are required.
        Documents noSource = all;
        noSource.remove("source_tunebrook.json");
        QTest::newRow("no source document") << noSource << true << true << 0;
        Documents objectSource = all;
        objectSource["source_tunebrook.json"] = "{}";
        QTest::newRow("source document is an object") << objectSource << true << true << 0;
        // The info document takes effect although the load as a whole fails, so a failed load can
        // leave AppInfo changed.
        Documents arrayColor = all;
        arrayColor["color_tunebrook.json"] = "[1, 2]";
        QTest::newRow("colour document is an array") << arrayColor << false << true << 0;
        Documents brokenInfo = all;
        brokenInfo["info_tunebrook.json"] = "{\"appName\": ";
        QTest::newRow("info document is not JSON") << brokenInfo << false << false << 0;
        Documents noUrl = all;
        noUrl.remove("url_tunebrook.json");
        QTest::newRow("no URL document") << noUrl << false << true << 0;
    }

    void bundleContents()
    {
        // The alias Documents is needed here: the comma in QMap<QString, QByteArray> would split
        // the arguments of the macro.
        QFETCH(Documents, documents);
        QFETCH(bool, loads);
        QFETCH(bool, infoRead);
        QFETCH(int, sourceCount);

        QTemporaryDir folder;
        makeBundle(folder.path(), documents);
        m_bundle = folder.filePath(QStringLiteral("hiveskin.rcc"));
        QCOMPARE(loadProductConfigurationFrom(folder.path()), loads);
        if (infoRead)
            QVERIFY(AppInfo::instance()->hideUser());
        if (loads)
            QCOMPARE(searchSourceArray().size(), sourceCount);
    }

    void fileThatIsNoBundleFails()
    {
        QTemporaryDir folder;
        m_bundle = folder.filePath(QStringLiteral("hiveskin.rcc"));
        writeFile(m_bundle, "this is not a resource bundle");
        QVERIFY(!loadProductConfigurationFrom(folder.path()));
    }

    void versionOverrides_data()
    {
        QTest::addColumn<QByteArray>("configJson");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("versionForWeb");
        QTest::addColumn<QString>("upgradeDate");

        // A null QByteArray means that no config.json is written at all, so this row shows the
        // built-in defaults.
        QTest::newRow("no file") << QByteArray() << "10.9.5" << "1095" << "2025/11/03";
        QTest::newRow("version only") << QByteArray(R"({"INFO_APP_VERSION":"11.0.1"})") << "11.0.1" << "1095"
                                      << "2025/11/03";
        // Only JSON strings are taken: the number 1100 is ignored and the web version stays 1095.
        QTest::newRow("web version as a number")
            << QByteArray(R"({"INFO_APP_VERSION_FOR_WEB":1100})") << "10.9.5" << "1095" << "2025/11/03";
        QTest::newRow("all three") << QByteArray(
            R"({"INFO_APP_VERSION":"12.0","INFO_APP_VERSION_FOR_WEB":"1200","INFO_APP_UPGRADE_DATE":"2026/12/01"})")
                                   << "12.0" << "1200" << "2026/12/01";
        QTest::newRow("not JSON") << QByteArray("{\"INFO_APP_VERSION\":") << "10.9.5" << "1095" << "2025/11/03";
    }

    void versionOverrides()
    {
        QFETCH(QByteArray, configJson);
        QTemporaryDir folder;
        if (!configJson.isNull())
            writeFile(folder.filePath(QStringLiteral("config.json")), configJson);
        AppInfo *info = AppInfo::instance();
        // AppInfo is one object for all rows, and the row after "version only" expects 10.9.5
        // again, so each load has to start from the defaults instead of keeping the 11.0.1 of the
        // row before.
        info->loadConfigJson(folder.path());
        QTEST(info->version(), "version");
        QTEST(info->versionForWeb(), "versionForWeb");
        QTEST(info->upgradeDate(), "upgradeDate");
    }

    // An argument has to equal "-m" exactly, case included, but may stand at any place after the
    // program name; a prefix match would accept "-min".
    void trayStartArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("none") << QStringList{ "tunebrook" } << false;
        QTest::newRow("-m") << QStringList{ "tunebrook", "-m" } << true;
        QTest::newRow("-m among others") << QStringList{ "tunebrook", "--x", "-m", "y" } << true;
        QTest::newRow("upper case") << QStringList{ "tunebrook", "-M" } << false;
        QTest::newRow("slash") << QStringList{ "tunebrook", "/m" } << false;
        QTest::newRow("double dash") << QStringList{ "tunebrook", "--m" } << false;
        QTest::newRow("longer") << QStringList{ "tunebrook", "-min" } << false;
    }

    void trayStartArgument()
    {
        QFETCH(QStringList, arguments);
        QTEST(hasTrayStartArgument(arguments), "hidden");
    }

private:
    QString m_bundle;
};

QTEST_GUILESS_MAIN(TestProductConfig)
#include "tst_productconfig.moc"
