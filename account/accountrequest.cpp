/*
 * Sends one JSON body at a time and turns whatever comes back into exactly one kind of outcome
 * signal. submit stores the address and body and calls send, which uses either a private network
 * manager or the shared service; the two answer handlers sort out stale answers and pass the rest
 * to handleBody or noAnswer. noAnswer may start a timer that calls send again with the stored
 * data. Callers connect the signals before submit, because a refused address emits sFailed during
 * the call itself.
 */
#include "accountrequest.h"

#include "app/jsontext.h"
#include "engine/grabhiveutil.h"
#include "engine/oneshotpost.h"
#include "remote/secrettext.h"
#include "remote/serviceorigins.h"

#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// Read at each send, so a change applies to the next attempt of any request with its own
// transport.
int g_transferTimeoutMs = 10000;
int g_resendDelayOverrideMs = -1;
const QLatin1String kSuccessCode("00000");

// Failures that leave no doubt the request never reached the server.
bool wasNeverSent(QNetworkReply::NetworkError error)
{
    // Any other error without a status, a timeout for instance, counts as possibly delivered.
    return error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError
        || error == QNetworkReply::ProxyConnectionRefusedError || error == QNetworkReply::ProxyNotFoundError;
}

QJsonObject codeOf(const QJsonObject &reply)
{
    // A missing or wrongly typed "code" gives an empty object, so handleBody reports a refusal
    // with an empty code and message.
    return reply.value(QLatin1String("code")).toObject();
}

} // namespace

AccountRequest::AccountRequest(Transport transport, const QString &logTag, QObject *parent)
    : QObject(parent)
    , m_transport(transport)
    , m_logTag(logTag)
{
    if (transport == Transport::Own) {
        m_manager = new QNetworkAccessManager(this);
        connect(m_manager, &QNetworkAccessManager::finished, this, &AccountRequest::onNetworkFinished);
    } else {
        // This signal reaches every request on the shared transport; the callback id tells whose
        // answer it is.
        connect(Grabhiveutil::instance(), &Grabhiveutil::sPerformRemoteUrl, this, &AccountRequest::onPerformRemoteUrl);
    }
}

void AccountRequest::setResends(int count, int delayMs)
{
    m_maxResends = count;
    m_resendDelayMs = delayMs;
}

void AccountRequest::setTransferTimeout(int milliseconds)
{
    g_transferTimeoutMs = milliseconds;
}

void AccountRequest::setResendDelayOverride(int milliseconds)
{
    g_resendDelayOverrideMs = milliseconds;
}

bool AccountRequest::isSafeAddress(const QUrl &url)
{
    return isSafeServiceAddress(url);
}

void AccountRequest::submit(const QString &url, const QJsonObject &body)
{
    // Makes a resend timer still waiting from the previous submit find a different number and do
    // nothing.
    ++m_generation;
    m_retryCount = 0;
    m_url = url;
    m_body = QJsonDocument(body).toJson(QJsonDocument::Indented);
    send();
}

void AccountRequest::send()
{
    // Forgets the previous attempt. It is not aborted, but its late answer no longer matches the
    // id or the reply pointer and is ignored by the handlers.
    m_callbackId = 0;
    if (m_reply)
        m_reply->disconnect(this);
    m_reply = nullptr;
    const QUrl url(m_url);
    if (!isSafeAddress(url)) {
        qWarning() << m_logTag << "refused: credentials go only to https or the loopback address:" << url.scheme()
                   << url.host();
        emit sFailed();
        return;
    }
    qDebug() << m_logTag << m_url << withoutSecrets(QString::fromUtf8(m_body));
    if (m_transport == Transport::Shared) {
        m_callbackId = Grabhiveutil::instance()->httpRequest(m_url, QString::fromUtf8(m_body), true);
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(g_transferTimeoutMs);
    m_reply = postOnce(m_manager, request, m_body);
}

void AccountRequest::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    // 0 means that nothing is pending, so it must not match even when m_callbackId is 0 too.
    if (callbackId == 0 || callbackId != m_callbackId)
        return;
    m_callbackId = 0;
    qDebug() << m_logTag << "[httpRetcode]" << httperror;
    // The shared service does not tell a refused connection from a lost answer.
    if (httperror == 0) {
        noAnswer(true);
        return;
    }
    if (httperror != 200) {
        emit sFailed();
        return;
    }
    handleBody(response);
}

void AccountRequest::onNetworkFinished(QNetworkReply *reply)
{
    // Comes before the check below, so that replies of replaced attempts are freed as well.
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means that no HTTP answer came. A refused connection leads to noAnswer(false), a
    // timeout to noAnswer(true).
    if (!status.isValid()) {
        qDebug() << m_logTag << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->error();
        noAnswer(!wasNeverSent(reply->error()));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << m_logTag << "QNetworkReply::NetworkError" << reply->error();
        emit sFailed();
        return;
    }
    handleBody(QString::fromUtf8(reply->readAll()));
}

// With setResends(1, 1000), a first refused connection raises the count to 1 and sends again after
// a second; a second one finds 1 >= 1, resets the count and emits sFailed. A change that may have
// arrived skips all this and is never resent.
void AccountRequest::noAnswer(bool mayHaveArrived)
{
    if (m_changesAccount && mayHaveArrived) {
        m_retryCount = 0;
        emit sUnconfirmed();
        return;
    }
    if (m_retryCount >= m_maxResends) {
        m_retryCount = 0;
        emit sFailed();
        return;
    }
    ++m_retryCount;
    const int generation = m_generation;
    const int delayMs = g_resendDelayOverrideMs >= 0 ? g_resendDelayOverrideMs : m_resendDelayMs;
    QTimer::singleShot(delayMs, this, [this, generation] {
        if (generation == m_generation)
            send();
    });
}

void AccountRequest::handleBody(const QString &text)
{
    qDebug() << m_logTag << withoutSecrets(text);
    QJsonObject reply;
    if (parseJsonObject(text, reply) != 0) {
        emit sFailed();
        return;
    }
    const QJsonObject code = codeOf(reply);
    const QString error = code.value(QLatin1String("error")).toString();
    m_retryCount = 0;
    if (error == kSuccessCode)
        emit sSucceeded(reply);
    else
        emit sRefused(error, code.value(QLatin1String("msg")).toString());
}
