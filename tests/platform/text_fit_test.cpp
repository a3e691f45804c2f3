/*
 * Checks that texts fit the boxes they are laid out in, and that wrapping keeps to its width and
 * alignment. The first two tests run the scene checker, once over the game's own assets and once
 * over a small scene written to a temporary folder with known faults. The other two ask the text
 * cache for wrapped textures and look at their size or their pixels. In those, the cache lives in
 * an inner block so that it is gone before its renderer is destroyed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>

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
    // Guards against an empty pass: a check that found no scenes would report no faults either.
    EXPECT_GE(r.scenes, 13u);
    // Each fault becomes a failure of its own, so one run lists them all.
    for (const auto& f : r.faults) ADD_FAILURE() << f;
}

TEST(TextFit, ReportsTextsThatRunOverTheirBoxes) {
    // The process id keeps runs at the same time apart. The folder is cleared first in case an
    // earlier process with the same id left one behind.
    const auto dir = std::filesystem::temp_directory_path() / ("runway-textfit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    // The scene's sprites resolve through this link, without copying the art.
    std::filesystem::create_directory_symlink(app::GameApp::defaultAssetsDir() / "art", dir / "art");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the checker reads it.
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
    // Removal comes before the assertions, so a failing one leaves no folder behind. It deletes
    // the link to the art, not what the link points to.
    std::filesystem::remove_all(dir);
    // LongWord, TooTall and Wide are the three. Beside stays silent: it is centred 400 to the
    // side, while Box reaches only 150 from its middle, so the caption is not taken as lying
    // inside it.
    ASSERT_EQ(r.faults.size(), 3u) << ::testing::PrintToString(r.faults);
    EXPECT_EQ(r.faults[0], file + ": /Canvas/LongWord: text \"Supercalifragilistic\" is wider than its box (200 wide at size 40)");
    // Searching backwards from position 0 tests for a prefix. The measured sizes that follow
    // depend on the font, so they are not compared.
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
        // This pointer is read again after the next request, so adding an entry must not move or
        // drop one handed out in the same frame.
        const platform::TextTexture* line = cache.get(text, 40, true, 0);
        const platform::TextTexture* wrapped = cache.get(text, 40, true, 400);
        ASSERT_TRUE(line && wrapped);
        EXPECT_GT(line->w, 400);
        EXPECT_LE(wrapped->w, 400);
        // Three pixels of slack allow for line spacing that differs slightly from the height of a
        // single line.
        EXPECT_GE(wrapped->h, 3 * line->h - 3); // three lines or more
        // The same words at another wrap width are a separate entry.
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

/// The columns [first, last] where the rows from `y0` down hold ink, after
/// copying `t` to the top left of the cleared `target`.
std::pair<int, int> inkColumns(SDL_Renderer* r, SDL_Surface* target, const platform::TextTexture& t, int y0) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // Blending is off so that the texture's alpha arrives unmixed; it is switched back on below
    // because the cache still owns this texture.
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect dst{0, 0, t.w, t.h};
    SDL_RenderCopy(r, t.texture, nullptr, &dst);
    // The pixels are read straight from the surface, so queued drawing has to be carried out
    // first.
    SDL_RenderFlush(r);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // Starting values that cross: with no ink the result has first > last, which the caller checks
    // for.
    int first = t.w, last = -1;
    for (int y = y0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            // The pitch is in bytes, so it is divided by 4 to step in whole pixels. The target
            // must be at least as large as the texture.
            const Uint32 p = static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x];
            // The top byte of ARGB8888 is alpha. Values up to 64 are taken as the faint fringe of
            // a glyph, not as ink.
            if ((p >> 24) > 64) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    return {first, last};
}

TEST(TextFit, WrappedLinesTakeTheTextsAlignment) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 600, 300, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        platform::TextCache cache(r);
        platform::Fonts fonts;
        const int skip = int(fonts.lineSkip(40, false));
        using A = engine::Text::Align;
        for (A align : {A::Left, A::Center, A::Right}) {
            // The three requests differ only in alignment, so it must be part of what the cache
            // tells entries apart by; otherwise the left-aligned texture would come back each
            // time.
            const platform::TextTexture* t = cache.get("mmmmmmmm ii", 40, false, 300, align);
            ASSERT_TRUE(t);
            ASSERT_GE(t->h, 2 * skip - 2) << "two lines";
            // Starting a few rows below the first line's height keeps the wide word out of the
            // measurement.
            const auto [first, last] = inkColumns(r, target, *t, skip + 4); // the short second line
            ASSERT_LE(first, last);
            if (align == A::Left) {
                EXPECT_LE(first, 6);
            } else if (align == A::Right) {
                // The last column is w - 1, so this allows the same 6 px margin as the left side.
                EXPECT_GE(last, t->w - 7);
            } else {
                EXPECT_NEAR((first + last) / 2.0, t->w / 2.0, 4);
            }
            // Ink from the first line would span far more than a third of the width and make the
            // alignment checks meaningless.
            EXPECT_LT(last - first, t->w / 3) << "the second line holds only the short word";
        }
    }
    // The renderer draws into the target surface, so it is destroyed before it.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace platformtest
