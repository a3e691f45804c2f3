/*
 * Turns SIGINT and SIGTERM into a flag that the main loop polls, and commits preferences on scope
 * exit. The handler and the ExitSignals methods share `received`, which holds 0 or the first
 * signal's number.
 */
#include "engine/store/exit_signals.hpp"

#include <signal.h>

#include <csignal>

#include "engine/store/prefs.hpp"

namespace engine {

namespace exit_signals_detail {

// volatile sig_atomic_t is the type a handler may portably write while the main code reads it.
volatile std::sig_atomic_t received = 0;

extern "C" void onExitSignal(int sig) {
    // Either signal counts as the second, so SIGTERM after SIGINT also ends the process.
    if (received != 0) {
        // Second request: stop waiting for a clean exit.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    received = sig;
}

} // namespace exit_signals_detail

void ExitSignals::install() {
    struct sigaction sa {};
    sa.sa_handler = exit_signals_detail::onExitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // no SA_RESTART: a blocking read returns so the loop can see the flag
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

void ExitSignals::uninstall() {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool ExitSignals::requested() { return exit_signals_detail::received != 0; }

int ExitSignals::signal() { return exit_signals_detail::received; }

void ExitSignals::reset() { exit_signals_detail::received = 0; }

int ExitSignals::exitStatus(int normalStatus) {
    int sig = exit_signals_detail::received;
    // SIGINT (2) gives 130 and SIGTERM (15) gives 143, the shell's convention.
    return sig ? 128 + sig : normalStatus;
}

PrefsCommitGuard::~PrefsCommitGuard() {
    // An exception leaving a destructor would terminate the process, so a failed commit is
    // swallowed here.
    try {
        prefs_.commit();
    } catch (...) {
    }
}

} // namespace engine
