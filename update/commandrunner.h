#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

// Runs one program with an argument list (never through a shell) and reports how it ended. The update installer
// goes through it so that tests can record what would run instead of running it.
class CommandRunner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Absolute path of the program on PATH, empty when there is none.
    virtual QString findProgram(const QString &name) const = 0;
    // Reports sFinished once, on the calling thread's event loop.
    virtual void run(const QString &program, const QStringList &arguments) = 0;

signals:
    // started false: the program could not be started at all.
    void sFinished(bool started, int exitCode);
};

// The real runner: a child process the GUI thread never waits on.
class ProcessCommandRunner final : public CommandRunner
{
    Q_OBJECT

public:
    using CommandRunner::CommandRunner;

    QString findProgram(const QString &name) const override;
    void run(const QString &program, const QStringList &arguments) override;

private:
    QProcess *m_process = nullptr;
};
