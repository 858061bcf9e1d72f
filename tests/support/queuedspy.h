#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

// A QSignalSpy for signals emitted on another thread: the arguments are recorded on the spy's own thread, through a
// queued connection, so the test reads what its event loop has taken in while the other thread goes on emitting.
class QueuedSpy final
{
public:
    template<typename Sender, typename... Args>
    QueuedSpy(const Sender *sender, void (Sender::*signal)(Args...))
    {
        QObject::connect(
            sender, signal, &m_receiver,
            [this](Args... args) { m_calls.append(QVariantList { QVariant::fromValue(args)... }); },
            Qt::QueuedConnection);
    }

    int count() const { return m_calls.size(); }
    const QList<QVariantList> &calls() const { return m_calls; }

private:
    QObject m_receiver;
    QList<QVariantList> m_calls;
};
