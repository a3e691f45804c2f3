/*
 * Copies a picture into a folder under a free name, without replacing what is there.
 * isPlainFileName vets the name first, both here and in RecordingPictureExport, which notes the
 * request and touches no file. copyPictureInto then claims a name by creating the target
 * exclusively, and copyAll moves the bytes.
 */
#include "engine/services/picture_export.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace detail_picture_export {

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

/// Copies the open `in` to `out`; false with errno set on a failure.
bool copyAll(int in, int out) {
    char buf[1 << 15];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        // write() may accept fewer bytes than asked, so the rest of the block is sent again from
        // `done`.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                // A write of 0 bytes sets no errno, so one is supplied for the caller's message.
                if (w == 0) errno = ENOSPC;
                return false;
            }
            done += w;
        }
    }
}

} // namespace detail_picture_export

bool isPlainFileName(const std::string& name) {
    // Refusing a leading dot rules out "." and ".." as well as hidden names. The 200-byte cap
    // leaves room for a "-999" suffix within the usual 255-byte limit on file names.
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    for (unsigned char c : name)
        if (c == '/' || c < 0x20 || c == 0x7f) return false;
    return true;
}

std::optional<std::filesystem::path> RecordingPictureExport::save(const std::filesystem::path& source,
                                                                  const std::string& name, std::string* error) {
    if (!isPlainFileName(name)) {
        if (error) *error = "not a plain file name";
        return std::nullopt;
    }
    saved.push_back(name + " " + source.filename().string());
    return std::filesystem::path("pictures") / name;
}

std::optional<std::filesystem::path> copyPictureInto(const std::filesystem::path& folder,
                                                     const std::filesystem::path& source, const std::string& name,
                                                     std::string* error) {
    namespace d = detail_picture_export;
    // The comma operator runs fail() for its message, then yields nullopt as the result.
    if (!isPlainFileName(name)) return d::fail(error, "\"" + name + "\" is not a plain file name"), std::nullopt;
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return d::fail(error, "cannot read " + source.string() + ": " + std::strerror(errno)), std::nullopt;
    const std::filesystem::path stem = std::filesystem::path(name).stem();
    const std::string ext = std::filesystem::path(name).extension().string();
    // Tries the name as given, then "-2" up to "-999" before the extension: "pic.png" becomes
    // "pic-2.png", and "a.tar.gz" becomes "a.tar-2.gz". Nothing is read from `in` until a name is
    // won, so the copy starts at the first byte.
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path target =
            folder / (n == 1 ? name : stem.string() + "-" + std::to_string(n) + ext);
        // O_EXCL: never over a file of the player's, nor through a link.
        const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Creating the file is itself the test for a free name. A separate check beforehand would
        // let another process take the name in between.
        if (out < 0 && errno == EEXIST) continue;
        if (out < 0) {
            // Kept because close() may change errno before the message is made.
            const int saved = errno;
            ::close(in);
            return d::fail(error, "cannot write in " + folder.string() + ": " + std::strerror(saved)), std::nullopt;
        }
        const bool ok = d::copyAll(in, out);
        const int saved = errno;
        // close() can report a write error that was held back, so a failure here counts as a
        // failed copy.
        const bool closed = ::close(out) == 0;
        ::close(in);
        if (!ok || !closed) {
            ::unlink(target.c_str());
            return d::fail(error, "cannot write " + target.string() + ": " + std::strerror(ok ? errno : saved)),
                   std::nullopt;
        }
        return target;
    }
    ::close(in);
    return d::fail(error, "every name like " + name + " is taken in " + folder.string()), std::nullopt;
}

} // namespace engine
