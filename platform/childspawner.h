#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts child programs that end with this process, even when it is killed with SIGKILL. The parent-death
// signal that does this is tied to the thread that started the child, so every child is started from one thread
// that lives as long as the process; a child started from a worker thread would die when that thread ends.
// The start copies nothing of this process's memory (the child shares it until exec), so a large program does
// not stall while it starts helpers. Only stdin, stdout and stderr are handed on; handlers and the signal mask
// start at their defaults.
class ChildSpawner final
{
public:
    struct Options
    {
        // The child's stdin, stdout and stderr: a descriptor of this process, or -1 for /dev/null.
        int in = -1;
        int out = -1;
        int err = -1;
        // The child leads a process group of its own, so a signal to -pid also reaches what it starts.
        bool ownProcessGroup = false;
        // Bytes of data the child may hold (RLIMIT_DATA); 0: no bound.
        unsigned long long memoryLimit = 0;
    };

    // argv[0] is a path or a name looked up on PATH. The child's pid, or -1 with errno set.
    static pid_t spawn(const std::vector<std::string> &argv, const Options &options);
};
