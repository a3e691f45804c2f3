#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/check_scenes.hpp"
#include "app/game_app.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "game/register.hpp"
#include "platform/fonts.hpp"
#include "platform/text.hpp"

namespace platformtest {
namespace {

TEST(TextFit, EveryShippedTextFitsItsBox) {
    platform::Fonts fonts;
    ASSERT_TRUE(fonts.ready());
    app::GameApp game(app::AppConfig{});
    const app::SceneCheck r = app::checkScenes(game.registry(), game.resources(), &fonts);
    EXPECT_GE(r.scenes, 13u);
    for (const auto& f : r.faults) ADD_FAILURE() << f;
}

TEST(TextFit, ReportsTextsThatRunOverTheirBoxes) {
    const auto dir = std::filesystem::temp_directory_path() / ("runway-textfit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directory_symlink(app::GameApp::defaultAssetsDir() / "art", dir / "art");
    std::ofstream(dir / "scenes" / "Texts.json") << R"({ "objects": [ { "name": "Canvas", "canvas": {}, "children": [
        { "name": "Fits", "rect": {"size": [400, 200]}, "text": {"text": "Two short lines of words", "size": 40} },
        { "name": "LongWord", "rect": {"size": [200, 100]}, "text": {"text": "a Supercalifragilistic word", "size": 40} },
        { "name": "TooTall", "rect": {"size": [300, 60]}, "text": {"text": "one two three four five six", "size": 40} },
        { "name": "Box", "image": {"sprite": "Panel"}, "rect": {"size": [300, 100]}, "children": [
          { "name": "Inside", "text": {"text": "Fine", "size": 40} },
          { "name": "Wide", "text": {"text": "Far too wide for this box", "size": 40} },
          { "name": "Beside", "pos": [400, 0], "text": {"text": "A caption beside it", "size": 40} } ] } ] } ] })";
    engine::Registry registry;
    game::registerGame(registry);
    engine::Resources resources(dir);
    platform::Fonts fonts;
    const app::SceneCheck r = app::checkScenes(registry, resources, &fonts);
    const std::string file = (dir / "scenes" / "Texts.json").string();
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.faults.size(), 3u) << ::testing::PrintToString(r.faults);
    EXPECT_EQ(r.faults[0], file + ": /Canvas/LongWord: text \"Supercalifragilistic\" is wider than its box (200 wide at size 40)");
    EXPECT_EQ(r.faults[1].rfind(file + ": /Canvas/TooTall: text takes 2 lines of ", 0), 0u) << r.faults[1];
    EXPECT_EQ(r.faults[2].rfind(file + ": /Canvas/Box/Wide: text is ", 0), 0u) << r.faults[2];
    EXPECT_NE(r.faults[2].find("runs past the sides of Box (300 wide)"), std::string::npos) << r.faults[2];
}

TEST(TextFit, AWrappedTextIsLaidOutOnceAndStaysInItsWidth) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        platform::TextCache cache(r);
        const std::string text = "Choose a dress, a make-up and a piece of jewellery first";
        const platform::TextTexture* line = cache.get(text, 40, true, 0);
        const platform::TextTexture* wrapped = cache.get(text, 40, true, 400);
        ASSERT_TRUE(line && wrapped);
        EXPECT_GT(line->w, 400);
        EXPECT_LE(wrapped->w, 400);
        EXPECT_GE(wrapped->h, 3 * line->h - 3); // three lines or more
        EXPECT_EQ(cache.stats().rendered, 2u);
        cache.beginFrame();
        EXPECT_EQ(cache.get(text, 40, true, 400), wrapped);
        EXPECT_EQ(cache.stats().rendered, 2u);
        EXPECT_EQ(cache.stats().hits, 1u);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace platformtest
