#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/picture_export.hpp"

namespace engine { class Log; }

namespace platform {

/// Saves pictures in the desktop's pictures folder: what `xdg-user-dir
/// PICTURES` answers (run without a shell), else the home folder. The
/// program is a setting (tests give their own).
class XdgPictures : public engine::PictureExport {
public:
    explicit XdgPictures(engine::Log* log = nullptr, std::string program = "xdg-user-dir");
    std::optional<std::filesystem::path> save(const std::filesystem::path& source, const std::string& name,
                                              std::string* error) override;
    /// The folder pictures go to now (made when missing); nullopt when neither
    /// the pictures folder nor the home folder can take them.
    std::optional<std::filesystem::path> folder(std::string* error);

private:
    /// The program's answer, when it gives an absolute path.
    std::optional<std::filesystem::path> askProgram();
    engine::Log* log_;
    std::string program_;
};

} // namespace platform
