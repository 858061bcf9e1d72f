#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The local-socket message client of the maker's companion programs. Nothing gives it a socket yet, so every
// message it is handed is dropped; a message raised inside the program arrives through sDataReceived.
class IPCClient final : public QObject
{
    Q_OBJECT

public:
    static IPCClient *instance();

    // Compact JSON, UTF-8, as it would travel over the socket.
    static QByteArray messageBytes(const QJsonObject &object);
    void sendData(const QJsonObject &object);

signals:
    void sDataReceived(QString message);

private:
    IPCClient() = default;
};
