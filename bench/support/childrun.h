#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Children of the engine benches, started by argument list (never a shell), and the folder the bench runs from.
namespace ChildRun {

// The child's pid, or -1; `quiet` sends its output to /dev/null.
pid_t spawn(const std::vector<std::string> &arguments, bool quiet);
// The folder of the running bench (the program folder, where the engine library lies).
std::string programDir();
// The engine library beside the bench, loopback links admitted; null with the reason on stderr.
void *loadEngine();

} // namespace ChildRun
