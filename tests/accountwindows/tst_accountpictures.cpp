// Pictures of every account window on an X server, saved as PNG files in the test folder's "pictures" folder
// for a look: each must show its pictures, texts and fields whole.

#include "accountfixture.h"
#include "patience.h"
#include "programstyle.h"

#include "account/changedefaultpasswordwindow.h"
#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/ucnormallicense.h"
#include "data/config.h"
#include "remote/appurl.h"
#include "services/user.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Builds the account windows one after another and writes a PNG grab of each, with the log-in
// saved both empty and with an error. No image is compared with another: a run passes when the
// windows are exposed and their files are written. initTestCase must come first, since it starts
// the fixture, applies the program style, creates the folder that save() writes to, and logs a
// known user in.
class TestAccountPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(ProgramStyle::apply());
        m_folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(m_folder));
        m_fixture.routeKnownUser(QStringLiteral("tok-pictures"));
        QSignalSpy loggedIn(User::instance(), &User::sTokenLoginSuccess);
        // The spy is connected before this call, so even a log-in that ends at once is counted.
        User::instance()->useToken(QStringLiteral("tok-pictures"));
        QTRY_COMPARE(loggedIn.count(), 1);
    }

    void windows()
    {
        LoginWindow login(nullptr);
        login.setEmail(QString());
        save(&login, QStringLiteral("account_login"));
        login.setEmail(QStringLiteral("ann@mail.example"));
        login.findChild<QLineEdit *>(QStringLiteral("loginPwdEdit"))->setText(QStringLiteral("secret"));
        // The text is put straight on the label, so this picture needs no refused request.
        login.findChild<QLabel *>(QStringLiteral("loginPwdLabel"))->setText(QStringLiteral("Incorrect email or password."));
        save(&login, QStringLiteral("account_login_error"));

        SignupWindow signup(nullptr);
        // Submitting the empty form brings up the messages under the fields, so the picture holds
        // them too.
        signup.findChild<QPushButton *>(QStringLiteral("signupBtn"))->click();
        save(&signup, QStringLiteral("account_signup"));
        ForgetpwdWindow forget(nullptr);
        save(&forget, QStringLiteral("account_forget"));
        ChangePasswordWindow password(nullptr);
        save(&password, QStringLiteral("account_change_password"));
        ChangeEmailWindow email(nullptr);
        save(&email, QStringLiteral("account_change_email"));
        ChangeDefaultPasswordWindow defaultPassword(nullptr);
        save(&defaultPassword, QStringLiteral("account_default_password"));
        auto *card = new UcNormalLicense(nullptr);
        save(card, QStringLiteral("account_card"));
        card->close();
    }

private:
    void save(QWidget *window, const QString &name)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Exposed only means that the window system shows the window; another 150 ms of event loop
        // lets late painting settle before the grab.
        QTest::qWait(150);
        QVERIFY(window->grab().save(m_folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    AccountFixture m_fixture;
    QString m_folder;
};

QTEST_MAIN(TestAccountPictures)
#include "tst_accountpictures.moc"
