/*
 * Writes each input as the database file of a preference store and checks that the store still
 * works whatever the bytes were. prefsStore commits two values through openSqlitePrefs and reads
 * one back, then closes that backend and opens the same file again to read the other. An empty
 * result means nothing was found. All inputs share one scratch folder, so calls must not overlap.
 */
#include "fuzz_targets.hpp"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/services/log.hpp"
#include "engine/store/sqlite_backend.hpp"

namespace fuzz {

namespace detail_fuzz_prefs {
// One scratch data directory per process, emptied before every input.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runway-fuzz-prefs-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so it needs the string's own buffer, and the path
        // is taken afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& scratchDir() {
    static const ScratchDir dir;
    return dir.path;
}
} // namespace detail_fuzz_prefs

std::string prefsStore(std::string_view input) {
    const std::filesystem::path& dir = detail_fuzz_prefs::scratchDir();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry.path(), ec);
    const std::filesystem::path file = dir / engine::SqlitePrefsBackend::kFileName;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(file, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));

    engine::Log log;
    std::string message;
    auto backend = engine::openSqlitePrefs(dir, &log, &message);
    if (!backend) return "openSqlitePrefs returned nothing";
    (void)backend->loadAll();
    // Whatever the file held, the store the game gets takes a commit and reads it back.
    if (!backend->write({{"fuzz.key", engine::PrefValue(int32_t{7})}, {"fuzz.text", engine::PrefValue(std::string("x"))}}))
        return "a fresh store refused a write: " + backend->lastError() + " (" + message + ")";
    const auto values = backend->loadAll();
    const auto it = values.find("fuzz.key");
    if (it == values.end() || it->second != engine::PrefValue(int32_t{7}))
        return "a committed value did not read back (" + message + ")";
    // Closing the first backend before the second opens makes the reread come from the file and
    // not from live state.
    backend.reset();

    // Reopened, the store still holds it.
    engine::SqlitePrefsBackend again(file);
    if (again.open() != engine::SqlitePrefsBackend::OpenStatus::ok)
        return "the store did not reopen: " + again.lastError();
    const auto reread = again.loadAll();
    const auto it2 = reread.find("fuzz.text");
    if (it2 == reread.end() || it2->second != engine::PrefValue(std::string("x")))
        return "a committed text was lost on reopen";
    return {};
}

} // namespace fuzz

#ifdef RUNWAY_LIBFUZZER
RUNWAY_FUZZ_ENTRY(fuzz::prefsStore)
#endif
