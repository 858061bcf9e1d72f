#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// One kind of account request to the maker's backend, sent as JSON and answered with the envelope
// {"code": {"error", "msg"}, "data": {...}}. A request is sent again only when no HTTP answer came at all; one
// that changes the account only when it cannot have reached the server, so a lost answer never changes the
// account twice. An HTTP error status or an unreadable body ends the attempt.
// Credentials leave only for https addresses or for http on the loopback address.
class AccountRequest final : public QObject
{
    Q_OBJECT

public:
    enum class Transport {
        Own,   // a network manager of its own, 10 s transfer limit
        Shared // the engine wrapper's JSON service, answered by callback id
    };

    AccountRequest(Transport transport, const QString &logTag, QObject *parent);

    // How many times a request without any answer goes out again, and after how long.
    void setResends(int count, int delayMs);
    // The request changes the account (password, e-mail, a new account).
    void setChangesAccount(bool changes) { m_changesAccount = changes; }
    // A new request of this kind: it gets the full resend allowance; an older one's answer is no longer heard.
    void submit(const QString &url, const QJsonObject &body);
    int retryCount() const { return m_retryCount; }

    // The own transport's transfer limit; tests shorten it.
    static void setTransferTimeout(int milliseconds);
    // One pause before every resend in place of each kind's own; a negative value restores them. For tests.
    static void setResendDelayOverride(int milliseconds);
    static bool isSafeAddress(const QUrl &url);

signals:
    void sSucceeded(const QJsonObject &reply);
    void sRefused(const QString &code, const QString &message);
    // No usable answer: the caller shows the network text.
    void sFailed();
    // A change got no answer after it may have reached the server: the user should check before trying again.
    void sUnconfirmed();

private slots:
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);
    void onNetworkFinished(QNetworkReply *reply);

private:
    void send();
    void noAnswer(bool mayHaveArrived);
    void handleBody(const QString &text);

    Transport m_transport;
    QString m_logTag;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    int m_callbackId = 0; // the wrapper's ids start at 1
    int m_maxResends = 0;
    int m_resendDelayMs = 0;
    int m_retryCount = 0;
    bool m_changesAccount = false;
    int m_generation = 0; // a resend timer of an older submit does nothing
    QString m_url;
    QByteArray m_body;
};
