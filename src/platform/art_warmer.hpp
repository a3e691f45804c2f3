#pragma once
// Art made ready before a screen first shows: every scene's images are
// rasterised by the sprite cache's workers at the sizes the window will
// draw them, so that no first frame of a screen waits for a rasteriser.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/drawlist.hpp"

namespace engine {
class Engine;
class SceneLoader;
}

namespace platform {

class SpriteCache;

/// Walks the scene files one per `step`: each scene is built apart from the
/// game (a scratch engine on the game's registry and resources, no behaviour
/// started), every object in it counted as shown, and each SVG region it
/// would draw is given to the cache's workers at the size step it will be
/// drawn at. Objects whose scene scale is zero (they grow in as they enter)
/// are counted at full size, and full-screen art that a scene names without
/// drawing it at first (a background a behaviour swaps in) at the picture's
/// size. Scenes are built with the game's own loader, which compiles each
/// once: the game's first load of a scene is then as quick as a later one.
/// The scenes are built on the calling thread
/// (objects live in the engine's one transform store); only rasterising runs
/// on the workers.
class ArtWarmer {
public:
    /// `first` is walked first (the scene showing, whose art is drawn anyway, goes last).
    ArtWarmer(engine::Engine& game, std::vector<std::string> first = {});
    ~ArtWarmer();
    ArtWarmer(const ArtWarmer&) = delete;
    ArtWarmer& operator=(const ArtWarmer&) = delete;

    /// Walks the next scene, with `pixelsPerUnit` output pixels per world
    /// unit; false when every scene has been walked (or the cache has no workers).
    bool step(SpriteCache& cache, float pixelsPerUnit);
    bool done() const { return next_ >= names_.size(); }
    size_t scenesWalked() const { return next_; }

private:
    engine::Engine& game_;
    std::unique_ptr<engine::Engine> scratch_;
    engine::SceneLoader* loader_ = nullptr;
    std::unique_ptr<engine::SceneLoader> ownLoader_;
    std::vector<std::string> names_;
    size_t next_ = 0;
    std::vector<engine::DrawItem> items_;
};

} // namespace platform
