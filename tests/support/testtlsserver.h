#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

// A TLS server on loopback answering every request with "ok". Its certificate for 127.0.0.1 is signed by a root
// made for the test with the openssl command, which nothing trusts unless a test adds it.
class TestTlsServer final : public QTcpServer
{
public:
    struct Certificates
    {
        QSslCertificate root;
        QSslCertificate leaf;
        QSslKey key;
    };

    // A root named rootName and a leaf for 127.0.0.1 that it signed; false when openssl failed.
    static bool makeCertificates(const QString &rootName, Certificates *made);

    explicit TestTlsServer(const Certificates &certificates);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Certificates m_certificates;
};
