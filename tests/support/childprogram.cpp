/*
 * Starts a program as the leader of a process group of its own and later kills that group by the
 * id kept from the start.
 */
#include "childprogram.h"

#include <QDir>

#include <csignal>
#include <unistd.h>

ChildProgram::ChildProgram(QObject *parent)
    : QProcess(parent)
{
}

ChildProgram::~ChildProgram()
{
    killGroup();
}

void ChildProgram::startProgram(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = processEnvironment();
    // An empty environment means "inherit" to QProcess, so it is filled first; otherwise the
    // variable inserted below would be the child's whole environment.
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    const QString bus = QStringLiteral("DBUS_SESSION_BUS_ADDRESS");
    if (environment.value(bus).isEmpty())
        environment.insert(bus, QStringLiteral("unix:path=") + QDir::tempPath() + QStringLiteral("/no-session-bus"));
    setProcessEnvironment(environment);
    start(program, arguments);
    // setupChildProcess() makes the child its group's leader, so its process id is also the
    // group's id.
    if (waitForStarted())
        m_group = processId();
}

void ChildProgram::killGroup()
{
    // Helpers may still run once the child itself ended.
    if (m_group > 0)
        ::kill(-pid_t(m_group), SIGKILL);
    if (state() != NotRunning)
        waitForFinished(10000);
}

void ChildProgram::setupChildProcess()
{
    ::setpgid(0, 0);
}
