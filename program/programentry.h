#pragma once

// The whole life of the program: start-up in its fixed order, the event loop, shut-down.
int runProgram(int argc, char **argv);

// The scaling the program asks of Qt before its application object exists: by the screen's DPI, unrounded.
void configureHighDpiScaling();
