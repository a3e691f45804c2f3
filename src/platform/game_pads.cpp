/*
 * Turns SDL controller events into the engine's navigation presses, releases and stick positions.
 * handle() keeps a table of open pads keyed by joystick instance id; a stick motion updates the
 * pad's stored position and goes on to stick(), which sends a press or release only when the held
 * direction changes. Each pad remembers the direction it holds, so the matching release can still
 * be sent when it is unplugged. While an advert blocks input, button presses and stick moves stop
 * here, but button releases still pass.
 */
#include "platform/game_pads.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/services/ads.hpp"

namespace platform {

namespace detail_game_pads {

engine::NavKey horizontal(int dir) { return dir < 0 ? engine::NavKey::Left : engine::NavKey::Right; }
engine::NavKey vertical(int dir) { return dir < 0 ? engine::NavKey::Down : engine::NavKey::Up; }

/// The stick's pressed direction on one axis, with hysteresis.
int held(float v, int was) {
    // Once pressed to the right, 0.4 keeps holding, 0.3 lets go, and -0.6 flips straight to the
    // left.
    if (was != 0 && v * float(was) > GamePads::kRelease) return was;
    if (v > GamePads::kPress) return 1;
    if (v < -GamePads::kPress) return -1;
    return 0;
}

} // namespace detail_game_pads

GamePads::GamePads() {
    // Joystick events come also while the window is in the background (a
    // handheld's own pad is one).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Pads connected before the start arrive as SDL_CONTROLLERDEVICEADDED events.
}

GamePads::~GamePads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamePads::handle(const SDL_Event& ev, engine::Engine& engine, engine::SimulatedAds* ads) {
    namespace d = detail_game_pads;
    using engine::NavKey;
    switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // In this event, which is a device index; in the removal and axis events it is the
        // instance id that keys pads_.
        SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which);
        if (!c) return true;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        // SDL counts opens of the same controller, so this close only gives back the extra one.
        if (pads_.count(id)) SDL_GameControllerClose(c); // already open
        else pads_[id].controller = c;
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = pads_.find(ev.cdevice.which);
        if (it == pads_.end()) return true;
        // Whatever the pad held lets go.
        Pad& pad = it->second;
        if (pad.heldX) engine.navRelease(d::horizontal(pad.heldX));
        if (pad.heldY) engine.navRelease(d::vertical(pad.heldY));
        // Only a pad whose stick was off centre resets the engine's stick, so unplugging an idle
        // pad does not disturb another one in use.
        if (pad.x != 0 || pad.y != 0) engine.setStick({0, 0});
        SDL_GameControllerClose(pad.controller);
        pads_.erase(it);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
        NavKey k;
        switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A: k = NavKey::Enter; break;
        case SDL_CONTROLLER_BUTTON_B: k = NavKey::Back; break;
        case SDL_CONTROLLER_BUTTON_START: k = NavKey::Start; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: k = NavKey::Up; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: k = NavKey::Down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: k = NavKey::Left; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: k = NavKey::Right; break;
        default: return true;
        }
        // Releases come before the advert check, so a key pressed before the advert appeared does
        // not stay down.
        if (!down) { engine.navRelease(k); return true; }
        // Over a full-screen advert B closes it, as the back button does; nothing else reaches the game.
        if (ads && ads->blocksInput()) {
            if (k == NavKey::Back) ads->close();
            return true;
        }
        engine.navPress(k);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto it = pads_.find(ev.caxis.which);
        if (it == pads_.end()) return true;
        // SDL's range is -32768..32767, so the lowest value falls just under -1 and needs the
        // clamp.
        const float v = std::clamp(float(ev.caxis.value) / 32767.f, -1.f, 1.f);
        if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) it->second.x = v;
        else if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) it->second.y = -v; // SDL's y points down
        else return true;
        if (ads && ads->blocksInput()) return true;
        stick(it->second, engine);
        return true;
    }
    default: return false;
    }
}

void GamePads::stick(Pad& pad, engine::Engine& engine) {
    namespace d = detail_game_pads;
    const float len = std::hypot(pad.x, pad.y);
    // The dead zone measures both axes together: 0.15 on each has length 0.21 and passes, while
    // 0.15 on one alone does not.
    engine.setStick(len < kDeadZone ? engine::Vec2{0, 0} : engine::Vec2{pad.x, pad.y});
    const int hx = d::held(pad.x, pad.heldX), hy = d::held(pad.y, pad.heldY);
    if (hx != pad.heldX) {
        // The old direction lets go before the new one presses, so a flip from left to right never
        // holds both.
        if (pad.heldX) engine.navRelease(d::horizontal(pad.heldX));
        // Recorded even while a control is grabbed, so a stick still held over when the control is
        // dropped does not press at once.
        pad.heldX = hx;
        // A picked-up control moves with the stick itself, not with its presses.
        if (hx && !engine.grabbed()) engine.navPress(d::horizontal(hx));
    }
    if (hy != pad.heldY) {
        if (pad.heldY) engine.navRelease(d::vertical(pad.heldY));
        pad.heldY = hy;
        if (hy && !engine.grabbed()) engine.navPress(d::vertical(hy));
    }
}

} // namespace platform
