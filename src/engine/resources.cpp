/*
 * Indexes the images under the assets folder and hands out pointers to sprite records that this
 * object owns. The constructor scans art and then resources, reading sizes from the files and
 * filing records by stem and, for those under resources, by relative path too. Lookups by name or
 * path then consult only those maps, while fileSprite and cropOf go to disk on first need and
 * remember what they found. Records sit behind unique_ptr in storage_, so a pointer already handed
 * out survives growth of that vector.
 */
#include "engine/resources.hpp"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/regular_file.hpp"
#include "engine/services/log.hpp"

namespace engine {

namespace detail_resources {
bool isImage(const std::filesystem::path& p) {
    const auto ext = p.extension().string();
    return ext == ".svg" || ext == ".png";
}

/// The numbers of an attribute value, e.g. width="64" or viewBox="0 0 64 32".
std::vector<float> attrNumbers(const std::string& tag, const std::string& name) {
    std::vector<float> out;
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        // The name must follow whitespace, so a search for width passes over stroke-width.
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t i = at + name.size();
        // Moving on before the checks makes each continue below resume after this match, so the
        // loop always advances.
        at = i;
        if (!wordStart) continue;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i++];
        const size_t close = tag.find(quote, i);
        if (close == std::string::npos) return out;
        const std::string value = tag.substr(i, close - i);
        const char* p = value.c_str();
        while (*p) {
            char* endp = nullptr;
            const float v = std::strtof(p, &endp);
            // Separators and units are stepped over one character at a time: 64px gives 64, then p
            // and x are skipped.
            if (endp == p) { ++p; continue; }
            out.push_back(v);
            p = endp;
        }
        return out;
    }
    return out;
}

std::pair<int, int> svgSize(const std::string& head) {
    // The root element's width and height attributes (plain numbers or px), else its viewBox.
    const size_t at = head.find("<svg");
    if (at == std::string::npos) return {0, 0};
    const size_t end = head.find('>', at);
    const std::string tag = head.substr(at, end == std::string::npos ? std::string::npos : end - at);
    auto w = attrNumbers(tag, "width"), h = attrNumbers(tag, "height");
    float fw = w.empty() ? 0 : w[0], fh = h.empty() ? 0 : h[0];
    // One missing or non-positive side is enough to take both from the viewBox, whose last two
    // numbers are width and height: 0 0 64 32 gives 64 by 32.
    if (fw <= 0 || fh <= 0) {
        auto vb = attrNumbers(tag, "viewBox");
        if (vb.size() == 4) { fw = vb[2]; fh = vb[3]; }
    }
    return {int(fw + 0.5f), int(fh + 0.5f)};
}
} // namespace detail_resources

std::pair<int, int> Resources::readImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {0, 0};
    // Only this much of the file is examined, so an SVG's root tag has to open within the first
    // 4096 bytes.
    char buf[4096] = {};
    in.read(buf, sizeof buf);
    const auto n = static_cast<size_t>(in.gcount());
    if (file.extension() == ".png") {
        // A PNG stores its width at byte 16 and its height at byte 20, four big-endian bytes each,
        // hence the minimum of 24; 00 00 01 00 reads as 256.
        if (n < 24 || std::memcmp(buf, "\x89PNG", 4) != 0) return {0, 0};
        auto be = [&](size_t o) {
            return int((uint8_t(buf[o]) << 24) | (uint8_t(buf[o + 1]) << 16) | (uint8_t(buf[o + 2]) << 8) | uint8_t(buf[o + 3]));
        };
        return {be(16), be(20)};
    }
    return detail_resources::svgSize(std::string(buf, n));
}

Resources::Resources(std::filesystem::path assetsDir, Log* log) : assets_(std::move(assetsDir)), log_(log) {
    // The first file to claim a stem keeps it, so art wins over resources.
    scan(assets_ / "art");
    scan(assets_ / "resources");
}

void Resources::scan(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file() && detail_resources::isImage(it->path())) files.push_back(it->path());
    }
    // Directory iteration has no fixed order; sorting makes the same file win a duplicate stem on
    // every run.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        const std::string stem = f.stem().string();
        if (byName_.count(stem)) {
            if (log_) log_->write("duplicate sprite name \"" + stem + "\": " + f.string() + " ignored");
            continue;
        }
        auto [w, h] = readImageSize(f);
        storage_.push_back(std::make_unique<SpriteAsset>(SpriteAsset{stem, f.string(), w, h}));
        byName_[stem] = storage_.back().get();
        std::error_code rc;
        const auto rel = std::filesystem::relative(f, assets_ / "resources", rc);
        // Files under art come out as ../art/..., so the leading dot keeps them out of the path
        // index. resources/icons/hat.svg is filed as icons/hat.
        if (!rc && !rel.empty() && rel.native()[0] != '.') {
            auto key = rel;
            key.replace_extension();
            byPath_[key.generic_string()] = storage_.back().get();
        }
    }
}

Sprite Resources::sprite(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Sprite Resources::loadByPath(std::string_view resourcePath) {
    // Only plain relative paths inside assets/resources: no "..", no absolute, no backslashes.
    if (resourcePath.empty() || resourcePath[0] == '/' || resourcePath.find('\\') != std::string_view::npos)
        return nullptr;
    std::string_view rest = resourcePath;
    while (!rest.empty()) {
        const size_t s = rest.find('/');
        const std::string_view seg = rest.substr(0, s);
        // Refuses a//b and a/../b alike.
        if (seg.empty() || seg == "." || seg == "..") return nullptr;
        if (s == std::string_view::npos) break;
        rest.remove_prefix(s + 1);
    }
    auto it = byPath_.find(resourcePath);
    return it == byPath_.end() ? nullptr : it->second;
}

Sprite Resources::addSprite(std::string name, int width, int height) {
    // A name already known returns its existing sprite, and the given width and height are
    // ignored.
    if (auto s = sprite(name)) return s;
    storage_.push_back(std::make_unique<SpriteAsset>(SpriteAsset{name, {}, width, height}));
    byName_[name] = storage_.back().get();
    return storage_.back().get();
}

Sprite Resources::fileSprite(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (auto it = byFile_.find(key); it != byFile_.end()) return it->second;
    const auto [w, h] = readImageSize(file);
    // Failures are not stored, so a later call tries the file again; a success is kept and its
    // size is not reread.
    if (w <= 0 || h <= 0) return nullptr;
    storage_.push_back(std::make_unique<SpriteAsset>(SpriteAsset{file.stem().string(), key, w, h}));
    byFile_[key] = storage_.back().get();
    return storage_.back().get();
}

std::optional<std::array<float, 4>> Resources::cropOf(std::string_view spriteName) {
    if (!cropsLoaded_) {
        // Set before the read, so a missing or malformed file is tried once and not on every
        // lookup.
        cropsLoaded_ = true;
        std::string text;
        if (readRegularFile(assets_ / "art" / "wearables.json", text)) {
            try {
                auto doc = nlohmann::json::parse(text);
                for (auto& [k, v] : doc.items()) {
                    if (!v.is_object() || !v.contains("crop") || !v["crop"].is_array() || v["crop"].size() != 4) continue;
                    std::array<float, 4> box{};
                    // A non-numeric entry throws here, which ends the load but keeps the boxes
                    // already stored.
                    for (size_t i = 0; i < 4; ++i) box[i] = v["crop"][i].get<float>();
                    crops_[k] = box;
                }
            } catch (const std::exception& e) {
                if (log_) log_->write(std::string("art/wearables.json unreadable: ") + e.what());
            }
        }
    }
    auto it = crops_.find(spriteName);
    if (it == crops_.end()) return std::nullopt;
    return it->second;
}

} // namespace engine
