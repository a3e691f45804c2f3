#pragma once
// The game in a browser tab: the window's frame loop run by the browser's
// animation frames, the store handed to the page for the browser's storage
// after each frame that wrote it, and the page's text field (which raises a
// phone's keyboard) while the game takes typing.
#include "platform/window.hpp"

namespace engine { class Prefs; }

namespace platform {

/// Starts the frame loop on the page's canvas and returns at once: from then
/// on the browser runs one `WindowLoop::step()` per animation frame, for as
/// long as the page lives. Returns 1 when the canvas cannot be drawn on (the
/// reason on stderr), else 0. The engine and the store must live as long as
/// the page.
///
/// The page (web/pre.js) provides what the game calls on it:
/// `Module.runwaySync()` after a frame that wrote the store (it copies the
/// store to the browser's storage, at most a few times a second), and
/// `Module.runwayKeyboard(on)` when typing starts or ends.
int runInPage(engine::Engine& engine, const engine::Prefs& prefs, WindowOptions options);

/// Asks the page to copy the store to the browser's storage (after a run
/// that wrote it without the frame loop: the autoplay).
void syncPageStore();

} // namespace platform
