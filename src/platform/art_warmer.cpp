#include "platform/art_warmer.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/components.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"
#include "platform/sprites.hpp"

namespace platform {

namespace detail_art_warmer {

/// Every text value of a JSON document.
void strings(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) out.push_back(j.get<std::string>());
    else if (j.is_array() || j.is_object())
        for (const auto& v : j) strings(v, out);
}

} // namespace detail_art_warmer

ArtWarmer::ArtWarmer(engine::Engine& game, std::vector<std::string> first) : game_(game) {
    // The game's own loader, where it has one: each scene it builds here is
    // compiled once, so that the game's later load of it is quicker too.
    loader_ = game.sceneLoader();
    if (!loader_) {
        ownLoader_ = std::make_unique<engine::SceneLoader>(game.registry(), game.resources());
        loader_ = ownLoader_.get();
    }
    std::vector<std::string> all = loader_->sceneNames();
    const std::string showing = game.scene() ? game.scene()->name() : std::string();
    for (const std::string& n : first)
        if (std::find(all.begin(), all.end(), n) != all.end() && n != showing) names_.push_back(n);
    for (const std::string& n : all)
        if (n != showing && std::find(names_.begin(), names_.end(), n) == names_.end()) names_.push_back(n);
}

ArtWarmer::~ArtWarmer() = default;

bool ArtWarmer::step(SpriteCache& cache, float pixelsPerUnit) {
    if (done() || !cache.hasWorkers()) return false;
    // A private engine with its built-in services: nothing built here
    // reaches the player's store, the adverts or the game's scene.
    if (!scratch_) scratch_ = std::make_unique<engine::Engine>(game_.registry(), game_.resources());
    const std::string& name = names_[next_++];
    engine::Scene scene(scratch_.get(), name);
    std::string error;
    if (loader_->build(*scratch_, name, scene, error)) {
        scene.forEach([](engine::Object* o) {
            o->setActive(true);
            const engine::Vec3 s = o->localScale();
            if (std::fabs(s.x) < 1e-3f && std::fabs(s.y) < 1e-3f) o->setLocalScale({1, 1, s.z});
        });
        engine::buildDrawList({&scene}, items_);
        std::vector<RasterJob> jobs;
        auto want = [&](engine::Sprite sprite, const float* crop, float w, float h) {
            if (auto job = SpriteCache::warmJob(sprite, crop, std::fabs(w), std::fabs(h))) jobs.push_back(std::move(*job));
        };
        for (const engine::DrawItem& it : items_) {
            // The sizes as the renderer works them out for each kind.
            if (it.kind == engine::DrawItem::Kind::Sprite) {
                if (const auto* sr = it.object->spriteRenderer(); sr && sr->sprite)
                    want(sr->sprite, nullptr, it.size.x * it.world.scaleX() * pixelsPerUnit,
                         it.size.y * it.world.scaleY() * pixelsPerUnit);
            } else if (it.kind == engine::DrawItem::Kind::Image) {
                const auto* im = it.object->image();
                if (!im || !im->sprite) continue;
                float rw = float(std::max(1, im->sprite->width)), rh = float(std::max(1, im->sprite->height));
                if (im->hasCrop && im->crop[2] > 0 && im->crop[3] > 0) { rw = im->crop[2]; rh = im->crop[3]; }
                float qw = it.size.x, qh = it.size.y;
                if (im->preserveAspect && qw > 0 && qh > 0) {
                    if (qw / qh > rw / rh) qw = qh * rw / rh;
                    else qh = qw * rh / rw;
                }
                want(im->sprite, im->hasCrop ? im->crop : nullptr, qw * it.world.scaleX() * pixelsPerUnit,
                     qh * it.world.scaleY() * pixelsPerUnit);
            }
        }
        // Full-screen art that the scene names but does not draw at first (a
        // background a behaviour swaps in) is made at the picture's size.
        std::ifstream in(loader_->sceneFile(name), std::ios::binary);
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        std::vector<std::string> names;
        if (!doc.is_discarded()) detail_art_warmer::strings(doc, names);
        constexpr int kFullW = int(engine::Engine::kWorldWidth * engine::Engine::kPixelsPerUnit);
        constexpr int kFullH = int(engine::Engine::kWorldHeight * engine::Engine::kPixelsPerUnit);
        for (const std::string& n : names)
            if (engine::Sprite sp = game_.resources().sprite(n); sp && sp->width == kFullW && sp->height == kFullH)
                want(sp, nullptr, engine::Engine::kWorldWidth * pixelsPerUnit, engine::Engine::kWorldHeight * pixelsPerUnit);
        cache.post([jobs = std::move(jobs)](RasterPool& pool) {
            for (const RasterJob& j : jobs) pool.submit(j);
        });
    }
    if (done()) { // the walk is over: its engine and templates go
        items_ = {};
        loader_ = nullptr;
        ownLoader_.reset();
        scratch_.reset();
    }
    return !done();
}

} // namespace platform
