#include "ipcclient.h"

#include "app/jsontext.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

// A peer that never closes an object would otherwise grow the buffer without end.
constexpr int kMaxPendingBytes = 1024 * 1024;

// Ends of the complete top-level objects in `bytes`, found by their braces outside string values, so values keep
// their spaces and braces.
QVector<int> objectEnds(const QByteArray &bytes)
{
    QVector<int> ends;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && depth > 0 && --depth == 0) {
            ends << i + 1;
        }
    }
    return ends;
}

} // namespace

IPCClient *IPCClient::instance()
{
    static IPCClient client;
    return &client;
}

QByteArray IPCClient::messageBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void IPCClient::attachSocket(QLocalSocket *socket)
{
    if (m_socket)
        disconnect(m_socket, nullptr, this, nullptr);
    m_socket = socket;
    m_pending.clear();
    if (!socket)
        return;
    connect(socket, &QLocalSocket::readyRead, this, &IPCClient::onDataReceived);
    connect(socket, &QLocalSocket::errorOccurred, this, &IPCClient::onErrorOccurred);
}

void IPCClient::sendData(const QString &message)
{
    // Without a socket there is nobody to write to; the message is dropped unlogged, as it may carry a path. The
    // socket flushes from the event loop, so nothing here waits for the other side.
    if (m_socket)
        m_socket->write(message.toUtf8());
}

void IPCClient::sendData(const QJsonObject &object)
{
    sendData(jsonObjectToString(object));
}

void IPCClient::onDataReceived()
{
    if (!m_socket)
        return;
    m_pending += m_socket->readAll();
    int start = 0;
    for (const int end : objectEnds(m_pending)) {
        const QByteArray message = m_pending.mid(start, end - start).trimmed();
        start = end;
        // A message that is not one JSON object is dropped; the ones around it still arrive.
        if (QJsonDocument::fromJson(message).isObject())
            emit sDataReceived(QString::fromUtf8(message));
    }
    m_pending.remove(0, start);
    if (m_pending.size() > kMaxPendingBytes)
        m_pending.clear();
}

void IPCClient::onErrorOccurred(QLocalSocket::LocalSocketError error)
{
    qDebug() << "[ipc] socket error:" << error;
}
