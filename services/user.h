#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

// The program's side of the user's account at the maker's backend: the log-in state, the account token and the
// user information, kept in the settings across runs and announced through signals. GUI thread, but for
// setCountryCity. Tokens and passwords never reach the debug output.
class User final : public QObject
{
    Q_OBJECT

public:
    // The process-wide service, created on first use.
    static User *instance();
    // A service of its own, for tests; the program uses instance().
    explicit User(QObject *parent = nullptr);

    // The client key sent as "encryption_key" in every account request: a setting whose default is built in.
    static QString encryptionKey();

    // Refreshes the log-in from the stored token: a synchronous re-login, then the user information.
    void tryLogin();
    // Sends a log-in through the engine wrapper; retried up to six times 200 ms apart.
    void login(const QString &email, const QString &password);
    // Adopts the token of a successful log-in or sign-up and asks for the user information.
    void useToken(const QString &token);
    void logout();
    // The sites page is ready: hands it the user information.
    void resendUserInfo();
    void showLoginWindow();
    // No texts of its own: callers show the backend's "msg".
    QString errorMessage(const QString &code) const;

    bool isLoggedIn() const { return m_loginState == 1; }
    QString email() const { return m_accountEmail; }
    QString fullName() const { return m_displayName; }
    QString country() const;
    // Any thread: the start-up location task.
    void setCountryCity(const QString &country, const QString &city);
    // Once per installation, blocking, on the location task's thread: the machine description to the maker.
    void importLogFiles();
    void prepare() { }

signals:
    void sUserInfoUpdate(int type);
    void sUserInfo(QString userInfo);
    // For the maker's web pages once the sites page is ready ("{}" when logged out); the browser layer listens.
    void sUserInfoForPages(QString userInfo);
    void sUseUserToken(QString token);
    void sTokenLoginSuccess(bool bSuccess);
    void sUserResetPwd();
    void sUserChangePwd();
    void sShowLoginWindow();
    void sLogin(QString email, QString pwd);
    void sUpdateUcContent();

public slots:
    void onUseUserToken(QString token);
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);
    void onUserInfo(QString userInfo);
    void onTimerWebloginTimeout();
    void onLogin(QString email, QString pwd);
    void retry();
    void onNetworkFinished(QNetworkReply *reply);

private:
    void loadStoredUserInfo();
    void readUserInfo(const QJsonObject &info);
    void applyUserInfoState();
    void applyLoginState(int state, const QString &name);
    QString loginRequest();
    void scheduleRetry();
    void processResponse(const QString &body);
    void fallBackToStoredUserInfo();

    int m_loginState = 0;
    QString m_displayName;
    QNetworkAccessManager *m_infoManager;
    QString m_accountToken;
    QString m_pendingToken;
    int m_userInfoRetryCount = 0;
    int m_loginCallbackId = -1; // no log-in sent yet; the wrapper's ids start at 1
    int m_userId = 0;
    QString m_userName;
    QString m_lastName;
    QString m_accountEmail;
    QString m_loginEmail;
    QString m_loginPassword;
    int m_loginRetryCount = 0;
    bool m_allowChangeEmail = false;
    QString m_pwdNotice;
    QString m_userInfoJson;
    bool m_webReady = false;
    QTimer m_webInfoTimer;
    bool m_webInfoPending = false;
    bool m_tokenLoginPending = false;
    bool m_loggedOut = false;
    mutable QMutex m_locationMutex; // country and city come from a pool thread
    QString m_countryName;
    QString m_cityName;
    int m_retryDelay;
};
