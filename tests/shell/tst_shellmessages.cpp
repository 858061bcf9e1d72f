// What the main window opens for others: the page messages it answers itself and the full-frame page the main
// area relays, the host suite's local-socket messages, the once-per-run silent update check, and the About
// dialog's "Check for Updates".

#include "bridgescriptlog.h"
#include "inertwebview.h"
#include "patience.h"
#include "shellfixture.h"

#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "browser/fullframewebview.h"
#include "browser/webviewfactory.h"
#include "data/config.h"
#include "dialogs/aboutdialog.h"
#include "home/pasteurldialog.h"
#include "services/user.h"
#include "shell/maintitlewd.h"
#include "shell/mainwindow.h"
#include "update/upgrade.h"
#include "update/upgradechecking.h"
#include "widgets/stdlabel.h"

#include <QApplication>
#include <QComboBox>
#include <QAbstractButton>
#include <QFile>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Counts the calls to the quit routine that initTestCase installs. Nothing resets it between
// cases, so hostSuiteCloseQuits compares with the value it read beforehand, while
// hostSuiteMessages expects a plain 0 and therefore has to stay declared ahead of it: Qt Test runs
// the slots in the order of their declaration.
int g_quits = 0;

QString storedLanguage()
{
    QFile file(ShellFixture::languageFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
}

} // namespace

// Many cases emit a message and check the outcome on the very next line, because the call comes
// back only after the window it opened has closed. Such a window has to be dealt with from inside
// the call: the repeating timer m_user runs m_onTick, the current case's script, which looks for
// the window, notes what it sees and dismisses it. A script that failed to dismiss its window
// would leave the case hanging in that call.
class TestShellMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // Every web view made through the factory from here on is an inert one. It gets its view
        // id before its address, so the id is already in place when navigation starts.
        WebViewFactory::setMaker([](const QString &url, int viewId, QWidget *parent) {
            auto *view = new InertWebView(parent);
            view->setViewId(viewId);
            view->navigateToUrl(url);
            return view;
        });
        // The counter replaces the real quit, which would end the test process in the middle of
        // the run.
        MainWindow::setQuitRoutine([] { ++g_quits; });
        // Two seconds is shorter than the three that closedServicesFailQuietly waits, so a check
        // started there has given up by the time the case looks.
        Upgrade::instance()->setTimeoutMs(2000);
        // The user: each tick hands the window on screen to the current case's script.
        connect(&m_user, &QTimer::timeout, this, [this] {
            // The script is empty outside the cases that set one, and calling an empty
            // std::function throws.
            if (m_onTick)
                m_onTick();
        });
        m_user.start(20);
    }

    // Runs before every case and every data row, so each starts with a new main window and none of
    // the state the previous one gathered, such as hostSuite() or the silent check already made.
    void init()
    {
        m_window = ShellFixture::shownMainWindow();
        QVERIFY(m_window);
    }

    void cleanup()
    {
        // The script goes first: it refers to local variables of the case that has just ended, and
        // a tick during the window's destruction would use them.
        m_onTick = nullptr;
        m_window.reset();
        // This flag is not part of the window and would carry over. The last row of
        // aboutLeadsToTheUpdateCheck leaves it set, as does a case that fails halfway.
        setUpdateDialogOpen(false);
    }

    // The main area relays "to-pop-page" to the main window: one page over the content frame, which follows the
    // window's size; a message without a link opens nothing.
    void popPageCoversTheContent()
    {
        // One entry per tick that finds the page visible: the first is its geometry as opened, the
        // second its geometry after the window was resized.
        QList<QRect> seen;
        int opened = 0;
        int mostAtOnce = 0;
        m_onTick = [&] {
            mostAtOnce = qMax(mostAtOnce, int(m_window->findChildren<FullFrameWebview *>().size()));
            auto *page = m_window->findChild<FullFrameWebview *>();
            if (!page || !page->isVisible())
                return;
            seen << page->geometry();
            if (seen.size() == 1) {
                ++opened;
                // The page stays open for one more tick, so the next entry shows whether it
                // followed the new size.
                m_window->resize(1200, 720);
            } else {
                page->close();
            }
        };
        CefBridge *bridge = CefBridge::instance();
        emit bridge->webJsNotify(QStringLiteral("to-pop-page"),
                                 QJsonObject { { QStringLiteral("link"), m_fixture.harness().url("/pop") } });
        QCOMPARE(opened, 1);
        QCOMPARE(mostAtOnce, 1);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.first(), QRect(QPoint(0, 0), QSize(1024, 660)));
        QCOMPARE(seen.last(), m_window->contentFrame()->rect());
        // Proves that the resize took effect; otherwise the comparison before it would also hold
        // for a page that never moved from 1024 wide.
        QVERIFY(seen.last().width() > 1024);
        // Polled, since the closed page may be deleted only when control returns to the event
        // loop.
        QTRY_VERIFY(!m_window->findChild<FullFrameWebview *>());

        emit bridge->webJsNotify(QStringLiteral("to-pop-page"), QJsonObject());
        // A link that is a number counts as no link. The script is still active, so a page opened
        // by either message would add a third entry.
        emit bridge->webJsNotify(QStringLiteral("to-pop-page"), QJsonObject { { QStringLiteral("link"), 3 } });
        QCOMPARE(seen.size(), 2);
    }

    // "show-reset-password" opens the forgotten-password window; its link back opens the log-in, e-mail empty.
    void resetPasswordMessage()
    {
        QStringList seen;
        m_onTick = [&] {
            if (auto *forget = visibleTopLevel<ForgetpwdWindow>()) {
                seen << QStringLiteral("forget");
                forget->findChild<QPushButton *>(QStringLiteral("signupToLoginBtn"))->click();
            } else if (auto *login = visibleTopLevel<LoginWindow>()) {
                // The text after the colon is what the e-mail box holds, so a bare "login:" in the
                // expected list means that it was empty.
                seen << QStringLiteral("login:") + login->findChild<QComboBox *>()->currentText();
                login->reject();
            }
        };
        emit CefBridge::instance()->webJsNotify(QStringLiteral("show-reset-password"), QJsonValue());
        QCOMPARE(seen, QStringList({ "forget", "login:" }));
    }

    // The stored value says whether to show, the script whether to hide, so the two are opposite:
    // "0" becomes "true". An empty value counts as shown.
    void sitesPageReadyTellsTheAdultSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("hide");
        QTest::newRow("never set: shown") << ""
                                          << "false";
        QTest::newRow("shown") << "1"
                               << "false";
        QTest::newRow("hidden") << "0"
                                << "true";
    }

    void sitesPageReadyTellsTheAdultSetting()
    {
        QFETCH(QString, stored);
        QFETCH(QString, hide);
        Config::instance()->setConfigKeyValue(QStringLiteral("show_adult"), stored);
        // Has to exist before the message is emitted, because the answer is sent during the emit.
        const BridgeScriptLog log(CefBridge::instance());
        emit CefBridge::instance()->webJsNotify(QStringLiteral("sites_page_ready"), QJsonValue());
        const QString script = QStringLiteral("window.hideAdult(%1);").arg(CefBridge::jsStringLiteral(hide));
        QStringList scripts;
        for (const auto &entry : log.scripts())
            scripts << entry.second;
        // Looks for the script among all those logged, so other scripts sent at the same time do
        // no harm.
        QVERIFY2(scripts.contains(script), qPrintable(scripts.join(QLatin1Char('\n'))));
    }

    void hostSuiteMessages()
    {
        // The product name arrives under the key "m_productName", unlike the other two, whose keys
        // match their fields.
        m_window->onDataReceived(QStringLiteral(
            "{\"type\": \"info\", \"email\": \"a@b.example\", \"m_productName\": \"Suite\", \"version\": \"2.0\"}"));
        QCOMPARE(m_window->hostSuite().email, QStringLiteral("a@b.example"));
        QCOMPARE(m_window->hostSuite().productName, QStringLiteral("Suite"));
        QCOMPARE(m_window->hostSuite().version, QStringLiteral("2.0"));

        m_window->showMinimized();
        m_window->onDataReceived(QStringLiteral("{\"type\": \"show\"}"));
        QTRY_VERIFY(m_window->isVisible() && !m_window->isMinimized());

        m_window->onDataReceived(QStringLiteral("{\"type\": \"lan\", \"value\": \"sv\"}"));
        QCOMPARE(storedLanguage(), QStringLiteral("sv"));
        QCOMPARE(HiveTranslatorManage::instance()->language(), QStringLiteral("sv"));
        // Only the shipped languages: a code is part of a file name.
        for (const char *code : { "../../etc/x", "xx", "SV" }) {
            // The stored language must stay "sv" after each of these. "SV" is among them because
            // the match is case-sensitive.
            m_window->onDataReceived(QStringLiteral("{\"type\": \"lan\", \"value\": \"%1\"}").arg(QLatin1String(code)));
            QCOMPARE(storedLanguage(), QStringLiteral("sv"));
        }
        // An empty code is not refused like the unknown ones: it switches the program to English.
        m_window->onDataReceived(QStringLiteral("{\"type\": \"lan\", \"value\": \"\"}"));
        QCOMPARE(HiveTranslatorManage::instance()->language(), QStringLiteral("en"));

        int pasteDialogs = 0;
        m_onTick = [&] {
            if (auto *paste = visibleTopLevel<PasteUrlDialog>()) {
                ++pasteDialogs;
                paste->reject();
            }
        };
        // Returns once the script has rejected the paste dialog, so the count is final on the next
        // line.
        m_window->onDataReceived(QStringLiteral("{\"type\": \"showParsePage\"}"));
        QCOMPARE(pasteDialogs, 1);
        // Text that is no JSON, an array instead of an object, a type that is not a string and an
        // unknown type must all pass without effect.
        for (const char *other : { "not json", "[1, 2]", "{\"type\": 5}", "{\"type\": \"unknown\"}" })
            m_window->onDataReceived(QLatin1String(other));
        QVERIFY(!m_window->hostSuite().closing);
        QCOMPARE(g_quits, 0);
    }

    // "close" runs the program's own quit (workers settled, main area shut down), not an immediate exit.
    void hostSuiteCloseQuits()
    {
        // The guarded pointer turns null when the main area is destroyed, which is how the
        // shutdown is seen below.
        QPointer<QWidget> area = m_window->findChild<QWidget *>(QStringLiteral("mainMidWd"));
        const int before = g_quits;
        m_window->onDataReceived(QStringLiteral("{\"type\": \"close\"}"));
        // The closing mark is set before the call returns, whereas the quit and the main area's
        // end come later and are polled.
        QVERIFY(m_window->hostSuite().closing);
        QTRY_COMPARE(g_quits, before + 1);
        QTRY_VERIFY(area.isNull());
    }

    void silentUpdateCheckOncePerRun_data()
    {
        QTest::addColumn<bool>("updateWindowOpen");
        QTest::addColumn<int>("checks");
        QTest::newRow("nothing open") << false << 1;
        QTest::newRow("an update window open at the time") << true << 0;
    }

    // The first call uses up the only chance, even when an open update window keeps it from
    // checking. In the second row the flag is cleared before the second call, and still no check
    // starts: 0, not 1.
    void silentUpdateCheckOncePerRun()
    {
        QFETCH(bool, updateWindowOpen);
        QFETCH(int, checks);
        QSignalSpy started(Upgrade::instance(), &Upgrade::sCheckUpdate);
        setUpdateDialogOpen(updateWindowOpen);
        m_window->onCheckUpdate();
        setUpdateDialogOpen(false);
        m_window->onCheckUpdate();
        QCOMPARE(started.size(), checks);
        if (checks)
            QCOMPARE(started.first().first().toBool(), false);
    }

    void aboutLeadsToTheUpdateCheck_data()
    {
        QTest::addColumn<bool>("pressCheck");
        QTest::addColumn<bool>("updateWindowOpen");
        QTest::addColumn<int>("checkingWindows");
        QTest::newRow("closed") << false << false << 0;
        QTest::newRow("Check for Updates") << true << false << 1;
        QTest::newRow("Check for Updates while an update window is open") << true << true << 0;
    }

    void aboutLeadsToTheUpdateCheck()
    {
        QFETCH(bool, pressCheck);
        QFETCH(bool, updateWindowOpen);
        QFETCH(int, checkingWindows);
        // Left set during the whole case; cleanup clears it.
        setUpdateDialogOpen(updateWindowOpen);
        int checking = 0;
        m_onTick = [&] {
            if (auto *about = visibleTopLevel<AboutDialog>()) {
                // Either button closes the About dialog's part of the case; only "checkUpdateBtn"
                // may lead on to the checking window, which the other branch counts and rejects.
                const char *button = pressCheck ? "checkUpdateBtn" : "closeBtn";
                about->findChild<QPushButton *>(QLatin1String(button))->click();
            } else if (auto *window = visibleTopLevel<UpgradeChecking>()) {
                ++checking;
                window->reject();
            }
        };
        m_window->onOpenAboutDialog();
        QCOMPARE(checking, checkingWindows);
    }

    // The maker's services unreachable: the log-in and the silent update check give up without a window, and the
    // option menu and the language switch go on working.
    void closedServicesFailQuietly()
    {
        const QByteArray backend = qgetenv("TUNEBROOK_BACKEND_ORIGIN");
        const QByteArray web = qgetenv("TUNEBROOK_WEB_ORIGIN");
        // Both addresses point to a local port where no service is expected, so requests fail at
        // once without leaving the machine.
        qputenv("TUNEBROOK_BACKEND_ORIGIN", "http://127.0.0.1:1");
        qputenv("TUNEBROOK_WEB_ORIGIN", "https://127.0.0.1:1");
        QStringList opened;
        m_onTick = [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                // Any visible window besides the main one is noted and closed. Menus are left out
                // because the case opens the option menu itself.
                if (widget->isVisible() && widget != m_window.get() && !qobject_cast<QMenu *>(widget)) {
                    opened << QString::fromLatin1(widget->metaObject()->className());
                    widget->close();
                }
            }
        };
        QSignalSpy checks(Upgrade::instance(), &Upgrade::sCheckUpdate);
        User::instance()->login(QStringLiteral("ann@mail.example"), QStringLiteral("secret-1"));
        m_window->onCheckUpdate();
        QCOMPARE(checks.size(), 1);

        auto *title = m_window->findChild<MainTitleWd *>();
        title->findChild<QAbstractButton *>(QStringLiteral("title_optbtn"))->click();
        QTRY_VERIFY(title->optionMenu()->isVisible());
        // The language is picked by its label and triggered directly, without opening the submenu.
        // Triggering an action does not close the menu, hence the hide() afterwards.
        for (QAction *action : title->optionMenu()->findChild<QMenu *>(QStringLiteral("option_menu_lang"))->actions()) {
            if (action->text() == QLatin1String("Polski"))
                action->trigger();
        }
        title->optionMenu()->hide();
        QCOMPARE(storedLanguage(), QStringLiteral("pl"));
        QCOMPARE(HiveTranslatorManage::instance()->language(), QStringLiteral("pl"));
        // Long enough for every resend of the log-in and the check's own time limit.
        QTest::qWait(3000);
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char(' '))));
        QVERIFY(!User::instance()->isLoggedIn());
        QVERIFY(!Upgrade::instance()->isChecking());
        // The environment belongs to the whole process, so later cases would otherwise keep the
        // closed addresses.
        qputenv("TUNEBROOK_BACKEND_ORIGIN", backend);
        qputenv("TUNEBROOK_WEB_ORIGIN", web);
    }

private:
    // Declared first and so destroyed last: the window never outlives the fixture it runs on.
    ShellFixture m_fixture;
    std::unique_ptr<MainWindow> m_window;
    QTimer m_user;
    std::function<void()> m_onTick;
};

QTEST_MAIN(TestShellMessages)
#include "tst_shellmessages.moc"
