/*
 * Manages the folder that holds the pictures of kept looks. A picture is written under a temporary
 * name from newTempFile, filled by writeFile, then renamed by promote to its final
 * "look-<id>.png". discard drops a temporary file, remove a finished one, and sweep clears
 * leftovers. Names are checked against these two patterns before anything is deleted by name, so
 * other files in the folder stay. A scratch folder is made on first use and deleted with its
 * owner.
 */
#include "engine/store/looks_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>

#include "engine/store/notice.hpp"

namespace engine {

namespace detail_looks_folder {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "look-";
constexpr std::string_view kSuffix = ".png";
// The leading dot keeps temporary names from matching kPrefix, so an unfinished file is not taken
// for a picture.
constexpr std::string_view kTempPrefix = ".look-";
constexpr std::string_view kTempSuffix = ".part";

// Creates missing parents first, by recursion that stops at an existing folder, an empty parent or
// the root. `error` must not be null: it is written without a test.
bool makeDir(const fs::path& dir, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (!dir.parent_path().empty() && dir.parent_path() != dir && !makeDir(dir.parent_path(), error)) return false;
    // EEXIST is let through because another process may have just made the folder. The check below
    // then tells a folder from a file of that name.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = "cannot create " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        *error = dir.string() + " is not a folder";
        return false;
    }
    return true;
}

bool isTempName(std::string_view name) {
    return name.size() > kTempPrefix.size() + kTempSuffix.size() && name.starts_with(kTempPrefix) &&
           name.ends_with(kTempSuffix);
}

} // namespace detail_looks_folder

using namespace detail_looks_folder;

LookFolder::LookFolder(std::filesystem::path dir, Log* log) : dir_(std::move(dir)), log_(log) {}

LookFolder LookFolder::scratch(Log* log) {
    LookFolder f({}, log);
    f.scratch_ = true;
    return f;
}

LookFolder::LookFolder(LookFolder&& other) noexcept
    : dir_(std::move(other.dir_)), scratch_(other.scratch_), log_(other.log_), counter_(other.counter_),
      told_(other.told_) {
    // A moved-from path has an unspecified value. Clearing it, and `scratch_` with it, keeps the
    // destructor of `other` from deleting the folder that now belongs to this object.
    other.dir_.clear();
    other.scratch_ = false;
}

LookFolder::~LookFolder() {
    if (scratch_ && !dir_.empty()) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
}

// Id 12 gives "look-12.png". A negative id would give a name that isPictureName rejects, because
// of the minus sign.
std::string LookFolder::pictureName(int64_t id) { return std::string(kPrefix) + std::to_string(id) + std::string(kSuffix); }

bool LookFolder::isPictureName(std::string_view name) {
    // Requires at least one character between prefix and suffix, which also keeps the two from
    // overlapping in the substr below.
    if (name.size() <= kPrefix.size() + kSuffix.size() || name.size() > 40) return false;
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
    const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

// promote and remove get their paths here. A valid name holds digits between fixed ends, so it
// cannot contain a slash and lead out of the folder.
std::optional<std::filesystem::path> LookFolder::pathOf(std::string_view name) const {
    if (!enabled() || !isPictureName(name)) return std::nullopt;
    return dir_ / std::string(name);
}

// Returns a path without creating the file. It lies in the same folder as the final picture, so
// promote can rename it in one step within one file system.
std::optional<std::filesystem::path> LookFolder::newTempFile() {
    if (!enabled()) return std::nullopt;
    std::string error;
    if (scratch_ && dir_.empty()) {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/runway-looks-XXXXXX";
        // mkdtemp fills in the X's in place, so it needs the string's own writable buffer, and
        // `tmpl` then holds the real path.
        if (!::mkdtemp(tmpl.data())) {
            reportFailure("cannot make a folder in " + fs::path(tmpl).parent_path().string() + ": " + std::strerror(errno));
            // Gives up on the scratch folder, so later calls do not try mkdtemp again.
            scratch_ = false;
            return std::nullopt;
        }
        dir_ = tmpl;
    }
    // Runs on each request, so a folder deleted in the meantime is made again.
    if (!makeDir(dir_, &error)) {
        reportFailure(error);
        return std::nullopt;
    }
    // The process id separates programs sharing the folder, the counter separates files within
    // one: ".look-321-1.part", then ".look-321-2.part".
    return dir_ / (std::string(kTempPrefix) + std::to_string(::getpid()) + "-" + std::to_string(++counter_) +
                   std::string(kTempSuffix));
}

// Uses no member of the folder and reports through `error` alone. On a failed write the partial
// file is removed; empty `bytes` leave an empty file and count as success.
bool LookFolder::writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + " " + file.string() + ": " + std::strerror(errno);
        return false;
    };
    // O_NOFOLLOW makes the open fail if the name is a symbolic link, and mode 0600 keeps the file
    // to its owner.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail("cannot create");
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int saved = errno;
            ::close(fd);
            ::unlink(file.c_str());
            // close() and unlink() may have changed errno, which fail() reads for its message.
            errno = saved ? saved : ENOSPC;
            return fail("cannot write");
        }
        done += size_t(n);
    }
    // On disk before the rename that makes it a kept look.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int saved = errno;
        ::unlink(file.c_str());
        errno = saved;
        return fail("cannot write");
    }
    return true;
}

bool LookFolder::promote(const std::filesystem::path& tempFile, std::string_view name) {
    const auto target = pathOf(name);
    if (!target) return false;
    // rename replaces an existing picture of that name in one step. On failure the temporary file
    // stays, for discard or a later sweep.
    if (::rename(tempFile.c_str(), target->c_str()) != 0) {
        reportFailure("cannot rename " + tempFile.string() + " to " + target->string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

void LookFolder::remove(std::string_view name) {
    if (const auto file = pathOf(name)) ::unlink(file->c_str());
}

void LookFolder::discard(const std::filesystem::path& tempFile) {
    // Deletes nothing but a file directly in this folder with a temporary name, so a wrong path
    // passed here has no effect.
    if (enabled() && tempFile.parent_path() == dir_ && isTempName(tempFile.filename().string()))
        ::unlink(tempFile.c_str());
}

int LookFolder::sweep(const std::vector<Look>& kept) { return sweepIf(&kept); }

int64_t LookFolder::highestPictureId() const {
    int64_t highest = 0;
    if (dir_.empty()) return highest;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir_, ec)) {
        const std::string name = entry.path().filename().string();
        if (!isPictureName(name)) continue;
        const std::string digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        // Up to 18 digits fit an int64_t. Longer numbers are passed over, since std::stoll would
        // throw on one out of range.
        if (digits.size() < 19) highest = std::max<int64_t>(highest, std::stoll(digits));
    }
    return highest;
}

// With a null `kept`, just the temporary files go. With a list, pictures it does not name go too,
// so an empty list clears them all.
int LookFolder::sweepIf(const std::vector<Look>* kept) {
    if (dir_.empty()) return 0;
    std::set<std::string, std::less<>> names;
    if (kept)
        for (const Look& l : *kept)
            if (!l.picture.empty()) names.insert(l.picture);
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir_, ec)) {
        const std::string name = entry.path().filename().string();
        // Temporary names match whichever process made them, so a file still being written would
        // be removed as well.
        const bool stray = isTempName(name) || (kept && isPictureName(name) && !names.contains(name));
        if (stray && entry.is_regular_file(ec) && ::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

void LookFolder::reportFailure(const std::string& why) {
    // One notice per folder object: later failures stay quiet, and the flag travels with a move.
    if (told_) return;
    told_ = true;
    store_detail::notice(log_, "looks: cannot keep pictures in " + dir_.string() + " (" + why +
                                   "); the looks' facts are kept without them");
}

} // namespace engine
