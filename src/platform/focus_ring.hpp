#pragma once
#include <vector>

#include <SDL.h>

#include "engine/math.hpp"

namespace engine { class Engine; }

namespace platform {

struct Letterbox;

/// The keyboard's and the pad's focus ring: a soft glowing outline around the
/// focused control, following its shape (a circle for a round control, a
/// capsule or a rounded rectangle for the others), its scale and its turn.
/// It shows while `Engine::focusShown` and breathes gently.
class FocusRing {
public:
    explicit FocusRing(SDL_Renderer* renderer) : r_(renderer) {}
    ~FocusRing();
    FocusRing(const FocusRing&) = delete;
    FocusRing& operator=(const FocusRing&) = delete;

    /// Draws the ring over the picture round the local rectangle `lo`..`hi`
    /// that `m` maps to the world (the caller sets the clip).
    void draw(const engine::Engine& engine, const Letterbox& box, const engine::Affine& m, engine::Vec2 lo, engine::Vec2 hi);

private:
    SDL_Texture* dot();
    SDL_Renderer* r_;
    SDL_Texture* dot_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace platform
