// The General page of the settings dialog on the real settings store and storage paths: start with the desktop
// session (and its failure), the adult-site switch per edition, the download location, and the cache line, whose
// folder is measured off the GUI thread once per opening and after a clearing.

#include "app/textmetrics.h"
#include "browser/webcache.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "platform/autostart.h"
#include "settings/folderchooser.h"
#include "settings/generalsetting.h"
#include "settings/settingsbrowser.h"
#include "settingsfixture.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"
#include "patience.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QThread>
#include <QtTest>

#include <atomic>

// Builds a GeneralSetting page per test on a shared settings fixture, drives its child widgets by
// object name, and compares the stored rows, logged events, signals and toasts that follow. Hooks
// on FolderChooser and SettingsBrowser replace the dialogs and the cache meter; they are
// process-wide, so a test installs them before the step that needs them and cleanup() empties
// them. Stored rows, cache folder and location outlive a page too, so init() resets them first.
// Cache figures arrive later by signal, which measuredPage() waits for. The metatype declaration
// lets a test data column hold a Cleared value.
Q_DECLARE_METATYPE(ClearBrowserDataWd::Cleared)

namespace {

const QString kAutoStart = QStringLiteral("auto_sys_startup");
const QString kShowAdult = QStringLiteral("show_adult");
// The cache line's "MB" is this binary unit: 1500000 bytes / 1048576 = 1.4305, shown as 1.43.
constexpr qint64 kMiB = 1048576;

// Gives null unless a descendant has both this object name and type T. The tests use the result
// unchecked, so the names here must match those the page sets.
template<typename T> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// Toasts are windows of their own, so they are looked up among the top-level widgets, not below
// the page. Hidden ones are left out, so one that has closed but still exists does not count.
template<typename T> QList<T *> visibleToasts()
{
    QList<T *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *toast = qobject_cast<T *>(widget); toast && toast->isVisible())
            shown << toast;
    }
    return shown;
}

// The cache line is rich text with tags such as <u>. Going through a document drops the tags and
// resolves entities, so tests compare the words a user reads.
QString plainText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Makes a file of the given length without writing data, and creates its folder first because
// QFile does not. A failed QVERIFY returns from this helper only: the test is marked as failed,
// but its body runs on.
void writeFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// Delivers the press synchronously and without the window system, so the widget need not be shown
// and its handler has finished when this returns. No release follows.
void press(QWidget *widget, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(4, 4), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A measured page: its first cache figure is in.
std::unique_ptr<GeneralSetting> measuredPage()
{
    auto page = std::make_unique<GeneralSetting>();
    QSignalSpy measured(page.get(), &GeneralSetting::sCacheMeasured);
    // The figure is negative until the first measurement is in; 0 is a valid result for an empty
    // folder. Checking it before waiting avoids a timeout when there is nothing left to wait for.
    // Callers must check for null, which means no figure came within 5 seconds.
    if (page->cacheBytes() < 0 && !measured.wait(5000))
        return nullptr;
    return page;
}

} // namespace

// One fixture serves the whole run, while init() and cleanup() run around every test and every
// data row.
class TestGeneralSetting : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_fixture;
    // The location at the start of the run. Tests move the shared StoragePath elsewhere, and
    // init() puts this one back.
    QString m_location;

    // The path may hold a folder with an entry or, after autoStartFailureTakesTheBoxBack(), a
    // plain file. Each of the two removals handles one case and does nothing in the other.
    void removeAutostartFolder()
    {
        const QString folder = m_fixture.home().configHome() + QStringLiteral("/autostart");
        QDir(folder).removeRecursively();
        QFile::remove(folder);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_location = StoragePath::instance()->currentLocation(false);
    }

    // The log is reset last, so nothing recorded by the steps above shows up in a test's events or
    // writes. Without a cache folder, a page measures 0 bytes unless the test writes files first.
    void init()
    {
        for (const QString &key : { kAutoStart, kShowAdult })
            SettingsFixture::removeRow(key);
        QDir(webCacheFolder()).removeRecursively();
        StoragePath::instance()->setGlobalLocation(m_location);
        m_fixture.resetLog();
    }

    // Runs after a failed test too. Several hooks capture locals of the test by reference, so they
    // must not stay installed once the test has returned.
    void cleanup()
    {
        FolderChooser::setChooser({});
        SettingsBrowser::setAdultSwitch({});
        SettingsBrowser::setClearDataOpener({});
        SettingsBrowser::setCacheMeter({});
        removeAutostartFolder();
    }

    void autoStartFollowsTheBox()
    {
        GeneralSetting page;
        auto *box = child<QCheckBox>(&page, "autoStartup");
        box->setChecked(true);
        QCOMPARE(SettingsFixture::stored(kAutoStart), QStringLiteral("yes"));
        QVERIFY(isAutoStartEnabled());
        box->setChecked(false);
        // Switching off keeps the row with an empty value instead of deleting it, so hasRow() is
        // checked beside the value.
        QVERIFY(SettingsFixture::hasRow(kAutoStart));
        QCOMPARE(SettingsFixture::stored(kAutoStart), QString());
        QVERIFY(!isAutoStartEnabled());
        QVERIFY(!page.isChanged());
    }

    void autoStartFailureTakesTheBoxBack()
    {
        // A file where the autostart folder belongs blocks the entry whoever runs the test.
        removeAutostartFolder();
        // The blocking file needs its parent folder, which may not exist yet.
        QVERIFY(QDir().mkpath(m_fixture.home().configHome()));
        QFile blocker(m_fixture.home().configHome() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        GeneralSetting page;
        auto *box = child<QCheckBox>(&page, "autoStartup");
        // The page tries to write the entry inside this call and unchecks the box again before it
        // returns, so no waiting is needed. Unlike an ordinary switching off, taking the box back
        // leaves no row behind.
        box->setChecked(true);
        QVERIFY(!box->isChecked());
        QVERIFY(!SettingsFixture::hasRow(kAutoStart));
        QCOMPARE(visibleToasts<AutoCloseFailedBox>().size(), 1);
        QVERIFY(!page.isChanged());
    }

    // The last row repeats the first name in lower case: the edition is matched case-sensitively,
    // so the switch is not offered.
    void adultSwitch_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Larkwen") << "Larkwen" << true;
        QTest::newRow("Reelpath") << "Reelpath" << true;
        QTest::newRow("Tessarine") << "Tessarine" << true;
        QTest::newRow("Tunebrook") << "Tunebrook" << false;
        QTest::newRow("lower case") << "larkwen" << false;
    }

    void adultSwitch()
    {
        QFETCH(QString, edition);
        QList<bool> told;
        SettingsBrowser::setAdultSwitch([&told](bool hide) { told << hide; });
        // The edition is in force only while the page is constructed, so that is where the page
        // has to decide whether to offer the switch.
        QVERIFY(SettingsFixture::useEdition(edition, false));
        GeneralSetting page;
        QVERIFY(SettingsFixture::restoreEdition());
        // The page is never shown, so isVisible() would be false for every child. isHidden() tells
        // whether the box itself was hidden.
        QTEST(!child<QCheckBox>(&page, "sdult_box")->isHidden(), "offered");
        // The row was removed by init(), so constructing the page has written the default. The
        // value runs opposite to the box: unchecked is "1" (show), checked is "0" (hide).
        QCOMPARE(SettingsFixture::stored(kShowAdult), QStringLiteral("1"));
        auto *box = child<QCheckBox>(&page, "sdult_box");
        QVERIFY(!box->isChecked());
        m_fixture.resetLog();
        box->setChecked(true);
        QCOMPARE(SettingsFixture::stored(kShowAdult), QStringLiteral("0"));
        QCOMPARE(m_fixture.events(1), QStringList { "set_hide_adult" });
        box->setChecked(false);
        QCOMPARE(SettingsFixture::stored(kShowAdult), QStringLiteral("1"));
        QCOMPARE(told, (QList<bool> { true, false }));
        // Only checking the box is logged. Holding for 100 ms would catch a late second event from
        // unchecking it.
        TRY_COMPARE_AND_HOLD(m_fixture.events(), QStringList { "set_hide_adult" }, 100);
    }

    void storedHiddenAdultChecksTheBox()
    {
        Config::instance()->setConfigKeyValue(kShowAdult, QStringLiteral("0"));
        // Clears the write made just above, so writes() lists only what the page does. Loading the
        // stored value into the box must not save it again.
        m_fixture.resetLog();
        GeneralSetting page;
        QVERIFY(child<QCheckBox>(&page, "sdult_box")->isChecked());
        QCOMPARE(m_fixture.writes(), QStringList());
    }

    void chosenFolderIsStoredOnce()
    {
        // The space and the backslash must come through unchanged to the label.
        const QString chosen = m_fixture.home().path() + QStringLiteral("/My music\\2026");
        FolderChooser::setChooser([&chosen](QWidget *, const QString &, const QString &) { return chosen; });
        GeneralSetting page;
        QSignalSpy changes(StoragePath::instance(), &StoragePath::sGlobalLocationChange);
        // Calls the slot by name through the meta-object, so it must stay a slot under this name.
        // Page and test share a thread, so it has run to its end on return.
        QMetaObject::invokeMethod(&page, "onChangeLocationBtnClicked");
        QCOMPARE(changes.size(), 1);
        QCOMPARE(child<QLabel>(&page, "settingDownloadLocation")->text(), chosen);
        const QString location = StoragePath::instance()->currentLocation(false);
        // The subfolder names are appended directly, so currentLocation() has to end with a
        // separator.
        QVERIFY(QDir(location + QStringLiteral("music")).exists());
        QVERIFY(QDir(location + QStringLiteral("video")).exists());
        QCOMPARE(m_fixture.events(1), QStringList { "set_chage_location_Setting" });
        QVERIFY(!page.isChanged());

        // Choosing the same folder again is no change: neither a second signal nor a second event
        // may follow.
        QMetaObject::invokeMethod(&page, "onChangeLocationBtnClicked");
        QCOMPARE(changes.size(), 1);
        TRY_COMPARE_AND_HOLD(m_fixture.events().size(), 1, 100);
    }

    void unwritableFolderIsRefused()
    {
        const QString blocker = m_fixture.home().path() + QStringLiteral("/plain file");
        writeFile(blocker, 1);
        // No user can create a folder below a plain file, so the refusal does not depend on
        // permissions.
        FolderChooser::setChooser([blocker](QWidget *, const QString &, const QString &) {
            return blocker + QStringLiteral("/below");
        });
        GeneralSetting page;
        const QString shown = child<QLabel>(&page, "settingDownloadLocation")->text();
        QSignalSpy changes(StoragePath::instance(), &StoragePath::sGlobalLocationChange);
        QMetaObject::invokeMethod(&page, "onChangeLocationBtnClicked");
        QCOMPARE(changes.size(), 0);
        QCOMPARE(child<QLabel>(&page, "settingDownloadLocation")->text(), shown);
        QCOMPARE(visibleToasts<AutoCloseFailedBox>().size(), 1);
        QVERIFY(!page.isChanged());
    }

    void cancelledChooserChangesNothing()
    {
        // An empty path is how the chooser reports a cancel.
        FolderChooser::setChooser([](QWidget *, const QString &, const QString &) { return QString(); });
        GeneralSetting page;
        QSignalSpy changes(StoragePath::instance(), &StoragePath::sGlobalLocationChange);
        QMetaObject::invokeMethod(&page, "onChangeLocationBtnClicked");
        QCOMPARE(changes.size(), 0);
    }

    void longLocationIsElidedInTheMiddle()
    {
        // Adds 126 characters to the home path, far more than 380 pixels can hold. The label must
        // keep the end of the path and put the ellipsis before it.
        const QString deep = m_fixture.home().path() + QStringLiteral("/") + QString(60, QLatin1Char('a'))
            + QStringLiteral("/") + QString(60, QLatin1Char('b')) + QStringLiteral("/end");
        StoragePath::instance()->setGlobalLocation(deep);
        GeneralSetting page;
        auto *label = child<QLabel>(&page, "settingDownloadLocation");
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->text().endsWith(QLatin1String("/end")));
        QVERIFY(textWidth(label->text(), label->font()) <= 380);
    }

    void changeButtonWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Change";
        QTest::newRow("long") << "Choose another download folder";
    }

    void changeButtonWidth()
    {
        QFETCH(QString, text);
        GeneralSetting page;
        auto *button = child<QPushButton>(&page, "settingChangeLocation");
        button->setText(text);
        page.resize(500, 480);
        page.show();
        const int width = textWidth(text, button->font());
        // From 80 pixels of text on, the button is the text plus 30, so 80 gives 110; anything
        // narrower gets a fixed 96. The width is read after show(), once the page has been laid
        // out.
        QCOMPARE(button->width(), width >= 80 ? width + 30 : 96);
    }

    void cacheLine_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("line");
        QTest::newRow("three MiB") << 3 * kMiB << "3.00 MB of cache, clear now>";
        QTest::newRow("empty") << qint64(0) << "0.00 MB of cache, clear now>";
        QTest::newRow("a little") << qint64(1500000) << "1.43 MB of cache, clear now>";
    }

    void cacheLine()
    {
        QFETCH(qint64, bytes);
        // The empty row writes nothing, so it also covers a cache folder that does not exist.
        if (bytes > 0)
            writeFile(webCacheFolder() + QStringLiteral("/Cache_Data/f_000001"), bytes);
        std::unique_ptr<GeneralSetting> page = measuredPage();
        QVERIFY(page);
        QTEST(plainText(child<QLabel>(page.get(), "claear_label")), "line");
    }

    void hoverOnlyRestylesAndTheWalkIsOffTheGuiThread()
    {
        // Many empty files make the walk long while the total stays 0.
        for (int i = 0; i < 20000; ++i)
            writeFile(webCacheFolder() + QStringLiteral("/Cache_Data/f_%1").arg(i, 6, 10, QLatin1Char('0')), 0);
        // Atomic because the meter may run on another thread while the test reads them.
        // onGuiThread stays true once set, so a later walk elsewhere cannot hide one on the GUI
        // thread.
        std::atomic<int> walks { 0 };
        std::atomic<bool> onGuiThread { false };
        SettingsBrowser::setCacheMeter([&] {
            ++walks;
            onGuiThread = onGuiThread || QThread::currentThread() == qApp->thread();
            return webCacheSize();
        });
        std::unique_ptr<GeneralSetting> page = measuredPage();
        QVERIFY(page);
        auto *line = child<QLabel>(page.get(), "claear_label");
        QVERIFY(line->text().contains(QLatin1String("<u>")));
        // Entering removes the underline and leaving restores it. Five rounds give a walk started
        // by hovering ample chance to show in the count below.
        for (int i = 0; i < 5; ++i) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(line, &enter);
            QVERIFY(!line->text().contains(QLatin1String("<u>")));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(line, &leave);
            QVERIFY(line->text().contains(QLatin1String("<u>")));
        }
        TRY_COMPARE_AND_HOLD(walks.load(), 1, 100);
        QVERIFY(!onGuiThread);
    }

    void clearingShowsTheSmallerFigure_data()
    {
        QTest::addColumn<ClearBrowserDataWd::Cleared>("cleared");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cache") << ClearBrowserDataWd::Cleared::Cache << "2.00 MB of cache cleaned.";
        QTest::newRow("cache and cookies") << ClearBrowserDataWd::Cleared::CacheAndCookies
                                           << "2.00 MB of cache cleaned. Site sign-ins were cleared too.";
        QTest::newRow("cancelled") << ClearBrowserDataWd::Cleared::Nothing << "";
    }

    // The toast tells what went (3 MB shown, 1 MB left: 2 MB), and that the sign-ins went with the cookies.
    void clearingShowsTheSmallerFigure()
    {
        QFETCH(ClearBrowserDataWd::Cleared, cleared);
        QFETCH(QString, toast);
        const QString big = webCacheFolder() + QStringLiteral("/Cache_Data/big");
        writeFile(big, 3 * kMiB);
        int opened = 0;
        // Plays the dialog: unless cancelled, it swaps the 3 MiB file for one of 1 MiB before
        // returning, so the next measurement finds the smaller folder.
        SettingsBrowser::setClearDataOpener([&](QWidget *) {
            ++opened;
            if (cleared != ClearBrowserDataWd::Cleared::Nothing) {
                QFile::remove(big);
                writeFile(webCacheFolder() + QStringLiteral("/Cache_Data/kept"), kMiB);
            }
            return cleared;
        });
        std::unique_ptr<GeneralSetting> page = measuredPage();
        QVERIFY(page);
        auto *line = child<QLabel>(page.get(), "claear_label");
        press(line, Qt::RightButton);
        QCOMPARE(opened, 0);

        // Created after the first figure is in, so it records only the measurement that follows
        // the clearing.
        QSignalSpy measured(page.get(), &GeneralSetting::sCacheMeasured);
        press(line, Qt::LeftButton);
        QCOMPARE(opened, 1);
        QCOMPARE(m_fixture.events(1), QStringList { "set_clear_cache" });
        // A cancelled dialog must not start a measurement, so the wait is expected to run out and
        // the old figure to stay.
        if (toast.isEmpty()) {
            QVERIFY(!measured.wait(1000));
            QCOMPARE(visibleToasts<AutoCloseMessageBox>().size(), 0);
            QCOMPARE(plainText(line), QStringLiteral("3.00 MB of cache, clear now>"));
            return;
        }
        QVERIFY(measured.wait(5000));
        QCOMPARE(measured.last().first().toLongLong(), kMiB);
        QCOMPARE(plainText(line), QStringLiteral("1.00 MB of cache, clear now>"));
        // The toast is looked for only after the new figure, because the amount cleaned is the
        // difference between the two.
        const QList<AutoCloseMessageBox *> toasts = visibleToasts<AutoCloseMessageBox>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->findChild<QLabel *>(QStringLiteral("msgText"))->text(), toast);
        SettingsFixture::savePicture(toasts.first(), QStringLiteral("cleared-toast-%1").arg(QTest::currentDataTag()));
        // As long as the program's other toasts (2500 ms): long enough to read.
        const QPointer<AutoCloseMessageBox> shown = toasts.first();
        // The QPointer turns null when the toast is destroyed, so the wait below needs it deleted,
        // not merely hidden. That wait also keeps this toast out of the next row's count.
        TRY_VERIFY_AND_HOLD(shown && shown->isVisible(), 1500);
        QTRY_VERIFY_WITH_TIMEOUT(!shown, kPatienceMs);
        page->show();
        SettingsFixture::savePicture(page.get(), QStringLiteral("general-page"));
    }

    void languageChangeKeepsLocationAndCacheLine()
    {
        std::unique_ptr<GeneralSetting> page = measuredPage();
        QVERIFY(page);
        const QString location = child<QLabel>(page.get(), "settingDownloadLocation")->text();
        // Retranslating must rebuild both texts from the page's current values, not put back
        // placeholder texts.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.get(), &change);
        QCOMPARE(child<QLabel>(page.get(), "settingDownloadLocation")->text(), location);
        QCOMPARE(plainText(child<QLabel>(page.get(), "claear_label")), QStringLiteral("0.00 MB of cache, clear now>"));
    }
};

QTEST_MAIN(TestGeneralSetting)
#include "tst_generalsetting.moc"
