#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/game_app.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"
#include "platform/art_warmer.hpp"
#include "platform/renderer.hpp"
#include "platform/sprites.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace {

/// Starts frames until the workers have nothing left (a minute at most).
bool settle(platform::SpriteCache& cache) {
    for (int i = 0; i < 6000 && cache.warming() > 0; ++i) {
        cache.beginFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    cache.beginFrame();
    return cache.warming() == 0;
}

// Both figures are running totals, so the difference is what was rasterised outside the workers.
// At the end of the first test that is 3 made less 2 by workers, leaving 1.
size_t madeInFrame(const platform::SpriteCache& c) { return c.stats().rasterised - c.stats().madeByWorkers; }

TEST(SpriteCache, WithWorkersANewSizeIsDrawnFromTheNearestWhileItIsMade) {
    World w;
    Offscreen off(64, 64);
    platform::SpriteCache cache(off.renderer);
    cache.startWorkers(1);
    const engine::Sprite arrow = w.sprite("Arrow");
    auto small = cache.get(arrow, nullptr, 100, 50);
    ASSERT_TRUE(small && small->texture);
    EXPECT_EQ(cache.stats().rasterised, 1u) << "a region never seen is made at once";
    cache.beginFrame();
    auto stand = cache.get(arrow, nullptr, 300, 150);
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->texture, small->texture) << "drawn from the texture it has";
    EXPECT_EQ(cache.stats().rasterised, 1u) << "the frame did not wait for a rasteriser";
    EXPECT_EQ(cache.stats().standIns, 1u);
    ASSERT_TRUE(settle(cache));
    auto made = cache.get(arrow, nullptr, 300, 150);
    ASSERT_TRUE(made && made->texture);
    EXPECT_NE(made->texture, small->texture);
    EXPECT_EQ(cache.stats().madeByWorkers, 1u);
    int tw = 0, th = 0;
    SDL_QueryTexture(made->texture, nullptr, nullptr, &tw, &th);
    // Compared with sizeStep(300) and not with 300, because the texture is made at a stepped size.
    EXPECT_NEAR(tw, platform::SpriteCache::sizeStep(300), 2); // the arrow fills its width
    // Held at one size, its exact texture is made by the workers too.
    for (int f = 0; f < 8; ++f) {
        cache.beginFrame();
        cache.get(arrow, nullptr, 301, 150.5f);
    }
    ASSERT_TRUE(settle(cache));
    EXPECT_EQ(madeInFrame(cache), 1u);
    EXPECT_EQ(cache.stats().madeByWorkers, 2u);
}

TEST(ArtWarmer, NoScreenWaitsForItsArtOnItsFirstFrame) {
    app::AppConfig config;
    config.seed = 5;
    app::GameApp game(config);
    ASSERT_FALSE(game.loadFirstScene("Title"));
    Offscreen off(540, 960);
    platform::Renderer r(off.renderer);
    r.sprites().startWorkers();
    // The warmer and the draws below share this box, so the sizes made ahead are the sizes drawn.
    const auto box = platform::Letterbox::fit(540, 960);
    platform::ArtWarmer warmer(game.engine());
    // The loop ends when the warmer has nothing more to ask for. The workers may still be busy
    // then, so settle has to follow before anything is measured.
    while (warmer.step(r.sprites(), box.pixelsPerUnit())) {}
    EXPECT_GE(warmer.scenesWalked(), 12u);
    ASSERT_TRUE(settle(r.sprites()));
    EXPECT_GT(r.sprites().stats().madeByWorkers, 200u);
    for (const char* scene : {"MainMenu", "Selection", "SelectionScreen", "Loading", "Mode1", "Result", "Profile"}) {
        SCOPED_TRACE(scene);
        EXPECT_TRUE(game.engine().sceneLoader()->compiled(scene)) << "its first load reads the file again";
        ASSERT_FALSE(game.engine().loadSceneNow(scene));
        // Taken after the load and just before the draw, so only what the draw rasterises is
        // counted.
        const size_t before = madeInFrame(r.sprites());
        r.draw(game.engine(), box);
        EXPECT_EQ(madeInFrame(r.sprites()) - before, 0u) << "rasterised while showing the screen";
    }
    // The judging's background, which the styling scene names and swaps in later.
    const size_t before = madeInFrame(r.sprites());
    r.sprites().beginFrame();
    EXPECT_TRUE(r.sprites().get(game.resources().sprite("VsBG"), nullptr, box.w, box.h));
    EXPECT_EQ(madeInFrame(r.sprites()), before);
}

} // namespace
} // namespace platformtest
