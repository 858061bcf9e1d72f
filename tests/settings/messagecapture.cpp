/*
 * Puts a handler in front of the current Qt message handler, which stores each text under a mutex
 * and then passes the message on, until destruction puts the earlier handler back.
 */
#include "messagecapture.h"

#include <QMutexLocker>

namespace {

MessageCapture *g_capture = nullptr;
QtMessageHandler g_previous = nullptr;

} // namespace

MessageCapture::MessageCapture()
{
    g_capture = this;
    g_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(g_previous);
    g_capture = nullptr;
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The lock ends with this block, so the earlier handler runs without holding it.
    if (g_capture) {
        QMutexLocker locker(&g_capture->m_mutex);
        g_capture->m_messages.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

QStringList MessageCapture::messages() const
{
    QMutexLocker locker(&m_mutex);
    return m_messages;
}

QString MessageCapture::messageContaining(const QString &text) const
{
    QMutexLocker locker(&m_mutex);
    for (const QString &message : m_messages) {
        if (message.contains(text))
            return message;
    }
    return {};
}
