#pragma once

class QByteArray;
class QString;

// The first argument under which this test program runs as the program, with the hooks the test installs.
inline constexpr char kRunProgramSwitch[] = "--run-program";

// A line to the test that runs this program as its child, written out at once.
void tellTest(const QByteArray &line);

// This test program copied into `folder` under the program's name, beside the program's bundle and engine, so that
// it finds its data where the real one does and runs the program with the test's hooks; its path, or empty when the
// copy failed.
QString copyAsProgram(const QString &folder);
