#pragma once
#include <string>

#include "engine/math.hpp"

namespace engine { class Engine; class Object; }

namespace app {

/// Whether the built-in player plays with the keyboard alone (`--keys`).
bool autoplayKeys();
/// Sets it for the run (`runAutoplay` with `--keys`).
void setAutoplayKeys(bool on);

/// Presses a control as the built-in player does: a tap (`Engine::click`),
/// or with `--keys` the keyboard's way: Enter to end a typing, Tab until the
/// focus is on it, then Enter. The reason when it could not be pressed.
std::string press(engine::Engine& e, engine::Object* o);

/// With the keys: Tab to a control without a button (a tool) and pick it up
/// with Enter; the reason when it could not.
std::string pickUp(engine::Engine& e, engine::Object* o);
/// Lets go of the arrows and puts down what the keys hold.
void putDown(engine::Engine& e);
/// With the keys: holds the arrows that move a picked-up control from
/// `from` towards `to` (canvas pixels) and lets go of the others; true
/// (nothing held) once within `near` pixels on both axes.
bool steerToward(engine::Engine& e, engine::Vec2 from, engine::Vec2 to, float near);
/// A key pressed and released.
void tapKey(engine::Engine& e, int navKey);

} // namespace app
