#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a helper program (ffmpeg) with an argument list, never through a shell, and waits a bounded time.
// The child is spawned without copying this process's memory, so a large program with many threads does not
// stall while it starts helpers, and it ends with the program. Its standard error is kept; standard input and
// output are /dev/null.
class ToolProcess final
{
public:
    struct Result
    {
        bool started = false;
        bool finished = false; // exited by itself within the time
        int exitCode = -1; // -1 also when it died of a signal
        QByteArray errors;
    };

    static Result run(const QString &program, const QStringList &arguments, int timeoutMs);
};
