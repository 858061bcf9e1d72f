#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>

// Every signal of the engine wrapper as a receiver on the test's thread gets it: queued, in arrival order,
// with the thread the receiver ran on.
class WrapperEvents final : public QObject
{
    Q_OBJECT

public:
    struct Event
    {
        QByteArray name;
        QVariantList args;
        Qt::HANDLE thread = nullptr;
    };

    WrapperEvents();

    QList<Event> all() const { return m_events; }
    QList<Event> of(const QByteArray &name) const;
    int count(const QByteArray &name) const { return of(name).size(); }
    void clear() { m_events.clear(); }

private:
    void add(const char *name, const QVariantList &args);

    QList<Event> m_events;
};

// Runs every report the fake engine was asked to fire, then delivers what they posted to this thread.
void settleFakeEngine();
