/*
 * Keeps the account's login state and carries it between the backend, the settings, the engine and
 * the web pages. A login or a re-login yields a token, the token is exchanged for the user
 * information, and that JSON is stored, read into the members and announced by signals. At the
 * next start the stored JSON restores the state before any request is made. Logins and
 * user-information requests have separate retry counters. The user's place and a one-time machine
 * report, both handled from a pool thread, are kept here too.
 */
#include "user.h"

#include "app/askturns.h"
#include "app/ganalytics.h"
#include "app/appinfo.h"
#include "app/jsontext.h"
#include "app/linkextraction.h"
#include "data/config.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "engine/hightspeedmanage.h"
#include "platform/systeminfo.h"
#include "remote/appurl.h"
#include "remote/secrettext.h"
#include "remote/servicereplyguard.h"
#include "remote/serviceorigins.h"
#include "remote/systemproxy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>

namespace {

// Counts the repeats and not the first request, so a series is at most seven requests. The
// user-information request and the login each count their own series against it.
const int kMaxRetries = 6;
const int kInitialRetryDelayMs = 500;
// The report is sent from a pool thread that waits for it; a dead connection must not hold that thread.
constexpr int kReportTimeoutMs = 15000;
constexpr int kReportDeadlineMs = 20000;
const int kRetryDelayStepMs = 2000;
const int kLoginRetryDelayMs = 200;
const int kUserInfoTimeoutMs = 10000;
const int kReloginTimeoutMs = 5000;
const int kWebInfoIntervalMs = 1000;
const int kStoredStateDelayMs = 1000;
const int kNoticeDelayMs = 500;
const int kStateNotifyDelayMs = 2000;

const char kEncryptionKeySetting[] = "client_encryption_key";
const char kDefaultEncryptionKey[] = "Tb4kQ9mW2xLp7Rz3Nv8Hc5Jd1Fs6Gy0E";
const char kUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/36.0.1985.143 Safari/537.36";
// Compared as text: a code sent as the number 0, or as a shorter string of zeros, is not a
// success.
const QLatin1String kSuccessCode("00000");

QByteArray indentedJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Both ways to log in, login() through the engine and loginRequest() through Qt, send this same
// body.
QByteArray loginBody(const QString &email, const QString &password)
{
    const AppUrl *urls = AppUrl::instance();
    return indentedJson({ { QStringLiteral("email"), email },
                          { QStringLiteral("password"), password },
                          { QStringLiteral("site"), urls->argSite() },
                          { QStringLiteral("product"), urls->argProduct() },
                          { QStringLiteral("platform"), urls->argPlatformWin() },
                          { QStringLiteral("encryption_key"), User::encryptionKey() } });
}

QNetworkRequest jsonRequest(const QString &url)
{
    QNetworkRequest request { QUrl(url) };
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

// Reads code.error. A missing level or a value that is no string gives an empty text, which
// differs from kSuccessCode, so a reply of an unexpected shape counts as refused.
QString errorCode(const QJsonObject &reply)
{
    return reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString();
}

QString replyToken(const QJsonObject &reply)
{
    return reply.value(QLatin1String("data")).toObject().value(QLatin1String("token")).toString();
}

// Without a system proxy the engine keeps whatever proxy setting it has; nothing is cleared here.
void handProxyToEngine()
{
    QString proxy;
    QString credentials;
    if (system_proxy_server(proxy, credentials))
        Grabhiveutil::instance()->setProxyServer(proxy, credentials);
}

} // namespace

User *User::instance()
{
    // Built once, on whichever thread asks first, and then moved to the application's thread so
    // that its slots and timers run there. It is never deleted.
    static User *const user = [] {
        auto *created = new User;
        if (QCoreApplication *application = QCoreApplication::instance())
            created->moveToThread(application->thread());
        return created;
    }();
    return user;
}

User::User(QObject *parent)
    : QObject(parent)
    , m_infoManager(new QNetworkAccessManager(this))
    , m_retryDelay(kInitialRetryDelayMs)
{
    // A member is not a child by itself; without a parent the timer would stay behind when
    // instance() moves the object to another thread.
    m_webInfoTimer.setParent(this);
    // Sees the replies to user-information requests only, since loginRequest() uses a manager of
    // its own. Queued, so the slot runs from the event loop and not in the middle of the reply's
    // own signal.
    connect(m_infoManager, &QNetworkAccessManager::finished, this, &User::onNetworkFinished, Qt::QueuedConnection);
    // The object listens to its own signals to change threads: tryLogin() emits this one off the
    // GUI thread, and the automatic connection then runs the slot in the thread the object lives
    // in.
    connect(this, &User::sUseUserToken, this, &User::onUseUserToken);
    connect(Grabhiveutil::instance(), &Grabhiveutil::sPerformRemoteUrl, this, &User::onPerformRemoteUrl);
    connect(this, &User::sUserInfoUpdate, HightSpeedManage::instance(), &HightSpeedManage::onUserInfoUpdate);
    connect(this, &User::sUserInfo, this, &User::onUserInfo);
    connect(this, &User::sLogin, this, &User::onLogin);
    connect(&m_webInfoTimer, &QTimer::timeout, this, &User::onTimerWebloginTimeout);
    loadStoredUserInfo();
}

// A key in the settings takes precedence over the built-in one.
QString User::encryptionKey()
{
    const QString key = Config::instance()->getConfigValue(QLatin1String(kEncryptionKeySetting));
    return key.isEmpty() ? QString::fromLatin1(kDefaultEncryptionKey) : key;
}

void User::loadStoredUserInfo()
{
    m_userInfoJson = Config::instance()->userInfo();
    QJsonObject info;
    if (parseJsonObject(m_userInfoJson, info) != 0)
        return;
    readUserInfo(info);
    // This runs within the constructor, when no outside receiver can be connected yet; signals
    // emitted at once would be lost to them.
    QTimer::singleShot(kStoredStateDelayMs, this, &User::applyUserInfoState);
}

// Overwrites the members and the stored token and email with what the object holds. An absent key
// reads as empty, 0 or false, so the caller must see to it that the token is in the object.
void User::readUserInfo(const QJsonObject &info)
{
    m_accountToken = info.value(QLatin1String("token")).toString();
    m_userId = info.value(QLatin1String("id")).toInt();
    m_userName = info.value(QLatin1String("username")).toString();
    m_lastName = info.value(QLatin1String("lastname")).toString();
    m_accountEmail = info.value(QLatin1String("email")).toString();
    // With username "a" and lastname "b" this is "a b"; with an empty lastname it is "a", without
    // a trailing space.
    m_displayName = m_lastName.isEmpty() ? m_userName : m_userName + QLatin1Char(' ') + m_lastName;
    m_allowChangeEmail = info.value(QLatin1String("isAllowChangeEmail")).toBool();
    m_pwdNotice = info.value(QLatin1String("pwd_notice")).toString();

    Config *config = Config::instance();
    config->setAccountToken(m_accountToken);
    config->setAccountEmail(m_accountEmail);
    if (!m_accountEmail.isEmpty())
        Database::instance()->rememberLoginEmail(m_accountEmail);
}

// The login state is applied first, so a receiver of sTokenLoginSuccess already finds it up to
// date.
void User::applyUserInfoState()
{
    if (!m_accountToken.isEmpty())
        applyLoginState(1, m_userName);
    emit sTokenLoginSuccess(true);
}

// Knows the states 1 and 0; any other value changes nothing. The settings are written before the
// signals go out, so receivers can read them. Logging out also sends an empty object through
// sUserInfo, which replaces the user's data in the pages.
void User::applyLoginState(int state, const QString &name)
{
    Config *config = Config::instance();
    if (state == 1) {
        m_loginState = 1;
        config->setMemberType(1);
        config->setMemberName(name);
        emit sUserInfoUpdate(1);
        qDebug() << "login";
        handProxyToEngine();
    } else if (state == 0) {
        m_loginState = 0;
        config->setMemberType(0);
        m_displayName.clear();
        m_accountEmail.clear();
        emit sUserInfoUpdate(0);
        emit sUserInfo(QStringLiteral("{}"));
        qDebug() << "login out";
    }
}

// Tries to log in again from the settings. An open password notice comes first: "reset" or
// "password" together with a known email only asks the user to act, and no token is requested.
// Otherwise a stored token merely shows that there was a login; the token used from here on is the
// new one from loginRequest(), and if that is empty the pages get an empty object.
void User::tryLogin()
{
    if (m_loggedOut)
        return;
    qDebug() << "[tryLogin]";
    Config *config = Config::instance();
    m_accountEmail = config->registerEmail();
    if (m_accountEmail.isEmpty())
        m_accountEmail = config->accountEmail();
    m_pwdNotice = config->registerPwdNotice();

    if (!m_accountEmail.isEmpty() && m_pwdNotice == QLatin1String("reset")) {
        QTimer::singleShot(kNoticeDelayMs, this, &User::sUserChangePwd);
        return;
    }
    if (!m_accountEmail.isEmpty() && m_pwdNotice == QLatin1String("password")) {
        QTimer::singleShot(kNoticeDelayMs, this, &User::sUserResetPwd);
        return;
    }

    QString token = config->accountToken();
    if (!token.isEmpty())
        token = loginRequest();
    if (!token.isEmpty()) {
        // A log-out may have happened while the re-login waited.
        if (m_loggedOut)
            return;
        qDebug() << "[use Token]" << hiddenSecret(token);
        // Set before the signal: if the user-information request fails for good, retry() reads
        // this flag to decide whether to fall back to the stored information.
        m_tokenLoginPending = true;
        emit sUseUserToken(token);
    } else {
        m_userInfoJson = QStringLiteral("{}");
        onUserInfo(m_userInfoJson);
    }
    // The state is read when the timer fires and not now, so a token login completed within these
    // 2 seconds is already included.
    QTimer::singleShot(kStateNotifyDelayMs, this, [this] {
        if (!m_loggedOut)
            emit sUserInfoUpdate(m_loginState);
    });
}

// Blocks until the server answers or the time is up and returns a new token. It needs the
// remembered account, the remembered password and a stored token; if one is missing, or the
// request fails or brings no token, the result is empty.
QString User::loginRequest()
{
    Config *config = Config::instance();
    const QString account = config->rememberLoginAccount();
    const QString password = config->rememberLoginPwd();
    if (account.isEmpty() || password.isEmpty() || config->accountToken().isEmpty())
        return {};

    const QString url = AppUrl::instance()->login();
    // Off the GUI thread and once: a server whose turn has not come is not asked.
    if (AskTurns::instance()->waitMs(QUrl(url)) > 0)
        return {};
    // Declared before the reply so that it is destroyed after it. The other way round the manager
    // would delete the reply as its child and the scoped pointer would delete it a second time.
    QNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.post(jsonRequest(url), loginBody(account, password)));
    ServiceReplyGuard::waitFor(reply.data(), kReloginTimeoutMs);
    if (reply->error() != QNetworkReply::NoError)
        return {};
    return replyToken(jsonObjectFromString(QString::fromUtf8(reply->readAll())));
}

// Takes over the token of a successful login and starts the user-information request. Clearing
// m_loggedOut lets tryLogin() work again after a log-out.
void User::useToken(const QString &token)
{
    m_accountToken = token;
    Config::instance()->setAccountToken(token);
    m_loggedOut = false;
    emit sUseUserToken(token);
}

void User::onUseUserToken(QString token)
{
    const QByteArray body = indentedJson({ { QStringLiteral("token"), token } });
    // Kept apart from m_accountToken until the server has accepted it; retry() repeats the request
    // with it.
    m_pendingToken = token;
    const QString url = AppUrl::instance()->getUserInfo();
    qDebug() << "[Token User Info]" << url << " [with token]" << withoutSecrets(QString::fromUtf8(body));
    QNetworkRequest request = jsonRequest(url);
    request.setRawHeader("User-Agent", kUserAgent);
    qDebug() << "url:" << url;
    // The request and the body are captured by value, because the lambda may run after this method
    // has returned.
    AskTurns::askAtTurn(this, QUrl(url), [this, request, body] {
        QNetworkReply *reply = m_infoManager->post(request, body);
        auto *guard = new ServiceReplyGuard(reply, kUserInfoTimeoutMs);
        connect(guard, &ServiceReplyGuard::sTimeout, this, &User::retry);
    });
}

void User::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // The time-out guard has already asked for the retry of an aborted reply.
    if (reply->property("timedout").toBool())
        return;
    // No status means no HTTP answer arrived, as when the host is not found. A 404 or 500 does
    // have a status and is caught by the error check below. Both lead to a retry.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        retry();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        retry();
        return;
    }
    processResponse(QString::fromUtf8(reply->readAll()));
}

// A body that does not parse is treated like a failed request and tried again. A parsed reply with
// any code but success is final: the token is dropped and no retry follows. A success makes the
// pending token the account's token and stores the information.
void User::processResponse(const QString &body)
{
    qDebug() << "[User::processResponse]" << withoutSecrets(body);
    QJsonObject reply;
    if (parseJsonObject(body, reply) != 0) {
        retry();
        return;
    }
    if (errorCode(reply) != kSuccessCode) {
        m_userInfoRetryCount = 0;
        m_accountToken.clear();
        emit sTokenLoginSuccess(false);
        return;
    }

    // An answered request ends the series of retries: the next failure starts a fresh one.
    m_userInfoRetryCount = 0;
    m_retryDelay = kInitialRetryDelayMs;
    QJsonObject data = reply.value(QLatin1String("data")).toObject();
    m_accountToken = m_pendingToken;
    m_pendingToken.clear();
    m_tokenLoginPending = false;
    // Must come before the JSON is saved and read: readUserInfo() takes the token from this object
    // and would otherwise overwrite the accepted one, and the saved text needs it to restore the
    // login at the next start.
    data.insert(QStringLiteral("token"), m_accountToken);

    Config *config = Config::instance();
    m_userInfoJson = QString::fromUtf8(indentedJson(data));
    config->setUserInfo(m_userInfoJson);
    qDebug() << "[UserInfo Detail save to JS]" << withoutSecrets(m_userInfoJson);
    readUserInfo(data);
    // A notice in the reply is stored, so tryLogin() finds it at the next start as well. If the
    // reply has none, the one stored earlier still applies.
    if (!m_pwdNotice.isEmpty() && m_pwdNotice != QLatin1String("none")) {
        config->setRegisterEmail(m_accountEmail);
        config->setRegisterPwdNotice(m_pwdNotice);
    } else {
        m_pwdNotice = config->registerPwdNotice();
    }
    applyUserInfoState();
    if (m_pwdNotice == QLatin1String("reset"))
        emit sUserChangePwd();
    else if (m_pwdNotice == QLatin1String("password"))
        emit sUserResetPwd();
    emit sUserInfo(m_userInfoJson);
    emit sUpdateUcContent();
}

// Repeats the user-information request with growing pauses. Starting from 500 ms, the six repeats
// wait 2500, 4500, 6500, 8500, 10500 and 12500 ms, 45 seconds in all; the seventh failure ends the
// series.
void User::retry()
{
    if (m_userInfoRetryCount < kMaxRetries) {
        ++m_userInfoRetryCount;
        m_retryDelay += kRetryDelayStepMs;
        // Precise: a coarse timer may fire a retry up to 5 % early.
        QTimer::singleShot(m_retryDelay, Qt::PreciseTimer, this, [this] { emit sUseUserToken(m_pendingToken); });
        return;
    }
    m_userInfoRetryCount = 0;
    m_accountToken.clear();
    // Only a re-login begun by tryLogin() falls back to the stored information; after a login by
    // hand the failure is reported. The pending token and the flag are cleared afterwards, because
    // this test needs them.
    if (m_tokenLoginPending && !m_pendingToken.isEmpty())
        fallBackToStoredUserInfo();
    else
        emit sTokenLoginSuccess(false);
    m_pendingToken.clear();
    m_tokenLoginPending = false;
}

void User::fallBackToStoredUserInfo()
{
    m_userInfoJson = Config::instance()->userInfo();
    QJsonObject info;
    if (parseJsonObject(m_userInfoJson, info) != 0)
        return;
    // Brings back the token that retry() has just cleared, this time from the stored JSON.
    readUserInfo(info);
    applyUserInfoState();
}

void User::login(const QString &email, const QString &password)
{
    // Kept for later: scheduleRetry() repeats the login with them, and onPerformRemoteUrl() stores
    // them once the login has succeeded.
    m_loginEmail = email;
    m_loginPassword = password;
    const QString url = AppUrl::instance()->login();
    AskTurns::askAtTurn(this, QUrl(url), [this, url, body = loginBody(email, password)] {
        // The engine reports its answers through sPerformRemoteUrl, and this id picks out the
        // login's own. A second login replaces it, so a late answer to the first is ignored.
        m_loginCallbackId = Grabhiveutil::instance()->httpRequest(url, QString::fromUtf8(body), true);
    });
}

void User::onLogin(QString email, QString pwd)
{
    login(email, pwd);
}

void User::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    if (callbackId != m_loginCallbackId)
        return;
    qDebug() << "[Login]"
             << "callbackId" << callbackId << "httperror" << httperror << "response" << withoutSecrets(response);
    QJsonObject reply;
    // The engine asked the server: its answer sets the server's turns, which the next try waits for.
    if (AskTurns::causeOfCode(httperror) != AskTurns::Cause::None)
        AskTurns::instance()->troubled(QUrl(AppUrl::instance()->login()));
    if (httperror != 200 || parseJsonObject(response, reply) != 0) {
        scheduleRetry();
        return;
    }
    const QString code = errorCode(reply);
    // Sent before the code is judged, so refusals are counted too; a success appears as
    // user_login_00000.
    GAnalytics::instance()->sendEvent(QStringLiteral("user_login_") + code);
    const QString token = replyToken(reply);
    // Unlike a refused token in processResponse(), a refused login is tried again.
    if (code != kSuccessCode || token.isEmpty()) {
        scheduleRetry();
        return;
    }

    m_loginRetryCount = 0;
    useToken(token);
    Config *config = Config::instance();
    config->setRememberLoginAccount(m_loginEmail);
    // loginRequest() needs the account and the password; while no password is stored, it returns
    // no new token.
    if (config->rememberLogin())
        config->setRememberLoginPwd(m_loginPassword);
    m_accountEmail = m_loginEmail;
    config->setAccountEmail(m_accountEmail);
}

// Repeats the login up to six times at a fixed pause of 200 ms. When the series ends the counter
// goes back to 0, so the next login gets a full series of its own.
void User::scheduleRetry()
{
    if (m_loginRetryCount >= kMaxRetries) {
        m_loginRetryCount = 0;
        return;
    }
    ++m_loginRetryCount;
    QTimer::singleShot(kLoginRetryDelayMs, this, [this] { emit sLogin(m_loginEmail, m_loginPassword); });
}

void User::logout()
{
    qDebug() << "log out";
    // Set first, since a tryLogin() waiting on another thread checks it before it uses its new
    // token. The remembered account and password stay in the settings; in this run the flag stops
    // a new login, and at the next start the emptied account token does.
    m_loggedOut = true;
    applyLoginState(0, QString());
    m_loginEmail.clear();
    m_loginPassword.clear();
    Config *config = Config::instance();
    config->setAccountEmail(QString());
    config->setAccountToken(QString());
    config->setUserInfo(QString());
}

// Passes the information on to the pages once they are ready. Until then it only notes that
// something is pending and starts a one-second timer, whose slot emits sUserInfo again and so
// comes back here. What is repeated is m_userInfoJson, not the argument of the first call. Without
// a login the pages get an empty object, whatever was passed in.
void User::onUserInfo(QString userInfo)
{
    if (!m_webReady) {
        m_webInfoPending = true;
        if (!m_webInfoTimer.isActive())
            m_webInfoTimer.start(kWebInfoIntervalMs);
        return;
    }
    emit sUserInfoForPages(isLoggedIn() ? userInfo : QStringLiteral("{}"));
    m_webInfoPending = false;
    m_webInfoTimer.stop();
}

void User::onTimerWebloginTimeout()
{
    if (m_webInfoPending)
        emit sUserInfo(m_userInfoJson);
}

// Marks the pages as ready and sends the current information at once instead of waiting for the
// next timer tick.
void User::resendUserInfo()
{
    m_webReady = true;
    if (!m_userInfoJson.isEmpty())
        emit sUserInfo(m_userInfoJson);
}

void User::showLoginWindow()
{
    emit sShowLoginWindow();
}

QString User::errorMessage(const QString &code) const
{
    Q_UNUSED(code)
    return {};
}

QString User::country() const
{
    QMutexLocker lock(&m_locationMutex);
    return m_countryName;
}

void User::setCountryCity(const QString &country, const QString &city)
{
    // The location lookup writes from a pool thread while country() may be called on another. One
    // lock covers both values, so they change together.
    QMutexLocker lock(&m_locationMutex);
    m_countryName = country;
    m_cityName = city;
}

// Sends one description of this machine, not log files, and blocks its thread meanwhile. The
// hardware setting is the mark: 1 means the matter is closed, be it by a report that was sent or
// by an address that is not valid, and later starts return at once.
void User::importLogFiles()
{
    Config *config = Config::instance();
    if (config->hardware() == 1)
        return;
    const QUrl url(configurationServerOrigin() + QStringLiteral("/dl/uploadLog"));
    if (!url.isValid() || !isValidUrl(url.toString())) {
        config->setHardware(1);
        qDebug() << "importLogFiles: invalid URL" << url.toString();
        return;
    }
    // A server whose turn has not come is not asked; the report, not yet sent, goes at a later start.
    if (AskTurns::instance()->waitMs(url) > 0)
        return;
    // Marked before sending: a report that fails is not tried again.
    config->setHardware(1);
    const MachineDescription machine = cpuGpuNames();
    const QJsonObject report { { QStringLiteral("application"), AppInfo::instance()->version() },
                               { QStringLiteral("cpu"), machine.cpu },
                               { QStringLiteral("created_at"),
                                 QDateTime::currentDateTimeUtc().toString(Qt::ISODate) },
                               { QStringLiteral("gpu"), machine.gpu },
                               { QStringLiteral("os_version"), windowsVersionText() },
                               { QStringLiteral("product"), AppUrl::instance()->argProductName() },
                               { QStringLiteral("ram"), machine.memory } };
    const QByteArray payload = QJsonDocument(report).toJson(QJsonDocument::Compact);
    qDebug() << "importLogFiles POST to:" << url.toString();
    qDebug().noquote() << "payload:" << payload;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(kReportTimeoutMs);
    // Made and released on this thread; the answer is not examined.
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.post(request, payload);
    ServiceReplyGuard::waitFor(reply, kReportDeadlineMs);
    reply->deleteLater();
}
