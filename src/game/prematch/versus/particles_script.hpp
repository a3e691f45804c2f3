#pragma once
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The versus intro's animation-event handlers: the "vs" emblem pops, the
/// stars burst, and the emblem sequence hands over to the styling stage.
class ParticlesScript : public GameBehaviour {
public:
    Object* Theme_Name = nullptr;     ///< carried by the scene, unused
    Object* VsScene_Object = nullptr; ///< carried by the scene, unused

    void VS_fun() { playParticles(find("StarParticles")); }
    void LogoAnimation() { startSequence(emblem()); }
    Sequence Wait_LogoAnimation() { co_await wait(1.0); }
    void Particle_VsLine() {}
    void AudioVs() {}
    void vsSound() {}

private:
    Sequence emblem();
};

void registerParticlesScript(engine::Registry& registry);

} // namespace game
