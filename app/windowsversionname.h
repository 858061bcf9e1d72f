#pragma once

#include <QString>

// The running Windows release name ("7", "8", "8.1", "10", "11"); empty on every other system, so a
// manifest's minimum Windows release never holds an update back here.
QString windowsVersionName();
