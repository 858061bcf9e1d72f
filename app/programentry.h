#pragma once

// The whole life of the program: start-up in its fixed order, the event loop, shut-down.
int runProgram(int argc, char **argv);
