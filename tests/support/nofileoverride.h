#pragma once

#include <QString>
#include <QStringList>

// The administrator's power to read and write past a file's permissions taken away, so that an unreadable file is
// unreadable to a test run as root as it is to a user. For this thread while it lives (the threads it starts
// inherit it), and for a child program through `commandLine`.
class NoFileOverride final
{
public:
    NoFileOverride();
    ~NoFileOverride();
    NoFileOverride(const NoFileOverride &) = delete;
    NoFileOverride &operator=(const NoFileOverride &) = delete;

    // False where the power could not be taken away (then a permission binds nobody here).
    bool isInEffect() const { return m_inEffect; }

    // The program and its arguments, run without the power (through setpriv) when this process has it.
    static QStringList commandLine(const QString &program, const QStringList &arguments);

private:
    bool m_inEffect = false;
    bool m_dropped = false;
};
