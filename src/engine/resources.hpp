#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sprite.hpp"
#include "engine/strings.hpp"

namespace engine {

class Log;

/// Sprite index over assets/art and assets/resources, and resource-path loading.
class Resources {
public:
    explicit Resources(std::filesystem::path assetsDir, Log* log = nullptr);

    const std::filesystem::path& assetsDir() const { return assets_; }
    /// The sprite of that name (file stem), or nullptr.
    Sprite sprite(std::string_view name) const;
    /// Loads a sprite by a path relative to assets/resources (no extension).
    /// Paths that would leave the folder (`..`, absolute) or miss load nothing.
    Sprite loadByPath(std::string_view resourcePath);
    size_t spriteCount() const { return byName_.size(); }
    /// Registers a sprite that exists only in memory (tests).
    Sprite addSprite(std::string name, int width, int height);
    /// A sprite drawn from an image file outside the assets (a kept look's
    /// picture), named after its stem and not found by name; one per file.
    /// Null when the file is not a readable SVG or PNG.
    Sprite fileSprite(const std::filesystem::path& file);

    /// The icon crop box (x, y, w, h in sprite pixels) of a wearable, from art/wearables.json.
    std::optional<std::array<float, 4>> cropOf(std::string_view spriteName);

    /// Natural size of an SVG or PNG file; {0,0} when unreadable.
    static std::pair<int, int> readImageSize(const std::filesystem::path& file);

private:
    void scan(const std::filesystem::path& dir);
    std::filesystem::path assets_;
    Log* log_;
    std::vector<std::unique_ptr<SpriteAsset>> storage_;
    std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>> byName_;
    std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>> byPath_;
    std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>> byFile_;
    std::unordered_map<std::string, std::array<float, 4>, StringHash, std::equal_to<>> crops_;
    bool cropsLoaded_ = false;
};

} // namespace engine
