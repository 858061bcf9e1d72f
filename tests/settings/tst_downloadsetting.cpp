// The Download and Notification pages of the settings dialog on the real settings store: what they show after
// their two loads, what each change writes and posts, and what opening and closing leave untouched.

#include "data/config.h"
#include "data/storagepath.h"
#include "markingtranslator.h"
#include "settings/downloadsetting.h"
#include "settings/folderchooser.h"
#include "settings/notificationsttting.h"
#include "settingsfixture.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/stdicondropdown.h"
#include "patience.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QString kFormat = QStringLiteral("settings_download_format");
const QString kQuality = QStringLiteral("settings_download_quality");
const QString kTasks = QStringLiteral("settings_max_download_tasks");
const QString kNotify = QStringLiteral("settings_show_notification_when_downloaded");
const QString kTray = QStringLiteral("settings_use_system_tray_when_close");
const QString kHideCloseTip = QStringLiteral("settings_hide_close_tip_dialog");
// init() removes these rows before each test function and each data row, so a value stored by one
// test doesn't become the starting value of the next.
const QStringList kPageKeys { kFormat,
                              kQuality,
                              kTasks,
                              kNotify,
                              kTray,
                              QStringLiteral("settings_subtitle_language"),
                              QStringLiteral("settings_audiotrack_language"),
                              QStringLiteral("skip_downloaded_new"),
                              QStringLiteral("settings_is_hide_download_subtitles") };
// Upper limit for the quality list to fill. The waits that use it end as soon as the list has a
// row.
constexpr int kSecondLoadWaitMs = 600;

// One word of the form in another language, enough to see a language switch arrive.
QString formatInSpanish(const QString &, const QString &text)
{
    return text == QLatin1String("Format") ? QStringLiteral("Formato") : QString();
}

// Searches the whole widget tree below the page by object name. The result is nullptr when the
// name or the type doesn't match, and callers use it without a check, so the names here must
// follow the form.
template<typename T> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

StdIconDropdown *list(QWidget *page, const char *name)
{
    return child<StdIconDropdown>(page, name);
}

// Counts the failure boxes a user would see now. Hidden ones are left out because a top-level
// widget stays in Qt's list until it is destroyed.
QList<AutoCloseFailedBox *> failureToasts()
{
    QList<AutoCloseFailedBox *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *toast = qobject_cast<AutoCloseFailedBox *>(widget); toast && toast->isVisible())
            shown << toast;
    }
    return shown;
}

} // namespace

// The tests share one fixture and one settings store. A typical test stores its starting values,
// clears the log, builds a page and works its widgets, then compares the stored rows, the logged
// writes and the posted events. The log adds up until resetLog(), so later comparisons within a
// test include the earlier entries.
class TestDownloadSetting : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_fixture;

    // A page after its second load, on the stored values given.
    std::unique_ptr<DownloadSetting> loadedPage(const QMap<QString, QString> &stored = {})
    {
        // The rows must be stored before the page is built, since it reads them while loading. The
        // log is cleared in between, so writes() holds what the page wrote and not this
        // preparation.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            Config::instance()->setConfigKeyValue(it.key(), it.value());
        m_fixture.resetLog();
        auto page = std::make_unique<DownloadSetting>();
        page->show();
        // QVERIFY can't be used in a function that returns a value, so a list that stays empty is
        // reported as nullptr and the calling test verifies the pointer.
        if (!QTest::qWaitFor([&] { return list(page.get(), "settingQuality")->count() > 0; }, kSecondLoadWaitMs))
            return nullptr;
        // Runs the event loop a little longer, so that work queued around the second load is done
        // before a test touches the widgets.
        QTest::qWait(50);
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
    }

    void init()
    {
        for (const QString &key : kPageKeys)
            SettingsFixture::removeRow(key);
        m_fixture.resetLog();
    }

    void cleanup()
    {
        // The chooser set by the lyrics folder test refers to a local variable of that test. Qt
        // Test calls cleanup() even after a failed check, so the chooser never outlives the
        // variable.
        FolderChooser::setChooser({});
    }

    void secondLoadFillsTheQualityList_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("shownFormat");
        QTest::addColumn<QString>("shownQuality");
        QTest::newRow("mp3 192") << "mp3" << "192" << "MP3" << "192k";
        QTest::newRow("mp4 1080") << "mp4" << "1080" << "MP4" << "1080p (HD)";
        QTest::newRow("mp4 best") << "mp4" << "8640" << "MP4" << "Best Quality";
        // No mp3 row stands for 999, so the page falls back to the first one, 320k. The stored 999
        // must still survive, which the test checks after save().
        QTest::newRow("quality of no row") << "mp3" << "999" << "MP3" << "320k";
    }

    void secondLoadFillsTheQualityList()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        Config::instance()->setConfigKeyValue(kFormat, format);
        Config::instance()->setConfigKeyValue(kQuality, quality);
        m_fixture.resetLog();
        DownloadSetting page;
        // The constructor leaves this list empty; it is filled later from the event loop, which
        // hasn't run yet at this point.
        QCOMPARE(list(&page, "settingQuality")->count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(list(&page, "settingQuality")->count() > 0, kSecondLoadWaitMs);
        QTEST(list(&page, "settingFormat")->currentText(), "shownFormat");
        QTEST(list(&page, "settingQuality")->currentText(), "shownQuality");
        // Closing right away (the dialog's close button) must leave the store as it was.
        QVERIFY(!page.isChanged());
        page.save();
        QCOMPARE(m_fixture.writes(), QStringList());
        // What is shown and what is stored may differ: with 999 in the store the list shows 320k,
        // and saving an untouched page must not replace the 999.
        QCOMPARE(SettingsFixture::stored(kQuality), quality);
        TRY_COMPARE_AND_HOLD(m_fixture.events(), QStringList(), 200);
    }

    void freshStoreOfAnMp4EditionWritesNothing()
    {
        QVERIFY(SettingsFixture::useEdition(QStringLiteral("Tunebrook"), true));
        std::unique_ptr<DownloadSetting> page = loadedPage();
        // The edition goes back before the page is verified, so a failed check can't leave it in
        // force for the tests that follow.
        QVERIFY(SettingsFixture::restoreEdition());
        QVERIFY(page);
        QCOMPARE(list(page.get(), "settingFormat")->currentText(), QStringLiteral("MP4"));
        QCOMPARE(list(page.get(), "settingQuality")->currentText(), QStringLiteral("Best Quality"));
        // init() removed the rows, so MP4 and Best Quality are defaults that are shown without
        // being stored.
        QCOMPARE(m_fixture.writes(), QStringList());
        QVERIFY(!page->isChanged());
        SettingsFixture::savePicture(page.get(), QStringLiteral("download-page"));
    }

    void switchingTheFormatPicksItsFirstQuality()
    {
        std::unique_ptr<DownloadSetting> page = loadedPage({ { kFormat, "mp4" }, { kQuality, "1080" } });
        QVERIFY(page);
        // Index 1 is mp3 and index 0 is mp4. The stored 1080 doesn't carry over to mp3; the first
        // mp3 quality, 320, takes its place.
        list(page.get(), "settingFormat")->setCurrentIndex(1);
        QCOMPARE(SettingsFixture::stored(kFormat), QStringLiteral("mp3"));
        QCOMPARE(SettingsFixture::stored(kQuality), QStringLiteral("320"));
        QCOMPARE(list(page.get(), "settingQuality")->currentText(), QStringLiteral("320k"));
        // Two rows changed, format and quality, but the switch posts a single event.
        QCOMPARE(m_fixture.events(1), QStringList { "set_dl_preset" });

        list(page.get(), "settingFormat")->setCurrentIndex(0);
        QCOMPARE(SettingsFixture::stored(kFormat), QStringLiteral("mp4"));
        // Going back to mp4 gives its first quality, 8640, and not the 1080 the test began with:
        // the earlier choice isn't remembered.
        QCOMPARE(SettingsFixture::stored(kQuality), QStringLiteral("8640"));
        QCOMPARE(list(page.get(), "settingQuality")->currentText(), QStringLiteral("Best Quality"));
        QCOMPARE(m_fixture.events(2), (QStringList { "set_dl_preset", "set_dl_preset" }));
    }

    void choosingAQualityWritesItOnce()
    {
        std::unique_ptr<DownloadSetting> page = loadedPage({ { kFormat, "mp4" }, { kQuality, "8640" } });
        QVERIFY(page);
        // Index 0 of the mp4 list is Best Quality (8640) and index 4 is 1080. The format row must
        // not be written again along with the quality.
        list(page.get(), "settingQuality")->setCurrentIndex(4);
        QCOMPARE(SettingsFixture::stored(kQuality), QStringLiteral("1080"));
        QCOMPARE(m_fixture.writes(), QStringList { kQuality });
        QCOMPARE(m_fixture.events(1), QStringList { "set_dl_preset" });
    }

    void storedTaskCounts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // A null text leaves the row missing. The counts 1 to 6 are valid, and a value outside
        // them falls back to 1 Task: 7 isn't clamped to 6.
        QTest::newRow("none") << QString() << "1 Task";
        QTest::newRow("zero") << "0" << "1 Task";
        QTest::newRow("seven") << "7" << "1 Task";
        QTest::newRow("three") << "3" << "3 Tasks";
        QTest::newRow("six") << "6" << "6 Tasks";
    }

    void storedTaskCounts()
    {
        QFETCH(QString, stored);
        if (!stored.isEmpty())
            Config::instance()->setConfigKeyValue(kTasks, stored);
        // No wait is needed here: unlike the quality, the task count is already selected when the
        // constructor returns.
        DownloadSetting page;
        QTEST(list(&page, "settingMaxDownloadTasks")->currentText(), "shown");
    }

    void choosingATaskCountWritesIt()
    {
        std::unique_ptr<DownloadSetting> page = loadedPage();
        QVERIFY(page);
        // The spy starts after both loads, so it counts the user's change alone. Index 3 stands
        // for 4 tasks, since the list begins at 1.
        QSignalSpy counts(Config::instance(), &Config::sSettingMaxDownloadTasksChange);
        list(page.get(), "settingMaxDownloadTasks")->setCurrentIndex(3);
        QCOMPARE(SettingsFixture::stored(kTasks), QStringLiteral("4"));
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.first().first().toInt(), 4);
    }

    void languagesAndSkipAreStoredAtOnce()
    {
        // Both rows start on a value other than the one index 0 stores, so the values checked
        // below can only come from the selections.
        std::unique_ptr<DownloadSetting> page = loadedPage({ { "settings_subtitle_language", "de" },
                                                             { "settings_audiotrack_language", "de" } });
        QVERIFY(page);
        list(page.get(), "settingSubtitlesLang")->setCurrentIndex(0);
        QCOMPARE(SettingsFixture::stored("settings_subtitle_language"), QStringLiteral("none"));
        list(page.get(), "settingAudioTrackLang")->setCurrentIndex(0);
        QCOMPARE(SettingsFixture::stored("settings_audiotrack_language"), QStringLiteral("Original Audio"));

        auto *skip = child<QCheckBox>(page.get(), "skip_box");
        // init() removed the row, so a missing value means that skipping is on.
        QVERIFY(skip->isChecked());
        skip->setChecked(false);
        QCOMPARE(SettingsFixture::stored("skip_downloaded_new"), QStringLiteral("noSkip"));
        m_fixture.resetLog();
        // Now the change comes from the store and the box has to follow. The single write shows
        // that the box, when it is updated this way, doesn't write the value back a second time.
        Config::instance()->setSkipDownloadedNew(true);
        QVERIFY(skip->isChecked());
        QCOMPARE(m_fixture.writes(), QStringList { "skip_downloaded_new" });
    }

    void editionsAndTheSubtitleSwitch_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("hideSubtitles");
        QTest::addColumn<bool>("blocksShown");
        QTest::addColumn<bool>("languageShown");
        QTest::addColumn<bool>("longTip");
        // Ospreyal and Larkwen hide the blocks and use the longer tip. The subtitle switch is
        // independent of that: the last row hides the language part while the Tunebrook blocks
        // stay.
        QTest::newRow("Tunebrook") << "Tunebrook" << QString() << true << true << false;
        QTest::newRow("Ospreyal") << "Ospreyal" << QString() << false << true << true;
        QTest::newRow("Larkwen") << "Larkwen" << QString() << false << true << true;
        QTest::newRow("subtitles off") << "Tunebrook" << "1" << true << false << false;
    }

    void editionsAndTheSubtitleSwitch()
    {
        QFETCH(QString, edition);
        QFETCH(QString, hideSubtitles);
        QFETCH(bool, longTip);
        if (!hideSubtitles.isEmpty())
            Config::instance()->setConfigKeyValue(QStringLiteral("settings_is_hide_download_subtitles"), hideSubtitles);
        // The edition matters while the page is being built, so it is switched around the
        // constructor alone and restored before the checks, any of which may leave the function
        // early.
        QVERIFY(SettingsFixture::useEdition(edition, false));
        DownloadSetting page;
        QVERIFY(SettingsFixture::restoreEdition());
        page.show();
        // isVisible() also needs the parents to be shown, hence the show() above. The next check
        // uses isHidden(), which looks at the widget's own state, so a hidden parent doesn't
        // affect it.
        QTEST(child<QWidget>(&page, "widget_12")->isVisible(), "blocksShown");
        QTEST(!child<QWidget>(&page, "languageWd")->isHidden(), "languageShown");
        QCOMPARE(child<QLabel>(&page, "tip_label")->text().contains(QLatin1String("temporary IP address ban")),
                 longTip);
    }

    void languageSwitchReappliesTheForm()
    {
        DownloadSetting page;
        MarkingTranslator translator(formatInSpanish);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // QApplication passes a language change to top-level widgets through posted events, so the
        // label changes once the event loop runs and has to be waited for. The same holds after
        // the translator is removed.
        QTRY_COMPARE(child<QLabel>(&page, "formatLabel")->text(), QStringLiteral("Formato"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(child<QLabel>(&page, "formatLabel")->text(), QStringLiteral("Format"));
    }

    void qualityHelpShowsItsBubble()
    {
        DownloadSetting page;
        page.show();
        auto *help = child<QPushButton>(&page, "quality_tip");
        auto *bubble = page.findChild<BubbleTipsWidget *>(QStringLiteral("quality_tip_bubble"));
        QVERIFY(bubble);
        // The events are sent straight to the button, so the test doesn't depend on where the
        // mouse pointer is. sendEvent() returns after they are handled, so the bubble can be
        // checked without waiting.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(help, &enter);
        QVERIFY(bubble->isVisible());
        auto *text = bubble->findChild<QLabel *>();
        QCOMPARE(text->text(), child<QLabel>(&page, "quality_lab")->text());
        QCOMPARE(text->width(), 245);
        SettingsFixture::savePicture(bubble, QStringLiteral("download-page-quality-bubble"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(help, &leave);
        QVERIFY(!bubble->isVisible());
    }

    void pageGoneBeforeItsSecondLoad()
    {
        Config::instance()->setConfigKeyValue(kFormat, QStringLiteral("mp3"));
        Config::instance()->setConfigKeyValue(kQuality, QStringLiteral("192"));
        m_fixture.resetLog();
        // The event loop doesn't run between construction and deletion, so the second load is
        // still outstanding when the page goes. The wait below gives it time to come due, and it
        // must neither touch the dead page nor write anything.
        delete new DownloadSetting;
        TRY_COMPARE_AND_HOLD(m_fixture.writes(), QStringList(), 450);
    }

    void lyricsFolderIsCheckedForWriting()
    {
        const QString before = StoragePath::instance()->currentLocation(false);
        // A folder can't be created beneath a regular file, so this path fails whatever rights the
        // test runs with. Removing write permission would not stop an administrator account.
        const QString blocker = m_fixture.home().path() + QStringLiteral("/a file");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString answer = blocker + QStringLiteral("/inside");
        // The answer is captured by reference, so assigning to it further down changes what the
        // next choice returns.
        FolderChooser::setChooser([&answer](QWidget *, const QString &, const QString &) { return answer; });
        std::unique_ptr<DownloadSetting> page = loadedPage();
        QVERIFY(page);
        // The slot is called by name through the meta-object system, so renaming it breaks this at
        // run time and not at compile time. The call is direct within one thread, and its results
        // can be checked at once.
        QMetaObject::invokeMethod(page.get(), "onChangeLocationBtnClicked");
        // A folder that can't be used leaves the location as it was and brings up one failure box.
        QCOMPARE(StoragePath::instance()->currentLocation(false), before);
        QCOMPARE(failureToasts().size(), 1);

        answer = m_fixture.home().path() + QStringLiteral("/Lyrics here");
        QMetaObject::invokeMethod(page.get(), "onChangeLocationBtnClicked");
        // The location is kept with a trailing slash, while the edit field shows the folder
        // without it.
        QCOMPARE(StoragePath::instance()->currentLocation(false), answer + QLatin1Char('/'));
        QCOMPARE(child<QLineEdit>(page.get(), "downloadEdit")->text(), answer);
        // init() clears the rows in kPageKeys and not this location, so the test puts it back
        // itself.
        StoragePath::instance()->setGlobalLocation(before);
    }

    // Notification page

    void notificationPageOpensOnTheStore_data()
    {
        QTest::addColumn<QString>("notify");
        QTest::addColumn<QString>("tray");
        QTest::addColumn<bool>("notifyShown");
        QTest::addColumn<bool>("trayShown");
        // A null text leaves the row missing, while an empty text is stored as an empty value.
        // Both must show the same defaults: notification on, tray off.
        QTest::newRow("fresh") << QString() << QString() << true << false;
        QTest::newRow("empty texts") << "" << "" << true << false;
        QTest::newRow("both set") << "1" << "1" << true << true;
        QTest::newRow("notify off") << "0" << "0" << false << false;
    }

    void notificationPageOpensOnTheStore()
    {
        QFETCH(QString, notify);
        QFETCH(QString, tray);
        // isNull() and not isEmpty(), because the row with empty texts has to reach the store.
        if (!notify.isNull())
            Config::instance()->setConfigKeyValue(kNotify, notify);
        if (!tray.isNull())
            Config::instance()->setConfigKeyValue(kTray, tray);
        m_fixture.resetLog();
        NotificationSttting page;
        QTEST(child<QCheckBox>(&page, "showNotificationWhenDownloadedBtn")->isChecked(), "notifyShown");
        QTEST(child<QCheckBox>(&page, "systemTrayWhenCloseBtn")->isChecked(), "trayShown");
        // The page is never shown in this test, so isVisible() would be false for everything.
        // isVisibleTo() tells whether the widget would appear if the page were shown.
        QVERIFY(!child<QCheckBox>(&page, "showHomeAdultBtn")->isVisibleTo(&page));
        QVERIFY(!child<QLabel>(&page, "titleLab")->isVisibleTo(&page));
        page.save();
        QCOMPARE(m_fixture.writes(), QStringList());
        TRY_COMPARE_AND_HOLD(m_fixture.events(), QStringList(), 100);
    }

    void notificationTogglesWriteTheirChoice()
    {
        // With no stored rows the tray box starts off and the notification box on. A check box
        // signals real changes only, so the toggles below begin from these states.
        NotificationSttting page;
        auto *tray = child<QCheckBox>(&page, "systemTrayWhenCloseBtn");
        auto *notify = child<QCheckBox>(&page, "showNotificationWhenDownloadedBtn");
        tray->setChecked(true);
        QCOMPARE(SettingsFixture::stored(kTray), QStringLiteral("1"));
        // The choice made here is the close button's answer: closing stops asking it.
        QCOMPARE(SettingsFixture::stored(kHideCloseTip), QStringLiteral("1"));
        QCOMPARE(m_fixture.writes(), (QStringList { kTray, kHideCloseTip }));
        QCOMPARE(m_fixture.events(1), QStringList { "set_notification_minimize_app" });
        tray->setChecked(false);
        QCOMPARE(SettingsFixture::stored(kTray), QStringLiteral("0"));
        notify->setChecked(false);
        QCOMPARE(SettingsFixture::stored(kNotify), QStringLiteral("0"));
        // The log now holds all three toggles. Turning the tray off wrote its own row and left the
        // close tip row alone.
        QCOMPARE(m_fixture.writes(), (QStringList { kTray, kHideCloseTip, kTray, kNotify }));
        notify->setChecked(true);
        // Four toggles have led to two events: turning the tray off added none, and the two
        // notification toggles added one between them.
        QCOMPARE(m_fixture.events(2),
                 (QStringList { "set_notification_minimize_app", "set_notification_download_complete" }));
        page.show();
        SettingsFixture::savePicture(&page, QStringLiteral("notification-page"));
    }
};

// Creates the QApplication before the test object, so the fixture member is built when the
// application already exists.
QTEST_MAIN(TestDownloadSetting)
#include "tst_downloadsetting.moc"
