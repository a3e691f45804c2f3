#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/screenshot.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace {

std::filesystem::path outDir() {
    // One folder per process, so test runs at the same time never share a
    // file; it goes when the process ends.
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder{std::filesystem::temp_directory_path() /
                               ("runway-platform-shots-" + std::to_string(getpid()))};
    std::filesystem::create_directories(folder.path);
    return folder.path;
}

SDL_Surface* loadArgb(const std::filesystem::path& p) {
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

SDL_Color pixel(SDL_Surface* s, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    SDL_Color c;
    SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

int diff(SDL_Color a, SDL_Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(Screenshot, MatchesExpectedPicture) {
    World w;
    w.showcaseScene();
    const auto actual = outDir() / "showcase.png";
    std::string error;
    ASSERT_TRUE(platform::renderScreenshot(w.engine(), actual.string(), 270, 480, &error)) << error;
    SDL_Surface* got = loadArgb(actual);
    SDL_Surface* want = loadArgb(std::filesystem::path(RUNWAY_TESTS_DIR) / "platform/data/showcase.png");
    ASSERT_NE(got, nullptr) << actual;
    ASSERT_NE(want, nullptr) << "expected picture missing";
    ASSERT_EQ(got->w, want->w);
    ASSERT_EQ(got->h, want->h);
    // Anti-aliased edges may move by a shade; whole shapes may not.
    int off = 0;
    for (int y = 0; y < got->h; ++y)
        for (int x = 0; x < got->w; ++x)
            if (diff(pixel(got, x, y), pixel(want, x, y)) > 40) ++off;
    EXPECT_LE(off, got->w * got->h / 200) << "pixels differing: " << off << " (picture in " << actual << ")";
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
}

/// Big rotated sprites reaching far off screen once crashed the software
/// renderer; each of these must draw (those over the centre must cover it).
TEST(Screenshot, BigRotatedSpritesDraw) {
    struct Case { float rot, scale, x, y; bool coversCentre; };
    const Case cases[] = {{10, 1.5f, 0, 0, true}, {10, 3, 0, 0, true}, {60, 5, -14, 30, false}, {-170, 2, 1, 1, true}};
    for (const auto& c : cases) {
        World w; // RealBg: a background of the game, whose detail once crashed it
        auto& s = w.engine().newScene("Big");
        engine::Object* o = w.sprite(s, "Big", "RealBg", {c.x, c.y, 0});
        o->setLocalEuler({0, 0, c.rot});
        o->setLocalScale({c.scale, c.scale, 1});
        const auto file = outDir() / "big-rotated.png";
        std::string error;
        ASSERT_TRUE(platform::renderScreenshot(w.engine(), file.string(), 540, 960, &error)) << error;
        SDL_Surface* got = loadArgb(file);
        ASSERT_NE(got, nullptr);
        if (c.coversCentre) {
            // The hall's pale walls: strong red and blue, never dark.
            const SDL_Color mid = pixel(got, got->w / 2, got->h / 2);
            EXPECT_GT(mid.r, 220) << "rotation " << c.rot;
            EXPECT_GT(mid.b, 200) << "rotation " << c.rot;
        }
        SDL_FreeSurface(got);
    }
}

}  // namespace
}  // namespace platformtest
