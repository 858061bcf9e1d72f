#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (log-out, kill, Ctrl+C) into a Qt signal on the event loop, so the program
// ends through its own quit instead of dying with nothing saved. The handler only writes to a pipe. After the
// first one the three signals take their default action again: a quit that hangs still yields to a second one.
class QuitSignals final : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; one object per process.
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    void sQuitRequested(int signalNumber);

private slots:
    void onSignalPipeReadable();

private:
    QSocketNotifier *m_notifier = nullptr;
};
