#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.hpp"
#include "app/game_app.hpp"
#include "engine/drawlist.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "platform/window.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace window_adverts_test {

struct Shown {
    std::string what;
    SDL_FRect rect;
};

bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// What the player must be able to see and reach, in window coordinates:
/// every area that takes the pointer (the hit area of each visible item
/// under a button, scroll view or pointer behaviour) and the gem counters,
/// as far as they show inside the picture.
std::vector<Shown> controlsAndCounters(engine::Engine& e, const platform::Letterbox& pic) {
    std::vector<engine::DrawItem> items;
    engine::buildDrawList({e.scene(), &e.persistentScene()}, items);
    std::vector<Shown> out;
    for (const auto& it : items) {
        if (it.kind == engine::DrawItem::Kind::Particles || it.alpha <= 0.001f) continue;
        const engine::Object* control = nullptr;
        bool counter = false;
        for (const engine::Object* o = it.object; o; o = o->parent()) {
            if (!control && engine::takesPointer(*o)) control = o;
            counter = counter || o->name() == "GemsBar";
        }
        if (!control && !counter) continue;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f}) {
                const engine::Vec2 p = pic.fromWorld(it.world.apply({it.size.x * sx, it.size.y * sy, 0}));
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
        if (it.hasClip) {
            const engine::Vec2 a = pic.fromWorld({it.clip[0], it.clip[3], 0}), b = pic.fromWorld({it.clip[2], it.clip[1], 0});
            x0 = std::max(x0, a.x), y0 = std::max(y0, a.y), x1 = std::min(x1, b.x), y1 = std::min(y1, b.y);
        }
        x0 = std::max(x0, pic.x), y0 = std::max(y0, pic.y);
        x1 = std::min(x1, pic.x + pic.w), y1 = std::min(y1, pic.y + pic.h);
        if (x1 - x0 < 1 || y1 - y0 < 1) continue; // nothing of it shows
        out.push_back({(control ? control : it.object)->name(), {x0, y0, x1 - x0, y1 - y0}});
    }
    return out;
}

/// The loading bars and the texts drawn, in window coordinates: a text as a
/// box half an em wide per character (a little less than it shows).
std::vector<Shown> barsAndTexts(engine::Engine& e, const platform::Letterbox& pic) {
    std::vector<engine::DrawItem> items;
    engine::buildDrawList({e.scene(), &e.persistentScene()}, items);
    std::vector<Shown> out;
    for (const auto& it : items) {
        if (it.alpha <= 0.001f) continue;
        engine::Vec2 half{it.size.x / 2, it.size.y / 2};
        const std::string& name = it.object->name();
        if (it.kind == engine::DrawItem::Kind::Text) {
            const engine::Text* t = it.object->text();
            half = {0.25f * t->fontSize * float(t->text.size()), 0.4f * t->fontSize};
        } else if (name != "barfill" && name != "BarBg" && name != "Bar") {
            continue;
        }
        const engine::Vec2 a = pic.fromWorld(it.world.apply({-half.x, half.y, 0}));
        const engine::Vec2 b = pic.fromWorld(it.world.apply({half.x, -half.y, 0}));
        out.push_back({name, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}});
    }
    return out;
}

std::vector<std::string> everyScene() {
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(RUNWAY_ASSETS_DIR) / "scenes"))
        if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct SceneSeen {
    int frames = 0;
    int mrecShown = 0; ///< frames with the medium rectangle drawn
};

/// Opens the game in a window of `w` × `h` with the banner and the medium
/// rectangle both up, shows every scene in turn for a few game seconds, and
/// checks every frame that neither advert covers a control or a counter.
std::map<std::string, SceneSeen> playEveryScene(int w, int h, std::string& error) {
    app::AppConfig config;
    config.seed = 7;
    app::GameApp game(config);
    engine::Engine& e = game.engine();
    engine::SimulatedAds ads;
    ads.showBanner();
    ads.showMrec();
    const std::vector<std::string> scenes = everyScene();
    size_t next = 0;
    std::map<std::string, SceneSeen> seen;
    EXPECT_FALSE(game.loadFirstScene(scenes[next++]));
    double sceneStart = 0;

    platform::WindowOptions o;
    o.width = w;
    o.height = h;
    o.sound = false;
    o.ads = &ads;
    o.maxFrames = 3000;
    o.error = &error;
    o.onFrame = [&](const platform::FrameInfo& f) {
        e.timeScale = 8; // the entrances are over sooner (the styling stage sets 1)
        const std::string scene = e.scene() ? e.scene()->name() : "";
        const platform::AdLayout& l = f.adverts;
        EXPECT_GT(l.banner.w, 0) << scene;
        const bool mrec = l.mrec.w > 0 && l.mrec.h > 0;
        SceneSeen& s = seen[scene];
        ++s.frames;
        s.mrecShown += mrec;
        for (const Shown& c : controlsAndCounters(e, f.picture)) {
            EXPECT_FALSE(overlap(c.rect, l.banner)) << "the banner covers " << c.what << " on " << scene << " in " << w
                                                    << "x" << h << " at frame " << f.frame;
            EXPECT_FALSE(mrec && overlap(c.rect, l.mrec)) << "the medium rectangle covers " << c.what << " on "
                                                          << scene << " in " << w << "x" << h << " at frame " << f.frame;
        }
        if (e.time() - sceneStart < 2.0) return true;
        if (next == scenes.size()) return false;
        e.loadScene(scenes[next++]);
        sceneStart = e.time();
        return true;
    };
    if (platform::runWindow(e, o) != 0) return {};
    EXPECT_EQ(next, scenes.size()) << "the window closed before every scene was shown";
    return seen;
}

TEST(WindowAdverts, NeitherAdvertCoversAControlOrACounterOnAnyScene) {
    struct Case {
        int w, h;
        bool mrecBeside; ///< the window has room for it beside the picture
    };
    for (const Case c : {Case{360, 640, false}, Case{1024, 576, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        std::string error;
        const auto seen = playEveryScene(c.w, c.h, error);
        if (seen.empty()) GTEST_SKIP() << "no display: " << error;
        for (const std::string& name : everyScene()) {
            ASSERT_TRUE(seen.count(name)) << name << " was never shown";
            const SceneSeen& s = seen.at(name);
            EXPECT_GT(s.frames, 5) << name;
            // Where the game shows it, the medium rectangle finds a place.
            if (c.mrecBeside || name == "Loading") {
                EXPECT_EQ(s.mrecShown, s.frames) << name;
            }
        }
    }
}

TEST(WindowAdverts, TheMediumRectangleFindsRoomWheneverAContestShowsIt) {
    // The built-in player plays a contest; whenever the game has asked for the
    // medium rectangle (the loading screens, the styling stage's submit), the
    // frame is drawn as a portrait window would draw it, adverts and all, and
    // the rectangle leaves the controls, counters, loading bars and texts be.
    app::AppConfig config;
    config.seed = 3;
    app::GameApp game(config);
    ASSERT_FALSE(game.loadFirstScene(""));
    engine::Engine& e = game.engine();
    std::ostringstream out;
    app::AutoplayRun run(game, out, 1, "");
    const auto player = app::makePlayer();
    engine::SimulatedAds shown; // what the window would show of the requests
    shown.showBanner();
    Offscreen off(360, 640);
    platform::Renderer renderer(off.renderer);
    platform::MrecPlacer placer;
    int framesWithMrec = 0, placed = 0;
    std::map<std::string, int> scenes;
    while (run.contestsDone() < 1 && e.time() < app::kAutoplaySecondsPerContest) {
        player->act(e, run);
        game.step();
        for (const engine::AdRequest& r : game.recordingAds()->takeNew()) {
            if (r.kind == "mrec") shown.showMrec();
            if (r.kind == "mrec-hide") shown.hideMrec();
        }
        if (!shown.mrecVisible()) continue;
        const platform::AdLayout l = platform::drawFrame(renderer, e, 360, 640, &shown, placer);
        ++framesWithMrec;
        ++scenes[e.scene()->name()];
        if (l.mrec.w <= 0) continue;
        ++placed;
        std::vector<Shown> mustShow = controlsAndCounters(e, l.picture);
        const std::vector<Shown> more = barsAndTexts(e, l.picture);
        mustShow.insert(mustShow.end(), more.begin(), more.end());
        for (const Shown& c : mustShow)
            EXPECT_FALSE(overlap(c.rect, l.mrec)) << "the medium rectangle covers " << c.what << " on "
                                                  << e.scene()->name() << " at " << e.time() << " s";
    }
    ASSERT_EQ(run.contestsDone(), 1) << out.str();
    EXPECT_GT(scenes["Loading"], 0);
    EXPECT_GT(scenes["Mode1"] + scenes["Mode4"] + scenes["Mode5"], 0) << "the submit shows it too";
    EXPECT_EQ(placed, framesWithMrec) << "frames where the medium rectangle found no room";
}

} // namespace window_adverts_test
} // namespace platformtest
