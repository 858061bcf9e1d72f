// The account windows in the real main window on an X server: the account card under the title bar's user
// button, its two actions, closing by a click outside, and the default-password reminder of the account service.

#include "shellfixture.h"

#include "account/accountdialog.h"
#include "account/accountrequest.h"
#include "account/activateaccountwindow.h"
#include "account/changedefaultpasswordwindow.h"
#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/ucnormallicense.h"
#include "data/config.h"
#include "engine/grabhiveutil.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "settings/settingaccountpage.h"
#include "shell/mainwindow.h"
#include "widgets/stdlabel.h"
#include "patience.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Tests the account windows through a real main window, built anew for each test while one fixture
// serves them all. Several of these windows hold up the click that opens them until they close, so
// the test body cannot act on them directly. Such tests start a QTimer first; its ticks arrive
// while the window is open, find it with visibleTopLevel(), record it and close it or move on.
class TestAccountCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        Grabhiveutil::setHttpTimeout(1500);
        AccountRequest::setTransferTimeout(1500);
        AccountDialog::setToastTime(150, 100);
    }

    void init()
    {
        m_window = ShellFixture::shownMainWindow();
        QVERIFY(m_window);
    }

    // Also runs after a failed test, so the next one begins logged out. The window goes first,
    // which leaves no main window to react to the logout.
    void cleanup()
    {
        m_window.reset();
        User::instance()->logout();
    }

    void cardShowsTheAccountAsText()
    {
        logIn(QStringLiteral("ann<i>x</i>@mail.example"));
        QPointer<UcNormalLicense> card = openCard();
        QCOMPARE(card->findChild<QLabel *>(QStringLiteral("ucNormalNameLabel"))->text(), QStringLiteral("Ann Lee"));
        auto *email = card->findChild<QLabel *>(QStringLiteral("ucNormalEmailLabel"));
        QCOMPARE(email->text(), QStringLiteral("ann<i>x</i>@mail.example"));
        // text() returns the raw string whatever the format, so the comparison above would also
        // pass for a label that renders the tags. The format check is what proves they show as
        // text.
        QCOMPARE(email->textFormat(), Qt::PlainText);
        card->close();
    }

    void logOutFromTheCard()
    {
        logIn(QStringLiteral("ann@mail.example"));
        QPointer<UcNormalLicense> card = openCard();
        card->findChild<QPushButton *>(QStringLiteral("logoutBtn"))->click();
        QVERIFY(!User::instance()->isLoggedIn());
        // The logout has to be done when click() returns, but the card may go away later in the
        // event loop. The QPointer turns null once the card is deleted.
        QTRY_VERIFY(card.isNull());
    }

    void changePasswordOpensAfterTheCardClosed()
    {
        logIn(QStringLiteral("ann@mail.example"));
        QPointer<UcNormalLicense> card = openCard();
        // Starts false, so the test also fails if the password window never appears.
        bool cardGoneFirst = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto *window = visibleTopLevel<ChangePasswordWindow>()) {
                // Sampled at the moment the password window is first seen. The null test comes
                // first because the card may already be deleted.
                cardGoneFirst = card.isNull() || !card->isVisible();
                window->reject();
            }
        });
        watch.start(20);
        card->findChild<QPushButton *>(QStringLiteral("changePwdBtn"))->click();
        QVERIFY(cardGoneFirst);
    }

    void clickOutsideClosesTheCard()
    {
        logIn(QStringLiteral("ann@mail.example"));
        QPointer<UcNormalLicense> card = openCard();
        // Sent to the window handle, the click passes through Qt's own window-level dispatch
        // instead of going straight to one widget. The point is in main window coordinates and has
        // to lie outside the card.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
        QTRY_VERIFY(card.isNull());
    }

    void cardsDoNotPileUp()
    {
        logIn(QStringLiteral("ann@mail.example"));
        for (int i = 0; i < 20; ++i)
            openCard()->close();
        // findChildren() also returns hidden cards, so one that was closed but not deleted would
        // still count here.
        QTRY_COMPARE(m_window->findChildren<UcNormalLicense *>().size(), 0);
    }

    // The title bar's log-in button runs the log-in, whose links hand over to the other windows and back.
    void linksHandOverBetweenWindows()
    {
        // Collects the windows in the order the timer meets them. The first log-in leads to the
        // forgotten-password window, whose button leads back; the log-in is then the third entry
        // and is rejected, which ends the chain and lets the title bar click return.
        QStringList seen;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            if (auto *login = visibleTopLevel<LoginWindow>()) {
                seen << QStringLiteral("login:") + login->findChild<QComboBox *>()->currentText();
                // The entry was just appended, so size 1 means the first log-in. The label's
                // signal is emitted directly to stand for a mouse click.
                if (seen.size() == 1)
                    emit login->findChild<StdLabel *>(QStringLiteral("loginForgetBtn"))->sClicked();
                else
                    login->reject();
            } else if (auto *forget = visibleTopLevel<ForgetpwdWindow>()) {
                seen << QStringLiteral("forget");
                forget->findChild<QPushButton *>(QStringLiteral("signupToLoginBtn"))->click();
            }
        });
        user.start(20);
        m_window->findChild<QPushButton *>(QStringLiteral("title_login2btn"))->click();
        QCOMPARE(seen, QStringList({ "login:", "forget", "login:" }));
    }

    // From the log-in to the sign-up: a sign-up that succeeds opens nothing after it; its link back opens the
    // log-in with an empty e-mail.
    void signUpHandsBackOnlyThroughItsLink_data()
    {
        QTest::addColumn<bool>("succeed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("signed up") << true << QStringList { "login:", "signup" };
        QTest::newRow("link back") << false << QStringList { "login:", "signup", "login:" };
    }

    // Both rows start with the log-in and its sign-up button. With succeed set, the window is
    // accepted and the list must stop at two entries; a log-in opened afterwards would add a third
    // and fail the comparison. Without it, the link brings the log-in back, and that one is
    // rejected.
    void signUpHandsBackOnlyThroughItsLink()
    {
        QFETCH(bool, succeed);
        QFETCH(QStringList, expected);
        QStringList seen;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            if (auto *login = visibleTopLevel<LoginWindow>()) {
                // The e-mail text is part of the entry, so "login:" matches only an empty field.
                seen << QStringLiteral("login:") + login->findChild<QComboBox *>()->currentText();
                if (seen.size() == 1)
                    login->findChild<QPushButton *>(QStringLiteral("loginSignupBtn"))->click();
                else
                    login->reject();
            } else if (auto *signup = visibleTopLevel<SignupWindow>()) {
                seen << QStringLiteral("signup");
                if (succeed) {
                    // What a successful request leaves behind before the window closes itself.
                    signup->registeredEmail = QStringLiteral("new@mail.example");
                    signup->accept();
                } else {
                    signup->findChild<QPushButton *>(QStringLiteral("signupToLoginBtn"))->click();
                }
            }
        });
        user.start(20);
        m_window->findChild<QPushButton *>(QStringLiteral("title_login2btn"))->click();
        QCOMPARE(seen, expected);
    }

    // The settings dialog's Account page opens the change windows the main window handed it.
    void accountPageOpensTheChangeWindows()
    {
        logIn(QStringLiteral("ann@mail.example"));
        // A stack object with the main window as parent: it is destroyed at the end of the test,
        // before cleanup() deletes the window, and so is not deleted twice.
        SettingAccountPage page(m_window.get());
        QStringList opened;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            if (auto *email = visibleTopLevel<ChangeEmailWindow>()) {
                opened << QStringLiteral("email");
                email->reject();
            } else if (auto *password = visibleTopLevel<ChangePasswordWindow>()) {
                opened << QStringLiteral("password");
                password->reject();
            }
        });
        user.start(20);
        page.findChild<QPushButton *>(QStringLiteral("changeEmailBtn"))->click();
        // The first click returns once the timer has rejected the e-mail window, which fixes the
        // order of the two entries.
        page.findChild<QPushButton *>(QStringLiteral("changePwdBtn"))->click();
        QCOMPARE(opened, QStringList({ "email", "password" }));
    }

    // The account service's password reminders: "reset" asks to replace the default password, "password" to set
    // one on an account that has none. A reminder repeated while its window is open opens no second one.
    void passwordRemindersOpenTheirWindow_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("window");
        QTest::newRow("default password") << "reset" << "ChangeDefaultPasswordWindow";
        QTest::newRow("no password yet") << "password" << "ActivateAccountWindow";
    }

    void passwordRemindersOpenTheirWindow()
    {
        QFETCH(QString, notice);
        QFETCH(QString, window);
        // The window runs modally; a timer plays the user who closes it.
        QStringList opened;
        QString noticeWhileOpen;
        QPointer<QWidget> current;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            // Both rows use this one lookup, so it has to find an ActivateAccountWindow too; the
            // class name recorded below tells the two apart.
            auto *reminder = visibleTopLevel<ChangeDefaultPasswordWindow>();
            if (!reminder)
                return;
            // The first tick that sees a window records it and repeats the reminder twice, then
            // leaves it open. A later tick finds the same pointer and presses close. A second
            // window would be a different pointer and add another entry to opened.
            if (reminder != current) {
                current = reminder;
                opened << QString::fromLatin1(reminder->metaObject()->className());
                // Read while the window is up, because the stored notice is expected to be empty
                // again once it has closed.
                noticeWhileOpen = Config::instance()->registerPwdNotice();
                for (int i = 0; i < 2; ++i) {
                    // The names cross over: the "reset" notice goes with sUserChangePwd,
                    // "password" with sUserResetPwd.
                    if (notice == QLatin1String("reset"))
                        emit User::instance()->sUserChangePwd();
                    else
                        emit User::instance()->sUserResetPwd();
                }
                return;
            }
            reminder->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
        });
        // Started before the log-in, since the reminder can open while logIn() is still running.
        user.start(20);
        logIn(QStringLiteral("ann@mail.example"), notice);
        // An empty list alone could mean that the window has yet to open, so both conditions are
        // needed.
        QTRY_VERIFY(!opened.isEmpty() && !visibleTopLevel<ChangeDefaultPasswordWindow>());
        TRY_COMPARE_AND_HOLD(opened, QStringList { window }, 200);
        QCOMPARE(noticeWhileOpen, notice);
        QCOMPARE(Config::instance()->registerPwdNotice(), QString());
    }

private:
    // QVERIFY returns from this helper alone: a failed log-in is recorded, but the calling test
    // goes on.
    void logIn(const QString &email, const QString &notice = QStringLiteral("none"))
    {
        QVERIFY(m_fixture.logIn(email, notice));
    }

    // Expects the card to be visible as soon as click() returns. Callers that keep the pointer
    // hold it in a QPointer, as the card is deleted after closing.
    UcNormalLicense *openCard()
    {
        auto *button = m_window->findChild<QPushButton *>(QStringLiteral("title_userbtn"));
        // QVERIFY expands to a plain return, which does not compile in a function that returns a
        // pointer, hence the lambda.
        [&] { QVERIFY(button && button->isVisible()); }();
        button->click();
        UcNormalLicense *card = visibleTopLevel<UcNormalLicense>();
        [&] { QVERIFY(card); }();
        return card;
    }

    // Declared before the window, so it is destroyed after it.
    ShellFixture m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

// Q_OBJECT is used in a source file here, so the generated moc code has to be included below the
// class.
QTEST_MAIN(TestAccountCard)
#include "tst_accountcard.moc"
