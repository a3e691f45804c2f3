// Every shipped scene, built again from its compiled template, equals the
// scene read from its JSON file, with the game's own behaviours and prefabs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/game_app.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/scene_dump.hpp"

namespace app {
namespace {

TEST(ShippedSceneTemplates, EveryInstanceEqualsItsJsonBuild) {
    GameApp game(AppConfig{});
    engine::Engine& e = game.engine();
    engine::SceneLoader& loader = *e.sceneLoader();
    const auto names = loader.sceneNames();
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::ifstream in(loader.sceneFile(name), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        std::string error;
        engine::Scene fromJson(&e, name), compiled(&e, name), instance(&e, name);
        ASSERT_TRUE(loader.buildFromText(e, text, name + ".json", fromJson, error)) << error;
        ASSERT_TRUE(loader.build(e, name, compiled, error)) << error;
        ASSERT_TRUE(loader.compiled(name));
        ASSERT_TRUE(loader.build(e, name, instance, error)) << error;
        const std::string expected = scenedump::dump(fromJson);
        EXPECT_GT(fromJson.objectCount(), 3u);
        EXPECT_EQ(scenedump::dump(compiled), expected);
        EXPECT_EQ(scenedump::dump(instance), expected);
        for (const engine::Scene* s : {&fromJson, &compiled, &instance}) e.tweens().killScene(s);
        e.takeAudioEvents(); // they name objects of these scenes
    }
}

} // namespace
} // namespace app
