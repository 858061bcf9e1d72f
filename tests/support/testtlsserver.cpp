#include "testtlsserver.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QStringList>
#include <QTemporaryDir>

namespace {

bool openssl(const QStringList &arguments, const QString &folder)
{
    // A missing openssl, a crash, a non-zero exit code or a run beyond 30 seconds all come back as
    // false.
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

bool TestTlsServer::makeCertificates(const QString &rootName, Certificates *made)
{
    // The folder and the private keys in it are deleted on return, so the results are loaded into
    // made before that.
    QTemporaryDir folder;
    const QString dir = folder.path();
    QFile extensions(dir + QStringLiteral("/leaf.ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=IP:127.0.0.1\n");
    extensions.close();
    // The order matters: signing reads root.key, root.crt and leaf.csr from the first two
    // commands, and && stops at the first failure.
    const bool ok = openssl({ "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "root.key", "-out",
                              "root.crt", "-days", "2", "-subj", "/CN=" + rootName, "-addext",
                              "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign" },
                            dir)
        && openssl({ "req", "-newkey", "rsa:2048", "-nodes", "-keyout", "leaf.key", "-out", "leaf.csr", "-subj",
                     "/CN=127.0.0.1" },
                   dir)
        && openssl({ "x509", "-req", "-in", "leaf.csr", "-CA", "root.crt", "-CAkey", "root.key", "-CAcreateserial",
                     "-out", "leaf.crt", "-days", "2", "-extfile", "leaf.ext" },
                   dir);
    if (!ok)
        return false;
    // value(0) turns an empty list into a null certificate, which the last line reports as
    // failure.
    made->root = QSslCertificate::fromPath(dir + QStringLiteral("/root.crt")).value(0);
    made->leaf = QSslCertificate::fromPath(dir + QStringLiteral("/leaf.crt")).value(0);
    QFile key(dir + QStringLiteral("/leaf.key"));
    if (!key.open(QIODevice::ReadOnly))
        return false;
    made->key = QSslKey(&key, QSsl::Rsa);
    return !made->root.isNull() && !made->leaf.isNull() && !made->key.isNull();
}

TestTlsServer::TestTlsServer(const Certificates &certificates)
    : m_certificates(certificates)
{
}

void TestTlsServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The leaf comes first, as TLS expects, and chain and key must be set before the handshake
    // starts below.
    socket->setLocalCertificateChain({ m_certificates.leaf, m_certificates.root });
    socket->setPrivateKey(m_certificates.key);
    connect(socket, &QSslSocket::readyRead, socket, [socket] {
        if (!socket->readAll().isEmpty()) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            socket->disconnectFromHost();
        }
    });
    // A client that refuses the certificate leaves; the socket goes with it.
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}
