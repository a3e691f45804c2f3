#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/check_scenes.hpp"
#include "app/game_app.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "game/register.hpp"

namespace app {
namespace {

TEST(CheckScenes, EveryShippedSceneIsClean) {
    GameApp game(AppConfig{});
    const SceneCheck r = checkScenes(game.registry(), game.resources());
    EXPECT_GE(r.scenes, 1u);
    for (const auto& f : r.faults) ADD_FAILURE() << f;
}

TEST(CheckScenes, ReportsEveryFaultWithFileAndObject) {
    const auto dir = std::filesystem::temp_directory_path() / ("runway-check-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / "scenes" / name) << text; };
    write("Broken.json", "{ \"objects\": [ ");
    write("Layout.json", R"({ "objects": [ { "name": "Root", "children": [
        { "name": "P", "behaviours": [ { "type": "Probe", "fields": { "slots": ["/Root/Empty"] } } ] },
        { "name": "Empty" } ] } ] })");
    write("Fine.json", R"({ "objects": [ { "name": "Root", "children": [
        { "name": "P", "behaviours": [ { "type": "Probe", "fields": { "target": "/Root", "slots": ["/Root/S"] } } ] },
        { "name": "S", "children": [ { "name": "T", "text": { "text": "x" } } ] } ] } ] })");

    engine::Registry registry;
    game::registerGame(registry);
    engine::Resources resources(dir);
    std::ostringstream out;
    EXPECT_EQ(runCheckScenes(registry, resources, out), 1);
    const std::string layout = (dir / "scenes" / "Layout.json").string();
    const std::string broken = (dir / "scenes" / "Broken.json").string();
    std::istringstream lines(out.str());
    std::vector<std::string> got;
    for (std::string l; std::getline(lines, l);) got.push_back(l);
    ASSERT_EQ(got.size(), 4u) << out.str();
    EXPECT_EQ(got[0].rfind(broken + ": not valid JSON", 0), 0u) << got[0];
    EXPECT_EQ(got[1], layout + ": /Root/P: Probe: target is not set");
    EXPECT_EQ(got[2], layout + ": /Root/P: Probe: slots[0] (/Root/Empty) needs a first child with a text");
    EXPECT_EQ(got[3], "check-scenes: 3 scenes in " + (dir / "scenes").string() + ", 3 faults");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace app
