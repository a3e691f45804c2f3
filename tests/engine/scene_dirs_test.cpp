#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"
#include "engine_fixture.hpp"

namespace {

using enginetest::Fixture;

/// A folder added to the loader serves scenes after assets/scenes, which
/// keeps the say on a name found in both; sceneNames lists only the shipped ones.
TEST(SceneDirs, AnAddedFolderServesScenesAfterTheShippedOnes) {
    Fixture fx;
    fx.writeScene("Shipped", R"({"objects": [{"name": "FromAssets"}]})");
    fx.writeFile("extra/Shipped.json", R"({"objects": [{"name": "FromExtra"}]})");
    fx.writeFile("extra/Extra.json", R"({"objects": [{"name": "OnlyExtra"}]})");
    engine::SceneLoader* loader = fx.engine().sceneLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->sceneFile("Extra").empty());
    loader->addScenesDir(fx.dir() / "extra");

    EXPECT_EQ(loader->sceneFile("Extra"), fx.dir() / "extra" / "Extra.json");
    EXPECT_EQ(loader->sceneFile("Shipped"), fx.dir() / "scenes" / "Shipped.json");
    for (const char* bad : {"", "../extra/Extra", "extra/Extra", "Missing"}) EXPECT_TRUE(loader->sceneFile(bad).empty()) << bad;
    EXPECT_EQ(loader->sceneNames(), std::vector<std::string>{"Shipped"});

    ASSERT_FALSE(fx.engine().loadSceneNow("Extra"));
    EXPECT_NE(fx.engine().find("OnlyExtra"), nullptr);
    ASSERT_FALSE(fx.engine().loadSceneNow("Shipped"));
    EXPECT_NE(fx.engine().find("FromAssets"), nullptr);
    EXPECT_EQ(fx.engine().find("FromExtra"), nullptr);
}

} // namespace
