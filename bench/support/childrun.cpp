/*
 * Starts child processes and loads a shared library from the running executable's own directory.
 * Spawning returns without waiting, so the caller has to reap the pid.
 */
#include "childrun.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

pid_t ChildRun::spawn(const std::vector<std::string> &arguments, bool quiet)
{
    std::vector<char *> argv;
    for (const std::string &each : arguments)
        argv.push_back(const_cast<char *>(each.c_str()));
    // The exec family finds the end of the arguments by this null. The pointers borrow from the
    // caller's strings, which outlive the spawn call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string ChildRun::programDir()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink adds no terminator, so the length is passed on. "/opt/x/bench" becomes "/opt/x".
    std::string self(path, length > 0 ? static_cast<size_t>(length) : 0);
    return self.substr(0, self.rfind('/'));
}

// Sets the variable before dlopen, so code run during loading already sees it. Returns null on
// failure.
void *ChildRun::loadEngine()
{
    ::setenv("GRABHIVE_TEST_LOOPBACK", "1", 1);
    void *library = ::dlopen((programDir() + "/libgrabhiveutil.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        std::fprintf(stderr, "%s\n", ::dlerror());
    return library;
}
