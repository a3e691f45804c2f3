#include "platform/web/page.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/store/prefs.hpp"

namespace platform {

namespace detail_page {

EM_JS(void, syncStore, (), { if (Module.runwaySync) Module.runwaySync(); });
EM_JS(void, showKeyboard, (int on), { if (Module.runwayKeyboard) Module.runwayKeyboard(!!on); });
EM_JS(void, firstFrameDrawn, (), { if (Module.runwayFirstFrame) Module.runwayFirstFrame(); });

struct Page {
    engine::Engine& engine;
    const engine::Prefs& prefs;
    std::unique_ptr<WindowLoop> loop;
    Letterbox picture;       ///< where the last frame drew the game, in page pixels
    uint64_t frames = 0;
    uint64_t writesSynced = 0;
    bool typing = false;
    const engine::Scene* scene = nullptr;
    double sceneSince = 0;   ///< game time of the frame that loaded the current scene
    std::string answer;      ///< the last text handed to the page
};

Page* page = nullptr; // the page's one game; it lives as long as the page

void frame(void*) {
    Page& p = *page;
    if (!p.loop->step()) {
        emscripten_cancel_main_loop();
        syncStore();
        return;
    }
    if (p.frames == 1) firstFrameDrawn();
    if (p.engine.scene() != p.scene) {
        p.scene = p.engine.scene();
        p.sceneSince = p.engine.time();
    }
    if (p.prefs.writes() != p.writesSynced) {
        p.writesSynced = p.prefs.writes();
        syncStore();
    }
    const bool typing = p.engine.textFocus() != nullptr;
    if (typing != p.typing) {
        p.typing = typing;
        showKeyboard(typing);
    }
}

} // namespace detail_page

int runInPage(engine::Engine& engine, const engine::Prefs& prefs, WindowOptions options) {
    namespace d = detail_page;
    d::page = new d::Page{engine, prefs, nullptr, {}, 0, prefs.writes(), false, engine.scene(), engine.time(), {}};
    options.onFrame = [user = std::move(options.onFrame)](const FrameInfo& f) {
        d::page->picture = f.picture;
        d::page->frames = f.frame;
        return !user || user(f);
    };
    d::page->loop = std::make_unique<WindowLoop>(engine, options);
    if (!d::page->loop->error().empty()) return 1;
    // 0 frames a second: the browser's animation frame paces the loop.
    emscripten_set_main_loop_arg(&d::frame, nullptr, 0, 0);
    return 0;
}

void syncPageStore() { detail_page::syncStore(); }

} // namespace platform

// What the page and its tests ask of the running game.
extern "C" {

/// The current scene's name ("" before the game runs).
EMSCRIPTEN_KEEPALIVE const char* runway_scene() {
    using platform::detail_page::page;
    if (!page || !page->engine.scene()) return "";
    page->answer = page->engine.scene()->name();
    return page->answer.c_str();
}

/// The game's time, seconds.
EMSCRIPTEN_KEEPALIVE double runway_time() { return platform::detail_page::page ? platform::detail_page::page->engine.time() : 0; }

/// The game time at which the current scene was loaded.
EMSCRIPTEN_KEEPALIVE double runway_scene_since() { return platform::detail_page::page ? platform::detail_page::page->sceneSince : 0; }

/// Holds the game still on its last frame drawn (1), or lets it go on (0):
/// a picture of an exact moment.
EMSCRIPTEN_KEEPALIVE void runway_hold(int hold) {
    if (!platform::detail_page::page) return;
    if (hold) emscripten_pause_main_loop();
    else emscripten_resume_main_loop();
}

/// Frames drawn so far.
EMSCRIPTEN_KEEPALIVE double runway_frames() { return platform::detail_page::page ? double(platform::detail_page::page->frames) : 0; }

/// Where the first drawn object of that name is on the canvas, in page
/// pixels from its top left, as "x y w h" (its bounding box); "" when
/// nothing of that name was drawn.
EMSCRIPTEN_KEEPALIVE const char* runway_rect(const char* name) {
    using platform::detail_page::page;
    if (!page || !name) return "";
    std::vector<engine::DrawItem> items;
    engine::buildDrawList({page->engine.scene(), &page->engine.persistentScene()}, items);
    for (const engine::DrawItem& it : items) {
        if (!it.object || it.object->name() != name) continue;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f}) {
                const engine::Vec2 c = page->picture.fromWorld(it.world.apply({sx * it.size.x, sy * it.size.y, 0}));
                x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
            }
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.1f %.1f %.1f %.1f", x0, y0, x1 - x0, y1 - y0);
        page->answer = buf;
        return page->answer.c_str();
    }
    return "";
}

/// A stored preference as text, its number or its words ("" when missing).
EMSCRIPTEN_KEEPALIVE const char* runway_pref(const char* key) {
    using platform::detail_page::page;
    if (!page || !key) return "";
    const auto& all = page->prefs.all();
    const auto it = all.find(std::string_view(key));
    if (it == all.end()) return "";
    if (const auto* i = std::get_if<int32_t>(&it->second)) page->answer = std::to_string(*i);
    else page->answer = std::get<std::string>(it->second);
    return page->answer.c_str();
}

/// Text typed into the page's field (a phone's keyboard sends no key
/// presses for it): goes to the focused text field, as typed keys do.
EMSCRIPTEN_KEEPALIVE void runway_type(const char* text) {
    using platform::detail_page::page;
    if (page && text && page->engine.textFocus()) page->engine.textInput({text, engine::TextInput::Key::None});
}

/// The field's backspace.
EMSCRIPTEN_KEEPALIVE void runway_erase() {
    using platform::detail_page::page;
    if (page && page->engine.textFocus()) page->engine.textInput({"", engine::TextInput::Key::Backspace});
}

} // extern "C"
