// The user account service against a loopback backend, with the engine wrapper loading the recording fake
// engine: log-in and its retries, token keeping, the user-information refresh with its retries and the fall-back
// to the stored information, log-out, the state across a restart, and a debug output without any secret.

#include "app/askturns.h"
#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "browser/webfunctions.h"
#include "data/config.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "engine/hightspeedmanage.h"
#include "remote/secrettext.h"
#include "services/user.h"

#include "analyticsevents.h"
#include "bridgescriptlog.h"
#include "fakeengine.h"
#include "messagecapture.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "patience.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

const QString kEmail = QStringLiteral("ann@mail.example");
const QString kPassword = QStringLiteral("S3cret!pw-7");
const QString kLoginToken = QStringLiteral("tok-Login-4821");
const QString kFreshToken = QStringLiteral("tok-Fresh-9313");
const QString kStoredToken = QStringLiteral("tok-Stored-5577");
const QByteArray kProxyPassword = "pr0xy-Pa55";
const QByteArray kLoginPath = "/api/user/login";
const QByteArray kInfoPath = "/api/user/getUserInfo";

const char *const kAccountKeys[] = { "user_info",
                                     "account_token",
                                     "account_email",
                                     "member_type",
                                     "member_name",
                                     "member_remember_login_account",
                                     "member_remember_login_pwd",
                                     "register_email",
                                     "register_pwd_notice" };

QByteArray envelope(const QString &error, const QJsonObject &data = {})
{
    const QJsonObject code { { QStringLiteral("error"), error }, { QStringLiteral("msg"), QStringLiteral("m") } };
    return QJsonDocument(QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("data"), data } }).toJson();
}

QJsonObject userData(const QString &name, const QString &lastName, const QString &notice = QStringLiteral("none"))
{
    return { { QStringLiteral("id"), 7 },
             { QStringLiteral("username"), name },
             { QStringLiteral("lastname"), lastName },
             { QStringLiteral("email"), kEmail },
             { QStringLiteral("isAllowChangeEmail"), true },
             { QStringLiteral("pwd_notice"), notice },
             { QStringLiteral("extra"), QStringLiteral("kept") } };
}

TestHttpServer::Response loginAnswer(const QString &token)
{
    return TestHttpServer::Response::json(envelope(QStringLiteral("00000"), { { QStringLiteral("token"), token } }));
}

TestHttpServer::Response infoAnswer(const QString &name, const QString &lastName,
                                    const QString &notice = QStringLiteral("none"))
{
    return TestHttpServer::Response::json(envelope(QStringLiteral("00000"), userData(name, lastName, notice)));
}

QJsonObject jsonOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// What a previous run left: the user information with its token, and the remembered log-in.
void storeSignedInUser(const QString &name)
{
    QJsonObject info = userData(name, QString());
    info.insert(QStringLiteral("token"), kStoredToken);
    Config *config = Config::instance();
    config->setUserInfo(QString::fromUtf8(QJsonDocument(info).toJson()));
    config->setAccountToken(kStoredToken);
    config->setRememberLoginAccount(kEmail);
    config->setRememberLoginPwd(kPassword);
}

// The user information handed to the sites page (the account page gets the same).
// Every script asked of the bridge in this run.
BridgeScriptLog &bridgeScripts()
{
    CefBridge::createInstance();
    static BridgeScriptLog log(CefBridge::instance());
    return log;
}

QStringList userInfoScripts()
{
    QStringList scripts;
    for (const auto &script : bridgeScripts().scripts()) {
        if (script.first == WebFunctions::sitesPageId && script.second.startsWith(QLatin1String("window.getUserInfo(")))
            scripts << script.second;
    }
    return scripts;
}

// Times of the requests of a path, from the server's thread.
class RequestClock final
{
public:
    RequestClock() { m_clock.start(); }
    void stamp()
    {
        QMutexLocker lock(&m_mutex);
        m_times << m_clock.elapsed();
    }
    QList<qint64> times() const
    {
        QMutexLocker lock(&m_mutex);
        return m_times;
    }

private:
    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    QList<qint64> m_times;
};

} // namespace

class TestUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_capture = std::make_unique<MessageCapture>();
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(m_backend.isListening());
        qputenv("TUNEBROOK_BACKEND_ORIGIN", m_backend.baseUrl().toLatin1());
        for (const char *variable : { "https_proxy", "all_proxy", "no_proxy", "HTTPS_PROXY", "NO_PROXY" })
            qunsetenv(variable);
        qputenv("http_proxy",
                "http://proxyuser:" + kProxyPassword + "@127.0.0.1:" + QByteArray::number(m_backend.port()));
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        Grabhiveutil::setLibraryPath(QStringLiteral(FAKE_ENGINE));
        QVERIFY2(Grabhiveutil::instance()->isLoaded(), qPrintable(Grabhiveutil::instance()->loadError()));
        bridgeScripts();
        WebFunctions::setSitesPageReady(true);
        sendAnalyticsTo(m_backend);
    }

    void init()
    {
        Config *config = Config::instance();
        for (const char *key : kAccountKeys)
            config->setConfigKeyValue(QLatin1String(key), QString());
        config->setRememberLogin(true);
        qputenv("TUNEBROOK_BACKEND_ORIGIN", m_backend.baseUrl().toLatin1());
        m_backend.route(kLoginPath, loginAnswer(kLoginToken));
        m_backend.route(kInfoPath, infoAnswer(QStringLiteral("Ann"), QStringLiteral("Lee")));
        m_backend.clearLog();
        FakeEngine::reset();
        // A backend in trouble in one test holds no ask of the next.
        AskTurns::instance()->setClock(nullptr);
        AskTurns::instance()->served(m_backend.url());
    }

    void loginKeepsTheTokenAndTheUserInformation()
    {
        HightSpeedManage *highSpeed = HightSpeedManage::instance();
        if (highSpeed->isOn())
            highSpeed->toggle();
        User user;
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        QSignalSpy updates(&user, &User::sUserInfoUpdate);
        QSignalSpy infos(&user, &User::sUserInfo);
        user.login(kEmail, kPassword);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 10000);
        QVERIFY(success.first().first().toBool());

        const TestHttpServer::Request login = m_backend.requests(kLoginPath).value(0);
        QCOMPARE(login.method, QByteArray("POST"));
        QCOMPARE(login.header("Content-Type"), QByteArray("application/json"));
        const QJsonObject loginBody = jsonOf(login.body);
        QCOMPARE(login.body, QJsonDocument(loginBody).toJson(QJsonDocument::Indented));
        QCOMPARE(loginBody.value(QLatin1String("email")).toString(), kEmail);
        QCOMPARE(loginBody.value(QLatin1String("password")).toString(), kPassword);
        QCOMPARE(loginBody.value(QLatin1String("site")), urlConfig().value(QLatin1String("argSite")));
        QCOMPARE(loginBody.value(QLatin1String("product")), urlConfig().value(QLatin1String("argProduct")));
        QCOMPARE(loginBody.value(QLatin1String("platform")), urlConfig().value(QLatin1String("argPlatformWin")));
        QCOMPARE(loginBody.value(QLatin1String("encryption_key")).toString(), User::encryptionKey());
        QCOMPARE(User::encryptionKey().size(), 32);

        const TestHttpServer::Request info = m_backend.requests(kInfoPath).value(0);
        QCOMPARE(info.body, QByteArray("{\n    \"token\": \"") + kLoginToken.toLatin1() + "\"\n}\n");
        QVERIFY(info.header("User-Agent").contains("Chrome/36.0.1985.143"));

        Config *config = Config::instance();
        QCOMPARE(config->accountToken(), kLoginToken);
        const QJsonObject stored = jsonOf(config->userInfo().toUtf8());
        QCOMPARE(stored.value(QLatin1String("token")).toString(), kLoginToken);
        QCOMPARE(stored.value(QLatin1String("extra")).toString(), QStringLiteral("kept"));
        QCOMPARE(config->memberType(), 1);
        QCOMPARE(config->memberName(), QStringLiteral("Ann"));
        QCOMPARE(config->rememberLoginAccount(), kEmail);
        QCOMPARE(config->rememberLoginPwd(), kPassword);
        QCOMPARE(config->accountEmail(), kEmail);
        QVERIFY(Database::instance()->loginEmails().contains(kEmail));

        QVERIFY(user.isLoggedIn());
        QCOMPARE(user.fullName(), QStringLiteral("Ann Lee"));
        QCOMPARE(user.email(), kEmail);
        QCOMPARE(updates.value(0).value(0).toInt(), 1);
        // The account update turns the high-speed switch on.
        QVERIFY(highSpeed->isOn());
        QCOMPARE(infos.last().first().toString(), config->userInfo());
        QTRY_VERIFY_WITH_TIMEOUT(postedEventNames(m_backend).contains(QStringLiteral("user_login_00000")), 5000);

        // The proxy of the environment reaches the engine as host:port and user:password.
        const QList<FakeCall> proxies = FakeEngine::calls("setProxyServer");
        QVERIFY(!proxies.isEmpty());
        const QVariantList expected { QByteArray("127.0.0.1:") + QByteArray::number(m_backend.port()),
                                      QByteArray("proxyuser:") + kProxyPassword };
        QCOMPARE(proxies.last().args, expected);
    }

    void passwordIsRememberedOnlyWhenAsked()
    {
        Config::instance()->setRememberLogin(false);
        User user;
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        user.login(kEmail, kPassword);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 10000);
        QCOMPARE(Config::instance()->rememberLoginAccount(), kEmail);
        QCOMPARE(Config::instance()->rememberLoginPwd(), QString());
    }

    void failedLoginIsTriedSevenTimes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("event");
        QTest::newRow("error code") << 200 << envelope(QStringLiteral("10001")) << "user_login_10001";
        QTest::newRow("empty token") << 200 << envelope(QStringLiteral("00000")) << "user_login_00000";
        QTest::newRow("not json") << 200 << QByteArray("<html></html>") << "";
    }

    void failedLoginIsTriedSevenTimes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, event);
        m_backend.route(kLoginPath, TestHttpServer::Response::json(body, status));
        User user;
        const int eventsBefore = postedEventNames(m_backend).count(event);
        user.login(kEmail, kPassword);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.hitCount(kLoginPath), 7, 10000);
        TRY_COMPARE_AND_HOLD(m_backend.hitCount(kLoginPath), 7, 800);
        if (!event.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(postedEventNames(m_backend).count(event) - eventsBefore, 7, 5000);
        QCOMPARE(m_backend.hitCount(kInfoPath), 0);
        QCOMPARE(Config::instance()->accountToken(), QString());
        QVERIFY(!user.isLoggedIn());
    }

    // A busy backend is asked again at its turns, a second and then ever longer after each answer, never in a burst;
    // the log-in's seven tries still end it. The turns' clock is a fake one.
    void busyLoginServerIsAskedAtItsTurns()
    {
        m_backend.route(kLoginPath,
                        TestHttpServer::Response::json(envelope(QStringLiteral("00000"), { { "token", "t" } }), 500));
        std::atomic<qint64> now { 1000000 };
        AskTurns::instance()->setClock([&now] { return qint64(now); });
        User user;
        user.login(kEmail, kPassword);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.hitCount(kLoginPath), 1, 10000);
        const QList<qint64> turns { 1000, 2000, 4000, 8000, 16000, 32000 };
        for (int i = 0; i < turns.size(); ++i) {
            TRY_COMPARE_AND_HOLD(m_backend.hitCount(kLoginPath), i + 1, 1200);
            now += turns.at(i) - 1;
            TRY_COMPARE_AND_HOLD(m_backend.hitCount(kLoginPath), i + 1, 1200);
            now += 1;
            QTRY_COMPARE_WITH_TIMEOUT(m_backend.hitCount(kLoginPath), i + 2, 3000);
        }
        now += 60000;
        TRY_COMPARE_AND_HOLD(m_backend.hitCount(kLoginPath), 7, 1500);
        QVERIFY(!user.isLoggedIn());
    }

    // A success ends the series: the next failing log-in gets all six retries again.
    void loginRetriesStartAfreshAfterASuccess()
    {
        QAtomicInt answered;
        m_backend.route(kLoginPath, [&answered](const TestHttpServer::Request &) {
            return answered.fetchAndAddOrdered(1) == 0
                ? TestHttpServer::Response::json(envelope(QStringLiteral("10001")))
                : loginAnswer(kLoginToken);
        });
        User user;
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        user.login(kEmail, kPassword);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 10000);
        QCOMPARE(m_backend.hitCount(kLoginPath), 2);

        m_backend.clearLog();
        m_backend.route(kLoginPath, TestHttpServer::Response::json(envelope(QStringLiteral("10001"))));
        user.login(kEmail, kPassword);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.hitCount(kLoginPath), 7, 10000);
        TRY_COMPARE_AND_HOLD(m_backend.hitCount(kLoginPath), 7, 800);
    }

    void answersOfOtherRequestsAreIgnored()
    {
        User user;
        const QString reply = QString::fromUtf8(loginAnswer(kLoginToken).body);
        emit Grabhiveutil::instance()->sPerformRemoteUrl(0, 200, reply);
        emit Grabhiveutil::instance()->sPerformRemoteUrl(424242, 200, reply);
        TRY_COMPARE_AND_HOLD(m_backend.hitCount(kInfoPath), 0, 300);
        QCOMPARE(Config::instance()->accountToken(), QString());
    }

    void userInformationWaitsForTheSitesPage()
    {
        User user;
        WebFunctions::followUser(&user);
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        const int before = userInfoScripts().size();
        user.useToken(kLoginToken);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 10000);
        TRY_COMPARE_AND_HOLD(userInfoScripts().size(), before, 1500);
        user.resendUserInfo();
        QCOMPARE(userInfoScripts().size(), before + 1);
        QVERIFY(userInfoScripts().last().contains(QLatin1String("\"Ann\"")));
        TRY_COMPARE_AND_HOLD(userInfoScripts().size(), before + 1, 1500);
    }

    void loginStateSurvivesARestartUntilLogOut()
    {
        {
            User user;
            QSignalSpy success(&user, &User::sTokenLoginSuccess);
            user.login(kEmail, kPassword);
            QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 10000);
        }

        User restarted;
        QSignalSpy updates(&restarted, &User::sUserInfoUpdate);
        QSignalSpy success(&restarted, &User::sTokenLoginSuccess);
        QSignalSpy infos(&restarted, &User::sUserInfo);
        QVERIFY(!restarted.isLoggedIn());
        QTRY_VERIFY_WITH_TIMEOUT(restarted.isLoggedIn(), kPatienceMs);
        QCOMPARE(updates.value(0).value(0).toInt(), 1);
        QCOMPARE(success.value(0).value(0).toBool(), true);
        QCOMPARE(restarted.fullName(), QStringLiteral("Ann Lee"));

        updates.clear();
        restarted.logout();
        QVERIFY(!restarted.isLoggedIn());
        QCOMPARE(updates.value(0).value(0).toInt(), 0);
        QCOMPARE(infos.last().first().toString(), QStringLiteral("{}"));
        QCOMPARE(restarted.fullName(), QString());
        Config *config = Config::instance();
        QCOMPARE(config->memberType(), 0);
        QCOMPARE(config->accountToken(), QString());
        QCOMPARE(config->accountEmail(), QString());
        QCOMPARE(config->userInfo(), QString());

        // After a log-out nothing refreshes until a new token is adopted.
        m_backend.clearLog();
        restarted.tryLogin();
        TRY_COMPARE_AND_HOLD(m_backend.hitCount(kLoginPath) + m_backend.hitCount(kInfoPath), 0, 2500);
        QCOMPARE(updates.count(), 1);

        User again;
        QSignalSpy againSuccess(&again, &User::sTokenLoginSuccess);
        TRY_VERIFY_AND_HOLD(!again.isLoggedIn(), 1500);
        QCOMPARE(againSuccess.count(), 0);
    }

    void storedInformationWithoutTokenLeavesTheStateLoggedOut()
    {
        Config::instance()->setUserInfo(QString::fromUtf8(QJsonDocument(userData("Solo", QString())).toJson()));
        User user;
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, kPatienceMs);
        QVERIFY(success.first().first().toBool());
        QVERIFY(!user.isLoggedIn());
        QCOMPARE(user.fullName(), QStringLiteral("Solo"));
    }

    void refreshWithoutAUsableLogInSendsNoRequest_data()
    {
        QTest::addColumn<bool>("rememberPassword");
        QTest::addColumn<bool>("backendReachable");
        QTest::newRow("no remembered password") << false << true;
        QTest::newRow("backend unreachable") << true << false;
    }

    void refreshWithoutAUsableLogInSendsNoRequest()
    {
        QFETCH(bool, rememberPassword);
        QFETCH(bool, backendReachable);
        storeSignedInUser(QStringLiteral("Stored"));
        if (!rememberPassword)
            Config::instance()->setRememberLoginPwd(QString());
        if (!backendReachable)
            qputenv("TUNEBROOK_BACKEND_ORIGIN", "http://127.0.0.1:1");
        User user;
        WebFunctions::followUser(&user);
        QTRY_VERIFY_WITH_TIMEOUT(user.isLoggedIn(), kPatienceMs);
        user.resendUserInfo();
        const int before = userInfoScripts().size();
        QSignalSpy updates(&user, &User::sUserInfoUpdate);
        user.tryLogin();
        QCOMPARE(userInfoScripts().size(), before + 1);
        QCOMPARE(userInfoScripts().last(), QStringLiteral("window.getUserInfo({})"));
        QTRY_COMPARE_WITH_TIMEOUT(updates.count(), 1, kPatienceMs);
        QCOMPARE(updates.first().first().toInt(), 1);
        QVERIFY(user.isLoggedIn());
        QCOMPARE(m_backend.hitCount(kInfoPath), 0);
        QCOMPARE(m_backend.hitCount(kLoginPath), 0);
    }

    void storedPasswordNoticeIsAllARefreshDoes_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::newRow("reset") << "reset";
        QTest::newRow("password") << "password";
    }

    void storedPasswordNoticeIsAllARefreshDoes()
    {
        QFETCH(QString, notice);
        storeSignedInUser(QStringLiteral("Stored"));
        Config::instance()->setRegisterEmail(kEmail);
        Config::instance()->setRegisterPwdNotice(notice);
        User user;
        QSignalSpy change(&user, &User::sUserChangePwd);
        QSignalSpy reset(&user, &User::sUserResetPwd);
        QSignalSpy updates(&user, &User::sUserInfoUpdate);
        QTRY_VERIFY_WITH_TIMEOUT(user.isLoggedIn(), kPatienceMs);
        updates.clear();
        QElapsedTimer clock;
        clock.start();
        user.tryLogin();
        QSignalSpy &expected = notice == QLatin1String("reset") ? change : reset;
        QTRY_COMPARE_WITH_TIMEOUT(expected.count(), 1, kPatienceMs);
        QVERIFY(clock.elapsed() >= 450);
        TRY_COMPARE_AND_HOLD(change.count() + reset.count(), 1, 2500);
        QCOMPARE(updates.count(), 0);
        QCOMPARE(m_backend.hitCount(kLoginPath) + m_backend.hitCount(kInfoPath), 0);
    }

    void passwordNoticeOfTheUserInformationIsKept()
    {
        m_backend.route(kInfoPath, infoAnswer(QStringLiteral("Ann"), QString(), QStringLiteral("password")));
        User user;
        QStringList order;
        connect(&user, &User::sUserInfoUpdate, this, [&order](int state) { order << QString::number(state); });
        connect(&user, &User::sUserResetPwd, this, [&order] { order << QStringLiteral("reset"); });
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        user.useToken(kLoginToken);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 10000);
        QCOMPARE(order, QStringList({ "1", "reset" }));
        QCOMPARE(Config::instance()->registerEmail(), kEmail);
        QCOMPARE(Config::instance()->registerPwdNotice(), QStringLiteral("password"));
        QCOMPARE(user.fullName(), QStringLiteral("Ann"));

        QSignalSpy reset(&user, &User::sUserResetPwd);
        user.tryLogin();
        QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, kPatienceMs);
    }

    void rejectedTokenChangesNothingStored()
    {
        storeSignedInUser(QStringLiteral("Stored"));
        const QString storedInfo = Config::instance()->userInfo();
        m_backend.route(kInfoPath, TestHttpServer::Response::json(envelope(QStringLiteral("20001"))));
        User user;
        QTRY_VERIFY_WITH_TIMEOUT(user.isLoggedIn(), kPatienceMs);
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        emit user.sUseUserToken(kStoredToken);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 5000);
        QVERIFY(!success.first().first().toBool());
        TRY_COMPARE_AND_HOLD(m_backend.hitCount(kInfoPath), 1, 3000);
        QCOMPARE(Config::instance()->userInfo(), storedInfo);
        QCOMPARE(Config::instance()->accountToken(), kStoredToken);
        QVERIFY(user.isLoggedIn());
    }

    // The guard abandons a stalled request after 10 s (a coarse timer, so within 5 %); that one failure brings one
    // retry, not two.
    void timedOutRequestCountsOnce()
    {
        RequestClock clock;
        QAtomicInt asked;
        m_backend.route(kInfoPath, [&](const TestHttpServer::Request &) {
            clock.stamp();
            TestHttpServer::Response response = infoAnswer(QStringLiteral("Ann"), QStringLiteral("Lee"));
            response.stall = asked.fetchAndAddOrdered(1) == 0;
            return response;
        });
        User user;
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        user.useToken(kLoginToken);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 20000);
        QVERIFY(success.first().first().toBool());
        QTest::qWait(3000);
        const QList<qint64> times = clock.times();
        QCOMPARE(times.size(), 2);
        QVERIFY2(times.at(1) - times.at(0) >= 11800, qPrintable(QString::number(times.at(1) - times.at(0))));
        QVERIFY(user.isLoggedIn());
    }

    // Failures at once: retries after 2.5, 4.5, ... 12.5 s, or later at the busy backend's turn (1, 2, 4 ... 32 s
    // after each answer); the seventh failure falls back to what is stored.
    void failingRefreshFallsBackToTheStoredInformation()
    {
        storeSignedInUser(QStringLiteral("Stored"));
        const QString storedInfo = Config::instance()->userInfo();
        m_backend.route(kLoginPath, loginAnswer(kFreshToken));
        RequestClock clock;
        m_backend.route(kInfoPath, [&clock](const TestHttpServer::Request &) {
            clock.stamp();
            return TestHttpServer::Response::json(envelope(QStringLiteral("00000")), 503);
        });
        User user;
        QTRY_VERIFY_WITH_TIMEOUT(user.isLoggedIn(), kPatienceMs);
        QSignalSpy success(&user, &User::sTokenLoginSuccess);
        user.tryLogin();

        QTRY_VERIFY_WITH_TIMEOUT(m_backend.hitCount(kInfoPath) > 0, kPatienceMs);
        const QJsonObject relogin = jsonOf(m_backend.requests(kLoginPath).value(0).body);
        QCOMPARE(relogin.value(QLatin1String("email")).toString(), kEmail);
        QCOMPARE(relogin.value(QLatin1String("password")).toString(), kPassword);
        QCOMPARE(jsonOf(m_backend.requests(kInfoPath).value(0).body).value(QLatin1String("token")).toString(),
                 kFreshToken);

        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 100000);
        QVERIFY(success.first().first().toBool());
        const QList<qint64> times = clock.times();
        QCOMPARE(times.size(), 7);
        const qint64 delays[] = { 2500, 4500, 6500, 8500, 16000, 32000 };
        for (int i = 0; i < 6; ++i) {
            const qint64 gap = times.at(i + 1) - times.at(i);
            QVERIFY2(gap >= delays[i] - 100 && gap < delays[i] + 1500,
                     qPrintable(QStringLiteral("retry %1 after %2 ms").arg(i + 1).arg(gap)));
        }
        QVERIFY(user.isLoggedIn());
        QCOMPARE(user.fullName(), QStringLiteral("Stored"));
        QCOMPARE(Config::instance()->userInfo(), storedInfo);
        QCOMPARE(Config::instance()->accountToken(), kStoredToken);
        TRY_COMPARE_AND_HOLD(clock.times().size(), 7, 3000);
    }

    void secretTextsOfTheLog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("token") << R"j({"data":{"token":"abc","id":1}})j"
                               << R"j({"data":{"id":1,"token":"(hidden)"}})j";
        QTest::newRow("password") << R"j({"email":"a","password":"p","encryption_key":"k"})j"
                                  << R"j({"email":"a","encryption_key":"(hidden)","password":"(hidden)"})j";
        QTest::newRow("in array") << R"j([{"access_token":"x"}])j"
                                  << R"j([{"access_token":"(hidden)"}])j";
        QTest::newRow("notice kept") << R"j({"pwd_notice":"reset"})j"
                                     << R"j({"pwd_notice":"reset"})j";
        QTest::newRow("not json") << "token=abc"
                                  << "(9 characters, not JSON)";
    }

    void secretTextsOfTheLog()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withoutSecrets(text), shown);
    }

    // Everything above went through the debug output: no token, password or proxy password may be in it.
    void cleanupTestCase()
    {
        const QStringList secrets { kPassword,
                                    kLoginToken,
                                    kFreshToken,
                                    kStoredToken,
                                    QString::fromLatin1(kProxyPassword),
                                    User::encryptionKey() };
        QVERIFY(m_capture->messages().size() > 50);
        for (const QString &secret : secrets)
            QVERIFY2(m_capture->messageContaining(secret).isEmpty(), qPrintable(m_capture->messageContaining(secret)));
        qunsetenv("http_proxy");
        qunsetenv("TUNEBROOK_BACKEND_ORIGIN");
    }

private:
    std::unique_ptr<MessageCapture> m_capture;
    std::unique_ptr<TestHome> m_home;
    TestHttpServer m_backend;
};

QTEST_GUILESS_MAIN(TestUser)
#include "tst_user.moc"
