#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>

// The local-socket message client of the maker's companion programs: JSON objects back to back on the stream, no
// separator. The program makes no socket of its own; one attached later carries the messages, and until then every
// message is dropped. A message raised inside the program arrives through sDataReceived as well.
class IPCClient final : public QObject
{
    Q_OBJECT

public:
    static IPCClient *instance();

    // Compact JSON, UTF-8, as a message raised inside the program reads.
    static QByteArray messageBytes(const QJsonObject &object);
    // The socket stays the caller's; its notifications reach the slots below.
    void attachSocket(QLocalSocket *socket);

signals:
    void sDataReceived(QString message);

public slots:
    void sendData(const QString &message);
    void sendData(const QJsonObject &object);
    void onDataReceived();
    void onErrorOccurred(QLocalSocket::LocalSocketError error);

private:
    IPCClient() = default;

    QPointer<QLocalSocket> m_socket;
    // The start of a message whose end has not arrived yet.
    QByteArray m_pending;
};
