#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Saves a copy of a picture where the player keeps her own pictures.
class PictureExport {
public:
    virtual ~PictureExport() = default;
    /// Copies the PNG `source` into the pictures folder as `name` (a plain
    /// file name; "-2", "-3"... are added when it is taken). The path it was
    /// saved as, or nullopt with the reason in `error`.
    virtual std::optional<std::filesystem::path> save(const std::filesystem::path& source, const std::string& name,
                                                      std::string* error) = 0;
};

/// Headless runs and tests: keeps the names asked for and writes nothing;
/// answers "pictures/<name>" as where the picture would be.
class RecordingPictureExport : public PictureExport {
public:
    std::optional<std::filesystem::path> save(const std::filesystem::path& source, const std::string& name,
                                              std::string* error) override;
    std::vector<std::string> saved; ///< "<name> <source>", oldest first
};

/// Whether `name` is a plain file name fit to save as: no folder part, not
/// hidden, printable, at most 200 bytes.
bool isPlainFileName(const std::string& name);

/// Copies `source` into `folder` as `name`, never replacing a file there
/// ("name-2.png" and on when taken); the new file's path, or nullopt with
/// `error` (a partly written copy is removed).
std::optional<std::filesystem::path> copyPictureInto(const std::filesystem::path& folder,
                                                     const std::filesystem::path& source, const std::string& name,
                                                     std::string* error);

} // namespace engine
