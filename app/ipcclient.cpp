#include "ipcclient.h"

#include <QJsonDocument>

IPCClient *IPCClient::instance()
{
    static IPCClient client;
    return &client;
}

QByteArray IPCClient::messageBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void IPCClient::sendData(const QJsonObject &object)
{
    // Without a socket there is nobody to write to; the message is dropped unlogged, as it may carry a path.
    Q_UNUSED(object)
}
