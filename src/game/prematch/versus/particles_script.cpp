/*
 * Plays out the end of the versus intro: LogoAnimation starts emblem(), which pops the emblem,
 * holds it and then loads the loading scene.
 */
#include "game/prematch/versus/particles_script.hpp"

#include "engine/registry.hpp"
#include "game/core/scenes.hpp"

namespace game {

Sequence ParticlesScript::emblem() {
    // Without the emblem its pop does nothing (and is logged); the hand-over still comes.
    scaleTo(find("vs"), {1.5f, 1.5f, 0}, 0.3f).ease(Ease::BackOut);
    // The pop takes 0.3 s, so it ends during the next wait; the hand-over comes 3.25 s after the
    // start.
    co_await wait(0.2);
    co_await wait(3.0);
    co_await wait(0.05);
    // Selection_Script::sbtn takes the same two steps when it finds no intro, so change both
    // together.
    gm().Scene_Name = gm().ThemeName;
    loadScene(std::string(scenes::Loading));
}

void registerParticlesScript(engine::Registry& registry) {
    using T = ParticlesScript;
    registry.type<T>("ParticlesScript")
        .field("Theme_Name", &T::Theme_Name)
        .field("VsScene_Object", &T::VsScene_Object)
        .handler("VS_fun", &T::VS_fun)
        .handler("LogoAnimation", &T::LogoAnimation)
        .handler("Wait_LogoAnimation", &T::Wait_LogoAnimation)
        .handler("Particle_VsLine", &T::Particle_VsLine)
        .handler("AudioVs", &T::AudioVs)
        .handler("vsSound", &T::vsSound)
        .needs({"StarParticles", "vs"});
}

} // namespace game
