#pragma once

#include "searchharness.h"

// What the title bar and main area tests share: the real services (settings, storage, database, the engine
// with loopback links admitted) on a temporary home, and the recording bridge.
class ShellFixture final
{
public:
    bool start();

    SearchHarness &harness() { return m_harness; }
    // The interface language file of the storage folder.
    static QString languageFile();

private:
    SearchHarness m_harness;
};
