#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

// Collects every debug, warning and critical message of the process while it lives (and still prints them),
// so a test can prove that a value never reached the debug output.
class MessageCapture final
{
public:
    MessageCapture();
    ~MessageCapture();

    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList messages() const;
    // The first captured message that contains the text, or an empty text.
    QString messageContaining(const QString &text) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex m_mutex;
    QStringList m_messages;
};
