// The keyboard in the window: the arrows and Enter reach the focus through
// the window's own events, and while the name field takes typing a space is
// a character, not Enter.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/game_app.hpp"
#include "engine/scene.hpp"
#include "platform/window.hpp"

namespace platformtest {
namespace {

// Queues the press and the release together, so one call is a whole keystroke. SDL_PushEvent
// copies the event, so the local can be built afresh on each pass.
void pushKey(uint32_t window, SDL_Keycode sym, SDL_Scancode code) {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = window;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
}

void pushText(uint32_t window, const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window;
    // The event keeps its text in a fixed array; SDL_strlcpy cuts longer text to fit and still
    // ends it with a null.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
}

TEST(WindowKeys, EnterStartsTheTypingASpaceIsTypedAndReturnEndsIt) {
    app::GameApp game(app::AppConfig{});
    ASSERT_FALSE(game.loadFirstScene("Profile"));
    engine::Engine& e = game.engine();
    std::string error;
    platform::WindowOptions o;
    o.sound = false;
    o.maxFrames = 200;
    o.error = &error;
    std::string label, focusAtStart;
    // Both start at the value that fails the test, so a run that ends before frames 38 and 42
    // cannot pass.
    bool typingAfterSpace = false, typingAtEnd = true;
    o.onFrame = [&](const platform::FrameInfo& f) {
        if (f.frame == 30) {
            pushKey(f.windowId, SDLK_DOWN, SDL_SCANCODE_DOWN); // shows the focus: the name field
            pushKey(f.windowId, SDLK_RETURN, SDL_SCANCODE_RETURN);
        }
        if (f.frame == 34) {
            engine::Object* focus = e.focusShownOn();
            focusAtStart = focus ? focus->name() : "";
            pushText(f.windowId, "A");
            // A space bar gives a key event and a text event, so both are sent. The key must not
            // act as Enter, and only the text may add a character: A, space and B give "A B", with
            // a single space.
            pushKey(f.windowId, SDLK_SPACE, SDL_SCANCODE_SPACE);
            pushText(f.windowId, " ");
            pushText(f.windowId, "B");
        }
        if (f.frame == 38) {
            // Read four frames after the keys were queued, which leaves the window time to handle
            // them first.
            typingAfterSpace = e.textFocus() != nullptr;
            pushKey(f.windowId, SDLK_RETURN, SDL_SCANCODE_RETURN);
        }
        if (f.frame == 42) {
            typingAtEnd = e.textFocus() != nullptr;
            if (const engine::Object* l = e.findPath("/Canvas/NameField/Label"); l && l->text()) label = l->text()->text;
            return false;
        }
        return true;
    };
    if (platform::runWindow(e, o) != 0) GTEST_SKIP() << "no display: " << error;
    EXPECT_EQ(focusAtStart, "NameField");
    EXPECT_TRUE(typingAfterSpace) << "the space ended the typing";
    EXPECT_FALSE(typingAtEnd);
    EXPECT_EQ(label, "A B");
}

} // namespace
} // namespace platformtest
