// A step whose object is missing does nothing, is logged once, and the
// sequence goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/prematch/versus/particles_script.hpp"
#include "game/game_fixture.hpp"

namespace {

using spinetest::SpineFixture;

TEST(MissingObjects, TheIntroWithoutItsObjectsStillHandsOverAndSaysWhatWasMissing) {
    SpineFixture f;
    // The intro is expected to hand this name on as Scene_Name, which the last check reads.
    f.gm().ThemeName = "Mode4";
    f.e().newScene("Bare");
    auto* intro = f.e().addBehaviour<game::ParticlesScript>(f.e().create("Intro"));
    // One frame lets the new behaviour start; whatever it logs by then is dropped, so that only
    // the calls below are judged.
    f.frames(1);
    f.log.takeNew();

    intro->VS_fun();
    intro->VS_fun(); // told once per behaviour, name and scene, not at every call
    // This call accounts for the line about "vs"; VS_fun alone reports only the particles, as the
    // next test shows.
    intro->LogoAnimation();
    EXPECT_EQ(f.log.takeNew(), (std::vector<std::string>{
                                   "ParticlesScript: no active object \"StarParticles\" in scene \"Bare\"",
                                   "ParticlesScript: no active object \"vs\" in scene \"Bare\"",
                               }));
    const double started = f.e().time();
    double loadedAt = -1;
    // The time limit ends the loop even if no load is ever asked for; loadedAt then stays at -1
    // and the check below fails.
    while (f.e().time() < started + 4 && loadedAt < 0) {
        f.frames(1);
        for (auto& l : f.e().takeLoads())
            if (l.scene == "Loading") loadedAt = l.time;
    }
    EXPECT_NEAR(loadedAt, started + 3.25, 2 * SpineFixture::kDt);
    EXPECT_EQ(f.gm().Scene_Name, "Mode4");
}

TEST(MissingObjects, AnotherSceneIsToldAgain) {
    SpineFixture f;
    // Both rounds use the same engine and log, so a message held back by its name alone would be
    // missing in the second scene.
    for (const char* scene : {"First", "Second"}) {
        f.e().newScene(scene);
        auto* intro = f.e().addBehaviour<game::ParticlesScript>(f.e().create("Intro"));
        f.frames(1);
        f.log.takeNew();
        intro->VS_fun();
        EXPECT_EQ(f.log.takeNew(), std::vector<std::string>{"ParticlesScript: no active object \"StarParticles\" in scene \"" +
                                                            std::string(scene) + "\""});
    }
}

} // namespace
