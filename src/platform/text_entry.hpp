#pragma once
#include <SDL.h>

namespace engine { class Engine; }

namespace platform {

/// The window's text input: on while a behaviour has the engine's text
/// focus; typed text, Backspace and Return (or Escape: done typing) go to it.
class TextEntry {
public:
    /// Turns SDL's text input on or off to match the engine's focus.
    void sync(engine::Engine& e);
    /// Takes the event when it is text input for the focused behaviour.
    bool handle(engine::Engine& e, const SDL_Event& ev);
};

} // namespace platform
