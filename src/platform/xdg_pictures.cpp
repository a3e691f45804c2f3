/*
 * Finds a folder that can take pictures and copies a picture into it. `save()` calls `folder()`,
 * which tries the path a child process prints, then the home folder. Nothing is remembered between
 * calls, so a changed setting counts at the next save. The caller blocks while the child runs, for
 * about a second at the longest before it is killed.
 */
#include "platform/xdg_pictures.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/services/log.hpp"

extern char** environ;

namespace platform {

namespace detail_xdg_pictures {

// A relative HOME is passed over like an unset one, and the password database is asked instead.
std::optional<std::filesystem::path> home() {
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') return std::filesystem::path(h);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return std::filesystem::path(pw->pw_dir);
    return std::nullopt;
}

// Makes missing parents too. Creating a file in a folder needs both write and search permission,
// hence the two access bits.
bool usableFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return false;
    }
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

} // namespace detail_xdg_pictures

XdgPictures::XdgPictures(engine::Log* log, std::string program) : log_(log), program_(std::move(program)) {}

std::optional<std::filesystem::path> XdgPictures::askProgram() {
    int out[2];
    // Close-on-exec keeps both pipe ends out of the program; the dup2 below gives it a stdout
    // without that flag.
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // Ignored signals and the blocked mask pass through exec, so the child is given default
    // handling and an empty mask instead of this process's own.
    for (int sig : {SIGINT, SIGTERM, SIGPIPE, SIGCHLD, SIGHUP, SIGQUIT}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string arg0 = program_, arg1 = "PICTURES";
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program_.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    // One short line; a program that hangs is not waited for beyond a second.
    std::string answer;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // End of file comes only when no write end is open, which is why the parent has closed its own
    // above.
    for (;;) {
        // Worked out anew each round, so output in small pieces cannot stretch the limit: after
        // 300 ms, poll waits at most 700.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0) break;
        char buf[512];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        answer.append(buf, size_t(n));
        if (answer.size() > 4096) break;
    }
    ::close(out[0]);
    int status = 0;
    pid_t done = 0;
    // The same deadline covers the exit, since a program may close its output and run on; waitpid
    // gives 0 until it ends.
    while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
        ::usleep(2000);
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    // A newline left after the trimming means several lines: "/a\n" gives /a, but "/a\n/b\n" is
    // refused.
    if (answer.empty() || answer[0] != '/' || answer.find('\n') != std::string::npos) return std::nullopt;
    return std::filesystem::path(answer);
}

std::optional<std::filesystem::path> XdgPictures::folder(std::string* error) {
    namespace d = detail_xdg_pictures;
    if (auto asked = askProgram(); asked && d::usableFolder(*asked)) return asked;
    if (auto h = d::home(); h && d::usableFolder(*h)) return h;
    if (error) *error = "neither the pictures folder nor the home folder can be written";
    return std::nullopt;
}

std::optional<std::filesystem::path> XdgPictures::save(const std::filesystem::path& source, const std::string& name,
                                                       std::string* error) {
    std::string why;
    auto dir = folder(&why);
    std::optional<std::filesystem::path> saved;
    if (dir) saved = engine::copyPictureInto(*dir, source, name, &why);
    if (log_) log_->write(saved ? "looks: saved " + saved->string() : "looks: cannot save " + name + ": " + why);
    // `why` comes from whichever step failed, the folder or the copy; on success the caller's
    // string stays untouched.
    if (!saved && error) *error = why;
    return saved;
}

} // namespace platform
