/*
 * Checks the numbers platform::AdLayout::of works out for an output size: where the picture, the
 * banner and the mrec rectangle go, and that they stay inside the output and apart from each
 * other. Each size goes through the layout once, and the small rectangle helpers turn the result
 * into yes or no checks. No window is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ads_overlay.hpp"

namespace platformtest {
namespace ads_overlay_test {

// The comparisons are strict, so rectangles that only share an edge do not overlap. The banner
// needs this, as its bottom edge lies exactly on the picture's top edge.
bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_FRect rectOf(const platform::Letterbox& b) { return {b.x, b.y, b.w, b.h}; }

bool within(const SDL_FRect& r, float w, float h) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h; }

TEST(AdLayout, TheAdvertsHavePlacesOfTheirOwnAtEverySize) {
    struct Case {
        float w, h;
        bool beside;
    };
    // At 960x720 a 9:16 picture of full height is 405 wide and leaves 555 beside it. At 800x960 it
    // would be 540 wide and leave only 260, so the banner goes above it.
    for (const Case c : {Case{540, 960, false}, Case{360, 640, false}, Case{800, 960, false}, Case{540, 1400, false},
                         Case{1280, 720, true}, Case{1920, 1080, true}, Case{960, 720, true}}) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)));
        const auto l = platform::AdLayout::of(c.w, c.h, true);
        EXPECT_EQ(l.beside, c.beside);
        const SDL_FRect pic = rectOf(l.picture);
        EXPECT_NEAR(l.picture.w / l.picture.h, 9.f / 16, 0.01f);
        EXPECT_TRUE(within(pic, c.w, c.h));
        EXPECT_TRUE(within(l.banner, c.w, c.h));
        EXPECT_GT(l.banner.h, 0);
        EXPECT_NEAR(l.banner.w / l.banner.h, 1080.f / 150, 0.05f);
        EXPECT_FALSE(overlap(l.banner, pic)) << "the banner goes over the picture";
        if (c.beside) {
            EXPECT_EQ(l.picture.h, c.h) << "beside the adverts the picture keeps the full height";
            EXPECT_TRUE(within(l.mrec, c.w, c.h));
            EXPECT_NEAR(l.mrec.w / l.mrec.h, 900.f / 750, 0.01f);
            EXPECT_FALSE(overlap(l.mrec, pic));
            EXPECT_FALSE(overlap(l.mrec, l.banner));
        } else {
            EXPECT_EQ(l.banner.y + l.banner.h, l.picture.y) << "the strip sits right above the picture";
            EXPECT_EQ(l.mrec.w, 0) << "over the picture the placer finds it a place";
        }
        // A full-screen advert covers the whole output; its close button is on it.
        EXPECT_EQ(l.full.w, c.w);
        EXPECT_EQ(l.full.h, c.h);
        EXPECT_TRUE(l.onClose(l.closeX, l.closeY));
    }
}

TEST(AdLayout, WithoutAdvertsThePictureIsTheLetterboxAndNothingElseHasAPlace) {
    for (const auto& [w, h] : {std::pair{540.f, 960.f}, std::pair{1280.f, 720.f}}) {
        const auto l = platform::AdLayout::of(w, h, false);
        const auto fit = platform::Letterbox::fit(w, h);
        EXPECT_EQ(l.picture.x, fit.x);
        EXPECT_EQ(l.picture.y, fit.y);
        EXPECT_EQ(l.picture.w, fit.w);
        EXPECT_EQ(l.picture.h, fit.h);
        // A width of 0 is how the layout says that an advert has no place.
        EXPECT_EQ(l.banner.w, 0);
        EXPECT_EQ(l.mrec.w, 0);
    }
}

} // namespace ads_overlay_test
} // namespace platformtest
