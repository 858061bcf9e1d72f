// The settings dialog and its Account page on the real services, with the account service logged in by a token
// against a loopback backend: page switching, the Account entry, closing, and the account windows it opens.

#include "app/hivetranslatormanage.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "markingtranslator.h"
#include "services/user.h"
#include "settings/downloadsetting.h"
#include "settings/folderchooser.h"
#include "settings/generalsetting.h"
#include "settings/settingaccountpage.h"
#include "settings/settingdialog.h"
#include "settingsfixture.h"
#include "widgets/stdicondropdown.h"
#include "patience.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

const QString kEmail = QStringLiteral("reader@mail.example");
const QString kToken = QStringLiteral("tok-Settings-2207");
// Runs parallel to kStackPages: the entry at an index opens the page at the same index, so both
// arrays must keep one order.
const char *const kNavigation[] = { "settingsNavGeneralBtn", "settingsNavDownloadBtn", "settingsNavAccountBtn",
                                    "settingsNotificationBtn" };
const char *const kStackPages[] = { "stackGeneralPage", "stackDownloadPage", "stackAccountPage",
                                    "stackNotificationPage" };

// Wraps a payload the way the account replies here are built: a code object with error "00000" and
// an empty msg, next to the data object.
QByteArray envelope(const QJsonObject &data)
{
    const QJsonObject code { { QStringLiteral("error"), QStringLiteral("00000") }, { QStringLiteral("msg"), "" } };
    return QJsonDocument(QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("data"), data } }).toJson();
}

// Global because a Qt message handler is a plain function and cannot capture a test's local list.
QStringList g_warnings;

// Keeps warnings and anything graver, drops debug and info messages, and passes nothing on to the
// handler it replaces.
void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

// The account page's three words in another language.
QString accountWordsInGerman(const QString &context, const QString &text)
{
    // Other contexts get a null string, and so does a text of this context that the table lacks.
    if (context != QLatin1String("SettingAccountPage"))
        return QString();
    static const QHash<QString, QString> words { { "Account", "Konto" },
                                                 { "Email", "E-Mail" },
                                                 { "Password", "Passwort" } };
    return words.value(text);
}

// Searches the whole tree below parent, not just direct children. The result is null when no
// object has both this name and this type, and most callers use it unchecked.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QWidget *currentPage(SettingDialog *dialog)
{
    return child<QStackedWidget>(dialog, "stackedWidget")->currentWidget();
}

} // namespace

class TestSettingDialog : public QObject
{
    Q_OBJECT

private:
    // Declared before m_host, so it is destroyed after it: the host window goes while the
    // fixture's services still exist.
    SettingsFixture m_fixture;
    std::unique_ptr<QWidget> m_host;

    // The route has to be in place before useToken() starts the login. The wait then runs the
    // event loop for up to 5 seconds and gives false if the user is still not logged in.
    bool logIn()
    {
        m_fixture.server().route("/api/user/getUserInfo",
                                 TestHttpServer::Response::json(envelope({ { QStringLiteral("id"), 7 },
                                                                           { QStringLiteral("username"), "Reader" },
                                                                           { QStringLiteral("email"), kEmail },
                                                                           { QStringLiteral("pwd_notice"), "none" } })));
        User::instance()->useToken(kToken);
        return QTest::qWaitFor([] { return User::instance()->isLoggedIn(); }, 5000);
    }

    // The dialog has m_host as parent, but the returned pointer owns it. Deleting it first takes
    // it off the host's child list, so it is not deleted twice.
    std::unique_ptr<SettingDialog> dialog()
    {
        auto made = std::make_unique<SettingDialog>(m_host.get());
        return made;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // The address is known only once the fixture has started its server, so this follows
        // start() and comes before any test logs in.
        qputenv("TUNEBROOK_BACKEND_ORIGIN", m_fixture.server().baseUrl().toLatin1());
        m_host = std::make_unique<QWidget>();
        m_host->resize(1000, 700);
        m_host->show();
    }

    // Runs after each test and each data row, also after a failed one. The replaced window makers
    // capture locals of their test by reference, so they must not stay installed once it returns.
    void cleanup()
    {
        User::instance()->logout();
        SettingAccountPage::setChangeEmailWindow({});
        SettingAccountPage::setChangePasswordWindow({});
        FolderChooser::setChooser({});
    }

    void opensOnThePageItsCallerPicks()
    {
        std::unique_ptr<SettingDialog> settings = dialog();
        settings->showGeneralPage();
        QVERIFY(child<QPushButton>(settings.get(), "settingsNavGeneralBtn")->isChecked());
        QCOMPARE(currentPage(settings.get())->objectName(), QStringLiteral("stackGeneralPage"));
        // The size is the content and the shadow margin (none without a compositing window manager).
        QCOMPARE(settings->size(), QSize(660, 490) + 2 * QSize(settings->shadowMargin(), settings->shadowMargin()));

        std::unique_ptr<SettingDialog> fromSearch = dialog();
        // Called directly on a new dialog, without showGeneralPage() first, to show that this call
        // alone selects both the entry and its page.
        fromSearch->onNavDownloadClicked(true);
        QVERIFY(child<QPushButton>(fromSearch.get(), "settingsNavDownloadBtn")->isChecked());
        QCOMPARE(currentPage(fromSearch.get())->objectName(), QStringLiteral("stackDownloadPage"));
    }

    void navigationSwitchesPages()
    {
        std::unique_ptr<SettingDialog> settings = dialog();
        settings->showGeneralPage();
        // isVisible() is false for every child of an unshown dialog, so without this the loop
        // below would skip all entries and test nothing.
        settings->show();
        for (int i = 0; i < 4; ++i) {
            // The Account entry can be hidden here, since nobody is logged in. A hidden entry is
            // passed over.
            if (!child<QPushButton>(settings.get(), kNavigation[i])->isVisible())
                continue;
            child<QPushButton>(settings.get(), kNavigation[i])->click();
            QCOMPARE(currentPage(settings.get())->objectName(), QLatin1String(kStackPages[i]));
        }
        // The checked entry once more changes nothing.
        auto *notification = child<QPushButton>(settings.get(), "settingsNotificationBtn");
        notification->click();
        QVERIFY(notification->isChecked());
        QCOMPARE(currentPage(settings.get())->objectName(), QStringLiteral("stackNotificationPage"));
        // isHidden() reports that the button itself was hidden, while a false isVisible() could
        // also come from a hidden parent.
        QVERIFY(child<QPushButton>(settings.get(), "settingsCustomSaveBtn")->isHidden());
        QVERIFY(child<QPushButton>(settings.get(), "settingsNavGenresBtn")->isHidden());
    }

    void dialogKeysLeaveItOpen_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // A plain QDialog is rejected by Escape and presses its default button on Return or Enter.
    // Here none of the three may hide the dialog.
    void dialogKeysLeaveItOpen()
    {
        QFETCH(int, key);
        std::unique_ptr<SettingDialog> settings = dialog();
        settings->showGeneralPage();
        settings->show();
        QTest::keyClick(settings.get(), Qt::Key(key));
        QVERIFY(settings->isVisible());
    }

    void accountEntryOnlyForALoggedInUser()
    {
        std::unique_ptr<SettingDialog> loggedOut = dialog();
        auto *entry = child<QPushButton>(loggedOut.get(), "settingsNavAccountBtn");
        // The entry is present when the dialog has just been built and goes only later, from the
        // event loop. This check must therefore come before anything that lets events run.
        QVERIFY(!entry->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(entry->isHidden(), kPatienceMs);

        QVERIFY(logIn());
        std::unique_ptr<SettingDialog> loggedIn = dialog();
        // A single look would prove nothing, because the entry starts out unhidden for a
        // logged-out user too. It has to stay through the time in which it would otherwise be
        // hidden.
        TRY_VERIFY_AND_HOLD(!child<QPushButton>(loggedIn.get(), "settingsNavAccountBtn")->isHidden(), 200);
        auto *email = child<QLineEdit>(loggedIn.get(), "emailEdit");
        auto *password = child<QLineEdit>(loggedIn.get(), "lineEdit");
        QCOMPARE(email->text(), kEmail);
        QVERIFY(email->isReadOnly());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The login reply carries no password, so these six characters are only a filler and say
        // nothing about the real one's length.
        QCOMPARE(password->text().size(), 6);
        QVERIFY(password->isReadOnly());

        // A log-out while the page is open keeps what it showed.
        User::instance()->logout();
        QCOMPARE(email->text(), kEmail);
        QVERIFY(!child<QPushButton>(loggedIn.get(), "settingsNavAccountBtn")->isHidden());
    }

    // Destroys the dialog while the delayed hiding of the Account entry may still be pending. A
    // late call that reached for the dead dialog should not leave a warning.
    void destroyedBeforeTheAccountEntryHides()
    {
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        {
            std::unique_ptr<SettingDialog> settings = dialog();
            // Long enough to let the event loop turn, short enough that the dialog dies early. The
            // 400 ms after the block give leftover timers time to fire.
            QTest::qWait(10);
        }
        QTest::qWait(400);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the recording handler installed for later tests.
        qInstallMessageHandler(previous);
        QCOMPARE(g_warnings, QStringList());
    }

    void closeButtonClosesWithEverythingStored()
    {
        std::unique_ptr<SettingDialog> settings = dialog();
        settings->showGeneralPage();
        settings->show();
        child<QPushButton>(settings.get(), "closeBtn")->click();
        QVERIFY(!settings->isVisible());
        // Neither page may report unsaved changes after the close button, so closing needs no
        // question or save step.
        QVERIFY(!child<DownloadSetting>(settings.get(), "downloadPage")->isChanged());
        QVERIFY(!child<GeneralSetting>(settings.get(), "generalPage")->isChanged());
    }

    void windowSystemCloseLosesNothing()
    {
        // Both values are set through Config before the dialog is built. The quality begins at
        // 8640, so finding 720 at the end proves that the change made here was stored.
        Config::instance()->setConfigKeyValue(QStringLiteral("settings_download_format"), QStringLiteral("mp4"));
        Config::instance()->setConfigKeyValue(QStringLiteral("settings_download_quality"), QStringLiteral("8640"));
        const QString chosen = m_fixture.home().path() + QStringLiteral("/Chosen before closing");
        // Answers the folder question at once with a fixed path, so no real chooser window opens
        // and blocks the test.
        FolderChooser::setChooser([chosen](QWidget *, const QString &, const QString &) { return chosen; });
        std::unique_ptr<SettingDialog> settings = dialog();
        settings->showGeneralPage();
        settings->show();
        auto *quality = child<StdIconDropdown>(settings.get(), "settingQuality");
        // The list is filled after construction. Choosing an index while it is still empty would
        // select nothing.
        QTRY_VERIFY_WITH_TIMEOUT(quality->count() > 0, kPatienceMs);
        quality->setCurrentIndex(5);
        // Invoked by name through the meta-object, which works whatever the slot's access is and
        // needs no button on screen.
        QMetaObject::invokeMethod(child<GeneralSetting>(settings.get(), "generalPage"), "onChangeLocationBtnClicked");
        QVERIFY(settings->close());
        QCOMPARE(SettingsFixture::stored(QStringLiteral("settings_download_quality")), QStringLiteral("720"));
        QCOMPARE(StoragePath::instance()->currentLocation(false), chosen + QLatin1Char('/'));
        // StoragePath is one object for the whole run, so the fixture's folder is set again for
        // the tests that follow.
        StoragePath::instance()->setGlobalLocation(m_fixture.location());
    }

    void accountWindowsAreCentredOverThePage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("e-mail") << "changeEmailBtn";
        QTest::newRow("password") << "changePwdBtn";
    }

    void accountWindowsAreCentredOverThePage()
    {
        QFETCH(QString, button);
        QVERIFY(logIn());
        std::unique_ptr<SettingDialog> settings = dialog();
        settings->show();
        child<QPushButton>(settings.get(), "settingsNavAccountBtn")->click();
        auto *page = child<SettingAccountPage>(settings.get(), "accountPage");
        QPoint shownAt;
        QPointer<QDialog> opened;
        // Stands in for both account windows. Its lambdas can use this test's locals by reference
        // because the window opens, closes and is destroyed within the click() below.
        const auto maker = [&](QWidget *parent) {
            auto *window = new QDialog(parent);
            window->resize(300, 200);
            opened = window;
            // A zero timer fires once the window's modal loop runs, when it has already been
            // placed. It notes the position, and reject() then ends the loop so that click() can
            // return.
            QTimer::singleShot(0, window, [&, window] {
                shownAt = window->pos();
                window->reject();
            });
            return window;
        };
        // Both makers are replaced, whichever button the data row names, so neither row can open a
        // real account window.
        SettingAccountPage::setChangeEmailWindow(maker);
        SettingAccountPage::setChangePasswordWindow(maker);
        child<QPushButton>(page, qPrintable(button))->click();
        // The offset is half of what the 300 by 200 window leaves free. On a page of 500 by 400
        // that is (100, 100), turned into screen coordinates.
        QCOMPARE(shownAt, page->mapToGlobal(QPoint((page->width() - 300) / 2, (page->height() - 200) / 2)));
        QVERIFY(!opened); // destroyed when its run returned
    }

    void accountPageFollowsALanguageSwitch()
    {
        QVERIFY(logIn());
        std::unique_ptr<SettingDialog> settings = dialog();
        auto *page = child<SettingAccountPage>(settings.get(), "accountPage");
        // Seven characters, so a length of 6 after the switch shows that the field was filled
        // again and not just left alone.
        child<QLineEdit>(page, "lineEdit")->setText(QStringLiteral("changed"));
        MarkingTranslator translator(accountWordsInGerman);
        QCoreApplication::installTranslator(&translator);
        // Comes after the translator is installed, so the observers look up their words with the
        // German table in place.
        HiveTranslatorManage::instance()->notifyObservers();
        QCOMPARE(child<QLabel>(page, "account_label")->text(), QStringLiteral("Konto"));
        QCOMPARE(child<QLabel>(page, "email_label")->text(), QStringLiteral("E-Mail"));
        QCOMPARE(child<QLabel>(page, "pwd_label")->text(), QStringLiteral("Passwort"));
        QCOMPARE(child<QLineEdit>(page, "lineEdit")->text().size(), 6);
        QCOMPARE(child<QLineEdit>(page, "emailEdit")->text(), kEmail);
        // The translator is a local object. It is taken out and the observers are told again, so
        // the page and later tests return to the usual words.
        QCoreApplication::removeTranslator(&translator);
        HiveTranslatorManage::instance()->notifyObservers();
    }

    // Tab goes round each page's controls, and every stop shows the program's ring around it on screen.
    void tabShowsTheRingAtEveryStop_data()
    {
        QTest::addColumn<QString>("nav");
        QTest::newRow("download") << "settingsNavDownloadBtn";
        QTest::newRow("general") << "settingsNavGeneralBtn";
        QTest::newRow("notification") << "settingsNotificationBtn";
    }

    void tabShowsTheRingAtEveryStop()
    {
        QFETCH(QString, nav);
        std::unique_ptr<SettingDialog> settings = dialog();
        child<QPushButton>(settings.get(), nav.toLatin1().constData())->click();
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings.get()));
        // focusWidget() gives a widget only while a window of the program is active, so the dialog
        // must be active before the first Tab.
        QApplication::setActiveWindow(settings.get());
        QTRY_COMPARE(QApplication::activeWindow(), settings.get());
        auto *ring = settings->findChild<QFrame *>(QStringLiteral("focusRing"));
        QVERIFY(ring);
        QSet<QWidget *> stops;
        // Ends at the first widget met a second time, when the round is complete. The limit of 80
        // stops a focus chain that keeps giving new widgets.
        for (int step = 0; step < 80; ++step) {
            // With no focus yet, the first Tab goes to the dialog itself.
            QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : settings.get();
            QTest::keyClick(from, Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            if (stops.contains(focused))
                break;
            stops.insert(focused);
            const QString name = focused->objectName();
            QVERIFY2(ring->isVisible(), qPrintable(name));
            // Control and ring may have different parents, so both rectangles are mapped into the
            // dialog before they are compared.
            const QRect control(focused->mapTo(settings.get(), QPoint(0, 0)), focused->size());
            const QRect drawn(ring->mapTo(settings.get(), QPoint(0, 0)), ring->size());
            QVERIFY2(drawn.contains(control), qPrintable(name));
            // Its left or right side: one of them may lie beyond the window's edge.
            const QImage shot = settings->grab().toImage();
            // Samples one pixel inside the ring's edge at mid-height, clamped to the picture. A
            // ring starting at x = -2 would give -1, so column 0 is read.
            const QColor left = shot.pixelColor(qMax(0, drawn.left() + 1), drawn.center().y());
            const QColor right = shot.pixelColor(qMin(shot.width() - 1, drawn.right() - 1), drawn.center().y());
            // Tells the ring's blue from neutral colours: blue 240 with red 40 passes, since 240 >
            // 120, while white or grey has equal parts and fails.
            const auto isMark = [](const QColor &mark) { return mark.blue() > mark.red() + 80; };
            QVERIFY2(isMark(left) || isMark(right), qPrintable(name + QStringLiteral(" ") + left.name() + right.name()));
        }
        QVERIFY(!stops.isEmpty());
        // Saved beside the test program, with the data row's name in the file name so that rows do
        // not overwrite each other.
        settings->grab().save(QCoreApplication::applicationDirPath()
                              + QStringLiteral("/tst_settingdialog-focus-%1.png").arg(QTest::currentDataTag()));
        // A click moves the focus without a mark.
        QTest::mouseClick(child<QPushButton>(settings.get(), "settingsNavGeneralBtn"), Qt::LeftButton);
        QVERIFY(!ring->isVisible());
    }

    void picturesOfEveryPage()
    {
        // Without a login the Account entry would be hidden after a moment and its page would not
        // belong to what a user sees.
        QVERIFY(logIn());
        std::unique_ptr<SettingDialog> settings = dialog();
        settings->show();
        // In the order of kNavigation, because one index picks both the button and the picture's
        // name. No pixels are compared; the pictures are for looking at.
        const char *const names[] = { "general", "download", "account", "notification" };
        for (int i = 0; i < 4; ++i) {
            child<QPushButton>(settings.get(), kNavigation[i])->click();
            QTest::qWait(i == 1 ? 400 : 50);
            SettingsFixture::savePicture(settings.get(), QStringLiteral("settings-%1").arg(names[i]));
        }
    }
};

QTEST_MAIN(TestSettingDialog)
#include "tst_settingdialog.moc"
