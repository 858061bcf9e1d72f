#pragma once

#include <QMutex>
#include <QThread>

class threadRunClass;

// A thread that runs one task's body; it may be started again after the body returned.
class Stdthread final : public QThread
{
    Q_OBJECT

public:
    Stdthread();
    ~Stdthread() override;

    void setTask(threadRunClass *task);
    // Keeps a body that has not begun yet from running; a running body is not interrupted.
    void stop();

protected:
    void run() override;

private:
    threadRunClass *m_task = nullptr; // not owned
    bool m_stop = false;
    QMutex m_mutex;
};
