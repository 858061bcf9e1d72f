/*
 * Looks at how this machine reaches the network and passes what it finds to the engine and to the
 * analytics. probeNetworkEnvironment sends the request and then sits in a local event loop;
 * onProbeReplyFinished runs inside that loop, has the certificates examined, reads the system
 * proxy and ends the loop. The reply, the loop and the probe belong to that one thread, and the
 * last two live on its stack.
 */
#include "networkprobe.h"

#include "app/askturns.h"
#include "app/ganalytics.h"
#include "engine/grabhiveutil.h"
#include "remote/servicereplyguard.h"
#include "remote/serviceorigins.h"
#include "remote/systemproxy.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <thread>

namespace {

// A probe that never gets an answer would otherwise keep its thread forever.
const int kProbeTimeoutMs = 30000;
const int kProbeDeadlineMs = 40000;

// Not anchored: any name containing "DO_NOT_TRUS" matches.
const QRegularExpression &untrustedIssuerPattern()
{
    static const QRegularExpression pattern(QStringLiteral("DO_NOT_TRUST*"));
    return pattern;
}

} // namespace

NetworkProbe::NetworkProbe(QNetworkReply *reply, QEventLoop *loop)
    : m_reply(reply)
    , m_loop(loop)
{
}

bool NetworkProbe::hasUntrustedIssuer(const QStringList &issuerNames)
{
    // One matching name is enough. An empty list, as from a certificate whose issuer has no common
    // name, does not match.
    return !issuerNames.filter(untrustedIssuerPattern()).isEmpty();
}

void NetworkProbe::examineCertificateChain()
{
    const QList<QSslCertificate> chain = m_reply->sslConfiguration().peerCertificateChain();
    if (chain.isEmpty()) {
        qDebug() << "No certificates received.";
        return;
    }
    qDebug() << "Number of certificates in chain:" << chain.size();
    for (const QSslCertificate &certificate : chain) {
        const QStringList issuers = certificate.issuerInfo(QSslCertificate::CommonName);
        qDebug() << "Subject:" << certificate.subjectInfo(QSslCertificate::CommonName);
        qDebug() << "Issuer:" << issuers;
        qDebug() << "Digest (SHA256):" << certificate.digest(QCryptographicHash::Sha256).toHex();
        if (hasUntrustedIssuer(issuers)) {
            qDebug() << "Warning: Certificate is not trusted (likely modified).";
            // Nothing sets this back to true: one matching certificate anywhere in the chain
            // decides, whatever follows it.
            m_trustedChain = false;
        }
    }
}

void NetworkProbe::onProbeReplyFinished()
{
    if (m_reply->error() != QNetworkReply::NoError)
        qDebug() << "Network error:" << m_reply->errorString();
    else
        examineCertificateChain();

    QString proxy;
    QString credentials;
    // Done after a failed request as well, so the engine gets the proxy even when no chain was
    // seen. The second event needs both a system proxy and a matching issuer; if no chain was
    // examined, m_trustedChain is still true and only user_proxy is sent.
    if (system_proxy_server(proxy, credentials)) {
        Grabhiveutil::instance()->setProxyServer(proxy, credentials);
        GAnalytics::instance()->sendEvent(QStringLiteral("user_proxy"));
        if (!m_trustedChain)
            GAnalytics::instance()->sendEvent(QStringLiteral("user_packet_capture"));
    }
    m_reply->deleteLater();
    m_loop->quit();
}

bool probeNetworkEnvironment()
{
    const QUrl url(networkProbeUrl());
    // Asked once per run: the proxy and certificate checks hang on its answer, so it waits for its turn.
    AskTurns::instance()->awaitTurn(url);
    QNetworkAccessManager manager;
    QNetworkRequest request { url };
    request.setTransferTimeout(kProbeTimeoutMs);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    NetworkProbe probe(reply, &loop);
    // Connected before the loop runs: the slot's quit() is what lets exec() return.
    QObject::connect(reply, &QNetworkReply::finished, &probe, &NetworkProbe::onProbeReplyFinished);
    new ServiceReplyGuard(reply, kProbeDeadlineMs);
    loop.exec();
    return true;
}

void startNetworkProbe()
{
    // Deliberately never joined nor freed: the process may end while the probe still waits.
    new std::thread(probeNetworkEnvironment);
}
