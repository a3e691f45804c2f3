#pragma once

namespace engine {

class Prefs;

/// Exit safety for the preference store.
///
/// How the app uses it:
///   1. After SDL_Init (SDL installs its own SIGINT/SIGTERM handlers, which
///      these replace) call `ExitSignals::install()` once at start.
///   2. The main loop (window or headless) runs `while (!ExitSignals::requested())`,
///      and calls `prefs.commit()` at the end of every frame.
///   3. Leaving the loop (quit, end of script, signal) destroys the `Prefs`,
///      whose destructor commits what is still pending; or keep a
///      `PrefsCommitGuard` next to a longer-lived store. Exit with
///      `ExitSignals::exitStatus(0)` (128 + the signal when one was received).
///
/// The handlers only set a flag (async-signal-safe). They are installed
/// without SA_RESTART, so a blocking read of the headless script (std::getline
/// on stdin) returns with an error on a signal: treat that as the end of the
/// script and check `requested()`. A second SIGINT/SIGTERM while the first is
/// still being handled ends the process at once (default action), so a hung
/// exit can still be interrupted.
class ExitSignals {
public:
    /// Installs the SIGINT and SIGTERM handlers (again when called again).
    static void install();
    /// Puts the default actions back.
    static void uninstall();
    /// True once SIGINT or SIGTERM has arrived.
    static bool requested();
    /// The signal that arrived (0 when none).
    static int signal();
    /// Forgets a received signal (tests).
    static void reset();
    /// `normalStatus` when no signal arrived, else 128 + the signal number.
    static int exitStatus(int normalStatus);
};

/// Commits the store when it goes out of scope (normal return or unwinding).
class PrefsCommitGuard {
public:
    explicit PrefsCommitGuard(Prefs& prefs) : prefs_(prefs) {}
    ~PrefsCommitGuard();
    PrefsCommitGuard(const PrefsCommitGuard&) = delete;
    PrefsCommitGuard& operator=(const PrefsCommitGuard&) = delete;

private:
    Prefs& prefs_;
};

} // namespace engine
