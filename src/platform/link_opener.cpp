/*
 * Starts an outside program with an address as its argument and keeps its process id until it has
 * finished. open() first collects finished children, then checks the address, then spawns; true
 * means the program started, not that a page opened. Children still running at destruction are
 * neither waited for nor stopped.
 */
#include "platform/link_opener.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/services/log.hpp"

extern char** environ;

namespace platform {

XdgLinks::XdgLinks(engine::Log* log, std::string program) : log_(log), program_(std::move(program)) {}

XdgLinks::~XdgLinks() { reap(); }

void XdgLinks::reap() {
    for (size_t i = 0; i < children_.size();) {
        int status = 0;
        pid_t r = ::waitpid(children_[i], &status, WNOHANG);
        if (r == 0) {
            ++i; // still running
        } else {
            // i stays put because the next entry slides into this place. An error from waitpid
            // drops the entry too.
            children_.erase(children_.begin() + static_cast<long>(i)); // finished, or not ours any more
        }
    }
}

bool XdgLinks::open(const std::string& url) {
    reap();
    if (!engine::isOpenableUrl(url)) {
        if (log_) log_->write(engine::refusedUrlLine(url));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The opener starts with default signal handling and an empty mask, in a
    // process group of its own (a Ctrl-C of the game does not reach the browser).
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGTERM, SIGPIPE, SIGCHLD, SIGHUP, SIGQUIT}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Group 0 makes the child the leader of a new group. These settings count only through the
    // flags set below.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    // argv needs writable strings, so both are copied.
    std::string arg0 = program_, arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program_.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawnp returns the error number itself, so rc, not errno, goes to strerror.
    if (rc != 0) {
        if (log_) log_->write("links: cannot start " + program_ + " for \"" + engine::printableUrl(url) + "\": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

} // namespace platform
