#pragma once

class QString;

// This test program copied into `folder` under the program's name, beside the program's bundle and engine, so that
// it finds its data where the real one does and runs the program with the test's hooks; its path, or empty when the
// copy failed.
QString copyAsProgram(const QString &folder);
