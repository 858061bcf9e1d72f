// The account windows in the real main window on an X server: the account card under the title bar's user
// button, its two actions, closing by a click outside, and the default-password reminder of the account service.

#include "shellfixture.h"

#include "account/accountdialog.h"
#include "account/accountrequest.h"
#include "account/changedefaultpasswordwindow.h"
#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/ucnormallicense.h"
#include "data/config.h"
#include "engine/grabhiveutil.h"
#include "remote/appurl.h"
#include "remote/user.h"
#include "settings/settingaccountpage.h"
#include "shell/mainwindow.h"
#include "widgets/stdlabel.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

QByteArray envelope(const QJsonObject &data)
{
    const QJsonObject code { { QStringLiteral("error"), QStringLiteral("00000") }, { QStringLiteral("msg"), QString() } };
    return QJsonDocument(QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("data"), data } }).toJson();
}

QByteArray pathOf(const QString &url)
{
    return QUrl(url).path().toUtf8();
}

template<typename T>
T *visibleWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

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
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1024, 660);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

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
        QCOMPARE(email->textFormat(), Qt::PlainText);
        card->close();
    }

    void logOutFromTheCard()
    {
        logIn(QStringLiteral("ann@mail.example"));
        QPointer<UcNormalLicense> card = openCard();
        card->findChild<QPushButton *>(QStringLiteral("logoutBtn"))->click();
        QVERIFY(!User::instance()->isLoggedIn());
        QTRY_VERIFY(card.isNull());
    }

    void changePasswordOpensAfterTheCardClosed()
    {
        logIn(QStringLiteral("ann@mail.example"));
        QPointer<UcNormalLicense> card = openCard();
        bool cardGoneFirst = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto *window = visibleWindow<ChangePasswordWindow>()) {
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
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
        QTRY_VERIFY(card.isNull());
    }

    void cardsDoNotPileUp()
    {
        logIn(QStringLiteral("ann@mail.example"));
        for (int i = 0; i < 20; ++i)
            openCard()->close();
        QTRY_COMPARE(m_window->findChildren<UcNormalLicense *>().size(), 0);
    }

    // The title bar's log-in button runs the log-in, whose links hand over to the other windows and back.
    void linksHandOverBetweenWindows()
    {
        QStringList seen;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            if (auto *login = visibleWindow<LoginWindow>()) {
                seen << QStringLiteral("login:") + login->findChild<QComboBox *>()->currentText();
                if (seen.size() == 1)
                    emit login->findChild<StdLabel *>(QStringLiteral("loginForgetBtn"))->sClicked();
                else
                    login->reject();
            } else if (auto *forget = visibleWindow<ForgetpwdWindow>()) {
                seen << QStringLiteral("forget");
                forget->findChild<QPushButton *>(QStringLiteral("signupToLoginBtn"))->click();
            }
        });
        user.start(20);
        m_window->findChild<QPushButton *>(QStringLiteral("title_login2btn"))->click();
        QCOMPARE(seen, QStringList({ "login:", "forget", "login:" }));
    }

    // The settings dialog's Account page opens the change windows the main window handed it.
    void accountPageOpensTheChangeWindows()
    {
        logIn(QStringLiteral("ann@mail.example"));
        SettingAccountPage page(m_window.get());
        QStringList opened;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            if (auto *email = visibleWindow<ChangeEmailWindow>()) {
                opened << QStringLiteral("email");
                email->reject();
            } else if (auto *password = visibleWindow<ChangePasswordWindow>()) {
                opened << QStringLiteral("password");
                password->reject();
            }
        });
        user.start(20);
        page.findChild<QPushButton *>(QStringLiteral("changeEmailBtn"))->click();
        page.findChild<QPushButton *>(QStringLiteral("changePwdBtn"))->click();
        QCOMPARE(opened, QStringList({ "email", "password" }));
    }

    void defaultPasswordReminderOpensTheWindow()
    {
        // The window runs modally; a timer plays the user who closes it.
        int opened = 0;
        QString noticeWhileOpen;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            if (auto *window = visibleWindow<ChangeDefaultPasswordWindow>()) {
                ++opened;
                noticeWhileOpen = Config::instance()->registerPwdNotice();
                window->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
            }
        });
        user.start(20);
        logIn(QStringLiteral("ann@mail.example"), QStringLiteral("reset"));
        QTRY_COMPARE(opened, 1);
        QCOMPARE(noticeWhileOpen, QStringLiteral("reset"));
        QCOMPARE(Config::instance()->registerPwdNotice(), QString());
    }

private:
    void logIn(const QString &email, const QString &notice = QStringLiteral("none"))
    {
        const QJsonObject user { { QStringLiteral("id"), 7 },
                                 { QStringLiteral("username"), QStringLiteral("Ann") },
                                 { QStringLiteral("lastname"), QStringLiteral("Lee") },
                                 { QStringLiteral("email"), email },
                                 { QStringLiteral("pwd_notice"), notice } };
        m_fixture.harness().server().route(pathOf(AppUrl::instance()->getUserInfo()),
                                           TestHttpServer::Response::json(envelope(user)));
        QSignalSpy done(User::instance(), &User::sTokenLoginSuccess);
        User::instance()->useToken(QStringLiteral("tok-card"));
        QTRY_COMPARE(done.count(), 1);
        QVERIFY(User::instance()->isLoggedIn());
    }

    UcNormalLicense *openCard()
    {
        auto *button = m_window->findChild<QPushButton *>(QStringLiteral("title_userbtn"));
        [&] { QVERIFY(button && button->isVisible()); }();
        button->click();
        UcNormalLicense *card = visibleWindow<UcNormalLicense>();
        [&] { QVERIFY(card); }();
        return card;
    }

    ShellFixture m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestAccountCard)
#include "tst_accountcard.moc"
