// The focus ring in a screenshot: drawn once a key is used, just outside the
// focused control whatever its scale, and gone after a pointer press.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/screenshot.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace {

/// A screenshot of 540 x 960 as ARGB pixels (the canvas at half size).
struct Shot {
    SDL_Surface* s = nullptr;
    explicit Shot(engine::Engine& e) {
        const auto file = std::filesystem::temp_directory_path() / ("runway-ring-" + std::to_string(getpid()) + ".png");
        std::string error;
        EXPECT_TRUE(platform::renderScreenshot(e, file.string(), 540, 960, &error)) << error;
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    ~Shot() { if (s) SDL_FreeSurface(s); }
    SDL_Color at(int x, int y) const {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        SDL_Color c;
        SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    /// Pixels of a horizontal line (x0..x1 at y) that differ from `other` by more than a shade.
    int differing(const Shot& other, int x0, int x1, int y) const {
        int n = 0;
        for (int x = x0; x <= x1; ++x) {
            const SDL_Color a = at(x, y), b = other.at(x, y);
            n += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
        }
        return n;
    }
};

TEST(FocusRing, GlowsJustOutsideTheFocusedControlAtItsScaleAndGoesAtAPointerPress) {
    for (float scale : {1.f, 1.5f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        World w;
        w.buttonScene(); // "Play": 400 x 200 canvas px at (0, -300): 200 x 100 output px round (270, 630)
        engine::Engine& e = w.engine();
        engine::Object* play = e.scene()->find("Play");
        ASSERT_TRUE(play);
        play->setLocalScale({scale, scale, 1});
        const Shot before(e);
        e.navPress(engine::NavKey::Down);
        ASSERT_EQ(e.focusShownOn(), play);
        const Shot ring(e);
        ASSERT_TRUE(before.s && ring.s);
        const int top = 630 - int(50 * scale); // the control's top edge
        EXPECT_GT(ring.differing(before, 200, 340, top - 6), 100) << "no ring just above the control";
        EXPECT_EQ(ring.differing(before, 200, 340, top + 12), 0) << "the ring covers the control's middle";
        EXPECT_EQ(ring.differing(before, 200, 340, top - 40), 0) << "the ring reaches far from the control";
        // A gold glow: warmer than what is under it.
        const SDL_Color glow = ring.at(270, top - 6), under = before.at(270, top - 6);
        EXPECT_GT(glow.r - glow.b, under.r - under.b + 20);

        e.pointerDown({0, 700});
        EXPECT_EQ(e.focusShownOn(), nullptr);
        const Shot after(e);
        EXPECT_EQ(after.differing(before, 200, 340, top - 6), 0) << "the ring stayed after a press";
    }
}

} // namespace
} // namespace platformtest
