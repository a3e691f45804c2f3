// Drawing cost of a busy dressing-room frame with SDL's software renderer at
// the default 540 × 960 window: about 300 sprites from the real SVG art (two
// models in eleven layers each, the item grid with cropped icons, buttons,
// bars, spinning coins and confetti), 50 texts (one changes every frame) and
// two particle systems. Also the time to the first frame: make the renderer,
// index the assets, build the scene, rasterise everything and draw once.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/services/log.hpp"
#include "platform/renderer.hpp"

namespace render_bench {

// Pixel size shared by the offscreen surface and the letterbox, which have to agree.
constexpr int kW = 540, kH = 960;

/// The busy scene; objects that move every frame are collected in `spinning` and `pulsing`.
struct BusyScene {
    // Borrowed pointers: the objects belong to the engine's scene, which has to outlive this
    // struct.
    std::vector<engine::Object*> spinning, pulsing;
    // Null until buildBusyScene sets it; animate dereferences it without a check.
    engine::Object* timer = nullptr;
    // Kept up to date by the add helpers. The loops that fill the scene stop on sprites and texts,
    // so an object created around the helpers is not counted.
    int sprites = 0, texts = 0, particles = 0;
};

// Sized by scaling the object, unlike addImage, which sets a rectangle. The sprite's name doubles
// as the object's name.
engine::Object* addSprite(engine::Engine& e, BusyScene& b, const char* sprite, engine::Vec3 pos, float scale = 1,
                          engine::Object* parent = nullptr) {
    engine::Object* o = e.create(sprite, parent);
    o->setLocalPosition(pos);
    o->setLocalScale({scale, scale, 1});
    o->add<engine::SpriteRenderer>().sprite = e.resources().sprite(sprite);
    ++b.sprites;
    return o;
}

// Needs a parent, the canvas or something under it, and gives the size through a RectTransform.
// The crop applies only when asked for and when the resources have one for this sprite; otherwise
// the image keeps its default.
engine::Object* addImage(engine::Engine& e, BusyScene& b, const std::string& sprite, engine::Vec3 pos, engine::Vec2 size,
                         engine::Object* parent, bool crop = false) {
    engine::Object* o = e.create(sprite, parent);
    o->setLocalPosition(pos);
    o->add<engine::RectTransform>().size = size;
    auto& im = o->add<engine::Image>();
    im.sprite = e.resources().sprite(sprite);
    if (crop)
        if (auto c = e.resources().cropOf(sprite)) {
            im.hasCrop = true;
            std::copy(c->begin(), c->end(), im.crop);
        }
    ++b.sprites;
    return o;
}

engine::Object* addText(engine::Engine& e, BusyScene& b, const std::string& text, engine::Vec3 pos, float size,
                        engine::Object* parent, bool bold = false) {
    engine::Object* o = e.create("Text", parent);
    o->setLocalPosition(pos);
    auto& t = o->add<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.bold = bold;
    ++b.texts;
    return o;
}

// Fills a new scene in the engine and returns the handles animate needs. World sprites come first,
// then the canvas and its children, and last the filler that brings the counts up to their
// targets.
BusyScene buildBusyScene(engine::Engine& e) {
    BusyScene b;
    e.newScene("Busy");
    addSprite(e, b, "BG_Selection", {0, 0, 0});
    const char* layers[] = {"ModelBody", "Dress_Party_03", "Hair_02", "Earring_01", "Necklace_02", "Bag_03",
                            "Bangles_01", "Lipstick_01", "EyeShade_01", "NoseRing_01", "HeadNecklace_01"};
    // Two stacks of the same eleven layers, 22 sprites in all; only the bottom layer of the second
    // one differs.
    for (int m = 0; m < 2; ++m)
        for (int i = 0; i < 11; ++i) {
            const char* name = (m == 1 && i == 0) ? "ModelRival" : layers[i];
            addSprite(e, b, name, {m == 0 ? -2.7f : 2.7f, 0.5f, 0}, 0.72f);
        }
    // Rows of ten: i = 13 gives column 3, row 1, so x = -5 + 3.3 = -1.7 and y = 8.5 - 1.2 = 7.3.
    for (int i = 0; i < 30; ++i) { // confetti and coins turning
        engine::Object* o = addSprite(e, b, i % 2 ? "Confetti" : "Coin", {-5.f + (i % 10) * 1.1f, 8.5f - (i / 10) * 1.2f, 0}, 0.8f);
        b.spinning.push_back(o);
    }
    for (int i = 0; i < 30; ++i) { // hearts and sparkles pulsing
        engine::Object* o = addSprite(e, b, i % 2 ? "Heart" : "Sparkle", {-5.f + (i % 10) * 1.1f, 4.8f - (i / 10) * 1.0f, 0});
        b.pulsing.push_back(o);
    }
    // One system has a sprite and the other a null one, so both cases are drawn. Nothing in this
    // benchmark steps the engine, so the 40 particles placed here in four rows of ten are the ones
    // each frame draws.
    for (int p = 0; p < 2; ++p) {
        engine::Object* o = e.create("Sparks");
        auto& ps = o->add<engine::ParticleSystem>();
        ps.sprite = p == 0 ? e.resources().sprite("Sparkle") : nullptr;
        ps.color = {1, 0.85f, 0.4f, 1};
        ps.size = 0.35f;
        for (int i = 0; i < 40; ++i)
            ps.particles.push_back({{-4.5f + (i % 10), -2.f - p * 2 - (i / 10) * 0.4f, 0}, {0, 0, 0}, float(i % 7) * 0.1f, 1});
        b.particles += 40;
    }

    engine::Object* canvas = e.create("Canvas");
    canvas->add<engine::Canvas>();
    addImage(e, b, "GemsBarBg", {300, 880, 0}, {360, 100}, canvas);
    addImage(e, b, "Icon_Gem", {170, 880, 0}, {80, 80}, canvas);
    addText(e, b, "1,250", {320, 880, 0}, 52, canvas, true);
    addImage(e, b, "Icon_Sound", {-460, 880, 0}, {100, 100}, canvas);
    addImage(e, b, "Icon_Music", {-340, 880, 0}, {100, 100}, canvas);
    b.timer = addText(e, b, "0:30", {0, 880, 0}, 64, canvas, true);
    // category bar: ten buttons with icons and names
    addImage(e, b, "CategoryBarBg", {0, -380, 0}, {1080, 180}, canvas);
    const char* cats[] = {"Dress", "Hair", "Earrings", "Necklace", "Bag", "Bangles", "Lipstick", "EyeShade", "NoseRing", "HeadNecklace"};
    for (int i = 0; i < 10; ++i) {
        // Centres run from -486 to 486, which spreads ten buttons evenly over the 1080 wide bar.
        const float x = -486 + i * 108;
        addImage(e, b, "CatButtonBg", {x, -370, 0}, {100, 100}, canvas);
        addImage(e, b, std::string("Cat_") + cats[i], {x, -370, 0}, {70, 70}, canvas);
        addText(e, b, cats[i], {x, -440, 0}, 18, canvas);
    }
    // item panel: a clipped scroll view of 40 cropped wearable icons, 24 with prices
    addImage(e, b, "ItemPanelBg", {0, -700, 0}, {1080, 440}, canvas);
    engine::Object* view = e.create("Items", canvas);
    view->setLocalPosition({0, -700, 0});
    view->add<engine::ScrollView>().viewport = {1040, 400};
    const char* kinds[] = {"Dress_Party_0", "Hair_0", "Earring_0", "Necklace_0", "Bag_0"};
    for (int i = 0; i < 40; ++i) {
        // Ten columns and four rows: i = 23 gives x = -460 + 450 = -10 and y = 100 - 300 = -200.
        // Centres span 1350 by 450, more than the 1040 by 400 viewport, so part of the grid is
        // always clipped.
        const float x = -460 + (i % 10) * 150, y = 100 - (i / 10) * 150;
        addImage(e, b, i == 3 ? "ItemSelect" : "ItemUnselect", {x, y, 0}, {140, 140}, view);
        // Division and remainder bind equally, left to right, so the number is 1 + ((i / 5) % 7):
        // i = 12 gives "Earring_03". It stays within 1 to 7, one digit after the "0" in the kind.
        // The last five items repeat the first five.
        addImage(e, b, std::string(kinds[i % 5]) + std::to_string(1 + i / 5 % 7), {x, y, 0}, {120, 120}, view, true);
        if (i % 4 == 3) addImage(e, b, "LockBadge", {x + 45, y + 45, 0}, {44, 44}, view);
        if (i < 24) addText(e, b, std::to_string(50 + i * 10), {x, y - 55, 0}, 26, view, true);
    }
    // stars, score cards, buttons and bars
    for (int i = 0; i < 5; ++i) {
        addImage(e, b, "StarSlot", {-240.f + i * 120, 600, 0}, {100, 100}, canvas);
        addImage(e, b, "Star", {-240.f + i * 120, 600, 0}, {90, 90}, canvas);
    }
    addImage(e, b, "ScoreCard1", {-300, 420, 0}, {300, 160}, canvas);
    addImage(e, b, "ScoreCard2", {300, 420, 0}, {300, 160}, canvas);
    addText(e, b, "Player 87", {-300, 420, 0}, 40, canvas, true);
    addText(e, b, "Rival 79", {300, 420, 0}, 40, canvas, true);
    addImage(e, b, "JudgePanel", {0, 250, 0}, {500, 140}, canvas);
    addText(e, b, "Judges are scoring...", {0, 250, 0}, 36, canvas);
    for (int i = 0; i < 3; ++i) {
        addImage(e, b, "Bar_Bg", {0, 140.f - i * 60, 0}, {800, 48}, canvas);
        // Fill amounts 0.3, 0.55 and 0.8, so the bars are drawn partly filled.
        addImage(e, b, "Bar_Fill", {0, 140.f - i * 60, 0}, {800, 48}, canvas)->image()->fillAmount = 0.3f + 0.25f * i;
    }
    for (int i = 0; i < 4; ++i) {
        addImage(e, b, "Btn_Wide", {-390.f + i * 260, -150, 0}, {240, 90}, canvas);
        addText(e, b, i % 2 ? "Preview" : "Done", {-390.f + i * 260, -150, 0}, 34, canvas, true);
    }
    for (int i = 0; i < 6; ++i) addImage(e, b, "Btn_Round", {-450.f + i * 180, -240, 0}, {90, 90}, canvas);
    while (b.texts < 50) addText(e, b, "Style tip " + std::to_string(b.texts), {0, -960 + b.texts * 2.f, 0}, 22, canvas);
    while (b.sprites < 300) addSprite(e, b, "Confetti", {-5.f + (b.sprites % 11), -7.5f, 0}, 0.5f);
    // The fixed content makes 43 texts and 228 sprites, so the two loops add 7 tips and 72
    // confetti to reach 50 and 300. New content above replaces filler; past those targets the
    // loops add nothing and the totals grow.
    return b;
}

/// One frame's motion: coins and confetti turn, hearts pulse, the timer counts.
void animate(BusyScene& b, int frame) {
    // Three degrees a frame, a full turn in 120 frames. The 12 degree offsets spread the 30
    // objects evenly over the circle: frame 10, i = 2 gives 30 + 24 = 54.
    for (size_t i = 0; i < b.spinning.size(); ++i) b.spinning[i]->setLocalEuler({0, 0, float(frame * 3 + i * 12)});
    // A sawtooth of 30 frames: the scale climbs from 0.85 to 1.14 and then jumps back.
    const float pulse = 1 + 0.15f * float((frame % 30) - 15) / 15.f;
    for (engine::Object* o : b.pulsing) o->setLocalScale({pulse, pulse, 1});
    // Counts 300 down to 1 and wraps: frame 0 shows "0:30.0", frame 1 "0:29.9". Consecutive frames
    // never share a string, so the timer's text is new every time.
    const int tenths = 300 - frame % 300;
    b.timer->text()->text = "0:" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The renderer draws into the surface, so the surface is declared first and freed last.
struct Offscreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Offscreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The engine is built from the other members, so it has to stay last: members are constructed in
// this order and destroyed in reverse.
struct World {
    engine::Log log;
    engine::Registry registry;
    engine::Resources resources{RUNWAY_ASSETS_DIR, &log};
    engine::Engine engine{registry, resources, engine::Services{nullptr, nullptr, nullptr, nullptr, nullptr, &log, nullptr}};
};

void BM_RenderBusyFrame(benchmark::State& state) {
    // SDL reads this hint when a texture is created, so it has to be set before anything is drawn.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    World w;
    BusyScene b = buildBusyScene(w.engine);
    Offscreen off;
    platform::Renderer r(off.renderer);
    const auto box = platform::Letterbox::fit(kW, kH);
    for (int i = 0; i < 40; ++i) { // warm: every size step of the pulse and turn is rasterised
        animate(b, i);
        r.draw(w.engine, box);
    }
    // SDL queues draw commands; without this flush the first timed iteration would pay for what
    // the warm-up left in the queue.
    SDL_RenderFlush(off.renderer);
    // Starts again at 0, so the timed frames go through the pulse and turn steps the warm-up
    // already drew.
    int frame = 0;
    for (auto _ : state) {
        animate(b, frame++);
        r.draw(w.engine, box);
        // Makes the software renderer do the queued pixel work inside the iteration that asked for
        // it.
        SDL_RenderFlush(off.renderer);
    }
    state.counters["items"] = double(r.itemsDrawn());
    state.counters["sprites"] = b.sprites;
    state.counters["texts"] = b.texts;
    state.counters["textures"] = double(r.sprites().stats().entries);
    state.counters["textureMB"] = double(r.sprites().stats().bytes) / (1 << 20);
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TimeToFirstFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Lives outside the loop because each renderer dies with its iteration; the last one's count
    // is reported.
    size_t rasterised = 0;
    for (auto _ : state) {
        // World, surface and renderer are all made anew, so no texture carries over. Their
        // destruction at the end of the iteration is timed too, the platform renderer going before
        // the SDL one it uses.
        World w;
        buildBusyScene(w.engine);
        Offscreen off;
        platform::Renderer r(off.renderer);
        r.draw(w.engine, platform::Letterbox::fit(kW, kH));
        SDL_RenderFlush(off.renderer);
        rasterised = r.sprites().stats().rasterised;
    }
    state.counters["rasterised"] = double(rasterised);
}
BENCHMARK(BM_TimeToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace render_bench
