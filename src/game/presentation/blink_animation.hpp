#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// Shows the sprites of `animArray` one after another on its object's sprite
/// renderer, one every `time` seconds; with `loop`, the cycle starts again.
/// It has no stop: destroying the behaviour (or deactivating its object) ends it.
class BlinkAnimation : public GameBehaviour {
public:
    std::vector<Sprite> animArray;
    float time = 0.5f;
    bool loop = false;

    void start() override { startSequence(forward()); }

    /// The frames in reverse order, on the sprite renderer of the object named `name`.
    void repeatAnimation(std::string name) { startSequence(reverse(std::move(name))); }

private:
    /// Another forward pass beside the running ones (no caller in the game).
    void statCardAnimation() { startSequence(forward()); }
    Sequence forward();
    Sequence reverse(std::string name);
};

void registerBlinkAnimation(engine::Registry& registry);

} // namespace game
