/*
 * Runs one child process at a time and turns its end, or its failure to start, into sFinished;
 * m_process doubles as the busy mark.
 */
#include "commandrunner.h"

#include <QProcess>
#include <QStandardPaths>

QString ProcessCommandRunner::findProgram(const QString &name) const
{
    return QStandardPaths::findExecutable(name);
}

void ProcessCommandRunner::run(const QString &program, const QStringList &arguments)
{
    if (m_process)
        return;
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
                // The process is the sender here, so its deletion is deferred. The pointer is
                // cleared before the signal so that a slot may call run again.
                m_process->deleteLater();
                m_process = nullptr;
                emit sFinished(true, status == QProcess::NormalExit ? exitCode : -1);
            });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished, which reports them.
        if (error != QProcess::FailedToStart)
            return;
        m_process->deleteLater();
        m_process = nullptr;
        emit sFinished(false, -1);
    });
    m_process->start(program, arguments);
}
