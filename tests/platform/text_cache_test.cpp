/*
 * Checks how text is cut, turned into textures and cached, judging the cache mainly by its
 * counters and by whether it returns the same pointer again. Most tests drive the text cache
 * directly on a tiny software renderer; the last one goes through the full renderer to see which
 * sizes an animated label asks for. Calls to beginFrame stand for the passing of frames, so a
 * later request shows what the cache keeps from one frame to the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <string_view>

#include "platform/renderer.hpp"
#include "platform/text.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace {

/// A software renderer on a small surface, for the text cache alone.
struct TextTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    TextTarget() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~TextTarget() {
        // The renderer draws into the surface's pixels, so it has to go first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

TEST(TextCache, CutsALongTextAtAWholeCharacterWithAnEllipsis) {
    const std::string ellipsis = "\xE2\x80\xA6";
    struct Case {
        std::string text;
        // The limit counts bytes, not characters, and includes the 3 bytes of the ellipsis. For 11
        // bytes and a limit of 10, 7 bytes of text remain. Five é take 10 bytes; a limit of 8
        // leaves 5, which holds two whole é.
        size_t max;
        std::string expected;
    } cases[] = {
        {"Amelia", 10, "Amelia"},
        {"0123456789", 10, "0123456789"},
        {"0123456789A", 10, "0123456" + ellipsis},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 8, "\xC3\xA9\xC3\xA9" + ellipsis}, // never half an é
        {"ab\xE2\x82\xAC\xE2\x82\xAC", 7, "ab" + ellipsis},
        {"abcdef", 2, ellipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared before the view and kept alive past the comparison, since a cut text with its
        // ellipsis needs storage of its own.
        std::string scratch;
        const std::string_view got = platform::TextCache::cut(c.text, c.max, scratch);
        EXPECT_EQ(got, c.expected);
        if (c.text.size() > c.max) {
            // A limit of 2 cannot hold even the ellipsis, which is returned whole, so the bound is
            // the larger of the two.
            EXPECT_LE(got.size(), std::max<size_t>(c.max, ellipsis.size()));
        }
    }
}

TEST(TextCache, AHugeTextShowsCutToATexture) {
    TextTarget t;
    ASSERT_NE(t.renderer, nullptr) << SDL_GetError();
    platform::TextCache cache(t.renderer);
    ASSERT_TRUE(cache.ready());
    const std::string name(size_t(1) << 20, 'W'); // a 1 MiB stored name
    // Unlike the run of W above, this text has spaces where a wrapped line can break.
    const std::string words = [] {
        std::string s;
        while (s.size() < (size_t(1) << 20)) s += "Amelia Rose ";
        return s;
    }();
    struct Case {
        const std::string* text;
        int wrapPx;
    } cases[] = {{&name, 0}, {&name, 400}, {&words, 0}, {&words, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wrapped at " << c.wrapPx);
        // The counter is taken afresh for each case, because the cache and its totals carry over
        // from the case before.
        const size_t rendered = cache.stats().rendered;
        const platform::TextTexture* tex = cache.get(*c.text, 40, true, c.wrapPx);
        ASSERT_NE(tex, nullptr) << "the cut text is shown";
        EXPECT_GT(tex->w, 200);
        EXPECT_LE(tex->w, platform::TextCache::kMaxSide);
        EXPECT_LE(tex->h, platform::TextCache::kMaxSide);
        // A width of 0 means one unwrapped line, which only the texture limit bounds.
        if (c.wrapPx > 0) {
            EXPECT_LE(tex->w, c.wrapPx);
        }
        cache.beginFrame();
        EXPECT_EQ(cache.get(*c.text, 40, true, c.wrapPx), tex);
        // One more for the two requests together: the second was answered from the cache.
        EXPECT_EQ(cache.stats().rendered, rendered + 1);
    }
    EXPECT_EQ(cache.stats().failed, 0u);
    EXPECT_LT(cache.stats().bytes, size_t(64) << 20);
}

TEST(TextCache, ATextThatCannotBeMadeIsNotTriedAgain) {
    TextTarget t;
    // Without a renderer no texture can be made: the text renders, its
    // texture fails, and the failure is kept.
    platform::TextCache cache(nullptr);
    ASSERT_TRUE(cache.ready());
    EXPECT_EQ(cache.get("Amelia", 40, false), nullptr);
    EXPECT_EQ(cache.stats().failed, 1u);
    for (int frame = 0; frame < 30; ++frame) {
        cache.beginFrame();
        EXPECT_EQ(cache.get("Amelia", 40, false), nullptr);
    }
    EXPECT_EQ(cache.stats().failed, 1u);
    // A remembered failure counts as a hit, so the 30 later frames add nothing to the failures or
    // the misses.
    EXPECT_EQ(cache.stats().hits, 30u);
    EXPECT_EQ(cache.stats().misses(), 1u);
}

TEST(Renderer, AnAnimatedTextIsRenderedOnceForEachSizeStep) {
    World w;
    engine::Scene& s = w.engine().newScene("Pulse");
    engine::Object* canvas = s.create("Canvas");
    canvas->add<engine::Canvas>();
    engine::Object* label = s.create("Label", canvas);
    auto& text = label->add<engine::Text>();
    text.text = "PLAY";
    text.fontSize = 90;
    Offscreen off(540, 960);
    platform::Renderer r(off.renderer);
    const auto box = platform::Letterbox::fit(540, 960);
    auto pulse = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            // The font is 90 canvas px, 45 in this output, so the scale of 0.85 to 1.15 moves it
            // between about 38 and 52 px.
            const float k = 1 + 0.15f * std::sin(float(f) * 6.2831853f / 60); // a one-second breath
            label->setLocalScale({k, k, 1});
            r.draw(w.engine(), box);
        }
    };
    pulse(60);
    const size_t firstBreath = r.texts().stats().misses();
    EXPECT_LE(firstBreath, 8u) << "a texture per size step, not per frame";
    // Ten more breaths run through the same scales as the first, so each size step they need is
    // already cached.
    pulse(600);
    EXPECT_EQ(r.texts().stats().misses(), firstBreath) << "a steady screen renders no text";
    // Held still, it is drawn at its exact size once more, and stays cached.
    label->setLocalScale({1.09f, 1.09f, 1}); // 49 px: between two steps
    for (int f = 0; f < 30; ++f) r.draw(w.engine(), box);
    // 45 * 1.09 is 49.05 px. The one extra miss over 30 frames is the exact size, made once the
    // scale has stopped changing.
    EXPECT_EQ(r.texts().stats().misses(), firstBreath + 1);
}

} // namespace
} // namespace platformtest
