#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/look.hpp"

namespace engine {
class Engine;
class Object;
class Prefs;
struct PictureJob;
} // namespace engine

namespace game {

/// The newest looks kept; older ones go, picture and facts together.
inline constexpr size_t kKeptLooks = 200;
/// The picture of a kept look, in pixels.
inline constexpr int kLookWidth = 360;
inline constexpr int kLookHeight = 640;

/// Keeps a judged contest's look: counts it in the record, adds its facts to
/// the store (its picture, a temporary file of the look folder, gets its own
/// name in the same commit) and lets the oldest looks beyond kKeptLooks go.
/// The outcome is set from the totals. Returns the look's id.
int64_t keepLook(engine::Prefs& prefs, engine::Look look, const std::filesystem::path& picture = {});

/// The picture of the player's model taken at submit, waiting for the
/// judging's result to be kept with it.
class LookShot {
public:
    /// Draws `model` now, alone on the mode's backdrop; a worker writes the
    /// picture. Without a camera or a writable look folder the look is kept
    /// without a picture (said once). `items` are what she wears.
    void take(engine::Engine& e, engine::Object* model, std::string_view mode, std::vector<std::string> items);
    /// Keeps the look with the judged facts and its picture, in this frame's
    /// commit; returns its id. Clears the shot.
    int64_t keep(engine::Engine& e, engine::Look facts);
    bool taken() const { return taken_; }

private:
    bool taken_ = false;
    std::vector<std::string> items_;
    std::string takenAt_;
    std::shared_ptr<engine::PictureJob> job_;
};

} // namespace game
