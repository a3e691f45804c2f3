// A game controller in the window: an SDL virtual pad, connected while the
// game runs, plays from the menu into a styling stage with its A button,
// moves the focus with the d-pad and the stick, and may go and come back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "engine/scene.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "platform/window.hpp"

namespace platformtest {
namespace {

/// An SDL virtual joystick laid out as a game controller (SDL maps it).
class VirtualPad {
public:
    bool attach() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "Runway test pad";
        index_ = SDL_JoystickAttachVirtualEx(&d);
        if (index_ < 0) return false;
        joystick_ = SDL_JoystickOpen(index_);
        return joystick_ != nullptr;
    }
    void detach() {
        if (joystick_) SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }
    ~VirtualPad() { detach(); }
    void button(SDL_GameControllerButton b, bool down) {
        if (joystick_) SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis a, Sint16 v) {
        if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, a, v);
    }
    bool attached() const { return joystick_ != nullptr; }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

std::string focusName(engine::Engine& e) {
    engine::Object* f = e.focusShownOn();
    return f ? f->name() : "";
}

TEST(WindowPad, AVirtualPadPlaysFromTheMenuIntoAStylingStage) {
    app::AppConfig config;
    config.seed = 3;
    app::GameApp game(config);
    engine::Engine& e = game.engine();
    e.prefs().setInt(game::keys::WelcomeGift, 1); // a store that has had its welcome gift
    ASSERT_FALSE(game.loadFirstScene("MainMenu"));
    std::string error;
    platform::WindowOptions o;
    o.sound = false;
    o.maxFrames = 4000;
    o.error = &error;
    VirtualPad pad;
    std::vector<std::string> scenes;
    std::string dpadMoved, stickMoved, afterReplug;
    bool attachFailed = false;
    uint64_t pressAt = 0;
    int step = 0;
    o.onFrame = [&](const platform::FrameInfo& f) {
        e.timeScale = 4; // entrances over sooner; the styling stage sets its own
        const std::string scene = e.scene() ? e.scene()->name() : "";
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        if (scene.rfind("Mode", 0) == 0) return false;
        if (f.frame == 2 && !pad.attach()) { attachFailed = true; return false; }
        if (pressAt && f.frame == pressAt + 1) { // every press is released in the next frame
            for (auto b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_UP})
                pad.button(b, false);
            pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
            return true;
        }
        if (f.frame % 20 != 0 || e.time() < 6) return true;
        pressAt = f.frame;
        if (scene == "MainMenu") {
            switch (step++) {
            case 0: pad.button(SDL_CONTROLLER_BUTTON_A, true); break; // shows the ring on Play
            case 1: pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); break;
            case 2:
                dpadMoved = focusName(e);
                pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -30000); // the stick left
                break;
            case 3:
                stickMoved = focusName(e);
                pad.detach(); // unplugged and plugged in again
                pad.attach();
                break;
            case 4: pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true); break;
            default:
                if (afterReplug.empty()) afterReplug = focusName(e);
                if (afterReplug == "Play") pad.button(SDL_CONTROLLER_BUTTON_A, true);
                else pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
            }
            return true;
        }
        pad.button(SDL_CONTROLLER_BUTTON_A, true); // each screen's first choice, pressed
        return true;
    };
    if (platform::runWindow(e, o) != 0) GTEST_SKIP() << "no display: " << error;
    if (attachFailed) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(dpadMoved, "RateUs") << "the d-pad's down from Play";
    EXPECT_EQ(stickMoved, "MoreGames") << "the stick's left from the star";
    EXPECT_EQ(afterReplug, "Play") << "the pad plugged in again moves the focus";
    std::string path;
    for (const auto& s : scenes) path += s + " ";
    EXPECT_EQ(scenes.back().rfind("Mode", 0), 0u) << "it never reached a styling stage: " << path;
    EXPECT_NE(path.find("Selection "), std::string::npos) << path;
    EXPECT_NE(path.find("SelectionScreen "), std::string::npos) << path;
}

} // namespace
} // namespace platformtest
