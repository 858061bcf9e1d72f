/*
 * Carries a signal from its handler to the event loop through a pipe: the handler writes the
 * signal number as one byte, a socket notifier wakes the loop, and the slot emits the number. The
 * pipe is process-wide, as a plain signal handler is given no object to work on.
 */
#include "quitsignals.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int kQuitSignals[] = { SIGTERM, SIGINT, SIGHUP };

// Written by the handler, read on the event loop; -1 while no object is installed.
int g_pipe[2] = { -1, -1 };

// Runs inside a signal handler, so it calls only write(), which is async-signal-safe, and restores
// errno for the code it interrupted.
void writeSignalNumber(int signalNumber)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kQuitSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "QuitSignals: the signals stay at their default action";
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::onSignalPipeReadable);
    setHandler(writeSignalNumber);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    // The handlers go first, so that none writes to a closed descriptor, and the notifier goes
    // before the descriptor it watches.
    setHandler(SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void QuitSignals::onSignalPipeReadable()
{
    unsigned char byte = 0;
    if (::read(g_pipe[0], &byte, 1) != 1)
        return;
    // Once asked, the quit runs; a second signal ends the process the default way.
    setHandler(SIG_DFL);
    // Bytes still in the pipe stay unread, so one object asks for the quit only once.
    m_notifier->setEnabled(false);
    qInfo() << "QuitSignals: quitting on signal" << byte;
    emit sQuitRequested(byte);
}
