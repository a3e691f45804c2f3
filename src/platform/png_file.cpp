/*
 * Encodes a surface as a PNG in memory and puts the bytes on disk with each write checked.
 * encodePng runs SDL_image over a stream that appends to a vector; savePngWhole calls it before
 * touching the file system, then writes straight into an existing device or pipe, or goes through
 * a temporary file and a rename. A failure gives a false or empty result, and its reason is stored
 * when the caller passed an error string.
 */
#include "platform/png_file.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {

namespace detail_png_file {

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

/// SDL_RWops appending to a byte vector (the encoder only writes forward).
SDL_RWops* vectorWriter(std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the vector, which must stay alive and in place until the stream is
    // closed.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* r) -> Sint64 { return Sint64(static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* r, Sint64, int whence) -> Sint64 {
        auto* v = static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1);
        // The offset is ignored because the position is always the end: asking for the current
        // position gives the size, and an absolute seek fails.
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? Sint64(v->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t n) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1);
        const auto* b = static_cast<const uint8_t*>(p);
        // The bytes added are size * n, but SDL expects the number of objects back: size 4 and n 2
        // append 8 bytes and return 2.
        v->insert(v->end(), b, b + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

/// Writes every byte to `fd`; false (errno set) when any is refused.
bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is chosen here for the caller's message.
            if (n == 0) errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

} // namespace detail_png_file

std::vector<uint8_t> encodePng(SDL_Surface* surface, std::string* error) {
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = detail_png_file::vectorWriter(bytes);
    if (!rw) {
        detail_png_file::fail(error, std::string("cannot encode the picture: ") + SDL_GetError());
        return {};
    }
    // The 1 has SDL_image close `rw`, which frees it through the close callback.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0 || bytes.empty()) {
        detail_png_file::fail(error, std::string("cannot encode the picture: ") + IMG_GetError());
        return {};
    }
    return bytes;
}

bool savePngWhole(SDL_Surface* surface, const std::string& file, std::string* error) {
    namespace d = detail_png_file;
    const std::vector<uint8_t> bytes = encodePng(surface, error);
    if (bytes.empty()) return false;

    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return d::fail(error, "cannot write " + file + ": it is a folder");
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a pipe: it gets the bytes as they are, each checked.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        // Because of O_NONBLOCK, a pipe without a reader fails here instead of blocking.
        if (fd < 0) return d::fail(error, "cannot write " + file + ": " + std::strerror(errno));
        const bool ok = d::writeAll(fd, bytes);
        // close may change errno, so the reason of a failed write is kept first.
        const int saved = errno;
        if (::close(fd) != 0 && ok) return d::fail(error, "cannot write " + file + ": " + std::strerror(errno));
        if (!ok) return d::fail(error, "cannot write " + file + ": " + std::strerror(saved));
        return true;
    }

    // A regular file: written whole beside it, then renamed over it (over
    // the file a link points to, not over the link).
    std::filesystem::path target(file);
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec))
        if (auto real = std::filesystem::canonical(target, ec); !ec) target = real;
    // It lies in the target's own folder because rename cannot cross file systems. mkstemp
    // replaces the XXXXXX with a unique ending.
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return d::fail(error, "cannot write " + file + ": " + std::strerror(errno));
    // mkstemp creates the file with mode 0600, so the mode is set afterwards: the old file's bits,
    // or for a new file 0666 less the umask, such as 0644 for 022. The umask can only be read by
    // setting it, hence the two calls.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, exists ? (st.st_mode & 07777) : (0666 & ~mask));
    bool ok = d::writeAll(fd, bytes);
    int saved = errno;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        saved = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return d::fail(error, "cannot write " + file + ": " + std::strerror(saved));
    }
    return true;
}

} // namespace platform
