/*
 * Checks the drawing side of the platform layer by rendering into small offscreen targets and
 * reading pixels back. A World supplies the sprites and engine, an Offscreen supplies the SDL
 * renderer, and the sprite cache or renderer under test is built on top of them. The tests share
 * one chain of scales: a 1080 x 1920 canvas with y up is fitted into the output as whole pixels,
 * and sprites are rasterised for the size they cover there. Cache behaviour is judged by its
 * counters and by texture identity, since a repeated picture looks the same either way. The advert
 * input test needs no renderer, but its presses and releases must come in pairs.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/services/ads.hpp"
#include "platform/ads_overlay.hpp"
#include "platform/renderer.hpp"
#include "platform/sprites.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace {

TEST(Letterbox, CentresThe916PictureAndMapsCanvasPixels) {
    const auto wide = platform::Letterbox::fit(1000, 1000);
    EXPECT_FLOAT_EQ(wide.h, 1000);
    // A height of 1000 gives 1000 * 9 / 16 = 562.5, rounded to 563. The 437 px left over would put
    // 218.5 on each side, and the left edge lands on 218.
    EXPECT_FLOAT_EQ(wide.w, 563); // whole pixels
    EXPECT_FLOAT_EQ(wide.x, 218);
    EXPECT_FLOAT_EQ(wide.y, 0);
    const auto tall = platform::Letterbox::fit(540, 1200);
    EXPECT_FLOAT_EQ(tall.w, 540);
    // 540 wide gives a picture 960 high, so (1200 - 960) / 2 = 120 px remain above it.
    EXPECT_FLOAT_EQ(tall.y, 120);
    // picture corners are the canvas corners, y up
    const engine::Vec2 tl = wide.toCanvas(wide.x, wide.y);
    EXPECT_NEAR(tl.x, -540, 1e-3);
    EXPECT_NEAR(tl.y, 960, 1e-3);
    const engine::Vec2 c = wide.toCanvas(218 + 563 / 2.f, 500);
    EXPECT_NEAR(c.x, 0, 1e-3);
    EXPECT_NEAR(c.y, 0, 1e-3);
    // The point (300, 123) is neither a corner nor the centre, so a swapped axis or a lost offset
    // in either direction of the mapping would show here.
    const engine::Vec2 back = wide.fromCanvas(wide.toCanvas(300, 123));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 123, 1e-3);
    // the world is 20 units tall: (0, 10) is the top centre
    const engine::Vec2 top = wide.fromWorld({0, 10, 0});
    EXPECT_NEAR(top.x, 218 + 563 / 2.f, 1e-3);
    EXPECT_NEAR(top.y, 0, 1e-3);
}

TEST(SpriteCache, RasterisesEachSizeStepOnce) {
    World w;
    Offscreen off(64, 64);
    platform::SpriteCache cache(off.renderer);
    auto a = cache.get(w.sprite("Arrow"), nullptr, 100, 50);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->src.w, 104); // rounded up to the 8 px step, aspect kept
    EXPECT_EQ(a->src.h, 52);
    // 103.5 also rounds up to 104, and a height of 51 needs a width of only 102 at this sprite's
    // 2:1 shape. Both requests therefore share one texture.
    auto b = cache.get(w.sprite("Arrow"), nullptr, 103.5f, 51);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->texture, a->texture);
    EXPECT_EQ(cache.stats().rasterised, 1u);
    auto c = cache.get(w.sprite("Arrow"), nullptr, 300, 150);
    ASSERT_TRUE(c);
    EXPECT_NE(c->texture, a->texture);
    EXPECT_EQ(c->src.w, 304);
    EXPECT_EQ(cache.stats().rasterised, 2u);
    // The single hit is the second request; the first and third each had to rasterise.
    EXPECT_EQ(cache.stats().hits, 1u);
    // the taller of the two scales decides
    auto d = cache.get(w.sprite("Arrow"), nullptr, 100, 150);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->texture, c->texture);
}

TEST(SpriteCache, SizeStepsGrowWithTheSize) {
    EXPECT_EQ(platform::SpriteCache::sizeStep(1), 8);
    EXPECT_EQ(platform::SpriteCache::sizeStep(8), 8);
    // Sizes round up, never to the nearest step, so a texture is not smaller than the size asked
    // for.
    EXPECT_EQ(platform::SpriteCache::sizeStep(8.5f), 16);
    EXPECT_EQ(platform::SpriteCache::sizeStep(250), 256);
    EXPECT_EQ(platform::SpriteCache::sizeStep(257), 272);  // 16 px steps from 256
    // 1100 / 64 is a little over 17, so the 18th step is taken: 18 * 64 = 1152.
    EXPECT_EQ(platform::SpriteCache::sizeStep(1100), 1152); // 64 px steps from 1024
}

TEST(SpriteCache, DropsTheLeastRecentlyUsedOverItsCapButNothingOfThisFrame) {
    World w;
    Offscreen off(64, 64);
    // A request for 100 px is stored at 104 x 104, four bytes a pixel: 43264 bytes. The budget
    // below is two of these plus 10 bytes, 86538 in all.
    const size_t one = 104 * 104 * 4;
    platform::SpriteCache cache(off.renderer, one * 2 + 10);
    const engine::Sprite sq = w.sprite("Square");
    cache.beginFrame();
    ASSERT_TRUE(cache.get(sq, nullptr, 100, 100));
    // Each beginFrame separates the uses in time. Without it all the requests would belong to one
    // frame, and nothing could be evicted.
    cache.beginFrame();
    ASSERT_TRUE(cache.get(sq, nullptr, 60, 60));
    cache.beginFrame();
    ASSERT_TRUE(cache.get(sq, nullptr, 100, 100)); // the 104 px one is used again
    // 90 px becomes 96 px, or 36864 bytes. With the 104 px (43264) and 64 px (16384) textures that
    // makes 96512, over 86538; dropping the 64 px one brings it down to 80128.
    ASSERT_TRUE(cache.get(sq, nullptr, 90, 90));   // over the cap: the 64 px one goes
    EXPECT_EQ(cache.stats().evicted, 1u);
    EXPECT_LE(cache.stats().bytes, cache.byteBudget());
    const size_t made = cache.stats().rasterised;
    ASSERT_TRUE(cache.get(sq, nullptr, 100, 100));
    EXPECT_EQ(cache.stats().rasterised, made) << "the recently used texture was dropped";
    // This must come after the check of the 104 px texture, because it rasterises the dropped size
    // again and so changes the counter that check compares.
    ASSERT_TRUE(cache.get(sq, nullptr, 60, 60));
    EXPECT_EQ(cache.stats().rasterised, made + 1) << "the least recently used texture was kept";
    // Within one frame everything asked for stays, even over the cap.
    cache.beginFrame();
    // The steps are 112, 120 and 144 px, together 190720 bytes, more than twice the budget. They
    // must all survive because a texture handed out earlier in the frame may still be waiting to
    // be drawn.
    for (float px : {110.f, 120.f, 140.f}) ASSERT_TRUE(cache.get(sq, nullptr, px, px));
    EXPECT_GT(cache.stats().bytes, cache.byteBudget());
    EXPECT_GE(cache.stats().entries, 3u);
}

TEST(SpriteCache, ACropBoxRasterisesOnlyThatPart) {
    World w;
    Offscreen off(50, 50);
    platform::SpriteCache cache(off.renderer);
    // The box is x, y, width, height in the sprite's own units, with y counted down from the top.
    const float crop[4] = {100, 0, 100, 100}; // top-right quarter: green
    auto t = cache.get(w.sprite("Quarters"), crop, 50, 50);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->src.w, 56);
    EXPECT_EQ(t->src.h, 56);
    const SDL_Rect dst{0, 0, 50, 50};
    SDL_RenderCopy(off.renderer, t->texture, &t->src, &dst);
    // The probes sit one pixel inside each corner, where colour from a neighbouring quarter would
    // bleed in first, and at the centre. The 56 px texture is scaled down to 50 px by the copy.
    for (auto [x, y] : {std::pair{1, 1}, {48, 1}, {1, 48}, {48, 48}, {25, 25}}) {
        const SDL_Color c = off.at(x, y);
        EXPECT_LT(c.r, 20) << x << "," << y;
        EXPECT_GT(c.g, 235) << x << "," << y;
        EXPECT_LT(c.b, 20) << x << "," << y;
    }
}

TEST(SpriteCache, ReadsBoundingBoxGradientFractionsAsPercentages) {
    std::string svg = R"(<svg><linearGradient id="a" x1="0" y1="0" x2="0" y2="1"><stop/></linearGradient>)"
                      R"(<radialGradient id="b" cx="0.5" cy="0.5" r="0.5"/>)"
                      R"(<linearGradient id="c" gradientUnits="userSpaceOnUse" x2="30"/></svg>)";
    // The string is edited in place. Gradients without gradientUnits use bounding box fractions by
    // the SVG default, so 0.5 becomes 50%, while the userSpaceOnUse one holds real coordinates and
    // must keep its 30.
    platform::SpriteCache::fixGradientUnits(svg);
    EXPECT_NE(svg.find(R"(x1="0%" y1="0%" x2="0%" y2="100%")"), std::string::npos) << svg;
    EXPECT_NE(svg.find(R"(cx="50%" cy="50%" r="50%")"), std::string::npos) << svg;
    EXPECT_NE(svg.find(R"(x2="30")"), std::string::npos) << svg;
}

/// Rows of dark ink in an output column range.
int inkHeight(Offscreen& off, int w, int h) {
    // -1 marks that no ink has been found yet, since row 0 is a valid top.
    int top = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (off.at(x, y).r < 128) {
                if (top < 0) top = y;
                bottom = y;
                // One dark pixel is enough for a row, so the rest of it is skipped.
                break;
            }
    // Both ends count: ink from row 10 to row 12 is 3 rows high. Blank rows between them are
    // included, and a picture without ink gives 0.
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(Renderer, TextSizeFollowsFontSizeAndTheObjectsScale) {
    World w;
    engine::Scene& s = w.engine().newScene("Text");
    engine::Object* canvas = s.create("Canvas");
    canvas->add<engine::Canvas>();
    engine::Object* label = s.create("Label", canvas);
    auto& t = label->add<engine::Text>();
    t.text = "H";
    t.fontSize = 100; // canvas px: 50 output px in a 540 × 960 picture
    t.color = {0, 0, 0, 1};
    Offscreen off(540, 960);
    platform::RendererOptions opts;
    // White behind black text lets inkHeight tell ink by the red channel alone.
    opts.background = {255, 255, 255, 255};
    platform::Renderer r(off.renderer, opts);
    const auto box = platform::Letterbox::fit(540, 960);
    r.draw(w.engine(), box);
    const int one = inkHeight(off, 540, 960);
    EXPECT_NEAR(one, 0.73 * 50, 3); // the capital's height in DejaVu Sans is 0.73 em
    label->setLocalScale({2, 2, 1});
    r.draw(w.engine(), box);
    const int two = inkHeight(off, 540, 960);
    // The comparison is with the measured height, not the nominal one, so the font's own
    // proportions cancel out.
    EXPECT_NEAR(two, 2 * one, 3);
}

TEST(Renderer, GroupAlphaAndTintMultiplyTheSpriteColour) {
    World w;
    engine::Scene& s = w.engine().newScene("Tint");
    engine::Object* canvas = s.create("Canvas");
    canvas->add<engine::Canvas>();
    // The group sits on the canvas, not on the image, so its alpha has to reach the child through
    // the hierarchy.
    canvas->add<engine::CanvasGroup>().alpha = 0.5f;
    w.image(s, "Box", "Square", {0, 0, 0}, {400, 400}, {1, 0, 0, 1}, canvas);
    Offscreen off(270, 480);
    platform::RendererOptions opts;
    opts.background = {0, 0, 255, 255};
    platform::Renderer r(off.renderer, opts);
    r.draw(w.engine(), platform::Letterbox::fit(270, 480));
    const SDL_Color c = off.at(135, 240);
    // Half of full red over blue: 255 * 0.5 gives about 128 red and leaves about 127 of the blue.
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_EQ(c.g, 0);
    EXPECT_NEAR(c.b, 127, 3);
    // The canvas and its group draw nothing themselves, so the image is the one item.
    EXPECT_EQ(r.itemsDrawn(), 1u);
}

TEST(SpriteCache, KnowsASpriteOfOneOpaqueColour) {
    World w;
    Offscreen off(64, 64);
    platform::SpriteCache cache(off.renderer);
    const std::pair<const char*, bool> cases[] = {{"Square", true}, {"Quarters", false}, {"Arrow", false}};
    for (const auto& [sprite, flat] : cases) {
        SCOPED_TRACE(sprite);
        auto t = cache.get(w.sprite(sprite), nullptr, 120, 120);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->flat, flat);
    }
    const SDL_Color white = cache.get(w.sprite("Square"), nullptr, 120, 120)->color;
    // The sum reaches 4 * 255 only when every channel is 255. White leaves a tint unchanged when
    // the two are multiplied.
    EXPECT_EQ(int(white.r) + white.g + white.b + white.a, 4 * 255);
}

TEST(Renderer, AFlatSpriteFillsExactlyWhereItsTextureWouldGo) {
    World w;
    engine::Scene& s = w.engine().newScene("Flat");
    engine::Object* canvas = s.create("Canvas");
    canvas->add<engine::Canvas>();
    // One canvas pixel is a quarter of an output pixel here (270 / 1080). The half-transparent
    // tint also makes a doubled fill visible, as it would come out redder than 128.
    w.image(s, "Box", "Square", {0, 0, 0}, {400, 400}, {1, 0, 0, 0.5f}, canvas); // 100 x 100 px from (85, 190)
    // 400 canvas pixels up is 100 output pixels, so this bar is centred on y = 140 and covers rows
    // 115 to 164, clear of the box that starts at 190.
    w.image(s, "Half", "Square", {0, 400, 0}, {400, 200}, {0, 1, 0, 1}, canvas)->image()->fillAmount = 0.5f;
    Offscreen off(270, 480);
    platform::RendererOptions opts;
    opts.background = {0, 0, 255, 255};
    platform::Renderer r(off.renderer, opts);
    r.draw(w.engine(), platform::Letterbox::fit(270, 480));
    // The pairs of probes straddle the box's edges: columns 85 to 184 are inside, 84 and 185
    // outside. A fill off by one pixel fails one of them.
    EXPECT_EQ(off.at(84, 240).r, 0);
    EXPECT_NEAR(off.at(85, 240).r, 128, 2);
    EXPECT_NEAR(off.at(85, 240).b, 127, 2);
    EXPECT_NEAR(off.at(184, 240).r, 128, 2);
    EXPECT_EQ(off.at(185, 240).r, 0);
    EXPECT_EQ(off.at(135, 189).r, 0);
    EXPECT_NEAR(off.at(135, 190).r, 128, 2);
    // the half-filled bar: 50 px of green from x = 85
    EXPECT_EQ(off.at(110, 140).g, 255);
    EXPECT_EQ(off.at(134, 140).g, 255);
    EXPECT_EQ(off.at(136, 140).g, 0);
}

TEST(Renderer, DrawsBarsAroundAWidePicture) {
    World w;
    w.buttonScene();
    Offscreen off(800, 450);
    platform::Renderer r(off.renderer);
    // The picture is 253 px wide in the middle of 800, so x = 20 and x = 780 both fall well inside
    // the bars.
    const auto box = platform::Letterbox::fit(800, 450);
    r.draw(w.engine(), box);
    const SDL_Color bar = off.at(20, 225), bar2 = off.at(780, 225);
    const SDL_Color want = r.options().letterbox;
    EXPECT_EQ(bar.r, want.r);
    EXPECT_EQ(bar.g, want.g);
    EXPECT_EQ(bar.b, want.b);
    EXPECT_EQ(bar2.r, want.r);
    // the button (canvas (0, -300), rose) is inside the picture
    const engine::Vec2 p = box.fromCanvas({0, -300});
    const SDL_Color b = off.at(int(p.x), int(p.y));
    EXPECT_NEAR(b.r, 230, 3);
    EXPECT_NEAR(b.g, 77, 3);
}

TEST(AdInput, OverlaysTakeThePressesThatLandOnThem) {
    engine::SimulatedAds ads;
    // The same AdInput serves the whole sequence because it links each release to the press before
    // it.
    platform::AdInput in;
    const auto l = platform::AdLayout::of(540, 960, true);
    // nothing shown: nothing taken
    EXPECT_FALSE(in.down(ads, l, 270, 40));
    EXPECT_FALSE(in.up(ads, l, 270, 40));
    ads.showBanner();
    EXPECT_TRUE(in.down(ads, l, 270, l.banner.y + l.banner.h / 2));
    // The release lands far below the banner and is still taken, because its press began there.
    // Otherwise the game would see a release without a press.
    EXPECT_TRUE(in.up(ads, l, 270, 400));
    EXPECT_FALSE(in.down(ads, l, 270, 480));
    EXPECT_FALSE(in.up(ads, l, 270, 480));
    ads.showInterstitial();
    // anywhere on a full-screen overlay is taken; only the close button closes it
    EXPECT_TRUE(in.down(ads, l, 270, 480));
    EXPECT_TRUE(in.up(ads, l, 270, 480));
    EXPECT_EQ(ads.overlay(), engine::AdOverlay::interstitial);
    EXPECT_TRUE(in.down(ads, l, l.closeX, l.closeY));
    EXPECT_TRUE(in.up(ads, l, 270, 480)); // slid off the button
    EXPECT_EQ(ads.overlay(), engine::AdOverlay::interstitial);
    // Closing takes both halves on the button: the press at its centre and a release still within
    // it, here 2 px away.
    EXPECT_TRUE(in.down(ads, l, l.closeX, l.closeY));
    EXPECT_TRUE(in.up(ads, l, l.closeX + 2, l.closeY + 2));
    EXPECT_EQ(ads.overlay(), engine::AdOverlay::none);
}

}  // namespace
}  // namespace platformtest
