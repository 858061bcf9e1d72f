#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>

#include <atomic>

// The process-wide high-speed switch. It keeps the media tasks the engine runs, each with whether the
// high-speed mode was already applied since it was registered, and tells the engine per task. The engine is
// never called while the task lock is held.
class HightSpeedManage final : public QObject
{
    Q_OBJECT

public:
    // Created on the first call; it lives on the GUI thread. The argument is accepted for the callers' sake.
    static HightSpeedManage *instance(QObject *parent = nullptr);

    bool isOn() const { return m_on.load(); }
    void toggle();

signals:
    // The switch changed: the user toggled it, or an account update turned it on.
    void sSwitched(bool on);

public:

    // Any thread.
    void addTask(int callbackId);
    void removeTask(int callbackId);
    bool hasTask(int callbackId) const;

public slots:
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                       qlonglong downloadedSize, int downloadSpeed);
    // Each update of the user's account information turns the switch on.
    void onUserInfoUpdate(int type);

private:
    HightSpeedManage();

    void applyToAllTasks(bool on);

    mutable QMutex m_mutex;
    QMap<int, bool> m_tasks; // callback id -> mode applied since registration
    std::atomic<bool> m_on { false };
};
