#pragma once

#include <QProcess>

// A program a test runs as its child, in a process group of its own. Ending it, by killGroup() or as the object
// goes (a failed check returns early), ends the whole group: the program and every helper it started, which would
// otherwise outlive the test and hold its run.
class ChildProgram final : public QProcess
{
public:
    explicit ChildProgram(QObject *parent = nullptr);
    ~ChildProgram() override;

    // QProcess::start with the environment set before; a child is never left to launch a session bus of its own
    // (the D-Bus library forks a launcher from its thread): without one given, it gets an address where none listens.
    void startProgram(const QString &program, const QStringList &arguments);
    // SIGKILL to the group, then the child is waited for.
    void killGroup();

protected:
    void setupChildProcess() override;

private:
    qint64 m_group = 0;
};
