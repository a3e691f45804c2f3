/*
 * Runs the layout checks that behaviour types carry against real scene files, first as shipped and
 * then with one scene altered on purpose. A check is a function on the behaviour's type that
 * appends messages to a list, so an empty list means a pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene_loader.hpp"
#include "game/game_fixture.hpp"

namespace {

/// The spine's scene files load and pass their behaviours' layout checks, and
/// a broken layout is reported by name.
TEST(SpineScenes, LoadAndPassTheirLayoutChecks) {
    spinetest::SpineFixture f;
    engine::SceneLoader loader(f.registry_, f.resources_);
    for (const char* name : {"Splash", "MainMenu", "Selection", "SelectionScreen", "Loading"}) {
        engine::Scene scene(&f.e(), name);
        std::string error;
        ASSERT_TRUE(loader.build(f.e(), name, scene, error)) << error;
        std::vector<std::string> problems;
        int checked = 0;
        scene.forEach([&](engine::Object* o) {
            for (const auto& b : o->behaviours())
                if (b->type() && b->type()->check) { ++checked; b->type()->check(*b, problems); }
        });
        EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems.front());
        // An empty problem list proves nothing if no behaviour had a check, so at least one must
        // have run per scene.
        EXPECT_GT(checked, 0) << name;
        // The scene is a local that dies at the end of this round while the engine lives on, so
        // its tweens are killed first.
        f.e().tweens().killScene(&scene);
    }
}

TEST(SpineScenes, VersusCheckNamesAMissingPiece) {
    spinetest::SpineFixture f;
    f.load("SelectionScreen");
    f.e().destroy(f.e().findPath("/NewRandomIcon/#0"));
    f.e().findPath("/ModeSelected")->behaviours().front()->setEnabled(true);
    engine::Object* ctrl = f.find("VersusController");
    std::vector<std::string> problems;
    // The check is called directly, with no frame after the two edits. They account for one
    // problem each, in the order the check reports them.
    ctrl->behaviours().front()->type()->check(*ctrl->behaviours().front(), problems);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("\"ModeSelected\""), std::string::npos);
    EXPECT_NE(problems[1].find("\"NewRandomIcon\" needs child 0"), std::string::npos);
}

/// The engine's test behaviour and scene belong to the test host, not to the game.
TEST(SpineScenes, TheGameCarriesNoTestOnlyBehaviourOrScene) {
    spinetest::SpineFixture f;
    EXPECT_EQ(f.registry_.find("Probe"), nullptr);
    EXPECT_TRUE(f.e().sceneLoader()->sceneFile("EngineTest").empty());
}

} // namespace
