#pragma once

#include "networkwait.h"

#include <memory>
#include <string>

class ReachCheck;
class TaskEvents;
class TransferLoop;

// Tells the row what a transfer waits for; TaskEvents sends each change once. A silence, a time-out or a dropped
// connection may be the server's trouble or the network's, whatever the request had got to: the network is asked
// whether the host takes a connection now (ReachCheck), and its answer is told. Through a proxy the host is not
// asked, and such a failure is told as it reads. Loop thread only.
class CauseTeller final
{
public:
    explicit CauseTeller(TransferLoop &loop);
    ~CauseTeller();

    CauseTeller(const CauseTeller &) = delete;
    CauseTeller &operator=(const CauseTeller &) = delete;

    // A failure only the network can tell apart: a transport code (below 100) other than a name or a connection
    // that failed, which themselves tell that the host is out of reach.
    static bool needsAsking(int code);

    // Tells `cause`, as failure `code` reads (a transport code, an HTTP status or a proxy's failure); when the code
    // needs asking and no proxy stands between, asks the network about the host of `url` first.
    void tell(const TaskEvents &events, NetworkWait::Cause cause, int code, const std::string &url, bool throughProxy);
    // On the loop's beat: tells the network's answer once it came, when it is still wanted.
    void settle(const TaskEvents &events);
    // The transfer moves again: an answer under way goes untold. Safe within libcurl's callbacks (nothing leaves
    // the multi handle there).
    void moving();
    // The transfer starts or stops: as moving(), and a question under way is dropped. Not within libcurl's callbacks.
    void reset();

private:
    void say(const TaskEvents &events, NetworkWait::Cause cause);
    void dropCheck();

    TransferLoop &m_loop;
    std::unique_ptr<ReachCheck> m_check;
    bool m_answerWanted = false;
};
