/*
 * Switches SDL's text input to follow the engine's focus and passes typing on to the focused
 * behaviour.
 */
#include "platform/text_entry.hpp"

#include "engine/engine.hpp"

namespace platform {

void TextEntry::sync(engine::Engine& e) {
    const bool want = e.textFocus() != nullptr;
    if (want && !SDL_IsTextInputActive()) SDL_StartTextInput();
    else if (!want && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool TextEntry::handle(engine::Engine& e, const SDL_Event& ev) {
    // Without focus the event is left to the caller's other handlers.
    if (!e.textFocus()) return false;
    using Key = engine::TextInput::Key;
    if (ev.type == SDL_TEXTINPUT) {
        e.textInput({ev.text.text, Key::None});
        return true;
    }
    if (ev.type != SDL_KEYDOWN) return false;
    switch (ev.key.keysym.sym) {
    case SDLK_BACKSPACE: e.textInput({"", Key::Backspace}); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE: e.textInput({"", Key::Submit}); return true;
    // Letters are not taken here: their text comes separately as SDL_TEXTINPUT.
    default: return false;
    }
}

} // namespace platform
