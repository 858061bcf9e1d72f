#pragma once

// A service's long-running body, run on its own thread by a Stdthread.
// Owners are never deleted through this interface, so the destructor stays protected and non-virtual.
class threadRunClass
{
public:
    virtual void run() = 0;
    // Called by the owning Stdthread's destructor once the thread has finished.
    virtual void afterThreadHook() = 0;

protected:
    ~threadRunClass() = default;
};
