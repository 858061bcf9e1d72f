// The settings service on a real database file: every key's default, stored form and odd stored texts, the
// computed defaults, the change signals, the calls into the web pages, sealed passwords and secret keys.

#include "app/ganalytics.h"
#include "app/linkcrypto.h"
#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "browser/webfunctions.h"
#include "data/config.h"
#include "data/database.h"
#include "data/storagepath.h"

#include "bridgescriptlog.h"
#include "databasefixture.h"
#include "messagecapture.h"
#include "testhome.h"
#include "testhttpserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

using Getter = std::function<QVariant()>;
using Setter = std::function<void(const QVariant &)>;

// One key: what its getter gives without a row, what each written value is stored as, and what odd stored
// texts read as.
struct KeyCase
{
    // The name of the row in the config table, also used as the name of the data row.
    QString key;
    Getter get;
    Setter set;
    // What the getter must return while the key has no row.
    QVariant absent;
    // Pairs of a value given to the setter and the text the row must then hold. The getter must
    // return the same value again.
    QList<QPair<QVariant, QString>> writes;
    // Pairs of a raw text put into the row and the value the getter must make of it, for texts the
    // setter would not write itself.
    QList<QPair<QString, QVariant>> stored;
};

// Wraps a Config getter so that all types fit one table. The instance is looked up at each call,
// so building the table does not touch Config.
template<typename T> Getter getter(T (Config::*read)())
{
    return [read] { return QVariant::fromValue((Config::instance()->*read)()); };
}

// Setters take their argument by value or by const reference. decay_t strips reference and const,
// since QVariant::value needs the plain type: const QString & becomes QString.
template<typename T> Setter setter(void (Config::*write)(T))
{
    using Value = std::decay_t<T>;
    return [write](const QVariant &value) { (Config::instance()->*write)(value.value<Value>()); };
}

// For flags that are true only for the text "1". A missing row and every other text tried here,
// "2" and "yes" included, read as false.
template<typename R, typename W> KeyCase oneZero(const char *key, R read, W write)
{
    return { key,
             getter(read),
             setter(write),
             false,
             { { true, "1" }, { false, "0" } },
             { { "", false }, { "abc", false }, { "2", false }, { "yes", false }, { "1", true } } };
}

// The counterpart that defaults to true: only "0" turns it off, so a missing row and odd texts
// leave it on.
template<typename R, typename W> KeyCase oneZeroDefaultTrue(const char *key, R read, W write)
{
    return { key,
             getter(read),
             setter(write),
             true,
             { { true, "1" }, { false, "0" } },
             { { "", true }, { "abc", true }, { "no", true }, { "0", false } } };
}

// True only for the exact lower-case "yes"; "YES" and "1" read as false. False is stored as an
// empty text, so the row stays.
template<typename R, typename W> KeyCase yesEmpty(const char *key, R read, W write)
{
    return { key,
             getter(read),
             setter(write),
             false,
             { { true, "yes" }, { false, "" } },
             { { "YES", false }, { "1", false }, { "abc", false }, { "yes", true } } };
}

// True is the empty text, the same as no row at all, and any other text tried here means false.
// Even "abc" turns the setting off.
template<typename R, typename W> KeyCase emptyNo(const char *key, R read, W write)
{
    return { key,
             getter(read),
             setter(write),
             true,
             { { true, "" }, { false, "no" } },
             { { "no", false }, { "0", false }, { "abc", false }, { "", true } } };
}

// A text that is not wholly a number reads as 0: "7x" gives 0, not 7.
template<typename R, typename W> KeyCase integer(const char *key, R read, W write)
{
    return { key,
             getter(read),
             setter(write),
             0,
             { { 2, "2" }, { -1, "-1" }, { 0, "0" } },
             { { "", 0 }, { "abc", 0 }, { "7x", 0 }, { "12", 12 } } };
}

// The apostrophe shows that a value may hold SQL's quote character without breaking the write. A
// null string is stored as empty text.
template<typename R, typename W> KeyCase text(const char *key, R read, W write)
{
    return { key, getter(read), setter(write), QString(), { { QString("it's"), "it's" }, { QString(), "" } }, {} };
}

// Keys whose rules match a helper above use it; the others spell out their own. Changing a default
// or a stored form here means changing how databases already on disk are read, so the odd texts
// matter as much as the normal ones.
QVector<KeyCase> keyCases()
{
    // Some entries are easy to misread. The hide-subtitles key is inverted: true is stored as "0",
    // because the getter says whether to download them. Download tasks outside 1 to 6 read as 1,
    // so "7" gives 1. The search subtitle flag compares a number with 1, so "01" is true and "2"
    // is not, while the sites tip takes any number but 0, so "-1" is true. For the tag match a
    // negative text gives 0, but an empty one gives the default 10.
    return {
        // Download settings.
        { "settings_download_format",
          getter(&Config::downloadFormat),
          setter(&Config::setDownloadFormat),
          QString("mp3"),
          { { QString("mp4"), "mp4" } },
          { { "", QString("mp3") }, { "wav", QString("wav") } } },
        { "settings_download_quality",
          getter(&Config::downloadQuality),
          setter(&Config::setDownloadQuality),
          320,
          { { 1080, "1080" }, { 128, "128" } },
          { { "0", 320 }, { "abc", 320 }, { "", 320 }, { "-5", -5 } } },
        { "settings_is_hide_download_subtitles",
          getter(&Config::downloadSubtitles),
          setter(&Config::setDownloadSubtitles),
          true,
          { { true, "0" }, { false, "1" } },
          { { "", true }, { "abc", true }, { "2", false }, { "1", false } } },
        { "settings_subtitle_language",
          getter(&Config::subtitleLanguage),
          setter(&Config::setSubtitleLanguage),
          QString("de"),
          { { QString("fr"), "fr" } },
          { { "", QString("de") }, { "zz", QString("zz") } } },
        { "settings_audiotrack_language",
          getter(&Config::audioTrackLanguage),
          setter(&Config::setAudioTrackLanguage),
          QString("Original Audio"),
          { { QString("it"), "it" } },
          { { "", QString("Original Audio") } } },
        { "settings_subtitle_format",
          getter(&Config::subtitleFormat),
          setter(&Config::setSubtitleFormat),
          QString("vtt"),
          { { QString("srt"), "srt" }, { QString("vtt"), "vtt" } },
          { { "SRT", QString("vtt") }, { "abc", QString("vtt") }, { "", QString("vtt") } } },
        { "settings_max_download_tasks",
          getter(&Config::maxDownloadTasks),
          setter(&Config::setMaxDownloadTasks),
          1,
          { { 6, "6" }, { 3, "3" } },
          { { "0", 1 }, { "7", 1 }, { "abc", 1 }, { "-1", 1 }, { "", 1 }, { "6", 6 }, { "1", 1 } } },
        emptyNo("filter_duplicate_file", &Config::filterDuplicateFile, &Config::setFilterDuplicateFile),
        { "skip_downloaded_new",
          getter(&Config::skipDownloadedNew),
          setter(&Config::setSkipDownloadedNew),
          true,
          { { true, "" }, { false, "noSkip" } },
          { { "noSkip", false }, { "no", false }, { "", true } } },
        oneZero("resume_download", &Config::resumeDownload, &Config::setResumeDownload),
        emptyNo("save_lyrics_local", &Config::saveLyricsLocal, &Config::setSaveLyricsLocal),
        emptyNo("save_lyrics_tag", &Config::saveLyricsTag, &Config::setSaveLyricsTag),
        // Search results and parse panel.
        { "search_is_download_subtitles",
          getter(&Config::searchDownloadSubtitles),
          setter(&Config::setSearchDownloadSubtitles),
          false,
          { { true, "1" }, { false, "0" } },
          { { "2", false }, { "abc", false }, { "01", true } } },
        text("search_subtitle_language", &Config::searchSubtitleLanguage, &Config::setSearchSubtitleLanguage),
        text("search_AudioTrack_language", &Config::searchAudioTrackLanguage, &Config::setSearchAudioTrackLanguage),
        // Paste-link dialog.
        { "pasteurl_format",
          getter(&Config::pasteUrlFormat),
          setter(&Config::setPasteUrlFormat),
          QString("MP3"),
          { { QString("MP4"), "MP4" } },
          { { "", QString("MP3") } } },
        text("pasteurl_quality", &Config::pasteUrlQuality, &Config::setPasteUrlQuality),
        text("pasteurl_lang", &Config::pasteUrlLang, &Config::setPasteUrlLang),
        yesEmpty("pasteurl_nosubtitles", &Config::pasteUrlNoSubtitles, &Config::setPasteUrlNoSubtitles),
        yesEmpty("pasteurl_noautoclipboard", &Config::pasteUrlNoAutoClipboard, &Config::setPasteUrlNoAutoClipboard),
        { "settings_paste_audiotrack_language",
          getter(&Config::pasteAudioTrackLanguage),
          setter(&Config::setPasteAudioTrackLanguage),
          QString("Original Audio"),
          { { QString("ja"), "ja" } },
          { { "", QString("Original Audio") } } },
        // General settings and window behaviour.
        { "show_adult",
          getter(&Config::showAdult),
          setter(&Config::setShowAdult),
          true,
          { { true, "1" }, { false, "0" } },
          { { "", true }, { "abc", false }, { "0", false }, { "2", false } } },
        yesEmpty("auto_sys_startup", &Config::autoSysStartup, &Config::setAutoSysStartup),
        oneZeroDefaultTrue("settings_show_notification_when_downloaded", &Config::showNotificationWhenDownloaded,
                           &Config::setShowNotificationWhenDownloaded),
        oneZero("settings_use_system_tray_when_close", &Config::useSystemTrayWhenClose,
                &Config::setUseSystemTrayWhenClose),
        oneZero("settings_hide_close_tip_dialog", &Config::hideCloseTipDialog, &Config::setHideCloseTipDialog),
        yesEmpty("disk_full_nevershow", &Config::diskFullNeverShow, &Config::setDiskFullNeverShow),
        // Tips and reminders.
        { "show_sites_download_tip",
          getter(&Config::showSitesDownloadTip),
          setter(&Config::setShowSitesDownloadTip),
          false,
          { { true, "1" }, { false, "0" } },
          { { "abc", false }, { "2", true }, { "-1", true } } },
        integer("first_time_show_how_to_download_tooltip", &Config::firstTimeShowHowToDownloadTooltip,
                &Config::setFirstTimeShowHowToDownloadTooltip),
        integer("first_time_show_home_how_to_download_tooltip", &Config::firstTimeShowHomeHowToDownloadTooltip,
                &Config::setFirstTimeShowHomeHowToDownloadTooltip),
        oneZeroDefaultTrue("first_time_show_search_how_to_download_tooltip",
                           &Config::firstTimeShowSearchHowToDownloadTooltip,
                           &Config::setFirstTimeShowSearchHowToDownloadTooltip),
        integer("first_time_show_batch_download_tooltip", &Config::firstTimeShowBatchDownloadTooltip,
                &Config::setFirstTimeShowBatchDownloadTooltip),
        integer("first_time_show_parse_download_tooltip", &Config::firstTimeShowParseDownloadTooltip,
                &Config::setFirstTimeShowParseDownloadTooltip),
        integer("stop_download_m3u8_dont_remind_me_again", &Config::stopDownloadM3u8DontRemindMeAgain,
                &Config::setStopDownloadM3u8DontRemindMeAgain),
        oneZero("path_tip", &Config::pathTip, &Config::setPathTip),
        { "large_download_tip_time",
          getter(&Config::largeDownloadTipTime),
          setter(&Config::setLargeDownloadTipTime),
          qint64(0),
          { { qint64(5000000000), "5000000000" } },
          { { "abc", qint64(0) }, { "", qint64(0) } } },
        oneZero("yt_tip", &Config::ytTip, &Config::setYtTip),
        // Account and log-in state.
        text("account_email", &Config::accountEmail, &Config::setAccountEmail),
        text("account_token", &Config::accountToken, &Config::setAccountToken),
        text("user_info", &Config::userInfo, &Config::setUserInfo),
        integer("member_type", &Config::memberType, &Config::setMemberType),
        text("member_name", &Config::memberName, &Config::setMemberName),
        oneZero("member_remember_login", &Config::rememberLogin, &Config::setRememberLogin),
        text("member_remember_login_account", &Config::rememberLoginAccount, &Config::setRememberLoginAccount),
        text("register_email", &Config::registerEmail, &Config::setRegisterEmail),
        text("register_pwd_notice", &Config::registerPwdNotice, &Config::setRegisterPwdNotice),
        // Cached data, identifiers and bookkeeping.
        text("home_sites_data", &Config::homeSitesData, &Config::setHomeSitesData),
        text("ad_data", &Config::adData, &Config::setAdData),
        text("ga_client_id", &Config::gaClientId, &Config::setGaClientId),
        text("country", &Config::country, &Config::setCountry),
        text("city", &Config::city, &Config::setCity),
        text("lastOpentime", &Config::lastOpenTime, &Config::setLastOpenTime),
        integer("hardware", &Config::hardware, &Config::setHardware),
        oneZero("youtubeupdate", &Config::youtubeUpdate, &Config::setYoutubeUpdate),
        text("ga_endpoint", &Config::gaEndpoint, &Config::setGaEndpoint),
        // Keys no part of the program uses yet.
        { "first_time_show_compare_dialog",
          getter(&Config::firstTimeShowCompareDialog),
          setter(&Config::setFirstTimeShowCompareDialog),
          false,
          { { true, "1" }, { false, "0" } },
          { { "abc", false }, { "5", true } } },
        integer("video_quality", &Config::videoQuality, &Config::setVideoQuality),
        text("settings_language", &Config::language, &Config::setLanguage),
        text("settings_location", &Config::location, &Config::setLocation),
        oneZero("settings_hide_thumbnails_of_adult", &Config::hideThumbnailsOfAdult, &Config::setHideThumbnailsOfAdult),
        { "settings_max_tag_match",
          getter(&Config::maxTagMatch),
          setter(&Config::setMaxTagMatch),
          10,
          { { 5, "5" }, { 0, "0" } },
          { { "-3", 0 }, { "abc", 0 }, { "", 10 } } },
        oneZero("noInitDownloadLRC", &Config::noInitDownloadLrc, &Config::setNoInitDownloadLrc),
    };
}

// The name of the first event in each request so far, in the order of arrival. The list grows with
// every post, so a caller compares the whole history.
QStringList eventNames(const TestHttpServer &server)
{
    QStringList names;
    for (const TestHttpServer::Request &request : server.requests("/mp/collect"))
        names << QJsonDocument::fromJson(request.body)
                     .object()
                     .value("events")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("name")
                     .toString();
    return names;
}

// One setter that announces its change: the signal, the key a listener would read, the write, and
// what must be stored when the signal arrives.
struct SignalCase
{
    // Signals are kept as SIGNAL() texts because their signatures differ, and a text fits one
    // table whatever the signature.
    const char *signal;
    QString key;
    std::function<void(Config *)> write;
    QString expected;
    // The value the signal must carry; left invalid for signals without an argument, which skips
    // that check.
    QVariant argument;
};

// Static, so the table is built once and the returned reference stays valid. Both the data
// function and the test index into it.
const QVector<SignalCase> &signalCases()
{
    static const QVector<SignalCase> cases {
        { SIGNAL(sSettingDownloadFormatChanged()),
          "settings_download_format",
          [](Config *c) { c->setDownloadFormat("mp4"); },
          "mp4",
          {} },
        { SIGNAL(sSettingDownloadQualityChanged()),
          "settings_download_quality",
          [](Config *c) { c->setDownloadQuality(720); },
          "720",
          {} },
        { SIGNAL(sSettingMaxDownloadTasksChange(int)), "settings_max_download_tasks",
          [](Config *c) { c->setMaxDownloadTasks(4); }, "4", 4 },
        { SIGNAL(sSkipDownloadChange()),
          "skip_downloaded_new",
          [](Config *c) { c->setSkipDownloadedNew(false); },
          "noSkip",
          {} },
        { SIGNAL(sHideHomeAdultChange()), "show_adult", [](Config *c) { c->setShowAdult(false); }, "0", {} },
        { SIGNAL(sFilePathChange()), "newFilePath", [](Config *c) { c->setNewFilePath("/tmp/x"); }, "/tmp/x", {} },
        { SIGNAL(sAccountInfoChange()),
          "accounts_youtube_account",
          [](Config *c) { c->setYoutubeAccount("me@example.org", "pw"); },
          "me@example.org",
          {} },
    };
    return cases;
}

} // namespace

// Reads one key whenever the signal it is connected to arrives.
class ValueReader : public QObject
{
    Q_OBJECT

public:
    explicit ValueReader(const QString &key)
        : m_key(key)
    {
    }
    // One entry for each arrival, so the list shows how often the signal came as well as what was
    // stored each time.
    QStringList seen;

public slots:
    // Runs inside the emit, since reader and Config live on the same thread and are connected
    // directly. It therefore sees the row as it is at that very moment.
    void read() { seen << Config::instance()->getConfigValue(m_key); }

private:
    QString m_key;
};

// The tests share one Config and one database file, and run in the order they are declared. A
// second connection, m_probe, looks at the table directly, so a test can tell what is stored from
// what a getter makes of it. Most tests first remove the rows they depend on, because earlier
// tests leave theirs behind.
class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_capture = std::make_unique<MessageCapture>(); // after the test library's own handler
        // Comes before the first call of Config::instance(), so that the settings are opened with
        // the test's own home in place.
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        // The subtitle language defaults to the locale's language. Fixing it to German makes that
        // default "de" on every machine, as keyCases expects.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CefBridge::createInstance();
        // Connects the web side to the settings, which webPagesHearQualityAndSubtitles relies on.
        WebFunctions::followConfig(Config::instance());
    }

    // The location lookup and the GUI thread ask for it at nearly the same moment at start-up.
    void instanceIsCreatedOnce()
    {
        // One slot for each thread. A thread writes only its own, and the slots are read after all
        // threads have ended.
        QVector<Config *> seen(8, nullptr);
        QList<QThread *> threads;
        for (int i = 0; i < seen.size(); ++i)
            threads << QThread::create([&seen, i] { seen[i] = Config::instance(); });
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(20000));
            delete thread;
        }
        for (Config *config : seen)
            QCOMPARE(config, Config::instance());
        // Whichever thread asks, the object has to belong to the main thread, where its signals
        // and slots are expected to run.
        QCOMPARE(Config::instance()->thread(), QCoreApplication::instance()->thread());
        // Opened only here because the database file exists once Config does. The later tests need
        // this connection.
        m_probe = std::make_unique<ProbeConnection>(StoragePath::databaseFile());
        QVERIFY(m_probe->isOpen());
    }

    // Has to run before the tests that write settings. The first three flags read false without a
    // row, as keyCases shows, so true here means that a new database already comes with rows for
    // them.
    void newDatabaseDefaults()
    {
        Config *config = Config::instance();
        QVERIFY(config->rememberLogin());
        QVERIFY(config->pasteUrlNoAutoClipboard());
        QVERIFY(config->showSitesDownloadTip());
        QCOMPARE(config->audioTrackLanguage(), QStringLiteral("Original Audio"));
        QCOMPARE(config->hardware(), 0);
        QVERIFY(!config->hasShowAdult());
        // The tip may be shown three times. Each call counts one showing and returns true, and
        // from the fourth call on it returns false.
        for (int showing = 1; showing <= 3; ++showing)
            QVERIFY2(config->countDownloadTip(), qPrintable(QString::number(showing)));
        QVERIFY(!config->countDownloadTip());
        QVERIFY(!config->countDownloadTip());
        // The counter stops at 3; the two refused calls did not raise it.
        QCOMPARE(storedValue("DownloadTipShowNum"), QVariant("3"));
    }

    void keyTable_data()
    {
        // Only the index travels through the data table, because a KeyCase holds functions and is
        // no type that QVariant knows. The test builds the table again and picks its entry.
        QTest::addColumn<int>("index");
        const QVector<KeyCase> cases = keyCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases.at(i).key)) << i;
    }
    void keyTable()
    {
        QFETCH(int, index);
        const KeyCase keyCase = keyCases().at(index);
        // A new database has rows for some keys and earlier tests leave others, so the default can
        // be seen only after the row is gone.
        removeRow(keyCase.key);
        QCOMPARE(keyCase.get(), keyCase.absent);

        for (const auto &write : keyCase.writes) {
            keyCase.set(write.first);
            // A second write has to replace the row. If it added another one, which value is read
            // would depend on the order of the rows.
            QCOMPARE(rowCount(keyCase.key), 1);
            // The stored text is checked apart from the value read back, since a setter and getter
            // that are wrong in the same way would still agree with each other.
            QCOMPARE(storedValue(keyCase.key), QVariant(write.second));
            QCOMPARE(keyCase.get(), write.first);
        }
        for (const auto &stored : keyCase.stored) {
            // The generic writer stores the text as it stands, without the conversion of the key's
            // own setter.
            Config::instance()->setConfigKeyValue(keyCase.key, stored.first);
            QVERIFY2(keyCase.get() == stored.second, qPrintable(QStringLiteral("stored \"%1\"").arg(stored.first)));
        }
        // The format case, for example, ends with "wav" stored. The quality case after it expects
        // 320, but with "wav" left in place its default would be 0.
        removeRow(keyCase.key); // keys that depend on it read their defaults again
    }

    // For most keys a default is only returned. These two getters also write theirs into the
    // table, so a plain read leaves a row.
    void defaultsStoredByTheirGetters()
    {
        Config *config = Config::instance();
        removeRow("settings_max_tag_match");
        QCOMPARE(config->maxTagMatch(), 10);
        QCOMPARE(storedValue("settings_max_tag_match"), QVariant("10"));

        removeRow("newFilePath");
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Tagsmith");
        QCOMPARE(config->newFilePath(), folder);
        QCOMPARE(storedValue("newFilePath"), QVariant(folder));
        // Once set, the path wins over the computed folder; the apostrophe again tries the
        // quoting.
        config->setNewFilePath(QStringLiteral("/tmp/o'neil"));
        QCOMPARE(config->newFilePath(), QStringLiteral("/tmp/o'neil"));
    }

    // A stored quality of 0 means that none was chosen, and the default then depends on the
    // format: 320 for mp3 or no format, 8640 for mp4, 0 for wav. With 1080 stored, the format no
    // longer matters.
    void downloadQualityFollowsFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("expected");
        QTest::newRow("no format") << QString() << "0" << 320;
        QTest::newRow("mp3") << "mp3"
                             << "0" << 320;
        QTest::newRow("mp4") << "mp4"
                             << "0" << 8640;
        QTest::newRow("wav") << "wav"
                             << "0" << 0;
        QTest::newRow("stored wins") << "mp4"
                                     << "1080" << 1080;
    }
    void downloadQualityFollowsFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(int, expected);
        removeRow("settings_download_format");
        // A null format stands for a missing row, so nothing is written for it.
        if (!format.isEmpty())
            Config::instance()->setDownloadFormat(format);
        // Written as raw text so that the row exists and holds "0", which is a different case from
        // having no row.
        Config::instance()->setConfigKeyValue(QStringLiteral("settings_download_quality"), quality);
        QCOMPARE(Config::instance()->downloadQuality(), expected);
    }

    void subtitleLanguageFromSystemLocale()
    {
        removeRow("settings_subtitle_language");
        QCOMPARE(Config::instance()->subtitleLanguage(), QStringLiteral("de"));
        // The lookup of the locale leaves a line in the log, which shows that the language came
        // from there and not from a stored value.
        QVERIFY(!m_capture->messageContaining(QStringLiteral("[SystemLocaleLanguage]")).isEmpty());
        // Cornish is not among the languages offered, so the getter falls back to "en".
        QLocale::setDefault(QLocale(QLocale::Cornish));
        QCOMPARE(Config::instance()->subtitleLanguage(), QStringLiteral("en"));
        // The computed language must not be stored. A row would pin the first answer, and a later
        // change of the system's language would go unnoticed.
        QVERIFY(!m_probe
                     ->value(QStringLiteral("SELECT value FROM config WHERE param = ?"),
                             { QStringLiteral("settings_subtitle_language") })
                     .isValid());
        // Back to the locale that initTestCase chose, for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // A stored language code is shown under its English name. The default text is no code and is
    // its own name, and an unknown code such as "zz" gives an empty name.
    void languageDisplayNames()
    {
        Config *config = Config::instance();
        removeRow("settings_audiotrack_language");
        QCOMPARE(config->audioTrackLanguageName(), QStringLiteral("Original Audio"));
        config->setAudioTrackLanguage(QStringLiteral("de"));
        QCOMPARE(config->audioTrackLanguageName(), QStringLiteral("German"));
        config->setAudioTrackLanguage(QStringLiteral("zz"));
        QCOMPARE(config->audioTrackLanguageName(), QString());
        config->setPasteAudioTrackLanguage(QStringLiteral("ja"));
        QCOMPARE(config->pasteAudioTrackLanguageName(), QStringLiteral("Japanese"));
    }

    // The value alone cannot tell a user's choice from the default, since showAdult() returns true
    // for a missing row and for an empty one. hasShowAdult() asks only whether the row exists, so
    // an empty text counts as set.
    void showAdultTellsNeverSetApart()
    {
        Config *config = Config::instance();
        removeRow("show_adult");
        QVERIFY(!config->hasShowAdult());
        config->setConfigKeyValue(QStringLiteral("show_adult"), QString());
        QVERIFY(config->hasShowAdult());
        QVERIFY(config->showAdult());
    }

    void genericAccessKeepsOneRowAndLogs()
    {
        Config *config = Config::instance();
        removeRow("cache/clear_web_cache_flag");
        // A missing key reads as an empty string, the same as a stored empty text.
        QCOMPARE(config->getConfigValue(QStringLiteral("cache/clear_web_cache_flag")), QString());
        config->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
        config->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
        QCOMPARE(rowCount("cache/clear_web_cache_flag"), 1);
        QCOMPARE(storedValue("cache/clear_web_cache_flag"), QVariant("0"));
        // Keys that hold no secret are logged with their value. The spaces and quotes are those
        // QDebug puts between and around its arguments.
        QVERIFY(!m_capture->messageContaining(QStringLiteral("key: \"cache/clear_web_cache_flag\" , value: \"0\""))
                     .isEmpty());

        QSignalSpy changed(config, &Config::configValueChanged);
        // The answer comes through the signal, with key and value, and not as a return value.
        config->readConfigKey(QStringLiteral("cache/clear_web_cache_flag"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QVariantList { QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0") }));
    }

    void signalsFollowTheWrite_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < signalCases().size(); ++i)
            QTest::newRow(signalCases().at(i).signal) << i;
    }
    // Each row performs one write and expects exactly one signal, also for the account, where the
    // write stores an address and a password.
    void signalsFollowTheWrite()
    {
        QFETCH(int, index);
        const SignalCase signalCase = signalCases().at(index);
        Config *config = Config::instance();
        QSignalSpy spy(config, signalCase.signal);
        // A listener reads the key as soon as the signal arrives: the new value is stored by then.
        ValueReader reader(signalCase.key);
        // The text form of connect matches the SIGNAL() texts in the table. Its result is checked
        // because a wrong signature is noticed only at run time.
        QVERIFY(connect(config, signalCase.signal, &reader, SLOT(read())));
        signalCase.write(config);
        QCOMPARE(spy.count(), 1);
        // One entry with the new text proves the order of storing and emitting; with the order
        // turned round the reader would have seen the earlier value.
        QCOMPARE(reader.seen, QStringList { signalCase.expected });
        if (signalCase.argument.isValid())
            QCOMPARE(spy.at(0).at(0), signalCase.argument);
    }

    void showAdWidgetOnlyEmits()
    {
        QSignalSpy spy(Config::instance(), &Config::sShowAdWidget);
        Config::instance()->showAdWidget();
        QCOMPARE(spy.count(), 1);
    }

    void webPagesHearQualityAndSubtitles()
    {
        Config *config = Config::instance();
        CefBridge *bridge = CefBridge::instance();
        const BridgeScriptLog log(bridge);
        // While the search page is not ready no script may be sent. The two values written
        // meanwhile are not kept for later either: the expected list below starts with 720, not
        // 480.
        WebFunctions::setSearchPageReady(false);
        config->setDownloadQuality(480);
        config->setSubtitleLanguage(QStringLiteral("it"));
        QCOMPARE(log.scripts().size(), 0);

        WebFunctions::setSearchPageReady(true);
        // Stays -1 if the signal never comes, which no count of scripts could equal.
        int scriptsWhenSignalled = -1;
        const auto connection = connect(config, &Config::sSettingDownloadQualityChanged, this,
                                        [&] { scriptsWhenSignalled = log.scripts().size(); });
        config->setDownloadQuality(720);
        config->setSubtitleLanguage(QStringLiteral("es"));
        // The lambda writes a local of this test, so it is disconnected before that local goes out
        // of scope.
        disconnect(connection);
        WebFunctions::setSearchPageReady(false);

        const QList<QPair<int, QString>> expected {
            { 2, QStringLiteral("window.downloadDefaultQuality(\"720\");") },
            { 2, QStringLiteral("window.downloadSubtitles(\"es\");") },
        };
        QCOMPARE(log.scripts(), expected);
        // One script was already out when the signal reached this listener, so the page is told of
        // the new quality before this listener hears of it.
        QCOMPARE(scriptsWhenSignalled, 1);
        QCOMPARE(config->subtitleLanguage(), QStringLiteral("es"));
    }

    void versionUpgradeKeepsTheWebBuild()
    {
        // One setter, two rows: beside the dialog's flag it records a build number for the version
        // before the upgrade.
        Config::instance()->setVersionUpgradeSuccessDialog(true);
        QCOMPARE(storedValue("version_upgrade_success_dialog"), QVariant("1"));
        QCOMPARE(storedValue("version_before_upgrade"), QVariant("1095"));
    }

    void recordInstallCountsRunsAndNewUsers()
    {
        TestHttpServer server;
        QVERIFY(server.isListening());
        server.route("/mp/collect", TestHttpServer::Response::text({}, 204));
        GAnalytics *analytics = GAnalytics::instance();
        analytics->setEndpoint(QUrl(server.baseUrl()));
        analytics->setSendInterval(20);
        analytics->setEnabled(true);

        Config *config = Config::instance();
        // The missing row is what marks a first run. Without this, recordInstall would take the
        // user for a known one and send no "new_user".
        removeRow("first_time_install");
        // Taken just before the call, so that the stored time, in whole seconds, must lie between
        // this and the moment after.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        config->recordInstall();
        const qint64 installed = config->firstTimeInstall();
        QVERIFY(installed >= before && installed <= QDateTime::currentSecsSinceEpoch());
        // A first run sends both events, the new user first. They arrive one after the other at
        // the interval set above, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(eventNames(server), (QStringList { "new_user", "total_user" }), 10000);

        // On a second run the row exists: only "total_user" is added, and the time of the first
        // install stays as it was.
        config->recordInstall();
        QTRY_COMPARE_WITH_TIMEOUT(eventNames(server), (QStringList { "new_user", "total_user", "total_user" }), 10000);
        QCOMPARE(config->firstTimeInstall(), installed);
        // The server is a local of this test, so the sender, which lives on, is stopped before the
        // server goes.
        analytics->setEnabled(false);
    }

    void rememberedPasswordIsSealed()
    {
        Config *config = Config::instance();
        // An apostrophe, a space and a letter outside ASCII, so that quoting and text encoding are
        // tried together with the sealing.
        const QString password = QStringLiteral("pa'ss wörd");
        config->setRememberLoginPwd(password);
        const QString first = storedValue("member_remember_login_pwd").toString();
        QVERIFY(first.startsWith(QLatin1String("sealed:v1:")));
        QVERIFY(!first.contains(QStringLiteral("pa'ss")));
        QCOMPARE(config->rememberLoginPwd(), password);
        config->setRememberLoginPwd(password);
        QVERIFY(storedValue("member_remember_login_pwd").toString() != first); // a fresh vector every time

        // An empty password is stored as empty text and not sealed, so a forgotten password leaves
        // no sealed text behind.
        config->setRememberLoginPwd(QString());
        QCOMPARE(storedValue("member_remember_login_pwd"), QVariant(""));
        QCOMPARE(config->rememberLoginPwd(), QString());
    }

    void oddStoredPasswords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // Whether reading alone must have replaced the stored text by a sealed one. That holds for
        // a password found in clear. A text that carries the seal's prefix but cannot be opened
        // reads as empty and stays as it is.
        QTest::addColumn<bool>("sealedAfterRead");
        QTest::newRow("left in clear by an older version") << "old-secret"
                                                           << "old-secret" << true;
        QTest::newRow("damaged") << "sealed:v1:AAAA"
                                 << "" << false;
        QTest::newRow("not base64") << "sealed:v1:***"
                                    << "" << false;
        // A null string, unlike an empty one, means that no row is inserted.
        QTest::newRow("absent") << QString() << "" << false;
    }
    void oddStoredPasswords()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(bool, sealedAfterRead);
        removeRow("member_remember_login_pwd");
        // Goes in past Config, since its setter would seal the text first.
        if (!stored.isNull())
            m_probe->exec(QStringLiteral("INSERT INTO config(param, value) VALUES(?, ?)"),
                          { QStringLiteral("member_remember_login_pwd"), stored });
        QCOMPARE(Config::instance()->rememberLoginPwd(), expected);
        const QString now = storedValue("member_remember_login_pwd").toString();
        // The damaged texts carry the prefix too, so the prefix alone would not show that the row
        // was rewritten; it must also differ from what was put in.
        QCOMPARE(now.startsWith(QLatin1String("sealed:v1:")) && now != stored, sealedAfterRead);
        // The second read may go through a row that the first one has just sealed, and has to give
        // the same password.
        QCOMPARE(Config::instance()->rememberLoginPwd(), expected);
    }

    void tamperedSealIsRejected()
    {
        Config::instance()->setRememberLoginPwd(QStringLiteral("correct horse"));
        QString sealed = storedValue("member_remember_login_pwd").toString();
        // Skips the ten characters of "sealed:v1:" to reach the base64 part.
        QByteArray raw = QByteArray::fromBase64(sealed.mid(10).toLatin1());
        // Flips a single bit. The seal has to notice it and give nothing, not a password that is
        // slightly wrong.
        raw[20] = static_cast<char>(raw[20] ^ 0x01);
        // Written through the probe, so Config gets no notice of the change and must find it when
        // it reads the row.
        m_probe->exec(QStringLiteral("UPDATE config SET value = ? WHERE param = ?"),
                      { QStringLiteral("sealed:v1:") + QString::fromLatin1(raw.toBase64()),
                        QStringLiteral("member_remember_login_pwd") });
        QCOMPARE(Config::instance()->rememberLoginPwd(), QString());
    }

    void siteAccountsKeepPasswordsSealed_data()
    {
        QTest::addColumn<int>("site");
        QTest::newRow("youtube") << 0;
        QTest::newRow("instagram") << 1;
        QTest::newRow("facebook") << 2;
    }
    void siteAccountsKeepPasswordsSealed()
    {
        QFETCH(int, site);
        // The three sites differ only in key and methods. Pointers to the methods let one test
        // body serve them all.
        struct SiteAccount
        {
            const char *name;
            void (Config::*set)(const QString &, const QString &);
            QStringList (Config::*get)();
        };
        const SiteAccount sites[] = { { "youtube", &Config::setYoutubeAccount, &Config::youtubeAccount },
                                      { "instagram", &Config::setInstagramAccount, &Config::instagramAccount },
                                      { "facebook", &Config::setFacebookAccount, &Config::facebookAccount } };
        const SiteAccount &account = sites[site];
        Config *config = Config::instance();
        (config->*account.set)(QStringLiteral("user@example.org"), QStringLiteral("hunter2"));
        QCOMPARE((config->*account.get)(), (QStringList { "user@example.org", "hunter2" }));
        // For youtube the keys become accounts_youtube_account and accounts_youtube_password. The
        // address is stored as it is; only the password is sealed.
        const QString prefix = QStringLiteral("accounts_%1_").arg(QLatin1String(account.name));
        QCOMPARE(storedValue(prefix + QStringLiteral("account")), QVariant("user@example.org"));
        QVERIFY(storedValue(prefix + QStringLiteral("password")).toString().startsWith(QLatin1String("sealed:v1:")));

        // The general account password has its own key, apart from the sites, and is sealed in the
        // same way.
        config->setAccountPwd(QStringLiteral("hunter3"));
        QVERIFY(storedValue("account_pwd").toString().startsWith(QLatin1String("sealed:v1:")));
        QCOMPARE(config->accountPwd(), QStringLiteral("hunter3"));
    }

    void builtInKeysAreSettings()
    {
        Config *config = Config::instance();
        // Without rows both keys fall back to the values built into the program, so an
        // installation without these settings still has them.
        removeRow("ga_api_secret");
        removeRow("link_key_text");
        QCOMPARE(config->gaApiSecret(), QStringLiteral("tb-placeholder-secret"));
        QCOMPARE(config->linkKey(), defaultLinkKeyText());
        // The link code must follow the setting. It is asked again after each change below, so a
        // value remembered from an earlier call would fail.
        QCOMPARE(linkKeyText(), defaultLinkKeyText());

        config->setGaApiSecret(QStringLiteral("rotated-ga-secret"));
        QCOMPARE(config->gaApiSecret(), QStringLiteral("rotated-ga-secret"));
        config->setLinkKey(QStringLiteral("rotated-link-key"));
        QCOMPARE(config->linkKey(), QStringLiteral("rotated-link-key"));
        QCOMPARE(linkKeyText(), QStringLiteral("rotated-link-key"));
        // An empty setting counts as none and brings the built-in key back, so clearing the row's
        // text cannot leave the links without a key.
        config->setLinkKey(QString());
        QCOMPARE(linkKeyText(), defaultLinkKeyText());
    }

    // The advertisements are released first, while the loop still runs; the engine is ended once, after the loop
    // was told to quit and before it returns.
    void quitReleasesAdsFirstAndEndsTheEngineAfterTheLoop()
    {
        QEventLoop loop;
        QStringList steps;
        Config *config = Config::instance();
        // isRunning() turns false as soon as a loop is told to exit, even before exec() returns.
        // That is how each step can tell on which side of the quit it ran.
        config->setAdRelease([&] { steps << (loop.isRunning() ? "ads while running" : "ads late"); });
        config->setEngineTermination([&] { steps << (loop.isRunning() ? "engine early" : "engine after quit"); });
        // Through a timer, because the call has to come while the loop is already running.
        QTimer::singleShot(0, config, &Config::quitApplication);
        // If quitting does not end the loop, this does after 5 s with code 1, so the next line
        // fails instead of the test hanging.
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(steps, QStringList({ "ads while running", "engine after quit" }));

        // Both steps refer to locals of this test, and Config outlives them.
        config->setAdRelease(nullptr);
        config->setEngineTermination(nullptr);
        config->quitApplication(); // no step missing makes it fail
    }

    // Every secret the tests above handled, also through the generic writer: none reached the debug output.
    void noSecretInDebugOutput()
    {
        Config *config = Config::instance();
        // Keys whose values must stay out of the log whichever way they are written.
        const QStringList keys { "ga_api_secret",
                                 "link_key_text",
                                 "account_token",
                                 "user_info",
                                 "member_remember_login_pwd",
                                 "account_pwd",
                                 "accounts_facebook_password" };
        // Key and value are joined, so each key has a secret of its own and a failure names the
        // key that leaked.
        for (const QString &key : keys)
            config->setConfigKeyValue(key, QStringLiteral("generic-secret-") + key);
        config->setAccountToken(QStringLiteral("token-abc-123"));
        // The write itself is logged under its key. This shows that the capture sees such lines,
        // so that finding no value below means something.
        QVERIFY(!m_capture->messageContaining(QStringLiteral("key: \"account_token\"")).isEmpty());

        // The values the earlier tests wrote. A test that handles a new secret has to add it here,
        // and this test has to stay behind it, since it searches everything captured so far.
        QStringList secrets { "pa'ss wörd",        "old-secret",       "correct horse",
                              "hunter2",           "hunter3",          "tb-placeholder-secret",
                              "rotated-ga-secret", "rotated-link-key", "token-abc-123",
                              defaultLinkKeyText() };
        for (const QString &key : keys)
            secrets << QStringLiteral("generic-secret-") + key;
        // qAsConst keeps the range loop from detaching the list, which is not const.
        for (const QString &secret : qAsConst(secrets))
            QVERIFY2(m_capture->messageContaining(secret).isEmpty(), qPrintable(m_capture->messageContaining(secret)));
    }

private:
    // Deletes behind Config's back through the probe. The flush comes first, or a write still
    // queued would bring the row back after it was deleted.
    void removeRow(const QString &key)
    {
        Database::instance()->flushPendingInserts(); // settings are queued like rows
        QVERIFY(m_probe->exec(QStringLiteral("DELETE FROM config WHERE param = ?"), { key }));
    }
    // The text in the table, past every getter. The probe is a connection of its own and sees a
    // setting only after it left the queue, hence the flush. A key without a row gives an invalid
    // value.
    QVariant storedValue(const QString &key)
    {
        Database::instance()->flushPendingInserts();
        return m_probe->value(QStringLiteral("SELECT value FROM config WHERE param = ?"), { key });
    }
    // Tells a replaced row from an added one, which reading the value alone would not show.
    int rowCount(const QString &key)
    {
        Database::instance()->flushPendingInserts();
        return m_probe->value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = ?"), { key }).toInt();
    }

    std::unique_ptr<MessageCapture> m_capture;
    std::unique_ptr<TestHome> m_home;
    // Declared after m_home, and members are destroyed in reverse order, so the connection closes
    // before the test home goes.
    std::unique_ptr<ProbeConnection> m_probe;
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
