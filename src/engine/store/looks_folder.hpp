#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/look.hpp"

namespace engine {

class Log;

/// The folder of the kept looks' pictures (`looks/` in the data dir).
///
/// A picture is written under a temporary name first (`newTempFile`, then
/// `writeFile`, which may run on a worker thread) and renamed to its own name
/// (`look-<id>.png`) by the preference store in the frame whose commit
/// records its facts (`Prefs::commit`). A kill in between leaves a temporary
/// file or a picture without facts; `sweep` at the next start removes both,
/// so a look is kept whole or not at all.
///
/// Only names this class makes are ever opened: a picture name read from the
/// store that is not `look-<digits>.png` gives no path, so no stored name can
/// reach outside the folder.
class LookFolder {
public:
    /// `dir` empty: no folder, pictures are not kept (facts still are).
    explicit LookFolder(std::filesystem::path dir = {}, Log* log = nullptr);
    /// A folder of its own in the temporary directory, made at the first
    /// picture and removed with its pictures when this object goes (runs that
    /// keep nothing: a headless run on a memory store).
    static LookFolder scratch(Log* log = nullptr);
    ~LookFolder();
    LookFolder(LookFolder&& other) noexcept;
    LookFolder& operator=(LookFolder&&) = delete;
    LookFolder(const LookFolder&) = delete;

    /// The folder (empty for a scratch folder not made yet).
    const std::filesystem::path& dir() const { return dir_; }
    bool enabled() const { return !dir_.empty() || scratch_; }

    /// "look-<id>.png".
    static std::string pictureName(int64_t id);
    /// Whether `name` is a picture name this folder makes.
    static bool isPictureName(std::string_view name);
    /// The picture's path; nullopt for a name this folder does not make, or
    /// without a folder.
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;

    /// A fresh temporary file name in the folder (creating the folder, 0700);
    /// nullopt when the folder cannot be made (said once, see `reportFailure`).
    std::optional<std::filesystem::path> newTempFile();
    /// Writes `bytes` to `file` and flushes it to disk. Safe on any thread
    /// (touches no state); false with the reason in `error`. A failed write
    /// removes what it left.
    static bool writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string* error);

    /// Renames a temporary file to the picture `name`; false (said once) when
    /// it cannot.
    bool promote(const std::filesystem::path& tempFile, std::string_view name);
    /// Removes a picture (a name this folder makes; others are left alone).
    void remove(std::string_view name);
    /// Removes a temporary file of this folder.
    void discard(const std::filesystem::path& tempFile);

    /// Removes temporary files and pictures that no look in `kept` names.
    /// Returns how many files went.
    int sweep(const std::vector<Look>& kept);
    /// Removes the temporary files only (a store whose looks are unknown).
    int sweepTemporaries() { return sweepIf(nullptr); }
    /// The highest id among the pictures in the folder (0: none).
    int64_t highestPictureId() const;

    /// Says once per run that pictures cannot be kept, with `why`; the facts
    /// are kept all the same.
    void reportFailure(const std::string& why);
    bool failureReported() const { return told_; }

private:
    int sweepIf(const std::vector<Look>* kept);
    std::filesystem::path dir_;
    bool scratch_ = false;
    Log* log_;
    uint64_t counter_ = 0;
    bool told_ = false;
};

} // namespace engine
