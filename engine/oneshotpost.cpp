/*
 * Sends a POST whose body is a sequential device that refuses to rewind, so Qt has no way to
 * replay it. postOnce() gives the length, turns buffering off and ties the device to the reply.
 */
#include "oneshotpost.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstring>

namespace {

class OneShotBody final : public QIODevice
{
public:
    explicit OneShotBody(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 length = qMin(maxSize, qint64(m_bytes.size()) - m_position);
        std::memcpy(data, m_bytes.constData() + m_position, size_t(length));
        m_position += length;
        return length;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

} // namespace

QNetworkReply *postOnce(QNetworkAccessManager *manager, QNetworkRequest request, const QByteArray &body)
{
    // An unbuffered sequential body cannot be measured by Qt, so the length is stated here.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Otherwise Qt would copy the body into a buffer of its own, which it could rewind and send
    // again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new OneShotBody(body);
    QNetworkReply *reply = manager->post(request, device);
    // The body is read after this function returns, so it lives as long as the reply.
    device->setParent(reply);
    return reply;
}
