#pragma once

#include <QObject>
#include <QStringList>

class QEventLoop;
class QNetworkReply;

// Once per start, on a thread of its own: one HTTPS request to a public site to see the certificate chain the
// connection presents (a traffic-intercepting tool shows as an untrusted issuer), then the system proxy, which
// the engine is told to use.
class NetworkProbe final : public QObject
{
    Q_OBJECT

public:
    NetworkProbe(QNetworkReply *reply, QEventLoop *loop);

    // True when an issuer name marks the chain as made by an intercepting tool.
    static bool hasUntrustedIssuer(const QStringList &issuerNames);

public slots:
    void onProbeReplyFinished();

private:
    void examineCertificateChain();

    QNetworkReply *m_reply;
    QEventLoop *m_loop;
    bool m_trustedChain = true;
};

// The probe thread's body; true once the reply has been handled.
bool probeNetworkEnvironment();
// Starts the probe on a thread that is never joined: nothing waits for it.
void startNetworkProbe();
